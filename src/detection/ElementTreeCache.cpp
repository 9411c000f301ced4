/*
 * Keeps a process-wide cache of the element trees of top-level windows, keyed by window id and
 * guarded by one mutex. buildCacheForWindow puts a marker into the cache, has the tree walked in
 * short slices on the accessibility worker, and then replaces the marker with the collected
 * elements or removes it when there are none. PrecacheAll chooses the windows to build ahead of
 * time, and isCacheValid decides whether an entry may still be used. cleanupExpiredWPFCache drops
 * stale and little-used entries and rebuilds used ones before they grow old. Accessibility handles
 * stay with the worker; rectangles and texts are what is copied out.
 */
#include "detection/ElementTreeCache.h"

#include "detection/ElementBackend.h"
#include "detection/UIAExecutor.h"
#include "detection/UiaSafetyChecks.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/WindowTree.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>

namespace {

// A marker of this age no longer keeps another build of the same window from starting.
constexpr qint64 kMarkerAbandonMs = 10000;
// From this age on isCacheValid refuses an entry; the regular cleanup removes an older one only if
// its window has changed or gone.
constexpr qint64 kOldEntryMs = 300000;
// Lies below kOldEntryMs, which leaves a span of 90 seconds in which a cleanup can start the
// rebuild of a used entry.
constexpr qint64 kRefreshAfterMs = 210000;
constexpr qint64 kIdleMs = 600000;
// Markers count towards this number but are not evicted, so the cache can stay above it while
// builds are running.
constexpr int kCacheCap = 30;

// The pointer leads into `tops` and is valid only as long as that list lives unchanged.
const TopLevelWindow *findTop(const QList<TopLevelWindow> &tops, quint64 id)
{
    const auto it = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) { return t.id == id; });
    return it == tops.cend() ? nullptr : &*it;
}

// The top-level window of another program under a native point (our own windows are looked
// through, as the selector's overlay covers everything).
const TopLevelWindow *otherTopAt(const QList<TopLevelWindow> &tops, const QPoint &p)
{
    const qint64 self = detectionOwnPid();
    // The first match in list order wins, so the order of `tops` decides between overlapping
    // windows. A window with an unknown process (pid 0) is not taken for one of ours.
    const auto it = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) {
        return !(t.pid != 0 && t.pid == self) && t.frameRect.contains(p);
    });
    return it == tops.cend() ? nullptr : &*it;
}

// The state of one walk; its handles live and die on the accessibility worker.
struct TreeWalk
{
    // Elements still to be visited; the queue carries over from one slice to the next, so a walk
    // resumes where the last slice stopped.
    std::deque<AccessibleHandle> queue;
    QList<WindowInfo> elements;
    int visited = 0;
    bool started = false;
    bool limitReached = false;
};

// walkSlice itself never returns TimedOut. As the zero value it is what a value-initialised result
// holds, and BuildWPFFullTree ends the walk on it just as on Failed.
enum class SliceResult : int { TimedOut = 0, More, Done, Failed };

// One slice of the walk, about 15 ms, on the worker.
SliceResult walkSlice(TreeWalk &walk, qint64 pid, const QRect &clientRect, int limit, int minSide, bool fast)
{
    AccessibleElements *source = GetCachedAutomation();
    if (!source)
        return SliceResult::Failed;
    // The root is looked up in the first slice only; later slices go on with the queue left in
    // `walk`.
    if (!walk.started) {
        walk.started = true;
        AccessibleHandle root = source->windowElement(pid, clientRect);
        if (!root)
            return SliceResult::Failed;
        walk.queue.push_back(std::move(root));
    }
    QElapsedTimer slice;
    slice.start();
    while (!walk.queue.empty() && walk.visited < limit) {
        // The time is checked between elements, so one slow element can stretch a slice beyond 15
        // ms. More leaves the queue and the visit count ready for the next call.
        if (slice.elapsed() > 15)
            return SliceResult::More;
        AccessibleHandle element = std::move(walk.queue.front());
        walk.queue.pop_front();
        ++walk.visited;
        try {
            WindowInfo info;
            info.isUIElement = true;
            QRect r;
            // The rectangle stays in native pixels here. If it cannot be read it stays empty, and
            // the element is then left out for a positive minSide.
            if (source->extents(element, &r))
                info.rect = r;
            // Fast mode saves two calls for each element; its entries carry no title or class
            // name.
            if (!fast) {
                info.title = source->name(element);
                info.className = source->className(element);
            }
            if (info.rect.width() >= minSide && info.rect.height() >= minSide)
                walk.elements.append(info);
            // Children of elements too small to keep are still walked.
            const QList<AccessibleHandle> kids = source->children(element);
            for (const AccessibleHandle &kid : kids)
                walk.queue.push_back(kid);
        } catch (const std::exception &e) {
            // The walk goes on with the next queued element; only the children not yet queued are
            // lost.
            qWarning() << "[BuildWPFFullTree] Exception during element processing:" << e.what();
        } catch (...) {
            qWarning() << "[BuildWPFFullTree] Unknown exception during element processing";
        }
    }
    // Done covers both ways out of the loop, an empty queue and a used-up limit; this flag lets
    // the caller warn about the second.
    walk.limitReached = walk.visited >= limit;
    return SliceResult::Done;
}

// Stores a finished tree for the root, or removes the root's entry when there is none.
void storeTree(WindowTree &tree, quint64 root, const QList<WindowInfo> &elements)
{
    WPFCacheEntry entry;
    // The window is queried before the mutex is taken, so the lock covers only the change to the
    // cache.
    if (!elements.isEmpty()) {
        entry.elements = elements;
        entry.rootWindow = root;
        entry.createdAt = detectionNow();
        entry.processId = tree.processId(root);
        wpfWindowRect(tree, root, &entry.windowRect);
        entry.windowTitle = wpfWindowTitle(tree, root);
    }
    QMutexLocker lock(&wpfCacheMutex());
    // Removing the entry also takes away the marker of a failed build, so the next attempt need
    // not wait until the marker counts as abandoned.
    if (elements.isEmpty())
        wpfCache().remove(root);
    else
        wpfCache().insert(root, entry);
}

// Identification may throw. The callers here catch that and treat the window as one without a
// usable cache.
DetectionStrategy strategyOf(quint64 window)
{
    FrameworkProfiler &profiler = FrameworkProfiler::instance();
    return profiler.getStrategy(profiler.identify(window));
}

} // namespace

// QMutex is not recursive by default: code that holds it must not call storeTree, CacheBuild,
// buildCacheForWindow, isCacheValid or anything else that locks it again.
QMutex &wpfCacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// Callers hold wpfCacheMutex() for as long as they use the reference or an iterator into it.
QHash<quint64, WPFCacheEntry> &wpfCache()
{
    static QHash<quint64, WPFCacheEntry> cache;
    return cache;
}

bool wpfWindowRect(WindowTree &tree, quint64 window, QRect *rect)
{
    const TopLevelWindow *top = findTop(tree.topLevelWindows(), window);
    if (!top)
        return false;
    *rect = top->frameRect;
    return true;
}

// Titles of 512 characters or more come back empty, just like a missing title. Entries are stored
// and compared through this same function, so both sides follow one rule.
QString wpfWindowTitle(WindowTree &tree, quint64 window)
{
    const QString title = tree.text(window).title;
    return title.size() >= 1 && title.size() <= 511 ? title : QString();
}

// An entry's tree is taken to fit its window only while the window exists with the frame and title
// it had when the tree was stored. Changes inside the window that leave both alone are not
// noticed.
bool wpfWindowUnchanged(WindowTree &tree, const WPFCacheEntry &entry)
{
    QRect rect;
    return entry.rootWindow != 0 && tree.exists(entry.rootWindow) && wpfWindowRect(tree, entry.rootWindow, &rect)
        && rect == entry.windowRect && wpfWindowTitle(tree, entry.rootWindow) == entry.windowTitle;
}

QList<WindowInfo> BuildWPFFullTree(quint64 root, double dpr, const DetectionStrategy &strategy,
                                   const std::shared_ptr<std::atomic<bool>> &cancel)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    const QList<TopLevelWindow> tops = tree->topLevelWindows();
    const TopLevelWindow *top = root ? findTop(tops, root) : nullptr;
    if (!top || top->pid == 0 || (cancel && cancel->load()))
        return {};
    const qint64 pid = top->pid;
    const QRect clientRect = top->clientRect;
    // Five times the per-query limit, capped by mode: a maxVisitElements of 400 gives 2000, while
    // 1000 gives 5000 in fast mode and 3500 otherwise.
    const int limit = std::min(strategy.maxVisitElements * 5, strategy.fastMode ? 5000 : 3500);
    // Scaled because the walk compares native pixels: a minimum of 8 at a ratio of 1.5 becomes 12.
    // A ratio of 0 or less counts as 1.
    const int minSide = int(std::lround(strategy.minElementSize * (dpr > 0 ? dpr : 1.0)));
    const bool fast = strategy.fastMode;

    // Shared with the tasks on the worker, so the state outlives this function if a task is still
    // running when the wait for it ends.
    auto walk = std::make_shared<TreeWalk>();
    UIAExecutor &executor = UIAExecutor::instance();
    QList<WindowInfo> elements;
    bool complete = false;
    QElapsedTimer lastCheck;
    lastCheck.start();
    try {
        for (;;) {
            // A cancel leaves `complete` false, so the part collected so far is thrown away.
            if (cancel && cancel->load())
                break;
            if (lastCheck.elapsed() > 200) {
                if (!tree->exists(root)) {
                    // Closed meanwhile: keep what was collected (no slice is running now).
                    elements = walk->elements;
                    complete = true;
                    break;
                }
                lastCheck.restart();
            }
            // Slices queue behind the per-move queries, which run first.
            const SliceResult r = executor.runSyncFor<SliceResult>(
                [walk, pid, clientRect, limit, minSide, fast] {
                    return walkSlice(*walk, pid, clientRect, limit, minSide, fast);
                },
                UIATaskPriority::Normal);
            // Going through the executor again for each slice gives waiting queries a chance to
            // run in between.
            if (r == SliceResult::More)
                continue;
            if (r == SliceResult::Done) {
                elements = walk->elements;
                complete = true;
                if (walk->limitReached)
                    qDebug() << "[WPFCache] ⚠️ WARNING: Reached element limit (" << limit
                             << "), some UI elements may be missing. Consider increasing maxVisitElements.";
            }
            // Reached by Done, Failed and TimedOut alike; only Done has set `complete`.
            break;
        }
    } catch (const std::exception &e) {
        qWarning() << "[BuildWPFFullTree] Exception during tree traversal:" << e.what();
        qWarning() << "[BuildWPFFullTree] Tree traversal failed or threw exception";
        complete = false;
    } catch (...) {
        qWarning() << "[BuildWPFFullTree] Unknown exception during tree traversal for window" << root;
        qWarning() << "[BuildWPFFullTree] Tree traversal failed or threw exception";
        complete = false;
    }
    // The handles still queued are released where they were made.
    executor.post([w = std::move(walk)]() mutable { w.reset(); }, UIATaskPriority::Normal);
    if (!complete)
        return {};
    // Smallest first, so that the first element in the list containing a point is also the
    // smallest one containing it. Areas are computed in 64 bits so that large sides do not
    // overflow.
    std::sort(elements.begin(), elements.end(), [](const WindowInfo &a, const WindowInfo &b) {
        return qint64(a.rect.width()) * a.rect.height() < qint64(b.rect.width()) * b.rect.height();
    });
    return elements;
}

// Builds without a marker or a check of what is cached, so it replaces an entry even if that is
// still fresh.
void CacheBuild(quint64 root, double dpr, const DetectionStrategy &strategy)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    if (!findTop(tree->topLevelWindows(), root)) {
        qWarning() << "[CacheBuild] Window became invalid before cache build";
        QMutexLocker lock(&wpfCacheMutex());
        wpfCache().remove(root);
        return;
    }
    QList<WindowInfo> elements;
    try {
        elements = BuildWPFFullTree(root, dpr, strategy, {});
    } catch (const std::exception &e) {
        // `elements` stays empty after an exception, and storeTree then removes the window's
        // entry.
        qWarning() << "[CacheBuild] Exception during BuildWPFFullTree:" << e.what();
    } catch (...) {
        qWarning() << "[CacheBuild] Unknown exception during BuildWPFFullTree for window" << root;
    }
    storeTree(*tree, root, elements);
    if (elements.isEmpty())
        qWarning() << "[CacheBuild] Failed to build tree for window" << root << ", removing marker";
    else
        qDebug() << "[CacheBuild] Successfully built and cached full tree for window" << root;
}

void WindowDetector::buildCacheForWindow(quint64 window, double dpr, bool force)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    const QList<TopLevelWindow> tops = tree->topLevelWindows();
    const TopLevelWindow *top = window ? findTop(tops, window) : nullptr;
    if (!top)
        return;
    const quint64 root = window;
    DetectionStrategy strategy;
    try {
        strategy = strategyOf(root);
    } catch (const std::exception &e) {
        qWarning() << "[buildCacheForWindow] Exception in framework identification:" << e.what();
        return;
    } catch (...) {
        qWarning() << "[buildCacheForWindow] Unknown exception in framework identification";
        return;
    }
    if (!strategy.enableTreeCache)
        return;
    {
        // Check and marker share one lock, so of two unforced calls for the same window only one
        // goes on to build. The lock is released before the long walk.
        QMutexLocker lock(&wpfCacheMutex());
        const qint64 now = detectionNow();
        auto it = wpfCache().find(root);
        if (it != wpfCache().end()) {
            // A marker 4 seconds old means a build is under way and this call leaves; at 10
            // seconds or more it is replaced and the build starts anew.
            if (!force && it->building && now - it->createdAt < kMarkerAbandonMs)
                return;
            // A finished entry within its lifetime is kept. With `force` neither test applies,
            // which is how the cleanup renews an entry that is not yet stale.
            if (!force && !it->building && now - it->createdAt < strategy.cacheTtlMs && !it->elements.isEmpty())
                return;
            wpfCache().erase(it);
        }
        // The marker takes the place of the old entry, so the old elements and hit count are gone
        // while the build runs.
        WPFCacheEntry marker;
        marker.rootWindow = root;
        marker.createdAt = now;
        marker.building = true;
        wpfCache().insert(root, marker);
    }
    // The ratio of the screen that holds the window's top-left corner.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QPoint corner = top->frameRect.topLeft();
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens) {
            const QRect g = screen->geometry();
            const double ratio = screen->devicePixelRatio();
            // Only the size is scaled, the origin is taken as it is: a screen of 1920x1080 at
            // (1920, 0) with a ratio of 2 covers 3840x2160 native pixels from (1920, 0).
            const QRect physical(g.topLeft(),
                                 QSize(int(std::lround(g.width() * ratio)), int(std::lround(g.height() * ratio))));
            if (physical.contains(corner)) {
                dpr = ratio;
                break;
            }
        }
    }
    QList<WindowInfo> elements;
    try {
        elements = BuildWPFFullTree(root, dpr, strategy, {});
    } catch (const std::exception &e) {
        qWarning() << "[buildCacheForWindow] Exception during BuildWPFFullTree:" << e.what();
    } catch (...) {
        qWarning() << "[buildCacheForWindow] Unknown exception during BuildWPFFullTree";
    }
    // Reached on each path after the marker was set, also after an exception, so the marker is
    // either replaced or removed.
    storeTree(*tree, root, elements);
}

bool WindowDetector::isCacheValid(quint64 window)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    if (window == 0 || !tree->exists(window))
        return false;
    DetectionStrategy strategy;
    try {
        strategy = strategyOf(window);
    } catch (const std::exception &e) {
        qWarning() << "[isCacheValid] Exception in framework identification:" << e.what();
        return false;
    } catch (...) {
        qWarning() << "[isCacheValid] Unknown exception in framework identification";
        return false;
    }
    if (!strategy.enableTreeCache)
        return false;
    QMutexLocker lock(&wpfCacheMutex());
    auto it = wpfCache().find(window);
    // A marker has no elements to offer yet, so a window being built counts as not cached.
    if (it == wpfCache().end() || it->building)
        return false;
    const qint64 now = detectionNow();
    const qint64 age = now - it->createdAt;
    // Within its lifetime an entry is accepted without looking at the window again.
    if (age < strategy.cacheTtlMs)
        return !it->elements.isEmpty();
    // Past its lifetime an entry needs an unchanged window. With a lifetime of 60000 ms, an entry
    // 45000 ms old passes at once, one of 120000 ms passes if frame and title still match, and one
    // of 300000 ms is refused.
    if (age < kOldEntryMs && wpfWindowUnchanged(*tree, *it)) {
        // Counts as a use: the cleanup measures an entry's idle time from here.
        it->lastAccessTime = now;
        return true;
    }
    return false;
}

void WindowDetector::PrecacheAll(double dpr, quint64 selectorWindow, const QPoint &cursor, QThreadPool *pool)
{
    if (dpr <= 0)
        dpr = 1.0;
    // The cursor in native pixels by the rule of the screen under it.
    const QPoint p = toPhysicalPoint(cursor, dpr, detectionScreenOrigin(cursor));
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    QList<TopLevelWindow> tops;
    try {
        tops = tree->topLevelWindows();
    } catch (const std::exception &e) {
        qWarning() << "[PrecacheAll] Exception while listing windows:" << e.what();
        return;
    } catch (...) {
        qWarning() << "[PrecacheAll] Unknown exception while listing windows";
        return;
    }
    const qint64 self = detectionOwnPid();
    const quint64 foreground = tree->activeWindow();
    struct PrecacheCandidate
    {
        quint64 window;
        bool underCursor;
    };
    QList<PrecacheCandidate> candidates;
    for (const TopLevelWindow &t : std::as_const(tops)) {
        // Our own windows, the selector and the desktop are never precached.
        if ((t.pid != 0 && t.pid == self) || t.id == selectorWindow || t.desktop)
            continue;
        // Measured on the frame in native pixels; one short side is enough to leave the window
        // out.
        if (t.frameRect.width() < 100 || t.frameRect.height() < 100)
            continue;
        try {
            if (!strategyOf(t.id).enableTreeCache)
                continue;
        } catch (...) {
            // A window that cannot be identified is passed over without giving up the others.
            continue;
        }
        if (isCacheValid(t.id))
            continue;
        const QRect &r = t.frameRect;
        // Right and bottom edges are outside: a window at x 100 with a width of 200 holds 100 to
        // 299.
        const bool under = p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height();
        if (under)
            candidates.append({t.id, true});
        else if (t.id == foreground || isRecentWindow(t.id))
            candidates.append({t.id, false});
    }
    if (candidates.isEmpty())
        return;
    // Windows under the cursor are built first; the stable sort keeps the list order within both
    // groups.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PrecacheCandidate &a, const PrecacheCandidate &b) { return a.underCursor && !b.underCursor; });
    const auto underCount = std::count_if(candidates.cbegin(), candidates.cend(),
                                          [](const PrecacheCandidate &c) { return c.underCursor; });
    qDebug() << "[PrecacheAll] Found" << candidates.size() << "windows to precache (" << underCount << "under cursor)";
    for (const PrecacheCandidate &c : std::as_const(candidates)) {
        const quint64 window = c.window;
        auto build = [window, dpr] {
            try {
                // Unforced, because another build may have started or finished between the check
                // above and the moment this task runs.
                WindowDetector::buildCacheForWindow(window, dpr, false);
            } catch (...) {
                qWarning() << "[PrecacheAll] Exception building cache for window" << window;
            }
        };
        if (pool)
            pool->start(build, 0);
        else
            build();
    }
}

void WindowDetector::cleanupExpiredWPFCache()
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    QList<quint64> refresh;
    {
        QMutexLocker lock(&wpfCacheMutex());
        QHash<quint64, WPFCacheEntry> &cache = wpfCache();
        const qint64 now = detectionNow();
        const qint64 lastActivity = lastActivityTime();
        // Runs once after ten minutes without activity, until the slimmed mark is lifted. An
        // activity time of 0 means none is known and does not count as idle.
        if (!idleSlimmed() && lastActivity > 0 && now - lastActivity >= kIdleMs) {
            int removed = 0;
            for (auto it = cache.begin(); it != cache.end();) {
                // Age plays no part here: an old entry stays if its window is unchanged, and a
                // young one goes if it is not. Markers are left to their builds.
                if (!it->building && !wpfWindowUnchanged(*tree, *it)) {
                    it = cache.erase(it);
                    ++removed;
                } else {
                    ++it;
                }
            }
            int recentBefore = 0;
            const int recentRemoved = removeOldRecentWindows(now, &recentBefore);
            markIdleSlimmed();
            if (removed > 0 || recentRemoved > 0)
                qDebug() << "[WPFCache] 🧹 Idle slimming: removed" << removed << "stale WPF entries (retained"
                         << cache.size() << "), removed" << recentRemoved << "of" << recentBefore
                         << "recent-window records";
            else if (!cache.isEmpty() || recentBefore > 0)
                qDebug() << "[WPFCache] Idle slimming skipped: all" << cache.size() << "WPF entries and"
                         << recentBefore << "recent records still valid";
            // The slimming takes the place of the regular pass; expiry, refresh and the size limit
            // wait for the next call.
            return;
        }

        int expired = 0;
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->building) {
                ++it;
                continue;
            }
            const qint64 age = now - it->createdAt;
            // A closed window loses its entry at any age; a changed one only after five minutes.
            if (!tree->exists(it.key()) || (age > kOldEntryMs && !wpfWindowUnchanged(*tree, *it))) {
                it = cache.erase(it);
                ++expired;
                continue;
            }
            // Only entries that were hit are renewed, and only between 210 and 300 seconds of age:
            // a used entry 240 seconds old is queued, an unused one is not.
            if (age <= kOldEntryMs && it->hitCount > 0 && age > kRefreshAfterMs)
                refresh.append(it.key());
            ++it;
        }
        if (expired > 0)
            qDebug() << "[WPFCache] 🧹 Cleaned up" << expired << "expired cache entries, remaining:" << cache.size();

        if (cache.size() > kCacheCap) {
            struct WPFCacheScore
            {
                quint64 window;
                double score;
                qint64 idleMs;
                qint32 hits;
            };
            QList<WPFCacheScore> scores;
            for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
                if (it->building)
                    continue;
                // An entry never accessed is measured from its creation; the lower bound of 0
                // guards against a clock that went back.
                const qint64 idle = std::max<qint64>(0, now - (it->lastAccessTime > 0 ? it->lastAccessTime : it->createdAt));
                const qint32 hits = std::max(0, it->hitCount);
                // Hits make up for idle time: 60000 ms idle with 5 hits scores 10000, while 20000
                // ms idle with no hits scores 20000 and is evicted first.
                scores.append({it.key(), double(idle) / (hits + 1), idle, hits});
            }
            // Highest score first; equal scores fall back to the longer idle time and then to
            // fewer hits.
            std::sort(scores.begin(), scores.end(), [](const WPFCacheScore &a, const WPFCacheScore &b) {
                if (a.score != b.score)
                    return a.score > b.score;
                if (a.idleMs != b.idleMs)
                    return a.idleMs > b.idleMs;
                return a.hits < b.hits;
            });
            // Limited to the scored entries because markers are not among them: with 35 entries of
            // which 33 are being built, the excess is 2, not 5.
            const int excess = std::min(int(cache.size()) - kCacheCap, int(scores.size()));
            for (int i = 0; i < excess; ++i)
                cache.remove(scores.at(i).window);
            qDebug() << "[WPFCache] 🧹 Value-based cleanup: removed" << excess << "low-value entries, new size:"
                     << cache.size();
        }
    }
    // Started outside the locked block, as each build takes the mutex itself.
    if (!refresh.isEmpty()) {
        qDebug() << "[WPFCache] 🔄 Proactive refresh triggered for" << refresh.size() << "entries";
        for (quint64 root : std::as_const(refresh))
            (void)QtConcurrent::run([root] { WindowDetector::buildCacheForWindow(root, 1.0, true); });
    }
}

bool WindowDetector::hasCachedTreeAt(const QPoint &point, double dpr)
{
    const QPoint p = toPhysicalPoint(point, dpr > 0 ? dpr : 1.0, detectionScreenOrigin(point));
    const QList<TopLevelWindow> tops = WindowTree::instance()->topLevelWindows();
    const TopLevelWindow *top = otherTopAt(tops, p);
    if (!top)
        return false;
    QMutexLocker lock(&wpfCacheMutex());
    const auto it = wpfCache().constFind(top->id);
    return it != wpfCache().constEnd() && it->building;
}

QList<WindowInfo> WindowDetector::getQuickUIAHierarchyAt(const QPoint &point, double dpr)
{
    if (dpr <= 0)
        dpr = 1.0;
    const QPoint origin = detectionScreenOrigin(point);
    const QPoint p = toPhysicalPoint(point, dpr, origin);
    const QList<TopLevelWindow> tops = WindowTree::instance()->topLevelWindows();
    const TopLevelWindow *top = otherTopAt(tops, p);
    if (!top || top->pid == 0)
        return {};
    const qint64 pid = top->pid;
    // Asked from the GUI thread: the newest question, and a short wait.
    return UIAExecutor::instance().runSyncWithin<QList<WindowInfo>>(
        [p, pid, dpr, origin] {
            QList<WindowInfo> result;
            AccessibleElements *source = GetCachedAutomation();
            if (!source)
                return result;
            AccessibleHandle element = source->elementAt(p, pid);
            for (int level = 0; element && level < 12; ++level) {
                QRect physical;
                // Without extents the climb ends here; the elements found further in are still
                // returned.
                if (!source->extents(element, &physical))
                    break;
                WindowInfo info;
                info.rect = toLogicalRect(physical, dpr, origin);
                info.deviceRect = physical;
                info.title = source->name(element);
                info.className = source->className(element);
                info.isUIElement = true;
                if (info.rect.width() >= 2 && info.rect.height() >= 2)
                    result.append(info);
                const qint64 area = qint64(info.rect.width()) * info.rect.height();
                // The element is added before the climb stops at it. From level 3 an area up to
                // 140x140 (19600) is enough, from level 6 up to 400x400 (160000), and from level 8
                // any non-empty one. The areas are in logical pixels.
                if (!info.rect.isEmpty() && ((level >= 3 && area < 19601) || (level >= 6 && area < 160001) || level >= 8))
                    break;
                element = source->parent(element);
            }
            return result;
        },
        UIATaskPriority::High, std::chrono::milliseconds(100), false);
}
