#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder for this user's temporary media files (recording segments, preview clips,
// palettes, downloaded archives): "skarbo-<uid>" inside the system's temporary folder,
// mode 0700, owned by the user and not a symbolic link. When that name is taken by another
// user (or by anything that is not a private folder of this user), the folder is
// "tmp-<host>" in the user's cache folder instead: the same one at every start, so that what
// a recording left there is found again, and one nobody else can make first.
namespace PrivateTempDir {

// The folder's absolute path, created on demand; empty only when no folder can be made.
QString path();

// The system's shared temporary folder that path() is made in: TMPDIR when it names a
// folder, else "/tmp".
QString sharedTempFolder();

// path() + "/" + fileName; empty when path() is: no file is ever made at a path built on
// no folder.
QString filePath(const QString &fileName);

// For the user, when path() has no folder: each folder that was tried, what keeps it from
// being used, and what to do about it. Empty while path() has a folder.
QString unavailableReason();

// Every folder in which a run of the program may have left temporary media of this user:
// path() first, then the named folder in the temporary folder and the one in the cache
// folder where they are this user's private folders, then the random "skarbo-XXXXXX"
// folders in the temporary folder that earlier versions made when the named one was taken,
// where they are this user's private folders. Nothing is made.
QStringList ownFolders();

// Whether `path` is a folder of this user's alone: not a link, owned by the user, closed to
// others. With `make`, a missing folder (and its parents) is made, and a folder of the user's
// that others may enter is closed to them.
bool isPrivateFolder(const QByteArray &path, bool make);

} // namespace PrivateTempDir
