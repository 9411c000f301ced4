#pragma once

// Runs the event loop while `busy` holds and times each turn that did work, so that a
// benchmark can report the longest time the window was not answering input.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <vector>

struct EventLoopSteps
{
    std::vector<double> workMs; // turns that took at least 1 ms
    double totalMs = 0;

    double longest() const
    {
        double worst = 0;
        for (double step : workMs)
            worst = step > worst ? step : worst;
        return worst;
    }
};

inline EventLoopSteps runWhile(const std::function<bool()> &busy)
{
    EventLoopSteps steps;
    QElapsedTimer total;
    total.start();
    while (busy()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double ms = turn.nsecsElapsed() / 1e6;
        if (ms >= 1.0)
            steps.workMs.push_back(ms);
    }
    steps.totalMs = total.nsecsElapsed() / 1e6;
    return steps;
}
