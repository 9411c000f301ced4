/*
 * Paints the timeline back to front in one pass, from pictures and waveform up to the play
 * markers. paintEvent() works out the time span in view once and hands it to the layers that need
 * it, while the others place themselves with timeToX(). All layers share one QPainter whose pen,
 * brush and font carry over, so a change of order affects text style as well as what covers what.
 * Positions are fixed pixels: the track keeps 10 px from the widget's sides, the strip runs from y
 * = 10 to 90 and the ruler starts at 95. Painting without waveform data also schedules its
 * extraction.
 */
#include "videoeditor/VideoTimelineWidget.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Spacing of the ruler: seconds between two labelled ticks, and the number of parts between them,
// so n divisions give n - 1 minor ticks.
struct RulerStep
{
    double step;
    int divisions;
};

// Chooses the spacing from the seconds in view, so that labels thin out as the view widens. The
// bounds are exclusive: 120 s in view gives a label every 10 s and a minor tick every second,
// while exactly 60 s falls through to a label every 5 s. Spans of 5 s or less, zero included, end
// at 0.5 s with minor ticks 0.1 s apart.
RulerStep rulerStepFor(double visibleSpan)
{
    if (visibleSpan > 600)
        return {60, 6};
    if (visibleSpan > 300)
        return {30, 6};
    if (visibleSpan > 60)
        return {10, 10};
    if (visibleSpan > 30)
        return {5, 5};
    if (visibleSpan > 10)
        return {2, 4};
    if (visibleSpan > 5)
        return {1, 10};
    return {0.5, 5};
}

// Steps below a second get two decimals, so 12.5 reads "12.50s". With whole steps 12 reads "12.0s"
// and 90 reads "90s", because the fraction is dropped from 60 s on.
QString rulerLabel(double t, double step)
{
    if (step < 1.0)
        return QStringLiteral("%1s").arg(t, 0, 'f', 2);
    return QStringLiteral("%1s").arg(t, 0, 'f', t < 60 ? 1 : 0);
}

// Copies the base font, so family and style stay as they were; a weight of 0 or less keeps the
// base's weight too.
QFont pixelFont(const QFont &base, int pixelSize, int weight = -1)
{
    QFont font(base);
    font.setPixelSize(pixelSize);
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Cuts the time down to tenths instead of rounding: 75.48 gives 75 whole seconds and 4 tenths, so
// "01:15.4". Minutes are not carried into hours, so 3725 s reads "62:05.0".
QString handleTimeText(double t)
{
    const int whole = static_cast<int>(t);
    const int tenths = static_cast<int>((t - whole) * 10);
    return QStringLiteral("%1:%2.%3")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths);
}

} // namespace

void VideoTimelineWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    const int right = width() - 10;
    // Without a duration the span in view is 0 to 0 and xToTime() is not asked.
    const double visibleStart = m_duration > 0 ? xToTime(10) : 0.0;
    const double visibleEnd = m_duration > 0 ? xToTime(right) : 0.0;

    drawThumbnails(painter, visibleStart, visibleEnd);

    // The waveform lies over the lowest 32 px of the pictures (58 + 32 = 90, the strip's lower
    // edge); the dark fill keeps its bars readable on bright frames.
    const QRect band(10, 58, trackWidth(), 32);
    painter.fillRect(band, QColor(0, 0, 0, 150));
    drawWaveform(painter, band);

    const int startX = timeToX(m_startTime);
    const int endX = timeToX(m_endTime);
    // The parts outside the trim range are darkened over both pictures and waveform. A side whose
    // handle is at or beyond the track's edge has nothing to darken, and the test also keeps the
    // rectangle's width positive.
    if (startX > 10) {
        const QRect r(10, 10, startX - 10, 80);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0, 0, 0, 180));
        g.setColorAt(1, QColor(0, 0, 0, 200));
        painter.fillRect(r, g);
    }
    if (endX < right) {
        const QRect r(endX, 10, right - endX, 80);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0, 0, 0, 200));
        g.setColorAt(1, QColor(0, 0, 0, 180));
        painter.fillRect(r, g);
    }

    // The frame of the range comes after the shading, which would otherwise dim its edges.
    painter.setPen(QPen(QColor(76, 175, 80), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(startX, 10, endX - startX, 80));

    drawCutSegments(painter);

    // Handles follow the cut pieces so that a cut touching the range's end does not hide the grip.
    drawHandle(painter, startX, true);
    drawHandle(painter, endX, false);

    drawRuler(painter, visibleStart, visibleEnd);

    painter.setPen(Qt::white);
    painter.setFont(pixelFont(painter.font(), 11, 700));
    painter.drawText(QPoint(10, height() - 5),
                     QStringLiteral("▶ %1s ~ %2s (时长: %3s)")
                         .arg(m_startTime, 0, 'f', 1)
                         .arg(m_endTime, 0, 'f', 1)
                         .arg(m_endTime - m_startTime, 0, 'f', 1));

    // Last, so that the playhead stays visible over handles and cut pieces.
    drawMarkers(painter);
}

// Draws each picture from the start of its share, half a share before its frame's time: with 100 s
// and 10 pictures half a share is 5 s, so the frame at 25 s is placed from 20 s on.
void VideoTimelineWidget::drawThumbnails(QPainter &painter, double visibleStart, double visibleEnd)
{
    const int right = width() - 10;
    // An empty list counts as one slot, which avoids a division by zero.
    const int slotWidth = trackWidth() / std::max<int>(m_thumbnails.size(), 1);
    // The two lists may differ in length; only indexes valid in both are read.
    const int count = std::min(m_thumbnails.size(), m_thumbnailTimes.size());
    // Each thumbnail is the middle frame of an equal share of the file, and its slot covers that
    // share: placed at the frame's own time, the strip would begin with half a slot of nothing.
    const double halfShare = m_thumbnailTimes.isEmpty() ? 0.0 : m_duration / m_thumbnailTimes.size() / 2;
    // The last slot would reach past the track's end over the frame of the widget.
    painter.save();
    // The clip must end with this method, since handles and their time boxes may reach outside the
    // track. restore() drops it together with the pen, brush and font set for the slots.
    painter.setClipRect(QRect(10, 0, trackWidth(), height()));
    for (int i = 0; i < count; ++i) {
        const double t = m_thumbnailTimes.at(i);
        // A coarse test on the frame's time. The margin of a tenth of the duration keeps slots
        // whose middle is out of view while an edge may still show; the pixel test below then
        // decides.
        if (t < visibleStart - 0.1 * m_duration || t > visibleEnd + 0.1 * m_duration)
            continue;
        const int x = timeToX(t - halfShare);
        if (x + slotWidth < 10 || x > right)
            continue;
        const QRect slot(x, 10, slotWidth, 80);
        const QPixmap &pixmap = m_thumbnails.at(i);
        // A null pixmap marks a picture that is not there; its slot gets a grey placeholder, so
        // the strip has no hole.
        if (!pixmap.isNull()) {
            painter.drawPixmap(slot, pixmap.scaled(slot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            QLinearGradient g(slot.topLeft(), slot.bottomRight());
            g.setColorAt(0, QColor(60, 60, 60));
            g.setColorAt(1, QColor(40, 40, 40));
            painter.fillRect(slot, g);
            painter.setPen(QColor(150, 150, 150));
            painter.setFont(QFont(QStringLiteral("Arial"), 10));
            painter.drawText(slot, Qt::AlignCenter, QStringLiteral("⏳"));
        }
        painter.setPen(QPen(QColor(70, 70, 70), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(slot);
    }
    painter.restore();
}

void VideoTimelineWidget::drawCutSegments(QPainter &painter)
{
    for (int i = 0; i < m_cutSegments.size(); ++i) {
        // Limits the piece to the file: with 60 s, a piece from 50 to 80 is drawn as 50 to 60, and
        // one from 70 to 80 shrinks to 60 to 60 and is skipped below. The inner max() keeps the
        // upper bound from falling under the lower one, which std::clamp requires.
        const double s = std::clamp(m_cutSegments.at(i).first, 0.0, std::max(0.0, m_duration));
        const double e = std::clamp(m_cutSegments.at(i).second, 0.0, std::max(0.0, m_duration));
        if (s >= e)
            continue;
        const int x1 = timeToX(s);
        const int x2 = timeToX(e);
        const QRect r(x1, 10, x2 - x1, 80);
        // The index is the position in the full list, skipped pieces included, so it matches
        // m_selectedSegment.
        if (i == m_selectedSegment) {
            painter.setBrush(QColor(255, 82, 82, 110));
            painter.setPen(QPen(QColor(255, 138, 128, 220), 2, Qt::SolidLine));
        } else {
            painter.setBrush(QColor(229, 57, 53, 90));
            painter.setPen(QPen(QColor(229, 57, 53, 140), 1, Qt::DashLine));
        }
        painter.drawRect(r);
        painter.setPen(Qt::white);
        painter.setFont(pixelFont(painter.font(), 10, 700));
        // Of the 80 px height 3 are taken at the top and 62 at the bottom, leaving a 15 px line
        // for the label above the waveform band.
        painter.drawText(r.adjusted(3, 3, -3, -62), Qt::AlignLeft | Qt::AlignTop,
                         tr("删除 %1s~%2s").arg(s, 0, 'f', 1).arg(e, 0, 'f', 1));
    }
    painter.setBrush(Qt::NoBrush);
}

void VideoTimelineWidget::drawHandle(QPainter &painter, int x, bool isStart)
{
    const QColor first = isStart ? QColor(33, 150, 243) : QColor(76, 175, 80);
    const QColor second = isStart ? QColor(25, 118, 210) : QColor(56, 142, 60);
    // Centred on x and 2 px taller than the strip at both ends, so the handle stands out from the
    // frame around the range.
    const QRect rect(x - 8, 8, 16, 84);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawRoundedRect(rect.translated(2, 2), 3, 3);
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    painter.setBrush(g);
    painter.drawRoundedRect(rect, 4, 4);

    painter.setPen(QPen(QColor(255, 255, 255, 180), 2));
    painter.drawLine(x, 42, x, 46);
    painter.drawLine(x, 48, x, 52);
    painter.drawLine(x, 54, x, 58);

    QFont glyphFont(QStringLiteral("Arial"), 10);
    glyphFont.setWeight(QFont::Bold);
    painter.setFont(glyphFont);
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, isStart ? QStringLiteral("◄") : QStringLiteral("►"));

    // The time of the hovered handle, in a small box beside it inside the strip.
    const double handleTime = isStart ? m_startTime : m_endTime;
    // Only the hovered time is stored, not which handle it belongs to, so the handle is found by
    // comparing times. When both handles stand at the same time the second condition rules out the
    // end handle, and a single box appears.
    const bool thisHandle = std::abs(handleTime - m_hoveredHandleTime) < 1e-9
        && (isStart || std::abs(m_startTime - m_hoveredHandleTime) >= 1e-9);
    if (m_handleHovered && thisHandle) {
        const QString text = handleTimeText(m_hoveredHandleTime);
        const int boxWidth = QFontMetrics(glyphFont).horizontalAdvance(text) + 10;
        int left = isStart ? x + 10 : x - 10 - boxWidth;
        // The box opens towards the inside of the range, then is pushed back into the widget: an
        // end handle at x = 40 with a 50 px box gives -20, which becomes 0. The max() keeps the
        // bounds valid in a widget narrower than the box.
        left = std::clamp(left, 0, std::max(0, width() - boxWidth));
        const QRect box(left, 12, boxWidth, 20);
        painter.setPen(QPen(first, 2));
        painter.setBrush(QColor(40, 40, 40, 240));
        painter.drawRoundedRect(box, 5, 5);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.setBrush(Qt::NoBrush);
}

void VideoTimelineWidget::drawWaveform(QPainter &painter, const QRect &rect)
{
    // Painting happens often, so logging is limited. These counters are static and therefore
    // shared by all timelines of the process, not kept per widget.
    static int callLogs = 0;
    static bool firstDrawLogged = false;
    if (callLogs < 5) {
        ++callLogs;
        qDebug() << "[Waveform] drawWaveform called (叠加模式), rect:" << rect << "loaded:" << m_waveformLoaded
                 << "loading:" << m_waveformLoading << "peaks:" << m_waveformPeaks.size();
    }

    if (!m_waveformLoaded) {
        // The flag is set before the timer fires, so repaints in between do not queue a second
        // extraction. The zero timer moves the work out of the paint event into the event loop,
        // and with this as its context it is dropped if the widget is destroyed first.
        if (!m_waveformLoading) {
            m_waveformLoading = true;
            QTimer::singleShot(0, this, [this]() { extractAudioWaveform(); });
        }
        painter.setPen(QColor(255, 255, 0, 180));
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        painter.drawText(rect, Qt::AlignCenter, tr("⏳ 加载波形中..."));
        return;
    }
    // Loaded but without peaks means there is no sound to show. Below this point n is at least 1,
    // which the clamp in indexAt relies on.
    if (m_waveformPeaks.isEmpty()) {
        painter.setPen(QColor(255, 100, 100, 150));
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        painter.drawText(rect, Qt::AlignCenter, tr("🔇 无音频"));
        return;
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    const int n = m_waveformPeaks.size();
    // Maps a pixel to a peak by its share of the duration: 25 s of 100 s with 1000 peaks gives
    // index 250. The end of the file would give 1000 and is held at 999.
    auto indexAt = [&](int x) {
        if (m_duration <= 0)
            return 0;
        return std::clamp(static_cast<int>(xToTime(x) / m_duration * n), 0, n - 1);
    };
    const int first = indexAt(rect.left());
    const int last = indexAt(rect.right());
    // Also the way out without a duration, where both indexes are 0.
    if (first >= last)
        return;

    const int cy = rect.center().y();
    painter.setPen(QPen(QColor(150, 150, 150, 100), 1));
    painter.drawLine(rect.left(), cy, rect.right(), cy);

    // The search covers the whole file, not just the view, so the dashed lines mark where sound
    // begins and ends in the file however far the view is zoomed. If no peak exceeds the
    // threshold, firstSound stays -1 and no line is drawn.
    int firstSound = -1;
    int lastSound = -1;
    for (int i = 0; i < n; ++i) {
        if (m_waveformPeaks.at(i) > 0.001f) {
            if (firstSound < 0)
                firstSound = i;
            lastSound = i;
        }
    }
    if (firstSound >= 0) {
        const int x1 = timeToX(double(firstSound) / n * m_duration);
        const int x2 = timeToX(double(lastSound) / n * m_duration);
        painter.setFont(QFont(QStringLiteral("Arial"), 7));
        const QPen markerPen(QColor(255, 152, 0, 200), 1, Qt::DashLine);
        if (x1 >= rect.left() && x1 <= rect.right()) {
            painter.setPen(markerPen);
            painter.drawLine(x1, rect.top(), x1, rect.bottom());
            painter.setPen(QColor(255, 152, 0, 220));
            painter.drawText(QPoint(x1 + 2, rect.top() + 10), QStringLiteral("♪"));
        }
        if (x2 >= rect.left() && x2 <= rect.right()) {
            painter.setPen(markerPen);
            painter.drawLine(x2, rect.top(), x2, rect.bottom());
            painter.setPen(QColor(255, 152, 0, 220));
            painter.drawText(QPoint(x2 - 8, rect.top() + 10), QStringLiteral("♪"));
        }
    }

    float maxPeak = 0.0f;
    for (int i = first; i <= last; ++i)
        maxPeak = std::max(maxPeak, m_waveformPeaks.at(i));
    // Quiet passages are enlarged until their loudest peak fills 0.9 of the height: 0.1 gives a
    // gain of 9. Louder ones get 1.2, as does silence, which must not be divided by. Since maxPeak
    // covers only the peaks in view, the gain can change with scrolling and zooming.
    const double gain = (maxPeak > 0 && maxPeak < 0.4f) ? 0.9 / maxPeak : 1.2;

    const int half = rect.height() / 2 - 2;
    painter.setPen(QPen(QColor(100, 255, 150, 220), 1));
    painter.setBrush(Qt::NoBrush);
    int bars = 0;
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        const int i = indexAt(x);
        // The cap at 1.0 keeps loud peaks inside the band, as 0.9 * 1.2 would be 1.08. In the 32
        // px band half is 14, so a peak of 0.5 at gain 1.2 gives a bar of 8 px each way.
        const int bar = static_cast<int>(std::min(gain * m_waveformPeaks.at(i), 1.0) * half);
        if (bar >= 1) {
            painter.drawLine(x, cy - bar, x, cy + bar);
            ++bars;
        }
    }
    if (bars > 0 && !firstDrawLogged) {
        firstDrawLogged = true;
        qDebug() << "[Waveform] 🎨 叠加模式首次绘制:";
        qDebug() << "[Waveform]   绘制柱条数:" << bars;
        qDebug() << "[Waveform]   波形高度:" << rect.height() << "px (叠加在缩略图底部)";
        qDebug() << "[Waveform]   最大振幅:" << QString::number(maxPeak, 'f', 3);
        qDebug() << "[Waveform]   放大倍数:" << QString::number(gain, 'f', 2);
    }
}

void VideoTimelineWidget::drawRuler(QPainter &painter, double visibleStart, double visibleEnd)
{
    const int right = width() - 10;
    const QColor tickColour(150, 150, 150);
    painter.setPen(tickColour);
    painter.drawLine(10, 95, right, 95);
    // Only the size is set; family and weight are those drawHandle() left on the painter.
    painter.setFont(pixelFont(painter.font(), 10));

    // Zoom shortens the span in view: 600 s at zoom 4 is 150 s, hence a label every 10 s.
    const double span = m_zoom > 0 ? m_duration / m_zoom : m_duration;
    const RulerStep ruler = rulerStepFor(span);
    const double step = ruler.step;
    const double duration = std::max(0.0, m_duration);
    // Starting from a multiple of the step keeps labels on round times while the view scrolls: 37
    // s with step 10 starts at 30. The steps are whole numbers or 0.5, which a double holds
    // exactly, so repeated adding does not drift.
    for (double t = std::floor(visibleStart / step) * step; t <= visibleEnd + step; t += step) {
        if (t < 0 || t > duration)
            continue;
        const int x = timeToX(t);
        if (x < 10 || x > right)
            continue;
        // Set again each round because the minor ticks leave a darker pen behind.
        painter.setPen(tickColour);
        painter.drawLine(x, 95, x, 103);
        painter.drawText(QRect(x - 30, 104, 60, 20), Qt::AlignCenter, rulerLabel(t, step));
        painter.setPen(QColor(100, 100, 100));
        for (int j = 1; j < ruler.divisions; ++j) {
            const double minor = t + step / ruler.divisions * j;
            // Minor ticks only move forward, so the first one past the file's end finishes the
            // group.
            if (minor > duration)
                break;
            const int mx = timeToX(minor);
            if (mx >= 10 && mx <= right)
                painter.drawLine(mx, 95, mx, 99);
        }
    }
}

void VideoTimelineWidget::drawMarkers(QPainter &painter)
{
    const int right = width() - 10;
    if (m_playStartMarkerVisible) {
        const int x = timeToX(m_playStartMarkerTime);
        // A marker outside the view is left out, not held at the edge, where it would show a wrong
        // time.
        if (x >= 10 && x <= right) {
            const QColor c(255, 180, 50);
            painter.setPen(QPen(c, 1, Qt::DashLine));
            painter.drawLine(x, 10, x, 90);
            QPainterPath diamond;
            diamond.moveTo(x, 8);
            diamond.lineTo(x + 4, 13);
            diamond.lineTo(x, 18);
            diamond.lineTo(x - 4, 13);
            diamond.closeSubpath();
            painter.fillPath(diamond, c);
        }
    }
    // Drawn after the start marker, so the playhead is on top when both stand at the same time.
    if (m_playheadVisible) {
        const int x = timeToX(m_playheadTime);
        if (x >= 10 && x <= right) {
            const QColor c(0, 230, 180);
            painter.setPen(QPen(c, 2, Qt::SolidLine));
            painter.drawLine(x, 10, x, 90);
            QPainterPath triangle;
            triangle.moveTo(x - 5, 9);
            triangle.lineTo(x + 5, 9);
            triangle.lineTo(x, 16);
            triangle.closeSubpath();
            painter.fillPath(triangle, c);
        }
    }
}
