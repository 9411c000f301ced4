// Overlay windows on X11. Pass-through is an empty input shape; the visible part of a window
// without a compositor is its bounding shape. The X server hands a window only the pointer
// events inside its bounding shape, so while a shaped window must take the mouse over an area,
// an InputOnly window (invisible by nature) lies over that area instead. It lives on the
// toolkit's own connection, so that a pointer grab taken by the toolkit's window after a press
// on the catcher replaces the catcher's implicit grab; its events are read by a native event
// filter before the toolkit sees them.

#include "platform/OverlayWindowShape.h"
#include "platform/X11ToolkitConnection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <vector>

namespace {

QMutex s_factoryMutex;
std::function<std::unique_ptr<OverlayWindowShape>()> s_factory;

int defaultScreenNumber()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    return display ? DefaultScreen(display) : 0;
}

double desktopPixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

std::vector<xcb_rectangle_t> nativeRectangles(const QRegion &region, double ratio, const QPoint &origin = QPoint())
{
    std::vector<xcb_rectangle_t> rects;
    for (const QRect &r : region) {
        const QRect n(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)) - origin,
                      QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
        if (!n.isEmpty())
            rects.push_back({qint16(n.x()), qint16(n.y()), quint16(n.width()), quint16(n.height())});
    }
    return rects;
}

Qt::MouseButtons buttonsOf(uint16_t state)
{
    Qt::MouseButtons buttons;
    if (state & XCB_BUTTON_MASK_1)
        buttons |= Qt::LeftButton;
    if (state & XCB_BUTTON_MASK_2)
        buttons |= Qt::MiddleButton;
    if (state & XCB_BUTTON_MASK_3)
        buttons |= Qt::RightButton;
    return buttons;
}

Qt::KeyboardModifiers modifiersOf(uint16_t state)
{
    Qt::KeyboardModifiers modifiers;
    if (state & XCB_MOD_MASK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (state & XCB_MOD_MASK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (state & XCB_MOD_MASK_1)
        modifiers |= Qt::AltModifier;
    if (state & XCB_MOD_MASK_4)
        modifiers |= Qt::MetaModifier;
    return modifiers;
}

Qt::MouseButton buttonOf(xcb_button_t detail)
{
    switch (detail) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::MiddleButton;
    case 3: return Qt::RightButton;
    default: return Qt::NoButton;
    }
}

class X11OverlayWindowShape : public OverlayWindowShape, public QAbstractNativeEventFilter
{
public:
    ~X11OverlayWindowShape() override { removeCatcher(); }

    bool compositing() const override
    {
        xcb_connection_t *c = toolkitConnection();
        if (!c)
            return false;
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return false;
        bool owned = false;
        if (atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_WINDOW_NONE;
            free(owner);
        }
        free(atom);
        return owned;
    }

    void setInputRegion(QWindow *window, const QRegion &region) override
    {
        xcb_connection_t *c = toolkitConnection();
        if (!c || !window)
            return;
        const std::vector<xcb_rectangle_t> rects = nativeRectangles(region, window->devicePixelRatio());
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window->winId()), 0, 0, uint32_t(rects.size()), rects.data());
        xcb_flush(c);
    }

    void setVisibleRegion(QWindow *window, const QRegion &region) override
    {
        xcb_connection_t *c = toolkitConnection();
        if (!c || !window)
            return;
        const std::vector<xcb_rectangle_t> rects = nativeRectangles(region, window->devicePixelRatio());
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window->winId()), 0, 0, uint32_t(rects.size()), rects.data());
        xcb_flush(c);
    }

    void clearVisibleRegion(QWindow *window) override
    {
        xcb_connection_t *c = toolkitConnection();
        if (!c || !window)
            return;
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window->winId()), 0, 0,
                       XCB_PIXMAP_NONE);
        xcb_flush(c);
    }

    void setInputCatcher(const QRegion &globalRegion, std::function<void(const OverlayPointerEvent &)> handler) override
    {
        xcb_connection_t *c = toolkitConnection();
        if (!c || globalRegion.isEmpty()) {
            removeCatcher();
            return;
        }
        m_handler = std::move(handler);
        m_ratio = desktopPixelRatio();
        const std::vector<xcb_rectangle_t> all = nativeRectangles(globalRegion, m_ratio);
        QRect bounds;
        for (const xcb_rectangle_t &r : all)
            bounds |= QRect(r.x, r.y, r.width, r.height);
        if (bounds.isEmpty()) {
            removeCatcher();
            return;
        }
        if (!m_window) {
            xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
            for (int n = defaultScreenNumber(); it.rem > 1 && n > 0; --n)
                xcb_screen_next(&it);
            const xcb_screen_t *screen = it.data;
            m_window = xcb_generate_id(c);
            const uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                              XCB_EVENT_MASK_POINTER_MOTION};
            xcb_create_window(c, 0, m_window, screen->root, qint16(bounds.x()), qint16(bounds.y()),
                              quint16(bounds.width()), quint16(bounds.height()), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                              XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
            QCoreApplication::instance()->installNativeEventFilter(this);
        } else {
            const uint32_t geometry[] = {uint32_t(bounds.x()), uint32_t(bounds.y()), uint32_t(bounds.width()),
                                         uint32_t(bounds.height())};
            xcb_configure_window(c, m_window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                     XCB_CONFIG_WINDOW_HEIGHT,
                                 geometry);
        }
        const std::vector<xcb_rectangle_t> local = nativeRectangles(globalRegion, m_ratio, bounds.topLeft());
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, m_window, 0, 0,
                             uint32_t(local.size()), local.data());
        const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, above);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (!m_window || eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE && type != XCB_MOTION_NOTIFY)
            return false;
        // Press, release and motion events share one layout.
        auto *e = reinterpret_cast<xcb_button_press_event_t *>(event);
        if (e->event != m_window)
            return false;
        OverlayPointerEvent out;
        out.globalPos = QPoint(qRound(e->root_x / m_ratio), qRound(e->root_y / m_ratio));
        out.modifiers = modifiersOf(e->state);
        out.buttons = buttonsOf(e->state);
        if (type == XCB_MOTION_NOTIFY) {
            out.type = QEvent::MouseMove;
        } else {
            out.button = buttonOf(e->detail);
            if (out.button == Qt::NoButton)
                return true; // wheel notches over the area go nowhere
            out.type = type == XCB_BUTTON_PRESS ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
            if (type == XCB_BUTTON_PRESS)
                out.buttons |= out.button;
            else
                out.buttons &= ~Qt::MouseButtons(out.button);
        }
        if (m_handler)
            m_handler(out);
        return true;
    }

private:
    void removeCatcher()
    {
        m_handler = nullptr;
        if (!m_window)
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (xcb_connection_t *c = toolkitConnection()) {
            xcb_destroy_window(c, m_window);
            xcb_flush(c);
        }
        m_window = 0;
    }

    xcb_window_t m_window = 0;
    double m_ratio = 1.0;
    std::function<void(const OverlayPointerEvent &)> m_handler;
};

// Platforms without X: a compositor is assumed, and the window's own input handling (the
// toolkit's transparency attribute) decides the pass-through.
class NullOverlayWindowShape : public OverlayWindowShape
{
public:
    bool compositing() const override { return true; }
    void setInputRegion(QWindow *, const QRegion &) override {}
    void setVisibleRegion(QWindow *, const QRegion &) override {}
    void clearVisibleRegion(QWindow *) override {}
    void setInputCatcher(const QRegion &, std::function<void(const OverlayPointerEvent &)>) override {}
};

} // namespace

OverlayWindowShape::~OverlayWindowShape() = default;

std::unique_ptr<OverlayWindowShape> OverlayWindowShape::create()
{
    {
        QMutexLocker lock(&s_factoryMutex);
        if (s_factory)
            return s_factory();
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11OverlayWindowShape>();
    return std::make_unique<NullOverlayWindowShape>();
}

void OverlayWindowShape::setFactory(std::function<std::unique_ptr<OverlayWindowShape>()> factory)
{
    QMutexLocker lock(&s_factoryMutex);
    s_factory = std::move(factory);
}
