#pragma once

#include <QString>

// The mode a file gets when the user's programs make it: 0666 less the process's umask. A file
// that reaches the user's folders by a rename or a copy keeps the mode of the file it came from
// (a temporary file may be private, or readable by all); the program gives such a file this
// mode before it moves it into place, so that what it saves is as private as the user asks.
namespace NewFileMode {

// 0666 less the process's umask, which is read from /proc/self/status: umask(2) reads it only
// by setting it, which would change it for a moment under the other threads. When it cannot
// be read, 0600.
unsigned mode();

// Gives the file at `path` (or the open file `fd`) that mode; false when it cannot. A `path`
// that is a symbolic link is left alone (false): the mode of the file it points to is not ours
// to change.
bool apply(const QString &path);
bool apply(int fd);

} // namespace NewFileMode
