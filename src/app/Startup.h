#pragma once

#include <QString>
#include <QStringList>

class QLockFile;

// What the command line asks for: an automatic start at logon, or the image viewer on a file.
struct StartOptions
{
    bool autostart = false;
    QString imagePath; // absolute; empty in tray mode
};

// Scans the arguments after the program path; stops at the first existing image file.
StartOptions scanArguments(const QStringList &arguments);

enum class InstanceResult {
    Acquired,     // this process is the single instance
    OtherNotified // another instance holds the lock (notified, or unreachable): exit with 0
};

// Takes the single-instance lock, or tells the running instance (listening on `serverName`)
// to show itself.
InstanceResult acquireSingleInstance(QLockFile &lock, const QString &serverName);
// The lock file of this user's instance ("Skarbo.lock" in a folder private to the user).
QString singleInstanceLockPath();

// Copies history images and the old OCR database from `oldBase` into the per-user folder once.
void runHistoryMigration(const QString &oldBase);
