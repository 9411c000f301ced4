#include "history/HistoryDatabase.h"

#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

// Seconds, to match created_at, which holds seconds since the epoch. It serves for distances from
// now; local midnights are worked out with QDateTime instead, because a day with a clock change is
// not 86400 seconds long.
constexpr qint64 kDay = 86400;

// A second connection to the same file, to look at and shape rows directly.
class RawDb
{
public:
    // Qt keeps connections in a process-wide registry by name, and adding a name again replaces
    // the older connection. The counter gives each instance its own name, so several can be open
    // together.
    explicit RawDb(const QString &path)
        : m_name(QStringLiteral("raw_%1").arg(++s_counter))
    {
        // This handle is local and gone when the constructor ends; the object keeps the name
        // alone. A stored handle would still be alive when the destructor removes the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawDb()
    {
        // The temporary handle dies at the end of this statement, before removeDatabase() runs. A
        // QSqlQuery on this connection has to be gone by then too, so declare queries after the
        // RawDb: locals are destroyed in reverse order.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The false argument returns the handle as it is, without reopening a closed connection.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Gives the first column of the first row. A failed statement or an empty result gives an
    // invalid QVariant, whose toInt() is 0 and whose toString() is empty.
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery q(db());
        if (q.exec(sql) && q.next())
            return q.value(0);
        return QVariant();
    }
    // Adds a row with the values a test needs to control; returns its id.
    int addRow(const QString &path, const QVariant &text, double sortOrder, qint64 createdAt, bool favorite = false,
               bool pinned = false, const QString &tags = QString())
    {
        // The bind calls below fill the placeholders by position, so their order has to follow the
        // column list. Columns not named here take the table's defaults; queries for "screenshot"
        // find these rows, so the entry type is among them.
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT INTO history_entry (file_path, ocr_text, sort_order, created_at, is_favorite, "
                                 "pinned, tags) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(path);
        q.addBindValue(text);
        q.addBindValue(sortOrder);
        q.addBindValue(createdAt);
        q.addBindValue(favorite ? 1 : 0);
        q.addBindValue(pinned ? 1 : 0);
        q.addBindValue(tags);
        if (!q.exec())
            return -1;
        // Row ids start at 1, so the -1 returned for a failed insert cannot be mistaken for one;
        // some callers check for > 0.
        return q.lastInsertId().toInt();
    }

private:
    static int s_counter;
    QString m_name;
};
int RawDb::s_counter = 0;

// Creates missing parent folders and replaces an existing file. A failing QVERIFY returns from
// this helper alone: the test is marked as failed, but its caller runs on. The file is closed on
// return, so its size on disk is complete.
void writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Call this after writeFile(), since writing sets the modification time again. setFileTime() needs
// an open file, and ReadWrite opens it without truncating the contents.
void setTimes(const QString &path, const QDateTime &time)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// Keeps the order of the entries, so comparing two id lists checks the sorting as well as the
// selection.
QList<int> ids(const QList<HistoryEntry> &entries)
{
    QList<int> out;
    for (const HistoryEntry &e : entries)
        out.append(e.id);
    return out;
}

// Text of `length` Chinese characters, every trigram of it distinct; with `changedAt`, the
// character there is another one.
QString distinctTrigramText(int length, int changedAt = -1)
{
    // Character i is U+4E00 + i, so no character repeats and no trigram can. The replacement is
    // U+5100, outside the run for any length up to 768: distinctTrigramText(160, 120) has U+5100
    // where U+4E78 would stand and is otherwise the same run.
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(0x4E00 + (i == changedAt ? 0x300 : i));
    return text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table first, and the slot of the same name without it then runs once per row, reading the values
// with QFETCH.
class HistoryDatabaseTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files outlast a single test function. m_db is declared
    // later and is therefore destroyed first, which closes the database before the folder is
    // deleted.
    QTemporaryDir m_dir;
    // A subfolder, so that a test can delete everything below it while the temporary folder itself
    // stays.
    QString base() const { return m_dir.path() + QStringLiteral("/base"); }
    QString images() const { return base() + QStringLiteral("/images"); }
    QString dbPath() const { return base() + QStringLiteral("/history.db"); }
    std::unique_ptr<HistoryDatabase> m_db;

    // Returns a database with no rows and an empty images folder, or nullptr when initialize()
    // fails. m_db keeps ownership: the pointer is good until the next openFresh() or m_db.reset().
    HistoryDatabase *openFresh()
    {
        // Close the previous database first; otherwise its files would be removed while its
        // connection is still open.
        m_db.reset();
        QDir(base()).removeRecursively();
        QDir().mkpath(images());
        m_db = std::make_unique<HistoryDatabase>(dbPath(), images());
        if (!m_db->initialize())
            return nullptr;
        return m_db.get();
    }

private slots:
    void freshDatabaseHasSchemaWalAndVersion()
    {
        // The folder is removed and not made again, so initialize() has to create the place for
        // the database file itself.
        QDir(base()).removeRecursively();
        {
            // The inner scope closes this database before the file is examined through another
            // connection.
            HistoryDatabase db(dbPath(), images());
            QVERIFY(db.initialize());
        }
        QVERIFY(QFileInfo::exists(dbPath()));
        RawDb raw(dbPath());
        // WAL mode is stored in the database file, which is why a separate connection can see it.
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        // Version 1 marks the image import as done. The second start below and
        // interruptedImportRunsAgainWithoutDuplicates depend on this value.
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);

        QStringList columns;
        QSqlQuery q(raw.db());
        QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(history_entry)")));
        // Column 1 of table_info is the column name. The list is compared in order, so moving a
        // column fails this check just as adding or renaming one does.
        while (q.next())
            columns << q.value(1).toString();
        QCOMPARE(columns, (QStringList{"id", "entry_type", "content_type", "preview_text", "content_data", "file_path",
                                       "source_app", "content_hash", "data_size", "image_width", "image_height",
                                       "ocr_text", "tags", "pinned", "is_favorite", "view_count", "sort_order",
                                       "created_at", "last_used_at"}));
        QStringList indexes;
        // The name pattern leaves out indexes SQLite makes by itself, which are called
        // sqlite_autoindex_ and so on.
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' "
                                      "ORDER BY name")));
        while (q.next())
            indexes << q.value(0).toString();
        QCOMPARE(indexes, (QStringList{"idx_content_hash", "idx_created_at", "idx_entry_type_fav",
                                       "idx_entry_type_order", "idx_file_path", "idx_ocr_text", "idx_pinned"}));
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM history_entry")).toInt(), 0);

        // A second start does not import images that have appeared since.
        writeFile(images() + QStringLiteral("/late.png"));
        // The table is still empty at this point, so it is the stored version, not the row count,
        // that holds the import back.
        HistoryDatabase again(dbPath(), images());
        QVERIFY(again.initialize());
        QCOMPARE(again.totalCount(QString(), QString(), false, QString()), 0);
    }

    void migrationImportsImagesOldestFirstWithLegacyIndex()
    {
        QDir(base()).removeRecursively();
        QDir().mkpath(images());
        // Times start ten days back and go up by a minute per file, so number order is age order:
        // shot_000 is the oldest.
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-10);
        for (int i = 0; i < 250; ++i) {
            const QString path = images() + QStringLiteral("/shot_%1.png").arg(i, 3, 10, QLatin1Char('0'));
            // File i is i + 1 bytes long, so a row's size tells which file it came from; shot_249
            // has 250 bytes.
            writeFile(path, QByteArray(i + 1, 'p'));
            setTimes(path, start.addSecs(i * 60));
        }
        // Two files that must not be imported: one is no image, the other lies in a subfolder. The
        // total has to stay at 250.
        writeFile(images() + QStringLiteral("/notes.txt"));
        writeFile(images() + QStringLiteral("/sub/deep.png"));

        {
            // The old index has to exist, and its connection be closed, before initialize() runs,
            // because the import reads it then.
            RawDb legacy(base() + QStringLiteral("/ocr_index.db"));
            QSqlQuery q(legacy.db());
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE ocr_index (file_name TEXT, ocr_text TEXT, tags TEXT, is_favorite INTEGER)")));
            // The tag text has empty parts on purpose: ",a,,b" has to come out as the two tags "a"
            // and "b".
            QVERIFY(q.exec(QStringLiteral("INSERT INTO ocr_index VALUES ('shot_007.png', 'Invoice 42', ',a,,b', 1)")));
        }

        HistoryDatabase db(dbPath(), images());
        // The spies are attached before initialize() because the import runs inside that call; its
        // signals would be missed afterwards.
        QSignalSpy progress(&db, &HistoryDatabase::migrationProgress);
        QSignalSpy completed(&db, &HistoryDatabase::migrationCompleted);
        QVERIFY(db.initialize());

        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toInt(), 250);
        // Progress comes after every full hundred: 100 and 200 of 250. The last 50 files bring no
        // further signal of this kind; migrationCompleted carries the final count.
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.at(0), (QVariantList{100, 250}));
        QCOMPARE(progress.at(1), (QVariantList{200, 250}));

        // An empty date filter and search text restrict nothing, and a limit of -1 asks for all
        // rows.
        const QList<HistoryEntry> all = db.queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 0, -1);
        QCOMPARE(all.size(), 250);
        QCOMPARE(QFileInfo(all.first().filePath).fileName(), QStringLiteral("shot_000.png"));
        // Rows are listed by falling sort order. The import gives file i the value 250 - i, so the
        // oldest file gets 250 and comes first, and shot_249 gets 1 and comes last.
        QCOMPARE(all.first().sortOrder, 250.0);
        QCOMPARE(QFileInfo(all.last().filePath).fileName(), QStringLiteral("shot_249.png"));
        QCOMPARE(all.last().sortOrder, 1.0);
        QCOMPARE(all.last().dataSize, qint64(250));
        // The file holds just 'p' bytes and no picture, yet it is imported, with a width of 0.
        QCOMPARE(all.last().imageWidth, 0);

        // Position 7 is shot_007, the one file named in the old index. Its neighbour at position 8
        // is checked too, to show that text, tags and favourite mark went to the matching name
        // alone.
        const HistoryEntry legacyRow = all.at(7);
        QCOMPARE(legacyRow.ocrText, QStringLiteral("Invoice 42"));
        QCOMPARE(legacyRow.tags, (QStringList{"a", "b"}));
        QVERIFY(legacyRow.isFavorite);
        QVERIFY(!all.at(8).isFavorite);
        QVERIFY(all.at(8).tags.isEmpty());
    }

    void interruptedImportRunsAgainWithoutDuplicates()
    {
        QDir(base()).removeRecursively();
        QDir().mkpath(images());
        writeFile(images() + QStringLiteral("/a.png"));
        setTimes(images() + QStringLiteral("/a.png"), QDateTime::currentDateTimeUtc().addDays(-2));
        {
            // The first start imports a.png and writes version 1.
            HistoryDatabase db(dbPath(), images());
            QVERIFY(db.initialize());
        }
        {
            // As if the process had stopped after the import committed, before the version was written.
            RawDb raw(dbPath());
            QSqlQuery(raw.db()).exec(QStringLiteral("PRAGMA user_version = 0"));
        }
        // This file appears between the two starts, so the repeated import has one known row to
        // skip and one new file to add.
        writeFile(images() + QStringLiteral("/b.png"));

        HistoryDatabase db(dbPath(), images());
        QSignalSpy completed(&db, &HistoryDatabase::migrationCompleted);
        QVERIFY(db.initialize());
        // The signal counts rows added, not files seen: two images are in the folder, but a.png
        // already has its row.
        QCOMPARE(completed.at(0).at(0).toInt(), 1);
        const QList<HistoryEntry> all = db.queryEntries(QString(), QString(), false, QString(), 0, -1);
        QCOMPARE(all.size(), 2);
        QCOMPARE(QFileInfo(all.at(0).filePath).fileName(), QStringLiteral("a.png"));
        QCOMPARE(QFileInfo(all.at(1).filePath).fileName(), QStringLiteral("b.png"));
        RawDb raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    }

    // A damaged file is set aside with its -wal and -shm, and the history is built again from
    // the image files (newest first, recognised text from the OCR index), told once; new
    // captures are recorded again.
    void damagedFileIsSetAsideAndRebuilt_data()
    {
        // The three cases break the file differently. Half a file keeps a readable header but
        // lacks pages the header counts; 100 bytes is exactly the SQLite header with nothing after
        // it; overwriting destroys the header but leaves the size as it was.
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated to half") << QStringLiteral("half");
        QTest::newRow("truncated to 100 bytes") << QStringLiteral("100");
        QTest::newRow("first 64 kB overwritten") << QStringLiteral("overwritten");
    }
    void damagedFileIsSetAsideAndRebuilt()
    {
        QFETCH(QString, damage);
        // Needed here for the table layout; the object itself is closed again before the file is
        // damaged.
        QVERIFY(openFresh());
        // Rows enough for a file of several hundred kB, and three images of different ages.
        {
            RawDb raw(dbPath());
            QVERIFY(raw.db().transaction());
            // 400 texts of 1000 characters come to at least 400,000 bytes, above the 256 kB asked
            // for below. The surrounding transaction spares a commit per row.
            for (int i = 0; i < 400; ++i)
                QVERIFY(raw.addRow(QStringLiteral("/old/%1.png").arg(i), QString(1000, QLatin1Char('t')), i, i) > 0);
            QVERIFY(raw.db().commit());
        }
        // When the last connection closes, SQLite moves the write-ahead log into the main file.
        // Without this step the size read below could miss rows that are still in the log.
        m_db.reset();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The names are neither in order of age nor would sorting them by name give that order, so
        // the listing expected below can come from the file times alone.
        const QStringList names{"middle.png", "oldest.png", "newest.png"};
        const QList<int> ageHours{5, 30, 1};
        for (int i = 0; i < names.size(); ++i) {
            writeFile(images() + QLatin1Char('/') + names[i], QByteArray(100 + i, 'p'));
            setTimes(images() + QLatin1Char('/') + names[i], now.addSecs(-3600 * ageHours[i]));
        }
        {
            // The index knows one of the three images, so a later search for "Invoice" shows that
            // text is carried over and put with the right file.
            RawDb index(base() + QStringLiteral("/ocr_index.db"));
            QSqlQuery q(index.db());
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE ocr_index (file_name TEXT, ocr_text TEXT, tags TEXT, is_favorite INTEGER)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO ocr_index VALUES ('oldest.png', 'Invoice 42', '', 0)")));
        }

        QFile file(dbPath());
        const qint64 size = file.size();
        // Makes sure the file is large enough for the cases to differ: 64 kB must be just its
        // beginning, and half of it must still hold many pages.
        QVERIFY(size > 256 * 1024);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QLatin1String("half"))
            QVERIFY(file.resize(size / 2));
        else if (damage == QLatin1String("100"))
            QVERIFY(file.resize(100));
        else
            file.write(QByteArray(64 * 1024, '\x5a'));
        // Closing flushes the damage to disk before the file is read back.
        file.close();
        // Read after the damage and before the restart, which replaces the file at this path. The
        // copy set aside is compared with these bytes.
        const QByteArray damaged = [&] { QFile f(dbPath()); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
        writeFile(dbPath() + QStringLiteral("-wal"), "left by a crash");

        m_db = std::make_unique<HistoryDatabase>(dbPath(), images());
        // Attached between construction and initialize(), since the damage is found and reported
        // during that call. The same spy is looked at once more at the end.
        QSignalSpy found(m_db.get(), &HistoryDatabase::problemFound);
        QVERIFY(m_db->initialize());
        QCOMPARE(found.size(), 1);
        // takeProblems() hands the list over and empties it, so the second call has nothing left
        // to return.
        QCOMPARE(m_db->takeProblems(), QList<HistoryDatabase::Problem>{HistoryDatabase::Problem::RebuiltAfterDamage});
        QVERIFY(m_db->takeProblems().isEmpty());

        // The pattern also matches the companions. In name order the shortest name comes first,
        // because the others are that name with an ending added.
        const QStringList aside = QDir(base()).entryList({QStringLiteral("history.db.corrupted.*")}, QDir::Files, QDir::Name);
        QVERIFY(!aside.isEmpty());
        const QString kept = base() + QLatin1Char('/') + aside.first(); // then its -shm and -wal
        QVERIFY(aside.contains(aside.first() + QStringLiteral("-wal")));
        QCOMPARE(m_db->damagedCopyPath(), kept);
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        // The kept copy has to equal the damaged file byte for byte: it is put aside, not
        // repaired.
        QCOMPARE(keptFile.readAll(), damaged);
        QFile keptWal(kept + QStringLiteral("-wal"));
        QVERIFY(keptWal.open(QIODevice::ReadOnly));
        QCOMPARE(keptWal.readAll(), QByteArray("left by a crash"));

        QList<HistoryEntry> all = m_db->queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 0, -1);
        QStringList listed;
        for (const HistoryEntry &e : all)
            listed << QFileInfo(e.filePath).fileName();
        // Newest first here, whereas the first import of a folder lists the oldest first.
        QCOMPARE(listed, (QStringList{"newest.png", "middle.png", "oldest.png"}));
        // newest.png is the third name, index 2, so it was written with 100 + 2 = 102 bytes.
        QCOMPARE(all.at(0).dataSize, qint64(102));
        QCOMPARE(all.at(0).createdAt, now.addSecs(-3600).toSecsSinceEpoch());
        QCOMPARE(m_db->searchOcrText(QStringLiteral("Invoice")), QStringList{"oldest.png"});

        // No such file is written: insertScreenshot() records the path and size it is given.
        const int id = m_db->insertScreenshot(images() + QStringLiteral("/capture.png"), 5, 2, 2, QString());
        QVERIFY(id > 0);
        all = m_db->queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 0, -1);
        // Three rebuilt rows and the capture, which has to come first: the youngest of the rebuilt
        // images is an hour old.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.first().id, id);
        QCOMPARE(found.size(), 1);
    }

    void insertedRowReadsBack()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        // Taken before the insert, so the row's time can be held between this value and two
        // seconds later, which leaves room for a slow run.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const int id = db->insertScreenshot(images() + QStringLiteral("/x.png"), 1234, 640, 480, QString());
        QVERIFY(id > 0);
        const QList<HistoryEntry> all = db->queryEntries(QString(), QString(), false, QString(), 0, -1);
        QCOMPARE(all.size(), 1);
        const HistoryEntry &e = all.first();
        QCOMPARE(e.id, id);
        QCOMPARE(e.entryType, QStringLiteral("screenshot"));
        QCOMPARE(e.contentType, QStringLiteral("image"));
        QCOMPARE(e.dataSize, qint64(1234));
        QCOMPARE(e.imageWidth, 640);
        QCOMPARE(e.imageHeight, 480);
        QVERIFY(e.createdAt >= before && e.createdAt <= before + 2);
        // A capture's sort order is its creation time in seconds, so later captures are listed
        // above earlier ones.
        QCOMPARE(e.sortOrder, double(e.createdAt));
        QVERIFY(!e.pinned && !e.isFavorite);
    }

    void pagingAndCounting()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        RawDb raw(dbPath());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QList<int> byOrder; // newest (highest sort order) first
        // Inserted from sort order 100 down to 1 with one shared creation time, so the sort order
        // alone decides. Position k of byOrder holds the row with sort order 100 - k, and the ten
        // rows divisible by 10 are favourites.
        for (int i = 100; i >= 1; --i)
            byOrder.append(raw.addRow(QStringLiteral("/p/%1.png").arg(i), QString(), i, now, i % 10 == 0));
        // Offset 40 and limit 20 give the sort orders 60 down to 41.
        QCOMPARE(ids(db->queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 40, 20)),
                 byOrder.mid(40, 20));
        // A limit of 0 or less means no paging at all: the offset is ignored too, so 100 rows come
        // back and not 60.
        QCOMPARE(db->queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 40, 0).size(), 100);
        QCOMPARE(db->queryEntries(QStringLiteral("screenshot"), QString(), false, QString(), 40, -1).size(), 100);
        // Just ten rows lie beyond offset 90, so the page is shorter than the limit. The empty
        // type matches any type.
        QCOMPARE(db->queryEntries(QString(), QString(), false, QString(), 90, 20).size(), 10);
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), false, QString()), 100);
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), true, QString()), 10);
        QCOMPARE(db->totalCount(QStringLiteral("clipboard"), QString(), false, QString()), 0);
    }

    void dateFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // Listed in the order of the sort values given in dateFilters(), from 6 down to 2. That
        // puts "today0" above "now" although it is not the later of the two, so sorting by time
        // would fail.
        const QStringList every{"today0", "now", "yest2359", "yest0", "days20", "days40"};
        QTest::newRow("today") << "today" << QStringList{"today0", "now"};
        QTest::newRow("yesterday") << "yesterday" << QStringList{"yest2359", "yest0"};
        // The week ends where today begins: yesterday's rows are in it, today's are not, and 20
        // days is too far back.
        QTest::newRow("week") << "week" << QStringList{"yest2359", "yest0"};
        // Unlike the week, the month includes today. It reaches back past 20 days but not as far
        // as 40.
        QTest::newRow("month") << "month" << QStringList{"today0", "now", "yest2359", "yest0", "days20"};
        // The ranges overlap: the row from 20 days ago belongs to "month" and to "older".
        QTest::newRow("older") << "older" << QStringList{"days20", "days40"};
        // Filter names are compared with their case, and a name that is not known filters nothing,
        // so the whole list is expected.
        QTest::newRow("capitalised") << "Today" << every;
        QTest::newRow("all") << "all" << every;
    }

    // Days begin at local midnight; the suite also runs this under time zones east and west
    // of UTC, where midnight UTC falls inside the local day.
    void dateFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        // Next midnight is built from tomorrow's date and not by adding 24 hours, so it is right
        // on days with a clock change as well.
        auto secondsToMidnight = [] {
            const QDateTime now = QDateTime::currentDateTime();
            return now.secsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
        };
        // The test and the database each work out "today" for themselves, and midnight between the
        // two would make them disagree. With 3 seconds left, waiting 6 starts the test 3 seconds
        // into the new day.
        if (secondsToMidnight() < 5) // keep clear of local midnight
            QTest::qWait(6000);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QDate today = QDate::currentDate();
        const qint64 dayStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
        // One calendar day back, at local midnight; dayStart - kDay would be an hour off after a
        // clock change.
        const qint64 yesterdayStart = QDateTime(today.addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        RawDb raw(dbPath());
        raw.addRow(QStringLiteral("now"), QString(), 5, now);
        // Boundary rows: the second at midnight belongs to today, the second before it to
        // yesterday, and yesterday's own first second still to yesterday.
        raw.addRow(QStringLiteral("today0"), QString(), 6, dayStart);
        raw.addRow(QStringLiteral("yest2359"), QString(), 4, dayStart - 1);
        raw.addRow(QStringLiteral("yest0"), QString(), 3.5, yesterdayStart);
        raw.addRow(QStringLiteral("days20"), QString(), 3, now - 20 * kDay);
        raw.addRow(QStringLiteral("days40"), QString(), 2, now - 40 * kDay);

        QStringList got;
        // The row names were stored as file paths, so the paths can be compared with the expected
        // names directly.
        for (const HistoryEntry &e : db->queryEntries(QString(), filter, false, QString(), 0, -1))
            got << e.filePath;
        QCOMPARE(got, expected);
        // Counting has to apply the same date limits as listing, or a pager built on the total
        // would be wrong.
        QCOMPARE(db->totalCount(QString(), filter, false, QString()), expected.size());
    }

    void favourites()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        const int id = db->insertScreenshot(QStringLiteral("/f/a.png"), 1, 1, 1, QString());
        // A second row that is never marked; the favourites list must not contain it.
        db->insertScreenshot(QStringLiteral("/f/b.png"), 1, 1, 1, QString());
        QSignalSpy changed(db, &HistoryDatabase::favoriteChanged);

        QVERIFY(db->setFavorite(QStringLiteral("/f/a.png"), true));
        // The signal carries the row id, the path and the new state. takeFirst() removes it from
        // the spy.
        QCOMPARE(changed.takeFirst(), (QVariantList{id, QStringLiteral("/f/a.png"), true}));
        QList<HistoryEntry> favs = db->queryEntries(QString(), QString(), true, QString(), 0, -1);
        QCOMPARE(ids(favs), QList<int>{id});
        QVERIFY(favs.first().isFavorite);

        QVERIFY(db->setFavorite(QStringLiteral("/f/a.png"), false));
        QCOMPARE(db->totalCount(QString(), QString(), true, QString()), 0);
        // Drops the signal from clearing the mark, so that the next takeFirst() sees the one for
        // the unknown path.
        changed.clear();
        // A path without a row is no error: the call returns true and the signal is sent with id
        // -1.
        QVERIFY(db->setFavorite(QStringLiteral("/f/none.png"), true));
        QCOMPARE(changed.takeFirst(), (QVariantList{-1, QStringLiteral("/f/none.png"), true}));
    }

    void searchTreatsWildcardsLiterally_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // As a wildcard, "%" would match any text at all; as a character it is in one row.
        QTest::newRow("percent") << "%" << QStringList{"pct.png"};
        // As a wildcard, "_" would also match "key axb", which is there for this case.
        QTest::newRow("underscore") << "a_b" << QStringList{"under.png"};
        QTest::newRow("backslash") << "C:\\" << QStringList{"slash.png"};
        QTest::newRow("quote") << "it's" << QStringList{"quote.png"};
        QTest::newRow("ascii case") << "DONE" << QStringList{"pct.png"};
        QTest::newRow("mixed case") << "dOnE" << QStringList{"pct.png"};
        // Two characters are fewer than a trigram, so the index cannot answer this one; the next
        // row has three and can use it.
        QTest::newRow("chinese") << "发票" << QStringList{"cjk.png"};
        QTest::newRow("chinese, three characters") << "值税发" << QStringList{"cjk.png"};
        // Part of "percent", which an index of whole words would miss.
        QTest::newRow("substring inside a word") << "ercen" << QStringList{"plain.png"};
        QTest::newRow("sql text") << "') OR 1=1 --" << QStringList{};
        // Full-text query syntax typed by the user is text: quotes, a prefix star, a column
        // filter and operators find only rows that hold exactly these characters.
        QTest::newRow("double quotes") << "\"hi\"" << QStringList{"dq.png"};
        QTest::newRow("unbalanced quote") << "y \"h" << QStringList{"dq.png"};
        QTest::newRow("prefix star") << "don*" << QStringList{};
        QTest::newRow("column filter") << "ocr_text:done" << QStringList{};
        QTest::newRow("operators") << "done OR here" << QStringList{};
        QTest::newRow("near group") << "NEAR(done here)" << QStringList{};
        // Only ASCII letters are matched without regard to case, so the row with the small "ä" is
        // not found.
        QTest::newRow("non-ascii letters keep their case") << "ÄPFEL" << QStringList{"upper.png"};
        // The index is asked for the first trigrams of a long text only; the rest still decides.
        QTest::newRow("long text") << distinctTrigramText(150) << QStringList{"long.png"};
        QTest::newRow("long text, its first 100 characters")
            << distinctTrigramText(100) << QStringList{"long.png", "longer.png"};
    }

    void searchTreatsWildcardsLiterally()
    {
        QFETCH(QString, search);
        // The three ways to search are checked against this one list, which is sorted further down
        // and so has to be compared in its original order before that.
        QFETCH(QStringList, expected);
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        RawDb raw(dbPath());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Sort orders fall from 7 to -5 at one shared time, so results come back in the order the
        // rows are added here.
        raw.addRow(QStringLiteral("/s/pct.png"), QStringLiteral("100% done"), 7, now);
        raw.addRow(QStringLiteral("/s/plain.png"), QStringLiteral("100 percent"), 6, now);
        raw.addRow(QStringLiteral("/s/under.png"), QStringLiteral("key a_b"), 5, now);
        raw.addRow(QStringLiteral("/s/axb.png"), QStringLiteral("key axb"), 4, now);
        raw.addRow(QStringLiteral("/s/quote.png"), QStringLiteral("it's here"), 3, now);
        raw.addRow(QStringLiteral("/s/slash.png"), QStringLiteral("C:\\temp"), 2, now);
        raw.addRow(QStringLiteral("/s/cjk.png"), QStringLiteral("增值税发票"), 1, now);
        // The text is NULL here, not an empty string; no search may list this row.
        raw.addRow(QStringLiteral("/s/null.png"), QVariant(QMetaType(QMetaType::QString)), 0, now);
        raw.addRow(QStringLiteral("/s/dq.png"), QStringLiteral("say \"hi\" now"), -1, now);
        raw.addRow(QStringLiteral("/s/lower.png"), QStringLiteral("äpfel"), -2, now);
        raw.addRow(QStringLiteral("/s/upper.png"), QStringLiteral("ÄPFEL"), -3, now);
        // Trigrams 1 to 64 cover the first 66 characters, which this text and the next have in
        // common. The index therefore offers both for the 150-character search, and comparing the
        // full text drops the one that differs at index 120.
        raw.addRow(QStringLiteral("/s/long.png"), distinctTrigramText(150), -4, now);
        // Differs from it after its first 120 characters.
        raw.addRow(QStringLiteral("/s/longer.png"), distinctTrigramText(160, 120), -5, now);
        // Searches of three characters or more go through the full-text index.
        QVERIFY(db->isTextIndexReady());

        QStringList names;
        for (const HistoryEntry &e : db->queryEntries(QStringLiteral("screenshot"), QString(), false, search, 0, -1))
            names << QFileInfo(e.filePath).fileName();
        QCOMPARE(names, expected);
        // The count has to agree with the list for the same search.
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), false, search), expected.size());
        // searchOcrText() returns bare file names. Their order is not part of this check, so both
        // lists are sorted first.
        QStringList found = db->searchOcrText(search);
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void searchOcrTextOfEmptyKeywordIsEmpty()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        db->insertScreenshot(QStringLiteral("/s/a.png"), 1, 1, 1, QStringLiteral("text"));
        // The empty string is contained in any text, yet the answer is no result, not the whole
        // history.
        QVERIFY(db->searchOcrText(QString()).isEmpty());
        // Two characters are too short for the index and still have to be found.
        QCOMPARE(db->searchOcrText(QStringLiteral("ex")), QStringList{QStringLiteral("a.png")});
    }

    void textIndexQueryQuotesEveryTrigram_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        // An empty result means there is no usable trigram, so the index cannot be asked.
        QTest::newRow("two characters") << "ab" << "";
        QTest::newRow("two Chinese characters") << "发票" << "";
        QTest::newRow("three") << "abc" << "\"abc\"";
        // "aaaa" has two trigrams, both "aaa", and one term is enough.
        QTest::newRow("repeated trigram once") << "aaaa" << "\"aaa\"";
        // The trigrams are a"b and "bc. Each is put in quotes, and a quote inside a term is
        // written twice.
        QTest::newRow("quotes doubled") << "a\"bc" << "\"a\"\"b\" AND \"\"\"bc\"";
        // Four UTF-16 units but three characters: trigrams are counted in whole characters, so
        // this gives one term and no split surrogate pair.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("😀ab") << QString::fromUtf8("\"😀ab\"");
        QTest::newRow("operators stay inside quotes") << "a OR" << "\"a O\" AND \" OR\"";
        // Long enough for trigrams, but a text with a NUL character gives no query.
        QTest::newRow("NUL") << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("c")) << "";
        // A long text: its first 64 distinct trigrams, repeated ones not counted.
        const QString text = QStringLiteral("abcabcabc") + distinctTrigramText(100);
        // Written out by hand: the nine letters give the three distinct trigrams abc, bca and cab,
        // then two trigrams reach over into the Chinese run, which starts at index 9.
        QStringList terms{"\"abc\"", "\"bca\"", "\"cab\"", "\"bc" + text.mid(9, 1) + '"', "\"c" + text.mid(9, 2) + '"'};
        // Adds the trigrams starting at index 9 and up until there are 64 terms: the 5 above and
        // 59 from here, the last one starting at index 67.
        for (int i = 0; terms.size() < 64; ++i)
            terms << '"' + text.mid(9 + i, 3) + '"';
        QTest::newRow("long text") << text << terms.join(" AND ");
    }
    void textIndexQueryQuotesEveryTrigram()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QCOMPARE(HistoryDatabase::textIndexQuery(text), query);
    }

    // A history written before the full-text index (by an earlier version) is indexed in the
    // background after start; from then on the database keeps the index in step.
    void historyFromBeforeTheIndexIsIndexedInTheBackground()
    {
        // Used to get a file with the current tables, which is then taken back to its state before
        // the index.
        QVERIFY(openFresh());
        m_db.reset();
        {
            RawDb raw(dbPath());
            QSqlQuery q(raw.db());
            // The triggers have to go along with the tables they serve: one left behind would
            // refer to a missing table when the rows below are added or deleted.
            for (const char *drop : {"DROP TRIGGER history_entry_fts_insert", "DROP TRIGGER history_entry_fts_delete",
                                     "DROP TRIGGER history_entry_fts_update", "DROP TABLE history_entry_fts",
                                     "DROP TABLE history_entry_fts_fill"})
                QVERIFY2(q.exec(QString::fromLatin1(drop)), drop);
            QVERIFY(raw.db().transaction());
            // More rows than one batch of the fill, ids with a gap.
            for (int i = 0; i < 1300; ++i) {
                // At this point 700 rows exist, and the 50 with ids 651 to 700 are removed, so
                // 1250 of the 1300 remain. Five of the 130 rows with "Needle" are among those
                // deleted, which leaves 125.
                if (i == 700)
                    QVERIFY(q.exec(QStringLiteral("DELETE FROM history_entry WHERE id > 650")));
                raw.addRow(QStringLiteral("/b/%1.png").arg(i),
                           i % 10 == 0 ? QStringLiteral("row %1 Needle").arg(i) : QStringLiteral("row %1").arg(i), i, i);
            }
            QVERIFY(raw.db().commit());
        }
        m_db = std::make_unique<HistoryDatabase>(dbPath(), images());
        QVERIFY(m_db->initialize());
        HistoryDatabase *db = m_db.get();
        // initialize() returns before the index is complete. This macro keeps the event loop
        // running while it polls, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(db->isTextIndexReady(), 20000);

        RawDb raw(dbPath());
        // Rows the index alone finds (every trigram of the word).
        const auto indexed = [&raw](const QString &word) {
            QSqlQuery q(raw.db());
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM history_entry_fts WHERE history_entry_fts MATCH ?"));
            q.addBindValue(HistoryDatabase::textIndexQuery(word));
            // -1 marks a failed query, so an error cannot pass for a word that was not found.
            return q.exec() && q.next() ? q.value(0).toInt() : -1;
        };
        // LIKE reads the table itself, which makes this count independent of the index. It ignores
        // ASCII case, so it finds "Needle".
        const int needles = raw.scalar(QStringLiteral("SELECT COUNT(*) FROM history_entry WHERE ocr_text LIKE '%needle%'")).toInt();
        // Guards the comparisons below: with no matching rows they would hold for an empty index
        // too.
        QVERIFY(needles > 100);
        QCOMPARE(indexed(QStringLiteral("needle")), needles);
        // The helper table of the fill has to be empty once the index is ready.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM history_entry_fts_fill")).toInt(), 0);
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), false, QStringLiteral("NEEDLE")), needles);
        QCOMPARE(db->searchOcrText(QStringLiteral("needle")).size(), needles);

        // Changes through the program and through another connection both reach the index.
        QVERIFY(db->updateOcrText(QStringLiteral("/b/0.png"), QStringLiteral("plain now")));
        // Row 0 loses the word and row 10 goes, while two new rows bring it in, so the total stays
        // at the same number although four rows changed.
        QVERIFY(db->deleteByFilePath(QStringLiteral("/b/10.png"), false));
        db->insertScreenshot(QStringLiteral("/b/new.png"), 1, 1, 1, QStringLiteral("a needle again"));
        // This insert goes past HistoryDatabase, so just the triggers in the file can bring it
        // into the index; initialize() has to have made them anew.
        raw.addRow(QStringLiteral("/b/raw.png"), QStringLiteral("needle from elsewhere"), 5000, 5000);
        QCOMPARE(indexed(QStringLiteral("needle")), needles);
        QCOMPARE(indexed(QStringLiteral("plain now")), 1);
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), false, QStringLiteral("needle")), needles);
        QCOMPARE(db->totalCount(QStringLiteral("screenshot"), QString(), false, QStringLiteral("plain now")), 1);
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QSqlQuery check(raw.db());
        // This adds no row: a full-text table takes a value written to the column of its own name
        // as a command, and this one fails if the index is not consistent.
        QVERIFY(check.exec(QStringLiteral("INSERT INTO history_entry_fts (history_entry_fts) VALUES ('integrity-check')")));
    }

    void updateOcrText()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        // No row, no file: a row of size 0 created now.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(db->updateOcrText(images() + QStringLiteral("/gone.png"), QStringLiteral("hello")));
        QList<HistoryEntry> all = db->queryEntries(QString(), QString(), false, QString(), 0, -1);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().dataSize, qint64(0));
        QVERIFY(all.first().createdAt >= before);
        QCOMPARE(all.first().ocrText, QStringLiteral("hello"));

        // No row, a file: its size and modification time.
        const QString file = images() + QStringLiteral("/old.png");
        writeFile(file, QByteArray(321, 'z'));
        // Three days back, so a creation time taken from the file cannot be confused with the
        // current time.
        const QDateTime mtime = QDateTime::currentDateTimeUtc().addDays(-3);
        setTimes(file, mtime);
        QVERIFY(db->updateOcrText(file, QStringLiteral("first")));
        // An existing row (two rows of one path) is updated in place.
        db->insertScreenshot(file, 321, 2, 2, QString());
        QVERIFY(db->updateOcrText(file, QStringLiteral("second")));
        int rows = 0;
        for (const HistoryEntry &e : db->queryEntries(QString(), QString(), false, QString(), 0, -1)) {
            // The row for gone.png is in the list as well and does not count here.
            if (e.filePath != file)
                continue;
            ++rows;
            QCOMPARE(e.ocrText, QStringLiteral("second"));
            // Width 0 marks the row that updateOcrText() made, as the inserted one has width 2.
            // Its size and time must still be those of the file after the second text.
            if (e.imageWidth == 0) {
                QCOMPARE(e.dataSize, qint64(321));
                QCOMPARE(e.createdAt, mtime.toSecsSinceEpoch());
            }
        }
        // Shows that the loop met both rows; without it, a missing row would go unnoticed.
        QCOMPARE(rows, 2);
    }

    void deleteRemovesOnlyOwnFilesInsideTheFolder()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        // A folder apart from the images folder, for files that the history lists but must not
        // delete.
        QTemporaryDir outside;
        const QString inside = images() + QStringLiteral("/in.png");
        const QString outsideFile = outside.path() + QStringLiteral("/out.png");
        const QString link = images() + QStringLiteral("/link.png");
        const QString rowless = images() + QStringLiteral("/rowless.png");
        writeFile(inside);
        writeFile(outsideFile);
        writeFile(rowless);
        // The link lies inside the images folder, its target outside. Judging by the path alone
        // would take it for a file of the history.
        QVERIFY(QFile::link(outsideFile, link));
        const int inId = db->insertScreenshot(inside, 1, 1, 1, QString());
        db->insertScreenshot(outsideFile, 1, 1, 1, QString());
        db->insertScreenshot(link, 1, 1, 1, QString());
        QSignalSpy deleted(db, &HistoryDatabase::entryDeleted);

        QVERIFY(db->deleteByFilePath(inside, true));
        QVERIFY(!QFileInfo::exists(inside));
        QCOMPARE(deleted.takeFirst(), (QVariantList{inId, inside}));

        // The call succeeds because the row is removed; the file stays, as it lies outside the
        // images folder.
        QVERIFY(db->deleteByFilePath(outsideFile, true));
        QVERIFY(QFileInfo::exists(outsideFile));
        QVERIFY(db->deleteByFilePath(link, true));
        // Asks about the link itself, because exists() follows a link and would report on the
        // target.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(outsideFile));

        // No row: reported as deleted with id -1, and the file is left alone.
        QVERIFY(db->deleteByFilePath(rowless, true));
        // The signals for the outside file and the link are still in the spy, so the newest is
        // read from the end.
        QCOMPARE(deleted.last(), (QVariantList{-1, rowless}));
        QVERIFY(QFileInfo::exists(rowless));

        // The OCR index removes rows only.
        const QString kept = images() + QStringLiteral("/kept.png");
        writeFile(kept);
        db->insertScreenshot(kept, 1, 1, 1, QString());
        QVERIFY(db->deleteByFilePath(kept, false));
        QVERIFY(QFileInfo::exists(kept));
        QCOMPARE(db->totalCount(QString(), QString(), false, QString()), 0);
    }

    void retentionDeletesExpiredRowsThenTheirFiles()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        RawDb raw(dbPath());
        QTemporaryDir outside;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // One day past the limit of 30 days used below.
        const qint64 old = now - 31 * kDay;
        auto file = [this](const QString &name) {
            const QString path = images() + QLatin1Char('/') + name;
            writeFile(path);
            return path;
        };
        const QString expired = file(QStringLiteral("expired.png"));
        const QString favorite = file(QStringLiteral("favorite.png"));
        const QString pinned = file(QStringLiteral("pinned.png"));
        const QString recent = file(QStringLiteral("recent.png"));
        const QString shared = file(QStringLiteral("shared.png"));
        const QString outsideFile = outside.path() + QStringLiteral("/outside.png");
        writeFile(outsideFile);

        // The rows differ in one respect at a time: mark, pin, age, folder, or a file shared by
        // two rows. Sort orders 1 to 7 fix the order of the list at the end.
        raw.addRow(expired, QString(), 1, old);
        raw.addRow(favorite, QString(), 2, old, true);
        raw.addRow(pinned, QString(), 3, old, false, true);
        // Sixty seconds inside the limit, so a slow run does not push the row over it.
        raw.addRow(recent, QString(), 4, now - 30 * kDay + 60);
        raw.addRow(outsideFile, QString(), 5, old);
        raw.addRow(shared, QString(), 6, old);
        // The second row for the same file is a favourite and stays, so the file is still in use
        // after the first row has gone.
        raw.addRow(shared, QString(), 7, old, true);

        // Zero or a negative number of days deletes nothing; the seven rows are still there
        // afterwards.
        QCOMPARE(db->cleanExpiredEntries(0), 0);
        QCOMPARE(db->cleanExpiredEntries(-1), 0);
        QCOMPARE(db->totalCount(QString(), QString(), false, QString()), 7);

        // As the history browser runs it: on a pool thread.
        const int removed = QtConcurrent::run([db] { return db->cleanExpiredEntries(30); }).result();
        // The three are the expired row, the row of the outside file and the unmarked row of the
        // shared file. Rows are counted, not files: one file is deleted.
        QCOMPARE(removed, 3);
        QStringList left;
        for (const HistoryEntry &e : db->queryEntries(QString(), QString(), false, QString(), 0, -1))
            left << QFileInfo(e.filePath).fileName();
        QCOMPARE(left, (QStringList{"shared.png", "recent.png", "pinned.png", "favorite.png"}));
        QVERIFY(!QFileInfo::exists(expired));
        QVERIFY(QFileInfo::exists(outsideFile));
        QVERIFY(QFileInfo::exists(shared));
        QVERIFY(QFileInfo::exists(favorite) && QFileInfo::exists(pinned) && QFileInfo::exists(recent));
    }

    // A capture taken while the clean-up deletes many rows is recorded between two of its
    // batches, not after the whole clean-up.
    void captureGetsInDuringALargeCleanUp()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        // Enough rows for many batches, so that the clean-up is still running when the capture is
        // inserted.
        constexpr int kExpired = 20000;
        const qint64 old = QDateTime::currentSecsSinceEpoch() - 40 * kDay;
        RawDb raw(dbPath());
        {
            QVERIFY(raw.db().transaction());
            QSqlQuery q(raw.db());
            // Prepared once and run 20000 times. Binding by position starts again at the first
            // placeholder after each exec().
            q.prepare(QStringLiteral("INSERT INTO history_entry (file_path, ocr_text, sort_order, created_at) VALUES (?, ?, ?, ?)"));
            for (int i = 0; i < kExpired; ++i) {
                q.addBindValue(QStringLiteral("/gone/%1.png").arg(i));
                q.addBindValue(QStringLiteral("recognised text of capture %1, a line or two of it").arg(i));
                q.addBindValue(double(i));
                q.addBindValue(old);
                QVERIFY(q.exec());
            }
            QVERIFY(raw.db().commit());
        }
        // Counts by the exact creation time the expired rows share, so the capture, made now, is
        // not included.
        const auto expiredLeft = [&raw, old] {
            return raw.scalar(QStringLiteral("SELECT COUNT(*) FROM history_entry WHERE created_at = %1").arg(old)).toInt();
        };

        // Runs on a pool thread while this one goes on using the same object. The loop below also
        // ends when the clean-up has finished, so it cannot hang if the first batch is missed.
        QFuture<int> cleanUp = QtConcurrent::run([db] { return db->cleanExpiredEntries(30); });
        // Under way: the first batch is gone.
        while (expiredLeft() == kExpired && !cleanUp.isFinished())
            QThread::msleep(1);
        const int id = db->insertScreenshot(images() + QStringLiteral("/capture.png"), 10, 4, 3, QString());
        QVERIFY(id > 0);
        // The insert did not wait for the rest of the clean-up.
        QVERIFY2(expiredLeft() > 0, "the capture was recorded only after the whole clean-up");
        // result() waits for the pool thread to finish. The capture must not have changed the
        // number of rows removed.
        QCOMPARE(cleanUp.result(), kExpired);
        const QList<HistoryEntry> left = db->queryEntries(QString(), QString(), false, QString(), 0, -1);
        QCOMPARE(ids(left), QList<int>{id});
    }

    // Damage that the quick look at start does not see is found by the full check in the
    // background, and the history is rebuilt from the images as at start.
    void damageDeepInTheFileIsFoundAfterStart()
    {
        QVERIFY(openFresh());
        {
            RawDb raw(dbPath());
            QVERIFY(raw.db().transaction());
            for (int i = 0; i < 600; ++i)
                QVERIFY(raw.addRow(QStringLiteral("/old/%1.png").arg(i), QString(1000, QLatin1Char('t')), i, i) > 0);
            QVERIFY(raw.db().commit());
        }
        // Closes the last connection, so the rows are in the main file and the damage below hits
        // them there.
        m_db.reset();
        // Added after the first start, so the rebuild is what has to bring it into the history.
        writeFile(images() + QStringLiteral("/kept.png"), QByteArray(10, 'p'));
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Rounded down to a multiple of 4096, the default page size of SQLite. A file of 1,000,000
        // bytes gives 500,000 / 4096 = 122 and so offset 499,712.
        const qint64 middle = (file.size() / 2) / 4096 * 4096;
        QVERIFY(file.seek(middle));
        // Eight blocks in the middle, 32,768 bytes; the header and the pages at the start stay
        // intact, so opening still succeeds.
        file.write(QByteArray(8 * 4096, '\x5a'));
        file.close();

        m_db = std::make_unique<HistoryDatabase>(dbPath(), images());
        QVERIFY(m_db->initialize());
        QList<HistoryDatabase::Problem> problems;
        // takeProblems() empties the list on each poll, so the results are gathered in a variable;
        // otherwise a problem taken in one round would be lost for the next.
        QTRY_VERIFY_WITH_TIMEOUT((problems += m_db->takeProblems()).contains(HistoryDatabase::Problem::RebuiltAfterDamage),
                                 20000);
        QVERIFY(QFileInfo::exists(m_db->damagedCopyPath()));
        const QList<HistoryEntry> all = m_db->queryEntries(QString(), QString(), false, QString(), 0, -1);
        // The 600 earlier rows had no image files and cannot come back, which leaves the one image
        // in the folder.
        QCOMPARE(all.size(), 1);
        QCOMPARE(QFileInfo(all.first().filePath).fileName(), QStringLiteral("kept.png"));
        QVERIFY(m_db->insertScreenshot(images() + QStringLiteral("/new.png"), 1, 1, 1, QStringLiteral("new text")) > 0);
        // Recording and searching have to work on the replaced file without another start.
        QCOMPARE(m_db->searchOcrText(QStringLiteral("new text")), QStringList{QStringLiteral("new.png")});
    }

    // A write that fails while the program runs is reported once; the image files are the
    // caller's and stay.
    void failedWriteIsReportedOnce()
    {
        HistoryDatabase *db = openFresh();
        QVERIFY(db);
        // A normal start reports nothing, so whatever is found later comes from the failed writes.
        QVERIFY(db->takeProblems().isEmpty());
        QSignalSpy found(db, &HistoryDatabase::problemFound);
        {
            RawDb raw(dbPath());
            // Dropping the table behind the open database makes its next insert fail without
            // touching file permissions.
            QVERIFY(QSqlQuery(raw.db()).exec(QStringLiteral("DROP TABLE history_entry")));
        }
        QCOMPARE(db->insertScreenshot(images() + QStringLiteral("/a.png"), 1, 1, 1, QString()), -1);
        // Fails like the one before, but neither sends a second signal nor adds a second entry to
        // the list.
        QCOMPARE(db->insertScreenshot(images() + QStringLiteral("/b.png"), 1, 1, 1, QString()), -1);
        QCOMPARE(found.size(), 1);
        QCOMPARE(db->takeProblems(), QList<HistoryDatabase::Problem>{HistoryDatabase::Problem::NotWritable});
    }

    void unopenedDatabaseFailsQuietly()
    {
        QTemporaryDir dir;
        const QString blocker = dir.path() + QStringLiteral("/file");
        // An ordinary file in place of a folder, so creating "sub" below it fails whatever rights
        // the user has.
        writeFile(blocker);
        // The database folder cannot exist: its parent is a file.
        HistoryDatabase db(blocker + QStringLiteral("/sub/history.db"), QString());
        QVERIFY(!db.initialize());
        // Reported once, at start; the failed inserts after it say nothing more.
        QCOMPARE(db.takeProblems(), QList<HistoryDatabase::Problem>{HistoryDatabase::Problem::NotWritable});
        QCOMPARE(db.insertScreenshot(QStringLiteral("/a.png"), 1, 1, 1, QString()), -1);
        QVERIFY(db.takeProblems().isEmpty());
        // After a failed start the object can still be used: writes return false or -1, reads
        // return nothing, and a clean-up reports 0 rows.
        QVERIFY(!db.setFavorite(QStringLiteral("/a.png"), true));
        QVERIFY(!db.deleteByFilePath(QStringLiteral("/a.png"), true));
        QVERIFY(db.queryEntries(QString(), QString(), false, QString(), 0, -1).isEmpty());
        QCOMPARE(db.totalCount(QString(), QString(), false, QString()), 0);
        QVERIFY(db.searchOcrText(QStringLiteral("a")).isEmpty());
        QCOMPARE(db.cleanExpiredEntries(5), 0);
    }

    // Without Qt's SQLite driver (a package installed without it) the reason is the driver, said
    // once, and the failed writes after it add no "cannot be written". Qt keeps a driver it has
    // loaded for the life of the process, so where this process has one the check runs in a
    // process of its own that looks for plugins in an empty folder only.
    void missingSqliteDriverIsNamed()
    {
        QTemporaryDir noPlugins;
        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({noPlugins.path()});
        // Puts the plugin paths back however the function is left, including the early return of a
        // failing QVERIFY. The list is captured by reference and declared earlier, so it outlives
        // the guard.
        const auto restorePaths = qScopeGuard([&paths] { QCoreApplication::setLibraryPaths(paths); });
        if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            // The variable marks the child process. If the driver is present there as well, the
            // test fails at once; without this check each child would start another.
            QVERIFY2(!qEnvironmentVariableIsSet("SKARBO_TEST_WITHOUT_SQL_DRIVER"), "the driver was loaded before the test");
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SKARBO_TEST_WITHOUT_SQL_DRIVER"), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            // Joins both output streams, so a failure message below shows everything the child
            // printed.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The name of the running test function is the one argument, so the child runs this
            // test and no other.
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
            QVERIFY(child.waitForFinished(60000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            // Qt Test counts initTestCase and cleanupTestCase too, so one test gives three passes.
            // This shows that the test really ran, which the exit code alone does not.
            QVERIFY2(output.contains("Totals: 3 passed, 0 failed, 0 skipped"), output.constData());
            // The child has gone through the part below, which needs a process without the driver.
            return;
        }
        QDir(base()).removeRecursively();
        HistoryDatabase db(dbPath(), images());
        QSignalSpy found(&db, &HistoryDatabase::problemFound);
        QVERIFY(!db.initialize());
        QCOMPARE(found.size(), 1);
        // The missing driver is the one problem in the list: NotWritable is not added, neither
        // here nor after the failed insert.
        QCOMPARE(db.takeProblems(), QList<HistoryDatabase::Problem>{HistoryDatabase::Problem::DriverMissing});
        QCOMPARE(db.insertScreenshot(images() + QStringLiteral("/a.png"), 1, 1, 1, QString()), -1);
        QVERIFY(db.takeProblems().isEmpty());
        QVERIFY(db.queryEntries(QString(), QString(), false, QString(), 0, -1).isEmpty());
        // Without a driver no database file may be left behind.
        QVERIFY(!QFileInfo::exists(dbPath()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
SKARBO_TEST_MAIN(HistoryDatabaseTest)
#include "HistoryDatabaseTest.moc"
