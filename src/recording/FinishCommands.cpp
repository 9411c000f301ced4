/*
 * Builds the ffmpeg argument list that joins finished video and optional sound by stream copy, and
 * estimates the index room that list can reserve.
 */
#include "recording/FinishCommands.h"

#include "recording/AudioCommands.h"
#include "recording/RecordingCommands.h"

namespace FinishCommands {

QStringList copyMuxArguments(const CopyMux &mux)
{
    // ffmpeg applies an option to the next file named, so the time scale and concat options must
    // come before the video input, and the sound's placement before its own -i.
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    if (AudioCommands::needsReencode(mux.scale))
        args << QStringLiteral("-itsscale") << QString::number(mux.scale, 'f', 6);
    if (mux.videoIsList)
        args << QStringLiteral("-f") << QStringLiteral("concat") << QStringLiteral("-safe") << QStringLiteral("0");
    args << RecordingCommands::writtenVideoInput(mux.video);
    if (!mux.audio.isEmpty())
        args << AudioCommands::inputPlacement(mux.audioDelayMs) << QStringLiteral("-i") << mux.audio;
    args << QStringLiteral("-map") << QStringLiteral("0:v:0");
    if (!mux.audio.isEmpty())
        args << QStringLiteral("-map") << QStringLiteral("1:a:0");
    args << QStringLiteral("-c") << QStringLiteral("copy");
    if (!mux.audio.isEmpty())
        args << QStringLiteral("-shortest");
    if (mux.moovBytes > 0)
        args << QStringLiteral("-moov_size") << QString::number(mux.moovBytes);
    args << mux.output;
    return args;
}

qint64 moovReserveBytes(qint64 videoFrames, double audioSeconds)
{
    // Ten seconds give 468.75 packets of 1024 samples, cut to 468 plus 1; with 300 frames the
    // result is 65536 + 32 * 769 = 90144 bytes.
    const qint64 audioPackets = qint64(qMax(0.0, audioSeconds) * 48000.0 / 1024.0) + 1;
    return 64 * 1024 + 32 * (qMax<qint64>(0, videoFrames) + audioPackets);
}

} // namespace FinishCommands
