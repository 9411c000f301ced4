// Full-screen programs on X11. The root window's _NET_ACTIVE_WINDOW and
// _NET_CLIENT_LIST_STACKING tell when the front window or the stacking changes; they are read
// from the toolkit's own connection by a native event filter, and the properties of our windows
// are written on that connection too, so that they reach the server after the toolkit's own.

#include "platform/FullScreenWatch.h"
#include "platform/WindowTransience.h"
#include "platform/X11ToolkitConnection.h"
#include "platform/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const QByteArray key(name);
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(key.size()), key.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property, empty when it is missing or of another format.
QList<quint32> property32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.p));
    const int count = xcb_get_property_value_length(reply.p) / 4;
    for (int i = 0; i < count; ++i)
        values << data[i];
    return values;
}

bool isOurs(xcb_window_t window)
{
    const auto windows = QGuiApplication::allWindows();
    for (const QWindow *w : windows) {
        if (w->handle() && xcb_window_t(w->winId()) == window)
            return true;
    }
    return false;
}

class X11FullScreenWatch : public FullScreenWatch, public QAbstractNativeEventFilter
{
public:
    explicit X11FullScreenWatch(xcb_connection_t *c) : m_conn(c)
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        m_activeWindow = internAtom(c, "_NET_ACTIVE_WINDOW");
        m_stacking = internAtom(c, "_NET_CLIENT_LIST_STACKING");
        m_state = internAtom(c, "_NET_WM_STATE");
        m_fullScreen = internAtom(c, "_NET_WM_STATE_FULLSCREEN");
        m_pid = internAtom(c, "_NET_WM_PID");
        // The root's property changes reach this connection (the toolkit asks for them too).
        ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_root), nullptr));
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11FullScreenWatch() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    quint64 activeForeignFullScreen(const QRect &area) override
    {
        const QList<quint32> active = property32(m_conn, m_root, m_activeWindow, XCB_ATOM_WINDOW);
        const xcb_window_t window = active.value(0, 0);
        if (!window || isOurs(window))
            return 0;
        const QList<quint32> pid = property32(m_conn, window, m_pid, XCB_ATOM_CARDINAL);
        if (!pid.isEmpty() && qint64(pid.first()) == QCoreApplication::applicationPid())
            return 0;
        const QRect rect = rootRect(window);
        if (!rect.intersects(area))
            return 0;
        if (property32(m_conn, window, m_state, XCB_ATOM_ATOM).contains(m_fullScreen) || coversAMonitor(rect))
            return window;
        return 0;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window == m_root && (notify->atom == m_activeWindow || notify->atom == m_stacking)) {
            // After the toolkit has handled the event.
            QMetaObject::invokeMethod(this, &FullScreenWatch::changed, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The window's own area (without a frame) in root coordinates.
    QRect rootRect(xcb_window_t window) const
    {
        ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
        ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            m_conn, xcb_translate_coordinates(m_conn, window, m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            return QRect();
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    bool coversAMonitor(const QRect &rect) const
    {
        ReplyPtr<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(m_conn, xcb_randr_get_monitors(m_conn, m_root, 1), nullptr));
        if (!monitors) {
            ReplyPtr<xcb_get_geometry_reply_t> root(xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, m_root), nullptr));
            return root && rect.contains(QRect(0, 0, root->width, root->height));
        }
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.p); it.rem; xcb_randr_monitor_info_next(&it)) {
            if (rect.contains(QRect(it.data->x, it.data->y, it.data->width, it.data->height)))
                return true;
        }
        return false;
    }

    xcb_connection_t *m_conn;
    xcb_window_t m_root = 0;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_stacking = XCB_ATOM_NONE;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_fullScreen = XCB_ATOM_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
};

// Without X no program is ever found in front of ours.
class NullFullScreenWatch : public FullScreenWatch
{
public:
    quint64 activeForeignFullScreen(const QRect &) override { return 0; }
};

QPointer<FullScreenWatch> s_system;
QPointer<FullScreenWatch> s_override;

} // namespace

FullScreenWatch::~FullScreenWatch() = default;

void FullScreenWatch::setTransientFor(QWindow *window, quint64 owner)
{
    WindowTransience::setTransientFor(window, owner);
}

FullScreenWatch *FullScreenWatch::instance()
{
    if (s_override)
        return s_override;
    if (!s_system) {
        xcb_connection_t *c =
            QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
        if (c)
            s_system = new X11FullScreenWatch(c);
        else
            s_system = new NullFullScreenWatch;
        s_system->setParent(QCoreApplication::instance());
    }
    return s_system;
}

void FullScreenWatch::setInstance(FullScreenWatch *watch)
{
    s_override = watch;
}
