#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Where the single-instance lock file and the instance socket live: a folder that belongs to
// this user alone, so that only the same user's running instance counts, and that every start
// of the user finds again. That is the user's runtime folder ($XDG_RUNTIME_DIR) when it is a
// private folder of this user, else "runtime-<host>" in the user's cache folder (made 0700),
// and only when neither can serve, the per-user private temporary folder.
namespace InstanceChannel {

// Empty when no folder serves: then the lock and the socket have no path either (never one
// built on no folder, such as "/Skarbo.lock"), and unavailableReason() says why.
QString folder();
QString lockPath();   // folder() + "/Skarbo.lock"
QString serverName(); // folder() + "/SkarboInstance", a full socket path
// For the user, when folder() is empty: the folders that were tried and what to do.
QString unavailableReason();

// The choice behind folder(). `isPrivate(path, make)` tells whether a folder is this user's
// alone (not a link, owned by the user, no access for others), first making it when `make` is
// set and it is missing; `lastResort` gives the folder when neither candidate serves.
using PrivateFolderCheck = std::function<bool(const QByteArray &path, bool make)>;
QString chooseFolder(const QByteArray &runtimeDir, const QByteArray &cacheFolder, const PrivateFolderCheck &isPrivate,
                     const std::function<QString()> &lastResort);

} // namespace InstanceChannel
