#pragma once

#include <functional>
#include <memory>

// The mouse wheel of the whole desktop, as a scrolling capture needs it: notches sent as if the
// user turned the wheel, and, for a while, every notch taken away from the other programs.
// Everything runs on the GUI thread.
class ScrollWheel
{
public:
    virtual ~ScrollWheel();

    // One notch towards the user (the content under the pointer moves up), delivered to the
    // window under the pointer. False when it cannot be sent.
    virtual bool scrollTowardsUser() = 0;

    // Takes every vertical wheel notch of the desktop for `handler` (+120 a notch away from the
    // user, -120 towards) until releaseWheel; no window sees them meanwhile. False when the
    // desktop refuses, and then nothing is taken.
    virtual bool grabWheel(std::function<void(int delta)> handler) = 0;
    virtual void releaseWheel() = 0;
    virtual bool wheelGrabbed() const = 0;

    // XTest notches and a passive grab on X11, one that refuses everything elsewhere; tests
    // replace the factory (null restores the system one).
    static std::unique_ptr<ScrollWheel> create();
    static void setFactory(std::function<std::unique_ptr<ScrollWheel>()> factory);
};

// A wheel driven by the test: counts the notches sent, delivers notches while grabbed.
class FakeScrollWheel : public ScrollWheel
{
public:
    bool refuseGrab = false;
    std::function<void()> onNotchSent; // runs for every notch sent (the fake content scrolls)
    int notchesSent = 0;

    bool scrollTowardsUser() override
    {
        ++notchesSent;
        if (onNotchSent)
            onNotchSent();
        return true;
    }
    bool grabWheel(std::function<void(int delta)> handler) override
    {
        if (refuseGrab)
            return false;
        m_handler = std::move(handler);
        return true;
    }
    void releaseWheel() override { m_handler = nullptr; }
    bool wheelGrabbed() const override { return bool(m_handler); }

    // The user turns the wheel: +120 a notch away, -120 towards. Reaches the grabber only.
    void turn(int delta)
    {
        if (m_handler)
            m_handler(delta);
    }

private:
    std::function<void(int)> m_handler;
};
