#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace AtomicFile {

Result write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    // Unbuffered: each write reaches the file at once, so a full disk fails the write itself.
    // A buffered QSaveFile keeps a small write in memory, loses the failure of its last flush
    // and still renames the empty temporary file over the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Result::Open, file.errorString()};
    if (permissions && !file.setPermissions(permissions)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {Result::Open, error};
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return {Result::Write, error};
        }
        done += n;
    }
    // Some file systems report a lost write only when the data goes to the disk.
    if (::fsync(file.handle()) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return {Result::Write, error};
    }
    if (!file.commit())
        return {Result::Write, file.errorString()};
    return {};
}

Result writeImage(const QString &path, const QImage &image, const QByteArray &format, int quality,
                  QFileDevice::Permissions permissions)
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
    return write(path, bytes, permissions);
}

} // namespace AtomicFile
