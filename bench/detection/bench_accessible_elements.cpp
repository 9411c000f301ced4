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
            [backend, window, p] { return backend->elementsAt(window, window, p, DetectionStrategy(), {}); },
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
    return 0;
}
