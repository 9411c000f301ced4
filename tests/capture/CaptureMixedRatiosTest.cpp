// Captures on monitors of different device pixel ratios, as per-monitor scaling sets them on X11
// (QT_SCREEN_SCALE_FACTORS): L at 1 and R at 2 on an X server of the test's own. A real drag
// across the seam captures exactly the device pixels dragged over, the selector shows every
// monitor whole at its own ratio, and a selection on R alone is dimmed and framed like one on L;
// the toolbar and the recording bar stand wholly where a monitor shows them.
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "platform/ScreenGrabber.h"
#include "support/PrivateMonitors.h"
#include "support/RealPointer.h"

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

namespace {

// Per-monitor scaling, before the application object reads it.
const bool kScaled = qputenv("QT_SCREEN_SCALE_FACTORS", "L=1;R=2");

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
    // A real drag over the device rectangle, on a selector started with the pointer at `start`.
    RegionSelector *dragOver(const QRect &device, const QPoint &start, int purpose = 0)
    {
        realpointer::moveTo(start.x(), start.y());
        QTest::qWait(100);
        m_tool->startRegionSelection(purpose);
        RegionSelector *selector = m_tool->regionSelector();
        if (!selector || !QTest::qWaitFor([selector] { return selector->isVisible() && selector->overlays().size() == 2; }, 5000))
            return nullptr;
        QTest::qWait(200);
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
        QCOMPARE(screenNamed(QStringLiteral("L"))->devicePixelRatio(), 1.0);
        QCOMPARE(screenNamed(QStringLiteral("R"))->devicePixelRatio(), 2.0);
    }

    void init()
    {
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("screenshot/copyAndExit"), true);
        config->setValue(QStringLiteral("screenshot/watermark/enabled"), false);
        config->setValue(QStringLiteral("settings/uiDetectionMode"), 0);
        m_tool = std::make_unique<ScreenshotTool>();
        showPatterns();
    }

    void cleanup()
    {
        m_tool->closeSelectorAndEditWindow();
        m_tool.reset();
        m_patterns.clear();
        QTest::qWait(50);
    }

    // The selector covers both monitors whole, started from either, and the picture is the
    // device pixels dragged over, at the larger ratio.
    void dragAcrossTheSeam_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::newRow("started on L") << QPoint(1500, 700);
        QTest::newRow("started on R") << QPoint(2600, 700);
    }
    void dragAcrossTheSeam()
    {
        QFETCH(QPoint, start);
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), true);
        const QRect dragged(1700, 200, 400, 300);
        RegionSelector *selector = dragOver(dragged, start);
        QVERIFY(selector);
        // Both monitors dimmed outside the selection, each at its own device pixels.
        for (const QPoint &outside : {QPoint(600, 800), QPoint(3000, 800)}) {
            const QColor shown = devicePixel(outside);
            const QColor fixture(patternAt(outside.x(), outside.y()));
            QVERIFY2(shown.red() < fixture.red() && shown.green() < fixture.green(),
                     qPrintable(QStringLiteral("%1,%2 not dimmed").arg(outside.x()).arg(outside.y())));
        }
        const QImage image = copied(selector);
        QCOMPARE(image.size(), QSize(401, 301)); // the drag's end points included, as on one monitor
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(differingPixels(image, dragged.topLeft()), 0);
    }

    // Without the cross-screen option the selector covers R alone: dimmed, framed and captured
    // at R's own ratio.
    void selectionOnTheHigherRatioMonitor()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/crossScreenCapture"), false);
        const QRect dragged(2500, 300, 400, 300);
        RegionSelector *selector = dragOver(dragged, QPoint(2400, 250));
        QVERIFY(selector);
        const QColor outside = devicePixel(QPoint(3300, 900));
        QVERIFY(outside.red() < QColor(patternAt(3300, 900)).red());
        // The blue frame just outside the selection's left edge.
        QTRY_COMPARE(devicePixel(QPoint(2498, 450)), QColor(64, 158, 255));
        const QImage image = copied(selector);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(402, 302)); // 201 x 151 of R's logical pixels
        QCOMPARE(differingPixels(image, dragged.topLeft()), 0);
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
