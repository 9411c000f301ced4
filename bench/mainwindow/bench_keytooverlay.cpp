// Key to frozen overlay, measured from outside the program over several fresh program
// instances. For each instance the benchmark starts a private Xvfb (-noreset, mid-tone root, one
// target window under the pointer), starts the real tray program on it in a fresh profile, sends
// the screenshot key through XTEST from its own X connection and polls 25 root pixels until they
// turn into the dimmed frozen screen. Each round ends with Esc.
//
// Per instance: the cold first capture after start, then the median and 90th percentile of the
// measured rounds after two warm-ups, with the time at which the first full-screen window was
// mapped. Over all instances: the median and the worst of the instance medians, and of the cold
// captures. One instance can stay fast or slow for its whole life, which one instance hides.
//
//   bench_keytooverlay [--instances N=10] [--rounds R=20] [--shared-server] [program]
//
// program defaults to <folder of this executable>/skarbo. --shared-server keeps one X server
// for all instances instead of a fresh one each. The cold capture comes 3 s after the program
// took the key (as a user who starts the program and then takes a screenshot);
// BENCH_COLD_DELAY_MS changes the wait. BENCH_DISPLAY picks the X display number;
// BENCH_KEEP_LOG keeps each instance's profile and log; LAT_TRACE prints each round's times.
//
// Run it pinned to two cores to keep other work out of the figures, e.g.
//   taskset -c 0,1 build/bin/bench_keytooverlay
// (Xvfb and the program inherit the affinity.)

#include <QCoreApplication>
#include <QFile>
#include <QThread>

// X11 headers (through this one) only after the Qt ones.
#include "OutsideProbe.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace Outside;

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr unsigned long kTargetColour = 0xe8e4d8; // the window under the pointer
const QRect kTarget(760, 390, 400, 300);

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

int dimmedCount(const std::vector<Rgb> &base, const std::vector<Rgb> &now)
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

struct Round
{
    double overlay = -1; // key sent -> dimmed pixels on screen
    double mapped = -1;  // key sent -> first full-screen window mapped
    int dimmed = 0;      // dimmed sample points at the end
};

struct Instance
{
    bool ok = false;
    double readyAt = 0;
    Round cold;
    std::vector<double> overlay, mapped;
    int missed = 0;
};

// The desktop of one X server: the target window under the pointer.
void setUpDesktop(Display *display)
{
    const Window root = DefaultRootWindow(display);
    const Window target = XCreateSimpleWindow(display, root, kTarget.x(), kTarget.y(), unsigned(kTarget.width()),
                                              unsigned(kTarget.height()), 0, 0, kTargetColour);
    XStoreName(display, target, "Target");
    XMapWindow(display, target);
    XWarpPointer(display, None, root, 0, 0, 0, 0, kTarget.center().x(), kTarget.center().y());
    XSync(display, False);
}

Instance runInstance(Display *display, const QString &displayName, const QString &program, int rounds, int index)
{
    Instance result;
    MapWatch maps(display);
    const std::vector<QPoint> points = samplePoints();
    const KeyCode f1 = XKeysymToKeycode(display, XK_F1);
    const KeyCode esc = XKeysymToKeycode(display, XK_Escape);

    ProgramRun run(program, displayName);
    const double started = run.start({});
    if (started < 0) {
        std::fprintf(stderr, "instance %d: the program did not start\n", index);
        return result;
    }

    // Ready once a window of it is mapped (the hotkeys are registered before) and F1 is taken.
    bool ready = false;
    while (!ready && nowMs() - started < 30000 && run.running()) {
        QThread::msleep(20);
        maps.drain();
        ready = maps.maps() > 0 && keyIsGrabbed(display, f1);
    }
    if (!ready) {
        run.keepProfile();
        std::fprintf(stderr, "instance %d: the program never took F1 (log: %s)\n", index, qPrintable(run.logPath()));
        return result;
    }
    result.readyAt = nowMs() - started;
    const int coldDelay = qEnvironmentVariableIsSet("BENCH_COLD_DELAY_MS") ? qEnvironmentVariableIntValue("BENCH_COLD_DELAY_MS") : 3000;
    QThread::msleep(ulong(std::max(300, coldDelay)));
    maps.drain();
    const std::vector<Rgb> idle = sampleRoot(display, points);

    const auto waitIdle = [&]() {
        const double t0 = nowMs();
        while (nowMs() - t0 < 5000) {
            if (sampleRoot(display, points) == idle)
                return true;
            QThread::msleep(5);
        }
        return false;
    };

    const auto measure = [&]() {
        Round r;
        maps.drain();
        const std::vector<Rgb> base = sampleRoot(display, points);
        const double t0 = nowMs();
        tapKey(display, f1);
        while (nowMs() - t0 < 5000) {
            for (const MapWatch::Mapped &m : maps.drain()) {
                if (r.mapped < 0 && m.geometry.width() >= kScreenWidth && m.geometry.height() >= kScreenHeight)
                    r.mapped = m.at - t0;
            }
            r.dimmed = dimmedCount(base, sampleRoot(display, points));
            if (r.dimmed >= 13) {
                r.overlay = nowMs() - t0;
                break;
            }
            pauseMs(1);
        }
        if (qEnvironmentVariableIsSet("LAT_TRACE"))
            std::fprintf(stderr, "LAT %.3f BENCH key sent\nLAT %.3f BENCH mapped\nLAT %.3f BENCH dimmed seen\n", t0,
                         t0 + r.mapped, t0 + r.overlay);
        QThread::msleep(150);
        tapKey(display, esc);
        if (!waitIdle())
            std::fprintf(stderr, "instance %d: the screen did not return to the desktop after Esc\n", index);
        QThread::msleep(300); // past the key's and the action guard's 200 ms
        maps.drain();
        return r;
    };

    result.cold = measure();
    for (int i = 0; i < 2; ++i)
        measure();
    for (int i = 0; i < rounds; ++i) {
        const Round r = measure();
        if (r.overlay < 0) {
            std::fprintf(stderr, "instance %d round %d: no dimmed frame within 5 s (%d of 25 points dimmed, window mapped %.1f ms)\n",
                         index, i, r.dimmed, r.mapped);
            ++result.missed;
            continue;
        }
        result.overlay.push_back(r.overlay);
        if (r.mapped >= 0)
            result.mapped.push_back(r.mapped);
    }
    if (qEnvironmentVariableIsSet("BENCH_KEEP_LOG")) {
        run.keepProfile();
        std::printf("    program log: %s (pid %lld)\n", qPrintable(run.logPath()), run.pid());
    }
    run.stop();
    result.ok = !result.overlay.empty();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int instances = 10;
    int rounds = 20;
    bool sharedServer = false;
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo");
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--instances") && i + 1 < argc)
            instances = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--shared-server"))
            sharedServer = true;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--instances N] [--rounds R] [--shared-server] [program]\n", argv[0]);
            return 2;
        } else
            program = QString::fromLocal8Bit(argv[i]);
    }
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "program not found: %s\n", qPrintable(program));
        return 1;
    }

    std::printf("Key to frozen overlay (XTEST, pixels on screen), Xvfb %dx%d, %d instances x %d rounds after 2 warm-ups, "
                "%s server, load average %s\n",
                kScreenWidth, kScreenHeight, instances, rounds, sharedServer ? "one shared" : "a fresh",
                qPrintable(loadAverage()));
    std::printf("  inst  ready ms   cold ms   median ms   p90 ms   best ms  worst ms   mapped median ms\n");
    std::fflush(stdout);

    std::unique_ptr<PrivateServer> shared;
    std::vector<double> medians, colds;
    int failed = 0;
    for (int i = 0; i < instances; ++i) {
        std::unique_ptr<PrivateServer> own;
        PrivateServer *server = shared.get();
        if (!server) {
            auto fresh = std::make_unique<PrivateServer>();
            QString error;
            if (!fresh->start(kScreenWidth, kScreenHeight, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            setUpDesktop(fresh->display());
            if (sharedServer)
                shared = std::move(fresh);
            else
                own = std::move(fresh);
            server = sharedServer ? shared.get() : own.get();
        }
        const Instance r = runInstance(server->display(), server->name(), program, rounds, i);
        if (!r.ok) {
            ++failed;
            std::printf("  %4d  failed\n", i);
            continue;
        }
        medians.push_back(median(r.overlay));
        if (r.cold.overlay >= 0)
            colds.push_back(r.cold.overlay);
        char cold[32];
        if (r.cold.overlay >= 0)
            std::snprintf(cold, sizeof cold, "%7.1f", r.cold.overlay);
        else
            std::snprintf(cold, sizeof cold, "%7s", "missed");
        std::printf("  %4d  %8.0f   %s   %9.1f  %7.1f   %7.1f  %8.1f   %16.1f%s\n", i, r.readyAt, cold, median(r.overlay),
                    percentile(r.overlay, 0.9), best(r.overlay), worst(r.overlay), median(r.mapped),
                    r.missed ? "  (missed rounds)" : "");
        std::fflush(stdout);
    }

    std::printf("instance medians: median %.1f ms, worst %.1f ms, best %.1f ms (%zu instances%s)\n", median(medians),
                worst(medians), best(medians), medians.size(), failed ? ", some failed" : "");
    std::printf("cold first capture %.1f s after start: median %.1f ms, worst %.1f ms\n",
                (qEnvironmentVariableIsSet("BENCH_COLD_DELAY_MS") ? qEnvironmentVariableIntValue("BENCH_COLD_DELAY_MS") : 3000) / 1000.0,
                median(colds), worst(colds));
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return medians.empty() ? 1 : 0;
}
