// ScreenRecorder: putting the recorded sound beside the video at the stop. A mix that fails
// never costs the recording: the video alone is saved instead, and when even that fails the
// temporary video is kept and named.
#include "recording/ScreenRecorder.h"

#include "capture/RegionSelector.h"
#include "recording/AudioCommands.h"
#include "recording/FollowingSoundEncoder.h"
#include "recording/MediaProbe.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
// A sound file smaller than this holds no sound worth mixing.
constexpr qint64 kMinAudioBytes = 1024;

bool usableAudio(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).size() >= kMinAudioBytes;
}

// ffmpeg's result counts when the output is a readable media file with a video stream.
bool outputIsVideo(const QString &path)
{
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() <= 0)
        return false;
    const MediaProbe::Result probe = MediaProbe::probeVideo(path);
    return probe == MediaProbe::Result::Valid || probe == MediaProbe::Result::Unknown;
}
} // namespace

AudioCommands::Cuts ScreenRecorder::pauseCutsFor(const QString &audioPath) const
{
    // Only a capture process recorded through the pauses; the loopback capture left them out.
    if (!m_processCapturedAudio.contains(audioPath))
        return {};
    return m_pauseIntervals;
}

// A sound file placed against the video: its start and its cuts on the recording clock,
// measured from the moment the video's first frame was due.
AudioCommands::MixInput ScreenRecorder::mixInputFor(const QString &audioPath, qint64 delayMs) const
{
    const qint64 originMs = m_videoOriginNs > 0 ? m_videoOriginNs / 1000000 : 0;
    AudioCommands::MixInput input{audioPath, delayMs - originMs, pauseCutsFor(audioPath)};
    for (auto &cut : input.cuts) {
        cut.first -= originMs;
        cut.second -= originMs;
    }
    return input;
}

AudioCommands::MixSettings ScreenRecorder::mixSettings() const
{
    AudioCommands::MixSettings s;
    s.videoPath = m_tempVideoPath;
    s.outputPath = m_outputPath;
    s.scale = videoTimeScale();
    s.lowSpec = isLowSpecModeEnabled();
    return s;
}

// The single sound file is encoded while the recording runs, so that the stop only copies
// streams. Both sources at once are mixed at the stop.
void ScreenRecorder::startSoundFollower()
{
    if (m_soundFollower || !m_hasAudio || m_outputFormat == OutputFormat::Gif || m_audioTempPath.isEmpty())
        return;
    const QFileInfo wav(m_audioTempPath);
    const QString output = wav.path() + QLatin1Char('/') + wav.completeBaseName() + QStringLiteral(".m4a");
    m_soundFollower = new FollowingSoundEncoder(findExecutable(QStringLiteral("ffmpeg")), m_audioTempPath, output, this);
    m_soundFollower->start();
}

void ScreenRecorder::dropSoundFollower()
{
    delete m_soundFollower; // removes what it wrote
    m_soundFollower = nullptr;
}

bool ScreenRecorder::mixAudioVideoAsync()
{
    const bool systemUsable = usableAudio(m_systemAudioTempPath);
    const bool micUsable = usableAudio(m_micAudioTempPath);
    enum { Single, Dual, VideoOnly } way = Single;
    if (systemUsable && micUsable) {
        way = Dual;
    } else if (systemUsable || micUsable) {
        qWarning() << "[ScreenRecorder] ⚠️ Dual audio invalid/empty, fallback to single audio mix";
        m_audioTempPath = systemUsable ? m_systemAudioTempPath : m_micAudioTempPath;
        m_audioStartDelayMs = systemUsable ? m_systemAudioDelayMs : m_micAudioDelayMs;
    } else if (!m_systemAudioTempPath.isEmpty() || !m_micAudioTempPath.isEmpty()) {
        qWarning() << "[ScreenRecorder] ⚠️ Dual audio files empty, fallback to video-only output";
        way = VideoOnly;
    }
    if (way == Single && usableAudio(m_audioTempPath)
        && startCopyMix(mixInputFor(m_audioTempPath, m_audioStartDelayMs)))
        return true;
    dropSoundFollower();
    // Every other way reads the video from one file.
    if (!joinDeferredSegments()) {
        qWarning() << "[ScreenRecorder] ✗ 分段合并失败！";
        return false;
    }
    if (way == Dual)
        return mixDualAudioVideoAsync();
    if (way == VideoOnly)
        return remuxVideoOnly();
    if (!QFileInfo(m_tempVideoPath).isFile()) {
        qWarning() << "[ScreenRecorder] Video file does not exist";
        return false;
    }
    if (!QFileInfo(m_audioTempPath).isFile()) {
        qWarning() << "[ScreenRecorder] Audio file does not exist, will use video-only output";
        return remuxVideoOnly();
    }
    const qint64 size = QFileInfo(m_audioTempPath).size();
    if (size < kMinAudioBytes) {
        qWarning() << "[ScreenRecorder] ⚠️ Audio file is too small (" << size << "bytes), likely empty or corrupted";
        qWarning() << "[ScreenRecorder] ⚠️ Skipping audio mixing, will use video-only output";
        return remuxVideoOnly();
    }
    return startEncodedSingleMix();
}

// The sound encoded while recording, copied beside the video: nothing is encoded after the
// stop but the sound's last moments. False when that sound cannot serve (it was never
// followed, a pause must be cut out of it, or its encoder failed) or ffmpeg did not start.
bool ScreenRecorder::startCopyMix(const AudioCommands::MixInput &audio)
{
    if (!m_soundFollower || m_soundFollower->wavPath() != audio.path || !audio.cuts.isEmpty())
        return false;
    if (!m_soundFollower->finish(10000))
        return false;
    if (QFile::exists(m_outputPath))
        QFile::remove(m_outputPath);
    const QStringList args = FinishCommands::copyMuxArguments(copyMuxOf(m_soundFollower->outputPath(), audio.delayMs));
    qInfo().noquote() << "[ScreenRecorder] Copying the streams into the output:" << args.join(QLatin1Char(' '));
    if (!startFinishingProcess(m_mixProcess, args, &ScreenRecorder::onCopyMixFinished)) {
        qWarning() << "[ScreenRecorder] Failed to start FFmpeg for mixing";
        return false;
    }
    emit audioVideoMixingProgress(0, tr("正在处理音视频..."));
    return true;
}

void ScreenRecorder::onCopyMixFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess *process = m_mixProcess;
    if (exitCode != 0 || status != QProcess::NormalExit || !outputIsVideo(m_outputPath)) {
        if (process)
            readProgress(process);
        qWarning().noquote() << "[ScreenRecorder] Mixing failed. stderr:"
                             << (process ? QString::fromLocal8Bit(process->property("stderrTail").toByteArray()) : QString());
        releaseFinishingProcess(m_mixProcess);
        dropSoundFollower();
        QFile::remove(m_outputPath);
        // The sound is encoded again from its file, as it would have been without following.
        if (!joinDeferredSegments() || !startEncodedSingleMix()) {
            qWarning() << "[ScreenRecorder] Mixing failed, saving the video without sound";
            if (QFileInfo(m_tempVideoPath).isFile())
                remuxVideoOnly();
            else
                finishWithError(tr("音视频混合失败"));
        }
        return;
    }
    releaseFinishingProcess(m_mixProcess);
    dropSoundFollower();
    finishMixedRecording();
}

// The single-audio mix that encodes the whole sound file after the stop.
bool ScreenRecorder::startEncodedSingleMix()
{
    const AudioCommands::MixInput audio = mixInputFor(m_audioTempPath, m_audioStartDelayMs);
    if (startFinishingProcess(m_mixProcess, AudioCommands::singleMixArguments(mixSettings(), audio),
                              &ScreenRecorder::onMixFinished)) {
        emit audioVideoMixingProgress(0, tr("正在处理音视频..."));
        return true;
    }
    qWarning() << "[ScreenRecorder] Failed to start FFmpeg for mixing";
    return remuxVideoOnly();
}

bool ScreenRecorder::mixDualAudioVideoAsync()
{
    if (!QFileInfo(m_tempVideoPath).isFile()) {
        qWarning() << "[ScreenRecorder] Video file does not exist";
        return false;
    }
    const AudioCommands::MixInput system = mixInputFor(m_systemAudioTempPath, m_systemAudioDelayMs);
    const AudioCommands::MixInput mic = mixInputFor(m_micAudioTempPath, m_micAudioDelayMs);
    if (startFinishingProcess(m_mixProcess,
                              AudioCommands::dualMixArguments(mixSettings(), system, mic, m_systemVolume, m_micVolume),
                              &ScreenRecorder::onDualMixFinished)) {
        emit audioVideoMixingProgress(0, tr("正在处理双音频混合..."));
        return true;
    }
    qWarning() << "[ScreenRecorder] Failed to start FFmpeg for dual audio mixing";
    return remuxVideoOnly();
}

void ScreenRecorder::onMixFinished(int exitCode, QProcess::ExitStatus status)
{
    finishMix(exitCode, status, "[ScreenRecorder] Mixing failed. stderr:");
}

void ScreenRecorder::onDualMixFinished(int exitCode, QProcess::ExitStatus status)
{
    finishMix(exitCode, status, "[ScreenRecorder] Dual audio mixing failed. stderr:");
}

void ScreenRecorder::finishMix(int exitCode, QProcess::ExitStatus status, const char *failureLine)
{
    QProcess *process = m_mixProcess;
    bool ok = false;
    if (exitCode != 0 || status != QProcess::NormalExit) {
        if (process)
            readProgress(process);
        qWarning().noquote() << failureLine
                             << (process ? QString::fromLocal8Bit(process->property("stderrTail").toByteArray()) : QString());
    } else if (!QFileInfo(m_outputPath).isFile()) {
        qWarning() << "[ScreenRecorder] ✗ Output file not created";
    } else if (!outputIsVideo(m_outputPath)) {
        qWarning() << "[ScreenRecorder] ✗ Output file is not a readable video:" << m_outputPath;
    } else {
        ok = true;
    }
    releaseFinishingProcess(m_mixProcess);
    if (!ok) {
        // The sound is lost, the picture is not: save the video alone.
        qWarning() << "[ScreenRecorder] Mixing failed, saving the video without sound";
        remuxVideoOnly();
        return;
    }
    finishMixedRecording();
}

bool ScreenRecorder::remuxVideoOnly()
{
    bool ok = false;
    if (QFile::exists(m_outputPath))
        QFile::remove(m_outputPath);
    QProcess ffmpeg;
    endWithTheProgram(&ffmpeg);
    ffmpeg.start(findExecutable(QStringLiteral("ffmpeg")), AudioCommands::videoOnlyRemuxArguments(m_tempVideoPath, m_outputPath));
    if (!ffmpeg.waitForStarted(3000)) {
        qWarning() << "[ScreenRecorder] Failed to start FFmpeg for remux, fallback to copy";
        ok = copyTemporaryVideoToOutput();
    } else if (!ffmpeg.waitForFinished(20000)) {
        qWarning() << "[ScreenRecorder] Remux timeout, fallback to copy";
        ffmpeg.kill();
        ffmpeg.waitForFinished(2000);
        ok = copyTemporaryVideoToOutput();
    } else if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "[ScreenRecorder] Remux failed, stderr:" << QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        ok = copyTemporaryVideoToOutput();
    } else {
        ok = outputIsVideo(m_outputPath) || copyTemporaryVideoToOutput();
    }
    const QString errorMessage = settleTemporaryVideo(ok);
    removeTemporaryAudio();
    removeSegmentDir();
    emit audioVideoMixingProgress(ok ? 100 : -1, ok ? tr("视频处理完成") : tr("视频处理失败"));
    m_isStopping = false;
    if (ok)
        emitStopped();
    else
        emit recordingError(errorMessage);
    return true;
}

// The mixed file is the recording: the temporary parts go and the recording is done.
void ScreenRecorder::finishMixedRecording()
{
    emit audioVideoMixingProgress(100, tr("处理完成"));
    if (QFile::exists(m_tempVideoPath))
        QFile::remove(m_tempVideoPath);
    removeTemporaryAudio();
    removeSegmentDir();
    m_isStopping = false;
    emitStopped();
}
