/*
 * Puts windows back into view after the monitors change. Screen signals lead to noteChange(),
 * which records where the visible windows stand at the first signal of a burst and restarts a
 * timer; when the timer runs out, settle() reads the new monitors and passes each top-level window
 * to placeWindow(). The decision itself is made in placementAfterChange(), which works on plain
 * rectangles and monitor lists. m_monitors holds the layout of the last settled state and is the
 * "before" side of each comparison.
 */
#include "ui/placement/ScreenLayoutWatcher.h"

#include "platform/WindowEmbedding.h"
#include "ui/placement/ScreenFit.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <limits>

namespace {

// Dynamic property that placesItself() sets and isPlacedByItself() reads; a window without it
// yields false.
constexpr char kPlacesItself[] = "skarboPlacesItself";
// A change comes in several steps (the monitor goes, the primary moves, the work areas follow
// once the window manager has seen it): the windows are placed once they have come.
constexpr int kSettleMs = 300;

// The watcher is a child of the application; the QPointer turns null when it is destroyed, so
// instance() can make a new one for a later application.
QPointer<ScreenLayoutWatcher> s_instance;

qint64 areaOf(const QRect &rect)
{
    // Widened before multiplying so that large areas do not overflow; the empty check also stops
    // two negative sides from giving a positive area.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The share of `frame` that the monitors show, 0 to 1.
double shownShare(const QRect &frame, const QList<ScreenLayoutWatcher::Monitor> &monitors)
{
    const qint64 whole = areaOf(frame);
    if (whole == 0)
        return 0.0;
    // Joined into one region, so that an area shown by two mirrored monitors counts once. An
    // 800x600 frame with 400 columns on a monitor gives 240000 / 480000 = 0.5.
    QRegion shown;
    for (const ScreenLayoutWatcher::Monitor &monitor : monitors)
        shown += monitor.geometry;
    qint64 covered = 0;
    for (const QRect &part : shown.intersected(frame))
        covered += areaOf(part);
    return double(covered) / double(whole);
}

qint64 squaredDistance(const QRect &a, const QRect &b)
{
    // The gap between the facing edges, 0 where the two overlap on that axis. A monitor ending at
    // x 1919 and a rectangle starting at 2019 give 100. The result is only compared, so no root is
    // taken.
    const qint64 dx = qMax(0, qMax(a.left() - b.right(), b.left() - a.right()));
    const qint64 dy = qMax(0, qMax(a.top() - b.bottom(), b.top() - a.bottom()));
    return dx * dx + dy * dy;
}

} // namespace

ScreenLayoutWatcher *ScreenLayoutWatcher::instance()
{
    // Monitors exist for a graphical application only.
    if (!s_instance) {
        // Without a graphical application the result stays null, so callers must allow for that.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            s_instance = new ScreenLayoutWatcher(app);
    }
    return s_instance.data();
}

ScreenLayoutWatcher::ScreenLayoutWatcher(QGuiApplication *app) : QObject(app)
{
    // The first "before" layout, taken before any signal can arrive.
    m_monitors = currentMonitors();
    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(kSettleMs);
    connect(m_settleTimer, &QTimer::timeout, this, &ScreenLayoutWatcher::settle);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        noteChange();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenLayoutWatcher::noteChange);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenLayoutWatcher::noteChange);
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

// Needed once for each screen: the constructor covers those present, the screenAdded handler those
// that come later.
void ScreenLayoutWatcher::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenLayoutWatcher::noteChange);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenLayoutWatcher::noteChange);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenLayoutWatcher::noteChange);
}

void ScreenLayoutWatcher::placesItself(QWidget *window)
{
    window->setProperty(kPlacesItself, true);
}

bool ScreenLayoutWatcher::isPlacedByItself(const QWidget *window)
{
    return window->property(kPlacesItself).toBool();
}

QList<ScreenLayoutWatcher::Monitor> ScreenLayoutWatcher::currentMonitors()
{
    // Values are copied rather than QScreen pointers kept, so the old layout can still be compared
    // after a screen is gone.
    QList<Monitor> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.append(Monitor{screen->name(), screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()});
    return monitors;
}

bool ScreenLayoutWatcher::shownOnAnyMonitor(const QRect &rect)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        // Tests the whole monitor, not its available area; one shared pixel is enough.
        if (screen->geometry().intersects(rect))
            return true;
    }
    return false;
}

int ScreenLayoutWatcher::nearestMonitor(const QRect &rect, const QList<Monitor> &monitors)
{
    int best = -1;
    qint64 bestOverlap = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const qint64 overlap = areaOf(monitors.at(i).geometry.intersected(rect));
        // Strictly greater, so the earlier monitor wins a tie and a mere zero overlap leaves best
        // at -1 for the distance search below.
        if (overlap > bestOverlap) {
            best = i;
            bestOverlap = overlap;
        }
    }
    if (best >= 0)
        return best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < monitors.size(); ++i) {
        const qint64 distance = squaredDistance(monitors.at(i).geometry, rect);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // Still -1 only when the list is empty.
    return best;
}

// Returns the frame the window should get, or nothing when it can stay. Example: two 1920x1080
// monitors side by side, an 800x600 frame at (2000, 100), and the right monitor goes. The shown
// share falls from 1 to 0, the old name is not found, the left monitor is nearest, and fitting
// gives (1120, 100) if its whole area is available.
std::optional<QRect> ScreenLayoutWatcher::placementAfterChange(const QRect &frameBefore, const QRect &frameNow,
                                                                const QList<Monitor> &before,
                                                                const QList<Monitor> &after, const QSize &minimumFrame)
{
    if (after.isEmpty() || frameBefore.isEmpty() || frameNow.isEmpty())
        return std::nullopt;
    const bool resized = frameNow.size() != frameBefore.size();
    // A window that was partly off screen before is left alone while no less of it shows; a
    // changed size is put right even when the window is fully visible.
    if (!resized && shownShare(frameNow, after) >= shownShare(frameBefore, before))
        return std::nullopt;

    // Back where it was; a monitor that is still there under its name takes its windows along
    // when it moved.
    QRect place = frameBefore;
    int target = -1;
    const int home = nearestMonitor(frameBefore, before);
    // nearestMonitor() may return a monitor that the frame does not touch; the share test keeps
    // such a window from being carried along with it.
    if (home >= 0 && shownShare(frameBefore, {before.at(home)}) > 0 && !before.at(home).name.isEmpty()) {
        for (int i = 0; i < after.size(); ++i) {
            if (after.at(i).name == before.at(home).name) {
                target = i;
                // If the monitor's left edge went from 1920 to 0, a frame at x 2000 lands at 80.
                place.translate(after.at(i).geometry.topLeft() - before.at(home).geometry.topLeft());
                break;
            }
        }
    }
    if (target < 0)
        target = nearestMonitor(place, after);
    // target is valid here, since after is not empty.
    const QRect area = after.at(target).available.isValid() ? after.at(target).available : after.at(target).geometry;
    const QRect fitted = ScreenFit::fitted(place, QMargins(), area, minimumFrame);
    if (fitted == frameNow)
        return std::nullopt;
    return fitted;
}

void ScreenLayoutWatcher::noteChange()
{
    // Later signals of the same burst keep the first record and only restart the timer, so
    // settle() runs once the signals have paused.
    if (!m_changePending) {
        m_changePending = true;
        // The windows as they stand now, before a window manager has had time to move them.
        m_standingBefore.clear();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                m_standingBefore.insert(window, {window, ScreenFit::frameArea(window), window->size()});
        }
    }
    m_settleTimer->start();
}

void ScreenLayoutWatcher::settle()
{
    const QList<Monitor> after = currentMonitors();
    // With no monitors left, m_monitors keeps the last real layout, and the next change is
    // compared with that.
    if (!after.isEmpty()) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const auto known = m_standingBefore.constFind(window);
            const bool sameWindow = known != m_standingBefore.constEnd() && known->window == window;
            // A window with no matching record, such as one shown during the burst, is taken as
            // standing where it is now.
            placeWindow(window, sameWindow ? *known : Standing{window, ScreenFit::frameArea(window), window->size()},
                        after);
        }
        // Replaced only after the loop, because placeWindow() reads m_monitors as the old layout.
        m_monitors = after;
    }
    m_standingBefore.clear();
    m_changePending = false;
    emit settled();
}

void ScreenLayoutWatcher::placeWindow(QWidget *window, const Standing &before, const QList<Monitor> &after)
{
    // The window manager sizes maximized and full-screen windows itself, and a minimized one is
    // not on view.
    if (!window->isVisible() || window->isMinimized() || window->isMaximized() || window->isFullScreen()
        || isPlacedByItself(window))
        return;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen)
        return;
    const QRect frameNow = ScreenFit::frameArea(window);
    const QRect client = window->geometry();
    const QSize chrome(frameNow.width() - client.width(), frameNow.height() - client.height());
    // Its size before in today's frame: a frame the window manager drew anew is no change of size.
    const QRect frameBefore(before.frame.topLeft(), before.size + chrome);
    const std::optional<QRect> target = placementAfterChange(frameBefore, frameNow, m_monitors, after,
                                                             window->minimumSize() + chrome);
    // internalWinId() is used because winId() would create a native window where none exists.
    if (!target)
        return;
    // A window that another program took into one of its own (the tray icon in the tray) is
    // placed by that program: moved, it would leave its slot.
    if (WindowEmbedding::isEmbeddedByAnotherClient(window->internalWinId()))
        return;
    qInfo().noquote() << "[ScreenLayout] Brought" << window->metaObject()->className() << "back onto a monitor:"
                      << frameNow << "->" << *target;
    // The target is a frame rectangle: resize() needs the client size, while move() takes the
    // frame's corner.
    const QSize clientSize = target->size() - chrome;
    if (clientSize != client.size())
        window->resize(clientSize);
    window->move(target->topLeft());
}
