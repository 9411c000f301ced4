#include "recording/RecordingRecovery.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/NewFileMode.h"
#include "recording/AudioCommands.h"
#include "recording/MediaProbe.h"
#include "recording/RecordingCommands.h"
#include "recording/RecordingDescription.h"
#include "recording/RecordingFiles.h"
#include "recording/ScreenRecorder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QPromise>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace RecordingRecovery {

namespace {

// The smallest sound file with sound in it: a WAV header alone is 44 bytes.
constexpr qint64 kEmptyWavBytes = 44;
// As at the finish: a sound file smaller than this holds no sound worth mixing in.
constexpr qint64 kMinMixBytes = 1024;
// How long one ffmpeg run may take: a base, and as long again as four times the media it reads.
constexpr int kBaseTimeoutMs = 600000;
// Less of a recording than this missing is not worth a word.
constexpr double kToldMissingSeconds = 0.1;

using RecordingDescription::Sound;

QString recoveredPath(const QString &saveDir, const QString &prefix, const QDateTime &when, const QString &extension)
{
    const QString base = saveDir + QLatin1Char('/') + (prefix.isEmpty() ? QStringLiteral("Skarbo") : prefix)
                         + QStringLiteral("_recovered_") + when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = base + extension;
    for (int i = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++i)
        path = base + QStringLiteral("_%1").arg(i) + extension;
    return path;
}

// A file of the folder's own, not a link to one elsewhere.
bool isPlainFile(const QString &path, struct stat *st = nullptr)
{
    struct stat local {};
    struct stat *s = st ? st : &local;
    return ::lstat(QFile::encodeName(path).constData(), s) == 0 && S_ISREG(s->st_mode);
}

bool isPlainFolder(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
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

// The names the recorder gives the sound files of a recording.
bool isRecorderSoundName(const QString &name)
{
    return name.startsWith(QLatin1String("Skarbo_audio_")) && name.endsWith(QLatin1String(".wav"));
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

// The start of a fragmented MP4 up to its first fragment: the header (file type and movie box)
// that every fragment after it is read by. Empty when the file does not begin so.
QByteArray fragmentHeaderOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray start = file.read(4 << 20);
    qint64 at = 0;
    QByteArrayList types;
    while (at + 8 <= start.size()) {
        const quint32 size = qFromBigEndian<quint32>(start.constData() + at);
        const QByteArray type = start.mid(at + 4, 4);
        if (type == "moof")
            return types == QByteArrayList{"ftyp", "moov"} ? start.left(at) : QByteArray();
        if (size < 8)
            return QByteArray();
        types << type;
        at += size;
    }
    return QByteArray();
}

// Where the first whole fragment (a "moof" box followed by its "mdat") of a file begins, within
// its first bytes; -1 when there is none.
qint64 firstWholeFragment(const QByteArray &bytes)
{
    for (qint64 at = bytes.indexOf("moof", 4); at >= 4; at = bytes.indexOf("moof", at + 1)) {
        const qint64 box = at - 4;
        const quint32 size = qFromBigEndian<quint32>(bytes.constData() + box);
        if (size >= 16 && box + size + 8 <= bytes.size() && bytes.mid(box + size + 4, 4) == "mdat")
            return box;
    }
    return -1;
}

// One recovery run over the user's temporary folders.
class Recovery
{
public:
    Recovery(const Request &request, const std::atomic_bool *cancel, Result *result, std::function<void()> progress)
        : m_request(request)
        , m_cancel(cancel)
        , m_result(result)
        , m_progress(std::move(progress))
    {
    }

    void recoverFolder(const QString &tempDir);

private:
    bool cancelled() const { return m_cancel && m_cancel->load(); }

    bool runFfmpeg(const QStringList &arguments, double mediaSeconds, QByteArray *errors = nullptr);
    bool decodesCleanly(const QStringList &input, double mediaSeconds);
    bool isComplete(const QString &made, double expectedSeconds, const QStringList &sourcesInput);
    QString writeConcatList(const QStringList &segments, const QString &name);
    bool join(const QStringList &segments, const QString &target, double seconds);
    QString place(const QString &made, const QString &extension, const QDateTime &when);
    QString readBehindHeader(const QString &damaged, const QString &readable, double *seconds, double *recordedSeconds);
    bool saveSoundsAlone(const QList<PresentSound> &sounds, const QDateTime &when);
    QList<PresentSound> soundsOf(const std::optional<RecordingDescription::Description> &description);
    void recoverSegmentFolder(const QFileInfo &entry);
    void recoverLooseSound(const QFileInfo &entry);
    void recoverOutput(const QFileInfo &entry);
    void keepForLater(const QString &path);
    void note(RecoveryJournal::Entry::Kind kind, const QString &path, double recordedSeconds = 0, double missingSeconds = 0);
    void recoverEach(const QFileInfo &entry, void (Recovery::*recover)(const QFileInfo &));
    QString scratchPath(const QString &name);

    const Request &m_request;
    const std::atomic_bool *m_cancel;
    Result *m_result;
    std::function<void()> m_progress;
    QString m_tempDir;
    std::unique_ptr<QTemporaryDir> m_scratch; // what this run makes, its own name per run
    int m_made = 0;
    QSet<QString> m_claimedSounds; // sound files a recording of this run took (or keeps)
};

QString Recovery::scratchPath(const QString &name)
{
    if (!m_scratch) {
        m_scratch = std::make_unique<QTemporaryDir>(m_tempDir + QStringLiteral("/.recovery-XXXXXX"));
        if (!m_scratch->isValid()) {
            m_scratch.reset();
            return QString();
        }
    }
    return m_scratch->filePath(QStringLiteral("%1_%2").arg(++m_made).arg(name));
}

// Noted in the journal at once: whatever happens to the program next, the user hears of it.
void Recovery::note(RecoveryJournal::Entry::Kind kind, const QString &path, double recordedSeconds, double missingSeconds)
{
    RecoveryJournal::Entry entry;
    entry.kind = kind;
    entry.path = path;
    entry.recordedSeconds = recordedSeconds;
    entry.missingSeconds = missingSeconds;
    m_result->entries << entry;
    switch (kind) {
    case RecoveryJournal::Entry::Recovered:
        m_result->recovered << path;
        break;
    case RecoveryJournal::Entry::Damaged:
    case RecoveryJournal::Entry::Unread:
        m_result->damaged << path;
        break;
    case RecoveryJournal::Entry::Postponed:
        m_result->postponed << path;
        break;
    }
    if (!m_request.journal.isEmpty() && !RecoveryJournal::add(m_request.journal, entry))
        qWarning() << "[RecordingRecovery] Could not note" << path << "in" << m_request.journal;
}

// One leftover; those who wait are told once it has put its files in place.
void Recovery::recoverEach(const QFileInfo &entry, void (Recovery::*recover)(const QFileInfo &))
{
    const qsizetype noted = m_result->entries.size();
    (this->*recover)(entry);
    if (m_result->entries.size() > noted && m_progress)
        m_progress();
}

void Recovery::keepForLater(const QString &path)
{
    if (!cancelled() && !m_result->left.contains(path))
        m_result->left << path;
}

bool Recovery::runFfmpeg(const QStringList &arguments, double mediaSeconds, QByteArray *errors)
{
    if (cancelled())
        return false;
    QProcess ffmpeg;
    // A recovery never goes on without the program: a quit or a kill ends its ffmpeg too, and
    // what it had written is removed with this run's own folder.
    ChildProcessLifetime::endWithParent(ffmpeg);
    ffmpeg.start(ScreenRecorder::findExecutable(QStringLiteral("ffmpeg")), QStringList{QStringLiteral("-nostdin")} + arguments);
    if (!ffmpeg.waitForStarted(3000))
        return false;
    const qint64 timeoutMs = kBaseTimeoutMs + qint64(qMax(0.0, mediaSeconds) * 4000.0);
    QElapsedTimer timer;
    timer.start();
    while (!ffmpeg.waitForFinished(100) && ffmpeg.state() != QProcess::NotRunning) {
        if (cancelled() || timer.elapsed() > timeoutMs) {
            if (!cancelled())
                qWarning() << "[RecordingRecovery] ffmpeg did not finish in" << timeoutMs << "ms";
            ffmpeg.kill();
            ffmpeg.waitForFinished(3000);
            return false;
        }
    }
    const QByteArray stderrText = ffmpeg.readAllStandardError();
    if (errors)
        *errors = stderrText;
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "[RecordingRecovery] ffmpeg failed:" << QString::fromLocal8Bit(stderrText).right(2000);
        return false;
    }
    return true;
}

// Whether every stream of the input decodes without an error.
bool Recovery::decodesCleanly(const QStringList &input, double mediaSeconds)
{
    QByteArray errors;
    const QStringList args = QStringList{QStringLiteral("-v"), QStringLiteral("error")} + input
                             + QStringList{QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-f"),
                                           QStringLiteral("null"), QStringLiteral("-")};
    if (!runFfmpeg(args, mediaSeconds, &errors))
        return false;
    if (!errors.trimmed().isEmpty()) {
        qWarning().noquote() << "[RecordingRecovery] Decoding errors:" << QString::fromLocal8Bit(errors).left(1000);
        return false;
    }
    return true;
}

// Whether a file made of the segments holds them whole: as long as they are, and readable from
// end to end. A file that cannot be read cleanly still counts when its sources cannot either
// (it holds all they hold).
bool Recovery::isComplete(const QString &made, double expectedSeconds, const QStringList &sourcesInput)
{
    const double duration = MediaProbe::videoDuration(made);
    if (duration <= 0 || duration < expectedSeconds * 0.98 - 1.0) {
        qWarning() << "[RecordingRecovery]" << made << "lasts" << duration << "s of" << expectedSeconds << "s";
        return false;
    }
    if (decodesCleanly({QStringLiteral("-i"), made}, duration))
        return true;
    if (cancelled())
        return false;
    return !sourcesInput.isEmpty() && !decodesCleanly(sourcesInput, expectedSeconds);
}

// ffmpeg's concat list of the segments, written into this run's folder; empty when it cannot be.
QString Recovery::writeConcatList(const QStringList &segments, const QString &name)
{
    const QString list = scratchPath(name);
    QFile file(list);
    if (list.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(RecordingCommands::concatListText(segments).toUtf8());
    file.close();
    return list;
}

// The readable segments joined (or one remuxed) into `target`; what a segment's writer did not
// finish (a packet cut off by a kill or a full disk) is left out.
bool Recovery::join(const QStringList &segments, const QString &target, double seconds)
{
    QStringList args;
    if (segments.size() == 1) {
        args = RecordingCommands::remuxArguments(segments.first(), target);
    } else {
        const QString list = writeConcatList(segments, QStringLiteral("list.txt"));
        if (list.isEmpty())
            return false;
        args = RecordingCommands::concatArguments(list, target);
    }
    if (runFfmpeg(args, seconds) && MediaProbe::videoDuration(target) > 0)
        return true;
    QFile::remove(target);
    return false;
}

// Puts a file made by this run into the first save folder that can be written and has room for
// it, under a recovered name no file has; the file appears there whole or not at all, and never
// in the place of another. Empty when no folder takes it.
QString Recovery::place(const QString &made, const QString &extension, const QDateTime &when)
{
    const qint64 bytes = QFileInfo(made).size();
    // Renamed or copied, the file keeps its mode: it gets the one the user's umask gives.
    NewFileMode::apply(made);
    for (const QString &folder : m_request.saveDirs) {
        if (folder.isEmpty() || !QDir().mkpath(folder) || !RecordingFiles::canWriteIn(folder)
            || !RecordingFiles::hasRoomFor(folder, bytes))
            continue;
        const QString target = recoveredPath(QFileInfo(folder).absoluteFilePath(), m_request.prefix, when, extension);
        // Neither rename nor copy replaces a file that is there.
        if (QFile::rename(made, target) || QFile::copy(made, target)) {
            QFile::remove(made);
            return target;
        }
        qWarning() << "[RecordingRecovery] Could not write" << target;
    }
    return QString();
}

// A fragmented segment whose beginning was lost (a power cut leaves the first blocks of a file
// zeroed) still holds its later fragments: read behind the header of a readable segment of the
// same recording, from their first key frame on (a stream copy leaves out the frames before
// it, which nothing can decode), they make a video of their own. Its path in this run's folder,
// its length and how long the segment was, or empty when that gives nothing that decodes cleanly.
QString Recovery::readBehindHeader(const QString &damaged, const QString &readable, double *seconds, double *recordedSeconds)
{
    const QByteArray header = fragmentHeaderOf(readable);
    QFile source(damaged);
    if (header.isEmpty() || !source.open(QIODevice::ReadOnly))
        return QString();
    const qint64 fragment = firstWholeFragment(source.read(16 << 20));
    const QString stitched = scratchPath(QStringLiteral("stitched.mp4"));
    QFile out(stitched);
    if (fragment < 0 || stitched.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(header) != header.size()
        || !source.seek(fragment))
        return QString();
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.remove();
            return QString();
        }
    }
    out.close();
    const QString cut = scratchPath(QStringLiteral("readable.mp4"));
    const double length = MediaProbe::videoDuration(stitched, m_request.probeTimeoutMs);
    double made = -1;
    // Made to begin at 0: its fragments keep the times they had in the segment.
    const QStringList remux = RecordingCommands::writtenVideoInput(stitched)
                              + QStringList{QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-avoid_negative_ts"),
                                            QStringLiteral("make_zero"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                                            QStringLiteral("-y"), cut};
    if (length > 0 && !cut.isEmpty() && runFfmpeg(remux, length)
        && (made = MediaProbe::videoDuration(cut, m_request.probeTimeoutMs)) > 0 && decodesCleanly({QStringLiteral("-i"), cut}, made)) {
        QFile::remove(stitched);
        *seconds = made;
        // The fragments keep their times in the segment: the last one's end is how long it was.
        *recordedSeconds = qMax(made, length);
        return cut;
    }
    QFile::remove(stitched);
    QFile::remove(cut);
    return QString();
}

// Keeps each sound file on its own in a save folder; false when one of them could not be.
bool Recovery::saveSoundsAlone(const QList<PresentSound> &sounds, const QDateTime &when)
{
    bool all = true;
    for (const PresentSound &p : sounds) {
        if (holdsNoSound(p.path))
            continue;
        const QString made = scratchPath(QStringLiteral("sound.m4a"));
        QStringList args{QStringLiteral("-i"), p.path, QStringLiteral("-vn")};
        const QString cut = AudioCommands::pauseCutFilter(cutsOfFile(p.sound));
        if (!cut.isEmpty())
            args << QStringLiteral("-af") << cut;
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("192k")
             << QStringLiteral("-ar") << QStringLiteral("48000") << QStringLiteral("-movflags")
             << QStringLiteral("+faststart") << QStringLiteral("-y") << made;
        // A WAV of 48 kHz stereo float: 384,000 bytes a second.
        const double seconds = QFileInfo(p.path).size() / 384000.0;
        QString target;
        if (!made.isEmpty() && runFfmpeg(args, seconds) && QFileInfo(made).size() > 0
            && !(target = place(made, QStringLiteral(".m4a"), when)).isEmpty()) {
            qInfo() << "[RecordingRecovery] Kept the sound" << p.path << "as" << target;
            note(RecoveryJournal::Entry::Recovered, target);
        } else {
            QFile::remove(made);
            if (!cancelled())
                qWarning() << "[RecordingRecovery] Could not keep the sound" << p.path << ", kept for later";
            keepForLater(p.path);
            all = false;
        }
    }
    return all;
}

// The sound files a description names that the recorder wrote for that recording: files (not
// links) under the recorder's names, the same file that was described where the description
// says which, and not taken by another recording already.
QList<PresentSound> Recovery::soundsOf(const std::optional<RecordingDescription::Description> &description)
{
    QList<PresentSound> present;
    if (!description)
        return present;
    for (const Sound &sound : description->sounds) {
        const QString path = m_tempDir + QLatin1Char('/') + sound.file;
        struct stat st {};
        if (!isRecorderSoundName(sound.file) || !isPlainFile(path, &st) || m_claimedSounds.contains(path)) {
            qWarning() << "[RecordingRecovery] Not a sound of this recording:" << sound.file;
            continue;
        }
        if (sound.fileId != 0 && quint64(st.st_ino) != sound.fileId) {
            qWarning() << "[RecordingRecovery] Not the sound file that was recorded:" << sound.file;
            continue;
        }
        m_claimedSounds.insert(path);
        present.append({sound, path});
    }
    return present;
}

void Recovery::recoverSegmentFolder(const QFileInfo &entry)
{
    const QString folder = entry.filePath();
    const QDateTime when = entry.lastModified();
    const std::optional<RecordingDescription::Description> description = RecordingDescription::read(folder);
    const QList<PresentSound> present = soundsOf(description);
    // Whether a segment holds a frame (the encoder writes a segment's header before any frame
    // comes); one that could not be read in time counts as holding one.
    const auto holdsPicture = [this, &folder] {
        const QFileInfoList segments = QDir(folder).entryInfoList({QStringLiteral("segment_*.mp4")}, QDir::Files);
        return std::any_of(segments.cbegin(), segments.cend(), [this](const QFileInfo &f) {
            MediaProbe::Result verdict = MediaProbe::Result::Unknown;
            return f.size() > 0
                   && (MediaProbe::videoDuration(f.filePath(), m_request.probeTimeoutMs, &verdict) >= 0
                       || verdict == MediaProbe::Result::Unknown);
        });
    };
    if (description && !description->started && !holdsPicture()) {
        // Ended during the countdown: the sound of the countdown is no recording, and nobody is
        // told of it.
        qInfo() << "[RecordingRecovery] Removed what a recording left before it started:" << entry.fileName();
        QDir(folder).removeRecursively();
        for (const PresentSound &p : present)
            removeSoundLeftovers(p.path);
        ++m_result->removed;
        return;
    }
    auto keepAll = [&] {
        keepForLater(folder);
        for (const PresentSound &p : present)
            keepForLater(p.path);
    };
    auto removeAll = [&] {
        QDir(folder).removeRecursively();
        for (const PresentSound &p : present)
            removeSoundLeftovers(p.path);
    };

    QStringList readable;
    QList<int> readableParts; // their part numbers
    QList<QPair<int, QString>> damaged; // part number, path
    double seconds = 0;
    bool unanswered = false;
    QStringList notReadInTime;
    // Postponed once already: this is its last try, with more time.
    const bool lastTry = !m_request.journal.isEmpty() && RecoveryJournal::wasPostponed(m_request.journal, folder);
    const int probeTimeoutMs = lastTry ? m_request.probeTimeoutMs * 4 : m_request.probeTimeoutMs;
    const QStringList segments = QDir(folder).entryList({QStringLiteral("segment_*.mp4")}, QDir::Files, QDir::Name);
    for (int i = 0; i < segments.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + segments.at(i);
        MediaProbe::Result verdict = MediaProbe::Result::Unknown;
        const double duration = MediaProbe::videoDuration(path, probeTimeoutMs, &verdict);
        if (cancelled())
            return;
        if (duration > 0) {
            readable << path;
            readableParts << i + 1;
            seconds += duration;
        } else if (verdict == MediaProbe::Result::Unknown && !lastTry) {
            unanswered = true;
        } else if (verdict == MediaProbe::Result::Unknown && isPlainFile(path) && QFileInfo(path).size() > 0) {
            // Not read at its last try either: kept as it is, as a segment that cannot be read.
            qWarning() << "[RecordingRecovery] ffprobe did not read" << path << "at its second try either";
            damaged.append({i + 1, path});
            notReadInTime << path;
        } else if (verdict == MediaProbe::Result::Invalid && isPlainFile(path) && QFileInfo(path).size() > 0) {
            damaged.append({i + 1, path});
        }
        // Otherwise it holds nothing: no byte, or no frame.
    }
    if (unanswered) {
        // Not read is not unreadable: the whole recording waits for a start that can read it.
        qWarning() << "[RecordingRecovery] ffprobe did not read a segment of" << entry.fileName()
                   << "in time, kept for the next start";
        note(RecoveryJournal::Entry::Postponed, folder);
        return;
    }
    // What can still be read of a damaged segment joins the others, in its place.
    const QStringList readableAsFound = readable;
    const double secondsAsFound = seconds;
    const QList<QPair<int, QString>> damagedAsFound = damaged;
    QStringList readBehind; // the damaged segments that joined the others
    double missingSeconds = 0; // of those, what could not be read
    if (!readable.isEmpty()) {
        for (auto part = damaged.begin(); part != damaged.end();) {
            if (notReadInTime.contains(part->second)) {
                ++part;
                continue;
            }
            double partSeconds = 0;
            double partRecorded = 0;
            const QString made = readBehindHeader(part->second, readable.first(), &partSeconds, &partRecorded);
            if (cancelled())
                return;
            if (made.isEmpty()) {
                ++part;
                continue;
            }
            qInfo() << "[RecordingRecovery] Read" << partSeconds << "s of the damaged segment" << part->second;
            int at = 0;
            while (at < readable.size() && readableParts.at(at) < part->first)
                ++at;
            readable.insert(at, made);
            readableParts.insert(at, part->first);
            seconds += partSeconds;
            missingSeconds += qMax(0.0, partRecorded - partSeconds);
            readBehind << part->second;
            part = damaged.erase(part);
        }
    }

    // Whether the recording's sound is in a file of a save folder now.
    bool soundKept = false;
    if (readable.isEmpty()) {
        // No picture to put the sound to: what sound there is stays on its own.
        soundKept = saveSoundsAlone(present, when);
        if (!soundKept && damaged.isEmpty()) {
            keepAll();
            return;
        }
    } else {
        QList<PresentSound> usable;
        for (const PresentSound &p : present) {
            if (QFileInfo(p.path).size() >= kMinMixBytes)
                usable.append(p);
        }
        const QString made = scratchPath(QStringLiteral("recovered.mp4"));
        if (made.isEmpty()) {
            keepAll();
            return;
        }
        bool withSound = false;
        // The segments joined into `made`, with the sound where it can be put to them.
        const auto makeFrom = [&](const QStringList &sources, double sourceSeconds) {
            // The segments as one input, to tell whether a file made of them holds all they hold.
            QStringList sourcesInput;
            if (sources.size() == 1) {
                sourcesInput = RecordingCommands::writtenVideoInput(sources.first());
            } else {
                const QString list = writeConcatList(sources, QStringLiteral("sources.txt"));
                if (!list.isEmpty())
                    sourcesInput = {QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"),
                                    QStringLiteral("-i"), list};
            }
            withSound = false;
            if (description && !usable.isEmpty()) {
                QString video = sources.first();
                const QString joined = scratchPath(QStringLiteral("joined.mp4"));
                if (sources.size() > 1)
                    video = join(sources, joined, sourceSeconds) ? joined : QString();
                if (!video.isEmpty()) {
                    const double scaled =
                        sourceSeconds * (AudioCommands::needsReencode(description->timestampScale) ? description->timestampScale : 1.0);
                    withSound = runFfmpeg(mixArguments(*description, usable, video, made), scaled)
                                && isComplete(made, scaled, sourcesInput);
                    if (!withSound) {
                        if (!cancelled())
                            qWarning() << "[RecordingRecovery] Could not put the sound of" << entry.fileName() << "to its picture";
                        QFile::remove(made);
                    }
                }
                QFile::remove(joined);
            }
            if (cancelled())
                return false;
            if (withSound || (join(sources, made, sourceSeconds) && isComplete(made, sourceSeconds, sourcesInput)))
                return true;
            QFile::remove(made);
            return false;
        };
        bool madeIt = makeFrom(readable, seconds);
        if (!madeIt && !cancelled() && readable.size() != readableAsFound.size()) {
            // What was read of a damaged segment does not join the others: they go without it.
            qWarning() << "[RecordingRecovery] What was read of the damaged segments of" << entry.fileName()
                       << "does not join the others; recovering without it";
            readable = readableAsFound;
            seconds = secondsAsFound;
            damaged = damagedAsFound;
            readBehind.clear();
            missingSeconds = 0;
            madeIt = makeFrom(readable, seconds);
        }
        if (!madeIt) {
            if (!cancelled()) {
                qWarning() << "[RecordingRecovery] Could not recover the segments of" << entry.fileName() << ", kept for later";
                keepAll();
            }
            return;
        }
        const QString target = place(made, QStringLiteral(".mp4"), when);
        if (target.isEmpty()) {
            QFile::remove(made);
            qWarning() << "[RecordingRecovery] No save folder takes the recovered" << entry.fileName() << ", kept for later";
            keepAll();
            return;
        }
        qInfo() << "[RecordingRecovery] Recovered" << readable.size() << "of" << segments.size() << "segments of"
                << entry.fileName() << (withSound ? "with" : "without") << "sound into" << target;
        // A frame or two short is no part the user misses.
        if (missingSeconds < kToldMissingSeconds)
            missingSeconds = 0;
        note(RecoveryJournal::Entry::Recovered, target, missingSeconds > 0 ? seconds + missingSeconds : 0, missingSeconds);
        // Sound that could not go into the picture is not thrown away.
        soundKept = withSound || saveSoundsAlone(usable, when);
    }

    // A segment that could not be read is kept as it is, beside what was recovered: the user
    // may still get something out of it.
    QStringList unplaced;
    for (const auto &[part, path] : std::as_const(damaged)) {
        const QString kept = place(path, QStringLiteral("_part%1_unreadable.mp4").arg(part), when);
        if (kept.isEmpty()) {
            unplaced << path;
            continue;
        }
        qWarning() << "[RecordingRecovery] Segment" << part << "of" << entry.fileName() << "could not be read; kept as" << kept;
        note(notReadInTime.contains(path) ? RecoveryJournal::Entry::Unread : RecoveryJournal::Entry::Damaged, kept);
    }
    if (!unplaced.isEmpty()) {
        // They wait in the folder; what was recovered leaves it, so that it is not recovered twice.
        qWarning() << "[RecordingRecovery] No save folder takes the unreadable segments" << unplaced << ", kept for later";
        for (const QString &path : readable + readBehind)
            QFile::remove(path);
        keepForLater(folder);
        if (soundKept) {
            for (const PresentSound &p : present)
                removeSoundLeftovers(p.path);
        }
        return;
    }
    if (readable.isEmpty() && damaged.isEmpty())
        ++m_result->removed;
    if (soundKept)
        removeAll();
    else
        QDir(folder).removeRecursively();
}

// Sound of a recording whose picture is gone (or that never told where it belongs).
void Recovery::recoverLooseSound(const QFileInfo &entry)
{
    const QString path = entry.filePath();
    if (m_claimedSounds.contains(path))
        return;
    if (entry.suffix().compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0) {
        // Encoded beside a sound file while recording; it goes with that file.
        const QString wav = entry.path() + QLatin1Char('/') + entry.completeBaseName() + QStringLiteral(".wav");
        if (!QFileInfo::exists(wav) && QFile::remove(path))
            ++m_result->removed;
        return;
    }
    if (holdsNoSound(path)) {
        if (QFile::remove(path))
            ++m_result->removed;
        QFile::remove(followerOf(path));
        return;
    }
    Sound loose;
    loose.file = entry.fileName();
    if (saveSoundsAlone({PresentSound{loose, path}}, entry.lastModified()))
        removeSoundLeftovers(path);
}

// A finished temporary output that waited for its save dialog, or a joined video.
void Recovery::recoverOutput(const QFileInfo &entry)
{
    const QString path = entry.filePath();
    if (entry.size() == 0 || MediaProbe::probeVideo(path) == MediaProbe::Result::Invalid) {
        if (QFile::remove(path))
            ++m_result->removed;
        return;
    }
    const QString target = place(path, QLatin1Char('.') + entry.suffix().toLower(), entry.lastModified());
    if (target.isEmpty()) {
        qWarning() << "[RecordingRecovery] No save folder takes" << path << ", kept for later";
        keepForLater(path);
        return;
    }
    qInfo() << "[RecordingRecovery] Recovered" << entry.fileName() << "as" << target;
    note(RecoveryJournal::Entry::Recovered, target);
}

void Recovery::recoverFolder(const QString &tempDir)
{
    const QDir dir(tempDir);
    if (tempDir.isEmpty() || !dir.exists())
        return;
    // One recovery at a time in a folder: another instance (or a run of an earlier start whose
    // program still lives) leaves it to that one.
    QLockFile lock(dir.filePath(QStringLiteral(".recovery.lock")));
    lock.setStaleLockTime(std::chrono::hours(24));
    if (!lock.tryLock(0)) {
        qInfo() << "[RecordingRecovery] Another recovery works in" << tempDir;
        return;
    }
    m_tempDir = dir.path();
    m_scratch.reset();
    m_made = 0;
    // What a recovery that was ended (a quit, a kill) had made: never finished, never placed.
    for (const QFileInfo &stale : dir.entryInfoList({QStringLiteral(".recovery-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isPlainFolder(stale.filePath()))
            QDir(stale.filePath()).removeRecursively();
    }
    // Links are not the program's: they are left alone, and never followed.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("Skarbo_*")},
                                                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // The segment folders first: their descriptions name the sound files that belong to them.
    for (const QFileInfo &entry : entries) {
        if (cancelled())
            break;
        if (entry.lastModified() >= m_request.before)
            continue; // a recording of this run
        if (entry.fileName().startsWith(QLatin1String("Skarbo_segments_")) && isPlainFolder(entry.filePath()))
            recoverEach(entry, &Recovery::recoverSegmentFolder);
    }
    for (const QFileInfo &entry : entries) {
        if (cancelled())
            break;
        if (entry.lastModified() >= m_request.before || !isPlainFile(entry.filePath()))
            continue;
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("Skarbo_audio_")))
            recoverEach(entry, &Recovery::recoverLooseSound);
        else if (name.startsWith(QLatin1String("Skarbo_temp")) || name.startsWith(QLatin1String("Skarbo_merged_")))
            recoverEach(entry, &Recovery::recoverOutput);
    }
    m_scratch.reset();
}

} // namespace

Result recoverLeftovers(const Request &request, const std::atomic_bool *cancel, std::function<void()> progress)
{
    Result result;
    Recovery recovery(request, cancel, &result, std::move(progress));
    for (const QString &tempDir : request.tempDirs) {
        if (cancel && cancel->load())
            break;
        recovery.recoverFolder(tempDir);
    }
    result.cancelled = cancel && cancel->load();
    if (result.cancelled)
        qInfo() << "[RecordingRecovery] Ended by the quit; what is left waits for the next start";
    return result;
}

Result recoverLeftovers(const QString &tempDir, const QString &saveDir, const QString &prefix, const QDateTime &before)
{
    return recoverLeftovers(Request{{tempDir}, {saveDir}, prefix, before});
}

void recoverLeftoversAsync(QObject *context, const Request &request, std::function<void(const Result &)> done,
                           std::function<void()> progress)
{
    auto cancel = std::make_shared<std::atomic_bool>(false);
    const auto stop = [cancel] { cancel->store(true); };
    // The thread pool is waited for at the end of the program: the recovery must not hold it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, context, stop);
    QObject::connect(context, &QObject::destroyed, qApp, stop);
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, context, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    if (progress)
        QObject::connect(watcher, &QFutureWatcher<Result>::progressValueChanged, context, [progress] { progress(); });
    watcher->setFuture(QtConcurrent::run([request, cancel](QPromise<Result> &promise) {
        int placed = 0;
        promise.setProgressRange(0, std::numeric_limits<int>::max());
        promise.addResult(recoverLeftovers(request, cancel.get(), [&promise, &placed] { promise.setProgressValue(++placed); }));
    }));
}

} // namespace RecordingRecovery
