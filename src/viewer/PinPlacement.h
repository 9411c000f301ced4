#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class StickyNoteWindow;

// Where a new pinned image first shows. It shows at its full size where its owner puts it,
// unless the user lets large pins shrink ("settings/autoScaleLargeImage", on by default) and the
// image is wider or higher than 70 % of its screen's usable area: then it starts scaled down to
// that share and centred on the screen, and the wheel or Ctrl+0 brings it back to full size.
namespace PinPlacement {

constexpr double kLargeShare = 0.7;

struct Placement
{
    float scale = 1.0f;
    QPoint imagePos; // the image's top-left on the desktop; the window begins its margin earlier
};

// For an image of logical size `size` that its owner wants at `wanted` on a screen of usable
// area `area`.
Placement forNewPin(const QSize &size, const QPoint &wanted, const QRect &area, bool shrinkLarge);

// Scales and moves a new note by the user's setting, on the screen under `screenPoint` (the
// primary screen when none is there).
void place(StickyNoteWindow *note, const QPoint &wantedImagePos, const QPoint &screenPoint);
inline void place(StickyNoteWindow *note, const QPoint &wantedImagePos)
{
    place(note, wantedImagePos, wantedImagePos);
}

} // namespace PinPlacement
