#pragma once

#include "detection/WindowInfo.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;

// Windows and UI elements under a point of the desktop.
class WindowDetector
{
public:
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    // The windows and elements under a logical point: UI elements innermost first, then the
    // native windows from the innermost child to the top-level window. `lookThrough` is a
    // window of ours to see through (0 for none). Any thread; never throws.
    static QList<WindowInfo> getHierarchyAt(const QPoint &point, double dpr, quint64 lookThrough,
                                            UIDetectionMode mode, const CancelFlag &cancel);

    // Whether the element tree of the window under the point is being built.
    static bool hasCachedTreeAt(const QPoint &point, double dpr);
    // The element under the point with its parents, asked directly with a short wait (for the
    // GUI thread while the window's tree is being built); empty when it takes longer.
    static QList<WindowInfo> getQuickUIAHierarchyAt(const QPoint &point, double dpr);
    // Builds the element trees of the windows under the cursor, in the foreground or used
    // recently, whose framework caches them; queued on `pool` (or built here without one).
    static void PrecacheAll(double dpr, quint64 selectorWindow, const QPoint &cursor, QThreadPool *pool);
    // Builds and caches the element tree of a top-level window, unless a build is under way or
    // a fresh tree exists (`force` builds anyway).
    static void buildCacheForWindow(quint64 window, double dpr, bool force);
    // Whether the window has a usable cached element tree.
    static bool isCacheValid(quint64 window);

    // Safety checks before asking another program for its UI elements: true when the
    // window must be left to its native windows (vanished, elevated, blacklisted, or two
    // failures of its process within five minutes).
    static bool shouldSkipUIAutomation(quint64 window);
    // Counts one failed or timed-out element query against the window's process.
    static void recordUiaFailure(quint64 window);
    // The name of a control type id ("Button", "Edit", ...), else "Type<id>".
    static QString controlTypeName(int controlType);

    // Drops stale entries of the element-tree cache. Safe at any time on the GUI thread.
    static void cleanupExpiredWPFCache();

    // Activity and recent windows.
    static qint64 noteActivity();
    static qint64 lastActivityTime();
    static bool idleSlimmed();
    static void recordRecentWindow(quint64 window);
    static int recentWindowCount();
    static bool isRecentWindow(quint64 window);

    // Coordinate conversion relative to the logical top-left `origin` of the screen under
    // the point: physical = nearest((logical - origin) * dpr + origin).
    static QPoint toPhysicalPoint(const QPoint &logical, double dpr, const QPoint &origin);
    static QRect toLogicalRect(const QRect &physical, double dpr, const QPoint &origin);

    // Test hooks: the clock (ms since the epoch) and the process id counted as our own.
    static void setClockForTesting(std::function<qint64()> clock);
    static void setOwnProcessIdForTesting(qint64 pid);
    static void clearRecentWindowsForTesting();
    static void clearUiaFailuresForTesting();
    static void clearElementTreeCacheForTesting();
};
