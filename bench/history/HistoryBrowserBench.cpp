// Fills a history of 10,000 captures with small image files and times what the user waits
// for in the history browser: from opening the window to its first 30 cards painted, from a
// search to its cards, from "load more" to the next page, and the making of one cached
// thumbnail from a 1920 x 1080 PNG.

#include "history/HistoryDatabase.h"
#include "history/browser/HistoryBrowserWindow.h"
#include "history/browser/HistoryListItemWidget.h"
#include "history/browser/ThumbnailCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const int kRows = 10000;
const int kRuns = 9;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fillHistory(const QString &folder)
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(HistoryDatabase::instance()->databasePath());
    db.open();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO history_entry (entry_type, file_path, sort_order, created_at, data_size, "
                             "ocr_text) VALUES ('screenshot', ?, ?, ?, ?, ?)"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < kRows; ++i) {
        const QString path = QStringLiteral("%1/shot%2.png").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        image.save(path);
        q.addBindValue(path);
        q.addBindValue(double(i));
        q.addBindValue(now - (kRows - i) * 60);
        q.addBindValue(QFileInfo(path).size());
        // One capture in 50 holds the searched word.
        q.addBindValue(i % 50 == 0 ? QStringLiteral("weekly invoice %1").arg(i) : QStringLiteral("notes %1").arg(i));
        q.exec();
    }
    db.commit();
    db.close();
}

int cardCount(QWidget *window)
{
    int visible = 0;
    for (HistoryListItemWidget *card : window->findChildren<HistoryListItemWidget *>())
        visible += card->isVisible() ? 1 : 0;
    return visible;
}

void waitForCards(QWidget *window, int count)
{
    while (cardCount(window) < count)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Cards with a thumbnail delivered.
int thumbnailsLoaded(QWidget *window)
{
    int loaded = 0;
    for (HistoryListItemWidget *card : window->findChildren<HistoryListItemWidget *>())
        loaded += card->isVisible() && card->isThumbnailLoaded() ? 1 : 0;
    return loaded;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QTextStream out(stdout);

    const QString folder = HistoryDatabase::resolveImageFolder();
    QDir().mkpath(folder);
    HistoryDatabase::instance()->initialize();
    fillHistory(folder);
    {
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }

    // Opening to the first 30 cards on screen (created and painted); then, in the same window,
    // the thumbnails of the cards in view, the next page after "load more", and a search.
    std::vector<double> constructed, firstCards, firstThumbnails, loadMore, search;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new HistoryBrowserWindow(folder);
        constructed.push_back(timer.nsecsElapsed() / 1e6);
        window->show();
        waitForCards(window, 30);
        window->grab(); // one full paint with the cards
        firstCards.push_back(timer.nsecsElapsed() / 1e6);
        while (thumbnailsLoaded(window) < 3)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        firstThumbnails.push_back(timer.nsecsElapsed() / 1e6);
        waitForCards(window, 100);

        QPushButton *more = nullptr;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text().startsWith(QStringLiteral("📥")))
                more = button;
        }
        timer.restart();
        more->click();
        waitForCards(window, 130);
        window->grab();
        loadMore.push_back(timer.nsecsElapsed() / 1e6);

        auto *edit = window->findChild<QLineEdit *>();
        edit->setText(QStringLiteral("invoice"));
        timer.restart();
        QMetaObject::invokeMethod(edit, "returnPressed");
        // The reload drops the old cards at once; the 200 matches come back 30 at a time.
        while (cardCount(window) < 30 || cardCount(window) > 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window->grab();
        search.push_back(timer.nsecsElapsed() / 1e6);
        delete window;
        QCoreApplication::processEvents();
    }

    // One thumbnail from a full-HD PNG, not cached yet.
    QImage screen(1920, 1080, QImage::Format_RGB32);
    {
        QPainter p(&screen);
        p.fillRect(screen.rect(), QColor(230, 233, 238));
        for (int i = 0; i < 60; ++i)
            p.fillRect(30 * i, 15 * i % 1000, 400, 60, QColor::fromHsv(i * 6 % 360, 120, 200));
        p.drawText(100, 100, QStringLiteral("Skarbo thumbnail benchmark"));
    }
    std::vector<double> thumbnails;
    for (int run = 0; run < kRuns; ++run) {
        const QString path = dir.filePath(QStringLiteral("screen%1.png").arg(run));
        screen.save(path);
        QElapsedTimer timer;
        timer.start();
        const ThumbnailData data = ThumbnailCache::load(QFileInfo(path));
        thumbnails.push_back(timer.nsecsElapsed() / 1e6);
        if (data.thumbnail.width() != 600)
            out << "unexpected thumbnail size\n";
    }

    out << "history browser, " << kRows << " captures, " << kRuns << " runs\n";
    out << "  open to first 30 cards painted: median " << median(firstCards) << " ms, max "
        << *std::max_element(firstCards.begin(), firstCards.end()) << " ms\n";
    out << "  of which the query and the layout of the page (constructor): median " << median(constructed) << " ms\n";
    out << "  open to the first 3 thumbnails shown (cache cold on run 1): median " << median(firstThumbnails)
        << " ms, max " << *std::max_element(firstThumbnails.begin(), firstThumbnails.end()) << " ms\n";
    out << "  load more to the first 30 new cards painted: median " << median(loadMore) << " ms, max "
        << *std::max_element(loadMore.begin(), loadMore.end()) << " ms\n";
    out << "  search over " << kRows << " texts to the first 30 found cards painted: median " << median(search)
        << " ms, max " << *std::max_element(search.begin(), search.end()) << " ms\n";
    out << "  one thumbnail from a 1920x1080 PNG (decode, scale, JPEG write): median " << median(thumbnails)
        << " ms, max " << *std::max_element(thumbnails.begin(), thumbnails.end()) << " ms\n";
    return 0;
}
