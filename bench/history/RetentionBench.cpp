// The retention clean-up of a large history while captures go on: a history of 50,000
// captures (the first argument gives another number) of which half have expired, the clean-up
// run as the history browser runs it (on a pool thread), and a capture's row inserted every
// 10 ms on the main thread meanwhile. Reports how long the clean-up took and how long each
// insert waited.
//
//   bench_history_retention [rows]

#include "BenchProfile.h"
#include "history/HistoryDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFuture>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <vector>

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    usePrivateProfile(dir);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rows = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 50000;

    const QString dbPath = dir.filePath(QStringLiteral("ScreenshotHistory/history.db"));
    const QString images = dir.filePath(QStringLiteral("ScreenshotHistory/images"));
    HistoryDatabase db(dbPath, images);
    if (!db.initialize()) {
        out << "cannot open " << dbPath << "\n";
        return 1;
    }
    // Captures spread over 60 days: the older half is past a retention of 30 days. Their image
    // files do not exist (the clean-up passes over them).
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        QSqlDatabase fill = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        fill.setDatabaseName(dbPath);
        fill.open();
        fill.transaction();
        QSqlQuery insert(fill);
        insert.prepare(QStringLiteral(
            "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, image_width, image_height, "
            "ocr_text, sort_order, created_at) VALUES ('screenshot', 'image', ?, 1000, 800, 600, ?, ?, ?)"));
        const qint64 spacing = 60 * 86400 / rows;
        for (int i = 0; i < rows; ++i) {
            const qint64 created = now - qint64(rows - i) * spacing - 60;
            insert.addBindValue(images + QStringLiteral("/Skarbo_screenshot_%1.png").arg(i));
            // About 600 bytes of recognised text, as a user's captures hold on average.
            insert.addBindValue(QStringLiteral("invoice %1 total amount 发票 金额 合计 see the notes of the meeting. ").arg(i).repeated(7));
            insert.addBindValue(double(created));
            insert.addBindValue(created);
            insert.exec();
        }
        fill.commit();
        fill.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));

    {
        std::atomic<bool> done{false};
        QElapsedTimer total;
        total.start();
        QFuture<int> cleanUp = QtConcurrent::run([&db, &done] {
            const int n = db.cleanExpiredEntries(30);
            done = true;
            return n;
        });
        std::vector<double> waits;
        int k = 0;
        while (!done) {
            QElapsedTimer wait;
            wait.start();
            db.insertScreenshot(images + QStringLiteral("/capture_%1.png").arg(k++), 1000, 800, 600, QString());
            waits.push_back(wait.nsecsElapsed() / 1e6);
            QThread::msleep(10);
        }
        const int deleted = cleanUp.result();
        const double seconds = total.nsecsElapsed() / 1e9;
        std::sort(waits.begin(), waits.end());
        out << QStringLiteral("retention clean-up of %1 of %2 rows: %3 s; %4 captures inserted meanwhile, "
                              "insert wait median %5 ms, longest %6 ms\n")
                   .arg(deleted)
                   .arg(rows)
                   .arg(seconds, 0, 'f', 2)
                   .arg(waits.size())
                   .arg(waits.empty() ? 0.0 : waits[waits.size() / 2], 0, 'f', 2)
                   .arg(waits.empty() ? 0.0 : waits.back(), 0, 'f', 2);
    }
    return 0;
}
