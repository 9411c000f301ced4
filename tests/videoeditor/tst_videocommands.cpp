/*
 * Checks the video editor's helpers without running ffmpeg: the argument lists, the parsing of
 * ffmpeg and ffprobe output, and the sums behind the timeline and window sizes. Most tests are a
 * table plus a function that compares one result per row. The last tests work on real files in a
 * temporary folder and follow a staged output from its hidden name to its final one. One of them
 * starts this same program again as a child and kills it, which is why main() has a second path
 * that runs no tests.
 */
#include "support/TestMain.h"

#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoTimelineWidget.h"
#include "videoeditor/VideoTrimDialog.h"

#include "platform/PartialFileJournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A run of the editor that is killed while it exports: its staged output is half written.
int exportUntilKilled(int argc, char *argv[])
{
    // The child has its own main path, so it needs its own application object. Qt builds
    // per-application locations from the two names below, so they are set before the staged output
    // is created.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    StagedOutput staged(QString::fromLocal8Bit(argv[1]), false);
    QFile file(staged.stagingPath());
    // On a failed or short write the child ends without printing anything, and the parent then
    // fails while waiting for output.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, 'x')) != 4096)
        return 1;
    // Closing writes out the buffered bytes, so the file has its full 4096 bytes before the parent
    // learns its path.
    file.close();
    std::puts(QFile::encodeName(staged.stagingPath()).constData());
    // Standard output is a pipe here and therefore buffered. Without the flush the path would stay
    // in this process while it sleeps, and the parent would wait in vain.
    std::fflush(stdout);
    ::pause();
    // SIGKILL ends the process inside pause(), so neither this line nor the destructor of the
    // staged output runs. That is what leaves the file behind.
    return 0;
}

} // namespace

using Range = VideoCommands::Range;
// Test tables keep their values in QVariant-like storage, so these types must be known to Qt's
// meta-type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(QList<Range>)
Q_DECLARE_METATYPE(VideoCommands::CutCheck)

class VideoCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // The two texts treat fractions differently: the clock cuts off after the tenths, while the
    // file name rounds to whole seconds.
    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("zero") << 0.0 << "00:00.0" << "000000";
        // The clock stays at 59.9 because it cuts, but the file name rounds 59.99 to 60 s, and the
        // carry must reach the minutes: 000100, not 000060.
        QTest::newRow("just under a minute") << 59.99 << "00:59.9" << "000100";
        QTest::newRow("minutes and tenths") << 75.46 << "01:15.4" << "000115";
        QTest::newRow("half rounds up in names") << 65.5 << "01:05.5" << "000106";
        QTest::newRow("one hour") << 3600.0 << "1:00:00.0" << "010000";
        // 3723.9 s is 1 h, 2 min and 3.9 s. The clock leaves the hour unpadded, while the name
        // pads it and rounds the seconds to 04.
        QTest::newRow("hours unpadded") << 3723.9 << "1:02:03.9" << "010204";
        // Two digits are the least for hours in a name, not the most, so 100 hours give seven
        // digits.
        QTest::newRow("hundred hours") << 360000.0 << "100:00:00.0" << "1000000";
    }
    void timeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, clock);
        QFETCH(QString, fileName);
        QCOMPARE(VideoTrimDialog::formatTime(seconds), clock);
        QCOMPARE(VideoTrimDialog::formatTimeForFileName(seconds), fileName);
    }

    // The kept pieces are what the cuts leave of a clip that keptPieces() sets to 10 s. In the
    // first row the cuts 2-5 and 5-8 meet at 5, and no piece from 5 to 5 may appear there.
    void keptPieces_data()
    {
        QTest::addColumn<QList<Range>>("cuts");
        QTest::addColumn<QList<Range>>("kept");
        QTest::newRow("touching cuts leave no empty piece")
            << QList<Range>{{2, 5}, {5, 8}} << QList<Range>{{0, 2}, {8, 10}};
        QTest::newRow("cut at the start") << QList<Range>{{0, 3}} << QList<Range>{{3, 10}};
        QTest::newRow("cut to the end") << QList<Range>{{1, 4}, {6, 10}} << QList<Range>{{0, 1}, {4, 6}};
        // An empty list is the answer when nothing remains, so a caller has to expect it.
        QTest::newRow("everything cut") << QList<Range>{{0, 10}} << QList<Range>{};
    }
    void keptPieces()
    {
        QFETCH(QList<Range>, cuts);
        QFETCH(QList<Range>, kept);
        QCOMPARE(VideoCommands::keptPieces(cuts, 10.0), kept);
    }

    void cutChecks_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<VideoCommands::CutCheck>("result");
        // Against the existing segments (2, 5) and (8, 9).
        QTest::newRow("touches the end of another") << 5.0 << 7.0 << VideoCommands::CutCheck::Ok;
        // Segments may share an end point: 6-8 beside 8-9 is no overlap.
        QTest::newRow("touches the start of another") << 6.0 << 8.0 << VideoCommands::CutCheck::Ok;
        // In doubles 0.3 - 0.2 comes out slightly below 0.1, so a plain comparison with the
        // shortest allowed length would refuse this segment.
        QTest::newRow("0.1 s made of inexact times") << 0.2 << 0.3 << VideoCommands::CutCheck::Ok;
        QTest::newRow("0.09 s") << 6.0 << 6.09 << VideoCommands::CutCheck::TooShort;
        // A segment of no length counts as Invalid and not as TooShort, so that check has to win
        // over the one for the length.
        QTest::newRow("empty") << 6.0 << 6.0 << VideoCommands::CutCheck::Invalid;
        QTest::newRow("reversed") << 7.0 << 6.0 << VideoCommands::CutCheck::Invalid;
        QTest::newRow("starts inside") << 4.0 << 6.0 << VideoCommands::CutCheck::Overlaps;
        QTest::newRow("ends inside") << 1.0 << 3.0 << VideoCommands::CutCheck::Overlaps;
        // Neither 7 nor 9.5 lies inside 8-9, so testing only the new end points against the
        // existing segments would miss this overlap.
        QTest::newRow("covers another") << 7.0 << 9.5 << VideoCommands::CutCheck::Overlaps;
        QTest::newRow("inside another") << 2.5 << 4.0 << VideoCommands::CutCheck::Overlaps;
    }
    void cutChecks()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(VideoCommands::CutCheck, result);
        QCOMPARE(VideoCommands::checkCutSegment({{2, 5}, {8, 9}}, start, end), result);
    }

    // The lists are compared whole, because ffmpeg applies an option to the next file named after
    // it. With -ss before -i the input is seeked, and moving it behind would change what the
    // command does.
    void commandLines()
    {
        // Times always carry three decimals; every path stays one argument.
        QCOMPARE(VideoCommands::trimArguments(QStringLiteral("/v/a b.mp4"), 75.25, 0.0, QStringLiteral("/o/x.mp4")),
                 (QStringList{"-y", "-ss", "75.250", "-i", "/v/a b.mp4", "-t", "0.000", "-c", "copy", "-fflags",
                              "+genpts", "-avoid_negative_ts", "make_zero", "/o/x.mp4"}));
        // The list file names absolute paths, which ffmpeg's concat reader refuses unless -safe is
        // 0.
        QCOMPARE(VideoCommands::concatArguments(QStringLiteral("/t/l.txt"), QStringLiteral("/o/x.mp4")),
                 (QStringList{"-y", "-f", "concat", "-safe", "0", "-i", "/t/l.txt", "-c", "copy", "/o/x.mp4"}));
        // An exact cut encodes again, in codecs that the output's container takes.
        QCOMPARE(VideoCommands::exactTrimArguments(QStringLiteral("/v/a.mp4"), 5.0, 10.0, QStringLiteral("/o/x.MKV")),
                 (QStringList{"-y", "-ss", "5.000", "-i", "/v/a.mp4", "-t", "10.000", "-c:v", "libx264", "-preset",
                              "veryfast", "-crf", "18", "-c:a", "aac", "-b:a", "192k", "/o/x.MKV"}));
        // A WebM file does not take H.264, so the codec has to follow the suffix of the output.
        QVERIFY(VideoCommands::exactTrimArguments(QStringLiteral("/v/a.webm"), 1, 2, QStringLiteral("/o/x.webm"))
                    .contains(QStringLiteral("libvpx-vp9")));
        // For a GIF no codec or audio options are given, and ffmpeg picks the encoder from the
        // file name.
        QCOMPARE(VideoCommands::exactTrimArguments(QStringLiteral("/v/a.gif"), 1, 2, QStringLiteral("/o/x.gif")),
                 (QStringList{"-y", "-ss", "1.000", "-i", "/v/a.gif", "-t", "2.000", "/o/x.gif"}));
        // Each start becomes one interval that reads a single packet from the seek point on, so
        // the answer has one packet line per start in the same order. The capital V leaves out
        // cover pictures, which would otherwise count as video streams.
        QCOMPARE(VideoCommands::copyStartProbeArguments(QStringLiteral("/v/a.mp4"), {0.0, 12.25}),
                 (QStringList{"-v", "error", "-select_streams", "V:0", "-read_intervals", "0.000%+#1,12.250%+#1",
                              "-show_entries", "packet=pts_time,flags:format=start_time", "-of", "csv", "/v/a.mp4"}));
    }

    // A copied piece starts exactly when the packet found for its start is a keyframe and its
    // time, less the file's start time, equals the wanted start. One piece that misses makes the
    // whole answer false.
    void copyStartsExactly_data()
    {
        // ffprobe's answer: the first video packet after seeking to each start, then the file.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<bool>("exact");
        QTest::newRow("keyframe at the start") << QByteArray("packet,12.000000,K_\nformat,0.000000\n")
                                               << QList<double>{12.0} << true;
        QTest::newRow("keyframe before the start")
            << QByteArray("packet,4.000000,K_\nformat,0.000000\n") << QList<double>{5.0} << false;
        // The two times differ by 0.0000003 s because ffprobe prints six decimals, so the
        // comparison needs a tolerance. The extra side_data field and the blank line must not
        // disturb the parsing.
        QTest::newRow("start written with three decimals")
            << QByteArray("packet,2.066667,K_,side_data,\n\nformat,0.000000\n") << QList<double>{2.0666667} << true;
        // The time fits, but the flags lack the K, so a copy could not begin with this packet.
        QTest::newRow("a packet that is no keyframe")
            << QByteArray("packet,4.000000,__,side_data,\n\nformat,0.000000\n") << QList<double>{4.0} << false;
        // 11.456778 - 1.456778 = 10, the wanted start. In the next row the packet time itself
        // reads 10, but less the file's start it is only 8.543222.
        QTest::newRow("times count from the file's start")
            << QByteArray("packet,11.456778,K_\nformat,1.456778\n") << QList<double>{10.0} << true;
        QTest::newRow("same time, later file start")
            << QByteArray("packet,10.000000,K_\nformat,1.456778\n") << QList<double>{10.0} << false;
        // Packets and starts are paired by position: 0 fits 0, but the second piece wants 12 and
        // its packet lies at 10.
        QTest::newRow("one of two pieces off")
            << QByteArray("packet,0.000000,K_\npacket,10.000000,K_\nformat,0.000000\n") << QList<double>{0.0, 12.0}
            << false;
        QTest::newRow("both pieces on keyframes")
            << QByteArray("packet,0.000000,K_\npacket,12.000000,K_\nformat,0.000000\n") << QList<double>{0.0, 12.0}
            << true;
        // Two starts with only one packet line cannot be paired, and a start without a packet
        // counts as not exact.
        QTest::newRow("a start without a packet")
            << QByteArray("packet,0.000000,K_\nformat,0.000000\n") << QList<double>{0.0, 12.0} << false;
        QTest::newRow("no time stamp") << QByteArray("packet,N/A,K_\nformat,0.000000\n") << QList<double>{0.0} << false;
        // Here only the file's start time is unknown and 0 stands in for it. An unknown packet
        // time, as in the row before, makes the answer false.
        QTest::newRow("unknown file start counts as 0")
            << QByteArray("packet,3.000000,K_\nformat,N/A\n") << QList<double>{3.0} << true;
        QTest::newRow("no answer") << QByteArray() << QList<double>{0.0} << false;
    }
    void copyStartsExactly()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<double>, starts);
        QFETCH(bool, exact);
        QCOMPARE(VideoCommands::copyStartsExactly(answer, starts), exact);
    }

    // Each path stands in single quotes. A quote inside a path closes the quoted text, adds an
    // escaped quote and opens it again, which turns it's into it'\''s.
    void concatList()
    {
        QCOMPARE(VideoCommands::concatList({QStringLiteral("/t/a.mp4"), QStringLiteral("/t/it's.mp4")}),
                 QByteArray("file '/t/a.mp4'\nfile '/t/it'\\''s.mp4'\n"));
        // A line break in a path would end its entry, and the rest would be read as a further line
        // of the list. The whole list is refused instead: the result is empty and the error text
        // is set.
        QString error;
        QVERIFY(VideoCommands::concatList({QStringLiteral("/t/a.mp4"), QStringLiteral("/t/b\nfile '/etc/passwd")},
                                          &error)
                    .isEmpty());
        QVERIFY(!error.isEmpty());
    }

    // The name gives the height, and -2 lets ffmpeg work out the width from the aspect ratio as an
    // even number, which H.264 with the usual 4:2:0 colour needs.
    void compressionArguments_data()
    {
        QTest::addColumn<int>("crf");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QStringList>("scale");
        // The original size adds no filter at all, so the scale column is empty.
        QTest::newRow("original, balanced") << 28 << "original" << QStringList{};
        QTest::newRow("480p, high quality") << 23 << "480p" << QStringList{"-vf", "scale=-2:480"};
        QTest::newRow("720p") << 32 << "720p" << QStringList{"-vf", "scale=-2:720"};
        QTest::newRow("1080p") << 28 << "1080p" << QStringList{"-vf", "scale=-2:1080"};
        QTest::newRow("4K") << 28 << "4K" << QStringList{"-vf", "scale=-2:2160"};
    }
    void compressionArguments()
    {
        QFETCH(int, crf);
        QFETCH(QString, resolution);
        QFETCH(QStringList, scale);
        // With -progress pipe:2 ffmpeg writes its progress lines to standard error. The scale
        // options stand between the video and the audio options, and the output path comes last.
        const QStringList expected = QStringList{"-y", "-i", "/in.mov", "-progress", "pipe:2", "-c:v", "libx264", "-crf",
                                                 QString::number(crf), "-preset", "medium"}
            + scale + QStringList{"-c:a", "aac", "-b:a", "128k", "/out.mkv"};
        QCOMPARE(VideoCommands::compressArguments("/in.mov", crf, resolution, "/out.mkv"), expected);
    }

    // Each row holds the codec options for one target along with the kind and the save dialog's
    // caption. The Chinese kinds mean video and audio, and the audio rows begin with -vn so that
    // no picture is written.
    void conversionTargets_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("codec");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mp4") << "mp4" << QStringList{"-c:v", "libx264", "-preset", "medium", "-crf", "23", "-c:a", "aac", "-b:a", "192k"} << "视频" << "保存 MP4 视频";
        QTest::newRow("avi") << "avi" << QStringList{"-c:v", "mpeg4", "-q:v", "2", "-c:a", "libmp3lame", "-b:a", "192k"} << "视频" << "保存 AVI 视频";
        QTest::newRow("mov") << "mov" << QStringList{"-c:v", "libx264", "-preset", "medium", "-crf", "23", "-c:a", "aac", "-b:a", "192k", "-pix_fmt", "yuv420p"} << "视频" << "保存 MOV 视频";
        // For libvpx-vp9 the CRF value means constant quality only when the bitrate is set to 0.
        // Without -b:v 0 it would work as a limit beside a target bitrate.
        QTest::newRow("webm") << "webm" << QStringList{"-c:v", "libvpx-vp9", "-crf", "30", "-b:v", "0", "-c:a", "libopus", "-b:a", "128k"} << "视频" << "保存 WebM 视频";
        QTest::newRow("mp3") << "mp3" << QStringList{"-vn", "-codec:a", "libmp3lame", "-q:a", "2"} << "音频" << "保存 MP3 音频";
        QTest::newRow("wav") << "wav" << QStringList{"-vn", "-codec:a", "pcm_s16le", "-ar", "44100"} << "音频" << "保存 WAV 音频";
        QTest::newRow("flac") << "flac" << QStringList{"-vn", "-codec:a", "flac", "-compression_level", "8"} << "音频" << "保存 FLAC 音频";
        QTest::newRow("aac") << "aac" << QStringList{"-vn", "-codec:a", "aac", "-b:a", "192k"} << "音频" << "保存 AAC 音频";
        QTest::newRow("ogg") << "ogg" << QStringList{"-vn", "-codec:a", "libvorbis", "-q:a", "6"} << "音频" << "保存 OGG 音频";
    }
    void conversionTargets()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, codec);
        const VideoCommands::ConversionTarget target = VideoCommands::conversionTarget(data);
        // QTEST compares with the column of that name in the current row, so these two columns
        // need no QFETCH.
        QTEST(target.kind, "kind");
        QTEST(target.caption, "caption");
        // Options after the input belong to the output that follows, so the codec options have to
        // stand between the two paths.
        const QStringList expected = QStringList{"-i", "/in.mp4", "-y"} + codec + QStringList{"/out." + data};
        QCOMPARE(VideoCommands::convertArguments("/in.mp4", data, "/out." + data), expected);
    }

    // A GIF takes two passes: the first writes a palette picture and the second draws with it.
    // Both use the same frame rate and scaling, so the palette is gathered from the very frames
    // that are drawn.
    void gifPasses()
    {
        QCOMPARE(VideoCommands::gifPaletteFilter(10, "original"), QStringLiteral("fps=10,scale=-1:-1:flags=lanczos,palettegen"));
        QCOMPARE(VideoCommands::gifPaletteUseFilter(10, "original"),
                 QStringLiteral("fps=10,scale=-1:-1:flags=lanczos [x]; [x][1:v] paletteuse"));
        // The number is the width, and -1 lets the height follow the aspect ratio. For "original"
        // both are -1, which keeps the size.
        QCOMPARE(VideoCommands::gifPaletteArguments("/in.mp4", 15, "480", "/t/p.png"),
                 (QStringList{"-i", "/in.mp4", "-vf", "fps=15,scale=480:-1:flags=lanczos,palettegen", "-y", "/t/p.png"}));
        // The palette has to be the second input, because the filter takes it as [1:v].
        QCOMPARE(VideoCommands::gifArguments("/in.mp4", "/t/p.png", 15, "480", "/o.gif"),
                 (QStringList{"-i", "/in.mp4", "-i", "/t/p.png", "-lavfi",
                              "fps=15,scale=480:-1:flags=lanczos [x]; [x][1:v] paletteuse", "-y", "/o.gif"}));
        QCOMPARE(VideoCommands::conversionTarget("gif").kind, QStringLiteral("GIF"));
    }

    // Picture times are multiplied by 1/factor: at 1.5 each time stamp becomes 0.6667 of its value
    // and the clip gets shorter. The sound takes the factor itself.
    void speedArguments_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("setpts");
        QTest::addColumn<QString>("atempo");
        QTest::addColumn<QString>("nameText");
        QTest::newRow("0.5") << 0.5 << "setpts=2.0000*PTS" << "atempo=0.5000" << "0_50";
        QTest::newRow("0.75") << 0.75 << "setpts=1.3333*PTS" << "atempo=0.7500" << "0_75";
        QTest::newRow("1.5") << 1.5 << "setpts=0.6667*PTS" << "atempo=1.5000" << "1_50";
        QTest::newRow("2.0") << 2.0 << "setpts=0.5000*PTS" << "atempo=2.0000" << "2_00";
        // Factors above 2 are split into steps that multiply to the whole: 2.0 x 1.5 = 3. Exactly
        // 2 still is a single step, as the row above shows.
        QTest::newRow("3.0") << 3.0 << "setpts=0.3333*PTS" << "atempo=2.0,atempo=1.5000" << "3_00";
        QTest::newRow("4.0") << 4.0 << "setpts=0.2500*PTS" << "atempo=2.0,atempo=2.0000" << "4_00";
    }
    void speedArguments()
    {
        QFETCH(double, factor);
        QFETCH(QString, setpts);
        QFETCH(QString, atempo);
        QCOMPARE(VideoCommands::atempoChain(factor), atempo);
        // File names take the factor with two decimals and an underscore for the point, so it
        // cannot be mistaken for a suffix.
        QTEST(VideoCommands::speedFactorForName(factor), "nameText");
        QCOMPARE(VideoCommands::speedArguments("/in.mp4", factor, false, "/o.mp4"),
                 (QStringList{"-y", "-i", "/in.mp4", "-progress", "pipe:2", "-filter:v", setpts, "-filter:a", atempo,
                              "-c:v", "libx264", "-preset", "medium", "-crf", "23", "-c:a", "aac", "-b:a", "128k",
                              "/o.mp4"}));
        // A GIF keeps only the picture filter.
        QCOMPARE(VideoCommands::speedArguments("/in.gif", factor, true, "/o.gif"),
                 (QStringList{"-y", "-i", "/in.gif", "-progress", "pipe:2", "-filter:v", setpts, "-f", "gif", "/o.gif"}));
    }

    // "keep" copies the stream as it is, while the other formats drop any picture and encode the
    // sound again.
    void splitArguments_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("codec");
        QTest::newRow("keep") << "keep" << QStringList{"-c", "copy"};
        QTest::newRow("mp3") << "mp3" << QStringList{"-vn", "-codec:a", "libmp3lame", "-q:a", "2"};
        QTest::newRow("wav") << "wav" << QStringList{"-vn", "-codec:a", "pcm_s16le", "-ar", "44100"};
        QTest::newRow("flac") << "flac" << QStringList{"-vn", "-codec:a", "flac", "-compression_level", "8"};
        QTest::newRow("aac") << "aac" << QStringList{"-vn", "-codec:a", "aac", "-b:a", "192k"};
        QTest::newRow("ogg") << "ogg" << QStringList{"-vn", "-codec:a", "libvorbis", "-q:a", "6"};
    }
    void splitArguments()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, codec);
        // Pieces are numbered from 1, and resetting the time stamps lets each piece begin at 0
        // instead of going on from the one before.
        const QStringList expected = QStringList{"-i", "/a/in.wav", "-y", "-f", "segment", "-segment_time", "30",
                                                 "-segment_start_number", "1", "-reset_timestamps", "1"}
            + codec + QStringList{"/a/p_%03d.x"};
        // The output suffix x names no format, which shows that the codec options follow the
        // format argument and not the path.
        QCOMPARE(VideoCommands::splitArguments("/a/in.wav", 30, format, "/a/p_%03d.x"), expected);
        // "%" in the folder or the name is not a pattern of the muxer.
        QCOMPARE(VideoCommands::splitPattern("/m/100%_split", "100%", "mp3"), QStringLiteral("/m/100%%_split/100%%_%03d.mp3"));
    }

    // Recording reads a PulseAudio source by name and writes stereo at 44100 Hz. The merges below
    // take the video as input 0 and the recording as input 1.
    void dubbingArguments()
    {
        QCOMPARE(VideoCommands::dubbingRecordArguments("alsa_input.usb-mic", "/t/d.wav"),
                 (QStringList{"-hide_banner", "-loglevel", "warning", "-f", "pulse", "-i", "alsa_input.usb-mic", "-ac",
                              "2", "-ar", "44100", "-y", "/t/d.wav"}));
        // When the sound is replaced, only the picture of input 0 and the sound of input 1 are
        // mapped. The volumes 30 and 100 leave no trace in the command.
        QCOMPARE(VideoCommands::dubbingMergeArguments("/v.mp4", "/d.wav", "/o.mp4", true, 30, 100),
                 (QStringList{"-y", "-i", "/v.mp4", "-i", "/d.wav", "-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy",
                              "-c:a", "aac", "-b:a", "192k", "-movflags", "+faststart", "-shortest", "/o.mp4"}));
        // When mixing, 55 and 0 percent become the filter volumes 0.55 and 0. With normalize=0
        // amix does not lower the inputs by itself, so these volumes hold. The capital suffix WEBM
        // still has to select Opus.
        QCOMPARE(VideoCommands::dubbingMergeArguments("/v.webm", "/d.wav", "/o.WEBM", false, 55, 0),
                 (QStringList{"-y", "-i", "/v.webm", "-i", "/d.wav", "-filter_complex",
                              "[0:a]volume=0.55[a1];[1:a]volume=0[a2];[a1][a2]amix=inputs=2:duration=longest:"
                              "dropout_transition=2:normalize=0[aout]",
                              "-map", "0:v:0", "-map", "[aout]", "-c:v", "copy", "-c:a", "libopus", "-b:a", "128k",
                              "-movflags", "+faststart", "-shortest", "/o.WEBM"}));
        QCOMPARE(VideoCommands::audioCodecForSuffix("avi"), (QStringList{"-c:a", "libmp3lame", "-b:a", "192k"}));
        // Percent is divided by 100 and written without trailing zeros: 30 gives 0.3 and not 0.30.
        QCOMPARE(VideoCommands::mixVolume(30), QStringLiteral("0.3"));
        QCOMPARE(VideoCommands::mixVolume(100), QStringLiteral("1"));
    }

    // Both forms look for a time in a piece of ffmpeg output and set it against the reference
    // duration. A percent of -1 means that none can be given, either because no time was found or
    // because the duration is 0.
    void progressReaders_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("reference");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("percent");
        // The form travels through the table as an int, and progressReaders() casts it back.
        const int numeric = int(VideoTrimDialog::ProgressForm::Numeric);
        const int clock = int(VideoTrimDialog::ProgressForm::Clock);
        QTest::newRow("numeric stats line") << QByteArray("frame=  50 fps=0.0 q=28.0 size=  256kB time=00:01:02.50 bitrate=")
                                            << numeric << 125.0 << true << 62.5 << 50;
        // The progress output writes out_time= and not time=, and it must be read as well: 4.9 of
        // 10 s is 49 percent.
        QTest::newRow("numeric out_time line") << QByteArray("bitrate=N/A\nout_time=00:00:04.900000\nspeed=2x")
                                               << numeric << 10.0 << true << 4.9 << 49;
        // 12 of 10 s would be 120 percent. The cap at 99 keeps a parsed time from ever reporting a
        // finished run.
        QTest::newRow("numeric past the end caps at 99") << QByteArray("time=00:00:12.00") << numeric << 10.0 << true
                                                         << 12.0 << 99;
        QTest::newRow("numeric without a duration") << QByteArray("time=00:00:03.00") << numeric << 0.0 << true << 3.0
                                                    << -1;
        QTest::newRow("numeric N/A") << QByteArray("time=N/A bitrate=N/A") << numeric << 10.0 << false << 0.0 << -1;
        // The clock form reads whole seconds only: 7.90 counts as 7, which is 70 percent of 10 s
        // and not 79.
        QTest::newRow("clock drops the fraction") << QByteArray("size=1kB time=00:00:07.90 bitrate")
                                                  << clock << 10.0 << true << 7.0 << 70;
        // One hour and 30 s is 3630 s. Of 7200 s that is 50.4 percent, given as 50.
        QTest::newRow("clock hours") << QByteArray("time=01:00:30.00") << clock << 7200.0 << true << 3630.0 << 50;
        // Digits in the right places are not enough, since 99 minutes and 99 seconds are no clock
        // time. The chunk counts as not found.
        QTest::newRow("clock not a time") << QByteArray("time=99:99:99.00") << clock << 10.0 << false << 0.0 << -1;
    }
    void progressReaders()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(int, form);
        QFETCH(double, reference);
        const auto p = VideoTrimDialog::parseProgress(chunk, VideoTrimDialog::ProgressForm(form), reference);
        QTEST(p.found, "found");
        QTEST(p.seconds, "seconds");
        QTEST(p.percent, "percent");
    }

    // Both kinds of slash become underscores, so a time stamp cannot split a file name into
    // folders. The space stays.
    void fileNameTimestamp()
    {
        QCOMPARE(VideoCommands::fileNameSafe(QStringLiteral("2024/01/02 10\\11")), QStringLiteral("2024_01_02 10_11"));
    }

    // Width and duration both limit the count. At 3000 px, 25 means one picture per 120 px. At
    // 5000 px that would be 41, but one minute allows only 20, one per 3 s. The result never
    // leaves the range 8 to 60 in these rows, however short the clip or wide the strip.
    void thumbnailPlan_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("count");
        QTest::newRow("short clip still gets eight") << 1000 << 2.0 << 8;
        QTest::newRow("ten minutes, 1000 px") << 1000 << 600.0 << 8;
        QTest::newRow("ten minutes, 3000 px") << 3000 << 600.0 << 25;
        QTest::newRow("one minute, wide") << 5000 << 60.0 << 20;
        QTest::newRow("an hour, very wide") << 9000 << 3600.0 << 60;
    }
    void thumbnailPlan()
    {
        QFETCH(int, width);
        QFETCH(double, duration);
        QFETCH(int, count);
        QCOMPARE(VideoTimelineWidget::thumbnailCount(width, duration), count);
    }

    void waveformPeaks()
    {
        // Builds raw 16-bit samples with the low byte first, whatever the byte order of the
        // machine.
        auto pcm = [](const QList<qint16> &samples) {
            QByteArray bytes;
            for (qint16 s : samples) {
                bytes.append(char(s & 0xff));
                bytes.append(char((s >> 8) & 0xff));
            }
            return bytes;
        };
        // 1 s at 8 kHz: 80 samples per peak, 100 peaks; the loud sample lands in peak 2.
        QList<qint16> second(8000, 0);
        // Sample 200 falls into peak 200 / 80 = 2, and the last one, 7999, into peak 99. The
        // lowest 16-bit value is used because its magnitude, 32768, does not fit into a qint16.
        second[200] = -32768;
        second[7999] = 32767;
        const QList<float> peaks = VideoTimelineWidget::waveformPeaksFromPcm(pcm(second), 1.0);
        QCOMPARE(peaks.size(), 100);
        QCOMPARE(peaks.at(0), 0.0f);
        // The scale is 32767, so the lowest sample gives slightly more than 1. Code that draws the
        // peaks cannot take 1 as a strict upper limit.
        QCOMPARE(peaks.at(2), float(32768 / 32767.0));
        QCOMPARE(peaks.at(99), 1.0f);
        // Fewer samples than 100 peaks: one peak per sample; an odd last byte is ignored.
        QByteArray few = pcm({100, -200, 300});
        // Three samples are six bytes, and this seventh one is only half a sample.
        few.append('\x7f');
        QCOMPARE(VideoTimelineWidget::waveformPeaksFromPcm(few, 0.5).size(), 3);
        QVERIFY(VideoTimelineWidget::waveformPeaksFromPcm(QByteArray(), 3.0).isEmpty());
    }

    // The heights follow the free screen height. A window opens at 78 percent of it: 1000 gives
    // 780 and 1040 gives 811. The group takes 15 percent, held between 150 and 200: 1040 gives
    // 156, while 1400 would give 210 and stays at 200.
    void editorGeometry_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("groupMax");
        QTest::addColumn<int>("timelineMin");
        QTest::addColumn<int>("timelineMax");
        QTest::addColumn<int>("windowMin");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("800") << 800 << 150 << 140 << 150 << 624 << 624;
        QTest::newRow("1000") << 1000 << 150 << 140 << 150 << 780 << 780;
        QTest::newRow("1040") << 1040 << 156 << 140 << 150 << 811 << 811;
        // From here on the window's minimum stops at 850 while its opening height goes on growing:
        // 1400 x 0.78 = 1092. The timeline's limits are 45 and 35 below the group's 200.
        QTest::newRow("1400") << 1400 << 200 << 155 << 165 << 850 << 1092;
        QTest::newRow("1440") << 1440 << 200 << 155 << 165 << 850 << 1123;
        // On a very low screen the minimum stays at 480 although 78 percent of 500 is only 390, so
        // the opening height lies below the minimum.
        QTest::newRow("500") << 500 << 150 << 140 << 150 << 480 << 390;
    }
    void editorGeometry()
    {
        QFETCH(int, available);
        const auto heights = VideoTrimDialog::timelineHeightsFor(available);
        QTEST(heights.groupMax, "groupMax");
        QTEST(heights.minimum, "timelineMin");
        QTEST(heights.maximum, "timelineMax");
        // The screen starts at 100,20 and not at 0,0, so a window centred by width alone, without
        // adding the screen's left edge, fails the check of the centre below.
        const auto window = VideoTrimDialog::windowGeometryFor(QRect(100, 20, 1600, available));
        QTEST(window.minimum.height(), "windowMin");
        QTEST(window.initial.height(), "windowHeight");
        QCOMPARE(window.minimum.width(), 800);
        QCOMPARE(window.initial.width(), 1200);
        QCOMPARE(window.initial.center().x(), QRect(100, 20, 1600, available).center().x());
        // No screen: a fixed group height.
        QCOMPARE(VideoTrimDialog::timelineHeightsFor(0).groupMax, 180);
    }

    // A result gets the mode the user's umask gives new files, not the one its staged file had.
    void committedOutputTakesTheUmaskMode_data()
    {
        // The mode of a new file is 0666 without the bits of the umask: 077 leaves 0600 and 022
        // leaves 0644. Each row gives the staged file a different mode, so a result that merely
        // kept it would fail.
        QTest::addColumn<unsigned>("umask");
        QTest::addColumn<unsigned>("stagedMode");
        QTest::addColumn<unsigned>("savedMode");
        QTest::newRow("umask 077") << 077u << 0644u << 0600u;
        QTest::newRow("umask 022") << 022u << 0600u << 0644u;
    }
    void committedOutputTakesTheUmaskMode()
    {
        QFETCH(unsigned, umask);
        QFETCH(unsigned, stagedMode);
        QFETCH(unsigned, savedMode);
        QTemporaryDir dir;
        // The umask belongs to the whole process, so the guard puts it back even when a failed
        // check leaves the test early. The leading :: is needed because the fetched variable hides
        // the function's name.
        const mode_t previous = ::umask(mode_t(umask));
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        StagedOutput staged(dir.filePath(QStringLiteral("out.mp4")), false);
        QFile file(staged.stagingPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // chmod does not look at the umask, so the staged file really gets the mode of the row.
        QVERIFY(::chmod(QFile::encodeName(staged.stagingPath()).constData(), mode_t(stagedMode)) == 0);
        QVERIFY(staged.commit());
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(staged.finalPath()).constData(), &st) == 0);
        // Compared as octal text, so that a failure shows modes such as 600 and 644 instead of
        // decimal numbers.
        QCOMPARE(QString::number(st.st_mode & 0777, 8), QString::number(savedMode, 8));
    }

    // A result that may not replace: a file that took the name during the run stays, and the
    // result goes to a free name beside it; one that may, replaces it in one step.
    void committedOutputReplacesOnlyWhenAllowed()
    {
        QTemporaryDir dir;
        // The extra point in the name checks where a number is added: before the last suffix, as
        // in out 1.5_2.mp4, and not after the 1.
        const QString wanted = dir.filePath(QStringLiteral("out 1.5.mp4"));
        // The file closes at the end of the lambda, so the bytes are written before commit() looks
        // at them.
        const auto put = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The staged output is made while the wanted name is still free, and the other file
        // appears only afterwards. The name therefore has to be checked again at commit, not just
        // at the start.
        StagedOutput keeping(wanted, false);
        put(wanted, "appeared during the run");
        put(keeping.stagingPath(), "result");
        QVERIFY(keeping.commit());
        // finalPath() may change in commit(), so a caller has to ask for it afterwards to learn
        // where the result went.
        QCOMPARE(keeping.finalPath(), dir.filePath(QStringLiteral("out 1.5_2.mp4")));
        QCOMPARE(read(keeping.finalPath()), QByteArray("result"));
        QCOMPARE(read(wanted), QByteArray("appeared during the run"));

        StagedOutput replacing(wanted, true);
        put(replacing.stagingPath(), "confirmed result");
        QVERIFY(replacing.commit());
        QCOMPARE(replacing.finalPath(), wanted);
        QCOMPARE(read(wanted), QByteArray("confirmed result"));
        // Two files remain, out 1.5.mp4 and out 1.5_2.mp4. Hidden files are listed as well, so a
        // staged file left over by either commit would be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // The export of a run that was killed leaves its hidden staged file in the user's folder;
    // the next start removes it. The staged file of a live run, and a committed result, stay.
    void stagedOutputOfAKilledRunIsRemovedAtTheNextStart()
    {
        QTemporaryDir dir;
        // This object stays in scope to the end of the test, so its staged file belongs to a
        // process that is still running when the sweep comes.
        StagedOutput live(dir.filePath(QStringLiteral("live.mp4")), false);
        QFile liveFile(live.stagingPath());
        QVERIFY(liveFile.open(QIODevice::WriteOnly));
        liveFile.close();
        StagedOutput done(dir.filePath(QStringLiteral("done.mp4")), false);
        QFile doneFile(done.stagingPath());
        QVERIFY(doneFile.open(QIODevice::WriteOnly));
        doneFile.close();
        QVERIFY(done.commit());

        QProcess run;
        // The child is this test program itself. The variable set below makes its main() call
        // exportUntilKilled(), which takes the output path from the first argument.
        run.setProgram(QCoreApplication::applicationFilePath());
        run.setArguments({dir.filePath(QStringLiteral("export.mp4"))});
        // The child gets a copy of this process's environment plus the one variable, so both runs
        // see the same settings.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SKARBO_TEST_EXPORT_UNTIL_KILLED"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.start();
        QVERIFY(run.waitForStarted(5000));
        // The child prints the path only after it has closed the file, so once output arrives the
        // staged file is complete and can be checked without a further wait.
        QVERIFY(run.waitForReadyRead(10000));
        const QString staged = QFile::decodeName(run.readAllStandardOutput().trimmed());
        QVERIFY2(QFileInfo(staged).fileName().startsWith(QStringLiteral(".skarbo-part-")), qPrintable(staged));
        QCOMPARE(QFileInfo(staged).size(), 4096);
        ::kill(pid_t(run.processId()), SIGKILL);
        // Waiting also collects the ended child. Until then its process number still exists, and
        // the run could look alive to the sweep.
        QVERIFY(run.waitForFinished(5000));

        // The sweep returns the number of files it removed: the child's one, and neither the live
        // staged file nor the committed result.
        QCOMPARE(PartialFileJournal::sweep(), 1);
        QVERIFY(!QFileInfo::exists(staged));
        QVERIFY(QFileInfo::exists(live.stagingPath()));
        QVERIFY(QFileInfo::exists(done.finalPath()));
        // The folder is listed by name, so the staged file with its leading dot comes before
        // done.mp4. The exact list also shows that the killed export left nothing under its final
        // name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QFileInfo(live.stagingPath()).fileName(), QStringLiteral("done.mp4")}));
    }
};

// Written out here instead of using SKARBO_TEST_MAIN, because the program has a second role as the
// child that gets killed.
int main(int argc, char *argv[])
{
    // Asked before anything else, so that the child neither sets up a profile of its own nor
    // starts the tests, which would launch yet another child.
    if (qEnvironmentVariableIsSet("SKARBO_TEST_EXPORT_UNTIL_KILLED"))
        return exportUntilKilled(argc, argv);
    // Created before the tests and kept until main() ends, so it is there for the whole run.
    skarbo::test::IsolatedProfile profile;
    SKARBO_TEST_RUN(VideoCommandsTest)
}
#include "tst_videocommands.moc"
