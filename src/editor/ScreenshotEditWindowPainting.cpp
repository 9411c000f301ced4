// Painting of the editor: the window, single items, selection handles, pen strokes, and the
// wheel's thickness steps with their hint.
#include "editor/ScreenshotEditWindow.h"

#include "annotation/AnnotationPainting.h"
#include "annotation/ArrowPainters.h"
#include "editor/ScreenshotToolbar.h"
#include "annotation/WatermarkManager.h"

#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kHandleBlue(0, 120, 255);

// Round caps and joins matter for polylines, whose segments are drawn one by one: the caps fill
// the notch at each corner.
QPen itemPen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Derives both size arguments from the thickness: 4 gives 18 and 20. The call needs its leading ::
// because this function hides the global one of the same name.
void fillTaperedArrow(QPainter *p, const QPointF &from, const QPointF &to, const QColor &color, int thickness)
{
    ::fillTaperedArrow(p, from, to, color, thickness * 2.5 + 8, thickness * 2.0 + 12);
}

// Draws a quadratic curve as the shaft and a filled triangle as the head. The head points along
// the curve's direction at its end, which is the direction from the control point to the end
// point.
void drawCurvedClassicArrow(QPainter *p, const DrawItem &item)
{
    const QPointF s = item.startPoint;
    const QPointF q = item.controlPoint;
    const QPointF e = item.endPoint;
    const double t = item.thickness;
    const double len = QLineF(s, e).length();
    // Replacement head length for short arrows: 60 percent of the distance between the ends, but
    // at least 3.
    const double hs = std::max(0.6 * len, 3.0);
    double h0 = std::sqrt(t) + 10.0;
    if (2 * h0 > len)
        h0 = hs;
    // The length is checked twice because a thick line can raise it again. With thickness 4 and
    // ends 10 apart, h0 = 12 is cut to 6, t / 0.35 lifts hl to 11.4, and the second check brings
    // it back to 6.
    double hl = std::max(t / 0.35, h0);
    if (2 * hl > len)
        hl = hs;
    QPointF v = e - q;
    // With the control point on the end point there is no direction to take, so the straight line
    // from start to end is used.
    if (std::hypot(v.x(), v.y()) < 1e-6)
        v = e - s;
    const double vl = std::hypot(v.x(), v.y());
    // Start, control and end coincide: nothing is drawn, and the division by vl below is avoided.
    if (vl < 1e-6)
        return;
    // The y part is negated because screen y grows downwards, and the corner formulas turn it back
    // by adding the sine. For a head pointing right at (100, 50) with hl = 12, the corners are
    // (89.6, 56) and (89.6, 44), 30 degrees to either side.
    const double theta = std::atan2(-v.y(), v.x());
    const double w = M_PI / 6.0;
    const QPointF p1(e.x() - hl * std::cos(theta + w), e.y() + hl * std::sin(theta + w));
    const QPointF p2(e.x() - hl * std::cos(theta - w), e.y() + hl * std::sin(theta - w));
    // The shaft stops slightly behind the base of the head, so a thick line with its round cap
    // does not stick out past the tip.
    const QPointF b = e - (v / vl) * (hl * std::cos(w) + 0.1 * t);

    QPainterPath shaft(s);
    shaft.quadTo(q, b);
    p->setPen(itemPen(item.color, item.thickness));
    p->setBrush(Qt::NoBrush);
    p->drawPath(shaft);
    // Without an outline the head keeps the computed size; a pen would widen it by half its width.
    p->setPen(Qt::NoPen);
    p->setBrush(item.color);
    p->drawPolygon(QPolygonF({e, p1, p2}));
}

} // namespace

namespace {

QList<QPointF> samplePoints(const QList<QLine> &samples)
{
    // One point per sample is enough, since the mouse code stores each sample as a line whose two
    // ends are equal.
    QList<QPointF> points;
    points.reserve(samples.size());
    for (const QLine &sample : samples)
        points.append(QPointF(sample.p1()));
    return points;
}

} // namespace

// Uses the same sample conversion as drawPenStroke, but returns the smoothed points instead of
// painting them.
QList<QPointF> ScreenshotEditWindow::smoothPenPath(const QList<QLine> &samples)
{
    return smoothPathPoints(samplePoints(samples));
}

void ScreenshotEditWindow::drawPenStroke(QPainter *painter, const QList<QLine> &samples)
{
    drawSmoothPath(painter, samplePoints(samples));
}

void ScreenshotEditWindow::drawItem(QPainter *painter, const DrawItem &item, bool showSelectionHint) const
{
    // Saved here and put back at the end, so one translucent item does not fade those painted
    // after it. The item's value replaces the painter's opacity rather than multiplying it: 40
    // sets 0.4.
    const double savedOpacity = painter->opacity();
    if (item.opacity < 100)
        painter->setOpacity(item.opacity / 100.0);
    painter->setPen(itemPen(item.color, item.thickness));

    switch (ToolType(item.toolType)) {
    case ToolType::Pen:
        painter->setBrush(Qt::NoBrush);
        if (item.penSamples.size() > 1)
            drawPenStroke(painter, item.penSamples);
        break;
    case ToolType::Line:
        painter->setBrush(Qt::NoBrush);
        if (item.isCurved) {
            QPainterPath path(item.startPoint);
            path.quadTo(item.controlPoint, item.endPoint);
            painter->drawPath(path);
        } else {
            painter->drawLine(item.startPoint, item.endPoint);
        }
        break;
    case ToolType::Arrow:
        // A control point affects the Classic style only; other styles run straight from start to
        // end even if the item is marked as curved.
        if (item.arrowStyle != int(ArrowStyle::Classic))
            fillTaperedArrow(painter, item.startPoint, item.endPoint, item.color, item.thickness);
        else if (item.isCurved)
            drawCurvedClassicArrow(painter, item);
        else
            drawClassicArrow(painter, item.startPoint, item.endPoint, item.color, item.thickness, 10.0);
        break;
    case ToolType::Circle:
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(item.spannedRect());
        break;
    case ToolType::Rect: {
        painter->save();
        const QRect r = item.spannedRect();
        // Rotation is about the rectangle's centre: move it to the origin, turn, move back. The
        // surrounding save and restore keep the transform from reaching later items.
        if (item.isRotated()) {
            const QPoint c = r.center();
            painter->translate(c);
            painter->rotate(item.rotation);
            painter->translate(-c);
        }
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->restore();
        break;
    }
    case ToolType::Text: {
        painter->save();
        drawAnnotationText(painter, item.font, item.color, QRect(item.startPoint, item.endPoint), item.text);
        painter->restore();
        break;
    }
    case ToolType::Number: {
        const int r = item.numberRadius();
        painter->save();
        painter->setBrush(Qt::NoBrush);
        // Styles other than Circled are treated as plain. A plain marker gets a dashed ring at its
        // radius while it is selected, if the caller asks for the hint. The match is by id,
        // because this method receives an item and not its index.
        const bool plain = item.numberStyle != int(NumberStyle::Circled);
        if (plain && showSelectionHint && m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size() &&
                   m_drawItems[m_selectedIndex].id == item.id) {
            painter->setPen(QPen(item.color, 1, Qt::DashLine));
            painter->drawEllipse(QPointF(item.startPoint), r, r);
        }
        drawNumberMarker(painter, QPointF(item.startPoint), r, item.color, 3,
                         plain ? int(NumberStyle::Plain) : int(NumberStyle::Circled), item.number);
        painter->restore();
        break;
    }
    case ToolType::Polyline:
        painter->setBrush(Qt::NoBrush);
        // Writing the test as i + 1 < size keeps lists with no vertex or a single one out of the
        // loop.
        for (int i = 0; i + 1 < item.polylinePoints.size(); ++i)
            painter->drawLine(item.polylinePoints[i], item.polylinePoints[i + 1]);
        break;
    default:
        break;
    }
    painter->setOpacity(savedOpacity);
}

// Pen strokes show no handles. Line and Arrow get three squares, at the ends and the middle, and
// other kinds get the range of resize handles around them.
void ScreenshotEditWindow::drawSelectionHandles(QPainter *painter, const DrawItem &item)
{
    const ToolType kind = ToolType(item.toolType);
    if (kind == ToolType::Pen)
        return;
    painter->save();
    painter->setPen(QPen(kHandleBlue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::white);
    auto square = [](const QPoint &pt) { return QRect(pt.x() - 2, pt.y() - 2, 4, 4); };

    if (kind == ToolType::Line || kind == ToolType::Arrow) {
        // For a curved item the middle square sits on the control point, which lies off the curve
        // itself. The dashed lines drawn below tie it to both ends.
        const QPoint middle = item.isCurved ? item.controlPoint : item.roundedMidpoint();
        if (item.isCurved) {
            QColor dashed = kHandleBlue;
            dashed.setAlpha(120);
            painter->save();
            painter->setPen(QPen(dashed, 1, Qt::DashLine));
            painter->drawLine(item.startPoint, item.controlPoint);
            painter->drawLine(item.controlPoint, item.endPoint);
            painter->restore();
        }
        painter->drawRect(square(item.startPoint));
        painter->drawRect(square(middle));
        painter->drawRect(square(item.endPoint));
    } else {
        const int inset = kind == ToolType::Rect ? 4 : 0;
        // Turning the painter lets the handles be placed in unrotated coordinates and still land
        // on the rotated shape.
        if (item.isRotated()) {
            const QPointF c = item.center();
            painter->translate(c);
            painter->rotate(item.rotation);
            painter->translate(-c);
        }
        // Relies on the resize handles being consecutive enum values from HandleTopLeft to
        // HandleLeft, as the range check in continueItemEdit does.
        for (int n = HandleTopLeft; n <= HandleLeft; ++n)
            painter->drawRect(handleRect(item, n, inset));
        // Still drawn under the rotated transform, so the dashed outline turns with the shape.
        if (item.isRotated()) {
            QColor outline = kHandleBlue;
            outline.setAlpha(100);
            painter->setPen(QPen(outline, 1, Qt::DashLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(item.spannedRect());
        }
    }
    painter->restore();
}

// Previews the drag between beginDraw and finishDraw straight from the m_draw members, because no
// DrawItem exists yet. It picks pens and arrow styles as drawItem does, so the shape looks alike
// once it is finished.
void ScreenshotEditWindow::paintShapeInProgress(QPainter &p)
{
    const double savedOpacity = p.opacity();
    if (m_currentOpacity < 100)
        p.setOpacity(m_currentOpacity / 100.0);
    p.setPen(itemPen(m_currentColor, m_currentThickness));
    p.setBrush(Qt::NoBrush);
    const QRect r = spanRect(m_drawStart, m_drawEnd);
    switch (ToolType(m_currentTool)) {
    case ToolType::Pen:
        if (m_currentStroke.size() > 1)
            drawPenStroke(&p, m_currentStroke);
        break;
    case ToolType::Line:
        p.drawLine(m_drawStart, m_drawEnd);
        break;
    case ToolType::Arrow:
        if (m_arrowStyle == int(ArrowStyle::Classic))
            drawClassicArrow(&p, m_drawStart, m_drawEnd, m_currentColor, m_currentThickness, 10.0);
        else
            fillTaperedArrow(&p, m_drawStart, m_drawEnd, m_currentColor, m_currentThickness);
        break;
    case ToolType::Circle:
        p.drawEllipse(r);
        break;
    case ToolType::Rect:
        p.drawRect(r);
        break;
    case ToolType::Mosaic:
        // Only the rectangle mode needs a frame, as the brush is applied while dragging.
        if (m_mosaicMode == int(MosaicMode::Rectangle)) {
            p.setPen(QPen(QColor(0, 120, 215, 220), 2, Qt::DashLine));
            p.setBrush(QColor(0, 120, 215, 40));
            p.drawRect(r);
        }
        break;
    default:
        break;
    }
    p.setOpacity(savedOpacity);
}

void ScreenshotEditWindow::paintPolylineInProgress(QPainter &p)
{
    const double savedOpacity = p.opacity();
    if (m_currentOpacity < 100)
        p.setOpacity(m_currentOpacity / 100.0);
    p.setPen(itemPen(m_currentColor, m_currentThickness));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i + 1 < m_polylinePoints.size(); ++i)
        p.drawLine(m_polylinePoints[i], m_polylinePoints[i + 1]);
    // The line to the pointer appears only while the button is held. Calling last() needs at least
    // one vertex, which paintEvent checks before coming here.
    if (m_polylineDragging)
        p.drawLine(m_polylinePoints.last(), m_polylineCursor);
    p.setOpacity(savedOpacity);
}

// The order of painting is the stacking order: image, glow and border, shape in progress, finished
// items, watermark, then handles on top. A shape being drawn thus lies under existing items until
// it joins the list.
void ScreenshotEditWindow::paintEvent(QPaintEvent *)
{
    if (m_screenshot.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.drawPixmap(0, 0, m_screenshot);

    const QRectF imageRect(0, 0, m_logicalSize.width(), m_logicalSize.height());
    p.setBrush(Qt::NoBrush);
    // Builds a glow from nested rings, outermost first, with alpha growing by the square of f. At
    // n = 12, f = 0.2 gives alpha 2 and is skipped; n = 11 gives 4 and is the outermost ring
    // drawn; n = 1 gives 52.
    for (int n = 15; n >= 1; --n) {
        const double f = 1.0 - n / 15.0;
        const int alpha = qRound(f * f * 60.0);
        if (alpha <= 2)
            continue;
        p.setPen(QPen(QColor(70, 190, 255, alpha), 1.5));
        p.drawRect(imageRect.adjusted(-n, -n, n, n));
    }
    p.setPen(QPen(QColor(80, 200, 255, 200), 2));
    p.drawRect(imageRect);

    if (m_isDrawing && m_currentTool != int(ToolType::None))
        paintShapeInProgress(p);
    if (m_isDrawingPolyline && !m_polylinePoints.isEmpty())
        paintPolylineInProgress(p);

    for (const DrawItem &item : m_drawItems)
        drawItem(&p, item, true);

    WatermarkManager::instance()->drawWatermark(&p, m_logicalSize);

    // Text items show no handles, and none are shown for any item while the text box is open.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size() && !m_isEditingText &&
        m_drawItems[m_selectedIndex].toolType != int(ToolType::Text))
        drawSelectionHandles(&p, m_drawItems[m_selectedIndex]);
}

void ScreenshotEditWindow::wheelEvent(QWheelEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Outside the image the event goes to the base class instead of changing the thickness.
    if (!QRect(QPoint(0, 0), m_logicalSize).contains(pos)) {
        QWidget::wheelEvent(event);
        return;
    }
    const int dy = event->angleDelta().y();
    // One event changes the thickness by one step whatever the size of its delta, and the result
    // stays within 1 to 30, the range also used when resizing a Number. A purely horizontal scroll
    // has dy = 0 and changes nothing.
    auto stepped = [dy](int t) { return dy > 0 ? std::min(t + 1, 30) : dy < 0 ? std::max(t - 1, 1) : t; };

    if (m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size()) {
        DrawItem &item = m_drawItems[m_selectedIndex];
        item.thickness = stepped(item.thickness);
        // The selected item takes precedence over the tool. Its thickness becomes the current one
        // too, which the hint displays and the next drawn item uses.
        m_currentThickness = item.thickness;
        if (m_toolbar)
            m_toolbar->setToolThickness(item.toolType, item.thickness);
        showThicknessHint(pos);
        update();
        event->accept();
        return;
    }
    // Depends on the order of the enum: tools with values from Pen to Mosaic react to the wheel,
    // others pass the event on.
    if (m_currentTool >= int(ToolType::Pen) && m_currentTool <= int(ToolType::Mosaic)) {
        m_currentThickness = stepped(m_currentThickness);
        if (m_toolbar)
            m_toolbar->setCurrentThickness(m_currentThickness);
        showThicknessHint(pos);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void ScreenshotEditWindow::showThicknessHint(const QPoint &pos)
{
    if (!m_hintLabel)
        return;
    m_hintLabel->setText(tr("粗细: %1px").arg(m_currentThickness));
    // Must come before width and height are read, since the label's size depends on the new text.
    m_hintLabel->adjustSize();
    const int w = m_hintLabel->width();
    const int h = m_hintLabel->height();
    int x = pos.x() + 20;
    // Flips the label to the other side of the pointer when it would leave the image. In an image
    // 800 wide, a label of 80 at pointer x = 790 would end at 890, so it moves to 790 - 80 - 20 =
    // 690.
    if (x + w > m_logicalSize.width())
        x = pos.x() - w - 20;
    int y = pos.y() + 20;
    if (y + h > m_logicalSize.height())
        y = pos.y() - h - 20;
    m_hintLabel->move(x, y);
    m_hintLabel->show();
    m_hintLabel->raise();
    // Starting a running QTimer restarts it, so each wheel step begins the full interval again.
    m_hintTimer->start();
}
