#pragma once

#include "recording/RecorderTypes.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The ffmpeg command lines and time-outs of a recording, as pure functions of their inputs.
namespace RecordingCommands {

// The live encoder: raw BGR24 frames on standard input, H.264 out in numbered segments.
struct EncoderSettings
{
    QSize frameSize;         // physical pixels; odd sides are padded by the filter
    int fps = 15;
    QString encoder = QStringLiteral("libx264");
    VideoQuality quality = VideoQuality::Balanced;
    bool lowSpec = false;
    QString microphone;      // a PulseAudio source recorded by the encoder itself, or empty
    OutputFormat format = OutputFormat::Mp4;
    int segmentSeconds = 600;
    QString segmentPattern;  // ".../segment_%03d.mp4"
    // Tests with short segments force a key frame at every segment boundary, where the
    // segment muxer can cut; 0 leaves key frames to the encoder.
    int forcedKeyFrameSeconds = 0;
};
QStringList encoderArguments(const EncoderSettings &settings);

// "-preset" and "-crf" of libx264 for a quality.
QString x264Preset(VideoQuality quality);
QString x264Crf(VideoQuality quality);

// The encoders to try, in order: a cached hardware encoder when hardware is preferred, then
// always "libx264".
QStringList encoderCandidates(const QString &cachedEncoder, bool preferHardware);

// How long a drained encoder may take to finish writing, from the video it was given:
// 60 s plus 20 s per whole minute, at most 600 s (60 s when nothing was written).
int encoderFinishTimeoutMs(int framesWritten, int inputFps);
// The same rule over the recorded duration, for the recorder's wait on the worker.
int encoderStopTimeoutMs(qint64 recordedDurationMs);

// The segment join: the concat list (one "file '<path>'" line per segment, quotes escaped
// for the concat demuxer) and its command line.
QString concatListText(const QStringList &segmentPaths);
QStringList concatArguments(const QString &listFile, const QString &output);
int segmentJoinTimeoutMs(int segmentCount);

// The input of a video the encoder wrote: a packet that its writer did not finish (cut off by a
// kill or a full disk) is left out instead of being copied cut off, so that what is made of the
// video decodes to its end.
QStringList writtenVideoInput(const QString &path);

// Stream copy into the output's container with the index at the front.
QStringList remuxArguments(const QString &input, const QString &output);

// GIF conversion: palette built from the video and applied in one filter graph. The picture is
// fitted into the width and height limits with its proportions kept, and never enlarged.
struct GifSettings
{
    VideoQuality quality = VideoQuality::Balanced;
    int maxWidth = 800;              // 0: the preset's width limit
    bool highQualityPalette = true;
};
int gifFrameRate(VideoQuality quality);
QString gifFilterGraph(const GifSettings &settings);
QStringList gifArguments(const QString &input, const QString &output, const GifSettings &settings);

// A path with the extension of the output format (".gif", ".mkv", otherwise ".mp4"): kept
// when it already ends with it (any case), else the file name's last suffix is replaced, or
// the extension appended when the file name has no '.'.
QString pathWithFormatExtension(const QString &path, OutputFormat format);

// The position of an ffmpeg progress line ("time=HH:MM:SS.xx") in whole seconds, or -1.
int progressSeconds(const QString &stderrText);

} // namespace RecordingCommands
