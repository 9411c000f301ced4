/*
 * Plays the tray side of the XEmbed docking handshake over plain Xlib. The constructor puts up the
 * strip, claims the default screen's tray selection and then announces it to waiting clients. From
 * then on the caller has to pass events read from the same display to handle(), which moves a
 * requesting window into the strip and records the rectangle that iconRect() reports.
 */
#include "TrayHost.h"

#include <X11/Xatom.h>

#include <cstring>

namespace {

constexpr long kRequestDock = 0;
constexpr long kEmbeddedNotify = 0;

} // namespace

TrayHost::TrayHost(Display *display)
    : m_display(display)
{
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    m_stripRect = QRect(DisplayWidth(display, screen) - 200, 0, 200, 32);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = kStripColour;
    // Keeps a window manager from moving the strip, so m_stripRect stays true without asking the
    // server.
    attributes.override_redirect = True;
    m_strip = XCreateWindow(display, root, m_stripRect.x(), m_stripRect.y(), unsigned(m_stripRect.width()),
                            unsigned(m_stripRect.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWOverrideRedirect, &attributes);
    XMapWindow(display, m_strip);

    const QByteArray selectionName = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    const Atom selection = XInternAtom(display, selectionName.constData(), False);
    m_opcode = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
    m_xembed = XInternAtom(display, "_XEMBED", False);
    const Atom orientation = XInternAtom(display, "_NET_SYSTEM_TRAY_ORIENTATION", False);
    // Xlib reads format 32 data as an array of long, even where long has 64 bits.
    const long horizontal = 0;
    XChangeProperty(display, m_strip, orientation, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&horizontal), 1);
    // Owned before MANAGER goes out, because clients answer that message by looking up the owner.
    XSetSelectionOwner(display, selection, m_strip, CurrentTime);

    XEvent manager{};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = root;
    manager.xclient.message_type = XInternAtom(display, "MANAGER", False);
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = long(selection);
    manager.xclient.data.l[2] = long(m_strip);
    XSendEvent(display, root, False, StructureNotifyMask, &manager);
    XSync(display, False);
}

TrayHost::~TrayHost()
{
    if (m_strip)
        XDestroyWindow(m_display, m_strip);
    XSync(m_display, False);
}

bool TrayHost::handle(const XEvent &event)
{
    // In a tray message l[0] is the timestamp, l[1] the opcode and l[2] the icon window.
    if (event.type != ClientMessage || event.xclient.window != m_strip || event.xclient.message_type != m_opcode
        || event.xclient.data.l[1] != kRequestDock)
        return false;
    m_icon = Window(event.xclient.data.l[2]);
    const int x = 8;
    const int y = (m_stripRect.height() - kIconSize) / 2;
    // Root coordinates, unlike the strip-relative x and y: on a 1920 pixel wide screen the icon
    // lands at 1728,4.
    m_iconRect = QRect(m_stripRect.x() + x, m_stripRect.y() + y, kIconSize, kIconSize);
    XReparentWindow(m_display, m_icon, m_strip, x, y);
    XResizeWindow(m_display, m_icon, kIconSize, kIconSize);
    XMapRaised(m_display, m_icon);

    XEvent notify{};
    notify.xclient.type = ClientMessage;
    notify.xclient.window = m_icon;
    notify.xclient.message_type = m_xembed;
    notify.xclient.format = 32;
    notify.xclient.data.l[0] = CurrentTime;
    notify.xclient.data.l[1] = kEmbeddedNotify;
    // l[3] names the embedder and l[4] the protocol version.
    notify.xclient.data.l[3] = long(m_strip);
    notify.xclient.data.l[4] = 0;
    XSendEvent(m_display, m_icon, False, NoEventMask, &notify);
    XFlush(m_display);
    return true;
}
