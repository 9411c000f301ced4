// Captures on monitors of different device pixel ratios, as per-monitor scaling sets them on X11
// (QT_SCREEN_SCALE_FACTORS): L at 1 and R at 2 on an X server of the test's own, or the other
// way round (SKARBO_TEST_SCALE_FACTORS "L=2,R=1"). A real drag captures exactly the device
// pixels dragged over, across the seam too, the selector shows every monitor whole at its own
// ratio wherever the pointer was when it started, a selection on the monitor at 2 alone is
// dimmed and framed like one at 1, a drag that reaches the other monitor stops at the edge
// where the pointer is, a window across the seam is taken whole, and the toolbar and the
// recording bar stand wholly where a monitor shows them. With both monitors at 2 given per monitor
// ("L=2,R=2": their logical coordinates leave a gap between them) the selector over every monitor
// still shows both whole.
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "platform/ScreenGrabber.h"
#include "support/PrivateMonitors.h"
#include "support/RealPointer.h"
#include "support/TestWindowProcess.h"
#include "viewer/StickyNoteWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>

#include <memory>

using skarbo::test::screenNamed;
using skarbo::test::TestWindowProcess;

namespace {

// Per-monitor scaling, before the application object reads it.
const QByteArray kFactors = qEnvironmentVariable("SKARBO_TEST_SCALE_FACTORS", QStringLiteral("L=1,R=2")).toLatin1();
const bool kScaled = qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray(kFactors).replace(',', ';'));
// Both monitors at 2: only the test of that case runs.
const bool kBothAtTwo = kFactors == "L=2,R=2";

// What the fixture shows at a device pixel: no two pixels of the desktop alike.
QRgb patternAt(int x, int y)
{
    return qRgb(x & 255, y & 255, ((x >> 8) << 4 | (y >> 8)) & 255);
}

// A window over one monitor painting the pattern in device pixels, one for one.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(QScreen *screen)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(screen->geometry());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double ratio = devicePixelRatioF();
        const QSize device(qRound(width() * ratio), qRound(height() * ratio));
        const QPoint origin = geometry().topLeft(); // a monitor's device top-left is its logical one
        QImage image(device, QImage::Format_RGB32);
        for (int y = 0; y < device.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < device.width(); ++x)
                line[x] = patternAt(origin.x() + x, origin.y() + y);
        }
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), image);
    }
};

// How many pixels of `image` differ from the pattern at the device rectangle starting at `at`.
int differingPixels(const QImage &image, const QPoint &at)
{
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            differing += (image.pixel(x, y) & 0xffffff) != (patternAt(at.x() + x, at.y() + y) & 0xffffff);
    }
    return differing;
}

QColor devicePixel(const QPoint &device)
{
    return ScreenGrabber::instance()->grab(QRect(device, QSize(1, 1))).pixelColor(0, 0);
}

// Whether the screen shows the fixture's pixel at `device`, dimmed by the selector's default
// mask (alpha 128) or as it is.
bool showsFixture(const QPoint &device, bool dimmed)
{
    const QColor shown = devicePixel(device);
    const QColor fixture(patternAt(device.x(), device.y()));
    const auto near = [dimmed](int shownValue, int fixtureValue) {
        return qAbs(shownValue - (dimmed ? fixtureValue * 127 / 255 : fixtureValue)) <= 3;
    };
    return near(shown.red(), fixture.red()) && near(shown.green(), fixture.green()) && near(shown.blue(), fixture.blue());
}

// The monitor of the given ratio; its device top-left is its logical one.
QScreen *monitorAt(double ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    }
    return nullptr;
}

// Whether every pixel of `image` has `color`.
bool allOf(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (color.rgb() & 0xffffff))
                return false;
        }
    }
    return !image.isNull();
}

} // namespace

class CaptureMixedRatiosTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenshotTool> m_tool;
    std::vector<std::unique_ptr<PatternWindow>> m_patterns;

    void showPatterns()
    {
        m_patterns.clear();
        for (QScreen *screen : QGuiApplication::screens()) {
            m_patterns.push_back(std::make_unique<PatternWindow>(screen));
            m_patterns.back()->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_patterns.back().get()));
        }
        QTest::qWait(200);
    }
    // A selector started with the pointer at `start`, every monitor frozen.
    RegionSelector *startAt(const QPoint &start, int purpose = 0)
    {
        realpointer::moveTo(start.x(), start.y());
        QTest::qWait(100);
        m_tool->startRegionSelection(purpose);
        RegionSelector *selector = m_tool->regionSelector();
        if (!selector || !QTest::qWaitFor([selector] { return selector->isVisible() && selector->overlays().size() == 2; }, 5000))
            return nullptr;
        QTest::qWait(200);
        return selector;
    }
    // A real drag over the device rectangle, on a selector started with the pointer at `start`.
    RegionSelector *dragOver(const QRect &device, const QPoint &start, int purpose = 0)
    {
        RegionSelector *selector = startAt(start, purpose);
        if (!selector)
            return nullptr;
        realpointer::drag(device);
        if (!QTest::qWaitFor([selector] { return selector->state() == RegionSelector::StateSelected; }, 5000))
            return nullptr;
        return selector;
    }
    QImage copied(RegionSelector *selector)
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(selector, Qt::Key_C, Qt::ControlModifier);
        QTest::qWaitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }, 5000);
        return QGuiApplication::clipboard()->image();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kScaled);
        if (kBothAtTwo) {
            QCOMPARE(screenNamed(QStringLiteral("L"))->devicePixelRatio(), 2.0);
            QCOMPARE(screenNamed(QStringLiteral("R"))->devicePixelRatio(), 2.0);
            return;
        }
        // One monitor at 1 and one at 2, as asked.
        QVERIFY(monitorAt(1.0) && monitorAt(2.0));
        QCOMPARE(screenNamed(QStringLiteral("L"))->devicePixelRatio(), kFactors.startsWith("L=2") ? 2.0 : 1.0);
    }

    void init()
    {
        if (kBothAtTwo != (QByteArray(QTest::currentTestFunction()) == "bothMonitorsAtTwo"))
            QSKIP("for the other factors");
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("screenshot/copyAndExit"), true);
        config->setValue(QStringLiteral("screenshot/watermark/enabled"), false);
        config->setValue(QStringLiteral("settings/uiDetectionMode"), 0);
        m_tool = std::make_unique<ScreenshotTool>();
        showPatterns();
    }

    void cleanup()
    {
        if (m_tool)
            m_tool->closeSelectorAndEditWindow();
        m_tool.reset();
        m_patterns.clear();
        QTest::qWait(50);
    }

    // Cross-screen capture: the selector covers both monitors whole with their frozen pictures,
    // started from either, and a drag captures the device pixels dragged over (its end points
    // included), none beside them, at the largest ratio among the monitors they lie on.
    void dragsAreThePixelsDraggedOver_data()
    {
        QTest::addColumn<QRect>("dragged"); // device pixels, from the top-left to the bottom-right
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<double>("ratio");
        if (kBothAtTwo)
            return;
        QScreen *one = monitorAt(1.0);
        QScreen *left = screenNamed(QStringLiteral("L"));
        const QRect onOne(one->geometry().topLeft() + QPoint(300, 300), QSize(400, 300));
        QTest::newRow("across the seam, started on L") << QRect(1700, 200, 400, 300) << QPoint(1500, 700) << 2.0;
        QTest::newRow("across the seam, started on R") << QRect(1700, 200, 400, 300) << QPoint(2600, 700) << 2.0;
        QTest::newRow("corner to corner over L") << QRect(0, 0, 1919, 1079) << QPoint(1500, 700)
                                                 << left->devicePixelRatio();
        QTest::newRow("400 x 300 on the monitor at 1") << onOne << QPoint(1500, 700) << 1.0;
    }
    void dragsAreThePixelsDraggedOver()
    {
        QFETCH(QRect, dragged);
        QFETCH(QPoint, start);
        QFETCH(double, ratio);
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), true);
        RegionSelector *selector = dragOver(dragged, start);
        QVERIFY(selector);
        // Each monitor shows its frozen picture outside the selection, dimmed where the
        // selection lies on it.
        const QRect selected(dragged.topLeft(), dragged.size() + QSize(1, 1));
        for (const QPoint &outside : {QPoint(600, 800), QPoint(1000, 100), QPoint(3000, 800), QPoint(3500, 100)}) {
            if (selected.contains(outside))
                continue;
            const bool onL = outside.x() < 1920;
            const bool dimmed = selected.intersects(onL ? QRect(0, 0, 1920, 1080) : QRect(1920, 0, 1920, 1080));
            QTRY_VERIFY2(showsFixture(outside, dimmed), qPrintable(QStringLiteral("%1,%2 not the frozen picture%3: %4 for %5")
                                                                    .arg(outside.x()).arg(outside.y())
                                                                    .arg(dimmed ? QStringLiteral(", dimmed") : QString())
                                                                    .arg(devicePixel(outside).name())
                                                                    .arg(QColor(patternAt(outside.x(), outside.y())).name())));
        }
        const QImage image = copied(selector);
        QCOMPARE(image.size(), selected.size());
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(differingPixels(image, dragged.topLeft()), 0);
    }

    // Cross-screen capture with both monitors at 2: wherever the selector is started, both
    // monitors show their frozen picture, dimmed by a selection across the seam, and the copy is
    // the dragged rectangle in whole pixels of the monitors' scale.
    void bothMonitorsAtTwo_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::newRow("started on L") << QPoint(600, 700);
        QTest::newRow("started on R") << QPoint(2600, 700);
    }
    void bothMonitorsAtTwo()
    {
        QFETCH(QPoint, start);
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), true);
        RegionSelector *selector = dragOver(QRect(1700, 200, 400, 300), start);
        QVERIFY(selector);
        for (const QPoint &outside : {QPoint(600, 800), QPoint(1000, 100), QPoint(3000, 800), QPoint(3500, 100)})
            QTRY_VERIFY2(showsFixture(outside, true), qPrintable(QStringLiteral("%1,%2 shows %3")
                                                                 .arg(outside.x()).arg(outside.y())
                                                                 .arg(devicePixel(outside).name())));
        const QImage image = copied(selector);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(402, 302)); // 201 x 151 logical pixels
        QCOMPARE(differingPixels(image, QPoint(1700, 200)), 0);
    }

    // Without the cross-screen option the selector covers the monitor at 2 alone: dimmed,
    // framed and captured at its own ratio.
    void selectionOnTheHigherRatioMonitor()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), false);
        const QPoint two = monitorAt(2.0)->geometry().topLeft();
        const QRect dragged(two + QPoint(580, 300), QSize(400, 300));
        RegionSelector *selector = dragOver(dragged, two + QPoint(480, 250));
        QVERIFY(selector);
        QVERIFY(showsFixture(two + QPoint(1380, 900), true));
        // The blue frame just outside the selection's left edge.
        QTRY_COMPARE(devicePixel(QPoint(dragged.left() - 2, dragged.center().y())), QColor(64, 158, 255));
        const QImage image = copied(selector);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(402, 302)); // 201 x 151 of its logical pixels
        QCOMPARE(differingPixels(image, dragged.topLeft()), 0);
    }

    // Without the cross-screen option a drag from L that goes on over R stops at L's edge, at
    // the height where the pointer is, whatever the monitors' ratios.
    void dragReachingTheOtherMonitor()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), false);
        RegionSelector *selector = dragOver(QRect(1700, 200, 400, 300), QPoint(1500, 700));
        QVERIFY(selector);
        const double ratio = screenNamed(QStringLiteral("L"))->devicePixelRatio();
        const QImage image = copied(selector);
        QCOMPARE(image.devicePixelRatio(), ratio);
        // To L's last column; rows 200 to 500, whole logical pixels of L.
        QCOMPARE(image.size(), QSize(220, int(300 / ratio + 1) * int(ratio)));
        QCOMPARE(differingPixels(image, QPoint(1700, 200)), 0);
    }

    // Without the cross-screen option a click on a window that lies across the seam takes the
    // whole window, its own device pixels, as it does where the monitors share one ratio.
    void windowAcrossTheSeamIsTakenWhole()
    {
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("screenshot/crossScreenCapture"), false);
        config->setValue(QStringLiteral("settings/uiDetectionMode"), 1);
        // The window's process places it in device pixels: 249 of them on L, 251 on R.
        const QByteArray factors = qgetenv("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        TestWindowProcess window(QRect(1671, 422, 500, 350), QStringLiteral("#2080ff"), QStringLiteral("Seam"),
                                 TestWindowProcess::Frameless);
        qputenv("QT_SCREEN_SCALE_FACTORS", factors);
        QCOMPARE(window.rect(), QRect(1671, 422, 500, 350));
        RegionSelector *selector = startAt(QPoint(2000, 600)); // on its part on R
        QVERIFY(selector);
        QTRY_VERIFY(!selector->highlightRect().isEmpty());
        realpointer::xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(selector->state(), int(RegionSelector::StateSelected));
        const QImage image = copied(selector);
        QCOMPARE(image.size(), QSize(500, 350));
        QVERIFY(allOf(image, QColor(0x20, 0x80, 0xff)));
    }

    // A pin at its full size shows the very device pixels it was taken from, also where they
    // begin at no whole logical pixel of the monitor at 2.
    void pinnedWhereTaken()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), true);
        const QPoint two = monitorAt(2.0)->geometry().topLeft();
        const QRect dragged(two + QPoint(581, 301), QSize(400, 300));
        RegionSelector *selector = dragOver(dragged, two + QPoint(480, 250));
        QVERIFY(selector);
        selector->requestStickyNote();
        const auto note = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (auto *pin = qobject_cast<StickyNoteWindow *>(window); pin && pin->isVisible())
                    return pin;
            }
            return static_cast<StickyNoteWindow *>(nullptr);
        };
        QTRY_VERIFY(note());
        const std::unique_ptr<StickyNoteWindow> pin(note());
        // The desktop under it goes: what shows there now is the pin alone.
        m_patterns.clear();
        const QRect shown(dragged.topLeft(), dragged.size() + QSize(1, 1));
        QTRY_COMPARE(differingPixels(ScreenGrabber::instance()->grab(shown), shown.topLeft()), 0);
    }

    // R lower than L: the union of their work areas has a strip above R that no monitor
    // shows. A selection across both that reaches L's bottom has no room below it, and keeps
    // its toolbar, or its recording bar, out of that strip.
    void barsStayWhereAMonitorShowsThem_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::newRow("screenshot toolbar") << 0;
        QTest::newRow("recording bar") << 1;
    }
    void barsStayWhereAMonitorShowsThem()
    {
        QFETCH(int, purpose);
        if (!qFuzzyCompare(screenNamed(QStringLiteral("R"))->devicePixelRatio(), 2.0))
            QSKIP("R is moved at ratio 2");
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), true);
        // R goes and comes back lower, as a monitor moved in the display settings.
        const auto placeR = [](const QRect &device, const QRect &logical) {
            monitors().removeMonitor(QStringLiteral("R"));
            QTest::qWaitFor([] { return !screenNamed(QStringLiteral("R")); }, 5000);
            monitors().setMonitor(QStringLiteral("R"), device);
            return QTest::qWaitFor([&logical] {
                QScreen *r = screenNamed(QStringLiteral("R"));
                return r && r->geometry() == logical;
            }, 5000);
        };
        QVERIFY(placeR(QRect(1920, 300, 1920, 780), QRect(1920, 300, 960, 390)));
        QCOMPARE(screenNamed(QStringLiteral("R"))->devicePixelRatio(), 2.0);
        showPatterns();
        auto restore = qScopeGuard([&placeR] { placeR(QRect(1920, 0, 1920, 1080), QRect(1920, 0, 960, 540)); });
        RegionSelector *selector = dragOver(QRect(1500, 310, 800, 750), QPoint(1000, 600), purpose);
        QVERIFY(selector);
        QRect bar;
        if (purpose == 0) {
            QVERIFY(selector->toolbar());
            QTRY_VERIFY(selector->toolbar()->isVisible());
            bar = selector->toolbar()->frameGeometry();
            // In global logical coordinates: on L those are its device pixels.
            QRegion unseen(bar);
            for (QScreen *screen : QGuiApplication::screens())
                unseen -= screen->geometry();
            QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("toolbar at %1,%2 %3x%4")
                                                      .arg(bar.x()).arg(bar.y()).arg(bar.width()).arg(bar.height())));
        } else {
            QVERIFY(selector->recordingBar());
            QTRY_VERIFY(selector->recordingBar()->isVisible());
            // In the selector's frame, where every monitor is a rectangle.
            const QWidget *top = selector->window();
            bar = selector->recordingBar()->geometry().translated(top->geometry().topLeft()
                                                                   + selector->mapTo(top, QPoint(0, 0)));
            bool onOne = false;
            for (int i = 0; i < selector->frame().monitorCount(); ++i)
                onOne = onOne || selector->frame().monitor(i).contains(bar);
            QVERIFY2(onOne, qPrintable(QStringLiteral("bar at %1,%2 %3x%4")
                                           .arg(bar.x()).arg(bar.y()).arg(bar.width()).arg(bar.height())));
        }
    }
};

SKARBO_TEST_MAIN_WITH_MONITORS(CaptureMixedRatiosTest)
#include "CaptureMixedRatiosTest.moc"
