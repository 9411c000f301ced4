#pragma once

#include "detection/FrameworkProfiler.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>

// A UI element found inside a window.
struct UiElement
{
    QRect rect; // native root pixels
    QString name;
    QString className;
    QString controlType; // WindowDetector::controlTypeName of its control type
};

// Finds the accessible UI elements under a point inside a window, innermost first. Called
// on the accessibility worker (UIAExecutor) only.
class ElementBackend
{
public:
    virtual ~ElementBackend() = default;
    virtual QList<UiElement> elementsAt(quint64 target, quint64 topLevel, const QPoint &nativePoint,
                                        const DetectionStrategy &strategy,
                                        const std::shared_ptr<std::atomic<bool>> &cancel) = 0;

    // The process-wide backend; the default asks the accessibility service of the worker
    // thread (no elements without one, so that element modes answer with the native windows).
    static std::shared_ptr<ElementBackend> instance();
    static void setInstance(std::shared_ptr<ElementBackend> backend);
};

// The element at the point and its parents, from the accessible-element source of the
// worker thread, kept to the elements that lie inside the top-level window.
class AccessibleElementBackend : public ElementBackend
{
public:
    QList<UiElement> elementsAt(quint64 target, quint64 topLevel, const QPoint &nativePoint,
                                const DetectionStrategy &strategy,
                                const std::shared_ptr<std::atomic<bool>> &cancel) override;
};

class NullElementBackend : public ElementBackend
{
public:
    QList<UiElement> elementsAt(quint64, quint64, const QPoint &, const DetectionStrategy &,
                                const std::shared_ptr<std::atomic<bool>> &) override
    {
        return {};
    }
};
