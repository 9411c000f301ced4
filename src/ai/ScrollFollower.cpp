#include "ai/ScrollFollower.h"

#include <QScrollBar>

ScrollFollower::ScrollFollower(QScrollBar *bar) : QObject(bar), m_bar(bar)
{
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_following)
            m_bar->setValue(maximum);
    });
    // A move away from the end is the user's (the follower itself only goes to the end).
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value < m_bar->maximum())
            m_following = false;
    });
}

void ScrollFollower::follow()
{
    m_following = true;
    m_bar->setValue(m_bar->maximum());
}

bool ScrollFollower::isNearEnd(int slack) const
{
    return m_bar->value() >= m_bar->maximum() - slack;
}
