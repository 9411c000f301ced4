#include "platform/PrivateTempDir.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateTempDir {

namespace {

QByteArray namedFolder(const QString &tempBase)
{
    return QFile::encodeName(tempBase) + "/skarbo-" + QByteArray::number(::getuid());
}

QByteArray cacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return QByteArray();
    // One folder per machine, for a home folder shared by several machines.
    return QFile::encodeName(cache) + "/tmp-" + QFile::encodeName(QSysInfo::machineHostName());
}

QString makePrivateFolder(const QString &tempBase)
{
    const QByteArray named = namedFolder(tempBase);
    if (isPrivateFolder(named, true))
        return QFile::decodeName(named);
    const QByteArray cache = cacheFolder();
    if (!cache.isEmpty() && isPrivateFolder(cache, true)) {
        qWarning().noquote() << "[PrivateTempDir]" << QFile::decodeName(named)
                             << "is not a private folder of this user; temporary media go to" << QFile::decodeName(cache);
        return QFile::decodeName(cache);
    }
    return QString();
}

} // namespace

bool isPrivateFolder(const QByteArray &path, bool make)
{
    if (make) {
        const int slash = path.lastIndexOf('/');
        if (slash > 0)
            QDir().mkpath(QFile::decodeName(path.left(slash)));
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 0777) == 0700)
        return true;
    return make ? ::chmod(path.constData(), 0700) == 0 : (st.st_mode & 077) == 0;
}

QString path()
{
    static QMutex mutex;
    static QString cached;
    static QString cachedBase;
    QMutexLocker lock(&mutex);
    // The temporary folder can change between tests (TMPDIR); a vanished folder is made again.
    const QString base = QDir::tempPath();
    if (cached.isEmpty() || cachedBase != base || !isPrivateFolder(QFile::encodeName(cached), false)) {
        cached = makePrivateFolder(base);
        cachedBase = base;
    }
    return cached;
}

QString filePath(const QString &fileName)
{
    return path() + QLatin1Char('/') + fileName;
}

QStringList ownFolders()
{
    QStringList folders;
    const auto add = [&folders](const QByteArray &folder) {
        const QString name = QFile::decodeName(folder);
        if (!folder.isEmpty() && !folders.contains(name) && isPrivateFolder(folder, false))
            folders << name;
    };
    const QString current = path();
    if (!current.isEmpty())
        folders << current;
    const QString base = QDir::tempPath();
    add(namedFolder(base));
    add(cacheFolder());
    // mkdtemp's six characters after "skarbo-".
    static const QRegularExpression random(QStringLiteral("^skarbo-[A-Za-z0-9]{6}$"));
    const QStringList entries = QDir(base).entryList({QStringLiteral("skarbo-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                     QDir::Name);
    for (const QString &entry : entries) {
        if (random.match(entry).hasMatch())
            add(QFile::encodeName(base + QLatin1Char('/') + entry));
    }
    return folders;
}

} // namespace PrivateTempDir
