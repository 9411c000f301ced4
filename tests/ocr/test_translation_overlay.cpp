// Translated lines painted over the capture: erasing the image's text (and its grey
// fallback), fitting the translation into its box, and the rendering for saving against the
// pane's own drawing.

#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

namespace {

const QColor kBackground(200, 210, 220);
const QColor kInk(20, 20, 30);

// A light background with dark stripes (the "text") inside `box`.
QImage textImage(const QSize &size, const QRect &box, const QColor &background = kBackground)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int x = box.left(); x <= box.right() - 4; x += 8)
        painter.fillRect(QRect(x, box.top() + 2, 4, box.height() - 4), kInk);
    return image;
}

OcrTextLine translated(const QRect &box, const QString &text)
{
    OcrTextLine line;
    line.text = QStringLiteral("source");
    line.boundingBox = box;
    line.translatedText = text;
    return line;
}

int distance(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
}

// Bounding box of the pixels that differ from `background` by more than a little.
QRect inkBounds(const QImage &image, const QRect &within, const QColor &background)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (distance(image.pixel(x, y), background) > 60)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

void setErase(bool on)
{
    JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageEraseBackground"), on);
}

} // namespace

class TestTranslationOverlay : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        setErase(false);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), 0);
    }

    // The rendering for saving, sampled at the right end of the line (right of the short
    // translation): the stripes stay without erasing, the background shows with it, and a
    // new image behind the same lines is erased from its own pixels.
    void eraseOnAndOff()
    {
        const QRect box(40, 40, 160, 24);
        ImageDisplayWidget pane;
        pane.resize(400, 200);
        pane.setPixmap(QPixmap::fromImage(textImage(QSize(400, 200), box)));
        pane.setTranslationOverlays({translated(box, QStringLiteral("ab"))});
        const QPoint stripe(box.right() - 7, box.center().y()); // inside the last stripe

        QImage plain = pane.renderTranslatedPixmap().toImage();
        QVERIFY(distance(plain.pixel(stripe), kInk) < 30);

        setErase(true);
        QImage erased = pane.renderTranslatedPixmap().toImage();
        QVERIFY2(distance(erased.pixel(stripe), kBackground) < 40, qPrintable(QColor(erased.pixel(stripe)).name()));
        // Outside the line nothing changes.
        QCOMPARE(erased.pixel(10, 150), kBackground.rgb());

        const QColor warm(230, 200, 160);
        pane.setPixmap(QPixmap::fromImage(textImage(QSize(400, 200), box, warm)));
        erased = pane.renderTranslatedPixmap().toImage();
        QVERIFY2(distance(erased.pixel(stripe), warm) < 40, qPrintable(QColor(erased.pixel(stripe)).name()));
    }

    void erasedPatchRegions_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QSize>("patchSize"); // empty: no usable context, grey fill
        QTest::newRow("inside") << QSize(400, 200) << QRect(40, 40, 160, 24) << QSize(160, 24);
        QTest::newRow("at the corner, cut by the edge") << QSize(400, 200) << QRect(380, 190, 40, 20) << QSize(20, 10);
        QTest::newRow("image only 3 high") << QSize(400, 3) << QRect(10, 0, 50, 3) << QSize();
        QTest::newRow("outside the image") << QSize(400, 200) << QRect(600, 300, 40, 20) << QSize();
    }
    void erasedPatchRegions()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QRect, source);
        QFETCH(QSize, patchSize);
        const QImage patch = ImageDisplayWidget::erasedPatch(textImage(imageSize, source), source);
        QCOMPARE(patch.isNull(), patchSize.isEmpty());
        if (patch.isNull())
            return;
        QCOMPARE(patch.size(), patchSize);
        // The stripes are gone: no pixel of the patch is anywhere near the ink.
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x)
                QVERIFY(distance(patch.pixel(x, y), kInk) > 200);
    }

    void greyFallbackInTheRendering()
    {
        // A 3-pixel-high image: the line's context is too small and its place turns grey.
        const QRect box(10, 0, 60, 4);
        ImageDisplayWidget pane;
        pane.resize(400, 40);
        pane.setPixmap(QPixmap::fromImage(textImage(QSize(400, 3), QRect())));
        pane.setTranslationOverlays({translated(box, QStringLiteral("."))});
        setErase(true);
        const QImage out = pane.renderTranslatedPixmap().toImage();
        QCOMPARE(QColor(out.pixel(60, 1)), QColor(128, 128, 128));
        QCOMPARE(out.pixel(200, 1), kBackground.rgb());
    }

    void fittedTextStaysInItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("limits");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short in a tall box") << QStringLiteral("Hello") << QSize(200, 60) << true;
        QTest::newRow("chinese, wraps") << QString::fromUtf8("这是一段需要换行显示的较长译文内容") << QSize(120, 80) << true;
        QTest::newRow("mixed, wide and low") << QStringLiteral("A long translated sentence here") << QSize(400, 14)
                                             << true;
        QTest::newRow("too long for its box") << QString(300, QChar(0x6587)) << QSize(40, 10) << false;
    }
    void fittedTextStaysInItsBox()
    {
        QFETCH(QString, text);
        QFETCH(QSize, limits);
        QFETCH(bool, fits);
        QFont font(QStringLiteral("Microsoft YaHei"), 9);
        const ImageDisplayWidget::FittedText fitted =
            ImageDisplayWidget::fitTranslation(text, font, 7, limits.width(), limits.height());
        QCOMPARE(fitted.lines.join(QString()), text);
        font.setPixelSize(fitted.pixelSize);
        const QFontMetrics metrics(font);
        if (!fits) {
            // Nothing fits: the smallest size, overflowing above and below.
            QCOMPARE(fitted.pixelSize, 7);
            QVERIFY(metrics.height() * fitted.lines.size() > limits.height());
            return;
        }
        QVERIFY(metrics.height() * fitted.lines.size() <= limits.height());
        for (const QString &line : fitted.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= limits.width() || line.size() == 1, qPrintable(line));
        // One pixel larger would not fit.
        const ImageDisplayWidget::FittedText larger =
            ImageDisplayWidget::fitTranslation(text, QFont(QStringLiteral("Microsoft YaHei"), 9), fitted.pixelSize + 1,
                                               limits.width(), limits.height());
        QCOMPARE(larger.pixelSize, fitted.pixelSize + 1);
        QFont next(QStringLiteral("Microsoft YaHei"), 9);
        next.setPixelSize(fitted.pixelSize + 1);
        QVERIFY(QFontMetrics(next).height() * larger.lines.size() > limits.height());
    }

    // The pane shows the image at twice its size. After the user moves the overlay by
    // (60, 40) pane pixels and with the offset setting at 10, the saved text sits where the
    // pane draws it, halved: (30, 20) + 5 pixels from the line's own place.
    void savedRenderingMatchesThePane()
    {
        const QRect box(20, 20, 120, 20);
        const QColor background(250, 250, 250);
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(background);
        ImageDisplayWidget pane;
        pane.resize(400, 200);
        pane.setPixmap(QPixmap::fromImage(image));
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setTranslationOverlays({translated(box, QStringLiteral("Moved text"))});
        QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(140, 60));
        QTest::mouseMove(&pane, QPoint(170, 80));
        QTest::mouseMove(&pane, QPoint(200, 100));
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(pane.overlayOffset(0), QPoint(60, 40));
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), 10);
        QTest::mouseMove(&pane, QPoint(5, 195)); // no hover marks on the pane
        QTRY_COMPARE(pane.hoveredOverlay(), -1);

        const QImage onScreen = pane.grab().toImage();
        const QImage saved = pane.renderTranslatedPixmap().toImage();
        QCOMPARE(saved.size(), QSize(200, 100));
        const QRect screenInk = inkBounds(onScreen, onScreen.rect(), background);
        const QRect savedInk = inkBounds(saved, saved.rect(), background);
        QVERIFY(!screenInk.isEmpty());
        QVERIFY(!savedInk.isEmpty());
        // Text starts at the overlay's inner left edge in both; the halves line up within a
        // few pixels (font hinting differs between the two sizes).
        QVERIFY2(qAbs(savedInk.left() - screenInk.left() / 2) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(savedInk.left()).arg(screenInk.left())));
        QVERIFY2(qAbs(savedInk.center().y() - screenInk.center().y() / 2) <= 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(savedInk.center().y()).arg(screenInk.center().y())));
        QVERIFY(savedInk.left() >= box.left() + 30);
        QVERIFY(savedInk.top() >= box.top() + 20);
    }

    void savingWithoutOverlaysKeepsTheCapture()
    {
        ImageDisplayWidget pane;
        const QPixmap pixmap = QPixmap::fromImage(textImage(QSize(120, 80), QRect(10, 10, 60, 20)));
        pane.setPixmap(pixmap);
        QCOMPARE(pane.renderTranslatedPixmap().toImage(), pixmap.toImage());
    }
};

SKARBO_TEST_MAIN(TestTranslationOverlay)
#include "test_translation_overlay.moc"
