#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// System-wide key combinations and the Super+mouse-button trigger, as the desktop offers them.
// Keys are given as Windows-style virtual-key codes with the modifier flags 1 Alt, 2 Control,
// 4 Shift, 8 Win (Super); the X11 implementation turns them into grabs on the root window.
// Press notifications are delivered on the GUI thread through the handlers.
class GlobalKeyGrabber
{
public:
    enum class GrabResult {
        Grabbed,
        Conflict, // the combination is held by another client (or another id of ours)
        Failed    // the key cannot be grabbed at all (no display, unknown key, other error)
    };

    // Modifier flags of the virtual-key interface.
    enum Modifier : quint32 { ModAlt = 1, ModControl = 2, ModShift = 4, ModWin = 8 };

    virtual ~GlobalKeyGrabber();

    // Grabs one combination under `id`; `errorCode` (may be null) receives the system's error
    // code on failure. An id that is already grabbed must be released first by the caller.
    virtual GrabResult grabKey(int id, quint32 virtualKey, quint32 modifiers, int *errorCode) = 0;
    virtual void ungrabKey(int id) = 0;

    // Super held plus a mouse button (Qt values: 1 left, 2 right, 4 middle). The click still
    // reaches the window under the pointer. Returns false when the grab is refused.
    virtual bool grabSuperButton(int button, int *errorCode) = 0;
    virtual void ungrabSuperButton() = 0;

    void setKeyHandler(std::function<void(int id)> handler) { m_keyHandler = std::move(handler); }
    void setSuperButtonHandler(std::function<void()> handler) { m_buttonHandler = std::move(handler); }
    // A grabbed combination pressed while some client held the whole keyboard (an open menu
    // does): the press went to that client, not to the grab. Platforms that cannot see such
    // presses never call it.
    void setHeldKeyHandler(std::function<void(int id)> handler) { m_heldKeyHandler = std::move(handler); }

    // Whether some client (this process included) holds the whole keyboard now; false when
    // the platform cannot tell.
    virtual bool keyboardHeld() { return false; }

    // The grabber of the running platform: X11 under the xcb platform, otherwise one that
    // refuses every grab.
    static std::unique_ptr<GlobalKeyGrabber> createForPlatform();

protected:
    void notifyKey(int id)
    {
        if (m_keyHandler)
            m_keyHandler(id);
    }
    void notifySuperButton()
    {
        if (m_buttonHandler)
            m_buttonHandler();
    }
    void notifyHeldKey(int id)
    {
        if (m_heldKeyHandler)
            m_heldKeyHandler(id);
    }

private:
    std::function<void(int)> m_keyHandler;
    std::function<void()> m_buttonHandler;
    std::function<void(int)> m_heldKeyHandler;
};

// A grabber for sessions without a usable display: every grab fails.
class NullKeyGrabber : public GlobalKeyGrabber
{
public:
    GrabResult grabKey(int, quint32, quint32, int *errorCode) override
    {
        if (errorCode)
            *errorCode = -1;
        return GrabResult::Failed;
    }
    void ungrabKey(int) override {}
    bool grabSuperButton(int, int *errorCode) override
    {
        if (errorCode)
            *errorCode = -1;
        return false;
    }
    void ungrabSuperButton() override {}
};
