// The desktop's mouse wheel on X11. Notches are sent with XTest (button 5 pressed and released,
// as a wheel turned towards the user) on a display connection of our own. The wheel is taken
// with a passive grab of buttons 4 and 5 on the root window, with any modifier, on the
// toolkit's own connection: the grabbed presses arrive there as events of the root window and
// are read by a native event filter before the toolkit sees them.

#include "platform/ScrollWheel.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace {

// Held while the factory itself runs in create(), not just while it is read, so a factory must not
// call create() or setFactory(): the mutex is not recursive and the thread would block on itself.
QMutex s_factoryMutex;
std::function<std::unique_ptr<ScrollWheel>()> s_factory;

// X reports a wheel notch as a press and release of a button, 4 or 5 for the vertical wheel, and
// has no separate wheel event in its core protocol.
constexpr xcb_button_t kWheelAway = 4;
constexpr xcb_button_t kWheelTowards = 5;

class X11ScrollWheel : public ScrollWheel, public QAbstractNativeEventFilter
{
public:
    // The filter and the grab go first, while the members they use still exist. Only m_display is
    // closed: m_conn is borrowed from the toolkit.
    ~X11ScrollWheel() override
    {
        releaseWheel();
        if (m_display)
            XCloseDisplay(m_display);
    }

    // Opens the display at the first call and keeps it for later ones. True means the notch was
    // handed to the server, not that a window scrolled.
    bool scrollTowardsUser() override
    {
        if (!m_display) {
            m_display = XOpenDisplay(nullptr);
            int event = 0, error = 0, major = 0, minor = 0;
            if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
                qWarning() << "[ScrollWheel] The X server offers no XTest: no wheel notches can be sent";
                XCloseDisplay(m_display);
                m_display = nullptr;
                m_noXTest = true;
            }
        }
        if (!m_display || m_noXTest)
            return false;
        // The last argument is a delay in milliseconds; CurrentTime is 0, so neither event waits.
        XTestFakeButtonEvent(m_display, kWheelTowards, True, CurrentTime);
        XTestFakeButtonEvent(m_display, kWheelTowards, False, CurrentTime);
        // Xlib buffers requests, and nothing here reads from this display, so without the flush
        // the notch could stay in the buffer.
        XFlush(m_display);
        return true;
    }

    bool grabWheel(std::function<void(int delta)> handler) override
    {
        // A new grab replaces the old one, whose handler is lost even if the new grab then fails.
        releaseWheel();
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
        if (!conn || xcb_connection_has_error(conn))
            return false;
        const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(conn));
        if (!screen.rem)
            return false;
        // Stored before the grab is tried, because ungrab() needs both when a button is refused.
        m_conn = conn;
        m_root = screen.data->root;

        bool refused = false;
        for (xcb_button_t button : {kWheelAway, kWheelTowards}) {
            // With owner_events 0 the events are reported against the root window, which is what
            // nativeEventFilter() tests. The async modes keep other input flowing. The checked
            // form waits for the answer, such as an access error when another client already holds
            // the button.
            const xcb_void_cookie_t cookie = xcb_grab_button_checked(
                conn, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE, XCB_GRAB_MODE_ASYNC,
                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, button, XCB_MOD_MASK_ANY);
            if (xcb_generic_error_t *error = xcb_request_check(conn, cookie)) {
                qWarning() << "[ScrollWheel] Wheel grab refused, button" << button << "error" << error->error_code;
                std::free(error);
                refused = true;
            }
        }
        // One refused button gives up both, so the wheel is never half taken.
        if (refused) {
            ungrab();
            return false;
        }
        m_handler = std::move(handler);
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_grabbed = true;
        return true;
    }

    void releaseWheel() override
    {
        // Makes repeated calls harmless, as well as the calls from grabWheel() and the destructor
        // when nothing is held.
        if (!m_grabbed)
            return;
        m_grabbed = false;
        m_handler = nullptr;
        // The application object may already be gone when this object is destroyed late.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        ungrab();
    }

    bool wheelGrabbed() const override { return m_grabbed; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (!m_grabbed || eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        // The top bit only marks events sent by another client with SendEvent; it is masked off to
        // leave the type.
        const quint8 type = event->response_type & 0x7f;
        if (type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
            return false;
        auto *button = reinterpret_cast<xcb_button_press_event_t *>(event);
        if (button->event != m_root || (button->detail != kWheelAway && button->detail != kWheelTowards))
            return false;
        // One notch is 120, as in the toolkit's wheel events, positive away from the user. Only
        // the press counts; the release is swallowed with it, otherwise a notch would be reported
        // twice.
        if (type == XCB_BUTTON_PRESS && m_handler)
            m_handler(button->detail == kWheelAway ? 120 : -120);
        return true;
    }

private:
    void ungrab()
    {
        if (!m_conn || xcb_connection_has_error(m_conn))
            return;
        for (xcb_button_t button : {kWheelAway, kWheelTowards})
            xcb_ungrab_button(m_conn, button, m_root, XCB_MOD_MASK_ANY);
        // Wait until the server has dropped the grab: the wheel is the desktop's again on return.
        std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }

    Display *m_display = nullptr;
    bool m_noXTest = false;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    bool m_grabbed = false;
    std::function<void(int)> m_handler;
};

class NullScrollWheel : public ScrollWheel
{
public:
    bool scrollTowardsUser() override { return false; }
    bool grabWheel(std::function<void(int)>) override { return false; }
    void releaseWheel() override {}
    bool wheelGrabbed() const override { return false; }
};

} // namespace

ScrollWheel::~ScrollWheel() = default;

std::unique_ptr<ScrollWheel> ScrollWheel::create()
{
    {
        QMutexLocker lock(&s_factoryMutex);
        if (s_factory)
            return s_factory();
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11ScrollWheel>();
    return std::make_unique<NullScrollWheel>();
}

// Affects later create() calls only; an empty function brings back the choice by platform.
void ScrollWheel::setFactory(std::function<std::unique_ptr<ScrollWheel>()> factory)
{
    QMutexLocker lock(&s_factoryMutex);
    s_factory = std::move(factory);
}
