// RegionSelector: mouse interaction and the selection state machine.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "platform/DesktopState.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

using namespace SelectionGeometry;

namespace {
// These two counters cap the release messages of onPollTimer and mouseMoveEvent at three each.
// They are file-level and never reset, so the cap holds for the whole run of the program, not per
// selection.
int s_pollReleaseLogs = 0;
int s_moveReleaseLogs = 0;

bool crossScreenCapture()
{
    return JsonConfigManager::instance()->value(QStringLiteral("screenshot/crossScreenCapture"), false).toBool();
}
} // namespace

// onPollTimer asks here because it has no mouse event to read the button from; mouseMoveEvent uses
// the buttons stored in its event instead.
bool RegionSelector::leftButtonDown() const
{
    return DesktopState::leftButtonDown();
}

// Ties the mouse grab and the poll timer to the state. Entering a state that is already current
// does nothing, so neither the grab nor the timer is touched twice. The Esc paths assign m_state
// directly, because going from StateSelected to StateIdle through here would grab the mouse again.
void RegionSelector::setState(int state)
{
    if (state == m_state)
        return;
    const int old = m_state;
    m_state = state;
    // Hover marks on the overlays belong to StateIdle only, so they go as soon as that state is
    // left.
    if (old == StateIdle && !m_overlays.isEmpty())
        clearOverlayHover();
    // A finished selection gives up the grab so that other widgets, such as the toolbar, can
    // receive the mouse.
    if (state == StateSelected) {
        releaseMouse();
        m_pollTimer->stop();
        return;
    }
    // StateSelected released the grab, so a new resize or a return to idle has to take it back.
    // StateMaskOnly goes without it.
    if (old == StateSelected && state != StateMaskOnly)
        grabMouse();
    // The timer keeps a drag following the pointer between move events; it is needed only while a
    // drag is in progress.
    if (state == StateSelecting || state == StateResizing) {
        if (!m_pollTimer->isActive())
            m_pollTimer->start();
    } else if (state == StateIdle || state == StateMaskOnly) {
        m_pollTimer->stop();
    }
}

int RegionSelector::hitTest(const QPoint &globalPos) const
{
    return SelectionGeometry::hitTest(m_selection, globalPos, m_constraint.mode);
}

// The code from hitTest is the index into the table: 0 is a miss and shows the cross, 1 to 8 are
// the resize arrows, 9 is the move cursor. Other codes leave the cursor as it is.
void RegionSelector::updateHandleCursor(int code)
{
    static const Qt::CursorShape shapes[] = {Qt::CrossCursor,    Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::SizeFDiagCursor,
                                             Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                             Qt::SizeAllCursor};
    if (code >= 0 && code <= 9)
        setCursor(shapes[code]);
}

QPoint RegionSelector::clampedPoint(const QPoint &globalPos) const
{
    return clampToBounds(globalPos, selectionBounds());
}

// Moving the whole selection uses the raw pointer position, since the offset from the press
// matters there and not the point itself. Dragging a handle is held within the selection bounds.
QPoint RegionSelector::resizePoint(const QPoint &globalPos) const
{
    return m_activeHandle == Inside ? globalPos : clampedPoint(globalPos);
}

// Rebuilds the rectangle from the fixed press point each time. Callers pass a point that is
// already clamped.
void RegionSelector::updateDrag(const QPoint &clamped)
{
    m_currentPoint = clamped;
    m_selection = dragRect(m_pressPoint, m_currentPoint, m_constraint);
    updateOverlays();
}

// Applies the whole offset since the press to the rectangle saved at the start, not a step to the
// current one. With a press at x=100 and moves to 110 and then 130, the offsets are 10 and 30 on
// the same base, so the result is 30 and not 40. When adjust gives no rectangle, the last one
// stays.
void RegionSelector::resizeTo(const QPoint &point)
{
    if (const std::optional<QRect> adjusted = adjust(m_resizeBase, m_activeHandle, point - m_dragStartPos, m_constraint))
        m_selection = *adjusted;
}

void RegionSelector::applyResize(const QPoint &point)
{
    resizeTo(point);
    updateToolbarPosition();
    updateOverlays();
}

// Routes a press by state. The right button cancels, the left button starts a resize when a
// selection exists, and in StateIdle it starts a drag or places a fixed-size stamp.
void RegionSelector::mousePressEvent(QMouseEvent *event)
{
    if (m_isClosing) {
        event->ignore();
        return;
    }
    if (m_state == StateMaskOnly) {
        event->accept();
        return;
    }

    QPoint point = frameOf(event);
    if (event->button() == Qt::RightButton) {
        const bool free = m_constraint.mode == Free;
        if (m_purpose == 0 && free && m_state == StateSelected && !m_selection.isEmpty()
            && !m_selection.contains(point)) {
            cancelSelection();
        } else if (m_state == StateSelecting || m_state == StateSelected || m_state == StateResizing) {
            cancelSelection();
        } else if (m_state == StateIdle && m_purpose == 0) {
            // In StateIdle the press only sets the flag; contextMenuEvent does the cancelling, and
            // mouseReleaseEvent accepts the right release in the meantime.
            m_pendingContextClose = true;
        }
        event->accept();
        return;
    }

    if (event->button() != Qt::LeftButton || !isVisible()) {
        event->ignore();
        return;
    }

    // This must come before the StateIdle check below, which turns away presses in the remaining
    // states.
    if (m_state == StateSelected && !m_selection.isEmpty()) {
        beginResizeOrJump(point);
        event->accept();
        return;
    }
    if (m_state != StateIdle) {
        event->ignore();
        return;
    }

    m_pickOffset = QPoint(0, 0);
    if (QScreen *s = screenAtFrame(point)) {
        // A selector over one monitor goes where the press is, as it goes where the pointer moves.
        if (s != m_currentScreen && !m_spansDesktop) {
            followScreen(s, event->globalPosition().toPoint());
            // followScreen changes the frame, so the point computed before it no longer fits and
            // is taken again from the global position.
            point = frameOf(event->globalPosition());
        }
        m_currentScreen = s;
    }
    // A fixed size needs no drag: the press alone completes the selection.
    if (m_constraint.mode == FixedSize) {
        placeStamp(point);
        update();
        event->accept();
        return;
    }
    m_pressPoint = point;
    m_currentPoint = point;
    // An empty selection drops whatever was there before, such as a rectangle left from hovering,
    // until the first move builds a new one.
    m_selection = QRect();
    m_dragging = true;
    setState(StateSelecting);
    if (!hasMouseTracking())
        setMouseTracking(true);
    update();
    event->accept();
}

// Runs through StateSelecting to StateSelected within one press, so the hover clearing and the
// grab and timer handling of setState still take place. The later release finds StateSelected and
// changes nothing.
void RegionSelector::placeStamp(const QPoint &p)
{
    m_pressPoint = p;
    m_currentPoint = p;
    m_dragging = true;
    setState(StateSelecting);
    m_selection = stampRect(p, m_constraint.fixedSize, frameOfScreen(m_currentScreen));
    // Stops mouseMoveEvent from moving the stamp along with the pointer.
    m_stampPlaced = true;
    m_dragging = false;
    m_detectionEnabled = false;
    m_hasHighlight = false;
    setState(StateSelected);
    showToolbar();
    updateToolbarPosition();
    updateOverlays();
}

// A press on a handle or inside the selection starts a resize or move. A press elsewhere may pull
// one side out to the pointer, but only for purpose 0 in Free mode.
void RegionSelector::beginResizeOrJump(const QPoint &pressPos)
{
    const int code = hitTest(pressPos);
    if (code >= 1) {
        if (m_purpose == 0)
            emit closeEditWindowForResize();
        setState(StateResizing);
        m_activeHandle = code;
        m_dragStartPos = pressPos;
        // Two copies are kept: m_selectionAtDragStart tells finishResizing whether anything
        // changed, and m_resizeBase is what resizeTo computes from. They are equal here but differ
        // after an edge jump.
        m_selectionAtDragStart = m_selection;
        m_resizeBase = m_selection;
        updateHandleCursor(code);
        return;
    }
    if (m_purpose == 1 || m_constraint.mode != Free)
        return;
    const std::optional<EdgeJump> jump = edgeJump(m_selection, pressPos);
    if (!jump)
        return;
    emit closeEditWindowForResize();
    // Saved before the jump, so a press that jumps and is released without a drag still counts as
    // a change in finishResizing.
    m_selectionAtDragStart = m_selection;
    m_selection = jump->rect;
    // A drag that goes on from the jump moves the pulled-out side with the cursor.
    m_resizeBase = jump->rect;
    setState(StateResizing);
    m_dragStartPos = pressPos;
    m_activeHandle = jump->handle;
    updateHandleCursor(jump->handle);
    updateOverlays();
}

void RegionSelector::mouseMoveEvent(QMouseEvent *event)
{
    if (m_isClosing || m_state == StateMaskOnly) {
        event->ignore();
        return;
    }
    QPoint point = frameOf(event);
    // The button as it was when this move happened: a move queued while the program was busy
    // still belongs to the drag even when the button has been let go since.
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    switch (m_state) {
    // When the button was not held, the move leaves the selection alone; finishSelecting sets the
    // final rectangle on release.
    case StateSelecting:
        if (leftHeld) {
            updateDrag(clampedPoint(point));
        } else if (s_moveReleaseLogs < 3) {
            ++s_moveReleaseLogs;
            qDebug() << "[MouseMove] Left button released during selection, waiting for release. state:" << m_state;
        }
        event->accept();
        return;
    case StateSelected:
        if (!m_selection.isEmpty())
            updateHandleCursor(hitTest(point));
        event->accept();
        return;
    case StateResizing:
        if (leftHeld)
            applyResize(resizePoint(point));
        event->accept();
        return;
    default:
        break;
    }

    // StateIdle
    if (m_constraint.mode == FixedSize && !m_stampPlaced) {
        m_selection = stampRect(point, m_constraint.fixedSize, frameOfScreen(m_currentScreen));
        updateOverlays();
        update();
    }
    // With cross-screen capture off, a selector that covers one monitor moves to the monitor under
    // the pointer.
    if (!crossScreenCapture() && !m_spansDesktop) {
        QScreen *s = QGuiApplication::screenAt(event->globalPosition().toPoint());
        if (s && s != m_currentScreen) {
            followScreen(s, event->globalPosition().toPoint());
            // The selector now works in the frame of that monitor.
            point = frameOf(event->globalPosition());
        }
    }
    scheduleDetectionOnMove(point);
    m_localCursorPos = toLocal(point);
    if (m_hoverActive)
        updateHoverInfo();
    event->accept();
}

// Moves the selector to another monitor and changes its coordinate frame. Frame points computed
// before the call are stale afterwards, and both callers recompute theirs.
void RegionSelector::followScreen(QScreen *screen, const QPoint &globalPos)
{
    qDebug() << "[ScreenFollow] Moved to screen:" << screen->name();
    m_currentScreen = screen;
    reframe(screen);
    m_coveredRect = screen->geometry();
    coverArea(screen->geometry());
    syncOverlayVisibility();
    raiseTopmost();
    grabMouse();
    setCursor(Qt::BlankCursor);
    // The highlight was measured in the frame of the previous monitor, so it is dropped until
    // detection runs again.
    m_hasHighlight = false;
    m_highlightRect = QRect();
    invalidateMagnifier();
    update();
    if (m_backgroundPool) {
        const double ratio = screen->devicePixelRatio();
        // The window id and the pixel ratio are read here and captured by value, so the pool
        // thread does not touch the widget or the screen object.
        const quint64 self = quint64(window()->winId());
        auto future = QtConcurrent::run(m_backgroundPool, [ratio, self, globalPos] {
            WindowDetector::PrecacheAll(ratio, self, globalPos, nullptr);
        });
        Q_UNUSED(future)
        qDebug() << "[ScreenFollow] Triggered pre-cache for new screen";
    }
}

// Keeps a drag up to date when move events are late or absent. It ends itself when no drag is in
// progress, which also covers the Esc paths that reset m_state without setState.
void RegionSelector::onPollTimer()
{
    if (m_isClosing)
        return;
    if (m_state != StateSelecting && m_state != StateResizing) {
        m_pollTimer->stop();
        return;
    }
    // Only the timer stops here. The state stays, because the release event has to run
    // finishSelecting or finishResizing.
    if (!leftButtonDown()) {
        m_pollTimer->stop();
        if (s_pollReleaseLogs < 3) {
            ++s_pollReleaseLogs;
            qDebug() << "[PollTimer] Left button released but timer still active, stopping. state:" << m_state;
        }
        return;
    }
    // No event is at hand here: the drag follows where the pointer is now, while the button is
    // held. The release event still places the drag's end where the button went up.
    const QPoint pointer = cursorInFrame();
    if (m_state == StateSelecting) {
        const QPoint clamped = clampedPoint(pointer);
        // Skips the repaint when the pointer has not moved since the last update.
        if (clamped != m_currentPoint)
            updateDrag(clamped);
        return;
    }
    const QPoint point = resizePoint(pointer);
    if (point != m_dragStartPos)
        applyResize(point);
}

// Steps through the detected windows under the pointer and wraps at both ends. With four entries,
// index 0 goes to 3 on a positive turn, and 3 goes to 0 on a negative one. From -1, when nothing
// is chosen yet, the turns lead to 3 and 0.
void RegionSelector::wheelEvent(QWheelEvent *event)
{
    if (m_state != StateIdle || !m_detectionEnabled || m_hierarchy.isEmpty()) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    const int count = int(m_hierarchy.size());
    // The list runs smallest first: wheeling away from the user (positive) walks back in, and
    // wheeling towards the user walks out to the enclosing windows.
    if (delta > 0)
        m_hierarchyIndex = m_hierarchyIndex <= 0 ? count - 1 : m_hierarchyIndex - 1;
    else if (delta < 0)
        m_hierarchyIndex = m_hierarchyIndex + 1 >= count ? 0 : m_hierarchyIndex + 1;
    // A purely horizontal turn has a delta of 0 and leaves the index alone, so it may still be -1
    // here.
    if (m_hierarchyIndex >= 0 && m_hierarchyIndex < count) {
        m_highlightRect = m_hierarchy.at(m_hierarchyIndex).rect;
        m_hasHighlight = true;
        updateHoverInfo();
    }
    event->accept();
}

void RegionSelector::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (m_pendingContextClose) {
        m_pendingContextClose = false;
        cancelSelection();
    }
}

void RegionSelector::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_isClosing) {
        event->ignore();
        return;
    }
    // With the setting off, the double click is consumed without any effect.
    if (!JsonConfigManager::instance()->value(QStringLiteral("screenshot/doubleClickCopy"), true).toBool()) {
        event->accept();
        return;
    }
    if (m_state != StateSelecting && m_state != StateSelected && m_state != StateResizing) {
        event->ignore();
        return;
    }
    if (m_selection.isEmpty()) {
        cancelSelection();
        return;
    }
    hideToolbar();
    emit quickConfirmRequested(globalOf(m_selection));
}

// Ends the drag that mousePressEvent began, using the position in the release event and not the
// last move.
void RegionSelector::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_isClosing) {
        event->ignore();
        return;
    }
    const QPoint point = frameOf(event);
    // A release outside a finished selection belongs to no drag, so it is consumed before any
    // button is looked at.
    if (m_purpose == 0 && (m_state == StateSelected || m_state == StateMaskOnly) && !m_selection.contains(point)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton && m_pendingContextClose) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_state == StateSelecting)
        finishSelecting(point);
    else if (m_state == StateResizing)
        finishResizing(point);
    event->accept();
}

// Hands the area to the receiver in global coordinates. The widget lets the mouse through from
// here on, and keyPressEvent reads the same attribute to ignore every key that reaches its check.
void RegionSelector::emitRegionSelected(int toolIndex)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    emit regionSelected(globalOf(m_selection), toolIndex);
}

// Makes the highlighted window the selection. The device rectangle is taken only when the
// hierarchy entry still matches the highlight; otherwise it stays null. m_selectionDeviceFor
// records which selection it belongs to.
void RegionSelector::takeHighlight()
{
    m_selection = m_highlightRect;
    m_selectionDevice = QRect();
    m_selectionDeviceFor = QRect();
    if (m_hierarchyIndex >= 0 && m_hierarchyIndex < m_hierarchy.size()
        && m_hierarchy.at(m_hierarchyIndex).rect == m_highlightRect) {
        m_selectionDevice = m_hierarchy.at(m_hierarchyIndex).deviceRect;
        m_selectionDeviceFor = m_selection;
    }
}

void RegionSelector::finishSelecting(const QPoint &releasePos)
{
    m_dragging = false;
    setState(StateSelected);
    // A release within 4 pixels, counted as horizontal plus vertical distance, is a click on the
    // highlight. An offset of (3, 1) gives 4 and takes the window; (3, 2) gives 5 and is a drag.
    // Without a highlight even a tiny movement is treated as a drag.
    const bool click =
        (releasePos - m_pressPoint).manhattanLength() <= 4 && m_hasHighlight && !m_highlightRect.isEmpty();
    if (click) {
        takeHighlight();
    } else {
        // The drag ends where the button went up.
        m_currentPoint = clampedPoint(releasePos);
        m_selection = dragRect(m_pressPoint, m_currentPoint, m_constraint);
    }
    m_detectionEnabled = false;
    m_hasHighlight = false;

    // A rectangle that is too small ends the capture instead of showing a toolbar for it.
    if (!isUsable(m_selection)) {
        cancelSelection();
        return;
    }
    if (m_pendingAIAction == 0 || m_purpose == 1) {
        showToolbar();
        updateOverlays();
    } else {
        int toolIndex = -2;
        // Turns the action stored by handleShortcutKeys into a tool index. The pairs must agree
        // with kShortcuts, or a shortcut pressed before the selection would open a different tool
        // than one pressed after it.
        switch (m_pendingAIAction) {
        case 1: toolIndex = -2; break;
        case 2: toolIndex = -4; break;
        case 3: toolIndex = -3; break;
        case 4: toolIndex = -6; break;
        case 5: toolIndex = -5; break;
        case 10: toolIndex = -10; break;
        default: toolIndex = -2; break;
        }
        qDebug() << "[PendingAI] Executing pending AI action:" << m_pendingAIAction;
        qDebug() << "[PendingAI] Converted to toolIndex:" << toolIndex;
        // A pending action serves one selection only.
        m_pendingAIAction = 0;
        emitRegionSelected(toolIndex);
    }
    update();
}

void RegionSelector::finishResizing(const QPoint &releasePos)
{
    // The resize or move ends where the button went up.
    const QPoint end = resizePoint(releasePos);
    // A press and release on the same spot leaves the rectangle as it was, including one produced
    // by an edge jump.
    if (end != m_dragStartPos)
        resizeTo(end);
    setState(StateSelected);
    m_activeHandle = 0;
    const bool changed = m_selection != m_selectionAtDragStart;
    if (m_purpose == 1) {
        showToolbar();
    } else if (changed && m_toolbar) {
        updateOverlays();
        updateToolbarPosition();
        m_toolbar->show();
        m_toolbar->raise();
    } else if (changed && m_toolbarHandedOn) {
        emitRegionSelected(1);
    } else {
        showToolbar();
    }
    updateOverlays();
    update();
}
