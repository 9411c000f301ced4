// ScreenRecorder: sound beside the picture. System sound is recorded from the default output's
// monitor by WASAPIAudioCapture; microphones (and system sound when that fails) by ffmpeg
// processes reading the sound server's sources. Each file is placed on the recording clock by
// the time its first sample was heard, and mixed in at the stop.
#include "recording/ScreenRecorder.h"

#include "config/JsonConfigManager.h"
#include "platform/ChildProcessLifetime.h"
#include "platform/PrivateTempDir.h"
#include "recording/AudioCommands.h"
#include "recording/FollowingSoundEncoder.h"
#include "recording/WASAPIAudioCapture.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>

#include <csignal>

namespace {
QMutex s_detectMutex;
std::atomic_bool s_micDetected{false};
QString s_cachedMicDevice;
bool s_systemAudioDetected = false;
QString s_cachedSystemAudioDevice;

const char *const kNativeMarker = "Native WASAPI Loopback";

// ffmpeg's line on its input: "Duration: N/A, start: 1797372675.866871, bitrate: ...".
const QRegularExpression kInputStart(QStringLiteral("Input #0.*?start: (\\d+\\.\\d+)"),
                                     QRegularExpression::DotMatchesEverythingOption);
// What ffmpeg prints before that line is short; beyond this it will not come.
constexpr qsizetype kStartOutputLimit = 64 * 1024;
// The longest a sound source may hold its sound back (a remapped source can take more than a
// second): how far a capture process's first sample may lie before its start, and how long
// its stop waits for the sound heard up to the stop.
constexpr qint64 kLongestSoundLatencyMs = 3000;
// How long a capture file's growth is watched closely once it holds sound: long enough to catch
// a moment right after a fragment was written.
constexpr qint64 kGrowthWatchMs = 3000;
// After that it is looked at now and then up to this long: on a machine so busy that the
// capture wrote late through its first seconds, a later look still finds when its sound
// began. Short enough that the sound device's clock cannot drift against ours meanwhile.
constexpr qint64 kGrowthWatchLongMs = 15000;
constexpr int kGrowthLateLookMs = 100;

bool listSources(QList<SoundSource> *sources)
{
    return SoundServer::instance()->listSources(sources);
}

// The monotonic clock that QElapsedTimer reads, in ms: sound is placed on it.
qint64 steadyNowMs()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// Where the samples of a WAV file begin: after its "data" chunk header. -1 while the header is
// not written yet.
qint64 wavDataOffset(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const std::optional<FollowingSoundEncoder::Format> format = FollowingSoundEncoder::parseHeader(file.read(4096));
    return format ? format->dataOffset : -1;
}

// A sound file of its own, also for two recordings prepared within the same second.
QString tempAudioPath(const QString &prefix, const QString &stamp)
{
    const QString base = PrivateTempDir::filePath(prefix + stamp);
    if (base.isEmpty())
        return QString();
    QString path = base + QStringLiteral(".wav");
    for (int n = 2; QFileInfo::exists(path) && n < 100; ++n)
        path = QStringLiteral("%1_%2.wav").arg(base).arg(n);
    return path;
}
} // namespace

void ScreenRecorder::preDetectAudioDevicesAsync()
{
    if (s_micDetected)
        return;
    qInfo() << "[ScreenRecorder] Pre-detecting microphone devices...";
    (void)QtConcurrent::run([] {
        QMutexLocker lock(&s_detectMutex);
        if (s_micDetected)
            return;
        QList<SoundSource> sources;
        if (!listSources(&sources)) {
            qInfo() << "[ScreenRecorder] Pre-detect: failed to list sound sources";
            return;
        }
        const QStringList inputs = AudioCommands::inputSources(sources);
        if (inputs.isEmpty()) {
            qInfo() << "[ScreenRecorder] Pre-detect: no audio devices found";
            return;
        }
        qInfo() << "[ScreenRecorder] Pre-detect: found" << inputs.size() << "audio devices";
        const bool chinese = QLocale::system().language() == QLocale::Chinese;
        s_cachedMicDevice = AudioCommands::preDetectedMicrophone(sources, chinese, "QObject");
        s_micDetected = true;
        if (s_cachedMicDevice.isEmpty())
            qInfo() << "[ScreenRecorder] Pre-detect: no microphone found";
        else
            qInfo() << "[ScreenRecorder] Pre-detect: cached microphone:" << s_cachedMicDevice;
    });
}

void ScreenRecorder::resetAudioDeviceCachesForTesting()
{
    QMutexLocker lock(&s_detectMutex);
    s_micDetected = false;
    s_cachedMicDevice.clear();
    s_systemAudioDetected = false;
    s_cachedSystemAudioDevice.clear();
}

bool ScreenRecorder::audioDeviceCacheForTesting(QString *microphone, QString *systemAudio)
{
    QMutexLocker lock(&s_detectMutex);
    if (microphone)
        *microphone = s_cachedMicDevice;
    if (systemAudio)
        *systemAudio = s_systemAudioDetected ? s_cachedSystemAudioDevice : QString();
    return s_micDetected;
}

QString ScreenRecorder::detectMicrophoneDevice()
{
    m_micPermissionDenied = false;
    m_micPermissionDeniedDevice.clear();
    {
        QMutexLocker lock(&s_detectMutex);
        if (s_micDetected) {
            qInfo() << "[ScreenRecorder] Using cached microphone device:" << s_cachedMicDevice;
            if (!s_cachedMicDevice.isEmpty()) {
                m_audioDevice = s_cachedMicDevice;
                m_audioDeviceType = 1;
            } else {
                m_audioDeviceType = 2;
            }
            return s_cachedMicDevice;
        }
    }
    qInfo() << "[ScreenRecorder] Detecting microphone devices (first time)...";
    QList<SoundSource> sources;
    if (!listSources(&sources))
        qInfo() << "[ScreenRecorder] Failed to list sound sources";
    QStringList candidates;
    if (!AudioCommands::inputSources(sources).isEmpty()) {
        candidates = AudioCommands::microphoneCandidates(sources, AudioCommands::microphoneKeywords(),
                                                         AudioCommands::exclusionKeywords());
        if (candidates.isEmpty())
            candidates = AudioCommands::inputSources(sources);
    } else {
        candidates = AudioCommands::fallbackMicrophones();
    }
    for (const QString &name : std::as_const(candidates)) {
        qInfo() << "[ScreenRecorder]   Testing:" << name;
        if (testAudioDevice(name)) {
            qInfo() << "[ScreenRecorder] ✓ Found microphone device:" << name;
            m_audioDevice = name;
            m_audioInputFormat = QStringLiteral("pulse");
            m_audioDeviceType = 1;
            QMutexLocker lock(&s_detectMutex);
            s_cachedMicDevice = name;
            s_micDetected = true;
            return name;
        }
    }
    const QString unverified = candidates.value(0);
    qWarning() << "[ScreenRecorder] ⚠ Using unverified microphone device:" << unverified;
    m_audioDevice = unverified;
    m_audioInputFormat = QStringLiteral("pulse");
    m_audioDeviceType = unverified.isEmpty() ? 2 : 1;
    return unverified;
}

QString ScreenRecorder::detectSystemAudioDevice()
{
    if (s_systemAudioDetected) {
        qInfo() << "[ScreenRecorder] Using cached system audio device:" << s_cachedSystemAudioDevice;
        m_audioDevice = s_cachedSystemAudioDevice;
        m_audioDeviceType = 0;
        return s_cachedSystemAudioDevice;
    }
    qInfo() << "[ScreenRecorder] Detecting system audio devices (first time)...";
    QList<SoundSource> sources;
    if (!listSources(&sources))
        qInfo() << "[ScreenRecorder] Failed to list sound sources";
    SoundServer::DefaultOutput output;
    const QString defaultMonitor = SoundServer::instance()->defaultOutput(&output) ? output.monitorSource : QString();
    if (!defaultMonitor.isEmpty())
        qInfo() << "[ScreenRecorder] Found potential playback device:" << output.description;
    const QStringList candidates =
        AudioCommands::systemAudioCandidates(sources, defaultMonitor, AudioCommands::playbackKeywords());
    for (const QString &name : candidates) {
        qInfo() << "[ScreenRecorder] Testing loopback from:" << name;
        if (testAudioDevice(name)) {
            qInfo() << "[ScreenRecorder] ✓ Found system audio device:" << name;
            m_audioDevice = name;
            m_audioInputFormat = QStringLiteral("pulse");
            m_audioDeviceType = 0;
            s_cachedSystemAudioDevice = name;
            s_systemAudioDetected = true;
            return name;
        }
    }
    qInfo() << "[ScreenRecorder] ✗ No system audio device available";
    m_audioDevice.clear();
    m_audioDeviceType = 2;
    return QString();
}

bool ScreenRecorder::testAudioDevice(const QString &device)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcessLifetime::endWithParent(process);
    process.start(findExecutable(QStringLiteral("ffmpeg")), AudioCommands::deviceTestArguments(device),
                  QIODevice::ReadWrite);
    if (!process.waitForStarted(1500)) {
        qWarning() << "[ScreenRecorder] Device" << device << "failed to start";
        qWarning() << "[ScreenRecorder] Error:" << process.errorString();
        return false;
    }
    process.closeWriteChannel();
    // ffmpeg's pulse input takes longer to open than a Windows device: a busy machine needs
    // more than 2 s for a 0.2 s test.
    if (!process.waitForFinished(5000)) {
        qInfo() << "[ScreenRecorder] Device" << device << "timeout";
        process.kill();
        process.waitForFinished(200);
        return false;
    }
    const int exitCode = process.exitCode();
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    const QString output = QString::fromUtf8(process.readAll());
    const bool permission = output.contains(QLatin1String("Access denied"), Qt::CaseInsensitive)
                            || output.contains(QLatin1String("Access is denied"), Qt::CaseInsensitive)
                            || output.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive);
    const bool errorWords = permission || output.contains(QLatin1String("Cannot open"), Qt::CaseInsensitive)
                            || output.contains(QLatin1String("Device not found"), Qt::CaseInsensitive)
                            || output.contains(QLatin1String("No such entity"), Qt::CaseInsensitive);
    if (permission) {
        m_micPermissionDenied = true;
        if (m_micPermissionDeniedDevice.isEmpty())
            m_micPermissionDeniedDevice = device;
    }
    if (exitCode == 0 && normal && !errorWords) {
        qInfo() << "[ScreenRecorder] Device" << device << "test passed ✓";
        return true;
    }
    qInfo() << "[ScreenRecorder] Device" << device << "test failed:";
    qInfo() << "[ScreenRecorder]   Exit code:" << exitCode;
    qInfo() << "[ScreenRecorder]   Exit status:" << (normal ? "Normal" : "Crashed");
    if (!output.isEmpty())
        qInfo().noquote() << "[ScreenRecorder]   Output:" << output.trimmed();
    if (errorWords)
        qInfo() << "[ScreenRecorder]   Error detected in output";
    if (permission)
        qWarning() << "[ScreenRecorder]   ⚠ 可能的权限问题";
    return false;
}

// Starts one ffmpeg capture of `source` into `wavPath`; null when it does not start. It is not
// waited for: when it heard its first sample comes with its output (readAudioProcessStart).
QProcess *ScreenRecorder::startAudioProcess(const QString &source, const QString &wavPath, const char *label,
                                            SoundProcessStart *start)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    const QString program = findExecutable(QStringLiteral("ffmpeg"));
    const QStringList args = AudioCommands::captureArguments(source, wavPath);
    qInfo().noquote() << "[ScreenRecorder] FFmpeg" << label << "command:" << program << args.join(QLatin1Char(' '));
    // A capture outlives nothing: when the program ends without stopping it (killed), ffmpeg is
    // told to end too, and closes its file as a finished WAV instead of recording on.
    ChildProcessLifetime::endWithParent(*process, SIGTERM);
    process->start(program, args, QIODevice::ReadWrite);
    if (!process->waitForStarted(2000)) {
        qWarning() << "[ScreenRecorder] ✗ Failed to start audio capture!";
        qWarning() << "[ScreenRecorder] Error:" << process->errorString();
        delete process;
        return nullptr;
    }
    *start = SoundProcessStart();
    start->startedAt = steadyNowMs();
    start->wavPath = wavPath;
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, process, start, label] { readAudioProcessStart(process, start, label); });
    // Often at first, so that some look falls right after a fragment was written; the watch
    // ends with the process.
    auto *watch = new QTimer(process);
    watch->setTimerType(Qt::PreciseTimer);
    connect(watch, &QTimer::timeout, this, [this, start, watch] {
        watchAudioFileGrowth(start);
        // A capture that never writes sound is left to ffmpeg's stamp.
        const qint64 since = start->firstGrowthAt != 0 ? start->firstGrowthAt : start->startedAt + kLongestSoundLatencyMs;
        if (start->firstGrowthAt == 0 && steadyNowMs() - since > kGrowthWatchMs)
            watch->stop();
        else if (steadyNowMs() - since > kGrowthWatchLongMs)
            watch->stop();
        else if (steadyNowMs() - since > kGrowthWatchMs && watch->interval() != kGrowthLateLookMs)
            watch->setInterval(kGrowthLateLookMs);
    });
    watch->start(4);
    m_processCapturedAudio << wavPath;
    return process;
}

// Reads ffmpeg's output up to the line on its input, whose "start:" is the time (on the wall
// clock, the sound server's latency taken off) at which its first sample was heard.
void ScreenRecorder::readAudioProcessStart(QProcess *process, SoundProcessStart *start, const char *label)
{
    if (start->firstSampleAt != 0 || start->output.size() > kStartOutputLimit)
        return;
    start->output += process->readAll();
    const QRegularExpressionMatch match = kInputStart.match(QString::fromLatin1(start->output));
    if (!match.hasMatch()) {
        if (start->output.size() > kStartOutputLimit)
            qWarning() << "[ScreenRecorder] ⚠ FFmpeg" << label << "never told when it heard its first sample";
        return;
    }
    const qint64 heardMs = qint64(match.captured(1).toDouble() * 1000.0);
    const qint64 now = steadyNowMs();
    const qint64 first = now - (QDateTime::currentMSecsSinceEpoch() - heardMs);
    // Not a time of the wall clock (or not of this capture): the process start stands in.
    if (first > now || first < start->startedAt - kLongestSoundLatencyMs) {
        qWarning() << "[ScreenRecorder] ⚠ FFmpeg" << label << "input time stamp unusable:" << match.captured(1);
        start->firstSampleAt = start->startedAt;
        return;
    }
    start->firstSampleAt = first;
    qInfo().noquote() << "[ScreenRecorder] FFmpeg" << label << "init output:" << QString::fromLocal8Bit(start->output).left(300);
    qInfo() << "[ScreenRecorder] ✓ FFmpeg" << label << "heard its first sample" << (first - start->startedAt)
            << "ms after it started";
}

void ScreenRecorder::watchAudioFileGrowth(SoundProcessStart *start)
{
    if (start->wavPath.isEmpty() || (start->firstGrowthAt != 0 && steadyNowMs() - start->firstGrowthAt > kGrowthWatchLongMs))
        return;
    if (start->dataOffset < 0)
        start->dataOffset = wavDataOffset(start->wavPath);
    if (start->dataOffset < 0)
        return;
    const qint64 bytes = QFileInfo(start->wavPath).size() - start->dataOffset;
    // Taken after the size: the file cannot hold sound heard after this moment.
    const qint64 now = steadyNowMs();
    if (bytes <= 0)
        return;
    if (start->firstGrowthAt == 0)
        start->firstGrowthAt = now;
    const qint64 earliest = now - bytes * 1000 / AudioCommands::kCaptureBytesPerSecond;
    if (start->earliestByGrowth == 0 || earliest < start->earliestByGrowth)
        start->earliestByGrowth = earliest;
}

// A time of the steady clock as ms of the recording clock.
qint64 ScreenRecorder::placeOnRecordingClock(qint64 steadyMs) const
{
    return steadyMs - m_elapsedTimer.msecsSinceReference();
}

// Right before the clock of a start without a countdown starts: waits until every sound
// capture has its first sample, so that the sound playing from the first frame on is in the
// files. A busy sound server can take a while to open a stream, and is waited for up to 2 s.
// A capture that failed ends the wait for it. After a countdown nothing waits: the captures had
// the countdown to get ready, and the recording's time is the countdown's end.
void ScreenRecorder::waitForFirstSound()
{
    auto waiting = [this](QProcess *process, SoundProcessStart *start, const char *label) {
        if (!process || start->firstSampleAt != 0 || process->state() != QProcess::Running)
            return false;
        process->waitForReadyRead(2);
        readAudioProcessStart(process, start, label);
        watchAudioFileGrowth(start);
        return start->firstSampleAt == 0;
    };
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const bool system = m_usingWasapi && m_wasapiCapture && m_wasapiCapture->firstSoundAtMs() == 0
                            && !m_wasapiCapture->captureEnded();
        const bool audio = waiting(m_audioProcess, &m_audioProcessStart, "audio");
        const bool mic = waiting(m_micProcess, &m_micProcessStart, "mic");
        if (!(system || audio || mic) || waited.elapsed() >= 2000)
            break;
        QThread::msleep(3);
    }
    if (waited.elapsed() > 10)
        qInfo() << "[ScreenRecorder] Waited" << waited.elapsed() << "ms for the first sound";
}

void ScreenRecorder::chooseSoundFiles()
{
    m_audioTempPath.clear();
    m_systemAudioTempPath.clear();
    m_micAudioTempPath.clear();
    if (m_outputFormat == OutputFormat::Gif || m_audioSource == AudioSource::None)
        return;
    if (m_audioSource == AudioSource::SystemAndMicrophone) {
        const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("video"));
        m_systemAudioTempPath = tempAudioPath(QStringLiteral("Skarbo_audio_system_"), stamp);
        m_micAudioTempPath = tempAudioPath(QStringLiteral("Skarbo_audio_mic_"), stamp);
    } else {
        m_audioTempPath = tempAudioPath(QStringLiteral("Skarbo_audio_"), JsonConfigManager::makeTimestamp(QStringLiteral("image")));
    }
}

bool ScreenRecorder::startAudioCapture()
{
    qInfo() << "[ScreenRecorder] ===== startAudioCapture() called =====";
    qInfo() << "[ScreenRecorder] m_audioSource:" << int(m_audioSource);
    m_processCapturedAudio.clear();
    // Named when the preparation began (see describeBeforeStart).
    if (m_audioTempPath.isEmpty() && m_systemAudioTempPath.isEmpty() && m_micAudioTempPath.isEmpty())
        chooseSoundFiles();

    if (m_audioSource == AudioSource::SystemAndMicrophone) {
        qInfo() << "[ScreenRecorder] === 双音频模式：系统声音 + 麦克风 ===";
        qInfo() << "[ScreenRecorder] System audio temp file:" << m_systemAudioTempPath;
        qInfo() << "[ScreenRecorder] Microphone temp file:" << m_micAudioTempPath;

        bool systemStarted = false;
        qInfo() << "[ScreenRecorder] [1/2] Starting system audio capture...";
        if (WASAPIAudioCapture::isAvailable()) {
            m_wasapiCapture = new WASAPIAudioCapture(this);
            if (m_wasapiCapture->startCapture(m_systemAudioTempPath)) {
                qInfo() << "[ScreenRecorder] ✓ System audio (WASAPI) started";
                m_usingWasapi = true;
                systemStarted = true;
            } else {
                qWarning() << "[ScreenRecorder] ✗ System audio (WASAPI) failed";
                delete m_wasapiCapture;
                m_wasapiCapture = nullptr;
            }
        } else {
            qWarning() << "[ScreenRecorder] ✗ WASAPI not available for system audio";
        }

        bool micStarted = false;
        qInfo() << "[ScreenRecorder] [2/2] Starting microphone capture...";
        m_micDevice = detectMicrophoneDevice();
        if (m_micDevice.isEmpty()) {
            qWarning() << "[ScreenRecorder] ✗ No microphone device detected";
            qWarning() << "[ScreenRecorder] 💡 提示：请检查系统声音设置中的输入设备，并确认 Skarbo 可以访问麦克风";
        } else {
            m_micProcess = startAudioProcess(m_micDevice, m_micAudioTempPath, "mic", &m_micProcessStart);
            if (m_micProcess) {
                qInfo() << "[ScreenRecorder] ✓ Microphone capture started (PID:" << m_micProcess->processId() << ")";
                micStarted = true;
            } else {
                qWarning() << "[ScreenRecorder] ✗ Microphone capture failed to start";
            }
        }

        if (systemStarted && micStarted) {
            qInfo() << "[ScreenRecorder] ✓✓ 双音频捕获成功启动";
            m_audioDeviceType = 0;
            return true;
        }
        if (systemStarted) {
            qWarning() << "[ScreenRecorder] ⚠ 仅系统声音可用，麦克风不可用";
            qWarning() << "[ScreenRecorder] 💡 提示：若需录制麦克风，请确认 Skarbo 可以访问麦克风";
            m_audioSource = AudioSource::SystemAudio;
            m_audioTempPath = m_systemAudioTempPath;
            return true;
        }
        if (micStarted) {
            qWarning() << "[ScreenRecorder] ⚠ 仅麦克风可用，系统声音不可用";
            m_audioSource = AudioSource::Microphone;
            m_audioTempPath = m_micAudioTempPath;
            return true;
        }
        qWarning() << "[ScreenRecorder] ✗✗ 双音频捕获失败，将录制无声视频";
        return false;
    }

    qInfo() << "[ScreenRecorder] Audio temp file:" << m_audioTempPath;

    if (m_audioSource == AudioSource::SystemAudio) {
        qInfo() << "[ScreenRecorder] === 尝试原生 WASAPI Loopback ===";
        if (WASAPIAudioCapture::isAvailable()) {
            qInfo() << "[ScreenRecorder] ✓ Native WASAPI available, using it";
            m_wasapiCapture = new WASAPIAudioCapture(this);
            if (m_wasapiCapture->startCapture(m_audioTempPath)) {
                qInfo() << "[ScreenRecorder] ✓ Native WASAPI capture started";
                m_usingWasapi = true;
                m_audioDevice = QString::fromLatin1(kNativeMarker);
                m_audioDeviceType = 0;
                qInfo() << "[ScreenRecorder] ===== Audio capture started (Native WASAPI) =====";
                return true;
            }
            qWarning() << "[ScreenRecorder] ✗ Native WASAPI failed to start";
            delete m_wasapiCapture;
            m_wasapiCapture = nullptr;
        } else {
            qInfo() << "[ScreenRecorder] Native WASAPI not available, trying FFmpeg...";
        }
    }

    qInfo() << "[ScreenRecorder] === 使用 FFmpeg 音频捕获 ===";
    qInfo() << "[ScreenRecorder] m_audioDevice (cached):" << m_audioDevice;
    if (m_audioDevice.isEmpty() || m_audioDevice == QLatin1String(kNativeMarker)) {
        qInfo() << "[ScreenRecorder] Audio device not detected yet, detecting now...";
        qInfo() << "[ScreenRecorder] User selected audio source:" << int(m_audioSource);
        QString device;
        if (m_audioSource == AudioSource::SystemAudio)
            device = detectSystemAudioDevice();
        else if (m_audioSource == AudioSource::Microphone)
            device = detectMicrophoneDevice();
        else
            qInfo() << "[ScreenRecorder] User selected no audio (None)";
        m_audioDevice = device;
        qInfo() << "[ScreenRecorder] Detection result:" << m_audioDevice;
    }
    if (m_audioDevice.isEmpty()) {
        qWarning() << "[ScreenRecorder] ✗ No audio device available!";
        qWarning() << "[ScreenRecorder] Recording video only (no audio)";
        if (m_audioSource == AudioSource::Microphone && m_micPermissionDenied) {
            // Told once the recording started: the captures start ahead, before anyone listens.
            m_audioStartMessage = tr("未获得麦克风权限，无法录制麦克风声音。\n\n请在系统的声音设置中确认输入设备可用，"
                                     "并允许 Skarbo 或 ffmpeg 访问麦克风。\n\n修改后请重启应用再试。");
        }
        return false;
    }
    qInfo() << "[ScreenRecorder] Using FFmpeg audio device:" << m_audioDevice;
    m_usingWasapi = false;
    if (m_audioSource != AudioSource::SystemAudio && m_audioSource != AudioSource::Microphone)
        m_audioDeviceType = 2;
    m_audioProcess = startAudioProcess(m_audioDevice, m_audioTempPath, "audio", &m_audioProcessStart);
    if (!m_audioProcess)
        return false;
    qInfo() << "[ScreenRecorder] ✓ Audio capture process started (PID:" << m_audioProcess->processId() << ")";
    qInfo() << "[ScreenRecorder] ✓ Audio will be saved to:" << m_audioTempPath;
    qInfo() << "[ScreenRecorder] ===== Audio capture started successfully =====";
    return true;
}

// Ends one ffmpeg capture once its file holds the sound heard up to now (a source's latency
// can hold it back for a while), asking it to quit, then terminating, then killing it.
void ScreenRecorder::finishAudioProcess(QProcess *process, const QString &wavPath, SoundProcessStart *start,
                                        const char *label)
{
    qInfo() << "[ScreenRecorder] Stopping" << label << "capture (PID:" << process->processId() << ")";
    const qint64 stopAt = steadyNowMs();
    QElapsedTimer waited;
    waited.start();
    while (process->state() == QProcess::Running && waited.elapsed() < kLongestSoundLatencyMs) {
        readAudioProcessStart(process, start, label);
        watchAudioFileGrowth(start);
        const qint64 bytes = QFileInfo(wavPath).size() - qMax<qint64>(44, start->dataOffset);
        if (start->placedAt() != 0 && start->placedAt() + bytes * 1000 / AudioCommands::kCaptureBytesPerSecond >= stopAt)
            break;
        process->waitForReadyRead(20);
    }
    if (process->state() == QProcess::Running) {
        const QString before = QString::fromUtf8(process->readAll());
        if (!before.isEmpty())
            qInfo().noquote() << "[ScreenRecorder] FFmpeg output before stop:" << before.left(500);
    }
    process->write("q\n");
    process->closeWriteChannel();
    if (process->waitForFinished(5000)) {
        qInfo() << "[ScreenRecorder] ✓" << label << "process exited gracefully";
    } else {
        qWarning() << "[ScreenRecorder]" << label << "process did not respond to 'q', sending terminate...";
        process->terminate();
        if (!process->waitForFinished(3000)) {
            qWarning() << "[ScreenRecorder]" << label << "process still running, forcing kill";
            process->kill();
            process->waitForFinished(2000);
        }
    }
    qInfo() << "[ScreenRecorder] Exit code:" << process->exitCode();
    if (start->firstSampleAt == 0 && start->earliestByGrowth == 0) {
        qWarning() << "[ScreenRecorder] ⚠" << label << "capture's first sample unknown, using its start time";
        start->firstSampleAt = start->startedAt;
    } else if (start->firstSampleAt != 0 && start->earliestByGrowth != 0) {
        qInfo() << "[ScreenRecorder]" << label << "capture's first sample placed by its file's growth,"
                << (start->earliestByGrowth - start->firstSampleAt) << "ms from the time ffmpeg stamped on it";
    }
}

void ScreenRecorder::stopAudioCapture()
{
    if (m_usingWasapi && m_wasapiCapture) {
        qInfo() << "[ScreenRecorder] Stopping native WASAPI capture...";
        const bool running = m_wasapiCapture->isCapturing();
        m_wasapiCapture->stopCapture();
        if (running) {
            // captureStopped comes through a queued call that this loop delivers.
            QEventLoop loop;
            connect(m_wasapiCapture, &WASAPIAudioCapture::captureStopped, &loop, &QEventLoop::quit);
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            if (m_wasapiCapture->isCapturing())
                loop.exec();
        }
        qInfo() << "[ScreenRecorder] Native WASAPI capture stopped";
        m_usingWasapi = false;
        // The file starts with its first sample, placed on the recording clock by the time it
        // was played (before the clock started: the capture began during the countdown).
        const qint64 firstSound = m_wasapiCapture->firstSoundAtMs();
        if (firstSound > 0) {
            const qint64 at = placeOnRecordingClock(firstSound);
            qInfo() << "[ScreenRecorder] First system sound at" << at << "ms on the recording clock";
            if (!m_systemAudioTempPath.isEmpty())
                m_systemAudioDelayMs = at;
            else
                m_audioStartDelayMs = at;
        }
    }
    if (!m_audioProcess && !m_micProcess) {
        qInfo() << "[ScreenRecorder] stopAudioCapture: no FFmpeg process to stop";
    }
    if (m_audioProcess) {
        finishAudioProcess(m_audioProcess, m_audioTempPath, &m_audioProcessStart, "audio");
        m_audioStartDelayMs = placeOnRecordingClock(m_audioProcessStart.placedAt());
        qInfo() << "[ScreenRecorder] First sound at" << m_audioStartDelayMs << "ms on the recording clock";
        const QFileInfo file(m_audioTempPath);
        if (file.exists()) {
            qInfo() << "[ScreenRecorder] ✓ Audio file saved:" << m_audioTempPath << "(" << file.size() / 1024.0 << "KB)";
            if (file.size() < 1024)
                qWarning() << "[ScreenRecorder] ⚠ Audio file very small, may be invalid";
        } else {
            qWarning() << "[ScreenRecorder] ✗ Audio file not found:" << m_audioTempPath;
            m_hasAudio = false;
        }
    }
    if (m_micProcess) {
        finishAudioProcess(m_micProcess, m_micAudioTempPath, &m_micProcessStart, "microphone");
        m_micAudioDelayMs = placeOnRecordingClock(m_micProcessStart.placedAt());
        qInfo() << "[ScreenRecorder] First microphone sound at" << m_micAudioDelayMs << "ms on the recording clock";
        const QFileInfo file(m_micAudioTempPath);
        if (m_micAudioTempPath.isEmpty() || !file.exists()) {
            qWarning() << "[ScreenRecorder] ✗ Microphone audio file not found!";
        } else {
            qInfo() << "[ScreenRecorder] ✓ Microphone audio file saved:" << m_micAudioTempPath;
            qInfo() << "[ScreenRecorder] ✓ File size:" << file.size() << "bytes (" << file.size() / 1024.0 << "KB)";
        }
        qInfo() << "[ScreenRecorder] Microphone capture stopped";
    }
    // One side of both sources started: its file is the single one.
    if (!m_audioTempPath.isEmpty() && m_audioTempPath == m_systemAudioTempPath)
        m_audioStartDelayMs = m_systemAudioDelayMs;
    else if (!m_audioTempPath.isEmpty() && m_audioTempPath == m_micAudioTempPath)
        m_audioStartDelayMs = m_micAudioDelayMs;
    qInfo() << "[ScreenRecorder] Audio capture stopped, m_hasAudio =" << m_hasAudio;
}

// A pause leaves out the sound played while it lasts: the loopback capture drops it itself;
// the capture processes go on recording, and the mix cuts the pauses out of their files.
void ScreenRecorder::pauseAudioCapture()
{
    if (m_usingWasapi && m_wasapiCapture)
        m_wasapiCapture->pauseCapture();
}

void ScreenRecorder::resumeAudioCapture()
{
    if (m_usingWasapi && m_wasapiCapture)
        m_wasapiCapture->resumeCapture();
}
