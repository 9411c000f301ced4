/*
 * Builds the ffmpeg argument lists for each stage of a recording and the time each stage may take;
 * nothing here starts a process. The live encoder takes raw frames from a pipe and writes
 * segments, which the concat list and its command join by stream copy. Remuxing and GIF conversion
 * work on an existing video, and progressSeconds() reads ffmpeg's progress text. The order inside
 * a list matters: ffmpeg applies options to the next input or output named after them.
 */
#include "recording/RecordingCommands.h"

#include <QRegularExpression>

#include <algorithm>

namespace RecordingCommands {

// A slower preset compresses better for more processor time, and the encoder has to keep up with
// live frames.
QString x264Preset(VideoQuality quality)
{
    return quality == VideoQuality::Clear ? QStringLiteral("medium") : QStringLiteral("ultrafast");
}

// A lower CRF means better quality and larger files.
QString x264Crf(VideoQuality quality)
{
    switch (quality) {
    case VideoQuality::Clear: return QStringLiteral("18");
    case VideoQuality::Compressed: return QStringLiteral("28");
    default: return QStringLiteral("23");
    }
}

// The frames must be input 0 and the microphone input 1, because the stream maps further down name
// them by number.
QStringList encoderArguments(const EncoderSettings &s)
{
    QStringList args;
    // Raw video has no header, so format, size and rate must all be given. ffmpeg cuts the pipe
    // into frames of exactly width x height x 3 bytes, 6220800 for 1920x1080; one frame of another
    // length would shift all that follow.
    args << QStringLiteral("-f") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt") << QStringLiteral("bgr24")
         << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(s.frameSize.width()).arg(s.frameSize.height())
         << QStringLiteral("-r") << QString::number(s.fps) << QStringLiteral("-i") << QStringLiteral("pipe:0");
    const bool mic = !s.microphone.isEmpty();
    if (mic)
        args << QStringLiteral("-f") << QStringLiteral("pulse") << QStringLiteral("-i") << s.microphone;
    // yuv420p stores colour at half resolution both ways and needs even sides. A 1921x1079 frame
    // becomes 1922x1080, with the extra column on the right and the extra row at the bottom.
    args << QStringLiteral("-vf") << QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2") << QStringLiteral("-c:v") << s.encoder;
    // The quality setting takes effect only in this branch, and so does lowSpec, which drops the
    // encoder from two threads to one. The hardware encoders below use a fixed level of 23.
    if (s.encoder == QLatin1String("libx264")) {
        args << QStringLiteral("-preset") << x264Preset(s.quality) << QStringLiteral("-crf") << x264Crf(s.quality)
             << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-tune")
             << QStringLiteral("zerolatency") << QStringLiteral("-threads")
             << (s.lowSpec ? QStringLiteral("1") : QStringLiteral("2"));
    } else if (s.encoder == QLatin1String("h264_nvenc")) {
        // The zero bit rate lifts the encoder's default rate target, so that the -cq level governs
        // the quality.
        args << QStringLiteral("-preset") << QStringLiteral("p1") << QStringLiteral("-tune") << QStringLiteral("ll")
             << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-rc") << QStringLiteral("vbr")
             << QStringLiteral("-cq") << QStringLiteral("23") << QStringLiteral("-b:v") << QStringLiteral("0");
    } else if (s.encoder == QLatin1String("h264_qsv")) {
        args << QStringLiteral("-preset") << QStringLiteral("veryfast") << QStringLiteral("-pix_fmt")
             << QStringLiteral("yuv420p") << QStringLiteral("-global_quality") << QStringLiteral("23")
             << QStringLiteral("-look_ahead") << QStringLiteral("0");
    } else if (s.encoder == QLatin1String("h264_amf")) {
        args << QStringLiteral("-preset") << QStringLiteral("speed") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
             << QStringLiteral("-qp_i") << QStringLiteral("23") << QStringLiteral("-qp_p") << QStringLiteral("23")
             << QStringLiteral("-qp_b") << QStringLiteral("23");
    } else {
        args << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    }
    // A keyframe at least every 2 s keeps stream-copy cuts of a recording close to the asked time.
    args << QStringLiteral("-g") << QString::number(2 * s.fps);
    // n_forced counts the key frames forced so far: with 3, they fall on the first frames at or
    // after 0, 3, 6 s and so on.
    if (s.forcedKeyFrameSeconds > 0)
        args << QStringLiteral("-force_key_frames") << QStringLiteral("expr:gte(t,n_forced*%1)").arg(s.forcedKeyFrameSeconds);
    // Segments stay readable up to their last fifth of a second when ffmpeg dies or is killed:
    // fragmented MP4 (a fragment at least every 0.2 s) or Matroska (a cluster every 0.2 s),
    // flushed to the file after every frame. The finish remuxes them into the output anyway.
    const bool mkv = s.format == OutputFormat::Mkv;
    // The muxer cuts at the first key frame once the segment time is reached, so a segment can run
    // over by up to one key frame interval. Resetting the time stamps makes each segment start
    // near zero.
    args << QStringLiteral("-f") << QStringLiteral("segment") << QStringLiteral("-segment_time")
         << QString::number(s.segmentSeconds) << QStringLiteral("-segment_format")
         << (mkv ? QStringLiteral("matroska") : QStringLiteral("mp4")) << QStringLiteral("-segment_format_options")
         << (mkv ? QStringLiteral("cluster_time_limit=200:flush_packets=1")
                 : QStringLiteral("movflags=+frag_keyframe+empty_moov+default_base_moof:frag_duration=200000:"
                                  "flush_packets=1"))
         << QStringLiteral("-reset_timestamps") << QStringLiteral("1");
    // The microphone has no end of its own; -shortest ends the output when the frame pipe closes.
    // An explicit map turns off ffmpeg's own stream choice, so both streams must be named.
    if (mic) {
        args << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a")
             << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("192k")
             << QStringLiteral("-ar") << QStringLiteral("48000") << QStringLiteral("-shortest");
    }
    // Without -y ffmpeg would ask before overwriting, but its standard input carries the frames.
    args << QStringLiteral("-y") << s.segmentPattern;
    return args;
}

// With "h264_nvenc" cached and hardware preferred the list is h264_nvenc, libx264. A cached
// "libx264" is not listed twice.
QStringList encoderCandidates(const QString &cachedEncoder, bool preferHardware)
{
    QStringList candidates;
    if (!cachedEncoder.isEmpty() && cachedEncoder != QLatin1String("libx264") && preferHardware)
        candidates << cachedEncoder;
    candidates << QStringLiteral("libx264");
    return candidates;
}

// Only whole minutes count: 90 s of video gives 60000 + 20000 = 80000 ms. The cap is reached at 27
// minutes and is applied in 64 bits, before the narrowing to int.
static int timeoutForVideoMs(qint64 videoMs)
{
    const qint64 minutes = videoMs / 60000;
    return int(std::min<qint64>(60000 + 20000 * minutes, 600000));
}

int encoderFinishTimeoutMs(int framesWritten, int inputFps)
{
    // Also keeps a zero rate out of the division below.
    if (framesWritten <= 0 || inputFps <= 0)
        return 60000;
    // 2700 frames at 15 fps are 180000 ms, three minutes, so 120000 ms are allowed. The product is
    // formed in 64 bits because an int would overflow past 2147483 frames.
    return timeoutForVideoMs(qint64(framesWritten) * 1000 / inputFps);
}

int encoderStopTimeoutMs(qint64 recordedDurationMs)
{
    return timeoutForVideoMs(std::max<qint64>(0, recordedDurationMs));
}

QString concatListText(const QStringList &segmentPaths)
{
    QString text;
    for (QString path : segmentPaths) {
        // Must come before the quote escaping, whose own backslashes would otherwise be turned
        // into slashes. The name it's.mp4 ends up as 'it'\''s.mp4'.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Inside a quoted concat entry a quote is closed, escaped and reopened.
        path.replace(QLatin1String("'"), QLatin1String("'\\''"));
        text += QStringLiteral("file '") + path + QStringLiteral("'\n");
    }
    return text;
}

// "-safe 0" lets the list hold absolute paths, which the concat demuxer refuses by default.
// Nothing is re-encoded, so the segments must share their codec settings.
QStringList concatArguments(const QString &listFile, const QString &output)
{
    return {QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"),
            QStringLiteral("-i"), listFile, QStringLiteral("-c"), QStringLiteral("copy"),
            QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-y"), output};
}

// Two seconds per segment plus ten: one segment gets 12000 ms, and from 25 segments on the limit
// of 60000 ms holds.
int segmentJoinTimeoutMs(int segmentCount)
{
    return std::clamp((segmentCount + 5) * 2000, 10000, 60000);
}

QStringList writtenVideoInput(const QString &path)
{
    return {QStringLiteral("-fflags"), QStringLiteral("+discardcorrupt"), QStringLiteral("-i"), path};
}

// The input part comes first because its -fflags works only ahead of the -i it belongs to.
QStringList remuxArguments(const QString &input, const QString &output)
{
    return writtenVideoInput(input) + QStringList{QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"),
                                                  QStringLiteral("+faststart"), QStringLiteral("-y"), output};
}

namespace {
// The hq fields and the plain fields are two alternative palette recipes; highQualityPalette picks
// one set as a whole. The frame rate, size limits and scaler serve both.
struct GifPreset
{
    int fps;
    int maxWidth;
    int maxHeight;
    const char *scaler;
    const char *hqStats;
    int hqColors;
    const char *hqDither;
    const char *plainStats;
    int plainColors;
    const char *plainDither;
};

const GifPreset &gifPreset(VideoQuality quality)
{
    static const GifPreset clear{20, 1920, 1080, "lanczos", "full", 256, "sierra2_4a", "diff", 192, "bayer:bayer_scale=3"};
    static const GifPreset balanced{15, 1280, 720, "lanczos", "diff", 256, "sierra2", "diff", 128, "bayer:bayer_scale=2"};
    static const GifPreset compressed{10, 800, 600, "fast_bilinear", "diff", 128, "bayer:bayer_scale=3", "diff", 64, "none"};
    switch (quality) {
    case VideoQuality::Clear: return clear;
    case VideoQuality::Compressed: return compressed;
    default: return balanced;
    }
}
} // namespace

int gifFrameRate(VideoQuality quality)
{
    return gifPreset(quality).fps;
}

// One copy of the frames builds the palette, the other is drawn with it. The palette is ready only
// after the last frame, so ffmpeg holds the second copy until then and memory grows with the
// video's length.
QString gifFilterGraph(const GifSettings &s)
{
    const GifPreset &p = gifPreset(s.quality);
    // Only the width can be overridden. With Balanced and a width of 800 the box is 800x720, and a
    // 1920x1080 video becomes 800x450.
    const int width = s.maxWidth != 0 ? s.maxWidth : p.maxWidth;
    // Fitted into the limits as a whole: the side that is over its limit the most decides, the
    // other follows in proportion, and a picture within both limits keeps its size. The GIF
    // encoder takes any size, so nothing is rounded to even.
    const QString scale = QStringLiteral("scale='min(%1,iw)':'min(%2,ih)':force_original_aspect_ratio=decrease:flags=%3")
                              .arg(width)
                              .arg(p.maxHeight)
                              .arg(QLatin1String(p.scaler));
    const bool hq = s.highQualityPalette;
    // A dither entry may carry its own option: "bayer:bayer_scale=3" expands to
    // dither=bayer:bayer_scale=3. The scale text must have its own place markers filled before it
    // is inserted, or the later arg() calls would fill them.
    return QStringLiteral("fps=%1,%2,split[s0][s1];[s0]palettegen=stats_mode=%3:max_colors=%4[p];[s1][p]paletteuse=dither=%5")
        .arg(p.fps)
        .arg(scale)
        .arg(QLatin1String(hq ? p.hqStats : p.plainStats))
        .arg(hq ? p.hqColors : p.plainColors)
        .arg(QLatin1String(hq ? p.hqDither : p.plainDither));
}

QStringList gifArguments(const QString &input, const QString &output, const GifSettings &settings)
{
    // The output rate comes from the same preset as the fps filter, so the two agree. "-loop 0"
    // repeats the GIF endlessly.
    return {QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-vf"), gifFilterGraph(settings),
            QStringLiteral("-r"), QString::number(gifFrameRate(settings.quality)), QStringLiteral("-loop"),
            QStringLiteral("0"), QStringLiteral("-threads"), QStringLiteral("2"), output};
}

QString pathWithFormatExtension(const QString &path, OutputFormat format)
{
    const QString ext = format == OutputFormat::Gif ? QStringLiteral(".gif")
                        : format == OutputFormat::Mkv ? QStringLiteral(".mkv")
                                                      : QStringLiteral(".mp4");
    if (path.endsWith(ext, Qt::CaseInsensitive))
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: "/a.b/clip" becomes "/a.b/clip.mp4", while
    // "/v/clip.mov" becomes "/v/clip.mp4". With neither dot nor slash both are -1 and the
    // extension is appended.
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

// "time=01:02:03.45" gives 3600 + 120 + 3 = 3723, the fraction being dropped. Text without such a
// time, "time=N/A" included, gives -1; of several times the first counts.
int progressSeconds(const QString &stderrText)
{
    static const QRegularExpression re(QStringLiteral("time=(\\d+):(\\d+):(\\d+\\.\\d+)"));
    const QRegularExpressionMatch m = re.match(stderrText);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + int(m.captured(3).toDouble());
}

} // namespace RecordingCommands
