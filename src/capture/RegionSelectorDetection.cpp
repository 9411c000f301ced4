// RegionSelector: detection of the window or element under the cursor.
#include "capture/RegionSelector.h"

#include "detection/FrameworkProfiler.h"
#include "detection/WindowDetector.h"

#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// Finds the window or element under the pointer and keeps the highlight in step with it. Pointer
// moves restart a debounce timer; its timeout answers from a small cache of earlier results where
// it can, and otherwise queries the detector on a worker thread. The finished query replaces the
// hierarchy, is remembered in the cache, and starts another round if the pointer has moved on.
// Positions and rectangles are held in the selector's frame, so they are mapped to global
// coordinates for the detector and back afterwards. m_detectionInFlight and m_pendingTasks keep a
// second query from starting while one is running.
constexpr qint64 kCacheLifetimeMs = 300000;
constexpr int kCacheCapacity = 40;

// The int cast truncates toward zero, so the half is added with the sign of the value: 2.5 gives 3
// and -2.5 gives -3.
int roundHalfAway(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}
} // namespace

// Seeds the highlight before any query has run. When this is called ahead of startSelection, the
// rectangles are still global logical ones, and startSelection maps them into the frame.
void RegionSelector::setInitialHierarchy(const QList<WindowInfo> &hierarchy)
{
    m_hierarchy = hierarchy;
    if (hierarchy.isEmpty())
        return;
    m_hierarchyIndex = 0;
    m_highlightRect = hierarchy.first().rect;
    m_hasHighlight = true;
    m_repaintRect = m_highlightRect;
    updateHoverInfo();
}

void RegionSelector::startFirstDetection()
{
    if (m_purpose == 1 && !m_detectionEnabled) {
        qDebug() << "[Recording] UI element detection disabled by settings";
        return;
    }
    m_detectionPos = cursorInFrame();
    m_lastScheduledPos = m_detectionPos;
    // Precaching waits for the next turn of the event loop, so the caller finishes first; with
    // this as context, the call is dropped if the selector is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        const double ratio = screen() ? screen()->devicePixelRatio() : 1.0;
        WindowDetector::PrecacheAll(ratio, quint64(window()->winId()), QCursor::pos(), m_backgroundPool);
    });
    m_debounceTimer->start();
    qDebug() << "[Preload] Starting first detection immediately";
}

void RegionSelector::scheduleDetectionOnMove(const QPoint &cursor)
{
    if (m_uiDetectionMode == 0 || !m_detectionEnabled)
        return;
    m_detectionPos = cursor;
    const int distance = (cursor - m_lastScheduledPos).manhattanLength();
    // A move of 8 or more in Manhattan distance, such as (5,3), restarts the timer even if it is
    // running. Smaller moves only update m_detectionPos, which the pending timeout will read,
    // unless nothing is pending or in flight.
    if (distance >= 8 || (!m_detectionInFlight && !m_debounceTimer->isActive())) {
        m_lastScheduledPos = cursor;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 gap = now - m_lastScheduleTime;
        m_lastScheduleTime = now;
        // The faster schedules follow each other, the shorter the wait: 30 ms after the previous
        // one the timer fires on the next event loop turn, after 70 ms it waits 2 ms, and after a
        // longer pause 8 ms.
        m_debounceTimer->setInterval(gap < 50 ? 0 : (gap < 100 ? 2 : 8));
        m_debounceTimer->start();
    }
}

double RegionSelector::detectionRatioAt(const QPoint &point) const
{
    if (QScreen *s = QGuiApplication::screenAt(m_frame.toGlobal(point)))
        return s->devicePixelRatio();
    return devicePixelRatioF();
}

// A remembered answer holds only while the point is still on its innermost element (or
// window): neighbouring controls are often closer together than the radius. An element larger
// than a control is a container that was hit between its children, and says nothing about
// its other points.
bool RegionSelector::cachedAnswerHolds(const DetectionCacheEntry &entry, const QPoint &point)
{
    if (entry.hierarchy.isEmpty())
        return false;
    const WindowInfo &innermost = entry.hierarchy.first();
    if (!innermost.rect.contains(point))
        return false;
    // A plain window holds at any size; only UI elements are limited by area. The cast comes
    // before the multiplication so that the area is computed in 64 bits.
    return !innermost.isUIElement
        || qint64(innermost.rect.width()) * innermost.rect.height() <= DetectionStrategy().smallAreaThreshold;
}

// Returns the oldest entry that fits, not the nearest. The pointer leads into m_detectionCache, so
// it must be used before the cache is changed.
const RegionSelector::DetectionCacheEntry *RegionSelector::findCacheEntry(const QPoint &point, qint64 now) const
{
    for (const DetectionCacheEntry &entry : m_detectionCache) {
        // With radius 60, an entry at (100,100) is considered for (130,125), at distance 55, but
        // not for (140,125), at 65.
        if (now - entry.timestampMs < kCacheLifetimeMs && (point - entry.point).manhattanLength() <= entry.radius
            && cachedAnswerHolds(entry, point))
            return &entry;
    }
    return nullptr;
}

// Entries are appended in time order, so the first one is the oldest and is dropped when a 41st
// arrives.
void RegionSelector::insertCacheEntry(const DetectionCacheEntry &entry)
{
    m_detectionCache.append(entry);
    if (m_detectionCache.size() > kCacheCapacity)
        m_detectionCache.removeFirst();
}

// Shows a cached or quick answer. If its size and innermost rectangle match the current hierarchy,
// the chosen level is kept; otherwise the choice returns to the innermost.
void RegionSelector::applyAnswer(const QList<WindowInfo> &answer)
{
    const bool changed = answer.size() != m_hierarchy.size()
        || (!answer.isEmpty() && !m_hierarchy.isEmpty() && answer.first().rect != m_hierarchy.first().rect);
    m_hierarchy = answer;
    if (changed || m_hierarchyIndex < 0 || m_hierarchyIndex >= m_hierarchy.size())
        m_hierarchyIndex = 0;
    m_highlightRect = answer.isEmpty() ? QRect() : m_hierarchy.at(m_hierarchyIndex).rect;
    m_hasHighlight = !answer.isEmpty();
    // An empty list has just had its index set to 0 by the range check above, so -1 has to be set
    // after it.
    if (answer.isEmpty())
        m_hierarchyIndex = -1;
    if (changed) {
        m_repaintRect = m_highlightRect;
        updateHoverInfo();
    }
}

void RegionSelector::onDetectionDebounceTimeout()
{
    if (m_isClosing || !m_detectionEnabled || m_state != StateIdle)
        return;
    const int mode = uiDetectionMode();
    if (mode == 0 || m_detectionInFlight)
        return;
    m_detectionInFlight = true;

    m_detectionRatio = detectionRatioAt(m_detectionPos);

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (const DetectionCacheEntry *hit = findCacheEntry(m_detectionPos, now)) {
        applyAnswer(hit->hierarchy);
        m_detectionInFlight = false;
        return;
    }

    // The detector works in global logical coordinates; its answers come back into the frame.
    const QPoint asked = m_frame.toGlobal(m_detectionPos);
    // A tree the detector already holds gives a provisional highlight at once; the full query
    // below still runs and has the last word.
    if (mode != int(UIDetectionMode::WindowOnly) && WindowDetector::hasCachedTreeAt(asked, m_detectionRatio)) {
        const QList<WindowInfo> quick = framed(WindowDetector::getQuickUIAHierarchyAt(asked, m_detectionRatio), asked);
        if (!quick.isEmpty())
            applyAnswer(quick);
    }

    if (m_pendingTasks.load() < 1) {
        ++m_pendingTasks;
        const QPoint point = asked;
        // m_detectionPos may follow the pointer while the worker runs, so the point asked about is
        // kept separately for framing and caching the answer.
        m_queriedPos = m_detectionPos;
        const double ratio = m_detectionRatio;
        const quint64 self = quint64(window()->winId());
        const auto detectionMode = UIDetectionMode(mode);
        const auto cancel = m_cancelFlag;
        // The worker gets copies and never touches the selector; the window id is read beforehand
        // on this thread. An exception ends as an empty list, which onDetectionFinished treats as
        // nothing found.
        m_detectionWatcher->setFuture(QtConcurrent::run(m_realtimePool, [point, ratio, self, detectionMode, cancel] {
            try {
                return WindowDetector::getHierarchyAt(point, ratio, self, detectionMode, cancel);
            } catch (const std::exception &e) {
                qWarning() << "[AsyncDetect] Exception during detection:" << e.what();
            } catch (...) {
                qWarning() << "[AsyncDetect] Unknown exception during detection";
            }
            return QList<WindowInfo>();
        }));
    } else {
        m_detectionInFlight = false;
    }
}

void RegionSelector::onDetectionFinished()
{
    // Both are reset before the early returns; otherwise an answer arriving in another state would
    // block later queries.
    m_detectionInFlight = false;
    --m_pendingTasks;
    if (m_isClosing || !m_detectionEnabled || m_state != StateIdle)
        return;
    const QFuture<QList<WindowInfo>> future = m_detectionWatcher->future();
    if (future.isCanceled() || future.resultCount() < 1)
        return;
    const QList<WindowInfo> answer = framed(future.resultAt(0), m_frame.toGlobal(m_queriedPos));
    const QRect oldHighlight = m_highlightRect;
    const bool hadHighlight = m_hasHighlight;

    if (!answer.isEmpty()) {
        bool changed = true;
        if (answer.size() == m_hierarchy.size() && !m_hierarchy.isEmpty()) {
            // At ratio 1.25 the tolerance is 5: an innermost rectangle shifted by 5 counts as the
            // same and keeps the chosen level, while a shift of 6 resets it. It never falls below
            // 3.
            const int tolerance = std::max(3, roundHalfAway(4 * m_detectionRatio));
            const QRect a = answer.first().rect;
            const QRect b = m_hierarchy.first().rect;
            changed = std::abs(a.x() - b.x()) > tolerance || std::abs(a.y() - b.y()) > tolerance
                || std::abs(a.width() - b.width()) > tolerance || std::abs(a.height() - b.height()) > tolerance;
        }
        m_hierarchy = answer;
        if (changed || m_hierarchyIndex < 0 || m_hierarchyIndex >= m_hierarchy.size())
            m_hierarchyIndex = 0;
        m_highlightRect = m_hierarchy.at(m_hierarchyIndex).rect;
        m_hasHighlight = true;
        // The answer belongs to the point it was asked for; the detection point has followed
        // the pointer meanwhile.
        insertCacheEntry(DetectionCacheEntry{m_queriedPos, answer, QDateTime::currentMSecsSinceEpoch(), 60});
        // A shift within the tolerance still moves the highlight, so the rectangle itself is
        // compared as well.
        if (changed || m_highlightRect != oldHighlight) {
            m_repaintRect = m_highlightRect;
            updateHoverInfo();
        }
        if (!m_isClosing && m_detectionEnabled && m_state == StateIdle) {
            const QPoint cursor = cursorInFrame();
            // The pointer moved during the query, so its present position is asked about after a
            // short delay.
            if (cursor != m_queriedPos) {
                m_detectionPos = cursor;
                m_lastScheduledPos = cursor;
                m_debounceTimer->setInterval(5);
                m_debounceTimer->start();
            }
        }
    } else {
        // Empty answers are not cached, so the same spot is queried again next time.
        m_hasHighlight = false;
        m_hierarchy.clear();
        m_hierarchyIndex = -1;
        m_highlightRect = QRect();
        if (hadHighlight) {
            m_repaintRect = QRect();
            updateHoverInfo();
        }
    }
}

void RegionSelector::cleanupExpiredCache()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto before = m_detectionCache.size();
    // remove_if keeps the remaining entries in order, which insertCacheEntry relies on to drop the
    // oldest.
    m_detectionCache.erase(std::remove_if(m_detectionCache.begin(), m_detectionCache.end(),
                                          [now](const DetectionCacheEntry &e) { return now - e.timestampMs > kCacheLifetimeMs; }),
                           m_detectionCache.end());
    const auto removed = before - m_detectionCache.size();
    if (removed > 0)
        qDebug() << "[Cache] Cleared" << removed << "expired entries";
    WindowDetector::cleanupExpiredWPFCache();
}

void RegionSelector::scheduleDetectionRepaint(QRect newGlobalRect)
{
    m_repaintRect = newGlobalRect;
    updateHoverInfo();
}
