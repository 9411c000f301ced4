#include "recording/EncodingWorker.h"

#include "recording/RecordingCommands.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>

namespace {
// A frame that ffmpeg does not take within this time means it stopped reading.
constexpr int kWriteStallMs = 30000;
}

EncodingWorker::EncodingWorker(QObject *parent) : QObject(parent) {}

EncodingWorker::~EncodingWorker()
{
    if (m_running.loadAcquire()) {
        m_stopRequested.storeRelease(1);
        QMutexLocker lock(&m_queueMutex);
        m_queueCondition.wakeAll();
    }
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
        delete m_process;
        m_process = nullptr;
    }
}

void EncodingWorker::setup(const QString &ffmpegPath, const QStringList &arguments, int fps)
{
    m_ffmpegPath = ffmpegPath;
    m_arguments = arguments;
    m_inputFrameRate = fps > 0 ? fps : 15;
}

bool EncodingWorker::enqueueFrame(const QByteArray &rgbData)
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.size() >= kMaxQueuedFrames) {
        m_droppedFrames.fetchAndAddRelaxed(1);
        return false;
    }
    m_queue.append(rgbData);
    m_queueCondition.wakeOne();
    return true;
}

void EncodingWorker::requestStop()
{
    m_stopRequested.storeRelease(1);
    QMutexLocker lock(&m_queueMutex);
    m_queueCondition.wakeAll();
}

bool EncodingWorker::takeFrame(QByteArray *frame)
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.isEmpty())
        return false;
    *frame = m_queue.takeFirst();
    return true;
}

// Hands the frame to ffmpeg and waits until the pipe took it all, so that frames never pile
// up in the process's write buffer behind the bounded queue.
bool EncodingWorker::writeFrame(const QByteArray &frame)
{
    if (m_process->write(frame) != frame.size())
        return false;
    QElapsedTimer stall;
    stall.start();
    qint64 left = m_process->bytesToWrite();
    while (left > 0) {
        if (m_process->state() != QProcess::Running)
            return false;
        m_process->waitForBytesWritten(100);
        const qint64 now = m_process->bytesToWrite();
        if (now < left) {
            left = now;
            stall.restart();
        } else if (stall.elapsed() > kWriteStallMs) {
            return false;
        }
    }
    return true;
}

void EncodingWorker::process()
{
    m_processing.storeRelease(1);
    struct Done
    {
        EncodingWorker *w;
        ~Done()
        {
            w->m_processing.storeRelease(0);
            emit w->processDone();
        }
    } done{this};
    m_process = new QProcess;
    connect(m_process, &QProcess::finished, this, [this](int exitCode) {
        if (m_running.loadAcquire() && !m_stopRequested.loadAcquire())
            qWarning() << "[EncodingWorker] FFmpeg process finished signal before stop requested, exitCode:" << exitCode;
    });
    qInfo().noquote() << "[EncodingWorker] Starting:" << m_ffmpegPath << m_arguments.join(QLatin1Char(' '));
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // Nothing reads ffmpeg's output; it must not fill a pipe and stall the encoder.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(m_ffmpegPath, m_arguments, QIODevice::ReadWrite);
    if (!m_process->waitForStarted(2000)) {
        const QString error = m_process->errorString();
        qWarning() << "[EncodingWorker] FFmpeg failed to start:" << error;
        delete m_process;
        m_process = nullptr;
        emit encoderError(QStringLiteral("FFmpeg process failed to start: %1").arg(error));
        return;
    }
    for (int i = 0; i < 6; ++i) {
        QThread::msleep(50);
        if (m_process->state() != QProcess::Running || m_process->waitForFinished(0)) {
            const int code = m_process->exitCode();
            qWarning() << "[EncodingWorker] FFmpeg exited during startup, exit code:" << code;
            delete m_process;
            m_process = nullptr;
            emit encoderError(QStringLiteral("FFmpeg exited immediately after start, exit code: %1").arg(code));
            return;
        }
    }
    emit encoderStarted();
    m_running.storeRelease(1);

    for (;;) {
        QByteArray frame;
        {
            QMutexLocker lock(&m_queueMutex);
            while (m_queue.isEmpty() && m_running.loadAcquire() && !m_stopRequested.loadAcquire()) {
                if (!m_queueCondition.wait(&m_queueMutex, 20))
                    break;
            }
            if (m_queue.isEmpty()) {
                if (m_stopRequested.loadAcquire() || !m_running.loadAcquire())
                    break;
                continue;
            }
            frame = m_queue.takeFirst();
        }
        if (!writeFrame(frame)) {
            qWarning() << "[EncodingWorker] write() to FFmpeg failed, FFmpeg may have exited";
            m_running.storeRelease(0);
            emit encoderError(QStringLiteral("FFmpeg process stopped accepting input"));
            break;
        }
        const int written = m_framesWritten.fetchAndAddRelaxed(1) + 1;
        if (written % 30 == 0 && (m_process->state() != QProcess::Running || m_process->waitForFinished(0))) {
            qWarning() << "[EncodingWorker] FFmpeg process died during encoding at frame" << written;
            m_running.storeRelease(0);
            emit encoderError(QStringLiteral("FFmpeg process exited unexpectedly during encoding"));
            break;
        }
    }

    // Whatever is still queued goes to ffmpeg before its input closes.
    QByteArray frame;
    while (takeFrame(&frame)) {
        if (m_process->state() == QProcess::Running)
            writeFrame(frame);
        m_framesWritten.fetchAndAddRelaxed(1);
    }
    m_process->closeWriteChannel();

    const int timeoutMs = RecordingCommands::encoderFinishTimeoutMs(framesWritten(), m_inputFrameRate);
    qInfo() << "[EncodingWorker] Waiting for FFmpeg to finish, timeout" << timeoutMs / 1000 << "s";
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(timeoutMs)) {
        qWarning() << "[EncodingWorker] FFmpeg did not finish in time, force killing";
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    const int exitCode = m_process->exitCode();
    m_running.storeRelease(0);
    qInfo() << "[EncodingWorker] Frames written:" << framesWritten() << "Dropped (buffer full):" << droppedFrames();
    emit encoderFinished(exitCode);
}
