#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>

class QMovie;
class QObject;

// The image files that the viewer and its callers open. A file is read only when it is a
// regular file (after links): a FIFO or a device named like an image is refused at once and
// never waited for. Paths are the operating system's bytes, so that a name that is not valid
// UTF-8 opens like any other.
namespace ImageFile {

// The picture to show first when a file opens (readFirst): the whole picture, or a reduced copy
// shown while the whole picture is still being decoded.
struct FirstPicture
{
    QImage image; // null when the file cannot be read as an image
    QSize wholeSize;
    bool reduced = false;
};

// The decoded image, or a null image when the file cannot be read or decoded. The format comes
// from the suffix, else from the content.
QImage read(const QByteArray &nativePath);
// The picture to show first when the file opens for a window of `room` pixels. A JPEG at least
// twice the size of its fit in the room comes reduced by 1/2, 1/4 or 1/8, which its
// decoder reaches at a fraction of the cost of the whole picture: the smallest of these that
// still covers the fit (unless the reader would refuse the whole picture, over its allocation
// limit). Any other picture comes whole. `readable` learns from the header, before the
// decoding, whether the file reads as an image at all.
FirstPicture readFirst(const QByteArray &nativePath, const QSize &room, const std::function<void(bool)> &readable);
// Whether the image reader can animate the file.
bool isAnimated(const QByteArray &nativePath);
// A movie reading from the file (owned by `parent`), or null when it cannot be opened.
QMovie *openMovie(const QByteArray &nativePath, QObject *parent);
// The absolute paths of the regular files of a folder whose names match one of the patterns
// (any case, hidden names left out), in name order.
QList<QByteArray> listFolder(const QByteArray &nativeFolder, const QStringList &patterns);

} // namespace ImageFile
