#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

namespace skarbo::test {

// Feeds `seconds` of moving test pictures (ffmpeg's "testsrc2"), as raw BGR24 frames of `size`
// at `fps`, into an ffmpeg started with `encoderArguments`: the way the recorder feeds its
// encoder. True when both ends finished with 0.
inline bool feedRecorderEncoder(const QStringList &encoderArguments, const QSize &size, int fps, double seconds)
{
    QProcess source;
    QProcess encoder;
    source.setStandardOutputProcess(&encoder);
    encoder.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + encoderArguments);
    source.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(size.width()).arg(size.height()).arg(fps),
                  QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("bgr24"), QStringLiteral("-")});
    const bool fed = source.waitForFinished(120000) && source.exitStatus() == QProcess::NormalExit
        && source.exitCode() == 0;
    return encoder.waitForFinished(120000) && fed && encoder.exitStatus() == QProcess::NormalExit
        && encoder.exitCode() == 0;
}

} // namespace skarbo::test
