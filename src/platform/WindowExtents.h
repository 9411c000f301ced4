#pragma once

#include <QRect>
#include <QtGlobal>

// The visible rectangles of a top-level X window, in native root pixels.
struct WindowRects
{
    QRect client; // the window itself as the user sees it
    QRect frame;  // with the window manager's decorations around it
};

// Builds a top-level window's rectangles from its X geometry and two CARDINAL[4] properties
// (left, right, top, bottom; nullptr when the window has none), all in native pixels (a toolkit
// publishes its margin already multiplied by its scale):
// - frameExtents (_NET_FRAME_EXTENTS): the decorations a window manager draws around the
//   client; they widen the frame;
// - shadowExtents (_GTK_FRAME_EXTENTS): the invisible margin that a toolkit drawing its own
//   title bar and shadow keeps inside its window; it comes off both rectangles, so that the
//   rectangle is the window the user sees. Values that cannot be a margin (negative as 32-bit
//   numbers, or leaving nothing of the window) are ignored.
WindowRects visibleWindowRects(const QRect &geometry, const quint32 *frameExtents, const quint32 *shadowExtents);
