#include "platform/AtomicFile.h"

#include "platform/NewFileMode.h"
#include "platform/PartialFileJournal.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every byte written, and on the disk: false with the reason otherwise. Written straight to
// the descriptor (nothing goes through the device's buffer), so that the system's error number
// of a failed write is known.
bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *error, int *systemError)
{
    const int fd = file.handle();
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that took nothing without an error is a full file system.
            *systemError = n < 0 ? errno : ENOSPC;
            *error = errnoText(*systemError);
            return false;
        }
        done += n;
    }
    // Some file systems report a lost write only when the data goes to the disk.
    if (::fsync(fd) != 0) {
        *systemError = errno;
        *error = errnoText(*systemError);
        return false;
    }
    return true;
}

// A failed open with the system's error number it left.
Result openFailure(const QFileDevice &file, int systemError)
{
    return {Result::Open, file.errorString(), systemError};
}

Result replacing(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    // Unbuffered: each write reaches the file at once, so a full disk fails the write itself.
    // A buffered QSaveFile keeps a small write in memory, loses the failure of its last flush
    // and still renames the empty temporary file over the target.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(file, errno);
    if (permissions && !file.setPermissions(permissions)) {
        const Result failed = openFailure(file, errno);
        file.cancelWriting();
        return failed;
    }
    QString error;
    int systemError = 0;
    if (!writeAll(file, bytes, &error, &systemError)) {
        file.cancelWriting();
        return {Result::Write, error, systemError};
    }
    errno = 0;
    if (!file.commit())
        return {Result::Write, file.errorString(), errno};
    return {};
}

Result keeping(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return {Result::Taken, errnoText(EEXIST), EEXIST};
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.skarbo-save-XXXXXX"));
    errno = 0;
    if (!file.open())
        return openFailure(file, errno);
    // A write that a kill ends is removed at the next start.
    const PartialFileJournal::Entry listed(file.fileName());
    errno = 0;
    const bool moded = permissions ? file.setPermissions(permissions) : NewFileMode::apply(file.handle());
    if (!moded)
        return openFailure(file, errno);
    QString error;
    int systemError = 0;
    if (!writeAll(file, bytes, &error, &systemError))
        return {Result::Write, error, systemError};
    const int renamed = renameWithoutReplacing(file.fileName(), path);
    if (renamed == EEXIST)
        return {Result::Taken, errnoText(renamed), renamed};
    if (renamed != 0)
        return {Result::Write, errnoText(renamed), renamed};
    file.setAutoRemove(false);
    return {};
}

} // namespace

Result write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions, Existing existing)
{
    return existing == Existing::Replace ? replacing(path, bytes, permissions) : keeping(path, bytes, permissions);
}

Result writeImage(const QString &path, const QImage &image, const QByteArray &format, int quality,
                  QFileDevice::Permissions permissions, Existing existing)
{
    // Encoded in memory first: an encoder's own writes are not all checked, the one write of
    // the finished bytes is.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (image.isNull() || format.isEmpty() || !writer.write(image))
        return {Result::Encode, image.isNull() ? QStringLiteral("empty image") : writer.errorString()};
    buffer.close();
    return write(path, bytes, permissions, existing);
}

int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;

    // File systems without that rename: a hard link fails on an existing name.
    if (::link(src.constData(), dst.constData()) == 0) {
        ::unlink(src.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EMLINK)
        return errno;

    // No hard links either: claim the name exclusively, then move over the claim.
    const int fd = ::open(dst.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(src.constData(), dst.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(dst.constData());
    return error;
}

} // namespace AtomicFile
