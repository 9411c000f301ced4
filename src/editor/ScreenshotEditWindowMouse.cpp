// Mouse input of the editor: selecting and editing items, drawing with the current tool,
// building polylines, placing serial numbers and dragging the window.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotToolbar.h"

#include <QDebug>
#include <QLineF>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Compared with the straight start-to-end distance in finishDraw: 4.9 is dropped and 5 is kept.
// Pen strokes skip this test.
constexpr int kMinShapeSize = 5;
// A release nearer than this to the last vertex adds no vertex, so a click in place cannot store a
// duplicate point.
constexpr int kMinPolylineSegment = 5;
// The test uses >, so a side of 4 is rejected and a side of 5 is accepted, for width and height
// alike.
constexpr int kMinMosaicRectSide = 4;
// Distance of the control point from the line's midpoint at which a Line or Arrow counts as
// curved.
constexpr double kCurveThreshold = 5.0;
constexpr double kAngleStep = 15.0;

double degrees(double radians) { return radians * 180.0 / M_PI; }

// Truncates toward zero, as integer conversion does.
int truncated(double v) { return int(v); }

// The same geometry: a finished edit that changed nothing leaves no undo step.
bool sameGeometry(const DrawItem &a, const DrawItem &b)
{
    // These are the fields a handle drag can write. Thickness belongs here because resizing a
    // Number changes nothing else. Colour, opacity and text are left out, so a difference in those
    // alone does not count.
    return a.startPoint == b.startPoint && a.endPoint == b.endPoint && a.controlPoint == b.controlPoint &&
           a.isCurved == b.isCurved && a.rotation == b.rotation && a.thickness == b.thickness &&
           a.polylinePoints == b.polylinePoints && a.penSamples == b.penSamples;
}

Qt::CursorShape cursorForHandle(int handle)
{
    // Opposite handles share a cursor. HandleNone, HandleMove and HandleCurve fall through to the
    // plain arrow, and an item's rotation does not affect the choice.
    switch (handle) {
    case HandleTopLeft:
    case HandleBottomRight:
        return Qt::SizeFDiagCursor;
    case HandleTop:
    case HandleBottom:
        return Qt::SizeVerCursor;
    case HandleTopRight:
    case HandleBottomLeft:
        return Qt::SizeBDiagCursor;
    case HandleRight:
    case HandleLeft:
        return Qt::SizeHorCursor;
    case HandleRotate:
        return Qt::CrossCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool isShapeTool(int tool)
{
    // These tools turn a finished drag into a DrawItem in finishDraw. Mosaic shares the drag state
    // but is applied to the image instead, while Text, Number and Polyline have paths of their
    // own.
    return tool == int(ToolType::Pen) || tool == int(ToolType::Line) || tool == int(ToolType::Arrow) ||
           tool == int(ToolType::Circle) || tool == int(ToolType::Rect);
}

} // namespace

// The zero timer runs the raise after the current event has been handled, so it comes after any
// window raise done in that event. Passing this as context drops the call if the window dies
// first, and the QPointer covers a toolbar destroyed in the meantime.
void ScreenshotEditWindow::raiseToolbarLater()
{
    if (!m_toolbar || !m_toolbar->isVisible())
        return;
    QPointer<ScreenshotToolbar> toolbar = m_toolbar;
    QTimer::singleShot(0, this, [toolbar]() {
        if (toolbar)
            toolbar->raise();
    });
}

// ---- press ----

void ScreenshotEditWindow::mousePressEvent(QMouseEvent *event)
{
    // The order of the checks below decides who gets the press: open text box, right button,
    // window drag, area outside the image, selected item, other items, and last the current tool.
    // Moving one changes which action wins where they overlap.
    const QPoint pos = event->position().toPoint();
    raiseToolbarLater();

    // This does not consume the press. After the text is committed, the same click goes on to the
    // checks below and may select, draw or close.
    if (m_isEditingText && m_textBox && !m_textBox->geometry().contains(pos)) {
        qDebug() << "[TextTool] Clicked outside text box, auto-confirming as DrawItem";
        commitTextBox();
    }

    // While a polyline is being built, a right click ends that polyline instead of closing the
    // editor.
    if (event->button() == Qt::RightButton) {
        if (m_isDrawingPolyline) {
            finalizePolyline();
        } else {
            qDebug() << "[MousePress] Right-click detected, cancelling (no copy, no save)";
            // Set before the signal, so that slots running during the emit already see the window
            // as closing.
            m_isClosing = true;
            emit closeRequested();
        }
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }

    // Comes before the item checks, so holding Space moves the window even when the pointer is
    // over an item or a handle.
    if (m_spacePressed) {
        m_dragStartPos = pos;
        m_isDraggingWindow = true;
        setCursor(Qt::ClosedHandCursor);
        qDebug() << "[MousePress] Space+LeftClick - Start dragging window";
        event->accept();
        return;
    }

    // Such a press only brings the window and keyboard focus back. Selection, tool and a
    // half-built polyline stay as they were.
    if (!QRect(QPoint(0, 0), m_logicalSize).contains(pos)) {
        qDebug() << "[MousePress] Left-click outside image area, swallowed (keeping drawing state)";
        raise();
        activateWindow();
        setFocus(Qt::MouseFocusReason);
        raiseToolbarLater();
        event->accept();
        return;
    }

    // Handles are tested before the body, so where both lie under the pointer the press resizes or
    // rotates rather than moves.
    if (hasValidSelection()) {
        const DrawItem &selected = m_drawItems[m_selectedIndex];
        const int handle = handleAt(selected, pos);
        if (handle != HandleNone) {
            startItemEdit(handle, pos);
            qDebug() << "[ItemEdit] Started editing with handle:" << handle;
            event->accept();
            return;
        }
        if (selected.hitTest(pos, 10)) {
            // Pressing the body of a selected Text item opens it for typing; other kinds start a
            // move.
            if (selected.toolType == int(ToolType::Text)) {
                qDebug() << "[ItemEdit] Clicked selected text item, entering edit mode";
                editTextItem(m_selectedIndex);
            } else {
                startItemEdit(HandleMove, pos);
                qDebug() << "[ItemEdit] Started moving selected item" << m_selectedIndex;
            }
            event->accept();
            return;
        }
    }

    // An existing item takes precedence over the current tool, so a press on it selects it and
    // draws nothing. No edit starts here: moving the item takes another press, which then reaches
    // the selected-item branch above.
    if (!m_drawItems.isEmpty()) {
        const int hit = itemIndexAt(pos);
        if (hit >= 0 && hit != m_selectedIndex) {
            // Done while m_selectedIndex still names the old item, before the index moves to the
            // new one.
            if (m_isEditingNumber)
                confirmNumberTyping("[NumberEdit] Auto-confirmed before selecting new item, number:");
            m_selectedIndex = hit;
            emit annotationSelectionChanged(true);
            qDebug() << "[ItemEdit] Selected item" << hit << "(tool was:" << m_currentTool << ")";
            update();
            event->accept();
            return;
        }
    }

    switch (ToolType(m_currentTool)) {
    // With no tool, the first press on empty space drops the selection; once nothing is selected,
    // a press starts dragging the window.
    case ToolType::None:
        if (hasValidSelection()) {
            deselectItem();
        } else {
            m_dragStartPos = pos;
            m_isDraggingWindow = true;
        }
        break;
    case ToolType::Mosaic:
        // The undo state must be saved before the drag begins, because the brush changes the image
        // on each move in continueDraw.
        pushScreenshotUndo();
        qDebug() << "[Undo] Saved state for mosaic tool, stack size:" << m_undoStack.size();
        beginDraw(pos);
        break;
    case ToolType::Pen:
    case ToolType::Line:
    case ToolType::Arrow:
    case ToolType::Circle:
    case ToolType::Rect:
        beginDraw(pos);
        break;
    case ToolType::Text:
        // The box is not opened at once. The timer leaves room for a double-click, whose handler
        // stops it and so cancels the box.
        m_pendingTextPos = pos;
        m_textInputTimer->start();
        qDebug() << "[TextTool] Scheduled text box creation at" << pos;
        break;
    case ToolType::Number:
        placeNumberAt(pos);
        break;
    case ToolType::Polyline:
        pressPolyline(pos);
        break;
    }
    event->accept();
}

// Needs a valid m_selectedIndex. The copy in m_editOriginal is the base from which
// continueItemEdit computes most edits, and finishItemEdit compares against it and hands it over
// as the old state for undo.
void ScreenshotEditWindow::startItemEdit(int handle, const QPoint &pos)
{
    m_isEditingItem = true;
    m_editHandle = handle;
    m_editStartPos = pos;
    m_editOriginal = m_drawItems[m_selectedIndex];
}

// Starts the drag state that continueDraw extends and finishDraw consumes. The stroke is seeded
// with the press position as a zero-length line, the form in which pen samples are stored.
void ScreenshotEditWindow::beginDraw(const QPoint &pos)
{
    if (hasValidSelection())
        deselectItem();
    m_isDrawing = true;
    m_drawStart = pos;
    m_drawEnd = pos;
    m_currentStroke.clear();
    m_currentStroke.append(QLine(pos, pos));
}

void ScreenshotEditWindow::placeNumberAt(const QPoint &pos)
{
    // Raised before use, so a counter at 4 yields marker 5.
    s_numberCounter += 1;
    DrawItem item;
    item.toolType = int(ToolType::Number);
    item.startPoint = pos;
    item.endPoint = pos;
    item.color = m_currentColor;
    item.thickness = m_currentThickness;
    item.number = s_numberCounter;
    item.numberStyle = m_numberStyle;
    item.arrowStyle = 0;
    // Number markers are fully opaque whatever m_currentOpacity says.
    item.opacity = 100;
    // Pending digits are settled before the new item joins the list and takes the selection.
    if (m_isEditingNumber)
        confirmNumberTyping();
    addDrawItem(item, true, true);
    qDebug() << "[NumberTool] Added number" << item.number << "at" << pos << "with thickness" << item.thickness
             << "radius" << item.numberRadius();
    if (m_toolbar)
        m_toolbar->advanceNumberCounter();
    update();
}

// A polyline grows by press, drag and release. The first press stores the starting vertex, and
// each release may append one more. Later presses add no vertex; they set m_polylineDragging,
// without which the release handler would ignore them.
void ScreenshotEditWindow::pressPolyline(const QPoint &pos)
{
    m_polylineDragging = true;
    if (m_isDrawingPolyline) {
        m_polylineCursor = pos;
        qDebug() << "[PolylineTool] Start dragging next segment from" << m_polylinePoints.last();
    } else {
        m_isDrawingPolyline = true;
        m_polylinePoints = {pos};
        m_polylineCursor = pos;
        if (m_selectedIndex >= 0) {
            // Digits typed into a Number stay as they are; typing just ends.
            stopNumberTyping();
            clearSelection(true);
        }
        qDebug() << "[PolylineTool] Started polyline at" << pos;
    }
    update();
}

// ---- move ----

void ScreenshotEditWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool leftHeld = event->buttons() & Qt::LeftButton;

    // Handled first and without looking at the buttons, so the cursor point also follows the
    // pointer between two segments. The edits and drags below need the left button held.
    if (m_isDrawingPolyline) {
        m_polylineCursor = pos;
        update();
        return;
    }
    if (m_isEditingItem && leftHeld) {
        continueItemEdit(pos, event->modifiers());
        return;
    }
    if (m_isDrawing && leftHeld) {
        continueDraw(pos, event->modifiers());
        return;
    }
    if (m_isDraggingWindow && leftHeld) {
        const QPointF global = event->globalPosition();
        // Subtracting the grab point keeps it under the pointer. Grabbed at (40, 30) with the
        // pointer now at global (500, 400), the window moves to (460, 370).
        move(QPoint(qRound(global.x()), qRound(global.y())) - m_dragStartPos);
    }
    if (leftHeld)
        return;
    m_lastMousePos = pos;
    // While Space is held the hand cursor must stay, so the hover cursor is not updated.
    if (m_spacePressed)
        return;
    updateHoverCursor(pos);
}

void ScreenshotEditWindow::updateHoverCursor(const QPoint &pos)
{
    if (hasValidSelection())
        setCursor(cursorForHandle(handleAt(m_drawItems[m_selectedIndex], pos)));
    else
        setCursor(Qt::ArrowCursor);
}

// Apart from moving, each branch starts from m_editOriginal and the pointer's offset from the
// press, so rounding does not build up over many move events.
void ScreenshotEditWindow::continueItemEdit(const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    // If the selection has gone during the drag, the edit ends here. The later release then finds
    // m_isEditingItem false and records no undo step.
    if (!hasValidSelection()) {
        m_isEditingItem = false;
        m_editHandle = HandleNone;
        return;
    }
    DrawItem &item = m_drawItems[m_selectedIndex];
    const DrawItem &orig = m_editOriginal;
    const QPoint delta = pos - m_editStartPos;
    const ToolType kind = ToolType(item.toolType);

    if (m_editHandle == HandleMove) {
        // Moving is incremental: the live item shifts by the latest step and the start position
        // follows. Without that reset, each event would add the whole distance again.
        item.translate(delta);
        m_editStartPos = pos;
    } else if (m_editHandle == HandleRotate) {
        // The turn is the change in the pointer's angle around the original centre, added to the
        // original rotation. With y growing downwards, positive is clockwise: going from straight
        // above the centre to its right gives 0 - (-90) = 90. With Shift, 97 becomes round(6.47) *
        // 15 = 90. Crossing the left side shifts the result by 360, which is the same orientation.
        const QPointF c = orig.center();
        const double now = std::atan2(pos.y() - c.y(), pos.x() - c.x());
        const double then = std::atan2(m_editStartPos.y() - c.y(), m_editStartPos.x() - c.x());
        double angle = degrees(now - then) + orig.rotation;
        if (modifiers & Qt::ShiftModifier)
            angle = std::round(angle / kAngleStep) * kAngleStep;
        item.rotation = angle;
    } else if (kind == ToolType::Polyline) {
        const QRect r0 = orig.boundingRect();
        // Keeps the divisions for sx and sy away from zero.
        if (r0.width() < 1 || r0.height() < 1)
            return;
        QRect r1 = r0;
        switch (m_editHandle) {
        case HandleTopLeft:
            r1.setTopLeft(r1.topLeft() + delta);
            break;
        case HandleTop:
            r1.setTop(r1.top() + delta.y());
            break;
        case HandleTopRight:
            r1.setTopRight(r1.topRight() + delta);
            break;
        case HandleRight:
            r1.setRight(r1.right() + delta.x());
            break;
        case HandleBottomRight:
            r1.setBottomRight(r1.bottomRight() + delta);
            break;
        case HandleBottom:
            r1.setBottom(r1.bottom() + delta.y());
            break;
        case HandleBottomLeft:
            r1.setBottomLeft(r1.bottomLeft() + delta);
            break;
        case HandleLeft:
            r1.setLeft(r1.left() + delta.x());
            break;
        default:
            return;
        }
        // After a handle is dragged past the opposite edge, this keeps width and height from being
        // negative. The vertices are scaled into the new box and not mirrored.
        r1 = r1.normalized();
        const double sx = double(r1.width()) / r0.width();
        const double sy = double(r1.height()) / r0.height();
        QList<QPoint> points;
        points.reserve(orig.polylinePoints.size());
        // Each vertex keeps its relative place in the box. With left 10 and width 100, pulling the
        // right handle by 50 gives sx = 1.5, so x = 30 becomes 10 + 20 * 1.5 = 40.
        for (const QPoint &v : orig.polylinePoints)
            points.append(QPoint(qRound(r1.left() + (v.x() - r0.left()) * sx), qRound(r1.top() + (v.y() - r0.top()) * sy)));
        item.polylinePoints = points;
        // The end points must follow the first and last vertex, since they are stored separately
        // from the list.
        if (!points.isEmpty()) {
            item.startPoint = points.first();
            item.endPoint = points.last();
        }
    } else if (kind == ToolType::Number) {
        // Whichever handle is used, a Number is sized by the pointer's distance from its centre,
        // which stays put. A distance of 45 gives (45 - 15) / 2 = 15, 10 gives -2 and is clamped
        // to 1, and 75 or more gives 30.
        const int distance = int(QLineF(orig.startPoint, pos).length());
        item.thickness = std::clamp((distance - 15) / 2, 1, 30);
        item.startPoint = orig.startPoint;
        item.endPoint = orig.endPoint;
    } else if (m_editHandle == HandleCurve) {
        const QPoint midpoint = orig.roundedMidpoint();
        // A curved item continues from its present control point, a straight one from its
        // midpoint.
        const QPoint base = orig.isCurved ? orig.controlPoint : midpoint;
        item.controlPoint = base + delta;
        // Dragging back near the midpoint makes the item straight again. From a straight line, an
        // offset of (3, 3) is 4.2 long and stays straight, while (4, 4) is 5.7 and curves.
        item.isCurved = QLineF(item.controlPoint, midpoint).length() >= kCurveThreshold;
        item.startPoint = orig.startPoint;
        item.endPoint = orig.endPoint;
    } else if (m_editHandle >= HandleTopLeft && m_editHandle <= HandleLeft &&
               (kind == ToolType::Line || kind == ToolType::Arrow || kind == ToolType::Circle ||
                kind == ToolType::Rect || kind == ToolType::Text)) {
        double dx = delta.x();
        double dy = delta.y();
        // A rotated Rect stores its corners unrotated, so the pointer's movement is first taken
        // into that frame. The resulting offsets may have fractions.
        if (kind == ToolType::Rect && orig.isRotated()) {
            const QPointF d = orig.mapToUnrotated(QPointF(pos)) - orig.mapToUnrotated(QPointF(m_editStartPos));
            dx = d.x();
            dy = d.y();
        }
        const QPoint S = orig.startPoint;
        const QPoint E = orig.endPoint;
        QPoint s = S;
        QPoint e = E;
        // Top and left handles write to startPoint, bottom and right ones to endPoint. The
        // top-right handle therefore changes the start's y and the end's x.
        switch (m_editHandle) {
        case HandleTopLeft:
            s = QPoint(truncated(S.x() + dx), truncated(S.y() + dy));
            break;
        case HandleTop:
            s = QPoint(S.x(), truncated(S.y() + dy));
            break;
        case HandleTopRight:
            s = QPoint(S.x(), truncated(S.y() + dy));
            e = QPoint(truncated(E.x() + dx), E.y());
            break;
        case HandleRight:
            e = QPoint(truncated(E.x() + dx), E.y());
            break;
        case HandleBottomRight:
            // This corner rounds the offset where the others truncate the sum. With x = 100 and dx
            // = 2.7 it gives 103, the others 102. Only a rotated Rect can show the difference, as
            // other offsets are whole.
            e = QPoint(E.x() + qRound(dx), E.y() + qRound(dy));
            break;
        case HandleBottom:
            e = QPoint(E.x(), truncated(E.y() + dy));
            break;
        case HandleBottomLeft:
            s = QPoint(truncated(S.x() + dx), S.y());
            e = QPoint(E.x(), truncated(E.y() + dy));
            break;
        case HandleLeft:
            s = QPoint(truncated(S.x() + dx), S.y());
            break;
        }
        item.startPoint = s;
        item.endPoint = e;
        item.controlPoint = orig.controlPoint;
    }
    update();
}

// The position is taken by value because Shift replaces it with a constrained one before it is
// stored.
void ScreenshotEditWindow::continueDraw(QPoint pos, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const int tool = m_currentTool;
    if (shift && (tool == int(ToolType::Line) || tool == int(ToolType::Arrow))) {
        // Snaps the direction to 15-degree steps and keeps the length. A drag of (100, 20) is 102
        // long at 11.3 degrees; it snaps to 15 degrees and ends at (98, 26).
        const QPointF d = pos - m_drawStart;
        const double length = std::hypot(d.x(), d.y());
        const double step = kAngleStep * M_PI / 180.0;
        const double angle = std::round(std::atan2(d.y(), d.x()) / step) * step;
        pos = m_drawStart + QPoint(truncated(length * std::cos(angle)), truncated(length * std::sin(angle)));
    } else if (shift && (tool == int(ToolType::Circle) || tool == int(ToolType::Rect))) {
        const int dx = pos.x() - m_drawStart.x();
        const int dy = pos.y() - m_drawStart.y();
        // The longer side sets the square and each axis keeps its direction: a drag of (-30, 12)
        // becomes (-30, 30). An offset of zero counts as positive.
        const int side = std::max(std::abs(dx), std::abs(dy));
        pos = m_drawStart + QPoint(dx < 0 ? -side : side, dy < 0 ? -side : side);
    }
    m_drawEnd = pos;
    // The brush takes effect during the drag, whereas the rectangle mosaic waits for finishDraw.
    if (tool == int(ToolType::Pen))
        m_currentStroke.append(QLine(pos, pos));
    else if (tool == int(ToolType::Mosaic) && m_mosaicMode == int(MosaicMode::Brush))
        applyMosaicAt(pos);
    update();
}

// ---- release ----

void ScreenshotEditWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;

    // The modes are checked in the same order as in mouseMoveEvent. m_polylinePoints cannot be
    // empty at this point, since pressPolyline stores the first vertex when it starts the line.
    if (m_isDrawingPolyline && m_polylineDragging && left) {
        m_polylineDragging = false;
        if (QLineF(pos, m_polylinePoints.last()).length() >= kMinPolylineSegment) {
            m_polylinePoints.append(pos);
            qDebug() << "[PolylineTool] Segment confirmed to" << pos << ", total points:" << m_polylinePoints.size();
        } else {
            qDebug() << "[PolylineTool] Segment too short, ignored";
        }
        m_polylineCursor = pos;
        update();
        return;
    }
    if (m_isEditingItem && left) {
        finishItemEdit();
        return;
    }
    // Also reached when another button is released during a drawing drag; the drawing then simply
    // goes on.
    if (!m_isDrawing || !left) {
        if (m_isDraggingWindow) {
            keepWindowBounds();
            setCursor(m_spacePressed ? Qt::OpenHandCursor : Qt::ArrowCursor);
        }
        m_isDraggingWindow = false;
        return;
    }
    finishDraw();
}

// Passes the state from before the drag to recordItemChange, and only if the geometry differs, so
// a plain click on a selected item adds no undo step.
void ScreenshotEditWindow::finishItemEdit()
{
    m_isEditingItem = false;
    m_editHandle = HandleNone;
    if (hasValidSelection() && !sameGeometry(m_drawItems[m_selectedIndex], m_editOriginal))
        recordItemChange(m_selectedIndex, m_editOriginal);
    qDebug() << "[ItemEdit] Finished editing item" << m_selectedIndex;
    update();
}

void ScreenshotEditWindow::finishDraw()
{
    const int tool = m_currentTool;
    // A mosaic creates no DrawItem. Brush work is already done by now, so only the rectangle mode
    // still has something to apply.
    if (!isShapeTool(tool)) {
        if (tool == int(ToolType::Mosaic) && m_mosaicMode == int(MosaicMode::Rectangle)) {
            const QRect r = spanRect(m_drawStart, m_drawEnd);
            if (r.width() > kMinMosaicRectSide && r.height() > kMinMosaicRectSide)
                applyMosaicToRect(r);
        }
        m_isDrawing = false;
        m_currentStroke.clear();
        update();
        return;
    }
    // Pen is exempt because a long stroke may end where it began, as a closed loop does.
    if (tool != int(ToolType::Pen) && QLineF(m_drawStart, m_drawEnd).length() < kMinShapeSize) {
        m_isDrawing = false;
        m_currentStroke.clear();
        qDebug() << "[Draw] Cancelled invalid draw (too small)";
        update();
        return;
    }
    DrawItem item;
    item.toolType = tool;
    item.startPoint = m_drawStart;
    item.endPoint = m_drawEnd;
    // Copied before the stroke is cleared below. For tools other than Pen it holds just the seed
    // sample from beginDraw.
    item.penSamples = m_currentStroke;
    item.color = m_currentColor;
    item.thickness = m_currentThickness;
    item.opacity = m_currentOpacity;
    item.arrowStyle = m_arrowStyle;
    item.number = 0;
    m_isDrawing = false;
    m_currentStroke.clear();
    const int index = addDrawItem(item, true, true);
    qDebug() << "[Draw] Created DrawItem and selected, index:" << index;
    update();
}

// ---- double-click ----

void ScreenshotEditWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the second press of a double-click here instead of to mousePressEvent, so none of
    // the press logic runs for it. The first click has already had its effect, and the branches
    // below end or undo what it began.
    event->accept();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (m_isDrawingPolyline) {
        finalizePolyline();
        return;
    }
    if (m_isDrawing) {
        m_isDrawing = false;
        m_currentStroke.clear();
        update();
        return;
    }
    // Applies only while the timer is still running; otherwise the double-click goes on to the
    // copy setting.
    if (m_currentTool == int(ToolType::Text) && m_textInputTimer->isActive()) {
        m_textInputTimer->stop();
        qDebug() << "[DoubleClick] Cancelled text box creation (double-click detected)";
        return;
    }
    // Counts as enabled when the key is missing from the configuration.
    if (JsonConfigManager::instance()->value(QStringLiteral("screenshot/doubleClickCopy"), true).toBool()) {
        qDebug() << "[DoubleClick] Closing screenshot edit window";
        closeWithCopy();
        close();
    } else {
        qDebug() << "[DoubleClick] Double click copy disabled, doing nothing";
    }
}
