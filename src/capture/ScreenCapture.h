#pragma once

#include <QPixmap>
#include <QRect>

class HdrCapturer;

// Live captures of the desktop at device pixels, with the device pixel ratio set. HDR screens
// go through the HDR capturer when one is given and works, others through grabScreenRect.
namespace ScreenCapture {

// The whole screen under the cursor, else the primary screen; null when there is no screen
// or the grab fails.
QPixmap captureFullScreen(HdrCapturer *hdr);

// A rectangle of the virtual desktop: one screen's grab when a screen holds it, else the parts
// of every screen it meets painted side by side at the largest ratio (gaps left out). Null for
// an empty rectangle or when nothing could be grabbed.
QPixmap captureRegionLive(const QRect &globalLogicalRect, HdrCapturer *hdr);

// The fallback tone map of over-bright HDR grabs (see ToneMap.h), with trace lines.
QPixmap applyFallbackToneMap(const QPixmap &input);

} // namespace ScreenCapture
