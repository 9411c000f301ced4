#include "support/TestMain.h"
#include "support/TestWindowProcess.h"

#include "capture/BackgroundOverlay.h"
#include "capture/RegionSelector.h"
#include "capture/ScreenGrab.h"
#include "capture/ScrollingCapture.h"
#include "capture/SelectorHost.h"
#include "editor/ScreenshotToolbar.h"
#include "platform/DesktopState.h"
#include "platform/WindowTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

using skarbo::test::TestWindowProcess;

// Answers like an empty desktop, slowly.
class SlowWindowTree : public WindowTree
{
public:
    QList<TopLevelWindow> topLevelWindows() override
    {
        ++started;
        QThread::msleep(3000);
        return {};
    }
    QList<ChildWindow> children(quint64) override { return {}; }
    WindowText text(quint64) override { return {}; }
    bool exists(quint64) override { return false; }
    std::atomic<int> started{0};
};

void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

bool sameColorEverywhere(const QImage &image, const QColor &color, int step = 7)
{
    for (int y = 0; y < image.height(); y += step) {
        for (int x = 0; x < image.width(); x += step) {
            if (image.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

// A real drag: button down, a few moves with the event loop running in between, button up.
void drag(const QPoint &from, const QPoint &to)
{
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    QTest::qWait(50);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(80);
    for (int i = 1; i <= 8; ++i) {
        const QPoint p = from + (to - from) * i / 8;
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        QTest::qWait(20);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(80);
}

// Whether the screen shows exactly what a fresh paint of the whole selector gives (the toolbar,
// a window of its own, left out), once the pending repaints have been delivered and the server
// has taken them. Partial repaints that miss a changed area leave a difference.
bool showsWhatItPaints(RegionSelector *selector)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage shown = grabScreenRect(screen, screen->geometry()).toImage();
    QImage painted = selector->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (selector->toolbar() && selector->toolbar()->isVisible()) {
        const QRect bar = selector->toolbar()->frameGeometry();
        for (QImage *image : {&shown, &painted}) {
            QPainter painter(image);
            painter.fillRect(bar, Qt::magenta);
        }
    }
    return shown == painted;
}

// Creates, starts and tears down one selector the way its owner does: a window of its own, or a
// child of the host the capture controller keeps.
struct SelectorRun
{
    explicit SelectorRun(int purpose = 0, SelectorHost *host = nullptr) : selector(new RegionSelector(purpose, host)) {}
    ~SelectorRun()
    {
        if (selector) {
            selector->stopDetection();
            selector->hide();
            delete selector;
        }
    }
    QPointer<RegionSelector> selector;
};

// The selector's rectangle on the desktop, whether it is a window or a child of a host.
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QColor screenColourAt(const QPoint &p)
{
    QGuiApplication::sync();
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage pixel = grabScreenRect(screen, QRect(p, QSize(1, 1))).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

void addHostedColumn()
{
    QTest::addColumn<bool>("hosted");
    QTest::newRow("own window") << false;
    QTest::newRow("in a host") << true;
}

std::unique_ptr<SelectorHost> hostIfAsked()
{
    QFETCH(bool, hosted);
    return hosted ? std::make_unique<SelectorHost>(DesktopState::hasCompositingManager()) : nullptr;
}

} // namespace

class RegionSelectorTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        WindowTree::setInstance(nullptr);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    void grabReturnsTheWindowColour()
    {
        TestWindowProcess window(QRect(100, 120, 300, 200), QStringLiteral("#ff8000"), QStringLiteral("Orange"));
        QVERIFY(!window.rect().isNull());
        QScreen *screen = QGuiApplication::primaryScreen();
        const QPixmap grab = grabScreenRect(screen, window.rect().adjusted(10, 10, -10, -10));
        QCOMPARE(grab.size(), window.rect().size() - QSize(20, 20));
        QCOMPARE(grab.devicePixelRatio(), screen->devicePixelRatio());
        QVERIFY(sameColorEverywhere(grab.toImage(), QColor(255, 128, 0)));
        // A rectangle reaching past the desktop is a failure, never stale pixels.
        QVERIFY(grabScreenRect(screen, QRect(1900, 1000, 100, 100)).isNull());
    }

    void selectorFreezesTheScreen_data() { addHostedColumn(); }
    void selectorFreezesTheScreen()
    {
        TestWindowProcess window(QRect(200, 200, 400, 300), QStringLiteral("#2080ff"), QStringLiteral("Blue"));
        QVERIFY(!window.rect().isNull());
        QScreen *screen = QGuiApplication::primaryScreen();
        const QImage direct = grabScreenRect(screen, screen->geometry()).toImage();

        const std::unique_ptr<SelectorHost> host = hostIfAsked();
        SelectorRun run(0, host.get());
        run.selector->startSelection();
        QVERIFY(run.selector->isVisible());
        QCOMPARE(globalRect(run.selector), screen->geometry());
        QCOMPARE(run.selector->overlays().size(), 1);
        QCOMPARE(run.selector->frozenScreens().size(), 1);
        QTRY_VERIFY(!run.selector->frozenComposite().isNull());
        QCOMPARE(run.selector->frozenComposite().toImage().convertToFormat(QImage::Format_RGB32), direct);

        // What the user sees while the selector is open: the frozen desktop (the blue window
        // is where it was, possibly dimmed around a highlight), and the selection cut from it.
        QTest::qWait(200);
        const QImage shown = grabScreenRect(screen, window.rect().adjusted(20, 20, -20, -20)).toImage();
        QVERIFY(shown.pixelColor(5, shown.height() - 5).blue() > 100);
        const QPixmap cut = run.selector->extractCrossScreen(window.rect());
        QVERIFY(sameColorEverywhere(cut.toImage(), QColor(0x20, 0x80, 0xff)));
    }

    void cancelEmitsOnce()
    {
        SelectorRun run;
        QSignalSpy cancelled(run.selector.data(), &RegionSelector::selectionCancelled);
        run.selector->startSelection();
        run.selector->cancelSelection();
        run.selector->cancelSelection();
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(run.selector->overlays().isEmpty());
        QVERIFY(!run.selector->isVisible());
    }

    void hoverHighlightsAndClickSelectsAWindow()
    {
        TestWindowProcess left(QRect(100, 100, 500, 400), QStringLiteral("#ff8000"), QStringLiteral("Left"));
        TestWindowProcess right(QRect(900, 300, 600, 500), QStringLiteral("#2080ff"), QStringLiteral("Right"));
        QVERIFY(!left.rect().isNull() && !right.rect().isNull());
        const QPoint onLeft = left.rect().center();
        xdotool({QStringLiteral("mousemove"), QString::number(onLeft.x()), QString::number(onLeft.y())});

        SelectorRun run;
        run.selector->startSelection();
        QTRY_COMPARE(run.selector->highlightRect(), left.rect());

        const QPoint onRight = right.rect().center();
        xdotool({QStringLiteral("mousemove"), QString::number(onRight.x()), QString::number(onRight.y())});
        QTRY_COMPARE(run.selector->highlightRect(), right.rect());

        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
        QCOMPARE(run.selector->selection(), right.rect());
    }

    void pointerMovesLeaveNoTrace()
    {
        // A move repaints only what changed (crosshair, magnifier; everything when the highlight
        // changes).
        TestWindowProcess window(QRect(300, 200, 500, 400), QStringLiteral("#2080ff"), QStringLiteral("Blue"));
        QVERIFY(!window.rect().isNull());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("500")});
        SelectorRun run;
        run.selector->startSelection();
        QTRY_VERIFY(!run.selector->frozenComposite().isNull());
        QTRY_COMPARE(run.selector->highlightRect(), window.rect());
        const BackgroundOverlay *overlay = run.selector->overlays().first();
        // Each step waits for its highlight, so no answer is still on its way at the next move.
        const QList<QPoint> path{{520, 400}, {540, 430}, {1200, 700}, {310, 590}};
        for (const QPoint &p : path) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
            QTRY_COMPARE(overlay->localCursor(), p);
            QTRY_COMPARE(run.selector->highlightRect(), window.rect().contains(p) ? window.rect() : QRect());
            QTRY_VERIFY2(showsWhatItPaints(run.selector), qPrintable(QStringLiteral("after the move to %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void selectionChangesLeaveNoTrace_data() { addHostedColumn(); }
    void selectionChangesLeaveNoTrace()
    {
        // A drag, a shrinking drag and a resize repaint the strips between the old and the new
        // selection, their frames and their size labels.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        const std::unique_ptr<SelectorHost> host = hostIfAsked();
        SelectorRun run(0, host.get());
        run.selector->startSelection();
        QTRY_VERIFY(!run.selector->frozenComposite().isNull());
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelecting));
        for (const QPoint &p : {QPoint(700, 500), QPoint(520, 380), QPoint(900, 650)}) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
            QTRY_COMPARE(run.selector->selection(), QRect(QPoint(300, 250), p));
            QTRY_VERIFY2(showsWhatItPaints(run.selector), qPrintable(QStringLiteral("dragging to %1,%2").arg(p.x()).arg(p.y())));
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
        QTRY_VERIFY(showsWhatItPaints(run.selector));

        // The bottom-right handle, out and back in.
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateResizing));
        for (const QPoint &p : {QPoint(1100, 760), QPoint(820, 560)}) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
            QTRY_COMPARE(run.selector->selection(), QRect(QPoint(300, 250), p));
            QTRY_VERIFY2(showsWhatItPaints(run.selector), qPrintable(QStringLiteral("resizing to %1,%2").arg(p.x()).arg(p.y())));
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
    }

    void dragSelectsTheDraggedRectangle()
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        SelectorRun run;
        run.selector->startSelection();
        QTest::qWait(100);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelecting));
        for (int i = 1; i <= 10; ++i) {
            xdotool({QStringLiteral("mousemove"), QString::number(300 + 40 * i), QString::number(250 + 25 * i)});
            QTest::qWait(20);
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
        QCOMPARE(run.selector->selection(), QRect(QPoint(300, 250), QPoint(700, 500)));
        // The frame and the dimming reach the overlay.
        const BackgroundOverlay *overlay = run.selector->overlays().first();
        QCOMPARE(overlay->localSelection(), QRect(QPoint(300, 250), QPoint(700, 500)));
        QCOMPARE(overlay->maskAlpha(), 128);
        QVERIFY(overlay->showCornerMarks());
    }

    void resizeThenEdgeJump()
    {
        SelectorRun run;
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        run.selector->startSelection();
        QTest::qWait(100);
        drag(QPoint(300, 250), QPoint(700, 500));
        QTRY_COMPARE(run.selector->selection(), QRect(QPoint(300, 250), QPoint(700, 500)));

        QSignalSpy closeEditor(run.selector.data(), &RegionSelector::closeEditWindowForResize);
        drag(QPoint(700, 500), QPoint(800, 600)); // the bottom-right handle
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
        QCOMPARE(run.selector->selection(), QRect(QPoint(300, 250), QPoint(800, 600)));
        QCOMPARE(closeEditor.count(), 1);

        xdotool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("400")});
        xdotool({QStringLiteral("click"), QStringLiteral("1")}); // outside, to the right
        QTRY_COMPARE(run.selector->selection(), QRect(QPoint(300, 250), QPoint(1000, 600)));
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
    }

    void wheelWalksOutAndBackIn()
    {
        TestWindowProcess window(QRect(400, 300, 800, 600), QStringLiteral("#2080ff"), QStringLiteral("Nested"),
                                 TestWindowProcess::WithChild);
        QVERIFY(!window.rect().isNull());
        const QRect child(window.rect().topLeft() + QPoint(10, 10), window.rect().size() / 4);
        xdotool({QStringLiteral("mousemove"), QString::number(child.center().x()), QString::number(child.center().y())});
        SelectorRun run;
        run.selector->startSelection();
        QTRY_COMPARE(run.selector->highlightRect(), child);
        xdotool({QStringLiteral("click"), QStringLiteral("5")}); // towards the user: the enclosing window
        QTRY_COMPARE(run.selector->highlightRect(), window.rect());
        xdotool({QStringLiteral("click"), QStringLiteral("5")}); // past the outermost: back to the innermost
        QTRY_COMPARE(run.selector->highlightRect(), child);
        xdotool({QStringLiteral("click"), QStringLiteral("4")}); // away from the user: wraps to the outermost
        QTRY_COMPARE(run.selector->highlightRect(), window.rect());
    }

    void endings()
    {
        {
            // A pending recognition action turns the finished drag into its tool index.
            SelectorRun run;
            QSignalSpy selected(run.selector.data(), qOverload<QRect, int>(&RegionSelector::regionSelected));
            run.selector->setPendingAIAction(2);
            xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("200")});
            run.selector->startSelection();
            QTest::qWait(100);
            drag(QPoint(200, 200), QPoint(400, 350));
            QTRY_COMPARE(selected.count(), 1);
            QCOMPARE(selected.first().at(0).toRect(), QRect(QPoint(200, 200), QPoint(400, 350)));
            QCOMPARE(selected.first().at(1).toInt(), -4);
            QCOMPARE(run.selector->pendingAIAction(), 0);
            QVERIFY(run.selector->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        {
            // A right click on the idle selector cancels once the context menu event follows.
            SelectorRun run;
            QSignalSpy cancelled(run.selector.data(), &RegionSelector::selectionCancelled);
            run.selector->startSelection();
            QTest::qWait(100);
            xdotool({QStringLiteral("click"), QStringLiteral("3")});
            QTRY_COMPARE(cancelled.count(), 1);
        }
        {
            // A plain click on nothing selects nothing and closes the selector.
            SelectorRun run;
            QSignalSpy cancelled(run.selector.data(), &RegionSelector::selectionCancelled);
            xdotool({QStringLiteral("mousemove"), QStringLiteral("1700"), QStringLiteral("900")});
            run.selector->startSelection();
            QTest::qWait(300);
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            QTRY_COMPARE(cancelled.count(), 1);
        }
    }

    void hostShowsOneSelectorAfterTheOther()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        SelectorHost host(DesktopState::hasCompositingManager());
        const QPoint first(300, 250);
        const QPoint second(1200, 600);
        const QColor before = screenColourAt(first);

        // Painted once off the screen before the first capture: nothing of it shows, and it is
        // hidden again.
        host.warmUp(screen->geometry());
        QTRY_VERIFY(!host.warmingUp());
        QVERIFY(!host.isVisible());
        QCOMPARE(screenColourAt(first), before);
        const WId window = host.winId();

        // The pointer away from every window: nothing is highlighted, nothing dimmed.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("1700"), QStringLiteral("950")});
        {
            auto orange = std::make_unique<TestWindowProcess>(QRect(100, 100, 500, 400), QStringLiteral("#ff8000"),
                                                              QStringLiteral("Orange"));
            QVERIFY(!orange->rect().isNull());
            SelectorRun run(0, &host);
            run.selector->startSelection();
            QVERIFY(host.isVisible());
            QTRY_VERIFY(!run.selector->frozenComposite().isNull());
            QTRY_COMPARE(screenColourAt(first), QColor(0xff, 0x80, 0x00));
            // The frozen screen stays when the window below goes.
            orange.reset();
            QTest::qWait(200);
            QCOMPARE(screenColourAt(first), QColor(0xff, 0x80, 0x00));
            run.selector->hide();
            QVERIFY(!host.isVisible());
        }

        // The next selector shows in the same window, with its own frozen screen and nothing
        // of the last one.
        TestWindowProcess blue(QRect(1000, 500, 500, 300), QStringLiteral("#2080ff"), QStringLiteral("Blue"));
        QVERIFY(!blue.rect().isNull());
        SelectorRun run(0, &host);
        run.selector->startSelection();
        QCOMPARE(host.winId(), window);
        QTRY_COMPARE(screenColourAt(second), QColor(0x20, 0x80, 0xff));
        QCOMPARE(screenColourAt(first), before);
        delete run.selector;
        QVERIFY(!host.isVisible());
    }

    // The scrolling button's menu over the selector takes the keys: Esc closes the menu and
    // leaves the selector; Down, Down and Return choose its second entry; and the menu closes
    // when its selector does.
    void scrollingMenuTakesTheKeys()
    {
        bool menuSeen = false;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] { menuSeen = menuSeen || QApplication::activePopupWidget(); });
        watcher.start(20);
        // A selection with its toolbar; then the menu opened with a right click on the button and
        // the keys pressed, all by a detached xdotool, since the menu runs its own event loop.
        auto openMenuThenPress = [&](RegionSelector *selector, const QStringList &keys) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
            selector->startSelection();
            QTest::qWait(100);
            drag(QPoint(300, 250), QPoint(700, 500));
            QTRY_VERIFY(selector->toolbar() && selector->toolbar()->isVisible());
            auto *button = selector->toolbar()->findChild<QPushButton *>(QStringLiteral("scrollingCaptureButton"));
            QVERIFY(button);
            QTest::qWait(200);
            const QPoint at = button->mapToGlobal(button->rect().center());
            QStringList args{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QStringLiteral("3"), QStringLiteral("sleep"), QStringLiteral("0.8")};
            for (const QString &key : keys)
                args << QStringLiteral("key") << key << QStringLiteral("sleep") << QStringLiteral("0.3");
            menuSeen = false;
            QProcess::startDetached(QStringLiteral("xdotool"), args);
        };
        {
            SelectorRun run;
            QSignalSpy cancelled(run.selector.data(), &RegionSelector::selectionCancelled);
            openMenuThenPress(run.selector, {QStringLiteral("Escape")});
            QTRY_VERIFY_WITH_TIMEOUT(menuSeen && !QApplication::activePopupWidget(), 10000);
            QTest::qWait(300);
            QVERIFY(run.selector->isVisible());
            QCOMPARE(cancelled.count(), 0);
        }
        {
            SelectorRun run;
            QSignalSpy manual(run.selector.data(), &RegionSelector::manualScrollingCaptureRequested);
            QSignalSpy confirmed(run.selector.data(), &RegionSelector::quickConfirmRequested);
            openMenuThenPress(run.selector, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
            QTRY_COMPARE_WITH_TIMEOUT(manual.count(), 1, 10000);
            QVERIFY(menuSeen);
            QCOMPARE(confirmed.count(), 0);
        }
        {
            // Closed by its owner while the menu is open.
            SelectorRun run;
            RegionSelector *selector = run.selector;
            QTimer closer;
            // It may see the menu before the watcher does, and then closes it before the watcher
            // can: it tells that it saw it.
            connect(&closer, &QTimer::timeout, this, [selector, &menuSeen] {
                if (QApplication::activePopupWidget() && selector->isVisible()) {
                    menuSeen = true;
                    selector->hide();
                }
            });
            closer.start(20);
            openMenuThenPress(selector, {});
            QTRY_VERIFY_WITH_TIMEOUT(menuSeen && !QApplication::activePopupWidget(), 10000);
        }
    }

    // A selector that handed its area to a scrolling capture is hidden: the first Esc reaches
    // the capture's bar and ends the capturing.
    void hiddenSelectorLeavesEscToTheScrollingCapture()
    {
        SelectorRun run;
        QSignalSpy cancelled(run.selector.data(), &RegionSelector::selectionCancelled);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        run.selector->startSelection();
        QTest::qWait(100);
        drag(QPoint(300, 250), QPoint(700, 500));
        QTRY_COMPARE(run.selector->state(), int(RegionSelector::StateSelected));
        // As the capture controller hands the area on.
        run.selector->hide();
        run.selector->releaseKeyboard();
        run.selector->releaseMouse();
        ScrollingCapture capture;
        capture.startCapture(run.selector->selection(), true);
        QVERIFY(capture.isCapturing());
        QTRY_COMPARE(QGuiApplication::focusWindow(), capture.windowHandle());
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(!capture.isCapturing());
        QCOMPARE(cancelled.count(), 0);
    }

    void teardownDoesNotBlock()
    {
        auto tree = std::make_shared<SlowWindowTree>();
        WindowTree::setInstance(tree);
        auto *selector = new RegionSelector(0);
        selector->startSelection();
        QTRY_VERIFY(tree->started.load() > 0); // a hierarchy query is stuck on the realtime pool
        QElapsedTimer timer;
        timer.start();
        delete selector;
        const qint64 spent = timer.elapsed();
        QVERIFY2(spent < 1500, qPrintable(QStringLiteral("destructor took %1 ms").arg(spent)));
        QTest::qWait(3500); // let the clean-up thread finish before the next test
    }
};

SKARBO_TEST_MAIN(RegionSelectorTest)
#include "RegionSelectorTest.moc"
