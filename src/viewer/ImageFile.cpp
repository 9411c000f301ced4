#include "viewer/ImageFile.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>

#include <algorithm>

namespace ImageFile {

namespace {

QByteArray suffixOf(const QByteArray &nativePath)
{
    const QByteArray name = nativePath.mid(nativePath.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot + 1).toLower();
}

} // namespace

QImage read(const QByteArray &nativePath)
{
    QFile file;
    if (!RegularFile::open(nativePath, file))
        return QImage();
    QImage image = QImageReader(&file).read();
    const QByteArray suffix = suffixOf(nativePath);
    if (image.isNull() && !suffix.isEmpty() && file.seek(0))
        image = QImageReader(&file, suffix).read();
    return image;
}

bool isAnimated(const QByteArray &nativePath)
{
    QFile file;
    return RegularFile::open(nativePath, file) && QImageReader(&file).supportsAnimation();
}

QMovie *openMovie(const QByteArray &nativePath, QObject *parent)
{
    auto *file = new QFile;
    if (!RegularFile::open(nativePath, *file)) {
        delete file;
        return nullptr;
    }
    auto *movie = new QMovie(file, QByteArray(), parent);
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
