// Time from a capture request to the frozen selector on screen, and the screen grab alone.
// Run under an X server, e.g. xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_capture
#include "capture/RegionSelector.h"
#include "capture/ScreenGrab.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Application-wide event filter that tells the timing loop when the selector gets its first paint
// event. The flag goes up just before the widget handles the event, but the loop reads it only
// after control has returned from the event dispatch, so the painting itself is still timed.
struct PaintWatch : QObject
{
    bool painted = false;
    QElapsedTimer *clock = nullptr;
    // Installed on qApp, so it sees the events of other objects too; inherits() compares the class
    // name at run time and lets subclasses through.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The trace reads the clock, so the pointer must be set before the filter is installed.
        // Its printing happens inside the timed span and raises the figures.
        if (getenv("BENCH_TRACE"))
            std::printf("  %6.2f ms %s event %d\n", clock->nsecsElapsed() / 1e6, o->metaObject()->className(), int(e->type()));
        if (e->type() == QEvent::Paint && o->inherits("RegionSelector"))
            painted = true;
        // False passes the event on; true would swallow it and the selector would not paint.
        return false;
    }
};

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. For an
// even count the median is the upper of the two middle values: with 30 samples it is index 15, the
// 16th smallest.
void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %7.2f ms   worst %7.2f ms   best %7.2f ms   (n=%zu)\n", what, ms[ms.size() / 2],
                ms.back(), ms.front(), ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    // Settings and data go to a throwaway directory, set before the application exists so that
    // nothing looks up the user's own paths first. The directory outlives the application because
    // it is declared earlier.
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    QApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d dpr %.2f\n", screen->geometry().width(), screen->geometry().height(),
                screen->devicePixelRatio());

    std::vector<double> grab, qtGrab, selector, construct, started;
    grabScreenRect(screen, screen->geometry()); // first call sets up shared memory
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        const QPixmap p = grabScreenRect(screen, screen->geometry());
        grab.push_back(t.nsecsElapsed() / 1e6);
        // Checked after the time is taken; an empty grab ends the run, since its timing would mean
        // nothing.
        if (p.isNull())
            return 1;
    }
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        screen->grabWindow(0);
        qtGrab.push_back(t.nsecsElapsed() / 1e6);
    }
    // The three times of a round come from one clock and are cumulative. If construction reads 3
    // ms, startSelection 20 ms and the paint 28 ms, then grabbing and showing took 17 ms and the
    // wait for the paint 8 ms.
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        auto *s = new RegionSelector(0);
        construct.push_back(t.nsecsElapsed() / 1e6);
        // A new watch each round starts with the flag down.
        PaintWatch watch;
        watch.clock = &t;
        qApp->installEventFilter(&watch);
        s->startSelection();
        started.push_back(t.nsecsElapsed() / 1e6);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        selector.push_back(t.nsecsElapsed() / 1e6);
        // The filter goes before the selector is torn down, so teardown events are not traced.
        qApp->removeEventFilter(&watch);
        s->stopDetection();
        s->hide();
        delete s;
        // Drains what the teardown left in the queue, so the next round does not pay for it.
        QCoreApplication::processEvents();
    }
    // Pointer moves over the open selector: event handling plus the repaints they cause.
    std::vector<double> hover;
    {
        auto *s = new RegionSelector(0);
        s->startSelection();
        QElapsedTimer settle;
        settle.start();
        // Lets the events of opening run out for 300 ms before the first move is timed.
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (int i = 0; i < 60; ++i) {
            // The path runs from (300, 200) to (1303, 731), so each move lands on a new point.
            const QPoint global(300 + 17 * i, 200 + 9 * i);
            QCursor::setPos(global);
            QElapsedTimer t;
            t.start();
            // The move is built by hand and sent straight to the selector, so its handling is
            // finished when sendEvent returns.
            QMouseEvent move(QEvent::MouseMove, QPointF(s->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(s, &move);
            QCoreApplication::sendPostedEvents(); // the scheduled repaints
            QCoreApplication::processEvents();
            hover.push_back(t.nsecsElapsed() / 1e6);
        }
        s->stopDetection();
        delete s;
    }

    report("grab 1 screen (xcb, MIT-SHM)", grab);
    report("grab 1 screen (QScreen::grabWindow)", qtGrab);
    report("  of which: selector constructed", construct);
    report("  of which: grabbed and shown (startSelection)", started);
    report("request -> frozen selector painted", selector);
    report("pointer move over the selector, repainted", hover);
    return 0;
}
