// The X11 side of the platform layer: one display connection of our own (never Qt's), used for
// screen grabs, window-tree queries and pointer state. xcb connections are thread-safe, so the
// detection pools and the GUI thread share it.
#include "platform/DesktopState.h"
#include "platform/ScreenGrabber.h"
#include "platform/WindowExtents.h"
#include "platform/WindowTree.h"
#include "platform/XcbReply.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

// Holds the connection and the screen facts read while it was set up. After construction only the
// atom cache still changes, and it has its own mutex, so the plain getters need no lock.
class X11Connection
{
public:
    // Never destroyed: grabbers and queries may still run while statics are torn down at exit,
    // and the process end closes the socket anyway.
    static X11Connection *get()
    {
        // The static is built once, even when several threads arrive together. A failed connection
        // is not tried again: m_conn stays null, and later calls return nullptr for the rest of
        // the process.
        static X11Connection *connection = new X11Connection;
        return connection->m_conn ? connection : nullptr;
    }

    xcb_connection_t *conn() const { return m_conn; }
    xcb_window_t root() const { return m_root; }
    int screenNumber() const { return m_screenNumber; }
    quint8 rootDepth() const { return m_rootDepth; }
    // 0 for a depth the server did not list, which makes grabWith's test for 32 bits fail.
    int bitsPerPixel(quint8 depth) const { return m_bpp.value(depth, 0); }
    bool lsbFirst() const { return m_lsbFirst; }

    xcb_atom_t atom(const char *name)
    {
        // Held across the round trip as well, so threads asking for the same new name intern it
        // once; the others wait and then find it in the cache.
        QMutexLocker lock(&m_atomMutex);
        const QByteArray key(name);
        auto it = m_atoms.constFind(key);
        if (it != m_atoms.constEnd())
            return it.value();
        // With the second argument 0 the server creates a name it does not know yet, so
        // XCB_ATOM_NONE means that the request failed, not that the name is unused. That result is
        // cached like a real atom.
        ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, quint16(key.size()), name), nullptr));
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        m_atoms.insert(key, value);
        return value;
    }

private:
    X11Connection()
    {
        // No display is a normal case and stays silent; m_conn remains null, and the factories
        // below fall back to the null classes. Only a display that is named but cannot be opened
        // is worth the warning.
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            return;
        int screenNumber = 0;
        xcb_connection_t *conn = xcb_connect(nullptr, &screenNumber);
        // xcb_connect reports failure through an error state on a non-null connection, so the
        // error test is the one that matters, and even a failed connection must be disconnected to
        // free it.
        if (!conn || xcb_connection_has_error(conn)) {
            if (conn)
                xcb_disconnect(conn);
            qWarning() << "[X11] Cannot open a display connection for" << display;
            return;
        }
        const xcb_setup_t *setup = xcb_get_setup(conn);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        // Walks to the screen that the display name selects: for ":0.1" the number is 1 and one
        // step is taken. A number past the last screen runs the iterator out and is treated as no
        // connection.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(conn);
            return;
        }
        // Set only after the checks have passed, because a non-null m_conn is what get() takes as
        // proof that the other fields are filled.
        m_conn = conn;
        m_root = it.data->root;
        m_rootDepth = it.data->root_depth;
        m_screenNumber = screenNumber;
        m_lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup);
        // Depth and storage size differ: a screen of depth 24 usually keeps its pixels in 32 bits,
        // and this table is what tells grabWith so.
        for (; f.rem; xcb_format_next(&f))
            m_bpp.insert(f.data->depth, f.data->bits_per_pixel);
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    quint8 m_rootDepth = 0;
    int m_screenNumber = 0;
    bool m_lsbFirst = true;
    QHash<quint8, int> m_bpp;
    // Guards m_atoms only; the fields above are written in the constructor and just read
    // afterwards.
    QMutex m_atomMutex;
    QHash<QByteArray, xcb_atom_t> m_atoms;
};

// ---------------------------------------------------------------------------------------------
// Screen grab

class X11ScreenGrabber : public ScreenGrabber
{
public:
    ~X11ScreenGrabber() override
    {
        // The server drops its attachment when the connection closes; only our mapping goes.
        if (m_addr)
            shmdt(m_addr);
    }

    QImage grab(const QRect &r) override
    {
        QImage image;
        // The pixels are copied inside the callback because they are gone or overwritten
        // afterwards: they lie in the shared segment, which the next grab reuses, or in a reply
        // that is freed when grabWith returns.
        grabWith(r, [&image](const uchar *data, int w, int h) {
            image = toImage(data, w, h);
            return !image.isNull();
        });
        return image;
    }

    bool grabBgr24(const QRect &r, uchar *bgr) override
    {
        return grabWith(r, [bgr](const uchar *data, int w, int h) {
            // The source stride is the width times 4 with no padding, so 1920 pixels make rows of
            // 7680 bytes.
            packBgr24(data, qsizetype(w) * 4, w, h, bgr);
            return true;
        });
    }

    CursorImage cursor() override
    {
        X11Connection *x = X11Connection::get();
        // The version check takes m_mutex only briefly; the cursor request itself runs without it,
        // so a long grab on another thread does not hold up the cursor once the version is known.
        if (!x || !xfixesReady(x))
            return {};
        xcb_connection_t *c = x->conn();
        ReplyPtr<xcb_xfixes_get_cursor_image_reply_t> reply(
            xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
        if (!reply)
            return {};
        CursorImage result;
        // The position is the point the pointer marks, in root coordinates. The picture's top left
        // corner is therefore position minus hotspot: at (500, 300) with hotspot (4, 2) it is
        // drawn from (496, 298).
        result.position = QPoint(reply->x, reply->y);
        result.hotspot = QPoint(reply->xhot, reply->yhot);
        const int w = reply->width;
        const int h = reply->height;
        // When the pixels are missing or fewer than width x height words, the position and hotspot
        // are still returned, with a null image. The length test also keeps the copy below from
        // reading past the reply.
        if (w <= 0 || h <= 0 || xcb_xfixes_get_cursor_image_cursor_image_length(reply.p) < w * h)
            return result;
        // 32-bit premultiplied ARGB words, row after row.
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        const quint32 *src = xcb_xfixes_get_cursor_image_cursor_image(reply.p);
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), src + size_t(y) * size_t(w), size_t(w) * 4);
        result.image = image;
        return result;
    }

private:
    // Reads the rectangle and hands its 32-bit pixels (rows of width x 4 bytes) to `use`,
    // from the shared-memory segment where the server offers one.
    template <typename Use>
    bool grabWith(const QRect &r, Use use)
    {
        X11Connection *x = X11Connection::get();
        // The protocol carries width and height as 16-bit numbers; the bound keeps the casts below
        // from wrapping.
        if (!x || r.isEmpty() || r.width() > 32767 || r.height() > 32767)
            return false;
        if (x->rootDepth() != 24 && x->rootDepth() != 32)
            return false;
        // Together with the depth test this admits just the one layout that toImage relies on,
        // four bytes per pixel with blue first. Another layout makes the grab fail instead of
        // giving wrong colours.
        if (x->bitsPerPixel(x->rootDepth()) != 32 || !x->lsbFirst())
            return false;

        // Held until `use` has returned, not just for the request: all grabs of this object share
        // one segment, and a second thread would overwrite the pixels while the first still copies
        // them.
        QMutexLocker lock(&m_mutex);
        // Computed as size_t, since the largest size allowed above, 32767 x 32767 x 4, does not
        // fit in an int. A 1920 x 1080 grab needs 8,294,400 bytes.
        const size_t bytes = size_t(r.width()) * size_t(r.height()) * 4;
        if (useShm(x, bytes)) {
            // The server writes the pixels to offset 0 of the segment, and the reply carries none
            // of them; it only says that they are there. m_addr must not be read before the reply
            // has arrived.
            xcb_shm_get_image_cookie_t cookie =
                xcb_shm_get_image(x->conn(), x->root(), qint16(r.x()), qint16(r.y()), quint16(r.width()),
                                  quint16(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0);
            xcb_generic_error_t *error = nullptr;
            ReplyPtr<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(x->conn(), cookie, &error));
            // The error is a malloc'ed block that belongs to the caller. The server refuses, for
            // example, a rectangle that reaches outside the root window; that grab fails and is
            // not repeated over the plain path, which has the same rule.
            if (error) {
                std::free(error);
                return false;
            }
            if (!reply)
                return false;
            return use(static_cast<const uchar *>(m_addr), r.width(), r.height());
        }

        xcb_get_image_cookie_t cookie =
            xcb_get_image(x->conn(), XCB_IMAGE_FORMAT_Z_PIXMAP, x->root(), qint16(r.x()), qint16(r.y()),
                          quint16(r.width()), quint16(r.height()), ~0u);
        xcb_generic_error_t *error = nullptr;
        ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(x->conn(), cookie, &error));
        if (error) {
            std::free(error);
            return false;
        }
        // A shorter reply would let `use` read past its end, as it counts on width x height x 4
        // bytes.
        if (!reply || size_t(xcb_get_image_data_length(reply.p)) < bytes)
            return false;
        // The pixels lie inside the reply, which is freed on return, so `use` must not keep the
        // pointer.
        return use(xcb_get_image_data(reply.p), r.width(), r.height());
    }

    bool xfixesReady(X11Connection *x)
    {
        // The lock makes the first caller do the check while others wait for its result. XFixes
        // expects a client to send this version query before its other requests, so it is needed
        // even where the extension is sure to exist.
        QMutexLocker lock(&m_mutex);
        if (!m_xfixesChecked) {
            m_xfixesChecked = true;
            ReplyPtr<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
                x->conn(), xcb_xfixes_query_version(x->conn(), 4, 0), nullptr));
            // The cursor image request has been part of the extension since major version 1.
            m_xfixes = version && version->major_version >= 1;
            if (!m_xfixes)
                qInfo() << "[ScreenGrab] XFixes not available, recordings show no pointer";
        }
        return m_xfixes;
    }

    static QImage toImage(const uchar *data, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        // Null when the image memory cannot be allocated; grab's callback then reports failure and
        // the caller gets the null image.
        if (image.isNull())
            return image;
        // Z-pixmap rows of 32-bit pixels are B, G, R, X in memory, which is Format_RGB32's
        // layout; the unused byte is forced to 0xff so the image is really opaque.
        for (int y = 0; y < h; ++y) {
            const quint32 *src = reinterpret_cast<const quint32 *>(data + size_t(y) * size_t(w) * 4);
            quint32 *dst = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int i = 0; i < w; ++i)
                dst[i] = src[i] | 0xff000000u;
        }
        return image;
    }

    // Makes sure the segment exists and holds at least `bytes`; true means m_seg and m_addr are
    // ready for a request. The caller holds m_mutex. After a failure m_shmUnavailable stays set,
    // so this grabber uses plain transfers from then on and does not pay for a failing attempt at
    // each grab.
    bool useShm(X11Connection *x, size_t bytes)
    {
        if (m_shmUnavailable)
            return false;
        if (!m_shmChecked) {
            m_shmChecked = true;
            ReplyPtr<xcb_shm_query_version_reply_t> version(
                xcb_shm_query_version_reply(x->conn(), xcb_shm_query_version(x->conn()), nullptr));
            if (!version) {
                m_shmUnavailable = true;
                qInfo() << "[ScreenGrab] MIT-SHM not available, using plain image transfers";
                return false;
            }
        }
        // The segment only grows. After a 1920 x 1080 grab (8,294,400 bytes) an 800 x 600 one
        // (1,920,000 bytes) reuses it, and a larger one replaces it.
        if (m_addr && m_size >= bytes)
            return true;
        releaseSegment();
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) {
            m_shmUnavailable = true;
            return false;
        }
        void *addr = shmat(id, nullptr, 0);
        // shmat reports failure as -1, not null. Nothing is attached at this point, so the segment
        // has to be removed by hand or it would outlive the process.
        if (addr == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            m_shmUnavailable = true;
            return false;
        }
        const xcb_shm_seg_t seg = xcb_generate_id(x->conn());
        // The checked request waits for the server's verdict, so that the removal below comes
        // after the attach attempt. The final 0 means not read-only: the server has to write the
        // pixels into the segment.
        xcb_generic_error_t *error = xcb_request_check(x->conn(), xcb_shm_attach_checked(x->conn(), seg, quint32(id), 0));
        // Once the server holds it, the segment is marked for removal so that it cannot
        // outlive the process.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            std::free(error);
            shmdt(addr);
            m_shmUnavailable = true; // e.g. a remote display
            qInfo() << "[ScreenGrab] MIT-SHM attach refused, using plain image transfers";
            return false;
        }
        m_seg = seg;
        m_addr = addr;
        m_size = bytes;
        return true;
    }

    // Gives up the current segment before a larger one is made; does nothing when there is none.
    // The caller holds m_mutex.
    void releaseSegment()
    {
        if (!m_addr)
            return;
        // The flush sends the detach now. Left in xcb's output buffer, it would let the server
        // hold on to the old memory until some later request went out.
        if (X11Connection *x = X11Connection::get())
            xcb_shm_detach(x->conn(), m_seg), xcb_flush(x->conn());
        shmdt(m_addr);
        // Cleared so that, if making the new segment fails, the destructor does not unmap this
        // address a second time.
        m_addr = nullptr;
        m_size = 0;
    }

    // Guards the fields below and the contents of the shared segment.
    QMutex m_mutex;
    bool m_xfixesChecked = false;
    bool m_xfixes = false;
    bool m_shmChecked = false;
    // Set on the first failure and never cleared.
    bool m_shmUnavailable = false;
    xcb_shm_seg_t m_seg = 0;
    void *m_addr = nullptr;
    // The size asked for when the segment was made; useShm compares later grabs with it.
    size_t m_size = 0;
};

// Stands in when there is no X display: a grab gives a null image, and the rest is left to the
// base class.
class NullScreenGrabber : public ScreenGrabber
{
public:
    QImage grab(const QRect &) override { return QImage(); }
};

// ---------------------------------------------------------------------------------------------
// Window tree

QRect rectOf(const xcb_get_geometry_reply_t *g, const xcb_translate_coordinates_reply_t *t)
{
    // The translated point is the inner origin, inside the border, and the X size leaves the
    // border out as well. An inner area of 640 x 480 at (100, 50) with border 2 becomes 644 x 484
    // at (98, 48).
    const int border = g->border_width;
    return QRect(t->dst_x - border, t->dst_y - border, g->width + 2 * border, g->height + 2 * border);
}

// The four CARDINALs (left, right, top, bottom) of an extents property; nullptr when absent.
const quint32 *cardinals4(const xcb_get_property_reply_t *reply)
{
    // Four 32-bit values are 16 bytes. The returned pointer leads into the reply, so it may be
    // used only while the caller keeps that reply.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL
        || xcb_get_property_value_length(reply) < 16)
        return nullptr;
    return static_cast<const quint32 *>(xcb_get_property_value(reply));
}

// Keeps no state of its own; the methods ask the server afresh through the shared connection,
// which is why threads can call them together without a lock. A window may vanish between two
// requests, so a missing reply is an ordinary result and that window is skipped or answered with
// empty values.
class X11WindowTree : public WindowTree
{
public:
    QList<TopLevelWindow> topLevelWindows() override
    {
        X11Connection *x = X11Connection::get();
        if (!x)
            return {};
        xcb_connection_t *c = x->conn();

        QList<xcb_window_t> stack = clientStacking(x);
        // Also false when a running manager lists no clients; the root's children are then used as
        // without a manager.
        const bool managed = !stack.isEmpty();
        if (!managed) {
            ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x->root()), nullptr));
            if (!tree)
                return {};
            const xcb_window_t *kids = xcb_query_tree_children(tree.p);
            const int n = xcb_query_tree_children_length(tree.p);
            for (int i = 0; i < n; ++i)
                stack.append(kids[i]);
        }
        // Bottom to top from the server; we want the topmost first, at most 512 windows.
        std::reverse(stack.begin(), stack.end());
        // Cut after the reversal, so that the windows dropped are the lowest ones.
        if (stack.size() > 512)
            stack.resize(512);

        // The atoms are fetched before the loop because the first lookup of a name waits for the
        // server, which would break up the batch below.
        const xcb_atom_t frameAtom = x->atom("_NET_FRAME_EXTENTS");
        const xcb_atom_t shadowAtom = x->atom("_GTK_FRAME_EXTENTS");
        const xcb_atom_t pidAtom = x->atom("_NET_WM_PID");
        struct Pending
        {
            xcb_get_window_attributes_cookie_t attr;
            xcb_get_geometry_cookie_t geo;
            xcb_translate_coordinates_cookie_t pos;
            xcb_get_property_cookie_t frame;
            xcb_get_property_cookie_t shadow;
            xcb_get_property_cookie_t pid;
            xcb_get_property_cookie_t type;
        };
        const xcb_atom_t typeAtom = x->atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t desktopAtom = x->atom("_NET_WM_WINDOW_TYPE_DESKTOP");
        // The requests for all windows go out before the first reply is read. With 50 windows that
        // is 350 requests for about the waiting time of one round trip, instead of 350 waits in a
        // row.
        QList<Pending> pending;
        pending.reserve(stack.size());
        for (xcb_window_t w : std::as_const(stack)) {
            Pending p;
            p.attr = xcb_get_window_attributes(c, w);
            p.geo = xcb_get_geometry(c, w);
            // The position in the geometry reply is relative to the parent, which may be a window
            // manager's frame; translating the window's own origin (0, 0) gives root coordinates
            // in either case.
            p.pos = xcb_translate_coordinates(c, w, x->root(), 0, 0);
            p.frame = xcb_get_property(c, 0, w, frameAtom, XCB_ATOM_CARDINAL, 0, 4);
            p.shadow = xcb_get_property(c, 0, w, shadowAtom, XCB_ATOM_CARDINAL, 0, 4);
            p.pid = xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
            p.type = xcb_get_property(c, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 16);
            pending.append(p);
        }
        QList<TopLevelWindow> result;
        for (int i = 0; i < pending.size(); ++i) {
            const Pending &p = pending.at(i);
            // All seven replies are collected before the tests below can skip the window, because
            // xcb keeps a reply that nobody fetches in memory.
            ReplyPtr<xcb_get_window_attributes_reply_t> attr(xcb_get_window_attributes_reply(c, p.attr, nullptr));
            ReplyPtr<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(c, p.geo, nullptr));
            ReplyPtr<xcb_translate_coordinates_reply_t> pos(xcb_translate_coordinates_reply(c, p.pos, nullptr));
            ReplyPtr<xcb_get_property_reply_t> frame(xcb_get_property_reply(c, p.frame, nullptr));
            ReplyPtr<xcb_get_property_reply_t> shadow(xcb_get_property_reply(c, p.shadow, nullptr));
            ReplyPtr<xcb_get_property_reply_t> pid(xcb_get_property_reply(c, p.pid, nullptr));
            ReplyPtr<xcb_get_property_reply_t> type(xcb_get_property_reply(c, p.type, nullptr));
            // Gone since the list was read. The four properties are optional and do not count
            // here.
            if (!attr || !geo || !pos)
                continue;
            // Input-only windows catch events but show nothing, so the user has no window to see
            // there.
            if (attr->map_state != XCB_MAP_STATE_VIEWABLE || attr->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            TopLevelWindow top;
            // `pending` was filled in the order of `stack`, so the same index names the same
            // window.
            top.id = stack.at(i);
            // A managed client: its own rectangle without the border the window manager hides.
            // The window manager's decorations widen it; a toolkit's own shadow around a window
            // that draws its title bar itself lies inside it, unseen, and comes off.
            const QRect geometry =
                managed ? QRect(pos->dst_x, pos->dst_y, geo->width, geo->height) : rectOf(geo.p, pos.p);
            const WindowRects rects = visibleWindowRects(geometry, cardinals4(frame.p), cardinals4(shadow.p));
            top.clientRect = rects.client;
            top.frameRect = rects.frame;
            if (pid && pid->format == 32 && xcb_get_property_value_length(pid.p) >= 4)
                top.pid = *static_cast<const quint32 *>(xcb_get_property_value(pid.p));
            if (type && type->format == 32 && desktopAtom != XCB_ATOM_NONE) {
                const auto *types = static_cast<const xcb_atom_t *>(xcb_get_property_value(type.p));
                const int count = xcb_get_property_value_length(type.p) / 4;
                // A window may list several types in order of preference; it counts as the desktop
                // when one of the first 16 is the desktop type.
                top.desktop = std::find(types, types + count, desktopAtom) != types + count;
            }
            result.append(top);
        }
        return result;
    }

    QList<ChildWindow> children(quint64 window) override
    {
        X11Connection *x = X11Connection::get();
        if (!x || window == 0)
            return {};
        xcb_connection_t *c = x->conn();
        ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), nullptr));
        if (!tree)
            return {};
        const xcb_window_t *kids = xcb_query_tree_children(tree.p);
        const int n = xcb_query_tree_children_length(tree.p);
        struct Pending
        {
            xcb_window_t id;
            xcb_get_window_attributes_cookie_t attr;
            xcb_get_geometry_cookie_t geo;
            xcb_translate_coordinates_cookie_t pos;
        };
        QList<Pending> pending;
        // The server lists children bottom to top, so walking backwards puts the topmost first.
        // The requests are batched as in topLevelWindows.
        for (int i = n - 1; i >= 0; --i) {
            pending.append(Pending{kids[i], xcb_get_window_attributes(c, kids[i]), xcb_get_geometry(c, kids[i]),
                                   xcb_translate_coordinates(c, kids[i], x->root(), 0, 0)});
        }
        QList<ChildWindow> result;
        for (const Pending &p : std::as_const(pending)) {
            ReplyPtr<xcb_get_window_attributes_reply_t> attr(xcb_get_window_attributes_reply(c, p.attr, nullptr));
            ReplyPtr<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(c, p.geo, nullptr));
            ReplyPtr<xcb_translate_coordinates_reply_t> pos(xcb_translate_coordinates_reply(c, p.pos, nullptr));
            if (!attr || !geo || !pos)
                continue;
            if (attr->map_state != XCB_MAP_STATE_VIEWABLE || attr->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            // The rectangle includes the window's X border, unlike that of a managed top-level
            // window.
            result.append(ChildWindow{p.id, rectOf(geo.p, pos.p)});
        }
        return result;
    }

    WindowText text(quint64 window) override
    {
        X11Connection *x = X11Connection::get();
        if (!x || window == 0)
            return {};
        xcb_connection_t *c = x->conn();
        const xcb_window_t w = xcb_window_t(window);
        // Property lengths are counted in 32-bit units, so 256 asks for at most 1024 bytes. That
        // cut may fall inside a UTF-8 character, but only beyond the 255 characters kept at the
        // end.
        auto netName = xcb_get_property(c, 0, w, x->atom("_NET_WM_NAME"), x->atom("UTF8_STRING"), 0, 256);
        auto wmName = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        auto wmClass = xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
        ReplyPtr<xcb_get_property_reply_t> net(xcb_get_property_reply(c, netName, nullptr));
        ReplyPtr<xcb_get_property_reply_t> name(xcb_get_property_reply(c, wmName, nullptr));
        ReplyPtr<xcb_get_property_reply_t> cls(xcb_get_property_reply(c, wmClass, nullptr));
        WindowText result;
        if (net && xcb_get_property_value_length(net.p) > 0) {
            result.title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(net.p)),
                                             xcb_get_property_value_length(net.p));
        } else if (name && xcb_get_property_value_length(name.p) > 0) {
            // The older property is only the fallback, and it is read as Latin-1 whatever type it
            // declares.
            result.title = QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(name.p)),
                                               xcb_get_property_value_length(name.p));
        }
        if (cls && xcb_get_property_value_length(cls.p) > 0) {
            // "instance\0Class\0": the second string names the kind of window.
            const QByteArray raw(static_cast<const char *>(xcb_get_property_value(cls.p)),
                                 xcb_get_property_value_length(cls.p));
            // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty part, which gives
            // "XTerm". With a missing or empty second string the first one is used.
            const QList<QByteArray> parts = raw.split('\0');
            result.className = QString::fromLocal8Bit(parts.size() > 1 && !parts.at(1).isEmpty() ? parts.at(1) : parts.at(0));
        }
        result.title.truncate(255);
        result.className.truncate(255);
        return result;
    }

    bool exists(quint64 window) override
    {
        X11Connection *x = X11Connection::get();
        if (!x || window == 0)
            return false;
        ReplyPtr<xcb_get_geometry_reply_t> geo(
            xcb_get_geometry_reply(x->conn(), xcb_get_geometry(x->conn(), xcb_window_t(window)), nullptr));
        // An unmapped window still answers, so this tells whether the id is alive, not whether the
        // window can be seen.
        return bool(geo);
    }

    quint64 activeWindow() override
    {
        X11Connection *x = X11Connection::get();
        if (!x)
            return 0;
        xcb_connection_t *c = x->conn();
        const xcb_atom_t atom = x->atom("_NET_ACTIVE_WINDOW");
        // Without a running manager the property may be left over from an earlier one and name a
        // window that lost the focus long ago, so it is not read then.
        if (atom != XCB_ATOM_NONE && windowManagerRunning(x)) {
            ReplyPtr<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(c, xcb_get_property(c, 0, x->root(), atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
            if (reply && reply->format == 32 && xcb_get_property_value_length(reply.p) >= 4) {
                const xcb_window_t w = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.p));
                // A manager stores None while no window is active; the input focus is then asked
                // instead.
                if (w != XCB_WINDOW_NONE)
                    return w;
            }
        }
        ReplyPtr<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        // The focus values 0 (none) and 1 (pointer root) are not windows. Unlike the property
        // above, the focus may name a window inside a top-level one.
        return focus && focus->focus > XCB_INPUT_FOCUS_POINTER_ROOT ? quint64(focus->focus) : 0;
    }

private:
    // Whether a window manager is running now. One that was killed or crashed leaves its root
    // properties behind (the client list of windows long gone among them); its check window,
    // which names itself while the manager lives, goes with it.
    static bool windowManagerRunning(X11Connection *x)
    {
        xcb_connection_t *c = x->conn();
        const xcb_atom_t atom = x->atom("_NET_SUPPORTING_WM_CHECK");
        if (atom == XCB_ATOM_NONE)
            return false;
        // Reads the check property of one window; XCB_WINDOW_NONE when the window is gone or has
        // no such property.
        const auto checkOf = [&](xcb_window_t w) -> xcb_window_t {
            ReplyPtr<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
            if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.p) < 4)
                return XCB_WINDOW_NONE;
            return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.p));
        };
        const xcb_window_t check = checkOf(x->root());
        // If the root names window 0x400003, that window must carry the same property naming
        // 0x400003 too. After a crash the window is gone, the second read fails and the leftover
        // root property is not believed.
        return check != XCB_WINDOW_NONE && checkOf(check) == check;
    }

    // _NET_CLIENT_LIST_STACKING when a window manager keeps it: managed clients, bottom to top.
    static QList<xcb_window_t> clientStacking(X11Connection *x)
    {
        xcb_connection_t *c = x->conn();
        const xcb_atom_t atom = x->atom("_NET_CLIENT_LIST_STACKING");
        if (atom == XCB_ATOM_NONE || !windowManagerRunning(x))
            return {};
        // Takes up to 4096 window ids. On a failed read the list stays empty, which sends
        // topLevelWindows to the root's children.
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, x->root(), atom, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        QList<xcb_window_t> result;
        if (!reply || reply->format != 32)
            return result;
        const int n = xcb_get_property_value_length(reply.p) / 4;
        const xcb_window_t *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.p));
        for (int i = 0; i < n; ++i)
            result.append(ids[i]);
        return result;
    }
};

// Stands in when there is no X display: no windows, no texts, and an active window of 0 from the
// base class.
class NullWindowTree : public WindowTree
{
public:
    QList<TopLevelWindow> topLevelWindows() override { return {}; }
    QList<ChildWindow> children(quint64) override { return {}; }
    WindowText text(quint64) override { return {}; }
    bool exists(quint64) override { return false; }
};

} // namespace

// The choice holds for good, since X11Connection::get() does not retry a connection that failed.
std::shared_ptr<ScreenGrabber> createSystemScreenGrabber()
{
    if (X11Connection::get())
        return std::make_shared<X11ScreenGrabber>();
    return std::make_shared<NullScreenGrabber>();
}

std::shared_ptr<WindowTree> createSystemWindowTree()
{
    if (X11Connection::get())
        return std::make_shared<X11WindowTree>();
    return std::make_shared<NullWindowTree>();
}

namespace DesktopState {

bool leftButtonDown()
{
    X11Connection *x = X11Connection::get();
    if (!x)
        return false;
    ReplyPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(x->conn(), xcb_query_pointer(x->conn(), x->root()), nullptr));
    return reply && (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1);
}

bool pointerPosition(QPoint *root)
{
    X11Connection *x = X11Connection::get();
    if (!x || !root)
        return false;
    ReplyPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(x->conn(), xcb_query_pointer(x->conn(), x->root()), nullptr));
    // With the pointer on another X screen of the same display, the coordinates belong to that
    // screen's root and would mislead here.
    if (!reply || !reply->same_screen)
        return false;
    *root = QPoint(reply->root_x, reply->root_y);
    return true;
}

bool hasCompositingManager()
{
    X11Connection *x = X11Connection::get();
    if (!x)
        return false;
    // A compositing manager owns the selection named after its screen, _NET_WM_CM_S0 for screen 0.
    // The server drops the ownership when the owner's window or connection goes, so a crashed
    // compositor leaves no false answer.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x->screenNumber());
    const xcb_atom_t atom = x->atom(name.constData());
    if (atom == XCB_ATOM_NONE)
        return false;
    ReplyPtr<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(x->conn(), xcb_get_selection_owner(x->conn(), atom), nullptr));
    return reply && reply->owner != XCB_NONE;
}

bool outputGeometry(const QString &outputName, QRect *geometry)
{
    X11Connection *x = X11Connection::get();
    if (!x || outputName.isEmpty())
        return false;
    xcb_connection_t *c = x->conn();
    // The "current" request returns what the server already knows; the older one may probe the
    // monitors again, which can take noticeably long.
    ReplyPtr<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, x->root()), nullptr));
    if (!resources)
        return false;
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.p);
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.p);
    for (int i = 0; i < count; ++i) {
        ReplyPtr<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), nullptr));
        // An output without a CRTC shows no picture: nothing is plugged in, or it is switched off.
        // It has no place on the root and is passed over even if its name fits.
        if (!info || info->crtc == XCB_NONE)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.p)),
                                               xcb_randr_get_output_info_name_length(info.p));
        if (name != outputName)
            continue;
        ReplyPtr<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
            c, xcb_randr_get_crtc_info(c, info->crtc, resources->config_timestamp), nullptr));
        if (!crtc || crtc->width == 0 || crtc->height == 0)
            return false;
        // A null `geometry` is allowed and just asks whether the output is active.
        if (geometry)
            *geometry = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
        return true;
    }
    return false;
}

QString processExecutable(qint64 pid)
{
    // The window tree uses 0 for an unknown process, so that value gives an empty path.
    if (pid <= 0)
        return QString();
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

namespace {
// The child of the root that holds `window`: its frame under a window manager. XCB_NONE for
// an unknown window.
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_window_t top = window;
    // Climbs one parent per round trip. For a client in a frame the first answer names the frame
    // and the second names the root, so the frame is returned; a window directly on the root
    // returns itself. The limit bounds the number of round trips for deeply nested windows.
    for (int depth = 0; depth < 16; ++depth) {
        ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            break;
        top = tree->parent;
    }
    return top;
}

bool isViewable(xcb_connection_t *c, xcb_window_t window)
{
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped. It may still be covered by
    // others or lie outside the monitors.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}
} // namespace

bool isOnScreen(quint64 window)
{
    X11Connection *x = X11Connection::get();
    if (!x || !window)
        return false;
    xcb_connection_t *c = x->conn();
    if (isViewable(c, xcb_window_t(window)))
        return true;
    // A client can be unmapped while its frame stays up, for instance when a manager rolls a
    // window up to its title bar; that still counts as on screen. If the window is its own top
    // level, the test above has already answered.
    const xcb_window_t top = topLevelOf(c, xcb_window_t(window));
    return top != XCB_NONE && top != xcb_window_t(window) && isViewable(c, top);
}

bool stackBelow(const QList<quint64> &windows, quint64 above)
{
    X11Connection *x = X11Connection::get();
    if (!x || windows.isEmpty() || !above)
        return false;
    xcb_connection_t *c = x->conn();
    // Siblings are needed for restacking, so `above` is replaced by its ancestor directly under
    // the root, which is its frame when it has one.
    const xcb_window_t top = topLevelOf(c, xcb_window_t(above));
    if (top == XCB_NONE)
        return false;
    // Restacked from the lowest up, each right below `top`, so they keep their order.
    ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x->root()), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.p);
    const int count = xcb_query_tree_children_length(tree.p);
    bool all = true;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t child = children[i];
        // Only direct children of the root are compared with the list, so the id of a window
        // inside a frame matches nothing and is passed over. `top` cannot be placed below itself.
        if (child == top || !windows.contains(quint64(child)))
            continue;
        // For a stack A, B, top (lowest first) A goes right below top, giving B, A, top; then B
        // does, giving A, B, top again.
        const uint32_t values[] = {top, XCB_STACK_MODE_BELOW};
        ReplyPtr<xcb_generic_error_t> error(xcb_request_check(
            c, xcb_configure_window_checked(c, child, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values)));
        // One refusal, say for a window that has just vanished, makes the result false, but the
        // remaining windows are still moved.
        all = all && !error;
    }
    return all;
}

} // namespace DesktopState
