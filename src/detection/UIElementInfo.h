#pragma once

#include <QList>
#include <QRect>
#include <QString>

// One UI element found inside another program's window, as handed back from the
// accessibility worker.
struct UIElementInfo
{
    QRect rect;          // logical desktop coordinates
    QString name;        // empty when the element has none
    QString className;   // empty when the element has none
    QString controlType; // WindowDetector::controlTypeName of its control type
    QRect deviceRect{};  // the rectangle in device pixels of the desktop
};
