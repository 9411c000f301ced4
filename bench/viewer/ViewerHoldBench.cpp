// Browsing a folder of large photos in `skarbo IMAGE`, measured from outside the program on a
// private Xvfb (no window manager, key auto-repeat on at a desktop's usual 660 ms delay and
// 25 repeats a second):
//
// - hold: Right held down (XTEST key press, the server repeats it) for 40 presses (2.22 s) in a
//   folder of 500 photos of 4000 x 3000, and for 5 s in a folder of 60 of them. Figures: the
//   program's peak memory (VmHWM), its memory at rest (VmRSS once the screen shows the picture
//   that the title names and neither has changed for 3 s, and 3 s later), the picture the title
//   names when the key is let go, the picture the screen settles on, the steps after the release
//   and the time from the release to the settled picture on screen.
// - steps: single presses of Right (press and release at once), 1.2 s apart so that the next
//   picture has been read ahead: the time from the press to the next picture on screen, in the
//   folder of photos, in a folder of 20 PNG screenshots of 1920 x 1080 and in one of 10,000 of
//   them (links to the 20), with the time from the command to the first picture.
//
// Every picture carries a solid block over its centre whose colour names its place in the folder,
// read back from the screen's pixels.
//
//   bench_viewer_hold [--runs N=5] [--folder DIR] [--skip-hold] [--skip-steps] [program ...]
//
// The pictures are written into DIR (kept, and reused when complete) or into a temporary folder.
// program defaults to <folder of this executable>/skarbo; several programs (builds to compare)
// are measured in interleaved rounds, each round a fresh instance. BENCH_DISPLAY picks the X
// display number. Run it pinned to two cores, e.g. taskset -c 4,5 build/bin/bench_viewer_hold
// (Xvfb and the programs inherit the affinity).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// X11 headers only after the Qt ones: they define None, Bool, KeyPress...
#include "OutsideProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Outside;

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The colour of picture `index`'s centre block, and back. Steps of 11 and 8 survive the JPEG
// coding of a flat block and the scaling of the view.
Rgb markOf(int index)
{
    return {20 + (index % 20) * 11, 20 + (index / 20) * 8, 60};
}

int indexOfMark(const Rgb &c)
{
    if (std::abs(c.b - 60) > 6)
        return -1;
    const int low = qRound((c.r - 20) / 11.0);
    const int high = qRound((c.g - 20) / 8.0);
    if (low < 0 || low >= 20 || high < 0 || std::abs(c.r - (20 + low * 11)) > 4 || std::abs(c.g - (20 + high * 8)) > 3)
        return -1;
    return high * 20 + low;
}

// A photo-like picture: gradients under noise that costs the decoder about what a camera's
// picture costs (about 3 MB at quality 90 for 12 megapixels), with the mark over its centre.
QImage makePicture(int index, int width, int height, int noiseBits)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 0x9e3779b9u * quint32(index + 1);
    const int mask = (1 << noiseBits) - 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int n = int(state & quint32(mask));
            const int m = int((state >> 8) & quint32(mask));
            line[x] = qRgb((x * 200 / width + index * 7 + n) & 255, (y * 200 / height + m) & 255,
                           ((x + y) * 150 / (width + height) + index * 3 + n / 2) & 255);
        }
    }
    QPainter painter(&image);
    const Rgb mark = markOf(index);
    painter.fillRect(QRect(width * 4 / 10, height * 4 / 10, width / 5, height / 5), QColor(mark.r, mark.g, mark.b));
    return image;
}

int coresOfThisProcess()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
}

// Writes the pictures that are missing, on every core this process may use.
bool writePictures(const QString &folder, const QString &pattern, int count, int width, int height, const char *format,
                   int quality, int noiseBits)
{
    QDir().mkpath(folder);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (int i = next++; i < count && !failed; i = next++) {
            const QString path = folder + QLatin1Char('/') + pattern.arg(i, 3, 10, QLatin1Char('0'));
            if (QFileInfo::exists(path))
                continue;
            const QString part = path + QStringLiteral(".part");
            if (!makePicture(i, width, height, noiseBits).save(part, format, quality) || !QFile::rename(part, path))
                failed = true;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < coresOfThisProcess(); ++t)
        threads.emplace_back(work);
    for (std::thread &t : threads)
        t.join();
    return !failed;
}

// The first `count` pictures of a folder, linked into another one.
bool linkFirst(const QString &from, const QString &to, const QString &pattern, int count)
{
    QDir().mkpath(to);
    for (int i = 0; i < count; ++i) {
        const QString name = pattern.arg(i, 3, 10, QLatin1Char('0'));
        const QString target = to + QLatin1Char('/') + name;
        if (!QFileInfo::exists(target) && ::link(QFile::encodeName(from + QLatin1Char('/') + name).constData(),
                                                 QFile::encodeName(target).constData()) != 0)
            return false;
    }
    return true;
}

struct Memory
{
    double hwmMb = -1;
    double rssMb = -1;
};

Memory memoryOf(qint64 pid)
{
    Memory m;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == "VmHWM:")
            m.hwmMb = parts[1].toDouble() / 1024;
        else if (parts.size() >= 2 && parts[0] == "VmRSS:")
            m.rssMb = parts[1].toDouble() / 1024;
    }
    return m;
}

// The viewer: the program on one picture, its window and what its pixels and title show.
class Viewer
{
public:
    Viewer(PrivateServer &server, const QString &program)
        : m_server(server)
        , m_run(program, server.name())
    {
    }

    // Starts the program on the file and waits for the picture `index` on screen.
    bool open(const QString &file, int index)
    {
        Display *display = m_server.display();
        MapWatch maps(display);
        if (m_run.start({file}) < 0)
            return false;
        const double t0 = nowMs();
        while (nowMs() - t0 < 30000 && m_run.running()) {
            if (!m_window) {
                for (const MapWatch::Mapped &m : maps.drain()) {
                    if (!m_window && !m.overrideRedirect && m.geometry.width() >= 400 && m.geometry.height() >= 300) {
                        m_window = m.window;
                        m_rect = m.geometry.intersected(QRect(0, 0, m_server.width(), m_server.height()));
                    }
                }
            } else if (shown() == index) {
                return true;
            }
            pauseMs(5);
        }
        m_run.keepProfile();
        std::fprintf(stderr, "%s: picture %d not on screen (log %s)\n", qPrintable(file), index,
                     qPrintable(m_run.logPath()));
        return false;
    }

    // The picture whose mark the centre of the window shows, or -1 (none, or two of them).
    int shown() const
    {
        const QPoint c = m_rect.center();
        const std::vector<Rgb> colours = sampleRoot(m_server.display(), gridIn(QRect(c.x() - 30, c.y() - 30, 61, 61), 3, 3, 0));
        const int first = indexOfMark(colours.front());
        for (const Rgb &colour : colours) {
            if (indexOfMark(colour) != first)
                return -1;
        }
        return first;
    }

    // The place that the window's title names ("… (n/count) …"), 0-based, or -1.
    int titled() const
    {
        Display *display = m_server.display();
        static const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
        static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, m_window, name, 0, 1024, False, utf8, &type, &format, &items, &after, &data) != Success
            || !data)
            return -1;
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items));
        XFree(data);
        static const QRegularExpression place(QStringLiteral("\\((\\d+)/\\d+\\)"));
        const QRegularExpressionMatch match = place.match(title);
        return match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
    }

    Memory memory() const { return memoryOf(m_run.pid()); }
    bool running() const { return m_run.running(); }
    void stop() { m_run.stop(); }

private:
    PrivateServer &m_server;
    ProgramRun m_run;
    Window m_window = 0;
    QRect m_rect;
};

struct HoldRun
{
    bool ok = false;
    double openMb = -1; // on the first picture, its neighbours read
    double peakMb = -1;
    double restMb = -1;      // when the screen has been still for 3 s
    double laterRestMb = -1; // 3 s after that
    int titledAtRelease = -1;
    int shownAtRelease = -1;
    int settled = -1;
    int picturesSeen = 0;    // while the key was down
    double settleMs = -1;    // from the release to the settled picture on screen
};

HoldRun holdRight(PrivateServer &server, const QString &program, const QString &folder, const QString &first, double holdMs)
{
    HoldRun r;
    Viewer viewer(server, program);
    if (!viewer.open(folder + QLatin1Char('/') + first, 0))
        return r;
    pauseMs(1500); // the neighbours are read ahead
    r.openMb = viewer.memory().rssMb;
    Display *display = server.display();
    const KeyCode right = XKeysymToKeycode(display, XK_Right);
    int last = 0;
    double lastChange = nowMs();
    const auto poll = [&] {
        const int now = viewer.shown();
        if (now >= 0 && now != last) {
            last = now;
            lastChange = nowMs();
            return true;
        }
        return false;
    };
    XTestFakeKeyEvent(display, right, True, 0);
    XFlush(display);
    const double down = nowMs();
    while (nowMs() - down < holdMs) {
        if (poll())
            ++r.picturesSeen;
        pauseMs(4);
    }
    XTestFakeKeyEvent(display, right, False, 0);
    XFlush(display);
    const double up = nowMs();
    r.titledAtRelease = viewer.titled();
    poll();
    r.shownAtRelease = last;
    // Still: the screen shows the picture the title names, and neither has changed for 3 s (a
    // program busy stepping may leave both unchanged for longer than that while it decodes).
    int titled = r.titledAtRelease;
    double titleChange = up;
    while (nowMs() - up < 60000 && viewer.running()) {
        poll();
        const int t = viewer.titled();
        if (t != titled) {
            titled = t;
            titleChange = nowMs();
        }
        if (titled == last && nowMs() - std::max(lastChange, titleChange) >= 3000)
            break;
        pauseMs(4);
    }
    r.settled = last;
    r.settleMs = std::max(0.0, lastChange - up);
    const Memory rest = viewer.memory();
    pauseMs(3000);
    const Memory later = viewer.memory();
    r.peakMb = later.hwmMb;
    r.restMb = rest.rssMb;
    r.laterRestMb = later.rssMb;
    r.ok = viewer.running() && later.hwmMb > 0;
    viewer.stop();
    return r;
}

// A folder of `count` links to the pictures of another, named in turn after the first `cycle`.
bool linkCycled(const QString &from, const QString &to, const QString &fromPattern, int cycle, int count)
{
    QDir().mkpath(to);
    for (int i = 0; i < count; ++i) {
        const QString target = to + QStringLiteral("/shot-%1.png").arg(i, 5, 10, QLatin1Char('0'));
        const QString source = from + QLatin1Char('/') + fromPattern.arg(i % cycle, 3, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(target)
            && ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
            return false;
    }
    return true;
}

// Single presses, each once the next picture has been read ahead: press to picture, in ms. The
// first figure is the time from the command to the first picture on screen.
std::vector<double> singleSteps(PrivateServer &server, const QString &program, const QString &folder,
                                const QString &first, int steps)
{
    std::vector<double> times;
    Viewer viewer(server, program);
    const double started = nowMs();
    if (!viewer.open(folder + QLatin1Char('/') + first, 0))
        return times;
    times.push_back(nowMs() - started);
    Display *display = server.display();
    const KeyCode right = XKeysymToKeycode(display, XK_Right);
    for (int k = 1; k <= steps; ++k) {
        pauseMs(1200);
        const double t0 = nowMs();
        tapKey(display, right);
        double at = -1;
        while (nowMs() - t0 < 10000) {
            if (viewer.shown() == k) {
                at = nowMs();
                break;
            }
            pauseMs(1);
        }
        if (at < 0) {
            std::fprintf(stderr, "%s: picture %d did not come\n", qPrintable(folder), k);
            break;
        }
        times.push_back(at - t0);
    }
    viewer.stop();
    return times;
}

QString figures(const std::vector<double> &v, int precision = 0)
{
    if (v.empty())
        return QStringLiteral("(no figures)");
    return QStringLiteral("median %1, best %2, worst %3 (%4)")
        .arg(median(v), 0, 'f', precision)
        .arg(best(v), 0, 'f', precision)
        .arg(worst(v), 0, 'f', precision)
        .arg(v.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool hold = true;
    bool steps = true;
    QString folder;
    QStringList programs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--folder") && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--skip-hold"))
            hold = false;
        else if (!std::strcmp(argv[i], "--skip-steps"))
            steps = false;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--runs N] [--folder DIR] [--skip-hold] [--skip-steps] [program ...]\n", argv[0]);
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
    const auto label = [&](int k) {
        return programs.size() == 1 ? QStringLiteral("skarbo ") : QStringLiteral("skarbo%1").arg(k + 1);
    };
    for (int k = 0; programs.size() > 1 && k < programs.size(); ++k)
        std::printf("%s = %s\n", qPrintable(label(k)), qPrintable(programs.at(k)));

    QTemporaryDir scratch;
    if (folder.isEmpty())
        folder = scratch.path();
    const QString photos = folder + QStringLiteral("/photos500");
    const QString photos60 = folder + QStringLiteral("/photos60");
    const QString shots = folder + QStringLiteral("/png20");
    const QString photoName = QStringLiteral("photo-%1.jpg");
    const QString shotName = QStringLiteral("shot-%1.png");
    const double made = nowMs();
    if (!writePictures(photos, photoName, 500, 4000, 3000, "JPG", 90, 5) || !linkFirst(photos, photos60, photoName, 60)
        || !writePictures(shots, shotName, 20, 1920, 1080, "PNG", -1, 3)) {
        std::fprintf(stderr, "could not write the pictures into %s\n", qPrintable(folder));
        return 1;
    }
    qint64 bytes = 0;
    for (const QFileInfo &info : QDir(photos).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files))
        bytes += info.size();
    std::printf("pictures in %s: 500 JPEG 4000x3000 (%.1f MB each), 20 PNG 1920x1080; ready in %.0f s\n",
                qPrintable(folder), bytes / 500.0 / 1e6, (nowMs() - made) / 1e3);

    PrivateServer server;
    QString error;
    if (!server.start(kScreenWidth, kScreenHeight, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Key repeat as on a desktop: 660 ms before the first repeat, then 25 a second.
    QProcess::execute(QStringLiteral("xset"), {QStringLiteral("-display"), server.name(), QStringLiteral("r"), QStringLiteral("on")});
    QProcess::execute(QStringLiteral("xset"), {QStringLiteral("-display"), server.name(), QStringLiteral("r"), QStringLiteral("rate"),
                                               QStringLiteral("660"), QStringLiteral("25")});
    std::printf("Xvfb %dx%d without a window manager, key repeat 660 ms / 25 Hz, %d fresh instances each, load %s\n",
                kScreenWidth, kScreenHeight, runs, qPrintable(loadAverage()));

    struct HoldCase
    {
        const char *name;
        QString folder;
        double holdMs;
    };
    const std::vector<HoldCase> holdCases{{"500 photos, Right for 40 presses", photos, 660 + 39 * 40},
                                          {"60 photos, Right for 5 s", photos60, 5000}};
    if (hold) {
        for (const HoldCase &c : holdCases) {
            std::printf("\n%s:\n", c.name);
            for (int k = 0; k < programs.size(); ++k) {
                std::vector<double> peak, rest, later, settle, after, seen;
                for (int i = 0; i < runs; ++i) {
                    const HoldRun r = holdRight(server, programs.at(k), c.folder, photoName.arg(0, 3, 10, QLatin1Char('0')), c.holdMs);
                    if (!r.ok) {
                        std::printf("  %s run %d failed\n", qPrintable(label(k)), i + 1);
                        continue;
                    }
                    std::printf("  %s run %d: open %4.0f MB, peak %4.0f MB, rest %4.0f MB (+3 s %4.0f MB); pictures seen while held %2d; "
                                "at release titled %d shown %d; settled on %d after %.0f ms\n",
                                qPrintable(label(k)), i + 1, r.openMb, r.peakMb, r.restMb, r.laterRestMb, r.picturesSeen,
                                r.titledAtRelease + 1, r.shownAtRelease + 1, r.settled + 1, r.settleMs);
                    peak.push_back(r.peakMb);
                    rest.push_back(r.restMb);
                    later.push_back(r.laterRestMb);
                    settle.push_back(r.settleMs);
                    after.push_back(r.settled - r.titledAtRelease);
                    seen.push_back(r.picturesSeen);
                }
                std::printf("  %s peak MB %s\n  %s rest MB %s\n  %s rest +3 s MB %s\n  %s release to settled picture ms %s\n"
                            "  %s steps after release (settled - titled at release) %s\n  %s pictures seen while held %s\n",
                            qPrintable(label(k)), qPrintable(figures(peak)), qPrintable(label(k)), qPrintable(figures(rest)),
                            qPrintable(label(k)), qPrintable(figures(later)), qPrintable(label(k)), qPrintable(figures(settle)),
                            qPrintable(label(k)), qPrintable(figures(after)), qPrintable(label(k)), qPrintable(figures(seen)));
            }
        }
    }
    if (steps) {
        struct StepCase
        {
            const char *name;
            QString folder;
            QString first;
        };
        const QString manyShots = folder + QStringLiteral("/png10000");
        if (!linkCycled(shots, manyShots, shotName, 20, 10000)) {
            std::fprintf(stderr, "could not link the screenshots into %s\n", qPrintable(manyShots));
            return 1;
        }
        const std::vector<StepCase> stepCases{{"photos 4000x3000 JPEG", photos, photoName.arg(0, 3, 10, QLatin1Char('0'))},
                                              {"screenshots 1920x1080 PNG", shots, shotName.arg(0, 3, 10, QLatin1Char('0'))},
                                              {"10,000 screenshots 1920x1080 PNG", manyShots, QStringLiteral("shot-00000.png")}};
        for (const StepCase &c : stepCases) {
            std::printf("\nSingle presses of Right, %s, press to next picture on screen (ms):\n", c.name);
            for (int k = 0; k < programs.size(); ++k) {
                std::vector<double> medians, opens;
                for (int i = 0; i < runs; ++i) {
                    std::vector<double> t = singleSteps(server, programs.at(k), c.folder, c.first, 10);
                    if (t.size() < 2)
                        continue;
                    opens.push_back(t.front());
                    t.erase(t.begin());
                    std::printf("  %s run %d: opened in %.0f ms; steps %s\n", qPrintable(label(k)), i + 1, opens.back(),
                                qPrintable(figures(t)));
                    medians.push_back(median(t));
                }
                std::printf("  %s instance medians: %s; command to first picture: %s\n", qPrintable(label(k)),
                            qPrintable(figures(medians)), qPrintable(figures(opens)));
            }
        }
    }
    server.stop();
    return 0;
}
