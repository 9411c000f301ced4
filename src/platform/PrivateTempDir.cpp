#include "platform/PrivateTempDir.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateTempDir {

namespace {

bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

QString makePrivateFolder()
{
    const QByteArray base = QFile::encodeName(QDir::tempPath());
    const QByteArray named = base + "/skarbo-" + QByteArray::number(::getuid());
    if (::mkdir(named.constData(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateFolder(named))
            return QFile::decodeName(named);
    }
    std::string tmpl = (base + "/skarbo-XXXXXX").toStdString();
    if (::mkdtemp(tmpl.data()))
        return QFile::decodeName(QByteArray(tmpl.c_str()));
    return QString();
}

} // namespace

QString path()
{
    static QMutex mutex;
    static QString cached;
    static QString cachedBase;
    QMutexLocker lock(&mutex);
    // The temporary folder can change between tests (TMPDIR); a vanished folder is made again.
    const QString base = QDir::tempPath();
    if (cached.isEmpty() || cachedBase != base || !isPrivateFolder(QFile::encodeName(cached))) {
        cached = makePrivateFolder();
        cachedBase = base;
    }
    return cached;
}

QString filePath(const QString &fileName)
{
    return path() + QLatin1Char('/') + fileName;
}

} // namespace PrivateTempDir
