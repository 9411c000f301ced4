/*
 * Runs ffmpeg and ffprobe as child processes for the trim dialog, formats times for display and
 * file names, and settles where an output file may go. Both probes and runFFmpeg get their program
 * from findTool and then block the calling thread until the child ends or a time limit passes.
 * probeDuration leaves its answer in m_duration, which the preview code uses to clamp frame times.
 * An output path is checked by refuseSourceAsOutput before askOutputFile hands it back, so the
 * file being edited is not picked as its own target.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "config/JsonConfigManager.h"
#include "platform/ChildProcessLifetime.h"
#include "platform/MediaToolLocator.h"
#include "ui/saving/SaveTarget.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cmath>

// Returns a program string even when the lookup finds nothing, so callers need no check here. A
// missing tool shows up later, when the process fails to start.
QString VideoTrimDialog::findTool(const QString &name)
{
    const MediaToolLocator::Location found = MediaToolLocator::locate(name);
    switch (found.origin) {
    case MediaToolLocator::Origin::Local:
        qDebug() << "[VideoTrimDialog] Found local" << name << ":" << found.program;
        break;
    case MediaToolLocator::Origin::System:
        qDebug() << "[VideoTrimDialog] Found system" << name << ":" << found.program;
        break;
    case MediaToolLocator::Origin::NotFound:
        qWarning() << "[VideoTrimDialog]" << name << "not found in local dir or PATH, using command name";
        break;
    }
    return found.program;
}

// Blocks for up to 2 seconds while ffmpeg starts and up to 120 seconds while it runs. The
// arguments must already contain outputPath, since the parameter itself is used just for the
// existence check afterwards. After a failure a partial file may remain at that path, and removing
// it is left to the caller.
bool VideoTrimDialog::runFFmpeg(const QString &outputPath, const QStringList &arguments)
{
    const QString program = findTool(QStringLiteral("ffmpeg"));
    qDebug() << "[VideoTrimDialog] Running ffmpeg:" << program << arguments.join(QLatin1Char(' '));
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcessLifetime::endWithParent(process);
    process.start(program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(2000)) {
        qDebug() << "[VideoTrimDialog] FFmpeg failed to start";
        return false;
    }
    if (!process.waitForFinished(120000)) {
        qDebug() << "[VideoTrimDialog] FFmpeg timeout";
        // kill() merely requests the end. The short wait lets the child go before the QProcess is
        // destroyed at the end of this scope.
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    qDebug() << "[VideoTrimDialog] FFmpeg stderr:" << QString::fromLocal8Bit(process.readAllStandardError());
    const bool exists = QFile::exists(outputPath);
    // All three conditions are needed: a crashed or failed run can leave a partial file behind,
    // and exitCode() means something only after a normal exit.
    const bool ok = exists && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    qDebug() << "[VideoTrimDialog] FFmpeg result: exists=" << exists << "exitCode=" << process.exitCode();
    return ok;
}

// Leaves a positive, finite number of seconds in m_duration on all paths. If ffprobe does not
// start, runs past 5 seconds or prints something unusable, the value becomes 10, so later code
// still has a range to work with.
void VideoTrimDialog::probeDuration()
{
    const QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                           QStringLiteral("format=duration"), QStringLiteral("-of"),
                           QStringLiteral("default=noprint_wrappers=1:nokey=1"), m_videoPath};
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcessLifetime::endWithParent(process);
    process.start(findTool(QStringLiteral("ffprobe")), args, QIODevice::ReadWrite);
    if (!process.waitForStarted(3000)) {
        qWarning() << "[VideoTrimDialog] Failed to start ffprobe";
        m_duration = 10;
        return;
    }
    if (!process.waitForFinished(5000)) {
        qWarning() << "[VideoTrimDialog] FFprobe timeout";
        process.kill();
        process.waitForFinished(1000);
        m_duration = 10;
        return;
    }
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && value > 0 && std::isfinite(value)) {
        m_duration = value;
        qDebug() << "[VideoTrimDialog] Video duration:" << value << "seconds";
    } else {
        qWarning() << "[VideoTrimDialog] Failed to parse duration:" << text;
        m_duration = 10;
    }
}

bool VideoTrimDialog::probeAudioStreams(const QString &path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcessLifetime::endWithParent(process);
    // Asks for the index of the first audio stream. A file whose sound is stream 1 prints "1",
    // while a file without sound prints nothing, which is what the emptiness test below relies on.
    process.start(findTool(QStringLiteral("ffprobe")),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
                   QStringLiteral("-show_entries"), QStringLiteral("stream=index"), QStringLiteral("-of"),
                   QStringLiteral("csv=p=0"), path},
                  QIODevice::ReadWrite);
    // A slow answer must not read as "no sound": the merge would then drop the file's own sound.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return !QString::fromUtf8(process.readAll()).trimmed().isEmpty();
}

QString VideoTrimDialog::formatTime(double seconds)
{
    const int whole = static_cast<int>(seconds);
    const int hours = whole / 3600;
    const int minutes = (whole % 3600) / 60;
    const int secs = whole % 60;
    const int tenths = static_cast<int>((seconds - whole) * 10);
    if (hours < 1) {
        return QStringLiteral("%1:%2.%3")
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(secs, 2, 10, QLatin1Char('0'))
            .arg(tenths);
    }
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'))
        .arg(tenths);
}

QString VideoTrimDialog::formatTimeForFileName(double seconds)
{
    // Rounds to the nearest second before splitting, so a carry reaches the minutes: 59.6 becomes
    // 60 and yields "000100". Negative input is raised to 0, which keeps a minus sign out of the
    // file name.
    const long long total = std::max(0LL, static_cast<long long>(std::llround(seconds)));
    return QStringLiteral("%1%2%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg((total % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QMessageBox::StandardButton VideoTrimDialog::showMessage(QMessageBox::Icon icon, const QString &title,
                                                         const QString &text, const QString &styleSheet)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setStyleSheet(styleSheet);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

VideoTrimDialog::SourceNames VideoTrimDialog::sourceNames() const
{
    const QFileInfo source(m_videoPath);
    SourceNames names;
    // completeBaseName drops just the last suffix, so "a.b.mp4" yields the base "a.b" and the
    // suffix "mp4".
    names.baseName = source.completeBaseName();
    names.suffix = source.suffix();
    names.folder = source.absolutePath();
    names.timestamp = VideoCommands::fileNameSafe(JsonConfigManager::makeTimestamp(QStringLiteral("video")));
    return names;
}

// Lets SaveTarget drive the dialog while the last callback merely records the decision. If that
// callback never runs, for instance because no file was chosen, the default OutputFile comes back
// with its path unset by this method.
VideoTrimDialog::OutputFile VideoTrimDialog::askOutputFile(const QString &caption, const QString &defaultName,
                                                           const QString &filter)
{
    const QString extension = QLatin1Char('.') + SaveTarget::filterSuffix(filter);
    const SaveTarget::Ask ask = [&](const QString &proposed) { return chooseSaveFile(caption, proposed, filter); };
    const SaveTarget::Complete complete = [&](const QString &chosen) {
        return SaveTarget::completed(chosen, extension, SaveTarget::namesMediaFormat, SaveTarget::FormatSuffix::Kept);
    };
    // Nothing is written yet: the run writes beside the target and moves its result there.
    OutputFile output;
    SaveTarget::save(this, ask(sourceNames().folder + QLatin1Char('/') + defaultName), ask, complete,
                     [&](const QString &path, bool replace) {
                         // Must come before the path is recorded, so that a refused source file
                         // does not end up in output.path. The refused flag lets the caller tell
                         // this case apart.
                         if (refuseSourceAsOutput(path)) {
                             output.refused = true;
                             return SaveTarget::Written::Failed;
                         }
                         output.path = QFileInfo(path).absoluteFilePath();
                         output.replace = replace;
                         return SaveTarget::Written::Done;
                     },
                     defaultName);
    return output;
}

bool VideoTrimDialog::refuseSourceAsOutput(const QString &outputPath)
{
    const QFileInfo out(outputPath);
    const QFileInfo source(m_videoPath);
    // Canonical paths resolve symbolic links and "..", so another spelling of the source is caught
    // as well. The existence tests come first because canonicalFilePath is empty for a missing
    // file, and two empty results would compare equal.
    if (!out.exists() || !source.exists() || out.canonicalFilePath() != source.canonicalFilePath())
        return false;
    qWarning() << "[VideoTrimDialog] Output refused, it is the source file:" << outputPath;
    showMessage(QMessageBox::Warning, tr("错误"), tr("输出文件不能是正在编辑的源文件，请另选文件名。"),
                VideoEditorStyles::plainBox());
    return true;
}
