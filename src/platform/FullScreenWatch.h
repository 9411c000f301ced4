#pragma once

#include <QObject>
#include <QRect>

class QWindow;

// A program that fills a monitor and has the keyboard (a full-screen program) is put by window
// managers in a layer of its own, above every window that merely stays on top. They keep a
// window's transients above their parent, though, so a window of ours that must stay visible
// becomes the program's transient while the program is in front. GUI thread only.
class FullScreenWatch : public QObject
{
    Q_OBJECT
public:
    ~FullScreenWatch() override;

    // The active window, when it belongs to another program, fills a monitor (full-screen state,
    // or a window that covers one) and meets `area` (native root pixels); 0 otherwise.
    virtual quint64 activeForeignFullScreen(const QRect &area) = 0;
    // Makes our shown top-level `window` a transient of `owner`, a window of another program;
    // with 0 it stands as the toolkit left it again (WindowTransience).
    virtual void setTransientFor(QWindow *window, quint64 owner);

    // The X11 watch under X, one that never finds a program elsewhere; tests install their own
    // (null restores the system one). Owned by the application.
    static FullScreenWatch *instance();
    static void setInstance(FullScreenWatch *watch);

signals:
    // The active window or the stacking order of the windows changed.
    void changed();
};

// Plays the desktop for tests: which window is the full-screen program in front, and what the
// windows of ours were made transient for.
class FakeFullScreenWatch : public FullScreenWatch
{
public:
    quint64 activeForeignFullScreen(const QRect &area) override
    {
        return m_area.intersects(area) ? m_active : 0;
    }
    void setTransientFor(QWindow *window, quint64 owner) override
    {
        m_window = window;
        m_owner = owner;
    }

    // A full-screen program over `area` comes to the front (0: none is in front).
    void setActive(quint64 window, const QRect &area)
    {
        m_active = window;
        m_area = area;
        emit changed();
    }
    QWindow *lastWindow() const { return m_window; }
    quint64 owner() const { return m_owner; }

private:
    quint64 m_active = 0;
    QRect m_area;
    QWindow *m_window = nullptr;
    quint64 m_owner = 0;
};
