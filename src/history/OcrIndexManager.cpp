/*
 * Keeps an SQLite table of the text recognised in history images and passes each text on to the
 * history's own row. Images without text wait in a queue and are recognised one at a time on the
 * global thread pool, with a timed gap between them; text that is already known skips the queue.
 * Pool tasks touch files and the recogniser, while every statement on the shared connection is
 * posted back to the manager's thread. A mutex guards the queue, its counters and the statements.
 * A delayed clean-up removes entries whose image has vanished, from the index and the history
 * alike.
 */
#include "history/OcrIndexManager.h"

#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "ocr/OcrEngine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QTimer>

#include <exception>

namespace {

constexpr qint64 kHashBytes = 65536;
constexpr int kMaxOcrWidth = 800;
constexpr int kMaxOcrHeight = 600;

// file_name holds the entry's key, a path or a bare file name. Its UNIQUE constraint is what the
// ON CONFLICT clause in upsertEntry() relies on, so one cannot change without the other.
const char *const kCreateTable = "CREATE TABLE IF NOT EXISTS ocr_index ("
                                 "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "file_name TEXT UNIQUE NOT NULL, "
                                 "file_hash TEXT, "
                                 "ocr_text TEXT, "
                                 "tags TEXT DEFAULT '', "
                                 "is_favorite INTEGER DEFAULT 0, "
                                 "index_time TEXT, "
                                 "created_at DATETIME DEFAULT CURRENT_TIMESTAMP)";

// The history image folder as rows are addressed: the configured folder whenever one is set.
QString configuredImageFolder()
{
    // The folder is taken as configured, without checking that it exists.
    const QString configured =
        JsonConfigManager::instance()->value(QStringLiteral("settings/historyFolderPath"), QString()).toString();
    return configured.isEmpty() ? JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images") : configured;
}

// The image an entry stands for: its key when that is a path, else (an entry of an older
// version, a bare file name) the file of that name in the image folder.
QString pathForKey(const QString &key, const QString &imageFolder)
{
    // With the folder "/data/images", the key "a.png" becomes "/data/images/a.png", while
    // "/other/a.png" stays as it is. A single slash anywhere makes the key count as a path.
    return key.contains(QLatin1Char('/')) ? key : imageFolder + QLatin1Char('/') + key;
}

// Signals carry this bare name, so two images of the same name in different folders look alike to
// a receiver.
QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The text of one history image: the top-left 800 x 600 pixels recognised by the local
// engine, the lines' texts joined by spaces. Empty after a logged failure.
QString recogniseImage(const QString &path)
{
    QString text;
    // An exception that left a pool task would end the process. The text is assigned as the last
    // step, so any failure before it yields an empty string and the caller still goes on to report
    // a result.
    try {
        if (!OcrEngine::isAvailable()) {
            qWarning() << "[OcrIndexManager] OCR engine not available";
            return text;
        }
        QImage image(path);
        if (image.isNull()) {
            qWarning() << "[OcrIndexManager] Failed to load image:" << path;
            return text;
        }
        // Each side is limited by itself: 1920 x 500 pixels become 800 x 500. Without the minimum,
        // copy() would fill the area beyond a smaller image with blank pixels.
        if (image.width() > kMaxOcrWidth || image.height() > kMaxOcrHeight)
            image = image.copy(0, 0, std::min(image.width(), kMaxOcrWidth), std::min(image.height(), kMaxOcrHeight));
        // The service is never held here: a quit may tear it down while this task runs.
        QStringList parts;
        for (const OcrTextLine &line : OcrEngine::recognizeInTask(image))
            parts << line.text;
        text = parts.join(QLatin1Char(' '));
    } catch (const std::exception &e) {
        qWarning() << "[OcrIndexManager] Exception:" << e.what();
    } catch (...) {
        qWarning() << "[OcrIndexManager] Unknown exception";
    }
    return text;
}

} // namespace

OcrIndexManager *OcrIndexManager::instance()
{
    static OcrIndexManager manager;
    // Qt SQL's connection registry is gone when function-local statics end: close first.
    static const bool closeOnExit = [] {
        // The routine runs when the application object is destroyed. The name is read before the
        // handle is replaced, because an empty handle has none, and the handle is replaced before
        // removeDatabase(), which expects no live copy of the connection.
        qAddPostRoutine([] {
            OcrIndexManager *m = instance();
            QMutexLocker locker(&m->m_mutex);
            const QString name = m->m_db.connectionName();
            m->m_db.close();
            m->m_db = QSqlDatabase();
            if (!name.isEmpty())
                QSqlDatabase::removeDatabase(name);
        });
        return true;
    }();
    Q_UNUSED(closeOnExit)
    return &manager;
}

OcrIndexManager::OcrIndexManager()
{
    m_dbPath = JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/ocr_index.db");
    // A failed start is only logged. The object still exists and takes images, but its statements
    // then fail and upsertEntry() returns false.
    if (!initDatabase())
        qCritical() << "[OcrIndexManager] Failed to initialize database!";
}

OcrIndexManager::~OcrIndexManager()
{
    // After the exit routine has run, m_db is an empty handle and nothing is left to close here.
    if (m_db.isOpen())
        m_db.close();
}

bool OcrIndexManager::initDatabase()
{
    // SQLite creates a missing file but not the folders above it.
    QDir().mkpath(QFileInfo(m_dbPath).absolutePath());
    const QString connectionName = QStringLiteral("OcrIndexManager_") + QString::number(quintptr(this));
    if (QSqlDatabase::contains(connectionName)) {
        m_db = QSqlDatabase::database(connectionName);
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        m_db.setDatabaseName(m_dbPath);
    }
    if (!m_db.open()) {
        qCritical() << "[OcrIndexManager] Failed to open database:" << m_db.lastError().text();
        return false;
    }
    QSqlQuery query(m_db);
    if (!query.exec(QString::fromLatin1(kCreateTable))) {
        qCritical() << "[OcrIndexManager] Failed to create table:" << query.lastError().text();
        return false;
    }
    // Failures of these two are ignored: indexes affect speed, not results.
    QSqlQuery(m_db).exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_file_name ON ocr_index(file_name)"));
    QSqlQuery(m_db).exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_is_favorite ON ocr_index(is_favorite)"));
    return true;
}

// Each delay is read when its timer is started, so a timer already running keeps the old value.
void OcrIndexManager::setDelays(int startMs, int gapMs, int cleanupMs)
{
    m_startDelayMs = startMs;
    m_gapMs = gapMs;
    m_cleanupDelayMs = cleanupMs;
}

int OcrIndexManager::queuedCount() const
{
    QMutexLocker locker(&m_mutex);
    // Counts waiting paths only; the image being recognised has already been taken off.
    return int(m_queue.size());
}

bool OcrIndexManager::isProcessing() const
{
    QMutexLocker locker(&m_mutex);
    // Stays true through the gaps between images and is still false during the start delay.
    return m_isProcessing;
}

QString OcrIndexManager::calculateFileHash(const QString &imagePath)
{
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(file.read(kHashBytes), QCryptographicHash::Md5).toHex());
}

// ---- queue ------------------------------------------------------------------------------

void OcrIndexManager::addToIndex(const QString &imagePath, const QString &ocrText)
{
    // Known text needs no recognition, so it touches neither the queue nor the progress counters.
    if (!ocrText.isEmpty()) {
        processWithExistingOcrText(imagePath, ocrText);
        return;
    }
    bool start = false;
    {
        QMutexLocker locker(&m_mutex);
        // Only waiting paths count as duplicates. A path whose recognition has begun can be queued
        // again and is then recognised a second time.
        if (m_queue.contains(imagePath))
            return;
        m_queue.append(imagePath);
        ++m_totalCount;
        // One chain at a time: a run that is pending or going takes the new path too.
        if (!m_isProcessing && !m_startPending) {
            m_startPending = true;
            start = true;
        }
    }
    // The caller may be on a thread without an event loop, where a timer would never fire. The
    // queued call creates it on the manager's thread instead.
    if (start) {
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(m_startDelayMs, this, &OcrIndexManager::startRun); },
            Qt::QueuedConnection);
    }
}

void OcrIndexManager::startRun()
{
    {
        QMutexLocker locker(&m_mutex);
        m_startPending = false;
        if (m_isProcessing)
            return;
    }
    processNextInQueue();
}

void OcrIndexManager::processNextInQueue()
{
    QString path;
    {
        QMutexLocker locker(&m_mutex);
        // The counters restart with each run. Two images queued together report 1 of 2, then 2 of
        // 2, and the step after the next gap finds the queue empty and ends the run. The mutex is
        // released before the signal so that a slot may call addToIndex() or queuedCount().
        if (m_queue.isEmpty()) {
            m_isProcessing = false;
            m_totalCount = 0;
            m_processedCount = 0;
            locker.unlock();
            emit queueCompleted();
            return;
        }
        m_isProcessing = true;
        path = m_queue.takeFirst();
    }
    OcrIndexManager *self = this; // lives until the process ends
    QThreadPool::globalInstance()->start([self, path] {
        if (!QFileInfo::exists(path)) {
            // Gone from the history meanwhile: nothing to index, and no row to bring back.
            qWarning() << "[OcrIndexManager] File does not exist:" << path;
            // The chain must go on even without a result. Otherwise m_isProcessing would stay true
            // and addToIndex() would queue later paths without ever starting a run.
            QMetaObject::invokeMethod(
                self, [self] { self->scheduleNext(); }, Qt::QueuedConnection);
            return;
        }
        const QString text = recogniseImage(path);
        // The slot is found by name at run time, so its name and argument types must match the
        // declaration; the compiler does not check them.
        QMetaObject::invokeMethod(self, "onOcrCompleted", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(QString, text));
    });
}

void OcrIndexManager::onOcrCompleted(QString imagePath, QString ocrText)
{
    const QString hash = calculateFileHash(imagePath);
    // Going back to the event loop lets other events run between reading the file and writing to
    // the databases.
    QTimer::singleShot(0, this, [this, imagePath, hash, ocrText] { storeResult(imagePath, hash, ocrText); });
}

void OcrIndexManager::storeResult(const QString &imagePath, const QString &fileHash, const QString &ocrText)
{
    // An empty text is stored too, whether the image holds none or recognition failed.
    upsertEntry(imagePath, fileHash, ocrText);
    int processed = 0, total = 0;
    {
        QMutexLocker locker(&m_mutex);
        processed = ++m_processedCount;
        total = m_totalCount;
    }
    // The flag here tells whether text was found; for text handed in by the caller it tells
    // whether the row was stored.
    emit indexCompleted(fileNameOf(imagePath), !ocrText.isEmpty());
    emit indexProgress(processed, total);
    scheduleNext();
}

void OcrIndexManager::scheduleNext()
{
    // The gap also follows the last image, so queueCompleted() comes one gap after the final
    // indexProgress().
    QTimer::singleShot(m_gapMs, this, &OcrIndexManager::processNextInQueue);
}

void OcrIndexManager::processWithExistingOcrText(const QString &imagePath, const QString &ocrText)
{
    OcrIndexManager *self = this; // lives until the process ends
    QThreadPool::globalInstance()->start([self, imagePath, ocrText] {
        const QString fileName = fileNameOf(imagePath);
        try {
            if (!QFileInfo::exists(imagePath)) {
                qWarning() << "[OcrIndexManager] File does not exist:" << imagePath;
                QMetaObject::invokeMethod(
                    self, [self, fileName] { emit self->indexCompleted(fileName, false); }, Qt::QueuedConnection);
                return;
            }
            const QString hash = calculateFileHash(imagePath);
            // An SQL connection may be used only on the thread it belongs to, so the task hashes
            // the file and leaves the write to the manager's thread.
            QMetaObject::invokeMethod(
                self,
                [self, imagePath, hash, ocrText, fileName] {
                    const bool stored = self->upsertEntry(imagePath, hash, ocrText);
                    emit self->indexCompleted(fileName, stored);
                },
                Qt::QueuedConnection);
        } catch (const std::exception &e) {
            qWarning() << "[OcrIndexManager] Exception in existing OCR text processing:" << e.what();
            QMetaObject::invokeMethod(
                self, [self, fileName] { emit self->indexCompleted(fileName, false); }, Qt::QueuedConnection);
        } catch (...) {
            qWarning() << "[OcrIndexManager] Unknown exception in existing OCR text processing";
            QMetaObject::invokeMethod(
                self, [self, fileName] { emit self->indexCompleted(fileName, false); }, Qt::QueuedConnection);
        }
    });
}

// ---- statements -------------------------------------------------------------------------

bool OcrIndexManager::upsertEntry(const QString &key, const QString &fileHash, const QString &ocrText)
{
    // The mutex stays held while HistoryDatabase takes its own. Code that holds the history's
    // mutex must not wait for this one, or the two could deadlock.
    QMutexLocker locker(&m_mutex);
    QSqlQuery query(m_db);
    // Updating in place keeps the row's id, tags, is_favorite and created_at. INSERT OR REPLACE
    // would delete the row and reset them.
    query.prepare(QStringLiteral(
        "INSERT INTO ocr_index (file_name, file_hash, ocr_text, index_time) VALUES (:file_name, :file_hash, "
        ":ocr_text, :index_time) ON CONFLICT(file_name) DO UPDATE SET file_hash = excluded.file_hash, "
        "ocr_text = excluded.ocr_text, index_time = excluded.index_time"));
    query.bindValue(QStringLiteral(":file_name"), key);
    query.bindValue(QStringLiteral(":file_hash"), fileHash);
    query.bindValue(QStringLiteral(":ocr_text"), ocrText);
    query.bindValue(QStringLiteral(":index_time"), QDateTime::currentDateTime().toString(Qt::ISODate));
    if (!query.exec()) {
        qWarning() << "[OcrIndexManager] Failed to upsert entry:" << query.lastError().text();
        return false;
    }
    // The history row of an image that is gone is not brought back.
    const QString path = pathForKey(key, configuredImageFolder());
    if (QFileInfo::exists(path))
        HistoryDatabase::instance()->updateOcrText(path, ocrText);
    // True speaks for the index row alone; the outcome of the history update is not looked at.
    return true;
}

void OcrIndexManager::removeFromIndex(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM ocr_index WHERE file_name = :file_name"));
    query.bindValue(QStringLiteral(":file_name"), key);
    if (!query.exec())
        qWarning() << "[OcrIndexManager] Failed to remove entry:" << query.lastError().text();
    // Runs even when the delete above failed. Passing false asks for the row to go without its
    // image file.
    HistoryDatabase::instance()->deleteByFilePath(pathForKey(key, configuredImageFolder()), false);
}

// ---- orphans ----------------------------------------------------------------------------

void OcrIndexManager::cleanupOrphanedEntries()
{
    QTimer::singleShot(m_cleanupDelayMs, this, [this] {
        const QString folder = HistoryDatabase::resolveImageFolder();
        OcrIndexManager *self = this; // lives until the process ends
        // The names are read on the pool too, through a read-only connection of the task's
        // own: the index holds one entry per history image, however many there are.
        QThreadPool::globalInstance()->start([self, folder, dbPath = m_dbPath] {
            QStringList keys;
            const QString name = QStringLiteral("OcrIndexOrphans_") + QString::number(quintptr(self));
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(dbPath);
                db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                // If the file cannot be opened or read, the list stays empty and nothing is
                // removed.
                if (db.open()) {
                    QSqlQuery query(db);
                    query.setForwardOnly(true);
                    if (query.exec(QStringLiteral("SELECT file_name FROM ocr_index"))) {
                        while (query.next())
                            keys << query.value(0).toString();
                    }
                    query.finish();
                    db.close();
                }
            }
            // The inner block has ended by now, so the handle and the query are gone, as
            // removeDatabase() requires.
            QSqlDatabase::removeDatabase(name);
            QStringList orphans;
            for (const QString &key : keys) {
                if (!QFileInfo::exists(pathForKey(key, folder)))
                    orphans << key;
            }
            if (orphans.isEmpty())
                return;
            // Deleting uses the shared connection, so the list goes back to the manager's thread,
            // where each key loses both its index entry and its history row.
            QMetaObject::invokeMethod(
                self,
                [self, orphans] {
                    qInfo() << "[OcrIndexManager] Removing" << orphans.size() << "entries of vanished images";
                    for (const QString &key : orphans)
                        self->removeFromIndex(key);
                },
                Qt::QueuedConnection);
        });
    });
}
