/*
 * Finds, makes and rechecks the one folder that temporary media go to. path() hands back the
 * remembered folder while it still passes the check; otherwise it tries the named folder in the
 * temporary folder, then the one in the cache folder. The remembered folder and the text of the
 * last refusal are shared between threads and guarded by folderMutex(). unavailableReason() builds
 * its message from that text, and ownFolders() applies the same check without making anything to
 * the other candidates.
 */
#include "platform/PrivateTempDir.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateTempDir {

namespace {

// Declared ahead because makePrivateFolder() and isPrivateFolder() both call it before its
// definition.
bool checkFolder(const QByteArray &path, bool make, int *makeError);

QMutex &folderMutex()
{
    static QMutex mutex;
    return mutex;
}

QByteArray namedFolder(const QString &tempBase)
{
    // For uid 1000 and "/tmp" this gives "/tmp/skarbo-1000", so users of one machine don't compete
    // for a name.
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

QString tr(const char *text)
{
    return QCoreApplication::translate("PrivateTempDir", text);
}

// Why the folder at `path` cannot be this user's private folder, for the user; empty when it can.
QString whyNotPrivate(const QByteArray &path, int makeError)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        // The errno saved from mkdir tells why making failed, such as a full disk; lstat
        // afterwards could only say that nothing is there.
        const int error = makeError ? makeError : errno;
        return tr("无法创建（%1）").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    // lstat reports the link itself, which is no folder either, so this test comes before the next
    // one to give links their own message.
    if (S_ISLNK(st.st_mode))
        return tr("这个名称已被一个链接占用");
    if (!S_ISDIR(st.st_mode))
        return tr("这个名称已被一个文件占用");
    if (st.st_uid != ::getuid())
        return tr("这个文件夹属于另一个用户");
    return tr("无法把这个文件夹设为仅自己可用");
}

// What the last attempt to make a folder found, while it found none.
QString &lastRefusal()
{
    static QString refusal;
    return refusal;
}

// Called by path() with folderMutex() held, which also covers lastRefusal() here. Returns an empty
// string when both candidates are refused.
QString makePrivateFolder(const QString &tempBase)
{
    const QByteArray named = namedFolder(tempBase);
    int namedError = 0;
    if (checkFolder(named, true, &namedError))
        return QFile::decodeName(named);
    const QByteArray cache = cacheFolder();
    int cacheError = 0;
    if (!cache.isEmpty() && checkFolder(cache, true, &cacheError)) {
        qWarning().noquote() << "[PrivateTempDir]" << QFile::decodeName(named)
                             << "is not a private folder of this user; temporary media go to" << QFile::decodeName(cache);
        return QFile::decodeName(cache);
    }
    QStringList lines{QDir::toNativeSeparators(QFile::decodeName(named)) + QStringLiteral(": ") + whyNotPrivate(named, namedError)};
    if (!cache.isEmpty())
        lines << QDir::toNativeSeparators(QFile::decodeName(cache)) + QStringLiteral(": ") + whyNotPrivate(cache, cacheError);
    const QString refusal = lines.join(QLatin1Char('\n'));
    // While there is no folder, path() tries again on each call, so the warning is logged only
    // when the reasons differ from the last ones.
    if (refusal != lastRefusal())
        qWarning().noquote() << "[PrivateTempDir] No private folder for temporary media:" << lines.join(QStringLiteral("; "));
    lastRefusal() = refusal;
    return QString();
}

} // namespace

bool isPrivateFolder(const QByteArray &path, bool make)
{
    return checkFolder(path, make, nullptr);
}

namespace {

// isPrivateFolder(); a folder that cannot be made leaves its errno in `makeError`.
bool checkFolder(const QByteArray &path, bool make, int *makeError)
{
    if (make) {
        const int slash = path.lastIndexOf('/');
        // With the only slash at the start, the parent is the root folder and there is nothing to
        // make.
        if (slash > 0)
            QDir().mkpath(QFile::decodeName(path.left(slash)));
        // EEXIST is no failure yet: whatever has the name goes through the same checks below as a
        // new folder.
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            if (makeError)
                *makeError = errno;
            return false;
        }
    }
    struct stat st {};
    // lstat, not stat: a link to a folder of this user must be refused as well.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 0777) == 0700)
        return true;
    // With `make`, a folder at 0755 is set to 0700. Without it nothing is changed: 0500 passes, as
    // others have no rights, while 0750 leaves 050 and is refused.
    return make ? ::chmod(path.constData(), 0700) == 0 : (st.st_mode & 077) == 0;
}

} // namespace

QString sharedTempFolder()
{
    // Qt gives an empty path when TMPDIR names no existing folder; the system's own shared
    // temporary folder serves then, as it does for other programs (never a path on "").
    const QString base = QDir::tempPath();
    return base.isEmpty() ? QStringLiteral("/tmp") : base;
}

QString path()
{
    static QString cached;
    static QString cachedBase;
    QMutexLocker lock(&folderMutex());
    // The temporary folder can change between tests (TMPDIR); a vanished folder is made again.
    const QString base = sharedTempFolder();
    // Only the remembered folder is checked, so once the cache folder was chosen it stays in use
    // while it is valid, even if the named one becomes free.
    if (cached.isEmpty() || cachedBase != base || !isPrivateFolder(QFile::encodeName(cached), false)) {
        cached = makePrivateFolder(base);
        cachedBase = base;
    }
    return cached;
}

QString filePath(const QString &fileName)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

QString unavailableReason()
{
    // path() locks folderMutex() itself and the mutex is not recursive, so this call has to come
    // before the lock below.
    if (!path().isEmpty())
        return QString();
    QMutexLocker lock(&folderMutex());
    return tr("没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：\n%1\n\n"
              "请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。")
        .arg(lastRefusal());
}

QStringList ownFolders()
{
    QStringList folders;
    // Skips an empty path, a folder already listed and anything that is not this user's private
    // folder, so the calls below need no checks of their own.
    const auto add = [&folders](const QByteArray &folder) {
        const QString name = QFile::decodeName(folder);
        if (!folder.isEmpty() && !folders.contains(name) && isPrivateFolder(folder, false))
            folders << name;
    };
    const QString current = path();
    if (!current.isEmpty())
        folders << current;
    const QString base = sharedTempFolder();
    add(namedFolder(base));
    add(cacheFolder());
    // mkdtemp's six characters after "skarbo-".
    static const QRegularExpression random(QStringLiteral("^skarbo-[A-Za-z0-9]{6}$"));
    const QStringList entries = QDir(base).entryList({QStringLiteral("skarbo-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                     QDir::Name);
    for (const QString &entry : entries) {
        // "skarbo-1000" has four characters after the dash and doesn't match; a six-digit uid
        // does, but add() drops the duplicate.
        if (random.match(entry).hasMatch())
            add(QFile::encodeName(base + QLatin1Char('/') + entry));
    }
    return folders;
}

} // namespace PrivateTempDir
