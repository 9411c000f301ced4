// Command lines, time-outs, key captions, overlays and the recorder's setters and guards.
#include "RecorderTestSupport.h"
#include "support/RecorderFeed.h"
#include "support/TestMain.h"

#include "recording/CaptureWorker.h"
#include "recording/KeyNames.h"
#include "recording/RecordingCommands.h"

#include "config/JsonConfigManager.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>

using namespace RecordingCommands;

// Checks the logic around a recording, for the most part without making one. Command lines,
// time-outs and captions are compared with fixed tables, and ffmpeg or ffprobe runs where only the
// real tool can show that a command works. Overlays and frame packing work on images in memory
// that are read back pixel by pixel. ScreenRecorder is put into a state through
// ScreenRecorderTestAccess, so its slots can be called with no capture running. The configuration
// and the encoder detector are shared by the whole process, so a test sets the values it depends
// on first.
class RecordingLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void encoderArguments_data();
    void encoderArguments();
    void recordingHasAKeyframeEveryTwoSeconds();
    void encoderCandidatesTable();
    void timeouts();
    void concatListEscapesQuotesAndIsReadByFfmpeg();
    void gifFilterGraph_data();
    void gifFilterGraph();
    void gifKeepsTheProportionsWithinTheLimits_data();
    void gifKeepsTheProportionsWithinTheLimits();
    void outputExtension_data();
    void outputExtension();
    void progress();
    void keyCaptions_data();
    void keyCaptions();
    void clickRingsFadeAndGrow();
    void onlyTheNewestThreeCaptionsShow();
    void packedFramesHaveNoRowPadding();
    void performanceWarningComesBeforeTheRecording();
    void settersValidate();
    void startGuardsAndIdleCommands();
    void hookSlotsKeepTenKeysAndOnlyWhileRecording();
};

// The integer columns are cast to the enums in the test: quality 0 is clear, 1 balanced and 2
// compressed; format 0 is MP4, 1 Matroska and 2 GIF. The expected text is the whole argument list
// joined with spaces, so a changed order fails as well.
void RecordingLogicTest::encoderArguments_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("lowSpec");
    QTest::addColumn<QString>("mic");
    QTest::addColumn<QString>("expected");
    // Describes the raw frames on standard input. Both sides are odd on purpose, so that the
    // padding below has something to do.
    const QString head = QStringLiteral("-f rawvideo -pix_fmt bgr24 -s 1365x767 -r 15 -i pipe:0 ");
    // Rounds both sides up to even numbers, which yuv420p encoding with libx264 needs: 1365
    // becomes 683 * 2 = 1366 and 767 becomes 384 * 2 = 768.
    const QString pad = QStringLiteral("-vf pad=ceil(iw/2)*2:ceil(ih/2)*2 -c:v ");
    // Fragmented MP4 (or Matroska) segments stay readable when ffmpeg dies.
    const QString mp4Options = QStringLiteral(
        "-segment_format_options movflags=+frag_keyframe+empty_moov+default_base_moof:frag_duration=200000:flush_packets=1 ");
    const QString seg = QStringLiteral("-f segment -segment_time 600 -segment_format mp4 ") + mp4Options
                        + QStringLiteral("-reset_timestamps 1 -y /t/segment_%03d.mp4");
    // At 15 frames a second, -g 30 puts at most 2 s between keyframes. The -crf value follows the
    // quality: 18 for clear, 23 for balanced and 28 for compressed.
    QTest::newRow("balanced libx264") << "libx264" << 1 << 0 << false << QString()
                                      << head + pad + "libx264 -preset ultrafast -crf 23 -pix_fmt yuv420p -tune zerolatency -threads 2 -g 30 " + seg;
    QTest::newRow("clear, low-spec") << "libx264" << 0 << 0 << true << QString()
                                     << head + pad + "libx264 -preset medium -crf 18 -pix_fmt yuv420p -tune zerolatency -threads 1 -g 30 " + seg;
    // The container comes from -segment_format, not from the name: the pattern is passed through
    // as given and keeps its .mp4 ending.
    QTest::newRow("compressed mkv") << "libx264" << 2 << 1 << false << QString()
                                    << head + pad + "libx264 -preset ultrafast -crf 28 -pix_fmt yuv420p -tune zerolatency -threads 2 -g 30 "
                                           "-f segment -segment_time 600 -segment_format matroska -segment_format_options "
                                           "cluster_time_limit=200:flush_packets=1 -reset_timestamps 1 -y /t/segment_%03d.mp4";
    // The microphone is the second input, so it has to stand before the output options, and -map
    // 1:a refers to it by that position. -shortest ends the output with the shorter of the two
    // streams.
    QTest::newRow("microphone") << "libx264" << 1 << 0 << false << "alsa_input.usb-mic"
                                << head + "-f pulse -i alsa_input.usb-mic " + pad
                                       + "libx264 -preset ultrafast -crf 23 -pix_fmt yuv420p -tune zerolatency -threads 2 -g 30 "
                                       + "-f segment -segment_time 600 -segment_format mp4 " + mp4Options + "-reset_timestamps 1 "
                                         "-map 0:v -map 1:a -c:a aac -b:a 192k -ar 48000 -shortest -y /t/segment_%03d.mp4";
    // Quality 0 still gives -cq 23, the value libx264 has for balanced.
    QTest::newRow("nvenc ignores quality") << "h264_nvenc" << 0 << 0 << false << QString()
                                           << head + pad + "h264_nvenc -preset p1 -tune ll -pix_fmt yuv420p -rc vbr -cq 23 -b:v 0 -g 30 " + seg;
    QTest::newRow("qsv clear") << "h264_qsv" << 0 << 0 << false << QString()
                               << head + pad + "h264_qsv -preset veryfast -pix_fmt yuv420p -global_quality 23 -look_ahead 0 -g 30 " + seg;
    QTest::newRow("amf") << "h264_amf" << 1 << 0 << false << QString()
                         << head + pad + "h264_amf -preset speed -pix_fmt yuv420p -qp_i 23 -qp_p 23 -qp_b 23 -g 30 " + seg;
    // The name is compared with its case, so LIBX264 gets none of the libx264 options and only the
    // common ones remain. Format 2 (GIF) is recorded in the same MP4 segments as format 0.
    QTest::newRow("unknown name, case matters") << "LIBX264" << 1 << 2 << false << QString()
                                                << head + pad + "LIBX264 -pix_fmt yuv420p -g 30 " + seg;
}

void RecordingLogicTest::encoderArguments()
{
    QFETCH(QString, encoder);
    QFETCH(int, quality);
    QFETCH(int, format);
    QFETCH(bool, lowSpec);
    QFETCH(QString, mic);
    QFETCH(QString, expected);
    EncoderSettings s;
    s.frameSize = QSize(1365, 767);
    s.fps = 15;
    s.encoder = encoder;
    s.quality = VideoQuality(quality);
    s.format = OutputFormat(format);
    s.lowSpec = lowSpec;
    s.microphone = mic;
    s.segmentPattern = QStringLiteral("/t/segment_%03d.mp4");
    // Joining hides where one argument ends and the next begins, which is why the microphone is
    // looked up as a single list element afterwards.
    QCOMPARE(RecordingCommands::encoderArguments(s).join(QLatin1Char(' ')), expected);
    // A device name is one argument, whatever it contains.
    if (!mic.isEmpty())
        QVERIFY(RecordingCommands::encoderArguments(s).contains(mic));
}

void RecordingLogicTest::recordingHasAKeyframeEveryTwoSeconds()
{
    // Stream-copy cuts of a recording start at the keyframe before the cut: they stay within
    // 2 s of the asked time only when keyframes come that often.
    QTemporaryDir tmp;
    EncoderSettings s;
    s.frameSize = QSize(320, 180);
    s.fps = 15;
    s.segmentPattern = tmp.path() + QStringLiteral("/segment_%03d.mp4");
    // Feeds 10 s at 15 frames a second with the recorder's own arguments. The segments are 600 s
    // long, so everything lands in segment_000.
    QVERIFY(skarbo::test::feedRecorderEncoder(RecordingCommands::encoderArguments(s), s.frameSize, s.fps, 10.0));
    const QString segment = tmp.path() + QStringLiteral("/segment_000.mp4");
    QProcess probe;
    // Prints one line per video packet, its time and its flags separated by a comma; the packets
    // are read without decoding the pictures.
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "packet=pts_time,flags", "-of", "csv=p=0", segment});
    QVERIFY(probe.waitForFinished(30000));
    QList<double> keyframes;
    double last = 0.0;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        // Skips lines without both fields, such as the empty one after the last line break.
        if (fields.size() < 2)
            continue;
        // Takes the greatest time instead of the last one read, as packets are listed in file
        // order, which need not be display order.
        last = std::max(last, fields.at(0).toDouble());
        // ffprobe marks a keyframe's packet with K in its flags.
        if (fields.at(1).contains('K'))
            keyframes << fields.at(0).toDouble();
    }
    QVERIFY2(last > 9.5, qPrintable(QString::number(last)));
    // The end of the clip closes the list, so the stretch after the last keyframe is measured too.
    // With keyframes at 0, 2, 4, 6 and 8 s the last gap runs from 8 s to about 9.9 s.
    keyframes << last;
    for (int i = 1; i < keyframes.size(); ++i)
        QVERIFY2(keyframes.at(i) - keyframes.at(i - 1) <= 2.0 + 1e-6,
                 qPrintable(QStringLiteral("keyframes at %1 and %2").arg(keyframes.at(i - 1)).arg(keyframes.at(i))));
}

// The list is the order in which encoders are tried. The second argument says whether hardware is
// preferred: without it a detected hardware encoder is left out. libx264 closes each list here, is
// not repeated when it is the detected one, and stands alone when nothing was detected.
void RecordingLogicTest::encoderCandidatesTable()
{
    QCOMPARE(encoderCandidates(QStringLiteral("h264_nvenc"), true), QStringList({"h264_nvenc", "libx264"}));
    QCOMPARE(encoderCandidates(QStringLiteral("h264_qsv"), false), QStringList({"libx264"}));
    QCOMPARE(encoderCandidates(QStringLiteral("libx264"), true), QStringList({"libx264"}));
    QCOMPARE(encoderCandidates(QString(), true), QStringList({"libx264"}));
}

void RecordingLogicTest::timeouts()
{
    // No frames still leaves a full minute, the lower bound.
    QCOMPARE(encoderFinishTimeoutMs(0, 15), 60000);
    // 3000 frames at 25 a second are 120 s. The values fit 60 s plus 20 s for each full minute of
    // video: 60000 + 2 * 20000 = 100000.
    QCOMPARE(encoderFinishTimeoutMs(3000, 25), 100000);  // 120 s of video
    QCOMPARE(encoderFinishTimeoutMs(36000, 15), 600000); // 40 minutes
    QCOMPARE(encoderStopTimeoutMs(59000), 60000);
    // 61 s hold one full minute, giving 60000 + 20000 = 80000, while the 59 s above hold none.
    QCOMPARE(encoderStopTimeoutMs(61000), 80000);
    // 60000 + 30 * 20000 would be 660000; the result is held at ten minutes.
    QCOMPARE(encoderStopTimeoutMs(30 * 60000), 600000);
    // The joins fit 10 s plus 2 s for each segment: 10000 + 2 * 2000 = 14000, and 25 segments
    // reach 60000.
    QCOMPARE(segmentJoinTimeoutMs(2), 14000);
    QCOMPARE(segmentJoinTimeoutMs(1), 12000);
    QCOMPARE(segmentJoinTimeoutMs(0), 10000);
    QCOMPARE(segmentJoinTimeoutMs(25), 60000);
}

void RecordingLogicTest::concatListEscapesQuotesAndIsReadByFfmpeg()
{
    // Backslashes in a Windows path become slashes in the list.
    QCOMPARE(concatListText({QStringLiteral("C:\\Temp\\a.mp4")}), QStringLiteral("file 'C:/Temp/a.mp4'\n"));
    // Inside single quotes the list format has no escape, so the quote in the name closes the
    // string, follows as \' and opens it again.
    QCOMPARE(concatListText({QStringLiteral("/t/it's.mp4")}), QStringLiteral("file '/t/it'\\''s.mp4'\n"));

    // Two real clips in a folder whose name holds a quote join into one of both lengths.
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/Bob's clips");
    QVERIFY(QDir().mkpath(dir));
    QStringList parts;
    for (int i = 0; i < 2; ++i) {
        const QString part = dir + QStringLiteral("/segment_%1.mp4").arg(i);
        QProcess gen;
        // Makes a clip of one second, encoded alike both times, because a join that copies streams
        // needs matching parts.
        gen.start(QStringLiteral("ffmpeg"), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "1",
                                              "-c:v", "libx264", "-pix_fmt", "yuv420p", "-y", part});
        QVERIFY(gen.waitForFinished(30000));
        QCOMPARE(gen.exitCode(), 0);
        parts << part;
    }
    const QString list = dir + QStringLiteral("/concat_list.txt");
    QFile f(list);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(concatListText(parts).toUtf8());
    // Closing writes out what QFile still buffers; ffmpeg would otherwise read an empty or cut
    // list.
    f.close();
    const QString out = tmp.path() + QStringLiteral("/joined.mp4");
    QProcess join;
    join.start(QStringLiteral("ffmpeg"), concatArguments(list, out));
    QVERIFY(join.waitForFinished(30000));
    QCOMPARE(join.exitCode(), 0);
    // About 2 s means both clips are in the result; 0.25 s is left for container rounding.
    QVERIFY(qAbs(recordertest::probe(out).duration - 2.0) < 0.25);
}

// Here fps is checked apart from the graph, because the rate appears twice in the command line: in
// the filter and after -r.
void RecordingLogicTest::gifFilterGraph_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("hq");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("fps");
    // min(800,iw) and min(1080,ih) keep a small video from being enlarged, and
    // force_original_aspect_ratio=decrease fits it into that box without distortion. The split
    // feeds one copy to palettegen and draws the other with the palette made from it.
    QTest::newRow("defaults, clear") << 0 << 800 << true
                                     << "fps=20,scale='min(800,iw)':'min(1080,ih)':force_original_aspect_ratio=decrease:flags=lanczos,split[s0][s1];[s0]palettegen=stats_mode=full:max_colors=256[p];[s1][p]paletteuse=dither=sierra2_4a"
                                     << 20;
    QTest::newRow("balanced") << 1 << 800 << true
                              << "fps=15,scale='min(800,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:flags=lanczos,split[s0][s1];[s0]palettegen=stats_mode=diff:max_colors=256[p];[s1][p]paletteuse=dither=sierra2"
                              << 15;
    QTest::newRow("width 0 takes the preset, compressed") << 2 << 0 << true
                              << "fps=10,scale='min(800,iw)':'min(600,ih)':force_original_aspect_ratio=decrease:flags=fast_bilinear,split[s0][s1];[s0]palettegen=stats_mode=diff:max_colors=128[p];[s1][p]paletteuse=dither=bayer:bayer_scale=3"
                              << 10;
    // Without the high-quality palette the same preset goes from 128 colours to 64 and dithers
    // nothing.
    QTest::newRow("plain palette, compressed") << 2 << 640 << false
                              << "fps=10,scale='min(640,iw)':'min(600,ih)':force_original_aspect_ratio=decrease:flags=fast_bilinear,split[s0][s1];[s0]palettegen=stats_mode=diff:max_colors=64[p];[s1][p]paletteuse=dither=none"
                              << 10;
    // A width of 0 means the preset's own limit, 1920 for clear.
    QTest::newRow("plain palette, clear") << 0 << 0 << false
                              << "fps=20,scale='min(1920,iw)':'min(1080,ih)':force_original_aspect_ratio=decrease:flags=lanczos,split[s0][s1];[s0]palettegen=stats_mode=diff:max_colors=192[p];[s1][p]paletteuse=dither=bayer:bayer_scale=3"
                              << 20;
}

void RecordingLogicTest::gifFilterGraph()
{
    QFETCH(int, quality);
    QFETCH(int, maxWidth);
    QFETCH(bool, hq);
    QFETCH(QString, graph);
    QFETCH(int, fps);
    GifSettings s{VideoQuality(quality), maxWidth, hq};
    QCOMPARE(RecordingCommands::gifFilterGraph(s), graph);
    QCOMPARE(gifArguments(QStringLiteral("in.mp4"), QStringLiteral("out.gif"), s),
             QStringList({"-y", "-i", "in.mp4", "-vf", graph, "-r", QString::number(fps), "-loop", "0", "-threads", "2", "out.gif"}));
}

void RecordingLogicTest::gifKeepsTheProportionsWithinTheLimits_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("gif");
    // The limits: width "video/gifMaxWidth" (0: the preset's), height the preset's
    // (clear 1920x1080, balanced 1280x720, compressed 800x600).
    QTest::newRow("wider than the width limit") << 1 << 300 << QSize(802, 602) << QSize(300, 225);
    // 1080 * 800 / 1920 = 450. In the row above, 602 * 300 / 802 is about 225.2 and becomes 225.
    QTest::newRow("a full screen at the default width") << 1 << 800 << QSize(1920, 1080) << QSize(800, 450);
    // The width fits, the height does not: 720 / 1000 = 0.72, and 600 * 0.72 = 432.
    QTest::newRow("taller than the height limit") << 1 << 800 << QSize(600, 1000) << QSize(432, 720);
    // The width would allow 1920 / 2560 = 0.75, the height only 1080 / 1600 = 0.675. The smaller
    // factor wins: 2560 * 0.675 = 1728.
    QTest::newRow("over both, the height decides") << 0 << 0 << QSize(2560, 1600) << QSize(1728, 1080);
    QTest::newRow("within both limits, not enlarged") << 1 << 800 << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("odd sides within the limits") << 1 << 800 << QSize(301, 201) << QSize(301, 201);
    // 333 * 800 / 1001 is about 266.1 and becomes 266; the GIF needs no even sides.
    QTest::newRow("odd sides over the limit") << 2 << 0 << QSize(1001, 333) << QSize(800, 266);
}

// Real ffmpeg runs the conversion's own command line on a generated picture of each size.
void RecordingLogicTest::gifKeepsTheProportionsWithinTheLimits()
{
    QFETCH(int, quality);
    QFETCH(int, maxWidth);
    QFETCH(QSize, video);
    QFETCH(QSize, gif);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.gif"));
    // INPUT is only a marker to find the place of the input in the finished argument list.
    QStringList args = gifArguments(QStringLiteral("INPUT"), out, GifSettings{VideoQuality(quality), maxWidth, true});
    const int input = args.indexOf(QStringLiteral("INPUT"));
    // Also guards the inserts at input - 1 below, which need an argument in front of the input.
    QVERIFY(input > 0);
    // Replaced before anything is inserted, because the inserts move this argument two places on.
    args[input] = QStringLiteral("testsrc=size=%1x%2:rate=10:duration=0.3").arg(video.width()).arg(video.height());
    // Both inserts go in at the place of -i, the later one in front: "-i INPUT" ends up as "-f
    // lavfi -i testsrc=...".
    args.insert(input - 1, QStringLiteral("lavfi"));
    args.insert(input - 1, QStringLiteral("-f"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    QVERIFY(ffmpeg.waitForFinished(60000));
    QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());
    const recordertest::MediaInfo info = recordertest::probe(out);
    QCOMPARE(info.codec, QStringLiteral("gif"));
    QCOMPARE(info.size, gif);
}

// The format decides the ending. A suffix that already matches is kept, whatever its case; another
// one is replaced, and a name without one gets it added. A dot in a folder name is not taken for a
// suffix.
void RecordingLogicTest::outputExtension_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gif replaces mp4") << 2 << "/v/rec.mp4" << "/v/rec.gif";
    QTest::newRow("upper-case kept") << 0 << "/v/rec.MP4" << "/v/rec.MP4";
    QTest::newRow("dotted folder, bare name") << 1 << "/v/my.videos/rec" << "/v/my.videos/rec.mkv";
    QTest::newRow("last suffix only") << 0 << "/v/rec.final.mkv" << "/v/rec.final.mp4";
}

void RecordingLogicTest::outputExtension()
{
    QFETCH(int, format);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(pathWithFormatExtension(path, OutputFormat(format)), expected);
    ScreenRecorder recorder;
    // The format is set before the path, so the path gets the ending of the chosen format as it is
    // stored.
    recorder.setOutputFormat(format);
    recorder.setOutputPath(path);
    QCOMPARE(recorder.outputPath(), expected);
}

void RecordingLogicTest::progress()
{
    // The first time in the line counts: 1 * 60 + 5 = 65, with the fraction dropped. A line
    // without a time gives -1, which cannot be mistaken for second 0.
    QCOMPARE(progressSeconds(QStringLiteral("frame=1 time=00:01:05.50 bitrate=1 time=00:02:00.00")), 65);
    QCOMPARE(progressSeconds(QStringLiteral("no progress here")), -1);

    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    QSignalSpy spy(&recorder, &ScreenRecorder::audioVideoMixingProgress);
    // 130.4 s count as 130 whole seconds, so 65 s are exactly 50 percent.
    access.setRecordedDurationMs(130400);
    recorder.parseFfmpegProgress(QStringLiteral("size= 1kB time=00:01:05.50 bitrate"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 50);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("处理中: 65/130秒"));
    recorder.parseFfmpegProgress(QStringLiteral("time=00:03:00.00")); // past the end stays at 100
    QCOMPARE(spy.at(1).at(0).toInt(), 100);
    access.setRecordedDurationMs(900); // under a second in total: nothing
    recorder.parseFfmpegProgress(QStringLiteral("time=00:00:00.50"));
    // 900 ms are 0 whole seconds, a total no percentage can be taken of, so the count stays at the
    // two signals from before.
    QCOMPARE(spy.count(), 2);
}

// The numbers are X keysyms, with the modifiers held at that moment passed separately. An empty
// caption means that the key press is not shown at all.
void RecordingLogicTest::keyCaptions_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("caption");
    // With a letter, Shift is left out even beside Ctrl; the next row shows that a named key such
    // as Space keeps it.
    QTest::newRow("Ctrl+Shift+S hides Shift") << quint32('s') << true << true << false << "Ctrl+S";
    QTest::newRow("Ctrl+Shift+Space shows it") << quint32(0x20) << true << true << false << "Ctrl+Shift+Space";
    QTest::newRow("Shift+A") << quint32('a') << true << false << false << "A";
    QTest::newRow("Shift alone") << quint32(0xffe1) << false << false << false << "Shift";
    // The modifier pressed is also reported as held, and must not turn into "Ctrl+Ctrl".
    QTest::newRow("Ctrl held, Ctrl again") << quint32(0xffe3) << false << true << false << "Ctrl";
    QTest::newRow("Alt+Tab: no caption") << quint32(0xff09) << false << false << true << "";
    QTest::newRow("Alt alone: no caption") << quint32(0xffe9) << false << false << false << "";
    QTest::newRow("F10: no caption") << quint32(0xffc7) << false << false << false << "";
    QTest::newRow("Ctrl+Alt+Delete") << quint32(0xffff) << false << true << true << "Ctrl+Alt+Delete";
    // Shift is held here but not shown, unlike with the arrow key in the next row.
    QTest::newRow("F12") << quint32(0xffc9) << true << false << false << "F12";
    QTest::newRow("Shift+Up arrow") << quint32(0xff52) << true << false << false << "Shift+↑";
    QTest::newRow("keypad 7") << quint32(0xffb7) << false << false << false << "Num7";
    QTest::newRow("keypad minus") << quint32(0xffad) << false << false << false << "-";
    QTest::newRow("grave") << quint32(0x60) << false << false << false << "`";
    QTest::newRow("backslash") << quint32(0x5c) << false << false << false << "\\";
    QTest::newRow("media play") << quint32(0x1008ff14) << false << false << false << "Key179";
    // The number is the key code 94 that the test passes for each row; it serves when the keysym
    // has no name. Shift is dropped here as it is for letters.
    QTest::newRow("unnamed key: its key code") << quint32(0xfc) << true << true << false << "Ctrl+Key94";
}

void RecordingLogicTest::keyCaptions()
{
    QFETCH(quint32, keysym);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    QFETCH(QString, caption);
    QCOMPARE(keyCaption(keysym, 94, shift, ctrl, alt), caption);
}

void RecordingLogicTest::clickRingsFadeAndGrow()
{
    const QColor bg(40, 40, 40);
    const qint64 now = 1000000;
    // Draws one click of the given age. The frame's top left corner is at (1000, 500) on the
    // desktop, so the click at (1100, 600) falls on (100, 100) in the image. The time is passed
    // in, so no real clock is involved.
    auto ringAt = [&](qint64 age) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(bg);
        CaptureWorker::drawOverlays(image, 1.0, QPoint(1000, 500), true, false,
                                    {MouseClickInfo{QPoint(1100, 600), now - age, 1}}, {}, now);
        return image;
    };
    // 250 ms: radius 15 around (100, 100), half transparent yellow; nothing at the centre.
    const QImage half = ringAt(250);
    const QColor onRing = half.pixelColor(115, 100);
    // Yellow at half strength over 40 gives about 148 in red and green and about 20 in blue; the
    // bounds leave room for smoothed edges.
    QVERIFY(onRing.red() > 120 && onRing.green() > 100 && onRing.blue() < 60);
    QVERIFY(onRing.red() < 200); // alpha about 128 over the dark background
    QCOMPARE(half.pixelColor(100, 100), bg);
    // 30 pixels from the centre, twice the ring's radius at this age.
    QCOMPARE(half.pixelColor(130, 100), bg);
    // 480 ms (alpha 10) still paints, 490 ms (alpha 5) does not, a click in the future neither.
    QVERIFY(ringAt(480) != ringAt(490));
    // The alphas fit a fade over 500 ms: 255 * 20 / 500 is about 10 at 480 ms, and 255 * 10 / 500
    // about 5 at 490 ms. The point checked lies 28 pixels out, near where the grown ring would be.
    QCOMPARE(ringAt(490).pixelColor(128, 100), bg);
    QImage untouched(200, 200, QImage::Format_RGB32);
    untouched.fill(bg);
    QCOMPARE(ringAt(490), untouched);
    // A negative age is a click stamped 5 ms after now.
    QCOMPARE(ringAt(-5), untouched);
}

void RecordingLogicTest::onlyTheNewestThreeCaptionsShow()
{
    const QColor bg(40, 40, 40);
    const qint64 now = 5000000;
    QList<KeyPressInfo> keys;
    // The ages run from 900 ms down to 100 ms, all recent enough to be shown, so the limit of
    // three is what removes the two oldest.
    for (int i = 0; i < 5; ++i)
        keys.append(KeyPressInfo{QString(), now - 900 + i * 200}); // empty: boxes without glyphs
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(bg);
    CaptureWorker::drawOverlays(image, 1.0, QPoint(), false, true, {}, keys, now);
    // s = 36 on a 600-pixel frame: three boxes of 48 rows, 44 rows apart, the newest ending
    // 8 rows above the bottom, span rows 456..591.
    auto black = [&](int y) { return image.pixelColor(400, y) == QColor(0, 0, 0); };
    // The newest box covers rows 544 to 591, the one before it 500 to 547 and the third 456 to
    // 503.
    QVERIFY(black(591));
    QVERIFY(!black(593));
    QVERIFY(black(458));
    // A fourth box would cover rows 412 to 459, so row 453 would be black if more than three were
    // drawn.
    QVERIFY(!black(453));
    // 1400 ms old: opacity below 0.1, not drawn.
    QImage old(800, 600, QImage::Format_RGB32);
    old.fill(bg);
    CaptureWorker::drawOverlays(old, 1.0, QPoint(), false, true, {}, {KeyPressInfo{"X", now - 1400}}, now);
    // Row 580 lies inside the place of the newest box, so a box drawn at full strength would show
    // here.
    QVERIFY(!(old.pixelColor(400, 580) == QColor(0, 0, 0)));
}

void RecordingLogicTest::packedFramesHaveNoRowPadding()
{
    // Widths around the four-pixel steps of the packing loop, an odd one among them.
    for (const int width : {1, 5, 6, 7, 9, 1001}) {
        QImage image(width, 3, QImage::Format_RGB32);
        // Each channel grows by a different step, so swapped channels or a shifted pixel change
        // the bytes.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelColor(x, y, QColor((x * 7 + y) % 256, (x * 13 + 50) % 256, (x * 29 + y * 3) % 256));
        const QByteArray bytes = CaptureWorker::packBgr24(image);
        // A row of width 5 takes 15 bytes; rows aligned to four bytes, as QImage keeps them, would
        // take 16 and make the data longer.
        QCOMPARE(bytes.size(), width * 3 * 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Three bytes a pixel in the order blue, green, red, the bgr24 named in the
                // encoder's arguments.
                const int at = (y * width + x) * 3;
                QVERIFY2(quint8(bytes.at(at)) == c.blue() && quint8(bytes.at(at + 1)) == c.green()
                             && quint8(bytes.at(at + 2)) == c.red(),
                         qPrintable(QStringLiteral("width %1 at %2,%3").arg(width).arg(x).arg(y)));
            }
    }
    // The pointer is laid over the packed frame only where it covers it, cut at the edge.
    QByteArray frame(4 * 3 * 3, char(100));
    QImage pointer(2, 2, QImage::Format_ARGB32_Premultiplied);
    pointer.fill(QColor(0, 0, 0, 0));
    pointer.setPixelColor(0, 0, QColor(255, 128, 0));
    pointer.setPixelColor(1, 1, QColor(255, 255, 255));
    // The 2x2 pointer is placed at column 3 of a frame 4 wide, so its right column, with the white
    // pixel, falls outside. Its left column puts the orange pixel at (3, 1) and a transparent one
    // at (3, 2).
    CaptureWorker::blendOverBgr24(reinterpret_cast<uchar *>(frame.data()), 4, 3, pointer, QPoint(3, 1));
    // The pixel starts at byte (1 * 4 + 3) * 3 = 21. The length is given because the first
    // expected byte is zero and would end a C string.
    QCOMPARE(QByteArray(frame.constData() + (1 * 4 + 3) * 3, 3), QByteArray("\x00\x80\xff", 3));
    QCOMPARE(frame.count(char(100)), 4 * 3 * 3 - 3); // the rest, the transparent pixel included, unchanged
}

void RecordingLogicTest::performanceWarningComesBeforeTheRecording()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), true);
    config->setValue(QStringLiteral("recorder/cachedEncoder"), QString());
    // Replaces the search for hardware encoders with one that finds none, so the result does not
    // depend on the machine.
    ScreenRecorder::setEncoderDetector([] { return QString(); });
    // The recorder itself never shows the box: started from here it would stand in the video.
    {
        ScreenRecorder recorder;
        recorder.setRecordingArea(QRect(0, 0, 1920, 1080));
        recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/full.mp4"));
        recorder.startRecording(); // no desktop to grab here: the start fails after its policies
        // Runs the event loop for a while, so that a box opened by a timer or a queued call would
        // have appeared.
        QTest::qWait(400);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QMessageBox *>(w), "a message box appeared after the start");
    }
    // The warning is due when three things meet: the area reaches 1920x1080, hardware encoding is
    // preferred, and no hardware encoder is known. The last three cases each break one of them,
    // the first by a single row.
    struct Case
    {
        QRect area;
        QString cached;
        bool preferHardware;
        bool due;
    };
    const Case cases[] = {{QRect(0, 0, 1920, 1080), QString(), true, true},
                          {QRect(0, 0, 2560, 1440), QStringLiteral("libx264"), true, true},
                          {QRect(0, 0, 1920, 1079), QString(), true, false},
                          {QRect(0, 0, 1920, 1080), QStringLiteral("h264_nvenc"), true, false},
                          {QRect(0, 0, 1920, 1080), QString(), false, false}};
    for (const Case &c : cases) {
        // Both settings are written before each question, as the answer depends on them and the
        // previous case left its own values.
        config->setValue(QStringLiteral("recorder/cachedEncoder"), c.cached);
        config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), c.preferHardware);
        QCOMPARE(ScreenRecorder::performanceWarningDue(c.area), c.due);
    }
    // Once answered, it is not asked again in this process.
    config->setValue(QStringLiteral("recorder/cachedEncoder"), QString());
    config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), true);
    // The box is modal and blocks the call below, so its answer must be arranged first: the timer
    // fires inside the box's own event loop, waits until the box is active and accepts it.
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        qobject_cast<QMessageBox *>(QApplication::activeModalWidget())->accept();
    });
    ScreenRecorder::showPerformanceWarning(QRect(0, 0, 1920, 1080), nullptr);
    // The same area and settings were due in the first case, so only the answer given makes the
    // difference.
    QVERIFY(!ScreenRecorder::performanceWarningDue(QRect(0, 0, 1920, 1080)));
    // Takes the replaced detector out again, since it is static and would outlive this test.
    ScreenRecorder::setEncoderDetector(nullptr);
}

// The two setters treat bad values differently. A frame rate outside 1 to 120 is ignored and the
// old one stays, so 0 and 121 leave 30 in place; a volume out of range is moved to the nearest
// limit, -5 to 0 and 300 to 200.
void RecordingLogicTest::settersValidate()
{
    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    recorder.setFrameRate(30);
    recorder.setFrameRate(0);
    recorder.setFrameRate(121);
    QCOMPARE(access.frameRate(), 30);
    recorder.setFrameRate(1);
    QCOMPARE(access.frameRate(), 1);
    recorder.setFrameRate(120);
    QCOMPARE(access.frameRate(), 120);
    recorder.setVolumes(-5, 300);
    QCOMPARE(access.systemVolume(), 0);
    QCOMPARE(access.micVolume(), 200);
}

void RecordingLogicTest::startGuardsAndIdleCommands()
{
    ScreenRecorder recorder;
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    QSignalSpy paused(&recorder, &ScreenRecorder::recordingPaused);
    QVERIFY(!recorder.startRecording());
    // takeFirst() empties the spy again, so each later check sees only its own error and the count
    // of 0 further down holds.
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("录制区域未设置"));
    recorder.setRecordingArea(QRect(0, 0, 100, 80));
    // The checks come in a fixed order, area before output path: with the area now set, the same
    // call reports the path.
    QVERIFY(!recorder.startRecording());
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("输出路径未设置"));
    QCOMPARE(recorder.state(), RecorderState::Idle);
    // Pause, resume and stop in the idle state do nothing: no signal, no error and no duration.
    recorder.pauseRecording();
    recorder.resumeRecording();
    recorder.stopRecording();
    QCOMPARE(paused.count(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(recorder.recordingDuration(), 0);
    // Picture-in-picture without any camera is refused with the camera message.
    recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/x.mp4"));
    recorder.setPipEnabled(true);
    QVERIFY(!recorder.startRecording());
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("未检测到摄像头，无法启用画中画录制。\n请连接摄像头后重试。"));
}

void RecordingLogicTest::hookSlotsKeepTenKeysAndOnlyWhileRecording()
{
    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    access.setShowOverlays(true, true);
    access.setState(RecorderState::Recording);
    // Sends eleven presses, "0" to "10". The list holds ten, so the oldest is dropped and it
    // begins with "1". The recorder lives in this thread, so each call has finished when
    // invokeMethod returns.
    for (int i = 0; i < 11; ++i)
        QMetaObject::invokeMethod(&recorder, "addKeyPress", Q_ARG(QString, QString::number(i)), Q_ARG(qint64, i));
    QMetaObject::invokeMethod(&recorder, "addMouseClick", Q_ARG(QPoint, QPoint(301, 151)), Q_ARG(qint64, 5), Q_ARG(int, 2));
    const QList<KeyPressInfo> keys = access.keyPresses();
    QCOMPARE(keys.size(), 10);
    QCOMPARE(keys.first().keyText, QStringLiteral("1"));
    QCOMPARE(keys.last().keyText, QStringLiteral("10"));
    QCOMPARE(access.mouseClicks().size(), 1);
    QCOMPARE(access.mouseClicks().first().button, 2);
    // The overlays stay switched on, so only the paused state can be what keeps the late key and
    // click out.
    access.setState(RecorderState::Paused);
    QMetaObject::invokeMethod(&recorder, "addKeyPress", Q_ARG(QString, QStringLiteral("late")), Q_ARG(qint64, 99));
    QMetaObject::invokeMethod(&recorder, "addMouseClick", Q_ARG(QPoint, QPoint(1, 1)), Q_ARG(qint64, 99), Q_ARG(int, 1));
    QCOMPARE(access.keyPresses().last().keyText, QStringLiteral("10"));
    QCOMPARE(access.mouseClicks().size(), 1);
    access.setState(RecorderState::Idle); // the destructor must not try to stop
}

SKARBO_TEST_MAIN(RecordingLogicTest)
#include "tst_recordinglogic.moc"
