// The history browser at a user's scale: histories of 1,000, 10,000 and 50,000 captures in the
// program's own schema (real small PNGs whose modification times follow their capture times,
// recognised text in every row), built once into a fixture folder and reused by later runs.
//
// In this process (the default): for each history size a child process of this benchmark opens
// the browser window several times and reports the time from the constructor to the first card
// painted and to the first 30 cards painted, to the first thumbnails, from "load more" to the
// next cards, from a search to its cards and from clearing it to the first cards again, and the
// process's resident memory before opening, after opening, after three "load more" and 10 s
// after closing.
//
// From outside (--outside): the real program (<folder of this executable>/skarbo, or the
// --program given; several are measured in interleaved rounds) as a fresh instance in a private
// profile whose history database is a copy of the fixture's, on a private Xvfb with a tray of the
// benchmark's own and no window manager. Per instance: the tray menu opened with a right click,
// Down, Right and Return on "快速浏览", and the time from Return to the browser's map and to its
// first cards painted (white card pixels in the scroll area); the program's VmRSS before
// opening, after opening, after three "load more" (the scroll bar dragged to its end, the button
// clicked) and 10 s after Esc closed the window. Opening waits BENCH_SETTLE_MS (16000) after the
// tray icon, then for the program to idle: past the start-up's delayed work. BENCH_SNAPSHOTS
// names a folder for screenshots and memory maps of the steps; with BENCH_GDB_TRIM set, gdb
// calls malloc_trim(0) in the program after the last figure and the memory left is printed
// (what of it was free memory kept by the allocator).
//
//   bench_history_browser [--rows 1000,10000,50000] [--runs N] [--fixture DIR] [--outside]
//                         [--program PATH]...
//
// The fixture folder defaults to $TMPDIR/skarbo-history-bench (about 10 MB per 1,000 captures);
// it is kept for the next run: remove it when done. BENCH_DISPLAY picks the X display number of
// the outside runs. Run pinned to two cores, e.g.
//   taskset -c 2,3 build/bin/bench_history_browser --outside --runs 5

#include "history/HistoryDatabase.h"
#include "history/browser/HistoryBrowserWindow.h"
#include "history/browser/HistoryListItemWidget.h"
#include "history/browser/ThumbnailCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

// X11 headers (through these two) only after the Qt ones: they define None, Bool, KeyPress...
#include "OutsideProbe.h"
#include "TrayHost.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr qint64 kCaptureSpacingSecs = 311; // 50,000 captures span six months
const char *const kSearchWord = "invoice";  // in one capture of 50

struct Options
{
    QList<int> rows{1000, 10000, 50000};
    int runs = 5;
    QString fixtureRoot;
    bool outside = false;
    QStringList programs;
};

// ---------------------------------------------------------------------------------------------
// The fixture

QString ocrText(std::mt19937 &random, int index)
{
    static const char *const words[] = {"window", "report",  "settings", "file",    "edit",   "view",    "help",
                                        "search", "message", "project",  "status",  "build",  "update",  "server",
                                        "table",  "chart",   "total",    "account", "number", "date",    "name",
                                        "open",   "close",   "save",     "export",  "filter", "summary", "notes",
                                        "截图",   "设置",    "文件",     "历史",    "搜索",   "编辑",    "窗口"};
    QString text = QStringLiteral("the ");
    if (index % 50 == 0)
        text += QString::fromLatin1(kSearchWord) + QLatin1Char(' ');
    // About 600 characters, as a screenful of recognised text.
    while (text.size() < 600) {
        text += QString::fromUtf8(words[random() % (sizeof(words) / sizeof(words[0]))]);
        text += random() % 9 == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return text;
}

// A small screenshot-like picture: a title bar, coloured panels and a band of noise.
QImage fixtureImage(std::mt19937 &random, int index)
{
    QImage image(240, 150, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 241));
    const QColor accent = QColor::fromHsv(index * 37 % 360, 140, 200);
    for (int y = 0; y < 150; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < 240; ++x) {
            if (y < 18)
                line[x] = accent.rgb();
            else if (x > 20 && x < 110 && y > 30 && y < 130)
                line[x] = qRgb(250, 250, 250);
            else if (y > 60 && y < 80)
                line[x] = qRgb(int(random() & 63) + 150, int(random() & 63) + 150, int(random() & 63) + 150);
        }
    }
    return image;
}

bool setModified(const QString &path, qint64 secs)
{
    const timeval times[2] = {{time_t(secs), 0}, {time_t(secs), 0}};
    return utimes(QFile::encodeName(path).constData(), times) == 0;
}

// The history of `rows` captures in `dir`: "images/" and "history.db" (schema of the program,
// write-ahead log folded into the file). A folder left half-built is built again.
bool ensureFixture(const QString &dir, int rows)
{
    if (QFile::exists(dir + QStringLiteral("/complete")))
        return true;
    std::printf("building the fixture of %d captures in %s ...\n", rows, qPrintable(dir));
    std::fflush(stdout);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir + QStringLiteral("/images"));
    QDir().mkpath(dir + QStringLiteral("/no-legacy-images"));
    const QString dbPath = dir + QStringLiteral("/history.db");
    {
        HistoryDatabase schema(dbPath, dir + QStringLiteral("/no-legacy-images"));
        if (!schema.initialize())
            return false;
    }
    const QString connection = QStringLiteral("fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbPath);
        if (!db.open())
            return false;
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO history_entry (entry_type, content_type, file_path, data_size, "
                                 "image_width, image_height, ocr_text, sort_order, created_at) VALUES ('screenshot', "
                                 "'image', ?, ?, 240, 150, ?, ?, ?)"));
        std::mt19937 random(77);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < rows; ++i) {
            // Row 0 is the oldest capture; the newest was taken a minute ago.
            const qint64 created = now - 60 - qint64(rows - 1 - i) * kCaptureSpacingSecs;
            const QString path = QStringLiteral("%1/images/Screenshot_%2.png")
                                     .arg(dir, QDateTime::fromSecsSinceEpoch(created).toString(QStringLiteral("yyyyMMdd_HHmmss")));
            if (!fixtureImage(random, i).save(path) || !setModified(path, created))
                return false;
            q.addBindValue(path);
            q.addBindValue(QFileInfo(path).size());
            q.addBindValue(ocrText(random, i));
            q.addBindValue(double(created));
            q.addBindValue(created);
            if (!q.exec())
                return false;
        }
        db.commit();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QFile marker(dir + QStringLiteral("/complete"));
    return marker.open(QIODevice::WriteOnly);
}

bool copyDatabase(const QString &fixtureDir, const QString &historyFolder)
{
    QDir().mkpath(historyFolder + QStringLiteral("/images"));
    const QString target = historyFolder + QStringLiteral("/history.db");
    QFile::remove(target);
    return QFile::copy(fixtureDir + QStringLiteral("/history.db"), target);
}

// Resident memory of a process in MB (VmRSS), -1 when it cannot be read.
double residentMb(qint64 pid)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

QString figures(const std::vector<double> &v, const char *unit, int decimals = 0)
{
    if (v.empty())
        return QStringLiteral("(none)");
    QStringList each;
    for (double x : v)
        each << QString::number(x, 'f', decimals);
    return QStringLiteral("median %1 %2  [%3]").arg(Outside::median(v), 0, 'f', decimals).arg(QLatin1String(unit), each.join(QLatin1Char(' ')));
}

// ---------------------------------------------------------------------------------------------
// In this process

int visibleCards(QWidget *window)
{
    int visible = 0;
    for (HistoryListItemWidget *card : window->findChildren<HistoryListItemWidget *>())
        visible += card->isVisible() ? 1 : 0;
    return visible;
}

// When a card was first painted on the window after arm(): the user's first sight of the list
// (the cards in view are painted in that same pass), where the "30 cards" figures add the
// cards below the view and one more full render of the window.
class CardPaintWatch : public QObject
{
public:
    void arm()
    {
        m_timer.start();
        m_firstMs = -1;
    }
    bool painted() const { return m_firstMs >= 0; }
    double firstMs() const { return m_firstMs; }
    // The benchmark's own renders of the window are not the user's sight of it.
    void grab(QWidget *window)
    {
        m_grabbing = true;
        window->grab();
        m_grabbing = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_firstMs < 0 && !m_grabbing && m_timer.isValid()
            && qobject_cast<HistoryListItemWidget *>(watched))
            m_firstMs = m_timer.nsecsElapsed() / 1e6;
        return false;
    }

private:
    QElapsedTimer m_timer;
    double m_firstMs = -1;
    bool m_grabbing = false;
};

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int thumbnailsLoaded(QWidget *window)
{
    int loaded = 0;
    for (HistoryListItemWidget *card : window->findChildren<HistoryListItemWidget *>())
        loaded += card->isVisible() && card->isThumbnailLoaded() ? 1 : 0;
    return loaded;
}

QPushButton *loadMoreButton(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text().startsWith(QStringLiteral("📥")))
            return button;
    }
    return nullptr;
}

int runInProcess(int argc, char **argv, const Options &options, int rows)
{
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", profile.filePath(QStringLiteral("cache")).toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    const QString fixture = options.fixtureRoot + QLatin1Char('/') + QString::number(rows);
    const QString historyFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/ScreenshotHistory");
    if (!copyDatabase(fixture, historyFolder) || !HistoryDatabase::instance()->initialize()) {
        std::fprintf(stderr, "could not open the history of %d captures\n", rows);
        return 1;
    }
    const QString folder = HistoryDatabase::resolveImageFolder();

    std::vector<double> constructed, firstCards, firstThumbnails, loadMore, search, cleared;
    std::vector<double> firstPaint, searchPaint, clearedPaint;
    std::vector<double> rssBefore, rssOpen, rssMore, rssClosed;
    CardPaintWatch paints;
    qApp->installEventFilter(&paints);
    for (int run = 0; run < options.runs; ++run) {
        settle(300);
        rssBefore.push_back(residentMb(0));
        QElapsedTimer timer;
        timer.start();
        paints.arm();
        auto *window = new HistoryBrowserWindow(folder);
        window->setAttribute(Qt::WA_DeleteOnClose);
        constructed.push_back(timer.nsecsElapsed() / 1e6);
        window->show();
        waitUntil([&] { return visibleCards(window) >= std::min(30, rows); });
        paints.grab(window); // one full paint with the cards
        firstCards.push_back(timer.nsecsElapsed() / 1e6);
        waitUntil([&] { return paints.painted(); });
        firstPaint.push_back(paints.firstMs());
        waitUntil([&] { return thumbnailsLoaded(window) >= 3; });
        firstThumbnails.push_back(timer.nsecsElapsed() / 1e6);
        waitUntil([&] { return visibleCards(window) >= std::min(100, rows) && loadMoreButton(window); }, 20000);
        settle(1000);
        rssOpen.push_back(residentMb(0));

        // Three pages more, each scrolled to its end so that its thumbnails load as the user's
        // would on the way down.
        for (int page = 0; page < 3; ++page) {
            QPushButton *more = loadMoreButton(window);
            if (!more)
                break;
            const int before = visibleCards(window);
            timer.restart();
            more->click();
            waitUntil([&] { return visibleCards(window) >= before + std::min(30, rows - before); });
            window->grab();
            if (page == 0)
                loadMore.push_back(timer.nsecsElapsed() / 1e6);
            waitUntil([&] { return visibleCards(window) >= std::min(before + 100, rows); });
            QScrollBar *bar = window->findChild<QScrollArea *>()->verticalScrollBar();
            for (int y = bar->value(); y <= bar->maximum(); y += 400) {
                bar->setValue(y);
                settle(30);
            }
            bar->setValue(bar->maximum());
            settle(500);
        }
        rssMore.push_back(residentMb(0));

        auto *edit = window->findChild<QLineEdit *>();
        // BENCH_SEARCH_WORD searches another word (for example "the", which every capture holds).
        const QString word = qEnvironmentVariableIsSet("BENCH_SEARCH_WORD")
                                 ? qEnvironmentVariable("BENCH_SEARCH_WORD")
                                 : QString::fromLatin1(kSearchWord);
        const int expected = word == QLatin1String(kSearchWord) ? std::min(30, rows / 50) : 30;
        edit->setText(word);
        settle(300);
        timer.restart();
        paints.arm();
        QMetaObject::invokeMethod(edit, "returnPressed");
        // The reload drops the old cards at once; the matches come back 30 at a time.
        waitUntil([&] {
            const int n = visibleCards(window);
            return n >= expected && n <= 100;
        });
        paints.grab(window);
        search.push_back(timer.nsecsElapsed() / 1e6);
        waitUntil([&] { return paints.painted(); });
        searchPaint.push_back(paints.firstMs());

        // The 清除 button: the whole history again, from its newest capture.
        QPushButton *clear = nullptr;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            clear = button->text() == QStringLiteral("清除") ? button : clear;
        if (!clear) {
            std::fprintf(stderr, "no 清除 button\n");
            return 1;
        }
        settle(300);
        timer.restart();
        paints.arm();
        clear->click();
        waitUntil([&] { return edit->text().isEmpty() && visibleCards(window) >= std::min(30, rows); });
        paints.grab(window);
        cleared.push_back(timer.nsecsElapsed() / 1e6);
        waitUntil([&] { return paints.painted(); });
        clearedPaint.push_back(paints.firstMs());

        window->close();
        settle(10000);
        rssClosed.push_back(residentMb(0));
    }

    std::printf("history browser in this process, %d captures, %d runs (median [each])\n", rows, options.runs);
    std::printf("  constructor (query and page layout):  %s\n", qPrintable(figures(constructed, "ms", 1)));
    std::printf("  open to the first card painted:       %s\n", qPrintable(figures(firstPaint, "ms", 1)));
    std::printf("  open to first 30 cards painted:       %s\n", qPrintable(figures(firstCards, "ms", 1)));
    std::printf("  open to first 3 thumbnails shown:     %s\n", qPrintable(figures(firstThumbnails, "ms", 1)));
    std::printf("  load more to 30 new cards painted:    %s\n", qPrintable(figures(loadMore, "ms", 1)));
    std::printf("  search to its first card painted:     %s\n", qPrintable(figures(searchPaint, "ms", 1)));
    std::printf("  search to its first 30 cards painted: %s\n", qPrintable(figures(search, "ms", 1)));
    std::printf("  clearing it to the first card painted:%s\n", qPrintable(figures(clearedPaint, "ms", 1)));
    std::printf("  clearing it to 30 cards painted:      %s\n", qPrintable(figures(cleared, "ms", 1)));
    std::printf("  RSS before opening:                   %s\n", qPrintable(figures(rssBefore, "MB")));
    std::printf("  RSS after opening:                    %s\n", qPrintable(figures(rssOpen, "MB")));
    std::printf("  RSS after three load more:            %s\n", qPrintable(figures(rssMore, "MB")));
    std::printf("  RSS 10 s after closing:               %s\n", qPrintable(figures(rssClosed, "MB")));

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
    for (int run = 0; run < 5; ++run) {
        const QString path = profile.filePath(QStringLiteral("screen%1.png").arg(run));
        screen.save(path);
        QElapsedTimer timer;
        timer.start();
        const ThumbnailData data = ThumbnailCache::load(QFileInfo(path));
        thumbnails.push_back(timer.nsecsElapsed() / 1e6);
        if (data.thumbnail.isNull())
            std::printf("  no thumbnail made\n");
    }
    std::printf("  one thumbnail from a 1920x1080 PNG:   %s\n", qPrintable(figures(thumbnails, "ms", 1)));
    std::fflush(stdout);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// From outside

using namespace Outside;

// User plus system ticks of a process.
long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong(); // fields 14 and 15
}

// Waits until the program has been idle (under 3 ticks in a second) for a second.
void waitIdle(qint64 pid, double timeoutMs)
{
    const double t0 = nowMs();
    long last = cpuTicks(pid);
    while (nowMs() - t0 < timeoutMs) {
        QThread::msleep(1000);
        const long now = cpuTicks(pid);
        if (now < 0 || now - last < 3)
            return;
        last = now;
    }
}

void moveTo(Display *display, const QPoint &at)
{
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XFlush(display);
}

int countNear(const std::vector<Rgb> &colours, const Rgb &to, int tolerance)
{
    int n = 0;
    for (const Rgb &c : colours)
        n += c.near(to, tolerance) ? 1 : 0;
    return n;
}

std::vector<QPoint> column(int x, int fromY, int toY)
{
    std::vector<QPoint> points;
    const int step = fromY <= toY ? 1 : -1;
    for (int y = fromY; y != toY + step; y += step)
        points.emplace_back(x, y);
    return points;
}

// The whole screen into BENCH_SNAPSHOTS/<name>.png when that folder is set: what the
// benchmark saw at each step.
void snapshot(Display *display, const QString &name)
{
    const QString folder = qEnvironmentVariable("BENCH_SNAPSHOTS");
    if (folder.isEmpty())
        return;
    XImage *shot = XGetImage(display, DefaultRootWindow(display), 0, 0, kScreenWidth, kScreenHeight, AllPlanes, ZPixmap);
    if (!shot)
        return;
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    for (int y = 0; y < kScreenHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kScreenWidth; ++x)
            line[x] = QRgb(XGetPixel(shot, x, y)) | 0xff000000u;
    }
    XDestroyImage(shot);
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The program's memory map into BENCH_SNAPSHOTS/<name>.smaps, likewise.
void memoryMap(qint64 pid, const QString &name)
{
    const QString folder = qEnvironmentVariable("BENCH_SNAPSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile in(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile out(folder + QLatin1Char('/') + name + QStringLiteral(".smaps"));
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

struct OutsideRun
{
    double mapped = -1;
    double cards = -1;
    double rss[4] = {-1, -1, -1, -1}; // before, opened, three more, 10 s after closing
    int pagesLoaded = 0;
};

// Light theme: white cards on a grey content area, a grey scroll bar handle.
const Rgb kCardWhite{255, 255, 255};
const Rgb kContentGrey{0xe8, 0xea, 0xed};
const Rgb kHandle{0xb0, 0xb5, 0xbe};

OutsideRun runOutside(PrivateServer &server, TrayHost &tray, const QString &program, const QString &fixture)
{
    OutsideRun r;
    Display *display = server.display();
    MapWatch maps(display);
    const Rgb stripColour = Rgb::fromPixel(TrayHost::kStripColour);
    tray.clear();
    const auto pump = [&] { return maps.drain([&](const XEvent &e) { tray.handle(e); }); };

    ProgramRun run(program, server.name());
    const QString historyFolder =
        run.profilePath() + QStringLiteral("/XDG_DATA_HOME/Skarbo Team/Skarbo/ScreenshotHistory");
    if (!copyDatabase(fixture, historyFolder)) {
        std::fprintf(stderr, "could not copy the history into the profile\n");
        return r;
    }
    if (run.start({}) < 0)
        return r;
    const double iconAt = waitFor(60000, [&] {
        pump();
        const QRect icon = tray.iconRect();
        if (icon.isNull())
            return !run.running();
        return countNear(sampleRoot(display, gridIn(icon, 6, 6, 3)), stripColour, 8) < 28 || !run.running();
    });
    if (iconAt < 0 || !run.running()) {
        run.keepProfile();
        std::fprintf(stderr, "no tray icon (log %s)\n", qPrintable(run.logPath()));
        return r;
    }
    // Past the start-up's delayed work (the recognition engine warms up 12 s after start).
    const int settleMs = qEnvironmentVariableIsSet("BENCH_SETTLE_MS") ? qEnvironmentVariableIntValue("BENCH_SETTLE_MS") : 16000;
    QThread::msleep(ulong(std::max(0, settleMs)));
    waitIdle(run.pid(), 60000);
    r.rss[0] = residentMb(run.pid());
    memoryMap(run.pid(), QStringLiteral("before"));

    const KeyCode down = XKeysymToKeycode(display, XK_Down);
    const KeyCode right = XKeysymToKeycode(display, XK_Right);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    const KeyCode esc = XKeysymToKeycode(display, XK_Escape);
    pump();
    clickAt(display, tray.iconRect().center(), 3);
    int menus = 0;
    if (waitFor(5000, [&] {
            for (const MapWatch::Mapped &m : pump())
                menus += m.overrideRedirect ? 1 : 0;
            return menus > 0;
        }) < 0) {
        std::fprintf(stderr, "the tray menu did not open\n");
        return r;
    }
    // The pointer leaves the menu, so that only the keys choose its entry.
    moveTo(display, QPoint(kScreenWidth / 2, kScreenHeight - 60));
    QThread::msleep(150);
    tapKey(display, down);
    QThread::msleep(100);
    tapKey(display, right);
    if (waitFor(3000, [&] {
            for (const MapWatch::Mapped &m : pump())
                menus += m.overrideRedirect ? 1 : 0;
            return menus > 1;
        }) < 0) {
        std::fprintf(stderr, "the history submenu did not open\n");
        return r;
    }
    QThread::msleep(250);
    pump();
    const double clicked = nowMs();
    tapKey(display, enter);

    QRect window;
    Window windowId = 0;
    const double cardsAt = waitFor(20000, [&] {
        for (const MapWatch::Mapped &m : pump()) {
            if (window.isNull() && !m.overrideRedirect && m.geometry.width() >= 400 && m.geometry.height() >= 600) {
                window = m.geometry.intersected(QRect(0, 0, kScreenWidth, kScreenHeight));
                windowId = m.window;
                r.mapped = m.at - clicked;
            }
        }
        if (window.isNull())
            return false;
        // The scroll area, below the status and search rows.
        const QRect area = window.adjusted(40, 160, -40, -30);
        return countNear(sampleRoot(display, gridIn(area, 12, 16, 0)), kCardWhite, 2) >= 192 / 5;
    });
    if (cardsAt < 0) {
        run.keepProfile();
        std::fprintf(stderr, "no cards painted (%s; log %s)\n", window.isNull() ? "no window" : "window mapped",
                     qPrintable(run.logPath()));
        return r;
    }
    r.cards = cardsAt - clicked;
    // The pointer rests over the window (without a window manager the keyboard follows it).
    moveTo(display, QPoint(window.center().x(), window.top() + 60));
    QThread::msleep(2000);
    waitIdle(run.pid(), 30000);
    r.rss[1] = residentMb(run.pid());
    snapshot(display, QStringLiteral("opened"));
    memoryMap(run.pid(), QStringLiteral("opened"));

    // Three "load more": the scroll bar's handle dragged to the end, then the button at the
    // bottom of the content clicked.
    const int barX = window.right() - 10 - 5;
    for (int page = 0; page < 3; ++page) {
        const std::vector<QPoint> bar = column(barX, window.top() + 90, window.bottom() - 12);
        const std::vector<Rgb> colours = sampleRoot(display, bar);
        int handleTop = -1, handleBottom = -1;
        for (size_t i = 0; i < colours.size(); ++i) {
            if (colours[i].near(kHandle, 10)) {
                if (handleTop < 0)
                    handleTop = bar[i].y();
                handleBottom = bar[i].y();
            }
        }
        if (handleTop < 0) {
            std::fprintf(stderr, "no scroll bar handle found\n");
            break;
        }
        const int grabY = (handleTop + handleBottom) / 2;
        moveTo(display, QPoint(barX, grabY));
        QThread::msleep(50);
        XTestFakeButtonEvent(display, 1, True, 0);
        XFlush(display);
        for (int step = 1; step <= 10; ++step) {
            QThread::msleep(20);
            moveTo(display, QPoint(barX, grabY + (window.bottom() + 100 - grabY) * step / 10));
        }
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        QThread::msleep(800);
        snapshot(display, QStringLiteral("page%1-end").arg(page + 1));
        // The button is the lowest thing on the grey content, above its bottom margin.
        int buttonY = -1;
        const std::vector<QPoint> middle = column(window.center().x(), window.bottom() - 12, window.bottom() - 200);
        const std::vector<Rgb> below = sampleRoot(display, middle);
        for (size_t i = 0; i < below.size(); ++i) {
            if (!below[i].near(kContentGrey, 6)) {
                buttonY = middle[i].y() - 10;
                break;
            }
        }
        if (buttonY < 0) {
            std::fprintf(stderr, "no load-more button found\n");
            break;
        }
        clickAt(display, QPoint(window.center().x(), buttonY), 1);
        QThread::msleep(1000);
        waitIdle(run.pid(), 30000);
        ++r.pagesLoaded;
    }
    moveTo(display, QPoint(window.center().x(), window.top() + 60));
    QThread::msleep(1000);
    waitIdle(run.pid(), 30000);
    r.rss[2] = residentMb(run.pid());
    snapshot(display, QStringLiteral("three-more"));
    memoryMap(run.pid(), QStringLiteral("three-more"));

    tapKey(display, esc);
    const double closed = waitFor(5000, [&] {
        bool gone = false;
        maps.drain([&](const XEvent &e) {
            tray.handle(e);
            gone = gone || ((e.type == UnmapNotify && e.xunmap.window == windowId)
                            || (e.type == DestroyNotify && e.xdestroywindow.window == windowId));
        });
        return gone;
    });
    if (closed < 0)
        std::fprintf(stderr, "Esc did not close the browser\n");
    QThread::msleep(10000);
    r.rss[3] = residentMb(run.pid());
    memoryMap(run.pid(), QStringLiteral("closed"));
    if (qEnvironmentVariableIsSet("BENCH_GDB_TRIM")) {
        // How much of what stays is free memory that the allocator keeps (investigation only).
        QProcess gdb;
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(run.pid()), QStringLiteral("-batch"),
                                          QStringLiteral("-ex"), QStringLiteral("call (int) malloc_trim(0)")});
        gdb.waitForFinished(60000);
        std::printf("    after malloc_trim(0): %.0f MB (was %.0f)\n", residentMb(run.pid()), r.rss[3]);
    }
    if (qEnvironmentVariableIsSet("BENCH_KEEP_LOG")) {
        run.keepProfile();
        std::printf("    program log: %s\n", qPrintable(run.logPath()));
    }
    run.stop();
    pump();
    return r;
}

int runOutsideAll(const Options &options)
{
    PrivateServer server;
    QString error;
    if (!server.start(kScreenWidth, kScreenHeight, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    TrayHost tray(server.display());
    std::printf("History browser from outside, Xvfb %dx%d without a window manager, %d fresh instances per size "
                "after one unmeasured, load average %s\n",
                kScreenWidth, kScreenHeight, options.runs, qPrintable(loadAverage()));
    for (const QString &program : options.programs)
        std::printf("  program %s\n", qPrintable(program));
    std::fflush(stdout);
    for (int rows : options.rows) {
        const QString fixture = options.fixtureRoot + QLatin1Char('/') + QString::number(rows);
        if (!ensureFixture(fixture, rows)) {
            std::fprintf(stderr, "could not build the fixture in %s\n", qPrintable(fixture));
            return 1;
        }
        struct Figures
        {
            std::vector<double> mapped, cards, rss[4], opened, closed;
            int pages = 0;
        };
        std::vector<Figures> perProgram(size_t(options.programs.size()));
        for (const QString &program : options.programs)
            runOutside(server, tray, program, fixture); // page cache warm, as on a desktop
        for (int i = 0; i < options.runs; ++i) {
            for (int k = 0; k < options.programs.size(); ++k) {
                const OutsideRun r = runOutside(server, tray, options.programs.at(k), fixture);
                Figures &f = perProgram[size_t(k)];
                if (r.cards < 0)
                    continue;
                f.mapped.push_back(r.mapped);
                f.cards.push_back(r.cards);
                for (int j = 0; j < 4; ++j)
                    f.rss[j].push_back(r.rss[j]);
                f.opened.push_back(r.rss[1] - r.rss[0]);
                f.closed.push_back(r.rss[3] - r.rss[0]);
                f.pages += r.pagesLoaded;
            }
        }
        for (int k = 0; k < options.programs.size(); ++k) {
            const Figures &f = perProgram[size_t(k)];
            std::printf("%d captures, program %d (median [each instance]), %d of %zu load more done:\n", rows, k + 1,
                        f.pages, f.cards.size() * 3);
            std::printf("  Return on 快速浏览 to window mapped:    %s\n", qPrintable(figures(f.mapped, "ms")));
            std::printf("  Return on 快速浏览 to first cards shown: %s\n", qPrintable(figures(f.cards, "ms")));
            std::printf("  RSS before opening:                    %s\n", qPrintable(figures(f.rss[0], "MB")));
            std::printf("  RSS after opening:                     %s\n", qPrintable(figures(f.rss[1], "MB")));
            std::printf("  RSS after three load more:             %s\n", qPrintable(figures(f.rss[2], "MB")));
            std::printf("  RSS 10 s after Esc:                    %s\n", qPrintable(figures(f.rss[3], "MB")));
            std::printf("  opening added:                         %s\n", qPrintable(figures(f.opened, "MB")));
            std::printf("  10 s after Esc, above before opening:  %s\n", qPrintable(figures(f.closed, "MB")));
        }
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    QList<int> onlyRows;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc) {
            options.rows.clear();
            for (const QByteArray &n : QByteArray(argv[++i]).split(','))
                options.rows << std::max(1, n.toInt());
        } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--fixture") && i + 1 < argc) {
            options.fixtureRoot = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--outside")) {
            options.outside = true;
        } else if (!std::strcmp(argv[i], "--program") && i + 1 < argc) {
            options.programs << QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--child")) {
            child = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--rows 1000,10000,50000] [--runs N] [--fixture DIR] [--outside] [--program PATH]...\n",
                         argv[0]);
            return 2;
        }
    }
    if (options.fixtureRoot.isEmpty())
        options.fixtureRoot = QDir::tempPath() + QStringLiteral("/skarbo-history-bench");

    if (child)
        return runInProcess(argc, argv, options, options.rows.value(0));

    QCoreApplication app(argc, argv);
    if (options.outside) {
        if (options.programs.isEmpty())
            options.programs << QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo");
        for (const QString &program : std::as_const(options.programs)) {
            if (!QFile::exists(program)) {
                std::fprintf(stderr, "program not found: %s\n", qPrintable(program));
                return 1;
            }
        }
        return runOutsideAll(options);
    }
    // One child process per size: the database instance and the memory figures start afresh.
    for (int rows : options.rows) {
        const QString fixture = options.fixtureRoot + QLatin1Char('/') + QString::number(rows);
        if (!ensureFixture(fixture, rows)) {
            std::fprintf(stderr, "could not build the fixture in %s\n", qPrintable(fixture));
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("--rows"), QString::number(rows), QStringLiteral("--runs"),
                     QString::number(options.runs), QStringLiteral("--fixture"), options.fixtureRoot});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
