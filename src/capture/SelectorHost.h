#pragma once

#include <QRect>
#include <QWidget>

// The top-level window the region selectors of one capture controller are shown in, one after
// the other: each selector is a child that fills it. The window, its image shared with the
// display server and the server's side of that image stay from one capture to the next, so that
// a capture paints into memory already in use and hands the server a reference to it instead of
// a screen of pixels through the connection. Fresh memory costs a page fault per page on both
// sides, which on some machines adds up to tens of milliseconds for one screen.
class SelectorHost : public QWidget
{
    Q_OBJECT
public:
    // `translucent` when a compositing manager blends the selector with the overlays below it.
    explicit SelectorHost(bool translucent);
    ~SelectorHost() override;

    bool translucent() const { return m_translucent; }

    // Places the window over `area` (global logical pixels), the area the next selector covers.
    void cover(const QRect &area);

    // Maps and paints the window once over `area` while it is kept off the screen, so that the
    // memory of its frames is touched before the first capture, and hides it again on the next
    // turn of the event loop. Does nothing where the window cannot be kept off the screen.
    void warmUp(const QRect &area);
    bool warmingUp() const { return m_warming; }
    // Ends a warm-up still running at once: the window is hidden and shows normally again.
    void prepareForUse();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finishWarmUp();

    const bool m_translucent;
    bool m_warming = false;
};
