#pragma once

#include <QRect>

class QWindow;

// Places a top-level window of ours in device pixels of the desktop, past the toolkit, whose
// window has logical coordinates of one monitor and so cannot span monitors of different
// device pixel ratios. The toolkit learns the new geometry from the display server (at once
// for the next event it reads) and keeps the window on the monitor holding the centre of it.
// GUI thread only; nothing without X.
namespace DevicePixelPlacement {

void place(QWindow *window, const QRect &devicePixels);
// Moves the window's top-left to a device pixel of the desktop, its size unchanged.
void moveTo(QWindow *window, const QPoint &devicePixel);

} // namespace DevicePixelPlacement
