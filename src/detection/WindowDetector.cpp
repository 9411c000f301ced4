/*
 * Answers which windows and UI elements lie under a desktop point. A query converts the point to
 * device pixels, picks a top-level window, walks down its children and turns that path into a list
 * from the inside out. If elements are wanted and the safety checks allow it, they come from a
 * cached tree or else from a query on the accessibility executor, and go in front of the native
 * windows. A generation counter lets a newer element query make older ones give up. Activity,
 * recent windows and test hooks are process-wide state, guarded by atomics or their own mutexes.
 */
#include "detection/WindowDetector.h"

#include "detection/ElementBackend.h"
#include "detection/ElementTreeCache.h"
#include "detection/FrameworkProfiler.h"
#include "detection/UIAExecutor.h"
#include "detection/UiaSafetyChecks.h"
#include "platform/WindowTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Raised by each element query. One that finds a different number later has been overtaken and
// returns an empty list.
std::atomic<quint64> s_detectionGeneration{0};
std::atomic<qint64> s_lastActivityTime{0};
std::atomic<bool> s_idleSlimmed{false};
QMutex s_recentWindowsMutex;
QHash<quint64, qint64> s_recentWindows;

QMutex s_hooksMutex;
std::function<qint64()> s_clock;
qint64 s_ownPid = 0;

QMutex s_backendMutex;
std::shared_ptr<ElementBackend> s_elementBackend;

constexpr qint64 kRecentWindowLifetimeMs = 300000;
constexpr int kMaxTopLevelWalk = 512;
constexpr int kMaxDescent = 30;
constexpr int kMaxChain = 50;

// The replacement clock runs while the mutex is held, so it must not call back into anything that
// reads or sets the hooks, or it would deadlock.
qint64 now()
{
    QMutexLocker lock(&s_hooksMutex);
    return s_clock ? s_clock() : QDateTime::currentMSecsSinceEpoch();
}

// An element query that answered nothing this close to the executor's time-out timed out.
constexpr qint64 kTimeoutMarginMs = 100;

qint64 ownPid()
{
    QMutexLocker lock(&s_hooksMutex);
    return s_ownPid ? s_ownPid : QCoreApplication::applicationPid();
}

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. A bare int cast cuts towards zero, hence
// the separate negative case for screens left of or above the origin.
int nearest(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}

// Half-open test, as for the window under a point.
bool containsHalfOpen(const QRect &r, const QPoint &p)
{
    return p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height();
}

// Without a QGuiApplication there are no screens to ask, so the origin falls back to (0, 0).
QPoint screenOriginAt(const QPoint &point)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPoint(0, 0);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen && screen->geometry().contains(point))
            return screen->geometry().topLeft();
    }
    return QPoint(0, 0);
}

// A null flag means the caller cannot cancel.
bool cancelled(const WindowDetector::CancelFlag &cancel)
{
    return cancel && cancel->load();
}

} // namespace

qint64 detectionNow()
{
    return now();
}

qint64 detectionOwnPid()
{
    return ownPid();
}

QPoint detectionScreenOrigin(const QPoint &point)
{
    return screenOriginAt(point);
}

// A record exactly 300000 ms old is already removed here. The count stored in `before` is taken
// under the same lock as the removal, so the two numbers belong together.
int removeOldRecentWindows(qint64 nowMs, int *before)
{
    QMutexLocker lock(&s_recentWindowsMutex);
    if (before)
        *before = int(s_recentWindows.size());
    int removed = 0;
    for (auto it = s_recentWindows.begin(); it != s_recentWindows.end();) {
        if (nowMs - it.value() >= kRecentWindowLifetimeMs) {
            it = s_recentWindows.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void markIdleSlimmed()
{
    s_idleSlimmed.store(true);
}

void WindowDetector::clearElementTreeCacheForTesting()
{
    QMutexLocker lock(&wpfCacheMutex());
    wpfCache().clear();
}

// Creates the default backend on first use. Callers get a shared pointer, so a query in progress
// keeps its backend alive when setInstance puts in another.
std::shared_ptr<ElementBackend> ElementBackend::instance()
{
    QMutexLocker lock(&s_backendMutex);
    if (!s_elementBackend)
        s_elementBackend = std::make_shared<AccessibleElementBackend>();
    return s_elementBackend;
}

// Setting a null backend makes the next instance() call create the default one again.
void ElementBackend::setInstance(std::shared_ptr<ElementBackend> backend)
{
    QMutexLocker lock(&s_backendMutex);
    s_elementBackend = std::move(backend);
}

// Only the distance from the screen's origin is scaled. With origin x 1920 and dpr 1.5, logical x
// 2020 becomes 100 * 1.5 + 1920 = 2070.
QPoint WindowDetector::toPhysicalPoint(const QPoint &logical, double dpr, const QPoint &origin)
{
    return QPoint(nearest((logical.x() - origin.x()) * dpr + origin.x()),
                  nearest((logical.y() - origin.y()) * dpr + origin.y()));
}

// Undoes toPhysicalPoint for the position, 2070 going back to 2020. Width and height are rounded
// on their own, so the right edge can differ by a pixel from a separately converted corner. A dpr
// of zero or less counts as 1, which also avoids the division by zero.
QRect WindowDetector::toLogicalRect(const QRect &physical, double dpr, const QPoint &origin)
{
    if (dpr <= 0)
        dpr = 1.0;
    return QRect(nearest((physical.x() - origin.x()) / dpr + origin.x()),
                 nearest((physical.y() - origin.y()) / dpr + origin.y()), nearest(physical.width() / dpr),
                 nearest(physical.height() / dpr));
}

QList<WindowInfo> WindowDetector::getHierarchyAt(const QPoint &point, double dpr, quint64 lookThrough,
                                                 UIDetectionMode mode, const CancelFlag &cancel)
{
    if (mode == UIDetectionMode::None)
        return {};
    // Comes before the cancel test, so even a query cancelled at once counts as activity, whereas
    // mode None does not.
    noteActivity();
    if (cancelled(cancel))
        return {};
    if (dpr <= 0)
        dpr = 1.0;

    // Only element queries take a new generation. A WindowOnly query neither overtakes others nor
    // becomes stale.
    const bool elementMode = mode == UIDetectionMode::ElementOnly || mode == UIDetectionMode::Hybrid;
    quint64 generation = 0;
    if (elementMode)
        generation = ++s_detectionGeneration;
    auto stale = [&] { return elementMode && s_detectionGeneration.load() != generation; };

    const QPoint origin = screenOriginAt(point);
    const QPoint p = toPhysicalPoint(point, dpr, origin);
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    const qint64 selfPid = ownPid();

    QList<TopLevelWindow> tops;
    try {
        tops = tree->topLevelWindows();
    } catch (const std::exception &e) {
        qWarning() << "[WindowDetector] Exception in WindowFromPoint:" << e.what();
        return {};
    } catch (...) {
        qWarning() << "[WindowDetector] Unknown exception in WindowFromPoint";
        return {};
    }
    if (tops.size() > kMaxTopLevelWalk)
        tops.resize(kMaxTopLevelWalk);

    // The top window under the point.
    const auto topAt = std::find_if(tops.cbegin(), tops.cend(),
                                    [&](const TopLevelWindow &t) { return containsHalfOpen(t.frameRect, p); });
    // The first match wins, so the order of the list from topLevelWindows decides which of several
    // overlapping windows is taken.
    if (topAt == tops.cend())
        return {};
    TopLevelWindow w = *topAt;
    // A window is ours by its id or by its process. The process test needs a known id, as 0 stands
    // for an unknown owner.
    const bool ownOverlay = (lookThrough != 0 && w.id == lookThrough) || (w.pid != 0 && w.pid == selfPid);
    if (ownOverlay) {
        // Look through our own windows: the first window of another kind below the point.
        const auto below = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) {
            if (lookThrough != 0 && t.id == lookThrough)
                return false;
            if (t.pid != 0 && t.pid == selfPid)
                return false;
            return containsHalfOpen(t.frameRect, p);
        });
        // With nothing behind our own window, ElementOnly goes on with that window while the other
        // modes report nothing.
        if (below != tops.cend())
            w = *below;
        else if (mode != UIDetectionMode::ElementOnly)
            return {};
    }
    if (cancelled(cancel))
        return {};

    if (elementMode)
        recordRecentWindow(w.id);

    // The innermost window at the point inside the top-level window. A point on a window
    // manager's frame (title bar, border) is on the frame alone.
    const bool onClient = containsHalfOpen(w.clientRect, p);
    QList<ChildWindow> path;
    try {
        quint64 current = onClient ? w.id : 0;
        // Goes one level down per round. The depth limit and the test for a child that names
        // itself as its own parent keep a malformed tree from looping for ever.
        for (int depth = 0; current != 0 && depth < kMaxDescent; ++depth) {
            // The child under the point, as a window is found under a point: half-open, so
            // that of two adjacent children the one that starts at the point takes it.
            const QList<ChildWindow> kids = tree->children(current);
            const auto hit = std::find_if(kids.cbegin(), kids.cend(),
                                          [&](const ChildWindow &c) { return containsHalfOpen(c.rect, p); });
            if (hit == kids.cend() || hit->id == current)
                break;
            path.append(*hit);
            current = hit->id;
        }
    } catch (const std::exception &e) {
        // The levels found before the exception stay in `path`, and the query goes on with them.
        qWarning() << "[WindowDetector] Exception in FindSmallestChildWindowAtPoint:" << e.what();
    } catch (...) {
        qWarning() << "[WindowDetector] Unknown exception in FindSmallestChildWindowAtPoint";
    }
    if (cancelled(cancel))
        return {};

    // The chain from the target out to the top-level window; a window manager's frame around
    // a client is its outermost parent.
    struct Link
    {
        quint64 id;
        QRect rect;
        quint64 textOf;
    };
    // Runs from the inside out: with a path of A then B, the order is B, A, the client area, the
    // frame.
    QList<Link> chain;
    for (auto it = path.crbegin(); it != path.crend(); ++it)
        chain.append(Link{it->id, it->rect, it->id});
    if (onClient)
        chain.append(Link{w.id, w.clientRect, w.id});
    // The frame is a link of its own when it differs from the client area or the point lies on it.
    // The same window id can therefore appear twice, with two rectangles.
    if (w.frameRect != w.clientRect || !onClient)
        chain.append(Link{w.id, w.frameRect, w.id});
    if (chain.size() > kMaxChain)
        chain.resize(kMaxChain);

    QList<WindowInfo> result;
    for (const Link &link : std::as_const(chain)) {
        const QRect logical = toLogicalRect(link.rect, dpr, origin);
        // Sizes are judged after conversion. At dpr 1.5 a strip 3 device pixels wide becomes 2 and
        // is dropped, while one of 4 becomes 3 and stays.
        if (logical.width() < 3 || logical.height() < 3)
            continue;
        const WindowText text = tree->text(link.textOf);
        WindowInfo info;
        info.hwnd = link.id;
        info.rect = logical;
        info.deviceRect = link.rect;
        info.title = text.title.left(255);
        info.className = text.className.left(255);
        result.append(info);
    }

    if (mode == UIDetectionMode::WindowOnly)
        return result;
    if (w.pid != 0 && w.pid == selfPid) {
        qDebug() << "[WindowDetector] Target window belongs to current process, skipping UI Automation";
        return result;
    }
    // Uses the process id already at hand, and the same clock that failures are recorded with.
    if (uiaSafetySkip(w.id, w.pid, tree->text(w.id).className, now())) {
        qDebug() << "[WindowDetector] UIA safety check failed, degrading to WindowOnly for this window";
        return result;
    }
    // An overtaken query drops even the native windows it has found, so that its caller gets no
    // outdated answer.
    if (stale())
        return {};

    DetectionStrategy strategy;
    try {
        FrameworkProfiler &profiler = FrameworkProfiler::instance();
        strategy = profiler.getStrategy(profiler.identify(w.id));
    } catch (...) {
        // `strategy` keeps its default values when profiling throws, and the query carries on.
        qDebug() << "[WindowDetector] Exception during framework identification, using default strategy";
    }

    // The element tree of the window, when its framework keeps one.
    if (strategy.enableTreeCache) {
        const quint64 root = w.id;
        const qint64 t = now();
        bool build = false;
        // Held while the entry is judged and searched. Each way out of this block releases it, so
        // the slow element query further down never runs under the cache lock.
        QMutexLocker lock(&wpfCacheMutex());
        QHash<quint64, WPFCacheEntry> &cache = wpfCache();
        auto it = cache.find(root);
        if (it != cache.end() && it->building) {
            // A build marker younger than this is left alone, and the query falls through to
            // asking directly. An older one is taken as a build that never finished and is
            // replaced.
            if (t - it->createdAt > 8000) {
                cache.erase(it);
                build = true;
            }
        } else if (it != cache.end() && it->elements.isEmpty()) {
            cache.erase(it);
            build = true;
        } else if (it != cache.end() && t - it->createdAt >= strategy.cacheTtlMs && !wpfWindowUnchanged(*tree, *it)) {
            // The window is compared only once the lifetime has run out, so an old tree of an
            // unchanged window stays in use.
            cache.erase(it);
            build = true;
        } else if (it != cache.end()) {
            QList<WindowInfo> hits;
            for (const WindowInfo &e : std::as_const(it->elements)) {
                if (e.rect.contains(p)) {
                    // Cached rectangles are in device pixels, so they are tested against `p`. The
                    // hit is a copy, which leaves the cached element unconverted.
                    WindowInfo hit = e;
                    hit.rect = toLogicalRect(e.rect, dpr, origin);
                    hit.deviceRect = e.rect;
                    hits.append(hit);
                    if (hits.size() >= 16)
                        break;
                }
            }
            if (hits.isEmpty()) {
                // Nothing contained the point exactly, so a second pass accepts near misses. The
                // margin is 2 pixels at dpr 1 and nearest(3.0) = 3 at dpr 1.5.
                const int d = std::max(2, nearest(2 * dpr));
                for (const WindowInfo &e : std::as_const(it->elements)) {
                    if (e.rect.adjusted(-d, -d, d, d).contains(p)) {
                        WindowInfo hit = e;
                        hit.rect = toLogicalRect(e.rect, dpr, origin);
                        hit.deviceRect = e.rect;
                        hits.append(hit);
                        if (hits.size() >= 16)
                            break;
                    }
                }
            }
            if (!hits.isEmpty()) {
                it->lastAccessTime = t;
                // A hit restarts the lifetime, so a tree in steady use does not expire. The hits
                // are returned alone, without the native windows in `result`.
                it->createdAt = t;
                ++it->hitCount;
                lock.unlock();
                return cancelled(cancel) ? QList<WindowInfo>() : hits;
            }
        } else {
            build = true;
        }
        if (build) {
            // The marker goes in under the same lock that found the tree missing, so a second
            // query sees a build under way and starts none. Its time is the start of the build,
            // from which the 8000 ms are counted.
            WPFCacheEntry marker;
            marker.rootWindow = root;
            marker.building = true;
            marker.createdAt = t;
            cache.insert(root, marker);
            lock.unlock();
            const double ratio = dpr;
            (void)QtConcurrent::run([root, ratio, strategy] { CacheBuild(root, ratio, strategy); });
        }
    }

    if (mode == UIDetectionMode::Hybrid && result.isEmpty())
        return result;
    if (stale())
        return {};
    // The innermost child is asked, or the top-level window when the path is empty. Either may
    // have closed since the windows were listed, hence the test that follows.
    const quint64 target = path.isEmpty() ? w.id : path.last().id;
    if (!tree->exists(w.id) || !tree->exists(target))
        return result;

    // Other programs are asked on the accessibility worker alone; the newest query runs first.
    QList<UIElementInfo> elements;
    UIAExecutor &executor = UIAExecutor::instance();
    // A query that has to wait for the accessibility connection to be made is slow through
    // our own start; its time-out says nothing about the program.
    const bool connected = AccessibilityStarted();
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        const std::shared_ptr<ElementBackend> backend = ElementBackend::instance();
        ElementQuery query;
        query.target = target;
        query.topLevel = w.id;
        query.point = p;
        query.dpr = dpr;
        query.origin = origin;
        query.strategy = strategy;
        query.cancel = cancel;
        // The job holds its own copies of the backend pointer and the query, so it does not depend
        // on this function's local variables.
        elements = executor.runSync([backend, query] { return backend->elementsAt(query); }, UIATaskPriority::High);
    } catch (const std::exception &e) {
        qWarning() << "[WindowDetector] Exception in CollectUIAutomationElementsFromWindow:" << e.what();
        // An exception counts against the target's process just as a time-out does, and the native
        // windows are still returned.
        uiaRecordFailure(w.pid, now());
        return result;
    } catch (...) {
        qWarning() << "[WindowDetector] Unknown exception in CollectUIAutomationElementsFromWindow";
        uiaRecordFailure(w.pid, now());
        return result;
    }
    // An empty answer alone is no failure, as a window may have no elements; it must also have
    // taken nearly the whole time-out. With a time-out of 1000 ms, an empty list after 50 ms is
    // accepted and one after 900 ms is counted.
    if (elements.isEmpty() && elapsed.elapsed() >= executor.timeout().count() - kTimeoutMarginMs) {
        if (!connected) {
            qInfo() << "[WindowDetector] UIA call timed out while the accessibility connection was being made;"
                       " not counted against the target window";
            return result;
        }
        qWarning() << "[WindowDetector] UIA call likely timed out, recording failure for target window";
        uiaRecordFailure(w.pid, now());
        return result;
    }
    if (stale())
        return {};

    // A snapshot, so that elements are compared with the native windows only and not with elements
    // already put in front.
    const QList<WindowInfo> native = result;
    // Walking backwards while prepending keeps the backend's order: e1, e2 before window w ends as
    // e1, e2, w.
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        const QRect logical = it->rect;
        // An element that covers exactly the same logical rectangle as a native window adds
        // nothing to choose from, and the window's entry is kept.
        const bool duplicate = std::any_of(native.cbegin(), native.cend(),
                                           [&](const WindowInfo &n) { return n.rect == logical; });
        if (duplicate)
            continue;
        WindowInfo info;
        info.rect = logical;
        info.deviceRect = it->deviceRect;
        info.title = it->name;
        info.className = it->className;
        info.isUIElement = true;
        result.prepend(info);
    }
    return result;
}

// Also ends the idle state, so the flag set by markIdleSlimmed lasts only until the next activity.
qint64 WindowDetector::noteActivity()
{
    const qint64 t = now();
    s_lastActivityTime.store(t);
    s_idleSlimmed.store(false);
    return t;
}

qint64 WindowDetector::lastActivityTime()
{
    return s_lastActivityTime.load();
}

bool WindowDetector::idleSlimmed()
{
    return s_idleSlimmed.load();
}

void WindowDetector::recordRecentWindow(quint64 window)
{
    // Callers hand in top-level windows, which are their own roots.
    if (window == 0 || !WindowTree::instance()->exists(window))
        return;
    // The clock is read before the lock is taken, so this mutex is not held while the hooks mutex
    // is.
    const qint64 t = now();
    QMutexLocker lock(&s_recentWindowsMutex);
    s_recentWindows.insert(window, t);
    for (auto it = s_recentWindows.begin(); it != s_recentWindows.end();) {
        if (t - it.value() > kRecentWindowLifetimeMs)
            it = s_recentWindows.erase(it);
        else
            ++it;
    }
    // At most 16 records: the 17th root window pushes out the oldest.
    if (s_recentWindows.size() > 16) {
        // Iterators of a QHash compare by value here, so the minimum is the earliest time. One
        // removal is enough, as a call adds at most one record.
        auto oldest = std::min_element(s_recentWindows.begin(), s_recentWindows.end());
        s_recentWindows.erase(oldest);
    }
}

int WindowDetector::recentWindowCount()
{
    QMutexLocker lock(&s_recentWindowsMutex);
    return int(s_recentWindows.size());
}

// The window must still exist, since its record can outlast it. An age of exactly 300000 ms still
// counts as recent.
bool WindowDetector::isRecentWindow(quint64 window)
{
    if (window == 0 || !WindowTree::instance()->exists(window))
        return false;
    const qint64 t = now();
    QMutexLocker lock(&s_recentWindowsMutex);
    auto it = s_recentWindows.constFind(window);
    return it != s_recentWindows.constEnd() && t - it.value() <= kRecentWindowLifetimeMs;
}

// An empty function brings back the system clock.
void WindowDetector::setClockForTesting(std::function<qint64()> clock)
{
    QMutexLocker lock(&s_hooksMutex);
    s_clock = std::move(clock);
}

// An id of 0 brings back the application's real process id.
void WindowDetector::setOwnProcessIdForTesting(qint64 pid)
{
    QMutexLocker lock(&s_hooksMutex);
    s_ownPid = pid;
}

void WindowDetector::clearRecentWindowsForTesting()
{
    QMutexLocker lock(&s_recentWindowsMutex);
    s_recentWindows.clear();
}
