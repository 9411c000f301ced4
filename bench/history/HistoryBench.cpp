// Fills a history database with captures carrying recognised text (10,000 unless the first
// argument gives another number) and times the queries of the history browser: a page, the
// full list, the count and text searches (a word in every row, a word in 1 % of the rows,
// Chinese, one and two characters, clearing the search), and opening the database again.
//
//   bench_history [rows]

#include "BenchProfile.h"
#include "history/HistoryDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Times reads on a history database that lives in a temporary profile and is filled from a seeded
// generator, so runs with the same row count search the same text. main() lets HistoryDatabase
// create the schema first, because the bulk insert goes to history_entry over a connection of its
// own. Each read is then a function returning a row count, which measure() repeats and condenses
// into a Timing. Reopening the filled database is timed next. The start without a text index comes
// last, since it drops tables and triggers that the earlier cases must find in place.
const int kRuns = 15;

const char *const kLatinWords[] = {
    "invoice", "total", "amount", "date", "customer", "order", "shipping", "address", "payment", "received",
    "error", "warning", "failed", "connection", "timeout", "server", "request", "response", "status", "OK",
    "meeting", "agenda", "project", "deadline", "review", "release", "version", "build", "test", "report",
    "File", "Edit", "View", "Window", "Help", "Settings", "Save", "Cancel", "Open", "Close",
    "2024-03-14", "09:30", "¥1,280.00", "$42.50", "ID:", "No.", "https://example.com/a?b=1", "user@example.com"};

const char *const kChineseWords[] = {
    "发票", "金额", "合计", "日期", "客户", "订单", "地址", "付款", "已收到", "错误", "警告", "失败", "连接",
    "超时", "服务器", "请求", "状态", "会议", "议程", "项目", "截止", "评审", "发布", "版本", "测试", "报告",
    "文件", "编辑", "视图", "窗口", "帮助", "设置", "保存", "取消", "打开", "关闭", "增值税", "税额", "数量",
    "单价", "备注", "联系人", "电话", "微信", "支付宝", "截图", "识别", "文字", "表格", "公式"};

QString ocrText(QRandomGenerator &rng)
{
    // The upper bound of bounded() is exclusive: 3 to 24 lines here, and 2 to 11 words in each
    // below.
    const int lines = rng.bounded(3, 25);
    QString text;
    for (int l = 0; l < lines; ++l) {
        const int words = rng.bounded(2, 12);
        for (int w = 0; w < words; ++w) {
            // About 55 % of the words are Chinese. They get no space after them, so neighbours run
            // together ("发票金额"), while a Latin word is closed by a space.
            if (rng.bounded(100) < 55)
                text += QString::fromUtf8(kChineseWords[rng.bounded(int(std::size(kChineseWords)))]);
            else
                text += QString::fromUtf8(kLatinWords[rng.bounded(int(std::size(kLatinWords)))]) + QLatin1Char(' ');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// A row's text ends with a word every row holds; one row in a hundred holds a rare one.
QString rowText(QRandomGenerator &rng, int row)
{
    QString text = ocrText(rng);
    // Rows 0, 100, 200 and so on: 100 of 10,000, and still row 0 when there are fewer than 100.
    // The word is stored with a capital but searched as "quokka", so finding it depends on case
    // being ignored.
    if (row % 100 == 0)
        text += QStringLiteral("Quokka sighting ");
    return text + QStringLiteral("see the notes");
}

// One case's figures over kRuns runs; `rows` is what the last run returned.
struct Timing
{
    double medianMs;
    double maxMs;
    double medianCpuMs;
    qint64 rows;
};

// Counts the calling thread only: time spent waiting, or work done by other threads, shows in the
// wall-clock figure but not here. Seconds and nanoseconds are joined, so 2 s and 500,000,000 ns
// give 2500 ms.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Calls `run` kRuns + 1 times, the first of them untimed. `run` must therefore be repeatable and
// leave the data as it found it.
Timing measure(const std::function<qint64()> &run)
{
    std::vector<double> times;
    std::vector<double> cpu;
    qint64 rows = 0;
    run(); // warm the page cache once
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        rows = run();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    // The two lists are sorted separately, so the median wall time and the median CPU time may
    // come from different runs.
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    // With 15 runs the index is 15 / 2 = 7, the eighth of the sorted values and so the true
    // middle. An even kRuns would give the upper of the two middle values.
    return {times[times.size() / 2], times.back(), cpu[cpu.size() / 2], rows};
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the database so that it is destroyed after it: the folder goes only once
    // `db` is gone.
    QTemporaryDir dir;
    // An unset or empty variable leaves removal on; any other value keeps the folder.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("SKARBO_BENCH_KEEP"));
    // Comes before the application object and the database, so that any profile path looked up
    // from here on is already the private one.
    usePrivateProfile(dir);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Text that is not a number converts to 0 and so becomes 1 row, not the default. The minimum
    // of 1 also keeps the divisions by `rows` below valid.
    const int rows = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10000;

    const QString dbPath = dir.filePath(QStringLiteral("ScreenshotHistory/history.db"));
    HistoryDatabase db(dbPath, dir.filePath(QStringLiteral("ScreenshotHistory/images")));
    if (!db.initialize()) {
        out << "cannot open " << dbPath << "\n";
        return 1;
    }

    // Fill in one transaction through a second connection: the figures are for reading.
    QRandomGenerator rng(20240314);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    qint64 textBytes = 0;
    {
        // The block ends the life of `fill` and `insert` before removeDatabase(), which needs a
        // connection that nothing uses any more.
        QSqlDatabase fill = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        fill.setDatabaseName(dbPath);
        fill.open();
        fill.transaction();
        QSqlQuery insert(fill);
        insert.prepare(QStringLiteral(
            "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, image_width, image_height, "
            "ocr_text, is_favorite, sort_order, created_at) VALUES ('screenshot', 'image', ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < rows; ++i) {
            // Integer seconds: 7,776,000 / 10,000 = 777 between rows, so row 0 is 7,770,000 s
            // (89.9 days) old and the last row 777 s. Later rows are newer.
            const qint64 created = now - qint64(rows - i) * (90 * 86400 / rows); // about 90 days
            const QString text = rowText(rng, i);
            // Counted in UTF-8, where each of these Chinese characters takes three bytes, not in
            // QString's 16-bit units.
            textBytes += text.toUtf8().size();
            // The eight values are bound by position and must keep the order of the placeholders.
            // Only the path is stored; no picture is written there.
            insert.addBindValue(dir.filePath(QStringLiteral("ScreenshotHistory/images/Skarbo_screenshot_%1.png").arg(i)));
            insert.addBindValue(rng.bounded(20000, 900000));
            insert.addBindValue(rng.bounded(200, 1920));
            insert.addBindValue(rng.bounded(100, 1080));
            insert.addBindValue(text);
            insert.addBindValue(rng.bounded(100) < 5 ? 1 : 0);
            // The sort order equals the capture time, so ordering by either column gives the same
            // sequence.
            insert.addBindValue(double(created));
            insert.addBindValue(created);
            insert.exec();
        }
        fill.commit();
        fill.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));

    const QString type = QStringLiteral("screenshot");
    out << "history.db with " << db.totalCount(type, QString(), false, QString()) << " rows, "
        << textBytes / rows << " bytes of recognised text per row on average\n";
    if (!dir.autoRemove())
        out << "database kept in " << dbPath << "\n";
    out << "wall-clock median / max and CPU median of " << kRuns << " runs:\n";

    struct Case
    {
        const char *name;
        std::function<qint64()> run;
    };
    // The functions capture `db` and `type` by reference and may only run while both exist. Each
    // returns the number of rows it got, which is printed beside the times and shows whether a
    // search matched as intended.
    const std::vector<Case> cases = {
        {"page query (50 rows, offset 0)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QString(), 0, 50).size()); }},
        {"page query (50 rows, offset 5000)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QString(), 5000, 50).size()); }},
        {"page query, week filter (50 rows)",
         [&] { return qint64(db.queryEntries(type, QStringLiteral("week"), false, QString(), 0, 50).size()); }},
        {"full list (limit -1, as the browser asks)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QString(), 0, -1).size()); }},
        {"total count", [&] { return qint64(db.totalCount(type, QString(), false, QString())); }},
        {"search \"the\" (every row): count", [&] { return qint64(db.totalCount(type, QString(), false, QStringLiteral("the"))); }},
        {"search \"the\": searchOcrText", [&] { return qint64(db.searchOcrText(QStringLiteral("the")).size()); }},
        {"search \"the\": first page (100 rows)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QStringLiteral("the"), 0, 100).size()); }},
        {"search \"the\": full list (limit -1)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QStringLiteral("the"), 0, -1).size()); }},
        {"search \"quokka\" (1 %): count", [&] { return qint64(db.totalCount(type, QString(), false, QStringLiteral("quokka"))); }},
        {"search \"quokka\": searchOcrText", [&] { return qint64(db.searchOcrText(QStringLiteral("quokka")).size()); }},
        {"search \"quokka\": first page (100 rows)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QStringLiteral("quokka"), 0, 100).size()); }},
        {"search \"quokka\": full list (limit -1)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QStringLiteral("quokka"), 0, -1).size()); }},
        {"search \"增值税\": count", [&] { return qint64(db.totalCount(type, QString(), false, QStringLiteral("增值税"))); }},
        {"search \"增值税\": first page (100 rows)",
         [&] { return qint64(db.queryEntries(type, QString(), false, QStringLiteral("增值税"), 0, 100).size()); }},
        {"search \"发票\" (two characters): count",
         [&] { return qint64(db.totalCount(type, QString(), false, QStringLiteral("发票"))); }},
        {"search \"Q\" (one character): count", [&] { return qint64(db.totalCount(type, QString(), false, QStringLiteral("Q"))); }},
        {"search, no match (\"zzqx%\"): searchOcrText", [&] { return qint64(db.searchOcrText(QStringLiteral("zzqx%")).size()); }},
        {"search cleared: count and first page (100 rows)",
         [&] {
             // Both queries count as one case, so its row figure is a sum: 10,000 + 100 = 10,100
             // for the default size.
             return qint64(db.totalCount(type, QString(), false, QString()))
                    + qint64(db.queryEntries(type, QString(), false, QString(), 0, 100).size());
         }},
    };
    for (const Case &c : cases) {
        const Timing t = measure(c.run);
        // Each arg() searches the text already filled in, so a case name must not hold "%"
        // followed by a digit; "zzqx%" is followed by a quote. The width of -50 pads names on the
        // right.
        out << QStringLiteral("  %1: %2 ms / %3 ms, cpu %4 ms (%5 rows)\n")
                   .arg(QString::fromUtf8(c.name), -50)
                   .arg(t.medianMs, 0, 'f', 2)
                   .arg(t.maxMs, 0, 'f', 2)
                   .arg(t.medianCpuMs, 0, 'f', 2)
                   .arg(t.rows);
    }

    // What start-up waits for: initialize() of the filled database (the work it leaves to
    // the background is not waited for).
    const QString images = dir.filePath(QStringLiteral("ScreenshotHistory/images"));
    std::vector<double> opening;
    for (int i = 0; i < kRuns; ++i) {
        // Construction stays outside the timer, and so does destruction at the end of each pass.
        // Unlike in measure(), no untimed pass comes first.
        auto again = std::make_unique<HistoryDatabase>(dbPath, images);
        QElapsedTimer timer;
        timer.start();
        again->initialize();
        opening.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(opening.begin(), opening.end());
    out << QStringLiteral("  %1: %2 ms / %3 ms\n")
               .arg(QStringLiteral("opening the database (initialize)"), -50)
               .arg(opening[opening.size() / 2], 0, 'f', 2)
               .arg(opening.back(), 0, 'f', 2);

    // The first start after an update, on a history from before the full-text index: the
    // index is filled in the background, in batches, a few seconds after the start.
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        old.setDatabaseName(dbPath);
        old.open();
        // Only the index, its triggers and its fill table go; history_entry keeps its rows, which
        // gives the next start something to index. `db` is still open but is not queried after
        // this.
        for (const char *drop : {"DROP TRIGGER history_entry_fts_insert", "DROP TRIGGER history_entry_fts_delete",
                                 "DROP TRIGGER history_entry_fts_update", "DROP TABLE history_entry_fts",
                                 "DROP TABLE history_entry_fts_fill"})
            QSqlQuery(old).exec(QString::fromLatin1(drop));
        old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    {
        HistoryDatabase updated(dbPath, images);
        QElapsedTimer timer;
        timer.start();
        updated.initialize();
        // Read while the timer runs on, so the seconds printed for the index are counted from
        // before initialize().
        const double opened = timer.nsecsElapsed() / 1e6;
        // No event loop runs in main(), so events for this thread are delivered only by the call
        // below. The wait gives up after ten minutes and the line is printed all the same: a
        // figure of about 600 s means the limit was reached.
        while (!updated.isTextIndexReady() && timer.elapsed() < 600000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        out << QStringLiteral("  first start after the update: initialize %1 ms, index of %2 rows filled %3 s later\n")
                   .arg(opened, 0, 'f', 2)
                   .arg(rows)
                   .arg(timer.elapsed() / 1000.0, 0, 'f', 2);
    }
    return 0;
}
