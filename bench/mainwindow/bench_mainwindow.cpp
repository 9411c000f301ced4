// Time from the screenshot key (F1, sent to the X server by xdotool) to the frozen overlay on
// screen, through the real global key grab, the main window and the capture controller.
// Run under an X server, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_mainwindow [rounds]
#include "capture/ScreenshotTool.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes the first paint of the selector or one of its overlays.
struct PaintWatch : QObject
{
    qint64 paintedNs = -1;
    QElapsedTimer *clock = nullptr;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (paintedNs < 0 && event->type() == QEvent::Paint &&
            (watched->inherits("RegionSelector") || watched->inherits("BackgroundOverlay")))
            paintedNs = clock->nsecsElapsed();
        return false;
    }
};

void report(const char *what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.2f ms   worst %7.2f ms   best %7.2f ms   (n=%zu)\n", what, ms[ms.size() / 2],
                ms.back(), ms.front(), ms.size());
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    // A private profile: the benchmark never touches the user's configuration.
    QTemporaryDir profile;
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, profile.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    MainWindow window;
    auto *tool = window.findChild<ScreenshotTool *>();
    const QList<GlobalHotkey *> hotkeys = window.findChildren<GlobalHotkey *>(Qt::FindDirectChildrenOnly);
    if (!tool || hotkeys.isEmpty() || !hotkeys.first()->isRegistered()) {
        std::fprintf(stderr, "F1 could not be grabbed (no X server?)\n");
        return 1;
    }
    GlobalHotkey *screenshotKey = hotkeys.first(); // created first

    QElapsedTimer clock;
    clock.start();
    PaintWatch watch;
    watch.clock = &clock;
    app.installEventFilter(&watch);
    qint64 keyNs = -1;
    QObject::connect(screenshotKey, &GlobalHotkey::hotkeyPressed, [&] { keyNs = clock.nsecsElapsed(); });

    std::vector<double> keyToOverlay, sendToKey, sendToOverlay;
    for (int i = 0; i < rounds; ++i) {
        // Past the 200 ms throttle of the key and of the action guard.
        waitFor([] { return false; }, 260);
        keyNs = -1;
        watch.paintedNs = -1;
        const qint64 sentNs = clock.nsecsElapsed();
        QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F1")});
        if (!waitFor([&] { return watch.paintedNs >= 0 && keyNs >= 0; }, 5000)) {
            std::fprintf(stderr, "round %d: no overlay\n", i);
            tool->closeSelectorAndEditWindow();
            continue;
        }
        keyToOverlay.push_back((watch.paintedNs - keyNs) / 1e6);
        sendToKey.push_back((keyNs - sentNs) / 1e6);
        sendToOverlay.push_back((watch.paintedNs - sentNs) / 1e6);
        tool->closeSelectorAndEditWindow();
    }

    std::printf("Screenshot key to frozen overlay, %d rounds, screen %dx%d\n", rounds,
                QGuiApplication::primaryScreen()->geometry().width(), QGuiApplication::primaryScreen()->geometry().height());
    report("F1 event in the program -> overlay painted", keyToOverlay);
    report("xdotool started -> F1 event in the program", sendToKey);
    report("xdotool started -> overlay painted", sendToOverlay);
    return 0;
}
