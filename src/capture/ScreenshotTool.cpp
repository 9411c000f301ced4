/*
 * Prepares the process for quick screenshots and cleans up after them. Delayed timers warm the HDR
 * cache, the selector's first frame and its host window, and screen changes repeat part of that.
 * Two repeating timers then feed a small private thread pool: one looks up the window hierarchy
 * under a moving cursor, the other builds element caches for recently used windows. Both stay
 * quiet while a selector, an editor or a recording is active. Results of the lookup return through
 * a future watcher to the object's own thread, where they are stored.
 */
#include "capture/ScreenshotTool.h"

#include "capture/HdrCapturer.h"
#include "capture/RegionSelector.h"
#include "capture/SelectorHost.h"
#include "detection/FrameworkProfiler.h"
#include "detection/WindowDetector.h"
#include "editor/ScreenshotEditWindow.h"
#include "platform/DesktopState.h"
#include "platform/WindowTree.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

namespace {

bool lowSpec()
{
    return isLowSpecModeEnabled();
}

} // namespace

ScreenshotTool::ScreenshotTool(QObject *parent)
    : QObject(parent)
{
    m_hdrCapturer = new HdrCapturer;
    qDebug() << "[ScreenshotTool] HDR capturer created";
    ScreenshotEditWindow::setHistorySaver([](ScreenshotTool *tool, const QPixmap &image, bool skipOcrIndex) {
        return tool->saveToHistoryAndGetPath(image, skipOcrIndex);
    });

    // The warm-up steps are spread over the first seconds instead of lengthening the constructor.
    // Each timer has this object as context, so none fires after it is destroyed.
    QTimer::singleShot(1200, this, [] {
        HdrCapturer::prewarmHdrScreenCache();
        qDebug() << "[ScreenshotTool] HDR detection cache prewarmed";
    });
    QTimer::singleShot(500, this, [this] {
        RegionSelector::warmUpFirstFrame();
        warmUpSelectorHost();
    });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The cache is cleared at once because its screen indexes may no longer match, but
        // refilled only after 800 ms, giving the new layout time to settle.
        auto onScreensChanged = [this] {
            HdrCapturer::clearHdrScreenCache();
            QTimer::singleShot(800, this, [this] {
                warmUpSelectorHost();
                HdrCapturer::prewarmHdrScreenCache();
                qDebug() << "[ScreenshotTool] HDR detection cache refreshed after screen change";
            });
        };
        connect(app, &QGuiApplication::screenAdded, this, onScreensChanged);
        connect(app, &QGuiApplication::screenRemoved, this, onScreensChanged);
        connect(app, &QGuiApplication::primaryScreenChanged, this, onScreensChanged);
        connect(ScreenLayoutWatcher::instance(), &ScreenLayoutWatcher::settled, this, &ScreenshotTool::followScreenChange);
    }

    const bool low = lowSpec();
    m_backgroundDetectionTimer = new QTimer(this);
    // Low-spec mode looks up less often, every 400 ms instead of 150, and has one worker instead
    // of two. The periodic handlers read the mode again, so a change takes effect without a
    // restart.
    m_backgroundDetectionTimer->setInterval(low ? 400 : 150);
    connect(m_backgroundDetectionTimer, &QTimer::timeout, this, &ScreenshotTool::onBackgroundDetectionTimeout);

    m_backgroundDetectionWatcher = new QFutureWatcher<QList<WindowInfo>>(this);
    connect(m_backgroundDetectionWatcher, &QFutureWatcherBase::finished, this,
            &ScreenshotTool::onBackgroundDetectionFinished);

    // A pool of its own keeps this work from occupying the global one and lets the destructor wait
    // for these tasks alone.
    m_backgroundPool = new QThreadPool(this);
    m_backgroundPool->setMaxThreadCount(low ? 1 : 2);
    m_backgroundPool->setObjectName(QStringLiteral("ScreenshotBackgroundPool"));
    qDebug() << "[ScreenshotTool] Background pool threads:" << m_backgroundPool->maxThreadCount()
             << "| lowSpecMode:" << low;

    QTimer::singleShot(5000, this, [this] {
        m_backgroundDetectionTimer->start();
        qDebug() << "[ScreenshotTool] Background detection started (delayed 5s)";
    });

    m_precacheTimer = new QTimer(this);
    m_precacheTimer->setInterval(low ? 30000 : 15000);
    connect(m_precacheTimer, &QTimer::timeout, this, &ScreenshotTool::scanAndPrecacheTargetApps);
    QTimer::singleShot(10000, this, [this] {
        m_precacheTimer->start();
        // Called directly because the timer just started would first fire a full interval later.
        scanAndPrecacheTargetApps();
        qDebug() << "[ScreenshotTool] Precache timer started (delayed 10s)";
    });
}

double ScreenshotTool::cursorScreenRatio(const QPoint &pos)
{
    if (QScreen *screen = QGuiApplication::screenAt(pos))
        return screen->devicePixelRatio();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->devicePixelRatio();
    return 1.0;
}

// Stops the sources of work first, then waits a limited time for running tasks, and only then
// frees what remains. The waits are bounded so that a stuck lookup cannot block shutdown.
ScreenshotTool::~ScreenshotTool()
{
    m_backgroundDetectionTimer->stop();
    m_precacheTimer->stop();
    qDebug() << "[ScreenshotTool] Precache timer stopped";

    if (m_backgroundDetectionWatcher) {
        // A result that arrives from now on is never stored.
        m_backgroundDetectionWatcher->disconnect(this);
        if (m_backgroundDetectionWatcher->isRunning()) {
            // Cancelling does not interrupt a function `QtConcurrent::run` has already started,
            // hence the loop: ten rounds of up to 10 ms of events and 10 ms of sleep, about 200 ms
            // in all. User input is excluded to avoid starting new actions during destruction.
            m_backgroundDetectionWatcher->cancel();
            for (int i = 0; i < 10 && m_backgroundDetectionWatcher->isRunning(); ++i) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
                QThread::msleep(10);
            }
            if (m_backgroundDetectionWatcher->isRunning())
                qWarning() << "[ScreenshotTool] ❌ Background detection still running after timeout";
        }
    }
    if (m_backgroundPool->activeThreadCount() > 0) {
        m_backgroundPool->waitForDone(500);
        if (m_backgroundPool->activeThreadCount() > 0)
            qWarning() << "[ScreenshotTool] ⚠️" << m_backgroundPool->activeThreadCount()
                       << "background tasks still running after timeout";
    }
    m_hdrCapturer->release();
    delete m_hdrCapturer;
    m_hdrCapturer = nullptr;
    qDebug() << "[ScreenshotTool] HDR capturer cleaned up";
    // Later, with a selector it may still hold: whoever watches that selector's end is often
    // being destroyed right now, with the tool.
    if (m_selectorHost)
        m_selectorHost->deleteLater();
}

// Returns the host window, creating it on demand. Its translucency is fixed at creation, so when a
// compositing manager has appeared or gone since, the old host is replaced.
SelectorHost *ScreenshotTool::selectorHost()
{
    const bool composited = DesktopState::hasCompositingManager();
    if (m_selectorHost && m_selectorHost->translucent() != composited) {
        // Later, for the same reason as in the destructor: the last selector may be in it.
        m_selectorHost->deleteLater();
        m_selectorHost = nullptr;
    }
    if (!m_selectorHost)
        m_selectorHost = new SelectorHost(composited);
    return m_selectorHost;
}

void ScreenshotTool::warmUpSelectorHost()
{
    // An existing selector may be living in the host, which the call below could replace.
    if (m_regionSelector)
        return;
    selectorHost()->warmUp(RegionSelector::coverAreaAt(QCursor::pos()));
}

// True while background work must stay quiet: a visible selector or editor, a recording in
// progress, or detection switched off.
bool ScreenshotTool::busyOrBlocked() const
{
    if (m_regionSelector && m_regionSelector->isVisible())
        return true;
    if (m_editWindow && m_editWindow->isVisible())
        return true;
    if (QObject *owner = parent()) {
        const QVariant state = owner->property("appState");
        if (state.isValid()) {
            const int value = state.toInt();
            // `appState` values 3 to 5 count as busy. A parent without that property does not
            // block anything.
            if (value >= 3 && value <= 5)
                return true;
        }
    }
    return RegionSelector::uiDetectionMode() == 0;
}

// Each tick starts at most one lookup, and none while the cursor rests, background work is blocked
// or the previous lookup is still running.
void ScreenshotTool::onBackgroundDetectionTimeout()
{
    const bool low = lowSpec();
    if (m_backgroundPool->maxThreadCount() != (low ? 1 : 2))
        m_backgroundPool->setMaxThreadCount(low ? 1 : 2);
    if (m_backgroundDetectionTimer->interval() != (low ? 400 : 150))
        m_backgroundDetectionTimer->setInterval(low ? 400 : 150);

    if (busyOrBlocked())
        return;
    const QPoint pos = QCursor::pos();
    if (pos == m_lastDetectionPos)
        return;
    m_lastDetectionPos = pos;
    if (m_backgroundDetectionWatcher->isRunning())
        return;

    const double dpr = cursorScreenRatio(pos);
    // The worker gets copies of the position and ratio, so it touches neither this object nor a
    // `QScreen`. Exceptions are caught inside and turned into an empty list instead of travelling
    // through the future.
    m_backgroundDetectionWatcher->setFuture(QtConcurrent::run(m_backgroundPool, [pos, dpr]() -> QList<WindowInfo> {
        try {
            return WindowDetector::getHierarchyAt(pos, dpr, 0, UIDetectionMode::WindowOnly, WindowDetector::CancelFlag());
        } catch (const std::exception &e) {
            qWarning() << "[ScreenshotTool] Exception in background detection:" << e.what();
        } catch (...) {
            qWarning() << "[ScreenshotTool] Unknown exception in background detection";
        }
        return {};
    }));
}

void ScreenshotTool::onBackgroundDetectionFinished()
{
    const QFuture<QList<WindowInfo>> future = m_backgroundDetectionWatcher->future();
    // The result count is checked first because `result()` needs a result to return; a cancelled
    // lookup leaves an empty list. The age restarts in either case.
    m_lastHierarchy = future.isValid() && future.resultCount() > 0 ? future.result() : QList<WindowInfo>();
    m_lastHierarchyAge.restart();
}

// Looks for recently used windows that lack a valid element cache and queues one build task for
// each. The checks run on the calling thread; walking the window list happens in the pool.
void ScreenshotTool::scanAndPrecacheTargetApps()
{
    const bool low = lowSpec();
    if (m_backgroundPool->maxThreadCount() != (low ? 1 : 2))
        m_backgroundPool->setMaxThreadCount(low ? 1 : 2);
    if (m_precacheTimer->interval() != (low ? 30000 : 15000))
        m_precacheTimer->setInterval(low ? 30000 : 15000);

    if (!parent()) {
        qWarning() << "[ScreenshotTool] ⚠️ Object is being destroyed, canceling precache";
        return;
    }
    if (busyOrBlocked())
        return;
    // With all workers taken the scan is skipped rather than queued; the next timer tick tries
    // again.
    if (m_backgroundPool->activeThreadCount() >= (low ? 1 : 2))
        return;
    bool expected = false;
    // Atomically claims the scan: only the caller that changes the flag from false to true goes
    // on. From here every exit has to set it back, as the early return below does.
    if (!m_precacheRunning->compare_exchange_strong(expected, true))
        return;
    if (WindowDetector::recentWindowCount() == 0) {
        m_precacheRunning->store(false);
        return;
    }

    QPointer<ScreenshotTool> self(this);
    // The task shares ownership of the flag, so it can still clear it if the tool is destroyed
    // first.
    std::shared_ptr<std::atomic<bool>> running = m_precacheRunning;
    QThreadPool *pool = m_backgroundPool;
    // Read before the task starts, because `QScreen` objects belong to the GUI thread.
    const double ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    m_backgroundPool->start([self, running, pool, low, ratio] {
        // Its destructor clears the flag on each way out of the task, early returns and exceptions
        // included; without that, no later scan could start.
        struct Release {
            std::shared_ptr<std::atomic<bool>> flag;
            ~Release() { flag->store(false, std::memory_order_release); }
        } release{running};
        if (!self)
            return;
        // Recently used windows whose framework keeps an element tree and whose tree needs
        // building.
        const std::shared_ptr<WindowTree> tree = WindowTree::instance();
        QList<quint64> candidates;
        for (const TopLevelWindow &t : tree->topLevelWindows()) {
            // Windows under 200 pixels in either direction are skipped before the costlier
            // framework check.
            if (t.frameRect.width() < 200 || t.frameRect.height() < 200)
                continue;
            try {
                FrameworkProfiler &profiler = FrameworkProfiler::instance();
                if (!profiler.getStrategy(profiler.identify(t.id)).enableTreeCache)
                    continue;
            } catch (...) {
                qWarning() << "[Precache] Exception during framework identification, skipping window";
                continue;
            }
            if (WindowDetector::isRecentWindow(t.id) && !WindowDetector::isCacheValid(t.id) && tree->exists(t.id))
                candidates.append(t.id);
        }
        qDebug() << "[SmartPrecache] Recent windows:" << WindowDetector::recentWindowCount()
                 << "| Need cache rebuild:" << candidates.size();
        int started = 0;
        for (quint64 window : std::as_const(candidates)) {
            // Low-spec mode queues at most one build per scan; the remaining windows wait for
            // later scans.
            if (low && started >= 1)
                break;
            // A window may have closed since it was listed, so it is checked again just before
            // use.
            if (!tree->exists(window))
                continue;
            const QString title = tree->text(window).title.left(30);
            if (!self)
                break;
            // Builds are tasks of their own, so the scan flag is cleared once they are queued, not
            // when they finish. The title is used only in the log lines.
            pool->start([window, ratio, title] {
                try {
                    qDebug() << "[Precache] Building cache for:" << title;
                    WindowDetector::buildCacheForWindow(window, ratio, false);
                    qDebug() << "[Precache] ✓ Cache built for:" << title;
                } catch (const std::exception &e) {
                    qWarning() << "[Precache] Exception building cache for" << title << ":" << e.what();
                } catch (...) {
                    qWarning() << "[Precache] Unknown exception building cache for:" << title;
                }
            });
            ++started;
        }
    });
}
