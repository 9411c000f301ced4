/*
 * Cuts selections and whole-desktop images out of frozen screen grabs. Two routes exist: extract
 * and buildComposite start from logical rectangles and scale them by each grab's ratio, while
 * extractDevice stays in device pixels throughout. For a selection over several screens, the
 * parts' x and y ranges are merged first, and the merged lists then give both the canvas size and
 * each part's position. The coordinate helpers rely on that order, since they walk intervals that
 * must already be sorted and disjoint.
 */
#include "capture/CrossScreen.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {
int roundHalfAway(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}
} // namespace

namespace CrossScreen {

QRect scaleToSource(const QRect &localLogical, double ratio, const QSize &grabPixels)
{
    // Position and size are rounded separately: x 3 and width 5 at ratio 1.5 (4.5 and 7.5) become
    // 5 and 8. Rounding up can overshoot the grab by a pixel, which the intersection trims; a
    // rectangle wholly outside comes back empty, and callers test for that.
    const QRect scaled(roundHalfAway(localLogical.x() * ratio), roundHalfAway(localLogical.y() * ratio),
                       roundHalfAway(localLogical.width() * ratio), roundHalfAway(localLogical.height() * ratio));
    return scaled.intersected(QRect(QPoint(0, 0), grabPixels));
}

QList<Interval> mergeIntervals(QList<Interval> intervals)
{
    std::sort(intervals.begin(), intervals.end());
    QList<Interval> merged;
    for (const Interval &next : std::as_const(intervals)) {
        // After sorting, only the last merged interval can reach the next one. The strict
        // comparison joins touching ranges, so [0,100) and [100,150) become [0,150); the maximum
        // below keeps the longer end when one range encloses the other.
        if (merged.isEmpty() || merged.last().second < next.first)
            merged.append(next);
        else
            merged.last().second = std::max(merged.last().second, next.second);
    }
    return merged;
}

// Adds up the interval lengths that lie before v. With [0,100) and [200,300), v = 250 gives 100 +
// 50 = 150, and v = 150, inside the gap, gives 100.
int compactCoordinate(const QList<Interval> &merged, int v)
{
    int result = 0;
    for (const Interval &interval : merged) {
        if (interval.first >= v)
            break;
        if (v < interval.second) {
            result += v - interval.first;
            break;
        }
        result += interval.second - interval.first;
    }
    return result;
}

QPixmap extract(const QList<FrozenScreen> &screens, const QRect &selection)
{
    if (selection.isEmpty() || screens.isEmpty())
        return QPixmap();

    // A selection held by one screen is cropped without any resampling and keeps that screen's
    // ratio. Where geometries overlap, the first screen in the list wins.
    for (const FrozenScreen &screen : screens) {
        if (!screen.geometry.contains(selection))
            continue;
        const double ratio = screen.grab.devicePixelRatio();
        const QRect source = scaleToSource(selection.translated(-screen.geometry.topLeft()), ratio, screen.grab.size());
        if (source.isEmpty())
            return QPixmap();
        QPixmap result = screen.grab.copy(source);
        result.setDevicePixelRatio(ratio);
        return result;
    }

    QList<ScreenPart> parts;
    double maxRatio = 1.0;
    for (const FrozenScreen &screen : screens) {
        const QRect part = selection.intersected(screen.geometry);
        if (part.isEmpty())
            continue;
        // The part points into the caller's list, which stays unchanged for the whole call; a copy
        // of the part must not outlive that list.
        parts.append(ScreenPart{&screen, part});
        maxRatio = std::max(maxRatio, screen.grab.devicePixelRatio());
    }
    if (parts.isEmpty())
        return QPixmap();

    QList<Interval> xs;
    QList<Interval> ys;
    for (const ScreenPart &part : std::as_const(parts)) {
        // QRect::right() is the last column inside, left + width - 1, so one is added to get the
        // half-open end. Without it, adjacent screens would seem to have a gap between them.
        xs.append({part.rect.left(), part.rect.right() + 1});
        ys.append({part.rect.top(), part.rect.bottom() + 1});
    }
    const QList<Interval> mergedX = mergeIntervals(xs);
    const QList<Interval> mergedY = mergeIntervals(ys);
    int compactWidth = 0;
    int compactHeight = 0;
    for (const Interval &i : mergedX)
        compactWidth += i.second - i.first;
    for (const Interval &i : mergedY)
        compactHeight += i.second - i.first;
    compactWidth = std::max(1, compactWidth);
    compactHeight = std::max(1, compactHeight);

    QPixmap canvas(std::max(1, roundHalfAway(compactWidth * maxRatio)),
                   std::max(1, roundHalfAway(compactHeight * maxRatio)));
    canvas.fill(Qt::black);
    // Once the ratio is set, the painter takes logical coordinates and scales them itself, so the
    // targets below are in compacted logical units although the canvas was sized in pixels.
    canvas.setDevicePixelRatio(maxRatio);
    {
        // The inner scope ends the painter before the canvas is returned.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const ScreenPart &part : std::as_const(parts)) {
            const QPixmap &grab = part.frozen->grab;
            const QRect source = scaleToSource(part.rect.translated(-part.frozen->geometry.topLeft()),
                                               grab.devicePixelRatio(), grab.size());
            if (source.isEmpty())
                continue;
            // With screens at x 0 to 99 and 200 to 299, a part starting at 200 is drawn at 100,
            // directly against the first one.
            const QRect target(compactCoordinate(mergedX, part.rect.left()), compactCoordinate(mergedY, part.rect.top()),
                               part.rect.width(), part.rect.height());
            painter.drawPixmap(QRectF(target), grab, QRectF(source));
        }
    }
    qDebug().noquote() << QStringLiteral("[ExtractCrossScreen] rect=%1,%2 %3x%4  compact=%5x%6  maxDpr=%7  screens=%8")
                              .arg(selection.x())
                              .arg(selection.y())
                              .arg(selection.width())
                              .arg(selection.height())
                              .arg(compactWidth)
                              .arg(compactHeight)
                              .arg(QString::number(maxRatio, 'f', 2))
                              .arg(parts.size());
    return canvas;
}

QPixmap extractDevice(const QList<FrozenScreen> &screens, const QRect &device, double ratio)
{
    if (device.isEmpty())
        return QPixmap();
    QImage canvas(device.size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    bool any = false;
    {
        QPainter painter(&canvas);
        // Source mode replaces the canvas pixels instead of blending the grab with the black fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const FrozenScreen &screen : screens) {
            const QRect part = device.intersected(screen.device);
            if (part.isEmpty() || screen.grab.isNull())
                continue;
            // Pixels one for one: target and source both in pixels.
            painter.drawPixmap(QRectF(QRect(part.topLeft() - device.topLeft(), part.size())), screen.grab,
                               QRectF(part.translated(-screen.device.topLeft())));
            any = true;
        }
    }
    if (!any)
        return QPixmap();
    QPixmap result = QPixmap::fromImage(std::move(canvas));
    // Set after painting, because a ratio on the canvas would have made the painter scale the
    // one-for-one copy.
    result.setDevicePixelRatio(ratio);
    return result;
}

QPixmap buildComposite(const QList<FrozenScreen> &screens, const QRect &virtualDesktop)
{
    if (screens.isEmpty() || virtualDesktop.isNull())
        return QPixmap();
    double ratio = 1.0;
    for (const FrozenScreen &screen : screens)
        ratio = std::max(ratio, screen.grab.devicePixelRatio());
    // One screen that is the whole desktop: the composite is its grab, shared rather than copied.
    if (screens.size() == 1 && screens.first().geometry == virtualDesktop && screens.first().grab.devicePixelRatio() >= 1.0
        && screens.first().grab.size()
            == QSize(roundHalfAway(virtualDesktop.width() * ratio), roundHalfAway(virtualDesktop.height() * ratio)))
        return screens.first().grab;
    QPixmap composite(std::max(1, roundHalfAway(virtualDesktop.width() * ratio)),
                      std::max(1, roundHalfAway(virtualDesktop.height() * ratio)));
    composite.fill(Qt::black);
    composite.setDevicePixelRatio(ratio);
    QPainter painter(&composite);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const FrozenScreen &screen : screens) {
        // The desktop may start at negative coordinates, so targets are taken relative to its
        // top-left: a screen at 0 on a desktop starting at -1920 is drawn at 1920.
        const QRect target(screen.geometry.topLeft() - virtualDesktop.topLeft(), screen.geometry.size());
        painter.drawPixmap(QRectF(target), screen.grab, QRectF(screen.grab.rect()));
    }
    painter.end();
    return composite;
}

// Ranges that end at or before the position count in full, and the one holding it counts up to it.
// With [0,100) and [150,250), left = 170 gives 100 + 20 = 120.
int stitchedColumn(const QList<Interval> &mergedColumns, int left)
{
    int x = 0;
    for (const Interval &range : mergedColumns) {
        if (range.second <= left) {
            x += range.second - range.first;
        } else {
            if (left >= range.first)
                x += left - range.first;
            break;
        }
    }
    return x;
}

} // namespace CrossScreen
