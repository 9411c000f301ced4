#pragma once

#include <QString>
#include <QStringList>

// Where the external media programs (ffmpeg, ffprobe) are found: a copy in the program's
// runtime folder (beside our own executable in the build tree) first, then the search path. Shared by the recorder, the video editor and the
// settings dialog; each caller writes its own log lines from the result.
namespace MediaToolLocator {

enum class Origin { Local, System, NotFound };

struct Location
{
    // The program to start: an absolute path, or the bare name when nothing was found.
    QString program;
    Origin origin = Origin::NotFound;
};

// Looks `name` up anew on every call (nothing is cached). `applicationDir` defaults to the
// program's runtime folder (ProgramFolders); `searchPaths` to the PATH of the process.
Location locate(const QString &name, const QString &applicationDir = QString(),
                const QStringList &searchPaths = QStringList());

} // namespace MediaToolLocator
