// The scrolling capture from start to result: the physical rectangle, the automatic steps by
// wheel notches with the wait for the content to settle, the manual polling, the reaction to
// each frame's outcome, and the emitted image.

#include "capture/ScrollingCapture.h"

#include "capture/ScrollingBorderWindow.h"
#include "detection/WindowDetector.h"
#include "platform/DesktopState.h"
#include "platform/ScreenGrabber.h"
#include "platform/ScrollWheel.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstring>

namespace {

// A page that settles at once is judged about 360 ms after its notch (300 of delay, 60 between two
// grabs), within the 500 ms step. A slower one makes performScrollStep skip ticks, so the pace
// adapts to the page.
constexpr int kStepIntervalMs = 500;
constexpr int kManualPollMs = 200;
constexpr int kSettleDelayMs = 300;
constexpr int kSettlePollMs = 60;
constexpr int kSettleRetries = 8;
// At one step per 500 ms, six unscrolled frames take about three seconds, enough to bridge a short
// stall of the page.
constexpr int kBottomConfirmFrames = 6;

// Rounds halves away from zero. The cast cuts towards zero, so a negative value needs the half
// subtracted: 2.5 becomes 3 and -2.5 becomes -3. Negative coordinates occur on monitors left of or
// above the primary one.
int nearest(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}

// Whether the given rows of two images of one size hold the same bytes.
bool rowsEqual(const QImage &a, const QImage &b, std::initializer_list<int> rows)
{
    // Counts pixel bytes without the padding at the end of a scan line, whose content is
    // undefined. Taking the smaller width keeps memcmp inside both images.
    const qsizetype bytes = std::min(qsizetype(a.width()) * a.depth() / 8, qsizetype(b.width()) * b.depth() / 8);
    for (int row : rows) {
        // A row outside either image is skipped, so it counts as equal rather than as a
        // difference.
        if (row < 0 || row >= a.height() || row >= b.height())
            continue;
        if (std::memcmp(a.constScanLine(row), b.constScanLine(row), size_t(bytes)) != 0)
            return false;
    }
    return true;
}

} // namespace

// One hook serves the whole process, and s_hookTarget names the capture it reports to. The
// destructor compares itself with that target so that it does not remove a hook now serving
// another capture.
std::unique_ptr<ScrollWheel> ScrollingCapture::s_wheelHook;
ScrollingCapture *ScrollingCapture::s_hookTarget = nullptr;

ScrollingCapture::ScrollingCapture(QWidget *parent)
    : QWidget(parent)
    , m_wheel(ScrollWheel::create())
{
    buildBar();
}

// cleanupCapture returns early when no capture is active, so the hook and the frame are checked
// again here. The frame was created without a parent and nobody else would delete it; after a full
// cleanup the pointer is already null.
ScrollingCapture::~ScrollingCapture()
{
    cleanupCapture();
    if (s_hookTarget == this)
        removeWheelHook();
    if (m_borderWindow)
        delete m_borderWindow;
}

QRect ScrollingCapture::toPhysicalRect(const QRect &logical, const QRect &screenGeometry, double dpr,
                                       const QRect *outputGeometry)
{
    // Scales the offset within the monitor, then adds the monitor's native origin. With a logical
    // monitor at x 1920, ratio 1.5 and native x 2880, a logical x of 2020 becomes 100 * 1.5 + 2880
    // = 3030. Scaling the whole coordinate would give 3030 too here, but goes wrong once monitors
    // differ in ratio.
    if (outputGeometry) {
        return QRect(nearest((logical.x() - screenGeometry.x()) * dpr) + outputGeometry->x(),
                     nearest((logical.y() - screenGeometry.y()) * dpr) + outputGeometry->y(),
                     nearest(logical.width() * dpr), nearest(logical.height() * dpr));
    }
    // Without the monitor's native origin the whole coordinate is scaled, which fits when the
    // desktop shares one ratio. At 1.0 or below the rectangle is returned unchanged.
    if (dpr > 1.0) {
        return QRect(nearest(logical.x() * dpr), nearest(logical.y() * dpr), nearest(logical.width() * dpr),
                     nearest(logical.height() * dpr));
    }
    return logical;
}

// Sets up a whole capture: rectangle, fresh counters, frame and bar, first grab, target window and
// the timer of the chosen mode. The first grab must be in the buffer before a timer runs, as later
// frames are matched against it. A call during a running capture is ignored.
void ScrollingCapture::startCapture(const QRect &rect, bool manual)
{
    if (m_capturing) {
        qDebug() << "[ScrollingCapture] Already capturing, ignoring";
        return;
    }
    qDebug() << "[ScrollingCapture] Starting capture in logical rect:" << rect;
    m_logicalRect = rect;

    QScreen *screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_devicePixelRatio = screen ? screen->devicePixelRatio() : 1.0;
    qDebug() << "[ScrollingCapture] Screen:" << (screen ? screen->name() : QString()) << "DPR:" << m_devicePixelRatio;

    // The monitor's place on the root window in native pixels, from RandR.
    QRect output;
    if (screen && DesktopState::outputGeometry(screen->name(), &output)) {
        m_captureRect = toPhysicalRect(rect, screen->geometry(), m_devicePixelRatio, &output);
        qDebug() << "[ScrollingCapture] Logical->physical mapped by monitor"
                 << "screen:" << screen->name() << "logicalScreenRect:" << screen->geometry()
                 << "monitorRect:" << output << "captureRect(logical):" << rect << "captureRect(physical):" << m_captureRect;
    } else {
        qWarning() << "[ScrollingCapture] Failed to get HMONITOR from QScreen, using fallback conversion";
        m_captureRect = toPhysicalRect(rect, QRect(), m_devicePixelRatio, nullptr);
        if (m_devicePixelRatio > 1.0)
            qDebug() << "[ScrollingCapture] Fallback conversion to physical rect:" << m_captureRect;
    }

    m_capturing = true;
    m_manualMode = manual;
    m_firstCheck = true;
    m_noScrollCount = 0;
    m_unchangedSteps = 0;
    m_failedMatchCount = 0;
    m_averageScroll = -1;
    m_changeTop = -1;
    m_changeMinX = 999999;
    m_changeBottom = -1;
    m_changeMaxX = -1;

    m_borderWindow = new ScrollingBorderWindow(rect);
    m_borderWindow->show();
    qDebug() << "[ScrollingCapture] Border window shown for logical area:" << rect;

    show();
    setFocus(Qt::OtherFocusReason);
    activateWindow();
    // The bar's real size is needed for the placement below, so it is adjusted first.
    adjustSize();
    const QRect area = screen ? screen->geometry() : rect;
    // The bar goes below the area, aligned to its right edge. For an area ending at (800, 600) and
    // a bar of 300x40 that is (502, 602). Where it would pass the bottom of the screen it moves
    // above the area, and past a side edge it is pulled in to 10 pixels.
    int x = rect.right() + 2 - width();
    int y = rect.bottom() + 2;
    if (x + width() > area.right())
        x = area.right() - width() - 10;
    if (y + height() > area.bottom())
        y = rect.top() - height() - 2;
    if (x < area.left())
        x = area.left() + 10;
    move(x, y);
    qDebug() << "[ScrollingCapture] Control window positioned at:" << QPoint(x, y) << "size:" << size();

    m_lastFrame = captureScreenRect(m_captureRect);
    // Kept as the fallback result: finishCapture returns it when no stitch buffer could be
    // allocated.
    m_firstFrame = m_lastFrame.copy();
    m_stitchedHeight = m_lastFrame.height();
    m_stitchBuffer = QImage();
    if (ensureBufferCapacity(m_lastFrame.width(), m_lastFrame.height())) {
        QPainter painter(&m_stitchBuffer);
        painter.drawImage(0, 0, m_lastFrame);
    } else {
        qWarning() << "[ScrollingCapture] Failed to allocate initial buffer!";
    }
    qDebug() << "[ScrollingCapture] Initial capture size:" << m_lastFrame.size();

    // performScrollStep sends wheel notches only while the pointer is over this window.
    m_targetWindow = windowAt(rect.center());
    qDebug() << "[ScrollingCapture] Target window:" << m_targetWindow;

    if (manual) {
        m_statusLabel->setText(tr("请手动滚动页面..."));
        m_manualCheckTimer = new QTimer(this);
        connect(m_manualCheckTimer, &QTimer::timeout, this, &ScrollingCapture::checkManualScroll);
        m_manualCheckTimer->start(kManualPollMs);
    } else {
        m_scrollTimer = new QTimer(this);
        connect(m_scrollTimer, &QTimer::timeout, this, &ScrollingCapture::performScrollStep);
        m_scrollTimer->start(kStepIntervalMs);
    }
}

// The outermost window of another program under a logical point: our own bar and frame are
// looked through.
quint64 ScrollingCapture::windowAt(const QPoint &logicalPoint) const
{
    // The point may lie on another monitor than the capture, so that monitor's own ratio is used;
    // the capture's ratio serves for a point outside all screens.
    QScreen *screen = QGuiApplication::screenAt(logicalPoint);
    const double dpr = screen ? screen->devicePixelRatio() : m_devicePixelRatio;
    const QList<WindowInfo> hierarchy =
        WindowDetector::getHierarchyAt(logicalPoint, dpr, 0, UIDetectionMode::WindowOnly, WindowDetector::CancelFlag());
    // 0 stands for no window. It is compared like a handle, so a capture begun where none was
    // found continues while the pointer is over none.
    return hierarchy.isEmpty() ? 0 : hierarchy.last().hwnd;
}

// Timer slot of the automatic mode. A step is one notch, then a wait in checkStabilization, which
// clears m_stepPending and hands over to processNewFrame.
void ScrollingCapture::performScrollStep()
{
    // One notch per frame: a page moved twice between two frames may have moved further than
    // the overlap search reaches.
    if (m_stepPending) {
        qDebug() << "[ScrollingCapture] The last step's frame is still to come, not scrolling";
        return;
    }
    const QPoint cursor = QCursor::pos();
    if (windowAt(cursor) != m_targetWindow) {
        qDebug() << "[ScrollingCapture] Mouse moved away from target window";
        showPointerWait(true);
        return;
    }
    // Over the page's own window but outside the area (its menu bar, its status bar) the notches
    // may reach a part that does not scroll: the steps go on, and once nothing has moved for a
    // second the bar asks for the pointer over the page.
    showPointerWait(!m_logicalRect.contains(cursor) && m_unchangedSteps >= kUnchangedStepsBeforeHint);
    // Set on the retry path below as well, since that also ends in checkStabilization and no notch
    // may be sent before its frame has been judged.
    m_stepPending = true;
    // A frame that could not be matched is tried again where the page is, before it moves on.
    if (m_failedMatchCount > 0) {
        qDebug() << "[ScrollingCapture] Last frame unmatched, taking another one without scrolling";
        QTimer::singleShot(kSettleDelayMs, this, &ScrollingCapture::checkStabilization);
        return;
    }
    // A failed notch still leads to a check: m_stepPending has to be cleared, and the unmoved page
    // is then counted like one that did not scroll.
    if (!m_wheel->scrollTowardsUser())
        qWarning() << "[ScrollingCapture] The wheel notch could not be sent";
    else
        qDebug() << "[ScrollingCapture] Simulated mouse wheel scroll";
    QTimer::singleShot(kSettleDelayMs, this, &ScrollingCapture::checkStabilization);
}

void ScrollingCapture::showPointerWait(bool waiting)
{
    // Repeated calls in one state must stop here, or the second would save the hint itself as the
    // text to restore.
    if (waiting == m_waitingForPointer)
        return;
    m_waitingForPointer = waiting;
    if (waiting) {
        // The wheel notches go where the pointer is: without a word the capture would seem stuck.
        m_statusBeforeWait = m_statusLabel->text();
        m_statusLabel->setText(m_anyStitched ? tr("请将鼠标移回滚动区域上以继续")
                                             : tr("请将鼠标移到滚动区域上开始截图（Esc 取消）"));
    } else {
        m_statusLabel->setText(m_statusBeforeWait);
    }
    adjustSize();
}

// Waits until two grabs in a row agree on four sample rows, then processes the frame. For a height
// of 500 those are rows 100, 200, 300 and 400. Each round schedules the next by a single shot, so
// the event loop stays free in between.
void ScrollingCapture::checkStabilization()
{
    // The capture may have ended while this single shot was pending.
    if (!m_capturing)
        return;
    const QImage grab = captureScreenRect(m_captureRect);
    // A failed grab ends the wait at once; processNewFrame takes its own grab and handles a
    // failure there.
    if (!grab.isNull()) {
        // The first grab of a step has nothing to be compared with, and one of a different size
        // cannot be compared, so either starts the wait anew.
        if (m_stabilizeFrame.isNull() || grab.size() != m_stabilizeFrame.size()) {
            m_stabilizeFrame = grab;
            m_stabilizeRetries = 0;
            QTimer::singleShot(kSettlePollMs, this, &ScrollingCapture::checkStabilization);
            return;
        }
        const int h = grab.height();
        if (!rowsEqual(grab, m_stabilizeFrame, {h / 5, 2 * h / 5, 3 * h / 5, 4 * h / 5})) {
            // Content that keeps moving, such as a video, would otherwise hold the capture
            // forever. After eight replaced grabs the ninth differing comparison lets the frame
            // through, roughly 840 ms after the notch.
            if (m_stabilizeRetries >= kSettleRetries) {
                qDebug() << "[ScrollingCapture] Stabilization timeout after" << m_stabilizeRetries << "retries";
            } else {
                m_stabilizeFrame = grab;
                ++m_stabilizeRetries;
                QTimer::singleShot(kSettlePollMs, this, &ScrollingCapture::checkStabilization);
                return;
            }
        }
    }
    // Cleared for the next step, which would otherwise compare its first grab with this page
    // position.
    m_stabilizeFrame = QImage();
    m_stabilizeRetries = 0;
    m_stepPending = false;
    processNewFrame();
}

void ScrollingCapture::checkManualScroll()
{
    if (!m_capturing || !m_manualMode)
        return;
    const QImage grab = captureScreenRect(m_captureRect);
    if (grab.isNull())
        return;
    const int h = grab.height();
    // A cheap test on three rows decides whether the costly matching is worth running. It compares
    // with the last stitched frame, so a slow scroll adds up until a frame is accepted.
    if (m_lastFrame.isNull() || grab.size() != m_lastFrame.size() ||
        !rowsEqual(grab, m_lastFrame, {h / 4, h / 2, 3 * h / 4}))
        processNewFrame();
}

// Takes its own grab, judges it through evaluateAndStitch and turns the outcome into counters,
// status text or the end of the capture. m_lastFrame moves on only after a successful stitch, so a
// rejected frame does not become the reference for the next one.
void ScrollingCapture::processNewFrame()
{
    m_currentFrame = captureScreenRect(m_captureRect);
    if (m_currentFrame.isNull()) {
        qWarning() << "[ScrollingCapture] Failed to capture screen";
        return;
    }
    if (m_lastFrame.isNull()) {
        // The first grab failed: this frame is the start of the result.
        m_lastFrame = m_currentFrame;
        m_firstFrame = m_currentFrame.copy();
        m_stitchedHeight = m_currentFrame.height();
        if (ensureBufferCapacity(m_currentFrame.width(), m_stitchedHeight)) {
            QPainter painter(&m_stitchBuffer);
            painter.drawImage(0, 0, m_currentFrame);
        }
        return;
    }

    const FrameOutcome outcome = evaluateAndStitch();
    // Counts unchanged frames in a row for the pointer hint in performScrollStep; another outcome
    // starts it again from zero.
    m_unchangedSteps = outcome == FrameOutcome::NoChange ? m_unchangedSteps + 1 : 0;
    switch (outcome) {
    case FrameOutcome::NoChange:
        break;
    case FrameOutcome::NotScrolled:
        m_failedMatchCount = 0;
        // By hand, a pause is no sign of the page's end, so it is not counted.
        if (m_manualMode)
            break;
        ++m_noScrollCount;
        qDebug() << "[ScrollingCapture] Page didn't scroll (normalized error:" << m_lastNormalizedError
                 << "), dismiss count:" << m_noScrollCount;
        // Tested for equality so that the steps still running during the one-second delay do not
        // schedule the switch again.
        if (m_noScrollCount == kBottomConfirmFrames) {
            qDebug() << "[ScrollingCapture] Reached bottom (confirmed by" << kBottomConfirmFrames
                     << "consecutive identical frames)";
            QTimer::singleShot(1000, this, &ScrollingCapture::enterManualAdjustMode);
        }
        break;
    case FrameOutcome::UnmatchedNoOffset:
        // While this count is above zero, performScrollStep grabs again without scrolling, so the
        // failures concern one page position. A delay of 0 lets the current call finish before the
        // mode changes.
        if (++m_failedMatchCount >= kMaxFailedMatches) {
            qDebug() << "[ScrollingCapture] Too many unmatchable frames, finishing with current result";
            QTimer::singleShot(0, this, &ScrollingCapture::enterManualAdjustMode);
        }
        break;
    case FrameOutcome::UnmatchedUnreliable:
        if (++m_failedMatchCount >= kMaxFailedMatches) {
            qDebug() << "[ScrollingCapture] Too many unreliable frames, finishing";
            QTimer::singleShot(0, this, &ScrollingCapture::enterManualAdjustMode);
        }
        break;
    case FrameOutcome::TooLarge:
        m_noScrollCount = 0;
        m_failedMatchCount = 0;
        // Steps may go on during this second and schedule the switch several times;
        // enterManualAdjustMode ignores the later calls because m_capturing is false by then.
        QTimer::singleShot(1000, this, &ScrollingCapture::enterManualAdjustMode);
        break;
    case FrameOutcome::BufferFailed:
        m_noScrollCount = 0;
        m_failedMatchCount = 0;
        QTimer::singleShot(0, this, &ScrollingCapture::enterManualAdjustMode);
        break;
    case FrameOutcome::Stitched:
        m_noScrollCount = 0;
        m_failedMatchCount = 0;
        m_anyStitched = true;
        m_lastFrame = m_currentFrame;
        if (m_manualMode) {
            // Every frame scrolled by hand finds its own changed region.
            m_changeTop = -1;
            m_changeMinX = 999999;
            m_changeBottom = -1;
            m_changeMaxX = -1;
            m_firstCheck = true;
        }
        emit progressUpdated(m_stitchedHeight);
        // The status text is replaced here, so the pointer wait is marked as over; otherwise the
        // next showPointerWait(false) would put the older saved text back.
        m_waitingForPointer = false;
        m_statusLabel->setText(tr("%1 高度: %2 px")
                                   .arg(m_manualMode ? tr("手动模式") : tr("正在滚动截图..."))
                                   .arg(m_stitchedHeight));
        adjustSize();
        qDebug() << "[ScrollingCapture] Current result height:" << m_stitchedHeight;
        break;
    }
}

// Ends the grabbing but keeps the stitched image and the frame window for adjusting. Clearing
// m_capturing also stops a checkStabilization that is still scheduled.
void ScrollingCapture::enterManualAdjustMode()
{
    if (!m_capturing)
        return;
    qDebug() << "[ScrollingCapture] Entering manual adjust mode";
    m_capturing = false;
    m_manualAdjusting = true;
    m_manualMode = false;
    // Goes through the addresses of the members, so the members themselves become null and not
    // just a copy.
    for (QTimer **timer : {&m_scrollTimer, &m_manualCheckTimer}) {
        if (*timer) {
            (*timer)->stop();
            (*timer)->deleteLater();
            *timer = nullptr;
        }
    }
    showAdjustPhase();
}

void ScrollingCapture::cancelCapture()
{
    qDebug() << "[ScrollingCapture] Cancelled before anything was stitched";
    // Clears the capture flags before close(), so the cleanupCapture inside closeEvent finds
    // nothing left to do.
    cleanupCapture();
    hide();
    emit captureCancelled();
    m_stitchBuffer = QImage();
    m_firstFrame = QImage();
    // The owner releases the object on the signal (it may also live on the stack of a caller).
    close();
}

// The button works in two stages: the first press stops the capture and opens the adjusting phase,
// the second delivers the result.
void ScrollingCapture::onStopButtonClicked()
{
    if (m_manualAdjusting)
        finishManualAdjust();
    else if (m_capturing)
        enterManualAdjustMode();
}

void ScrollingCapture::finishCapture()
{
    qDebug() << "[ScrollingCapture] Emitting result and closing";
    removeWheelHook();
    if (m_borderWindow) {
        m_borderWindow->hide();
        m_borderWindow->deleteLater();
        m_borderWindow = nullptr;
    }

    // The buffer can be taller than what has been stitched, so it is cut to m_stitchedHeight.
    // Without a usable buffer the first frame is the result.
    const QImage result = !m_stitchBuffer.isNull() && m_stitchedHeight > 0
                              ? m_stitchBuffer.copy(0, 0, m_stitchBuffer.width(), m_stitchedHeight)
                              : m_firstFrame;
    if (!result.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(result);
        // Makes the pixmap appear at the size it had on screen: 1500 pixels at a ratio of 1.5 are
        // shown 1000 logical pixels wide. The pixels themselves stay as they are.
        if (m_devicePixelRatio > 1.0)
            pixmap.setDevicePixelRatio(m_devicePixelRatio);
        qDebug() << "[ScrollingCapture] Final result size:" << pixmap.size();
        emit captureFinished(pixmap);
    }
    m_stitchBuffer = QImage();
    m_firstFrame = QImage();
    close();
    deleteLater();
}

// Safe to repeat: the flags are cleared on the first run and a second returns at once. The images
// are left alone, as callers such as cancelCapture drop them themselves.
void ScrollingCapture::cleanupCapture()
{
    if (!m_capturing && !m_manualAdjusting)
        return;
    qDebug() << "[ScrollingCapture] Cleanup capture state";
    m_capturing = false;
    m_manualAdjusting = false;
    m_manualMode = false;
    removeWheelHook();
    for (QTimer **timer : {&m_scrollTimer, &m_manualCheckTimer}) {
        if (*timer) {
            (*timer)->stop();
            (*timer)->deleteLater();
            *timer = nullptr;
        }
    }
    if (m_borderWindow) {
        m_borderWindow->hide();
        m_borderWindow->deleteLater();
        m_borderWindow = nullptr;
    }
}

void ScrollingCapture::closeEvent(QCloseEvent *event)
{
    // Closed in the middle (by the window manager): the capture is given up, and its owner,
    // which keeps one capture at a time, hears of it.
    const bool givenUp = isActive();
    cleanupCapture();
    QWidget::closeEvent(event);
    if (givenUp)
        emit captureCancelled();
}

// A grab of the desktop in native pixels, in the buffer's format so that the seams blend. A
// failed grab is a null image, never a frame.
QImage ScrollingCapture::captureScreenRect(const QRect &physicalRect) const
{
    const QImage grab = ScreenGrabber::instance()->grab(physicalRect);
    if (grab.isNull())
        return QImage();
    return grab.convertToFormat(QImage::Format_ARGB32);
}
