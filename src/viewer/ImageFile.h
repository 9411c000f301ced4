#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

class QMovie;
class QObject;

// The image files that the viewer and its callers open. A file is read only when it is a
// regular file (after links): a FIFO or a device named like an image is refused at once and
// never waited for. Paths are the operating system's bytes, so that a name that is not valid
// UTF-8 opens like any other.
namespace ImageFile {

// The picture to show first when a file opens: the whole picture, or a copy reduced by
// readReduced() while the whole picture is still being decoded.
struct FirstPicture
{
    QImage image; // null when the file cannot be read as an image
    QSize wholeSize;
    bool reduced = false;
};

// Whether the file reads as an image, from its header alone.
bool canRead(const QByteArray &nativePath);

// The decoded image, or a null image when the file cannot be read or decoded. The format comes
// from the suffix, else from the content.
QImage read(const QByteArray &nativePath);
// A JPEG decoded at 1/2, 1/4 or 1/8 of its size, which its decoder reaches at a fraction of the
// cost of the whole picture: the smallest of these that still covers the picture fitted into
// `room`. A null image for other formats, for pictures less than twice as large as their fit,
// and for pictures that the reader refuses whole (over its allocation limit); `fullSize` gets
// the size of the whole picture.
QImage readReduced(const QByteArray &nativePath, const QSize &room, QSize *fullSize);
// Whether the image reader can animate the file.
bool isAnimated(const QByteArray &nativePath);
// A movie reading from the file (owned by `parent`), or null when it cannot be opened.
QMovie *openMovie(const QByteArray &nativePath, QObject *parent);
// The absolute paths of the regular files of a folder whose names match one of the patterns
// (any case, hidden names left out), in name order.
QList<QByteArray> listFolder(const QByteArray &nativeFolder, const QStringList &patterns);

} // namespace ImageFile
