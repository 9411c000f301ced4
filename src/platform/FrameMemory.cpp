#include "platform/FrameMemory.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <malloc.h>
#include <vector>

namespace FrameMemory {

void keepFrameBuffersWarm()
{
#if defined(__GLIBC__)
    // Blocks up to the C library's limit for this setting (32 MiB: a 1920x1080 frame is 8 MiB,
    // a 2560x1440 one 14 MiB) come from the heap and stay there once freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

void warmDisplayTransfer(const QSize &size)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || size.isEmpty() || xcb_connection_has_error(c))
        return;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, quint16(size.width()), quint16(size.height()));
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // As large a piece per request as the server takes, as the backing store sends it.
    const size_t rowBytes = size_t(size.width()) * 4;
    const size_t maxBytes = size_t(xcb_get_maximum_request_length(c)) * 4 - sizeof(xcb_put_image_request_t);
    const int rowsPerPut = int(std::max<size_t>(1, std::min<size_t>(maxBytes / rowBytes, size_t(size.height()))));
    const std::vector<uint8_t> rows(rowBytes * size_t(rowsPerPut), 0);
    for (int y = 0; y < size.height(); y += rowsPerPut) {
        const int n = std::min(rowsPerPut, size.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(size.width()), quint16(n), 0, qint16(y), 0,
                      screen->root_depth, uint32_t(rowBytes * size_t(n)), rows.data());
    }
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
}

} // namespace FrameMemory
