#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Reading a file named by outside input (a clipboard file list, a command-line argument)
// without ever blocking on a FIFO or a device: the name is opened without waiting and must
// turn out to be a regular file. Paths are the operating system's bytes, so that a name that
// is not valid UTF-8 still opens.
namespace RegularFile {

bool isRegularFile(const QByteArray &nativePath);
// True for anything but a folder: a regular file, a FIFO, a device or a socket.
bool existsAndIsNotFolder(const QByteArray &nativePath);
// The whole content, or an empty array with `ok` false when the name is not a readable
// regular file (or is larger than `maxSize`).
QByteArray read(const QByteArray &nativePath, bool *ok, qint64 maxSize = qint64(1) << 31);
inline QByteArray read(const QString &path, bool *ok) { return read(QFile::encodeName(path), ok); }
// Opens `file` for reading on the named file when it is a regular file (after links), so that
// a reader can take from it what it needs; false, and `file` left closed, for anything else.
bool open(const QByteArray &nativePath, QFile &file);
// The names (the operating system's bytes) of the regular files in a folder, links resolved;
// hidden names (a leading dot) are left out. Unsorted.
QList<QByteArray> regularFilesIn(const QByteArray &nativeFolder);

} // namespace RegularFile
