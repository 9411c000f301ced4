#pragma once

#include <QEvent>
#include <QPoint>
#include <QRegion>

#include <functional>
#include <memory>

class QWindow;

// A pointer event that an input catcher took over, in global logical coordinates.
struct OverlayPointerEvent
{
    QEvent::Type type = QEvent::MouseMove; // MouseButtonPress, MouseButtonRelease or MouseMove
    QPoint globalPos;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

// How a see-through top-level window drawn over other programs (live annotations during a
// recording) meets the desktop: whether the mouse passes through it, and, where no compositing
// manager blends translucent pixels, which of its pixels show at all. Without a compositor a
// shaped window also takes the mouse only where it shows, so an invisible input catcher takes
// the mouse over an area instead. GUI thread only; the window is the native window of a top-level widget.
class OverlayWindowShape
{
public:
    virtual ~OverlayWindowShape();

    // A compositing manager runs: translucent pixels blend with the windows below.
    virtual bool compositing() const = 0;

    // The window takes the mouse only inside `region` (window coordinates, logical pixels);
    // elsewhere clicks reach the windows below. An empty region lets every click through. The
    // window stays shown.
    virtual void setInputRegion(QWindow *window, const QRegion &region) = 0;

    // Only `region` (window coordinates, logical pixels) of the window shows on the screen; an
    // empty region shows nothing. clearVisibleRegion shows the whole window again.
    virtual void setVisibleRegion(QWindow *window, const QRegion &region) = 0;
    virtual void clearVisibleRegion(QWindow *window) = 0;

    // An invisible window over `globalRegion` (global logical pixels), above the other windows,
    // takes the mouse there and hands every press, move and release to `handler` (moves
    // without a button too). An empty region removes it. One catcher per object.
    virtual void setInputCatcher(const QRegion &globalRegion,
                                 std::function<void(const OverlayPointerEvent &)> handler) = 0;

    // The X11 shapes under X, a compositing do-nothing elsewhere; tests replace the factory
    // (null restores the system one).
    static std::unique_ptr<OverlayWindowShape> create();
    static void setFactory(std::function<std::unique_ptr<OverlayWindowShape>()> factory);
};

// Remembers what was asked, for tests; `catcherEvent` plays the user on the catcher.
class FakeOverlayWindowShape : public OverlayWindowShape
{
public:
    struct State
    {
        bool compositing = true;
        QRegion inputRegion;
        bool shaped = false;          // a visible region is set
        QRegion visibleRegion;
        QRegion catcherRegion;
        std::function<void(const OverlayPointerEvent &)> catcher;
    };
    explicit FakeOverlayWindowShape(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool compositing() const override { return m_state->compositing; }
    void setInputRegion(QWindow *, const QRegion &region) override { m_state->inputRegion = region; }
    void setVisibleRegion(QWindow *, const QRegion &region) override
    {
        m_state->shaped = true;
        m_state->visibleRegion = region;
    }
    void clearVisibleRegion(QWindow *) override
    {
        m_state->shaped = false;
        m_state->visibleRegion = QRegion();
    }
    void setInputCatcher(const QRegion &globalRegion, std::function<void(const OverlayPointerEvent &)> handler) override
    {
        m_state->catcherRegion = globalRegion;
        m_state->catcher = globalRegion.isEmpty() ? nullptr : std::move(handler);
    }

private:
    std::shared_ptr<State> m_state;
};
