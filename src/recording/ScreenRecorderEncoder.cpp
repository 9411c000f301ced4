// ScreenRecorder: choosing, starting and stopping the live encoder, and the frame path from
// the capture worker into the encoding worker's queue.
#include "recording/ScreenRecorder.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenGrab.h"
#include "config/JsonConfigManager.h"
#include "platform/PrivateTempDir.h"
#include "recording/CaptureWorker.h"
#include "recording/EncodingWorker.h"
#include "recording/RecordingCommands.h"
#include "recording/RecordingFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <unistd.h>

QStringList ScreenRecorder::buildEncoderArguments(const QString &encoder) const
{
    RecordingCommands::EncoderSettings s;
    s.frameSize = m_frameSize;
    s.fps = m_effectiveFrameRate;
    s.encoder = encoder;
    s.quality = m_videoQuality;
    s.lowSpec = isLowSpecModeEnabled();
    s.format = m_outputFormat;
    s.segmentSeconds = m_segmentDurationSec;
    s.segmentPattern = m_segmentPattern;
    s.forcedKeyFrameSeconds = m_forcedKeyFrameSeconds;
    return RecordingCommands::encoderArguments(s);
}

bool ScreenRecorder::makeSegmentFolder()
{
    const QString base = PrivateTempDir::filePath(QStringLiteral("Skarbo_segments_")
                                                  + JsonConfigManager::makeTimestamp(QStringLiteral("video")));
    if (base.isEmpty()) {
        qWarning() << "[ScreenRecorder] No folder for the segments:" << PrivateTempDir::unavailableReason();
        return false;
    }
    // A folder of its own, also for two recordings prepared within the same second.
    for (int n = 1; n < 100; ++n) {
        const QString folder = n == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(n);
        if (QDir().mkdir(folder)) {
            m_segmentDir = folder;
            return true;
        }
        if (!QFileInfo::exists(folder))
            break;
    }
    qWarning() << "[ScreenRecorder] No folder for the segments:" << base;
    return false;
}

bool ScreenRecorder::startVideoEncoder()
{
    knowTargetScreen();
    if (m_screenGeometry.isEmpty()) {
        qWarning() << "[ScreenRecorder] No screen available";
        return false;
    }
    QPixmap test = grabScreenRect(m_screenGeometry, m_screenRatio, m_recordRect);
    if (test.isNull()) {
        qWarning() << "[ScreenRecorder] Failed to capture test frame";
        return false;
    }
    m_frameSize = test.size();

    if (m_segmentDir.isEmpty() && !makeSegmentFolder())
        return false;
    m_segmentPattern = m_segmentDir + QStringLiteral("/segment_%03d.mp4");
    m_tempVideoPath = m_segmentPattern;
    m_segmentFiles.clear();

    JsonConfigManager *config = JsonConfigManager::instance();
    const bool preferHardware = config->value(QStringLiteral("recorder/preferHardwareEncoding"), true).toBool();
    const QString ffmpeg = findExecutable(QStringLiteral("ffmpeg"));
    const QString cached = config->value(QStringLiteral("recorder/cachedEncoder"), QString()).toString();
    const QStringList names = RecordingCommands::encoderCandidates(cached, preferHardware);
    if (names.first() != QLatin1String("libx264"))
        qInfo() << "[ScreenRecorder] 🚀 Using cached HW encoder:" << cached;
    QList<EncodingWorker::Candidate> candidates;
    for (const QString &name : names)
        candidates.append({name, buildEncoderArguments(name)});

    // The candidates are tried on the encoding thread: the run of the one that works is the
    // encoder of the recording (it reads the pipe the frames will come through), and nothing
    // waits for it here.
    m_encoderInputFps = m_effectiveFrameRate;
    m_encodingWorker = new EncodingWorker;
    m_encodingThread = new QThread(this);
    m_encodingWorker->moveToThread(m_encodingThread);
    m_encodingWorker->setCandidates(ffmpeg, candidates, m_effectiveFrameRate,
                                    m_segmentDir + QStringLiteral("/encoder_stderr.log"), m_segmentDir);
    EncodingWorker *worker = m_encodingWorker;
    connect(m_encodingThread, &QThread::started, m_encodingWorker, &EncodingWorker::process);
    connect(m_encodingWorker, &EncodingWorker::encoderStarted, this, [this, worker] {
        if (worker != m_encodingWorker)
            return; // of a preparation called off
        Busy busy(this);
        m_encoderRunning = true;
        qInfo() << "[ScreenRecorder] Encoder" << worker->chosenEncoder() << "for" << m_frameSize << "at"
                << m_effectiveFrameRate << "fps";
        if (m_preparing)
            finishPreparation();
    });
    connect(m_encodingWorker, &EncodingWorker::candidateFailed, this, [cached](const QString &name, bool crashed) {
        if (name == QLatin1String("libx264") || name != cached)
            return;
        JsonConfigManager *config = JsonConfigManager::instance();
        // Only when the cache still names it (a detection may have replaced it meanwhile).
        if (config->value(QStringLiteral("recorder/cachedEncoder"), QString()).toString() != name)
            return;
        qWarning() << (crashed ? "[ScreenRecorder] Clearing cached encoder (crashed):"
                               : "[ScreenRecorder] Clearing cached encoder (start failed):")
                   << name;
        config->setValue(QStringLiteral("recorder/cachedEncoder"), QString());
    });
    connect(m_encodingWorker, &EncodingWorker::encoderError, this, &ScreenRecorder::onEncoderError);
    connect(m_encodingWorker, &EncodingWorker::encoderFinished, this, &ScreenRecorder::onEncoderFinished);
    // The thread (and with it the worker, which the capture thread feeds) lives until the stop
    // has ended the capture; only then is it told to quit.
    connect(m_encodingThread, &QThread::finished, m_encodingWorker, &QObject::deleteLater);
    m_encodingThread->start();
    return true;
}

qint64 ScreenRecorder::encoderProcessId() const
{
    return m_encodingWorker ? m_encodingWorker->processId() : 0;
}

// Ends the encoding thread. A worker still inside ffmpeg's run is aborted first (ffmpeg is
// killed, which also ends a stopped one), and a thread that still does not end is left to
// delete itself when it does: a running QThread is never destroyed. True when it ended.
bool ScreenRecorder::quitEncodingThread()
{
    if (!m_encodingThread)
        return true;
    if (m_encodingWorker && m_encodingWorker->isProcessing())
        m_encodingWorker->abort();
    m_encodingThread->quit();
    if (m_encodingThread->wait(5000))
        return true;
    qWarning() << "[ScreenRecorder] Encoding thread did not end, leaving it to end on its own";
    QThread *thread = m_encodingThread;
    thread->setParent(nullptr);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_encodingThread = nullptr;
    m_encodingWorker = nullptr;
    return false;
}

void ScreenRecorder::stopVideoEncoder()
{
    if (m_encodingWorker) {
        // Asked even when the encoder never reported that it runs: a worker still proving
        // ffmpeg stable must not go on to wait for frames that will never come.
        m_encodingWorker->requestStop();
        if (m_encodingWorker->isProcessing()) {
            const int timeoutMs = m_encoderStopTimeoutMs > 0 ? m_encoderStopTimeoutMs
                                                             : RecordingCommands::encoderStopTimeoutMs(m_recordedDurationMs);
            auto waitForWorker = [this](int ms) {
                QEventLoop loop;
                QTimer timer;
                timer.setSingleShot(true);
                bool timedOut = false;
                connect(&timer, &QTimer::timeout, &loop, [&] {
                    timedOut = true;
                    loop.quit();
                });
                connect(m_encodingWorker, &EncodingWorker::processDone, &loop, &QEventLoop::quit, Qt::QueuedConnection);
                timer.start(ms);
                // The worker may have returned between the check and the connection.
                if (m_encodingWorker && m_encodingWorker->isProcessing())
                    loop.exec();
                return !timedOut;
            };
            if (!waitForWorker(timeoutMs)) {
                // A hung or stopped ffmpeg: killed, it leaves its file as far as it wrote it.
                qWarning() << "[ScreenRecorder] ⚠️ Encoding worker timeout!";
                m_encoderKilledAtStop = true;
                m_encodingWorker->abort();
                waitForWorker(5000);
            }
        }
        m_framesSent = qMax(m_framesSent, m_encodingWorker->framesQueued());
        m_ticksWritten = m_encodingWorker->framesWritten();
        m_backpressureDrops = m_encodingWorker->repeatedFrames();
        if (m_encodingWorker->firstTick() >= 0 && m_effectiveFrameRate > 0)
            m_videoOriginNs = m_encodingWorker->firstTick() * (1000000000LL / m_effectiveFrameRate);
    }
    quitEncodingThread();
    m_encoderRunning = false;
    m_encodingWorker = nullptr;
    m_encodingThread = nullptr;

    if (m_segmentDir.isEmpty())
        return;
    m_segmentFiles = QDir(m_segmentDir).entryList({QStringLiteral("segment_*.mp4")}, QDir::Files, QDir::Name);
    if (m_segmentFiles.isEmpty())
        qWarning() << "[ScreenRecorder] ✗ ERROR: No segment files found!";
}

void ScreenRecorder::onFrameQueued(qint64 tick, bool queued)
{
    // Frames count from the capture's beginning, which a marked start puts a moment before the
    // state is Recording.
    if (!m_captureBegun || m_state == RecorderState::Stopped)
        return;
    if (queued) {
        if (m_framesSent == 0) {
            m_firstFrameMs = m_elapsedTimer.elapsed();
            qInfo() << "[ScreenRecorder] First frame at" << m_firstFrameMs << "ms";
            startSoundFollower();
        }
        ++m_framesSent;
    }
    // Every tick of the schedule (from tick 0 on) without a frame of its own counts as dropped.
    m_backpressureDrops = int(qMax<qint64>(0, tick + 1 - m_framesSent));
    if (!queued)
        return;
    if (m_stopAtFirstFrame) {
        m_stopAtFirstFrame = false;
        QTimer::singleShot(0, this, &ScreenRecorder::stopRecording);
    }
    if (m_framesSent % m_performanceInterval == 0) {
        const qint64 active = m_elapsedTimer.elapsed() - m_totalPausedMs;
        if (active > 0)
            emit performanceUpdate(m_framesSent * 1000.0 / double(active), m_frameRate);
    }
    if (m_effectiveFrameRate > 0 && m_framesSent % (2 * m_effectiveFrameRate) == 0)
        emit recordingProgress(recordingDuration(), m_framesSent);
    if (m_captureWorker && (m_showMouseClicks || m_showKeyPresses)) {
        QList<MouseClickInfo> clicks;
        QList<KeyPressInfo> keys;
        {
            QMutexLocker lock(&m_inputMutex);
            clicks = m_mouseClicks;
            keys = m_keyPresses;
        }
        m_captureWorker->setMouseClicks(clicks);
        m_captureWorker->setKeyPresses(keys);
    }
}

void ScreenRecorder::onEncoderError(QString error)
{
    Busy busy(this);
    qWarning() << "[ScreenRecorder] Encoding worker error:" << error;
    const bool proving = m_preparing && !m_encoderRunning && sender() == m_encodingWorker;
    m_encoderRunning = false;
    if (proving) {
        // No candidate runs: the preparation ends here.
        failPreparation(tr("无法启动视频编码器"));
        return;
    }
    if (m_isStopping || (m_state != RecorderState::Recording && m_state != RecorderState::Paused))
        return;
    // Recording on into nothing helps nobody: tell the user and keep what was written.
    m_encoderFailed = true;
    m_encoderFailedForSpace = RecordingFiles::noRoomLeft(m_segmentDir);
    if (m_encoderFailedForSpace)
        emit encoderFailed(tr("磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。"));
    else
        emit encoderFailed(tr("视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。"));
    QTimer::singleShot(0, this, [this] {
        if (m_state == RecorderState::Recording || m_state == RecorderState::Paused)
            stopRecording();
    });
}

void ScreenRecorder::onEncoderFinished(int exitCode)
{
    Busy busy(this);
    auto *worker = qobject_cast<EncodingWorker *>(sender());
    qInfo() << "[ScreenRecorder] Encoder finished, exit code:" << exitCode
            << "frames written:" << (worker ? worker->framesWritten() : 0)
            << "repeated:" << (worker ? worker->repeatedFrames() : 0)
            << "dropped:" << (worker ? worker->droppedFrames() : 0);
    m_encoderExitCode = exitCode;
    m_encoderRunning = false;
}
