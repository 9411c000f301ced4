#pragma once

#include "history/HistoryEntry.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The capture history over "history.db": one row per kept image in the table history_entry.
// Every statement against the file goes through this class and is serialised by one mutex,
// because the connection is shared by the GUI thread and the retention task of the pool.
class HistoryDatabase : public QObject
{
    Q_OBJECT
public:
    static HistoryDatabase *instance();

    // A database over `dbPath` that imports legacy images from `historyDir`. The process-wide
    // instance uses the per-user history folders; tests build their own.
    HistoryDatabase(const QString &dbPath, const QString &historyDir, QObject *parent = nullptr);
    ~HistoryDatabase() override;

    bool initialize();

    int insertScreenshot(const QString &filePath, qint64 dataSize, int width, int height, const QString &ocrText);
    bool deleteByFilePath(const QString &filePath, bool deleteFile);
    bool setFavorite(const QString &filePath, bool isFavorite);
    QList<HistoryEntry> queryEntries(const QString &entryType, const QString &dateFilter, bool favoritesOnly,
                                     const QString &searchText, int offset, int limit);
    int totalCount(const QString &entryType, const QString &dateFilter, bool favoritesOnly, const QString &searchText);
    QStringList searchOcrText(const QString &keyword);
    bool updateOcrText(const QString &filePath, const QString &ocrText);
    int cleanExpiredEntries(int days);

    QString databasePath() const { return m_dbPath; }
    QString historyDir() const { return m_historyDir; }

    // The image folder: "settings/historyFolderPath" when set and existing, else the default
    // history folder + "/images".
    static QString resolveImageFolder();
    // Escapes the LIKE wildcards of user text for a pattern used with ESCAPE '\'.
    static QString escapeLikePattern(const QString &text);

signals:
    void favoriteChanged(int id, const QString &filePath, bool isFavorite);
    void pinnedChanged(int id, const QString &filePath, bool pinned);
    void entryDeleted(int id, const QString &filePath);
    void migrationProgress(int current, int total);
    void migrationCompleted(int totalMigrated);

private:
    HistoryDatabase();

    void closeConnection();
    void createTables();
    bool migrateLegacyData();
    int idForPath(const QString &filePath);
    // True for an existing regular file (not a link) whose canonical path lies in a history image
    // folder: the one resolved at start, the one configured now, or the default one.
    bool isRemovableHistoryFile(const QString &filePath) const;
    void removeHistoryFile(const QString &filePath) const;

    QRecursiveMutex m_mutex;
    QSqlDatabase m_db;
    QString m_dbPath;
    QString m_historyDir;
    bool m_closeAtExit = false;
};
