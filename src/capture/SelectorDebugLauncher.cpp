/*
 * Opens one RegionSelector from a timer callback and ties its life to its own signals: whichever
 * outcome arrives is logged and ends with the selector being freed.
 */
#include "capture/SelectorDebugLauncher.h"

#include "capture/RegionSelector.h"

#include <QDebug>
#include <QTimer>

void scheduleDebugSelectorFromEnvironment()
{
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("SKARBO_DEBUG_SELECTOR", &ok);
    // False for an unset variable and also for text that is no integer, so "abc" opens nothing
    // while "0" opens a selector.
    if (!ok)
        return;
    QTimer::singleShot(std::max(0, delay), [] {
        auto *selector = new RegionSelector(0);
        auto finish = [selector] {
            selector->stopDetection();
            selector->releaseKeyboard();
            selector->releaseMouse();
            selector->hide();
            // The handler runs inside a signal of the selector itself, so deletion has to wait for
            // the event loop.
            selector->deleteLater();
        };
        QObject::connect(selector, qOverload<QRect, int>(&RegionSelector::regionSelected), selector,
                         [finish](QRect rect, int tool) {
                             qInfo() << "[SelectorDebug] regionSelected" << rect << tool;
                             finish();
                         });
        QObject::connect(selector, &RegionSelector::quickConfirmRequested, selector, [finish](QRect rect) {
            qInfo() << "[SelectorDebug] quickConfirmRequested" << rect;
            finish();
        });
        QObject::connect(selector, &RegionSelector::selectionCancelled, selector, [selector] {
            qInfo() << "[SelectorDebug] selectionCancelled";
            selector->deleteLater();
        });
        selector->startSelection();
    });
}
