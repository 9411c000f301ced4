// The sound side of a recording as pure rules: which sources are chosen, the mix command
// lines, and the WAV header.
#include "support/TestMain.h"

#include "recording/AudioCommands.h"
#include "recording/WavFileWriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace AudioCommands;

// Lists of sources are a column of the microphone table, and Qt Test stores column values by their
// meta type.
Q_DECLARE_METATYPE(QList<SoundSource>)

namespace {
// A real input: the last field, false here and true in monitor(), is what marks a source as the
// monitor of an output.
SoundSource input(const char *name, const char *description)
{
    return SoundSource{QString::fromUtf8(name), QString::fromUtf8(description), false};
}
SoundSource monitor(const char *name, const char *description)
{
    return SoundSource{QString::fromUtf8(name), QString::fromUtf8(description), true};
}

// Returns the argument that follows the given occurrence of an option, counted from 0. With two
// "-map" options, occurrence 1 gives the value of the second. A missing option, or one with
// nothing after it, gives an empty string, so a comparison with an expected value fails instead of
// reading out of range.
QString argAfter(const QStringList &args, const QString &option, int occurrence = 0)
{
    int from = 0;
    for (int i = 0; i <= occurrence; ++i) {
        const int at = args.indexOf(option, from);
        if (at < 0)
            return QString();
        if (i == occurrence)
            return args.value(at + 1);
        // Go on behind the match, or the same occurrence would be found again.
        from = at + 1;
    }
    return QString();
}
} // namespace

// The rules are plain functions from sources or settings to lists and strings, so they are tested
// without a sound device and without running ffmpeg. The argument lists are compared in order,
// since ffmpeg applies an option to the input or output that follows it. The WAV test is the one
// that touches the disk, in a temporary directory.
class AudioCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void microphoneChoice_data();
    void microphoneChoice();
    void systemSoundChoice();
    void mixCommandLines();
    void pauseCutsInTheFilters();
    void wavHeader();
};

void AudioCommandsTest::microphoneChoice_data()
{
    // "candidates" is the ordered list of keyword matches; the last two columns are the single
    // source picked beforehand, in the English and the Chinese variant.
    QTest::addColumn<QList<SoundSource>>("sources");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("preDetectedEnglish");
    QTest::addColumn<QString>("preDetectedChinese");

    const SoundSource speakersMonitor = monitor("alsa_output.analog.monitor", "Monitor of Built-in Speaker");
    QTest::newRow("keyword in description, monitor and stereo mix left out")
        << QList<SoundSource>{speakersMonitor, input("alsa_input.stereo_mix", "Stereo Mix (Realtek(R) Audio)"),
                              input("alsa_input.usb", "Microphone (Realtek(R) Audio)")}
        << QStringList{"alsa_input.usb"} << "alsa_input.usb" << "alsa_input.usb";
    // Exclusion beats the keyword: "Microphone (VB-Audio Virtual Cable)" contains a microphone
    // word and is still left out.
    QTest::newRow("virtual cable excluded, lower-case mic matches")
        << QList<SoundSource>{input("cable", "Microphone (VB-Audio Virtual Cable)"), input("headset", "usb headset mic")}
        << QStringList{"headset"} << "headset" << "headset";
    // Both names match although neither description does. Candidates keep the order of the list,
    // and the first one is picked.
    QTest::newRow("keyword in the name only")
        << QList<SoundSource>{input("bluez_input.mic", "Headset"), input("array_front", "Front")}
        << QStringList{"bluez_input.mic", "array_front"} << "bluez_input.mic" << "bluez_input.mic";
    // The two variants differ here. English passes over the monitor at the front and falls back to
    // the first real input; Chinese picks nothing.
    QTest::newRow("no keyword: first input in English, none in Chinese")
        << QList<SoundSource>{speakersMonitor, input("alsa_input.analog", "Built-in Audio Analog Stereo"),
                              input("line", "Line In")}
        << QStringList{} << "alsa_input.analog" << "";
    // The English fallback does not go as far as a monitor: without a real input the result is
    // empty.
    QTest::newRow("only monitors") << QList<SoundSource>{speakersMonitor} << QStringList{} << "" << "";
}

void AudioCommandsTest::microphoneChoice()
{
    QFETCH(QList<SoundSource>, sources);
    QFETCH(QStringList, candidates);
    QFETCH(QString, preDetectedEnglish);
    QFETCH(QString, preDetectedChinese);
    QCOMPARE(microphoneCandidates(sources, microphoneKeywords(), exclusionKeywords()), candidates);
    // The flag selects the variant: false for English, true for Chinese.
    QCOMPARE(preDetectedMicrophone(sources, false), preDetectedEnglish);
    QCOMPARE(preDetectedMicrophone(sources, true), preDetectedChinese);
}

void AudioCommandsTest::systemSoundChoice()
{
    // The list starts with the HDMI monitor, which has no playback word, so an implementation that
    // merely kept the order would fail.
    const QList<SoundSource> sources{input("mic", "Microphone"), monitor("hdmi.monitor", "Monitor of HDMI"),
                                     monitor("analog.monitor", "Monitor of Speakers"),
                                     monitor("usb.monitor", "Monitor of USB Headphones")};
    // The default output's monitor first, then the monitors with a playback word, then the rest.
    QCOMPARE(systemAudioCandidates(sources, "usb.monitor", playbackKeywords()),
             (QStringList{"usb.monitor", "analog.monitor", "hdmi.monitor"}));
    // Without a known default output, the speakers and headphones keep their order from the list,
    // and HDMI, listed before them, goes to the end.
    QCOMPARE(systemAudioCandidates(sources, QString(), playbackKeywords()),
             (QStringList{"analog.monitor", "usb.monitor", "hdmi.monitor"}));
    // A microphone is not offered as system sound, even when there is nothing else.
    QCOMPARE(systemAudioCandidates({input("mic", "Microphone")}, QString(), playbackKeywords()), QStringList{});
}

void AudioCommandsTest::mixCommandLines()
{
    MixSettings s;
    s.videoPath = "/t/v.mp4";
    s.outputPath = "/o/out.mp4";

    // Offsets: 30 ms is none, 31 ms and 1234 ms are written with three decimals.
    QCOMPARE(inputOffset(30), QString());
    QCOMPARE(inputOffset(31), QStringLiteral("0.031"));
    QCOMPARE(inputOffset(1234), QStringLiteral("1.234"));

    // 30 / 29.8 is about 1.0067, close enough to be left alone: the video is copied and no setpts
    // filter appears.
    s.scale = timestampScale(30, 29.8);
    QCOMPARE(singleMixArguments(s, MixInput{"/t/a.wav", 30, {}}),
             (QStringList{"-fflags", "+discardcorrupt", "-i", "/t/v.mp4", "-i", "/t/a.wav", "-c:v", "copy", "-af", "aresample=resampler=swr", "-c:a",
                          "aac", "-aac_coder", "fast", "-b:a", "192k", "-ar", "48000", "-shortest", "-threads", "0",
                          "-movflags", "+faststart", "-y", "/o/out.mp4"}));

    // 30 / 29.6 = 1.013514 is beyond the tolerance, so the timestamps are stretched. ffmpeg cannot
    // filter a stream it copies, which is why "copy" gives way to libx264.
    s.scale = timestampScale(30, 29.6);
    s.lowSpec = true;
    const QStringList retimed = singleMixArguments(s, MixInput{"/t/a.wav", 1234, {}});
    // mid(2, 6) skips "-fflags +discardcorrupt". The offset must stand directly before the input
    // it delays; after "-i /t/a.wav" it would no longer apply to that sound.
    QCOMPARE(retimed.mid(2, 6), (QStringList{"-i", "/t/v.mp4", "-itsoffset", "1.234", "-i", "/t/a.wav"}));
    QCOMPARE(argAfter(retimed, "-vf"), QStringLiteral("setpts=PTS*1.013514"));
    QCOMPARE(argAfter(retimed, "-c:v"), QStringLiteral("libx264"));
    QCOMPARE(argAfter(retimed, "-crf"), QStringLiteral("18"));
    QCOMPARE(argAfter(retimed, "-threads"), QStringLiteral("1"));
    // 30 / 25 = 1.2, written with six decimals.
    QCOMPARE(argAfter(singleMixArguments({"v", "o", timestampScale(30, 25.0), false}, {"a", 0, {}}), "-vf"),
             QStringLiteral("setpts=PTS*1.200000"));

    // Dual: video, system, microphone in this order, each sound with its own offset.
    s.scale = 1.0;
    s.lowSpec = true; // the dual mix always lets ffmpeg choose its threads
    // The last two arguments are volumes in percent: 100 becomes 1.00 and 250 becomes 2.50.
    const QStringList dual = dualMixArguments(s, MixInput{"/t/sys.wav", 31, {}}, MixInput{"/t/mic.wav", 500, {}}, 100, 250);
    QCOMPARE(dual.mid(2, 10), (QStringList{"-i", "/t/v.mp4", "-itsoffset", "0.031", "-i", "/t/sys.wav", "-itsoffset",
                                           "0.500", "-i", "/t/mic.wav"}));
    // Input 0 is the video, so system sound is [1:a] and the microphone [2:a]. normalize=0 keeps
    // amix from turning both down because there are two of them, and duration=longest lets the mix
    // run on when one sound ends early.
    QCOMPARE(argAfter(dual, "-filter_complex"),
             QStringLiteral("[1:a]aresample=async=1:first_pts=0,volume=1.00[a1];[2:a]aresample=async=1:first_pts=0,"
                            "volume=2.50[a2];[a1][a2]amix=inputs=2:duration=longest:"
                            "dropout_transition=2:normalize=0[amixed];[amixed]aresample=resampler=swr:osr=48000[aout]"));
    // Once streams are mapped by hand ffmpeg adds none by itself, so both the picture and the
    // mixed sound need a "-map".
    QCOMPARE(argAfter(dual, "-map", 0), QStringLiteral("0:v"));
    QCOMPARE(argAfter(dual, "-map", 1), QStringLiteral("[aout]"));
    QCOMPARE(argAfter(dual, "-threads"), QStringLiteral("0"));
    QVERIFY(!dual.contains("-vf"));
    // A volume of 0 mutes the sound but keeps it in the graph, so amix still gets its two inputs.
    QVERIFY(dualMixFilter(0, 100).startsWith("[1:a]aresample=async=1:first_pts=0,volume=0.00[a1]"));

    // Without sound nothing is encoded: "-c copy" only moves the streams into the new container.
    QCOMPARE(videoOnlyRemuxArguments("/t/v.mp4", "/o/out.mkv"),
             (QStringList{"-y", "-fflags", "+discardcorrupt", "-i", "/t/v.mp4", "-c", "copy", "-movflags", "+faststart",
                          "/o/out.mkv"}));
}

void AudioCommandsTest::pauseCutsInTheFilters()
{
    // Start and end of each pause in milliseconds; the filter wants seconds, so 1500 becomes
    // 1.500.
    const Cuts cuts{{1500, 3000}, {4000, 4250}};
    // No cuts give an empty string, so that no filter is put in front of the resampler.
    QCOMPARE(pauseCutFilter({}), QString());
    // The sum of the between() terms is non-zero inside any cut, and not() drops those samples.
    // asetpts then numbers the remaining ones without gaps, otherwise the pauses would stay as
    // holes. The commas inside the expression are escaped because a bare comma ends a filter.
    QCOMPARE(pauseCutFilter(cuts),
             QStringLiteral("aselect=not(between(t\\,1.500\\,3.000)+between(t\\,4.000\\,4.250)),asetpts=STARTPTS+N/SR/TB"));
    MixSettings s{"v", "o", 1.0, false};
    // The cuts come before the resampler.
    QCOMPARE(argAfter(singleMixArguments(s, MixInput{"a", 0, cuts}), "-af"),
             pauseCutFilter(cuts) + QStringLiteral(",aresample=resampler=swr"));
    // Only the input that carries cuts is cut.
    QVERIFY(dualMixFilter(100, 100, {}, cuts).startsWith("[1:a]aresample=async=1:first_pts=0,volume=1.00[a1];[2:a]aselect=not("));
}

void AudioCommandsTest::wavHeader()
{
    // Two channels of 32-bit float at 48000 Hz with 1000 bytes of sound; the expected fields below
    // follow from these.
    const QByteArray h = WavFileWriter::header(WavFileWriter::IeeeFloat, 2, 48000, 32, 1000);
    QCOMPARE(h.size(), 44);
    QCOMPARE(h.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
    // The RIFF size counts what follows this field: 44 - 8 = 36 header bytes plus 1000 of data.
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), 1036u);
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 16), 16u);
    // 3 is the WAV format tag for IEEE float; plain PCM, checked further down, is 1.
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 20), quint16(3));
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 24), 48000u);
    // Bytes per second: 48000 * 2 channels * 4 bytes. The block size after it is one sample of
    // both channels, 2 * 4 = 8.
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 28), 384000u);
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 32), quint16(8));
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 34), quint16(32));
    QCOMPARE(h.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 40), 1000u);

    // Beyond 4 GiB both sizes stop at their maximum instead of wrapping to a small number.
    const QByteArray big = WavFileWriter::header(WavFileWriter::Pcm, 2, 44100, 16, 5ull << 30);
    // 5 GiB is 5368709120 bytes; cut to 32 bits it would read as 1073741824, a believable but
    // wrong size.
    QCOMPARE(qFromLittleEndian<quint32>(big.constData() + 4), 0xFFFFFFFFu);
    QCOMPARE(qFromLittleEndian<quint32>(big.constData() + 40), 0xFFFFFFFFu);
    QCOMPARE(qFromLittleEndian<quint16>(big.constData() + 20), quint16(1));

    // The writer fills the sizes in at the end.
    QTemporaryDir dir;
    WavFileWriter writer;
    QVERIFY(writer.open(dir.filePath("a.wav"), WavFileWriter::IeeeFloat, 1, 8000, 32));
    const QByteArray samples(800, '\x01');
    QVERIFY(writer.write(samples.constData(), samples.size()));
    // Must come before the file is read back, as the sizes in the header are not final until then.
    QVERIFY(writer.finish());
    QFile file(dir.filePath("a.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written.size(), 844);
    // Equal to a header made for 800 bytes from the start, which proves that the final size was
    // written in.
    QCOMPARE(written.left(44), WavFileWriter::header(WavFileWriter::IeeeFloat, 1, 8000, 32, 800));
}

SKARBO_TEST_MAIN(AudioCommandsTest)
#include "tst_audiocommands.moc"
