// The sound encoded while it is recorded, and the one-pass copy that puts it beside the video:
// the WAV layouts the follower reads, a file followed as it grows (every sample in the result),
// an encoder that cannot run, and the copy's command line, run on real segments.
#include "support/TestMain.h"

#include "recording/FinishCommands.h"
#include "recording/FollowingSoundEncoder.h"
#include "recording/WavFileWriter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c(id, 4);
    c.resize(8);
    qToLittleEndian<quint32>(quint32(body.size()), c.data() + 4);
    return c + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray fmtBody(int tag, int channels, int rate, int bits, bool extensible = false)
{
    QByteArray b(extensible ? 40 : 16, '\0');
    const int align = channels * bits / 8;
    qToLittleEndian<quint16>(quint16(extensible ? 0xFFFE : tag), b.data());
    qToLittleEndian<quint16>(quint16(channels), b.data() + 2);
    qToLittleEndian<quint32>(quint32(rate), b.data() + 4);
    qToLittleEndian<quint32>(quint32(rate * align), b.data() + 8);
    qToLittleEndian<quint16>(quint16(align), b.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), b.data() + 14);
    if (extensible) {
        qToLittleEndian<quint16>(22, b.data() + 16);
        qToLittleEndian<quint16>(quint16(tag), b.data() + 24);
    }
    return b;
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray h("RIFF\0\0\0\0WAVE", 12);
    return h + chunks;
}

QString probe(const QString &file, const QString &entries, const QString &stream = QStringLiteral("a:0"))
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                        stream, QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                                        QStringLiteral("csv=p=0"), file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Stereo 16-bit samples of a 1000 Hz tone at 44100 Hz, `frames` of them from frame `from` on.
QByteArray tone(int from, int frames)
{
    QByteArray data(frames * 4, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * 1000.0 * (from + i) / 44100.0));
        qToLittleEndian<qint16>(v, data.data() + 4 * i);
        qToLittleEndian<qint16>(v, data.data() + 4 * i + 2);
    }
    return data;
}
} // namespace

Q_DECLARE_METATYPE(std::optional<FollowingSoundEncoder::Format>)

class SoundFollowingTest : public QObject
{
    Q_OBJECT
private slots:
    void headers_data();
    void headers();
    void followsAGrowingFileToItsLastSample();
    void encoderThatCannotRunFails();
    void copyMuxCommandLines();
    void copyMuxJoinsSegmentsAndPlacesTheSound();
};

void SoundFollowingTest::headers_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("sampleFormat"); // empty: no format yet
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("dataOffset");

    QTest::newRow("loopback capture: float, 44 bytes")
        << WavFileWriter::header(WavFileWriter::IeeeFloat, 2, 48000, 32, 0) << "f32le" << 48000 << 2 << 44;
    QTest::newRow("ffmpeg: 18-byte fmt and a LIST chunk before the data")
        << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + QByteArray(2, '\0')) + chunk("LIST", QByteArray("INFOISFT\x0e\0\0\0Lavf59.27.100\0", 26))
                + chunk("data", QByteArray()))
        << "s16le" << 44100 << 2 << 12 + 26 + 34 + 8;
    QTest::newRow("extensible 24-bit") << riff(chunk("fmt ", fmtBody(1, 2, 96000, 24, true)) + chunk("data", QByteArray()))
                                       << "s24le" << 96000 << 2 << 12 + 48 + 8;
    QTest::newRow("data before its format") << riff(chunk("data", QByteArray()) + chunk("fmt ", fmtBody(1, 2, 44100, 16)))
                                            << "" << 0 << 0 << 0;
    QTest::newRow("header still being written") << WavFileWriter::header(WavFileWriter::Pcm, 2, 44100, 16, 0).left(30)
                                                << "" << 0 << 0 << 0;
    QTest::newRow("compressed samples") << riff(chunk("fmt ", fmtBody(2, 2, 44100, 4)) + chunk("data", QByteArray()))
                                        << "" << 0 << 0 << 0;
    QTest::newRow("not a WAV file") << QByteArray("ID3\x04\0\0\0\0\0\0 an mp3 file", 22) << "" << 0 << 0 << 0;
}

void SoundFollowingTest::headers()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, sampleFormat);
    const auto format = FollowingSoundEncoder::parseHeader(head);
    if (sampleFormat.isEmpty()) {
        QVERIFY(!format);
        return;
    }
    QVERIFY(format);
    QCOMPARE(format->sampleFormat, sampleFormat);
    QTEST(format->sampleRate, "rate");
    QTEST(format->channels, "channels");
    QTEST(int(format->dataOffset), "dataOffset");
}

void SoundFollowingTest::followsAGrowingFileToItsLastSample()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("sound.wav"));
    const QString m4a = dir.filePath(QStringLiteral("sound.m4a"));
    // Written unbuffered, so that what the writer wrote is in the file at once.
    QFile writer(wav);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(writer.write(WavFileWriter::header(WavFileWriter::Pcm, 2, 44100, 16, 0)) == 44);
    FollowingSoundEncoder follower(QStringLiteral("ffmpeg"), wav, m4a);
    follower.start();

    // Three seconds written in steps; the follower takes each step while the file grows.
    int frames = 0;
    for (int step = 0; step < 6; ++step) {
        const int count = step == 5 ? 22050 + 7 : 22050; // the last step ends off a whole AAC frame
        QVERIFY(writer.write(tone(frames, count)) == count * 4);
        frames += count;
        if (step < 5)
            QTRY_COMPARE_WITH_TIMEOUT(follower.bytesFed(), qint64(frames) * 4, 5000);
    }
    // Half a sample frame that the writer never completed is no sound.
    QVERIFY(writer.write(QByteArray(2, '\x7f')) == 2);
    QVERIFY(writer.seek(0));
    QVERIFY(writer.write(WavFileWriter::header(WavFileWriter::Pcm, 2, 44100, 16, quint64(frames) * 4 + 2)) == 44);
    writer.close();
    QVERIFY(follower.finish(10000));
    QCOMPARE(follower.bytesFed(), qint64(frames) * 4);

    // Every sample is in the result, resampled to 48000 Hz: the duration to the sample frame.
    QCOMPARE(probe(m4a, QStringLiteral("stream=codec_name,sample_rate")), QStringLiteral("aac,48000"));
    const double duration = probe(m4a, QStringLiteral("stream=duration")).toDouble();
    QVERIFY2(std::fabs(duration - frames / 44100.0) < 0.002,
             qPrintable(QStringLiteral("%1 s for %2 s written").arg(duration).arg(frames / 44100.0)));
    // And it is the tone from its start: the first 10 ms are as loud as the rest.
    QProcess stats;
    stats.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), m4a,
                                           QStringLiteral("-af"), QStringLiteral("atrim=0:0.01,astats=measure_overall=RMS_level:measure_perchannel=0"),
                                           QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(stats.waitForFinished(30000));
    const QString text = QString::fromUtf8(stats.readAllStandardError());
    const QString level = text.section(QStringLiteral("RMS level dB: "), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(level.toDouble() > -20 && level.toDouble() < -10, qPrintable(text.right(400)));

    // The output is a step on the way: it goes with the follower.
    QVERIFY(QFile::exists(m4a));
    { FollowingSoundEncoder gone(QStringLiteral("ffmpeg"), wav, m4a); }
    QVERIFY(!QFile::exists(m4a));
}

void SoundFollowingTest::encoderThatCannotRunFails()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("sound.wav"));
    WavFileWriter writer;
    QVERIFY(writer.open(wav, WavFileWriter::Pcm, 2, 44100, 16));
    const QByteArray samples = tone(0, 44100);
    QVERIFY(writer.write(samples.constData(), samples.size()));
    QVERIFY(writer.finish());
    FollowingSoundEncoder missing(dir.filePath(QStringLiteral("no-ffmpeg")), wav, dir.filePath(QStringLiteral("a.m4a")));
    missing.start();
    QVERIFY(!missing.finish(5000));
    QVERIFY(missing.failed());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.m4a"))));
}

void SoundFollowingTest::copyMuxCommandLines()
{
    FinishCommands::CopyMux mux;
    mux.video = QStringLiteral("/t/segment_000.mp4");
    mux.output = QStringLiteral("/t/out.mp4");
    mux.moovBytes = 100000;
    QCOMPARE(FinishCommands::copyMuxArguments(mux),
             QStringList({"-nostdin", "-y", "-fflags", "+discardcorrupt", "-i", "/t/segment_000.mp4", "-map", "0:v:0", "-c", "copy", "-moov_size",
                          "100000", "/t/out.mp4"}));

    mux.video = QStringLiteral("/t/concat_list.txt");
    mux.videoIsList = true;
    mux.scale = 30 / 29.6; // off by more than 1 %: time stamps scaled, nothing re-encoded
    mux.audio = QStringLiteral("/t/a.m4a");
    mux.audioDelayMs = 1234;
    mux.moovBytes = 0;
    QCOMPARE(FinishCommands::copyMuxArguments(mux),
             QStringList({"-nostdin", "-y", "-itsscale", "1.013514", "-f", "concat", "-safe", "0", "-fflags",
                          "+discardcorrupt", "-i", "/t/concat_list.txt", "-itsoffset", "1.234", "-i", "/t/a.m4a", "-map", "0:v:0", "-map",
                          "1:a:0", "-c", "copy", "-shortest", "/t/out.mp4"}));

    mux.scale = 30 / 29.8; // within 1 %: kept
    mux.audioDelayMs = -250;
    const QStringList args = FinishCommands::copyMuxArguments(mux);
    QVERIFY(!args.contains(QStringLiteral("-itsscale")));
    QCOMPARE(args.mid(args.indexOf(QStringLiteral("/t/a.m4a")) - 3, 3), QStringList({"-ss", "0.250", "-i"}));

    // 20 minutes at 30 fps with sound: a few MB at most.
    const qint64 reserve = FinishCommands::moovReserveBytes(36000, 1200);
    QVERIFY(reserve > 36000 * 12 + 56250 * 12 && reserve < 4 * 1024 * 1024);
}

void SoundFollowingTest::copyMuxJoinsSegmentsAndPlacesTheSound()
{
    // Two segments as the encoder writes them (fragmented MP4), a sound 0.5 s late: one copy
    // joins them with the index at the front, and every frame is kept.
    QTemporaryDir dir;
    auto run = [](const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    for (int i = 0; i < 2; ++i) {
        QVERIFY(run({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=30", "-t", "2", "-c:v", "libx264", "-preset",
                     "ultrafast", "-g", "60", "-movflags", "+frag_keyframe+empty_moov+default_base_moof", "-y",
                     dir.filePath(QStringLiteral("segment_%1.mp4").arg(i))}));
    }
    QVERIFY(run({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "5", "-c:a", "aac", "-y",
                 dir.filePath(QStringLiteral("a.m4a"))}));
    QFile list(dir.filePath(QStringLiteral("concat_list.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QStringLiteral("file '%1'\nfile '%2'\n")
                   .arg(dir.filePath(QStringLiteral("segment_0.mp4")), dir.filePath(QStringLiteral("segment_1.mp4")))
                   .toUtf8());
    list.close();

    FinishCommands::CopyMux mux;
    mux.video = list.fileName();
    mux.videoIsList = true;
    mux.audio = dir.filePath(QStringLiteral("a.m4a"));
    mux.audioDelayMs = 500;
    mux.output = dir.filePath(QStringLiteral("out.mp4"));
    mux.moovBytes = FinishCommands::moovReserveBytes(120, 5);
    QVERIFY(run(FinishCommands::copyMuxArguments(mux)));

    QFile out(mux.output);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.read(64).mid(36, 4), QByteArray("moov")); // right behind the 32-byte ftyp
    QCOMPARE(probe(mux.output, QStringLiteral("stream=nb_frames"), QStringLiteral("v:0")), QStringLiteral("120"));
    // The sound's first sample plays 0.5 s in (its encoder's priming before that).
    const double start = probe(mux.output, QStringLiteral("stream=start_time")).toDouble();
    QVERIFY2(start > 0.47 && start <= 0.5, qPrintable(QString::number(start)));
    const double end = probe(mux.output, QStringLiteral("format=duration"), QStringLiteral("v:0")).toDouble();
    QVERIFY2(end < 4.1, qPrintable(QString::number(end))); // ends with the video
}

SKARBO_TEST_MAIN(SoundFollowingTest)
#include "tst_soundfollowing.moc"
