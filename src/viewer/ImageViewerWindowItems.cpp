// Geometry and painting of the viewer's annotations: hit tests, boxes and handles, painting on
// screen at the current zoom, the preview of a drawing, and rendering at image scale.
#include "viewer/ImageViewerWindow.h"

#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationPainting.h"
#include "annotation/ArrowPainters.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

using DrawItem = ImageViewerWindow::DrawItem;

// The point and the tolerance are in image coordinates, like the item's own points, so a caller
// with a screen position has to convert both first.
bool ImageViewerWindow::DrawItem::hitTest(const QPointF &q, double tolerance) const
{
    // Half the stroke lies on each side of the line: thickness 6 with tolerance 4 reaches 7 from
    // its middle.
    const double m = thickness / 2.0 + tolerance;
    const QRectF b = box();
    switch (ToolType(toolType)) {
    case ToolType::Pen:
        // A path of fewer than two points has no segment and is never hit.
        for (int i = 0; i + 1 < points.size(); ++i) {
            if (distanceToSegment(q, points[i], points[i + 1]) <= m)
                return true;
        }
        return false;
    case ToolType::Line:
    case ToolType::Arrow:
        return distanceToSegment(q, startPoint, endPoint) <= m;
    case ToolType::Circle: {
        const double a = b.width() / 2.0;
        const double h = b.height() / 2.0;
        if (a <= 0.0 || h <= 0.0) // flattened to a line
            return distanceToSegment(q, b.topLeft(), b.bottomRight()) <= m;
        const QPointF c = b.center();
        // Here k is 1 on the outline, below 1 inside and above 1 outside. Its difference from 1
        // times the shorter half axis estimates the distance: with half axes 100 and 50, a point
        // 110 to the right of the centre gives k = 1.1 and a distance of 5. The middle of a large
        // ellipse is thus no hit.
        const double k = std::hypot((q.x() - c.x()) / a, (q.y() - c.y()) / h);
        return m >= std::min(a, h) * std::abs(k - 1.0);
    }
    case ToolType::Rect: {
        if (!b.adjusted(-m, -m, m, m).contains(q))
            return false;
        // Only the band around the edge counts. A box of 100 by 80 with m = 7 leaves an inner area
        // of 86 by 66 that is no hit; a box 10 wide has no inner area left, so all of it is.
        const QRectF inner = b.adjusted(m, m, -m, -m);
        return !(inner.width() > 0 && inner.height() > 0 && inner.contains(q));
    }
    case ToolType::Text:
        // Text is hit anywhere in its box, and its thickness plays no part.
        return b.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(q);
    case ToolType::Number:
        // The radius of the disc must match the one paintItem passes to drawNumberMarker:
        // thickness 3 gives 16.
        return QLineF(startPoint, q).length() <= thickness * 2 + 10 + tolerance;
    default:
        return false;
    }
}

QRectF ImageViewerWindow::DrawItem::boundingRect() const
{
    // Half the stroke plus 5 keeps the frame, and with it the handles, clear of the shape:
    // thickness 6 gives 8.
    const double g = thickness / 2.0 + 5;
    switch (ToolType(toolType)) {
    case ToolType::Pen: {
        // Without this check points[0] below would read past the end of an empty list.
        if (points.isEmpty())
            return QRectF();
        double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
        for (const QPointF &p : points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        return QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).adjusted(-g, -g, g, g);
    }
    case ToolType::Number: {
        // The marker's radius plus the same margin of 5: thickness 3 gives 21, a square of 42
        // centred on the start point.
        const double half = thickness * 2 + 10 + 5;
        return QRectF(startPoint.x() - half, startPoint.y() - half, 2 * half, 2 * half);
    }
    default:
        return box().adjusted(-g, -g, g, g);
    }
}

namespace {

// Handles 1 to 8 on a rectangle: the corners and edge middles, clockwise from the top left.
QPointF handlePoint(const QRectF &r, int handle)
{
    const QPointF c = r.center();
    switch (handle) {
    case 1: return r.topLeft();
    case 2: return QPointF(c.x(), r.top());
    case 3: return r.topRight();
    case 4: return QPointF(r.right(), c.y());
    case 5: return r.bottomRight();
    case 6: return QPointF(c.x(), r.bottom());
    case 7: return r.bottomLeft();
    case 8: return QPointF(r.left(), c.y());
    // Numbers outside 1 to 8 give the centre.
    default: return c;
    }
}

// The 4 pixel square around a screen point, used for painting the handles and for finding them
// under the pointer, so the two stay in step. The fraction is cut off: (100.7, 50.2) starts the
// square at (98, 48).
QRect handleSquare(const QPointF &p)
{
    return QRect(int(p.x() - 2), int(p.y() - 2), 4, 4);
}

// One annotation at scale s, each point passed through `map`. On screen texts are at least 8 pt.
void paintItem(QPainter *painter, const DrawItem &item, double s, const std::function<QPointF(const QPointF &)> &map,
               bool onScreen)
{
    // The painter goes on to the next item, so its opacity is put back at the end.
    const double savedOpacity = painter->opacity();
    if (item.opacity < 100)
        painter->setOpacity(item.opacity / 100.0);
    // The width is cut to whole pixels: thickness 3 at scale 1.5 gives 4, and at scale 0.3 gives
    // 0, which Qt draws as a line one pixel wide.
    painter->setPen(QPen(item.color, int(item.thickness * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    const QPointF start = map(item.startPoint);
    const QPointF end = map(item.endPoint);
    const double t = item.thickness;
    switch (ToolType(item.toolType)) {
    case ToolType::Pen:
        if (item.points.size() >= 2) {
            QList<QPointF> mapped;
            mapped.reserve(item.points.size());
            for (const QPointF &p : item.points)
                mapped.append(map(p));
            drawSmoothPath(painter, mapped);
        }
        break;
    case ToolType::Line:
        painter->drawLine(start, end);
        break;
    case ToolType::Arrow:
        if (item.arrowStyle == int(ArrowStyle::Classic))
            drawClassicArrow(painter, start, end, item.color, int(t * s), 10.0);
        else
            fillTaperedArrow(painter, start, end, item.color, (t * 2.5 + 8) * s, (t * 2 + 12) * s);
        break;
    case ToolType::Circle:
        // A shape may have been drawn up or to the left. From (50, 40) to (10, 10), normalizing
        // gives a 40 by 30 box at (10, 10).
        painter->drawEllipse(QRectF(start, end).normalized());
        break;
    case ToolType::Rect:
        painter->drawRect(QRectF(start, end).normalized());
        break;
    case ToolType::Text: {
        QFont font = item.font;
        // A font sized in pixels reports no positive point size, and the thickness stands in for
        // it.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : item.thickness;
        // A 12 pt text at scale 0.5 would come to 6 pt and is raised to 8. Off screen the font is
        // used with the size it has.
        if (onScreen)
            font.setPointSize(std::max(8, qRound(points * s)));
        drawAnnotationText(painter, font, item.color, QRectF(start, end).normalized(), item.text);
        break;
    }
    case ToolType::Number:
        drawNumberMarker(painter, start, (t * 2 + 10) * s, item.color, int(t * s), item.numberStyle, item.number);
        break;
    default:
        break;
    }
    painter->setOpacity(savedOpacity);
}

} // namespace

QRect ImageViewerWindow::handleRect(const DrawItem &item, int handle) const
{
    const QRectF b = item.boundingRect();
    // The box is mapped with its margin, so the gap between shape and handles zooms with the image
    // while the handles keep their size.
    const QRectF onScreen(imageToWidget(b.topLeft()), imageToWidget(b.bottomRight()));
    return handleSquare(handlePoint(onScreen, handle));
}

// Returns 0 when no handle is under the position, which is in widget coordinates. Pen items have
// no handles.
int ImageViewerWindow::itemHandleAt(const DrawItem &item, const QPoint &pos) const
{
    if (item.toolType == int(ToolType::Pen))
        return 0;
    if (item.isLine()) {
        const QPointF start = imageToWidget(item.startPoint);
        const QPointF end = imageToWidget(item.endPoint);
        // A line has its ends as handles 1 and 5 and its middle as 9, a number that boxes do not
        // use.
        const std::pair<QPointF, int> handles[] = {{start, 1}, {end, 5}, {(start + end) / 2.0, 9}};
        for (const auto &[point, handle] : handles) {
            // Six more pixels on each side make a target of 16 by 16. Where targets overlap on a
            // short line, the start wins over the end, and the end over the middle.
            if (handleSquare(point).adjusted(-6, -6, 6, 6).contains(pos))
                return handle;
        }
        return 0;
    }
    for (int handle = 1; handle <= 8; ++handle) {
        if (handleRect(item, handle).adjusted(-6, -6, 6, 6).contains(pos))
            return handle;
    }
    return 0;
}

void ImageViewerWindow::paintDrawItem(QPainter *painter, const DrawItem &item) const
{
    // Sizes follow m_scale while positions go through imageToWidget, so the two must describe the
    // same zoom.
    paintItem(painter, item, m_scale, [this](const QPointF &p) { return imageToWidget(p); }, true);
}

void ImageViewerWindow::drawSelectionHandles(QPainter *painter, const DrawItem &item) const
{
    if (item.toolType == int(ToolType::Pen))
        return;
    painter->save();
    // Handles are opaque even when the painter comes in with a lower opacity.
    painter->setOpacity(1.0);
    painter->setPen(QPen(QColor(0, 120, 255), 1));
    painter->setBrush(Qt::white);
    if (item.isLine()) {
        const QPointF start = imageToWidget(item.startPoint);
        const QPointF end = imageToWidget(item.endPoint);
        for (const QPointF &p : {start, end, (start + end) / 2.0})
            painter->drawRect(handleSquare(p));
    } else {
        // The same rectangles itemHandleAt tests, so a handle is grabbed where it is seen.
        for (int handle = 1; handle <= 8; ++handle)
            painter->drawRect(handleRect(item, handle));
    }
    painter->restore();
}

// Draws the shape under way from the current tool settings. The pen and the sizes repeat the
// formulas of paintItem, and a change to one belongs in the other too, or the shape would jump
// when it becomes an item.
void ImageViewerWindow::paintDrawingPreview(QPainter &painter) const
{
    const double savedOpacity = painter.opacity();
    const int tool = m_currentTool;
    // This range also relies on the order of the ToolType values; tools outside it keep the
    // painter's opacity.
    if (m_currentOpacity < 100 && tool >= int(ToolType::Pen) && tool <= int(ToolType::Rect))
        painter.setOpacity(m_currentOpacity / 100.0);
    const double s = m_scale;
    painter.setPen(QPen(m_currentColor, int(m_currentThickness * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF start = imageToWidget(m_drawStart);
    const QPointF end = imageToWidget(m_drawEnd);
    const QRectF box = QRectF(start, end).normalized();
    const double t = m_currentThickness;
    switch (ToolType(tool)) {
    case ToolType::Pen:
        if (m_currentPath.size() >= 2) {
            QList<QPointF> mapped;
            for (const QPointF &p : m_currentPath)
                mapped.append(imageToWidget(p));
            drawSmoothPath(&painter, mapped);
        }
        break;
    case ToolType::Line:
        painter.drawLine(start, end);
        break;
    case ToolType::Arrow:
        if (m_arrowStyle == int(ArrowStyle::Classic))
            drawClassicArrow(&painter, start, end, m_currentColor, int(t * s), 10.0);
        else
            fillTaperedArrow(&painter, start, end, m_currentColor, (t * 2.5 + 8) * s, (t * 2 + 12) * s);
        break;
    case ToolType::Circle:
        painter.drawEllipse(box);
        break;
    case ToolType::Rect:
        painter.drawRect(box);
        break;
    case ToolType::Mosaic:
        // The rectangle mode shows a dashed frame whose line stays 2 pixels wide at every zoom.
        // The other mosaic modes draw nothing here.
        if (m_mosaicMode == int(MosaicMode::Rectangle)) {
            painter.setPen(QPen(QColor(0, 120, 215, 220), 2, Qt::DashLine));
            painter.setBrush(QColor(0, 120, 215, 40));
            painter.drawRect(box);
        }
        break;
    default:
        break;
    }
    painter.setOpacity(savedOpacity);
}

void ImageViewerWindow::renderDrawItems(QPaintDevice *device) const
{
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Items are painted in list order, so later ones cover earlier ones. With scale 1 and unmapped
    // points, the device has to use the image's own pixel coordinates, whatever the zoom on
    // screen.
    for (const DrawItem &item : m_drawItems)
        paintItem(&painter, item, 1.0, [](const QPointF &p) { return p; }, false);
}
