// Compositor hints on X11: picom and the other compositors of its family draw no shadow for a
// top-level window whose _COMPTON_SHADOW property is 0. They read it from the child of the root,
// which under a reparenting window manager is the manager's frame, not our window: the property
// goes on our window (for window managers that copy it, and for windows no manager handles) and
// on every frame the window is put in. Requests go on the toolkit's own connection, so that they
// reach the server before the window is mapped when made in time; the reparenting is seen by a
// native event filter on that connection.
#include "platform/CompositorHints.h"
#include "platform/X11ToolkitConnection.h"
#include "platform/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t *c, const QByteArray &name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

class ShadowlessWindows : public QAbstractNativeEventFilter
{
public:
    static ShadowlessWindows *instance()
    {
        static ShadowlessWindows *windows = [] {
            auto *w = new ShadowlessWindows;
            QCoreApplication::instance()->installNativeEventFilter(w);
            return w;
        }();
        return windows;
    }

    void add(xcb_connection_t *c, xcb_window_t window)
    {
        if (m_atom == XCB_ATOM_NONE)
            m_atom = internAtom(c, QByteArrayLiteral("_COMPTON_SHADOW"));
        if (m_atom == XCB_ATOM_NONE)
            return;
        m_windows.insert(window);
        setOff(c, window);
        // Already in a frame when it shows again without having left it.
        ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (tree && tree->parent != tree->root && tree->parent != XCB_WINDOW_NONE)
            setOff(c, tree->parent);
        xcb_flush(c);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (m_windows.isEmpty() || eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            auto *e = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            xcb_connection_t *c = toolkitConnection();
            if (c && m_windows.contains(e->window) && e->parent != rootOf(c)) {
                setOff(c, e->parent);
                xcb_flush(c);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_windows.remove(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
            break;
        default: break;
        }
        return false;
    }

private:
    static xcb_window_t rootOf(xcb_connection_t *c)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    void setOff(xcb_connection_t *c, xcb_window_t window) const
    {
        const uint32_t off = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_atom, XCB_ATOM_CARDINAL, 32, 1, &off);
    }

    xcb_atom_t m_atom = XCB_ATOM_NONE;
    QSet<xcb_window_t> m_windows;
};

} // namespace

namespace CompositorHints {

void suppressShadow(QWindow *window)
{
    xcb_connection_t *c = QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
    if (!c || !window)
        return;
    ShadowlessWindows::instance()->add(c, xcb_window_t(window->winId()));
}

} // namespace CompositorHints
