// A very long search text, as a user pastes it into the history browser's search field (up to
// the field's 32,767 characters): the time to build its full-text query, and the time of one
// search as the browser runs it (the first rows on the GUI thread, then the match list and the
// whole list on the pool), in a history of 2,000 captures with recognised text (another number
// as the first argument). The pasted text is Chinese prose, whose trigrams are nearly all
// distinct; one capture holds it. SQLite's LIKE takes patterns of up to 50,000 bytes, so the
// whole 32,767 characters (about 98,000 bytes of UTF-8) find nothing: 0 rows.
//
//   bench_history_long_search [rows]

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
#include <functional>
#include <vector>

namespace {

const char *const kWords[] = {
    "invoice", "total", "amount", "date", "customer", "order", "shipping", "address", "payment", "received",
    "error", "warning", "failed", "connection", "timeout", "server", "request", "response", "status", "OK",
    "meeting", "agenda", "project", "deadline", "review", "release", "version", "build", "test", "report",
    "发票", "金额", "合计", "日期", "客户", "订单", "地址", "付款", "已收到", "错误", "警告", "失败", "连接",
    "超时", "服务器", "请求", "状态", "会议", "议程", "项目", "截止", "评审", "发布", "版本", "测试", "报告"};

QString words(QRandomGenerator &rng, int length)
{
    QString text;
    while (text.size() < length) {
        text += QString::fromUtf8(kWords[rng.bounded(int(std::size(kWords)))]);
        text += rng.bounded(10) == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
        if (rng.bounded(4) == 0)
            text += QString::number(rng.bounded(100000));
    }
    return text.left(length);
}

// Pasted Chinese prose, as far as trigrams go: characters of a common range in no pattern,
// nearly every trigram a new one (the worst case for a query made of them).
QString prose(QRandomGenerator &rng, int length)
{
    QString text;
    while (text.size() < length)
        text += rng.bounded(12) == 0 ? QChar(0xFF0C) : QChar(0x4E00 + rng.bounded(3500));
    return text;
}

// Median and maximum of a few runs, in milliseconds.
QString timed(int runs, const std::function<qint64()> &run, qint64 *result)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        *result = run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return QStringLiteral("%1 ms / %2 ms").arg(times[times.size() / 2], 0, 'f', 2).arg(times.back(), 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    usePrivateProfile(dir);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rows = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 2000;
    const int runs = 5;

    const QString dbPath = dir.filePath(QStringLiteral("ScreenshotHistory/history.db"));
    HistoryDatabase db(dbPath, dir.filePath(QStringLiteral("ScreenshotHistory/images")));
    if (!db.initialize()) {
        out << "cannot open " << dbPath << "\n";
        return 1;
    }

    QRandomGenerator rng(20261216);
    const QString pasted = prose(rng, 32767);
    {
        QSqlDatabase fill = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        fill.setDatabaseName(dbPath);
        fill.open();
        fill.transaction();
        QSqlQuery insert(fill);
        insert.prepare(QStringLiteral(
            "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, ocr_text, sort_order, "
            "created_at) VALUES ('screenshot', 'image', ?, 1000, ?, ?, ?)"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < rows; ++i) {
            insert.addBindValue(dir.filePath(QStringLiteral("images/%1.png").arg(i)));
            insert.addBindValue(i == rows / 2 ? QStringLiteral("before ") + pasted + QStringLiteral(" after")
                                              : words(rng, rng.bounded(100, 1500)));
            insert.addBindValue(double(now - rows + i));
            insert.addBindValue(now - rows + i);
            insert.exec();
        }
        fill.commit();
        fill.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    QElapsedTimer wait;
    wait.start();
    while (!db.isTextIndexReady() && wait.elapsed() < 120000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    if (!db.isTextIndexReady()) {
        out << "the full-text index was not filled\n";
        return 1;
    }

    const QString type = QStringLiteral("screenshot");
    const QString all = QStringLiteral("all");
    out << rows << " captures; median / max of " << runs << " runs\n";
    for (const int length : {16000, 32767}) {
        const QString text = pasted.left(length).trimmed();
        qint64 result = 0;
        out << "search text of " << length << " characters:\n";
        out << "  textIndexQuery:                     "
            << timed(runs, [&] { return HistoryDatabase::textIndexQuery(text).size(); }, &result) << " ("
            << result << " characters of query)\n";
        out << "  first rows (GUI thread):            "
            << timed(runs, [&] { return db.queryFileRows(type, all, false, text, 0, 200).size(); }, &result) << " ("
            << result << " rows)\n";
        out << "  match list (pool):                  "
            << timed(runs, [&] { return db.searchOcrText(text).size(); }, &result) << " (" << result << " rows)\n";
        out << "  whole list (pool):                  "
            << timed(runs, [&] { return db.readAllFileRows(type, all, false, text).size(); }, &result) << " ("
            << result << " rows)\n";
        out << "  the three, one search:              " << timed(runs, [&] {
            return db.queryFileRows(type, all, false, text, 0, 200).size() + db.searchOcrText(text).size()
                   + db.readAllFileRows(type, all, false, text).size();
        }, &result) << "\n";
        out.flush();
    }
    return 0;
}
