/*
 * Checks, lists and reads files while keeping out folders, FIFOs and devices. The tests by name
 * follow links and describe only that moment. open() and read() instead go through openRegular(),
 * which opens first and tests the descriptor, so the file tested is the file read, even if the
 * name changes hands in between.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

bool isRegularFile(const QByteArray &nativePath)
{
    struct stat st {};
    return !nativePath.isEmpty() && ::stat(nativePath.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool existsAndIsNotFolder(const QByteArray &nativePath)
{
    struct stat st {};
    // FIFOs and devices count here too; a link whose target is missing does not.
    return !nativePath.isEmpty() && ::stat(nativePath.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

// A descriptor on the named file when it is a regular file, else -1. Opening never waits for a
// FIFO's writer.
int openRegular(const QByteArray &nativePath)
{
    if (nativePath.isEmpty())
        return -1;
    // O_NOCTTY keeps a terminal device from becoming the program's controlling terminal, and
    // O_CLOEXEC keeps the descriptor out of programs it starts.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool open(const QByteArray &nativePath, QFile &file)
{
    const int fd = openRegular(nativePath);
    if (fd < 0)
        return false;
    // On success `file` owns the descriptor and closes it; on failure it is still ours to close.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

QList<QByteArray> regularFilesIn(const QByteArray &nativeFolder)
{
    QList<QByteArray> names;
    DIR *dir = nativeFolder.isEmpty() ? nullptr : ::opendir(nativeFolder.constData());
    if (!dir)
        return names;
    const QByteArray prefix = nativeFolder.endsWith('/') ? nativeFolder : nativeFolder + '/';
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Leaves out hidden files along with "." and "..". The names come without the folder, in
        // the order readdir gives them.
        if (!name.startsWith('.') && isRegularFile(prefix + name))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

// `ok` must not be null: it alone tells an empty file from a failure, as both return empty data.
QByteArray read(const QByteArray &nativePath, bool *ok, qint64 maxSize)
{
    *ok = false;
    const int fd = openRegular(nativePath);
    if (fd < 0)
        return QByteArray();
    QByteArray data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size <= maxSize) {
        data.reserve(qsizetype(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                data.clear();
                break;
            }
            if (n == 0) {
                *ok = true;
                break;
            }
            // The file can grow after fstat, so the limit is tested again before each append; a
            // file that passes it yields nothing rather than a cut-off part.
            if (data.size() + n > maxSize) {
                data.clear();
                break;
            }
            data.append(buffer, n);
        }
    }
    ::close(fd);
    if (!*ok)
        data.clear();
    return data;
}

} // namespace RegularFile
