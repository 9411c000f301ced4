#include "support/TestMain.h"

#include "capture/CrossScreen.h"
#include "capture/DesktopFrame.h"
#include "capture/HdrCapturer.h"
#include "capture/ScreenGrab.h"
#include "capture/ToneMap.h"

#include <QImage>
#include <QPixmap>

#include <cstring>

Q_DECLARE_METATYPE(QList<DesktopFrame::Monitor>)

namespace {

// A frozen screen whose grab is filled with one colour, at the given ratio.
FrozenScreen screen(const QRect &geometry, double dpr, const QColor &color)
{
    QPixmap grab(qRound(geometry.width() * dpr), qRound(geometry.height() * dpr));
    grab.fill(color);
    grab.setDevicePixelRatio(dpr);
    return FrozenScreen{geometry, grab, QRect(geometry.topLeft(), grab.size())};
}

QColor pixelAt(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

quint16 toHalf(float v)
{
    // Exact for the values used here (normal numbers with short mantissas).
    if (v == 0.0f)
        return 0;
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    const quint32 sign = (bits >> 16) & 0x8000;
    const int exponent = int((bits >> 23) & 0xff) - 127 + 15;
    const quint32 mantissa = (bits >> 13) & 0x3ff;
    return quint16(sign | (quint32(exponent) << 10) | mantissa);
}

QImage fp16Image(const QList<float> &values, QByteArray &storage)
{
    storage.resize(values.size() * 8);
    for (int i = 0; i < values.size(); ++i) {
        const quint16 h = toHalf(values.at(i));
        for (int c = 0; c < 4; ++c)
            std::memcpy(storage.data() + i * 8 + c * 2, &h, 2);
    }
    return HdrCapturer::convertFp16ToImage(reinterpret_cast<const uchar *>(storage.constData()), int(values.size()), 1,
                                           int(values.size()) * 8, 0.4f);
}

} // namespace

class CaptureGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void grabDeviceRect_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QRect>("logical");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1.25 rounds half up") << QRect(0, 0, 1920, 1080) << 1.25 << QRect(0, 0, 100, 50)
                                             << QRect(0, 0, 125, 63);
        QTest::newRow("width 1 at 0.4 is nothing") << QRect(0, 0, 800, 600) << 0.4 << QRect(0, 0, 1, 10) << QRect();
        QTest::newRow("offset scaled at 2") << QRect(0, 0, 960, 540) << 2.0 << QRect(10, 20, 30, 40)
                                            << QRect(20, 40, 60, 80);
        QTest::newRow("second screen keeps its origin") << QRect(1920, 0, 1280, 720) << 1.5
                                                        << QRect(2020, 100, 200, 200) << QRect(2070, 150, 300, 300);
        QTest::newRow("empty") << QRect(0, 0, 100, 100) << 1.0 << QRect() << QRect();
    }
    void grabDeviceRect()
    {
        QFETCH(QRect, screen);
        QFETCH(double, dpr);
        QFETCH(QRect, logical);
        QFETCH(QRect, expected);
        QCOMPARE(screenGrabDeviceRect(screen, dpr, logical), expected);
    }

    void singleScreenKeepsItsRatio()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1536, 864), 1.25, Qt::red)};
        const QPixmap cut = CrossScreen::extract(screens, QRect(10, 10, 101, 101));
        QCOMPARE(cut.size(), QSize(126, 126));
        QCOMPARE(cut.devicePixelRatio(), 1.25);
    }

    void mirroredScreensUseTheFirst()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 800, 600), 1.0, Qt::green),
                                    screen(QRect(0, 0, 800, 600), 1.0, Qt::blue)};
        QCOMPARE(pixelAt(CrossScreen::extract(screens, QRect(5, 5, 50, 50)), 1, 1), QColor(Qt::green));
    }

    void mixedRatiosUseTheLargest()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 600), 1.0, Qt::red),
                                    screen(QRect(1000, 0, 1000, 600), 1.5, Qt::blue)};
        const QPixmap cut = CrossScreen::extract(screens, QRect(900, 100, 200, 100));
        QCOMPARE(cut.devicePixelRatio(), 1.5);
        QCOMPARE(cut.size(), QSize(300, 150));
        QCOMPARE(pixelAt(cut, 10, 10), QColor(Qt::red));   // the 1.0 part, scaled up
        QCOMPARE(pixelAt(cut, 149, 10), QColor(Qt::red));  // still left of logical x 100
        QCOMPARE(pixelAt(cut, 151, 10), QColor(Qt::blue));
    }

    void gapsAreSqueezedOut()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 600), 1.0, Qt::red),
                                    screen(QRect(1100, 0, 1000, 600), 1.0, Qt::blue)};
        const QPixmap cut = CrossScreen::extract(screens, QRect(950, 0, 250, 100));
        QCOMPARE(cut.width(), 150); // 100 px narrower than the selection
        QCOMPARE(pixelAt(cut, 49, 5), QColor(Qt::red));
        QCOMPARE(pixelAt(cut, 50, 5), QColor(Qt::blue));
    }

    void shorterScreenLeavesBlack()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 800), 1.0, Qt::red),
                                    screen(QRect(1000, 0, 1000, 400), 1.0, Qt::blue)};
        const QPixmap cut = CrossScreen::extract(screens, QRect(900, 300, 200, 200));
        QCOMPARE(cut.size(), QSize(200, 200));
        QCOMPARE(pixelAt(cut, 150, 50), QColor(Qt::blue));
        QCOMPARE(pixelAt(cut, 150, 150), QColor(Qt::black));
    }

    // A window taken whole is cut by its device pixels, one for one, whatever the ratios.
    void devicePixelsAcrossRatios()
    {
        // Monitors at 1 and 2: R's logical rectangle (1000,0 500x300) is 1000x600 device pixels.
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 600), 1.0, Qt::red),
                                    screen(QRect(1000, 0, 500, 300), 2.0, Qt::blue)};
        const QPixmap cut = CrossScreen::extractDevice(screens, QRect(751, 100, 500, 350), 2.0);
        QCOMPARE(cut.size(), QSize(500, 350));
        QCOMPARE(cut.devicePixelRatio(), 2.0);
        QCOMPARE(pixelAt(cut, 248, 10), QColor(Qt::red)); // device x 999
        QCOMPARE(pixelAt(cut, 249, 10), QColor(Qt::blue)); // device x 1000
        QCOMPARE(pixelAt(cut, 499, 349), QColor(Qt::blue));
        QVERIFY(CrossScreen::extractDevice(screens, QRect(3000, 0, 10, 10), 1.0).isNull());
    }

    void nothingToCut()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 600), 1.0, Qt::red),
                                    screen(QRect(1100, 0, 1000, 600), 1.0, Qt::blue)};
        QVERIFY(CrossScreen::extract(screens, QRect(1010, 10, 50, 50)).isNull()); // in the gap
        QVERIFY(CrossScreen::extract(screens, QRect()).isNull());
        QVERIFY(CrossScreen::extract({}, QRect(0, 0, 10, 10)).isNull());
    }

    void compositeCoversTheVirtualDesktop()
    {
        QList<FrozenScreen> screens{screen(QRect(0, 0, 1000, 600), 1.0, Qt::red),
                                    screen(QRect(1000, 0, 1000, 400), 1.5, Qt::blue)};
        const QPixmap composite = CrossScreen::buildComposite(screens, QRect(0, 0, 2000, 600));
        QCOMPARE(composite.devicePixelRatio(), 1.5);
        QCOMPARE(composite.size(), QSize(3000, 900));
        QCOMPARE(pixelAt(composite, 10, 10), QColor(Qt::red));
        QCOMPARE(pixelAt(composite, 2000, 10), QColor(Qt::blue));
        QCOMPARE(pixelAt(composite, 2000, 800), QColor(Qt::black)); // below the shorter screen
    }

    // Monitors not all at ratio 1: the frame is the logical coordinates of a monitor of the
    // lowest ratio (the one nearest the desktop's centre), extended over the others, so that a
    // rectangle dragged across the seam is one rectangle of device pixels, and where a monitor
    // has ratio 1 the frame unit is one device pixel on every monitor. A window over the frame
    // has its centre on that monitor, which gives it its ratio.
    void desktopFrame_data()
    {
        using M = DesktopFrame::Monitor;
        QTest::addColumn<QList<M>>("monitors");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QRect>("second");      // the second monitor in the frame
        QTest::addColumn<QPoint>("global");     // a point on the second monitor...
        QTest::addColumn<QPoint>("inFrame");    // ...in the frame
        QTest::addColumn<QRect>("frameRect");   // a frame rectangle across the seam...
        QTest::addColumn<QRect>("globalRect");  // ...where a window standing for it goes
        QTest::addColumn<QRect>("window");      // the device pixels a window over the frame covers
        QTest::newRow("all at 1: the identity")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 1920, 1080), 1.0}} << -1
            << QRect(1920, 0, 1920, 1080) << QPoint(2010, 250) << QPoint(2010, 250) << QRect(1700, 200, 400, 300)
            << QRect(1700, 200, 400, 300) << QRect(0, 0, 3840, 1080);
        QTest::newRow("2 and 2: the logical coordinates leave a gap")
            << QList<M>{{QRect(0, 0, 960, 540), 2.0}, {QRect(1920, 0, 960, 540), 2.0}} << 0
            << QRect(960, 0, 960, 540) << QPoint(2010, 250) << QPoint(1050, 250) << QRect(940, 200, 120, 300)
            << QRect(1900, 200, 120, 300) << QRect(0, 0, 3840, 1080); // mostly on the right one
        QTest::newRow("1 and 2: the frame is device pixels")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 960, 540), 2.0}} << 0
            << QRect(1920, 0, 1920, 1080) << QPoint(2010, 250) << QPoint(2100, 500) << QRect(1700, 200, 400, 300)
            << QRect(1700, 200, 400, 300) << QRect(0, 0, 3840, 1080); // mostly on the left one
        QTest::newRow("2 and 1: the window grows to have its centre on the monitor at 1")
            << QList<M>{{QRect(0, 0, 960, 540), 2.0}, {QRect(1920, 0, 1920, 1080), 1.0}} << 1
            << QRect(1920, 0, 1920, 1080) << QPoint(2010, 250) << QPoint(2010, 250) << QRect(1700, 200, 400, 300)
            << QRect(850, 100, 200, 150) << QRect(0, 0, 3843, 1080); // mostly on the left one: at its scale
        QTest::newRow("1, 2 and 1: the first monitor at 1")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 960, 540), 2.0}, {QRect(3840, 0, 1920, 1080), 1.0}}
            << 0 << QRect(1920, 0, 1920, 1080) << QPoint(2010, 250) << QPoint(2100, 500) << QRect(1700, 200, 400, 300)
            << QRect(1700, 200, 400, 300) << QRect(-1923, 0, 7683, 1080);
        QTest::newRow("1.5 and 1: device pixels of the monitor at 1")
            << QList<M>{{QRect(0, 0, 1280, 720), 1.5}, {QRect(1920, 0, 1920, 1080), 1.0}} << 1
            << QRect(1920, 0, 1920, 1080) << QPoint(2010, 250) << QPoint(2010, 250) << QRect(1800, 100, 300, 200)
            << QRect(1800, 100, 300, 200) << QRect(0, 0, 3843, 1080);
        QTest::newRow("1.5 beside 1, lower down")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 300, 1280, 720), 1.5}} << 0
            << QRect(1920, 300, 1920, 1080) << QPoint(2020, 400) << QPoint(2070, 450) << QRect(1900, 500, 900, 300)
            << QRect(1907, 433, 600, 200) << QRect(0, 0, 3840, 1380); // mostly on the right one: at its scale
    }
    void desktopFrame()
    {
        QFETCH(QList<DesktopFrame::Monitor>, monitors);
        QFETCH(int, reference);
        QFETCH(QRect, second);
        QFETCH(QPoint, global);
        QFETCH(QPoint, inFrame);
        QFETCH(QRect, frameRect);
        QFETCH(QRect, globalRect);
        QFETCH(QRect, window);
        const DesktopFrame frame(monitors);
        QCOMPARE(frame.referenceMonitor(), reference);
        QCOMPARE(frame.isIdentity(), reference < 0);
        QCOMPARE(frame.monitor(1), second);
        QCOMPARE(frame.toFrame(global), inFrame);
        QCOMPARE(frame.toGlobal(inFrame), global);
        QCOMPARE(frame.toGlobal(frameRect), globalRect);
        // A rectangle of the second monitor's logical pixels comes into the frame whole.
        QCOMPARE(frame.toFrame(monitors.at(1).geometry, 1), second);
        QCOMPARE(frame.monitorAt(second.center()), 1);
        // Device pixels and the frame: the second monitor there and back.
        const QRect device = DesktopFrame::devicePixels(monitors.at(1));
        QCOMPARE(frame.fromDevice(device), second);
        QCOMPARE(frame.toDevice(second), device);
        QCOMPARE(frame.windowDevicePixels(), window);
        if (!frame.isIdentity()) {
            // What the frame spans is what the device desktop spans, at the frame's ratio; a
            // window over it takes the reference monitor, which holds its centre.
            QCOMPARE(frame.desktop().size(), (frame.deviceDesktop().size() / frame.ratio()));
            QVERIFY(DesktopFrame::devicePixels(monitors.at(reference)).contains(window.center()));
            QVERIFY(window.contains(frame.deviceDesktop()));
            QCOMPARE(frame.window(), frame.fromDevice(window));
        }
    }

    // A selector over one monitor works in that monitor's coordinates, extended: a point on the
    // other monitor comes in through the monitor it is on.
    void desktopFrameOfOneMonitor_data()
    {
        using M = DesktopFrame::Monitor;
        QTest::addColumn<QList<M>>("monitors");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QPoint>("global"); // on the other monitor
        QTest::addColumn<QPoint>("inFrame");
        QTest::newRow("on the monitor at 1, the pointer on the one at 2")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 960, 540), 2.0}} << 0 << QPoint(2010, 250)
            << QPoint(2100, 500);
        QTest::newRow("on the monitor at 2, the pointer on the one at 1")
            << QList<M>{{QRect(0, 0, 960, 540), 2.0}, {QRect(1920, 0, 1920, 1080), 1.0}} << 0 << QPoint(2100, 500)
            << QPoint(1050, 250);
        QTest::newRow("on the right one at 2, the pointer on the left one at 1")
            << QList<M>{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 960, 540), 2.0}} << 1 << QPoint(1700, 200)
            << QPoint(1810, 100);
    }
    void desktopFrameOfOneMonitor()
    {
        QFETCH(QList<DesktopFrame::Monitor>, monitors);
        QFETCH(int, reference);
        QFETCH(QPoint, global);
        QFETCH(QPoint, inFrame);
        const DesktopFrame frame(monitors, reference);
        QCOMPARE(frame.referenceMonitor(), reference);
        // The monitor it covers is where the toolkit has it.
        QCOMPARE(frame.monitor(reference), monitors.at(reference).geometry);
        QCOMPARE(frame.toFrame(global), inFrame);
    }

    void intervalsAndColumns()
    {
        using CrossScreen::Interval;
        const QList<Interval> merged = CrossScreen::mergeIntervals({{100, 200}, {0, 50}, {50, 80}, {150, 300}});
        QCOMPARE(merged, (QList<Interval>{{0, 80}, {100, 300}}));
        QCOMPARE(CrossScreen::compactCoordinate(merged, 120), 100);
        QCOMPARE(CrossScreen::compactCoordinate(merged, 90), 80); // inside the gap
        QCOMPARE(CrossScreen::stitchedColumn(merged, 100), 80);
        QCOMPARE(CrossScreen::stitchedColumn(merged, 10), 10);
    }

    void toneMapScale_data()
    {
        QTest::addColumn<float>("p95f");
        QTest::addColumn<float>("mean");
        QTest::addColumn<float>("scale");
        QTest::newRow("mean cap 0.70") << 0.70f << 0.90f << 0.70f;
        QTest::newRow("bright p95, dark mean") << 0.85f << 0.40f << 1.0f;
        QTest::newRow("p95 above 0.9") << 0.95f << 0.40f << 0.78f / 0.95f;
        QTest::newRow("white") << 1.00f << 0.85f << 0.70f;
        QTest::newRow("mean cap 0.78") << 0.80f << 0.65f << 0.78f;
        QTest::newRow("just unchanged") << 0.79f << 0.55f << 0.78f / 0.79f;
    }
    void toneMapScale()
    {
        QFETCH(float, p95f);
        QFETCH(float, mean);
        QFETCH(float, scale);
        QVERIFY(qAbs(fallbackToneMapScale(p95f, mean) - scale) < 1e-4f);
    }

    void toneMapImages()
    {
        QPixmap white(40, 30);
        white.fill(Qt::white);
        white.setDevicePixelRatio(1.5);
        const QPixmap mapped = fallbackToneMap(white, "RegionSelector", false);
        QCOMPARE(mapped.devicePixelRatio(), 1.5);
        QCOMPARE(pixelAt(mapped, 3, 3), QColor(218, 218, 218));

        QPixmap grey(20, 20);
        grey.fill(QColor(128, 128, 128));
        QCOMPARE(fallbackToneMap(grey, "RegionSelector", false).cacheKey(), grey.cacheKey()); // returned as it was

        QPixmap one(1, 1);
        one.fill(Qt::white); // p95 bin 0, yet the mean cap corrects it
        QCOMPARE(pixelAt(fallbackToneMap(one, "RegionSelector", false), 0, 0), QColor(218, 218, 218));

        QImage mixed(10, 10, QImage::Format_RGB32);
        mixed.fill(Qt::white);
        mixed.setPixelColor(0, 0, Qt::black);
        QCOMPARE(pixelAt(fallbackToneMap(QPixmap::fromImage(mixed), "RegionSelector", false), 0, 0), QColor(Qt::black));

        QVERIFY(fallbackToneMap(QPixmap(), "RegionSelector", false).isNull());
    }

    void halfFloatDecoding()
    {
        QCOMPARE(HdrCapturer::halfToFloat(0x3c00), 1.0f);
        QCOMPARE(HdrCapturer::halfToFloat(0xc000), -2.0f);
        QCOMPARE(HdrCapturer::halfToFloat(0x0001), std::ldexp(1.0f, -24)); // smallest subnormal
        QVERIFY(std::isinf(HdrCapturer::halfToFloat(0x7c00)));
        QVERIFY(std::isnan(HdrCapturer::halfToFloat(0x7e00)));
    }

    void fp16Conversion()
    {
        // SDR white 200 nits at exposure 100 %: scale 0.4.
        QByteArray storage;
        const QImage image = fp16Image({0.5f, 2.5f, 4.0f, 0.0f}, storage);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixelColor(0, 0).red(), 123); // 0.2 encoded
        QCOMPARE(image.pixelColor(1, 0).red(), 254); // 1.0 encodes just below 1 in floats
        QCOMPARE(image.pixelColor(2, 0).red(), 255);
        QCOMPARE(image.pixelColor(3, 0).red(), 0);
    }

    void fp16ClipGain()
    {
        // Half of the pixels clip (2.5 x 0.4 = 1.0 does not clip, 4.0 x 0.4 does): gain 0.8 x scale.
        QByteArray storage;
        const QImage image = fp16Image({0.5f, 4.0f}, storage);
        // 0.5 x 0.32 = 0.16 → sRGB 0.4385 → byte 111
        QCOMPARE(image.pixelColor(0, 0).red(), 111);
    }

    void bgraConversion()
    {
        const uchar pixels[] = {0, 128, 255, 255, 255, 255, 255, 255};
        const QImage plain = HdrCapturer::convertBgra8ToImage(pixels, 2, 1, 8, std::nanf(""));
        // Gain 1: a byte survives the round trip through linear light (255 may truncate to 254).
        QCOMPARE(plain.pixelColor(0, 0).green(), 128);
        QVERIFY(plain.pixelColor(0, 0).red() >= 254);
        QCOMPARE(plain.pixelColor(0, 0).blue(), 0);
        const QImage dimmed = HdrCapturer::convertBgra8ToImage(pixels, 2, 1, 8, 0.5f);
        QVERIFY(dimmed.pixelColor(1, 0).red() < 255);
    }

    void noHdrOnThisDesktop()
    {
        HdrCapturer capturer;
        QVERIFY(!HdrCapturer::isHdrScreen(0));
        QVERIFY(!capturer.initialize(0));
        QVERIFY(capturer.capture(QRect(0, 0, 10, 10), true).isNull());
    }
};

SKARBO_TEST_MAIN(CaptureGeometryTest)
#include "CaptureGeometryTest.moc"
