// Off-screen painting of a window under X11 through the Composite extension, with our own
// encoding of its three requests (the library of the extension is not needed for them).

#include "platform/OffscreenWindow.h"
#include "platform/X11ToolkitConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdlib>

namespace {

xcb_extension_t s_composite = {"Composite", 0};

constexpr uint8_t kQueryVersion = 0;
constexpr uint8_t kRedirectWindow = 1;
constexpr uint8_t kUnredirectWindow = 3;
constexpr uint8_t kRedirectManual = 1;

struct QueryVersionRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t clientMajor;
    uint32_t clientMinor;
};

struct WindowRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t window;
    uint8_t update;
    uint8_t pad[3];
};

// xcb_send_request needs two writable slots before the request's parts.
template <typename Request>
unsigned int send(xcb_connection_t *c, uint8_t minor, Request &request, bool checked, bool isVoid)
{
    const xcb_protocol_request_t protocol = {1, &s_composite, minor, uint8_t(isVoid ? 1 : 0)};
    struct iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(Request);
    return xcb_send_request(c, checked ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
}

bool compositeUsable(xcb_connection_t *c)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &s_composite);
    if (!extension || !extension->present)
        return false;
    // A client states the version it speaks before its first request of the extension.
    QueryVersionRequest query{};
    query.clientMajor = 0;
    query.clientMinor = 4;
    xcb_generic_error_t *error = nullptr;
    void *reply = xcb_wait_for_reply(c, send(c, kQueryVersion, query, true, false), &error);
    std::free(error);
    const bool ok = reply != nullptr;
    std::free(reply);
    return ok;
}

void setEmptyInputShape(xcb_connection_t *c, xcb_window_t window, bool empty)
{
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (!shape || !shape->present)
        return;
    if (empty)
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 0, nullptr);
    else
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0, 0, XCB_PIXMAP_NONE);
}

} // namespace

namespace OffscreenWindow {

bool takeOffScreen(QWindow *window)
{
    xcb_connection_t *c = toolkitConnection();
    if (!c || !window || !compositeUsable(c))
        return false;
    const auto id = xcb_window_t(window->winId());
    WindowRequest redirect{};
    redirect.window = id;
    redirect.update = kRedirectManual;
    // Refused (BadAccess) while a compositing manager holds the redirection of the root's children.
    if (xcb_generic_error_t *error = xcb_request_check(c, {send(c, kRedirectWindow, redirect, true, true)})) {
        std::free(error);
        return false;
    }
    setEmptyInputShape(c, id, true);
    xcb_flush(c);
    return true;
}

void returnToScreen(QWindow *window)
{
    xcb_connection_t *c = toolkitConnection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    WindowRequest unredirect{};
    unredirect.window = id;
    unredirect.update = kRedirectManual;
    send(c, kUnredirectWindow, unredirect, false, true);
    setEmptyInputShape(c, id, false);
    xcb_flush(c);
}

} // namespace OffscreenWindow
