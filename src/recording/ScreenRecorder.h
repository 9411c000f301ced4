#pragma once

#include "recording/AudioCommands.h"
#include "recording/FinishCommands.h"
#include "recording/RecorderTypes.h"
#include "recording/RecordingDescription.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class CameraCapture;
class CaptureWorker;
class EncodingWorker;
class FollowingSoundEncoder;
class GlobalInputHooks;
class PipPreviewWindow;
class QScreen;
class QThread;
class QTimer;
class QWidget;
class RecordingAnnotationWindow;
class WASAPIAudioCapture;

// One screen recording, from its configuration to the saved file. Lives on the GUI thread and
// owns the capture and encoding workers with their threads, the audio capture, the camera and
// its preview, the annotation window, the input hooks and the finishing processes. A recorder
// is used for one recording: its state never returns to Idle.
class ScreenRecorder : public QObject
{
    Q_OBJECT
public:
    explicit ScreenRecorder(QObject *parent = nullptr);
    ~ScreenRecorder() override;

    // Setters, before startRecording unless noted.
    void setRecordingArea(const QRect &area);
    // The desktop's device pixels the area stands for, where its logical rectangle does not say
    // them exactly (a selection on monitors of different ratios); null to take them from the area.
    void setRecordingDevicePixels(const QRect &device) { m_recordDevice = device; }
    // The screen of the recording (null: the primary screen). Its geometry and device pixel
    // ratio are copied now; the screen object is not kept, as it goes when its monitor leaves.
    void setTargetScreen(QScreen *screen);
    void setFrameRate(int fps);
    void setVideoQuality(int quality);
    void setAudioSource(int source);
    void setOutputFormat(int format); // before setOutputPath, whose extension follows it
    void setOutputPath(const QString &path);
    void setVolumes(int systemPercent, int microphonePercent);
    void setPipEnabled(bool enabled);
    void setPrewarmedCamera(CameraCapture *camera);
    void setAnnotationTool(int tool); // also while recording
    void setAnnotationColor(const QColor &color);
    void setAnnotationThickness(int thickness);
    void setAnnotationExcludeRect(const QRect &rect);

    // Does ahead what a start needs before its first frame: the sound captures record, the
    // encoder runs and waits for frames, the capture thread waits for the start, the camera
    // shows. Called during the countdown, so that startRecording() then only starts the clock
    // and the first frame is taken at once; startRecording() calls it itself when nobody did.
    // Nothing here waits with events running: the slow parts (the encoder's detection and its
    // proof, the camera's first frame) go on while the interface runs, and the preparation
    // continues when they are done. False when the start will fail already now; a failure
    // found later is reported by the start (recordingError once a start was asked).
    bool prepareRecording();
    // After a preparation (finished or still under way) the recording's time starts with this
    // call, the countdown's end, or where markStart() put it; otherwise once the preparation
    // it then runs is done. True when the recording runs, or will run once the preparation
    // under way is done (isStarting()); false when it cannot start, with recordingError.
    bool startRecording();
    // The countdown was called off before its end: every capture the preparation started stops
    // at once and what they wrote is removed. The recorder stays, idle, as if never prepared.
    void cancelPreparation();
    // The countdown's end, when startRecording() comes a little later (a full-screen start
    // builds the windows around the recording first): the recording's time counts from here,
    // and a finished preparation's capture takes its first frame now. Nothing without a
    // preparation or once marked.
    void markStart();
    void stopRecording();
    void pauseRecording();
    void resumeRecording();
    void undoLastAnnotation();

    RecorderState state() const { return m_state; }
    // True while startRecording() runs, and after a start asked during the preparation until it
    // runs. A stop asked meanwhile is carried out once the started recording holds its first
    // frame (or after a short wait for it), so that even so short a recording is kept.
    bool isStarting() const { return m_starting; }
    // Between prepareRecording() and the end of the preparation (ready, or failed).
    bool isPreparing() const { return m_preparing; }
    // Active recording time in ms: frozen while paused, 0 in Idle and Stopped.
    qint64 recordingDuration() const;
    QString outputPath() const { return m_outputPath; }
    // After recordingStopped: what the user should hear about how the recording ended when it
    // did not end as asked (the encoder died or its end could not be written), with how much
    // of it the file holds; empty when it ended normally.
    QString endNote() const { return m_endNote; }
    // The recorded area is shown by no monitor any more (its monitor left) or cannot be read.
    bool areaLost() const { return m_areaLost; }
    QRect recordingArea() const { return m_recordRect; }
    // The areas of every recording that runs now (recording or paused).
    static QList<QRect> activeRecordingAreas();
    // The output files of every recorder that exists now: running, finishing, or kept while
    // its file waits for the user's save answer.
    static QStringList liveOutputPaths();
    // Whether this recorder's finish (joining, mixing, converting after the stop) still runs,
    // and whether any recorder's does.
    bool isFinishing() const { return m_state == RecorderState::Stopped && m_isStopping; }
    static bool anyFinishing();
    // At the program's end: every recorder goes once the event loop has ended. A finish cut
    // short that way leaves what it worked from for the recovery at the next start.
    static void releaseAllAtQuit();
    int effectiveFrameRate() const { return m_effectiveFrameRate; }
    VideoQuality videoQuality() const { return m_videoQuality; }
    QSize frameSize() const { return m_frameSize; }
    // Frames handed to the encoder, and the ticks of the capture schedule that passed without
    // a frame of their own (the capture was late, or the encoder's queue was full); the video
    // repeats the frame before for each of them.
    int framesSent() const { return m_framesSent; }
    int droppedFrames() const { return m_backpressureDrops; }

    // Whether starting a recording of `area` calls for the performance warning: a full-screen
    // area, no hardware encoder known, hardware encoding preferred, and no warning shown yet in
    // this process. The caller asks before the countdown (showPerformanceWarning), so that the
    // box never stands in the recording.
    static bool performanceWarningDue(const QRect &area);
    // The modal performance warning for `area`; shown once per process.
    static void showPerformanceWarning(const QRect &area, QWidget *parent);

    // Turns an ffmpeg progress line into audioVideoMixingProgress.
    void parseFfmpegProgress(const QString &stderrText);

    // The program to start for "ffmpeg" or "ffprobe": beside the executable, else found on
    // the search path, else the bare name.
    static QString findExecutable(const QString &name);
    // The gate before a recording: true when ffmpeg can be used now; otherwise the user is
    // told that the tools are downloading, or offered their download.
    static bool ensureFfmpegAvailable(QWidget *parent);
    // The component downloader plugs in here: whether the tools are being downloaded, and how
    // a background download starts. Without it no download is offered.
    static void setFfmpegDownloadHooks(std::function<bool()> isDownloading,
                                       std::function<void(QWidget *)> startBackgroundDownload);

    // Detects the audio devices once, in the background (at start-up).
    static void preDetectAudioDevicesAsync();
    // Test seams over the process-wide device caches: forget them, and read them (the
    // microphone, empty for "no microphone"; the tested system-sound source). The result
    // says whether the microphone cache holds a result.
    static void resetAudioDeviceCachesForTesting();
    static bool audioDeviceCacheForTesting(QString *microphone, QString *systemAudio);

    // The encoder detection that runs when no encoder is cached (the recording settings plug
    // theirs in here). Returns the encoder name or an empty string. It runs off the GUI thread:
    // it must not touch widgets or the configuration.
    using EncoderDetector = std::function<QString()>;
    static void setEncoderDetector(EncoderDetector detector);
    // Runs `then` on `context`'s thread once the encoder is known: at once when one is cached
    // (or nothing can detect one), else after the detection, which runs off the GUI thread and
    // caches what it finds. Dropped when `context` is gone by then.
    static void whenEncoderKnown(QObject *context, std::function<void()> then);
    // Starts the detection ahead (at start-up) when no encoder is cached.
    static void preDetectEncoderAsync();

    // Test seam: the length of each encoder segment in seconds (600 in use), with key frames
    // forced at the boundaries so that the segments really split there.
    void setSegmentDurationForTesting(int seconds)
    {
        m_segmentDurationSec = seconds;
        m_forcedKeyFrameSeconds = seconds;
    }
    // Test seam: how long the stop waits for the encoder before it is killed.
    void setEncoderStopTimeoutForTesting(int ms) { m_encoderStopTimeoutMs = ms; }
    // The live encoder's process id while it runs, else 0.
    qint64 encoderProcessId() const;

signals:
    void recordingStarted();
    // The recording ends now (by whatever asked for it); its file follows with recordingStopped
    // or recordingError once it is finished.
    void recordingStopping();
    void recordingStopped(QString filePath);
    void recordingPaused();
    void recordingResumed();
    void recordingError(QString error);
    void annotationToolChanged(int tool);
    void recordingProgress(qlonglong duration, int frames);
    void gifConversionStarted();
    void audioVideoMixingProgress(int progress, QString message);
    void performanceUpdate(double actualFps, int targetFps);
    void fpsAutoAdjusted(int oldFps, int newFps, QString reason);
    // ffmpeg ended while the recording ran (the recording is stopped and what it holds kept),
    // or did not finish at the stop (the video is kept without its end). For the user.
    void encoderFailed(QString message);
    // The recorded area left every monitor, or could not be read for a while, before the
    // recording was stopped: whoever started it ends it (a recording is stopped and kept, a
    // start still to come is called off). Emitted once.
    void recordedAreaLost();

protected:
    // A deleteLater() that arrives while one of the recorder's own calls runs (its handlers may
    // open a modal box, which runs events) waits until that call has returned.
    bool event(QEvent *event) override;

private slots:
    void onFrameQueued(qint64 tick, bool queued);
    void onEncoderFinished(int exitCode);
    void onEncoderError(QString error);
    void addMouseClick(QPoint globalPos, qint64 timestamp, int button);
    void addKeyPress(QString keyText, qint64 timestamp);
    void checkRecordedArea();
    void loseRecordedArea(const char *why);

private:
    friend class ScreenRecorderTestAccess;

    // Marks one of the recorder's own calls as running (see event()).
    class Busy
    {
    public:
        explicit Busy(ScreenRecorder *recorder);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        ScreenRecorder *m_recorder;
    };

    // The steps of the preparation, each started when the one before is done.
    void prepareWithEncoder();
    void prepareCamera();
    void showPipWindow();
    void prepareEncoder();
    // The capture thread, waiting for the start (beginCapture); its frames go to the encoder.
    void startCaptureThread();
    void finishPreparation();
    void failPreparation(const QString &message);
    // Runs `step` after `ms` unless the preparation was called off (or has failed) meanwhile.
    void afterPreparationStep(int ms, std::function<void()> step);
    // Looks at `ready` now and then every `intervalMs`, up to `timeoutMs`, then calls `done`
    // with the answer.
    void pollPreparation(int intervalMs, int timeoutMs, std::function<bool()> ready, std::function<void(bool)> done);
    // The segment folder, made when the preparation begins; false when it cannot be.
    bool makeSegmentFolder();
    // Names the sound files of this recording, before any capture writes them.
    void chooseSoundFiles();
    // What a kill before the recording's start leaves: a description saying that nothing was
    // recorded yet, naming the sound files the preparation records to.
    void describeBeforeStart();
    // Ends what a preparation started (captures, encoder, windows) and removes what they wrote.
    void abandonPreparation();

    bool startPrepared();
    // Starts the prepared capture's schedule on `clock` (once).
    void beginCapture(const QElapsedTimer &clock);
    void knowTargetScreen();
    void startWhenPrepared();

    // Encoder (ScreenRecorderEncoder.cpp).
    bool startVideoEncoder();
    void stopVideoEncoder();
    QStringList buildEncoderArguments(const QString &encoder) const;

    // Stop and finishing (ScreenRecorderFinish.cpp).
    bool mergeSegments();
    bool writeSegmentList();
    bool joinDeferredSegments();
    FinishCommands::CopyMux copyMuxOf(const QString &audioPath, qint64 audioDelayMs) const;
    void startRemux();
    void onRemuxFinished(int exitCode, QProcess::ExitStatus status);
    // A finishing ffmpeg dies with the program: killed, the program leaves the recording for
    // the recovery at the next start, which a finish that went on alone would duplicate.
    static void endWithTheProgram(QProcess *process);
    void startGifConversion();
    void onGifFinished(int exitCode, QProcess::ExitStatus status);
    bool startFinishingProcess(QProcess *&slot, const QStringList &arguments,
                               void (ScreenRecorder::*onFinished)(int, QProcess::ExitStatus));
    void releaseFinishingProcess(QProcess *&slot);
    void removeSegmentDir();
    void removeTemporaryAudio();
    void finishMixedRecording();
    void readProgress(QProcess *process);
    bool copyTemporaryVideoToOutput();
    QString keptRecordingMessage(const QString &failure);
    // After a finish: the temporary video goes once the output is saved; otherwise it is kept,
    // and the returned error message names where.
    QString settleTemporaryVideo(bool saved);
    void finishWithError(const QString &message);
    // The output goes where there is room for it: beside the temporary files, or, when their
    // folder is full, into the videos folder (the save dialog moves it from there).
    void placeOutputWhereItFits();
    // The time scale the finish puts on the video (see AudioCommands::timestampScale).
    double videoTimeScale() const;
    // Emits recordingStopped with the output, with endNote() set first.
    void emitStopped();

    // Audio (ScreenRecorderAudio.cpp).
    bool startAudioCapture();
    void stopAudioCapture();
    void pauseAudioCapture();
    void resumeAudioCapture();
    QString detectMicrophoneDevice();
    QString detectSystemAudioDevice();
    bool testAudioDevice(const QString &device);
    // When a capture process heard its first sample. ffmpeg stamps its input with the time
    // each sample was heard (the sound server's latency taken off) and prints the first; that
    // one stamp can be far off (a source that wakes from suspension reports a stale latency),
    // so the file's growth is watched as well: at any moment the file holds at most the sound
    // heard since its first sample, and the earliest "now minus the file's length" seen while
    // the capture settles is when its first sample was heard, give or take one fragment.
    struct SoundProcessStart
    {
        qint64 startedAt = 0;     // steady clock ms (QElapsedTimer's reference)
        qint64 firstSampleAt = 0; // steady clock ms; 0 until ffmpeg told it
        QByteArray output;        // what ffmpeg printed so far, up to its first sample
        QString wavPath;
        qint64 dataOffset = -1;   // where the file's samples begin; -1 until its header is there
        qint64 firstGrowthAt = 0; // steady clock ms when the file first held sound; 0 before
        qint64 earliestByGrowth = 0; // the earliest start the file's growth allows; 0 before
        qint64 placedAt() const { return earliestByGrowth != 0 ? earliestByGrowth : firstSampleAt; }
    };
    void watchAudioFileGrowth(SoundProcessStart *start);
    QProcess *startAudioProcess(const QString &source, const QString &wavPath, const char *label,
                                SoundProcessStart *start);
    void readAudioProcessStart(QProcess *process, SoundProcessStart *start, const char *label);
    void finishAudioProcess(QProcess *process, const QString &wavPath, SoundProcessStart *start, const char *label);
    qint64 placeOnRecordingClock(qint64 steadyMs) const;

    // The description beside the segments that lets a recording be finished without the
    // recorder (ScreenRecorderDescription.cpp).
    RecordingDescription::Description currentDescription() const;
    void startDescribing();
    void describeRecording();
    void keepForRecovery(bool outputWasBeingWritten);

    // Mixing the sound in (ScreenRecorderMix.cpp).
    bool mixAudioVideoAsync();
    bool mixDualAudioVideoAsync();
    void onMixFinished(int exitCode, QProcess::ExitStatus status);
    void onDualMixFinished(int exitCode, QProcess::ExitStatus status);
    void finishMix(int exitCode, QProcess::ExitStatus status, const char *failureLine);
    bool remuxVideoOnly();
    AudioCommands::Cuts pauseCutsFor(const QString &audioPath) const;
    AudioCommands::MixInput mixInputFor(const QString &audioPath, qint64 delayMs) const;
    AudioCommands::MixSettings mixSettings() const;
    void startSoundFollower();
    bool startCopyMix(const AudioCommands::MixInput &audio);
    void onCopyMixFinished(int exitCode, QProcess::ExitStatus status);
    bool startEncodedSingleMix();
    void dropSoundFollower();

    // Input hooks (ScreenRecorderInput.cpp).
    void installInputHooks();
    void removeInputHooks();

    // The annotation window, the camera and its preview (ScreenRecorderOverlays.cpp).
    void createAnnotationWindow();
    void dropCamera();
    void releaseOverlays();
    void leaveRunningRecorders();
    void stopAtFirstFrame();
    void waitForFirstSound();
    // Ends the capture and its thread (started or only prepared).
    void endCapture();
    void countFrames();
    bool quitEncodingThread();

    RecorderState m_state = RecorderState::Idle;
    bool m_isStopping = false;
    bool m_preparing = false;
    bool m_prepared = false;
    // Counts preparations (and their cancellations): a step of an earlier one does nothing.
    int m_preparation = 0;
    int m_busy = 0;
    bool m_deleteWhenIdle = false;
    QString m_prepareError; // why the prepared start fails, empty when it does not
    QString m_audioStartMessage; // for the user once the recording started, about its sound
    bool m_starting = false;
    // When the start of a prepared recording was asked or marked (the countdown's end): the
    // recording's time counts from then, also when the preparation was still under way.
    // Invalid for a start without a preparation ahead of it.
    QElapsedTimer m_startAskedAt;
    bool m_captureBegun = false;
    bool m_stopWhenStarted = false;
    bool m_stopAtFirstFrame = false;
    QRect m_recordRect;
    QRect m_recordDevice;
    // The recorded screen's logical geometry and device pixel ratio as set up; an empty
    // geometry until known (the primary screen's are taken then).
    QRect m_screenGeometry;
    double m_screenRatio = 1.0;
    bool m_areaLost = false;
    int m_frameRate = 15;
    int m_effectiveFrameRate = 15;
    QString m_outputPath;
    int m_performanceInterval = 30;
    CaptureWorker *m_captureWorker = nullptr;
    QThread *m_captureThread = nullptr;
    QElapsedTimer m_elapsedTimer;
    qint64 m_totalPausedMs = 0;
    qint64 m_pauseStartMs = 0;
    int m_framesSent = 0;
    int m_encoderInputFps = 15;
    qint64 m_firstFrameMs = 0;
    double m_actualFps = 15.0;
    qint64 m_recordedDurationMs = 0;
    EncodingWorker *m_encodingWorker = nullptr;
    QThread *m_encodingThread = nullptr;
    QString m_tempVideoPath;
    bool m_encoderRunning = false;
    QSize m_frameSize;
    QProcess *m_gifProcess = nullptr;
    QProcess *m_mixProcess = nullptr;
    // The single sound file encoded while recording, and the concat list of a video still in
    // several segments (joined by the finish's own copy).
    FollowingSoundEncoder *m_soundFollower = nullptr;
    QString m_segmentListPath;
    bool m_segmentMode = true;
    int m_segmentDurationSec = 600;
    QString m_segmentPattern;
    QStringList m_segmentFiles;
    QString m_segmentDir;
    QProcess *m_audioProcess = nullptr;
    QProcess *m_micProcess = nullptr;
    WASAPIAudioCapture *m_wasapiCapture = nullptr;
    QString m_audioTempPath;
    QString m_systemAudioTempPath;
    QString m_micAudioTempPath;
    QString m_audioDevice;
    QString m_micDevice;
    QString m_audioInputFormat = QStringLiteral("pulse");
    bool m_hasAudio = false;
    bool m_usingWasapi = false;
    int m_audioDeviceType = 2;
    bool m_micPermissionDenied = false;
    QString m_micPermissionDeniedDevice;
    int m_systemVolume = 100;
    int m_micVolume = 250;
    qint64 m_audioStartDelayMs = 0;
    qint64 m_systemAudioDelayMs = 0;
    qint64 m_micAudioDelayMs = 0;
    // Sound files written by capture processes, which go on recording through a pause.
    QStringList m_processCapturedAudio;
    SoundProcessStart m_audioProcessStart;
    SoundProcessStart m_micProcessStart;
    // The pauses on the recording clock (ms).
    AudioCommands::Cuts m_pauseIntervals;
    VideoQuality m_videoQuality = VideoQuality::Balanced;
    AudioSource m_audioSource = AudioSource::SystemAudio;
    OutputFormat m_outputFormat = OutputFormat::Mp4;
    bool m_showMouseCursor = true;
    bool m_showMouseClicks = false;
    QList<MouseClickInfo> m_mouseClicks;
    QMutex m_inputMutex;
    bool m_showKeyPresses = false;
    QList<KeyPressInfo> m_keyPresses;
    RecordingAnnotationWindow *m_annotationWindow = nullptr;
    bool m_pipEnabled = false;
    CameraCapture *m_camera = nullptr;
    PipPreviewWindow *m_pipWindow = nullptr;
    int m_backpressureDrops = 0;

    // The desktop-wide input hooks of this recording (keyboard and mouse).
    std::unique_ptr<GlobalInputHooks> m_inputHooks;
    bool m_mouseHookInstalled = false;
    bool m_keyboardHookInstalled = false;
    // Set when ffmpeg died during the recording; the second when the disk was full then.
    bool m_encoderFailed = false;
    bool m_encoderFailedForSpace = false;
    // ffmpeg's exit code when it ended; not 0 when it could not write all it was given.
    int m_encoderExitCode = 0;
    // The output left the private temporary folder for lack of room there.
    bool m_outputRelocated = false;
    QString m_endNote;
    // Set when ffmpeg did not finish at the stop and was killed: the video lacks its end.
    bool m_encoderKilledAtStop = false;
    int m_forcedKeyFrameSeconds = 0;
    int m_encoderStopTimeoutMs = 0; // 0: the rule of the recorded duration
    // The recording clock (ns of m_elapsedTimer) when the video's first frame was due; sound
    // files are placed against it.
    qint64 m_videoOriginNs = -1;
    int m_ticksWritten = 0;
    // Refreshes the description file while recording; what it last wrote.
    QTimer *m_descriptionTimer = nullptr;
    QByteArray m_describedAs;
};
