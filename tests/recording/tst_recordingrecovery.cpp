// What the program does at its start with what recordings of an earlier run left behind when
// the program ended during them: segments, sound files and their description, finished outputs.
#include "RecorderTestSupport.h"
#include "support/TestMain.h"
#include "support/TmpfsMount.h"

#include "recording/RecordingDescription.h"
#include "recording/RecordingRecovery.h"
#include "recording/RecoveryTeller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <atomic>
#include <cmath>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace recordertest;

class RecordingRecoveryTest : public QObject
{
    Q_OBJECT
private slots:
    void leftoversOfAnEarlierRunAreRecovered();
    void leftoverSoundIsPlacedOnTheRecoveredPicture_data();
    void leftoverSoundIsPlacedOnTheRecoveredPicture();
    void leftoverSoundWithoutPictureIsKept();
    void soundOfTheCountdownIsNoRecording_data();
    void soundOfTheCountdownIsNoRecording();
    void recoveryTakesOnlyTheRecordingsOwnFiles();
    void interruptedRecoveryKeepsItsSources();
    void recoveryGoesWhereAFileCanBeWritten();
    void unreadableSegmentIsKeptBesideTheRecovered_data();
    void unreadableSegmentIsKeptBesideTheRecovered();
    void segmentNotReadInTimeWaitsForTheNextStart();
    void damagedSegmentIsReadBehindAnotherHeader();
    void whatTheUserIsTold_data();
    void whatTheUserIsTold();
};

void RecordingRecoveryTest::leftoversOfAnEarlierRunAreRecovered()
{
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    auto ffmpeg = [](const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    auto setOld = [](const QString &path) {
        const timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
        QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
    };
    // A recording cut short: a complete segment, then one whose writer died (its end missing).
    const QString segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_101010");
    QDir().mkpath(segments);
    for (int i = 0; i < 2; ++i)
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                        "-movflags", "+frag_keyframe+empty_moov+default_base_moof", "-frag_duration", "500000", "-f", "mp4",
                        "-y", segments + QStringLiteral("/segment_00%1.mp4").arg(i)}));
    QFile cut(segments + QStringLiteral("/segment_001.mp4"));
    QVERIFY(cut.resize(cut.size() * 2 / 3));
    // Leftovers with nothing in them, a finished output that waited for its save dialog, and
    // the folder of a recording that runs now.
    const QString empty = temp.path() + QStringLiteral("/Skarbo_segments_20240101_111111");
    QDir().mkpath(empty);
    QFile(empty + QStringLiteral("/segment_000.mp4")).open(QIODevice::WriteOnly);
    QFile wav(temp.path() + QStringLiteral("/Skarbo_audio_20240101.wav"));
    QVERIFY(wav.open(QIODevice::WriteOnly) && wav.write(QByteArray(44, '\0')) == 44);
    wav.close();
    const QString finished = temp.path() + QStringLiteral("/Skarbo_temp_20240101_121212.mkv");
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", "1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                    "-y", finished}));
    for (const QString &path : {segments, empty, wav.fileName(), finished})
        setOld(path);
    const QString running = temp.path() + QStringLiteral("/Skarbo_segments_now");
    QDir().mkpath(running);

    // The leftovers were made readable by all; the user now asks for private files.
    QFile::setPermissions(finished, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    const mode_t previousUmask = ::umask(077);
    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(temp.path(), save, QStringLiteral("Skarbo_录屏"), QDateTime::currentDateTime().addSecs(-60));
    ::umask(previousUmask);
    QCOMPARE(result.recovered.size(), 2);
    QCOMPARE(result.removed, 2);
    for (const QString &file : result.recovered) {
        QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("Skarbo_录屏_recovered_")), qPrintable(file));
        QCOMPARE(QFileInfo(file).path(), save);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        QCOMPARE(QString::number(st.st_mode & 0777, 8), QStringLiteral("600"));
    }
    const QString joined = result.recovered.filter(QStringLiteral(".mp4")).value(0);
    const double duration = probe(joined).duration;
    QVERIFY2(duration > 2.5 && duration <= 4.1, qPrintable(QString::number(duration))); // 2 s and most of the cut one
    QCOMPARE(probe(result.recovered.filter(QStringLiteral(".mkv")).value(0)).size, QSize(320, 240));
    QVERIFY(!QFileInfo::exists(segments) && !QFileInfo::exists(empty) && !QFileInfo::exists(wav.fileName()));
    QVERIFY(QFileInfo::exists(running));
}

namespace {
// A WAV file of `seconds` of silence with 0.2 s beeps. `killed`: as a capture that never
// finished leaves it, its sizes still 0 in the header.
struct Beep
{
    double at;
    int frequency;
};
void writeBeepWav(const QString &path, bool floatSamples, int rate, double seconds, const QList<Beep> &beeps, bool killed)
{
    const int channels = 2;
    const int bytesPerSample = floatSamples ? 4 : 2;
    const qint64 frames = qint64(seconds * rate);
    QByteArray data;
    data.reserve(int(frames * channels * bytesPerSample));
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        double v = 0.0;
        for (const Beep &b : beeps) {
            if (t >= b.at && t < b.at + 0.2)
                v = 0.5 * std::sin(2 * M_PI * b.frequency * (t - b.at));
        }
        for (int c = 0; c < channels; ++c) {
            if (floatSamples) {
                const float f = float(v);
                data.append(reinterpret_cast<const char *>(&f), 4);
            } else {
                const qint16 s = qint16(v * 32767);
                data.append(reinterpret_cast<const char *>(&s), 2);
            }
        }
    }
    QByteArray header;
    auto u32 = [&header](quint32 v) { header.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&header](quint16 v) { header.append(reinterpret_cast<const char *>(&v), 2); };
    header.append("RIFF");
    u32(killed ? 0 : quint32(36 + data.size()));
    header.append("WAVEfmt ");
    u32(16);
    u16(floatSamples ? 3 : 1);
    u16(channels);
    u32(quint32(rate));
    u32(quint32(rate * channels * bytesPerSample));
    u16(quint16(channels * bytesPerSample));
    u16(quint16(bytesPerSample * 8));
    header.append("data");
    u32(killed ? 0 : quint32(data.size()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + data);
}

// The time (s) at which a tone first sounds in a file's audio, in 10 ms steps; -1 if never.
double toneOnset(const QString &path, int frequency)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-af"),
                                       // From the file's time 0 on, whenever its sound starts.
                                       QStringLiteral("aresample=async=1:first_pts=0"), QStringLiteral("-ac"),
                                       QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("16000"),
                                       QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-")});
    p.waitForFinished(60000);
    const QByteArray raw = p.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const float *>(raw.constData());
    const int count = int(raw.size() / 4);
    const int window = 320; // 20 ms
    const double w = 2.0 * M_PI * frequency / 16000.0;
    for (int from = 0; from + window <= count; from += 160) {
        double s1 = 0, s2 = 0;
        for (int i = from; i < from + window; ++i) {
            const double s0 = samples[i] + 2.0 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double level = 2.0 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2)) / window;
        if (level > 0.1)
            return (from + window / 2) / 16000.0;
    }
    return -1;
}

bool runFfmpeg(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// Segments as the encoder writes them (fragmented MP4), `count` of `seconds` each.
void writeSegments(const QString &folder, int count, double seconds)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i)
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", QString::number(seconds), "-c:v",
                           "libx264", "-pix_fmt", "yuv420p", "-movflags", "+frag_keyframe+empty_moov+default_base_moof",
                           "-frag_duration", "200000", "-f", "mp4", "-y",
                           folder + QStringLiteral("/segment_%1.mp4").arg(i, 3, 10, QLatin1Char('0'))}));
}

void makeOld(const QString &path)
{
    const timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
}

// One field of the first sound stream, as ffprobe reports it ("" when there is none).
QString soundStreamField(const QString &path, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                        QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                                        QStringLiteral("stream=") + field, QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    p.waitForFinished(20000);
    return QString::fromLatin1(p.readAllStandardOutput().trimmed());
}

QString soundCodec(const QString &path)
{
    return soundStreamField(path, QStringLiteral("codec_name"));
}

double audioDuration(const QString &path)
{
    const QString out = soundStreamField(path, QStringLiteral("duration"));
    return out.isEmpty() ? -1 : out.toDouble();
}
} // namespace

// The sound a killed recording left beside its segments is put to the recovered picture where
// the finish would have put it: the description tells when each file's first sample was heard
// against the video's first frame, and which stretches (pauses) a capture process recorded
// that the video left out.
void RecordingRecoveryTest::leftoverSoundIsPlacedOnTheRecoveredPicture_data()
{
    QTest::addColumn<bool>("both");
    QTest::newRow("one file, with a pause cut out") << false;
    QTest::newRow("system sound and microphone") << true;
}

void RecordingRecoveryTest::leftoverSoundIsPlacedOnTheRecoveredPicture()
{
    QFETCH(bool, both);
    using RecordingDescription::Sound;
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    const QString segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_101010");
    writeSegments(segments, 2, 3.0); // 6 s of picture

    RecordingDescription::Description d;
    d.videoOriginMs = 67; // the first frame was due one tick after the clock started
    d.frameRate = 15;
    d.systemVolume = 100;
    d.micVolume = 100;
    // Where each beep must sound in the recovered file (s), and where a placement that ignored
    // the description would put it.
    struct Expect
    {
        int frequency;
        double at;
    };
    QList<Expect> expected;
    QStringList sounds;
    if (!both) {
        // Heard from 1.5 s of the recording clock on; paused from 3 s to 4 s while the capture
        // went on. Beeps at 1.0 s and 3.0 s of the file: 2.433 s, and 4.5 s of the clock which
        // lies 1 s after the pause, so 3.433 s of the video (4.433 s without the cut, 1.0 and
        // 3.0 s without the start).
        const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
        writeBeepWav(wav, false, 44100, 6.0, {{1.0, 1000}, {3.0, 1500}}, true);
        d.sounds.append(Sound{QFileInfo(wav).fileName(), Sound::Single, 1500, {{3000, 4000}}});
        expected = {{1000, 2.433}, {1500, 3.433}};
        sounds << wav;
    } else {
        // The loopback capture (float, 48 kHz, no cuts) from 0.8 s, the microphone from 2.2 s.
        const QString system = temp.path() + QStringLiteral("/Skarbo_audio_system_20240101_101010.wav");
        const QString mic = temp.path() + QStringLiteral("/Skarbo_audio_mic_20240101_101010.wav");
        writeBeepWav(system, true, 48000, 5.5, {{1.0, 1000}}, true);
        writeBeepWav(mic, false, 44100, 3.5, {{0.5, 1500}}, true);
        d.sounds.append(Sound{QFileInfo(system).fileName(), Sound::System, 800, {}});
        d.sounds.append(Sound{QFileInfo(mic).fileName(), Sound::Microphone, 2200, {}});
        expected = {{1000, 1.733}, {1500, 2.633}};
        sounds << system << mic;
    }
    QVERIFY(RecordingDescription::write(segments, d));
    // The sound encoded beside the file while recording, never finished.
    const QString follower = QFileInfo(sounds.first()).path() + QLatin1Char('/') + QFileInfo(sounds.first()).completeBaseName()
                             + QStringLiteral(".m4a");
    QFile(follower).open(QIODevice::WriteOnly);
    for (const QString &path : QStringList{segments, follower} + sounds)
        makeOld(path);

    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(temp.path(), save, QStringLiteral("Skarbo_录屏"), QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(result.recovered.size(), 1);
    const QString file = result.recovered.first();
    QVERIFY(file.endsWith(QStringLiteral(".mp4")));
    const double duration = probe(file).duration;
    QVERIFY2(qAbs(duration - 6.0) < 0.3, qPrintable(QString::number(duration)));
    QCOMPARE(soundCodec(file), QStringLiteral("aac"));
    for (const Expect &e : expected) {
        const double at = toneOnset(file, e.frequency);
        QVERIFY2(qAbs(at - e.at) < 0.06, qPrintable(QStringLiteral("%1 Hz at %2 s, expected %3 s").arg(e.frequency).arg(at).arg(e.at)));
    }
    // Everything the recording left is gone once the recovered file is in place.
    QVERIFY(!QFileInfo::exists(segments));
    QVERIFY(!QFileInfo::exists(follower));
    for (const QString &path : std::as_const(sounds))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
}

// Sound whose picture is lost is kept on its own in the save folder; a recovery that cannot
// write keeps every leftover for the next start.
void RecordingRecoveryTest::leftoverSoundWithoutPictureIsKept()
{
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    // Killed during its first moment: no segment holds a frame, the sound file does.
    const QString segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_101010");
    QDir().mkpath(segments);
    QFile(segments + QStringLiteral("/segment_000.mp4")).open(QIODevice::WriteOnly);
    const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    writeBeepWav(wav, true, 48000, 3.0, {{2.0, 1000}}, true);
    RecordingDescription::Description d;
    d.sounds.append(RecordingDescription::Sound{QFileInfo(wav).fileName(), RecordingDescription::Sound::Single, 400,
                                                {{1000, 1500}}});
    QVERIFY(RecordingDescription::write(segments, d));
    // A sound file no description names (a recording of an older version).
    const QString loose = temp.path() + QStringLiteral("/Skarbo_audio_mic_20230101_090909.wav");
    writeBeepWav(loose, false, 44100, 2.0, {{0.5, 1500}}, false);
    for (const QString &path : {segments, wav, loose})
        makeOld(path);

    // The save folder cannot be made (a file stands in its place): nothing is lost.
    QFile blocker(save);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(temp.path(), save, QString(), QDateTime::currentDateTime().addSecs(-60));
    QVERIFY(result.recovered.isEmpty());
    for (const QString &path : {segments + QStringLiteral("/recording.json"), wav, loose})
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));

    QVERIFY(QFile::remove(save));
    result = RecordingRecovery::recoverLeftovers(temp.path(), save, QString(), QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(result.recovered.size(), 2);
    for (const QString &file : result.recovered) {
        QVERIFY2(file.endsWith(QStringLiteral(".m4a")) && QFileInfo(file).path() == save, qPrintable(file));
        QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("Skarbo_recovered_")), qPrintable(file));
    }
    // The described file lost its paused half second: its beep at 2.0 s sounds at 1.5 s.
    QString kept = result.recovered.at(0);
    QString keptLoose = result.recovered.at(1);
    if (toneOnset(kept, 1000) < 0)
        std::swap(kept, keptLoose);
    const double at = toneOnset(kept, 1000);
    QVERIFY2(qAbs(at - 1.5) < 0.06, qPrintable(QString::number(at)));
    QVERIFY2(qAbs(audioDuration(kept) - 2.5) < 0.1, qPrintable(QString::number(audioDuration(kept))));
    const double looseAt = toneOnset(keptLoose, 1500);
    QVERIFY2(qAbs(looseAt - 0.5) < 0.06, qPrintable(QString::number(looseAt)));
    QVERIFY(!QFileInfo::exists(segments) && !QFileInfo::exists(wav) && !QFileInfo::exists(loose));
}

// What a recording killed during its countdown leaves (its sound captures started before the
// countdown's end) is removed without a word; a segment that holds a picture is a recording
// whatever its description says (it could not be rewritten at the start).
void RecordingRecoveryTest::soundOfTheCountdownIsNoRecording_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("killed during the countdown") << false;
    QTest::newRow("a picture was recorded") << true;
}

void RecordingRecoveryTest::soundOfTheCountdownIsNoRecording()
{
    QFETCH(bool, picture);
    using RecordingDescription::Sound;
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    const QString segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_101010");
    writeSegments(segments, 1, 2.0);
    if (!picture) {
        // The encoder writes its segment's header before the first frame: that is all there is.
        QFile segment(segments + QStringLiteral("/segment_000.mp4"));
        QVERIFY(segment.open(QIODevice::ReadWrite));
        const qsizetype fragment = segment.readAll().indexOf("moof");
        QVERIFY(fragment > 8);
        QVERIFY(segment.resize(fragment - 4));
    }
    const QString system = temp.path() + QStringLiteral("/Skarbo_audio_system_20240101_101010.wav");
    const QString mic = temp.path() + QStringLiteral("/Skarbo_audio_mic_20240101_101010.wav");
    writeBeepWav(system, true, 48000, 1.5, {{0.5, 1000}}, true);
    writeBeepWav(mic, false, 44100, 1.2, {{0.5, 1500}}, true);
    RecordingDescription::Description d;
    d.started = false;
    d.sounds = {Sound{QFileInfo(system).fileName(), Sound::System, 0, {}, 0},
                Sound{QFileInfo(mic).fileName(), Sound::Microphone, 0, {}, 0}};
    QVERIFY(RecordingDescription::write(segments, d));
    QVERIFY(!RecordingDescription::read(segments)->started);
    for (const QString &path : {segments, system, mic})
        makeOld(path);

    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(temp.path(), save, QStringLiteral("Skarbo_录屏"), QDateTime::currentDateTime().addSecs(-60));
    if (picture) {
        QCOMPARE(result.recovered.size(), 1);
        QVERIFY(result.recovered.first().endsWith(QStringLiteral(".mp4")));
    } else {
        // Nothing to tell the user of: no file made, nothing kept for later.
        QVERIFY(result.recovered.isEmpty() && result.left.isEmpty() && result.damaged.isEmpty()
                && result.postponed.isEmpty());
        QVERIFY(!QFileInfo::exists(save));
    }
    for (const QString &path : {segments, system, mic})
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
}

namespace {
QString modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QString::number(st.st_mode & 0777, 8);
}

// A killed recording: two segments of `seconds` each, the second one cut off, and the sound its
// description names.
QString leaveKilledRecording(const QString &temp, double seconds)
{
    const QString segments = temp + QStringLiteral("/Skarbo_segments_20240101_101010");
    writeSegments(segments, 2, seconds);
    QFile cut(segments + QStringLiteral("/segment_001.mp4"));
    cut.resize(cut.size() * 3 / 4);
    const QString wav = temp + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    writeBeepWav(wav, false, 44100, 2 * seconds, {{1.0, 1000}}, true);
    RecordingDescription::Description d;
    d.sounds.append(RecordingDescription::Sound{QFileInfo(wav).fileName(), RecordingDescription::Sound::Single, 0, {},
                                                RecordingDescription::fileIdOf(wav)});
    RecordingDescription::write(segments, d);
    makeOld(wav);
    makeOld(segments);
    return segments;
}

// Two 6-s segments as the encoder writes them (a key frame every 2 s, a fragment every 0.2 s),
// the second with its first kilobyte lost, as a power cut leaves it.
QString leaveDamagedStart(const QString &temp)
{
    const QString segments = temp + QStringLiteral("/Skarbo_segments_20240101_131313");
    QDir().mkpath(segments);
    for (int i = 0; i < 2; ++i)
        runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", "6", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g",
                   "30", "-movflags", "+frag_keyframe+empty_moov+default_base_moof", "-frag_duration", "200000", "-f", "mp4",
                   "-y", segments + QStringLiteral("/segment_00%1.mp4").arg(i)});
    QFile damaged(segments + QStringLiteral("/segment_001.mp4"));
    if (damaged.open(QIODevice::ReadWrite))
        damaged.write(QByteArray(1024, '\0'));
    damaged.close();
    makeOld(segments);
    return segments;
}

// An ffprobe in `folder` that never answers for a second segment, and the real one otherwise.
void writeHangingProbe(const QString &folder)
{
    QFile script(folder + QStringLiteral("/ffprobe"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncase \"$*\" in *segment_001*) exec sleep 60;; esac\nexec \""
                 + QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("ffprobe"))) + "\" \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}
} // namespace

// The recovery works on what the recorder wrote and on nothing else: a link in the temporary
// folder is neither followed (the file it names keeps its mode and stays where it is) nor
// announced as a recovered recording, a linked segment folder is not emptied, and a description
// that names another recording's file (or a sound file that is not the one described) does not
// make the recovery consume it.
void RecordingRecoveryTest::recoveryTakesOnlyTheRecordingsOwnFiles()
{
    QTemporaryDir temp;
    QTemporaryDir outside;
    const QString save = temp.path() + QStringLiteral("/saved");
    // A private video of the user's elsewhere, and links to it and to a folder of the user's.
    const QString privateVideo = outside.path() + QStringLiteral("/private.mp4");
    QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=15", "-t", "1", "-c:v", "libx264", "-pix_fmt",
                       "yuv420p", "-y", privateVideo}));
    QVERIFY(QFile::setPermissions(privateVideo, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString linkedVideo = temp.path() + QStringLiteral("/Skarbo_temp_20240101_000000.mp4");
    QVERIFY(QFile::link(privateVideo, linkedVideo));
    const QString userFolder = outside.path() + QStringLiteral("/folder");
    writeSegments(userFolder, 1, 1.0);
    const QString linkedFolder = temp.path() + QStringLiteral("/Skarbo_segments_20240101_090909");
    QVERIFY(QFile::link(userFolder, linkedFolder));

    // Another recording's finished output, waiting for its save dialog.
    const QString other = temp.path() + QStringLiteral("/Skarbo_temp_20240101_111111.mp4");
    QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=352x288:rate=15", "-t", "1", "-c:v", "libx264", "-pix_fmt",
                       "yuv420p", "-y", other}));
    // A recording whose description names that output, and a sound file that is not the one
    // that was described (another file took its name).
    const QString segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_101010");
    writeSegments(segments, 2, 1.0);
    const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    writeBeepWav(wav, false, 44100, 2.0, {{0.5, 1000}}, false);
    RecordingDescription::Description d;
    d.sounds.append(RecordingDescription::Sound{QFileInfo(other).fileName(), RecordingDescription::Sound::System, 0, {}, 0});
    d.sounds.append(RecordingDescription::Sound{QFileInfo(wav).fileName(), RecordingDescription::Sound::Microphone, 0, {},
                                                RecordingDescription::fileIdOf(wav) + 1});
    QVERIFY(RecordingDescription::write(segments, d));
    // All of it older than this run.
    for (const QString &path : {privateVideo, userFolder, other, segments, wav})
        makeOld(path);

    const mode_t previousUmask = ::umask(022);
    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(temp.path(), save, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60));
    ::umask(previousUmask);

    QCOMPARE(modeOf(privateVideo), QStringLiteral("600"));
    QVERIFY(QFileInfo(linkedVideo).isSymLink());
    QVERIFY(QFileInfo::exists(userFolder + QStringLiteral("/segment_000.mp4")));
    QVERIFY(QFileInfo(linkedFolder).isSymLink());
    // The recording's picture (without the sound that was not its own), the other recording
    // whole, and the sound file kept on its own.
    QCOMPARE(result.recovered.size(), 3);
    QStringList sizes;
    for (const QString &file : result.recovered) {
        QVERIFY2(!QFileInfo(file).isSymLink() && QFileInfo(file).path() == save, qPrintable(file));
        if (file.endsWith(QStringLiteral(".m4a")))
            QVERIFY2(toneOnset(file, 1000) >= 0, qPrintable(file));
        else
            sizes << QStringLiteral("%1x%2 %3").arg(probe(file).size.width()).arg(probe(file).size.height()).arg(soundCodec(file));
    }
    sizes.sort();
    QCOMPARE(sizes, QStringList({QStringLiteral("320x240 "), QStringLiteral("352x288 ")}));
    QVERIFY(!QFileInfo::exists(other) && !QFileInfo::exists(segments) && !QFileInfo::exists(wav));
}

// A recovery ended by the quit (or by the program's end) leaves every source where it was and
// nothing half made: the next start recovers the recording whole, and a file that decodes to
// its end. A folder that another recovery holds is left to it.
void RecordingRecoveryTest::interruptedRecoveryKeepsItsSources()
{
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    const QString segments = leaveKilledRecording(temp.path(), 5.0);
    const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    const RecordingRecovery::Request request{{temp.path()}, {save}, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60)};
    const QStringList sources{segments + QStringLiteral("/segment_000.mp4"), segments + QStringLiteral("/segment_001.mp4"),
                              segments + QStringLiteral("/recording.json"), wav};

    {
        // Another instance's recovery holds the folder.
        QLockFile other(temp.path() + QStringLiteral("/.recovery.lock"));
        QVERIFY(other.tryLock(0));
        const RecordingRecovery::Result result = RecordingRecovery::recoverLeftovers(request);
        QVERIFY(result.recovered.isEmpty() && result.left.isEmpty());
        for (const QString &path : sources)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    // Ended once it has begun to make the recovered file.
    std::atomic_bool cancel(false);
    QFuture<RecordingRecovery::Result> run = QtConcurrent::run([&] { return RecordingRecovery::recoverLeftovers(request, &cancel); });
    auto scratchFiles = [&] {
        int n = 0;
        for (const QString &dir : QDir(temp.path()).entryList({QStringLiteral(".recovery-*")}, QDir::Dirs | QDir::Hidden))
            n += QDir(temp.path() + QLatin1Char('/') + dir).entryList(QDir::Files).size();
        return n;
    };
    QVERIFY(QTest::qWaitFor([&] { return scratchFiles() > 0 || run.isFinished(); }, 60000));
    cancel = true;
    QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), 10000);
    const RecordingRecovery::Result ended = run.result();
    QVERIFY(ended.cancelled);
    QVERIFY(ended.recovered.isEmpty() && ended.left.isEmpty());
    QVERIFY(QDir(save).entryList(QDir::Files).isEmpty());
    for (const QString &path : sources)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(scratchFiles(), 0);

    // What a recovery killed with the program left in its own folder does not count.
    QDir().mkpath(temp.path() + QStringLiteral("/.recovery-AbC123"));
    QFile stale(temp.path() + QStringLiteral("/.recovery-AbC123/1_recovered.mp4"));
    QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write(QByteArray(4096, 'x')) == 4096);
    stale.close();
    const RecordingRecovery::Result result = RecordingRecovery::recoverLeftovers(request);
    QCOMPARE(result.recovered.size(), 1);
    const QString file = result.recovered.first();
    QCOMPARE(soundCodec(file), QStringLiteral("aac"));
    QVERIFY2(probe(file).duration > 8.0, qPrintable(QString::number(probe(file).duration)));
    QCOMPARE(decodeErrors(file), QString());
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("saved")}));
}

// A save folder that cannot take the recovered file (read-only, as a stick that came back
// read-only) sends it on, as a save does, to the next folder that can; when none can, the
// leftovers are named as kept for later.
void RecordingRecoveryTest::recoveryGoesWhereAFileCanBeWritten()
{
    QTemporaryDir temp;
    skarbo::test::TmpfsMount readOnly(temp.path() + QStringLiteral("/stick"), QStringLiteral("ro,size=1m"));
    if (!readOnly.isMounted())
        QSKIP("mounting a read-only folder needs root");
    const QString videos = temp.path() + QStringLiteral("/videos");
    const QString segments = leaveKilledRecording(temp.path(), 2.0);
    const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);

    RecordingRecovery::Result result = RecordingRecovery::recoverLeftovers({{temp.path()}, {readOnly.path()}, {}, before});
    QVERIFY(result.recovered.isEmpty());
    QCOMPARE(result.left, QStringList({segments, wav}));
    QVERIFY(QFileInfo::exists(segments + QStringLiteral("/recording.json")) && QFileInfo::exists(wav));

    result = RecordingRecovery::recoverLeftovers({{temp.path()}, {readOnly.path(), videos}, {}, before});
    QCOMPARE(result.recovered.size(), 1);
    QCOMPARE(QFileInfo(result.recovered.first()).path(), videos);
    QCOMPARE(soundCodec(result.recovered.first()), QStringLiteral("aac"));
    QVERIFY(result.left.isEmpty());
    QVERIFY(!QFileInfo::exists(segments) && !QFileInfo::exists(wav));
}

// A segment that cannot be read (its header lost to a power cut, and no key frame in what is
// left of it) is never thrown away: it goes, byte for byte, beside what was recovered, under a
// name that says it could not be read; the rest of the recording is recovered as before.
void RecordingRecoveryTest::unreadableSegmentIsKeptBesideTheRecovered_data()
{
    QTest::addColumn<bool>("firstReadable");
    QTest::newRow("the second of two") << true;
    QTest::newRow("the only one") << false;
}

void RecordingRecoveryTest::unreadableSegmentIsKeptBesideTheRecovered()
{
    QFETCH(bool, firstReadable);
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    QString segments;
    QString damaged;
    if (firstReadable) {
        segments = leaveKilledRecording(temp.path(), 3.0);
        damaged = segments + QStringLiteral("/segment_001.mp4");
    } else {
        segments = temp.path() + QStringLiteral("/Skarbo_segments_20240101_121212");
        writeSegments(segments, 1, 3.0);
        damaged = segments + QStringLiteral("/segment_000.mp4");
    }
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write(QByteArray(1024, '\0')) == 1024);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    makeOld(segments);

    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers({{temp.path()}, {save}, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60)});
    QCOMPARE(result.recovered.size(), firstReadable ? 1 : 0);
    if (firstReadable) {
        const double duration = probe(result.recovered.first()).duration;
        QVERIFY2(duration > 2.5 && duration < 4.0, qPrintable(QString::number(duration)));
        QCOMPARE(soundCodec(result.recovered.first()), QStringLiteral("aac"));
    }
    QCOMPARE(result.damaged.size(), 1);
    const QFileInfo kept(result.damaged.first());
    QCOMPARE(kept.path(), save);
    QVERIFY2(kept.fileName().startsWith(QStringLiteral("rec_recovered_"))
                 && kept.fileName().endsWith(firstReadable ? QStringLiteral("_part2_unreadable.mp4")
                                                           : QStringLiteral("_part1_unreadable.mp4")),
             qPrintable(kept.fileName()));
    QFile keptFile(kept.filePath());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), bytes);
    QCOMPARE(result.removed, 0);
    QVERIFY(result.left.isEmpty() && result.postponed.isEmpty());
    QVERIFY(!QFileInfo::exists(segments));
}

// A segment that ffprobe does not read in time (a loaded machine) is not an unreadable one:
// nothing of that recording is recovered or removed now, and the next start recovers it whole.
void RecordingRecoveryTest::segmentNotReadInTimeWaitsForTheNextStart()
{
    QTemporaryDir temp;
    QTemporaryDir tools;
    const QString save = temp.path() + QStringLiteral("/saved");
    const QString segments = leaveKilledRecording(temp.path(), 2.0);
    const QString wav = temp.path() + QStringLiteral("/Skarbo_audio_20240101_101010.wav");
    writeHangingProbe(tools.path());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
    RecordingRecovery::Request request{{temp.path()}, {save}, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60)};
    request.probeTimeoutMs = 1500;
    RecordingRecovery::Result result = RecordingRecovery::recoverLeftovers(request);
    qputenv("PATH", path);
    QCOMPARE(result.postponed, QStringList{segments});
    QVERIFY(result.recovered.isEmpty() && result.damaged.isEmpty() && result.left.isEmpty());
    QCOMPARE(result.removed, 0);
    for (const QString &source : {segments + QStringLiteral("/segment_000.mp4"), segments + QStringLiteral("/segment_001.mp4"),
                                  segments + QStringLiteral("/recording.json"), wav})
        QVERIFY2(QFileInfo::exists(source), qPrintable(source));
    QVERIFY(!QFileInfo::exists(save) || QDir(save).isEmpty());

    // The next start, with an ffprobe that answers in the usual time.
    request.probeTimeoutMs = RecordingRecovery::Request().probeTimeoutMs;
    result = RecordingRecovery::recoverLeftovers(request);
    QCOMPARE(result.recovered.size(), 1);
    QVERIFY(result.postponed.isEmpty() && result.damaged.isEmpty());
    QVERIFY2(probe(result.recovered.first()).duration > 3.0, qPrintable(QString::number(probe(result.recovered.first()).duration)));
    QVERIFY(!QFileInfo::exists(segments) && !QFileInfo::exists(wav));
}

// A damaged segment whose later fragments are intact is read behind the header of another
// segment of the recording, from its first key frame on: the recording is recovered whole but
// for what came before that key frame, and decodes cleanly.
void RecordingRecoveryTest::damagedSegmentIsReadBehindAnotherHeader()
{
    QTemporaryDir temp;
    const QString save = temp.path() + QStringLiteral("/saved");
    const QString segments = leaveDamagedStart(temp.path());
    QVERIFY(QFileInfo::exists(segments + QStringLiteral("/segment_001.mp4")));

    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers({{temp.path()}, {save}, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60)});
    QCOMPARE(result.recovered.size(), 1);
    QVERIFY(result.damaged.isEmpty() && result.left.isEmpty());
    const double duration = probe(result.recovered.first()).duration;
    QVERIFY2(duration > 9.7 && duration < 10.3, qPrintable(QString::number(duration))); // 6 s, and 4 of the damaged 6
    QCOMPARE(decodeErrors(result.recovered.first()), QString());
    QVERIFY(!QFileInfo::exists(segments));
}

// What the user hears of a recovery, start after start: every file placed exactly once (also
// when the program ended before the recovery did, and so before it could tell), how much of a
// recording is missing, and a recording that waits for the next start once. Each start's
// messages are given as "title: what the text says" (a pattern), "" when nothing is told.
void RecordingRecoveryTest::whatTheUserIsTold_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("firstStartEndsMidway");
    QTest::addColumn<QStringList>("toldPerStart");
    QTest::newRow("all placed") << "two recordings" << false
                                << QStringList{"已恢复中断的录制: 已恢复并保存到：\\n.*_recovered_.*\\.mp4"};
    QTest::newRow("program ended midway, told next start")
        << "two recordings" << true << QStringList{"", "已恢复中断的录制: 已恢复并保存到"};
    QTest::newRow("part missing") << "damaged start" << false
                                  << QStringList{"中断的录制只恢复了一部分: 缺少一部分：\\n.*\\.mp4（录制了 1[12]\\.\\d 秒，其中约 [12]\\.\\d 秒已损坏"};
    QTest::newRow("postponed, told once")
        << "slow probe" << false
        << QStringList{"中断的录制将在下次启动时恢复: 将在下次启动程序时恢复.*\\n.*Skarbo_segments_",
                       "中断的录制只恢复了一部分: 已恢复并保存到.*两次启动时都没能及时读取，已按原样保存到：\\n.*_part2_unreadable\\.mp4", ""};
}

void RecordingRecoveryTest::whatTheUserIsTold()
{
    QFETCH(QString, fixture);
    QFETCH(bool, firstStartEndsMidway);
    QFETCH(QStringList, toldPerStart);
    QTemporaryDir temp;
    QTemporaryDir tools;
    const QString save = temp.path() + QStringLiteral("/saved");
    RecordingRecovery::Request request{{temp.path()}, {save}, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(-60)};
    request.journal = temp.path() + QStringLiteral("/profile/recovery-notices.json");
    const QByteArray path = qgetenv("PATH");
    if (fixture == QLatin1String("two recordings")) {
        for (const char *name : {"/Skarbo_segments_20240101_101010", "/Skarbo_segments_20240101_111111"}) {
            writeSegments(temp.path() + QLatin1String(name), 1, 2.0);
            makeOld(temp.path() + QLatin1String(name));
        }
    } else if (fixture == QLatin1String("damaged start")) {
        // What came before the first key frame behind the damage is lost.
        leaveDamagedStart(temp.path());
    } else {
        // An ffprobe that never answers for the second segment, at every start.
        leaveKilledRecording(temp.path(), 2.0);
        writeHangingProbe(tools.path());
        qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
        request.probeTimeoutMs = 1500;
    }

    QStringList placed;   // every file any start put in place
    QStringList toldText; // every message's text, of all starts
    for (int start = 0; start < toldPerStart.size(); ++start) {
        const bool endsMidway = firstStartEndsMidway && start == 0;
        QList<RecoveryNotice> told;
        // A program that ends midway never gets to show its messages.
        RecoveryTeller teller(request.journal, [&](const RecoveryNotice &n) { told << n; return true; }, 0);
        std::atomic_bool cancel(false);
        if (!endsMidway) {
            teller.tellPlaced();
            QCoreApplication::processEvents();
        }
        const RecordingRecovery::Result result = RecordingRecovery::recoverLeftovers(request, &cancel, [&] {
            if (endsMidway) {
                cancel = true;
                return;
            }
            teller.tellPlaced();
            QCoreApplication::processEvents();
        });
        QCOMPARE(result.cancelled, endsMidway);
        if (!endsMidway) {
            teller.tellFinished(result);
            QCoreApplication::processEvents();
        }
        placed += result.recovered + result.damaged;

        QStringList titles;
        QStringList texts;
        for (const RecoveryNotice &n : told) {
            titles << n.title;
            texts << n.text;
        }
        toldText += texts;
        const QString expected = toldPerStart.at(start);
        if (expected.isEmpty()) {
            QVERIFY2(told.isEmpty(), qPrintable(QStringLiteral("start %1 told: ").arg(start + 1) + texts.join(QLatin1Char('|'))));
            continue;
        }
        const QString title = expected.section(QStringLiteral(": "), 0, 0);
        const QString pattern = expected.section(QStringLiteral(": "), 1);
        QVERIFY2(titles.contains(title), qPrintable(QStringLiteral("start %1: ").arg(start + 1) + titles.join(QLatin1Char('|'))));
        QVERIFY2(texts.join(QLatin1Char('\n')).contains(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(QStringLiteral("start %1: ").arg(start + 1) + texts.join(QLatin1Char('|'))));
    }
    qputenv("PATH", path);

    QVERIFY(!placed.isEmpty());
    const QString all = toldText.join(QLatin1Char('\n'));
    for (const QString &file : std::as_const(placed)) {
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY2(all.count(QDir::toNativeSeparators(file)) == 1, qPrintable(file + QStringLiteral(" told: ") + all));
    }
    QVERIFY(all.count(QStringLiteral("下次启动程序时恢复")) <= 1);
    QVERIFY(RecoveryJournal::untold(request.journal).isEmpty());
}

SKARBO_TEST_MAIN(RecordingRecoveryTest)
#include "tst_recordingrecovery.moc"
