/*
 * Judges video files by running ffprobe as a child process and reading its text output, blocking
 * the caller meanwhile. The duration query first settles whether the file is readable, then asks
 * for the container's duration, and falls back to packet times when that gives no positive number.
 * Failing to run ffprobe is kept apart from a bad file, so that a caller does not take a missing
 * tool for a damaged recording.
 */
#include "recording/MediaProbe.h"

#include "platform/ChildProcessLifetime.h"
#include "recording/ScreenRecorder.h"

#include <QFileInfo>
#include <QProcess>

namespace MediaProbe {

Result probeVideo(const QString &path, int timeoutMs)
{
    if (!QFileInfo(path).isFile())
        return Result::Invalid;
    QProcess probe;
    ChildProcessLifetime::endWithParent(probe);
    probe.start(ScreenRecorder::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    if (!probe.waitForStarted(3000))
        return Result::Unknown;
    if (!probe.waitForFinished(timeoutMs)) {
        // The process is killed and waited for before `probe` goes out of scope, since destroying
        // a QProcess that still runs blocks until it has ended.
        probe.kill();
        probe.waitForFinished(1000);
        return Result::Unknown;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return Result::Invalid;
    // A file that ffprobe reads but that has sound alone prints no "video" line and counts as
    // Invalid.
    return probe.readAllStandardOutput().contains("video") ? Result::Valid : Result::Invalid;
}

} // namespace MediaProbe

namespace MediaProbe {

// Up to three ffprobe runs follow one another and each has its own `timeoutMs`, so a call can last
// about three times that long.
double videoDuration(const QString &path, int timeoutMs, Result *outcome)
{
    Result local = Result::Valid;
    Result &verdict = outcome ? *outcome : local;
    verdict = probeVideo(path, timeoutMs);
    if (verdict != Result::Valid)
        return -1;
    // ffprobe that could not be run or did not answer in time says nothing about the file.
    const auto answered = [&verdict, timeoutMs](QProcess &probe) {
        if (probe.waitForStarted(3000) && probe.waitForFinished(timeoutMs))
            return true;
        probe.kill();
        probe.waitForFinished(1000);
        verdict = Result::Unknown;
        return false;
    };
    // The container's duration where it has one; a file cut short has none, and then the
    // last frame's time counts.
    QProcess probe;
    ChildProcessLifetime::endWithParent(probe);
    probe.start(ScreenRecorder::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!answered(probe))
        return -1;
    bool ok = false;
    const double duration = probe.readAllStandardOutput().trimmed().toDouble(&ok);
    // A missing duration is printed as text that is no number, so the conversion fails and the
    // packets are read instead.
    if (ok && duration > 0)
        return duration;
    QProcess frames;
    ChildProcessLifetime::endWithParent(frames);
    frames.start(ScreenRecorder::findExecutable(QStringLiteral("ffprobe")),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                  QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"), QStringLiteral("-of"),
                  QStringLiteral("csv=p=0"), path});
    if (!answered(frames))
        return -1;
    // The largest time is taken, not the last line: packets come in decoding order, so times of 0,
    // 0.133 and 0.067 must give 0.133. The exit code is not checked, so times printed before a
    // read error still count. With no usable line, -1 goes back while the verdict stays Valid.
    double last = -1;
    for (const QByteArray &line : frames.readAllStandardOutput().split('\n')) {
        bool lineOk = false;
        const double t = line.trimmed().toDouble(&lineOk);
        if (lineOk)
            last = qMax(last, t);
    }
    return last;
}

} // namespace MediaProbe
