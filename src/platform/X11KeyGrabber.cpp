// Global keys on X11: passive grabs on the root window, made on a connection of our own so
// that the events never mix with the toolkit's. Each combination is grabbed four times (with
// and without CapsLock and NumLock) so that the lock keys do not hide a press.

#include "platform/GlobalKeyGrabber.h"

#include <QByteArray>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QVector>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

#include "platform/X11RawInput.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBadAccess = 10;
// The modifiers that tell combinations apart (Lock and NumLock never do).
constexpr quint16 kRelevantModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// X keysyms of the virtual keys that global hotkeys can use.
xcb_keysym_t keysymForVirtualKey(quint32 vk)
{
    if (vk >= 0x41 && vk <= 0x5A)
        return 0x61 + (vk - 0x41); // XK_a .. XK_z
    if (vk >= 0x30 && vk <= 0x39)
        return vk; // XK_0 .. XK_9
    if (vk >= 0x70 && vk <= 0x7B)
        return 0xffbe + (vk - 0x70); // XK_F1 .. XK_F12
    switch (vk) {
    case 0x1B: return 0xff1b; // Escape
    case 0x20: return 0x0020; // space
    case 0xC0: return 0x0060; // grave
    case 0x09: return 0xff09; // Tab
    case 0x08: return 0xff08; // BackSpace
    case 0x0D: return 0xff0d; // Return
    case 0x2D: return 0xff63; // Insert
    case 0x2E: return 0xffff; // Delete
    case 0x24: return 0xff50; // Home
    case 0x23: return 0xff57; // End
    case 0x21: return 0xff55; // Prior
    case 0x22: return 0xff56; // Next
    default: return 0;
    }
}

// Waits for the answers to checked requests: the first error code among them, 0 for none.
int firstErrorOf(xcb_connection_t *connection, const QVector<xcb_void_cookie_t> &cookies)
{
    int firstError = 0;
    for (const xcb_void_cookie_t &cookie : cookies) {
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            if (firstError == 0)
                firstError = error->error_code;
            std::free(error);
        }
    }
    return firstError;
}

quint16 x11Modifiers(quint32 flags)
{
    quint16 mask = 0;
    if (flags & GlobalKeyGrabber::ModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (flags & GlobalKeyGrabber::ModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (flags & GlobalKeyGrabber::ModAlt)
        mask |= XCB_MOD_MASK_1;
    if (flags & GlobalKeyGrabber::ModWin)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

xcb_button_t x11Button(int qtButton)
{
    switch (qtButton) {
    case 1: return 1; // left
    case 2: return 3; // right
    case 4: return 2; // middle
    default: return 0;
    }
}

struct KeyGrab
{
    QVector<xcb_keycode_t> keycodes;
    quint16 modifiers = 0;
    // As asked for, to find the keycodes again when the keyboard mapping changes.
    quint32 virtualKey = 0;
    quint32 flags = 0;
};

class X11KeyGrabber : public GlobalKeyGrabber
{
public:
    X11KeyGrabber()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            qWarning() << "[GlobalHotkey] Cannot open a connection to the X server";
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        m_root = it.data->root;
        m_symbols = xcb_key_symbols_alloc(m_connection);
        m_numLockMask = findNumLockMask();
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { readEvents(false); });
        // Raw key presses reach us even while another client holds the keyboard, when no
        // passive grab fires: they tell a hotkey pressed into an open menu.
        m_xiOpcode = xinput2Opcode(m_connection, nullptr);
        if (m_xiOpcode != 0 && selectRawEvents(m_connection, m_root, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS) != 0)
            m_xiOpcode = 0;
    }

    ~X11KeyGrabber() override
    {
        delete m_notifier;
        m_notifier = nullptr;
        if (m_connection && !xcb_connection_has_error(m_connection)) {
            for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it)
                releaseKeyGrab(it.value());
            ungrabSuperButton();
            xcb_flush(m_connection);
        }
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    GrabResult grabKey(int id, quint32 virtualKey, quint32 modifiers, int *errorCode) override
    {
        if (errorCode)
            *errorCode = 0;
        if (!usable()) {
            if (errorCode)
                *errorCode = -1;
            return GrabResult::Failed;
        }
        ungrabKey(id);
        KeyGrab grab;
        grab.modifiers = x11Modifiers(modifiers);
        grab.virtualKey = virtualKey;
        grab.flags = modifiers;
        const xcb_keysym_t keysym = keysymForVirtualKey(virtualKey);
        if (keysym != 0) {
            if (xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, keysym)) {
                for (xcb_keycode_t *code = codes; *code != XCB_NO_SYMBOL; ++code) {
                    if (!grab.keycodes.contains(*code))
                        grab.keycodes.append(*code);
                }
                std::free(codes);
            }
        }
        if (grab.keycodes.isEmpty()) {
            if (errorCode)
                *errorCode = -1;
            return GrabResult::Failed;
        }
        // A second grab of the same combination by this connection would silently replace
        // the first one: refuse it as the server refuses another client.
        for (const KeyGrab &other : qAsConst(m_grabs)) {
            if (other.modifiers != grab.modifiers)
                continue;
            for (xcb_keycode_t code : grab.keycodes) {
                if (other.keycodes.contains(code)) {
                    if (errorCode)
                        *errorCode = kBadAccess;
                    return GrabResult::Conflict;
                }
            }
        }

        QVector<xcb_void_cookie_t> cookies;
        for (xcb_keycode_t code : qAsConst(grab.keycodes)) {
            for (quint16 variant : lockVariants())
                cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, grab.modifiers | variant, code,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
        const int firstError = firstErrorOf(m_connection, cookies);
        scheduleQueuedEvents();
        if (firstError != 0) {
            releaseKeyGrab(grab);
            xcb_flush(m_connection);
            if (errorCode)
                *errorCode = firstError;
            return firstError == kBadAccess ? GrabResult::Conflict : GrabResult::Failed;
        }
        m_grabs.insert(id, grab);
        return GrabResult::Grabbed;
    }

    void ungrabKey(int id) override
    {
        const auto it = m_grabs.find(id);
        if (it == m_grabs.end())
            return;
        releaseKeyGrab(it.value());
        m_grabs.erase(it);
        sync();
    }

    bool grabSuperButton(int button, int *errorCode) override
    {
        if (errorCode)
            *errorCode = 0;
        ungrabSuperButton();
        const xcb_button_t xButton = x11Button(button);
        if (!usable() || xButton == 0) {
            if (errorCode)
                *errorCode = -1;
            return false;
        }
        QVector<xcb_void_cookie_t> cookies;
        for (quint16 variant : lockVariants()) {
            // Synchronous pointer grab: the press is held until we replay it to its window.
            cookies.append(xcb_grab_button_checked(m_connection, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS,
                                                   XCB_GRAB_MODE_SYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                   xButton, XCB_MOD_MASK_4 | variant));
        }
        const int firstError = firstErrorOf(m_connection, cookies);
        scheduleQueuedEvents();
        m_button = xButton;
        m_qtButton = button;
        if (firstError != 0) {
            ungrabSuperButton();
            if (errorCode)
                *errorCode = firstError;
            return false;
        }
        return true;
    }

    bool keyboardHeld() override
    {
        if (!usable())
            return false;
        // Our own grab succeeds only when nobody holds the keyboard; it is let go at once.
        xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
            m_connection,
            xcb_grab_keyboard(m_connection, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool free = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (free) {
            xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
            xcb_flush(m_connection);
        }
        scheduleQueuedEvents();
        return !free;
    }

    void ungrabSuperButton() override
    {
        if (m_button == 0 || !usable())
            return;
        for (quint16 variant : lockVariants())
            xcb_ungrab_button(m_connection, m_button, m_root, XCB_MOD_MASK_4 | variant);
        m_button = 0;
        m_qtButton = 0;
        sync();
    }

private:
    bool usable() const { return m_connection && m_root != XCB_NONE && m_symbols && !xcb_connection_has_error(m_connection); }

    QVector<quint16> lockVariants() const
    {
        QVector<quint16> variants{0, XCB_MOD_MASK_LOCK};
        if (m_numLockMask != 0)
            variants << m_numLockMask << quint16(m_numLockMask | XCB_MOD_MASK_LOCK);
        return variants;
    }

    void releaseKeyGrab(const KeyGrab &grab)
    {
        for (xcb_keycode_t code : grab.keycodes) {
            for (quint16 variant : lockVariants())
                xcb_ungrab_key(m_connection, code, m_root, grab.modifiers | variant);
        }
    }

    // Waits until the server has handled everything sent so far, so that a released grab is
    // free for other clients the moment this returns.
    void sync()
    {
        if (!usable())
            return;
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        scheduleQueuedEvents();
    }

    // The modifier bit that carries NumLock (Mod2 on almost every keymap).
    quint16 findNumLockMask()
    {
        quint16 mask = XCB_MOD_MASK_2;
        xcb_keycode_t *numLockCodes = xcb_key_symbols_get_keycode(m_symbols, 0xff7f /* Num_Lock */);
        xcb_get_modifier_mapping_reply_t *reply =
            xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
        if (reply && numLockCodes) {
            const xcb_keycode_t *map = xcb_get_modifier_mapping_keycodes(reply);
            const int perModifier = reply->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8; ++modifier) {
                for (int i = 0; i < perModifier; ++i) {
                    const xcb_keycode_t code = map[modifier * perModifier + i];
                    for (xcb_keycode_t *n = numLockCodes; code != 0 && *n != XCB_NO_SYMBOL; ++n) {
                        if (*n == code)
                            mask = quint16(1u << modifier);
                    }
                }
            }
        }
        std::free(reply);
        std::free(numLockCodes);
        return mask;
    }

    // Checked requests read replies from the socket and may leave events in xcb's queue,
    // where the socket notifier never sees them.
    void scheduleQueuedEvents()
    {
        if (m_queuedPending || !m_notifier)
            return;
        m_queuedPending = true;
        QMetaObject::invokeMethod(
            m_notifier,
            [this] {
                m_queuedPending = false;
                readEvents(true);
            },
            Qt::QueuedConnection);
    }

    void readEvents(bool queuedOnly)
    {
        if (!usable())
            return;
        while (xcb_generic_event_t *event = queuedOnly ? xcb_poll_for_queued_event(m_connection)
                                                       : xcb_poll_for_event(m_connection)) {
            handleEvent(event);
            std::free(event);
        }
    }

    void handleEvent(xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            const quint16 state = press->state & kRelevantModifiers & ~m_numLockMask;
            for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
                if (it.value().modifiers == state && it.value().keycodes.contains(press->detail)) {
                    notifyKey(it.key());
                    return;
                }
            }
            break;
        }
        case XCB_BUTTON_PRESS: {
            auto *press = reinterpret_cast<xcb_button_press_event_t *>(event);
            // The click always goes on to the window under the pointer.
            xcb_allow_events(m_connection, XCB_ALLOW_REPLAY_POINTER, press->time);
            xcb_flush(m_connection);
            if (m_button != 0 && press->detail == m_button)
                notifySuperButton();
            break;
        }
        case XCB_GE_GENERIC: {
            auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
            if (m_xiOpcode != 0 && generic->extension == m_xiOpcode && generic->event_type == XCB_INPUT_RAW_KEY_PRESS)
                onRawKeyPress(reinterpret_cast<xcb_input_raw_key_press_event_t *>(event));
            break;
        }
        case XCB_MAPPING_NOTIFY: {
            auto *mapping = reinterpret_cast<xcb_mapping_notify_event_t *>(event);
            xcb_refresh_keyboard_mapping(m_symbols, mapping);
            if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER)
                scheduleRegrab();
            break;
        }
        default:
            break;
        }
    }

    // A raw press of a grabbed key comes before the grab's own press, when that fires. Once
    // the server has answered a request sent after the raw press, the grab's press would be
    // here; without it the key went to a client that holds the keyboard.
    void onRawKeyPress(const xcb_input_raw_key_press_event_t *raw)
    {
        if (raw->flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT)
            return;
        const xcb_keycode_t keycode = xcb_keycode_t(raw->detail);
        const bool grabbedKey = std::any_of(m_grabs.cbegin(), m_grabs.cend(),
                                            [&](const KeyGrab &grab) { return grab.keycodes.contains(keycode); });
        if (!grabbedKey)
            return;
        xcb_query_pointer_reply_t *pointer =
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
        const quint16 mask = pointer ? pointer->mask : 0;
        std::free(pointer);
        bool reachedGrab = false;
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS
                && reinterpret_cast<xcb_key_press_event_t *>(event)->detail == keycode)
                reachedGrab = true;
            handleEvent(event);
            std::free(event);
        }
        if (reachedGrab)
            return;
        const quint16 state = mask & kRelevantModifiers & ~m_numLockMask;
        for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
            if (it.value().modifiers == state && it.value().keycodes.contains(keycode)) {
                notifyHeldKey(it.key());
                return;
            }
        }
    }

    // A new layout (setxkbmap, a layout switch) moves keys to other keycodes, and NumLock may
    // move to another modifier: the grabs follow, or the hotkeys would stop firing. A change
    // arrives as a burst of notifications; the grabs are renewed once after it.
    void scheduleRegrab()
    {
        if (m_regrabPending || !m_notifier)
            return;
        m_regrabPending = true;
        QTimer::singleShot(50, m_notifier, [this] { regrabAfterMappingChange(); });
    }

    void regrabAfterMappingChange()
    {
        m_regrabPending = false;
        if (!usable())
            return;
        const QHash<int, KeyGrab> grabs = m_grabs;
        for (const KeyGrab &grab : grabs)
            releaseKeyGrab(grab);
        m_grabs.clear();
        const int button = m_qtButton;
        ungrabSuperButton();
        m_numLockMask = findNumLockMask();
        for (auto it = grabs.cbegin(); it != grabs.cend(); ++it) {
            int error = 0;
            if (grabKey(it.key(), it.value().virtualKey, it.value().flags, &error) != GrabResult::Grabbed)
                qWarning() << "[GlobalHotkey] Hotkey lost after a keyboard mapping change - ID:" << it.key()
                           << "Key:" << it.value().virtualKey << "Modifiers:" << it.value().flags << "Error:" << error;
        }
        if (button != 0 && !grabSuperButton(button, nullptr))
            qWarning() << "[GlobalHotkey] Super+mouse trigger lost after a keyboard mapping change";
        qInfo() << "[GlobalHotkey] Keyboard mapping changed, hotkeys grabbed again:" << m_grabs.size();
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_key_symbols_t *m_symbols = nullptr;
    quint16 m_numLockMask = 0;
    QSocketNotifier *m_notifier = nullptr;
    bool m_queuedPending = false;
    QHash<int, KeyGrab> m_grabs;
    xcb_button_t m_button = 0;
    int m_qtButton = 0;
    bool m_regrabPending = false;
    uint8_t m_xiOpcode = 0;
};

} // namespace

GlobalKeyGrabber::~GlobalKeyGrabber() = default;

std::unique_ptr<GlobalKeyGrabber> GlobalKeyGrabber::createForPlatform()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11KeyGrabber>();
    qInfo() << "[GlobalHotkey] Platform" << QGuiApplication::platformName() << "has no global hotkeys";
    return std::make_unique<NullKeyGrabber>();
}
