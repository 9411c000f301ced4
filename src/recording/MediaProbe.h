#pragma once

#include <QString>

// Asks ffprobe whether a file is a readable media file with a video stream.
namespace MediaProbe {

enum class Result { Valid, Invalid, Unknown /* ffprobe could not be run */ };

Result probeVideo(const QString &path, int timeoutMs = 15000);

// The duration in seconds of a readable video file (its video stream as far as it can be
// read, for a file whose writer died), or -1 when it holds no readable video. `outcome`, when
// given, tells why there is none: Invalid when ffprobe cannot read the file, Unknown when
// ffprobe could not be run or did not answer in time, Valid for a readable file without a frame.
double videoDuration(const QString &path, int timeoutMs = 15000, Result *outcome = nullptr);

} // namespace MediaProbe
