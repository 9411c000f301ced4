/*
 * Turns mouse, wheel and key input on the timeline into changes of the kept range, the zoom and
 * the scroll position. setVideoInfo comes first, since without a duration timeToX and xToTime have
 * no scale and return fixed values. Both use the same zoom and scroll offset, so hit tests and
 * drags agree on where a time lies. A press stores the drag mode and the original range, moves
 * apply the distance to it, and a release ends the drag.
 */
#include "videoeditor/VideoTimelineWidget.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The band in which presses and hovering count.
constexpr int kBandTop = 10;
constexpr int kBandBottom = 90;
// How near (px) a press must be to a handle to grab it.
constexpr int kHandleReach = 16;
// Minimum kept length when dragging a handle.
constexpr double kMinDragLength = 0.5;
// Minimum kept length with the keyboard.
constexpr double kMinKeyLength = 0.1;
// Drag steps at most this far from the current value are ignored.
constexpr double kDragThreshold = 0.01;

bool inBand(int y)
{
    return y >= kBandTop && y <= kBandBottom;
}

} // namespace

VideoTimelineWidget::VideoTimelineWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(160);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QWidget {"
                                 "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b2b2b, stop:1 #1e1e1e);"
                                 "  border: 2px solid #444;"
                                 "  border-radius: 8px;"
                                 "}"));
    m_resizeTimer = new QTimer(this);
    // Each resize restarts this single-shot timer, so the strip is rebuilt once, 200 ms after the
    // last resize event, instead of at every step.
    m_resizeTimer->setSingleShot(true);
    m_resizeTimer->setInterval(200);
    connect(m_resizeTimer, &QTimer::timeout, this, [this]() {
        if (!m_videoPath.isEmpty() && m_duration > 0)
            generateThumbnailsAsync();
    });
}

VideoTimelineWidget::~VideoTimelineWidget()
{
    // The running process is a child object that the QWidget destructor would delete only after
    // this class's members are gone, so it is ended here while they still exist.
    cancelThumbnails();
}

void VideoTimelineWidget::setVideoInfo(const QString &path, double duration)
{
    if (path != m_videoPath) {
        // Frames of the previous file must not show for this one.
        cancelThumbnails();
        // The cache is keyed by half seconds without the path, so frames of another file would
        // match. Cancelling comes first, or a late frame could still be inserted.
        m_thumbnailCache.clear();
        m_thumbnails.clear();
        m_thumbnailTimes.clear();
    }
    m_videoPath = path;
    m_duration = duration;
    m_startTime = 0.0;
    m_endTime = duration;
    m_waveformLoaded = false;
    m_waveformLoading = false;
    m_waveformPeaks.clear();
    m_zoom = 1.0;
    m_scrollOffset = 0.0;
    update();
}

// Limits the start to the file, then the end to the span from that start to the duration. An end
// before the start gives an empty range: 8 and 5 in a 10 s file become 8 and 8.
void VideoTimelineWidget::setTrimRange(double start, double end)
{
    m_startTime = std::max(0.0, std::min(start, m_duration));
    m_endTime = std::max(std::min(end, m_duration), m_startTime);
    update();
    emit trimRangeChanged(m_startTime, m_endTime);
}

void VideoTimelineWidget::setPlayhead(double time)
{
    m_playheadTime = time;
    m_playheadVisible = true;
    update();
}

void VideoTimelineWidget::hidePlayhead()
{
    m_playheadVisible = false;
    update();
}

void VideoTimelineWidget::setPlayStartMarker(double time)
{
    m_playStartMarkerTime = time;
    m_playStartMarkerVisible = true;
    update();
}

void VideoTimelineWidget::setSelectedSegment(int index)
{
    m_selectedSegment = index;
    update();
}

void VideoTimelineWidget::setCutSegments(const QList<QPair<double, double>> &segments)
{
    m_cutSegments = segments;
    update();
}

void VideoTimelineWidget::setKeyStep(double step, double largeStep)
{
    m_keyStep = step;
    m_keyStepLarge = largeStep;
}

// The track has a 10 px margin on each side. With a 1000 px track, a 100 s file, zoom 2 and offset
// 500, time 50 lies at 1000 - 500 + 10 = 510. Times scrolled out of view give positions beyond the
// track.
int VideoTimelineWidget::timeToX(double time) const
{
    if (m_duration <= 0)
        return 10;
    const double x = trackWidth() * m_zoom * time / m_duration - m_scrollOffset;
    return static_cast<int>(x) + 10;
}

// Inverse of timeToX up to whole pixels: 510 in that example gives 50 s again. Positions outside
// the file are clamped to its ends.
double VideoTimelineWidget::xToTime(int x) const
{
    if (m_duration <= 0)
        return 0.0;
    const double time = (x - 10 + m_scrollOffset) / (trackWidth() * m_zoom) * m_duration;
    return std::clamp(time, 0.0, m_duration);
}

void VideoTimelineWidget::clampScrollOffset()
{
    if (m_duration <= 0) {
        m_scrollOffset = 0.0;
        return;
    }
    const double w = trackWidth();
    // The offset may reach the part of the zoomed track that does not fit, 1500 px for a 1000 px
    // track at zoom 2.5. At zoom 1 or less that is 0.
    const double maxOffset = std::max(0.0, w * m_zoom - w);
    m_scrollOffset = std::clamp(m_scrollOffset, 0.0, maxOffset);
}

void VideoTimelineWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (!inBand(pos.y()))
        return;
    const int x = pos.x();
    const int startX = timeToX(m_startTime);
    const int endX = timeToX(m_endTime);
    qDebug() << "[VideoTimelineWidget] Mouse press at" << x << "startX=" << startX << "endX=" << endX
             << "zoom=" << m_zoom << "scroll=" << m_scrollOffset;
    const int dS = std::abs(x - startX);
    const int dE = std::abs(x - endX);

    // Moves are measured from the values stored at the press, so steps skipped by the drag
    // threshold are not lost and rounding does not add up.
    auto grabStart = [&](const char *log) {
        m_dragMode = Start;
        m_dragStartX = x;
        m_dragOriginStart = m_startTime;
        qDebug() << log;
    };
    auto grabEnd = [&](const char *log) {
        m_dragMode = End;
        m_dragStartX = x;
        m_dragOriginEnd = m_endTime;
        qDebug() << log;
    };

    if (dS <= kHandleReach && dE > kHandleReach) {
        grabStart("[VideoTimelineWidget] Drag START");
    } else if (dS <= kHandleReach && dE <= kHandleReach) {
        // With a narrow range both handles are in reach. The nearer one wins and a tie goes to the
        // start: with handles at 100 and 110, a press at 107 takes the end, one at 105 the start.
        if (dE < dS)
            grabEnd("[VideoTimelineWidget] Drag END (closer)");
        else
            grabStart("[VideoTimelineWidget] Drag START (closer)");
    } else if (dE <= kHandleReach) {
        grabEnd("[VideoTimelineWidget] Drag END");
    } else if (x > startX && x < endX) {
        m_dragMode = Both;
        m_dragStartX = x;
        m_dragOriginStart = m_startTime;
        m_dragOriginEnd = m_endTime;
        qDebug() << "[VideoTimelineWidget] Drag BOTH";
    }
}

void VideoTimelineWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_dragMode != None) {
        m_dragMode = None;
        setCursor(Qt::ArrowCursor);
    }
}

// Qt sends this in place of the second press. The base version would call mousePressEvent; without
// it a double-click starts no drag.
void VideoTimelineWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const double t = xToTime(event->position().toPoint().x());
    if (t >= m_startTime && t <= m_endTime) {
        qDebug() << "[VideoTimelineWidget] Double-click play request at:" << t;
        emit playTimeRequested(t);
    }
}

void VideoTimelineWidget::updateHoverCursor(const QPoint &pos)
{
    if (!inBand(pos.y())) {
        setCursor(Qt::ArrowCursor);
        m_handleHovered = false;
        update();
        return;
    }
    const int startX = timeToX(m_startTime);
    const int endX = timeToX(m_endTime);
    const int dS = std::abs(pos.x() - startX);
    const int dE = std::abs(pos.x() - endX);
    if (dS <= kHandleReach || dE <= kHandleReach) {
        setCursor(Qt::SizeHorCursor);
        m_handleHovered = true;
        m_hoveredHandleTime = dS <= kHandleReach ? m_startTime : m_endTime;
        update();
    } else if (pos.x() > startX && pos.x() < endX) {
        setCursor(Qt::SizeAllCursor);
    } else {
        setCursor(Qt::ArrowCursor);
        m_handleHovered = false;
        update();
    }
}

void VideoTimelineWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == None) {
        updateHoverCursor(pos);
        if (inBand(pos.y())) {
            const double t = xToTime(pos.x());
            if (t >= 0 && t <= m_duration)
                emit currentTimeHovered(t);
        }
        return;
    }

    const double w = trackWidth();
    // On a 1000 px track at zoom 2 in a 100 s file, 40 px are 2 s.
    const double dt = (pos.x() - m_dragStartX) / (w * m_zoom) * m_duration;
    double hovered = 0.0;
    switch (m_dragMode) {
    case Start: {
        // The limit at 0 is applied last, so the start cannot become negative even when the end is
        // below 0.5 s.
        const double candidate = std::max(0.0, std::min(m_dragOriginStart + dt, m_endTime - kMinDragLength));
        if (std::abs(candidate - m_startTime) <= kDragThreshold)
            return;
        m_startTime = candidate;
        if (timeToX(candidate) < 30 && m_zoom > 1) {
            // Near the left edge the view follows the handle, which then lands at x = 60, margin
            // included, unless clamping stops it.
            m_scrollOffset = candidate / m_duration * (w * m_zoom) - 50;
            clampScrollOffset();
        }
        hovered = m_startTime;
        break;
    }
    case End: {
        const double candidate = std::max(std::min(m_dragOriginEnd + dt, m_duration), m_startTime + kMinDragLength);
        if (std::abs(candidate - m_endTime) <= kDragThreshold)
            return;
        m_endTime = candidate;
        if (timeToX(candidate) > width() - 30 && m_zoom > 1) {
            // Mirror of the start case: the handle lands 60 px before the widget's right edge.
            m_scrollOffset = candidate / m_duration * (w * m_zoom) - w + 50;
            clampScrollOffset();
        }
        hovered = m_endTime;
        break;
    }
    case Both: {
        // The length comes from the original range, so hitting an end of the file does not shorten
        // it. In a 10 s file, 2 to 6 moved by -3 gives 0 to 4.
        const double length = m_dragOriginEnd - m_dragOriginStart;
        double s = m_dragOriginStart + dt;
        double e = m_dragOriginEnd + dt;
        if (s < 0) {
            s = 0;
            e = length;
        } else if (e > m_duration) {
            e = m_duration;
            s = m_duration - length;
        }
        if (std::abs(s - m_startTime) <= kDragThreshold && std::abs(e - m_endTime) <= kDragThreshold)
            return;
        m_startTime = s;
        m_endTime = e;
        hovered = m_startTime;
        break;
    }
    case None:
        return;
    }
    update();
    emit trimRangeChanged(m_startTime, m_endTime);
    emit currentTimeHovered(hovered);
}

void VideoTimelineWidget::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    if (!(event->modifiers() & Qt::ControlModifier)) {
        if (m_zoom > 1) {
            m_scrollOffset -= dy * 0.5;
            clampScrollOffset();
            update();
        }
        event->accept();
        return;
    }

    double limit = m_maxZoom;
    const double kept = m_endTime - m_startTime;
    // Zooming in stops once the kept range would fill 95 % of the track. Keeping 20 of 100 s gives
    // 0.95 / 0.2 = 4.75; keeping 5 s gives 19, which m_maxZoom holds at 10.
    if (kept > 0 && m_duration > 0)
        limit = std::min(limit, 0.95 / (kept / m_duration));
    const double oldZoom = m_zoom;
    if (dy > 0) {
        const double wanted = m_zoom * m_zoomStep;
        m_zoom = std::min(wanted, limit);
        if (wanted > limit && std::abs(m_zoom - limit) < 0.001)
            qDebug() << "[VideoTimelineWidget] Max zoom reached for current selection (selection fills viewport)";
    } else if (dy < 0) {
        m_zoom = std::max(m_minZoom, m_zoom / m_zoomStep);
    }
    if (std::abs(m_zoom - oldZoom) > 1e-6) {
        const double w = trackWidth();
        // Centres the kept range. For 40 to 60 of 100 s on a 1000 px track at zoom 2, its middle
        // lies at 1000 px and the offset becomes 500.
        if (m_duration > 0)
            m_scrollOffset = (m_startTime + m_endTime) / m_duration * w * m_zoom * 0.5 - w * 0.5;
        clampScrollOffset();
        qDebug().noquote() << "[VideoTimelineWidget] Zoom:" << QStringLiteral("%1%").arg(qRound(m_zoom * 100))
                           << "ScrollOffset:" << m_scrollOffset;
        update();
    }
    event->accept();
}

void VideoTimelineWidget::keyPressEvent(QKeyEvent *event)
{
    const double step = (event->modifiers() & Qt::ShiftModifier) ? m_keyStepLarge : m_keyStep;
    const bool both = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    double d = 0.0;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Comma:
        d = -step;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Period:
        d = step;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }

    // Left and Right move the start, with Ctrl the end too. A start that gets too near pushes the
    // end ahead: 4.95 to 5 with a step of 0.1 becomes 5.05 to 5.15 in a longer file.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const double s = std::max(0.0, std::min(m_startTime + d, m_duration - kMinKeyLength));
        const double e = std::max(std::min(m_endTime + (both ? d : 0.0), m_duration), s + kMinKeyLength);
        // In a file shorter than 0.1 s the minimum length reaches past the end, so both values are
        // limited to the duration again.
        m_startTime = std::max(0.0, std::min(s, m_duration));
        m_endTime = std::max(std::min(e, m_duration), m_startTime);
        update();
        emit trimRangeChanged(m_startTime, m_endTime);
        emit currentTimeHovered(s);
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const double s = std::max(0.0, std::min(m_startTime + (both ? d : 0.0), m_duration - kMinKeyLength));
        const double e = std::max(std::min(m_endTime + d, m_duration), s + kMinKeyLength);
        setTrimRange(s, e);
        emit currentTimeHovered(e);
    } else {
        // Comma and Period leave the range alone and only report a time one step from the start.
        emit currentTimeHovered(std::max(0.0, std::min(m_startTime + d, m_duration)));
    }
    event->accept();
}

void VideoTimelineWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
    m_resizeTimer->start();
}
