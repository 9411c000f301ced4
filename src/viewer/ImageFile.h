#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

class QMovie;
class QObject;

// The image files that the viewer and its callers open. A file is read only when it is a
// regular file (after links): a FIFO or a device named like an image is refused at once and
// never waited for. Paths are the operating system's bytes, so that a name that is not valid
// UTF-8 opens like any other.
namespace ImageFile {

// The decoded image, or a null image when the file cannot be read or decoded. The format
// comes from the content, else from the suffix.
QImage read(const QByteArray &nativePath);
// Whether the image reader can animate the file.
bool isAnimated(const QByteArray &nativePath);
// A movie reading from the file (owned by `parent`), or null when it cannot be opened.
QMovie *openMovie(const QByteArray &nativePath, QObject *parent);
// The absolute paths of the regular files of a folder whose names match one of the patterns
// (any case, hidden names left out), in name order.
QList<QByteArray> listFolder(const QByteArray &nativeFolder, const QStringList &patterns);

} // namespace ImageFile
