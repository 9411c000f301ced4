#pragma once

#include "history/HistoryEntry.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <atomic>

// The capture history over "history.db": one row per kept image in the table history_entry.
// Every statement against the file goes through this class and is serialised by one mutex,
// whether it runs on the GUI thread's connection or on a connection of work off that thread.
//
// Recognised text is also kept in a trigram full-text index (history_entry_fts), which the
// database keeps in step with the table through triggers, so that searching for a word does
// not read every row. A history from before the index is indexed in the background after
// start; until then, and where SQLite has no FTS5, searches read the rows as before.
// Work off the GUI thread (the index fill, the full damage check, the retention clean-up)
// uses connections of its own and takes the mutex one small batch at a time, so a capture
// never waits for more than one batch.
class HistoryDatabase : public QObject
{
    Q_OBJECT
public:
    static HistoryDatabase *instance();

    // A database over `dbPath` that imports legacy images from `historyDir`. The process-wide
    // instance uses the per-user history folders; tests build their own.
    HistoryDatabase(const QString &dbPath, const QString &historyDir, QObject *parent = nullptr);
    ~HistoryDatabase() override;

    // Opens the file, creates the schema and imports legacy images on first use. A damaged file
    // is set aside (with its -wal and -shm) and a new one is filled from the image files; a file
    // that cannot be written stays as it is. Either is reported once through problemFound(), as
    // is a missing SQLite driver, which leaves the history closed.
    bool initialize();

    int insertScreenshot(const QString &filePath, qint64 dataSize, int width, int height, const QString &ocrText);
    bool deleteByFilePath(const QString &filePath, bool deleteFile);
    bool setFavorite(const QString &filePath, bool isFavorite);
    QList<HistoryEntry> queryEntries(const QString &entryType, const QString &dateFilter, bool favoritesOnly,
                                     const QString &searchText, int offset, int limit);
    int totalCount(const QString &entryType, const QString &dateFilter, bool favoritesOnly, const QString &searchText);
    QStringList searchOcrText(const QString &keyword);
    bool updateOcrText(const QString &filePath, const QString &ocrText);
    // Deletes expired rows in small batches, each its own transaction, and then their image
    // files; statements of other threads (a capture's insert) get in between the batches.
    int cleanExpiredEntries(int days);

    QString databasePath() const { return m_dbPath; }
    QString historyDir() const { return m_historyDir; }

    // What the user should be told about the file, once per kind and run.
    enum class Problem {
        RebuiltAfterDamage, // the damaged file is kept at damagedCopyPath(); rows came from the images
        NotWritable,        // new captures keep their image files but get no row
        DriverMissing       // Qt's SQLite driver is not installed: no file was opened
    };
    // Qt's name of the SQLite driver, and the Debian package that installs it.
    static constexpr const char *kSqlDriver = "QSQLITE";
    static constexpr const char *kSqlDriverPackage = "libqt6sql6-sqlite";
    // The problems found since the last call, in the order found.
    QList<Problem> takeProblems();
    QString damagedCopyPath() const { return m_damagedCopyPath; }

    // The image folder: "settings/historyFolderPath" when set and existing, else the default
    // history folder + "/images".
    static QString resolveImageFolder();
    // Escapes the LIKE wildcards of user text for a pattern used with ESCAPE '\'.
    static QString escapeLikePattern(const QString &text);

    // True once every row is in the full-text index, so that searches of three characters or
    // more use it.
    bool isTextIndexReady() const { return m_textIndexReady.load(); }
    // The full-text query that finds the rows whose text may contain `text`: its first
    // kTextIndexTerms distinct trigrams, each quoted, so that nothing the user types acts as an
    // operator. Empty for text of fewer than three characters, which the trigram index cannot
    // find. The index only narrows the rows: the LIKE test on the whole text decides, so a long
    // text needs no more terms, and thousands of them would make the index slower than reading.
    static constexpr int kTextIndexTerms = 64;
    static QString textIndexQuery(const QString &text);

signals:
    void favoriteChanged(int id, const QString &filePath, bool isFavorite);
    void pinnedChanged(int id, const QString &filePath, bool pinned);
    void entryDeleted(int id, const QString &filePath);
    void migrationProgress(int current, int total);
    void migrationCompleted(int totalMigrated);
    // A problem for takeProblems(): emitted at the first failed write of a run, and at start.
    void problemFound();

private:
    HistoryDatabase();

    // The first import of legacy images lists them oldest first, below every later capture; a
    // history rebuilt after damage dates and orders them by their files' modification time, as
    // if they had just been captured then.
    enum class Import { Legacy, Rebuild };

    void closeConnection();
    bool setDamagedFileAside();
    void reportProblem(Problem problem);
    bool isWritable();
    void createTables();
    bool migrateLegacyData(Import kind);
    int idForPath(const QString &filePath);
    // True for an existing regular file (not a link) whose canonical path lies in a history image
    // folder: the one resolved at start, the one configured now, or the default one.
    bool isRemovableHistoryFile(const QString &filePath) const;
    void removeHistoryFile(const QString &filePath) const;

    // ---- work off the GUI thread ----
    // A quick damage probe at start (the file's schema and the table's ends); the full check
    // runs in the background and rebuilds the history when it finds damage.
    bool isDamaged(bool full) const;
    void prepareOpenedDatabase(bool rebuilt);
    void startBackgroundWork(bool checkDamage);
    void stopBackgroundWork();
    void recoverFromDamage();
    // The full-text index: created with its triggers at start; a history that has rows but no
    // index yet is indexed in batches in the background.
    void createTextIndex();
    void fillTextIndex();
    QString textIndexMatch(const QString &searchText) const;
    // The last text textIndexMatch() was asked for and its query, under m_mutex.
    mutable QString m_textQueryText;
    mutable QString m_textQuery;

    std::atomic<bool> m_textIndexReady{false};
    std::atomic<bool> m_stopBackground{false};
    QFuture<void> m_textIndexFill;
    QFuture<void> m_damageCheck;

    QRecursiveMutex m_mutex;
    QSqlDatabase m_db;
    QString m_dbPath;
    QString m_historyDir;
    bool m_closeAtExit = false;
    QString m_damagedCopyPath;
    QList<Problem> m_pendingProblems;
    QList<Problem> m_reportedProblems;

public:
    // The image file and favourite mark of one row, for lists too long to read whole.
    struct FileRow
    {
        QString filePath;
        bool isFavorite = false;
    };
    // The rows queryEntries() matches, newest first (rows of one sort order in the order they
    // were added), with only their file and favourite mark: `limit` rows from `offset`, or every
    // row from there when `limit` is negative.
    QList<FileRow> queryFileRows(const QString &entryType, const QString &dateFilter, bool favoritesOnly,
                                 const QString &searchText, int offset, int limit);
    // Every row queryFileRows() gives from the start, for a pool thread: read through a
    // connection of the call's own, without holding the shared one and without mapping the
    // file into memory, so that a long history's pages stay out of the process.
    QList<FileRow> readAllFileRows(const QString &entryType, const QString &dateFilter, bool favoritesOnly,
                                   const QString &searchText);
};
