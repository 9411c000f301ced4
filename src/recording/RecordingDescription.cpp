/*
 * Turns a recording's description into JSON and back, and keeps it as one file in the segment
 * folder. write() goes through toJson() and replaces the old file only by a completed new one;
 * read() goes through fromJson(), which refuses a foreign document as a whole but passes over
 * single unusable entries. The key names and role names are the file format, so both directions
 * must change together. placed() then moves a sound from the recording clock to the video's time
 * line.
 */
#include "recording/RecordingDescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>

namespace RecordingDescription {

namespace {
// fromJson() refuses any other number, and a missing version reads as 0 and is refused too.
// Raising it makes descriptions already on disk unreadable.
constexpr int kVersion = 1;

// These names are stored in the file and must match those in roleOf().
QString roleName(Sound::Role role)
{
    switch (role) {
    case Sound::System: return QStringLiteral("system");
    case Sound::Microphone: return QStringLiteral("microphone");
    case Sound::Single: break;
    }
    return QStringLiteral("single");
}

// An unknown or missing name counts as Single, so the sound is still kept.
Sound::Role roleOf(const QString &name)
{
    if (name == QLatin1String("system"))
        return Sound::System;
    if (name == QLatin1String("microphone"))
        return Sound::Microphone;
    return Sound::Single;
}
} // namespace

// Times are written as doubles, which hold whole milliseconds exactly up to 2^53. Each cut becomes
// an array of two numbers.
QByteArray toJson(const Description &d)
{
    QJsonArray sounds;
    for (const Sound &s : d.sounds) {
        QJsonArray cuts;
        for (const auto &cut : s.cuts)
            cuts.append(QJsonArray{double(cut.first), double(cut.second)});
        sounds.append(QJsonObject{{QStringLiteral("file"), s.file},
                                  {QStringLiteral("role"), roleName(s.role)},
                                  {QStringLiteral("startMs"), double(s.startMs)},
                                  {QStringLiteral("cutsMs"), cuts},
                                  // A string: JSON numbers lose whole numbers above 2^53.
                                  {QStringLiteral("inode"), QString::number(s.fileId)}});
    }
    const QJsonObject root{{QStringLiteral("version"), kVersion},
                           {QStringLiteral("videoOriginMs"), double(d.videoOriginMs)},
                           {QStringLiteral("frameRate"), d.frameRate},
                           {QStringLiteral("sounds"), sounds},
                           {QStringLiteral("systemVolume"), d.systemVolume},
                           {QStringLiteral("micVolume"), d.micVolume},
                           {QStringLiteral("started"), d.started},
                           {QStringLiteral("stopped"), d.stopped},
                           {QStringLiteral("timestampScale"), d.timestampScale}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Gives nullopt for broken JSON, a root that is no object or another version. Beyond that, missing
// fields take defaults, so a result does not prove that each field was present.
std::optional<Description> fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("version")).toInt() != kVersion)
        return std::nullopt;
    Description d;
    d.videoOriginMs = qint64(root.value(QStringLiteral("videoOriginMs")).toDouble());
    d.frameRate = root.value(QStringLiteral("frameRate")).toInt();
    // A missing system volume reads as 100, and one outside 0 to 200 moves to the nearer end: 350
    // becomes 200.
    d.systemVolume = qBound(0, root.value(QStringLiteral("systemVolume")).toInt(100), 200);
    d.micVolume = qBound(0, root.value(QStringLiteral("micVolume")).toInt(250), 200);
    // A description without this field counts as started, so its sounds are taken as part of the
    // recording; a missing "stopped" reads as false.
    d.started = root.value(QStringLiteral("started")).toBool(true);
    d.stopped = root.value(QStringLiteral("stopped")).toBool();
    d.timestampScale = root.value(QStringLiteral("timestampScale")).toDouble(1.0);
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(d.timestampScale > 0.0))
        d.timestampScale = 1.0;
    for (const QJsonValue &value : root.value(QStringLiteral("sounds")).toArray()) {
        const QJsonObject o = value.toObject();
        Sound s;
        // An entry whose name fails the test below is skipped alone; the other sounds are still
        // read.
        s.file = o.value(QStringLiteral("file")).toString();
        // A name, never a path: the file lies beside the segment folder.
        if (s.file.isEmpty() || s.file.contains(QLatin1Char('/')) || s.file.startsWith(QLatin1Char('.')))
            continue;
        s.role = roleOf(o.value(QStringLiteral("role")).toString());
        s.startMs = qint64(o.value(QStringLiteral("startMs")).toDouble());
        // Missing or unreadable text gives 0, the value for an unknown inode. A plain JSON number
        // also ends as 0, since toString() yields text only for strings.
        s.fileId = o.value(QStringLiteral("inode")).toString().toULongLong();
        for (const QJsonValue &cut : o.value(QStringLiteral("cutsMs")).toArray()) {
            const QJsonArray pair = cut.toArray();
            // An entry that is not a pair is dropped. The order and overlap of cuts are not
            // checked here.
            if (pair.size() == 2)
                s.cuts.append({qint64(pair.at(0).toDouble()), qint64(pair.at(1).toDouble())});
        }
        d.sounds.append(s);
    }
    return d;
}

bool write(const QString &segmentFolder, const Description &description)
{
    // Unbuffered, so that a full disk fails the write instead of the commit renaming an empty
    // file over the last good description.
    QSaveFile file(segmentFolder + QLatin1Char('/') + QLatin1String(kFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray json = toJson(description);
    // A short write counts as failure as well, since half a JSON text could not be read back.
    if (file.write(json) != json.size()) {
        // After cancelWriting(), commit() discards the temporary file and leaves the earlier
        // description in place.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// A missing file and an invalid one both give nullopt, so the caller can't tell them apart.
std::optional<Description> read(const QString &segmentFolder)
{
    QFile file(segmentFolder + QLatin1Char('/') + QLatin1String(kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 1 MiB is read; a longer description is cut off there and then fails to parse.
    return fromJson(file.read(1024 * 1024));
}

// An inode number stays with a file when it is renamed within its file system, but it can be given
// to a new file once the old one is deleted. A failed lstat() of whatever cause gives 0.
quint64 fileIdOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return quint64(st.st_ino);
}

// With the video's origin at 1500, a sound started at 1200 gets -300: it begins 300 ms before the
// first frame. Its cut from 5000 to 6000 becomes 3500 to 4500. Start and cuts must shift by the
// same amount, or the cuts would remove the wrong stretch; the sound passed in stays unchanged.
AudioCommands::MixInput placed(const Sound &sound, qint64 videoOriginMs, const QString &path)
{
    AudioCommands::MixInput input{path, sound.startMs - videoOriginMs, sound.cuts};
    for (auto &cut : input.cuts) {
        cut.first -= videoOriginMs;
        cut.second -= videoOriginMs;
    }
    return input;
}

} // namespace RecordingDescription
