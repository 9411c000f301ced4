/*
 * Lists the files this process has open by following each descriptor link in /proc/self/fd and
 * keeping the targets that are regular files.
 */
#include "platform/OpenFiles.h"

#include <QDir>
#include <QFileInfo>

namespace OpenFiles {

QSet<QString> openInThisProcess()
{
    QSet<QString> paths;
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System);
    for (const QFileInfo &descriptor : descriptors) {
        const QFileInfo target(descriptor.symLinkTarget());
        // Sockets and pipes have link texts that name no file on disk, so they drop out here.
        if (target.isFile())
            paths.insert(target.canonicalFilePath());
    }
    return paths;
}

} // namespace OpenFiles
