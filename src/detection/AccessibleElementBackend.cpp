/*
 * Collects the accessible elements under a point of one window, innermost first. The query is
 * first narrowed to an existing top-level window whose process is known. The element that the
 * accessibility source reports at the point is then climbed parent by parent. If that yields
 * nothing of usable size, the window's element tree is searched breadth first for the smallest
 * element under the point, and a second climb starts there. Visit and depth limits bound the work,
 * and exceptions thrown while elements are read are logged, so that what was gathered before them
 * still counts.
 */
#include "detection/ElementBackend.h"

#include "detection/UIAExecutor.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/WindowTree.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <climits>
#include <deque>
#include <exception>

namespace {

// A query without a cancel flag runs to its end: the pointer is tested before the flag is loaded.
bool isCancelled(const ElementQuery &q)
{
    return q.cancel && q.cancel->load();
}

// Name, class, control type and logical rectangle of one element.
UIElementInfo elementInfo(AccessibleElements &source, const AccessibleHandle &element, const ElementQuery &q)
{
    UIElementInfo info;
    QRect physical;
    // Without readable extents both rectangles stay empty, so qualifies() turns the element away
    // for a positive minimum size, though its name and class are still filled in.
    if (source.extents(element, &physical)) {
        info.rect = WindowDetector::toLogicalRect(physical, q.dpr, q.origin);
        info.deviceRect = physical;
    }
    info.name = source.name(element);
    info.className = source.className(element);
    const int type = source.controlType(element);
    if (type >= 0)
        info.controlType = WindowDetector::controlTypeName(type);
    return info;
}

// Both sides are compared in logical pixels: with a minimum of 8 and a ratio of 2, an element must
// be 16 native pixels wide and high to pass.
bool qualifies(const UIElementInfo &info, const ElementQuery &q)
{
    return info.rect.width() >= q.strategy.minElementSize && info.rect.height() >= q.strategy.minElementSize;
}

} // namespace

QList<UIElementInfo> AccessibleElementBackend::elementsAt(const ElementQuery &query)
{
    return CollectUIAutomationElementsFromWindow(GetCachedAutomation(), *WindowTree::instance(), query);
}

QList<UIElementInfo> CollectUIAutomationElementsFromWindow(AccessibleElements *source, WindowTree &tree,
                                                           const ElementQuery &q)
{
    // A query without a top-level window searches inside the target itself.
    const quint64 searchWindow = q.topLevel ? q.topLevel : q.target;
    if (searchWindow == 0 || !tree.exists(searchWindow))
        return {};
    // A separate target must exist too; a top-level window alone, with target 0, gives no
    // elements.
    if (q.target != searchWindow && (q.target == 0 || !tree.exists(q.target)))
        return {};
    // The desktop is never searched.
    static const QStringList desktopClasses{QStringLiteral("Progman"), QStringLiteral("WorkerW")};
    if (desktopClasses.contains(tree.text(q.target).className))
        return {};
    if (isCancelled(q) || !source)
        return {};
    // An accessible names no X11 window: it belongs to the window when its application runs
    // in the window's process and it lies on the window.
    const QList<TopLevelWindow> tops = tree.topLevelWindows();
    // A process id of 0 gives nothing to match accessibles against, so such a window is not
    // searched.
    const auto top = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) { return t.id == searchWindow; });
    if (top == tops.cend() || top->pid == 0 || top->desktop)
        return {};
    const qint64 pid = top->pid;
    const QRect windowRect = top->frameRect;
    const DetectionStrategy &s = q.strategy;

    // Fast path: the element at the point and its parents.
    QList<UIElementInfo> result;
    try {
        AccessibleHandle element = source->elementAt(q.point, pid);
        QRect physical;
        // An answer from another process, or one lying wholly off the window's frame, is ignored
        // and the search below takes over. Overlapping the frame is enough.
        if (element && source->processId(element) == pid && source->extents(element, &physical)
            && physical.intersects(windowRect)) {
            // A maxDepth of 5 allows 10 levels; from 6 on the cap of 12 applies.
            const int levels = std::min(2 * s.maxDepth, 12);
            // The first level at which a small element may end the climb, between 4 and 6: a
            // maxDepth of 3 gives 4, 5 gives 5 and 10 gives 6.
            const int earlyFrom = std::max(4, std::min(s.maxDepth, 6));
            for (int level = 0; element && level < levels; ++level) {
                if (isCancelled(q))
                    break;
                try {
                    const UIElementInfo info = elementInfo(*source, element, q);
                    if (qualifies(info, q))
                        result.append(info);
                    if (level >= earlyFrom && !info.rect.isEmpty()
                        && qint64(info.rect.width()) * info.rect.height() <= s.smallAreaThreshold)
                        break;
                } catch (const std::exception &e) {
                    // One unreadable element ends the climb, but the elements gathered below it
                    // are still returned.
                    qWarning() << "[CollectUIAutomation] Exception in element info extraction (fast path):" << e.what();
                    break;
                } catch (...) {
                    qWarning() << "[CollectUIAutomation] Unknown exception in element info extraction (fast path)";
                    break;
                }
                element = source->parent(element);
            }
        }
    } catch (const std::exception &e) {
        qWarning() << "[CollectUIAutomation] Exception in fast path:" << e.what();
    } catch (...) {
        qWarning() << "[CollectUIAutomation] Unknown exception in fast path";
    }
    // The result is also empty when the elements on the way up were all too small, and then the
    // search gets its turn.
    if (!result.isEmpty())
        return result;

    // Breadth-first search for the smallest element under the point.
    const AccessibleHandle windowElement = source->windowElement(pid, top->clientRect);
    if (!windowElement)
        return {};
    std::deque<AccessibleHandle> queue{windowElement};
    AccessibleHandle best;
    qint64 bestArea = INT_MAX;
    int visited = 0;
    int countdown = 0;
    bool countdownActive = false;
    QElapsedTimer lastCheck;
    lastCheck.start();
    while (!queue.empty() && visited < s.maxVisitElements) {
        if (isCancelled(q))
            return {};
        // The window is looked up at most once in 200 ms, not for each visited element.
        if (lastCheck.elapsed() > 200) {
            if (!tree.exists(searchWindow)) {
                queue.clear();
                best.reset();
                break;
            }
            lastCheck.restart();
        }
        AccessibleHandle element = std::move(queue.front());
        queue.pop_front();
        ++visited;
        try {
            QRect r;
            if (source->extents(element, &r)) {
                const qint64 area = qint64(r.width()) * r.height();
                const int right = r.x() + r.width();
                const int bottom = r.y() + r.height();
                // The continue also skips the countdown at the end of the loop, so dropped
                // elements do not use it up, though they count as visited.
                if (area <= 0 || right < -1000 || bottom < -1000 || r.x() > 10000 || r.y() > 10000)
                    continue; // dropped with its subtree
                // Right and bottom edges count as inside.
                const bool under = q.point.x() >= r.x() && q.point.x() <= right && q.point.y() >= r.y()
                    && q.point.y() <= bottom;
                // The comparison is strict, so of two elements with the same area the one visited
                // first stays; in breadth-first order that is never the deeper one.
                if (under && area < bestArea) {
                    best = element;
                    bestArea = area;
                    if (area <= s.smallAreaThreshold && !countdownActive) {
                        countdownActive = true;
                        // Once a small enough element is found, only a limited number of further
                        // visits may better it: a tenth of the visit limit, kept within 24 to 80.
                        // A limit of 500 gives 50, 100 gives 24 and 2000 gives 80. It is not
                        // started again for a later, smaller find.
                        countdown = std::min(std::max(s.maxVisitElements / 10, 24), 80);
                    }
                }
            }
            try {
                const QList<AccessibleHandle> kids = source->children(element);
                for (const AccessibleHandle &kid : kids)
                    queue.push_back(kid);
            } catch (const std::exception &e) {
                // Only this element's subtree is lost; the rest of the queue is still searched.
                qWarning() << "[CollectUIAutomation] Exception in FindAll:" << e.what();
            } catch (...) {
                qWarning() << "[CollectUIAutomation] Unknown exception in FindAll";
            }
        } catch (const std::exception &e) {
            qWarning() << "[CollectUIAutomation] Exception in BFS element processing:" << e.what();
        } catch (...) {
            qWarning() << "[CollectUIAutomation] Unknown exception in BFS element processing";
        }
        if (countdownActive && --countdown <= 0)
            break;
    }
    queue.clear();

    // The best element and its parents.
    AccessibleHandle element = best ? best : windowElement;
    try {
        for (int i = 0; element && i < s.maxDepth; ++i) {
            if (isCancelled(q))
                return {};
            const UIElementInfo info = elementInfo(*source, element, q);
            if (qualifies(info, q))
                result.append(info);
            element = source->parent(element);
        }
    } catch (const std::exception &e) {
        qWarning() << "[CollectUIAutomation] Exception in parent loop:" << e.what();
    } catch (...) {
        qWarning() << "[CollectUIAutomation] Unknown exception in parent loop";
    }
    return result;
}
