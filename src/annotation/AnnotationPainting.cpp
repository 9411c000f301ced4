#include "annotation/AnnotationPainting.h"

#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationTypes.h"
#include "annotation/ArrowPainters.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

void drawSmoothPath(QPainter *painter, const QList<QPointF> &points)
{
    if (points.size() < 2)
        return;
    const QList<QPointF> pts = points.size() > 3 ? smoothPathPoints(points) : points;
    if (pts.size() < 2)
        return;
    QPainterPath path;
    path.moveTo(pts.first());
    for (int i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

void fillTaperedArrow(QPainter *painter, const QPointF &from, const QPointF &to, const QColor &color, double headWidth,
                      double headLength)
{
    const QPolygonF polygon = buildTaperedArrowPolygon(from, to, headWidth, headLength);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    painter->drawPolygon(polygon, Qt::OddEvenFill);
    painter->restore();
}

void drawNumberMarker(QPainter *painter, const QPointF &centre, double r, const QColor &color, int ringWidth,
                      int numberStyle, int number)
{
    const bool plain = numberStyle == int(NumberStyle::Plain);
    if (!plain) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(color, ringWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawEllipse(centre, r, r);
    }
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(std::max(1, qRound(plain ? r * 1.4 : r)));
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
}

void drawAnnotationText(QPainter *painter, const QFont &font, const QColor &color, const QRectF &box,
                        const QString &text)
{
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QFont f = font;
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoSubpixelAntialias));
    painter->setFont(f);
    painter->setPen(color);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void pixelateBlock(QPixmap &image, const QRect &block, int cellWidth, int cellHeight)
{
    const double d = image.devicePixelRatio();
    QImage part = image.copy(block).toImage().convertToFormat(QImage::Format_Grayscale8);
    const QSize small(std::max(1, block.width() / cellWidth), std::max(1, block.height() / cellHeight));
    part = part.scaled(small, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .scaled(block.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part.setDevicePixelRatio(d);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(block.x() / d, block.y() / d), part);
}
