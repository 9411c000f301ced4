// Time of one element query (the element at a point with its parents, names, rectangles and
// control types) through the accessibility worker, over a Qt program with about 200 widgets
// on a private accessibility bus.
// Run under an X server: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_accessible_elements
#include "support/AccessibilityBus.h"

#include "detection/ElementBackend.h"
#include "detection/UIAExecutor.h"
#include "detection/WindowDetector.h"
#include "platform/WindowTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    skarbo::test::AccessibilityBus bus;
    if (!bus.ready()) {
        std::fprintf(stderr, "no accessibility bus\n");
        return 1;
    }
    QProcess fixture;
    fixture.setProcessEnvironment(skarbo::test::AccessibilityBus::accessibleEnvironment());
    fixture.start(QStringLiteral(SKARBO_ACCESSIBLE_FIXTURE), {"200", "150", "200"});
    fixture.waitForStarted(10000);
    fixture.waitForReadyRead(30000);
    const quint64 window = fixture.readLine().trimmed().split(' ').last().toULongLong();
    QThread::msleep(1000);

    auto backend = std::make_shared<AccessibleElementBackend>();
    const QRect area(200, 150, 640, 420);
    auto query = [&](const QPoint &p) {
        return UIAExecutor::instance().runSyncFor<QList<UiElement>>(
            [backend, window, p] {
                ElementQuery q;
                q.target = window;
                q.topLevel = window;
                q.point = p;
                return backend->elementsAt(q);
            },
            UIATaskPriority::High);
    };
    // The first query connects to the bus and loads the tree.
    QElapsedTimer first;
    first.start();
    query(QPoint(260, 190));
    const double firstMs = first.nsecsElapsed() / 1e6;

    QRandomGenerator points(5);
    std::vector<double> ms;
    int found = 0;
    for (int i = 0; i < 200; ++i) {
        const QPoint p(area.x() + points.bounded(area.width()), area.y() + points.bounded(area.height()));
        QElapsedTimer t;
        t.start();
        const QList<UiElement> elements = query(p);
        ms.push_back(t.nsecsElapsed() / 1e6);
        found += int(elements.size());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("element at point with parents through the executor, 200 points over ~200 widgets: "
                "first %.2f ms, median %.2f ms, p90 %.2f ms, worst %.2f ms (%.1f elements per answer)\n",
                firstMs, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), found / 200.0);
    fixture.kill();
    fixture.waitForFinished(5000);

    // The per-move hierarchy query in element mode, 1,000 points: cold over a window whose
    // framework keeps no element tree (every answer asked live), and warm over the same
    // program named like a Qt window, whose tree is built first.
    for (const bool warm : {false, true}) {
        QProcess program;
        program.setProcessEnvironment(skarbo::test::AccessibilityBus::accessibleEnvironment());
        QStringList args{"200", "150", "200"};
        if (warm)
            args << "Qt6QWindowIcon";
        program.start(QStringLiteral(SKARBO_ACCESSIBLE_FIXTURE), args);
        program.waitForStarted(10000);
        program.waitForReadyRead(30000);
        const quint64 id = program.readLine().trimmed().split(' ').last().toULongLong();
        QThread::msleep(1000);
        WindowDetector::clearElementTreeCacheForTesting();
        if (warm) {
            WindowDetector::buildCacheForWindow(id, 1.0, true);
            if (!WindowDetector::isCacheValid(id))
                std::fprintf(stderr, "no element tree was cached\n");
        }
        std::vector<double> times;
        int elementsFound = 0;
        for (int i = 0; i < 1000; ++i) {
            const QPoint p(area.x() + points.bounded(area.width()), area.y() + points.bounded(area.height()));
            QElapsedTimer t;
            t.start();
            const QList<WindowInfo> hierarchy =
                WindowDetector::getHierarchyAt(p, 1.0, 0, UIDetectionMode::ElementOnly, {});
            times.push_back(t.nsecsElapsed() / 1e6);
            elementsFound += int(std::count_if(hierarchy.cbegin(), hierarchy.cend(),
                                               [](const WindowInfo &w) { return w.isUIElement; }));
        }
        std::sort(times.begin(), times.end());
        std::printf("hierarchy query in element mode, 1000 points over ~200 widgets, %s: median %.2f ms, p90 %.2f ms, "
                    "worst %.2f ms (%.1f elements per answer)\n",
                    warm ? "warm (tree cached)" : "cold (no tree, live)", times[times.size() / 2],
                    times[times.size() * 9 / 10], times.back(), elementsFound / 1000.0);
        program.kill();
        program.waitForFinished(5000);
    }
    return 0;
}
