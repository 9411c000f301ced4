/*
 * Computes the outlines of two arrow styles from their end points. The classic one is painted here
 * as a shaft and a triangle, with the painter's state restored afterwards; the tapered one is
 * returned as a polygon for the caller to fill.
 */
#include "annotation/ArrowPainters.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

void drawClassicArrow(QPainter *painter, const QPointF &from, const QPointF &to, const QColor &color, int thickness,
                      double headBase)
{
    if (!painter || from == to)
        return;
    painter->save();

    const QTransform tf = painter->transform();
    double k = 1.0;
    if (tf.type() > QTransform::TxTranslate) {
        k = (std::hypot(tf.m11(), tf.m12()) + std::hypot(tf.m21(), tf.m22())) / 2.0;
        if (k < 0.01)
            k = 1.0;
    }

    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double len = std::hypot(dx, dy);
    if (len < 1e-6) {
        painter->restore();
        return;
    }

    const double t = thickness;
    const double b = std::min(k * headBase, 40.0);
    double h = std::max(t / 0.35, std::sqrt(t) + std::max(b, 5.0));
    // Thickness 4 with headBase 10 at scale 1 gives a head side of max(11.4, 2 + 10) = 12. An
    // arrow 10 long is shorter than two such sides, so its head shrinks to 6.
    if (2.0 * h > len)
        h = std::max(0.6 * len, 3.0);

    const QPointF u(dx / len, dy / len);
    const double a = std::atan2(-dy, dx);
    const double w = M_PI / 6.0;
    const QPointF p1(to.x() - h * std::cos(a + w), to.y() + h * std::sin(a + w));
    const QPointF p2(to.x() - h * std::cos(a - w), to.y() + h * std::sin(a - w));

    // The shaft ends near the head's base, so its round cap stays behind the tip.
    const double s = std::min(h * std::cos(w) + 0.1 * t, len);
    painter->setPen(QPen(color, t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(from, to - s * u);

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    painter->drawPolygon(QPolygonF({to, p1, p2}), Qt::OddEvenFill);

    painter->restore();
}

QPolygonF buildTaperedArrowPolygon(const QPointF &from, const QPointF &to, double headWidth, double headLength)
{
    const double a = QLineF(from, to).angle() * M_PI / 180.0;
    const QPointF base(to.x() - headLength * std::cos(a), to.y() + headLength * std::sin(a));
    // Unit normal to the arrow; y grows downwards, hence the sign. A headWidth of 8 puts the neck
    // 2 and the barbs 4 from the axis.
    const QPointF n(std::sin(a), std::cos(a));
    const double q = headWidth / 4.0;
    return QPolygonF({from, base - q * n, base - 2 * q * n, to, base + 2 * q * n, base + q * n});
}
