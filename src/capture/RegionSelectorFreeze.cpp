// RegionSelector: the start of a capture, the screen freeze and the frozen composite.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "capture/HdrCapturer.h"
#include "capture/ScreenGrab.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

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

QRect RegionSelector::selectionBounds() const
{
    if (JsonConfigManager::instance()->value(QStringLiteral("screenshot/crossScreenCapture"), false).toBool())
        return virtualDesktopRect();
    if (m_currentScreen)
        return m_currentScreen->geometry();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->geometry();
    return QRect();
}

void RegionSelector::startSelection()
{
    m_selection = QRect();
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

    const QRect bounds = selectionBounds();
    if (bounds.isNull())
        return;
    qDebug() << "[SelectorStart] Freezing virtual desktop from screen:" << (m_startScreen ? m_startScreen->name() : QString())
             << "at cursor pos:" << cursor << "virtual geometry:" << bounds;

    freezeVirtualDesktop();

    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    m_coveredRect = bounds;
    m_hoverActive = false;
    qDebug() << "[SelectorStart] Window covering:" << bounds;

    setGeometry(m_startScreen ? m_startScreen->geometry() : bounds);
    show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    setGeometry(bounds);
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
    raise();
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
    const QPixmap grab = grabScreenRect(screen, screen->geometry());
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
    overlay->show();
    overlay->setMagnifierStyle(m_infoFont, m_hintFont, m_hintText, m_copiedText, m_infoPanelWidth);

    m_overlays.append(overlay);
    m_frozenScreens.append(FrozenScreen{screen->geometry(), grab});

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
    // The new overlays were shown after the selector: put the selector back on top.
    raise();
    raiseTopmost();
    buildFrozenComposite();
}

void RegionSelector::buildFrozenComposite()
{
    if (!m_background.isNull() || m_frozenScreens.isEmpty())
        return;
    const QRect desktop = virtualDesktopRect();
    if (desktop.isNull())
        return;
    m_background = CrossScreen::buildComposite(m_frozenScreens, desktop);
    m_backgroundImage = QImage();
    qDebug().noquote() << QStringLiteral("[FrozenComposite] built %1x%2 maxDpr=%3")
                              .arg(m_background.width())
                              .arg(m_background.height())
                              .arg(QString::number(m_background.devicePixelRatio(), 'f', 3));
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
    qDebug() << "[SelectorStart] geometry check - geometry():" << geometry() << " coveredRect:" << m_coveredRect;
    if (geometry() != bounds)
        setGeometry(bounds);
    raiseTopmost();
    if (!hasMouseTracking())
        setMouseTracking(true);
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
    if (m_state != StateSelected)
        grabMouse();
    m_localCursorPos = mapFromGlobal(QCursor::pos());
    m_hoverActive = true;
    updateHoverInfo();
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
        m_frozenScreens[frozenIndex].grab = result;
        m_background = QPixmap();
        m_backgroundImage = QImage();
        buildFrozenComposite();
    }
}
