// How many history images per second the OCR text index processes: rendered 1920x1080
// pages of text are written to a private history folder and queued, and the time from
// the first request to the end of the run is measured, once with the index's own waits
// (5 s before a run, 0.5 s between images) and once without them (recognition and
// storing alone). Usage: bench_ocr_index [images]

#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// renderPage picks from this table with a literal modulus of 6, so a phrase added or removed here
// needs that number changed too.
const char *const kPhrases[] = {
    "Quarterly report for the sales team", "会议记录：下周一上午十点讨论项目进度", "Invoice 20481 due on 2024-07-15",
    "请使用快捷键复制识别出的文字", "The build finished in 42 seconds", "用户反馈：界面清晰，响应速度快",
};

// Draws a page whose text depends only on the index: each row takes phrase (row + index) % 6, so
// page 1 has phrase 0 in its sixth row, and pages six apart read the same. Two columns of 15 rows
// give the 30 text lines reported in main.
QString renderPage(const QString &folder, int index)
{
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(40, 40, 40));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(24);
    p.setFont(font);
    // The last baseline lies at 80 + 14 * 64 = 976, inside the 1080 pixel height; more rows or a
    // wider pitch can push text off the page.
    for (int row = 0; row < 15; ++row) {
        const QString text = QString::fromUtf8(kPhrases[(row + index) % 6]) + QStringLiteral(" %1").arg(row + 1);
        p.drawText(80, 80 + row * 64, text);
        p.drawText(1000, 80 + row * 64, text);
    }
    p.end();
    const QString path = folder + QStringLiteral("/page_%1.png").arg(index, 3, 10, QLatin1Char('0'));
    img.save(path);
    return path;
}

// Returns the wall time in seconds from before the first request until queueCompleted ends the
// local event loop, so any wait before the run counts too.
double runQueue(OcrIndexManager *index, const QStringList &paths)
{
    QEventLoop loop;
    // Connected ahead of the requests so that the loop exists as a receiver before any work is
    // queued.
    const auto connection = QObject::connect(index, &OcrIndexManager::queueCompleted, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths)
        index->addToIndex(path, QString());
    loop.exec();
    QObject::disconnect(connection);
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    // These must be set before anything looks up a standard path, or the benchmark would work in
    // the user's own profile.
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, profile.path().toLocal8Bit());
    // The platform plugin is chosen while QApplication is constructed, so the default has to be in
    // place by then; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Text that is not a number parses as 0 and is raised to 1, which also keeps the divisions by
    // count valid.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    OcrEngine::setApplicationFolder(QCoreApplication::applicationDirPath());
    if (!OcrEngine::isAvailable() || !OcrEngine::instance()->initialize()) {
        std::fprintf(stderr, "OCR models not usable beside the executable\n");
        return 1;
    }
    HistoryDatabase::instance()->initialize();
    const QString folder = JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images");
    QDir().mkpath(folder);
    // Each run gets its own files, so the second does not meet paths the first has already
    // processed: with 10 images, pages 0 to 9 and then 10 to 19.
    QStringList first, second;
    for (int i = 0; i < count; ++i) {
        first << renderPage(folder, i);
        second << renderPage(folder, count + i);
    }
    // Rows for both runs are inserted up front, which keeps this work out of the measured times.
    for (const QString &path : first + second)
        HistoryDatabase::instance()->insertScreenshot(path, QFileInfo(path).size(), 1920, 1080, QString());

    double load[1] = {0.0};
    getloadavg(load, 1);
    std::printf("%d rendered 1920x1080 pages of 30 text lines per run, load average %.1f\n", count, load[0]);

    OcrIndexManager *index = OcrIndexManager::instance();
    index->setDelays(0, 0, 30000);
    const double bare = runQueue(index, first);
    std::printf("without the waits: %.2f s, %.2f images/s (%.0f ms per image)\n", bare, count / bare,
                1000.0 * bare / count);
    // Only the first two values differ from the earlier run, so the results differ by the waits.
    index->setDelays(5000, 500, 30000);
    const double paced = runQueue(index, second);
    std::printf("with the index's waits (5 s start, 0.5 s between): %.2f s, %.2f images/s\n", paced, count / paced);
    OcrEngine::destroyInstance();
    return 0;
}
