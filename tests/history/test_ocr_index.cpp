// The OCR text index: its table, the queue with one run at a time, recognition of rendered
// history images into history search, given texts, dropped jobs of vanished files, entries
// of same-named files in two folders, and the clean-up of entries whose files are gone.

#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"
#include "support/LogLines.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtTest>

namespace {

// Tests build their file paths from this string and expect exactly that spelling back as the index
// key and as the history path, since both are compared as plain strings.
QString imageFolder()
{
    return JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images");
}

// A capture with text at the given baselines, saved as PNG.
QString saveText(const QString &path, const QSize &size, const QList<QPair<QPoint, QString>> &texts)
{
    QImage img(size, QImage::Format_RGB32);
    // A QImage created from a size starts with undefined pixels, so this fill is what makes the
    // background white; with an empty list of texts it is the whole picture.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // A pixel size keeps the letters equally high at any screen resolution, which a point size
    // would not.
    font.setPixelSize(30);
    p.setFont(font);
    for (const auto &[baseline, text] : texts)
        p.drawText(baseline, text);
    p.end();
    // QImage::save() creates no folders, so missing parents such as "/one" and "/two" are made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path);
    return path;
}

// What the index table holds: key -> text.
QMap<QString, QString> indexRows()
{
    QMap<QString, QString> rows;
    // A connection of its own name leaves the connections of the index and the history alone.
    const QString name = QStringLiteral("index_reader");
    {
        // The inner block makes db and q end before removeDatabase(), because Qt warns and leaves
        // queries unusable when a connection is removed while objects still refer to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(OcrIndexManager::instance()->databasePath());
        // If the database cannot be opened the map stays empty, so a lookup by key then gives an
        // empty text.
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT file_name, ocr_text FROM ocr_index"));
            while (q.next())
                rows.insert(q.value(0).toString(), q.value(1).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Looks through the unfiltered history for an entry with exactly this path. An entry without text
// and a missing entry both return an empty string; only found tells them apart.
QString historyText(const QString &path, bool *found = nullptr)
{
    const QList<HistoryEntry> entries =
        HistoryDatabase::instance()->queryEntries(QString(), QString(), false, QString(), 0, 1000);
    for (const HistoryEntry &e : entries) {
        if (e.filePath == path) {
            if (found)
                *found = true;
            return e.ocrText;
        }
    }
    // The flag is written on both ways out, so a caller can reuse one variable for several
    // lookups.
    if (found)
        *found = false;
    return QString();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and all of them work on the same index
// and history singletons with no clean-up in between. Each test therefore uses file names of its
// own. The test that throws away the engine and its model cache has to stay last.
class TestOcrIndex : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        OcrEngine::setApplicationFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR"));
        // A failure in initTestCase() makes Qt Test skip the remaining tests, so none of them runs
        // on a history that did not open.
        QVERIFY(HistoryDatabase::instance()->initialize());
        // The pauses in the queue test, 100 ms between additions and 600 ms after the end, have to
        // be reread when these values change.
        OcrIndexManager::instance()->setDelays(300, 10, 50);
    }

    // Nothing has been queued yet when this runs, so the table and its indexes are expected to
    // exist before the first entry.
    void schema()
    {
        QStringList columns;
        QStringList indexes;
        const QString name = QStringLiteral("schema_reader");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // The path is spelled out instead of taken from databasePath(), which also pins the
            // file's name and folder.
            db.setDatabaseName(JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/ocr_index.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(ocr_index)")));
            while (q.next())
                columns << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
            QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'")));
            while (q.next())
                indexes << q.value(0).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QCOMPARE(columns, QStringList({"id INTEGER", "file_name TEXT", "file_hash TEXT", "ocr_text TEXT", "tags TEXT",
                                       "is_favorite INTEGER", "index_time TEXT", "created_at DATETIME"}));
        // SQLite promises no order without ORDER BY, so the names are sorted before they are
        // compared.
        indexes.sort();
        QCOMPARE(indexes, QStringList({"idx_file_name", "idx_is_favorite"}));
    }

    // Three captures queued while no run goes, one of them twice: one run takes them one
    // after another and ends once. Only the top-left 800 x 600 of a large capture is read,
    // and history search finds each capture by its text.
    void queueRunsOnceIntoHistorySearch()
    {
        OcrIndexManager *index = OcrIndexManager::instance();
        HistoryDatabase *history = HistoryDatabase::instance();
        // The second text starts at (1300, 1000), outside the 800 x 600 part that is read. Its
        // word "corner" must therefore turn up neither in the index nor in the search.
        const QString a = saveText(imageFolder() + QStringLiteral("/a.png"), QSize(1920, 1080),
                                   {{{40, 80}, QStringLiteral("Quarterly invoice draft")},
                                    {{1300, 1000}, QStringLiteral("Hidden corner note")}});
        const QString b = saveText(imageFolder() + QStringLiteral("/b.png"), QSize(700, 200),
                                   {{{30, 80}, QStringLiteral("Meeting agenda")}});
        const QString c = saveText(imageFolder() + QStringLiteral("/c.png"), QSize(600, 150),
                                   {{{30, 80}, QStringLiteral("Budget overview")}});
        // The history rows go in without text, so any text found in them later was put there by
        // the index run.
        for (const QString &path : {a, b, c})
            history->insertScreenshot(path, QFileInfo(path).size(), 0, 0, QString());

        QSignalSpy progress(index, &OcrIndexManager::indexProgress);
        QSignalSpy completed(index, &OcrIndexManager::indexCompleted);
        QSignalSpy done(index, &OcrIndexManager::queueCompleted);
        index->addToIndex(a, QString());
        index->addToIndex(a, QString());
        // Adding the same path again leaves one job, not two. The count is read before the event
        // loop runs again.
        QCOMPARE(index->queuedCount(), 1);
        // The pauses let timers run between the additions. Still b and c must arrive before the
        // first progress signal, because that one already has to report a total of 3.
        QTest::qWait(100);
        index->addToIndex(b, QString());
        QTest::qWait(100);
        index->addToIndex(c, QString());
        // wait() reacts only to a signal sent after it is called, so the run must not have ended
        // during the pauses above.
        QVERIFY(done.wait(60000));
        QTest::qWait(600); // a second chain would still be finishing now
        QCOMPARE(done.count(), 1);
        QCOMPARE(progress.count(), 3);
        // The expected pairs are 1 of 3, 2 of 3 and 3 of 3: the total stays fixed while the
        // position moves.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(progress[i].at(0).toInt(), i + 1);
            QCOMPARE(progress[i].at(1).toInt(), 3);
        }
        QCOMPARE(completed.count(), 3);
        // The signal carries the bare file name, while the table is keyed by the full path.
        QCOMPARE(completed.first().at(0).toString(), QStringLiteral("a.png"));
        QVERIFY(completed.first().at(1).toBool());

        const QMap<QString, QString> rows = indexRows();
        // Recognition need not be perfect letter by letter, so single words are looked for instead
        // of whole lines.
        QVERIFY(rows.value(a).contains(QStringLiteral("Quarterly")));
        QVERIFY(!rows.value(a).contains(QStringLiteral("corner")));
        QVERIFY(rows.value(b).contains(QStringLiteral("agenda")));
        // The history must hold the very text of the index, whatever the recognition made of the
        // picture.
        QCOMPARE(historyText(a), rows.value(a));
        const QList<HistoryEntry> found = history->queryEntries(QString(), QString(), false, QStringLiteral("agenda"), 0, 10);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().filePath, b);
        QVERIFY(history->queryEntries(QString(), QString(), false, QStringLiteral("corner"), 0, 10).isEmpty());

        // After the run the counters start again: a new run counts 1 of 1.
        progress.clear();
        done.clear();
        // c is in the index already and is still taken as a new job, so only a job that is waiting
        // blocks a second one.
        index->addToIndex(c, QString());
        QVERIFY(done.wait(60000));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().at(0).toInt(), 1);
        QCOMPARE(progress.first().at(1).toInt(), 1);
    }

    // The picture is blank, so the stored text can only be the one passed in. An empty queue and
    // no progress signal show that the job went past the recognition run.
    void givenTextIsStoredWithoutRecognition()
    {
        OcrIndexManager *index = OcrIndexManager::instance();
        const QString path = saveText(imageFolder() + QStringLiteral("/given.png"), QSize(300, 100), {});
        QSignalSpy progress(index, &OcrIndexManager::indexProgress);
        QSignalSpy completed(index, &OcrIndexManager::indexCompleted);
        index->addToIndex(path, QStringLiteral("text from the result window"));
        QCOMPARE(index->queuedCount(), 0);
        // The result has to come through the event loop: a signal sent from inside addToIndex()
        // would be over before this wait begins, and the wait would fail.
        QVERIFY(completed.wait(10000));
        QCOMPARE(completed.first().at(0).toString(), QStringLiteral("given.png"));
        QVERIFY(completed.first().at(1).toBool());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(indexRows().value(path), QStringLiteral("text from the result window"));
        // The test inserted no history row for this file, so storing the text must also have
        // created one.
        QCOMPARE(historyText(path), QStringLiteral("text from the result window"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The hash is the MD5 of at most the first 65536 bytes, in lower-case hex. Files that
        // differ only after that point get the same value.
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(file.read(65536), QCryptographicHash::Md5).toHex());
        QCOMPARE(OcrIndexManager::calculateFileHash(path), hash);
        QCOMPARE(OcrIndexManager::calculateFileHash(path + QStringLiteral(".missing")), QString());
    }

    // Both pictures are blank and of equal size, so neither name nor content tells them apart and
    // only the full path can.
    void sameNameInTwoFoldersStaysApart()
    {
        OcrIndexManager *index = OcrIndexManager::instance();
        QSignalSpy completed(index, &OcrIndexManager::indexCompleted);
        const QString first = saveText(imageFolder() + QStringLiteral("/one/shot.png"), QSize(200, 80), {});
        const QString second = saveText(imageFolder() + QStringLiteral("/two/shot.png"), QSize(200, 80), {});
        index->addToIndex(first, QStringLiteral("first text"));
        index->addToIndex(second, QStringLiteral("second text"));
        // Both signals carry "shot.png", so they are counted here and the rows are checked by
        // path.
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 10000);
        const QMap<QString, QString> rows = indexRows();
        QCOMPARE(rows.value(first), QStringLiteral("first text"));
        QCOMPARE(rows.value(second), QStringLiteral("second text"));
    }

    void vanishedImageJobIsDropped()
    {
        OcrIndexManager *index = OcrIndexManager::instance();
        const QString gone = imageFolder() + QStringLiteral("/gone.png");
        QSignalSpy done(index, &OcrIndexManager::queueCompleted);
        QSignalSpy completed(index, &OcrIndexManager::indexCompleted);
        // ignoreMessage() covers one message and fails the test if it never comes, so the warning
        // itself is checked, and the second attempt below needs a call of its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File does not exist"));
        index->addToIndex(gone, QString());
        // The run still reports its end although its only job was dropped; no completed signal is
        // sent for that job.
        QVERIFY(done.wait(20000));
        QCOMPARE(completed.count(), 0);
        QVERIFY(!indexRows().contains(gone));
        // Starting with true shows that the lookup really cleared the flag.
        bool found = true;
        historyText(gone, &found);
        QVERIFY(!found); // no history row brought back

        // A given text for a vanished file is not stored either.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File does not exist"));
        index->addToIndex(gone, QStringLiteral("late text"));
        QVERIFY(completed.wait(10000));
        // Unlike the dropped queue job, a given text that cannot be stored is reported, with false
        // as the result.
        QVERIFY(!completed.first().at(1).toBool());
        historyText(gone, &found);
        QVERIFY(!found);
    }

    void orphansAreCleaned()
    {
        OcrIndexManager *index = OcrIndexManager::instance();
        HistoryDatabase *history = HistoryDatabase::instance();
        QSignalSpy completed(index, &OcrIndexManager::indexCompleted);
        const QString kept = saveText(imageFolder() + QStringLiteral("/kept.png"), QSize(200, 80), {});
        const QString lost = saveText(imageFolder() + QStringLiteral("/lost.png"), QSize(200, 80), {});
        index->addToIndex(kept, QStringLiteral("kept text"));
        index->addToIndex(lost, QStringLiteral("lost text"));
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 10000);
        // Entries of an older version hold bare names of files in the image folder.
        const QString legacyKept = QFileInfo(saveText(imageFolder() + QStringLiteral("/legacy.png"), QSize(200, 80), {})).fileName();
        {
            const QString name = QStringLiteral("legacy_writer");
            {
                // These rows are written straight into the table because addToIndex() stores the
                // path it is given and refuses files that do not exist.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(index->databasePath());
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("INSERT INTO ocr_index (file_name, ocr_text) VALUES ('legacy.png', 'x'), "
                                              "('legacy-gone.png', 'y')")));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        // The history knows this file by its full path and the index by its bare name, so the
        // clean-up has to join the name to the image folder to find this row.
        history->insertScreenshot(imageFolder() + QStringLiteral("/legacy-gone.png"), 0, 0, 0, QStringLiteral("y"));
        // The file goes only after its entry is stored, as a vanished file would not have been
        // indexed at all.
        QVERIFY(QFile::remove(lost));
        bool found = false;
        historyText(lost, &found);
        // The history row is still there before the clean-up, so its later absence is the
        // clean-up's work.
        QVERIFY(found);

        index->cleanupOrphanedEntries();
        // The clean-up may finish later than the call, so the table is read afresh until the entry
        // is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!indexRows().contains(lost), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!indexRows().contains(QStringLiteral("legacy-gone.png")), 10000);
        const QMap<QString, QString> rows = indexRows();
        QVERIFY(rows.contains(kept));
        QVERIFY(rows.contains(legacyKept));
        // The history is read once without retrying, so its rows must be gone no later than the
        // index rows.
        historyText(lost, &found);
        QVERIFY(!found);
        historyText(imageFolder() + QStringLiteral("/legacy-gone.png"), &found);
        QVERIFY(!found);
        QCOMPARE(historyText(kept), QStringLiteral("kept text"));
        // The clean-up may remove entries but must leave the pictures on disk.
        QVERIFY(QFileInfo::exists(kept));
    }

    // A quit while the index's task waits for the models of the first start (the runtime
    // optimises them then, which takes seconds): the teardown frees nothing the task uses, and
    // neither it nor the application's pool waits for the load, which goes on by itself.
    void quitWhileTheIndexLoadsTheModels()
    {
        OcrEngine::destroyInstance();
        // Work left in the pool is let finish before the cache folder is deleted under it.
        QThreadPool::globalInstance()->waitForDone();
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/ocr-models"))
            .removeRecursively();
        OcrEngine::instance(); // a fresh service, its models not loaded
        using skarbo::test::LogLines;
        LogLines::install();
        // Lines logged by earlier tests would satisfy the checks below at once, so the log starts
        // empty.
        LogLines::clear();
        const QString path = saveText(imageFolder() + QStringLiteral("/quit.png"), QSize(2600, 1800),
                                      {{{40, 80}, QStringLiteral("Captured just before the quit")}});
        OcrIndexManager::instance()->addToIndex(path, QString());
        // The engine is destroyed only when the task has reached the loading step; earlier there
        // would be no load to interrupt.
        QTRY_VERIFY_WITH_TIMEOUT(LogLines::contains("Calling initModels()"), 30000);
        OcrEngine::destroyInstance();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        // Noted now and judged later: the load goes on by itself and may log this line while the
        // next statement waits for its end.
        const bool loadWaitedFor = LogLines::contains("initModels() returned");
        // This wait comes before the verdict, since a failed QVERIFY leaves the function at once
        // and the load would still be running.
        QTRY_VERIFY_WITH_TIMEOUT(!OcrEngine::isWarmupRunning(), 60000);
        QVERIFY2(!loadWaitedFor, "the quit waited for the models to load");
        QVERIFY(LogLines::contains("abandoned: engine destroyed"));
    }

    // A test that failed early may have left an engine alive, so it is destroyed here as well.
    void cleanupTestCase() { OcrEngine::destroyInstance(); }
};

SKARBO_TEST_MAIN(TestOcrIndex)
#include "test_ocr_index.moc"
