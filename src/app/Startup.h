#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QLockFile;

// What the command line asks for: an automatic start at logon, or the image viewer on a file;
// or only the usage text or the version on standard output.
struct StartOptions
{
    bool autostart = false;
    bool help = false;
    bool version = false;
    QString imagePath;          // absolute; empty in tray mode
    QByteArray imageNativePath; // the same path as the operating system's bytes
};

// Scans the arguments after the program path (as the operating system passed them, so that
// a file name that is not valid UTF-8 still counts); stops at the first existing file with an
// image suffix, so "--autostart", "--help" and "--version" count only before it. A FIFO or a
// device counts too, so that the viewer refuses it rather than the tray starting; a folder
// does not.
StartOptions scanArguments(const QList<QByteArray> &arguments);
// The lower-case suffixes of the files the command line opens in the image viewer.
const QList<QByteArray> &viewerImageSuffixes();

// The text of "--help" and of "--version", for a terminal.
QByteArray usageText();
QByteArray versionText();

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
