/*
 * Runs the step and re-arms a single-shot timer for the next one while work is left.
 */
#include "ai/RenderPacer.h"

#include <QElapsedTimer>

RenderPacer::RenderPacer(std::function<bool()> step, QObject *parent) : QObject(parent), m_step(std::move(step))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RenderPacer::runNow);
}

void RenderPacer::schedule()
{
    if (!m_timer.isActive())
        m_timer.start(kIntervalMs);
}

void RenderPacer::runNow()
{
    m_timer.stop();
    QElapsedTimer clock;
    clock.start();
    // A 10 ms step is followed after 33 ms, a 50 ms step after 50.
    if (m_step())
        m_timer.start(int(qMax<qint64>(kIntervalMs, clock.elapsed())));
}
