// Start-up figures, measured from outside the program on a private Xvfb (mid-tone root, no
// window manager):
//
// - `skarbo IMAGE` for an 800 x 600 PNG and a 6000 x 4000 (24 megapixel) JPEG: the time from the
//   command to the viewer window's map, to its first paint (most of the window's sampled pixels
//   no longer the desktop's) and to the image on screen (the pixels around the window's centre
//   show the image's centre colour). The same, from the same interleaved rounds, for the least
//   Qt 6 viewer (bench_reference_viewer beside this executable) and for `feh --scale-down` when
//   it is installed, and the ratios of the medians of the image on screen.
// - The tray program on a fresh profile: the time from the command to its tray icon painted in a
//   tray of the benchmark's own, then the settings dialog opened from the tray menu (right click,
//   Down, Down, Return): the time from Return to the dialog's map and its first paint, the first
//   time and again after closing it.
//
//   The tray runs see a session bus with a Secret Service of the benchmark's own (gnome-keyring)
//   with --keyring answering, the same keyring stopped (SIGSTOP: it never answers) with
//   --keyring stopped, and no session bus with --keyring none (the default). The time from
//   SIGTERM to the program's end is measured too.
//
//   With --history N the tray starts on a history of N captures, as a user's profile holds it
//   after months of use: history.db and ocr_index.db as the first program made them on its
//   own first start, filled with N rows of recognised text (Chinese and Latin, a few hundred
//   bytes each) in both, and N small real PNG files in the image folder. The history is made
//   once and copied into each run's profile (the images as hard links; the rows name the
//   files of the template, which hold the same bytes). --icon-only stops each run at its icon.
//
//   bench_startup [--runs N=5] [--skip-viewer] [--skip-tray] [--keyring none|answering|stopped]
//                 [--history N] [--icon-only] [program ...]
//
// program defaults to <folder of this executable>/skarbo; several programs (builds to compare)
// are measured in the same interleaved rounds, the tray with the first. Before the measured runs each program
// runs once unmeasured, so that its files are in the page cache as on a desktop where it ran
// before. BENCH_DISPLAY picks the X display number; BENCH_SETTINGS_DELAY_MS the wait between the
// tray icon and opening the settings (default 3000); BENCH_KEEP_LOG keeps each profile.
//
// Run it pinned to two cores, e.g. taskset -c 0,1 build/bin/bench_startup (Xvfb and the programs
// inherit the affinity).

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/PrivateSecretService.h"

// X11 headers (through these two) only after the Qt ones: they define None, Bool, KeyPress...
#include "OutsideProbe.h"
#include "TrayHost.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include <unistd.h>

using namespace Outside;

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
const Rgb kCentreColour{200, 80, 45};

// A picture with a busy border (noise and gradients, so that decoding has real work) and a
// solid block over its centre 40 % whose colour tells that the image itself is on screen.
QImage makePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random() & 31);
            line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255, ((x + y) / 7 + noise) & 255);
        }
    }
    QPainter painter(&image);
    painter.fillRect(QRect(width * 3 / 10, height * 3 / 10, width * 4 / 10, height * 4 / 10),
                     QColor(kCentreColour.r, kCentreColour.g, kCentreColour.b));
    return image;
}

struct ViewerRun
{
    double mapped = -1;
    double painted = -1;
    double shown = -1;
};

bool isProgramWindow(const MapWatch::Mapped &m, int minWidth, int minHeight)
{
    return !m.overrideRedirect && m.geometry.width() >= minWidth && m.geometry.height() >= minHeight;
}

int countDifferent(const std::vector<Rgb> &colours, const Rgb &from, int tolerance)
{
    int n = 0;
    for (const Rgb &c : colours)
        n += c.near(from, tolerance) ? 0 : 1;
    return n;
}

int countNear(const std::vector<Rgb> &colours, const Rgb &to, int tolerance)
{
    int n = 0;
    for (const Rgb &c : colours)
        n += c.near(to, tolerance) ? 1 : 0;
    return n;
}

ViewerRun runViewer(PrivateServer &server, const QString &program, const QStringList &arguments)
{
    ViewerRun r;
    Display *display = server.display();
    MapWatch maps(display);
    const Rgb desktop = Rgb::fromPixel(PrivateServer::kRootColour);
    ProgramRun run(program, server.name());
    const double started = run.start(arguments);
    if (started < 0)
        return r;
    QRect window;
    const double end = waitFor(20000, [&] {
        if (window.isNull()) {
            for (const MapWatch::Mapped &m : maps.drain()) {
                if (window.isNull() && isProgramWindow(m, 200, 200)) {
                    window = m.geometry.intersected(QRect(0, 0, server.width(), server.height()));
                    r.mapped = m.at - started;
                }
            }
            if (window.isNull())
                return !run.running();
        }
        const double t = nowMs();
        if (r.painted < 0 && countDifferent(sampleRoot(display, gridIn(window, 6, 6, 12)), desktop, 6) >= 26)
            r.painted = t - started;
        const QPoint c = window.center();
        const QRect around(c.x() - 20, c.y() - 20, 41, 41);
        if (countNear(sampleRoot(display, gridIn(around, 3, 3, 0)), kCentreColour, 24) >= 7) {
            r.shown = t - started;
            if (r.painted < 0)
                r.painted = r.shown;
            return true;
        }
        return !run.running();
    });
    if (end < 0 || r.shown < 0) {
        run.keepProfile();
        std::fprintf(stderr, "%s %s: no image on screen (log %s)\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     qPrintable(run.logPath()));
    }
    run.stop();
    maps.drain();
    return r;
}

// ---- a history of a user's size -----------------------------------------------------------

const char *const kLatinWords[] = {
    "invoice", "total", "amount", "date", "customer", "order", "shipping", "address", "payment", "received",
    "error", "warning", "failed", "connection", "timeout", "server", "request", "response", "status", "OK",
    "meeting", "agenda", "project", "deadline", "review", "release", "version", "build", "test", "report",
    "File", "Edit", "View", "Window", "Help", "Settings", "Save", "Cancel", "Open", "Close", "the",
    "2024-03-14", "09:30", "$42.50", "ID:", "No.", "https://example.com/a?b=1", "user@example.com"};
const char *const kChineseWords[] = {
    "发票", "金额", "合计", "日期", "客户", "订单", "地址", "付款", "已收到", "错误", "警告", "失败", "连接",
    "超时", "服务器", "请求", "状态", "会议", "议程", "项目", "截止", "评审", "发布", "版本", "测试", "报告",
    "文件", "编辑", "视图", "窗口", "帮助", "设置", "保存", "取消", "打开", "关闭", "增值税", "税额", "数量"};

QString recognisedText(QRandomGenerator &rng)
{
    QString text;
    const int lines = rng.bounded(2, 12);
    for (int l = 0; l < lines; ++l) {
        const int words = rng.bounded(2, 10);
        for (int w = 0; w < words; ++w) {
            if (rng.bounded(100) < 55)
                text += QString::fromUtf8(kChineseWords[rng.bounded(int(std::size(kChineseWords)))]);
            else
                text += QString::fromUtf8(kLatinWords[rng.bounded(int(std::size(kLatinWords)))]) + QLatin1Char(' ');
        }
        text += QLatin1Char(' ');
    }
    return text;
}

// The history folder of a profile, as the program finds it (XDG_DATA_HOME of ProgramRun).
QString historyFolderOf(const QString &profile)
{
    return profile + QStringLiteral("/XDG_DATA_HOME/Skarbo Team/Skarbo/ScreenshotHistory");
}

class HistoryFixture
{
public:
    int count() const { return m_count; }

    bool make(PrivateServer &server, TrayHost &tray, const QString &program, int count)
    {
        m_count = count;
        if (!m_dir.isValid())
            return false;
        // The program's own files and schema: its first start on an empty profile makes them.
        {
            Display *display = server.display();
            MapWatch maps(display);
            tray.clear();
            ProgramRun run(program, server.name());
            if (run.start({}) < 0)
                return false;
            const Rgb stripColour = Rgb::fromPixel(TrayHost::kStripColour);
            const double iconAt = waitFor(20000, [&] {
                maps.drain([&](const XEvent &e) { tray.handle(e); });
                const QRect icon = tray.iconRect();
                return (!icon.isNull() && countDifferent(sampleRoot(display, gridIn(icon, 6, 6, 3)), stripColour, 8) >= 8)
                       || !run.running();
            });
            if (iconAt < 0 || !run.running()) {
                std::fprintf(stderr, "history: the program did not start (log %s)\n", qPrintable(run.logPath()));
                run.keepProfile();
                return false;
            }
            run.stop();
            maps.drain([&](const XEvent &e) { tray.handle(e); });
            const QString made = historyFolderOf(run.profilePath());
            for (const char *name : {"history.db", "ocr_index.db"}) {
                if (!QFile::copy(made + QLatin1Char('/') + QLatin1String(name), folder() + QLatin1Char('/') + QLatin1String(name))) {
                    std::fprintf(stderr, "history: the program made no %s\n", name);
                    return false;
                }
                // A write-ahead log that the program left goes along (it holds part of the schema).
                for (const char *suffix : {"-wal", "-shm"}) {
                    const QString from = made + QLatin1Char('/') + QLatin1String(name) + QLatin1String(suffix);
                    if (QFileInfo::exists(from))
                        QFile::copy(from, folder() + QLatin1Char('/') + QLatin1String(name) + QLatin1String(suffix));
                }
            }
        }

        // Small real PNGs (a few kinds, so that the bytes differ), one file per capture.
        QDir().mkpath(folder() + QStringLiteral("/images"));
        qint64 imageBytes = 0;
        std::vector<QByteArray> pngs;
        for (int k = 0; k < 16; ++k) {
            QImage image(160 + k * 8, 90 + k * 4, QImage::Format_RGB32);
            image.fill(QColor(240, 240 - k * 4, 230));
            QPainter painter(&image);
            // Lines of "text": dark strokes of varying lengths, as a screenshot of a page has.
            for (int line = 0; line < image.height() / 12; ++line)
                for (int word = 0; word < 6; ++word)
                    painter.fillRect(8 + word * 26, 8 + line * 12, 8 + (word * 7 + line * 5 + k) % 17, 6,
                                     QColor(30, 30 + k * 8, 60));
            painter.end();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            pngs.push_back(bytes);
        }

        QRandomGenerator rng(20240314);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 spacing = std::max<qint64>(1, 365 * 86400 / std::max(1, count)); // a year of captures
        const QString history = QStringLiteral("bench_fixture_history");
        const QString index = QStringLiteral("bench_fixture_index");
        bool ok = true;
        {
            QSqlDatabase h = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), history);
            h.setDatabaseName(folder() + QStringLiteral("/history.db"));
            QSqlDatabase o = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), index);
            o.setDatabaseName(folder() + QStringLiteral("/ocr_index.db"));
            ok = h.open() && o.open() && h.transaction() && o.transaction();
            QSqlQuery row(h);
            row.prepare(QStringLiteral(
                "INSERT INTO history_entry (entry_type, content_type, file_path, data_size, image_width, image_height, "
                "ocr_text, sort_order, created_at) VALUES ('screenshot', 'image', ?, ?, ?, ?, ?, ?, ?)"));
            QSqlQuery entry(o);
            entry.prepare(QStringLiteral(
                "INSERT INTO ocr_index (file_name, file_hash, ocr_text, index_time) VALUES (?, ?, ?, ?)"));
            for (int i = 0; ok && i < count; ++i) {
                const qint64 created = now - qint64(count - i) * spacing;
                const QByteArray &png = pngs[size_t(i) % pngs.size()];
                const QString path = folder()
                                     + QStringLiteral("/images/Skarbo_screenshot_%1_%2.png")
                                           .arg(QDateTime::fromSecsSinceEpoch(created).toString(QStringLiteral("yyyyMMdd_HHmmss")))
                                           .arg(i % 1000, 3, 10, QLatin1Char('0'));
                QFile file(path);
                ok = file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
                imageBytes += png.size();
                file.close();
                const QString text = recognisedText(rng);
                row.addBindValue(path);
                row.addBindValue(png.size());
                row.addBindValue(160 + (i % 16) * 8);
                row.addBindValue(90 + (i % 16) * 4);
                row.addBindValue(text);
                row.addBindValue(double(created));
                row.addBindValue(created);
                ok = ok && row.exec();
                entry.addBindValue(path);
                entry.addBindValue(QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex()));
                entry.addBindValue(text);
                entry.addBindValue(QDateTime::fromSecsSinceEpoch(created).toString(Qt::ISODate));
                ok = ok && entry.exec();
                if (!ok)
                    std::fprintf(stderr, "history: %s %s\n", qPrintable(row.lastError().text()),
                                 qPrintable(entry.lastError().text()));
            }
            ok = ok && h.commit() && o.commit();
            h.close();
            o.close();
        }
        QSqlDatabase::removeDatabase(history);
        QSqlDatabase::removeDatabase(index);
        for (const char *name : {"history.db", "ocr_index.db"})
            m_bytes += QFileInfo(folder() + QLatin1Char('/') + QLatin1String(name)).size();
        m_imageBytes = imageBytes;
        return ok;
    }

    // Places the history into a run's profile before the program starts.
    bool installInto(const QString &profile) const
    {
        const QString target = historyFolderOf(profile);
        if (!QDir().mkpath(target + QStringLiteral("/images")))
            return false;
        for (const char *name : {"history.db", "ocr_index.db"}) {
            const QString copy = target + QLatin1Char('/') + QLatin1String(name);
            if (!QFile::copy(folder() + QLatin1Char('/') + QLatin1String(name), copy))
                return false;
            // On disk before the program starts: its start must not share the disk with the
            // writing of the copy.
            QFile written(copy);
            if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
                return false;
        }
        const QDir images(folder() + QStringLiteral("/images"));
        for (const QString &name : images.entryList(QDir::Files)) {
            if (::link(QFile::encodeName(images.filePath(name)).constData(),
                       QFile::encodeName(target + QStringLiteral("/images/") + name).constData())
                != 0)
                return false;
        }
        return true;
    }

    qint64 databaseBytes() const { return m_bytes; }
    qint64 imageBytes() const { return m_imageBytes; }

private:
    QString folder() const { return m_dir.path(); }

    QTemporaryDir m_dir;
    int m_count = 0;
    qint64 m_bytes = 0;
    qint64 m_imageBytes = 0;
};

struct TrayRun
{
    double icon = -1;
    double exit = -1;
    double settingsMapped[2] = {-1, -1};
    double settingsPainted[2] = {-1, -1};
};

TrayRun runTray(PrivateServer &server, TrayHost &tray, const QString &program, const HistoryFixture *history,
                bool iconOnly)
{
    TrayRun r;
    Display *display = server.display();
    MapWatch maps(display);
    const Rgb stripColour = Rgb::fromPixel(TrayHost::kStripColour);
    const Rgb desktop = Rgb::fromPixel(PrivateServer::kRootColour);
    tray.clear();
    const auto pump = [&] { return maps.drain([&](const XEvent &e) { tray.handle(e); }); };

    ProgramRun run(program, server.name());
    if (history && !history->installInto(run.profilePath())) {
        std::fprintf(stderr, "tray: could not place the history into the profile\n");
        return r;
    }
    const double started = run.start({});
    if (started < 0)
        return r;
    const double iconAt = waitFor(20000, [&] {
        pump();
        const QRect icon = tray.iconRect();
        if (icon.isNull())
            return !run.running();
        return countDifferent(sampleRoot(display, gridIn(icon, 6, 6, 3)), stripColour, 8) >= 8 || !run.running();
    });
    if (iconAt < 0 || !run.running()) {
        run.keepProfile();
        std::fprintf(stderr, "tray: no icon painted (log %s)\n", qPrintable(run.logPath()));
        return r;
    }
    r.icon = iconAt - started;
    if (iconOnly) {
        const double stopped = nowMs();
        run.stop();
        if (!run.running())
            r.exit = nowMs() - stopped;
        pump();
        return r;
    }

    const int delay = qEnvironmentVariableIsSet("BENCH_SETTINGS_DELAY_MS") ? qEnvironmentVariableIntValue("BENCH_SETTINGS_DELAY_MS") : 3000;
    QThread::msleep(ulong(std::max(0, delay)));
    const KeyCode down = XKeysymToKeycode(display, XK_Down);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    const KeyCode esc = XKeysymToKeycode(display, XK_Escape);
    for (int open = 0; open < 2; ++open) {
        pump();
        clickAt(display, tray.iconRect().center(), 3);
        bool menu = false;
        if (waitFor(5000, [&] {
                for (const MapWatch::Mapped &m : pump())
                    menu = menu || m.overrideRedirect;
                return menu;
            }) < 0) {
            std::fprintf(stderr, "tray: the menu did not open\n");
            break;
        }
        // The pointer leaves the menu, so that only the keys choose its entry.
        XTestFakeMotionEvent(display, -1, kScreenWidth / 2, kScreenHeight - 100, 0);
        XFlush(display);
        QThread::msleep(150);
        tapKey(display, down);
        tapKey(display, down);
        QThread::msleep(250);
        pump();
        const double clicked = nowMs();
        tapKey(display, enter);
        QRect dialog;
        Window dialogWindow = 0;
        const double paintedAt = waitFor(10000, [&] {
            for (const MapWatch::Mapped &m : pump()) {
                if (dialog.isNull() && isProgramWindow(m, 400, 300)) {
                    dialog = m.geometry.intersected(QRect(0, 0, kScreenWidth, kScreenHeight));
                    dialogWindow = m.window;
                    r.settingsMapped[open] = m.at - clicked;
                }
            }
            return !dialog.isNull() && countDifferent(sampleRoot(display, gridIn(dialog, 8, 8, 16)), desktop, 6) >= 45;
        });
        if (paintedAt < 0) {
            std::fprintf(stderr, "tray: no settings dialog painted (%s)\n", dialog.isNull() ? "none mapped" : "mapped");
            break;
        }
        r.settingsPainted[open] = paintedAt - clicked;
        QThread::msleep(500);
        // Closed with Esc: the dialog is only hidden and comes back on the next open.
        tapKey(display, esc);
        waitFor(3000, [&] {
            bool gone = false;
            maps.drain([&](const XEvent &e) {
                tray.handle(e);
                gone = gone || (e.type == UnmapNotify && e.xunmap.window == dialogWindow);
            });
            return gone;
        });
        QThread::msleep(500);
    }
    if (qEnvironmentVariableIsSet("BENCH_KEEP_LOG")) {
        run.keepProfile();
        std::printf("    program log: %s\n", qPrintable(run.logPath()));
    }
    const double stopped = nowMs();
    run.stop();
    if (!run.running())
        r.exit = nowMs() - stopped;
    pump();
    return r;
}

QString figures(const std::vector<double> &v)
{
    if (v.empty())
        return QStringLiteral("   (none)");
    return QStringLiteral("median %1 ms  best %2  worst %3  (n=%4)")
        .arg(median(v), 6, 'f', 0)
        .arg(best(v), 5, 'f', 0)
        .arg(worst(v), 5, 'f', 0)
        .arg(v.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool viewer = true;
    bool trayRuns = true;
    bool iconOnly = false;
    int historySize = 0;
    QString keyring = QStringLiteral("none");
    QStringList programs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--skip-viewer"))
            viewer = false;
        else if (!std::strcmp(argv[i], "--skip-tray"))
            trayRuns = false;
        else if (!std::strcmp(argv[i], "--icon-only"))
            iconOnly = true;
        else if (!std::strcmp(argv[i], "--history") && i + 1 < argc)
            historySize = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keyring") && i + 1 < argc)
            keyring = QString::fromLatin1(argv[++i]);
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--runs N] [--skip-viewer] [--skip-tray] [--keyring none|answering|stopped] "
                         "[--history N] [--icon-only] [program ...]\n",
                         argv[0]);
            return 2;
        } else
            programs << QString::fromLocal8Bit(argv[i]);
    }
    if (programs.isEmpty())
        programs << QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo");
    for (const QString &program : std::as_const(programs)) {
        if (!QFile::exists(program)) {
            std::fprintf(stderr, "program not found: %s\n", qPrintable(program));
            return 1;
        }
    }
    const QString program = programs.first();
    const auto programLabel = [&](int k) {
        return programs.size() == 1 ? QStringLiteral("skarbo  ") : QStringLiteral("skarbo%1 ").arg(k + 1);
    };
    for (int k = 0; programs.size() > 1 && k < programs.size(); ++k)
        std::printf("%s= %s\n", qPrintable(programLabel(k)), qPrintable(programs.at(k)));

    QTemporaryDir images;
    const QString png = images.path() + QStringLiteral("/picture-800x600.png");
    const QString jpeg = images.path() + QStringLiteral("/photo-6000x4000.jpg");
    if (!makePicture(800, 600).save(png) || !makePicture(6000, 4000).save(jpeg, "JPG", 90)) {
        std::fprintf(stderr, "could not write the test images\n");
        return 1;
    }

    PrivateServer server;
    QString error;
    if (!server.start(kScreenWidth, kScreenHeight, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("Start-up from outside (pixels on screen), Xvfb %dx%d without a window manager, %d runs each after one "
                "unmeasured run, load average %s\n",
                kScreenWidth, kScreenHeight, runs, qPrintable(loadAverage()));
    std::fflush(stdout);

    if (viewer) {
        const QString feh = QStandardPaths::findExecutable(QStringLiteral("feh"));
        const QString reference = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_reference_viewer");
        struct Case
        {
            QString label;
            QString program;
            QStringList arguments;
            std::vector<double> mapped, painted, shown;
        };
        std::vector<Case> cases;
        for (const QString &file : {png, jpeg}) {
            const QString size = file == png ? QStringLiteral("800x600 PNG  ") : QStringLiteral("24 MP JPEG   ");
            for (int k = 0; k < programs.size(); ++k)
                cases.push_back({programLabel(k) + size, programs.at(k), {file}, {}, {}, {}});
            if (QFile::exists(reference))
                cases.push_back({QStringLiteral("least   ") + size, reference, {file}, {}, {}, {}});
            if (!feh.isEmpty())
                cases.push_back({QStringLiteral("feh     ") + size, feh, {QStringLiteral("--scale-down"), file}, {}, {}, {}});
        }
        for (Case &c : cases)
            runViewer(server, c.program, c.arguments);
        for (int i = 0; i < runs; ++i) {
            for (Case &c : cases) {
                const ViewerRun r = runViewer(server, c.program, c.arguments);
                if (r.shown < 0)
                    continue;
                c.mapped.push_back(r.mapped);
                c.painted.push_back(r.painted);
                c.shown.push_back(r.shown);
            }
        }
        std::printf("Command to viewer window (least: the least Qt 6 viewer%s%s):\n",
                    QFile::exists(reference) ? "" : ", not built", feh.isEmpty() ? "; feh is not installed" : "");
        for (const Case &c : cases) {
            std::printf("  %s mapped      %s\n", qPrintable(c.label), qPrintable(figures(c.mapped)));
            std::printf("  %s first paint %s\n", qPrintable(c.label), qPrintable(figures(c.painted)));
            std::printf("  %s image shown %s\n", qPrintable(c.label), qPrintable(figures(c.shown)));
        }
        // Each program's median of the image on screen against the others' medians.
        const auto medianOf = [&](const QString &label) {
            for (const Case &c : cases)
                if (c.label == label && !c.shown.empty())
                    return median(c.shown);
            return -1.0;
        };
        std::printf("Ratios of the medians, image shown:\n");
        for (const QString &size : {QStringLiteral("800x600 PNG  "), QStringLiteral("24 MP JPEG   ")}) {
            const double least = medianOf(QStringLiteral("least   ") + size);
            const double fehMedian = medianOf(QStringLiteral("feh     ") + size);
            const double lower = least < 0 ? fehMedian : fehMedian < 0 ? least : std::min(least, fehMedian);
            for (int k = 0; k < programs.size(); ++k) {
                const double own = medianOf(programLabel(k) + size);
                if (own < 0)
                    continue;
                std::printf("  %s%s / least %5.2f   / feh %5.2f   / lower of the two %5.2f\n",
                            qPrintable(programLabel(k)), qPrintable(size), least > 0 ? own / least : -1.0,
                            fehMedian > 0 ? own / fehMedian : -1.0, lower > 0 ? own / lower : -1.0);
            }
        }
        std::printf("load average: %s\n", qPrintable(loadAverage()));
        std::fflush(stdout);
    }

    if (trayRuns) {
        std::unique_ptr<skarbo::test::PrivateSecretService> secrets;
        if (keyring != QLatin1String("none")) {
            secrets = std::make_unique<skarbo::test::PrivateSecretService>();
            if (!secrets->ready()) {
                std::fprintf(stderr, "no Secret Service of our own (is gnome-keyring installed?)\n");
                return 1;
            }
            ProgramRun::setSessionBus(secrets->busAddress());
            if (keyring == QLatin1String("stopped"))
                secrets->pause(true);
        }
        TrayHost tray(server.display());
        std::unique_ptr<HistoryFixture> history;
        if (historySize > 0) {
            const double t0 = nowMs();
            history = std::make_unique<HistoryFixture>();
            if (!history->make(server, tray, program, historySize)) {
                std::fprintf(stderr, "could not make the history of %d captures\n", historySize);
                return 1;
            }
            std::printf("History of %d captures made in %.1f s (history.db and ocr_index.db: %.1f MB, images %.1f MB)\n",
                        historySize, (nowMs() - t0) / 1000.0, double(history->databaseBytes()) / 1e6,
                        double(history->imageBytes()) / 1e6);
            std::fflush(stdout);
        }
        runTray(server, tray, program, history.get(), iconOnly);
        std::vector<double> icon, exit, mapped[2], painted[2];
        for (int i = 0; i < runs; ++i) {
            const TrayRun r = runTray(server, tray, program, history.get(), iconOnly);
            if (r.icon >= 0)
                icon.push_back(r.icon);
            if (r.exit >= 0)
                exit.push_back(r.exit);
            for (int k = 0; k < 2; ++k) {
                if (r.settingsPainted[k] >= 0) {
                    mapped[k].push_back(r.settingsMapped[k]);
                    painted[k].push_back(r.settingsPainted[k]);
                }
            }
        }
        if (historySize > 0)
            std::printf("Tray program on a profile with a history of %d captures (keyring: %s):\n", historySize,
                        qPrintable(keyring));
        else
            std::printf("Tray program on a fresh profile (keyring: %s):\n", qPrintable(keyring));
        std::printf("  command -> tray icon painted       %s\n", qPrintable(figures(icon)));
        std::printf("  SIGTERM -> program ended           %s\n", qPrintable(figures(exit)));
        std::printf("  Return -> settings mapped (first)  %s\n", qPrintable(figures(mapped[0])));
        std::printf("  Return -> settings painted (first) %s\n", qPrintable(figures(painted[0])));
        std::printf("  Return -> settings mapped (again)  %s\n", qPrintable(figures(mapped[1])));
        std::printf("  Return -> settings painted (again) %s\n", qPrintable(figures(painted[1])));
        std::printf("load average: %s\n", qPrintable(loadAverage()));
    }
    return 0;
}
