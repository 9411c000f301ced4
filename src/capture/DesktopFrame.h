#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

// The coordinates a selector over every monitor works in.
//
// The toolkit gives each monitor logical coordinates of its own: a monitor of ratio 2 spans half
// as many logical pixels as it has device pixels, from its device top-left. Where the monitors'
// ratios differ, a rectangle in global logical coordinates across two of them is no rectangle
// on the screen, and no single window spans them in those coordinates. A window over the
// device pixels of the whole desktop takes the ratio of the monitor that holds its centre (the
// reference monitor); its own logical coordinates, extended over every monitor, are the frame:
//
//     frame = reference top-left + (device - reference top-left) / reference ratio
//
// In the frame each monitor is a rectangle of its device size over the reference ratio, and a
// rectangle is what the user sees as one. Where every monitor has the same ratio the frame is
// the global logical coordinates themselves (the identity).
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
    // The frame over `monitors` (in the toolkit's order); the identity when they share one ratio.
    explicit DesktopFrame(const QList<Monitor> &monitors);

    bool isIdentity() const { return m_reference < 0; }
    // The monitor whose ratio the frame has; -1 for the identity.
    int referenceMonitor() const { return m_reference; }
    double ratio() const;
    // A monitor's device pixels: its logical top-left, its size times its ratio.
    static QRect devicePixels(const Monitor &monitor);
    // The device pixels of the whole desktop: what a window over the frame covers.
    QRect deviceDesktop() const;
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

private:
    int logicalMonitorAt(const QPointF &global) const;
    int deviceMonitorAt(const QPointF &device) const;
    QPointF deviceToFrame(const QPointF &device) const;
    QPointF frameToDevice(const QPointF &frame) const;

    QList<Monitor> m_monitors;
    int m_reference = -1;
};
