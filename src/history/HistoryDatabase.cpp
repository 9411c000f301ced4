/*
 * Keeps the list of saved screenshots in one SQLite table, while the images stay files in a
 * folder, and answers filtered, paged and text searches over it. initialize() comes first: it
 * probes the file, sets a damaged one aside, builds tables and text index, imports the images
 * already in the folder and schedules the background work. Searches turn their arguments into one
 * Filter, so a count and a page agree. The shared connection is used under m_mutex; long jobs open
 * connections of their own, and those that write take the mutex batch by batch. closeConnection()
 * stops the background jobs before it takes the mutex.
 */
#include "history/HistoryDatabase.h"

#include "config/JsonConfigManager.h"
#include "platform/ExitCleanup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QMutexLocker>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>
#include <utility>

namespace {

// Used for the rolling ranges (week, month, retention), which count back from the present second.
// Calendar days go through QDate instead, because a day with a clock change does not have this
// length.
constexpr qint64 kSecondsPerDay = 86400;
// SQLite's result codes for a file whose content is damaged, or that is no database at all.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// IF NOT EXISTS leaves the table of an existing file as it is, so a column added here does not
// reach older histories. AUTOINCREMENT matters to the text index: an id is not reused, so a row
// added later always lies above the range still waiting to be filled. created_at holds seconds
// since the epoch.
const char *const kCreateTable =
    "CREATE TABLE IF NOT EXISTS history_entry ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "entry_type TEXT NOT NULL DEFAULT 'screenshot', "
    "content_type TEXT NOT NULL DEFAULT 'image', "
    "preview_text TEXT, "
    "content_data BLOB, "
    "file_path TEXT, "
    "source_app TEXT, "
    "content_hash TEXT, "
    "data_size INTEGER DEFAULT 0, "
    "image_width INTEGER DEFAULT 0, "
    "image_height INTEGER DEFAULT 0, "
    "ocr_text TEXT, "
    "tags TEXT DEFAULT '', "
    "pinned INTEGER DEFAULT 0, "
    "is_favorite INTEGER DEFAULT 0, "
    "view_count INTEGER DEFAULT 0, "
    "sort_order REAL, "
    "created_at INTEGER NOT NULL, "
    "last_used_at INTEGER)";

// The first index serves the usual list, one entry type in descending sort order, without a
// separate sort. The one on file_path serves the lookups, updates and deletes that name a row by
// its file.
const char *const kCreateIndexes[] = {
    "CREATE INDEX IF NOT EXISTS idx_entry_type_order ON history_entry(entry_type, sort_order DESC)",
    "CREATE INDEX IF NOT EXISTS idx_entry_type_fav ON history_entry(entry_type, is_favorite)",
    "CREATE INDEX IF NOT EXISTS idx_content_hash ON history_entry(content_hash)",
    "CREATE INDEX IF NOT EXISTS idx_pinned ON history_entry(pinned)",
    "CREATE INDEX IF NOT EXISTS idx_created_at ON history_entry(created_at)",
    "CREATE INDEX IF NOT EXISTS idx_file_path ON history_entry(file_path)",
    "CREATE INDEX IF NOT EXISTS idx_ocr_text ON history_entry(ocr_text)",
};

// The WHERE clause shared by the page query and the count, with its bound values.
struct Filter
{
    // Holds placeholders, not values; the values travel in `bindings`. A Filter therefore depends
    // on no connection and can be built under the mutex and run later on another connection, as
    // readAllFileRows() does.
    QString where;
    QList<QPair<QString, QVariant>> bindings;
};

// `textMatch`, when given, is the full-text query of the search text: the index narrows the
// rows first, and the LIKE test below keeps the results exactly those of LIKE alone.
Filter buildFilter(const QString &entryType, const QString &dateFilter, bool favoritesOnly, const QString &searchText,
                   const QString &textMatch = QString())
{
    Filter f;
    // The condition that is true for every row lets each later part start with AND, whichever
    // parts are present. With no filter at all the clause still is valid SQL.
    f.where = QStringLiteral(" WHERE 1=1");
    if (!entryType.isEmpty()) {
        f.where += QStringLiteral(" AND entry_type = :entry_type");
        f.bindings.append({QStringLiteral(":entry_type"), entryType});
    }

    // Days begin at local midnight, like the browser's day headers. Yesterday is a calendar
    // day, which is not always 24 hours long where clocks change.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    const qint64 dayStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 yesterdayStart = QDateTime(today.addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    // Counted to the second, not from midnight: 7 * 86400 = 604800 seconds before now. A row can
    // thus leave this range in the middle of a day.
    const qint64 weekAgo = now - 7 * kSecondsPerDay;
    const qint64 monthAgo = now - 30 * kSecondsPerDay;
    // The lower bound is inclusive and the upper one exclusive, so a row created exactly at
    // midnight belongs to the day that begins. An invalid QVariant leaves that end open. Each
    // placeholder name can stand once in the clause, so a filter calls this at most once.
    auto addRange = [&f](const QVariant &from, const QVariant &to) {
        if (from.isValid()) {
            f.where += QStringLiteral(" AND created_at >= :date_from");
            f.bindings.append({QStringLiteral(":date_from"), from});
        }
        if (to.isValid()) {
            f.where += QStringLiteral(" AND created_at < :date_to");
            f.bindings.append({QStringLiteral(":date_to"), to});
        }
    };
    // A value that matches no branch, such as the "all" that searchOcrText() passes, adds no
    // condition on the date.
    if (dateFilter == QLatin1String("today"))
        addRange(dayStart, QVariant());
    else if (dateFilter == QLatin1String("yesterday"))
        addRange(yesterdayStart, dayStart);
    else if (dateFilter == QLatin1String("week"))
        addRange(weekAgo, dayStart);
    else if (dateFilter == QLatin1String("month"))
        addRange(monthAgo, QVariant());
    else if (dateFilter == QLatin1String("older"))
        addRange(QVariant(), weekAgo);

    if (favoritesOnly)
        f.where += QStringLiteral(" AND is_favorite = 1");

    if (!searchText.isEmpty()) {
        if (!textMatch.isEmpty()) {
            // The rowid of the index is the id of history_entry, as content_rowid='id' sets up in
            // createTextIndex(), so the two can be compared directly.
            f.where += QStringLiteral(" AND id IN (SELECT rowid FROM history_entry_fts WHERE history_entry_fts MATCH :match)");
            f.bindings.append({QStringLiteral(":match"), textMatch});
        }
        // The user's text is matched literally: its wildcards are escaped with the same backslash
        // that the ESCAPE clause names. A row whose ocr_text is NULL does not match any search.
        f.where += QStringLiteral(" AND ocr_text LIKE :search ESCAPE '\\'");
        f.bindings.append({QStringLiteral(":search"),
                           QString(QLatin1Char('%') + HistoryDatabase::escapeLikePattern(searchText) + QLatin1Char('%'))});
    }
    return f;
}

// The query must already be prepared from SQL that contains filter.where, since the values are
// bound by placeholder name. Further placeholders, such as :limit, are left to the caller.
void bindAll(QSqlQuery &query, const Filter &filter)
{
    for (const auto &binding : filter.bindings)
        query.bindValue(binding.first, binding.second);
}

// Expects `canonicalFile` with links and ".." already resolved, and resolves the folder the same
// way before comparing. An empty folder name, or a folder that does not exist, contains nothing.
bool isInsideFolder(const QString &canonicalFile, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    // The closing slash makes the test respect whole folder names: without it /data/img would also
    // claim /data/img2/a.png. The root folder already ends with one and must not get a second.
    const QString prefix = canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder : canonicalFolder + QLatin1Char('/');
    return canonicalFile.startsWith(prefix);
}

} // namespace

namespace {

// Rows per transaction of the work off the GUI thread: some milliseconds each.
constexpr int kBatchRows = 200;
// The background work begins this long after the database was opened at start.
constexpr int kBackgroundStartDelayMs = 3000;

// A connection of the calling thread's own to the history file, for work off the GUI thread.
class WorkerConnection
{
public:
    // Qt allows a connection to be used only in the thread that created it, and registers
    // connections by name for the whole process. The counter keeps two workers with the same
    // purpose from replacing each other's connection.
    WorkerConnection(const QString &path, const QString &purpose)
        : m_name(QStringLiteral("%1_%2").arg(purpose).arg(s_counter.fetch_add(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_open = db.open();
    }
    ~WorkerConnection()
    {
        {
            // The inner block ends the life of this handle before removeDatabase(), which warns
            // and leaves queries broken while a handle still exists. For the same reason users of
            // this class declare their QSqlDatabase copies and queries after the worker, so that
            // these are destroyed first.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    WorkerConnection(const WorkerConnection &) = delete;
    WorkerConnection &operator=(const WorkerConnection &) = delete;

    bool isOpen() const { return m_open; }
    // The false keeps Qt from trying to open the connection again when it is closed; callers test
    // isOpen() before they use it.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    static std::atomic<int> s_counter;
    QString m_name;
    bool m_open = false;
};
std::atomic<int> WorkerConnection::s_counter{0};

// Between two batches, outside the mutex: the batches' pages are copied from the write-ahead
// log into the file here (beside other writers), not in the commit of a capture's insert
// that happens to fill the log; and a statement that waits for the mutex takes it before the
// next batch does.
void letWaitingStatementsIn(const QSqlDatabase &db)
{
    // PASSIVE copies what it can without waiting for readers or writers. The result is ignored,
    // since pages left in the log are copied by a later checkpoint.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    QThread::msleep(2);
}

} // namespace

// Constructed on the first call. The constructor just records the paths; the file is opened by
// initialize().
HistoryDatabase *HistoryDatabase::instance()
{
    static HistoryDatabase db;
    return &db;
}

// The database file stays in the default history folder even when the user has configured another
// folder for the images.
HistoryDatabase::HistoryDatabase()
    : HistoryDatabase(JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/history.db"), resolveImageFolder())
{
}

HistoryDatabase::HistoryDatabase(const QString &dbPath, const QString &historyDir, QObject *parent)
    : QObject(parent)
    , m_dbPath(dbPath)
    , m_historyDir(historyDir)
{
}

HistoryDatabase::~HistoryDatabase()
{
    closeConnection();
}

// Can run more than once: the exit hook calls it and the destructor calls it again. The second
// time m_db is an empty handle without a name, so nothing is left to close or remove.
void HistoryDatabase::closeConnection()
{
    // Before the mutex: the background work takes it between its batches.
    stopBackgroundWork();
    QMutexLocker locker(&m_mutex);
    const QString name = m_db.connectionName();
    if (m_db.isOpen())
        m_db.close();
    // Drops the member's handle before the connection is removed by name, as Qt requires. The name
    // had to be read beforehand, because an empty handle no longer knows it.
    m_db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

QString HistoryDatabase::resolveImageFolder()
{
    const QString configured =
        JsonConfigManager::instance()->value(QStringLiteral("settings/historyFolderPath"), QString()).toString();
    // A configured folder counts only while it exists, so one on a drive that is not mounted gives
    // way to the default. The default path is returned without a test whether it exists.
    if (!configured.isEmpty() && QDir(configured).exists())
        return configured;
    return JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images");
}

// Puts a backslash before each character that LIKE or the ESCAPE clause would read specially:
// 50%_a becomes 50\%\_a, and a backslash itself is doubled. The escape character must stay the one
// named in buildFilter().
QString HistoryDatabase::escapeLikePattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// Returns false when there is no usable connection: the driver is missing, a damaged file could
// not be moved, or opening failed. A file that opens but refuses writes gives true, with the
// problem reported, so the history can still be read.
bool HistoryDatabase::initialize()
{
    QMutexLocker locker(&m_mutex);

    // Without the driver no connection opens: said as such, not as a file that cannot be written.
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(kSqlDriver))) {
        qCritical().noquote() << QStringLiteral("[HistoryDB] Qt's SQLite driver %1 is not installed (package %2); drivers found: %3")
                                     .arg(QLatin1String(kSqlDriver), QLatin1String(kSqlDriverPackage),
                                          QSqlDatabase::drivers().join(QStringLiteral(", ")));
        reportProblem(Problem::DriverMissing);
        return false;
    }

    const QString folder = QFileInfo(m_dbPath).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);

    // A damaged file fails every statement for good: it is kept under another name, and the
    // history starts again from the image files.
    const bool rebuild = isDamaged(false);
    if (rebuild && !setDamagedFileAside()) {
        reportProblem(Problem::NotWritable);
        return false;
    }

    // The address of the object makes the name unique, so several instances can be open in one
    // process.
    const QString connectionName =
        QStringLiteral("HistoryDatabase_") + QString::number(reinterpret_cast<quintptr>(this));
    // On a repeated call the registered connection is taken up again; adding the same name twice
    // would replace it under any handle still using it.
    if (QSqlDatabase::contains(connectionName)) {
        m_db = QSqlDatabase::database(connectionName, false);
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        m_db.setDatabaseName(m_dbPath);
    }
    if (!m_db.open()) {
        qCritical() << "[HistoryDB] Failed to open database:" << m_db.lastError().text();
        reportProblem(Problem::NotWritable);
        return false;
    }
    // The connection registry of Qt SQL is gone by the time function-local statics end, so the
    // connection is closed before that, also when the process ends through exit().
    if (!m_closeAtExit) {
        m_closeAtExit = true;
        // The QPointer turns the hook into nothing when an instance was destroyed before the
        // process ends. The flag above keeps repeated calls of initialize() from adding a second
        // hook.
        ExitCleanup::add([self = QPointer<HistoryDatabase>(this)] {
            if (self)
                self->closeConnection();
        });
    }

    prepareOpenedDatabase(rebuild);
    if (!isWritable())
        reportProblem(Problem::NotWritable);
    // The full damage check reads the whole file, and filling the text index of an older
    // history takes seconds: both run after the start, not during it.
    QTimer::singleShot(kBackgroundStartDelayMs, this, [this, checkDamage = !rebuild] { startBackgroundWork(checkDamage); });
    return true;
}

// Brings a freshly opened file to its working state; both callers hold m_mutex. The order counts:
// the table must exist before the index and its triggers, and these before the import. A rebuilt
// file is new, so its user_version is 0 and the import runs on it.
void HistoryDatabase::prepareOpenedDatabase(bool rebuilt)
{
    // With a write-ahead log, readers on other connections go on while one connection writes. The
    // worker connections rely on this.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // The history holds recognised text, so its files are limited to their owner. The two
    // companion files of the log may not exist at this moment, hence the test for each.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        if (QFileInfo::exists(m_dbPath + QLatin1String(suffix)))
            QFile::setPermissions(m_dbPath + QLatin1String(suffix), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Text searches read every row; reading the file through a memory map keeps them fast.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    createTables();
    // Before the import, so that its rows are indexed as they are inserted.
    createTextIndex();

    int version = 0;
    QSqlQuery versionQuery(m_db);
    if (versionQuery.exec(QStringLiteral("PRAGMA user_version")) && versionQuery.next())
        version = versionQuery.value(0).toInt();
    // Ends the SELECT, and with it the read transaction it keeps open, before the import begins
    // its own transaction.
    versionQuery.finish();
    if (version == 0) {
        // The version is written only after the import has committed, so an import that was
        // interrupted runs again at the next start; it skips the files it already holds.
        if (migrateLegacyData(rebuilt ? Import::Rebuild : Import::Legacy))
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA user_version = 1"));
    }
    if (rebuilt)
        reportProblem(Problem::RebuiltAfterDamage);
}

// Collects the first sign of damage in `verdict`; an empty verdict means none was found, or that
// the file could not be judged. The two modes use different connection names, because the quick
// probe and the full check run in different threads.
bool HistoryDatabase::isDamaged(bool full) const
{
    if (!QFileInfo::exists(m_dbPath))
        return false;
    // A read-only connection of its own: closing a writable one would fold the -wal file into
    // a file that may be damaged. Only SQLite's verdict counts; a file that cannot be read at
    // all (no permission, locked) is not called damaged.
    //
    // The quick probe reads the schema (a file shorter than its header says, or no database
    // at all, fails there) and the two ends of the table; the full check reads every page.
    const QString name = QStringLiteral("HistoryDatabaseCheck_%1_%2")
                             .arg(reinterpret_cast<quintptr>(this))
                             .arg(full ? QStringLiteral("full") : QStringLiteral("quick"));
    QString verdict;
    {
        // The handle and the query live in this block so that both are gone when the connection is
        // removed by name below it.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        check.setDatabaseName(m_dbPath);
        check.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (check.open()) {
            QSqlQuery query(check);
            const QStringList statements =
                full ? QStringList{QStringLiteral("PRAGMA quick_check")}
                     : QStringList{QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), QStringLiteral("PRAGMA user_version"),
                                   QStringLiteral("SELECT (SELECT MIN(id) FROM history_entry), (SELECT MAX(id) FROM history_entry)")};
            for (const QString &statement : statements) {
                if (query.exec(statement)) {
                    // The quick statements need no look at their rows: damage they meet makes
                    // exec() fail. quick_check is different, as it succeeds on a damaged file and
                    // returns its findings as rows, with a single "ok" when there are none.
                    if (full && query.next() && query.value(0).toString() != QLatin1String("ok"))
                        verdict = query.value(0).toString();
                } else {
                    // SQLite's extended codes carry the basic code in the low byte, so 267, a
                    // damaged virtual table, gives 267 & 0xff = 11. A missing history_entry table
                    // is the general error 1, so a database without that table is not called
                    // damaged.
                    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
                    if (code == kSqliteCorrupt || code == kSqliteNotADatabase)
                        verdict = query.lastError().text();
                }
                query.finish();
                if (!verdict.isEmpty())
                    break;
            }
            check.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!verdict.isEmpty())
        qWarning() << "[HistoryDB] Database is damaged:" << verdict;
    return !verdict.isEmpty();
}

// Must run while no connection of this object has the file open. On success nothing is left at
// m_dbPath, so the next open() creates an empty database there.
bool HistoryDatabase::setDamagedFileAside()
{
    const QString stamped =
        m_dbPath + QStringLiteral(".corrupted.") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString target = stamped;
    // Two files set aside in the same second get different names: the second one ends in _2, the
    // next in _3. The -wal name is tested too, because QFile::rename() does not overwrite an
    // existing file.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = stamped + QLatin1Char('_') + QString::number(n);
    // Renamed, never deleted: the user's data stays for a repair by other means. The -wal file
    // goes with it, so that the new file never takes over its pages.
    if (!QFile::rename(m_dbPath, target)) {
        qCritical() << "[HistoryDB] Failed to set the damaged database aside:" << m_dbPath;
        return false;
    }
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(m_dbPath + suffix) && !QFile::rename(m_dbPath + suffix, target + suffix)) {
            qCritical() << "[HistoryDB] Failed to set aside" << m_dbPath + suffix;
            QFile::rename(target, m_dbPath);
            return false;
        }
    }
    m_damagedCopyPath = target;
    qWarning() << "[HistoryDB] Damaged database set aside as" << target << "- rebuilding the history from the images";
    return true;
}

bool HistoryDatabase::isWritable()
{
    // A write that changes nothing still needs the file to be writable.
    QSqlQuery probe(m_db);
    if (probe.exec(QStringLiteral("DELETE FROM history_entry WHERE 0")))
        return true;
    qCritical() << "[HistoryDB] Database cannot be written:" << probe.lastError().text();
    return false;
}

// Each kind of problem is announced once in the life of the object, so a failing disk does not
// produce a message for every capture. The callers hold m_mutex, which guards both lists, and the
// signal goes out while it is held.
void HistoryDatabase::reportProblem(Problem problem)
{
    if (m_reportedProblems.contains(problem))
        return;
    // Without the driver every write fails; the user has been told why.
    if (problem == Problem::NotWritable && m_reportedProblems.contains(Problem::DriverMissing))
        return;
    m_reportedProblems.append(problem);
    m_pendingProblems.append(problem);
    emit problemFound();
}

// Hands over the waiting problems and empties the list in one step. The signal carries no data, so
// a receiver that connects late can still fetch here what was found during initialize().
QList<HistoryDatabase::Problem> HistoryDatabase::takeProblems()
{
    QMutexLocker locker(&m_mutex);
    return std::exchange(m_pendingProblems, {});
}

void HistoryDatabase::createTables()
{
    QSqlQuery query(m_db);
    if (!query.exec(QString::fromLatin1(kCreateTable))) {
        qCritical() << "[HistoryDB] Failed to create table:" << query.lastError().text();
        return;
    }
    for (const char *statement : kCreateIndexes)
        QSqlQuery(m_db).exec(QString::fromLatin1(statement));
}

// Inserts a row for each image file the table does not hold yet, in one transaction. The result
// says whether the import is finished, which lets the caller write the version: a missing or empty
// folder counts as finished, a failed begin or commit does not. A single row that fails is logged
// and skipped.
bool HistoryDatabase::migrateLegacyData(Import kind)
{
    QDir dir(m_historyDir);
    if (m_historyDir.isEmpty() || !dir.exists())
        return true;

    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")},
        QDir::Files, QDir::Time | QDir::Reversed);
    const int total = files.size();
    if (total == 0)
        return true;

    // What the older index knew is keyed by bare file name, not by path. Files it does not mention
    // get no text, no tags and no favourite mark.
    QHash<QString, QString> legacyText;
    QHash<QString, QString> legacyTags;
    QHash<QString, int> legacyFavorite;
    const QString legacyIndex = QFileInfo(m_dbPath).absolutePath() + QStringLiteral("/ocr_index.db");
    if (QFileInfo::exists(legacyIndex)) {
        const QString name = QStringLiteral("migration_ocr");
        {
            // Opened read-only, so the old index file stays unchanged and can be read again if the
            // import has to be repeated.
            QSqlDatabase legacy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            legacy.setDatabaseName(legacyIndex);
            legacy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (legacy.open()) {
                QSqlQuery q(legacy);
                if (q.exec(QStringLiteral("SELECT file_name, ocr_text, tags, is_favorite FROM ocr_index"))) {
                    while (q.next()) {
                        const QString fileName = q.value(0).toString();
                        legacyText.insert(fileName, q.value(1).toString());
                        legacyTags.insert(fileName, q.value(2).toString());
                        legacyFavorite.insert(fileName, q.value(3).toInt());
                    }
                }
                legacy.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Paths already held (an earlier, interrupted import, or rows from before versioning).
    QSet<QString> known;
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("SELECT file_path FROM history_entry")))
            while (q.next())
                known.insert(q.value(0).toString());
    }

    // One transaction for all rows keeps a large folder from costing a disk sync per file, and
    // makes an interrupted run leave nothing half done.
    if (!m_db.transaction())
        return false;

    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral(
        "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, image_width, image_height, "
        "ocr_text, tags, is_favorite, sort_order, created_at) "
        "VALUES ('screenshot', 'image', :file_path, :data_size, 0, 0, :ocr_text, :tags, :is_favorite, "
        ":sort_order, :created_at)"));

    double sortOrder = total;
    int migrated = 0;
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (known.contains(path)) {
            // Keeps the place the file had in the first run.
            sortOrder -= 1;
            continue;
        }
        const QString name = info.fileName();
        // A copied or restored file is born anew but keeps its modification time.
        const QDateTime born = kind == Import::Legacy ? info.birthTime() : QDateTime();
        // Some file systems record no birth time; the modification time stands in for it there, as
        // it does for every file of a rebuild.
        const qint64 createdAt = born.isValid() ? born.toSecsSinceEpoch() : info.lastModified().toSecsSinceEpoch();

        insert.bindValue(QStringLiteral(":file_path"), path);
        insert.bindValue(QStringLiteral(":data_size"), info.size());
        insert.bindValue(QStringLiteral(":ocr_text"), legacyText.value(name));
        insert.bindValue(QStringLiteral(":tags"), legacyTags.value(name));
        insert.bindValue(QStringLiteral(":is_favorite"), legacyFavorite.value(name, 0));
        // A rebuild uses the time in seconds, the scale insertScreenshot() uses, so restored and
        // new images sort together by age. The positions of a first import are at most the number
        // of files, far below any current time in seconds, so later captures sort before them.
        insert.bindValue(QStringLiteral(":sort_order"), kind == Import::Rebuild ? static_cast<double>(createdAt) : sortOrder);
        insert.bindValue(QStringLiteral(":created_at"), createdAt);
        if (insert.exec()) {
            ++migrated;
            sortOrder -= 1;
        } else {
            qWarning() << "[HistoryDB] Failed to migrate:" << name << insert.lastError().text();
        }
        if (migrated % 100 == 0)
            emit migrationProgress(migrated, total);
    }

    const bool committed = m_db.commit();
    if (!committed) {
        qWarning() << "[HistoryDB] Failed to commit migration:" << m_db.lastError().text();
        m_db.rollback();
    }
    // After a failed commit none of the rows exist, so the count given out is 0 whatever the loop
    // had reached.
    emit migrationCompleted(committed ? migrated : 0);
    return committed;
}

// Gives -1 both when no row names the file and when the query fails. Does not lock: the caller
// must hold m_mutex. If several rows name the file, one of them is returned.
int HistoryDatabase::idForPath(const QString &filePath)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM history_entry WHERE file_path = :file_path LIMIT 1"));
    query.bindValue(QStringLiteral(":file_path"), filePath);
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return -1;
}

// Adds a row without looking for an existing one with the same path, and does not touch the image
// file. Returns the new id, or -1 when the write failed, which is also reported as a problem.
int HistoryDatabase::insertScreenshot(const QString &filePath, qint64 dataSize, int width, int height,
                                      const QString &ocrText)
{
    QMutexLocker locker(&m_mutex);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, image_width, image_height, "
        "ocr_text, sort_order, created_at) "
        "VALUES ('screenshot', 'image', :file_path, :data_size, :width, :height, :ocr_text, :sort_order, :created_at)"));
    query.bindValue(QStringLiteral(":file_path"), filePath);
    query.bindValue(QStringLiteral(":data_size"), dataSize);
    query.bindValue(QStringLiteral(":width"), width);
    query.bindValue(QStringLiteral(":height"), height);
    // A null QString would be stored as SQL NULL; the replacement keeps the column a text value.
    query.bindValue(QStringLiteral(":ocr_text"), ocrText.isNull() ? QString(QLatin1String("")) : ocrText);
    // The sort order is the time in whole seconds, so two captures within one second share it.
    // readFileRows() then orders them by id.
    query.bindValue(QStringLiteral(":sort_order"), static_cast<double>(now));
    query.bindValue(QStringLiteral(":created_at"), now);
    if (!query.exec()) {
        qWarning() << "[HistoryDB] Failed to insert screenshot:" << query.lastError().text();
        reportProblem(Problem::NotWritable);
        return -1;
    }
    return query.lastInsertId().toInt();
}

// Decides whether a path may be deleted from disk at all. Links, folders and missing files are
// refused, and the path is resolved first, so one that leads out through ".." is judged by where
// it really ends.
bool HistoryDatabase::isRemovableHistoryFile(const QString &filePath) const
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo info(filePath);
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    // The folder in use at start, the one in use now, and the program's own default folder.
    return isInsideFolder(canonical, m_historyDir) || isInsideFolder(canonical, resolveImageFolder())
           || isInsideFolder(canonical, JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images"));
}

// A file that is already gone is passed over without a message. The separate test for a link is
// needed because exists() follows links and gives false for one whose target is missing.
void HistoryDatabase::removeHistoryFile(const QString &filePath) const
{
    if (isRemovableHistoryFile(filePath))
        QFile::remove(filePath);
    else if (QFileInfo::exists(filePath) || QFileInfo(filePath).isSymLink())
        qWarning() << "[HistoryDB] Refused to delete a file outside the history folder:" << filePath;
}

// Removes every row with this path. When no row matches it still succeeds and emits the signal,
// with -1 as the id; false means the statement itself failed, and then nothing is emitted.
bool HistoryDatabase::deleteByFilePath(const QString &filePath, bool deleteFile)
{
    int id = -1;
    {
        QMutexLocker locker(&m_mutex);
        // Read before the DELETE, since the id cannot be looked up afterwards and the signal needs
        // it.
        id = idForPath(filePath);
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("DELETE FROM history_entry WHERE file_path = :file_path"));
        query.bindValue(QStringLiteral(":file_path"), filePath);
        if (!query.exec())
            return false;
        // Only a file whose row this call removed is deleted from disk.
        if (deleteFile && query.numRowsAffected() > 0)
            removeHistoryFile(filePath);
    }
    // Emitted after the block has released the mutex, so a directly connected slot does not run
    // with it held.
    emit entryDeleted(id, filePath);
    return true;
}

// Sets the mark on every row with this path. An unknown path changes nothing but still gives true,
// and the signal then carries the id -1.
bool HistoryDatabase::setFavorite(const QString &filePath, bool isFavorite)
{
    int id = -1;
    {
        QMutexLocker locker(&m_mutex);
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("UPDATE history_entry SET is_favorite = :fav WHERE file_path = :file_path"));
        query.bindValue(QStringLiteral(":fav"), isFavorite ? 1 : 0);
        query.bindValue(QStringLiteral(":file_path"), filePath);
        if (!query.exec())
            return false;
        id = idForPath(filePath);
    }
    emit favoriteChanged(id, filePath, isFavorite);
    return true;
}

// A limit of 0 or less returns all matching rows, and the offset is then ignored. A failed query
// gives an empty list, which the caller cannot tell from one without matches.
QList<HistoryEntry> HistoryDatabase::queryEntries(const QString &entryType, const QString &dateFilter,
                                                  bool favoritesOnly, const QString &searchText, int offset,
                                                  int limit)
{
    QMutexLocker locker(&m_mutex);
    const Filter filter = buildFilter(entryType, dateFilter, favoritesOnly, searchText, textIndexMatch(searchText));
    QString sql = QStringLiteral(
                      "SELECT id, entry_type, content_type, preview_text, file_path, source_app, content_hash, "
                      "data_size, image_width, image_height, ocr_text, tags, pinned, is_favorite, view_count, "
                      "sort_order, created_at, last_used_at FROM history_entry")
                  + filter.where + QStringLiteral(" ORDER BY sort_order DESC");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT :limit OFFSET :offset");

    QList<HistoryEntry> entries;
    QSqlQuery query(m_db);
    // The rows are read once from first to last, so Qt need not cache the ones already passed.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return entries;
    bindAll(query, filter);
    if (limit > 0) {
        query.bindValue(QStringLiteral(":limit"), limit);
        query.bindValue(QStringLiteral(":offset"), qMax(0, offset));
    }
    if (!query.exec())
        return entries;
    while (query.next()) {
        HistoryEntry e;
        // The numbers are positions in the SELECT list above: a column added or moved there shifts
        // every value after it here.
        e.id = query.value(0).toInt();
        e.entryType = query.value(1).toString();
        e.contentType = query.value(2).toString();
        e.previewText = query.value(3).toString();
        e.filePath = query.value(4).toString();
        e.sourceApp = query.value(5).toString();
        e.contentHash = query.value(6).toString();
        e.dataSize = query.value(7).toLongLong();
        e.imageWidth = query.value(8).toInt();
        e.imageHeight = query.value(9).toInt();
        e.ocrText = query.value(10).toString();
        // Empty parts are dropped, so "a,,b" gives two tags and an empty column gives none.
        e.tags = query.value(11).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        e.pinned = query.value(12).toInt() != 0;
        e.isFavorite = query.value(13).toInt() != 0;
        e.viewCount = query.value(14).toInt();
        e.sortOrder = query.value(15).toDouble();
        e.createdAt = query.value(16).toLongLong();
        // NULL, the state of a row that was not given a value, is read as 0.
        e.lastUsedAt = query.value(17).toLongLong();
        entries.append(e);
    }
    return entries;
}

// Uses the same filter as the page queries, so the number fits the pages. A failed query counts as
// 0.
int HistoryDatabase::totalCount(const QString &entryType, const QString &dateFilter, bool favoritesOnly,
                                const QString &searchText)
{
    QMutexLocker locker(&m_mutex);
    const Filter filter = buildFilter(entryType, dateFilter, favoritesOnly, searchText, textIndexMatch(searchText));
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM history_entry") + filter.where))
        return 0;
    bindAll(query, filter);
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return 0;
}

// Returns bare file names, not paths, of the screenshots whose text contains the keyword. An empty
// keyword finds nothing here, whereas the other queries take an empty search as no filter. No
// order is asked for.
QStringList HistoryDatabase::searchOcrText(const QString &keyword)
{
    QStringList names;
    if (keyword.isEmpty())
        return names;
    QMutexLocker locker(&m_mutex);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const Filter filter =
        buildFilter(QStringLiteral("screenshot"), QStringLiteral("all"), false, keyword, textIndexMatch(keyword));
    query.prepare(QStringLiteral("SELECT file_path FROM history_entry") + filter.where);
    bindAll(query, filter);
    if (!query.exec())
        return names;
    while (query.next()) {
        const QString path = query.value(0).toString();
        // For /a/b/x.png the last slash is at 4, so the name starts at 5. Without a slash
        // lastIndexOf() gives -1, and the whole string is kept from 0.
        names.append(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    return names;
}

// Stores the text with the file's row, and creates that row when the file is not in the history
// yet. If the insert fails, the update is tried once more and its result is returned.
bool HistoryDatabase::updateOcrText(const QString &filePath, const QString &ocrText)
{
    QMutexLocker locker(&m_mutex);
    auto update = [&]() {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("UPDATE history_entry SET ocr_text = :ocr_text WHERE file_path = :file_path"));
        query.bindValue(QStringLiteral(":ocr_text"), ocrText);
        query.bindValue(QStringLiteral(":file_path"), filePath);
        return query.exec();
    };
    if (idForPath(filePath) != -1)
        return update();

    const QFileInfo info(filePath);
    const bool exists = info.exists();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral(
        "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, ocr_text, sort_order, created_at) "
        "VALUES ('screenshot', 'image', :file_path, :data_size, :ocr_text, :sort_order, :created_at)"));
    insert.bindValue(QStringLiteral(":file_path"), filePath);
    insert.bindValue(QStringLiteral(":data_size"), exists ? info.size() : qint64(0));
    insert.bindValue(QStringLiteral(":ocr_text"), ocrText);
    insert.bindValue(QStringLiteral(":sort_order"), static_cast<double>(now));
    // The row is dated by the file, so date filters place it by the image's age, while its sort
    // order is the present time and puts it among the newest. A file that is missing gets the
    // present time for both.
    insert.bindValue(QStringLiteral(":created_at"), exists ? info.lastModified().toSecsSinceEpoch() : now);
    if (insert.exec())
        return true;
    return update();
}

// Removes rows older than `days` in batches, sparing pinned and favourite ones, and returns the
// number of rows, not of files. Zero or negative days switch it off. It emits no entryDeleted, so
// the caller learns of the change through the count.
int HistoryDatabase::cleanExpiredEntries(int days)
{
    if (days <= 0)
        return 0;
    {
        QMutexLocker locker(&m_mutex);
        // Opening a worker connection would create a missing file, so nothing is done before
        // initialize() or after closeConnection().
        if (!m_db.isOpen())
            return 0;
    }
    WorkerConnection worker(m_dbPath, QStringLiteral("HistoryDatabaseRetention"));
    if (!worker.isOpen())
        return 0;
    const QSqlDatabase db = worker.database();
    const qint64 threshold = QDateTime::currentSecsSinceEpoch() - qint64(days) * kSecondsPerDay;

    int deleted = 0;
    for (;;) {
        QList<qint64> ids;
        QStringList paths;
        {
            QMutexLocker locker(&m_mutex);
            // Rows first, each batch in its own transaction; the files of exactly those rows
            // afterwards, so a failure never leaves a row whose image is gone.
            if (!QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")))
                break;
            QSqlQuery select(db);
            select.setForwardOnly(true);
            select.prepare(QStringLiteral("SELECT id, file_path FROM history_entry WHERE created_at < :threshold "
                                          "AND pinned = 0 AND is_favorite = 0 LIMIT :batch"));
            select.bindValue(QStringLiteral(":threshold"), threshold);
            select.bindValue(QStringLiteral(":batch"), kBatchRows);
            if (select.exec()) {
                while (select.next()) {
                    ids.append(select.value(0).toLongLong());
                    paths.append(select.value(1).toString());
                }
            }
            select.finish();

            bool ok = true;
            if (!ids.isEmpty()) {
                QStringList list;
                for (const qint64 id : std::as_const(ids))
                    list.append(QString::number(id));
                ok = QSqlQuery(db).exec(QStringLiteral("DELETE FROM history_entry WHERE id IN (%1)").arg(list.join(QLatin1Char(','))));
            }
            if (!ok || !QSqlQuery(db).exec(QStringLiteral("COMMIT"))) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                break;
            }
            // Comes after the COMMIT so that the transaction is closed on this way out as well. It
            // is reached when the number of expired rows is an exact multiple of the batch size.
            if (ids.isEmpty())
                break;
            deleted += int(ids.size());

            // A file that another, kept row still names stays.
            QSqlQuery stillUsed(db);
            stillUsed.prepare(QStringLiteral("SELECT 1 FROM history_entry WHERE file_path = :file_path LIMIT 1"));
            // Runs backwards because removeAt() shifts the entries behind the one removed, and
            // those have been handled already. If the lookup fails, the path is dropped and its
            // file stays on disk.
            for (int i = int(paths.size()) - 1; i >= 0; --i) {
                stillUsed.bindValue(QStringLiteral(":file_path"), paths.at(i));
                if (paths.at(i).isEmpty() || !stillUsed.exec() || stillUsed.next())
                    paths.removeAt(i);
                stillUsed.finish();
            }
            paths.removeDuplicates();
        }
        for (const QString &path : std::as_const(paths))
            removeHistoryFile(path);
        // A batch that is not full was the last one: 450 expired rows go as 200, 200 and 50, and
        // the loop ends without another query.
        if (ids.size() < kBatchRows)
            break;
        letWaitingStatementsIn(db);
    }
    return deleted;
}

// ---- work off the GUI thread --------------------------------------------------------------

void HistoryDatabase::createTextIndex()
{
    // Created, filled-state and triggers in one transaction: either all of them or none.
    if (!m_db.transaction())
        return;
    // Whether the index was there before decides if all present rows must be queued for filling.
    // An index from an earlier start keeps its own queue, so an unfinished fill goes on where it
    // stopped.
    QSqlQuery exists(m_db);
    const bool existed = exists.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'history_entry_fts'"))
                         && exists.next();
    exists.finish();
    bool ok = true;
    if (!existed) {
        // External content (the text stays in history_entry only) and no positions: the index
        // only narrows the rows, and the LIKE test decides.
        QSqlQuery create(m_db);
        // Fails where SQLite was built without FTS5 or its trigram tokenizer. The whole
        // transaction is then rolled back, m_textIndexReady stays false, and searches use LIKE
        // alone.
        ok = create.exec(QStringLiteral(
            "CREATE VIRTUAL TABLE history_entry_fts USING fts5(ocr_text, content='history_entry', "
            "content_rowid='id', tokenize='trigram', detail='none')"));
        if (!ok)
            qInfo() << "[HistoryDB] No full-text index (searches read every row):" << create.lastError().text();
    }
    // The rows from next_id to last_id are not indexed yet: the triggers leave them to the fill.
    ok = ok
         && QSqlQuery(m_db).exec(QStringLiteral(
             "CREATE TABLE IF NOT EXISTS history_entry_fts_fill (next_id INTEGER NOT NULL, last_id INTEGER NOT NULL)"));
    if (ok && !existed) {
        // Queues the present rows as one range, for example 5 to 450. An empty table has no
        // smallest id, so no range is written and the index counts as complete at once.
        ok = QSqlQuery(m_db).exec(QStringLiteral(
            "INSERT INTO history_entry_fts_fill (next_id, last_id) SELECT low, high FROM "
            "(SELECT (SELECT MIN(id) FROM history_entry) AS low, (SELECT MAX(id) FROM history_entry) AS high) "
            "WHERE low IS NOT NULL"));
    }
    // The condition under which a trigger acts: the row lies outside the waiting range. A waiting
    // row is not in the index, so removing it there would be wrong, and adding it would index it
    // twice once the fill arrives. The fill reads its text as it is by then.
    const QString indexed = QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM history_entry_fts_fill WHERE %1.id BETWEEN next_id AND last_id)");
    // An index with external content does not keep the text, so the removal must be given the very
    // text that was indexed. That is why the update trigger passes the old value before it adds
    // the new one.
    const QString removeOld = QStringLiteral(
        "INSERT INTO history_entry_fts (history_entry_fts, rowid, ocr_text) VALUES ('delete', old.id, old.ocr_text);");
    const QString addNew = QStringLiteral("INSERT INTO history_entry_fts (rowid, ocr_text) VALUES (new.id, new.ocr_text);");
    const QStringList triggers{
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS history_entry_fts_insert AFTER INSERT ON history_entry WHEN %1 "
                       "BEGIN %2 END")
            .arg(indexed.arg(QStringLiteral("new")), addNew),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS history_entry_fts_delete AFTER DELETE ON history_entry WHEN %1 "
                       "BEGIN %2 END")
            .arg(indexed.arg(QStringLiteral("old")), removeOld),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS history_entry_fts_update AFTER UPDATE OF ocr_text ON history_entry "
                       "WHEN %1 BEGIN %2 %3 END")
            .arg(indexed.arg(QStringLiteral("old")), removeOld, addNew),
    };
    for (const QString &trigger : triggers) {
        if (!ok)
            break;
        QSqlQuery create(m_db);
        ok = create.exec(trigger);
        if (!ok)
            qWarning() << "[HistoryDB] Failed to create the full-text index:" << create.lastError().text();
    }
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return;
    }
    QSqlQuery pending(m_db);
    // An empty queue means that every row is indexed. Until then searches must not use the index,
    // since it would hide the rows still waiting.
    m_textIndexReady = pending.exec(QStringLiteral("SELECT COUNT(*) FROM history_entry_fts_fill")) && pending.next()
                       && pending.value(0).toInt() == 0;
}

// Starts the full damage check, if wanted, and the filling of an unfinished index, each in a
// thread of the pool. Does nothing when the connection was closed in the meantime, for example
// while the start delay ran.
void HistoryDatabase::startBackgroundWork(bool checkDamage)
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_db.isOpen())
            return;
    }
    // Must be cleared before the jobs start: stopBackgroundWork() leaves it set, and both jobs end
    // at once when they find it so.
    m_stopBackground = false;
    if (checkDamage) {
        // The check has a read-only connection of its own and takes no mutex, so other statements
        // go on while it reads the whole file.
        m_damageCheck = QtConcurrent::run([this] {
            if (m_stopBackground || !isDamaged(true))
                return;
            // Queued into the thread of this object. Called directly, recoverFromDamage() would
            // wait for the very job it runs in and never return.
            QMetaObject::invokeMethod(this, &HistoryDatabase::recoverFromDamage, Qt::QueuedConnection);
        });
    }
    if (!m_textIndexReady) {
        QMutexLocker locker(&m_mutex);
        QSqlQuery table(m_db);
        // Without the index table, because creating it failed, there is nothing to fill.
        if (table.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'history_entry_fts'")) && table.next())
            m_textIndexFill = QtConcurrent::run([this] { fillTextIndex(); });
    }
}

// Call it without holding m_mutex, because the fill needs the mutex to finish its batch. The fill
// stops after the batch at hand; a damage check that is already reading is waited for to its end.
void HistoryDatabase::stopBackgroundWork()
{
    m_stopBackground = true;
    m_damageCheck.waitForFinished();
    m_textIndexFill.waitForFinished();
}

// Replaces the file while the program runs: stops the jobs, closes the shared connection, renames
// the file and opens a new one under the same connection. The mutex is held throughout, so no
// query sees the state between. startBackgroundWork() takes it again inside, which needs a
// recursive mutex.
void HistoryDatabase::recoverFromDamage()
{
    stopBackgroundWork();
    QMutexLocker locker(&m_mutex);
    qWarning() << "[HistoryDB] Database is damaged: setting it aside";
    // The new file has its own index, which may not come about; until createTextIndex() has
    // confirmed it, searches must not ask for it.
    m_textIndexReady = false;
    m_db.close();
    if (!setDamagedFileAside() || !m_db.open()) {
        reportProblem(Problem::NotWritable);
        return;
    }
    prepareOpenedDatabase(true);
    startBackgroundWork(false);
}

// Indexes the waiting range in batches on its own connection. Each batch and the note of how far
// it came share one transaction, so after an interruption the next start continues at next_id,
// with no row left out or indexed twice.
void HistoryDatabase::fillTextIndex()
{
    WorkerConnection worker(m_dbPath, QStringLiteral("HistoryDatabaseFill"));
    if (!worker.isOpen())
        return;
    const QSqlDatabase db = worker.database();
    while (!m_stopBackground) {
        bool more = false;
        {
            // Held for the whole batch, so that a statement on the shared connection waits for the
            // mutex instead of failing on a locked database.
            QMutexLocker locker(&m_mutex);
            if (!QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")))
                return;
            qint64 next = 0;
            qint64 last = -1;
            QSqlQuery state(db);
            const bool read = state.exec(QStringLiteral("SELECT next_id, last_id FROM history_entry_fts_fill LIMIT 1"));
            const bool pending = read && state.next();
            if (pending) {
                next = state.value(0).toLongLong();
                last = state.value(1).toLongLong();
            }
            // The SELECT is ended before the same table is written below.
            state.finish();
            bool ok = read;
            if (pending) {
                // Batches are ranges of ids, not numbers of rows: 1 to 450 goes as 1-200, 201-400
                // and 401-450. Gaps left by deleted rows make a batch smaller but do no harm.
                const qint64 upTo = std::min(last, next + kBatchRows - 1);
                QSqlQuery fill(db);
                fill.prepare(QStringLiteral("INSERT INTO history_entry_fts (rowid, ocr_text) "
                                            "SELECT id, ocr_text FROM history_entry WHERE id BETWEEN :from AND :to"));
                fill.bindValue(QStringLiteral(":from"), next);
                fill.bindValue(QStringLiteral(":to"), upTo);
                ok = fill.exec();
                more = upTo < last;
                QSqlQuery advance(db);
                // Moving next_id also hands the finished rows over to the triggers, which from
                // then on keep them up to date. The last batch deletes the range instead, and the
                // triggers then cover the whole table.
                if (ok && more) {
                    advance.prepare(QStringLiteral("UPDATE history_entry_fts_fill SET next_id = :next"));
                    advance.bindValue(QStringLiteral(":next"), upTo + 1);
                    ok = advance.exec();
                } else if (ok) {
                    ok = advance.exec(QStringLiteral("DELETE FROM history_entry_fts_fill"));
                }
                if (!ok)
                    qWarning() << "[HistoryDB] Failed to fill the full-text index:" << fill.lastError().text()
                               << advance.lastError().text();
            }
            if (!ok || !QSqlQuery(db).exec(QStringLiteral("COMMIT"))) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                return;
            }
            if (!more) {
                // Set after the COMMIT and still under the mutex, so a search that sees it finds
                // the complete index. It is also reached when no range was waiting.
                m_textIndexReady = true;
                return;
            }
        }
        letWaitingStatementsIn(db);
    }
}

// Gives the index query for a search, or nothing when LIKE alone should do the work: the index is
// not complete, the text is too short, or too many rows would match. The caller must hold m_mutex,
// which guards both the shared connection and the remembered query.
QString HistoryDatabase::textIndexMatch(const QString &searchText) const
{
    // One search asks for the same text several times (its first rows, its matches, its whole
    // list): the query is made once per text.
    if (searchText != m_textQueryText) {
        m_textQueryText = searchText;
        m_textQuery = textIndexQuery(searchText);
    }
    const QString match = m_textIndexReady ? m_textQuery : QString();
    if (match.isEmpty())
        return match;
    // The index pays where it leaves few rows to test. Text that nearly every row holds is
    // found faster by reading the rows in order, as the LIKE test alone does.
    QSqlQuery candidates(m_db);
    candidates.prepare(QStringLiteral("SELECT COUNT(*) FROM history_entry_fts WHERE history_entry_fts MATCH :match"));
    candidates.bindValue(QStringLiteral(":match"), match);
    // The distance between the smallest and largest id is read from the two ends of the table,
    // with no count of all rows. Deleted rows make it larger than the real number, so it is an
    // upper bound.
    QSqlQuery span(m_db);
    if (!candidates.exec() || !candidates.next() || !span.exec(QStringLiteral("SELECT (SELECT MAX(id) FROM history_entry) - (SELECT MIN(id) FROM history_entry) + 1"))
        || !span.next())
        return QString();
    // Compares against three quarters in whole numbers: with a span of 1000, 750 candidates give
    // 3000 > 3000, which is false, and the index is used; 751 give 3004 and it is not.
    return candidates.value(0).toLongLong() * 4 > span.value(0).toLongLong() * 3 ? QString() : match;
}

// Turns the text into its overlapping groups of three characters, all of which a row must contain:
// hello becomes "hel" AND "ell" AND "llo". A row can hold all three apart from each other, so a
// match is only a candidate for the LIKE test.
QString HistoryDatabase::textIndexQuery(const QString &text)
{
    // Characters as the tokenizer counts them (code points); a NUL would end the query early.
    const QList<uint> points = text.toUcs4();
    // The index knows no unit below three characters, so a shorter text cannot be looked up there
    // and is left to LIKE.
    if (points.size() < 3 || points.contains(0u))
        return QString();
    QStringList terms;
    QSet<QString> seen;
    // Stopping at kTextIndexTerms keeps the query short for long texts. Fewer terms admit more
    // candidates but lose none. A repeated group adds nothing and is skipped: aaaa gives a single
    // term.
    for (qsizetype i = 0; i + 3 <= points.size() && terms.size() < kTextIndexTerms; ++i) {
        QString trigram = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + i), 3);
        if (seen.contains(trigram))
            continue;
        seen.insert(trigram);
        // Inside a quoted term FTS5 writes a quote as two. The quotes around the term keep
        // characters such as * or - from being read as query syntax.
        trigram.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        terms.append(QLatin1Char('"') + trigram + QLatin1Char('"'));
    }
    return terms.join(QStringLiteral(" AND "));
}

namespace {

// The file and favourite mark of the rows `filter` matches, newest first (rows of one sort
// order in the order they were added, as the index on (entry_type, sort_order DESC) keeps
// them, so that pages read one after another line up with the list read whole): `limit` rows
// from `offset`, or every row from there when `limit` is negative. Null when the read failed.
std::optional<QList<HistoryDatabase::FileRow>> readFileRows(const QSqlDatabase &db, const Filter &filter, int offset,
                                                            int limit)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT history_entry.file_path, history_entry.is_favorite FROM history_entry")
                       + filter.where
                       + QStringLiteral(" ORDER BY history_entry.sort_order DESC, history_entry.id ASC"
                                        " LIMIT :limit OFFSET :offset")))
        return std::nullopt;
    bindAll(query, filter);
    // SQLite accepts OFFSET only together with LIMIT, so a limit is always given; -1 means none.
    query.bindValue(QStringLiteral(":limit"), limit < 0 ? -1 : limit);
    query.bindValue(QStringLiteral(":offset"), qMax(0, offset));
    if (!query.exec())
        return std::nullopt;
    QList<HistoryDatabase::FileRow> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toInt() != 0});
    // next() gives false at the end and on an error alike. Without this test a read that broke off
    // would pass for a complete, shorter list.
    if (query.lastError().type() != QSqlError::NoError)
        return std::nullopt;
    return rows;
}

} // namespace

// One page through the shared connection. Unlike in queryEntries(), a limit of 0 gives no rows and
// a negative one gives all rows from the offset. A failed read looks like an empty page.
QList<HistoryDatabase::FileRow> HistoryDatabase::queryFileRows(const QString &entryType, const QString &dateFilter,
                                                               bool favoritesOnly, const QString &searchText, int offset,
                                                               int limit)
{
    QMutexLocker locker(&m_mutex);
    const Filter filter = buildFilter(entryType, dateFilter, favoritesOnly, searchText, textIndexMatch(searchText));
    return readFileRows(m_db, filter, offset, limit).value_or(QList<FileRow>());
}

// Reads the whole list on a connection of its own. The mutex is held just while the filter is
// built, which needs the shared connection, so a long read does not hold up other statements.
QList<HistoryDatabase::FileRow> HistoryDatabase::readAllFileRows(const QString &entryType, const QString &dateFilter,
                                                                 bool favoritesOnly, const QString &searchText)
{
    Filter filter;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_db.isOpen())
            return {};
        filter = buildFilter(entryType, dateFilter, favoritesOnly, searchText, textIndexMatch(searchText));
    }
    std::optional<QList<FileRow>> rows;
    {
        WorkerConnection worker(m_dbPath, QStringLiteral("HistoryDatabaseRead"));
        if (worker.isOpen()) {
            const QSqlDatabase db = worker.database();
            // This connection is meant for reading, and SQLite then refuses any statement that
            // would change the file.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only=1"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA mmap_size=0"));
            rows = readFileRows(db, filter, 0, -1);
        }
    }
    // An empty list is a valid answer and is returned as it is; the second attempt is for a read
    // that failed, not for one without matches.
    if (rows)
        return *rows;
    // A file this connection cannot open is read through the shared one.
    QMutexLocker locker(&m_mutex);
    return readFileRows(m_db, filter, 0, -1).value_or(QList<FileRow>());
}
