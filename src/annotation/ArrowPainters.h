#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QPainter;

// Classic arrow: a round-capped shaft and a filled triangular head at `to`, painted directly.
// Every caller passes 10.0 as headBase. Equal end points draw nothing.
void drawClassicArrow(QPainter *painter, const QPointF &from, const QPointF &to, const QColor &color, int thickness,
                      double headBase);

// Tapered arrow: six vertices of one shape that widens from `from` into a barbed head at `to`.
// Callers fill it with the colour, no pen, odd-even fill.
QPolygonF buildTaperedArrowPolygon(const QPointF &from, const QPointF &to, double headWidth, double headLength);
