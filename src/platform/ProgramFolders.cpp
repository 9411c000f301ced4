/*
 * Locates the program's runtime and data folders by joining a relative path fixed at build time to
 * the executable's folder. Each lookup tests the disk anew and falls back on its own, so one
 * folder can be the installed one while the other is the executable's.
 */
#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFolders {

namespace {

// The installed folder when it exists beside the executable's folder, else the executable's own.
QString installedOrBeside(const QString &executableFolder, const char *fromBinary)
{
    // cleanPath resolves ".." in the text alone: "/opt/x/bin/../lib/skarbo" becomes
    // "/opt/x/lib/skarbo".
    const QString installed = QDir::cleanPath(executableFolder + QLatin1Char('/') + QLatin1String(fromBinary));
    return QFileInfo(installed).isDir() ? installed : executableFolder;
}

} // namespace

QString runtimeFolder(const QString &executableFolder)
{
    return installedOrBeside(executableFolder, SKARBO_RUNTIME_DIR_FROM_BIN);
}

QString runtimeFolder()
{
    return runtimeFolder(QCoreApplication::applicationDirPath());
}

QString dataFolder(const QString &executableFolder)
{
    return installedOrBeside(executableFolder, SKARBO_DATA_DIR_FROM_BIN);
}

QString dataFolder()
{
    return dataFolder(QCoreApplication::applicationDirPath());
}

} // namespace ProgramFolders
