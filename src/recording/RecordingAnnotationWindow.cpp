/*
 * Lets the user draw pen strokes, lines, arrows, ellipses and rectangles with the mouse on a
 * translucent window laid over a given area. Tool 0 lets the mouse through; any other tool takes
 * input everywhere except in the excluded rectangle. A left drag runs through press, move and
 * release, which keep the pending shape in shared drag fields and finally append it to
 * m_annotations. Changes to the drawing end in refresh, which schedules a repaint and, without a
 * compositor, also recuts the window's visible outline using the same drawing code. A running drag
 * must be dropped before the tool changes.
 */
#include "recording/RecordingAnnotationWindow.h"

#include "annotation/AnnotationTypes.h"
#include "platform/OverlayWindowShape.h"
#include "recording/RecordingWindows.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Pixels at least this opaque show when the window cannot blend (no compositor).
constexpr int kVisibleAlpha = 96;

// The region of the pixels of `image` opaque enough to show, in logical pixels. Rows with the
// same runs are merged into one band.
QRegion opaqueRegion(const QImage &image, double ratio)
{
    // Runs are half-open column pairs, and a band lasts while rows repeat them. If rows 5 and 6
    // hold the run (2, 6) and row 7 is blank, row 5 opens a band and row 7 flushes it as QRect(2,
    // 5, 4, 2). The starting bandStart of -1 never reaches a rectangle, because previousRuns is
    // still empty then.
    QList<QRect> rects;
    QList<QPair<int, int>> previousRuns;
    int bandStart = -1;
    auto flush = [&](int endRow) {
        for (const auto &run : std::as_const(previousRuns))
            rects.append(QRect(run.first, bandStart, run.second - run.first, endRow - bandStart));
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QList<QPair<int, int>> runs;
        for (int x = 0; x < image.width();) {
            if (qAlpha(line[x]) < kVisibleAlpha) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < image.width() && qAlpha(line[x]) >= kVisibleAlpha)
                ++x;
            runs.append({from, x});
        }
        if (runs != previousRuns) {
            flush(y);
            previousRuns = runs;
            bandStart = y;
        }
    }
    // A band that touches the last row has no differing row after it to close it, so it is closed
    // here.
    flush(image.height());
    QRegion region;
    // setRects takes the list as it is and needs disjoint rectangles sorted by row and then
    // column, which the scan produces. Scaling can make neighbours overlap, so the other branch
    // unites them one at a time.
    if (ratio == 1.0) {
        region.setRects(rects.constData(), int(rects.size()));
        return region;
    }
    // Rounds outwards so that no visible pixel is cut off. At ratio 1.5, device columns 3 and 4
    // give floor(3 / 1.5) = 2 and ceil(5 / 1.5) - 1 = 3, so logical columns 2 to 3. The -1 is
    // there because QRect's corner constructor includes the last pixel.
    for (const QRect &r : std::as_const(rects))
        region += QRect(QPoint(int(std::floor(r.left() / ratio)), int(std::floor(r.top() / ratio))),
                        QPoint(int(std::ceil((r.right() + 1) / ratio)) - 1, int(std::ceil((r.bottom() + 1) / ratio)) - 1));
    return region;
}

} // namespace

RecordingAnnotationWindow::RecordingAnnotationWindow(const QRect &area, QWidget *parent) : QWidget(parent)
{
    standOverRecording(this);
    // Lies over the recorded area wherever the monitors go.
    ScreenLayoutWatcher::placesItself(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    m_shape = OverlayWindowShape::create();
    m_compositing = m_shape->compositing();
    // The shapes go on the native window before it is first shown.
    winId();
    // windowHandle() is usable here only because winId() has just created the native window. The
    // empty input region matches the mouse-transparent attribute set above.
    m_shape->setInputRegion(windowHandle(), QRegion());
    if (!m_compositing)
        m_shape->setVisibleRegion(windowHandle(), QRegion());
    qDebug() << "[AnnotationWindow] Created with geometry:" << area << "compositing:" << m_compositing;
    qDebug() << "[AnnotationWindow] Mouse transparency: ENABLED (default)";
}

RecordingAnnotationWindow::~RecordingAnnotationWindow()
{
    // Must run in the destructor body: it gives back a held mouse grab and ends in refresh, which
    // may still use m_shape.
    abandonDrag();
    qDebug() << "[AnnotationWindow] Destroyed";
}

bool RecordingAnnotationWindow::drawsShape(int tool)
{
    // Tools travel as plain ints, so this relies on the drawable ones lying between Pen and Rect
    // in ToolType. Adding a tool there changes the answer.
    return tool >= int(ToolType::Pen) && tool <= int(ToolType::Rect);
}

void RecordingAnnotationWindow::setTool(int tool)
{
    // Comes before the new tool is stored. With the tool already at 0 the release handler would
    // return early, and the mouse grab would stay in place.
    abandonDrag();
    m_tool = tool;
    updateMouseTransparency();
    qDebug() << "[AnnotationWindow] Tool changed to" << tool << "Mouse transparency:"
             << (tool != 0 ? "DISABLED" : "ENABLED");
}

void RecordingAnnotationWindow::setColor(const QColor &color)
{
    // Applies to the drag in progress and to later ones; finished annotations keep the colour they
    // were stored with. Nothing is repainted until the next refresh.
    m_color = color;
}

void RecordingAnnotationWindow::setThickness(int thickness)
{
    m_thickness = thickness;
}

void RecordingAnnotationWindow::setExcludeRect(const QRect &globalRect)
{
    m_excludeRect = globalRect;
    qDebug() << "[AnnotationWindow] Exclude rect set to:" << globalRect;
    // With a tool active the input region depends on the rectangle and has to be rebuilt, which
    // also refreshes. With tool 0 the window takes no input, so only the picture changes.
    if (m_tool != 0)
        updateMouseTransparency();
    else
        refresh();
}

void RecordingAnnotationWindow::undoLastAnnotation()
{
    if (m_annotations.isEmpty())
        return;
    m_annotations.removeLast();
    refresh();
    qDebug() << "[AnnotationWindow] Last annotation undone";
}

// The window's own area that may be drawn on and takes the mouse: all of it but the excluded
// rectangle, in widget coordinates.
QRegion RecordingAnnotationWindow::paintableRegion() const
{
    // The excluded rectangle is kept in global coordinates and mapped on each call, so the result
    // follows the window's present position. A null rectangle excludes nothing.
    QRegion region(rect());
    if (!m_excludeRect.isNull())
        region -= QRect(mapFromGlobal(m_excludeRect.topLeft()), mapFromGlobal(m_excludeRect.bottomRight()));
    return region;
}

void RecordingAnnotationWindow::updateMouseTransparency()
{
    const bool wasTransparent = testAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_tool != 0) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        clearMask();
        if (m_compositing) {
            m_shape->setInputRegion(windowHandle(), paintableRegion());
        } else {
            // A shaped window takes the mouse only where it shows: the catcher takes it instead.
            m_shape->setInputRegion(windowHandle(), QRegion());
            // The catcher works in global coordinates, hence the shift by the window's position.
            // Its callback holds this window, and the tool 0 branch replaces it with an empty
            // region and no callback.
            m_shape->setInputCatcher(paintableRegion().translated(geometry().topLeft()),
                                     [this](const OverlayPointerEvent &e) { onCatcherEvent(e); });
        }
        // Keyboard focus for Esc; the control bar raises itself above the window afterwards.
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_shape->setInputRegion(windowHandle(), QRegion());
        m_shape->setInputCatcher(QRegion(), nullptr);
    }
    qDebug() << "[AnnotationWindow] WA_TransparentForMouseEvents:" << wasTransparent << "->"
             << testAttribute(Qt::WA_TransparentForMouseEvents) << "visible:" << isVisible()
             << "stays on top:" << bool(windowFlags() & Qt::WindowStaysOnTopHint) << "geometry:" << geometry();
    refresh();
}

void RecordingAnnotationWindow::onCatcherEvent(const OverlayPointerEvent &e)
{
    // Turns a caught global event into an ordinary mouse event, so both input routes share the
    // same press, move and release handlers. sendEvent delivers before it returns, which is why
    // the event may live on the stack.
    const QPointF local = mapFromGlobal(QPointF(e.globalPos));
    QMouseEvent event(e.type, local, QPointF(e.globalPos), e.button, e.buttons, e.modifiers);
    QCoreApplication::sendEvent(this, &event);
}

void RecordingAnnotationWindow::abandonDrag()
{
    if (!m_drawing)
        return;
    // Cleared before refresh, so the half-drawn shape is gone from the repaint. Finished
    // annotations are untouched.
    m_drawing = false;
    if (m_mouseGrabbed) {
        releaseMouse();
        m_mouseGrabbed = false;
    }
    m_currentPath.clear();
    refresh();
}

QPoint RecordingAnnotationWindow::constrainedPoint(const QPoint &pos, Qt::KeyboardModifiers modifiers) const
{
    QPoint p = pos;
    // Shift counts if either the application state or the event reports it, as forwarded events
    // bring their own modifiers.
    const bool shift = (QGuiApplication::keyboardModifiers() | modifiers) & Qt::ShiftModifier;
    if (shift && (m_tool == int(ToolType::Circle) || m_tool == int(ToolType::Rect))) {
        const int dx = p.x() - m_startPoint.x();
        const int dy = p.y() - m_startPoint.y();
        // The longer side sets both sides, and each keeps its direction. From (100, 100) to (130,
        // 80), dx is 30 and dy is -20, so d is 30 and the point becomes (130, 70).
        const int d = qMax(qAbs(dx), qAbs(dy));
        p = QPoint(m_startPoint.x() + (dx < 0 ? -d : d), m_startPoint.y() + (dy < 0 ? -d : d));
    }
    // Clamping comes last, so the point stays inside the window even when the grabbed mouse leaves
    // it; at an edge this takes precedence over equal sides.
    return QPoint(qBound(0, p.x(), width() - 1), qBound(0, p.y(), height() - 1));
}

void RecordingAnnotationWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_tool == 0) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!m_excludeRect.isNull() && m_excludeRect.contains(mapToGlobal(pos))) {
        qDebug() << "[AnnotationWindow] Click in exclude rect, ignoring annotation";
        event->ignore();
        return;
    }
    m_drawing = true;
    m_startPoint = m_currentPoint = pos;
    if (m_tool == int(ToolType::Pen)) {
        m_currentPath.clear();
        m_currentPath.append({pos, now()});
    }
    // The grab keeps moves and the release coming here when the pointer leaves the window.
    // m_mouseGrabbed records that it must be given back, by the release or by abandonDrag.
    grabMouse();
    m_mouseGrabbed = true;
    qDebug() << "[AnnotationWindow] Drawing started with tool" << m_tool << ", mouse grabbed";
    refresh();
}

void RecordingAnnotationWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drawing || m_tool == 0)
        return;
    const QPoint p = constrainedPoint(event->position().toPoint(), event->modifiers());
    m_currentPoint = p;
    if (m_tool == int(ToolType::Pen))
        m_currentPath.append({p, now()});
    refresh();
}

void RecordingAnnotationWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_drawing || m_tool == 0)
        return;
    m_drawing = false;
    if (m_mouseGrabbed) {
        releaseMouse();
        m_mouseGrabbed = false;
    }
    const QPoint end = constrainedPoint(event->position().toPoint(), event->modifiers());
    m_currentPoint = end;
    m_annotations.append({m_tool, m_color, m_thickness, m_startPoint, end, m_currentPath});
    m_currentPath.clear();
    refresh();
    qDebug() << "[AnnotationWindow] Annotation added, total:" << m_annotations.size() << "mouse released";
}

void RecordingAnnotationWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    abandonDrag();
    // Set before updateMouseTransparency, which reads m_tool to choose click-through. Annotations
    // already drawn stay on screen.
    m_tool = 0;
    updateMouseTransparency();
    qDebug() << "[AnnotationWindow] Tool changed to" << 0 << "Mouse transparency:" << "ENABLED";
    qDebug() << "[AnnotationWindow] ESC pressed, tool cleared, mouse transparency restored";
    event->accept();
}

QPolygonF RecordingAnnotationWindow::arrowHead(const QPoint &start, const QPoint &end)
{
    // The y difference is negated because widget y grows downwards. For an arrow from (0, 0) to
    // (100, 0) the angle is 0, and the barbs land near (87, -7.5) and (87, 7.5). Their length is
    // 15 whatever the thickness.
    const double a = std::atan2(-double(end.y() - start.y()), double(end.x() - start.x()));
    const QPointF p1(end.x() - 15 * std::sin(a + M_PI / 3), end.y() - 15 * std::cos(a + M_PI / 3));
    const QPointF p2(end.x() - 15 * std::sin(a + M_PI - M_PI / 3), end.y() - 15 * std::cos(a + M_PI - M_PI / 3));
    return QPolygonF({p1, p2});
}

void RecordingAnnotationWindow::drawAnnotation(QPainter &painter, const Annotation &a)
{
    // Pen and brush are set anew for each annotation, otherwise the fill of an arrow head would
    // carry over into the next ellipse or rectangle.
    painter.setPen(QPen(a.color, a.thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (ToolType(a.tool)) {
    case ToolType::Pen:
        for (int i = 1; i < a.path.size(); ++i)
            painter.drawLine(a.path[i - 1].pos, a.path[i].pos);
        break;
    case ToolType::Line:
        painter.drawLine(a.start, a.end);
        break;
    case ToolType::Arrow: {
        painter.drawLine(a.start, a.end);
        const QPolygonF head = arrowHead(a.start, a.end);
        painter.setBrush(a.color);
        painter.drawPolygon(QPolygonF({QPointF(a.end), head[0], head[1]}), Qt::OddEvenFill);
        break;
    }
    case ToolType::Circle:
        // A drag may run up or left, so the corners are put in order first.
        painter.drawEllipse(QRect(a.start, a.end).normalized());
        break;
    case ToolType::Rect:
        painter.drawRect(QRect(a.start, a.end).normalized());
        break;
    default:
        break;
    }
}

void RecordingAnnotationWindow::paintAnnotations(QPainter &painter) const
{
    // Oldest first, so newer shapes cover older ones and the one being dragged lies on top.
    for (const Annotation &a : m_annotations)
        drawAnnotation(painter, a);
    if (m_drawing && m_tool != 0)
        drawAnnotation(painter, {m_tool, m_color, m_thickness, m_startPoint, m_currentPoint, m_currentPath});
}

void RecordingAnnotationWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_excludeRect.isNull())
        painter.setClipRegion(paintableRegion());
    if (m_tool != 0) {
        // Barely there, but the window is hit-testable wherever it may be drawn on.
        painter.save();
        // Source mode writes the alpha of 1 directly instead of blending it. The clip set earlier
        // still applies, so the excluded rectangle does not get this fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor(0, 0, 0, 1));
        painter.restore();
    }
    paintAnnotations(painter);
}

void RecordingAnnotationWindow::refresh()
{
    update();
    updateShape();
}

// Without a compositor only the painted pixels show; the rest of the window would be black.
void RecordingAnnotationWindow::updateShape()
{
    if (m_compositing)
        return;
    const double ratio = devicePixelRatioF();
    // Sized in device pixels but painted in logical coordinates through its pixel ratio, so
    // opaqueRegion sees the pixels as they would appear on screen.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_excludeRect.isNull())
            painter.setClipRegion(paintableRegion());
        paintAnnotations(painter);
    }
    m_shape->setVisibleRegion(windowHandle(), opaqueRegion(image, ratio));
}
