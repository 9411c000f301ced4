#pragma once

#include <QPixmap>
#include <QRect>

class QScreen;

// The device-pixel rectangle of the desktop that holds a logical rectangle of a screen whose
// logical geometry is `screenGeometry`: its top-left stays the origin, the offset and size
// are scaled by `dpr` and rounded half away from zero. An empty result means nothing to grab.
QRect screenGrabDeviceRect(const QRect &screenGeometry, double dpr, const QRect &logicalRect);

// Copies a logical rectangle of one screen at the screen's device resolution, with the screen's
// device pixel ratio set on the pixmap. The rectangle is not clipped to the screen. A null
// pixmap is the only failure signal; nothing is logged here.
QPixmap grabScreenRect(QScreen *screen, const QRect &logicalRect);
// The same for a screen known by its logical geometry and device pixel ratio.
QPixmap grabScreenRect(const QRect &screenGeometry, double dpr, const QRect &logicalRect);

// Screens frozen ahead of a capture: the screenshot key was pressed while another program held
// the keyboard (an open menu), and the capture starts once it lets go. Each screen's image is
// taken once by the capture's freeze, within 15 s; later it is dropped.
void holdScreensForNextCapture();
QPixmap takeHeldScreen(QScreen *screen);
