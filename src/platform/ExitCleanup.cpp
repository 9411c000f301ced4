#include "platform/ExitCleanup.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>
#include <vector>

namespace {

// Deliberately never destroyed: it is used from exit handlers.
QMutex &mutex()
{
    static auto *m = new QMutex;
    return *m;
}

std::vector<std::function<void()>> &routines()
{
    static auto *list = new std::vector<std::function<void()>>;
    return *list;
}

void runAllAtExit()
{
    ExitCleanup::runAll();
}

} // namespace

namespace ExitCleanup {

void add(std::function<void()> routine)
{
    static bool postRoutineAdded = false;
    {
        QMutexLocker lock(&mutex());
        routines().push_back(std::move(routine));
        if (!postRoutineAdded && QCoreApplication::instance()) {
            qAddPostRoutine(runAllAtExit);
            postRoutineAdded = true;
        }
    }
    // Registered again with every routine, so that the exit handler runs before the statics
    // that the routine's objects were built on (a second run finds nothing left to do).
    std::atexit(runAllAtExit);
}

void runAll()
{
    for (;;) {
        std::function<void()> next;
        {
            QMutexLocker lock(&mutex());
            if (routines().empty())
                return;
            next = std::move(routines().back());
            routines().pop_back();
        }
        next();
    }
}

} // namespace ExitCleanup
