#pragma once

#include <QString>

// A folder for this user's temporary media files (recording segments, preview clips,
// palettes, downloaded archives): "skarbo-<uid>" inside the system's temporary folder,
// mode 0700, owned by the user and not a symbolic link. When that name is taken by
// something unsafe, a fresh private folder is made instead for the life of the process.
namespace PrivateTempDir {

// The folder's absolute path, created on demand; empty only when no folder can be made.
QString path();

// path() + "/" + fileName.
QString filePath(const QString &fileName);

} // namespace PrivateTempDir
