// The viewer's view: fitting, zoom steps with the snap to 100 %, pan limits, the zoom anchor,
// double and middle click, the painted image and hint, and the settings read at start.
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "support/TestMain.h"
#include "config/JsonConfigManager.h"

#include <QLabel>
#include <QtTest>

using namespace viewer_events;

namespace {

// Searches the whole child tree of w and also requires the label to be visible, so a label that
// was hidden but not deleted counts as gone. Tests use the null result to tell that a message has
// timed out.
QLabel *labelWithText(QWidget *w, const QString &text)
{
    for (QLabel *label : w->findChildren<QLabel *>())
        if (label->text() == text && label->isVisible())
            return label;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name plus _data,
// one call per row. Each call builds its own window, so zoom and pan state never carry over
// between rows. ViewerTestAccess reaches into that window, and scale() and fitMode() can be
// assigned through it to set a starting state without any input event.
class TestImageViewerView : public QObject
{
    Q_OBJECT

private slots:
    void fitsAndCentres_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("scale");
        // The smaller of the two ratios wins: 1000 / 100 is 10, 800 / 100 is 8, so the scale is 8.
        QTest::newRow("small image enlarged 8 times") << QSize(100, 100) << 8.0;
        // The ratios are 20 and 16, both above the upper limit of 10.
        QTest::newRow("tiny image capped at 10") << QSize(50, 50) << 10.0;
        // Fitting may go below 0.1, the lowest scale that zooming out reaches: 1000 / 20000 is
        // 0.05.
        QTest::newRow("very wide image below 0.1") << QSize(20000, 1000) << 0.05;
        QTest::newRow("tall image limited by height") << QSize(400, 1600) << 0.5;
    }
    void fitsAndCentres()
    {
        QFETCH(QSize, image);
        QFETCH(double, scale);
        auto w = makeViewer(image, QSize(1000, 800));
        ViewerTestAccess v(w.get());
        QCOMPARE(v.scale(), scale);
        QCOMPARE(v.offset(), QPointF(0, 0));
        QVERIFY(v.fitMode());
        const double sw = qRound(image.width() * scale);
        const double sh = qRound(image.height() * scale);
        // With offset 0 the leftover space is split evenly. The 400 x 1600 image at 0.5 is 200 x
        // 800, so its corner lands at (400, 0).
        QCOMPARE(v.imageToWidget(QPointF(0, 0)), QPointF((1000 - sw) / 2, (800 - sh) / 2));
        // A manual zoom ends fit mode; a resize then only moves the tool bars.
        v.zoomAt(1.1, QPoint(500, 400));
        const double zoomed = v.scale();
        w->setFixedSize(900, 700);
        QTRY_COMPARE(w->width(), 900);
        // For the 100 x 100 image a new fit in 900 x 700 would give 7, so an unchanged scale shows
        // that the resize did not fit again.
        QCOMPARE(v.scale(), zoomed);
    }

    void wheelStepsAndSnap_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("snapLabel");
        // A step up multiplies by 1.1 and a step down by 0.9. Here 0.9 * 1.1 is 0.99, close enough
        // to 1 to snap.
        QTest::newRow("0.9 up snaps to 1") << 0.9 << 120 << 1.0 << true;
        QTest::newRow("1 up") << 1.0 << 120 << 1.1 << false;
        QTest::newRow("1 down") << 1.0 << -120 << 0.9 << false;
        // 0.93 * 1.1 is 1.023, which is kept as it is.
        QTest::newRow("0.93 up passes the band") << 0.93 << 120 << 1.023 << false;
        QTest::newRow("inside the band never snaps") << 0.95 << 120 << 1.045 << false;
        QTest::newRow("1.1 down snaps") << 1.1 << -120 << 1.0 << true;
        // Only the sign of the delta counts, not its size: 15 zooms as far as 120.
        QTest::newRow("a small delta is one step") << 1.0 << 15 << 1.1 << false;
        QTest::newRow("at 10 nothing changes") << 10.0 << 120 << 10.0 << false;
        // 0.05 * 1.1 would be 0.055, but a zoom result is raised to the lower limit of 0.1.
        QTest::newRow("from 0.05 up jumps to 0.1") << 0.05 << 120 << 0.1 << false;
        QTest::newRow("at 0.1 down nothing changes") << 0.1 << -120 << 0.1 << false;
    }
    void wheelStepsAndSnap()
    {
        QFETCH(double, start);
        QFETCH(int, delta);
        QFETCH(double, expected);
        QFETCH(bool, snapLabel);
        auto w = makeViewer(QSize(2000, 1600), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        v.scale() = start;
        v.fitMode() = true;
        QVERIFY(wheel(w.get(), QPoint(500, 400), delta));
        // Products such as 0.93 * 1.1 are not exact in binary, hence the tolerance.
        QVERIFY(qAbs(v.scale() - expected) < 1e-9);
        // Fit mode was switched on above and ends only when the step really changes the scale. At
        // the limits 10 and 0.1 it stays on.
        QCOMPARE(v.fitMode(), start == expected);
        QCOMPARE(labelWithText(w.get(), QStringLiteral("✓ 100%")) != nullptr, snapLabel);
        if (snapLabel)
            QTRY_VERIFY_WITH_TIMEOUT(!labelWithText(w.get(), QStringLiteral("✓ 100%")), 3000);
    }

    void horizontalScrollIsIgnored()
    {
        auto w = makeViewer(QSize(2000, 1600), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        const double before = v.scale();
        QVERIFY(!wheel(w.get(), QPoint(500, 400), 0));
        QCOMPARE(v.scale(), before);
    }

    void panLimits_data()
    {
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<double>("limit");
        // At offset 0 the left edge is at -500, so an offset of 700 puts it at 200: the image can
        // be pulled 200 px past the window's edge.
        QTest::newRow("2000 px at 100% in 1000 px") << 2000 << 700.0;
        QTest::newRow("narrower than the window stays centred") << 800 << 0.0;
    }
    void panLimits()
    {
        QFETCH(int, imageWidth);
        QFETCH(double, limit);
        auto w = makeViewer(QSize(imageWidth, 300), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        v.showActualSize();
        // Moves 890 px right and 300 px down, more than the limit of 700 across. The image is only
        // 300 px high in an 800 px window, so the vertical offset must stay 0.
        drag(w.get(), QPoint(100, 400), QPoint(990, 700), 8);
        QCOMPARE(v.offset().x(), limit);
        QCOMPARE(v.offset().y(), 0.0);
        QVERIFY(!v.fitMode());
        // Getting from 700 to -700 takes 1400 px and one drag covers 980, so a single one would
        // stop at -280.
        drag(w.get(), QPoint(990, 400), QPoint(10, 100), 2);
        drag(w.get(), QPoint(990, 400), QPoint(10, 100), 2);
        QCOMPARE(v.offset().x(), -limit);
        QVERIFY(!v.isPanning());
    }

    // The zoom is referred to the image's top-left corner: the point under the pointer moves by
    // half the change of the scaled size.
    void zoomAnchor_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPointF>("shift");
        // The width grows from 2000 to 2200 and the height from 1500 to 1650; half of each change
        // is 100 and 75. The image point (800, 550) under the pointer at (300, 200) therefore ends
        // at (200, 125).
        QTest::newRow("in moves it left and up") << 1.1 << QPointF(-100, -75);
        QTest::newRow("out moves it right and down") << 0.9 << QPointF(100, 75);
    }
    void zoomAnchor()
    {
        QFETCH(double, factor);
        QFETCH(QPointF, shift);
        auto w = makeViewer(QSize(2000, 1500), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        v.scale() = 1.0;
        const QPoint anchor(300, 200);
        const QPointF under = v.widgetToImage(anchor);
        v.zoomAt(factor, anchor);
        const QPointF moved = v.imageToWidget(under) - QPointF(anchor);
        QVERIFY2(qAbs(moved.x() - shift.x()) < 1e-6 && qAbs(moved.y() - shift.y()) < 1e-6,
                 qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    }

    void doubleAndMiddleClick()
    {
        auto w = makeViewer(QSize(2000, 1600), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        // The double click toggles between 100 % and the fit, which is 0.5 for this image.
        doubleClick(w.get(), QPoint(500, 400));
        QCOMPARE(v.scale(), 1.0);
        QVERIFY(!v.fitMode());
        doubleClick(w.get(), QPoint(500, 400));
        QCOMPARE(v.scale(), 0.5);
        QVERIFY(v.fitMode());

        press(w.get(), QPoint(500, 400), Qt::MiddleButton);
        QCOMPARE(v.scale(), 1.0);
        // The middle click shows a longer text than the wheel's snap does, and the lookup compares
        // the whole text.
        QVERIFY(labelWithText(w.get(), QStringLiteral("✓ 100% 原始尺寸")));
        QTRY_VERIFY_WITH_TIMEOUT(!labelWithText(w.get(), QStringLiteral("✓ 100% 原始尺寸")), 3000);

        // Crop mode: the middle button does nothing and the double click is swallowed.
        v.fitToWindow();
        v.cropButton()->click();
        press(w.get(), QPoint(500, 400), Qt::MiddleButton);
        doubleClick(w.get(), QPoint(500, 400));
        QCOMPARE(v.scale(), 0.5);
    }

    void paintsImageCentredWithHint()
    {
        // 250 x 100 fits at 4 as 1000 x 400, from y 200 to 600.
        auto w = makeViewer(QSize(250, 100), QSize(1000, 800), QColor(0, 200, 0));
        ViewerTestAccess v(w.get());
        QImage shot = w->grab().toImage();
        // The samples keep about 2 px away from the edges at 200 and 600, so rounding there cannot
        // matter.
        QCOMPARE(shot.pixelColor(500, 198), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(500, 202), QColor(0, 200, 0));
        QCOMPARE(shot.pixelColor(500, 597), QColor(0, 200, 0));
        QCOMPARE(shot.pixelColor(500, 602), QColor(Qt::black));

        // The view hint sits at (20, 20) over the image in mode None only.
        v.showActualSize();
        // At 8 the image is 2000 x 800 and fills the window, so the pixel at (22, 22) lies on it.
        // Plain image would read green 200 there; a value under 150 means the hint darkens it.
        v.scale() = 8;
        w->update();
        shot = w->grab().toImage();
        QVERIFY(shot.pixelColor(22, 22).green() < 150);
        v.cropButton()->click();
        shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(22, 22), QColor(0, 200, 0));
    }

    void nullImageStaysBlack()
    {
        auto w = std::make_unique<ImageViewerWindow>(QPixmap());
        // The unique_ptr owns the window, so closing it must not delete it as well.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        ViewerTestAccess v(w.get());
        const double before = v.scale();
        v.fitToWindow();
        wheel(w.get(), QPoint(10, 10), 120);
        QCOMPARE(v.scale(), before);
        QCOMPARE(w->grab().toImage().pixelColor(300, 300), QColor(Qt::black));
    }

    void settingsAtStart()
    {
        JsonConfigManager *config = JsonConfigManager::instance();
        // The values must be stored before the window is made, since it takes them over at its
        // start.
        config->setValue(QStringLiteral("screenshot/lastOpacity"), 30);
        config->setValue(QStringLiteral("screenshot/lastMosaicMode"), 2);
        config->setValue(QStringLiteral("screenshot/lastNumberStyle"), 1);
        config->setValue(QStringLiteral("screenshot/lastArrowStyle"), 7);
        config->setValue(QStringLiteral("screenshot/lastArrowThickness"), 9);
        config->setValue(QStringLiteral("screenshot/lastThickness"), 4);
        config->setValue(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#00ff00"));
        auto w = makeViewer(QSize(10, 10), QSize(400, 300));
        ViewerTestAccess v(w.get());
        // Opacity and mosaic mode start at 100 and 0 whatever is stored, here 30 and 2.
        QCOMPARE(v.currentOpacity(), 100);
        QCOMPARE(v.mosaicMode(), 0);
        QCOMPARE(v.numberStyle(), 1);
        QCOMPARE(v.arrowStyle(), 7);
        QCOMPARE(v.arrowThickness(), 9);
        QCOMPARE(v.generalThickness(), 4);
        // At the start the general thickness of 4 is the current one, not the arrow's 9.
        QCOMPARE(v.currentThickness(), 4);
        QCOMPARE(v.currentColor(), QColor(0, 255, 0));
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - Skarbo"));
    }

    void toolbarPlacement()
    {
        auto w = makeViewer(QSize(100, 100), QSize(1200, 900));
        ViewerTestAccess v(w.get());
        const QRect bar = v.toolbar()->geometry();
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge, 20
        // px above the window's bottom.
        QCOMPARE(bar.bottom() + 1, 900 - 20);
        QCOMPARE(bar.x(), (1200 - bar.width()) / 2);
        // Both panels keep 20 px from the top, right and bottom: 900 - 2 * 20 is 860 high, and x
        // is 1200 less the panel's width and 20.
        QCOMPARE(v.rectifyPanel()->geometry(), QRect(1200 - 220, 20, 200, 860));
        QCOMPARE(v.adjustPanel()->geometry(), QRect(1200 - 300, 20, 280, 860));
    }
};

SKARBO_TEST_MAIN(TestImageViewerView)
#include "tst_imageviewer_view.moc"
