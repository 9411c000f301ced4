/*
 * Converts points and rectangles between global logical coordinates, device pixels and the frame,
 * which is the logical space of one reference monitor stretched over the desktop. Each conversion
 * passes through device pixels: a monitor's own ratio links them to global coordinates, the
 * reference ratio links them to the frame. The constructors pick the reference, and setReference
 * then works out whether the frame equals the global coordinates, in which case the global
 * conversions return their input. Conversions to and from device pixels still scale in that case.
 */
#include "capture/DesktopFrame.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Halves go up on both sides of zero (2.5 gives 3, -2.5 gives -2), so monitors at negative
// coordinates round the same way as the others.
int nearest(double v)
{
    return int(std::floor(v + 0.5));
}

QPoint nearest(const QPointF &p)
{
    return QPoint(nearest(p.x()), nearest(p.y()));
}

// A rectangle from its top-left and the point just past its bottom-right.
QRect spanning(const QPointF &topLeft, const QPointF &end)
{
    // Both edges are rounded, not the size, so rectangles that share an edge before rounding still
    // share it afterwards, with neither gap nor overlap.
    const QPoint a = nearest(topLeft);
    const QPoint b = nearest(end);
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

// The far edges are exclusive and computed from the width, since QRect::right() is one less: x =
// 99.5 is still inside a rectangle of columns 0 to 99.
bool containsF(const QRect &rect, const QPointF &p)
{
    return p.x() >= rect.left() && p.x() < rect.left() + rect.width() && p.y() >= rect.top()
        && p.y() < rect.top() + rect.height();
}

// Each axis adds nothing while the point is within the rectangle's span. The square root is left
// out because the values are only compared with each other.
double squaredDistance(const QRect &rect, const QPointF &p)
{
    const double dx = std::max({double(rect.left()) - p.x(), 0.0, p.x() - (rect.left() + rect.width())});
    const double dy = std::max({double(rect.top()) - p.y(), 0.0, p.y() - (rect.top() + rect.height())});
    return dx * dx + dy * dy;
}

// The first rectangle holding the point ends the search; otherwise the nearest one is taken, the
// lower index on a tie. A count of 0 gives -1, so callers that index with the result need at least
// one monitor.
template <typename RectOf>
int indexAt(int count, const QPointF &p, RectOf rectOf)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < count; ++i) {
        const QRect r = rectOf(i);
        if (containsF(r, p))
            return i;
        const double d = squaredDistance(r, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

DesktopFrame::DesktopFrame(const QList<Monitor> &monitors)
    : m_monitors(monitors)
{
    if (monitors.isEmpty())
        return;
    double lowest = monitors.first().ratio;
    for (const Monitor &monitor : monitors)
        lowest = std::min(lowest, monitor.ratio);
    // Of the monitors of the lowest ratio, the one nearest the desktop's centre: the window over
    // the desktop grows the least to have its centre there.
    const QPointF centre = deviceDesktop().center();
    int reference = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < monitors.size(); ++i) {
        if (!qFuzzyCompare(monitors.at(i).ratio, lowest))
            continue;
        const QRect device = devicePixels(monitors.at(i));
        const double d = containsF(device, centre) ? 0.0 : squaredDistance(device, centre);
        if (d < nearestDistance) {
            nearestDistance = d;
            reference = i;
        }
    }
    setReference(reference);
}

// An index outside the list falls back to the first monitor; an empty list leaves the default
// identity without a reference.
DesktopFrame::DesktopFrame(const QList<Monitor> &monitors, int reference)
    : m_monitors(monitors)
{
    if (!monitors.isEmpty())
        setReference(reference >= 0 && reference < monitors.size() ? reference : 0);
}

void DesktopFrame::setReference(int reference)
{
    // Has to be stored before the loop, because frameMonitor converts through the reference
    // monitor.
    m_reference = reference;
    // A single monitor of ratio 2 is an identity: its size is doubled to device pixels, then
    // halved again. Beside a reference of ratio 1, a ratio 2 monitor 1280 logical pixels wide
    // becomes 2560 wide in the frame, so the identity fails.
    m_identity = true;
    for (int i = 0; i < m_monitors.size(); ++i)
        m_identity = m_identity && frameMonitor(i) == m_monitors.at(i).geometry;
}

double DesktopFrame::ratio() const
{
    return m_reference < 0 ? 1.0 : m_monitors.at(m_reference).ratio;
}

QRect DesktopFrame::devicePixels(const Monitor &monitor)
{
    // The top-left is not scaled, since a monitor's origin has the same numbers in logical and
    // device coordinates.
    return QRect(monitor.geometry.topLeft(),
                 QSize(nearest(monitor.geometry.width() * monitor.ratio), nearest(monitor.geometry.height() * monitor.ratio)));
}

QRect DesktopFrame::deviceDesktop() const
{
    QRect united;
    for (const Monitor &monitor : m_monitors)
        united |= devicePixels(monitor);
    return united;
}

QRect DesktopFrame::windowDevicePixels() const
{
    const QRect desktop = deviceDesktop();
    if (m_reference < 0)
        return desktop;
    const QRect reference = devicePixels(m_monitors.at(m_reference));
    const QPoint centre = desktop.center();
    QRect window = desktop;
    // Along an axis where the desktop's centre lies off the reference monitor, the window is
    // centred on the reference's nearest point a pixel inside its edge, and reaches as far to
    // the other side as the desktop does to this one.
    if (centre.x() < reference.left() || centre.x() > reference.right()) {
        const int c = std::clamp(centre.x(), std::min(reference.left() + 1, reference.right()),
                                 std::max(reference.right() - 1, reference.left()));
        // Take a desktop of columns 0 to 4479 and a reference of 0 to 1919. The desktop's centre
        // 2239 is moved to c = 1918, half is max(1918, 2561) = 2561, and the window spans -643 to
        // 4479, whose centre is 1918 again.
        const int half = std::max(c - desktop.left(), desktop.right() - c);
        window.setLeft(c - half);
        window.setRight(c + half);
    }
    if (centre.y() < reference.top() || centre.y() > reference.bottom()) {
        const int c = std::clamp(centre.y(), std::min(reference.top() + 1, reference.bottom()),
                                 std::max(reference.bottom() - 1, reference.top()));
        const int half = std::max(c - desktop.top(), desktop.bottom() - c);
        window.setTop(c - half);
        window.setBottom(c + half);
    }
    return window;
}

QRect DesktopFrame::window() const
{
    return fromDevice(windowDevicePixels());
}

QPointF DesktopFrame::deviceToFrame(const QPointF &device) const
{
    // Requires a reference monitor, as the list is indexed unchecked; callers return early for an
    // identity or a negative reference.
    const QPointF origin = m_monitors.at(m_reference).geometry.topLeft();
    return origin + (device - origin) / ratio();
}

QPointF DesktopFrame::frameToDevice(const QPointF &frame) const
{
    const QPointF origin = m_monitors.at(m_reference).geometry.topLeft();
    return origin + (frame - origin) * ratio();
}

// Must not consult the identity flag, because setReference calls this to compute it. The index is
// not checked here; monitor() does that.
QRect DesktopFrame::frameMonitor(int index) const
{
    return fromDevice(devicePixels(m_monitors.at(index)));
}

QRect DesktopFrame::monitor(int index) const
{
    if (index < 0 || index >= m_monitors.size())
        return QRect();
    if (isIdentity())
        return m_monitors.at(index).geometry;
    return frameMonitor(index);
}

QRect DesktopFrame::desktop() const
{
    QRect united;
    for (int i = 0; i < m_monitors.size(); ++i)
        united |= monitor(i);
    return united;
}

int DesktopFrame::monitorAt(const QPoint &frame) const
{
    return indexAt(int(m_monitors.size()), QPointF(frame), [this](int i) { return monitor(i); });
}

double DesktopFrame::scale(int index) const
{
    if (isIdentity() || index < 0 || index >= m_monitors.size())
        return 1.0;
    // With a reference of ratio 1, a monitor of ratio 2 gives 0.5: one frame unit is one device
    // pixel there, half a logical pixel.
    return ratio() / m_monitors.at(index).ratio;
}

int DesktopFrame::logicalMonitorAt(const QPointF &global) const
{
    return indexAt(int(m_monitors.size()), global, [this](int i) { return m_monitors.at(i).geometry; });
}

int DesktopFrame::deviceMonitorAt(const QPointF &device) const
{
    return indexAt(int(m_monitors.size()), device, [this](int i) { return devicePixels(m_monitors.at(i)); });
}

QPointF DesktopFrame::toFrame(const QPointF &global) const
{
    if (isIdentity())
        return global;
    // A frame that is not an identity has monitors, so the index is valid. For a ratio 2 monitor
    // at x = 1920 and a ratio 1 reference at 0, global 2020 is device 1920 + 200 = 2120, and the
    // frame has 2120 too.
    const Monitor &on = m_monitors.at(logicalMonitorAt(global));
    const QPointF origin = on.geometry.topLeft();
    return deviceToFrame(origin + (global - origin) * on.ratio);
}

QPoint DesktopFrame::toFrame(const QPoint &global) const
{
    return isIdentity() ? global : nearest(toFrame(QPointF(global)));
}

QPoint DesktopFrame::toGlobal(const QPoint &frame) const
{
    if (isIdentity())
        return frame;
    const QPointF device = frameToDevice(QPointF(frame));
    // The monitor is looked up in device pixels, because the global position depends on its ratio.
    // Frame 2120 in the same layout is device 2120, then 1920 + 200 / 2 = 2020.
    const Monitor &on = m_monitors.at(deviceMonitorAt(device));
    const QPointF origin = on.geometry.topLeft();
    return nearest(origin + (device - origin) / on.ratio);
}

QRect DesktopFrame::toFrame(const QRect &global, int index) const
{
    if (isIdentity() || global.isNull())
        return global;
    if (index < 0 || index >= m_monitors.size())
        index = logicalMonitorAt(QRectF(global).center());
    const Monitor &on = m_monitors.at(index);
    const QPointF origin = on.geometry.topLeft();
    // Both corners go through the same monitor's ratio, even if the rectangle reaches onto another
    // one, so it stays a single undistorted rectangle.
    const auto map = [&](const QPointF &p) { return deviceToFrame(origin + (p - origin) * on.ratio); };
    return spanning(map(global.topLeft()), map(QPointF(global.left() + global.width(), global.top() + global.height())));
}

QRect DesktopFrame::toGlobal(const QRect &frame) const
{
    if (isIdentity() || frame.isNull())
        return frame;
    int index = -1;
    qint64 most = 0;
    for (int i = 0; i < m_monitors.size(); ++i) {
        const QRect shown = monitor(i).intersected(frame);
        // The product is taken in 64 bits so that large areas cannot overflow int.
        const qint64 area = shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
        if (area > most) {
            most = area;
            index = i;
        }
    }
    // A frame rectangle that overlaps no monitor uses the one nearest its centre.
    if (index < 0)
        index = monitorAt(frame.center());
    const Monitor &on = m_monitors.at(index);
    const QPointF origin = on.geometry.topLeft();
    const auto map = [&](const QPointF &p) { return origin + (frameToDevice(p) - origin) / on.ratio; };
    return spanning(map(frame.topLeft()), map(QPointF(frame.left() + frame.width(), frame.top() + frame.height())));
}

QPointF DesktopFrame::deviceOf(const QPointF &global, double *ratio) const
{
    if (m_monitors.isEmpty()) {
        if (ratio)
            *ratio = 1.0;
        return global;
    }
    const Monitor &on = m_monitors.at(logicalMonitorAt(global));
    if (ratio)
        *ratio = on.ratio;
    const QPointF origin = on.geometry.topLeft();
    const QPointF device = origin + (global - origin) * on.ratio;
    const QRect pixels = devicePixels(on);
    // The upper bound is the last pixel, not the edge after it. On a ratio 2 monitor of device
    // columns 1920 to 4479, global x = 3200 would give 4480 and is held at 4479.
    return QPointF(std::clamp(device.x(), double(pixels.left()), double(pixels.right())),
                   std::clamp(device.y(), double(pixels.top()), double(pixels.bottom())));
}

QPointF DesktopFrame::fromDevice(const QPointF &device) const
{
    return m_reference < 0 ? device : deviceToFrame(device);
}

QRect DesktopFrame::fromDevice(const QRect &device) const
{
    // Tests for a missing reference, not for an identity: on a single ratio 2 monitor at the
    // origin, device x = 200 is still frame x = 100.
    if (m_reference < 0 || device.isNull())
        return device;
    return spanning(deviceToFrame(device.topLeft()), deviceToFrame(device.topLeft() + QPoint(device.width(), device.height())));
}

QRect DesktopFrame::toDevice(const QRect &frame) const
{
    if (m_reference < 0 || frame.isNull())
        return frame;
    // The end point is taken from the size because bottomRight() would be one frame unit short,
    // which is several device pixels at a higher ratio.
    return spanning(frameToDevice(frame.topLeft()), frameToDevice(frame.topLeft() + QPoint(frame.width(), frame.height())));
}
