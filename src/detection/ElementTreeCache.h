#pragma once

#include "detection/FrameworkProfiler.h"
#include "detection/WindowInfo.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>

class WindowTree;

// The element tree of one top-level window, kept so that the hierarchy query can answer from
// memory. Element rectangles are in native root pixels, smallest area first.
struct WPFCacheEntry
{
    QList<WindowInfo> elements;
    quint64 rootWindow = 0;
    qint64 createdAt = 0;
    qint64 lastAccessTime = 0;
    qint32 hitCount = 0;
    qint64 processId = 0;
    bool building = false; // a marker: a build has started and not finished
    QRect windowRect;      // the window's frame at the end of the build
    QString windowTitle;
};

// The process-wide store; every access under the mutex.
QMutex &wpfCacheMutex();
QHash<quint64, WPFCacheEntry> &wpfCache();

// Whether the window is still there with the rectangle and title of the entry.
bool wpfWindowUnchanged(WindowTree &tree, const WPFCacheEntry &entry);
// The frame rectangle and title of a top-level window as the cache records them.
bool wpfWindowRect(WindowTree &tree, quint64 window, QRect *rect);
QString wpfWindowTitle(WindowTree &tree, quint64 window);

// Walks the whole accessible tree of a top-level window (on the accessibility worker, in
// small slices so that per-move queries get in between) and returns the elements of at least
// the strategy's minimum size, in native pixels, smallest first. Empty on cancel.
QList<WindowInfo> BuildWPFFullTree(quint64 root, double dpr, const DetectionStrategy &strategy,
                                   const std::shared_ptr<std::atomic<bool>> &cancel);
// The background build that follows a marker stored by the hierarchy query.
void CacheBuild(quint64 root, double dpr, const DetectionStrategy &strategy);
