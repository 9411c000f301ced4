#include "viewer/ImageFile.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>

#include <algorithm>
#include <functional>

namespace ImageFile {

namespace {

QByteArray suffixOf(const QByteArray &nativePath)
{
    const QByteArray name = nativePath.mid(nativePath.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot + 1).toLower();
}

// The format for a reader on the open file: the one its suffix names when that can read it, as a
// reader on a file name would try first, else none (found from the content, which costs more:
// every format is tried on it).
QByteArray formatOf(QFile &file, const QByteArray &nativePath)
{
    const QByteArray suffix = suffixOf(nativePath);
    const bool suffixReads = !suffix.isEmpty() && QImageReader(&file, suffix).canRead();
    file.seek(0);
    return suffixReads ? suffix : QByteArray();
}

} // namespace

QImage read(const QByteArray &nativePath)
{
    QFile file;
    if (!RegularFile::open(nativePath, file))
        return QImage();
    return QImageReader(&file, formatOf(file, nativePath)).read();
}

namespace {

// The reduction (1, 2, 4 or 8) at which the reader decodes a picture for `room`: see readFirst.
int reductionFor(QImageReader &reader, const QSize &room, const QSize &size)
{
    const QByteArray format = reader.format();
    if (room.isEmpty() || size.isEmpty() || (format != "jpeg" && format != "jpg")
        || (reader.autoTransform() && reader.transformation() != QImageIOHandler::TransformationNone))
        return 1;
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
        return 1;
    const double fit = std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
    int denominator = 1;
    while (denominator < 8 && fit * denominator * 2 <= 1.0)
        denominator *= 2;
    return denominator;
}

} // namespace

FirstPicture readFirst(const QByteArray &nativePath, const QSize &room, const std::function<void(bool)> &readable)
{
    FirstPicture first;
    QFile file;
    QImageReader reader;
    if (RegularFile::open(nativePath, file)) {
        reader.setFormat(formatOf(file, nativePath));
        reader.setDevice(&file);
    }
    const bool canRead = file.isOpen() && reader.canRead();
    readable(canRead);
    if (!canRead)
        return first;
    const QSize size = reader.size();
    const int denominator = reductionFor(reader, room, size);
    if (denominator > 1) {
        // Rounded down, so that the decoder reduces by exactly the denominator.
        reader.setScaledSize(QSize(size.width() / denominator, size.height() / denominator));
        first.image = reader.read();
        first.wholeSize = size;
        first.reduced = !first.image.isNull();
        return first;
    }
    first.image = reader.read();
    first.wholeSize = first.image.size();
    return first;
}

bool isAnimated(const QByteArray &nativePath)
{
    QFile file;
    return RegularFile::open(nativePath, file) && QImageReader(&file, formatOf(file, nativePath)).supportsAnimation();
}

QMovie *openMovie(const QByteArray &nativePath, QObject *parent)
{
    auto *file = new QFile;
    if (!RegularFile::open(nativePath, *file)) {
        delete file;
        return nullptr;
    }
    auto *movie = new QMovie(file, formatOf(*file, nativePath), parent);
    file->setParent(movie);
    return movie;
}

QList<QByteArray> listFolder(const QByteArray &nativeFolder, const QStringList &patterns)
{
    struct Entry
    {
        QString name;
        QByteArray nativeName;
    };
    QList<Entry> entries;
    for (const QByteArray &nativeName : RegularFile::regularFilesIn(nativeFolder)) {
        const QString name = QFile::decodeName(nativeName);
        if (QDir::match(patterns, name))
            entries.append({name, nativeName});
    }
    // Case-sensitive name order; names that read alike keep the order of their bytes.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int byName = a.name.compare(b.name);
        return byName != 0 ? byName < 0 : a.nativeName < b.nativeName;
    });
    const QByteArray prefix = nativeFolder.endsWith('/') ? nativeFolder : nativeFolder + '/';
    QList<QByteArray> paths;
    paths.reserve(entries.size());
    for (const Entry &entry : entries)
        paths.append(prefix + entry.nativeName);
    return paths;
}

} // namespace ImageFile
