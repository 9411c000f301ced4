#include "detection/ElementBackend.h"

#include "detection/UIAExecutor.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/WindowTree.h"

#include <algorithm>

QList<UiElement> AccessibleElementBackend::elementsAt(quint64 target, quint64 topLevel, const QPoint &nativePoint,
                                                      const DetectionStrategy &strategy,
                                                      const std::shared_ptr<std::atomic<bool>> &cancel)
{
    Q_UNUSED(target)
    AccessibleElements *source = GetCachedAutomation();
    if (!source || (cancel && cancel->load()))
        return {};
    // An accessible names no X11 window: it belongs to the top-level window when its
    // application runs in the window's process and it lies inside the window.
    const QList<TopLevelWindow> tops = WindowTree::instance()->topLevelWindows();
    const auto top = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) { return t.id == topLevel; });
    if (top == tops.cend() || top->pid == 0)
        return {};

    QList<UiElement> elements;
    AccessibleHandle element = source->elementAt(nativePoint, top->pid);
    const int levels = std::min(2 * strategy.maxDepth, 12);
    for (int level = 0; element && level < levels; ++level) {
        if (cancel && cancel->load())
            break;
        QRect rect;
        if (!source->extents(element, &rect) || !top->frameRect.intersects(rect))
            break;
        if (rect.width() >= strategy.minElementSize && rect.height() >= strategy.minElementSize)
            elements.append(UiElement{rect, source->name(element), source->className(element),
                                      WindowDetector::controlTypeName(source->controlType(element))});
        element = source->parent(element);
    }
    return elements;
}
