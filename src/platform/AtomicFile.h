#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QImage;

// The one way the program saves a file in place: the new content goes to a temporary file
// beside the target, every write and the flush to the disk are checked, and only then is it
// renamed over the target. A failed save (a full disk, a file too large, an I/O error) leaves
// the old file exactly as it was and says why.
namespace AtomicFile {

struct Result
{
    enum Failure { None, Open, Write, Encode };
    Failure failure = None;
    QString error;

    bool ok() const { return failure == None; }
    explicit operator bool() const { return ok(); }
};

// Replaces `path` with `bytes`. `permissions`, when given, are the new file's; otherwise an
// existing file keeps its own and a new one gets the default ones.
Result write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

// Encodes `image` with Qt's writer for `format` ("PNG", "JPEG", "ico", ...) at `quality`
// (-1: the writer's default) and saves it with write(). Nothing is written when the image
// cannot be encoded.
Result writeImage(const QString &path, const QImage &image, const QByteArray &format, int quality = -1,
                  QFileDevice::Permissions permissions = {});

} // namespace AtomicFile
