/*
 * Builds mouse, wheel and key events and hands them to a widget through QApplication::sendEvent,
 * which returns only after the handlers have run, so a test can check the outcome straight away.
 * The mouse helpers share one builder and differ in the button that changed and the buttons still
 * held. A drag chains a press, evenly spaced moves and a release.
 */
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Input sent straight to a widget, with the button state that a real drag has.
namespace viewer_events {

inline void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

inline void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

// The released button is named as the cause while the held set is already empty, as Qt reports it.
inline void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void doubleClick(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonDblClick, pos, button, button);
}

inline void drag(QWidget *w, const QPoint &from, const QPoint &to, int steps = 4)
{
    press(w, from);
    // Multiplying before dividing makes the last move land exactly on the target: 100 pixels in 4
    // steps visit 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        move(w, from + (to - from) * i / steps);
    release(w, to);
}

inline bool wheel(QWidget *w, const QPoint &pos, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

inline bool key(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = false,
                bool autoRepeat = false)
{
    QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

} // namespace viewer_events
