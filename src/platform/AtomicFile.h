#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QImage;

// The one way the program saves a file in place: the new content goes to a temporary file
// beside the target, every write and the flush to the disk are checked, and only then is it
// renamed to the target. A failed save (a full disk, a file too large, an I/O error) leaves
// the old file exactly as it was and says why.
namespace AtomicFile {

// What happens to a file already at the target.
enum class Existing {
    Replace, // the new file takes its place in one step
    Keep,    // it stays, and the save fails with Taken; also when it appears during the save
};

struct Result
{
    enum Failure { None, Open, Write, Encode, Taken };
    Failure failure = None;
    QString error;
    // The system's error number of the step that failed (ENOSPC, EACCES, ...); 0 when none
    // is known (an image that could not be encoded).
    int systemError = 0;

    bool ok() const { return failure == None; }
    explicit operator bool() const { return ok(); }
};

// Writes `bytes` to `path`. `permissions`, when given, are the new file's; otherwise a replaced
// file keeps its own and a new one gets the default ones.
Result write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
             Existing existing = Existing::Replace);

// Encodes `image` with Qt's writer for `format` ("PNG", "JPEG", "ico", ...) at `quality`
// (-1: the writer's default) and saves it with write(). Nothing is written when the image
// cannot be encoded.
Result writeImage(const QString &path, const QImage &image, const QByteArray &format, int quality = -1,
                  QFileDevice::Permissions permissions = {}, Existing existing = Existing::Replace);

// Renames `from` to `to` (on the same file system) unless a file, a folder or a link is at `to`;
// the check and the rename are one step, so a file that appears there meanwhile is never
// replaced. 0 when done, else the errno: EEXIST when the name is taken.
int renameWithoutReplacing(const QString &from, const QString &to);

} // namespace AtomicFile
