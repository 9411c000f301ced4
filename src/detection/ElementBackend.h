#pragma once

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
};

// Finds the accessible UI elements under a point inside a window, innermost first.
class ElementBackend
{
public:
    virtual ~ElementBackend() = default;
    virtual QList<UiElement> elementsAt(quint64 target, quint64 topLevel, const QPoint &nativePoint,
                                        const std::shared_ptr<std::atomic<bool>> &cancel) = 0;

    // The process-wide backend; the default finds no elements, so element modes answer with
    // the native windows alone.
    static std::shared_ptr<ElementBackend> instance();
    static void setInstance(std::shared_ptr<ElementBackend> backend);
};

class NullElementBackend : public ElementBackend
{
public:
    QList<UiElement> elementsAt(quint64, quint64, const QPoint &, const std::shared_ptr<std::atomic<bool>> &) override
    {
        return {};
    }
};
