#include "platform/InstanceChannel.h"

#include "platform/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceChannel {

namespace {

const char kServerFile[] = "/SkarboInstance";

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
    return chooseFolder(qgetenv("XDG_RUNTIME_DIR"), cacheFolder(), &PrivateTempDir::isPrivateFolder, &PrivateTempDir::path);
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
