/*
 * Geometry for annotations: the distance from a point to a line segment, the smoothing of a drawn
 * path, and the grid block under a mosaic brush. The functions keep no state.
 */
#include "annotation/AnnotationGeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    // Clamping keeps the nearest point on the segment; when a equals b, t stays 0 and the distance
    // to a results.
    if (len2 > 0.0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    const double cx = a.x() + t * dx - p.x();
    const double cy = a.y() + t * dy - p.y();
    return std::sqrt(cx * cx + cy * cy);
}

QList<QPointF> smoothPathPoints(const QList<QPointF> &pts)
{
    QList<QPointF> out;
    const int n = int(pts.size());
    if (n < 2)
        return out;
    if (n == 2)
        return pts;

    out.append(pts[0]);
    // Inner points become control points of quadratic curves that meet at midpoints, so the joins
    // have no corner. A chord of 30 gets 10 steps.
    for (int i = 0; i <= n - 3; ++i) {
        const QPointF start = i == 0 ? pts[0] : (pts[i] + pts[i + 1]) / 2.0;
        const QPointF control = pts[i + 1];
        const QPointF end = (pts[i + 1] + pts[i + 2]) / 2.0;
        const int steps = std::clamp(int(QLineF(start, end).length() / 3.0), 5, 15);
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            const double u = 1.0 - t;
            out.append(u * u * start + 2 * u * t * control + t * t * end);
        }
    }
    const QPointF start = (pts[n - 2] + pts[n - 1]) / 2.0;
    const QPointF end = pts[n - 1];
    const int steps = std::max(3, int(QLineF(start, end).length() / 3.0));
    for (int k = 1; k <= steps; ++k)
        out.append(start + (end - start) * (double(k) / steps));
    return out;
}

QRect mosaicBrushBlock(const QRect &square, const QSize &imageSize)
{
    if (square.isEmpty())
        return QRect();
    // Snaps to a grid of 6 and clips to the image: x 13 and width 10 give left 12 and width 12.
    const int left = std::max(0, (square.x() / 6) * 6);
    const int top = std::max(0, (square.y() / 6) * 6);
    const int width = std::min(imageSize.width(), ((square.width() + 5) / 6) * 6 + left) - left;
    const int height = std::min(imageSize.height(), ((square.height() + 5) / 6) * 6 + top) - top;
    if (width <= 0 || height <= 0)
        return QRect();
    return QRect(left, top, width, height);
}
