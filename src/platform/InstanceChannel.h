#pragma once

#include <QString>

// Where the single-instance lock file and the instance socket live: a folder that belongs to
// this user alone, so that only the same user's running instance counts. That is the user's
// runtime folder ($XDG_RUNTIME_DIR) when it is a private folder of this user, else the
// per-user private temporary folder.
namespace InstanceChannel {

QString folder();
QString lockPath();   // folder() + "/Skarbo.lock"
QString serverName(); // folder() + "/SkarboInstance", a full socket path

} // namespace InstanceChannel
