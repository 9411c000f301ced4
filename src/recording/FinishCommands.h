#pragma once

#include <QString>
#include <QStringList>

// ffmpeg command lines of the finish that copy the recorded streams into the output file in
// one pass: the video from its only segment or straight from the segment list, the sound from
// the file encoded while recording, each packet written once.
namespace FinishCommands {

struct CopyMux
{
    // The only segment, or a concat list of the segments (`videoIsList`).
    QString video;
    bool videoIsList = false;
    // The video's time stamps are multiplied by this when it differs from 1 by more than 1 %
    // (the measured frame rate against the rate the encoder was told), without re-encoding.
    double scale = 1.0;
    // Sound already encoded (empty: video only), placed on the video's time line.
    QString audio;
    qint64 audioDelayMs = 0;
    QString output;
    // Room kept at the start of an MP4 output for its index (see moovReserveBytes).
    qint64 moovBytes = 0;
};

QStringList copyMuxArguments(const CopyMux &mux);

// Room for the index of an MP4 holding `videoFrames` frames and `audioSeconds` of AAC sound:
// written at the start of the file instead of moving the whole file behind it at the end. A
// generous bound (the index takes about 12 bytes a sample); ffmpeg fails when it is short.
qint64 moovReserveBytes(qint64 videoFrames, double audioSeconds);

} // namespace FinishCommands
