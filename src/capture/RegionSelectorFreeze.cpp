// RegionSelector: the start of a capture, the screen freeze and the frozen composite.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "capture/HdrCapturer.h"
#include "capture/SelectorHost.h"
#include "capture/ScreenGrab.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "platform/DesktopState.h"
#include "platform/DevicePixelPlacement.h"
#include "platform/ScreenGrabber.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QTransform>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

QRect RegionSelector::virtualDesktopRect()
{
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->virtualGeometry();
    QRect united;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen)
            united = united.united(screen->geometry());
    }
    return united;
}

namespace {

QList<QPair<QRect, double>> screenLayoutNow()
{
    QList<QPair<QRect, double>> layout;
    for (QScreen *screen : QGuiApplication::screens())
        layout.append({screen->geometry(), screen->devicePixelRatio()});
    return layout;
}

} // namespace

DesktopFrame RegionSelector::frameFor(QScreen *screen) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<DesktopFrame::Monitor> monitors;
    for (QScreen *each : screens)
        monitors.append({each->geometry(), each->devicePixelRatio()});
    if (m_spansDesktop)
        return DesktopFrame(monitors);
    return DesktopFrame(monitors, int(screens.indexOf(screen)));
}

void RegionSelector::reframe(QScreen *screen)
{
    const DesktopFrame before = m_frame;
    m_frame = frameFor(screen);
    if (before.isIdentity() && m_frame.isIdentity())
        return;
    for (FrozenScreen &frozen : m_frozenScreens) {
        frozen.geometry = m_frame.fromDevice(frozen.device);
        frozen.grab.setDevicePixelRatio(m_frame.ratio());
    }
    const auto point = [&](const QPoint &p) { return m_frame.toFrame(before.toGlobal(p)); };
    m_detectionPos = point(m_detectionPos);
    m_lastScheduledPos = point(m_lastScheduledPos);
    m_queriedPos = point(m_queriedPos);
    if (!m_selection.isNull())
        m_selection = m_frame.fromDevice(before.toDevice(m_selection));
    // Answers held in the frame left behind are asked again.
    m_hierarchy.clear();
    m_hierarchyIndex = -1;
    m_highlightRect = QRect();
    m_hasHighlight = false;
    m_repaintRect = QRect();
    m_detectionCache.clear();
    m_background = QPixmap();
    m_backgroundImage = QImage();
    if (m_deferredScreens.isEmpty())
        buildFrozenComposite();
}

QRect RegionSelector::shownArea() const
{
    if (!m_spansDesktop || m_frame.isIdentity())
        return rect();
    return toLocal(frameDesktop()).intersected(rect());
}

namespace {

// The frame unit that holds a point: a pointer on the last device pixel of a monitor whose
// pixels are half a unit is still on that monitor.
QPoint unitAt(const QPointF &inFrame)
{
    return QPoint(int(std::floor(inFrame.x() + 1e-6)), int(std::floor(inFrame.y() + 1e-6)));
}

} // namespace

QPoint RegionSelector::frameOf(const QPointF &global) const
{
    if (m_frame.isIdentity())
        return global.toPoint();
    double ratio = 1.0;
    QPointF device = m_frame.deviceOf(global, &ratio);
    // The toolkit gives the pointer in whole logical pixels of the monitor under it. Where one
    // of those is more than a device pixel, the pointer's own device pixel is taken when it
    // lies within that logical pixel, as it does unless the pointer has moved on since.
    QPoint now;
    if (ratio > 1.0 && DesktopState::pointerPosition(&now) && std::abs(now.x() - device.x()) <= ratio / 2 + 1e-6
        && std::abs(now.y() - device.y()) <= ratio / 2 + 1e-6)
        device = now;
    return unitAt(m_frame.fromDevice(device));
}

QPoint RegionSelector::frameOf(const QMouseEvent *event) const
{
    return frameOf(event->globalPosition());
}

QPoint RegionSelector::cursorInFrame() const
{
    QPoint device;
    if (!m_frame.isIdentity() && DesktopState::pointerPosition(&device))
        return unitAt(m_frame.fromDevice(QPointF(device)));
    return m_frame.toFrame(QCursor::pos());
}

QRect RegionSelector::globalOf(const QRect &frame) const
{
    return m_frame.toGlobal(frame);
}

QRect RegionSelector::frameOfScreen(QScreen *screen) const
{
    if (!screen)
        return QRect();
    const int index = int(QGuiApplication::screens().indexOf(screen));
    if (m_frame.isIdentity() || index < 0 || index >= m_frame.monitorCount())
        return m_frame.toFrame(screen->geometry());
    return m_frame.monitor(index);
}

QRect RegionSelector::frameOfAvailable(QScreen *screen) const
{
    if (!screen)
        return QRect();
    const int index = int(QGuiApplication::screens().indexOf(screen));
    return m_frame.toFrame(screen->availableGeometry(), index < m_frame.monitorCount() ? index : -1);
}

QScreen *RegionSelector::screenAtFrame(const QPoint &frame) const
{
    if (m_frame.isIdentity())
        return QGuiApplication::screenAt(frame);
    const int index = m_frame.monitorAt(frame);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size() || !m_frame.monitor(index).contains(frame))
        return nullptr;
    return screens.at(index);
}

QPoint RegionSelector::toLocal(const QPoint &frame) const
{
    return frame - coveredGeometry().topLeft();
}

QRect RegionSelector::toLocal(const QRect &frame) const
{
    return frame.translated(-coveredGeometry().topLeft());
}

QRect RegionSelector::frameDesktop() const
{
    return m_frame.isIdentity() ? virtualDesktopRect() : m_frame.desktop();
}

QPixmap RegionSelector::grabInFrame(const QPixmap &grab) const
{
    if (m_frame.isIdentity() || grab.isNull())
        return grab;
    QPixmap tagged = grab;
    tagged.setDevicePixelRatio(m_frame.ratio());
    return tagged;
}

double RegionSelector::overlayScale(int index) const
{
    if (m_frame.isIdentity() || index < 0 || index >= m_overlays.size() || m_frozenScreens.at(index).geometry.width() <= 0)
        return 1.0;
    return double(m_overlays.at(index)->width()) / m_frozenScreens.at(index).geometry.width();
}

QRect RegionSelector::frameToOverlay(const QRect &frame, int index) const
{
    if (frame.isEmpty() || index < 0 || index >= m_frozenScreens.size())
        return QRect();
    const QRect local = frame.translated(-m_frozenScreens.at(index).geometry.topLeft());
    const double scale = overlayScale(index);
    if (scale == 1.0)
        return local;
    return QTransform::fromScale(scale, scale).mapRect(QRectF(local)).toAlignedRect();
}

QRect RegionSelector::overlayToFrame(const QRect &overlayLocal, int index) const
{
    if (overlayLocal.isEmpty() || index < 0 || index >= m_frozenScreens.size())
        return QRect();
    const double scale = overlayScale(index);
    const QRect frame = scale == 1.0 ? overlayLocal
                                     : QTransform::fromScale(1.0 / scale, 1.0 / scale).mapRect(QRectF(overlayLocal)).toAlignedRect();
    return frame.translated(m_frozenScreens.at(index).geometry.topLeft());
}

QList<WindowInfo> RegionSelector::framed(const QList<WindowInfo> &answer, const QPoint &asked) const
{
    if (m_frame.isIdentity())
        return answer;
    // The detector gives every rectangle on the scale of the monitor under the point it was
    // asked about.
    QScreen *screen = QGuiApplication::screenAt(asked);
    const int index = screen ? int(QGuiApplication::screens().indexOf(screen)) : -1;
    QList<WindowInfo> inFrame = answer;
    for (WindowInfo &info : inFrame) {
        // From the device pixels where known: the monitor's logical pixels may hold them only
        // rounded.
        info.rect = info.deviceRect.isEmpty() ? m_frame.toFrame(info.rect, index < m_frame.monitorCount() ? index : -1)
                                              : m_frame.fromDevice(info.deviceRect);
    }
    return inFrame;
}

bool RegionSelector::screensChangedSinceStart() const
{
    return screenLayoutNow() != m_screensAtStart;
}

QRect RegionSelector::coverAreaAt(const QPoint &cursor)
{
    if (JsonConfigManager::instance()->value(QStringLiteral("screenshot/crossScreenCapture"), false).toBool())
        return virtualDesktopRect();
    if (QScreen *screen = QGuiApplication::screenAt(cursor))
        return screen->geometry();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->geometry();
    return QRect();
}

QRect RegionSelector::selectionBounds() const
{
    if (JsonConfigManager::instance()->value(QStringLiteral("screenshot/crossScreenCapture"), false).toBool())
        return frameDesktop();
    if (m_currentScreen)
        return frameOfScreen(m_currentScreen);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return frameOfScreen(primary);
    return QRect();
}

void RegionSelector::startSelection()
{
    m_selection = QRect();
    m_shownSelection = QRect();
    m_shownState = StateIdle;
    m_dragging = false;
    m_activeHandle = 0;
    m_stampPlaced = false;
    m_state = StateIdle;
    if (m_cancelFlag)
        m_cancelFlag->store(false);
    else
        m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    if (m_purpose == 0)
        m_detectionEnabled = true;

    const QPoint cursor = QCursor::pos();
    m_startScreen = QGuiApplication::screenAt(cursor);
    if (!m_startScreen)
        m_startScreen = QGuiApplication::primaryScreen();
    m_currentScreen = m_startScreen;
    m_screensAtStart = screenLayoutNow();
    // Where a monitor's ratio is not 1 the global logical coordinates are no coordinates of a
    // window: the selector works in a frame of its own (the coordinates of the monitor it covers,
    // or, over every monitor, of the one whose ratio it takes); else in the global ones.
    m_spansDesktop = JsonConfigManager::instance()->value(QStringLiteral("screenshot/crossScreenCapture"), false).toBool();
    m_frame = frameFor(m_startScreen);
    m_selectionDevice = QRect();
    m_selectionDeviceFor = QRect();
    if (!m_frame.isIdentity()) {
        if (m_spansDesktop)
            qInfo() << "[SelectorStart] Monitors not at ratio 1: covering" << m_frame.windowDevicePixels()
                    << "device pixels at ratio" << m_frame.ratio();
        // A hierarchy seeded before the start is in global logical coordinates.
        m_hierarchy = framed(m_hierarchy, cursor);
        if (m_hierarchyIndex >= 0 && m_hierarchyIndex < m_hierarchy.size()) {
            m_highlightRect = m_hierarchy.at(m_hierarchyIndex).rect;
            m_repaintRect = m_highlightRect;
        }
    }

    const QRect bounds = selectionBounds();
    if (bounds.isNull())
        return;
    qDebug() << "[SelectorStart] Freezing virtual desktop from screen:" << (m_startScreen ? m_startScreen->name() : QString())
             << "at cursor pos:" << cursor << "virtual geometry:" << bounds;

    freezeVirtualDesktop();
    // Overlays made just now take the hover view at once, so a hierarchy seeded before the
    // start is already highlighted in the first frame.
    updateHoverInfo();

    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    m_coveredRect = bounds;
    m_hoverActive = false;
    qDebug() << "[SelectorStart] Window covering:" << bounds;

    // A window over the frame is made on the monitor whose ratio it takes.
    QScreen *first = m_startScreen;
    if (m_spansDesktop && !m_frame.isIdentity() && m_frame.referenceMonitor() < QGuiApplication::screens().size())
        first = QGuiApplication::screens().at(m_frame.referenceMonitor());
    if (m_host)
        coverArea(bounds);
    else
        setGeometry(first ? first->geometry() : bounds);
    show();
    raiseTopmost();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    if (!m_host)
        coverArea(bounds);
    raiseTopmost();

    qDebug() << "[SelectorStart] Grabbing keyboard and mouse immediately";
    grabKeyboard();
    grabMouse();
    setCursor(Qt::BlankCursor);
    update();

    if (!m_deferredScreens.isEmpty())
        QTimer::singleShot(0, this, &RegionSelector::freezeDeferredScreens);
    else
        QTimer::singleShot(0, this, &RegionSelector::buildFrozenComposite);

    startFirstDetection();

    QTimer::singleShot(16, this, [this, bounds] { checkCoveringGeometry(bounds); });
}

void RegionSelector::raiseTopmost()
{
    // The window is a stay-on-top, override-redirect window: raising restacks it above all.
    if (m_host)
        m_host->raise();
    else
        raise();
}

void RegionSelector::coverArea(const QRect &area)
{
    if (m_spansDesktop && !m_frame.isIdentity()) {
        // The window stands for the frame: in the toolkit's terms its geometry is the frame's
        // window, whose centre lies on the monitor whose ratio it takes, so the toolkit keeps
        // it there. Where the toolkit would map that geometry to other device pixels than the
        // frame's, the window is put in place in device pixels as well.
        QWidget *top = m_host ? static_cast<QWidget *>(m_host) : this;
        top->setGeometry(m_frame.window());
        top->winId();
        DevicePixelPlacement::place(top->windowHandle(), m_frame.windowDevicePixels());
        if (m_host)
            setGeometry(QRect(QPoint(0, 0), m_frame.window().size()));
        return;
    }
    if (m_host) {
        m_host->cover(area);
        setGeometry(QRect(QPoint(0, 0), area.size()));
    } else {
        setGeometry(area);
    }
}

QRect RegionSelector::coveredGeometry() const
{
    return m_host ? m_host->geometry() : geometry();
}

void RegionSelector::syncOverlayVisibility()
{
    if (!isVisible())
        return;
    bool shown = false;
    for (int i = 0; i < m_overlays.size(); ++i) {
        BackgroundOverlay *overlay = m_overlays.at(i);
        if (!m_composited && coveredGeometry().contains(m_frozenScreens.at(i).geometry)) {
            if (overlay->isVisible())
                overlay->hide();
        } else if (!overlay->isVisible()) {
            overlay->show();
            shown = true;
        }
    }
    // A window mapped later is stacked on top: the selector goes back above it.
    if (shown)
        raiseTopmost();
}

void RegionSelector::freezeVirtualDesktop()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!m_startScreen || virtualDesktopRect().isNull() || screens.isEmpty())
        return;
    clearFrozenScreens();
    m_background = QPixmap();
    m_backgroundImage = QImage();

    const QPoint cursor = QCursor::pos();
    int first = 0;
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i) && screens.at(i)->geometry().contains(cursor)) {
            first = i;
            break;
        }
    }
    QStringList log;
    freezeScreen(first, log, false);
    m_deferredScreens.clear();
    for (int i = 0; i < screens.size(); ++i) {
        if (i != first)
            m_deferredScreens.append(i);
    }
    if (!log.isEmpty())
        qDebug().noquote() << "[FreezeSummary] " + log.join(QStringLiteral(" | "));
}

bool RegionSelector::freezeScreen(int index, QStringList &log, bool deferred)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return false;
    QScreen *screen = screens.at(index);
    if (!screen)
        return false;
    QPixmap grab = takeHeldScreen(screen);
    if (grab.isNull())
        grab = grabScreenRect(screen, screen->geometry());
    if (grab.isNull()) {
        qWarning() << (deferred ? "[ScreenFreeze] Failed to freeze deferred screen:" : "[ScreenFreeze] Failed to freeze screen:")
                   << screen->name();
        return false;
    }
    const bool hdr = HdrCapturer::isHdrScreen(index);

    auto *overlay = new BackgroundOverlay(this);
    overlay->setGeometry(screen->geometry());
    overlay->setScreenImage(grab);
    overlay->update();
    // Without a compositor, whether the overlay is mapped is decided once the selector covers
    // its bounds (syncOverlayVisibility).
    if (m_composited)
        overlay->show();
    overlay->setMagnifierStyle(m_infoFont, m_hintFont, m_hintText, m_copiedText, m_infoPanelWidth);

    m_overlays.append(overlay);
    m_frozenScreens.append(FrozenScreen{frameOfScreen(screen), grabInFrame(grab), QRect(screen->geometry().topLeft(), grab.size())});

    const QRect geo = screen->geometry();
    log.append(QStringLiteral("#%1 %2 geo=%3,%4 %5x%6 img=%7x%8 dpr=%9")
                   .arg(index)
                   .arg(screen->name())
                   .arg(geo.x())
                   .arg(geo.y())
                   .arg(geo.width())
                   .arg(geo.height())
                   .arg(grab.width())
                   .arg(grab.height())
                   .arg(QString::number(screen->devicePixelRatio(), 'f', 2)));
    if (hdr)
        startToneMapTask(grab, int(m_overlays.size()) - 1, int(m_frozenScreens.size()) - 1);
    return true;
}

void RegionSelector::freezeDeferredScreens()
{
    if (m_deferredScreens.isEmpty())
        return;
    QStringList log;
    const int count = int(QGuiApplication::screens().size());
    for (int index : std::as_const(m_deferredScreens)) {
        if (index < 0 || index >= count)
            continue;
        freezeScreen(index, log, true);
    }
    if (!log.isEmpty())
        qDebug().noquote() << "[FreezeSummary-Deferred] " + log.join(QStringLiteral(" | "));
    m_deferredScreens.clear();
    syncOverlayVisibility();
    // The new overlays were shown after the selector: put the selector back on top.
    raiseTopmost();
    buildFrozenComposite();
}

void RegionSelector::buildFrozenComposite()
{
    if (!m_background.isNull() || m_frozenScreens.isEmpty())
        return;
    const QRect desktop = frameDesktop();
    if (desktop.isNull())
        return;
    m_background = CrossScreen::buildComposite(m_frozenScreens, desktop);
    m_backgroundImage = QImage();
    qDebug().noquote() << QStringLiteral("[FrozenComposite] built %1x%2 maxDpr=%3")
                              .arg(m_background.width())
                              .arg(m_background.height())
                              .arg(QString::number(m_background.devicePixelRatio(), 'f', 3));
}

void RegionSelector::warmUpFirstFrame()
{
    // Screen-sized blocks of the GUI thread's heap: a capture allocates the grab and the
    // composite there, and the window's image too where the display server shares no memory
    // with us: about three per screen. They are allocated here, touched
    // on a worker thread (the page faults are taken there, not on the GUI thread) and freed
    // back to the GUI thread's heap, where they stay (FrameMemory). Blocks of 32 MiB and more
    // get mappings of their own and cannot be kept warm.
    constexpr size_t kHeapLimit = 32 * 1024 * 1024;
    QList<QRect> screenRects;
    std::vector<void *> blocks;
    std::vector<size_t> sizes;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect device = screenGrabDeviceRect(screen->geometry(), screen->devicePixelRatio(), screen->geometry());
        if (device.isEmpty())
            continue;
        screenRects.append(device);
        const size_t bytes = size_t(device.width()) * size_t(device.height()) * 4;
        for (int i = 0; bytes < kHeapLimit && i < 3; ++i) {
            if (void *block = std::malloc(bytes)) {
                blocks.push_back(block);
                sizes.push_back(bytes);
            }
        }
    }
    QThreadPool::globalInstance()->start([screenRects, blocks, sizes] {
        for (size_t i = 0; i < blocks.size(); ++i)
            std::memset(blocks[i], 0, sizes[i]);
        QMetaObject::invokeMethod(qApp, [blocks] {
            for (void *block : blocks)
                std::free(block);
        }, Qt::QueuedConnection);
        // The screen grab's shared memory and the server's side of it.
        for (const QRect &rect : screenRects)
            ScreenGrabber::instance()->grab(rect);
    });

    // The first paint shows the hint, and soon the size labels and the magnifier's panel: their
    // glyphs are rendered once now, on the next turn of the event loop.
    QTimer::singleShot(0, qApp, [] {
        QImage scratch(64, 32, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        QFont bold = painter.font();
        bold.setPointSize(14);
        bold.setWeight(QFont::Bold);
        painter.setFont(bold);
        for (const QString &text : {tr("拖拽选区，C取色，Tab切换，ESC取消"), tr("拖拽选区，Tab切换，ESC取消"),
                                    tr("Tab/滚轮切换，单击/Enter确认，ESC取消"), tr("拖拽选择区域，ESC取消"),
                                    tr("拖拽边框调整，ESC取消")})
            painter.drawText(0, 20, text);
        for (int size : {12, 10, 8}) {
            QFont plain = painter.font();
            plain.setPointSize(size);
            plain.setWeight(QFont::Normal);
            painter.setFont(plain);
            painter.drawText(0, 20, QStringLiteral("0123456789 x,()[]#:ABCDEF RGB HEX"));
        }
        painter.drawText(0, 20, tr("Shift:切格式 C:复制色值"));
    });
}

void RegionSelector::clearFrozenScreens()
{
    for (BackgroundOverlay *overlay : std::as_const(m_overlays)) {
        overlay->hide();
        delete overlay;
    }
    m_overlays.clear();
    m_frozenScreens.clear();
    m_deferredScreens.clear();
}

void RegionSelector::checkCoveringGeometry(const QRect &bounds)
{
    if (!isVisible())
        return;
    qDebug() << "[SelectorStart] geometry check - geometry():" << coveredGeometry() << " coveredRect:" << m_coveredRect;
    // A window over the frame covers the frame's window, at the frame's ratio.
    const bool overFrame = m_spansDesktop && !m_frame.isIdentity();
    const bool ratioLost = overFrame && !qFuzzyCompare(window()->devicePixelRatioF(), m_frame.ratio());
    if (coveredGeometry() != (overFrame ? m_frame.window() : bounds) || ratioLost)
        coverArea(bounds);
    // The window may have reached its place only now: overlays it covers whole go.
    syncOverlayVisibility();
    raiseTopmost();
    if (!hasMouseTracking())
        setMouseTracking(true);
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
    if (m_state != StateSelected)
        grabMouse();
    m_localCursorPos = toLocal(cursorInFrame());
    m_hoverActive = true;
    updateHoverInfo();
    // Without a compositor the hover update above already repainted what changed; a full
    // repaint of the opaque selector would only send the same frame again.
    if (m_composited)
        update();
}

void RegionSelector::startToneMapTask(const QPixmap &grab, int overlayIndex, int frozenIndex)
{
    QPointer<RegionSelector> self(this);
    const QImage image = grab.toImage(); // pixmaps are not for worker threads
    const double dpr = grab.devicePixelRatio();
    QThreadPool::globalInstance()->start([self, image, dpr, overlayIndex, frozenIndex] {
        QPixmap input = QPixmap::fromImage(image);
        input.setDevicePixelRatio(dpr);
        const QImage result = RegionSelector::fallbackToneMap(input).toImage();
        QMetaObject::invokeMethod(
            qApp,
            [self, result, dpr, overlayIndex, frozenIndex] {
                if (!self)
                    return;
                QPixmap corrected = QPixmap::fromImage(result);
                corrected.setDevicePixelRatio(dpr);
                self->applyToneMapResult(corrected, overlayIndex, frozenIndex);
            },
            Qt::QueuedConnection);
    });
}

void RegionSelector::applyToneMapResult(const QPixmap &result, int overlayIndex, int frozenIndex)
{
    if (overlayIndex >= 0 && overlayIndex < m_overlays.size() && m_overlays.at(overlayIndex)) {
        m_overlays.at(overlayIndex)->setScreenImage(result);
        m_overlays.at(overlayIndex)->update();
    }
    if (frozenIndex >= 0 && frozenIndex < m_frozenScreens.size()) {
        m_frozenScreens[frozenIndex].grab = grabInFrame(result);
        m_background = QPixmap();
        m_backgroundImage = QImage();
        buildFrozenComposite();
    }
}
