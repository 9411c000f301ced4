// The progress overlay: its rectangle over small, overhanging and oversized capture areas,
// the spinner's glyphs, and Escape.

#include "ocr/OcrProgressOverlay.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Checks the overlay's placement as plain arithmetic and its spinner and keys on a shown widget.
// Qt Test runs geometry once for each row of geometry_data, against one fixed 1920 x 1040 area, so
// the expected rectangles do not depend on the screen. spinnerAndEscape steps the spinner by hand,
// then sends keys until the overlay has deleted itself.
class TestOcrProgressOverlay : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<QRect>("capture");
        QTest::addColumn<QRect>("expected");
        // Centre (499, 299): 200 x 100 around it.
        QTest::newRow("small area grows around its centre") << QRect(440, 280, 120, 40) << QRect(399, 249, 200, 100);
        // The right end would be 1620 + 350 = 1970, 50 past 1920, so x drops by 50 to 1570 and the
        // size stays.
        QTest::newRow("overhang on the right moves left")
            << QRect(1620, 300, 350, 200) << QRect(1570, 300, 350, 200);
        QTest::newRow("larger than the area: left and top edges")
            << QRect(-50, -30, 2100, 1200) << QRect(0, 0, 2100, 1200);
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    }

    void geometry()
    {
        QFETCH(QRect, capture);
        QFETCH(QRect, expected);
        QCOMPARE(OcrProgressOverlay::overlayGeometry(capture, QRect(0, 0, 1920, 1040)), expected);
    }

    void spinnerAndEscape()
    {
        QPointer<OcrProgressOverlay> overlay =
            new OcrProgressOverlay(QPixmap(), QRect(100, 100, 300, 200), QStringLiteral("正在识别..."));
        overlay->show();
        QCOMPARE(overlay->spinnerText(), QStringLiteral("◌"));
        QSignalSpy cancelled(overlay.data(), &OcrProgressOverlay::cancelled);
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(overlay, "advanceSpinner");
        // Each step turns by 30 degrees: 5 x 30 = 150, and seven more make 360, which wraps to 0.
        // The glyph at 0 then differs from the one first shown.
        QCOMPARE(overlay->rotationAngle(), 150);
        QCOMPARE(overlay->spinnerText(), QStringLiteral("◓"));
        for (int i = 0; i < 7; ++i)
            QMetaObject::invokeMethod(overlay, "advanceSpinner");
        QCOMPARE(overlay->rotationAngle(), 0);
        QCOMPARE(overlay->spinnerText(), QStringLiteral("◐"));

        QTest::keyClick(overlay, Qt::Key_A);
        QCOMPARE(cancelled.count(), 0);
        QTest::keyClick(overlay, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QTRY_VERIFY(overlay.isNull());
    }
};

SKARBO_TEST_MAIN(TestOcrProgressOverlay)
#include "test_ocr_progress_overlay.moc"
