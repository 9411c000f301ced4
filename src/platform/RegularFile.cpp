#include "platform/RegularFile.h"

#include <cerrno>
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
    return !nativePath.isEmpty() && ::stat(nativePath.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QByteArray read(const QByteArray &nativePath, bool *ok, qint64 maxSize)
{
    *ok = false;
    if (nativePath.isEmpty())
        return QByteArray();
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QByteArray();
    QByteArray data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxSize) {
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
