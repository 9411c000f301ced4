/*
 * Works out the permission bits of a newly made file from the process's umask and sets them on a
 * path or an open descriptor. Both apply overloads go through mode(), which reads the umask
 * afresh, so a changed umask counts from the next call.
 */
#include "platform/NewFileMode.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace NewFileMode {

namespace {

unsigned readUmask()
{
    constexpr unsigned kPrivate = 077;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return kPrivate;
    // "Umask:\t0022", since Linux 4.7.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool ok = false;
        const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
        return ok ? mask : kPrivate;
    }
    return kPrivate;
}

} // namespace

unsigned mode()
{
    // A umask of 0022 gives 0644; the fallback 077 gives 0600.
    return 0666 & ~readUmask();
}

bool apply(const QString &path)
{
    // Never through a link: the file it names may be anyone's, anywhere.
    return ::fchmodat(AT_FDCWD, QFile::encodeName(path).constData(), mode_t(mode()), AT_SYMLINK_NOFOLLOW) == 0;
}

bool apply(int fd)
{
    return ::fchmod(fd, mode_t(mode())) == 0;
}

} // namespace NewFileMode
