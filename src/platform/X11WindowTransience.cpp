// WM_TRANSIENT_FOR of a shown window, written on the toolkit's own connection so that it
// reaches the server after the toolkit's own requests about the window.

#include "platform/WindowTransience.h"
#include "platform/X11ToolkitConnection.h"
#include "platform/XcbReply.h"

#include <QByteArray>
#include <QWindow>

namespace {

// Whether the toolkit marks a window of this type transient (for the group, without a parent).
bool toolkitTransientType(Qt::WindowType type)
{
    switch (type) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
    case Qt::ToolTip:
    case Qt::Drawer:
    case Qt::Popup:
        return true;
    default:
        return false;
    }
}

xcb_window_t clientLeader(xcb_connection_t *c, xcb_window_t window)
{
    static const QByteArray name("WM_CLIENT_LEADER");
    ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr));
    if (!atom)
        return XCB_WINDOW_NONE;
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.p) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.p));
}

} // namespace

namespace WindowTransience {

void setTransientFor(QWindow *window, quint64 parent)
{
    xcb_connection_t *c = QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
    if (!c || !window || !window->handle())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_window_t value = xcb_window_t(parent);
    if (!value) {
        // What the toolkit wrote when it showed the window.
        if (const QWindow *own = window->transientParent(); own && own->handle())
            value = xcb_window_t(own->winId());
        else if (toolkitTransientType(window->type()))
            value = clientLeader(c, id);
    }
    if (value)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &value);
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
}

} // namespace WindowTransience
