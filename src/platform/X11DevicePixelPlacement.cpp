// Configures the window on the toolkit's own connection, in order with its own requests.

#include "platform/DevicePixelPlacement.h"
#include "platform/X11ToolkitConnection.h"

#include <QWindow>

namespace DevicePixelPlacement {

void place(QWindow *window, const QRect &devicePixels)
{
    xcb_connection_t *c = QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
    if (!c || !window || !window->handle() || devicePixels.isEmpty())
        return;
    const quint32 mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    const qint32 values[] = {devicePixels.x(), devicePixels.y(), devicePixels.width(), devicePixels.height()};
    xcb_configure_window(c, xcb_window_t(window->winId()), quint16(mask), reinterpret_cast<const quint32 *>(values));
    xcb_flush(c);
}

void moveTo(QWindow *window, const QPoint &devicePixel)
{
    xcb_connection_t *c = QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
    if (!c || !window || !window->handle())
        return;
    const quint32 mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    const qint32 values[] = {devicePixel.x(), devicePixel.y()};
    xcb_configure_window(c, xcb_window_t(window->winId()), quint16(mask), reinterpret_cast<const quint32 *>(values));
    xcb_flush(c);
}

} // namespace DevicePixelPlacement
