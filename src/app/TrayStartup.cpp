// The tray program's start-up steps: the single-instance lock and the one-time history
// migration.
#include "app/Startup.h"

#include "config/JsonConfigManager.h"
#include "platform/InstanceChannel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>

QString singleInstanceLockPath()
{
    // The folder is chosen by InstanceChannel, the same class that names the server, so lock and
    // notification channel come from one place.
    return InstanceChannel::lockPath();
}

// Tries the lock first, then the running instance's socket, and only when neither answers treats
// the lock as stale. The caller keeps the QLockFile alive for the whole run, because destroying it
// releases the lock.
InstanceResult acquireSingleInstance(QLockFile &lock, const QString &serverName)
{
    qDebug() << "Lock file:" << lock.fileName();
    lock.setStaleLockTime(30000);
    if (lock.tryLock(100)) {
        qDebug() << "Starting Skarbo (Single Instance)...";
        return InstanceResult::Acquired;
    }

    qDebug() << "Skarbo lock exists. Trying to notify the first instance...";
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (socket.waitForConnected(1000)) {
        // The explicit length sends exactly four bytes, without the literal's terminating zero.
        socket.write("SHOW", 4);
        socket.flush();
        // The socket buffers its writes and the event loop is not running yet, so this wait, one
        // second at most, lets the bytes leave before the process exits.
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        qDebug() << "Notified first instance to show window";
        return InstanceResult::OtherNotified;
    }

    qWarning() << "Lock exists but first instance is unreachable. Trying to remove stale lock...";
    qWarning() << "Socket error:" << socket.errorString();
    // A lock that cannot be removed may still have an owner. The result is then OtherNotified
    // although nobody was told, which makes the caller exit.
    if (!lock.removeStaleLockFile()) {
        qWarning() << "Failed to remove stale lock file. Exiting safely.";
        return InstanceResult::OtherNotified;
    }
    qDebug() << "Stale lock file removed. Retrying lock acquisition...";
    // Another process starting at the same moment can take the lock right after the removal;
    // whichever loses here gives up.
    if (lock.tryLock(1000)) {
        qDebug() << "Lock acquired after stale lock cleanup.";
        return InstanceResult::Acquired;
    }
    qWarning() << "Retry lock acquisition failed. Exiting to avoid multi-instance conflict.";
    return InstanceResult::OtherNotified;
}

// Runs at every start and returns early once the flag is set. A history folder chosen by the user
// also skips it, but leaves the flag unset. Files are copied, so the old folder stays as it was.
void runHistoryMigration(const QString &oldBase)
{
    JsonConfigManager *config = JsonConfigManager::instance();
    if (!config->value(QStringLiteral("settings/historyFolderPath"), QString()).toString().isEmpty()
        || config->value(QStringLiteral("settings/historyDataMigrated"), false).toBool())
        return;

    const QString newBase = JsonConfigManager::defaultHistoryFolder();
    if (oldBase != newBase && QDir(oldBase).exists()) {
        QDir().mkpath(newBase + QStringLiteral("/images"));
        const QDir oldImages(oldBase + QStringLiteral("/images"));
        if (oldImages.exists()) {
            int migrated = 0;
            int failed = 0;
            const QStringList files = oldImages.entryList(
                {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                 QStringLiteral("*.webp")},
                QDir::Files, QDir::NoSort);
            for (const QString &name : files) {
                const QString target = newBase + QStringLiteral("/images/") + name;
                // A name already present counts as migrated and is not overwritten, so a pass cut
                // short before the flag was set can simply be repeated.
                if (QFileInfo::exists(target) || QFile::copy(oldImages.absoluteFilePath(name), target))
                    ++migrated;
                else
                    ++failed;
            }
            qDebug() << "[Migration] Images: migrated" << migrated << ", failed" << failed;
        }
        const QString oldDb = oldBase + QStringLiteral("/ocr_index.db");
        const QString newDb = newBase + QStringLiteral("/ocr_index.db");
        if (QFileInfo::exists(oldDb) && !QFileInfo::exists(newDb) && !QFile::copy(oldDb, newDb))
            qWarning() << "[Migration] Failed to migrate OCR database";
    }
    // Set even when there was no old folder or some copies failed, so later starts do not search
    // again.
    config->setValue(QStringLiteral("settings/historyDataMigrated"), true);
}
