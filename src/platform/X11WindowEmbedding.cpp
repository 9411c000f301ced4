// Reads the window tree on the toolkit's own connection, so that the answer follows every
// request the toolkit made about the window.

#include "platform/WindowEmbedding.h"
#include "platform/X11ToolkitConnection.h"
#include "platform/XcbReply.h"

#include <QByteArray>

namespace {

xcb_atom_t atomNamed(xcb_connection_t *c, const QByteArray &name)
{
    ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, quint16(name.size()), name.constData()), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window manager marks each window it manages with WM_STATE, on the window itself: the
// parent of such a window is the manager's frame.
bool managedByWindowManager(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_atom_t wmState = atomNamed(c, QByteArrayLiteral("WM_STATE"));
    if (wmState == XCB_ATOM_NONE)
        return false; // no client ever named it: nothing manages windows here
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, XCB_ATOM_ANY, 0, 2), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

} // namespace

namespace WindowEmbedding {

bool isEmbeddedByAnotherClient(quint64 window)
{
    xcb_connection_t *c = QGuiApplication::platformName() == QLatin1String("xcb") ? toolkitConnection() : nullptr;
    if (!c || window == 0)
        return false;
    const xcb_window_t id = xcb_window_t(window);
    ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
        return false;
    return !managedByWindowManager(c, id);
}

} // namespace WindowEmbedding
