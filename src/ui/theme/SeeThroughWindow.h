#pragma once

#include <QRect>
#include <QRegion>

class QWidget;

// Top-level windows with see-through parts: rounded bars, popovers and cards, the margin
// around a pinned image, the dimmed area of a busy indicator. A compositing manager blends
// their translucent pixels with what lies below; without one the X server shows those
// pixels black. So such a window is translucent only while a compositor runs; without one
// it is opaque (its palette background under its own painting) and cut, with the X Shape
// extension, to the part it really paints.
namespace SeeThroughWindow {

// Whether translucent pixels of top-level windows blend with the desktop now.
bool blends();

// Before the window is first shown: a translucent background with a compositor, an opaque
// one without. Returns whether the window is translucent.
bool setUp(QWidget *window);

// Only `painted` (window coordinates) of the window shows and takes the mouse, unless the
// window is translucent and a compositor blends it; then the whole window does.
void showOnly(QWidget *window, const QRegion &painted);

// The pixels of a rounded rectangle as a fill of it covers them (the corners cut off).
QRegion roundedRect(const QRect &rect, qreal radius);

// setUp, then keeps the window showing only a rounded rectangle the size of the window
// shrunk by `inset` on every side, whatever its size: the shape of bars, popovers and cards
// that paint such a rectangle and nothing around it.
void keepRounded(QWidget *window, qreal radius, int inset = 0);

// No compositing manager draws a shadow for the window, each time it shows: a shadow would
// darken what lies around it and, for a window cut to a shape, everything inside its rectangle.
void keepShadowless(QWidget *window);

} // namespace SeeThroughWindow
