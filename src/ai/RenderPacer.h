#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Paces the showing of a long text in steps, so that the window keeps answering while it
// shows: a step runs at most about 30 times a second and never takes more than about half
// the time (the next step waits at least as long as the last one took). The step returns
// whether work is left.
class RenderPacer : public QObject
{
public:
    static constexpr int kIntervalMs = 33;

    RenderPacer(std::function<bool()> step, QObject *parent);

    // A step soon, unless one is due already.
    void schedule();
    // A step at once; the rest follows paced.
    void runNow();
    void stop() { m_timer.stop(); }
    bool isPending() const { return m_timer.isActive(); }

private:
    std::function<bool()> m_step;
    QTimer m_timer;
};
