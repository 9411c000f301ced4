/*
 * Finds a program by its bare name, first in the given or runtime folder, then along the search
 * path, and accepts only executable files. When neither place has it, the result keeps the bare
 * name and Origin::NotFound.
 */
#include "platform/MediaToolLocator.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace MediaToolLocator {

namespace {

bool isRunnableFile(const QString &path)
{
    const QFileInfo info(path);
    // Directories usually carry the execute bit too; isFile() keeps them out.
    return info.isFile() && info.isExecutable();
}

} // namespace

Location locate(const QString &name, const QString &applicationDir, const QStringList &searchPaths)
{
    Location result;
    result.program = name;
    // A name with a slash is already a path: it goes back as given, still NotFound, without a look
    // at the disk.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return result;

    const QString dir = applicationDir.isEmpty() ? ProgramFolders::runtimeFolder() : applicationDir;
    if (!dir.isEmpty()) {
        const QString local = QDir(dir).absoluteFilePath(name);
        if (isRunnableFile(local)) {
            result.program = local;
            result.origin = Origin::Local;
            return result;
        }
    }

    const QString onPath = QStandardPaths::findExecutable(name, searchPaths);
    if (!onPath.isEmpty() && isRunnableFile(onPath)) {
        result.program = QFileInfo(onPath).absoluteFilePath();
        result.origin = Origin::System;
    }
    return result;
}

} // namespace MediaToolLocator
