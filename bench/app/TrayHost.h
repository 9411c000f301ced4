#pragma once

#include <QRect>

#include <X11/Xlib.h>

// A system tray of the benchmark's own (the XEmbed tray protocol): a strip at the top right of
// the screen that owns the tray selection and docks each icon window that asks, so that the
// benchmark knows where an icon lands and when it is painted.
class TrayHost
{
public:
    static constexpr unsigned long kStripColour = 0x9a6a3c;
    static constexpr int kIconSize = 24;

    explicit TrayHost(Display *display);
    ~TrayHost();

    // Handles a client message of the tray protocol; true when it docked an icon.
    bool handle(const XEvent &event);
    // The docked icon's place on the screen, empty until an icon docked.
    QRect iconRect() const { return m_icon ? m_iconRect : QRect(); }
    // Forgets the icon (its program ended).
    void clear() { m_icon = 0; }

private:
    Display *m_display;
    Window m_strip = 0;
    Window m_icon = 0;
    QRect m_stripRect;
    QRect m_iconRect;
    Atom m_opcode = 0;
    Atom m_xembed = 0;
};
