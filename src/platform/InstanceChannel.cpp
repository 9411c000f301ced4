/*
 * Picks one folder and builds the lock and socket paths from it. The first candidate that passes
 * its checks wins, and the last resort is asked only when both others fail. Nothing is remembered
 * between calls: each path is built on a fresh choice, so the two share a folder only while the
 * environment and the folders stay as they are.
 */
#include "platform/InstanceChannel.h"

#include "platform/PrivateTempDir.h"

#include <QCoreApplication>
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
    // sizeof counts the closing null too: the 15 characters of the name take 16 bytes, so with
    // Linux's 108-byte sun_path the folder may have at most 92.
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
    // Length is tested before isPrivate, so a folder too long for the socket is not created. An
    // empty path fails the slash test.
    if (cacheFolder.startsWith('/') && socketPathFits(cacheFolder) && isPrivate(cacheFolder, true))
        return QFile::decodeName(cacheFolder);
    // Returned unmeasured; an empty answer means that no folder serves.
    return lastResort();
}

QString folder()
{
    return chooseFolder(qgetenv("XDG_RUNTIME_DIR"), cacheFolder(), &PrivateTempDir::isPrivateFolder, &PrivateTempDir::path);
}

QString lockPath()
{
    const QString chosen = folder();
    return chosen.isEmpty() ? QString() : chosen + QStringLiteral("/Skarbo.lock");
}

QString serverName()
{
    const QString chosen = folder();
    return chosen.isEmpty() ? QString() : chosen + QLatin1String(kServerFile);
}

QString unavailableReason()
{
    if (!folder().isEmpty())
        return QString();
    QStringList tried;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        tried << QFile::decodeName(runtime);
    if (const QByteArray cache = cacheFolder(); !cache.isEmpty())
        tried << QFile::decodeName(cache);
    // The failed choice yields no path to show, so the temporary folder's name is put together
    // here.
    tried << PrivateTempDir::sharedTempFolder() + QStringLiteral("/skarbo-") + QString::number(::getuid());
    return QCoreApplication::translate("InstanceChannel",
                                       "Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。"
                                       "以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：\n%1\n\n"
                                       "请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），"
                                       "然后重新启动 Skarbo。")
        .arg(tried.join(QLatin1Char('\n')));
}

} // namespace InstanceChannel
