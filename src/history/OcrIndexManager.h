#pragma once

#include <QObject>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The OCR text index of the capture history: history images are queued, recognised one
// after another on the thread pool by the local engine (or stored with the text a
// recognition action already produced), kept in "ocr_index.db" and mirrored into the
// history rows, where history search finds them. Entries whose image files have vanished
// are removed once per start.
//
// An entry is keyed by the image's absolute path (in the column file_name), so same-named
// files of different folders stay apart; entries of older versions hold a bare file name,
// which stands for a file in the history image folder.
class OcrIndexManager : public QObject
{
    Q_OBJECT
public:
    static OcrIndexManager *instance();
    ~OcrIndexManager() override;

    void addToIndex(const QString &imagePath, const QString &ocrText);
    void cleanupOrphanedEntries();

    // The waits of a run: before the first item, between items, and before the clean-up.
    // Tests and benchmarks shorten them.
    void setDelays(int startMs, int gapMs, int cleanupMs);
    QString databasePath() const { return m_dbPath; }
    int queuedCount() const;
    bool isProcessing() const;

    static QString calculateFileHash(const QString &imagePath);

signals:
    void indexCompleted(QString fileName, bool success);
    void indexProgress(int current, int total);
    void queueCompleted();
    void favoriteChanged(QString fileName, bool isFavorite);
    void tagsChanged(QString fileName, QStringList tags);

private slots:
    void processNextInQueue();
    void onOcrCompleted(QString imagePath, QString ocrText);

private:
    OcrIndexManager();
    bool initDatabase();
    void startRun();
    void processWithExistingOcrText(const QString &imagePath, const QString &ocrText);
    bool upsertEntry(const QString &key, const QString &fileHash, const QString &ocrText);
    void removeFromIndex(const QString &key);
    void storeResult(const QString &imagePath, const QString &fileHash, const QString &ocrText);
    void scheduleNext();

    mutable QRecursiveMutex m_mutex;
    QSqlDatabase m_db;
    QString m_dbPath;
    QStringList m_queue;
    bool m_isProcessing = false;
    bool m_startPending = false;
    int m_totalCount = 0;
    int m_processedCount = 0;
    int m_startDelayMs = 5000;
    int m_gapMs = 500;
    int m_cleanupDelayMs = 30000;
};
