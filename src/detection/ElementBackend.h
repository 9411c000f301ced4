#pragma once

#include "detection/FrameworkProfiler.h"
#include "detection/UIElementInfo.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>

using UiElement = UIElementInfo;

// One element query inside a top-level window: what the hierarchy query hands to the
// accessibility worker.
struct ElementQuery
{
    quint64 target = 0;  // the innermost native window under the point
    quint64 topLevel = 0; // the top-level window under the point; the query stays inside it
    QPoint point;        // native root pixels
    double dpr = 1.0;
    QPoint origin;       // logical top-left of the screen under the point
    DetectionStrategy strategy;
    std::shared_ptr<std::atomic<bool>> cancel;
};

// Finds the accessible UI elements under a point inside a window, innermost first, with
// logical rectangles. Called on the accessibility worker (UIAExecutor) only.
class ElementBackend
{
public:
    virtual ~ElementBackend() = default;
    virtual QList<UIElementInfo> elementsAt(const ElementQuery &query) = 0;

    // The process-wide backend; the default asks the accessibility service of the worker
    // thread (no elements without one, so that element modes answer with the native windows).
    static std::shared_ptr<ElementBackend> instance();
    static void setInstance(std::shared_ptr<ElementBackend> backend);
};

// The element collection over the accessible-element source of the worker thread.
class AccessibleElementBackend : public ElementBackend
{
public:
    QList<UIElementInfo> elementsAt(const ElementQuery &query) override;
};

class NullElementBackend : public ElementBackend
{
public:
    QList<UIElementInfo> elementsAt(const ElementQuery &) override { return {}; }
};

class AccessibleElements;
class WindowTree;

// The elements under the point inside the query's top-level window, innermost first: the
// element at the point and its parents when the accessibility service finds one inside the
// window, else a bounded breadth-first search of the window's tree for the smallest element
// under the point, and its parents. Empty over the desktop, on cancel, or without a source.
QList<UIElementInfo> CollectUIAutomationElementsFromWindow(AccessibleElements *source, WindowTree &tree,
                                                           const ElementQuery &query);
