#pragma once

#include <QObject>

class QScrollBar;

// Keeps a text view's scroll bar at its end. The document's layout reports its new size some
// time after the text changed (when the event loop comes round), so a scroll to the end made
// right after the change lands short: the follower goes to the end again with every change of
// the range, until the bar moves away from the end (the user scrolled).
class ScrollFollower : public QObject
{
public:
    explicit ScrollFollower(QScrollBar *bar);

    // To the end now and after each later change of the range, until the user scrolls.
    void follow();
    // Leaves the bar where it is from now on.
    void stop() { m_following = false; }
    // Whether the bar stands within `slack` of its end.
    bool isNearEnd(int slack) const;

private:
    QScrollBar *m_bar;
    bool m_following = false;
};
