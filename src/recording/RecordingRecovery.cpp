#include "recording/RecordingRecovery.h"

#include "platform/NewFileMode.h"
#include "recording/AudioCommands.h"
#include "recording/MediaProbe.h"
#include "recording/RecordingCommands.h"
#include "recording/RecordingDescription.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QSet>
#include <QtConcurrent>

namespace RecordingRecovery {

namespace {

// The smallest sound file with sound in it: a WAV header alone is 44 bytes.
constexpr qint64 kEmptyWavBytes = 44;
// As at the finish: a sound file smaller than this holds no sound worth mixing in.
constexpr qint64 kMinMixBytes = 1024;

using RecordingDescription::Sound;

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
    if (!ffmpeg.waitForFinished(600000)) {
        ffmpeg.kill();
        ffmpeg.waitForFinished(1000);
        return false;
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "[RecordingRecovery] ffmpeg failed:" << QString::fromLocal8Bit(ffmpeg.readAllStandardError()).right(2000);
        return false;
    }
    return true;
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

// Puts a file made in the temporary folder into the save folder under its final name: it appears
// there whole or not at all.
bool moveInto(const QString &made, const QString &target)
{
    if (QFile::rename(made, target))
        return true;
    if (QFile::copy(made, target)) {
        QFile::remove(made);
        return true;
    }
    QFile::remove(made);
    return false;
}

// The AAC file that was encoded beside a sound file while recording.
QString followerOf(const QString &wavPath)
{
    const QFileInfo wav(wavPath);
    return wav.path() + QLatin1Char('/') + wav.completeBaseName() + QStringLiteral(".m4a");
}

void removeSoundLeftovers(const QString &wavPath)
{
    QFile::remove(wavPath);
    QFile::remove(followerOf(wavPath));
}

bool holdsNoSound(const QString &wavPath)
{
    return QFileInfo(wavPath).size() <= kEmptyWavBytes;
}

// A sound file kept on its own (its picture is lost): encoded as the recording's sound is, the
// stretches in `cuts` (seconds of the file) left out.
bool saveSoundAlone(const QString &wavPath, const AudioCommands::Cuts &cuts, const QString &target)
{
    QStringList args{QStringLiteral("-i"), wavPath, QStringLiteral("-vn")};
    const QString cut = AudioCommands::pauseCutFilter(cuts);
    if (!cut.isEmpty())
        args << QStringLiteral("-af") << cut;
    args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("192k")
         << QStringLiteral("-ar") << QStringLiteral("48000") << QStringLiteral("-movflags") << QStringLiteral("+faststart")
         << QStringLiteral("-y") << target;
    if (runFfmpeg(args) && QFileInfo(target).size() > 0)
        return true;
    QFile::remove(target);
    return false;
}

// A described sound file that lies beside the segment folder.
struct PresentSound
{
    Sound sound;
    QString path;
};

// The pauses of a sound file measured from its own first sample.
AudioCommands::Cuts cutsOfFile(const Sound &sound)
{
    AudioCommands::Cuts cuts = sound.cuts;
    for (auto &cut : cuts) {
        cut.first = qMax<qint64>(0, cut.first - sound.startMs);
        cut.second = qMax<qint64>(0, cut.second - sound.startMs);
    }
    return cuts;
}

// The mix of the sound with the picture, as the finish would have made it: both sources with
// their volumes when both hold sound, else the one that does.
QStringList mixArguments(const RecordingDescription::Description &d, const QList<PresentSound> &usable,
                         const QString &video, const QString &target)
{
    AudioCommands::MixSettings settings;
    settings.videoPath = video;
    settings.outputPath = target;
    settings.scale = d.timestampScale;
    const PresentSound *system = nullptr;
    const PresentSound *mic = nullptr;
    for (const PresentSound &p : usable) {
        if (p.sound.role == Sound::System && !system)
            system = &p;
        else if (p.sound.role == Sound::Microphone && !mic)
            mic = &p;
    }
    if (system && mic)
        return AudioCommands::dualMixArguments(settings, RecordingDescription::placed(system->sound, d.videoOriginMs, system->path),
                                               RecordingDescription::placed(mic->sound, d.videoOriginMs, mic->path),
                                               d.systemVolume, d.micVolume);
    const PresentSound &one = usable.first();
    return AudioCommands::singleMixArguments(settings, RecordingDescription::placed(one.sound, d.videoOriginMs, one.path));
}

struct Context
{
    QString tempDir;
    QString saveDir;
    QString prefix;
    Result *result;
    QSet<QString> keptSounds; // sound files a recording still needs at the next start
};

// Keeps each sound file on its own in the save folder; false when one of them could not be.
bool saveSoundsAlone(Context &c, const QList<PresentSound> &sounds, const QDateTime &when)
{
    bool all = true;
    for (const PresentSound &p : sounds) {
        if (holdsNoSound(p.path))
            continue;
        // Made beside the sound file (a name that the next start clears away if it stays).
        const QFileInfo wav(p.path);
        const QString made = wav.path() + QLatin1Char('/') + wav.completeBaseName() + QStringLiteral(".recovered.m4a");
        QString target;
        if (QDir().mkpath(c.saveDir) && saveSoundAlone(p.path, cutsOfFile(p.sound), made)
            && moveInto(made, target = recoveredPath(c.saveDir, c.prefix, when, QStringLiteral(".m4a")))) {
            qInfo() << "[RecordingRecovery] Kept the sound" << p.path << "as" << target;
            c.result->recovered << target;
        } else {
            qWarning() << "[RecordingRecovery] Could not keep the sound" << p.path << ", kept for later";
            all = false;
        }
    }
    return all;
}

void recoverSegmentFolder(Context &c, const QFileInfo &entry)
{
    const QString folder = entry.filePath();
    const std::optional<RecordingDescription::Description> description = RecordingDescription::read(folder);
    QList<PresentSound> present;
    if (description) {
        for (const Sound &sound : description->sounds) {
            const QString path = c.tempDir + QLatin1Char('/') + sound.file;
            if (QFileInfo(path).isFile())
                present.append({sound, path});
        }
    }
    auto keepAll = [&] {
        for (const PresentSound &p : std::as_const(present))
            c.keptSounds.insert(p.path);
    };
    auto removeAll = [&] {
        QDir(folder).removeRecursively();
        for (const PresentSound &p : std::as_const(present))
            removeSoundLeftovers(p.path);
    };

    QStringList readable;
    const QStringList segments = QDir(folder).entryList({QStringLiteral("segment_*.mp4")}, QDir::Files, QDir::Name);
    for (const QString &segment : segments) {
        const QString path = folder + QLatin1Char('/') + segment;
        if (MediaProbe::videoDuration(path) > 0)
            readable << path;
    }
    if (readable.isEmpty()) {
        // No picture to put the sound to: what sound there is stays on its own.
        if (!saveSoundsAlone(c, present, entry.lastModified())) {
            keepAll();
            return;
        }
        removeAll();
        ++c.result->removed;
        return;
    }
    if (!QDir().mkpath(c.saveDir)) {
        keepAll();
        return;
    }
    // Made inside the folder, which goes once the recovered file is in place.
    const QString made = folder + QStringLiteral("/recovered.mp4");
    QList<PresentSound> usable;
    for (const PresentSound &p : std::as_const(present)) {
        if (QFileInfo(p.path).size() >= kMinMixBytes)
            usable.append(p);
    }
    bool withSound = false;
    if (description && !usable.isEmpty()) {
        QString video = readable.first();
        const QString joined = folder + QStringLiteral("/recovery_joined.mp4");
        if (readable.size() > 1)
            video = joinSegments(folder, readable, joined) ? joined : QString();
        if (!video.isEmpty()) {
            withSound = runFfmpeg(mixArguments(*description, usable, video, made)) && MediaProbe::videoDuration(made) > 0;
            if (!withSound) {
                qWarning() << "[RecordingRecovery] Could not put the sound of" << entry.fileName() << "to its picture";
                QFile::remove(made);
            }
        }
        QFile::remove(joined);
    }
    const QString target = recoveredPath(c.saveDir, c.prefix, entry.lastModified(), QStringLiteral(".mp4"));
    if ((!withSound && !joinSegments(folder, readable, made)) || !moveInto(made, target)) {
        qWarning() << "[RecordingRecovery] Could not recover the segments of" << entry.fileName() << ", kept for later";
        keepAll();
        return;
    }
    qInfo() << "[RecordingRecovery] Recovered" << readable.size() << "segments of" << entry.fileName()
            << (withSound ? "with" : "without") << "sound into" << target;
    c.result->recovered << target;
    // Sound that could not go into the picture is not thrown away.
    if (!withSound && !saveSoundsAlone(c, usable, entry.lastModified())) {
        QDir(folder).removeRecursively();
        keepAll();
        return;
    }
    removeAll();
}

} // namespace

Result recoverLeftovers(const QString &tempDir, const QString &saveDir, const QString &prefix, const QDateTime &before)
{
    Result result;
    const QDir dir(tempDir);
    if (tempDir.isEmpty() || !dir.exists())
        return result;
    Context c{dir.path(), saveDir, prefix, &result, {}};
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("Skarbo_*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    // The segment folders first: their descriptions name the sound files that belong to them.
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified() >= before)
            continue; // a recording of this run
        if (entry.isDir() && entry.fileName().startsWith(QLatin1String("Skarbo_segments_")))
            recoverSegmentFolder(c, entry);
    }
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified() >= before || !entry.isFile() || !QFileInfo::exists(entry.filePath()))
            continue;
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("Skarbo_audio_"))) {
            if (c.keptSounds.contains(entry.filePath()))
                continue;
            if (entry.suffix().compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0) {
                // Encoded beside a sound file while recording; it goes with that file.
                const QString wav = entry.path() + QLatin1Char('/') + entry.completeBaseName() + QStringLiteral(".wav");
                if (!QFileInfo::exists(wav) && QFile::remove(entry.filePath()))
                    ++result.removed;
                continue;
            }
            if (holdsNoSound(entry.filePath())) {
                if (QFile::remove(entry.filePath()))
                    ++result.removed;
                QFile::remove(followerOf(entry.filePath()));
                continue;
            }
            // Sound of a recording whose picture is gone (or that never told where it belongs).
            Sound loose;
            loose.file = name;
            if (saveSoundsAlone(c, {PresentSound{loose, entry.filePath()}}, entry.lastModified()))
                removeSoundLeftovers(entry.filePath());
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
