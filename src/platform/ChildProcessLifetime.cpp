#include "platform/ChildProcessLifetime.h"

#include <QProcess>

#include <sys/prctl.h>
#include <unistd.h>

namespace ChildProcessLifetime {

void endWithParent(QProcess &process, int signal, std::function<void()> inChild)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent, signal, inChild = std::move(inChild)] {
        ::prctl(PR_SET_PDEATHSIG, signal);
        // The parent died before the line above: nobody would send the signal.
        if (::getppid() != parent)
            ::_exit(127);
        if (inChild)
            inChild();
    });
}

} // namespace ChildProcessLifetime
