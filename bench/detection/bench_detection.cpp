// Time of one window-hierarchy query under the cursor on a desktop of 20 windows.
// Run under an X server: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_detection [--openbox]
#include "detection/WindowDetector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Starts the windows as separate processes, waits for them to appear, then times queries at random
// points and ends the processes again.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool withOpenbox = app.arguments().contains(QStringLiteral("--openbox"));
    QProcess openbox;
    if (withOpenbox) {
        openbox.start(QStringLiteral("openbox"), {});
        openbox.waitForStarted();
        // Gives the window manager time to take over before the first window is mapped.
        QThread::msleep(1500);
    }

    // 20 windows of other processes, overlapping, some with a native child.
    std::vector<std::unique_ptr<QProcess>> windows;
    // Fixed seeds here and for the points give the same layout and the same queries on every run,
    // so results can be compared.
    QRandomGenerator layout(7);
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_unique<QProcess>();
        // The upper bounds are exclusive, so a window can reach to x 2198 and y 1198, past the
        // edge of a 1920x1080 screen.
        const int x = layout.bounded(0, 1500), y = layout.bounded(0, 700);
        const int w = layout.bounded(200, 700), h = layout.bounded(150, 500);
        // The colour is padded to six hex digits: 255 becomes #0000ff.
        QStringList args{QString::number(x), QString::number(y), QString::number(w), QString::number(h),
                         QStringLiteral("#%1").arg(layout.bounded(0xffffff), 6, 16, QLatin1Char('0')),
                         QStringLiteral("Window %1").arg(i)};
        // Indices 0, 3 and so on to 18, seven windows in all.
        if (i % 3 == 0)
            args << QStringLiteral("child");
        p->start(QStringLiteral(SKARBO_TEST_WINDOW), args);
        windows.push_back(std::move(p));
    }
    // start() does not wait for the windows, so this one pause covers all twenty.
    QThread::msleep(2500);

    QRandomGenerator points(11);
    std::vector<double> ms;
    int hits = 0;
    WindowDetector::getHierarchyAt(QPoint(10, 10), 1.0, 0, UIDetectionMode::WindowOnly, {}); // connection set-up
    for (int i = 0; i < 1000; ++i) {
        // Points are drawn over 1920x1080, whatever the real screen size, and before the clock
        // starts.
        const QPoint p(points.bounded(1920), points.bounded(1080));
        QElapsedTimer t;
        t.start();
        const QList<WindowInfo> list = WindowDetector::getHierarchyAt(p, 1.0, 0, UIDetectionMode::WindowOnly, {});
        ms.push_back(t.nsecsElapsed() / 1e6);
        // Counts points that had at least one window, which shows how many queries met the empty
        // desktop.
        hits += list.isEmpty() ? 0 : 1;
    }
    std::sort(ms.begin(), ms.end());
    // With 1000 samples p99 is index 990, the tenth largest.
    std::printf("getHierarchyAt, 20 windows%s, 1000 points (%d over a window): median %.3f ms, p99 %.3f ms, worst %.3f ms\n",
                withOpenbox ? " under openbox" : " without a window manager", hits, ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());

    // Each process is waited for, so none is still running when its QProcess is destroyed.
    for (auto &p : windows) {
        p->kill();
        p->waitForFinished();
    }
    if (withOpenbox) {
        openbox.terminate();
        openbox.waitForFinished();
    }
    return 0;
}
