#pragma once

#include <QPoint>
#include <QtGlobal>

#include <functional>
#include <memory>

// Watches key presses and mouse-button presses of the whole desktop without taking them away
// from anyone: what a recording shows as key captions and click rings. The keyboard and the
// mouse hook are installed and removed separately; their handlers run on the GUI thread.
class GlobalInputHooks
{
public:
    struct KeyPress
    {
        quint32 keysym = 0;  // X keysym of the key's first level (the unshifted symbol)
        quint32 keycode = 0; // the hardware key
        bool shift = false;  // modifiers held when the key went down
        bool control = false;
        bool alt = false;
    };
    struct ButtonPress
    {
        int button = 0;  // X numbering: 1 left, 2 middle, 3 right, 4 to 7 wheel
        QPoint position; // the pointer, native root-window pixels
    };

    virtual ~GlobalInputHooks();

    // False when the desktop offers no way to watch that input.
    virtual bool installKeyboardHook(std::function<void(const KeyPress &)> handler) = 0;
    virtual bool installMouseHook(std::function<void(const ButtonPress &)> handler) = 0;
    virtual void removeKeyboardHook() = 0;
    virtual void removeMouseHook() = 0;

    // XInput2 raw events on X11, or hooks that refuse to install elsewhere; tests replace the
    // factory with one that hands out fakes (null restores the system one).
    static std::unique_ptr<GlobalInputHooks> create();
    static void setFactory(std::function<std::unique_ptr<GlobalInputHooks>()> factory);
};

// Hooks driven by the test: events are delivered only while the matching hook is installed.
class FakeInputHooks : public GlobalInputHooks
{
public:
    bool refuseKeyboard = false;
    bool refuseMouse = false;

    bool installKeyboardHook(std::function<void(const KeyPress &)> handler) override
    {
        if (refuseKeyboard)
            return false;
        m_key = std::move(handler);
        return true;
    }
    bool installMouseHook(std::function<void(const ButtonPress &)> handler) override
    {
        if (refuseMouse)
            return false;
        m_button = std::move(handler);
        return true;
    }
    void removeKeyboardHook() override { m_key = nullptr; }
    void removeMouseHook() override { m_button = nullptr; }

    bool keyboardInstalled() const { return bool(m_key); }
    bool mouseInstalled() const { return bool(m_button); }
    void pressKey(const KeyPress &key)
    {
        if (m_key)
            m_key(key);
    }
    void pressButton(const ButtonPress &button)
    {
        if (m_button)
            m_button(button);
    }

private:
    std::function<void(const KeyPress &)> m_key;
    std::function<void(const ButtonPress &)> m_button;
};
