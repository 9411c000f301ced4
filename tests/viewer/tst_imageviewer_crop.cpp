// Crop mode of the viewer: handles with ratio and fixed size, drawing, presets, applying as a
// rectangle or an ellipse; rotations.
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "support/DialogAnswerer.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QtTest>

using namespace viewer_events;
using skarbo::test::DialogAnswerer;
using skarbo::test::SeenDialog;

namespace {

// Where a crop handle sits on a rectangle, by its code.
QPointF handlePoint(const QRectF &r, int code)
{
    const QPointF c = r.center();
    switch (code) {
    case 1: return r.topLeft();
    case 2: return r.topRight();
    case 3: return r.bottomLeft();
    case 4: return r.bottomRight();
    case 5: return QPointF(c.x(), r.top());
    case 6: return QPointF(c.x(), r.bottom());
    case 7: return QPointF(r.left(), c.y());
    case 8: return QPointF(r.right(), c.y());
    default: return c;
    }
}

} // namespace

class TestImageViewerCrop : public QObject
{
    Q_OBJECT

    // 500 x 400 in a 1000 x 800 window: zoom 2, the image at the window's origin.
    static std::unique_ptr<ImageViewerWindow> viewer(const QSize &imageSize = QSize(500, 400))
    {
        return settle(std::make_unique<ImageViewerWindow>(QPixmap::fromImage(quadrants(imageSize))), QSize(1000, 800));
    }

    static QRectF cropRect(ViewerTestAccess &v) { return QRectF(v.cropStart(), v.cropEnd()).normalized(); }

private slots:
    void cleanup() { DialogAnswerer::cancelPending(); }

    // Handle drags: ratio corrections, the 10-pixel minimum, the image bounds and fixed sizes.
    void handleDrags_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("fixed");
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QList<QPointF>>("moves"); // image pixels from the handle, one per move
        QTest::addColumn<QRectF>("result");
        const QRectF square(100, 100, 100, 100);
        const QSize none(0, 0);
        QTest::newRow("free corner") << 0.0 << none << square << 4 << QList<QPointF>{{50, 10}}
                                     << QRectF(100, 100, 150, 110);
        QTest::newRow("1:1, bottom-right, too wide: width follows height")
            << 1.0 << none << square << 4 << QList<QPointF>{{50, 10}} << QRectF(100, 100, 110, 110);
        QTest::newRow("1:1, top-left, too tall: height follows width, bottom kept")
            << 1.0 << none << square << 1 << QList<QPointF>{{-10, -50}} << QRectF(90, 90, 110, 110);
        QTest::newRow("1:1, top-right, too wide: left kept")
            << 1.0 << none << square << 2 << QList<QPointF>{{40, -10}} << QRectF(100, 90, 110, 110);
        QTest::newRow("1:1, bottom-left, too wide: right kept")
            << 1.0 << none << square << 3 << QList<QPointF>{{-40, 10}} << QRectF(90, 100, 110, 110);
        QTest::newRow("2:1, edges keep a rectangle of the ratio")
            << 2.0 << none << QRectF(100, 100, 200, 100) << 8 << QList<QPointF>{{40, 0}} << QRectF(100, 100, 200, 100);
        QTest::newRow("2:1, bottom edge sets the height from the width")
            << 2.0 << none << QRectF(100, 100, 100, 100) << 6 << QList<QPointF>{{0, 30}} << QRectF(100, 100, 100, 50);
        QTest::newRow("stops at the last rectangle at least 10 wide")
            << 0.0 << none << square << 4 << QList<QPointF>{{-85, 0}, {-91, 0}} << QRectF(100, 100, 15, 100);
        QTest::newRow("moving never leaves the image")
            << 0.0 << none << square << 9 << QList<QPointF>{{290, 0}, {310, 0}} << QRectF(390, 100, 100, 100);
        QTest::newRow("fixed size: corner does nothing")
            << 0.0 << QSize(295, 413) << square << 4 << QList<QPointF>{{50, 50}} << square;
        QTest::newRow("fixed size: edge does nothing")
            << 0.0 << QSize(295, 413) << square << 7 << QList<QPointF>{{-50, 0}} << square;
        QTest::newRow("fixed size: moves") << 0.0 << QSize(295, 413) << square << 9 << QList<QPointF>{{30, -20}}
                                           << QRectF(130, 80, 100, 100);
    }
    void handleDrags()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, fixed);
        QFETCH(QRectF, start);
        QFETCH(int, handle);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QRectF, result);
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.aspectRatio() = ratio;
        v.fixedSize() = fixed;
        v.cropStart() = start.topLeft();
        v.cropEnd() = start.bottomRight();
        const QPointF grip = handlePoint(start, handle);
        const QPoint pressAt = (grip * 2).toPoint();
        QCOMPARE(v.cropHandleAt(pressAt), handle);
        press(w.get(), pressAt);
        for (const QPointF &d : moves)
            move(w.get(), ((grip + d) * 2).toPoint());
        release(w.get(), ((grip + moves.last()) * 2).toPoint());
        QCOMPARE(cropRect(v), result);
    }

    // Drawing a new rectangle follows the ratio or takes exactly the fixed size, in the direction
    // of the drag and not limited to the image.
    void drawing_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("fixed");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("result");
        QTest::newRow("free") << 0.0 << QSize() << QPointF(100, 100) << QPointF(300, 150) << QRectF(100, 100, 200, 50);
        QTest::newRow("1:1, wide drag") << 1.0 << QSize() << QPointF(100, 100) << QPointF(300, 150)
                                        << QRectF(100, 100, 50, 50);
        QTest::newRow("1:2, up and left") << 0.5 << QSize() << QPointF(300, 300) << QPointF(200, 200)
                                          << QRectF(250, 200, 50, 100);
        QTest::newRow("fixed, up and left, past the image")
            << 0.0 << QSize(295, 413) << QPointF(400, 350) << QPointF(390, 340) << QRectF(105, -63, 295, 413);
    }
    void drawing()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, fixed);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRectF, result);
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.aspectRatio() = ratio;
        v.fixedSize() = fixed;
        drag(w.get(), (from * 2).toPoint(), (to * 2).toPoint());
        QCOMPARE(cropRect(v), result);
        QVERIFY(!v.hasCropRect());
    }

    // The heading rows select the row above them; a ratio and a fixed size exclude each other;
    // choosing a ratio fits the present rectangle around its centre.
    void presets()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.cropStart() = QPointF(150, 150);
        v.cropEnd() = QPointF(350, 250);
        v.chooseRatio(2); // "── 证件照 ──"
        QCOMPARE(v.ratioCombo()->currentIndex(), 1);
        QCOMPARE(v.ratioCombo()->currentText(), QStringLiteral("1:1 (正方形/头像)"));
        QCOMPARE(v.aspectRatio(), 1.0);
        QCOMPARE(cropRect(v), QRectF(200, 150, 100, 100));

        v.chooseFixedSize(3); // 2寸照 (413×626)
        QCOMPARE(v.fixedSize(), QSize(413, 626));
        QCOMPARE(v.aspectRatio(), 0.0);
        QCOMPARE(v.ratioCombo()->currentText(), QStringLiteral("不限比例"));
        // The box shrinks into the 500 x 400 image: k = 400 / 626.
        QCOMPARE(cropRect(v), QRectF(250 - 263 / 2.0, 0, 263, 400));

        v.chooseRatio(4); // 2寸照 (3.5×5.3cm)
        QCOMPARE(v.fixedSize(), QSize(0, 0));
        QCOMPARE(v.fixedSizeCombo()->currentText(), QStringLiteral("不限尺寸"));
        const QRectF fitted = cropRect(v);
        QVERIFY(qAbs(fitted.width() / fitted.height() - 3.5 / 5.3) < 1e-9);
        QVERIFY(qAbs(fitted.center().x() - 250) < 1e-9);

        v.chooseFixedSize(2);
        v.chooseFixedSize(1); // the heading: back to the row above
        QCOMPARE(v.fixedSizeCombo()->currentIndex(), 0);
        QCOMPARE(v.fixedSize(), QSize(0, 0));
    }

    // A 413 x 626 preset on a 300 x 400 image: a centred 263 x 400 box, a 413 x 626 result.
    void fixedSizeEnlargesTheResult()
    {
        auto w = viewer(QSize(300, 400));
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.chooseFixedSize(3);
        QCOMPARE(cropRect(v), QRectF(150 - 131.5, 0, 263, 400));
        v.applyCropButton()->click();
        QCOMPARE(v.pixmap().size(), QSize(413, 626));
        QCOMPARE(v.editMode(), int(ImageViewerWindow::None));
        QVERIFY(v.toolbar()->isVisible());
        QVERIFY(!v.cropToolbar()->isVisible());
        // The top-left of the result is the red quadrant, the bottom-right the yellow one.
        const QImage result = v.pixmap().toImage();
        QCOMPARE(result.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(result.pixelColor(390, 600), QColor(Qt::yellow));
    }

    void applyWithoutRectangleWarns()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        SeenDialog seen;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &seen);
        v.applyCropButton()->click();
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.text, QStringLiteral("请先绘制裁剪区域"));
        QCOMPARE(v.editMode(), int(ImageViewerWindow::Crop));
        QCOMPARE(v.pixmap().size(), QSize(500, 400));
        QVERIFY(v.undoSteps().isEmpty());
    }

    // An ellipse crop of 100 x 60 is 100 x 60 with transparent corners; cancel changes nothing.
    void ellipseAndCancel()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.cropShapeButton()->click();
        QCOMPARE(v.cropShapeButton()->text(), QStringLiteral("椭圆"));
        drag(w.get(), QPoint(400, 300), QPoint(600, 420)); // image (200, 150)-(300, 210)
        v.cancelCropButton()->click();
        QCOMPARE(v.pixmap().size(), QSize(500, 400));
        QCOMPARE(v.editMode(), int(ImageViewerWindow::None));

        v.cropButton()->click(); // the shape is kept
        QCOMPARE(v.cropShapeButton()->text(), QStringLiteral("椭圆"));
        drag(w.get(), QPoint(400, 300), QPoint(600, 420));
        v.applyCropButton()->click();
        const QImage result = v.pixmap().toImage();
        QCOMPARE(result.size(), QSize(100, 60));
        QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(result.pixel(99, 59)), 0);
        QCOMPARE(qAlpha(result.pixel(2, 30)), 255);
        QCOMPARE(result.pixelColor(25, 30), QColor(Qt::red));
        QCOMPARE(result.pixelColor(75, 50), QColor(Qt::yellow));
        v.undo();
        QCOMPARE(v.pixmap().size(), QSize(500, 400));
        QCOMPARE(v.scale(), 2.0); // fitted again
        v.cropButton()->click();
        v.cropShapeButton()->click();
        QCOMPARE(v.cropShapeButton()->text(), QStringLiteral("矩形"));
    }

    // Left then right restores the image with two undo steps; the annotations turn with it; the
    // crop tool bar's rotations drop the crop rectangle.
    void rotations()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        const QImage original = v.pixmap().toImage();
        ImageViewerWindow::DrawItem marker;
        marker.toolType = int(ToolType::Number);
        marker.startPoint = marker.endPoint = QPointF(100, 50); // in the red quadrant
        marker.thickness = 3;
        marker.number = 1;
        v.items() = {marker};

        v.rotateButton()->click(); // counter-clockwise: the red top-left goes to the bottom left
        QCOMPARE(v.pixmap().size(), QSize(400, 500));
        QImage turned = v.pixmap().toImage();
        QCOMPARE(turned.pixelColor(10, 490), QColor(Qt::red));
        QCOMPARE(turned.pixelColor(10, 10), QColor(Qt::green));
        QCOMPARE(v.items().at(0).startPoint, QPointF(50, 400));
        QCOMPARE(turned.pixelColor(50, 400), QColor(Qt::red));

        v.cropButton()->click();
        drag(w.get(), QPoint(100, 100), QPoint(300, 300));
        QVERIFY(!v.cropStart().isNull());
        v.rotateRightButton()->click();
        QVERIFY(v.cropStart().isNull() && v.cropEnd().isNull());
        QCOMPARE(v.editMode(), int(ImageViewerWindow::Crop));
        QVERIFY(v.pixmap().toImage() == original);
        QCOMPARE(v.items().at(0).startPoint, QPointF(100, 50));
        QCOMPARE(v.undoImageCount(), 2);

        v.rotateRightButton()->click(); // clockwise: the red top-left goes to the top right
        turned = v.pixmap().toImage();
        QCOMPARE(turned.pixelColor(390, 10), QColor(Qt::red));
        QCOMPARE(v.items().at(0).startPoint, QPointF(350, 100));
        v.undo();
        v.undo();
        QCOMPARE(v.pixmap().size(), QSize(400, 500));
        QCOMPARE(v.items().at(0).startPoint, QPointF(50, 400));
    }
};

SKARBO_TEST_MAIN(TestImageViewerCrop)
#include "tst_imageviewer_crop.moc"
