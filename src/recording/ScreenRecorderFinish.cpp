// ScreenRecorder: the stop sequence and the finishing paths (move, remux, GIF) that turn the
// encoder's segments into the one output file, with exactly one final signal per stop.
#include "recording/ScreenRecorder.h"

#include "config/JsonConfigManager.h"
#include "platform/ChildProcessLifetime.h"
#include "platform/NewFileMode.h"
#include "platform/PrivateTempDir.h"
#include "recording/CaptureWorker.h"
#include "recording/FinishCommands.h"
#include "recording/MediaProbe.h"
#include "recording/RecordingCommands.h"
#include "recording/RecordingFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace {
// What the finish handlers classify: the tail of ffmpeg's error output.
constexpr int kStderrTail = 8192;
}

void ScreenRecorder::endCapture()
{
    if (m_captureWorker && m_captureThread && m_captureThread->isRunning()) {
        // The capture ends (and tells the encoder where the schedule ended) before its thread
        // is asked to quit: a quit would leave the call unrun behind a frame still being taken.
        auto stopped = std::make_shared<QSemaphore>();
        CaptureWorker *worker = m_captureWorker;
        QMetaObject::invokeMethod(
            m_captureWorker,
            [worker, stopped] {
                worker->stopCapture();
                stopped->release();
            },
            Qt::QueuedConnection);
        stopped->tryAcquire(1, 3000);
        m_captureThread->quit();
        if (!m_captureThread->wait(3000)) {
            qWarning() << "[ScreenRecorder] Capture thread did not finish in time, terminating";
            m_captureThread->terminate();
            m_captureThread->wait(1000);
        }
    } else if (m_captureWorker && m_captureThread) {
        // Never started: the worker's thread never ran to delete it.
        delete m_captureWorker;
    }
    m_captureWorker = nullptr;
    m_captureThread = nullptr;
}

void ScreenRecorder::stopRecording()
{
    if (m_isStopping) {
        qWarning() << "[ScreenRecorder] ⚠️ Already stopping, ignoring duplicate stop request";
        return;
    }
    if (m_starting) {
        // Tearing down here would pull the start out from under itself: stop once it returns.
        qInfo() << "[ScreenRecorder] Stop requested while starting, stopping once started";
        m_stopWhenStarted = true;
        return;
    }
    if (m_state != RecorderState::Recording && m_state != RecorderState::Paused) {
        qWarning() << "[ScreenRecorder] ⚠️ Not in recording/paused state, ignoring stop request";
        return;
    }
    if (m_state == RecorderState::Recording && m_framesSent == 0 && !m_stopAtFirstFrame && !m_encoderFailed) {
        // Asked right as the recording started: it stops once it holds its first frame, as a
        // stop asked during the start does, so that even so short a recording is kept.
        qInfo() << "[ScreenRecorder] Stop requested before the first frame, stopping at the first frame";
        stopAtFirstFrame();
        return;
    }
    m_isStopping = true;
    m_stopAtFirstFrame = false;
    emit recordingStopping();

    endCapture();

    removeInputHooks();
    {
        QMutexLocker lock(&m_inputMutex);
        m_keyPresses.clear();
        m_mouseClicks.clear();
    }
    releaseOverlays();

    const qint64 elapsed = m_elapsedTimer.isValid() ? m_elapsedTimer.elapsed() : 0;
    if (m_state == RecorderState::Paused && m_pauseStartMs > 0) {
        m_totalPausedMs += elapsed - m_pauseStartMs;
        m_pauseIntervals.append({m_pauseStartMs, elapsed});
    }
    const qint64 active = elapsed - m_totalPausedMs;
    m_actualFps = (active < 1 || m_framesSent < 1) ? double(m_effectiveFrameRate) : m_framesSent * 1000.0 / double(active);
    m_recordedDurationMs = active;
    m_state = RecorderState::Stopped;
    leaveRunningRecorders();
    qInfo() << "[ScreenRecorder] Stopping: frames" << m_framesSent << "dropped" << m_backpressureDrops << "active"
            << active << "ms, actual fps" << m_actualFps;

    if (m_hasAudio && m_outputFormat != OutputFormat::Gif)
        stopAudioCapture();
    stopVideoEncoder();
    // The video holds one frame per tick of the schedule, repeated ones included: that is its
    // rate over the recorded time.
    if (m_ticksWritten > 0 && active >= 1)
        m_actualFps = m_ticksWritten * 1000.0 / double(active);
    describeRecording();

    if (m_framesSent == 0) {
        m_isStopping = false;
        emit recordingError(tr("没有录制任何帧"));
        return;
    }
    // Several segments are joined by the copy that writes the output, in the same pass; only
    // the GIF conversion, and a finish that falls back, joins them into a file first.
    const bool joinLater = m_outputFormat != OutputFormat::Gif && m_segmentFiles.size() > 1 && !m_encoderKilledAtStop;
    if (!m_segmentFiles.isEmpty() && !(joinLater ? writeSegmentList() : mergeSegments())) {
        qWarning() << "[ScreenRecorder] ✗ 分段合并失败！";
        m_isStopping = false;
        QString message = tr("视频分段合并失败");
        if (!m_segmentDir.isEmpty())
            message += tr("\n\n已录制的分段保存在：\n%1").arg(QDir::toNativeSeparators(m_segmentDir));
        emit recordingError(message);
        return;
    }
    if (m_segmentListPath.isEmpty() && !QFileInfo(m_tempVideoPath).isFile()) {
        qWarning() << "[ScreenRecorder] Temporary video file not found:" << m_tempVideoPath;
        m_isStopping = false;
        emit recordingError(tr("视频文件生成失败"));
        return;
    }
    if (m_encoderKilledAtStop) {
        // What ffmpeg had not written when it was killed is lost: the user hears of it.
        const double kept = MediaProbe::videoDuration(m_tempVideoPath);
        qWarning() << "[ScreenRecorder] The video lacks its end:" << kept << "s kept of" << active / 1000.0 << "s";
        emit encoderFailed(tr("视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。")
                               .arg(qMax(0.0, kept), 0, 'f', 1)
                               .arg(active / 1000.0, 0, 'f', 1));
    }

    placeOutputWhereItFits();

    const bool soundToMix = m_hasAudio
                            && ((!m_audioTempPath.isEmpty() && QFile::exists(m_audioTempPath))
                                || (!m_systemAudioTempPath.isEmpty() && QFile::exists(m_systemAudioTempPath)
                                    && !m_micAudioTempPath.isEmpty() && QFile::exists(m_micAudioTempPath)));
    if (m_outputFormat == OutputFormat::Gif) {
        startGifConversion();
    } else if (soundToMix) {
        if (!mixAudioVideoAsync()) {
            qWarning() << "[ScreenRecorder] ➤ Failed to start async mixing";
            m_isStopping = false;
            emit recordingError(tr("视频处理失败"));
        }
    } else {
        startRemux();
    }
}

// Writes the concat list of the segments that are there (an encoder that died leaves its
// last segment unfinished; the others still join) into m_segmentListPath.
bool ScreenRecorder::writeSegmentList()
{
    m_segmentListPath.clear();
    if (m_segmentFiles.isEmpty()) {
        qWarning() << "[ScreenRecorder] ✗ 错误：没有分段文件可合并！";
        return false;
    }
    QStringList present;
    qint64 totalBytes = 0;
    for (const QString &name : std::as_const(m_segmentFiles)) {
        const QString path = m_segmentDir + QLatin1Char('/') + name;
        if (!QFile::exists(path)) {
            qWarning() << "[ScreenRecorder] ⚠️ 警告：分段文件不存在:" << path;
            continue;
        }
        if (m_encoderFailed && MediaProbe::probeVideo(path) == MediaProbe::Result::Invalid) {
            qWarning() << "[ScreenRecorder] Skipping unfinished segment:" << path;
            continue;
        }
        present << path;
        totalBytes += QFileInfo(path).size();
    }
    const QString listPath = m_segmentDir + QStringLiteral("/concat_list.txt");
    QFile list(listPath);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "[ScreenRecorder] ✗ 错误：无法创建 concat 列表文件！";
        return false;
    }
    list.write(RecordingCommands::concatListText(present).toUtf8());
    list.close();
    qInfo() << "[ScreenRecorder]" << present.size() << "segments to join," << totalBytes << "bytes";
    m_segmentListPath = listPath;
    return true;
}

// When the segments were left for the output's copy to join: joins them into one temporary
// video for a finish that needs a file. True when m_tempVideoPath names one.
bool ScreenRecorder::joinDeferredSegments()
{
    if (m_segmentListPath.isEmpty())
        return QFileInfo(m_tempVideoPath).isFile();
    return mergeSegments();
}

FinishCommands::CopyMux ScreenRecorder::copyMuxOf(const QString &audioPath, qint64 audioDelayMs) const
{
    FinishCommands::CopyMux mux;
    mux.videoIsList = !m_segmentListPath.isEmpty();
    mux.video = mux.videoIsList ? m_segmentListPath : m_tempVideoPath;
    mux.scale = videoTimeScale();
    mux.audio = audioPath;
    mux.audioDelayMs = audioDelayMs;
    mux.output = m_outputPath;
    if (!RecordingFiles::kindOf(m_outputPath).mkv) {
        // The index goes into room kept at the front: no second pass moves the file behind it.
        const qint64 scheduled = m_recordedDurationMs * qMax(1, m_effectiveFrameRate) / 1000;
        const qint64 frames = qMax<qint64>(qMax<qint64>(m_ticksWritten, m_framesSent), scheduled);
        mux.moovBytes = FinishCommands::moovReserveBytes(frames + frames / 4 + 100,
                                                         audioPath.isEmpty() ? 0.0 : m_recordedDurationMs / 1000.0 + 30.0);
    }
    return mux;
}

bool ScreenRecorder::mergeSegments()
{
    if (m_segmentFiles.isEmpty()) {
        qWarning() << "[ScreenRecorder] ✗ 错误：没有分段文件可合并！";
        return false;
    }
    if (m_segmentFiles.size() == 1) {
        m_tempVideoPath = m_segmentDir + QLatin1Char('/') + m_segmentFiles.first();
        m_segmentListPath.clear();
        return true;
    }
    if (m_segmentListPath.isEmpty() && !writeSegmentList())
        return false;
    const QString listPath = m_segmentListPath;
    m_segmentListPath.clear();

    // Beside the output when the temporary folder had no room for it.
    const QString folder = m_outputRelocated ? QFileInfo(m_outputPath).absolutePath() : PrivateTempDir::path();
    if (folder.isEmpty())
        return false;
    const QString output = folder + QStringLiteral("/Skarbo_merged_")
                           + JsonConfigManager::makeTimestamp(QStringLiteral("video")) + QStringLiteral(".mp4");
    QProcess ffmpeg;
    endWithTheProgram(&ffmpeg);
    ffmpeg.start(findExecutable(QStringLiteral("ffmpeg")), RecordingCommands::concatArguments(listPath, output));
    if (!ffmpeg.waitForStarted(3000)) {
        qWarning() << "[ScreenRecorder] ✗ 错误：无法启动 FFmpeg 进行合并！";
        return false;
    }
    if (!ffmpeg.waitForFinished(RecordingCommands::segmentJoinTimeoutMs(m_segmentFiles.size()))) {
        qWarning() << "[ScreenRecorder] ✗ 错误：FFmpeg 合并超时！";
        ffmpeg.kill();
        ffmpeg.waitForFinished(1000);
        return false;
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "[ScreenRecorder] FFmpeg stderr:" << QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        qWarning() << "[ScreenRecorder] ✗ 错误：FFmpeg 合并失败！退出码:" << ffmpeg.exitCode();
        return false;
    }
    if (!QFile::exists(output)) {
        qWarning() << "[ScreenRecorder] ✗ 错误：合并后的文件不存在！";
        return false;
    }
    m_tempVideoPath = output;
    return true;
}

void ScreenRecorder::placeOutputWhereItFits()
{
    // What the output will take: the video as the segments hold it and the sound as AAC at
    // 192 kbit/s (24 bytes a ms), with room to spare; a GIF may grow far beyond its video.
    qint64 needed = 0;
    for (const QString &name : std::as_const(m_segmentFiles))
        needed += QFileInfo(m_segmentDir + QLatin1Char('/') + name).size();
    if (m_segmentFiles.isEmpty())
        needed += QFileInfo(m_tempVideoPath).size();
    if (m_hasAudio)
        needed += m_recordedDurationMs * 24;
    if (m_outputFormat == OutputFormat::Gif)
        needed *= 4;
    needed += needed / 8 + (1 << 20);
    if (RecordingFiles::hasRoomFor(m_outputPath, needed))
        return;
    const QString folder = RecordingFiles::folderWithRoom(needed);
    if (folder.isEmpty()) {
        qWarning() << "[ScreenRecorder] No folder has room for the recording's" << needed << "bytes";
        return;
    }
    const QString moved = RecordingFiles::freeRecordingName(folder, RecordingFiles::kindOf(m_outputPath).extension);
    qWarning() << "[ScreenRecorder] No room for the output in" << QFileInfo(m_outputPath).absolutePath()
               << ", writing it to" << moved;
    m_outputPath = moved;
    m_outputRelocated = true;
}

double ScreenRecorder::videoTimeScale() const
{
    // A video whose encoder died (or was killed) ends where ffmpeg stopped writing, short of
    // the recorded time: it keeps its own rate, and the sound is cut to it.
    if (m_encoderFailed || m_encoderKilledAtStop)
        return 1.0;
    return AudioCommands::timestampScale(m_encoderInputFps, m_actualFps);
}

void ScreenRecorder::emitStopped()
{
    m_endNote.clear();
    const bool endLost = m_encoderKilledAtStop || m_encoderExitCode != 0;
    if (m_encoderFailed || endLost || m_areaLost) {
        const double recorded = m_recordedDurationMs / 1000.0;
        const double kept = m_outputFormat == OutputFormat::Gif ? -1.0 : MediaProbe::videoDuration(m_outputPath);
        const QString keptText = kept > 0 ? tr("已保存 %1 秒，共录制 %2 秒。").arg(kept, 0, 'f', 1).arg(recorded, 0, 'f', 1)
                                          : tr("共录制 %1 秒。").arg(recorded, 0, 'f', 1);
        if (m_areaLost && !m_encoderFailed) {
            m_endNote = tr("录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。")
                        + QLatin1Char('\n') + keptText;
        } else if (m_encoderFailed) {
            m_endNote = (m_encoderFailedForSpace ? tr("磁盘空间已满，视频无法继续写入，录制提前结束。")
                                                 : tr("视频编码器（ffmpeg）意外退出，录制提前结束。"))
                        + QLatin1Char('\n') + keptText;
        } else if (m_encoderKilledAtStop) {
            m_endNote = tr("视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。") + QLatin1Char('\n') + keptText;
        } else if (kept > 0 && kept < recorded - 1.0) {
            // ffmpeg could not write its last part (a full disk at the stop).
            m_endNote = (RecordingFiles::noRoomLeft(PrivateTempDir::path()) ? tr("磁盘空间已满，录制的结尾没有写入。")
                                                                            : tr("视频编码器（ffmpeg）出错，录制的结尾没有保存。"))
                        + QLatin1Char('\n') + keptText;
        }
        if (!m_endNote.isEmpty())
            qWarning().noquote() << "[ScreenRecorder] Recording ended early:" << m_endNote;
    }
    emit recordingStopped(m_outputPath);
}

// The fallback when ffmpeg cannot rewrite the video: a plain copy, which counts only when the
// copy is a readable video.
bool ScreenRecorder::copyTemporaryVideoToOutput()
{
    if (QFile::exists(m_outputPath))
        QFile::remove(m_outputPath);
    // A copy keeps the mode of its source.
    NewFileMode::apply(m_tempVideoPath);
    if (!QFile::copy(m_tempVideoPath, m_outputPath))
        return false;
    if (MediaProbe::probeVideo(m_outputPath) == MediaProbe::Result::Invalid) {
        qWarning() << "[ScreenRecorder] Copied video is not readable:" << m_outputPath;
        QFile::remove(m_outputPath);
        return false;
    }
    return true;
}

// Takes the temporary video out of the temporary folders to a place where it survives, and
// names it in the message with its duration: a failed finish never loses the recording. Only
// a file that can be played counts as kept; otherwise the message says that nothing was.
QString ScreenRecorder::keptRecordingMessage(const QString &failure)
{
    // A full disk is the likeliest reason a finishing step fails; the user is told so.
    const bool full = RecordingFiles::noRoomLeft(PrivateTempDir::path()) || RecordingFiles::noRoomLeft(m_outputPath);
    const QString message = full ? tr("磁盘空间已满。\n%1").arg(failure) : failure;
    if (!m_segmentListPath.isEmpty() && !m_segmentDir.isEmpty()) {
        // Still in segments that could not be joined: their folder is kept and named.
        const QString folder = m_segmentDir;
        m_segmentListPath.clear();
        m_segmentFiles.clear();
        m_segmentDir.clear();
        return message + tr("\n\n已录制的分段保存在：\n%1").arg(QDir::toNativeSeparators(folder));
    }
    if (m_tempVideoPath.isEmpty() || !QFileInfo(m_tempVideoPath).isFile())
        return message + tr("\n\n没有可以保留的录制内容。");
    // Nothing is deleted here: even a video that cannot be read now is kept and named.
    double duration = MediaProbe::videoDuration(m_tempVideoPath);
    const QString suffix = QFileInfo(m_tempVideoPath).suffix().isEmpty() ? QStringLiteral("mp4")
                                                                         : QFileInfo(m_tempVideoPath).suffix();
    const QString folder = RecordingFiles::folderWithRoom(QFileInfo(m_tempVideoPath).size());
    QString kept = m_tempVideoPath;
    if (!folder.isEmpty()) {
        const QString target = RecordingFiles::freeRecordingName(folder, QLatin1Char('.') + suffix);
        // A stream copy rewrites what can be read as a whole file: a video whose writer died
        // is readable up to its last complete fragment, and then plays everywhere.
        QProcess ffmpeg;
        endWithTheProgram(&ffmpeg);
        if (duration > 0) {
            ffmpeg.start(findExecutable(QStringLiteral("ffmpeg")), RecordingCommands::remuxArguments(m_tempVideoPath, target));
            if (ffmpeg.waitForStarted(3000) && !ffmpeg.waitForFinished(120000)) {
                ffmpeg.kill();
                ffmpeg.waitForFinished(1000);
            }
        }
        const double remuxed = duration > 0 && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0
                                   ? MediaProbe::videoDuration(target)
                                   : -1.0;
        if (remuxed > 0) {
            QFile::remove(m_tempVideoPath);
            kept = target;
            duration = remuxed;
        } else {
            QFile::remove(target);
            // Renamed or copied, the file would keep the temporary file's mode.
            NewFileMode::apply(m_tempVideoPath);
            if (QFile::rename(m_tempVideoPath, target) || (QFile::copy(m_tempVideoPath, target) && QFile::remove(m_tempVideoPath)))
                kept = target;
        }
    }
    if (!m_segmentDir.isEmpty() && kept.startsWith(m_segmentDir + QLatin1Char('/'))) {
        // Kept inside the segment folder, which therefore stays.
        m_segmentFiles.clear();
        m_segmentDir.clear();
    }
    qWarning() << "[ScreenRecorder] Recording kept at" << kept << "lasting" << duration << "s";
    m_tempVideoPath.clear(); // never removed by the destructor
    if (duration <= 0)
        return message + tr("\n\n录制的视频暂时无法读取，已保留在：\n%1").arg(QDir::toNativeSeparators(kept));
    return message + tr("\n\n已录制的视频（%1 秒）保存在：\n%2").arg(duration, 0, 'f', 1).arg(QDir::toNativeSeparators(kept));
}

QString ScreenRecorder::settleTemporaryVideo(bool saved)
{
    if (!saved)
        return keptRecordingMessage(tr("视频处理失败"));
    if (QFile::exists(m_tempVideoPath))
        QFile::remove(m_tempVideoPath);
    return QString();
}

void ScreenRecorder::finishWithError(const QString &message)
{
    const QString full = keptRecordingMessage(message);
    m_isStopping = false;
    emit recordingError(full);
}

void ScreenRecorder::removeSegmentDir()
{
    if (!m_segmentDir.isEmpty() && QFileInfo(m_segmentDir).isDir())
        QDir(m_segmentDir).removeRecursively();
    m_segmentFiles.clear();
    m_segmentDir.clear();
}

void ScreenRecorder::removeTemporaryAudio()
{
    for (const QString &path : {m_audioTempPath, m_systemAudioTempPath, m_micAudioTempPath}) {
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
}

void ScreenRecorder::readProgress(QProcess *process)
{
    const QByteArray chunk = process->readAllStandardError();
    QByteArray tail = process->property("stderrTail").toByteArray() + chunk;
    if (tail.size() > kStderrTail)
        tail = tail.right(kStderrTail);
    process->setProperty("stderrTail", tail);
    parseFfmpegProgress(QString::fromLocal8Bit(chunk));
}

void ScreenRecorder::endWithTheProgram(QProcess *process)
{
    ChildProcessLifetime::endWithParent(*process);
}

// Replaces the process held in `slot` by a new ffmpeg run with progress reporting and starts
// it; false (and an empty slot) when it does not start within 3 s.
bool ScreenRecorder::startFinishingProcess(QProcess *&slot, const QStringList &arguments,
                                           void (ScreenRecorder::*onFinished)(int, QProcess::ExitStatus))
{
    if (slot) {
        slot->disconnect(this);
        slot->kill();
        slot->deleteLater();
    }
    slot = new QProcess(this);
    QProcess *process = slot;
    connect(process, &QProcess::readyReadStandardError, this, [this, process] { readProgress(process); });
    connect(process, &QProcess::finished, this, onFinished);
    endWithTheProgram(process);
    process->start(findExecutable(QStringLiteral("ffmpeg")), arguments, QIODevice::ReadWrite);
    if (process->waitForStarted(3000))
        return true;
    process->disconnect(this);
    process->deleteLater();
    slot = nullptr;
    return false;
}

// Takes a finished process out of its slot for good.
void ScreenRecorder::releaseFinishingProcess(QProcess *&slot)
{
    if (slot) {
        slot->disconnect(this);
        slot->deleteLater();
    }
    slot = nullptr;
}

void ScreenRecorder::startRemux()
{
    if (QFile::exists(m_outputPath))
        QFile::remove(m_outputPath);
    // One copy of the stream, joining the segments on the way, with the index at the front.
    if (startFinishingProcess(m_mixProcess, FinishCommands::copyMuxArguments(copyMuxOf(QString(), 0)),
                              &ScreenRecorder::onRemuxFinished)) {
        emit audioVideoMixingProgress(0, tr("正在处理视频..."));
        return;
    }
    qWarning() << "[ScreenRecorder] Failed to start FFmpeg for remux, fallback to direct copy";
    if (!joinDeferredSegments() || !copyTemporaryVideoToOutput()) {
        finishWithError(tr("视频处理失败"));
        return;
    }
    QFile::remove(m_tempVideoPath);
    m_isStopping = false;
    emitStopped();
}

void ScreenRecorder::onRemuxFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess *process = m_mixProcess;
    bool ok;
    if (exitCode != 0 || status != QProcess::NormalExit) {
        if (process)
            readProgress(process);
        qWarning().noquote() << "[ScreenRecorder] Remux failed, stderr:"
                             << (process ? QString::fromLocal8Bit(process->property("stderrTail").toByteArray()) : QString());
        ok = joinDeferredSegments() && copyTemporaryVideoToOutput();
    } else if (QFileInfo(m_outputPath).size() > 0 && MediaProbe::probeVideo(m_outputPath) != MediaProbe::Result::Invalid) {
        // ffmpeg ends with 0 even when it could not write the index: the output is probed.
        ok = true;
    } else {
        qWarning() << "[ScreenRecorder] Remux output not created, fallback to copy";
        ok = joinDeferredSegments() && copyTemporaryVideoToOutput();
    }
    emit audioVideoMixingProgress(ok ? 100 : -1, ok ? tr("处理完成") : tr("处理失败"));
    const QString errorMessage = settleTemporaryVideo(ok);
    removeSegmentDir();
    releaseFinishingProcess(m_mixProcess);
    m_isStopping = false;
    if (ok)
        emitStopped();
    else
        emit recordingError(errorMessage);
}

void ScreenRecorder::startGifConversion()
{
    if (m_recordedDurationMs >= 61000) {
        qWarning() << "[ScreenRecorder] ⚠️ 警告：GIF转码时长超过60秒，可能导致内存不足！";
        qWarning() << "[ScreenRecorder] ⚠️ 建议：录制GIF时请控制在60秒以内";
    }
    emit gifConversionStarted();
    JsonConfigManager *config = JsonConfigManager::instance();
    RecordingCommands::GifSettings gif;
    gif.quality = m_videoQuality;
    gif.maxWidth = config->value(QStringLiteral("video/gifMaxWidth"), 800).toInt();
    gif.highQualityPalette = config->value(QStringLiteral("video/gifHighQualityPalette"), true).toBool();
    if (startFinishingProcess(m_gifProcess, RecordingCommands::gifArguments(m_tempVideoPath, m_outputPath, gif),
                              &ScreenRecorder::onGifFinished)) {
        emit audioVideoMixingProgress(0, tr("正在转码GIF..."));
        return;
    }
    qWarning() << "[ScreenRecorder] Failed to start FFmpeg for GIF conversion";
    finishWithError(tr("无法启动GIF转码"));
}

void ScreenRecorder::onGifFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess *process = m_gifProcess;
    QString error;
    if (exitCode != 0 || status != QProcess::NormalExit) {
        if (process)
            readProgress(process);
        const QString text = process ? QString::fromUtf8(process->property("stderrTail").toByteArray()) : QString();
        qWarning() << "[ScreenRecorder] GIF conversion failed. ExitCode:" << exitCode;
        qWarning().noquote() << "[ScreenRecorder] stderr:" << text;
        if (text.contains(QLatin1String("Cannot allocate memory")) || text.contains(tr("内存")))
            error = tr("GIF转码失败：内存不足\n\n建议：\n1. 录制时长控制在60秒以内\n2. 降低录制分辨率\n3. 关闭其他占用内存的程序\n4. 使用MP4格式代替GIF");
        else if (text.contains(QLatin1String("Invalid argument")) || text.contains(tr("参数")))
            error = tr("GIF转码失败：参数错误\n\n可能是视频格式不兼容，请尝试重新录制");
        else
            error = tr("GIF转码失败\n\n错误代码: %1").arg(exitCode);
    } else if (QFileInfo(m_outputPath).size() <= 0) {
        qWarning() << "[ScreenRecorder] GIF output not created or empty";
        error = tr("GIF转码失败：输出文件为空");
    }
    const bool ok = error.isEmpty();
    emit audioVideoMixingProgress(ok ? 100 : -1, ok ? tr("GIF转码完成") : tr("GIF转码失败"));
    if (ok) {
        if (QFile::exists(m_tempVideoPath))
            QFile::remove(m_tempVideoPath);
    } else {
        error = keptRecordingMessage(error);
    }
    if (!m_audioTempPath.isEmpty() && QFile::exists(m_audioTempPath))
        QFile::remove(m_audioTempPath);
    removeSegmentDir();
    m_isStopping = false;
    if (ok)
        emitStopped();
    else
        emit recordingError(error);
    releaseFinishingProcess(m_gifProcess);
}
