#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>

// Geometry shared by the annotations of the editor and the viewer.

// Distance from p to the nearest point of the segment a-b.
double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b);

// The points a pen stroke is drawn through: for more than 3 input points, quadratic Bézier
// pieces between the midpoints of neighbouring points (5 to 15 steps each, by length) and a
// straight tail of at least 3 steps; for 2 or 3 the points themselves; nothing for fewer.
QList<QPointF> smoothPathPoints(const QList<QPointF> &points);

// The block a mosaic brush step covers: the square already cut to the image, widened to the
// 6-pixel grid and cut to the image again. Empty when the square is.
QRect mosaicBrushBlock(const QRect &square, const QSize &imageSize);
