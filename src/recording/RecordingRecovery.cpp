#include "recording/RecordingRecovery.h"

#include "platform/NewFileMode.h"
#include "recording/MediaProbe.h"
#include "recording/RecordingCommands.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QtConcurrent>

namespace RecordingRecovery {

namespace {

// The smallest sound file with sound in it: a WAV header alone is 44 bytes.
constexpr qint64 kEmptyWavBytes = 44;

QString recoveredPath(const QString &saveDir, const QString &prefix, const QDateTime &when, const QString &extension)
{
    const QString base = saveDir + QLatin1Char('/') + (prefix.isEmpty() ? QStringLiteral("Skarbo") : prefix)
                         + QStringLiteral("_recovered_") + when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = base + extension;
    for (int i = 2; QFileInfo::exists(path); ++i)
        path = base + QStringLiteral("_%1").arg(i) + extension;
    return path;
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(ScreenRecorder::findExecutable(QStringLiteral("ffmpeg")), arguments);
    if (!ffmpeg.waitForStarted(3000))
        return false;
    if (!ffmpeg.waitForFinished(120000)) {
        ffmpeg.kill();
        ffmpeg.waitForFinished(1000);
        return false;
    }
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The readable segments of a segment folder, joined (or remuxed) into `target`.
bool joinSegments(const QString &folder, const QStringList &segments, const QString &target)
{
    QStringList args;
    if (segments.size() == 1) {
        args = RecordingCommands::remuxArguments(segments.first(), target);
    } else {
        const QString list = folder + QStringLiteral("/recovery_list.txt");
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(RecordingCommands::concatListText(segments).toUtf8());
        file.close();
        args = RecordingCommands::concatArguments(list, target);
    }
    if (runFfmpeg(args) && MediaProbe::videoDuration(target) > 0)
        return true;
    QFile::remove(target);
    return false;
}

} // namespace

Result recoverLeftovers(const QString &tempDir, const QString &saveDir, const QString &prefix, const QDateTime &before)
{
    Result result;
    const QDir dir(tempDir);
    if (tempDir.isEmpty() || !dir.exists())
        return result;
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("Skarbo_*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified() >= before)
            continue; // a recording of this run
        const QString name = entry.fileName();
        if (entry.isDir() && name.startsWith(QLatin1String("Skarbo_segments_"))) {
            QStringList readable;
            const QStringList segments =
                QDir(entry.filePath()).entryList({QStringLiteral("segment_*.mp4")}, QDir::Files, QDir::Name);
            for (const QString &segment : segments) {
                const QString path = entry.filePath() + QLatin1Char('/') + segment;
                if (MediaProbe::videoDuration(path) > 0)
                    readable << path;
            }
            if (readable.isEmpty()) {
                QDir(entry.filePath()).removeRecursively();
                ++result.removed;
                continue;
            }
            if (!QDir().mkpath(saveDir))
                continue;
            const QString target = recoveredPath(saveDir, prefix, entry.lastModified(), QStringLiteral(".mp4"));
            if (joinSegments(entry.filePath(), readable, target)) {
                qInfo() << "[RecordingRecovery] Recovered" << readable.size() << "segments of" << name << "into" << target;
                result.recovered << target;
                QDir(entry.filePath()).removeRecursively();
            } else {
                qWarning() << "[RecordingRecovery] Could not join the segments of" << name << ", kept for later";
            }
            continue;
        }
        if (!entry.isFile())
            continue;
        if (name.startsWith(QLatin1String("Skarbo_audio_"))) {
            // Sound alone is no recording; an empty capture file is removed.
            if (entry.size() <= kEmptyWavBytes && QFile::remove(entry.filePath()))
                ++result.removed;
            continue;
        }
        if (!name.startsWith(QLatin1String("Skarbo_temp")) && !name.startsWith(QLatin1String("Skarbo_merged_")))
            continue;
        if (entry.size() == 0 || MediaProbe::probeVideo(entry.filePath()) == MediaProbe::Result::Invalid) {
            if (QFile::remove(entry.filePath()))
                ++result.removed;
            continue;
        }
        if (!QDir().mkpath(saveDir))
            continue;
        const QString target =
            recoveredPath(saveDir, prefix, entry.lastModified(), QLatin1Char('.') + entry.suffix().toLower());
        // Renamed or copied, the file keeps its mode: it gets the one the user's umask gives.
        NewFileMode::apply(entry.filePath());
        if (QFile::rename(entry.filePath(), target)
            || (QFile::copy(entry.filePath(), target) && QFile::remove(entry.filePath()))) {
            qInfo() << "[RecordingRecovery] Recovered" << name << "as" << target;
            result.recovered << target;
        }
    }
    return result;
}

void recoverLeftoversAsync(QObject *context, const QString &tempDir, const QString &saveDir, const QString &prefix,
                           const QDateTime &before, std::function<void(const Result &)> done)
{
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, context, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(
        [tempDir, saveDir, prefix, before] { return recoverLeftovers(tempDir, saveDir, prefix, before); }));
}

} // namespace RecordingRecovery
