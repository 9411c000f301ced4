// ScreenRecorder: set-up, the start sequence, pause and resume, duration, progress and the
// destructor. The encoder, the finishing steps, audio and input hooks have files of their own.
#include "recording/ScreenRecorder.h"

#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "platform/GlobalInputHooks.h"
#include "platform/PrivateTempDir.h"
#include "recording/CaptureWorker.h"
#include "recording/EncodingWorker.h"
#include "recording/NvencEncoder.h"
#include "recording/RecordingCommands.h"
#include "recording/WASAPIAudioCapture.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

bool s_performanceWarningShown = false;

// How long a stop asked during the start waits for the recording's first frame.
constexpr int kFirstFrameWaitMs = 3000;

// Recorders between a successful start and their stop.
QList<ScreenRecorder *> &runningRecorders()
{
    static QList<ScreenRecorder *> recorders;
    return recorders;
}

// Every recorder object alive, whatever its state.
QList<ScreenRecorder *> &liveRecorders()
{
    static QList<ScreenRecorder *> recorders;
    return recorders;
}

ScreenRecorder::EncoderDetector &encoderDetector()
{
    static ScreenRecorder::EncoderDetector detector;
    return detector;
}

QVariant configValue(const char *key, const QVariant &fallback)
{
    return JsonConfigManager::instance()->value(QLatin1String(key), fallback);
}

QString cachedEncoder()
{
    return configValue("recorder/cachedEncoder", QString()).toString();
}

// The encoder detection under way (one at a time in the process) and who waits for it.
struct EncoderDetection
{
    QFutureWatcher<QString> *watcher = nullptr;
    QList<QPair<QPointer<QObject>, std::function<void()>>> waiting;
};

EncoderDetection &encoderDetection()
{
    static EncoderDetection detection;
    return detection;
}

void detectionFinished()
{
    EncoderDetection &detection = encoderDetection();
    const QString found = detection.watcher->result();
    detection.watcher->deleteLater();
    detection.watcher = nullptr;
    if (found.isEmpty()) {
        qWarning() << "[ScreenRecorder] Auto-detection failed, will use libx264 as fallback";
    } else {
        qInfo() << "[ScreenRecorder] Detected encoder:" << found;
        JsonConfigManager::instance()->setValue(QStringLiteral("recorder/cachedEncoder"), found);
    }
    // Each on the next turn of the event loop: what they do (a modal box, a start) runs outside
    // this handler.
    const auto waiting = std::exchange(detection.waiting, {});
    for (const auto &[context, then] : waiting) {
        if (context)
            QMetaObject::invokeMethod(context, then, Qt::QueuedConnection);
    }
}

bool isFullScreenArea(const QRect &area)
{
    return area.width() >= 1920 && area.height() >= 1080;
}

void stopAndDeleteProcess(QProcess *&process, int waitMs)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->write("q\n");
        process->closeWriteChannel();
        if (!process->waitForFinished(waitMs)) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    delete process;
    process = nullptr;
}

} // namespace

ScreenRecorder::ScreenRecorder(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<MouseClickInfo>();
    qRegisterMetaType<KeyPressInfo>();
    liveRecorders().append(this);
    if (ScreenLayoutWatcher *watcher = ScreenLayoutWatcher::instance())
        connect(watcher, &ScreenLayoutWatcher::settled, this, &ScreenRecorder::checkRecordedArea);
    // In the log file (which leaves debug lines out), for support questions about encoding.
    if (NvencEncoder::isSupported()) {
        qInfo() << "[ScreenRecorder] NVIDIA NVENC is supported on this system";
        qInfo().noquote() << "[ScreenRecorder]" << NvencEncoder::statusText();
    } else {
        qInfo() << "[ScreenRecorder] NVIDIA NVENC not supported, will use FFmpeg hardware or software encoding";
    }
}

ScreenRecorder::~ScreenRecorder()
{
    liveRecorders().removeAll(this);
    removeInputHooks();
    if (m_state == RecorderState::Idle) {
        // Never started (a cancelled countdown, a failed start): nothing of it is kept.
        abandonPreparation();
        return;
    }
    if (m_state == RecorderState::Recording || m_state == RecorderState::Paused) {
        m_stopAtFirstFrame = true; // no waiting for a first frame: the recorder goes now
        stopRecording();
    }
    leaveRunningRecorders();
    removeInputHooks();

    // A finish that has not delivered its file yet (the program quits while it runs) is cut
    // short here; what it worked from is kept for the recovery at the next start.
    const bool finishCutShort = isFinishing();
    const bool outputWasBeingWritten = m_mixProcess || m_gifProcess;

    // Finishing processes still running belong to a recorder that is going away.
    for (QProcess *p : {m_mixProcess, m_gifProcess}) {
        if (p) {
            p->disconnect(this);
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    endCapture();
    if (m_encodingWorker)
        m_encodingWorker->requestStop();
    quitEncodingThread();
    releaseOverlays();
    stopAndDeleteProcess(m_audioProcess, 2000);
    stopAndDeleteProcess(m_micProcess, 2000);
    delete m_wasapiCapture;
    m_wasapiCapture = nullptr;

    if (finishCutShort) {
        keepForRecovery(outputWasBeingWritten);
        return;
    }
    for (const QString &path : {m_tempVideoPath, m_audioTempPath, m_systemAudioTempPath, m_micAudioTempPath}) {
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
}

ScreenRecorder::Busy::Busy(ScreenRecorder *recorder) : m_recorder(recorder)
{
    ++m_recorder->m_busy;
}

ScreenRecorder::Busy::~Busy()
{
    if (--m_recorder->m_busy == 0 && m_recorder->m_deleteWhenIdle) {
        m_recorder->m_deleteWhenIdle = false;
        m_recorder->deleteLater();
    }
}

bool ScreenRecorder::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && m_busy > 0) {
        qInfo() << "[ScreenRecorder] Deletion asked during one of its own calls, deleting once it returned";
        m_deleteWhenIdle = true;
        return true;
    }
    return QObject::event(event);
}

void ScreenRecorder::abandonPreparation()
{
    ++m_preparation; // no later step of it runs
    const bool prepared = m_preparing || m_prepared;
    m_preparing = false;
    m_prepared = false;
    m_prepareError.clear();
    m_starting = false;
    m_stopWhenStarted = false;
    m_startAskedAt.invalidate();
    m_captureBegun = false;
    leaveRunningRecorders();
    if (m_descriptionTimer)
        m_descriptionTimer->stop();
    // The capture thread waits for a start; it ends before the encoder it would feed.
    endCapture();
    if (m_encodingWorker)
        m_encodingWorker->requestStop();
    if (quitEncodingThread())
        delete m_encodingThread; // ended; its worker deleted itself
    m_encodingThread = nullptr;
    m_encodingWorker = nullptr;
    m_encoderRunning = false;
    releaseOverlays();
    // What the captures recorded is no recording: they end at once.
    for (QProcess **process : {&m_audioProcess, &m_micProcess}) {
        if (*process) {
            (*process)->disconnect(this);
            (*process)->kill();
            (*process)->waitForFinished(1000);
            delete *process;
            *process = nullptr;
        }
    }
    if (m_wasapiCapture) {
        m_wasapiCapture->discardCapture();
        delete m_wasapiCapture;
        m_wasapiCapture = nullptr;
    }
    m_usingWasapi = false;
    m_hasAudio = false;
    m_processCapturedAudio.clear();
    m_audioStartMessage.clear();
    for (QString *path : {&m_tempVideoPath, &m_audioTempPath, &m_systemAudioTempPath, &m_micAudioTempPath}) {
        if (!path->isEmpty() && QFileInfo(*path).isFile())
            QFile::remove(*path);
        path->clear();
    }
    m_segmentPattern.clear();
    removeSegmentDir();
    m_describedAs.clear();
    if (prepared)
        qInfo() << "[ScreenRecorder] Preparation called off: its captures ended, what they wrote removed";
}

void ScreenRecorder::setRecordingArea(const QRect &area)
{
    m_recordRect = area;
}

void ScreenRecorder::setTargetScreen(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_screenGeometry = screen ? screen->geometry() : QRect();
    m_screenRatio = screen ? screen->devicePixelRatio() : 1.0;
}

void ScreenRecorder::knowTargetScreen()
{
    if (m_screenGeometry.isEmpty())
        setTargetScreen(nullptr);
}

void ScreenRecorder::checkRecordedArea()
{
    Busy busy(this);
    if (m_areaLost || m_isStopping || m_state == RecorderState::Stopped || m_recordRect.isEmpty())
        return;
    if (!ScreenLayoutWatcher::shownOnAnyMonitor(m_recordRect))
        loseRecordedArea("is shown by no monitor any more");
}

void ScreenRecorder::loseRecordedArea(const char *why)
{
    Busy busy(this);
    if (m_areaLost || m_isStopping || m_state == RecorderState::Stopped)
        return;
    m_areaLost = true;
    qWarning().noquote() << "[ScreenRecorder] The recorded area" << m_recordRect << why;
    emit recordedAreaLost();
}

void ScreenRecorder::setFrameRate(int fps)
{
    if (fps < 1 || fps > 120) {
        qWarning() << "[ScreenRecorder] Invalid frame rate:" << fps;
        return;
    }
    m_frameRate = fps;
}

void ScreenRecorder::setVideoQuality(int quality)
{
    m_videoQuality = VideoQuality(quality);
}

void ScreenRecorder::setAudioSource(int source)
{
    m_audioSource = AudioSource(source);
}

void ScreenRecorder::setOutputFormat(int format)
{
    m_outputFormat = OutputFormat(format);
}

void ScreenRecorder::setOutputPath(const QString &path)
{
    m_outputPath = RecordingCommands::pathWithFormatExtension(path, m_outputFormat);
}

void ScreenRecorder::setVolumes(int systemPercent, int microphonePercent)
{
    m_systemVolume = qBound(0, systemPercent, 200);
    m_micVolume = qBound(0, microphonePercent, 200);
}

void ScreenRecorder::setPipEnabled(bool enabled)
{
    m_pipEnabled = enabled;
}

void ScreenRecorder::leaveRunningRecorders()
{
    runningRecorders().removeAll(this);
}

QList<QRect> ScreenRecorder::activeRecordingAreas()
{
    QList<QRect> areas;
    for (ScreenRecorder *r : std::as_const(runningRecorders()))
        areas.append(r->m_recordRect);
    return areas;
}

bool ScreenRecorder::anyFinishing()
{
    for (ScreenRecorder *r : std::as_const(liveRecorders())) {
        if (r->isFinishing())
            return true;
    }
    return false;
}

void ScreenRecorder::releaseAllAtQuit()
{
    // Deleted once the event loop has ended, when no recorder's own wait is on the stack.
    for (ScreenRecorder *r : std::as_const(liveRecorders()))
        r->deleteLater();
}

QStringList ScreenRecorder::liveOutputPaths()
{
    QStringList paths;
    for (ScreenRecorder *r : std::as_const(liveRecorders())) {
        if (!r->m_outputPath.isEmpty())
            paths.append(r->m_outputPath);
    }
    return paths;
}

void ScreenRecorder::setEncoderDetector(EncoderDetector detector)
{
    encoderDetector() = std::move(detector);
}

void ScreenRecorder::whenEncoderKnown(QObject *context, std::function<void()> then)
{
    if (!cachedEncoder().isEmpty() || !encoderDetector()) {
        then();
        return;
    }
    EncoderDetection &detection = encoderDetection();
    detection.waiting.append({QPointer<QObject>(context), std::move(then)});
    if (detection.watcher)
        return;
    qInfo() << "[ScreenRecorder] No encoder known yet, detecting one in the background";
    detection.watcher = new QFutureWatcher<QString>(qApp);
    QObject::connect(detection.watcher, &QFutureWatcher<QString>::finished, qApp, &detectionFinished);
    detection.watcher->setFuture(QtConcurrent::run(encoderDetector()));
}

void ScreenRecorder::preDetectEncoderAsync()
{
    whenEncoderKnown(qApp, [] {});
}

qint64 ScreenRecorder::recordingDuration() const
{
    switch (m_state) {
    case RecorderState::Recording: return m_elapsedTimer.elapsed() - m_totalPausedMs;
    case RecorderState::Paused: return m_pauseStartMs - m_totalPausedMs;
    default: return 0;
    }
}

bool ScreenRecorder::prepareRecording()
{
    Busy busy(this);
    if (m_prepared || m_preparing)
        return m_prepareError.isEmpty();
    if (m_state == RecorderState::Recording) {
        qWarning() << "[ScreenRecorder] Already recording";
        return false;
    }
    if (m_recordRect.isEmpty()) {
        m_prepareError = tr("录制区域未设置");
        return false;
    }
    // Segments, sound and the temporary output all go into the private temporary folder.
    const QString noTemporaryFolder = PrivateTempDir::unavailableReason();
    if (!noTemporaryFolder.isEmpty()) {
        m_prepareError = noTemporaryFolder;
        return false;
    }
    if (m_outputPath.isEmpty()) {
        m_prepareError = tr("输出路径未设置");
        return false;
    }
    knowTargetScreen();
    m_preparing = true;
    m_prepared = false;
    m_prepareError.clear();
    const int preparation = ++m_preparation;
    // Before anything records: whatever a kill leaves from here until the start is known for
    // what it is, no recording.
    if (!makeSegmentFolder()) {
        failPreparation(tr("无法启动视频编码器"));
        return false;
    }
    chooseSoundFiles();
    describeBeforeStart();
    // A first recording on a fresh profile detects the encoder first, off the GUI thread.
    whenEncoderKnown(this, [this, preparation] {
        if (preparation != m_preparation || !m_preparing)
            return;
        Busy busy(this);
        prepareWithEncoder();
    });
    return m_prepareError.isEmpty();
}

void ScreenRecorder::afterPreparationStep(int ms, std::function<void()> step)
{
    QTimer::singleShot(ms, this, [this, preparation = m_preparation, step = std::move(step)] {
        if (preparation != m_preparation || !m_preparing)
            return;
        Busy busy(this);
        step();
    });
}

void ScreenRecorder::pollPreparation(int intervalMs, int timeoutMs, std::function<bool()> ready,
                                     std::function<void(bool)> done)
{
    if (ready()) {
        done(true);
        return;
    }
    if (timeoutMs <= 0) {
        done(false);
        return;
    }
    afterPreparationStep(intervalMs, [this, intervalMs, timeoutMs, ready, done] {
        pollPreparation(intervalMs, timeoutMs - intervalMs, ready, done);
    });
}

void ScreenRecorder::prepareWithEncoder()
{
    m_effectiveFrameRate = m_frameRate;
    qInfo() << "[ScreenRecorder] Adaptive frame rate disabled by setting:"
            << configValue("recorder/disableAdaptiveFps", false).toBool() << "(the rate never adapts)";
    const bool lowSpec = isLowSpecModeEnabled();
    if (lowSpec)
        m_effectiveFrameRate = qMin(m_effectiveFrameRate, 10);

    const QString cachedEncoder = configValue("recorder/cachedEncoder", QString()).toString();
    const bool hardwareKnown = !cachedEncoder.isEmpty() && cachedEncoder != QLatin1String("libx264");
    const bool fullScreen = isFullScreenArea(m_recordRect);
    const bool preferHardware = configValue("recorder/preferHardwareEncoding", true).toBool();
    if (fullScreen && !hardwareKnown && preferHardware) {
        qWarning() << "[ScreenRecorder] ⚠️ Fullscreen recording without hardware encoder detected!";
        qWarning() << "[ScreenRecorder]   Area:" << m_recordRect.width() << "x" << m_recordRect.height();
        qWarning() << "[ScreenRecorder]   Cached encoder:" << (cachedEncoder.isEmpty() ? QStringLiteral("None") : cachedEncoder);
        // The warning box itself is the starting window's to show, before the countdown
        // (performanceWarningDue): shown from here it would stand in the recording.
        m_effectiveFrameRate = qMin(m_effectiveFrameRate, 15);
        m_videoQuality = VideoQuality::Compressed;
    }

    m_framesSent = 0;
    m_backpressureDrops = 0;
    m_ticksWritten = 0;
    m_videoOriginNs = -1;
    m_totalPausedMs = 0;
    m_hasAudio = false;

    m_showMouseCursor = configValue("recorder/showMouseCursor", true).toBool();
    m_showMouseClicks = configValue("recorder/showMouseClicks", true).toBool();
    m_showKeyPresses = configValue("recorder/showKeyPresses", false).toBool();
    if (lowSpec) {
        m_showMouseClicks = false;
        m_showKeyPresses = false;
    }

    // The sound captures start first: a capture process takes a while to hear its first sample
    // (seconds on a busy machine), and what the user says as the countdown ends belongs in the
    // file. The mix places each file by the time of its first sample and leaves out what came
    // before the first frame.
    if (m_outputFormat != OutputFormat::Gif && m_audioSource != AudioSource::None) {
        m_audioStartDelayMs = 0;
        m_systemAudioDelayMs = 0;
        m_micAudioDelayMs = 0;
        m_hasAudio = startAudioCapture();
        if (!m_hasAudio)
            qWarning() << "[ScreenRecorder] ✗ Audio capture failed, recording video only";
    }

    // Shows nothing until the user draws on it.
    if (configValue("recorder/allowScreenshotDuringRecording", false).toBool())
        qInfo() << "[ScreenRecorder] Screenshots allowed during recording: no annotation window";
    else
        createAnnotationWindow();

    if (m_pipEnabled)
        prepareCamera();
    else
        prepareEncoder();
}

void ScreenRecorder::prepareEncoder()
{
    // The encoder is proven on its own thread; the preparation goes on when it runs
    // (finishPreparation) or when every candidate failed (onEncoderError).
    if (!startVideoEncoder()) {
        failPreparation(tr("无法启动视频编码器"));
        return;
    }
    // The capture is ready meanwhile: a start asked during the proof takes its first frame at
    // once, and the frames wait in the encoder's queue until it runs.
    startCaptureThread();
}

void ScreenRecorder::startCaptureThread()
{
    m_captureWorker = new CaptureWorker;
    m_captureThread = new QThread(this);
    CaptureWorker::Config config;
    config.rect = m_recordRect;
    config.deviceRect = m_recordDevice;
    config.screenGeometry = m_screenGeometry;
    config.devicePixelRatio = m_screenRatio;
    config.fps = m_effectiveFrameRate;
    config.showCursor = m_showMouseCursor;
    config.showClicks = m_showMouseClicks;
    config.showKeys = m_showKeyPresses;
    m_captureWorker->configure(config);
    m_captureWorker->prepareFrameBuffers();
    // Frames go from the capture thread straight into the encoder's queue; the GUI thread only
    // hears about them.
    m_captureWorker->setFrameSink(m_encodingWorker);
    m_captureWorker->moveToThread(m_captureThread);
    connect(m_captureWorker, &CaptureWorker::frameQueued, this, &ScreenRecorder::onFrameQueued, Qt::QueuedConnection);
    // The thread runs from now on, its worker ready to take the first frame the moment the
    // recording starts.
    connect(m_captureThread, &QThread::started, m_captureWorker, &CaptureWorker::prepareCapture);
    connect(m_captureWorker, &CaptureWorker::captureStarted, this,
            [] { qInfo() << "[ScreenRecorder] Capture thread started"; });
    connect(m_captureWorker, &CaptureWorker::areaUnreadable, this,
            [this] { loseRecordedArea("cannot be read any more"); }, Qt::QueuedConnection);
    connect(m_captureThread, &QThread::finished, m_captureWorker, &QObject::deleteLater);
    connect(m_captureThread, &QThread::finished, m_captureThread, &QObject::deleteLater);
    m_captureThread->start();
    // The countdown ended (markStart) before the capture was ready.
    if (m_startAskedAt.isValid() && m_prepareError.isEmpty())
        beginCapture(m_startAskedAt);
}

void ScreenRecorder::finishPreparation()
{
    m_preparing = false;
    m_prepared = true;
    qInfo() << "[ScreenRecorder] Prepared:" << m_recordRect << "at" << m_effectiveFrameRate << "fps";
    if (m_starting)
        startWhenPrepared();
}

void ScreenRecorder::failPreparation(const QString &message)
{
    m_prepareError = message;
    m_preparing = false;
    m_prepared = true;
    qWarning().noquote() << "[ScreenRecorder] The recording cannot start:" << message;
    if (!m_starting)
        return; // reported by the start
    // A start asked meanwhile fails now.
    m_starting = false;
    m_stopWhenStarted = false;
    leaveRunningRecorders();
    emit recordingError(message);
}

bool ScreenRecorder::startRecording()
{
    Busy busy(this);
    if (m_state == RecorderState::Recording) {
        qWarning() << "[ScreenRecorder] Already recording";
        return false;
    }
    if (m_starting) {
        qWarning() << "[ScreenRecorder] Already starting";
        return false;
    }
    // Prepared ahead (during a countdown), the recording's time starts now unless the start was
    // marked already: what the user shows or says from here on is recorded. Without a
    // preparation the start prepares first and the time starts once it is done.
    markStart();
    if (!m_prepared && !m_preparing && !prepareRecording()) {
        if (!m_prepareError.isEmpty())
            emit recordingError(m_prepareError);
        return false;
    }
    if (m_preparing) {
        // The preparation still runs (the countdown ran out first, or there was none): the
        // recording starts as soon as it is ready, and a failure then comes as recordingError.
        qInfo() << "[ScreenRecorder] Start asked while preparing, starting once prepared";
        m_starting = true;
        m_stopWhenStarted = false;
        if (!runningRecorders().contains(this))
            runningRecorders().append(this);
        return true;
    }
    return startPrepared();
}

void ScreenRecorder::cancelPreparation()
{
    Busy busy(this);
    if (m_state != RecorderState::Idle)
        return;
    abandonPreparation();
}

void ScreenRecorder::markStart()
{
    Busy busy(this);
    if (m_startAskedAt.isValid() || m_state != RecorderState::Idle || !(m_prepared || m_preparing))
        return;
    m_startAskedAt.start();
    m_elapsedTimer = m_startAskedAt;
    // Counted as running from here, so that windows shown while it starts already keep out
    // of its area; a failed start takes it out again.
    if (!runningRecorders().contains(this))
        runningRecorders().append(this);
    if (!m_prepareError.isEmpty())
        return;
    // From here on, what the captures hold is the recording's: a kill leaves it for the recovery.
    describeRecording();
    // The capture runs from here once it is ready (its frames wait for the encoder's proof).
    beginCapture(m_startAskedAt);
}

void ScreenRecorder::beginCapture(const QElapsedTimer &clock)
{
    if (m_captureBegun || !m_captureWorker)
        return;
    m_captureBegun = true;
    // The capture thread waits for this: its first frame is taken as soon as it hears it.
    CaptureWorker *worker = m_captureWorker;
    QMetaObject::invokeMethod(worker, [worker, clock] { worker->beginCapture(clock); }, Qt::QueuedConnection);
}

void ScreenRecorder::startWhenPrepared()
{
    m_starting = false;
    const bool stopAsked = m_stopWhenStarted;
    if (startPrepared() && stopAsked)
        stopAtFirstFrame();
}

bool ScreenRecorder::startPrepared()
{
    // Counted as running from here, so that windows shown while it starts already keep out
    // of its area; a failed start takes it out again.
    if (!runningRecorders().contains(this))
        runningRecorders().append(this);
    m_starting = true;
    m_stopWhenStarted = false;
    struct StartGuard
    {
        ScreenRecorder *r;
        bool ok = false;
        ~StartGuard()
        {
            r->m_starting = false;
            const bool stopAsked = r->m_stopWhenStarted;
            r->m_stopWhenStarted = false;
            if (!ok)
                r->leaveRunningRecorders();
            else if (stopAsked)
                r->stopAtFirstFrame();
        }
    } guard{this};

    if (!m_prepared || !m_prepareError.isEmpty()) {
        if (!m_prepareError.isEmpty())
            emit recordingError(m_prepareError);
        return false;
    }

    if (m_startAskedAt.isValid()) {
        // The clock starts at the ask. When the preparation was still under way then, the
        // first frame stands for the ticks that passed before it (frames repeat, the time is
        // kept).
        m_elapsedTimer = m_startAskedAt;
        if (m_elapsedTimer.elapsed() > 20)
            qInfo() << "[ScreenRecorder] Recording time counts from the start asked" << m_elapsedTimer.elapsed()
                    << "ms ago";
    } else {
        waitForFirstSound();
        m_elapsedTimer.start();
    }
    m_state = RecorderState::Recording;
    // Begun already when the start was marked after a finished preparation. The sound captures
    // run already; one that has not heard its first sample yet is placed where it does.
    beginCapture(m_elapsedTimer);
    installInputHooks();
    startDescribing();
    guard.ok = true;
    qInfo() << "[ScreenRecorder] Recording started:" << m_recordRect << "at" << m_effectiveFrameRate << "fps to"
            << m_outputPath;
    emit recordingStarted();
    if (!m_audioStartMessage.isEmpty())
        emit recordingError(m_audioStartMessage);
    return true;
}

void ScreenRecorder::stopAtFirstFrame()
{
    m_stopAtFirstFrame = true;
    // A capture that yields no frame still ends, as an immediate stop does.
    QTimer::singleShot(kFirstFrameWaitMs, this, [this] {
        if (m_stopAtFirstFrame)
            stopRecording();
    });
}

bool ScreenRecorder::performanceWarningDue(const QRect &area)
{
    if (s_performanceWarningShown || !isFullScreenArea(area))
        return false;
    if (!configValue("recorder/preferHardwareEncoding", true).toBool())
        return false;
    // What is known now (see whenEncoderKnown): no encoder found yet is no hardware encoder.
    const QString encoder = cachedEncoder();
    return encoder.isEmpty() || encoder == QLatin1String("libx264");
}

void ScreenRecorder::showPerformanceWarning(const QRect &area, QWidget *parent)
{
    s_performanceWarningShown = true;
    QMessageBox box(QMessageBox::Warning, tr("性能警告"),
                    tr("检测到您正在进行全屏录制，但未配置硬件编码器。\n\n当前状态：\n• 录制分辨率：%1x%2\n• "
                       "编码器：CPU软件编码（libx264）\n• 预期结果：系统卡顿、帧率下降\n\n强烈建议：\n1. "
                       "点击设置 → 录制设置 → 🔍 检测可用编码器\n2. 确保显卡驱动已更新（NVIDIA/Intel/AMD）\n3. "
                       "或使用区域录制代替全屏录制\n\n如仍要录制，建议将帧率降至15fps，视频质量设为'压缩'")
                        .arg(area.width())
                        .arg(area.height()),
                    QMessageBox::Ok, parent);
    box.exec();
}

void ScreenRecorder::pauseRecording()
{
    Busy busy(this);
    if (m_isStopping) {
        qWarning() << "[ScreenRecorder] Pause ignored - recorder is stopping";
        return;
    }
    if (m_state != RecorderState::Recording) {
        qInfo() << "[ScreenRecorder] Pause ignored in state" << int(m_state);
        return;
    }
    if (m_captureWorker) {
        // Waits for the capture thread (at most one frame), then hears of the frames it queued
        // before: nothing reaches the encoder while paused, and the counts stand still.
        QMetaObject::invokeMethod(m_captureWorker, "pauseCapture", Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    m_pauseStartMs = m_elapsedTimer.elapsed();
    m_state = RecorderState::Paused;
    pauseAudioCapture();
    describeRecording();
    emit recordingPaused();
}

void ScreenRecorder::resumeRecording()
{
    Busy busy(this);
    if (m_isStopping) {
        qWarning() << "[ScreenRecorder] Resume ignored - recorder is stopping";
        return;
    }
    if (m_state != RecorderState::Paused) {
        qInfo() << "[ScreenRecorder] Resume ignored in state" << int(m_state);
        return;
    }
    resumeAudioCapture();
    m_pauseIntervals.append({m_pauseStartMs, m_elapsedTimer.elapsed()});
    m_totalPausedMs += m_elapsedTimer.elapsed() - m_pauseStartMs;
    if (m_captureWorker)
        QMetaObject::invokeMethod(m_captureWorker, "resumeCapture", Qt::QueuedConnection);
    m_state = RecorderState::Recording;
    describeRecording();
    emit recordingResumed();
}

void ScreenRecorder::parseFfmpegProgress(const QString &stderrText)
{
    const int current = RecordingCommands::progressSeconds(stderrText);
    const qint64 total = m_recordedDurationMs / 1000;
    if (current < 0 || total < 1)
        return;
    const int progress = int(qBound(qint64(0), qint64(current) * 100 / total, qint64(100)));
    emit audioVideoMixingProgress(progress, tr("处理中: %1/%2秒").arg(current).arg(total));
}
