#pragma once

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>

// One screen as frozen when a capture starts.
struct FrozenScreen
{
    QRect geometry; // global logical coordinates at the time of the grab
    QPixmap grab;   // device pixels, the screen's device pixel ratio set
    QRect device{}; // where the grab's pixels lie on the desktop, in device pixels
};

// The part of a selection that lies on one frozen screen.
struct ScreenPart
{
    const FrozenScreen *frozen = nullptr;
    QRect rect; // global logical
};

namespace CrossScreen {

using Interval = QPair<int, int>; // half-open [start, end)

// A rectangle already in the screen's local logical coordinates, scaled to grab pixels and
// intersected with the grab's own rectangle.
QRect scaleToSource(const QRect &localLogical, double ratio, const QSize &grabPixels);

// Sorted by start then end; touching or overlapping intervals merge.
QList<Interval> mergeIntervals(QList<Interval> intervals);

// Where the coordinate v lands once the gaps between the merged intervals are squeezed out.
int compactCoordinate(const QList<Interval> &merged, int v);

// The selection cut from the frozen screens: one screen's own pixels when a single screen
// holds it, else the parts painted side by side at the largest ratio with the gaps between
// screens squeezed out. A null pixmap when nothing can be cut.
QPixmap extract(const QList<FrozenScreen> &screens, const QRect &selection);

// The device pixels `device` of the desktop cut from the frozen screens (their `device`
// rectangles), with `ratio` set on the image; what no screen shows stays black. Null when no
// screen holds any of it.
QPixmap extractDevice(const QList<FrozenScreen> &screens, const QRect &device, double ratio);

// One image of the whole virtual desktop at the largest ratio of the grabs (at least 1.0);
// what no screen covers stays black. Null without frozen screens or desktop.
QPixmap buildComposite(const QList<FrozenScreen> &screens, const QRect &virtualDesktop);

// Live stitching: the x position of a part on the canvas when the column ranges of all
// parts are merged and the gaps between them left out.
int stitchedColumn(const QList<Interval> &mergedColumns, int left);

} // namespace CrossScreen
