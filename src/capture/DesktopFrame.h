#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

// The coordinates a selector over every monitor works in.
//
// The toolkit gives each monitor logical coordinates of its own: a monitor of ratio 2 spans half
// as many logical pixels as it has device pixels, from its device top-left. Where a monitor's
// ratio is not 1, a rectangle in global logical coordinates that reaches another monitor is no
// rectangle on the screen, and no single window spans the monitors in those coordinates. A
// window takes the ratio of the monitor that holds its centre (the reference monitor); its own
// logical coordinates, extended over every monitor, are the frame:
//
//     frame = reference top-left + (device - reference top-left) / reference ratio
//
// In the frame each monitor is a rectangle of its device size over the reference ratio, and a
// rectangle is what the user sees as one. Where the frame puts every monitor where the global
// logical coordinates have it (all ratios 1, or one monitor) it is the identity.
class DesktopFrame
{
public:
    struct Monitor
    {
        QRect geometry; // global logical
        double ratio = 1.0;
    };

    // The identity.
    DesktopFrame() = default;
    // The frame of a window over every monitor (`monitors` in the toolkit's order). Its reference
    // is a monitor of the lowest ratio, the one nearest the desktop's centre: every monitor then
    // has at least one device pixel per frame unit, and where one monitor has ratio 1 the frame
    // is device pixels, so that a drag on any monitor selects exactly the pixels dragged over.
    explicit DesktopFrame(const QList<Monitor> &monitors);
    // The frame of a window on monitor `reference` (its logical coordinates, extended).
    DesktopFrame(const QList<Monitor> &monitors, int reference);

    bool isIdentity() const { return m_identity; }
    // The monitor whose ratio the frame has; -1 for the identity.
    int referenceMonitor() const { return m_identity ? -1 : m_reference; }
    double ratio() const;
    // A monitor's device pixels: its logical top-left, its size times its ratio.
    static QRect devicePixels(const Monitor &monitor);
    // The device pixels of the whole desktop.
    QRect deviceDesktop() const;
    // The device pixels a window standing for the whole frame covers: the device desktop, grown
    // where the desktop's centre lies off the reference monitor, so that the window's centre
    // lies on it (the toolkit gives a window the monitor holding its centre, and its ratio).
    QRect windowDevicePixels() const;
    // The same window in the frame.
    QRect window() const;
    // The whole desktop, and each monitor, in the frame.
    QRect desktop() const;
    QRect monitor(int index) const;
    int monitorCount() const { return int(m_monitors.size()); }
    // The monitor a frame point lies on, else the nearest; -1 without monitors.
    int monitorAt(const QPoint &frame) const;
    // Logical pixels of the monitor per frame unit.
    double scale(int index) const;

    // A global logical point (on the monitor that holds it) in the frame, and back.
    QPointF toFrame(const QPointF &global) const;
    QPoint toFrame(const QPoint &global) const;
    QPoint toGlobal(const QPoint &frame) const;
    // A rectangle given in one monitor's logical coordinates (`index`; -1: the monitor holding
    // its centre) in the frame.
    QRect toFrame(const QRect &global, int index = -1) const;
    // A frame rectangle in global logical coordinates, on the scale of the monitor that shows
    // the most of it: where a window standing for it goes.
    QRect toGlobal(const QRect &frame) const;
    // Where a global logical point lies in device pixels: through the monitor holding it, and
    // on that monitor (a pointer position the toolkit rounded to its logical pixels may reach
    // past the monitor's last pixel). `ratio` receives that monitor's ratio.
    QPointF deviceOf(const QPointF &global, double *ratio = nullptr) const;
    // Between device pixels of the desktop and the frame.
    QPointF fromDevice(const QPointF &device) const;
    QRect fromDevice(const QRect &device) const;
    QRect toDevice(const QRect &frame) const;

private:
    void setReference(int reference);
    // Monitor `index` in the frame, whatever the frame is.
    QRect frameMonitor(int index) const;
    int logicalMonitorAt(const QPointF &global) const;
    int deviceMonitorAt(const QPointF &device) const;
    QPointF deviceToFrame(const QPointF &device) const;
    QPointF frameToDevice(const QPointF &frame) const;

    QList<Monitor> m_monitors;
    int m_reference = -1;
    bool m_identity = true;
};
