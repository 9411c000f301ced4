/*
 * Holds the geometry of the items drawn in the editor: where an item lies, how it moves and
 * whether a point touches it. Each tool type reads its own fields, with pen samples, polyline
 * points, a start and end point or a curve's control point as the source. Bounds grow by half the
 * stroke width, and hit tests add a tolerance given by the caller. A rotated rectangle is tested
 * by turning the point back instead of turning the shape.
 */
#include "editor/EditorTypes.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Point of a quadratic Bézier curve for t from 0 to 1. At t = 0.5 the weights of start, control
// and end point are 0.25, 0.5 and 0.25.
QPointF quadPoint(const QPointF &s, const QPointF &c, const QPointF &e, double t)
{
    const double u = 1.0 - t;
    return u * u * s + 2.0 * u * t * c + t * t * e;
}

// Bounding rectangle of a list of points, grown by h: (minX - h, minY - h, w + 2h, h + 2h).
template <typename PointOf, typename List>
QRect pointsBounds(const List &list, int h, PointOf pointsOf)
{
    // Marks that no point has been seen, so the zero start values never enter the result. Points
    // (10, 10) and (30, 20) with h = 2 give x 8, y 8, width 24, height 14; an empty list gives a
    // null rectangle.
    bool first = true;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto &entry : list) {
        for (const QPoint &p : pointsOf(entry)) {
            if (first) {
                minX = maxX = p.x();
                minY = maxY = p.y();
                first = false;
            } else {
                minX = std::min(minX, p.x());
                maxX = std::max(maxX, p.x());
                minY = std::min(minY, p.y());
                maxY = std::max(maxY, p.y());
            }
        }
    }
    if (first)
        return QRect();
    return QRect(minX - h, minY - h, maxX - minX + 2 * h, maxY - minY + 2 * h);
}

} // namespace

// Only rectangles can be rotated. The small threshold treats rounding residue as no rotation.
bool DrawItem::isRotated() const
{
    return toolType == int(ToolType::Rect) && std::abs(rotation) > 1e-12;
}

// Accepts the corners in any order. QRect's two-corner form includes both points, so (0, 0) and
// (10, 10) give a width of 11.
QRect spanRect(const QPoint &a, const QPoint &b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect DrawItem::spannedRect() const
{
    return spanRect(startPoint, endPoint);
}

// Dividing by 2.0 keeps the half for qRound: 0 and 5 give 3, where integer division would give 2.
QPoint DrawItem::roundedMidpoint() const
{
    return QPoint(qRound((startPoint.x() + endPoint.x()) / 2.0), qRound((startPoint.y() + endPoint.y()) / 2.0));
}

void DrawItem::translate(const QPoint &delta)
{
    startPoint += delta;
    endPoint += delta;
    // The control point has to move along, or a curve would change its shape when moved.
    if (isCurved)
        controlPoint += delta;
    for (QLine &l : penSamples)
        l.translate(delta);
    for (QPoint &p : polylinePoints)
        p += delta;
}

QPointF DrawItem::center() const
{
    return QRectF(spannedRect()).center();
}

// Turns the point about the centre by the negative angle, into the frame where the sides are
// upright. At a rotation of 90, a point 10 to the right of the centre lands 10 above it.
QPointF DrawItem::mapToUnrotated(const QPointF &p) const
{
    if (!isRotated())
        return p;
    const double a = -rotation * M_PI / 180.0;
    const QPointF c = center();
    const double dx = p.x() - c.x();
    const double dy = p.y() - c.y();
    return QPointF(c.x() + dx * std::cos(a) - dy * std::sin(a), c.y() + dx * std::sin(a) + dy * std::cos(a));
}

QRect DrawItem::boundingRect() const
{
    const int h = halfWidth();
    switch (ToolType(toolType)) {
    case ToolType::Pen:
        return pointsBounds(penSamples, h, [](const QLine &l) { return std::array<QPoint, 2>{l.p1(), l.p2()}; });
    case ToolType::Polyline:
        return pointsBounds(polylinePoints, h, [](const QPoint &p) { return std::array<QPoint, 1>{p}; });
    case ToolType::Number: {
        const int r = numberRadius();
        return QRect(startPoint.x() - r, startPoint.y() - r, 2 * r, 2 * r);
    }
    case ToolType::Line:
    case ToolType::Arrow:
        if (isCurved) {
            QPainterPath path(startPoint);
            path.quadTo(controlPoint, endPoint);
            // Bounds follow the curve itself, which need not reach its control point, and get 2
            // pixels more than the straight stroke.
            const int g = h + 2;
            return path.boundingRect().toAlignedRect().adjusted(-g, -g, g, g);
        }
        break;
    default:
        break;
    }
    return spannedRect().adjusted(-h, -h, h, h);
}

// Strokes are hit within the tolerance plus half their width.
bool DrawItem::hitTest(const QPoint &p, int tolerance) const
{
    const double reach = tolerance + halfWidth();
    switch (ToolType(toolType)) {
    case ToolType::Pen:
        for (int i = 0; i + 1 < penSamples.size(); ++i) {
            if (distanceToSegment(p, penSamples[i].p1(), penSamples[i + 1].p1()) <= reach)
                return true;
        }
        return false;
    case ToolType::Line:
    case ToolType::Arrow:
        if (isCurved) {
            // The distance to the curve is approximated by the nearest of 33 evenly stepped
            // points, both ends included.
            double best = 1e300;
            for (int i = 0; i <= 32; ++i) {
                const QPointF q = quadPoint(startPoint, controlPoint, endPoint, i / 32.0);
                best = std::min(best, QLineF(p, q).length());
            }
            return best <= reach;
        }
        return distanceToSegment(p, startPoint, endPoint) <= reach;
    case ToolType::Circle:
    case ToolType::Rect: {
        QPoint q = p;
        if (isRotated())
            q = mapToUnrotated(p).toPoint();
        const QRect r = spannedRect();
        const QRect outer = r.adjusted(-tolerance, -tolerance, tolerance, tolerance);
        // Only a band along the outline is hit. With sides from 0 to 100 and a tolerance of 5, (3,
        // 50) hits and (50, 50) does not. A shape too small to leave an inner area is hit
        // anywhere.
        const QRect inner = r.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        if (!outer.contains(q))
            return false;
        return inner.isEmpty() || !inner.contains(q);
    }
    case ToolType::Text: {
        // Text is hit over its whole area, with a margin of at least 15 however small the
        // tolerance is.
        const int g = std::max(tolerance, 15);
        return spannedRect().adjusted(-g, -g, g, g).contains(p);
    }
    case ToolType::Number:
        // The whole disc around the start point counts, not just its edge.
        return QLineF(p, startPoint).length() <= tolerance + numberRadius();
    case ToolType::Polyline:
        for (int i = 0; i + 1 < polylinePoints.size(); ++i) {
            if (distanceToSegment(p, polylinePoints[i], polylinePoints[i + 1]) <= reach)
                return true;
        }
        return false;
    default:
        return false;
    }
}
