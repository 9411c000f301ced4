/*
 * Builds argument lists and filter strings for ffmpeg and ffprobe and interprets one ffprobe
 * answer; no process is started here and no state is kept. Option order matters throughout,
 * because ffmpeg applies options to the next file named: input options stand before "-i" and the
 * output path comes last. copyStartProbeArguments() and copyStartsExactly() belong together, as
 * the second parses the rows the first asks for. To delete segments, keptPieces() turns cuts into
 * ranges, and concatList() and concatArguments() join the resulting files. The codec lists of
 * conversionTarget() also serve exact trims and splitting, so a change there reaches all three.
 */
#include "videoeditor/VideoCommands.h"

#include <QFileInfo>
#include <QObject>

namespace VideoCommands {

// A length may fall below the minimum by up to the tolerance and still pass: for 0.5, a length of
// 0.4999995 is accepted and 0.499 is shorter.
bool isShorterThan(double length, double minimum)
{
    return length < minimum - kTimeTolerance;
}

QString seconds3(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

// "-ss" stands before "-i" and so seeks in the input, while "-t" after it limits the output. With
// streams copied, the picture can only begin at a keyframe, so the piece may start before `start`.
// make_zero shifts the timestamps so that the output begins at 0.
QStringList trimArguments(const QString &input, double start, double length, const QString &output)
{
    return {QStringLiteral("-y"), QStringLiteral("-ss"), seconds3(start), QStringLiteral("-i"), input,
            QStringLiteral("-t"), seconds3(length), QStringLiteral("-c"), QStringLiteral("copy"),
            QStringLiteral("-fflags"), QStringLiteral("+genpts"), QStringLiteral("-avoid_negative_ts"),
            QStringLiteral("make_zero"), output};
}

QStringList exactTrimArguments(const QString &input, double start, double length, const QString &output)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-ss"), seconds3(start), QStringLiteral("-i"), input,
                     QStringLiteral("-t"), seconds3(length)};
    const QString suffix = QFileInfo(output).suffix().toLower();
    // WebM cannot hold H.264 or AAC, so WebM and AVI take the codecs of their conversion target. A
    // GIF gets no codec options and is left to ffmpeg's default for that suffix. Other suffixes
    // use x264 at crf 18, a finer quality than the 23 used for conversion.
    if (suffix == QLatin1String("webm") || suffix == QLatin1String("avi")) {
        args += conversionTarget(suffix).codec;
    } else if (suffix != QLatin1String("gif")) {
        args += {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                 QStringLiteral("-crf"), QStringLiteral("18"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                 QStringLiteral("-b:a"), QStringLiteral("192k")};
    }
    args.append(output);
    return args;
}

QStringList videoStreamProbeArguments(const QString &input)
{
    // "p=0" drops the section name, so a line holds just the stream index.
    // copyStartProbeArguments() keeps the name, because its reader tells the rows apart by it.
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("V"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=index"), QStringLiteral("-of"),
            QStringLiteral("csv=p=0"), input};
}

QStringList copyStartProbeArguments(const QString &input, const QList<double> &starts)
{
    QStringList intervals;
    // Each interval means "seek here and read one packet": 12.5 becomes "12.500%+#1". The
    // intervals are read in list order, which lets copyStartsExactly() match packets to starts by
    // index.
    for (double start : starts)
        intervals.append(seconds3(start) + QStringLiteral("%+#1"));
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("V:0"),
            QStringLiteral("-read_intervals"), intervals.join(QLatin1Char(',')), QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time,flags:format=start_time"), QStringLiteral("-of"), QStringLiteral("csv"),
            input};
}

// Collects the rows first and compares afterwards, because the file's start time comes in a
// "format" row that may follow the packets. Expected rows look like "packet,13.900000,K__" and
// "format,1.400000"; rows of other kinds are skipped.
bool copyStartsExactly(const QByteArray &probeOutput, const QList<double> &starts)
{
    struct Packet
    {
        double time;
        bool key;
    };
    QList<Packet> packets;
    double fileStart = 0.0;
    bool fileStartSeen = false;
    for (const QByteArray &line : probeOutput.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.value(0) == "packet" && fields.size() >= 3) {
            bool ok = false;
            // A packet without a readable time, such as "N/A", makes the whole answer unusable,
            // since its position could not be judged.
            const double time = fields.at(1).toDouble(&ok);
            if (!ok)
                return false;
            packets.append({time, fields.at(2).contains('K')});
        } else if (fields.value(0) == "format" && fields.size() >= 2) {
            bool ok = false;
            const double value = fields.at(1).toDouble(&ok);
            // A file without a known start time starts at 0.
            fileStart = ok ? value : 0.0;
            fileStartSeen = true;
        }
    }
    // The counts must agree, or index i would pair a start with the packet of another seek.
    if (!fileStartSeen || packets.size() != starts.size())
        return false;
    for (int i = 0; i < starts.size(); ++i) {
        // "-ss" counts from the file's start and lands on the last keyframe at or before the
        // time; nothing earlier than the asked time may come along.
        const double asked = seconds3(starts.at(i)).toDouble() + fileStart;
        if (!packets.at(i).key || asked - packets.at(i).time > 0.001)
            return false;
    }
    return true;
}

// "-safe 0" lets the demuxer accept absolute paths, which it refuses by default. Copying the
// streams requires that the pieces share codecs and parameters.
QStringList concatArguments(const QString &listPath, const QString &output)
{
    return {QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
            QStringLiteral("0"), QStringLiteral("-i"), listPath, QStringLiteral("-c"), QStringLiteral("copy"), output};
}

// An empty `paths` also gives an empty result but leaves `error` untouched, so a caller that must
// tell the two cases apart has to look at `error`. On a line break the lines built so far are
// dropped, so no partial list is returned.
QByteArray concatList(const QStringList &paths, QString *error)
{
    QByteArray text;
    for (const QString &path : paths) {
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            if (error)
                *error = QObject::tr("文件路径中含有换行符：%1").arg(path);
            return QByteArray();
        }
        QString quoted = path;
        // Inside single quotes the list has no escape, so the quote is closed, an escaped one is
        // written, and quoting starts again: it's.mp4 becomes 'it'\''s.mp4'.
        quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
        text += "file '" + quoted.toUtf8() + "'\n";
    }
    return text;
}

// Walks the cuts with `prev` at the end of the last one and keeps each gap before the next. Cuts
// (2, 4) and (6, 10) of a 10 s file give (0, 2) and (4, 6). The strict comparisons leave out empty
// pieces, so touching cuts or a cut from 0 add nothing, and a file cut entirely gives an empty
// list.
QList<Range> keptPieces(const QList<Range> &cuts, double duration)
{
    QList<Range> pieces;
    double prev = 0.0;
    // The order of the cuts matters: an earlier cut placed after a later one would move `prev`
    // backwards and keep deleted content.
    for (const Range &cut : cuts) {
        if (cut.first > prev)
            pieces.append({prev, cut.first});
        prev = cut.second;
    }
    if (duration > prev)
        pieces.append({prev, duration});
    return pieces;
}

CutCheck checkCutSegment(const QList<Range> &cuts, double c, double d)
{
    if (c >= d)
        return CutCheck::Invalid;
    // The tolerance matters here: 0.3 - 0.2 is 0.09999999999999998 in floating point and still
    // counts as 0.1 s.
    if (isShorterThan(d - c, 0.1))
        return CutCheck::TooShort;
    for (const Range &seg : cuts) {
        const double e = seg.first;
        const double f = seg.second;
        // The three tests catch a new range that starts inside a segment, ends inside it, or
        // covers it. Ranges that merely touch are allowed: beside (5, 10), both (2, 5) and (10,
        // 12) pass, while (9, 12) starts inside and (4, 11) covers it.
        if ((c >= e && c < f) || (d > e && d <= f) || (e >= c && d >= f))
            return CutCheck::Overlaps;
    }
    return CutCheck::Ok;
}

QStringList compressArguments(const QString &input, int crf, const QString &resolution, const QString &output)
{
    // "-progress pipe:2" writes progress as key=value lines to standard error, beside ffmpeg's
    // usual messages.
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-progress"), QStringLiteral("pipe:2"),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"), QString::number(crf),
                     QStringLiteral("-preset"), QStringLiteral("medium")};
    static const QList<QPair<QString, QString>> scales{{QStringLiteral("480p"), QStringLiteral("scale=-2:480")},
                                                       {QStringLiteral("720p"), QStringLiteral("scale=-2:720")},
                                                       {QStringLiteral("1080p"), QStringLiteral("scale=-2:1080")},
                                                       {QStringLiteral("4K"), QStringLiteral("scale=-2:2160")}};
    // A resolution that matches no entry, "original" among them, adds no filter and keeps the
    // picture size. The -2 derives the width from the aspect ratio and rounds it to an even
    // number: 1920x1080 at "480p" becomes 854x480.
    for (const auto &scale : scales) {
        if (scale.first == resolution)
            args += {QStringLiteral("-vf"), scale.second};
    }
    args += {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("128k"), output};
    return args;
}

// The match is exact and case-sensitive, so "WEBM" would fall through to MP4; exactTrimArguments()
// lowers its suffix before calling. The texts are translated anew on each call, so they follow the
// translator installed at that time.
ConversionTarget conversionTarget(const QString &data)
{
    const QString video = QObject::tr("视频");
    const QString audio = QObject::tr("音频");
    auto a = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *item : list)
            out.append(QString::fromLatin1(item));
        return out;
    };
    if (data == QLatin1String("avi"))
        return {data, QObject::tr("AVI 视频"), QObject::tr("保存 AVI 视频"),
                a({"-c:v", "mpeg4", "-q:v", "2", "-c:a", "libmp3lame", "-b:a", "192k"}), video};
    if (data == QLatin1String("mov"))
        return {data, QObject::tr("MOV 视频"), QObject::tr("保存 MOV 视频"),
                a({"-c:v", "libx264", "-preset", "medium", "-crf", "23", "-c:a", "aac", "-b:a", "192k", "-pix_fmt", "yuv420p"}),
                video};
    // For VP9 a bitrate of 0 together with a crf selects constant quality; without it the crf
    // would only act as a limit under a target bitrate.
    if (data == QLatin1String("webm"))
        return {data, QObject::tr("WebM 视频"), QObject::tr("保存 WebM 视频"),
                a({"-c:v", "libvpx-vp9", "-crf", "30", "-b:v", "0", "-c:a", "libopus", "-b:a", "128k"}), video};
    if (data == QLatin1String("gif"))
        return {data, QObject::tr("GIF 动图"), QObject::tr("保存 GIF 动图"), {}, QStringLiteral("GIF")};
    // "-vn" in the sound targets drops the picture stream, so a video can serve as input and cover
    // art is not carried over.
    if (data == QLatin1String("mp3"))
        return {data, QObject::tr("MP3 音频"), QObject::tr("保存 MP3 音频"),
                a({"-vn", "-codec:a", "libmp3lame", "-q:a", "2"}), audio};
    if (data == QLatin1String("wav"))
        return {data, QObject::tr("WAV 音频"), QObject::tr("保存 WAV 音频"),
                a({"-vn", "-codec:a", "pcm_s16le", "-ar", "44100"}), audio};
    if (data == QLatin1String("flac"))
        return {data, QObject::tr("FLAC 音频"), QObject::tr("保存 FLAC 音频"),
                a({"-vn", "-codec:a", "flac", "-compression_level", "8"}), audio};
    if (data == QLatin1String("aac"))
        return {data, QObject::tr("AAC 音频"), QObject::tr("保存 AAC 音频"), a({"-vn", "-codec:a", "aac", "-b:a", "192k"}),
                audio};
    if (data == QLatin1String("ogg"))
        return {data, QObject::tr("OGG 音频"), QObject::tr("保存 OGG 音频"),
                a({"-vn", "-codec:a", "libvorbis", "-q:a", "6"}), audio};
    return {QStringLiteral("mp4"), QObject::tr("MP4 视频"), QObject::tr("保存 MP4 视频"),
            a({"-c:v", "libx264", "-preset", "medium", "-crf", "23", "-c:a", "aac", "-b:a", "192k"}), video};
}

// For "gif" the codec list is empty and the command is a plain single pass; gifPaletteArguments()
// and gifArguments() build the two-pass form.
QStringList convertArguments(const QString &input, const QString &data, const QString &output)
{
    return QStringList{QStringLiteral("-i"), input, QStringLiteral("-y")} + conversionTarget(data).codec
        + QStringList{output};
}

namespace {

QString gifWidth(const QString &width)
{
    // With -1 for the width as well as the height, the scale filter keeps the input size.
    return width == QLatin1String("original") ? QStringLiteral("-1") : width;
}

} // namespace

QString gifPaletteFilter(int fps, const QString &width)
{
    return QStringLiteral("fps=%1,scale=%2:-1:flags=lanczos,palettegen").arg(fps).arg(gifWidth(width));
}

// Frame rate and scaling match gifPaletteFilter(), so that the palette is computed from the same
// frames it is applied to; change both together. [1:v] is the palette image, which gifArguments()
// therefore has to pass as the second input.
QString gifPaletteUseFilter(int fps, const QString &width)
{
    return QStringLiteral("fps=%1,scale=%2:-1:flags=lanczos [x]; [x][1:v] paletteuse").arg(fps).arg(gifWidth(width));
}

// This pass has to finish before the one of gifArguments(), which reads the palette file written
// here.
QStringList gifPaletteArguments(const QString &input, int fps, const QString &width, const QString &palette)
{
    return {QStringLiteral("-i"), input, QStringLiteral("-vf"), gifPaletteFilter(fps, width), QStringLiteral("-y"), palette};
}

QStringList gifArguments(const QString &input, const QString &palette, int fps, const QString &width,
                         const QString &output)
{
    return {QStringLiteral("-i"), input, QStringLiteral("-i"), palette, QStringLiteral("-lavfi"),
            gifPaletteUseFilter(fps, width), QStringLiteral("-y"), output};
}

// Chained stages multiply: 3.0 gives "atempo=2.0,atempo=1.5000" and 4.0 gives
// "atempo=2.0,atempo=2.0000".
QString atempoChain(double factor)
{
    if (factor >= 0.5 && factor <= 2.0)
        return QStringLiteral("atempo=%1").arg(factor, 0, 'f', 4);
    // One stage accepts 0.5 to 2.0: faster factors are made of stages of 2.0 and a rest.
    QStringList stages;
    double r = factor;
    for (int i = 0; i < 5 && factor > 2.0; ++i) {
        stages.append(QStringLiteral("atempo=2.0"));
        r /= 2.0;
        if (r <= 2.0)
            break;
    }
    if (r > 1.0)
        stages.append(QStringLiteral("atempo=%1").arg(r, 0, 'f', 4));
    return stages.join(QLatin1Char(','));
}

// With the dot replaced, the number cannot be taken for the start of a file suffix: 1.5 becomes
// "1_50".
QString speedFactorForName(double factor)
{
    return QString::number(factor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char('_'));
}

QStringList speedArguments(const QString &input, double factor, bool gif, const QString &output)
{
    // Picture timestamps shrink by the inverse of the factor, while the sound's tempo takes the
    // factor itself: at 2.0 they become "setpts=0.5000*PTS" and "atempo=2.0000". Both must come
    // from the same factor or picture and sound drift apart.
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-progress"), QStringLiteral("pipe:2"),
                     QStringLiteral("-filter:v"), QStringLiteral("setpts=%1*PTS").arg(1.0 / factor, 0, 'f', 4)};
    if (gif) {
        args += {QStringLiteral("-f"), QStringLiteral("gif")};
    } else {
        args += {QStringLiteral("-filter:a"), atempoChain(factor), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                 QStringLiteral("-preset"), QStringLiteral("medium"), QStringLiteral("-crf"), QStringLiteral("23"),
                 QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("128k")};
    }
    args.append(output);
    return args;
}

// The number marker is added after the escaping, so it is the only live one: folder "/a", base
// "50%" and extension "mp3" give "/a/50%%_%03d.mp3", and the first piece is "50%_001.mp3".
QString splitPattern(const QString &folder, const QString &baseName, const QString &extension)
{
    QString escapedFolder = folder;
    QString escapedBase = baseName;
    QString escapedExtension = extension;
    escapedFolder.replace(QLatin1String("%"), QLatin1String("%%"));
    escapedBase.replace(QLatin1String("%"), QLatin1String("%%"));
    escapedExtension.replace(QLatin1String("%"), QLatin1String("%%"));
    return escapedFolder + QLatin1Char('/') + escapedBase + QStringLiteral("_%03d.") + escapedExtension;
}

QStringList splitArguments(const QString &input, int seconds, const QString &format, const QString &pattern)
{
    QStringList args{QStringLiteral("-i"), input, QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("segment"),
                     QStringLiteral("-segment_time"), QString::number(seconds), QStringLiteral("-segment_start_number"),
                     QStringLiteral("1"), QStringLiteral("-reset_timestamps"), QStringLiteral("1")};
    // "keep" copies the stream, so cuts can fall only where the source's packets allow; other
    // formats are encoded with the conversion codecs.
    if (format == QLatin1String("keep"))
        args += {QStringLiteral("-c"), QStringLiteral("copy")};
    else
        args += conversionTarget(format).codec;
    args.append(pattern);
    return args;
}

QStringList dubbingRecordArguments(const QString &sourceName, const QString &wavPath)
{
    // The options after "-i" describe the WAV file, not the source: whatever the source delivers
    // is converted to stereo at 44100 Hz.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("warning"), QStringLiteral("-f"),
            QStringLiteral("pulse"), QStringLiteral("-i"), sourceName, QStringLiteral("-ac"), QStringLiteral("2"),
            QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-y"), wavPath};
}

QString mixVolume(int sliderValue)
{
    // Slider percent becomes a gain factor for the volume filter: 80 gives "0.8", 100 gives "1"
    // and 150 gives "1.5".
    return QString::number(sliderValue / 100.0, 'g', 6);
}

// Picks a sound codec that the container can hold, since dubbingMergeArguments() copies the
// picture and encodes only the sound.
QStringList audioCodecForSuffix(const QString &suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("webm"))
        return {QStringLiteral("-c:a"), QStringLiteral("libopus"), QStringLiteral("-b:a"), QStringLiteral("128k")};
    if (lower == QLatin1String("avi"))
        return {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("192k")};
    return {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k")};
}

QStringList dubbingMergeArguments(const QString &video, const QString &audio, const QString &output, bool replace,
                                  int originalVolume, int recordVolume)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), video, QStringLiteral("-i"), audio};
    // Replacing maps only the recording's sound, so the original sound is left out and both
    // volumes are ignored. Mixing needs a sound stream in the video, because the filter graph
    // refers to [0:a].
    if (replace) {
        args += {QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-map"), QStringLiteral("1:a:0")};
    } else {
        // normalize=0 stops amix from lowering the inputs by their number, so the two volumes act
        // exactly as given. "longest" keeps the mix running after the shorter sound ends;
        // "-shortest" further down then ends the file with the shorter of picture and mix.
        args += {QStringLiteral("-filter_complex"),
                 QStringLiteral("[0:a]volume=%1[a1];[1:a]volume=%2[a2];[a1][a2]amix=inputs=2:duration=longest:"
                                "dropout_transition=2:normalize=0[aout]")
                     .arg(mixVolume(originalVolume), mixVolume(recordVolume)),
                 QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-map"), QStringLiteral("[aout]")};
    }
    args += {QStringLiteral("-c:v"), QStringLiteral("copy")};
    args += audioCodecForSuffix(QFileInfo(output).suffix());
    args += {QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-shortest"), output};
    return args;
}

// Replaces character for character, so the length stays the same: "a/b" becomes "a_b". Other
// characters, such as colons, are left alone.
QString fileNameSafe(const QString &text)
{
    QString safe = text;
    for (QChar &ch : safe) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            ch = QLatin1Char('_');
    }
    return safe;
}

} // namespace VideoCommands
