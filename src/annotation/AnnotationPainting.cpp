/*
 * Draws pen strokes, tapered arrows, number markers and text with a QPainter, and pixelates blocks
 * of a pixmap in place. Outlines come from the geometry helpers; pen, brush and font are set here.
 * Text first goes through a fitting step that lays it out, drops the lines the box has no room for
 * and returns a string to be wrapped in the same box. The stroke and arrow painters restore the
 * painter's state, while the marker and text painters leave their changes on it.
 */
#include "annotation/AnnotationPainting.h"

#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationTypes.h"
#include "annotation/ArrowPainters.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextLayout>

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
    // Without this, a brush set by the caller would fill the area between the open path and the
    // straight line joining its ends.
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
    // With r = 10 the plain number gets 14 pixels and the circled one 10, which has to fit inside
    // the ring. Qt rejects a pixel size of 0, hence the minimum of 1.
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
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      fittedAnnotationText(f, painter->device(), box, text));
}

QString fittedAnnotationText(const QFont &font, QPaintDevice *device, const QRectF &box, const QString &text)
{
    // Laid out as QPainter::drawText lays out a word-wrapped text: lines of the box's width,
    // the font's leading between them.
    QString laidOut = text;
    // One character replaces one character, so the start and length of each laid-out line also
    // index the original text.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    QTextLayout layout(laidOut, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    struct Line
    {
        int start;
        int length;
        bool fits;
    };
    QList<Line> lines;
    // A pixel of slack: the box's height is measured by the text edit, whose rounding may give a
    // line a fraction more than the box.
    const qreal room = box.height() + 1.0;
    qreal bottom = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        bottom += metrics.leading() + line.height();
        lines.append({line.textStart(), line.textLength(), bottom <= room});
    }
    layout.endLayout();
    int kept = 0;
    while (kept < lines.size() && lines.at(kept).fits)
        ++kept;
    if (kept == lines.size())
        return text;
    // A box too low for even one line still shows the first.
    kept = std::max(kept, 1);

    QStringList shown;
    for (int i = 0; i < kept - 1; ++i)
        shown << text.mid(lines.at(i).start, lines.at(i).length).trimmed();
    // The last line shown ends in the mark: the rest of the text elided to the line's width,
    // or, when the rest would fit on one line (it was broken by a line break), the line itself.
    const QString ellipsis = QStringLiteral("…");
    const Line &last = lines.at(kept - 1);
    QString rest = text.mid(last.start);
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString end = metrics.elidedText(rest, Qt::ElideRight, box.width());
    // For "ab\ncd" in a box one line high, the rest "ab cd" may fit the width and come back
    // without a mark. The line "ab" then gets the mark itself, losing characters from its end
    // until both fit.
    if (!end.endsWith(ellipsis)) {
        end = text.mid(last.start, last.length).trimmed();
        while (!end.isEmpty() && metrics.horizontalAdvance(end + ellipsis) > box.width())
            end.chop(1);
        end += ellipsis;
    }
    shown << end;
    return shown.join(QLatin1Char('\n'));
}

void pixelateBlock(QPixmap &image, const QRect &block, int cellWidth, int cellHeight)
{
    const double d = image.devicePixelRatio();
    QImage part = image.copy(block).toImage().convertToFormat(QImage::Format_Grayscale8);
    // The cell sizes are divisors and must not be 0. A block 20 wide with cells of 6 gives 3
    // columns, each stretched to about 6.7 pixels; a block smaller than a cell becomes one cell.
    const QSize small(std::max(1, block.width() / cellWidth), std::max(1, block.height() / cellHeight));
    part = part.scaled(small, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .scaled(block.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part.setDevicePixelRatio(d);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The block is in device pixels but the painter works in logical ones: at a ratio of 2, x = 30
    // is drawn at 15, and the part carries the same ratio to keep its size.
    p.drawImage(QPointF(block.x() / d, block.y() / d), part);
}
