/*
 * Turns mouse positions and settings into selection rectangles without keeping state, so each
 * result depends only on the arguments. constraintFromSettings() builds the Constraint that
 * dragRect() and adjust() obey. Handle codes link the steps: hitTest() and edgeJump() produce them
 * and adjust() takes them, rejecting Outside. dragRect() can return a tiny rectangle, which
 * isUsable() can screen out.
 */
#include "capture/SelectionGeometry.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace SelectionGeometry {

Constraint constraintFromSettings(int mode, int aspectCode, int fixedWidth, int fixedHeight)
{
    Constraint c;
    c.mode = (mode >= Free && mode <= FixedSize) ? mode : Free;
    if (c.mode == AspectRatio) {
        switch (aspectCode) {
        case 1: c.aspectWidth = 1, c.aspectHeight = 1; break;
        case 2: c.aspectWidth = 4, c.aspectHeight = 3; break;
        case 3: c.aspectWidth = 9, c.aspectHeight = 16; break;
        case 4: c.aspectWidth = 16, c.aspectHeight = 9; break;
        // Staying in AspectRatio mode here would force squares, because the default sides are 1:1.
        default: c.mode = Free; break;
        }
    } else if (c.mode == FixedSize) {
        // Ten is the smallest side isUsable() accepts, so 3 x 500 becomes 10 x 500.
        c.fixedSize = QSize(std::max(10, fixedWidth), std::max(10, fixedHeight));
    }
    return c;
}

// The codes must stay in step with the switch in constraintFromSettings().
QString aspectRatioName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("1:1");
    case 2: return QStringLiteral("4:3");
    case 3: return QStringLiteral("9:16");
    case 4: return QStringLiteral("16:9");
    default: return QString();
    }
}

int hitTest(const QRect &sel, const QPoint &p, int constraintMode)
{
    constexpr int reach = 12;
    if (sel.isEmpty())
        return Outside;
    // adjust() refuses to resize a fixed-size selection, so its border zone counts as Inside.
    if (constraintMode == FixedSize)
        return sel.adjusted(-reach, -reach, reach, reach).contains(p) ? Inside : Outside;
    const bool nearLeft = std::abs(p.x() - sel.left()) <= reach;
    const bool nearRight = std::abs(p.x() - sel.right()) <= reach;
    const bool nearTop = std::abs(p.y() - sel.top()) <= reach;
    const bool nearBottom = std::abs(p.y() - sel.bottom()) <= reach;
    const bool withinX = p.x() >= sel.left() - reach && p.x() <= sel.right() + reach;
    const bool withinY = p.y() >= sel.top() - reach && p.y() <= sel.bottom() + reach;
    const bool within = withinX && withinY;
    // Corners come first because a point near one also passes the edge tests. With left 0 and
    // right 25, x = 12 is near the left and 13 near the right, so both sides need at least 27 px
    // before Inside is possible.
    if (nearLeft && nearTop && within)
        return TopLeft;
    if (nearRight && nearTop && within)
        return TopRight;
    if (nearRight && nearBottom && within)
        return BottomRight;
    if (nearLeft && nearBottom && within)
        return BottomLeft;
    if (nearTop && withinX)
        return Top;
    if (nearRight && withinY)
        return Right;
    if (nearBottom && withinX)
        return Bottom;
    if (nearLeft && withinY)
        return Left;
    return sel.contains(p) ? Inside : Outside;
}

// Equal points give a 1 x 1 rectangle, not an empty one.
QRect spanned(const QPoint &a, const QPoint &b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect dragRect(const QPoint &press, const QPoint &current, const Constraint &constraint)
{
    QRect r = spanned(press, current);
    if (constraint.mode != AspectRatio || r.width() <= 5 || r.height() <= 5)
        return r;
    const double ratio = double(constraint.aspectWidth) / constraint.aspectHeight;
    int w = r.width();
    int h = r.height();
    // Cuts only the side that is too long: at 16:9, 300 x 100 becomes 177 x 100, the cast dropping
    // the fraction.
    if (double(w) / h > ratio)
        w = std::max(1, int(h * ratio));
    else
        h = std::max(1, int(w / ratio));
    // The cut must fall at the cursor's end, so the corner is worked out again from the press
    // point.
    const int left = current.x() < press.x() ? press.x() - w : press.x();
    const int top = current.y() < press.y() ? press.y() - h : press.y();
    return QRect(left, top, w, h);
}

std::optional<QRect> adjust(const QRect &start, int handle, const QPoint &offset, const Constraint &constraint)
{
    if (handle < TopLeft || handle > Inside)
        return std::nullopt;
    if (constraint.mode == FixedSize && handle != Inside)
        return std::nullopt;
    QRect r = start;
    if (handle == Inside) {
        r.translate(offset);
    } else {
        int left = start.left(), top = start.top(), right = start.right(), bottom = start.bottom();
        const int dx = offset.x(), dy = offset.y();
        switch (handle) {
        case TopLeft: left += dx, top += dy; break;
        case Top: top += dy; break;
        case TopRight: right += dx, top += dy; break;
        case Right: right += dx; break;
        case BottomRight: right += dx, bottom += dy; break;
        case Bottom: bottom += dy; break;
        case BottomLeft: left += dx, bottom += dy; break;
        case Left: left += dx; break;
        default: break;
        }
        // A side dragged past its opposite swaps with it: Left moved by 80 on 0 to 50 gives 50 to
        // 80.
        r = spanned(QPoint(left, top), QPoint(right, bottom));
        if (constraint.mode == AspectRatio) {
            const double ratio = double(constraint.aspectWidth) / constraint.aspectHeight;
            if (ratio < double(r.width()) / std::max(1, r.height()))
                r.setWidth(std::max(1, int(r.height() * ratio)));
            else
                r.setHeight(std::max(1, int(r.width() / ratio)));
        }
    }
    // Checked after the ratio fit, which can shrink a side too far: at 16:9, 15 x 12 becomes 15 x
    // 8 and is rejected.
    if (r.width() <= 9 || r.height() <= 9)
        return std::nullopt;
    return r;
}

QRect stampRect(const QPoint &p, const QSize &size, const QRect &screen)
{
    int left = p.x() - size.width() / 2;
    int top = p.y() - size.height() / 2;
    if (!screen.isEmpty()) {
        // The outer max wins, so a stamp larger than the screen starts at its left or top edge and
        // overhangs the other side.
        left = std::max(screen.left(), std::min(left, screen.right() - size.width()));
        top = std::max(screen.top(), std::min(top, screen.bottom() - size.height()));
    }
    return QRect(QPoint(left, top), size);
}

std::optional<EdgeJump> edgeJump(const QRect &sel, const QPoint &click)
{
    int left = sel.left(), top = sel.top(), right = sel.right(), bottom = sel.bottom();
    // Each axis is judged alone: for a selection from 100 to 199 both ways, a click at (250, 150)
    // moves only the right side, to 250. A click inside moves nothing and leaves the handle
    // Outside.
    const bool toLeft = click.x() < left;
    const bool toRight = click.x() > right;
    const bool above = click.y() < top;
    const bool below = click.y() > bottom;
    if (toLeft)
        left = click.x();
    if (toRight)
        right = click.x();
    if (above)
        top = click.y();
    if (below)
        bottom = click.y();
    const QRect r = spanned(QPoint(left, top), QPoint(right, bottom));
    if (r.width() < 10 || r.height() < 10)
        return std::nullopt;
    int handle = Outside;
    if (toLeft && above)
        handle = TopLeft;
    else if (toRight && above)
        handle = TopRight;
    else if (toRight && below)
        handle = BottomRight;
    else if (toLeft && below)
        handle = BottomLeft;
    else if (above)
        handle = Top;
    else if (below)
        handle = Bottom;
    else if (toRight)
        handle = Right;
    else if (toLeft)
        handle = Left;
    return EdgeJump{r, handle};
}

QPoint clampToBounds(const QPoint &p, const QRect &bounds)
{
    // std::clamp needs a low limit no higher than the high one, which an empty QRect breaks.
    if (bounds.isEmpty())
        return p;
    return QPoint(std::clamp(p.x(), bounds.left(), bounds.right()), std::clamp(p.y(), bounds.top(), bounds.bottom()));
}

// The limit of 10 agrees with those in adjust() and edgeJump(), so change them together.
bool isUsable(const QRect &selection)
{
    return !selection.isEmpty() && selection.width() >= 10 && selection.height() >= 10;
}

} // namespace SelectionGeometry
