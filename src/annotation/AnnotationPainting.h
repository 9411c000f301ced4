#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;
class QPixmap;
class QRect;

// Painting shared by the annotations of the editor and the viewer. Callers set the pen (colour,
// width, round caps and joins) and the opacity; sizes are in the painter's coordinates.

// A pen stroke through the points, smoothed when there are more than 3; no brush.
void drawSmoothPath(QPainter *painter, const QList<QPointF> &points);

// The tapered arrow filled with the colour, without a pen, odd-even rule.
void fillTaperedArrow(QPainter *painter, const QPointF &from, const QPointF &to, const QColor &color, double headWidth,
                      double headLength);

// A number marker of radius r around the centre: for the circled style a ring of the given pen
// width, then the number in bold, centred, at r pixels (circled) or 1.4 r (plain), in the family
// of the painter's current font.
void drawNumberMarker(QPainter *painter, const QPointF &centre, double r, const QColor &color, int ringWidth,
                      int numberStyle, int number);

// A text annotation: the font with quality antialiasing, in the colour, top-left aligned and
// wrapped in the box, as fittedAnnotationText gives it. The painter keeps the font afterwards.
void drawAnnotationText(QPainter *painter, const QFont &font, const QColor &color, const QRectF &box,
                        const QString &text);

// The text as a box shows it, word-wrapped from its top: the text itself when all its lines fit
// the box's height; otherwise the lines that fit (at least the first), with explicit line breaks
// between them and the last one ending in "…", so that a text cut by the box says so. Measured
// with the font on `device` (may be null: the screen).
QString fittedAnnotationText(const QFont &font, QPaintDevice *device, const QRectF &box, const QString &text);

// Greys and pixelates the block (device pixels) of the image in cells of the given size: the
// block is scaled down to one pixel per cell and back up, nearest pixel both ways.
void pixelateBlock(QPixmap &image, const QRect &block, int cellWidth, int cellHeight);
