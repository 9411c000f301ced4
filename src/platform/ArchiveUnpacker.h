#pragma once

#include <QString>

// Unpacks a downloaded archive (zip, tar and the other formats bsdtar reads) into a folder.
// The archive is listed first and refused as a whole when any entry has an absolute path,
// a ".." component, or is anything but a plain file or folder (links, hard links, devices,
// pipes); after unpacking, the folder is walked again and anything that is not a plain
// file or folder fails the unpack too. The caller owns the folder and removes it on failure.
namespace ArchiveUnpacker {

// The unpacking program found on the search path; empty when there is none.
QString program();

// Unpacks `archivePath` into the existing folder `destination`. On failure, `error` tells
// why (the program's own error text where it has one).
bool unpack(const QString &archivePath, const QString &destination, QString *error, int timeoutMs = 300000);

} // namespace ArchiveUnpacker
