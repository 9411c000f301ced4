#include "capture/ScreenGrab.h"

#include "platform/ScreenGrabber.h"

#include <QScreen>

namespace {
int roundHalfAway(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}
} // namespace

QRect screenGrabDeviceRect(const QRect &screenGeometry, double dpr, const QRect &logicalRect)
{
    if (logicalRect.isEmpty())
        return QRect();
    const int w = roundHalfAway(logicalRect.width() * dpr);
    const int h = roundHalfAway(logicalRect.height() * dpr);
    if (w <= 0 || h <= 0)
        return QRect();
    // On X11 a screen's logical top-left is its position in root-window pixels.
    const int dx = roundHalfAway((logicalRect.x() - screenGeometry.x()) * dpr);
    const int dy = roundHalfAway((logicalRect.y() - screenGeometry.y()) * dpr);
    return QRect(screenGeometry.x() + dx, screenGeometry.y() + dy, w, h);
}

QPixmap grabScreenRect(QScreen *screen, const QRect &logicalRect)
{
    if (!screen || logicalRect.isEmpty())
        return QPixmap();
    const double dpr = screen->devicePixelRatio();
    const QRect device = screenGrabDeviceRect(screen->geometry(), dpr, logicalRect);
    if (device.isEmpty())
        return QPixmap();
    QImage image = ScreenGrabber::instance()->grab(device);
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(std::move(image)); // adopts the pixels, no second copy
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
