#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The ffmpeg command lines of the video editor and the small computations around them,
// kept free of widgets so that each can be checked on its own.
namespace VideoCommands {

using Range = QPair<double, double>;

// Lengths are compared with this tolerance, so that a range of 0.5 s made from times such as
// 0.7 and 0.2 counts as 0.5 s and not as 0.49999999999999994 s.
constexpr double kTimeTolerance = 1e-6;
bool isShorterThan(double length, double minimum);

// Seconds with exactly three decimals, as every cut time is written (12.5 -> "12.500").
QString seconds3(double seconds);

// Stream copy of `length` seconds from `start` of `input` into `output`.
QStringList trimArguments(const QString &input, double start, double length, const QString &output);
// A cut that is exact to the frame: the seek before the input decodes up to `start` and the
// piece is encoded again, so that it begins with the source's frame at `start` and lasts
// `length`. The codecs follow the output's suffix.
QStringList exactTrimArguments(const QString &input, double start, double length, const QString &output);

// The picture streams of a file (cover art left out), one line each; none for a sound file.
QStringList videoStreamProbeArguments(const QString &input);
// Where a stream copy from each of `starts` would begin: ffprobe seeks as "-ss" before an input
// does and shows the first video packet after each seek, then the file's start time.
QStringList copyStartProbeArguments(const QString &input, const QList<double> &starts);
// True when that answer shows, for every start, a keyframe at the start (within a millisecond),
// so that a stream copy keeps exactly the asked content; an answer that does not read as
// expected gives false.
bool copyStartsExactly(const QByteArray &probeOutput, const QList<double> &starts);

// Join of the pieces named in the list file by the concat demuxer, streams copied.
QStringList concatArguments(const QString &listPath, const QString &output);

// The concat demuxer's list for `paths`, one "file '...'" line each, a quote written as '\''.
// Empty, with `error` set, when a path holds a line break (which the list cannot express).
QByteArray concatList(const QStringList &paths, QString *error = nullptr);

// The pieces kept between the cut segments (sorted, not overlapping) of a file of `duration`.
QList<Range> keptPieces(const QList<Range> &cuts, double duration);

enum class CutCheck { Ok, Invalid, TooShort, Overlaps };
// Whether (start, end) may join `cuts` as a further segment to delete.
CutCheck checkCutSegment(const QList<Range> &cuts, double start, double end);

// Compression: x264 at `crf`, AAC 128k, and for a resolution other than "original" a scale to
// its height ("480p", "720p", "1080p", "4K") with the width kept even.
QStringList compressArguments(const QString &input, int crf, const QString &resolution, const QString &output);

// One target of the format conversion.
struct ConversionTarget
{
    QString data;       // "mp4", "gif", "mp3", ...
    QString filter;     // save filter text, before " (*.suffix)"
    QString caption;    // save dialog caption
    QStringList codec;  // codec arguments (none for "gif")
    QString kind;       // "视频", "GIF" or "音频"
};
// The target for `data`; "mp4" for an unknown one.
ConversionTarget conversionTarget(const QString &data);
QStringList convertArguments(const QString &input, const QString &data, const QString &output);
// The two GIF passes; `width` is "original" or a number of pixels.
QString gifPaletteFilter(int fps, const QString &width);
QString gifPaletteUseFilter(int fps, const QString &width);
QStringList gifPaletteArguments(const QString &input, int fps, const QString &width, const QString &palette);
QStringList gifArguments(const QString &input, const QString &palette, int fps, const QString &width,
                         const QString &output);

// Speed change: the tempo chain of the sound, the file name part and the command.
QString atempoChain(double factor);
QString speedFactorForName(double factor);
QStringList speedArguments(const QString &input, double factor, bool gif, const QString &output);

// Audio split into pieces of `seconds`, numbered from 001. The pattern's folder and base
// name are escaped for the segment muxer ("%" doubled).
QString splitPattern(const QString &folder, const QString &baseName, const QString &extension);
QStringList splitArguments(const QString &input, int seconds, const QString &format, const QString &pattern);

// Dubbing: recording a PulseAudio source into a WAV file, and the merge with the video.
QStringList dubbingRecordArguments(const QString &sourceName, const QString &wavPath);
QString mixVolume(int sliderValue);
QStringList audioCodecForSuffix(const QString &suffix);
QStringList dubbingMergeArguments(const QString &video, const QString &audio, const QString &output, bool replace,
                                  int originalVolume, int recordVolume);

// A time stamp for a file name: "/" and "\" of a configured date format become "_".
QString fileNameSafe(const QString &text);

} // namespace VideoCommands
