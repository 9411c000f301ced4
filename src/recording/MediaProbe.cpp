#include "recording/MediaProbe.h"

#include "recording/ScreenRecorder.h"

#include <QFileInfo>
#include <QProcess>

namespace MediaProbe {

Result probeVideo(const QString &path, int timeoutMs)
{
    if (!QFileInfo(path).isFile())
        return Result::Invalid;
    QProcess probe;
    probe.start(ScreenRecorder::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    if (!probe.waitForStarted(3000))
        return Result::Unknown;
    if (!probe.waitForFinished(timeoutMs)) {
        probe.kill();
        probe.waitForFinished(1000);
        return Result::Unknown;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return Result::Invalid;
    return probe.readAllStandardOutput().contains("video") ? Result::Valid : Result::Invalid;
}

} // namespace MediaProbe
