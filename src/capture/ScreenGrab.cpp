/*
 * Converts logical rectangles to desktop pixels and copies them through the platform grabber. It
 * also keeps one image per screen, in a process-wide store, for a capture that starts a little
 * later. Filling the store replaces its whole content; taking an image removes it, and the first
 * request after the time limit empties the rest.
 */
#include "capture/ScreenGrab.h"

#include "platform/ScreenGrabber.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace {
int roundHalfAway(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}

constexpr qint64 kHeldScreensMs = 15000;

// Images are keyed by screen name, so no `QScreen` pointer can dangle if a screen is unplugged
// while they are held. One timer covers them all.
struct HeldScreens
{
    QHash<QString, QPixmap> byName;
    QElapsedTimer since;
};

HeldScreens &heldScreens()
{
    static HeldScreens held;
    return held;
}
} // namespace

QRect screenGrabDeviceRect(const QRect &screenGeometry, double dpr, const QRect &logicalRect)
{
    if (logicalRect.isEmpty())
        return QRect();
    const int w = roundHalfAway(logicalRect.width() * dpr);
    const int h = roundHalfAway(logicalRect.height() * dpr);
    // A small rectangle can round to nothing: width 1 at ratio 0.4 gives 0.
    if (w <= 0 || h <= 0)
        return QRect();
    // On X11 a screen's logical top-left is its position in root-window pixels.
    const int dx = roundHalfAway((logicalRect.x() - screenGeometry.x()) * dpr);
    const int dy = roundHalfAway((logicalRect.y() - screenGeometry.y()) * dpr);
    // For a screen at (1920,0) with ratio 2, the logical rectangle (2020,50) 100x40 has offset
    // (200,100) and yields (2120,100) 200x80.
    return QRect(screenGeometry.x() + dx, screenGeometry.y() + dy, w, h);
}

QPixmap grabScreenRect(QScreen *screen, const QRect &logicalRect)
{
    if (!screen)
        return QPixmap();
    return grabScreenRect(screen->geometry(), screen->devicePixelRatio(), logicalRect);
}

QPixmap grabScreenRect(const QRect &screenGeometry, double dpr, const QRect &logicalRect)
{
    if (logicalRect.isEmpty())
        return QPixmap();
    const QRect device = screenGrabDeviceRect(screenGeometry, dpr, logicalRect);
    if (device.isEmpty())
        return QPixmap();
    QImage image = ScreenGrabber::instance()->grab(device);
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(std::move(image)); // adopts the pixels, no second copy
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

void holdScreensForNextCapture()
{
    HeldScreens &held = heldScreens();
    held.byName.clear();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QPixmap grab = grabScreenRect(screen, screen->geometry());
        // A screen that could not be grabbed is left out, so the later lookup returns null and the
        // caller grabs it live.
        if (!grab.isNull())
            held.byName.insert(screen->name(), grab);
    }
    // Started after the last grab, so the time spent grabbing does not count against the limit.
    held.since.start();
}

QPixmap takeHeldScreen(QScreen *screen)
{
    HeldScreens &held = heldScreens();
    if (!screen || held.byName.isEmpty())
        return QPixmap();
    if (!held.since.isValid() || held.since.elapsed() > kHeldScreensMs) {
        held.byName.clear();
        return QPixmap();
    }
    // A name without an image gives a null pixmap, the same answer as for an expired store.
    return held.byName.take(screen->name());
}
