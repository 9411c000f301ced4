#pragma once

#include <QString>

#include <atomic>

// Unpacks a downloaded archive (zip, tar and the other formats bsdtar reads) into a folder.
// The archive is listed first and refused as a whole when any entry has an absolute path,
// a ".." component, or is anything but a plain file or folder (links, hard links, devices,
// pipes), when it holds more entries than allowed, or when the sizes its listing declares
// add up to more than the limit; after unpacking, the folder is walked again and anything
// that is not a plain file or folder fails the unpack too. While the unpacking program runs,
// no file may grow past the limit and the folder is watched, so that an archive whose listing
// lies stops there as well. The caller owns the folder and removes it on failure. Safe to run
// on any thread.
namespace ArchiveUnpacker {

struct Limits
{
    int timeoutMs = 300000;
    qint64 maxUnpackedBytes = 0;                  // 0: no limit
    int maxEntries = 0;                           // files and folders; 0: no limit
    const std::atomic<bool> *cancelled = nullptr; // set from another thread to stop
};

struct Result
{
    bool ok = false;
    bool tooLarge = false;  // the unpacked content would pass maxUnpackedBytes
    bool tooManyEntries = false; // the archive holds more than maxEntries entries
    bool cancelled = false;
    QString error;          // why it failed (the program's own error text where it has one)
};

// The unpacking program found on the search path; empty when there is none.
QString program();

// Unpacks `archivePath` into the existing folder `destination`.
Result unpack(const QString &archivePath, const QString &destination, const Limits &limits = Limits());

} // namespace ArchiveUnpacker
