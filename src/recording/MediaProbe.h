#pragma once

#include <QString>

// Asks ffprobe whether a file is a readable media file with a video stream.
namespace MediaProbe {

enum class Result { Valid, Invalid, Unknown /* ffprobe could not be run */ };

Result probeVideo(const QString &path, int timeoutMs = 15000);

} // namespace MediaProbe
