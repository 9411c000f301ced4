#pragma once

#include <csignal>
#include <functional>

class QProcess;

// Child processes that do not outlive the program: a process prepared here (before it is
// started) gets `signal` from the kernel when the thread that started it ends, which is at the
// latest when the program ends in whatever way (a crash, a kill, a logout). A child whose
// parent is already gone by the time it runs ends at once. The thread that starts the process
// must outlive it (the GUI thread, or a thread that waits for the process to end).
// `inChild`, when given, runs in the child after that, before the program is executed (the
// process's own child modifier, which this one replaces).
namespace ChildProcessLifetime {

void endWithParent(QProcess &process, int signal = SIGKILL, std::function<void()> inChild = {});

} // namespace ChildProcessLifetime
