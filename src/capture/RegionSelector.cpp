// RegionSelector: construction, signals' owner operations, cancel, stop and destruction.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "capture/SelectorHost.h"
#include "capture/ToneMap.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "platform/DesktopState.h"
#include "ui/placement/DialogStacking.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <thread>

// Builds and tears down the selection window, and turns its selection into device pixels or an
// image. The constructor reads the settings once and creates the timers, the detection watcher and
// two thread pools; detection results come back through the watcher's finished signal. m_isClosing
// and the shared m_cancelFlag mark the end: stopDetection() sets both but leaves the window and
// its frozen screens, while cancelSelection() also drops those, hides and signals. event() keeps
// the overlays and the host in step with the selector's visibility. The destructor gives running
// tasks a short, bounded wait and leaves stuck pools to a detached thread.
bool isLowSpecModeEnabled()
{
    return JsonConfigManager::instance()->value(QStringLiteral("settings/lowSpecModeEnabled"), false).toBool();
}

namespace {

// Waits for a pool off the GUI thread and deletes it exactly once.
void deletePoolLater(QThreadPool *pool, int waitMs)
{
    std::thread([pool, waitMs] {
        pool->waitForDone(waitMs);
        // QThreadPool's destructor itself waits for running tasks, so `waitMs` does not cap how
        // long this thread lives. That is why a stuck pool is deleted here and not on the GUI
        // thread.
        delete pool;
    }).detach();
}

} // namespace

// Only the cache expiry timer starts running here; the debounce and poll timers are configured but
// left stopped. m_cancelFlag is a shared pointer, so a copy held elsewhere stays valid after the
// selector is gone.
RegionSelector::RegionSelector(int purpose, QWidget *parent)
    : QWidget(parent)
    , m_purpose(purpose)
    , m_cancelFlag(std::make_shared<std::atomic<bool>>(false))
{
    JsonConfigManager *config = JsonConfigManager::instance();
    // A dialog opened over the selector (saving, a message) shows above it.
    DialogStacking::install();

    // Without a compositor a translucent window would show black where it is transparent, so
    // the selector is then opaque and paints the overlays' layers under its own.
    m_host = qobject_cast<SelectorHost *>(parent);
    if (m_host) {
        // The host's window is the selector's: translucent exactly when the host is.
        m_composited = m_host->translucent();
    } else {
        m_composited = DesktopState::hasCompositingManager();
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_TranslucentBackground, m_composited);
    }
    // It covers the monitors it froze; a change of them cancels it (ScreenshotTool).
    ScreenLayoutWatcher::placesItself(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt erases nothing before a paint event, so paintEvent() alone decides what the window shows.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Read once: changing the setting later affects neither the timer interval nor the pool size
    // of this selector.
    const bool lowSpec = isLowSpecModeEnabled();
    m_debounceTimer = new QTimer(this);
    // Single shot: each restart before the timeout pushes it back, so a burst of restarts ends in
    // one onDetectionDebounceTimeout().
    m_debounceTimer->setSingleShot(true);
    m_debounceTimer->setInterval(lowSpec ? 40 : 20);
    connect(m_debounceTimer, &QTimer::timeout, this, &RegionSelector::onDetectionDebounceTimeout);

    m_cacheExpiryTimer = new QTimer(this);
    m_cacheExpiryTimer->setInterval(30000);
    connect(m_cacheExpiryTimer, &QTimer::timeout, this, &RegionSelector::cleanupExpiredCache);
    m_cacheExpiryTimer->start();

    m_pollTimer = new QTimer(this);
    // 16 ms is about 60 ticks a second; the precise timer type keeps Qt from coarsening the
    // interval.
    m_pollTimer->setInterval(16);
    m_pollTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pollTimer, &QTimer::timeout, this, &RegionSelector::onPollTimer);

    m_detectionWatcher = new QFutureWatcher<QList<WindowInfo>>(this);
    connect(m_detectionWatcher, &QFutureWatcherBase::finished, this, &RegionSelector::onDetectionFinished);

    m_realtimePool = new QThreadPool(this);
    // With a single thread, the tasks of this pool never run side by side.
    m_realtimePool->setMaxThreadCount(1);
    m_realtimePool->setObjectName(QStringLiteral("RegionSelectorRealtimePool"));
    m_backgroundPool = new QThreadPool(this);
    m_backgroundPool->setMaxThreadCount(lowSpec ? 1 : 2);
    m_backgroundPool->setObjectName(QStringLiteral("RegionSelectorBackgroundPool"));
    qDebug() << "[ThreadPool] RegionSelector pools ready | realtime=1 | background="
             << m_backgroundPool->maxThreadCount() << "| lowSpecMode:" << lowSpec;

    m_infoFont.setPointSize(10);
    m_hintFont.setPointSize(8);
    m_hintText = tr("Shift:切格式 C:复制色值");
    m_copiedText = tr("已复制到剪贴板！");
    const QFontMetrics infoMetrics(m_infoFont);
    const QFontMetrics hintMetrics(m_hintFont);
    // Wide enough for the widest text plus its padding, and at least 140. With text widths of 150
    // (hint), 100 (copied) and 125 (RGB) the candidates are 165, 120 and 155, so the panel is 165
    // wide.
    m_infoPanelWidth = std::max({140, hintMetrics.horizontalAdvance(m_hintText) + 15,
                                 infoMetrics.horizontalAdvance(m_copiedText) + 20,
                                 infoMetrics.horizontalAdvance(QStringLiteral("RGB: (255, 255, 255)")) + 30});

    m_colorPickerEnabled = config->value(QStringLiteral("settings/colorPickerEnabled"), true).toBool();
    m_colorFormat = config->value(QStringLiteral("settings/colorPickerFormatMode"), 1).toInt();
    // The formats are 0 to 2; a stored value outside them, such as 5, falls back to 1.
    if (m_colorFormat < 0 || m_colorFormat > 2)
        m_colorFormat = 1;

    const int constraintMode = config->value(QStringLiteral("screenshot/selectionConstraint"), 0).toInt();
    m_constraint = SelectionGeometry::constraintFromSettings(
        constraintMode, config->value(QStringLiteral("screenshot/aspectRatio"), 0).toInt(),
        config->value(QStringLiteral("screenshot/fixedWidth"), 800).toInt(),
        config->value(QStringLiteral("screenshot/fixedHeight"), 600).toInt());

    m_uiDetectionMode = uiDetectionMode();
    // Purpose 1 overrides the colour picker setting read above, so this block has to come after
    // it. Detection is off there when the mode is 0.
    if (m_purpose == 1) {
        m_detectionEnabled = m_uiDetectionMode != 0;
        m_hasHighlight = false;
        m_colorPickerEnabled = false;
    }

    // A filter on the application sees events before their receivers do, so it is installed last,
    // when the members set above are ready for eventFilter().
    qApp->installEventFilter(this);
}

RegionSelector::~RegionSelector()
{
    // Emitted first, while the pools, the toolbar and the frozen screens still exist for the slots
    // that handle it.
    emit aboutToDestroy();
    // Set before the waits below, so that a running task that checks the flag can end within them.
    m_cancelFlag->store(true);
    // The host is shown for as long as a selector in it is.
    if (m_host && !isHidden())
        m_host->hide();
    releaseKeyboard();
    releaseMouse();
    // A recording bar detached into a window of its own ends with its selector.
    if (m_recordingBarDetached && m_recordingBar)
        m_recordingBar->deleteLater();

    QThreadPool *background = m_backgroundPool;
    QThreadPool *realtime = m_realtimePool;
    // Cleared before the waits: stopDetection() tests both pointers and must not reach a pool that
    // is being deleted.
    m_backgroundPool = nullptr;
    m_realtimePool = nullptr;
    if (background) {
        // Without a parent the pool is not deleted again with the selector's children, and it may
        // outlive the selector in deletePoolLater().
        background->setParent(nullptr);
        // Drops only the tasks still queued; those already running are waited for next.
        background->clear();
        if (background->waitForDone(200))
            delete background;
        else
            deletePoolLater(background, 8000);
    }
    if (realtime) {
        realtime->setParent(nullptr);
        realtime->clear();
        if (realtime->waitForDone(500)) {
            delete realtime;
        } else {
            qDebug() << "[RegionSelector] Realtime pool has stuck tasks, async cleanup";
            deletePoolLater(realtime, 5000);
        }
    }
    m_debounceTimer->stop();

    // Cuts off onDetectionFinished(), so no late answer is applied to a selector that is going
    // away.
    disconnect(m_detectionWatcher, nullptr, this, nullptr);
    if (m_detectionWatcher->isRunning()) {
        m_detectionWatcher->cancel();
        // At most 10 sleeps of 10 ms. With the 200 and 500 ms pool waits, these steps hold the GUI
        // thread for about 800 ms at worst.
        for (int i = 0; i < 10 && m_detectionWatcher->isRunning(); ++i)
            QThread::msleep(10);
    }

    if (m_recordingBar && !m_recordingBar->parent())
        m_recordingBar->deleteLater();
    if (m_toolbar)
        m_toolbar->deleteLater();

    clearFrozenScreens();
    qApp->removeEventFilter(this);
}

int RegionSelector::uiDetectionMode()
{
    return JsonConfigManager::instance()->value(QStringLiteral("settings/uiDetectionMode"), 1).toInt();
}

QPixmap RegionSelector::fallbackToneMap(const QPixmap &input)
{
    // The leading :: is needed: without it the name finds this one-argument member and not the
    // free function.
    return ::fallbackToneMap(input, "RegionSelector", true);
}

bool RegionSelector::hasValidSelection() const
{
    // Both sides must be at least 10: 10 x 10 passes, 9 x 200 does not.
    return m_state == StateSelected && !m_selection.isEmpty() && m_selection.width() > 9 && m_selection.height() > 9;
}

void RegionSelector::requestStickyNote()
{
    if (m_state != StateSelected || !SelectionGeometry::isUsable(m_selection))
        return;
    stopDetection();
    hideToolbar();
    emit stickyNoteRequested(globalOf(m_selection));
}

QRect RegionSelector::devicePixelsOf(const QRect &global) const
{
    // Only the current selection, in global coordinates, has an answer; any other rectangle gives
    // a null one.
    if (m_selection.isEmpty() || global != globalOf(m_selection))
        return QRect();
    // The exact device pixels count only while the selection is still the one they were taken for.
    // Once it is moved or resized, the frame's conversion is used.
    if (!m_selectionDevice.isEmpty() && m_selection == m_selectionDeviceFor)
        return m_selectionDevice;
    return m_frame.toDevice(m_selection);
}

QRect RegionSelector::mixedFrameDevicePixelsOf(const QRect &global) const
{
    return m_frame.isIdentity() ? QRect() : devicePixelsOf(global);
}

QPixmap RegionSelector::extractCrossScreen(const QRect &selection) const
{
    const bool own = !m_selection.isEmpty() && selection == globalOf(m_selection);
    // The largest ratio among the monitors a rectangle lies on (frame, else device pixels).
    const auto largestRatio = [this](const QRect &inFrame, const QRect &device) {
        // A null `device` means the test is made in frame coordinates. The two lists are matched
        // by index. A rectangle over monitors with ratios 1 and 2 gives 2; one that meets none
        // gives 0.
        double largest = 0.0;
        for (int i = 0; i < m_frozenScreens.size() && i < m_overlays.size(); ++i) {
            const FrozenScreen &frozen = m_frozenScreens.at(i);
            if (device.isNull() ? frozen.geometry.intersects(inFrame) : frozen.device.intersects(device))
                largest = std::max(largest, m_overlays.at(i)->screenImage().devicePixelRatio());
        }
        return largest;
    };
    // A window taken whole: its own device pixels, wherever it lies.
    if (own && !m_selectionDevice.isEmpty() && m_selection == m_selectionDeviceFor) {
        const double ratio = largestRatio(QRect(), m_selectionDevice);
        const QPixmap image = CrossScreen::extractDevice(m_frozenScreens, m_selectionDevice, ratio > 0.0 ? ratio : 1.0);
        // A null image is not final here: the extraction through the frame below is tried next.
        if (!image.isNull())
            return image;
    }
    if (m_frame.isIdentity())
        return CrossScreen::extract(m_frozenScreens, selection);
    // What the selector handed on stands for its own selection in the frame; the frozen grabs
    // there all have the frame's ratio, so the device pixels come out one for one.
    const QRect inFrame = own ? m_selection : m_frame.toFrame(selection);
    QPixmap image = CrossScreen::extract(m_frozenScreens, inFrame);
    if (image.isNull())
        return image;
    // At the largest ratio among the monitors it lies on.
    const double largest = largestRatio(inFrame, QRect());
    // Changes only the ratio the image carries, not its pixels: 400 pixels at ratio 2 are shown
    // 200 logical units wide.
    if (largest > 0.0)
        image.setDevicePixelRatio(largest);
    return image;
}

void RegionSelector::stopDetection()
{
    // Also makes a later cancelSelection() return at once, so after this call no
    // selectionCancelled comes from it.
    m_isClosing = true;
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    m_cacheExpiryTimer->stop();
    m_cancelFlag->store(true);
    if (m_backgroundPool)
        m_backgroundPool->clear();
    if (m_realtimePool)
        m_realtimePool->clear();
}

void RegionSelector::cancelSelection()
{
    // Lets the clean-up and the signal happen once, even if a step below leads back here.
    if (m_isClosing)
        return;
    m_isClosing = true;
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    m_cancelFlag->store(true);
    if (!m_detectionCache.isEmpty()) {
        qDebug() << "[Cache] Clearing all" << m_detectionCache.size() << "entries";
        m_detectionCache.clear();
    }
    if (m_recordingBar) {
        m_recordingBar->hide();
        m_recordingBar->deleteLater();
        // deleteLater() deletes only when control is back in the event loop, and the QPointer
        // would point at the dying bar until then.
        m_recordingBar = nullptr;
    }
    if (m_toolbar) {
        hideToolbar();
        m_toolbar->deleteLater();
        m_toolbar = nullptr;
    }
    releaseKeyboard();
    releaseMouse();
    clearFrozenScreens();
    m_state = StateIdle;
    m_dragging = false;
    hide();
    // Emitted last, so the receiver finds the selector idle, hidden and without frozen screens,
    // and nothing here touches the selector afterwards.
    emit selectionCancelled();
}

void RegionSelector::setAnnotationSelected(bool selected)
{
    m_annotationSelected = selected;
    update();
}

void RegionSelector::focusInEvent(QFocusEvent *event)
{
    event->accept();
}

void RegionSelector::focusOutEvent(QFocusEvent *event)
{
    event->accept();
}

bool RegionSelector::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        syncOverlayVisibility();
        raiseTopmost();
        break;
    case QEvent::ShowToParent:
        // Shown or hidden by a call: the host follows.
        if (m_host) {
            // A child of a hidden host gets ShowToParent but no Show yet. Showing the host makes
            // the selector visible and so brings the Show case above.
            m_host->prepareForUse();
            m_host->show();
            m_host->raise();
        }
        break;
    case QEvent::HideToParent:
        if (m_host)
            m_host->hide();
        break;
    case QEvent::Hide:
        for (BackgroundOverlay *overlay : std::as_const(m_overlays))
            overlay->hide();
        // A menu opened from the toolbar ends with the selector.
        for (int i = 0; i < 8; ++i) {
            // The active popup is the innermost one, so nested menus close from the inside out.
            // The limit of 8 rounds ends the loop even if a popup refuses to close.
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->close();
        }
        break;
    case QEvent::KeyPress: {
        // Tab switches the detection mode and never moves the focus.
        auto *key = static_cast<QKeyEvent *>(event);
        // QWidget::event() would use Tab to move the focus before keyPressEvent() saw it, so the
        // key is passed on directly and reported as handled.
        if (key->key() == Qt::Key_Tab) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}
