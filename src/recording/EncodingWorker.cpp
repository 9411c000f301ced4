#include "recording/EncodingWorker.h"

#include "recording/RecordingCommands.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace {
// A frame that ffmpeg does not take within this time means it stopped reading.
constexpr int kWriteStallMs = 30000;
// How often a waiting write looks at the stop and abort requests.
constexpr int kPollSliceMs = 100;

// The pipe to ffmpeg holds a whole frame where the system allows it, so that a frame goes
// over in one write while ffmpeg keeps up; otherwise as much as an unprivileged pipe may.
void enlargePipe(int fd, qint64 frameBytes)
{
#ifdef F_SETPIPE_SZ
    if (frameBytes > 0 && fcntl(fd, F_SETPIPE_SZ, int(qMin<qint64>(frameBytes, 64 << 20))) >= 0)
        return;
    QFile limit(QStringLiteral("/proc/sys/fs/pipe-max-size"));
    if (limit.open(QIODevice::ReadOnly)) {
        const int max = limit.readAll().trimmed().toInt();
        if (max > 0)
            fcntl(fd, F_SETPIPE_SZ, max);
    }
#else
    Q_UNUSED(fd);
    Q_UNUSED(frameBytes);
#endif
}

// The frame size that the command line declares ("-s WxH" of raw BGR24), or 0.
qint64 declaredFrameBytes(const QStringList &arguments)
{
    const int i = arguments.indexOf(QStringLiteral("-s"));
    if (i < 0 || i + 1 >= arguments.size())
        return 0;
    const QStringList wh = arguments.at(i + 1).split(QLatin1Char('x'));
    if (wh.size() != 2)
        return 0;
    return qint64(wh.at(0).toInt()) * wh.at(1).toInt() * 3;
}
} // namespace

EncodingWorker::EncodingWorker(QObject *parent) : QObject(parent) {}

EncodingWorker::~EncodingWorker()
{
    if (m_running.loadAcquire()) {
        m_stopRequested.storeRelease(1);
        QMutexLocker lock(&m_queueMutex);
        m_queueCondition.wakeAll();
    }
    closeInput();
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

void EncodingWorker::setCandidates(const QString &ffmpegPath, const QList<Candidate> &candidates, int fps,
                                   const QString &errorFile, const QString &outputFolder)
{
    setup(ffmpegPath, QStringList(), fps);
    m_candidates = candidates;
    m_errorFile = errorFile;
    m_outputFolder = outputFolder;
}

QString EncodingWorker::chosenEncoder() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_chosen;
}

bool EncodingWorker::enqueueFrame(const QByteArray &rgbData, qint64 tick)
{
    QMutexLocker lock(&m_queueMutex);
    if (tick < 0 || tick <= m_lastQueuedTick)
        tick = m_lastQueuedTick + 1;
    if (m_queue.size() >= kMaxQueuedFrames) {
        m_droppedFrames.fetchAndAddRelaxed(1);
        return false;
    }
    m_queue.append({rgbData, tick});
    m_lastQueuedTick = tick;
    m_framesQueued.fetchAndAddRelaxed(1);
    m_queueCondition.wakeOne();
    return true;
}

bool EncodingWorker::hasRoom()
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size() < kMaxQueuedFrames;
}

void EncodingWorker::setLastTick(qint64 tick)
{
    QMutexLocker lock(&m_queueMutex);
    m_lastTick = qMax(m_lastTick, tick);
}

void EncodingWorker::requestStop()
{
    m_stopRequested.storeRelease(1);
    QMutexLocker lock(&m_queueMutex);
    m_queueCondition.wakeAll();
}

void EncodingWorker::abort()
{
    m_aborted.storeRelease(1);
    m_stopRequested.storeRelease(1);
    // A signal reaches the process from any thread, and SIGKILL ends a stopped one too.
    const qint64 pid = m_pid.loadAcquire();
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    QMutexLocker lock(&m_queueMutex);
    m_queueCondition.wakeAll();
}

bool EncodingWorker::takeFrame(Frame *frame)
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.isEmpty())
        return false;
    *frame = m_queue.takeFirst();
    return true;
}

void EncodingWorker::closeInput()
{
    if (m_inputFd >= 0) {
        ::close(m_inputFd);
        m_inputFd = -1;
    }
}

// Writes all bytes into the pipe, waiting while it is full; false when ffmpeg is gone, takes
// nothing for too long, or the worker is aborted.
bool EncodingWorker::writeBytes(const char *data, qint64 size)
{
    QElapsedTimer stall;
    stall.start();
    while (size > 0) {
        if (m_aborted.loadAcquire())
            return false;
        const ssize_t n = ::write(m_inputFd, data, size_t(size));
        if (n > 0) {
            data += n;
            size -= n;
            stall.restart();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE) {
            // ffmpeg closed its input or died. The signal that came with it is blocked on
            // this thread; take it so that it is not delivered later.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            const timespec now{0, 0};
            sigtimedwait(&pipeSignal, nullptr, &now);
            return false;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        pollfd pfd{m_inputFd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, kPollSliceMs);
        if (ready > 0 && (pfd.revents & (POLLERR | POLLNVAL)))
            return false;
        if (stall.elapsed() > kWriteStallMs)
            return false;
    }
    return true;
}

// Writes the frame, after the previous frame once for every tick between the two.
bool EncodingWorker::writeFrame(const Frame &frame)
{
    qint64 tick = frame.tick;
    if (m_lastWrittenTick < 0) {
        // The schedule starts at tick 0: ticks that passed before the first frame (the capture
        // began late) show that frame.
        m_firstTick.storeRelaxed(0);
        m_lastFrame = frame.data;
    } else if (tick <= m_lastWrittenTick) {
        tick = m_lastWrittenTick + 1;
    }
    for (qint64 t = m_lastWrittenTick + 1; t < tick; ++t) {
        if (!writeBytes(m_lastFrame.constData(), m_lastFrame.size()))
            return false;
        m_framesWritten.fetchAndAddRelaxed(1);
        m_repeatedFrames.fetchAndAddRelaxed(1);
        m_lastWrittenTick = t;
    }
    if (!writeBytes(frame.data.constData(), frame.data.size()))
        return false;
    m_framesWritten.fetchAndAddRelaxed(1);
    m_lastWrittenTick = tick;
    m_lastFrame = frame.data;
    return true;
}

EncodingWorker::Launch EncodingWorker::launchEncoder(const QString &ffmpegPath, const QStringList &arguments,
                                                     const QString &errorFile)
{
    Launch launch;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        launch.error = QString::fromLocal8Bit(strerror(errno));
        return launch;
    }
    const int readFd = fds[0];
    const int writeFd = fds[1];
    enlargePipe(writeFd, declaredFrameBytes(arguments));
    fcntl(writeFd, F_SETFL, fcntl(writeFd, F_GETFL) | O_NONBLOCK);

    auto *process = new QProcess;
    qInfo().noquote() << "[EncodingWorker] Starting:" << ffmpegPath << arguments.join(QLatin1Char(' '));
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // The frames go through our own pipe, written in large blocks without a copy into a
    // process buffer: the child reads its end as standard input.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setChildProcessModifier([readFd] { ::dup2(readFd, STDIN_FILENO); });
    // Nothing reads ffmpeg's output as it runs; it must not fill a pipe and stall the encoder.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(errorFile.isEmpty() ? QProcess::nullDevice() : errorFile);
    process->start(ffmpegPath, arguments, QIODevice::ReadWrite);
    const bool started = process->waitForStarted(2000);
    ::close(readFd); // only the child reads: its exit then breaks the pipe
    if (!started) {
        launch.error = process->errorString();
        delete process;
        ::close(writeFd);
        return launch;
    }
    launch.process = process;
    launch.inputFd = writeFd;
    return launch;
}

bool EncodingWorker::waitsForInput(qint64 pid)
{
#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))
#if defined(__x86_64__)
    const QByteArray readCall = "0";
#else
    const QByteArray readCall = "63";
#endif
    // The call the process is blocked in and its first argument: read(0, ...).
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() < 2 || fields.first() == "running")
        return false;
    return fields.at(0) == readCall && fields.at(1) == "0x0";
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// Runs on the worker's thread, so that proving a candidate never holds up the interface. Ends
// early when the worker is stopped (the recording was called off): the candidate that runs then
// is killed.
bool EncodingWorker::startFirstWorkingCandidate()
{
    QStringList names;
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        names << candidate.name;
        if (m_stopRequested.loadAcquire())
            return false;
        Launch launch = launchEncoder(m_ffmpegPath, candidate.arguments, m_errorFile);
        if (!launch.process) {
            qWarning() << "[ScreenRecorder] ❌ Encoder failed to start:" << candidate.name << "error:" << launch.error;
            emit candidateFailed(candidate.name, false);
            continue;
        }
        m_pid.storeRelease(launch.process->processId());
        // Watched for 300 ms, and further while ffmpeg has not yet reached its input: a
        // candidate it cannot run must not be taken for working.
        QElapsedTimer watched;
        watched.start();
        bool crashed = false;
        bool calledOff = false;
        for (int i = 0;; ++i) {
            if (m_stopRequested.loadAcquire()) {
                calledOff = true;
                break;
            }
            if (i >= 6 && (waitsForInput(launch.process->processId()) || watched.elapsed() > 2300))
                break;
            QThread::msleep(50);
            if (m_stopRequested.loadAcquire()) {
                calledOff = true;
                break;
            }
            if (launch.process->state() != QProcess::Running || launch.process->waitForFinished(0)) {
                QFile errors(m_errorFile);
                const QString err = !m_errorFile.isEmpty() && errors.open(QIODevice::ReadOnly)
                                        ? QString::fromLocal8Bit(errors.readAll()).trimmed()
                                        : QString();
                qWarning() << "[ScreenRecorder] ❌ Encoder exited immediately:" << candidate.name
                           << "exitCode:" << launch.process->exitCode();
                if (!err.isEmpty())
                    qWarning().noquote() << "[ScreenRecorder] FFmpeg stderr:" << err.left(1000);
                crashed = true;
                break;
            }
        }
        if (!crashed && !calledOff) {
            m_process = launch.process;
            m_inputFd = launch.inputFd;
            QMutexLocker lock(&m_queueMutex);
            m_chosen = candidate.name;
            return true;
        }
        launch.process->kill();
        launch.process->waitForFinished(1000);
        m_pid.storeRelease(0);
        delete launch.process;
        if (launch.inputFd >= 0)
            ::close(launch.inputFd);
        if (calledOff)
            return false;
        // A failed run's partial output must not be taken for the first segment.
        if (!m_outputFolder.isEmpty()) {
            const QDir folder(m_outputFolder);
            for (const QString &name : folder.entryList({QStringLiteral("segment_*")}, QDir::Files))
                QFile::remove(folder.filePath(name));
        }
        emit candidateFailed(candidate.name, true);
    }
    qWarning() << "[ScreenRecorder] ❌ All encoder candidates failed! candidates:" << names;
    emit encoderError(QStringLiteral("No encoder candidate could be started"));
    return false;
}

bool EncodingWorker::startEncoder()
{
    const Launch launch = launchEncoder(m_ffmpegPath, m_arguments);
    if (!launch.process) {
        qWarning() << "[EncodingWorker] FFmpeg failed to start:" << launch.error;
        emit encoderError(QStringLiteral("FFmpeg process failed to start: %1").arg(launch.error));
        return false;
    }
    m_process = launch.process;
    m_inputFd = launch.inputFd;
    m_pid.storeRelease(m_process->processId());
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
            w->m_pid.storeRelease(0);
            w->m_processing.storeRelease(0);
            w->m_ended.storeRelease(1);
            emit w->processDone();
        }
    } done{this};
    // A write into the pipe of an encoder that died raises SIGPIPE on the writing thread,
    // which would end the program: this thread takes EPIPE instead.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    const bool proven = !m_candidates.isEmpty();
    if (!m_candidates.isEmpty()) {
        if (!startFirstWorkingCandidate())
            return;
    } else if (!startEncoder()) {
        return;
    }
    connect(m_process, &QProcess::finished, this, [this](int exitCode) {
        if (m_running.loadAcquire() && !m_stopRequested.loadAcquire())
            qWarning() << "[EncodingWorker] FFmpeg process finished signal before stop requested, exitCode:" << exitCode;
    });
    // A candidate was watched as it was chosen.
    for (int i = 0; i < (proven ? 0 : 6); ++i) {
        QThread::msleep(50);
        if (m_process->state() != QProcess::Running || m_process->waitForFinished(0)) {
            const int code = m_process->exitCode();
            qWarning() << "[EncodingWorker] FFmpeg exited during startup, exit code:" << code;
            m_pid.storeRelease(0);
            delete m_process;
            m_process = nullptr;
            closeInput();
            emit encoderError(QStringLiteral("FFmpeg exited immediately after start, exit code: %1").arg(code));
            return;
        }
    }
    emit encoderStarted();
    m_running.storeRelease(1);

    bool writable = true;
    for (;;) {
        Frame frame;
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
            writable = false;
            if (!m_aborted.loadAcquire()) {
                qWarning() << "[EncodingWorker] write() to FFmpeg failed, FFmpeg may have exited";
                m_running.storeRelease(0);
                emit encoderError(QStringLiteral("FFmpeg process stopped accepting input"));
            }
            break;
        }
        const int written = framesWritten();
        if (written % 30 == 0 && (m_process->state() != QProcess::Running || m_process->waitForFinished(0))) {
            qWarning() << "[EncodingWorker] FFmpeg process died during encoding at frame" << written;
            writable = false;
            m_running.storeRelease(0);
            emit encoderError(QStringLiteral("FFmpeg process exited unexpectedly during encoding"));
            break;
        }
    }

    // Whatever is still queued goes to ffmpeg before its input closes, and the video is filled
    // up to the end of the schedule. A pipe that failed once is not waited on again.
    Frame frame;
    while (takeFrame(&frame)) {
        if (writable && !writeFrame(frame))
            writable = false;
    }
    qint64 lastTick;
    {
        QMutexLocker lock(&m_queueMutex);
        lastTick = m_lastTick;
    }
    if (writable && m_lastWrittenTick >= 0 && lastTick > m_lastWrittenTick) {
        writable = writeFrame({m_lastFrame, lastTick});
        // The last tick shows the last frame once more: it was no frame of its own.
        m_repeatedFrames.fetchAndAddRelaxed(1);
    }
    m_lastFrame.clear();
    closeInput();

    const int timeoutMs = RecordingCommands::encoderFinishTimeoutMs(framesWritten(), m_inputFrameRate);
    qInfo() << "[EncodingWorker] Waiting for FFmpeg to finish, timeout" << timeoutMs / 1000 << "s";
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(timeoutMs)) {
        qWarning() << "[EncodingWorker] FFmpeg did not finish in time, force killing";
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    m_pid.storeRelease(0); // reaped: the number may belong to another process now
    const int exitCode = m_process->exitCode();
    m_running.storeRelease(0);
    qInfo() << "[EncodingWorker] Frames written:" << framesWritten() << "of which repeated:" << repeatedFrames()
            << "Dropped (buffer full):" << droppedFrames();
    emit encoderFinished(exitCode);
}
