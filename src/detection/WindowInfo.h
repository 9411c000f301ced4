#pragma once

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QtGlobal>

// One window or UI element under a point.
struct WindowInfo
{
    quint64 hwnd = 0;      // the native window; 0 for a UI element
    QRect rect;            // logical desktop coordinates
    QString title;         // a window's title (at most 255 characters) or an element's name
    QString className;     // a window's class or an element's class name
    bool isUIElement = false;
    bool reservedFlag = false;
    qint32 reservedValue = 0;
    QRect deviceRect{};    // the rectangle in device pixels of the desktop; null where not known
};

// What the hierarchy query looks for. Stored as its number under "settings/uiDetectionMode".
enum class UIDetectionMode : int {
    None = 0,        // nothing
    WindowOnly = 1,  // native windows only
    ElementOnly = 2, // UI elements in front of the native windows
    Hybrid = 3       // as ElementOnly, but elements only over a qualifying native window
};

Q_DECLARE_METATYPE(WindowInfo)
