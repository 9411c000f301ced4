#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The pure rules of the selection: hit test, drag, resize, move, constraints, edge jump.
// All rectangles are global logical coordinates with QRect's inclusive right and bottom.
namespace SelectionGeometry {

enum Handle {
    Outside = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Right = 4,
    BottomRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    Left = 8,
    Inside = 9
};

enum ConstraintMode { Free = 0, AspectRatio = 1, FixedSize = 2 };

struct Constraint
{
    int mode = Free;
    int aspectWidth = 1;
    int aspectHeight = 1;
    QSize fixedSize{800, 600};
};

// The constraint as configured: a mode outside 0..2 gives none; an aspect-ratio code outside
// 1..4 switches the constraint off; fixed sides below 10 become 10.
Constraint constraintFromSettings(int mode, int aspectCode, int fixedWidth, int fixedHeight);

// "1:1", "4:3", "9:16", "16:9" for codes 1..4; empty otherwise.
QString aspectRatioName(int code);

// Handle code under a point (12 px reach around edges and corners).
int hitTest(const QRect &selection, const QPoint &p, int constraintMode);

// The normalised rectangle spanned by two points, both included.
QRect spanned(const QPoint &a, const QPoint &b);

// A free drag from `press` to `current`, fitted to the aspect ratio (anchored at the press
// point) when both sides exceed 5 px.
QRect dragRect(const QPoint &press, const QPoint &current, const Constraint &constraint);

// A resize (codes 1..8) or move (9) of `start` by `offset`. No value when the result is not
// wider and higher than 9 px, or when the fixed-size constraint forbids the handle.
std::optional<QRect> adjust(const QRect &start, int handle, const QPoint &offset, const Constraint &constraint);

// The fixed-size stamp centred on a point, kept inside the screen.
QRect stampRect(const QPoint &p, const QSize &size, const QRect &screen);

struct EdgeJump
{
    QRect rect;
    int handle = Outside;
};
// A press outside the selection pulls the nearest sides out to it; no value when the result
// is narrower or lower than 10 px.
std::optional<EdgeJump> edgeJump(const QRect &selection, const QPoint &click);

// The point limited to the bounds (unchanged for empty bounds).
QPoint clampToBounds(const QPoint &p, const QRect &bounds);

// Large enough to be taken: not empty and at least 10 x 10.
bool isUsable(const QRect &selection);

} // namespace SelectionGeometry
