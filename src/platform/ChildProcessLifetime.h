#pragma once

#include <csignal>

class QProcess;

// Child processes that do not outlive the program: a process prepared here (before it is
// started) gets `signal` from the kernel when the thread that started it ends, which is at the
// latest when the program ends in whatever way (a crash, a kill, a logout). A child whose
// parent is already gone by the time it runs ends at once.
namespace ChildProcessLifetime {

void endWithParent(QProcess &process, int signal = SIGKILL);

} // namespace ChildProcessLifetime
