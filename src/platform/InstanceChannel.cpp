#include "platform/InstanceChannel.h"

#include "platform/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceChannel {

namespace {

const char kServerFile[] = "/SkarboInstance";

// A folder of the user's alone. With `make`, a missing one is made, and a folder of the user's
// that others may enter is closed to them; another user's folder, or a link, is refused.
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
    return (st.st_mode & 077) == 0 || (make && ::chmod(path.constData(), 0700) == 0);
}

// The socket's path must fit into the address of a local socket.
bool socketPathFits(const QByteArray &folder)
{
    return folder.size() + qsizetype(sizeof kServerFile) <= qsizetype(sizeof(sockaddr_un::sun_path));
}

QByteArray cacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return QByteArray();
    // One folder per machine, for a home folder shared by several machines.
    return QFile::encodeName(cache) + "/runtime-" + QFile::encodeName(QSysInfo::machineHostName());
}

} // namespace

QString chooseFolder(const QByteArray &runtimeDir, const QByteArray &cacheFolder, const PrivateFolderCheck &isPrivate,
                     const std::function<QString()> &lastResort)
{
    // The runtime folder is the session's own: it is used only as it stands, never made.
    if (runtimeDir.startsWith('/') && socketPathFits(runtimeDir) && isPrivate(runtimeDir, false))
        return QFile::decodeName(runtimeDir);
    if (cacheFolder.startsWith('/') && socketPathFits(cacheFolder) && isPrivate(cacheFolder, true))
        return QFile::decodeName(cacheFolder);
    return lastResort();
}

QString folder()
{
    return chooseFolder(qgetenv("XDG_RUNTIME_DIR"), cacheFolder(), &isPrivateFolder, &PrivateTempDir::path);
}

QString lockPath()
{
    return folder() + QStringLiteral("/Skarbo.lock");
}

QString serverName()
{
    return folder() + QLatin1String(kServerFile);
}

} // namespace InstanceChannel
