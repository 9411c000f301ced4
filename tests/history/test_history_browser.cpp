// The history browser: thumbnail cache, preview placement, day groups, paging, filters and
// search, the card actions and the retention clean-up, over a seeded history database.
#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/browser/HistoryBrowserWindow.h"
#include "history/browser/HistoryListItemWidget.h"
#include "history/browser/MiddleElidedLabel.h"
#include "history/browser/ImagePreviewWindow.h"
#include "history/browser/ThumbnailCache.h"
#include "platform/DesktopFiles.h"
#include "support/DialogAnswerer.h"
#include "support/OpenboxSession.h"
#include "support/TestMain.h"
#include "viewer/ImageViewerWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using skarbo::test::DialogAnswerer;
using skarbo::test::SeenDialog;

// Gives the tests the window's private widgets and state through a plain pointer, so the window
// has to outlive the helper. The getters read the members at the moment of the call: after paging
// or filtering, ask again instead of keeping an old result. cards() returns a copy of the list,
// but the card pointers in it stay the window's own.
class HistoryBrowserTestAccess
{
public:
    explicit HistoryBrowserTestAccess(HistoryBrowserWindow *window) : w(window) {}
    QList<HistoryListItemWidget *> cards() const { return w->m_itemWidgets; }
    QString status() const { return w->m_statusLabel->text(); }
    // Null once nothing is left to load: the paging tests use a null pointer as the sign that the
    // last page has been reached, so check it before reading the text.
    QPushButton *loadMore() const { return w->m_loadMoreButton; }
    QComboBox *dateFilter() const { return w->m_dateFilterCombo; }
    QCheckBox *favoritesOnly() const { return w->m_favoritesOnlyCheck; }
    QLineEdit *searchEdit() const { return w->m_searchEdit; }
    QLabel *searchResult() const { return w->m_searchResultLabel; }
    QPushButton *clearSearch() const { return w->m_clearSearchButton; }
    // Cards made and the whole list counted.
    bool settled() const
    {
        // Pending cards need not be empty: a queue whose first entry has no group layout to go
        // into also counts as settled. The other three terms cover a scan that is due, a scan that
        // is running and a search that is running; with one of them left out, a test could read
        // the list or the counts too early.
        return (w->m_pendingCards.isEmpty() || !w->m_pendingCards.first().groupLayout) && !w->m_scanDue
               && !w->m_scanWatcher && !w->m_searchWatcher;
    }
    // Texts of the labels of the content, top to bottom: day headers and the empty state.
    QStringList contentTexts() const
    {
        QStringList texts;
        QWidget *content = w->m_contentWidget;
        for (int i = 0; i < w->m_contentLayout->count(); ++i) {
            QWidget *item = w->m_contentLayout->itemAt(i)->widget();
            // Spacers and nested layouts have no widget and give null here. A widget whose parent
            // is not the content widget is passed over too.
            if (!item || item->parentWidget() != content)
                continue;
            // A bare label gives its own text. Another widget gives the text of its first label,
            // provided that its layout has exactly two items and it holds no card; without that
            // condition the labels inside the cards would get into the list.
            if (auto *label = qobject_cast<QLabel *>(item))
                texts << label->text();
            else if (item->findChild<QLabel *>() && !item->findChild<HistoryListItemWidget *>()
                     && item->layout() && item->layout()->count() == 2)
                texts << item->findChild<QLabel *>()->text();
        }
        return texts;
    }
    void runRetention() { w->cleanExpiredFilesAsync(); }
    HistoryBrowserWindow *w;
};

// Hands out the inner widgets of one card. The tests click the real buttons and read the real
// labels, so they go through the same signal connections as a user does.
class HistoryCardTestAccess
{
public:
    static QLabel *dimension(HistoryListItemWidget *card) { return card->m_dimensionLabel; }
    static QLabel *thumbnail(HistoryListItemWidget *card) { return card->m_thumbnailLabel; }
    static QLabel *fileName(HistoryListItemWidget *card) { return card->m_fileNameLabel; }
    static QPushButton *favorite(HistoryListItemWidget *card) { return card->m_favoriteButton; }
    static QPushButton *copy(HistoryListItemWidget *card) { return card->m_copyButton; }
    static QPushButton *remove(HistoryListItemWidget *card) { return card->m_deleteButton; }
    static QPushButton *preview(HistoryListItemWidget *card) { return card->m_previewButton; }
};

namespace {

// In seconds, because created_at is filled from currentSecsSinceEpoch(). A row aged 8 days is
// dated 8 * 86400 = 691200 seconds back.
constexpr qint64 kDay = 86400;

// The suffix of the path picks the file format, and missing folders are made first. A failed
// QVERIFY in a helper returns from the helper alone: the test is marked as failed, yet the caller
// runs on.
void writeImage(const QString &path, QSize size, QColor color = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path));
}

void setModified(const QString &path, const QDateTime &time)
{
    // Setting a file time needs an open file. ReadWrite leaves the contents in place, where
    // WriteOnly would empty the image.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Must name the folder that ThumbnailCache itself uses: the tests put files here for the cache to
// clean up, and count the thumbnails it writes here.
QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails");
}

// A second connection to the history file, to shape rows as a test needs them.
class RawDb
{
public:
    // The connection name is fixed, so two RawDb objects must not be alive at once: adding "raw"
    // again would replace the first connection. The local handle ends with the constructor; later
    // uses look the connection up by name.
    RawDb()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(HistoryDatabase::instance()->databasePath());
        db.open();
    }
    ~RawDb()
    {
        // The handle is a temporary that is gone at the end of this statement, so none is left
        // when removeDatabase() runs, which warns about a connection still in use. Passing false
        // keeps the lookup from opening the connection again.
        QSqlDatabase::database(QStringLiteral("raw"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    void exec(const QString &sql, const QVariantList &values = {})
    {
        // The query lives just for this call and is finished before the destructor removes the
        // connection. Values are bound by position, so they must come in the order of the question
        // marks. A failing statement is reported with its SQL text.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("raw"), false));
        q.prepare(sql);
        for (const QVariant &value : values)
            q.addBindValue(value);
        QVERIFY2(q.exec(), qPrintable(sql));
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and init() and cleanup() around
// each data row as well as each plain test. The database, the configuration and the thumbnail
// cache are shared by the whole run: init() resets the rows, the images and the retention setting,
// but neither the cached thumbnails nor m_order.
class TestHistoryBrowser : public QObject
{
    Q_OBJECT

    QString m_images;
    // Grows over the whole run and is not reset by init(). A new row so gets a higher sort_order
    // than the rows added before it, and longListWithGoneFiles() works out the order of its first
    // row from it.
    int m_order = 0;

    // A history row for a new image file, created `ageDays` days ago; rows made later sort first.
    QString addEntry(const QString &name, qint64 ageDays = 0, bool favorite = false, const QString &ocr = QString(),
                     QSize size = QSize(40, 30))
    {
        const QString path = m_images + QLatin1Char('/') + name;
        writeImage(path, size);
        HistoryDatabase *db = HistoryDatabase::instance();
        // The row is inserted the way the program does it and reshaped afterwards through the raw
        // connection.
        db->insertScreenshot(path, QFileInfo(path).size(), size.width(), size.height(), ocr);
        // Rows made within one second share their sort order: give each its own.
        RawDb raw;
        // The first row of the run gets sort order 1.0, the next 2.0, and so on. The age changes
        // created_at alone; the file keeps the present as its modification time, which is why
        // ten-day-old rows still have files of today.
        raw.exec(QStringLiteral("UPDATE history_entry SET sort_order = ?, created_at = ? WHERE file_path = ?"),
                 {double(++m_order), QDateTime::currentSecsSinceEpoch() - ageDays * kDay, path});
        if (favorite)
            db->setFavorite(path, true);
        return path;
    }

    // Waits until the first page is made and the list is counted, so a test can check cards and
    // status straight away. QVERIFY returns without a value and cannot stand in a function that
    // returns one; a timeout therefore just warns, and the checks of the calling test fail
    // instead.
    std::unique_ptr<HistoryBrowserWindow> openBrowser()
    {
        auto window = std::make_unique<HistoryBrowserWindow>(m_images);
        window->show();
        HistoryBrowserTestAccess access(window.get());
        if (!QTest::qWaitFor([&] { return access.settled(); }, 30000))
            qWarning("cards not created in time");
        return window;
    }

private slots:
    void initTestCase()
    {
        m_images = HistoryDatabase::resolveImageFolder();
        QDir().mkpath(m_images);
        // Has to come before the first init(), which deletes from history_entry and so needs the
        // file and the table to exist.
        QVERIFY(HistoryDatabase::instance()->initialize());
    }

    void init()
    {
        {
            // The inner block closes the raw connection before the test begins, since addEntry()
            // opens one under the same name.
            RawDb raw;
            raw.exec(QStringLiteral("DELETE FROM history_entry"));
        }
        QDir(m_images).removeRecursively();
        QDir().mkpath(m_images);
        // Undoes the value that retention() stores. With 7 days left over, the ten-day-old rows of
        // filtersSearchAndEmptyStates() would be due for deletion.
        JsonConfigManager::instance()->setValue(QStringLiteral("history/retentionDays"), -1);
    }

    // Also runs after a test that failed halfway, so an answer it had prepared for a dialog cannot
    // go to a dialog of the next test.
    void cleanup() { DialogAnswerer::cancelPending(); }

    // Runs first: the first use of the cache schedules the removal of thumbnails older than
    // 30 days about a second later.
    void oldThumbnailsAreCleanedAfterFirstUse()
    {
        QDir().mkpath(cacheFolder());
        const QString old = cacheFolder() + QStringLiteral("/old.jpg");
        const QString young = cacheFolder() + QStringLiteral("/young.jpg");
        writeImage(old, QSize(4, 4));
        writeImage(young, QSize(4, 4));
        setModified(old, QDateTime::currentDateTime().addDays(-31));
        setModified(young, QDateTime::currentDateTime().addDays(-29));
        // The first call starts the countdown to the clean-up, so both files must be in place with
        // their dates set by now. A test that used the cache earlier in the run would use up this
        // first call.
        ThumbnailCache::instance();
        QTest::qWait(300);
        QVERIFY(QFileInfo::exists(old)); // not at once
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(old), 10000);
        // Checked once the old file is gone, which shows that the clean-up has run and passed over
        // a file of 29 days.
        QVERIFY(QFileInfo::exists(young));
    }

    void thumbnailCache_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("thumbnail");
        // The longer side becomes 600 and the other follows in proportion: 3000 x 2000 is scaled
        // by 0.2 to 600 x 400. Small images are scaled up by the same rule, so 100 x 50 times 6
        // gives 600 x 300.
        QTest::newRow("large, wider than high") << QSize(3000, 2000) << QSize(600, 400);
        QTest::newRow("small, enlarged") << QSize(100, 50) << QSize(600, 300);
    }

    void thumbnailCache()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, thumbnail);
        // A file of its own per row: a same-named file written within the same second as the
        // previous row's would share that row's cache entry.
        const QString path = m_images + QStringLiteral("/shot-%1x%2.png").arg(image.width()).arg(image.height());
        writeImage(path, image);
        const QFileInfo file(path);
        // Asked for before the thumbnail exists: the path follows from the image path, its
        // modification time and the size. load() below has to write to this very path, or the
        // reader finds no JPEG there.
        const QString cached = ThumbnailCache::instance()->thumbnailPath(path, file.lastModified(), 600);
        QVERIFY(QFileInfo(cached).fileName().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.jpg$"))));

        ThumbnailData data = ThumbnailCache::load(file);
        QCOMPARE(data.thumbnail.size(), thumbnail);
        // The size reported beside the thumbnail is that of the original, for example 3000 x 2000
        // with a thumbnail of 600 x 400.
        QCOMPARE(QSize(data.imageWidth, data.imageHeight), image);
        QImageReader reader(cached);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), thumbnail);

        // An unchanged file is served from the cache ...
        writeImage(cached, QSize(7, 5));
        // The 7 x 5 picture written over the cache file is a marker: this size can come back only
        // if load() read the cache and did not scale the image again.
        QCOMPARE(ThumbnailCache::load(QFileInfo(path)).thumbnail.size(), QSize(7, 5));
        // ... a touched one gets a new cache file beside the old.
        setModified(path, file.lastModified().addSecs(60));
        // QFileInfo remembers what it has read, so the older object still gives the old time. A
        // new one is needed to see the later date, which leads to another cache name and a real
        // thumbnail in place of the marker.
        const QFileInfo touched(path);
        const QString second = ThumbnailCache::instance()->thumbnailPath(path, touched.lastModified(), 600);
        QVERIFY(second != cached);
        QCOMPARE(ThumbnailCache::load(touched).thumbnail.size(), thumbnail);
        QVERIFY(QFileInfo::exists(second) && QFileInfo::exists(cached));
    }

    void cardLoadsItsThumbnailOnce()
    {
        const QString path = m_images + QStringLiteral("/card.png");
        writeImage(path, QSize(1200, 300));
        // Thumbnails of earlier tests would spoil the count of .jpg files further down. With the
        // folder gone, the load also has to make it again.
        QDir(cacheFolder()).removeRecursively();
        HistoryListItemWidget card(QFileInfo(path), 200, false);
        card.show();
        card.loadThumbnailAsync();
        card.loadThumbnailAsync(); // ignored while the first runs
        // The load ends through the event loop, which QTRY keeps running while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(card.isThumbnailLoaded(), 20000);
        QCOMPARE(HistoryCardTestAccess::dimension(&card)->text(), QStringLiteral("📐  大小: 1200 x 300"));
        // The card keeps the picture it shows, not the cached 600-pixel one.
        const QSize shown = HistoryCardTestAccess::thumbnail(&card)->pixmap().size();
        QVERIFY2(!shown.isEmpty() && shown.width() <= HistoryCardTestAccess::thumbnail(&card)->width()
                     && shown.height() <= HistoryCardTestAccess::thumbnail(&card)->height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QCOMPARE(QDir(cacheFolder()).entryList({QStringLiteral("*.jpg")}).size(), 1);

        // An unreadable file keeps its placeholder and is not tried again.
        const QString broken = m_images + QStringLiteral("/broken.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        HistoryListItemWidget bad(QFileInfo(broken), 200, false);
        bad.loadThumbnailAsync();
        // The flag turns true for a file that cannot be read as well: it says that the attempt is
        // over, not that there is a picture. The size label then still shows its loading text.
        QTRY_VERIFY_WITH_TIMEOUT(bad.isThumbnailLoaded(), 20000);
        QCOMPARE(HistoryCardTestAccess::dimension(&bad)->text(), QStringLiteral("📐  尺寸: 加载中..."));
    }

    // A name too long for the card is shortened in the middle on one line: its start and its
    // suffix stay, and the whole name is in the tool tip. A short one is shown whole.
    void fileNameIsElidedInTheMiddle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "a.png" << false;
        QTest::newRow("long") << "Skarbo_20260301_093000_scrolling_capture_of_a_long_page_0001.png" << true;
    }
    void fileNameIsElidedInTheMiddle()
    {
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        const QString path = m_images + QLatin1Char('/') + name;
        writeImage(path, QSize(20, 20));
        HistoryListItemWidget card(QFileInfo(path), 200, false);
        // The narrowest width a card may have, so the long name cannot fit while "a.png" still
        // does.
        card.resize(HistoryListItemWidget::minimumCardWidth(), 240);
        card.show();
        // The label has its final width once the card is laid out and shown; the text read before
        // that could be shortened for another width.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QLabel *label = HistoryCardTestAccess::fileName(&card);
        const QString shown = label->text();
        QCOMPARE(label->toolTip(), name);
        // Measures the text as displayed, icon and ellipsis included, against the room inside the
        // label.
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
        QVERIFY(label->height() < 2 * label->fontMetrics().height()); // one line
        if (!shortened) {
            QCOMPARE(shown, QStringLiteral("📄  ") + name);
            return;
        }
        // U+2026 is the single ellipsis character. It must stand after the beginning of the name,
        // and the two checks below ask for the icon with "Skarbo_2026" before it and "_0001.png"
        // at the end.
        const int ellipsis = shown.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0, qPrintable(shown));
        QVERIFY2(shown.startsWith(QStringLiteral("📄  Skarbo_2026")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("_0001.png")), qPrintable(shown));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("status");
        // Units go in steps of 1024: 1023 is still written in bytes, and 1536 / 1024 gives 1.5 KB.
        QTest::newRow("1023") << qint64(1023) << "1023 B" << "1023 B";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB" << "1.5 KB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.0 MB" << "1.0 MB";
        // MB is the largest unit, so 3 GiB reads 3 * 1024 = 3072.0 MB. The first factor is a
        // qint64 because the product, 3221225472, does not fit into a 32-bit int.
        QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3072.0 MB" << "3072.0 MB";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, card);
        QFETCH(QString, status);
        QCOMPARE(HistoryListItemWidget::sizeText(bytes), card);
        QCOMPARE(HistoryBrowserWindow::formatFileSize(bytes), status);
    }

    void previewPlacement_data()
    {
        QTest::addColumn<QPoint>("center");
        QTest::addColumn<QPoint>("expected");
        // The preview of 620 x 620 starts 120 pixels right of the centre and is centred on it
        // vertically: x = 500 + 120 = 620, y = 500 - 310 = 190.
        QTest::newRow("room to the right") << QPoint(500, 500) << QPoint(620, 190);
        // On the right it would end at 1500 + 120 + 620 = 2240, beyond the 1920 of the screen. It
        // goes to the other side with the same gap: 1500 - 120 - 620 = 760.
        QTest::newRow("right edge: to the left") << QPoint(1500, 500) << QPoint(760, 190);
        // Centred, it would reach from 690 to 1310. It is moved up until 10 pixels are left below
        // it; 1079 is QRect::bottom() of a screen 1080 high, as that is the last row inside, which
        // gives y = 449.
        QTest::newRow("bottom edge") << QPoint(500, 1000) << QPoint(620, 1079 - 620 - 10);
        // Centred, y would be 100 - 310 = -210, so it is held 10 pixels below the top edge.
        QTest::newRow("top edge") << QPoint(500, 100) << QPoint(620, 10);
        // Both corrections apply, independently of each other: x = 1800 - 120 - 620 = 1060 and y =
        // 449.
        QTest::newRow("right and bottom") << QPoint(1800, 1050) << QPoint(1060, 449);
    }

    void previewPlacement()
    {
        QFETCH(QPoint, center);
        QFETCH(QPoint, expected);
        QCOMPARE(ImagePreviewWindow::placement(center, QRect(0, 0, 1920, 1080), QSize(620, 620)), expected);
    }

    void previewShowsTheImageEnlarged()
    {
        const QString path = m_images + QStringLiteral("/small.png");
        writeImage(path, QSize(300, 200));
        ImagePreviewWindow preview;
        // The picture is enlarged to a longer side of 600, so 300 x 200 doubles to 600 x 400.
        QVERIFY(preview.showImage(path, QPoint(400, 400)));
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.imageLabel()->pixmap().size(), QSize(600, 400));
        // Hidden, it keeps no picture; the next hover loads the file again.
        preview.hide();
        QVERIFY(preview.imageLabel()->pixmap().isNull());
        QVERIFY(preview.showImage(path, QPoint(400, 400)));
        QCOMPARE(preview.imageLabel()->pixmap().size(), QSize(600, 400));
        // A window of its own that has not been shown yet, so the check below tells that a file
        // which fails to load returns false and does not bring the window up.
        ImagePreviewWindow none;
        QVERIFY(!none.showImage(m_images + QStringLiteral("/missing.png"), QPoint(400, 400)));
        QVERIFY(!none.isVisible());
    }

    // A panel holds the bottom of the screen under openbox, leaving the room of a 1366 x 768
    // screen, or less than the browser's minimum height: the browser opens with its frame,
    // bottom edge and resize grip inside the rest, as tall as the room allows.
    void frameFitsASmallScreen_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("768 px") << 768;
        QTest::newRow("below the minimum height") << 600;
    }

    void frameFitsASmallScreen()
    {
        QFETCH(int, room);
        // The frame and the reduced screen area both come from a window manager, so one has to run
        // for the length of this test.
        skarbo::test::OpenboxSession openbox;
        QVERIFY2(openbox.isReady(), "openbox did not start");
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect whole = screen->geometry();
        {
            QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
            // QRect::bottom() is the last row inside the rectangle, so starting 23 above it with a
            // height of 24 makes the panel end exactly at the screen's edge.
            panel.setGeometry(whole.left(), whole.bottom() - 23, 200, 24);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            // The twelve numbers are the widths reserved at the left, right, top and bottom,
            // followed by a start and an end for each of these edges. Just the bottom is used
            // here, over the whole width of the screen. On a screen 1080 high, a room of 768
            // reserves 312.
            const QString strut = QStringLiteral("0, 0, 0, %1, 0, 0, 0, 0, 0, 0, %2, %3")
                                      .arg(whole.height() - room)
                                      .arg(whole.left())
                                      .arg(whole.right());
            QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(panel.winId()),
                                                        QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                                                        QStringLiteral("32c"), QStringLiteral("-set"),
                                                        QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
            QTRY_COMPARE(screen->availableGeometry().height(), room);

            const auto window = openBrowser();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // The frame is added some time after the window is shown. Until then the outer and
            // inner rectangles have the same top, and the checks below would measure a window
            // without a frame.
            QTRY_VERIFY(window->frameGeometry().top() < window->geometry().top()); // framed
            QTRY_VERIFY2(screen->availableGeometry().contains(window->frameGeometry()),
                         qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                        .arg(window->frameGeometry().x())
                                        .arg(window->frameGeometry().y())
                                        .arg(window->frameGeometry().width())
                                        .arg(window->frameGeometry().height())));
            // What the frame adds to the height. With 30 pixels of it, a room of 768 leaves 738
            // for the window and a room of 600 leaves 570; 800 is the upper limit and is not
            // reached in either row.
            const int chrome = window->frameGeometry().height() - window->height();
            QCOMPARE(window->height(), std::min(800, room - chrome));
        }
        // The panel went away with the block above, and its reserved strip goes with it. Waiting
        // for the whole screen to be free again keeps this row from influencing the next test.
        QTRY_COMPARE(screen->availableGeometry(), whole);
    }

    // The browser opens wide enough for its cards: none is cut on the right.
    void cardsFitTheFirstWidth()
    {
        addEntry(QStringLiteral("wide.png"), 0, false, QString(), QSize(1600, 400));
        const auto window = openBrowser();
        HistoryBrowserTestAccess access(window.get());
        QCOMPARE(access.cards().size(), 1);
        const QScrollArea *scroll = window->findChild<QScrollArea *>();
        QVERIFY(scroll);
        HistoryListItemWidget *card = access.cards().first();
        // Both halves are needed: the content must not be wider than the view, and the card must
        // not have been squeezed below its minimum width to achieve that.
        QTRY_VERIFY2(scroll->widget()->width() <= scroll->viewport()->width()
                         && card->width() >= card->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("content %1 px in a %2 px view, card %3 px of %4")
                                    .arg(scroll->widget()->width())
                                    .arg(scroll->viewport()->width())
                                    .arg(card->width())
                                    .arg(card->minimumSizeHint().width())));
    }

    void groupsByLocalDay()
    {
        // Noon keeps the file times far from midnight, so a shift by whole days lands in the
        // middle of the intended day.
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        // The limits are the point of these rows: 2 and 7 days ago belong to the week, 8 days ago
        // to the older group, and a time in the future falls into the week as well. "today2" comes
        // last to show that a group keeps the order of the input.
        const QList<QPair<QString, int>> files{{"today", 0},  {"yesterday", -1}, {"days2", -2}, {"days7", -7},
                                               {"days8", -8}, {"tomorrow", 1},   {"today2", 0}};
        QList<QFileInfo> infos;
        for (const auto &[name, days] : files) {
            const QString path = m_images + QLatin1Char('/') + name + QStringLiteral(".png");
            writeImage(path, QSize(2, 2));
            setModified(path, noon.addDays(days));
            infos << QFileInfo(path);
        }
        // Grouping goes by the modification time of the files, not by a database row: this test
        // adds none.
        const auto groups = HistoryBrowserWindow::groupFilesByDate(infos);
        auto names = [&](const QString &group) {
            QStringList list;
            for (const QFileInfo &info : groups.value(group))
                list << info.baseName();
            return list;
        };
        QCOMPARE(names(QStringLiteral("今天")), (QStringList{"today", "today2"}));
        QCOMPARE(names(QStringLiteral("昨天")), QStringList{"yesterday"});
        QCOMPARE(names(QStringLiteral("本周")), (QStringList{"days2", "days7", "tomorrow"}));
        QCOMPARE(names(QStringLiteral("更早")), QStringList{"days8"});
    }

    // 250 captures: 100 shown, then 200, then all, each page in the database's order.
    void pagingByLoadMore()
    {
        qint64 total = 0;
        QStringList newestFirst;
        for (int i = 0; i < 250; ++i) {
            const QString path = addEntry(QStringLiteral("shot%1.png").arg(i, 3, 10, QLatin1Char('0')));
            total += QFileInfo(path).size();
            // Rows added later sort first, so the expected order is built from the front.
            newestFirst.prepend(QFileInfo(path).fileName());
        }
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        // Count and size cover the whole list from the start, while the part after the dash grows
        // with each page.
        const QString base = QStringLiteral("历史截图 (共 250 张，%1)").arg(HistoryBrowserWindow::formatFileSize(total));
        QCOMPARE(v.status(), base + QStringLiteral(" - 已显示最近 100 张"));
        QCOMPARE(v.cards().size(), 100);
        QVERIFY(v.loadMore());
        QCOMPARE(v.loadMore()->text(), QStringLiteral("📥 加载更多 (150 张)"));

        v.loadMore()->click();
        // Clicking starts a page whose cards are made through the event loop, hence the wait for
        // the count. The texts are compared after it.
        QTRY_COMPARE_WITH_TIMEOUT(v.cards().size(), 200, 30000);
        QCOMPARE(v.status(), base + QStringLiteral(" - 已显示最近 200 张"));
        QCOMPARE(v.loadMore()->text(), QStringLiteral("📥 加载更多 (50 张)"));
        v.loadMore()->click();
        QTRY_COMPARE_WITH_TIMEOUT(v.cards().size(), 250, 30000);
        QCOMPARE(v.status(), base + QStringLiteral(" - 已显示最近 250 张"));
        QVERIFY(!v.loadMore());

        QStringList shown;
        for (HistoryListItemWidget *card : v.cards())
            shown << card->fileInfo().fileName();
        QCOMPARE(shown, newestFirst);
        // Day headers are per page: three pages, three "今天" headers.
        QCOMPARE(v.contentTexts(), (QStringList{"  今天 (100 张)", "  今天 (100 张)", "  今天 (50 张)"}));
        // Only cards near the viewport got a thumbnail.
        QTRY_VERIFY(v.cards().first()->isThumbnailLoaded());
        // Looked at after the first card has its picture, so thumbnails are known to be loading by
        // now and the last card was passed over because it is out of view.
        QVERIFY(!v.cards().last()->isThumbnailLoaded());
    }

    // The window is painted with the cards it can show before the rest of the page is made, on
    // opening and again after a search is cleared; the page still fills in full.
    void firstCardsArePaintedBeforeTheWholePage()
    {
        // Half of the rows carry "odd" and half "even" as their recognised text, so a search for
        // one of them leaves 30 of the 60 cards.
        for (int i = 0; i < 60; ++i)
            addEntry(QStringLiteral("shot%1.png").arg(i, 2, 10, QLatin1Char('0')), 0, false,
                     i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        // Installed on the application, it sees the events of every widget and lets them through
        // by returning false. At the first paint of a card it notes how many cards exist and which
        // one is painted; setting cardsThen back to -1 makes it ready for another round.
        struct FirstPaint : QObject
        {
            HistoryBrowserWindow *window = nullptr;
            int cardsThen = -1;
            QString painted;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                auto *card = qobject_cast<HistoryListItemWidget *>(watched);
                if (event->type() == QEvent::Paint && card && cardsThen < 0) {
                    cardsThen = int(HistoryBrowserTestAccess(window).cards().size());
                    painted = card->fileInfo().fileName();
                }
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        // Not made through openBrowser(), which returns after the page is complete. The filter is
        // installed and knows the window before show(), so the first paint cannot be missed.
        auto window = std::make_unique<HistoryBrowserWindow>(m_images);
        HistoryBrowserTestAccess v(window.get());
        watch.window = window.get();
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(watch.cardsThen >= 0, 10000);
        // At least one card but fewer than half of the 60: more would mean that the painting had
        // waited for most of the page.
        QVERIFY2(watch.cardsThen > 0 && watch.cardsThen < 30, qPrintable(QString::number(watch.cardsThen)));
        QCOMPARE(watch.painted, QStringLiteral("shot59.png"));
        QTRY_VERIFY_WITH_TIMEOUT(v.settled(), 30000);
        QCOMPARE(v.cards().size(), 60);

        v.searchEdit()->setText(QStringLiteral("odd"));
        // Sends the line edit's signal by name, which runs the connected search without the window
        // needing the keyboard focus.
        QMetaObject::invokeMethod(v.searchEdit(), "returnPressed");
        // The number of cards is part of the condition, so the wait cannot end on the old list of
        // 60.
        QTRY_VERIFY_WITH_TIMEOUT(v.settled() && v.cards().size() == 30, 30000);
        // Must be set before the click, or the paint after it would be ignored.
        watch.cardsThen = -1;
        v.clearSearch()->click();
        QTRY_VERIFY_WITH_TIMEOUT(watch.cardsThen >= 0, 10000);
        QVERIFY2(watch.cardsThen > 0 && watch.cardsThen < 30, qPrintable(QString::number(watch.cardsThen)));
        QCOMPARE(watch.painted, QStringLiteral("shot59.png"));
        QTRY_VERIFY_WITH_TIMEOUT(v.settled() && v.cards().size() == 60, 30000);
        qApp->removeEventFilter(&watch);
    }

    // A list longer than the rows read at opening, whose newest files are gone and whose rows
    // share their times in tens: the first page and the later ones are the existing files in the
    // database's order, each once, and the counts are those of the whole list.
    void longListWithGoneFiles()
    {
        QStringList newestFirst;
        qint64 total = 0;
        {
            // The sort order that the first row added below will get; the update further down
            // subtracts it.
            const int firstOrder = m_order + 1;
            for (int i = 0; i < 350; ++i) {
                const QString path = addEntry(QStringLiteral("long%1.png").arg(i, 3, 10, QLatin1Char('0')));
                // The 150 newest rows, 200 to 349, lose their files but stay in the database. The
                // window has to read past all of them to find its first card.
                if (i >= 200) {
                    QFile::remove(path);
                    continue;
                }
                total += QFileInfo(path).size();
            }
            // Ten rows to a time; rows of one time come in the order they were added.
            RawDb raw;
            // Row i has the order firstOrder + i, so it gets i / 10 without the fraction: rows 50
            // to 59 all get 5.
            raw.exec(QStringLiteral("UPDATE history_entry SET sort_order = CAST((sort_order - ?) / 10 AS INTEGER)"),
                     {firstOrder});
            // Times 20 to 34 belong to the removed files, so the list begins at 19. Times run
            // downwards and the rows within one time upwards: long190 to long199, then long180 to
            // long189.
            for (int time = 19; time >= 0; --time) {
                for (int i = 0; i < 10; ++i)
                    newestFirst << QStringLiteral("long%1.png").arg(time * 10 + i, 3, 10, QLatin1Char('0'));
            }
        }
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        const QString size = HistoryBrowserWindow::formatFileSize(total);
        QCOMPARE(v.status(), QStringLiteral("历史截图 (共 200 张，%1) - 已显示最近 100 张").arg(size));
        QVERIFY(v.loadMore());
        QCOMPARE(v.loadMore()->text(), QStringLiteral("📥 加载更多 (100 张)"));
        v.loadMore()->click();
        QTRY_COMPARE_WITH_TIMEOUT(v.cards().size(), 200, 30000);
        QVERIFY(!v.loadMore());
        QStringList shown;
        for (HistoryListItemWidget *card : v.cards())
            shown << card->fileInfo().fileName();
        QCOMPARE(shown, newestFirst);

        // Filtered, the first number counts the rows of gone files too.
        v.dateFilter()->setCurrentIndex(v.dateFilter()->findData(QStringLiteral("today")));
        QTRY_VERIFY(v.settled());
        QCOMPARE(v.status(), QStringLiteral("历史截图 (共 350 张，筛选后 200 张，%1) - 已显示最近 100 张").arg(size));

        // A reload while the list is being counted: only the newer list shows.
        v.dateFilter()->setCurrentIndex(0);
        // Follows the change of the date filter without the event loop running in between, so the
        // second reload begins before the first can deliver. No row is a favourite, so cards or
        // counts of the earlier list would show up at once.
        v.favoritesOnly()->setChecked(true);
        QTRY_VERIFY(v.settled());
        QCOMPARE(v.status(), QStringLiteral("历史截图 (共 350 张，筛选后 0 张)"));
        QVERIFY(!v.loadMore());
        QCOMPARE(v.cards().size(), 0);
    }

    void filtersSearchAndEmptyStates()
    {
        qint64 favoriteSize = 0;
        for (int i = 0; i < 40; ++i) {
            const bool favorite = i % 13 == 0; // 0, 13, 26, 39
            // Rows 0 to 2 are of today and the others ten days old; 0, 13 and 26 are favourites,
            // and 39 is left unmarked. Row 5 is the one with text to search for.
            const QString path = addEntry(QStringLiteral("f%1.png").arg(i), i < 3 ? 0 : 10, favorite && i != 39,
                                          i == 5 ? QStringLiteral("Quarterly report draft") : QString());
            if (favorite && i != 39)
                favoriteSize += QFileInfo(path).size();
        }
        // A row whose file went away outside the program.
        QFile::remove(m_images + QStringLiteral("/f39.png"));

        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        // Unfiltered, the count is that of the existing files: 39 of the 40 rows.
        QVERIFY(v.status().startsWith(QStringLiteral("历史截图 (共 39 张，")));
        QCOMPARE(v.dateFilter()->currentData().toString(), QStringLiteral("all"));
        QVERIFY(!v.clearSearch()->isVisible() && !v.searchResult()->isVisible());

        v.favoritesOnly()->setChecked(true);
        QTRY_VERIFY(v.settled());
        QCOMPARE(v.status(), QStringLiteral("历史截图 (共 40 张，筛选后 3 张，%1)")
                                 .arg(HistoryBrowserWindow::formatFileSize(favoriteSize)));
        QTRY_COMPARE(v.cards().size(), 3);
        v.favoritesOnly()->setChecked(false);

        // Entries are found by the key stored with them, not by the text on display.
        v.dateFilter()->setCurrentIndex(v.dateFilter()->findData(QStringLiteral("today")));
        QTRY_COMPARE(v.cards().size(), 3);
        QVERIFY(v.status().startsWith(QStringLiteral("历史截图 (共 40 张，筛选后 3 张，")));
        v.favoritesOnly()->setChecked(true); // today's favourite: f0 only
        QTRY_COMPARE(v.cards().size(), 1);
        // No row is one day old, so the list becomes empty whatever the other filter says.
        v.dateFilter()->setCurrentIndex(v.dateFilter()->findData(QStringLiteral("yesterday")));
        QTRY_COMPARE(v.status(), QStringLiteral("历史截图 (共 40 张，筛选后 0 张)"));
        QCOMPARE(v.cards().size(), 0);
        // With both filters on, the hint about favourites wins over the one about the time range,
        // which appears once the favourites box is cleared.
        QCOMPARE(v.contentTexts(), QStringList{"★\n\n暂无收藏的截图\n\n点击卡片上的 ☆ 按钮收藏截图"});
        v.favoritesOnly()->setChecked(false);
        QTRY_COMPARE(v.contentTexts(), QStringList{"📷\n\n该时间段暂无截图\n\n可选择其他时间范围"});
        v.dateFilter()->setCurrentIndex(0);

        // A keyword with blanks around it is searched without them.
        v.searchEdit()->setText(QStringLiteral("  report "));
        // Setting the text does not search by itself; Return does. The result text then quotes the
        // keyword without the blanks.
        QTest::keyClick(v.searchEdit(), Qt::Key_Return);
        QTRY_COMPARE(v.cards().size(), 1);
        QCOMPARE(v.cards().first()->fileInfo().fileName(), QStringLiteral("f5.png"));
        QTRY_COMPARE(v.searchResult()->text(), QStringLiteral("🔍 找到 1 张包含 \"report\" 的截图"));
        QVERIFY(v.searchResult()->isVisible() && v.clearSearch()->isVisible());

        v.searchEdit()->setText(QStringLiteral("invoice"));
        QTest::keyClick(v.searchEdit(), Qt::Key_Return);
        QTRY_COMPARE(v.contentTexts(), QStringList{"🔍\n\n未找到包含 \"invoice\" 的截图\n\n请尝试其他关键词"});
        QTRY_COMPARE(v.searchResult()->text(), QStringLiteral("🔍 未找到包含 \"invoice\" 的截图"));

        // Emptying the field by hand ends the search.
        v.searchEdit()->clear();
        QTRY_COMPARE(v.cards().size(), 39);
        QVERIFY(!v.searchResult()->isVisible() && !v.clearSearch()->isVisible());
    }

    void cardActions()
    {
        const QString older = addEntry(QStringLiteral("older.png"), 0, false, QString(), QSize(64, 48));
        // The two images differ in size, so the clipboard checks can tell which card was copied.
        const QString newer = addEntry(QStringLiteral("newer.png"), 0, false, QString(), QSize(80, 60));
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        QCOMPARE(v.cards().size(), 2);
        HistoryListItemWidget *first = v.cards().at(0);
        QCOMPARE(first->fileInfo().absoluteFilePath(), newer);

        // Open: a maximised viewer that belongs to the browser.
        HistoryCardTestAccess::preview(first)->click();
        // Found as a child of the browser, which also means that the browser would delete it if it
        // were left open.
        auto *viewer = window->findChild<ImageViewerWindow *>();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->windowState() & Qt::WindowMaximized);
        delete viewer;

        // Copy: PNG bytes and the image.
        HistoryCardTestAccess::copy(first)->click();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("image/png")));
        QCOMPARE(QImage::fromData(data->data(QStringLiteral("image/png"))).size(), QSize(80, 60));
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(80, 60));
        // Another program gets the PNG from the X clipboard while this one serves it.
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
        // The wait must keep the event loop running: this process owns the clipboard and has to
        // answer the request of xclip. A blocking wait would leave both sides waiting for each
        // other until the time is up.
        QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 30000);
        QCOMPARE(QImage::fromData(xclip.readAllStandardOutput(), "PNG").size(), QSize(80, 60));

        // Favourite: stored at once.
        HistoryCardTestAccess::favorite(first)->click();
        QCOMPARE(HistoryCardTestAccess::favorite(first)->text(), QStringLiteral("★"));
        // Read from the database with the favourites filter on, so the star is known to be stored
        // and not merely drawn.
        QCOMPARE(HistoryDatabase::instance()->totalCount(QStringLiteral("screenshot"), QStringLiteral("all"), true,
                                                         QString()),
                 1);

        // Delete: No keeps everything; Yes removes file, row and card and lowers the count.
        SeenDialog asked;
        // The answer is prepared before the click because the click does not return while the
        // question is open.
        DialogAnswerer::answerMessageBox(QStringLiteral("No"), &asked);
        HistoryCardTestAccess::remove(first)->click();
        QCOMPARE(asked.title, QStringLiteral("确认删除"));
        QCOMPARE(asked.text, QStringLiteral("确定要删除这张截图吗？\nnewer.png"));
        QVERIFY(QFileInfo::exists(newer));
        QCOMPARE(v.cards().size(), 2);
        const QString before = v.status();
        DialogAnswerer::answerMessageBox(QStringLiteral("Yes"));
        HistoryCardTestAccess::remove(first)->click();
        QVERIFY(!QFileInfo::exists(newer));
        QCOMPARE(v.cards().size(), 1);
        QVERIFY2(before.startsWith(QStringLiteral("历史截图 (共 2 张，")), qPrintable(before));
        QVERIFY2(v.status().startsWith(QStringLiteral("历史截图 (共 1 张，")), qPrintable(v.status()));
        QCOMPARE(v.contentTexts(), QStringList{"  今天 (2 张)"}); // the header keeps its count
        QCOMPARE(HistoryDatabase::instance()->totalCount(QStringLiteral("screenshot"), QStringLiteral("all"), false,
                                                         QString()),
                 1);
        QVERIFY(QFileInfo::exists(older));
    }

    // The browser belongs to the main window, which is kept above other windows, and so is kept
    // above them too. The viewer it opens comes above it, keeps the keys, and stays a normal
    // window of its own: in the taskbar, not kept above others.
    void viewerComesAboveTheBrowser()
    {
        skarbo::test::OpenboxSession openbox;
        QVERIFY2(openbox.isReady(), "openbox did not start");
        addEntry(QStringLiteral("shown.png"), 0, false, QString(), QSize(64, 48));
        QWidget main(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        main.setGeometry(QGuiApplication::primaryScreen()->geometry().right() - 60, 300, 50, 200);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Owned by its parent and therefore not held in a unique_ptr: it is deleted together with
        // main at the end of the test.
        auto *window = new HistoryBrowserWindow(m_images, &main);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        HistoryBrowserTestAccess v(window);
        QTRY_COMPARE(v.cards().size(), 1);

        HistoryCardTestAccess::preview(v.cards().first())->click();
        auto *viewer = window->findChild<ImageViewerWindow *>();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // Writes a window number as xprop prints it, in hexadecimal with 0x in front, so that it
        // can be compared with its output.
        const auto id = [](const QWidget *w) { return QStringLiteral("0x%1").arg(w->winId(), 0, 16); };
        QCOMPARE(skarbo::test::windowProperty(viewer->winId(), "WM_TRANSIENT_FOR"),
                 QStringLiteral("WM_TRANSIENT_FOR(WINDOW): window id # ") + id(window));
        QCOMPARE(skarbo::test::windowProperty(viewer->winId(), "_NET_WM_WINDOW_TYPE"),
                 QStringLiteral("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL"));
        // The root window property lists the windows from the bottom up, so a later place means
        // higher on the screen. The text after the # is split into the single numbers. A viewer
        // that is not listed yet gives -1, which fails the comparison and makes the wait go on.
        const auto stacking = [] {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
            xprop.waitForFinished(5000);
            const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
            return out.mid(out.indexOf(QLatin1Char('#')) + 1).simplified().split(QStringLiteral(", "));
        };
        QTRY_VERIFY2(stacking().indexOf(id(viewer)) > stacking().indexOf(id(window)), qPrintable(stacking().join(' ')));
        QTRY_VERIFY(viewer->isActiveWindow());
        const QString state = skarbo::test::windowProperty(viewer->winId(), "_NET_WM_STATE");
        QVERIFY2(!state.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))
                     && !state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")),
                 qPrintable(state));
        delete viewer;
    }

    // A file the history may not delete (it lies outside the history folder) keeps its card.
    void failedDeleteKeepsTheCard()
    {
        QTemporaryDir outside;
        const QString path = outside.filePath(QStringLiteral("elsewhere.png"));
        writeImage(path, QSize(10, 10));
        HistoryDatabase::instance()->insertScreenshot(path, 1, 10, 10, QString());
        // Order 0 is below what addEntry() gives, so this row becomes the second card. The
        // temporary object closes its connection at the end of the statement, before addEntry()
        // opens another of the same name.
        RawDb().exec(QStringLiteral("UPDATE history_entry SET sort_order = 0 WHERE file_path = ?"), {path});
        addEntry(QStringLiteral("inside.png"));
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        QCOMPARE(v.cards().size(), 2);
        HistoryListItemWidget *card = v.cards().at(1);
        QCOMPARE(card->fileInfo().absoluteFilePath(), path);
        const QString status = v.status();
        DialogAnswerer::answerMessageBox(QStringLiteral("Yes"));
        SeenDialog failure;
        // Prepared as the second answer, after the Yes above: the confirmation comes first, then
        // the message that the deletion failed. Both have to be ready before the click.
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failure);
        HistoryCardTestAccess::remove(card)->click();
        QTRY_VERIFY(failure.shown);
        QCOMPARE(failure.title, QStringLiteral("删除失败"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(v.cards().size(), 2);
        QCOMPARE(v.status(), status);
    }

    void favouritesOnlyViewDropsAnUnmarkedCard()
    {
        addEntry(QStringLiteral("a.png"), 0, true);
        addEntry(QStringLiteral("b.png"), 0, true);
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        v.favoritesOnly()->setChecked(true);
        QTRY_COMPARE(v.cards().size(), 2);
        // The newest row comes first, so this takes the star off b.png and a.png is the card that
        // remains.
        HistoryCardTestAccess::favorite(v.cards().first())->click();
        QTRY_COMPARE(v.cards().size(), 1);
        QCOMPARE(v.cards().first()->fileInfo().fileName(), QStringLiteral("a.png"));
    }

    void contextMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("show in folder") << "📂 在文件夹中显示";
        QTest::newRow("copy path") << "📋 复制路径";
        QTest::newRow("open") << "🖼️ 打开预览";
    }

    void contextMenu()
    {
        QFETCH(QString, entry);
        const QString path = addEntry(QStringLiteral("menu.png"));
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        QStringList revealed;
        // Stands in for the desktop's file manager and notes the request. It refers to the local
        // list revealed, so it is taken out again below, before that list goes out of scope.
        DesktopFiles::setHandlerForTesting(
            [&](const QString &action, const QString &file) { revealed << action + QLatin1Char(':') + file; });
        QApplication::clipboard()->clear();
        // The press further down opens the menu and does not return until the menu closes. The
        // timer therefore has to be started first; it fires while the menu is open, picks the
        // entry by its text and confirms it with Return.
        QTimer::singleShot(100, [entry] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions()) {
                    if (action->text() == entry) {
                        menu->setActiveAction(action);
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                }
            }
        });
        // A right press on the information column, not on the thumbnail.
        HistoryListItemWidget *card = v.cards().first();
        QTest::mousePress(card, Qt::RightButton, {}, QPoint(30, 30));
        DesktopFiles::setHandlerForTesting(nullptr);
        if (entry.startsWith(QStringLiteral("📂")))
            QCOMPARE(revealed, QStringList{QStringLiteral("show:") + path});
        else if (entry.startsWith(QStringLiteral("📋")))
            QCOMPARE(QApplication::clipboard()->text(), path);
        else
            QVERIFY(window->findChild<ImageViewerWindow *>());
    }

    void retention_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("left");
        // In display order, newest row first. At 8 days old.png is past the limit of 7 and goes,
        // while the favourite of the same age stays.
        QTest::newRow("7 days") << QVariant(7) << QStringList{"young.png", "oldFavourite.png"};
        QTest::newRow("0: keep") << QVariant(0) << QStringList{"young.png", "oldFavourite.png", "old.png"};
        // Not a number: kept for ever, not for the 1 day that true converts to.
        QTest::newRow("true: keep") << QVariant(true) << QStringList{"young.png", "oldFavourite.png", "old.png"};
    }

    void retention()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, left);
        // Repeats the rule that the browser is expected to follow: a limit counts only if it is
        // stored as an integer. toInt() alone would turn true into 1.
        const int days = stored.typeId() == QMetaType::Int ? stored.toInt() : 0;
        const QString old = addEntry(QStringLiteral("old.png"), 8);
        addEntry(QStringLiteral("oldFavourite.png"), 8, true);
        addEntry(QStringLiteral("young.png"), 1);
        // Stored before the window opens. The test does not start the clean-up itself; the browser
        // does so on its own some time after opening.
        JsonConfigManager::instance()->setValue(QStringLiteral("history/retentionDays"), stored);
        auto window = openBrowser();
        HistoryBrowserTestAccess v(window.get());
        // Every row is still shown at first, so the deletion happens after the list has been built
        // and has to take the card away as well.
        QCOMPARE(v.cards().size(), 3);
        auto shown = [&] {
            QStringList names;
            for (HistoryListItemWidget *card : v.cards())
                names << card->fileInfo().fileName();
            return names;
        };
        if (days > 0) {
            QTRY_COMPARE_WITH_TIMEOUT(shown(), left, 30000);
            QVERIFY(!QFileInfo::exists(old));
        } else {
            // Nothing should happen here, so there is no change to wait for. The clean-up gets a
            // fixed time in which it could run before cards and file are checked.
            QTest::qWait(5500);
            QCOMPARE(shown(), left);
            QVERIFY(QFileInfo::exists(old));
        }
    }
};

// The test class with its Q_OBJECT is declared in this source file, so the generated moc code has
// to be included here, after the class.
SKARBO_TEST_MAIN(TestHistoryBrowser)
#include "test_history_browser.moc"
