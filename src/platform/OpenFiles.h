#pragma once

#include <QSet>
#include <QString>

// The files this process holds open (its log file, for instance), read from /proc/self/fd.
namespace OpenFiles {

// Canonical paths of the regular files open in this process; empty where /proc is missing.
QSet<QString> openInThisProcess();

} // namespace OpenFiles
