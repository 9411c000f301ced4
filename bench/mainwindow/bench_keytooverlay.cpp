// Key to frozen overlay, measured from outside the program: the benchmark starts a private Xvfb
// (-noreset, mid-tone root, one target window under the pointer), starts the real tray program on
// it, sends the screenshot key through XTEST from its own X connection and polls 25 root pixels
// until they turn into the dimmed frozen screen. Each round ends with Esc. Reports the cold first
// capture after start, then the median and 90th percentile of the measured rounds after two
// warm-ups, with the time at which the first full-screen window was mapped.
//
//   bench_keytooverlay [rounds=20] [program=<folder of this executable>/skarbo]
//
// The cold capture is the first one, 3 s after the program took the key (as a user who starts
// the program and then takes a screenshot); BENCH_COLD_DELAY_MS changes the wait.
//
// Run it pinned to a few cores to keep other builds out of the figures, e.g.
//   taskset -c 2,3 build/bin/bench_keytooverlay
// (Xvfb and the program inherit the affinity.)
//
// This is an X client of its own, standing for the user: it is the one place outside the program
// that talks to the X server directly.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr unsigned long kRootColour = 0x4a78b0;   // mid-tone: dimming shows in every channel
constexpr unsigned long kTargetColour = 0xe8e4d8; // the window under the pointer
const QRect kTarget(760, 390, 400, 300);

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// 25 points spread over the screen, away from the target window (the highlight's hole and its
// label), the pointer's cross and magnifier, and the hint box in the top-left corner.
std::vector<QPoint> samplePoints()
{
    std::vector<QPoint> points;
    for (int y : {140, 300, 780, 920, 1040})
        for (int x : {150, 520, 960, 1400, 1760})
            points.emplace_back(x, y);
    return points;
}

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

class Probe
{
public:
    explicit Probe(Display *display)
        : m_display(display)
        , m_conn(XGetXCBConnection(display))
        , m_root(DefaultRootWindow(display))
        , m_points(samplePoints())
    {
    }

    // All points in one round trip: the requests are sent first, then the replies read.
    std::vector<Rgb> sample() const
    {
        XFlush(m_display);
        std::vector<xcb_get_image_cookie_t> cookies;
        cookies.reserve(m_points.size());
        for (const QPoint &p : m_points)
            cookies.push_back(xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(m_root), int16_t(p.x()),
                                            int16_t(p.y()), 1, 1, ~0u));
        std::vector<Rgb> colours;
        colours.reserve(cookies.size());
        for (xcb_get_image_cookie_t c : cookies) {
            xcb_get_image_reply_t *reply = xcb_get_image_reply(m_conn, c, nullptr);
            Rgb rgb;
            if (reply && xcb_get_image_data_length(reply) >= 3) {
                const uint8_t *d = xcb_get_image_data(reply);
                rgb = {d[2], d[1], d[0]};
            }
            free(reply);
            colours.push_back(rgb);
        }
        return colours;
    }

    static int dimmedCount(const std::vector<Rgb> &base, const std::vector<Rgb> &now)
    {
        int n = 0;
        for (size_t i = 0; i < base.size() && i < now.size(); ++i) {
            const auto darker = [](int was, int is) { return is * 10 <= was * 8 + 20; };
            if (base[i].r + base[i].g + base[i].b > 90 && darker(base[i].r, now[i].r) && darker(base[i].g, now[i].g)
                && darker(base[i].b, now[i].b))
                ++n;
        }
        return n;
    }

private:
    Display *m_display;
    xcb_connection_t *m_conn;
    Window m_root;
    std::vector<QPoint> m_points;
};

// Full-screen windows mapped since the last call, from the root's substructure events.
class MapWatch
{
public:
    explicit MapWatch(Display *display)
        : m_display(display)
    {
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    // Time of the first full-screen map seen while draining, or -1.
    double drain()
    {
        double mapped = -1;
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            const double t = nowMs();
            if (e.type == CreateNotify)
                m_sizes[e.xcreatewindow.window] = QSize(e.xcreatewindow.width, e.xcreatewindow.height);
            else if (e.type == ConfigureNotify)
                m_sizes[e.xconfigure.window] = QSize(e.xconfigure.width, e.xconfigure.height);
            else if (e.type == DestroyNotify)
                m_sizes.erase(e.xdestroywindow.window);
            else if (e.type == MapNotify) {
                ++m_maps;
                const QSize s = m_sizes[e.xmap.window];
                if (mapped < 0 && s.width() >= kScreenWidth && s.height() >= kScreenHeight)
                    mapped = t;
            }
        }
        return mapped;
    }
    int maps() const { return m_maps; }

private:
    Display *m_display;
    std::map<Window, QSize> m_sizes;
    int m_maps = 0;
};

bool s_accessDenied = false;
int onXError(Display *, XErrorEvent *e)
{
    if (e->error_code == BadAccess)
        s_accessDenied = true;
    return 0;
}

// True once another client holds the plain F1 grab on the root.
bool keyIsGrabbed(Display *display, KeyCode key)
{
    s_accessDenied = false;
    XErrorHandler old = XSetErrorHandler(onXError);
    XGrabKey(display, key, 0, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    const bool taken = s_accessDenied;
    if (!taken)
        XUngrabKey(display, key, 0, DefaultRootWindow(display));
    XSync(display, False);
    XSetErrorHandler(old);
    return taken;
}

void tap(Display *display, KeyCode key)
{
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
}

struct Round
{
    double overlay = -1; // key sent -> dimmed pixels on screen
    double mapped = -1;  // key sent -> first full-screen window mapped
    int dimmed = 0;      // dimmed sample points at the end
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int freeDisplayNumber()
{
    for (int n = 140; n < 400; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return n;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "program not found: %s\n", qPrintable(program));
        return 1;
    }

    // A private X server that keeps the root's colour when clients leave.
    const int number = freeDisplayNumber();
    const QString displayName = QStringLiteral(":%1").arg(number);
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.start(QStringLiteral("Xvfb"), {displayName, QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                                        QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    Display *display = nullptr;
    for (int i = 0; i < 100 && !display; ++i) {
        QThread::msleep(50);
        display = XOpenDisplay(displayName.toLocal8Bit().constData());
    }
    if (!display) {
        std::fprintf(stderr, "Xvfb did not start on %s\n", qPrintable(displayName));
        return 1;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "no XTEST on the server\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, kRootColour);
    XClearWindow(display, root);
    const Window target = XCreateSimpleWindow(display, root, kTarget.x(), kTarget.y(), unsigned(kTarget.width()),
                                              unsigned(kTarget.height()), 0, 0, kTargetColour);
    XStoreName(display, target, "Target");
    XMapWindow(display, target);
    XWarpPointer(display, None, root, 0, 0, 0, 0, kTarget.center().x(), kTarget.center().y());
    XSync(display, False);

    MapWatch maps(display);
    Probe probe(display);
    const KeyCode f1 = XKeysymToKeycode(display, XK_F1);
    const KeyCode esc = XKeysymToKeycode(display, XK_Escape);

    // The program in a private profile.
    QTemporaryDir profile;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), profile.path());
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), profile.path() + QLatin1Char('/') + QString::fromLatin1(name));
    QDir(profile.path()).mkpath(QStringLiteral("tmp"));
    env.insert(QStringLiteral("TMPDIR"), profile.path() + QStringLiteral("/tmp"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    QProcess skarbo;
    skarbo.setProcessEnvironment(env);
    skarbo.setStandardOutputFile(profile.path() + QStringLiteral("/program.log"));
    skarbo.setStandardErrorFile(profile.path() + QStringLiteral("/program.log"));
    const double started = nowMs();
    skarbo.start(program, {});
    if (!skarbo.waitForStarted(5000)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    // Ready once a window of it is mapped (the hotkeys are registered before) and F1 is taken.
    bool ready = false;
    while (!ready && nowMs() - started < 30000 && skarbo.state() == QProcess::Running) {
        QThread::msleep(20);
        maps.drain();
        ready = maps.maps() > 0 && keyIsGrabbed(display, f1);
    }
    if (!ready) {
        std::fprintf(stderr, "the program never took F1 (log: %s/program.log)\n", qPrintable(profile.path()));
        return 1;
    }
    const double readyAt = nowMs() - started;
    const int coldDelay = qEnvironmentVariableIsSet("BENCH_COLD_DELAY_MS") ? qEnvironmentVariableIntValue("BENCH_COLD_DELAY_MS") : 3000;
    QThread::msleep(ulong(std::max(300, coldDelay)));
    maps.drain();
    const std::vector<Rgb> idle = probe.sample();

    const auto waitIdle = [&]() {
        const double t0 = nowMs();
        while (nowMs() - t0 < 5000) {
            if (probe.sample() == idle)
                return true;
            QThread::msleep(5);
        }
        return false;
    };

    const auto measure = [&]() {
        Round r;
        maps.drain();
        const std::vector<Rgb> base = probe.sample();
        const double t0 = nowMs();
        // A tap: the key is released at once, so the server's auto-repeat never fires.
        tap(display, f1);
        while (nowMs() - t0 < 5000) {
            const double mapped = maps.drain();
            if (mapped >= 0 && r.mapped < 0)
                r.mapped = mapped - t0;
            const std::vector<Rgb> now = probe.sample();
            r.dimmed = Probe::dimmedCount(base, now);
            if (r.dimmed >= 13) {
                r.overlay = nowMs() - t0;
                break;
            }
            // Sleep, never spin: the benchmark must not take CPU time from the program.
            const timespec pause{0, 1000000};
            nanosleep(&pause, nullptr);
        }
        if (qEnvironmentVariableIsSet("LAT_TRACE"))
            std::fprintf(stderr, "LAT %.3f BENCH key sent\nLAT %.3f BENCH mapped\nLAT %.3f BENCH dimmed seen\n", t0,
                         t0 + r.mapped, t0 + r.overlay);
        QThread::msleep(150);
        tap(display, esc);
        if (!waitIdle())
            std::fprintf(stderr, "the screen did not return to the desktop after Esc\n");
        QThread::msleep(300); // past the key's and the action guard's 200 ms
        maps.drain();
        return r;
    };

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("Key to frozen overlay (XTEST, pixels on screen), Xvfb %dx%d, program ready %.0f ms after start, "
                "load average %.2f %.2f %.2f\n",
                kScreenWidth, kScreenHeight, readyAt, load[0], load[1], load[2]);

    const Round cold = measure();
    if (cold.overlay < 0)
        std::printf("cold first capture: no dimmed frame within 5 s (%d of 25 points dimmed, window mapped %.1f ms)\n",
                    cold.dimmed, cold.mapped);
    else
        std::printf("cold first capture %.1f s after start: overlay %7.1f ms   (full-screen window mapped %6.1f ms)\n",
                    (readyAt + std::max(300, coldDelay)) / 1000.0, cold.overlay, cold.mapped);

    for (int i = 0; i < 2; ++i)
        measure();
    std::vector<double> overlay, mapped;
    int missed = 0;
    for (int i = 0; i < rounds; ++i) {
        const Round r = measure();
        if (r.overlay < 0) {
            std::fprintf(stderr, "round %d: no dimmed frame within 5 s (%d of 25 points dimmed, window mapped %.1f ms)\n",
                         i, r.dimmed, r.mapped);
            ++missed;
            continue;
        }
        overlay.push_back(r.overlay);
        if (r.mapped >= 0)
            mapped.push_back(r.mapped);
    }
    getloadavg(load, 3);
    std::printf("%d rounds after 2 warm-ups%s:\n", rounds, missed ? " (some missed)" : "");
    std::printf("  key -> dimmed overlay   median %6.1f ms   p90 %6.1f ms   best %6.1f ms   worst %6.1f ms\n",
                median(overlay), percentile(overlay, 0.9), overlay.empty() ? 0 : *std::min_element(overlay.begin(), overlay.end()),
                overlay.empty() ? 0 : *std::max_element(overlay.begin(), overlay.end()));
    std::printf("  key -> window mapped    median %6.1f ms   p90 %6.1f ms\n", median(mapped), percentile(mapped, 0.9));
    if (missed)
        std::printf("  missed rounds: %d\n", missed);
    std::printf("load average after: %.2f %.2f %.2f\n", load[0], load[1], load[2]);

    if (qEnvironmentVariableIsSet("BENCH_KEEP_LOG")) {
        profile.setAutoRemove(false);
        std::printf("program log: %s/program.log\n", qPrintable(profile.path()));
    }
    skarbo.terminate();
    if (!skarbo.waitForFinished(5000))
        skarbo.kill();
    skarbo.waitForFinished(2000);
    XCloseDisplay(display);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return missed == rounds ? 1 : 0;
}
