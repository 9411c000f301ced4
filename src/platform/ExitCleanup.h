#pragma once

#include <functional>

// Work that must run while the process's globals still exist, however the process ends:
// when the application object is destroyed after main's normal return, or when exit() is
// called from anywhere (Qt's X11 layer calls it when the display connection breaks), in both
// cases before static objects are destroyed. Routines run once each, newest first.
//
// Register a routine only after the things it uses exist (an open database connection, an
// open file): exit-time teardown runs in the reverse order of registration.
namespace ExitCleanup {

void add(std::function<void()> routine);
// Runs the routines not run yet; further calls do nothing until new ones are added.
void runAll();

} // namespace ExitCleanup
