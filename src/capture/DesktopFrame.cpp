#include "capture/DesktopFrame.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace {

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
    const QPoint a = nearest(topLeft);
    const QPoint b = nearest(end);
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

bool containsF(const QRect &rect, const QPointF &p)
{
    return p.x() >= rect.left() && p.x() < rect.left() + rect.width() && p.y() >= rect.top()
        && p.y() < rect.top() + rect.height();
}

double squaredDistance(const QRect &rect, const QPointF &p)
{
    const double dx = std::max({double(rect.left()) - p.x(), 0.0, p.x() - (rect.left() + rect.width())});
    const double dy = std::max({double(rect.top()) - p.y(), 0.0, p.y() - (rect.top() + rect.height())});
    return dx * dx + dy * dy;
}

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
    bool mixed = false;
    for (const Monitor &monitor : monitors)
        mixed = mixed || !qFuzzyCompare(monitor.ratio, monitors.first().ratio);
    if (!mixed)
        return;
    // The toolkit gives a window the monitor that holds the centre of its device rectangle,
    // else the last one it meets.
    const QPoint centre = deviceDesktop().center();
    m_reference = int(monitors.size()) - 1;
    for (int i = 0; i < monitors.size(); ++i) {
        if (devicePixels(monitors.at(i)).contains(centre)) {
            m_reference = i;
            break;
        }
    }
}

double DesktopFrame::ratio() const
{
    if (isIdentity())
        return m_monitors.isEmpty() ? 1.0 : m_monitors.first().ratio;
    return m_monitors.at(m_reference).ratio;
}

QRect DesktopFrame::devicePixels(const Monitor &monitor)
{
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

QPointF DesktopFrame::deviceToFrame(const QPointF &device) const
{
    const QPointF origin = m_monitors.at(m_reference).geometry.topLeft();
    return origin + (device - origin) / ratio();
}

QPointF DesktopFrame::frameToDevice(const QPointF &frame) const
{
    const QPointF origin = m_monitors.at(m_reference).geometry.topLeft();
    return origin + (frame - origin) * ratio();
}

QRect DesktopFrame::monitor(int index) const
{
    if (index < 0 || index >= m_monitors.size())
        return QRect();
    if (isIdentity())
        return m_monitors.at(index).geometry;
    const QRect device = devicePixels(m_monitors.at(index));
    return spanning(deviceToFrame(device.topLeft()), deviceToFrame(device.topLeft() + QPoint(device.width(), device.height())));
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
        const qint64 area = shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
        if (area > most) {
            most = area;
            index = i;
        }
    }
    if (index < 0)
        index = monitorAt(frame.center());
    const Monitor &on = m_monitors.at(index);
    const QPointF origin = on.geometry.topLeft();
    const auto map = [&](const QPointF &p) { return origin + (frameToDevice(p) - origin) / on.ratio; };
    return spanning(map(frame.topLeft()), map(QPointF(frame.left() + frame.width(), frame.top() + frame.height())));
}
