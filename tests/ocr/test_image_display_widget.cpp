// The image pane: fitting the image, hit tests of lines and overlays, copying a clicked
// line, and moving, resizing and wheel-sizing a translation overlay.

#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Builds both kinds of line the pane takes. The translation defaults to a null string, so the OCR
// tests leave it out and the overlay tests pass it as the third argument.
OcrTextLine line(const QString &text, const QRect &box, const QString &translated = QString())
{
    OcrTextLine l;
    l.text = text;
    l.boundingBox = box;
    l.translatedText = translated;
    return l;
}

// A 400 x 200 pane showing a 400 x 200 image: pane and pixmap coordinates coincide.
struct Pane
{
    // Each test makes its own pane, so offsets, sizes and hover state from one case cannot reach
    // the next. The clipboard and the configuration are shared and have to be reset separately.
    ImageDisplayWidget widget;
    Pane()
    {
        QPixmap pixmap(400, 200);
        pixmap.fill(Qt::white);
        widget.setPixmap(pixmap);
        widget.resize(400, 200);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
};

// Sends one wheel event straight to the widget. sendEvent returns only after the handlers have
// run, so the accepted flag read afterwards tells whether the wheel was used or passed on. A delta
// of 120 is one notch of an ordinary wheel.
void wheel(QWidget *widget, const QPoint &pos, int delta, bool *accepted)
{
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    *accepted = event.isAccepted();
}

} // namespace

// The geometry and colour tests call static functions and need no window. The others send real
// mouse, wheel and context menu events to a Pane, then read the widget's state back by line or
// overlay index.
class TestImageDisplayWidget : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and data row. The setting lives in a shared instance, and
    // verticalOffsetSetting leaves it at 10, which would shift the overlay rectangles expected
    // elsewhere.
    void init() { JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), 0); }

    void fitsAndCentres_data()
    {
        QTest::addColumn<QRect>("pane");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("expected");
        // The smaller of the two ratios sets the scale: min(400/200, 300/100) = 2 gives 400 x 200,
        // and the 100 rows left over are split into 50 above and 50 below.
        QTest::newRow("enlarged, bands above and below") << QRect(0, 0, 400, 300) << QSize(200, 100) << QRect(0, 50, 400, 200);
        QTest::newRow("enlarged, bands left and right") << QRect(0, 0, 400, 300) << QSize(100, 100) << QRect(50, 0, 300, 300);
        // The scale is min(300/600, 300/200) = 0.5, so the image takes 300 x 100. The top is the
        // pane's own 20 plus half of the 200 spare rows, 120.
        QTest::newRow("shrunk into an offset pane") << QRect(10, 20, 300, 300) << QSize(600, 200) << QRect(10, 120, 300, 100);
        QTest::newRow("no image: the pane") << QRect(5, 5, 100, 50) << QSize() << QRect(5, 5, 100, 50);
    }

    void fitsAndCentres()
    {
        QFETCH(QRect, pane);
        QFETCH(QSize, image);
        QFETCH(QRect, expected);
        QCOMPARE(ImageDisplayWidget::imageDisplayRect(pane, image), expected);
        // A box covering the whole image must land exactly on the displayed rectangle, which ties
        // the two functions to the same scale and origin. The row without an image has no scale to
        // check.
        if (!image.isEmpty())
            QCOMPARE(ImageDisplayWidget::boxToPane(QRect(QPoint(0, 0), image), expected, image), expected);
    }

    void clickedLineIsCopied()
    {
        Pane pane;
        QSignalSpy copied(&pane.widget, &ImageDisplayWidget::ocrTextCopied);
        QSignalSpy clicked(&pane.widget, &ImageDisplayWidget::ocrLineClicked);
        // The second line's box is 3 pixels high: too low to draw, still hit with its margins.
        pane.widget.setOcrOverlays({line("first", QRect(20, 20, 100, 20)), line("", QRect(20, 60, 100, 20)),
                                    line("thin", QRect(200, 100, 80, 3))});
        QCOMPARE(pane.widget.ocrLineAt(QPoint(16, 17)), 0);  // 4 left, 3 above
        // Level with the line but 5 pixels left of it, one more than the hit above.
        QCOMPARE(pane.widget.ocrLineAt(QPoint(15, 30)), -1);
        QCOMPARE(pane.widget.ocrLineAt(QPoint(50, 70)), -1); // empty text is never hit
        // The empty line keeps its place in the numbering, so the thin one is index 2. Its last
        // row is 102, so this point is 3 below it.
        QCOMPARE(pane.widget.ocrLineAt(QPoint(240, 105)), 2);

        QTest::mouseClick(&pane.widget, Qt::LeftButton, {}, QPoint(240, 101));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("thin"));
        QCOMPARE(copied.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), 2);
        QCOMPARE(pane.widget.copiedLine(), 2);
        // The index is cleared later, from the event loop, so the check polls instead of comparing
        // once.
        QTRY_COMPARE(pane.widget.copiedLine(), -1); // the flash ends

        // A right click on nothing is left to the parent.
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(380, 190), pane.widget.mapToGlobal(QPoint(380, 190)));
        QApplication::sendEvent(&pane.widget, &outside);
        // Events start out accepted, so this holds only if the widget ignores the event.
        QVERIFY(!outside.isAccepted());
        QContextMenuEvent onLine(QContextMenuEvent::Mouse, QPoint(50, 30), pane.widget.mapToGlobal(QPoint(50, 30)));
        QApplication::sendEvent(&pane.widget, &onLine);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first"));
    }

    void overlayClickVersusMove_data()
    {
        QTest::addColumn<QPoint>("moveBy");
        QTest::addColumn<bool>("copies");
        // The distance is the sum of both axes: 3 + 2 = 5 still counts as a click, 4 + 2 = 6 does
        // not. Straight-line distances would be about 3.6 and 4.5.
        QTest::newRow("5 pixels copies") << QPoint(3, 2) << true;
        QTest::newRow("6 pixels only moves") << QPoint(4, 2) << false;
        QTest::newRow("far move") << QPoint(-40, 30) << false;
    }

    void overlayClickVersusMove()
    {
        QFETCH(QPoint, moveBy);
        QFETCH(bool, copies);
        Pane pane;
        // A known text, so that a translation copied by an earlier row cannot pass for this one's.
        QApplication::clipboard()->setText(QStringLiteral("none"));
        pane.widget.setTranslationOverlays({line("orig", QRect(50, 50, 100, 20), QStringLiteral("译文"))});
        // The middle of the overlay, clear of its edges, so the press starts a move and not a
        // resize.
        const QPoint start(100, 60);
        QTest::mousePress(&pane.widget, Qt::LeftButton, {}, start);
        QTest::mouseMove(&pane.widget, start + moveBy);
        QTest::mouseRelease(&pane.widget, Qt::LeftButton, {}, start + moveBy);
        QCOMPARE(QApplication::clipboard()->text(), copies ? QStringLiteral("译文") : QStringLiteral("none"));
        QCOMPARE(pane.widget.overlayOffset(0), moveBy); // the move stays applied either way
        QCOMPARE(pane.widget.translationOverlayRect(0), QRect(50, 50, 100, 20).translated(moveBy));

        // A new set of overlays drops the user's moves.
        pane.widget.setTranslationOverlays(pane.widget.translationLines());
        QCOMPARE(pane.widget.overlayOffset(0), QPoint(0, 0));
    }

    void overlayResizeAndWheel()
    {
        Pane pane;
        pane.widget.setTranslationOverlays({line("orig", QRect(50, 50, 100, 20), QStringLiteral("译文"))});
        // The overlay covers x 50 to 149 and y 50 to 69: this point is 2 pixels inside the left
        // edge, the next 1 pixel from both the right and the bottom.
        QCOMPARE(pane.widget.resizeEdgeAt(0, QPoint(52, 60)), ImageDisplayWidget::EdgeLeft);
        QCOMPARE(pane.widget.resizeEdgeAt(0, QPoint(148, 68)), ImageDisplayWidget::EdgeBottomRight);
        QCOMPARE(pane.widget.resizeEdgeAt(0, QPoint(100, 60)), ImageDisplayWidget::EdgeNone);

        // Dragging the left edge past the right one: the width holds at 30, the overlay
        // keeps following the mouse.
        QTest::mousePress(&pane.widget, Qt::LeftButton, {}, QPoint(50, 60));
        QTest::mouseMove(&pane.widget, QPoint(200, 60));
        QTest::mouseRelease(&pane.widget, Qt::LeftButton, {}, QPoint(200, 60));
        QCOMPARE(pane.widget.overlaySize(0), QSizeF(30, 20));
        // The drag of 150 would leave a width of 100 - 150 = -50. The width stops at 30 while the
        // offset takes the full 150, so the left edge sits at 200.
        QCOMPARE(pane.widget.overlayOffset(0), QPoint(150, 0));
        QCOMPARE(pane.widget.translationOverlayRect(0), QRect(200, 50, 30, 20));

        // The right edge dragged out to 1950 wide; the wheel stops at 2000.
        QTest::mousePress(&pane.widget, Qt::LeftButton, {}, QPoint(229, 60));
        QTest::mouseMove(&pane.widget, QPoint(229 + 1920, 60));
        QTest::mouseRelease(&pane.widget, Qt::LeftButton, {}, QPoint(229 + 1920, 60));
        QCOMPARE(pane.widget.overlaySize(0), QSizeF(1950, 20));
        // Hover follows mouse moves, so the pointer is brought over the overlay before the wheel
        // is turned.
        QTest::mouseMove(&pane.widget, QPoint(300, 60));
        QCOMPARE(pane.widget.hoveredOverlay(), 0);
        bool accepted = false;
        wheel(&pane.widget, QPoint(300, 60), 120, &accepted);
        QVERIFY(accepted);
        // One notch up multiplies by 1.08. The width would be 2106 and is held at 2000, while the
        // height still grows from 20 to 21.6, so the limit changes the proportions.
        QCOMPARE(pane.widget.overlaySize(0), QSizeF(2000, 21.6));
        wheel(&pane.widget, QPoint(300, 60), -120, &accepted);
        // One notch down multiplies by 0.93, starting from the limited width: 2000 x 0.93 = 1860.
        // The height is kept as a fraction, not rounded.
        QCOMPARE(pane.widget.overlaySize(0), QSizeF(1860, 21.6 * 0.93));

        // Over empty image space the wheel is passed on.
        QTest::mouseMove(&pane.widget, QPoint(100, 180));
        QCOMPARE(pane.widget.hoveredOverlay(), -1);
        wheel(&pane.widget, QPoint(100, 180), 120, &accepted);
        QVERIFY(!accepted);
    }

    void verticalOffsetSetting()
    {
        Pane pane;
        pane.widget.setTranslationOverlays({line("orig", QRect(50, 50, 100, 20), QStringLiteral("译文"))});
        // The overlay ends at row 69, so 82 is too far below it. With the offset of 10 it ends at
        // 79, and the same point is hit 3 rows below the edge.
        QCOMPARE(pane.widget.translationOverlayAt(QPoint(100, 82)), -1);
        // Changed after the overlays were set: the new offset must apply to them without setting
        // them again.
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), 10);
        QCOMPARE(pane.widget.translationOverlayAt(QPoint(100, 82)), 0);
        QCOMPARE(pane.widget.translationOverlayRect(0), QRect(50, 60, 100, 20));
        pane.widget.setTranslationOverlayVisible(false);
        // Row 70 is well inside the shifted rectangle, so only the hidden state can explain the
        // miss.
        QCOMPARE(pane.widget.translationOverlayAt(QPoint(100, 70)), -1);
    }

    void textColoursFromTheBackground()
    {
        QPixmap pixmap(200, 100);
        pixmap.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixmap is sampled.
            QPainter p(&pixmap);
            p.fillRect(0, 0, 100, 100, QColor(20, 20, 20));
        }
        QCOMPARE(ImageDisplayWidget::sampleBackgroundLuminance(pixmap, QRect(20, 40, 40, 20)), 20);
        QCOMPARE(ImageDisplayWidget::sampleBackgroundLuminance(pixmap, QRect(130, 40, 40, 20)), 255);
        // An area wholly outside the pixmap has nothing to sample and gives the middle value 128.
        QCOMPARE(ImageDisplayWidget::sampleBackgroundLuminance(pixmap, QRect(500, 500, 10, 10)), 128);
        // The switch lies between 120 and 121: up to 120 the text is light, from 121 it is dark.
        // The fallback of 128 therefore gets dark text.
        QCOMPARE(ImageDisplayWidget::textColorsForLuminance(120).second, QColor(240, 245, 250));
        QCOMPARE(ImageDisplayWidget::textColorsForLuminance(121).second, QColor(10, 10, 10));
        QCOMPARE(ImageDisplayWidget::textColorsForLuminance(121).first, QColor(255, 255, 255, 210));
    }
};

SKARBO_TEST_MAIN(TestImageDisplayWidget)
#include "test_image_display_widget.moc"
