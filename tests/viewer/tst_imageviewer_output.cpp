// Resize panel, rectification, saving in each format, compressed save, printing and text
// recognition of the viewer.
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "config/JsonConfigManager.h"
#include "ocr/LocalTextRecognitionService.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "ocr/OcrResultWindow.h"
#include "support/DialogAnswerer.h"
#include "support/FailingWrites.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace viewer_events;
using skarbo::test::DialogAnswerer;
using skarbo::test::FailingWrites;
using skarbo::test::SeenDialog;
using DrawItem = ImageViewerWindow::DrawItem;

namespace {

// Exercises what leaves the viewer or replaces its image: resizing, rectifying, saving, printing
// and text recognition. Most tests build a window on a generated picture with viewerOn, put
// annotations straight into it, and trigger the action through ViewerTestAccess. Since the dialogs
// are modal, their answers are armed before the action starts, and the SeenDialog records are read
// after it returns. Results are then checked by reading the written file back or by looking at the
// viewer's pixmap, items and undo steps. The temporary folder, the settings and the recognition
// setup outlive a single test, so tests use file names of their own and put changed settings back.
std::unique_ptr<ImageViewerWindow> viewerOn(const QImage &image, const QString &path = QString())
{
    auto window = path.isEmpty() ? std::make_unique<ImageViewerWindow>(QPixmap::fromImage(image))
                                 : std::make_unique<ImageViewerWindow>(QPixmap::fromImage(image), path);
    return settle(std::move(window), QSize(1000, 800));
}

// The outline is 6 pixels thick and centred on the edges of the box, so it covers about 3 pixels
// on either side. A box with its top at y 20 is black from about y 17 to 23, which is where the
// saving test takes its sample.
DrawItem blackRect(const QRectF &box)
{
    DrawItem item;
    item.toolType = int(ToolType::Rect);
    item.startPoint = box.topLeft();
    item.endPoint = box.bottomRight();
    item.color = Qt::black;
    item.thickness = 6;
    return item;
}

// Compares each colour channel on its own and ignores alpha. With the default of 40, (230, 20, 10)
// still counts as red, because the differences are 25, 20 and 10. A tolerance of 0 demands equal
// channels.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestImageViewerOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Handed out by address in initTestCase, so it has to live as long as the tests run. As a
    // member it does, since QTest uses one object for the whole run.
    LocalTextRecognitionService m_recognition;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Saves through the dialog as a user would, answering it with the path.
    SeenDialog save(ImageViewerWindow *w, const QString &target)
    {
        // The answer is armed first, because save() does not return from a modal dialog until
        // something answers it. The returned record also carries what the dialog proposed, which
        // some callers need more than the file.
        SeenDialog seen;
        DialogAnswerer::answerFileDialog(target, &seen);
        ViewerTestAccess(w).save();
        return seen;
    }

private slots:
    // The program provides the local recognition to the viewer when its recognition part loads.
    void initTestCase() { TextRecognitionService::provide(&m_recognition); }

    // Runs after each test function and each data row. An answer that was never used must not
    // reach a dialog of the next test, and a result window left open would be found by a later
    // search through the top-level widgets.
    void cleanup()
    {
        DialogAnswerer::cancelPending();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<OcrResultWindow *>(top))
                top->close();
        }
    }

    // The units change at multiples of 1024: 1023 is still shown in bytes, 1536 / 1024 gives 1.5
    // with one decimal, and 3145728 / 1048576 gives 3.00 with two.
    void byteSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(1000) << "1000 B";
        QTest::newRow("last byte count") << qint64(1023) << "1023 B";
        QTest::newRow("kilobytes") << qint64(1536) << "1.5 KB";
        QTest::newRow("megabytes") << qint64(3145728) << "3.00 MB";
    }
    void byteSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ViewerTestAccess::formatByteSize(bytes), text);
    }

    // The panel's coupled width, height and factor, its estimate, and the resize with undo.
    void resizePanel()
    {
        auto w = viewerOn(quadrants(QSize(1920, 1080)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(100, 100, 200, 100))};
        v.adjustButton()->click();
        QVERIFY(v.adjustPanel()->isVisible());
        QCOMPARE(v.widthBox()->value(), 1920);
        QCOMPARE(v.heightBox()->value(), 1080);
        QCOMPARE(v.scaleBox()->value(), 1.0);
        QCOMPARE(v.qualitySlider()->value(), 85);
        // Only the form of the estimate is fixed, because the number depends on the encoder and
        // the picture. The size and the quality around it must match exactly.
        QVERIFY2(QRegularExpression(QStringLiteral("^新尺寸: 1920 × 1080\n预估大小: [0-9.]+ (KB|MB)\n\\(JPEG 85%\\)$"))
                     .match(v.adjustInfo()->text())
                     .hasMatch(),
                 qPrintable(v.adjustInfo()->text()));

        // Only the width is set. 960 is half of 1920, so the coupled height must follow to 540 by
        // itself.
        v.widthBox()->setValue(960);
        QCOMPARE(v.heightBox()->value(), 540);
        QVERIFY(v.adjustInfo()->text().startsWith(QStringLiteral("新尺寸: 960 × 540")));
        // With the coupling off, 800 leaves the height at 540. The new size no longer has the
        // picture's ratio, which makes the annotations below scale differently in x and y.
        v.keepAspect()->setChecked(false);
        v.widthBox()->setValue(800);
        QCOMPARE(v.heightBox()->value(), 540);
        v.qualitySlider()->setValue(40);
        QVERIFY(v.adjustInfo()->text().endsWith(QStringLiteral("(JPEG 40%)")));

        v.applyAdjustButton()->click();
        QCOMPARE(v.pixmap().size(), QSize(800, 540));
        QVERIFY(!v.adjustPanel()->isVisible());
        QVERIFY(v.toolbar()->isVisible());
        // Annotations are scaled per axis with the image. In x the factor is 800 / 1920, so 100
        // becomes about 41.7 and 200 about 83.3. In y it is 540 / 1080, so both the top and the
        // height go from 100 to 50.
        QCOMPARE(v.items().at(0).box(), QRectF(100 * 800 / 1920.0, 50, 200 * 800 / 1920.0, 50));
        // One undo brings back the image and the annotation geometry together.
        v.undo();
        QCOMPARE(v.pixmap().size(), QSize(1920, 1080));
        QCOMPARE(v.items().at(0).box(), QRectF(100, 100, 200, 100));

        // The panel opens afresh; its own size changes nothing but is still a step.
        v.adjustButton()->click();
        // The coupling was switched off and the quality set to 40 above, so these two checks show
        // that nothing is carried over from the last use.
        QVERIFY(v.keepAspect()->isChecked());
        QCOMPARE(v.qualitySlider()->value(), 85);
        const int steps = int(v.undoSteps().size());
        v.applyAdjustButton()->click();
        QCOMPARE(v.pixmap().size(), QSize(1920, 1080));
        QCOMPARE(v.undoSteps().size(), steps + 1);
    }

    // Half of 1001 is 500.5 and half of 501 is 250.5. They must become 501 and 251, where cutting
    // off or rounding to the even number would give 500 and 250.
    void scaleFactorRoundsHalfAway()
    {
        auto w = viewerOn(quadrants(QSize(1001, 501)));
        ViewerTestAccess v(w.get());
        v.adjustButton()->click();
        v.scaleBox()->setValue(0.5);
        QCOMPARE(v.widthBox()->value(), 501);
        QCOMPARE(v.heightBox()->value(), 251);
    }

    // In these rows the two points with the smaller y form the top pair, and within a pair the
    // smaller x is on the left. The order of the clicks must not matter, except for the tie in the
    // last row.
    void cornerOrder_data()
    {
        QTest::addColumn<QList<QPointF>>("clicks");
        QTest::addColumn<QList<QPointF>>("ordered"); // top-left, top-right, bottom-right, bottom-left
        // Listed in the order of the result, so the rows below can shuffle it by index and still
        // expect the same list.
        const QList<QPointF> page = {{110, 60}, {400, 80}, {420, 350}, {90, 330}};
        QTest::newRow("clockwise") << page << page;
        QTest::newRow("br, tl, bl, tr") << QList<QPointF>{page[2], page[0], page[3], page[1]} << page;
        QTest::newRow("bl, tr, br, tl") << QList<QPointF>{page[3], page[1], page[2], page[0]} << page;
        // Equal x in a pair: the second of the pair (in click order) is the left one.
        QTest::newRow("equal x") << QList<QPointF>{{100, 10}, {100, 20}, {50, 200}, {300, 210}}
                                 << QList<QPointF>{{100, 20}, {100, 10}, {300, 210}, {50, 200}};
    }
    void cornerOrder()
    {
        QFETCH(QList<QPointF>, clicks);
        QFETCH(QList<QPointF>, ordered);
        QCOMPARE(ViewerTestAccess::orderRectifyCorners(clicks), ordered);
    }

    // An upright 400 x 300 area picked at its corners, in a scrambled order, is copied exactly;
    // a fifth click is ignored and a click near a corner drags it.
    void rectifyCopiesAnUprightArea()
    {
        const QImage source = quadrants(QSize(500, 400)); // zoom 2 in the window
        auto w = viewerOn(source);
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(60, 60, 100, 80))};
        v.rectifyButton()->click();
        // Positions are doubled because the image is shown at zoom 2 from the window's origin. The
        // last point is placed 20 pixels too high on purpose, at y 330, so that a drag can correct
        // it below.
        for (const QPoint &p : {QPoint(50, 50), QPoint(450, 350), QPoint(450, 50), QPoint(50, 330)}) {
            press(w.get(), p * 2);
            release(w.get(), p * 2);
        }
        QCOMPARE(v.rectifyProgress()->text(), QStringLiteral("进度: 4/4"));
        QVERIFY(v.applyRectifyButton()->isEnabled());
        // This is (350, 100) in the image, far from the four corners, so it would be a new point
        // and not the start of a drag.
        press(w.get(), QPoint(700, 200)); // a fifth point: ignored
        release(w.get(), QPoint(700, 200));
        QCOMPARE(v.rectifyPoints().size(), 4);
        // The press is 6 pixels off the corner in both directions and still takes hold of it. The
        // corner then goes to the pointer without keeping that distance: (100, 700) in the window
        // is (50, 350) in the image.
        drag(w.get(), QPoint(100, 660) + QPoint(6, 6), QPoint(100, 700)); // the fourth corner to y 350
        QCOMPARE(v.rectifyPoints().at(3), QPointF(50, 350));

        SeenDialog done;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &done);
        v.applyRectifyButton()->click();
        QCOMPARE(done.title, QStringLiteral("成功"));
        QCOMPARE(done.text, QStringLiteral("图片矫正完成"));
        QCOMPARE(v.editMode(), int(ImageViewerWindow::None));
        // The annotations were burnt in before the warp.
        QVERIFY(v.items().isEmpty());
        const QImage result = v.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(result.size(), QSize(400, 300));
        // The picked area is upright and keeps its size, so the warp must equal a plain copy. The
        // copy is made premultiplied for painting and converted back for the comparison.
        QImage expected = source.copy(50, 50, 400, 300).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            // The annotation is painted with the same pen and antialiasing that the viewer is
            // expected to use, since the images are compared pixel by pixel. Its box moves from
            // (60, 60) to (10, 10) because the area starts at (50, 50). The block ends the painter
            // before the image is read.
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawRect(QRectF(10, 10, 100, 80));
        }
        QCOMPARE(result, expected.convertToFormat(QImage::Format_ARGB32));
        // The result is shown with a margin around it. The smaller ratio is 1000 / 400 = 2.5, so
        // the zoom may be at most 2.375.
        QVERIFY(v.scale() <= 0.95 * std::min(1000 / 400.0, 800 / 300.0));

        // The step was recorded with the annotation still separate, so undo returns it as an item
        // and not only as pixels.
        v.undo();
        QCOMPARE(v.pixmap().size(), QSize(500, 400));
        QCOMPARE(v.items().size(), 1);
        v.rectifyButton()->click(); // afresh
        QCOMPARE(v.rectifyProgress()->text(), QStringLiteral("进度: 0/4"));
        QVERIFY(v.rectifyPoints().isEmpty());
    }

    // The output size is the mean of opposite sides; corners that enclose nothing are refused.
    void rectifySizeAndRefusal()
    {
        // The top and bottom sides run (300, 40), about 302.7 long, and the left and right sides
        // (-20, 260), about 260.8 long. The expected size is therefore 303 x 261.
        const QList<QPointF> skewed = {{100, 100}, {400, 140}, {380, 400}, {80, 360}};
        const QSize size = ViewerTestAccess::rectifiedSize(ViewerTestAccess::orderRectifyCorners(skewed));
        QCOMPARE(size.width(), int(std::lround((QLineF(skewed[0], skewed[1]).length() + QLineF(skewed[3], skewed[2]).length()) / 2)));
        QCOMPARE(size.height(), int(std::lround((QLineF(skewed[0], skewed[3]).length() + QLineF(skewed[1], skewed[2]).length()) / 2)));

        auto w = viewerOn(quadrants(QSize(500, 400)));
        ViewerTestAccess v(w.get());
        v.rectifyButton()->click();
        // The points are assigned directly, because clicks this close together would take hold of
        // the first corner instead of adding new ones. The sides are 0.2 pixels long, so their
        // means round to 0.
        v.rectifyPoints() = {{10, 10}, {10.2, 10}, {10, 10.2}, {10.2, 10.2}};
        SeenDialog refused;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &refused);
        // The points did not come from clicks, so the button is enabled by hand to reach the
        // refusal.
        v.applyRectifyButton()->setEnabled(true);
        v.applyRectifyButton()->click();
        QCOMPARE(refused.title, QStringLiteral("提示"));
        QCOMPARE(v.pixmap().size(), QSize(500, 400));
        // A refusal must leave no undo step and stay in the mode, so that the corners can still be
        // corrected.
        QVERIFY(v.undoSteps().isEmpty());
        QCOMPARE(v.editMode(), int(ImageViewerWindow::Rectify));
    }

    // Each format written and read back, with the annotations in it.
    void saveFormats_data()
    {
        // Formats that keep the pixels get a tolerance of 0, while the JPEG and WebP rows allow
        // for compression. The upper-case suffix and ".tif" check that the format is found from
        // different spellings of the name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("png") << "out.png" << QByteArray("png") << 0;
        QTest::newRow("jpg, upper case") << "photo.JPG" << QByteArray("jpeg") << 40;
        QTest::newRow("jpeg") << "out.jpeg" << QByteArray("jpeg") << 40;
        QTest::newRow("webp") << "out.webp" << QByteArray("webp") << 40;
        QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp") << 0;
        QTest::newRow("tiff, from its suffix") << "out.tif" << QByteArray("tiff") << 0;
    }
    void saveFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        auto w = viewerOn(quadrants(QSize(300, 200)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(20, 20, 100, 60))};
        const QString target = path(name);
        save(w.get(), target);
        QImageReader reader(target);
        QCOMPARE(reader.format(), format);
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(300, 200));
        // The three samples lie in the first quadrant outside the box, in the last quadrant, and
        // on the top edge of the box.
        QVERIFY(near(read.pixelColor(10, 10), Qt::red, tolerance));
        QVERIFY(near(read.pixelColor(290, 190), Qt::yellow, tolerance));
        QVERIFY(near(read.pixelColor(70, 20), Qt::black, tolerance)); // the annotation's outline
        QVERIFY(!v.hasPendingEdits());
    }

    // Saves the same picture at quality 95 and at 20 and compares the file sizes, which shows that
    // the setting reaches the encoder. The settings object is shared with the other tests, so 90
    // is set again afterwards.
    void jpegQualityFromSettings()
    {
        auto w = viewerOn(quadrants(QSize(300, 200)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(20, 20, 100, 60))};
        auto *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("image/defaultQuality"), 95);
        save(w.get(), path(QStringLiteral("q95.jpg")));
        config->setValue(QStringLiteral("image/defaultQuality"), 20);
        save(w.get(), path(QStringLiteral("q20.jpg")));
        config->setValue(QStringLiteral("image/defaultQuality"), 90);
        QVERIFY(QFileInfo(path(QStringLiteral("q20.jpg"))).size() < QFileInfo(path(QStringLiteral("q95.jpg"))).size());
    }

    // One page of the image's size at 96 dpi, with the program's creator and title.
    void savePdf()
    {
        auto w = viewerOn(quadrants(QSize(960, 480)));
        const QString target = path(QStringLiteral("page.pdf"));
        save(w.get(), target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The character after the word is part of each pattern, so the page tree's "/Type /Pages"
        // is not counted as a page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
        // 960 x 480 pixels at 96 dpi: 10 x 5 inches, 720 x 360 points.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[([^\\]]*)\\]")).match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        // A MediaBox lists left, bottom, right and top. With the origin at zero, the last two
        // numbers are the width and the height.
        const QStringList numbers = box.captured(1).simplified().split(QLatin1Char(' '));
        QCOMPARE(numbers.size(), 4);
        QVERIFY2(std::abs(numbers[2].toDouble() - 720) < 1 && std::abs(numbers[3].toDouble() - 360) < 1,
                 qPrintable(box.captured(0)));
        // Info strings are written as UTF-16 with a byte order mark.
        auto hasText = [&](const QString &text) {
            // The high byte of each character comes first, so "S" is written as 00 53. A plain
            // string in brackets is accepted too, since both forms are valid in a PDF.
            QByteArray utf16("\xFE\xFF");
            for (QChar c : text)
                utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xFF));
            return pdf.contains(utf16) || pdf.contains("(" + text.toLatin1() + ")");
        };
        QVERIFY(hasText(QStringLiteral("Skarbo Image Viewer")));
        QVERIFY(hasText(QStringLiteral("Image")));
    }

    // ICO is always 256 x 256: a small image centred, a large one scaled after a question.
    void saveIco()
    {
        // A 100-pixel image leaves (256 - 100) / 2 = 78 pixels on each side. (10, 10) is therefore
        // in the transparent margin, and the two coloured samples are taken at an offset of 78.
        auto small = viewerOn(quadrants(QSize(100, 100)));
        const QString smallTarget = path(QStringLiteral("small.ico"));
        save(small.get(), smallTarget);
        QImage icon(smallTarget);
        QCOMPARE(icon.size(), QSize(256, 256));
        QCOMPARE(qAlpha(icon.pixel(10, 10)), 0);
        QCOMPARE(icon.pixelColor(78 + 10, 78 + 10), QColor(Qt::red));
        QCOMPARE(icon.pixelColor(78 + 90, 78 + 90), QColor(Qt::yellow));

        auto large = viewerOn(quadrants(QSize(300, 200)));
        const QString largeTarget = path(QStringLiteral("large.ico"));
        SeenDialog question;
        // The two message boxes are answered in the order they are armed: "No" to the question
        // about the size, then "OK" to the failure that follows from it.
        DialogAnswerer::answerMessageBox(QStringLiteral("No"), &question);
        SeenDialog failed;
        DialogAnswerer::answerFileDialog(largeTarget);
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failed);
        ViewerTestAccess(large.get()).save();
        QCOMPARE(question.title, QStringLiteral("图片尺寸过大"));
        QVERIFY(question.text.startsWith(QStringLiteral("当前图片尺寸: 300 × 200")));
        QCOMPARE(failed.title, QStringLiteral("保存失败"));
        QCOMPARE(failed.text, QStringLiteral("用户取消保存"));
        QVERIFY(!QFile::exists(largeTarget));

        // The same window is saved again, this time agreeing to the scaling.
        DialogAnswerer::answerMessageBox(QStringLiteral("Yes"));
        save(large.get(), largeTarget);
        icon = QImage(largeTarget);
        QCOMPARE(icon.size(), QSize(256, 256));
        // Scaled to 256 x 171, centred vertically.
        QCOMPARE(qAlpha(icon.pixel(128, 20)), 0);
        // The margin above the image is (256 - 171) / 2, about 42 rows. Row 20 is outside the
        // image, while rows 50 and 205 are inside it. Scaling can blend colours, hence the
        // tolerant comparison.
        QVERIFY(near(icon.pixelColor(10, 50), Qt::red));
        QVERIFY(near(icon.pixelColor(245, 205), Qt::yellow));
    }

    // SVG and GIF end with their reason; nothing is written and the edits stay pending.
    void refusedFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("svg") << "vector.svg" << "无法将位图转换为 SVG 矢量格式。";
        QTest::newRow("gif (no writer)") << "anim.gif" << "保存图片失败。";
    }
    void refusedFormats()
    {
        QFETCH(QString, name);
        QFETCH(QString, textStart);
        auto w = viewerOn(quadrants(QSize(300, 200)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(20, 20, 100, 60))};
        // The item was put in directly and not drawn with the mouse, so the flag is set by hand.
        // The check at the end needs edits that are pending before the save.
        v.annotationsChanged() = true;
        SeenDialog failed;
        DialogAnswerer::answerFileDialog(path(name));
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failed);
        v.save();
        QCOMPARE(failed.title, QStringLiteral("保存失败"));
        QVERIFY2(failed.text.startsWith(textStart), qPrintable(failed.text));
        QVERIFY(!QFile::exists(path(name)));
        QVERIFY(v.hasPendingEdits());
    }

    // On a full disk the file being replaced keeps its bytes, the failure is shown and the
    // edits stay pending.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Builds a row for each kind of failure with an image and with a PDF. The row's name also
        // becomes part of its folder name in the test, so the rows do not share files.
        for (const auto &[kind, disk] : FailingWrites::kinds()) {
            for (const char *name : {"old.png", "old.pdf"})
                QTest::addRow("%s, %s", disk, name) << int(kind) << QString::fromLatin1(name);
        }
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        SKARBO_FAILING_WRITES(disk, kind, path(QStringLiteral("disk-%1").arg(QTest::currentDataTag())));
        const QString target = disk.folder() + QLatin1Char('/') + name;
        const QByteArray old = "the user's old file";
        // The old file is written and closed before the failures are switched on, so its bytes are
        // complete when the save tries to replace it.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        auto w = viewerOn(quadrants(QSize(300, 200)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(20, 20, 100, 60))};
        v.annotationsChanged() = true;

        SeenDialog failed;
        DialogAnswerer::answerFileDialog(target);
        DialogAnswerer::answerMessageBox(QStringLiteral("Yes")); // replace it
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failed);
        // Failures are limited to the save itself. Reading the old file back afterwards must work
        // normally.
        disk.start();
        v.save();
        disk.stop();

        QCOMPARE(failed.title, QStringLiteral("保存失败"));
        QVERIFY2(failed.text.startsWith(QStringLiteral("保存图片失败。")), qPrintable(failed.text));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QVERIFY(v.hasPendingEdits());
    }

    // A format change of a source file is reported; the same format is not.
    void suffixChangeMessage()
    {
        // The source really exists as a PNG and its path is given to the viewer, so there is a
        // format to compare with the one being saved.
        const QString source = path(QStringLiteral("source.png"));
        quadrants(QSize(120, 80)).save(source);
        auto w = settle(std::make_unique<ImageViewerWindow>(QPixmap(source), source), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        SeenDialog info;
        DialogAnswerer::answerFileDialog(path(QStringLiteral("converted.jpg")));
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &info);
        v.save();
        QCOMPARE(info.title, QStringLiteral("保存成功"));
        QCOMPARE(info.text, QStringLiteral("图片已保存！\n\n格式转换: PNG → JPG\n保存路径: %1").arg(path(QStringLiteral("converted.jpg"))));
        // Drops anything still armed, so the second half starts with only its own answers.
        DialogAnswerer::cancelPending();

        // This answer is armed in order not to be used: if a message box did appear, it would be
        // recorded as shown. The wait below gives a late box time to turn up.
        SeenDialog none;
        DialogAnswerer::answerFileDialog(path(QStringLiteral("same.png")));
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &none);
        v.save();
        QVERIFY(QFile::exists(path(QStringLiteral("same.png"))));
        QTest::qWait(100);
        QVERIFY(!none.shown);
    }

    // Proposed names: prefix or "Skarbo", the source's base name, the separator and the stamp.
    void proposedNames()
    {
        auto *config = JsonConfigManager::instance();
        auto w = viewerOn(quadrants(QSize(50, 40)));
        // The tests with an empty answer are interested only in the name and filter the dialog
        // proposed. Without a source file the name is just "Skarbo", the separator and the stamp
        // of 8 and 6 digits.
        SeenDialog seen = save(w.get(), QString());
        QVERIFY2(QRegularExpression(QStringLiteral("/Skarbo_\\d{8}_\\d{6}\\.png$")).match(seen.proposedPath).hasMatch(),
                 qPrintable(seen.proposedPath));

        config->setValue(QStringLiteral("image/defaultFormat"), QStringLiteral("jpg"));
        config->setValue(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("-"));
        // The path only supplies a name; no such file is written. Only the last suffix is removed,
        // so "holiday.photo.png" gives "holiday.photo". The 15 characters in the pattern are the 8
        // digits, one separator and 6 digits of the stamp.
        auto withSource = viewerOn(quadrants(QSize(50, 40)), path(QStringLiteral("holiday.photo.png")));
        seen = save(withSource.get(), QString());
        QVERIFY2(QRegularExpression(QStringLiteral("/holiday\\.photo_Skarbo-[0-9_-]{15}\\.jpg$")).match(seen.proposedPath).hasMatch(),
                 qPrintable(seen.proposedPath));
        QCOMPARE(seen.selectedFilter, QStringLiteral("JPEG图片 (*.jpg *.jpeg)"));

        // The spaces around the prefix are trimmed, and a prefix of one's own replaces the
        // source's name as well as "Skarbo".
        config->setValue(QStringLiteral("image/fileNamePrefix"), QStringLiteral("  shot  "));
        seen = save(withSource.get(), QString());
        QVERIFY2(QRegularExpression(QStringLiteral("/shot-[0-9_-]{15}\\.jpg$")).match(seen.proposedPath).hasMatch(),
                 qPrintable(seen.proposedPath));
        // Later tests use the same settings object and rely on PNG being proposed, so the three
        // values are set back here.
        config->setValue(QStringLiteral("image/fileNamePrefix"), QString());
        config->setValue(QStringLiteral("image/defaultFormat"), QStringLiteral("png"));
        config->setValue(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_"));
    }

    // Compressed save: the name gets ".jpg" when it has no suffix or another one; JPEG data at
    // the panel's size and quality; the result box; the panel closes.
    void compressedSave_data()
    {
        // The second column is the name expected on disk. A ".png" suffix is kept as part of the
        // name with ".jpg" added after it, while ".webp" is accepted as it stands.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("no suffix") << "small" << "small.jpg" << QByteArray("jpeg");
        QTest::newRow("png name") << "report.png" << "report.png.jpg" << QByteArray("jpeg");
        QTest::newRow("webp") << "small.webp" << "small.webp" << QByteArray("webp");
    }
    void compressedSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        auto w = viewerOn(quadrants(QSize(400, 200)));
        ViewerTestAccess v(w.get());
        v.adjustButton()->click();
        // The coupled height follows from 100% to half as well, so 400 x 200 is written as 200 x
        // 100.
        v.widthBox()->setValue(200);
        v.qualitySlider()->setValue(60);
        SeenDialog dialog;
        SeenDialog result;
        DialogAnswerer::answerFileDialog(path(name), &dialog);
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &result);
        v.compressSaveButton()->click();
        QCOMPARE(dialog.title, QStringLiteral("压缩保存图片"));
        const QString target = path(written);
        QImageReader reader(target);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(200, 100));
        QCOMPARE(result.title, QStringLiteral("压缩保存成功"));
        // The size in the message is compared with the file on disk, so it has to be the real size
        // and not the panel's estimate.
        QCOMPARE(result.text, QStringLiteral("图片已压缩保存！\n\n尺寸: 200 × 100 像素\n质量: 60%\n文件大小: %1\n\n保存位置:\n%2")
                                  .arg(ViewerTestAccess::formatByteSize(QFileInfo(target).size()), target));
        QVERIFY(!v.adjustPanel()->isVisible());
        // Only the file is made smaller. The image in the viewer keeps its size.
        QCOMPARE(v.pixmap().size(), QSize(400, 200));
    }

    // The compressed save adds ".jpg" to a dotted name; when a file has that name, it asks
    // before replacing it, and "no" shows the dialog again: the earlier file stays as it was.
    void compressedSaveAsksBeforeReplacingAnotherFile()
    {
        // The ".5" in the typed name is not an image suffix, so the save aims at "holiday
        // 1.5.jpg", a name the user did not type and that already exists here.
        const QString earlier = path(QStringLiteral("holiday 1.5.jpg"));
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the earlier photo");
        file.close();
        auto w = viewerOn(quadrants(QSize(400, 200)));
        ViewerTestAccess v(w.get());
        v.adjustButton()->click();
        SeenDialog box, again;
        // The answers are chained: the file dialog's callback arms the answer to the question, and
        // that one's callback arms the answer to the second file dialog. Each is therefore in
        // place only when its dialog is due.
        DialogAnswerer::answerFileDialog(path(QStringLiteral("holiday 1.5")), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("另选文件名"), &box, false,
                                             [&] { DialogAnswerer::answerFileDialog(QString(), &again); });
        });
        v.compressSaveButton()->click();
        QCOMPARE(box.title, QStringLiteral("确认替换"));
        QCOMPARE(box.text, QStringLiteral("“holiday 1.5.jpg”已存在。\n要替换它吗？"));
        // The second dialog starts from the full name with the added suffix, so the user sees
        // which file was in the way.
        QCOMPARE(again.proposedPath, earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the earlier photo"));
    }

    // "保存图片": a dot inside a typed name does not name a format; the chosen filter's suffix
    // is added and the file is written in that format.
    void dottedNameGetsTheFilterSuffix()
    {
        // The part after the dot, "5", is no format. The PNG filter is the one in effect, so
        // ".png" is added and no file is left under the name as typed.
        auto w = viewerOn(quadrants(QSize(120, 80)));
        save(w.get(), path(QStringLiteral("shot 1.5")));
        QCOMPARE(QImageReader(path(QStringLiteral("shot 1.5.png"))).format(), QByteArray("png"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("shot 1.5"))));
    }

    // Printing to a PDF file through the print dialog writes one page with the image on it.
    void printToPdf()
    {
        auto w = viewerOn(quadrants(QSize(400, 300)));
        ViewerTestAccess v(w.get());
        v.items() = {blackRect(QRectF(20, 20, 100, 60))};
        const QString target = path(QStringLiteral("printed.pdf"));
        // print() blocks in the modal print dialog, so a timer looks for it every 20 milliseconds
        // from inside the dialog's event loop. The timer and the path are captured by reference
        // and live until the test ends.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the dialog is accepted, so no further tick can handle it a second
            // time.
            answer.stop();
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(target);
            // Some platforms' dialogs have a file name field of their own, which can replace the
            // printer's name when the dialog is accepted. It is filled in as well where it exists.
            if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                file->setText(target);
            dialog->accept();
        });
        answer.start();
        SeenDialog sent;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &sent);
        v.print();
        QCOMPARE(sent.title, QStringLiteral("打印"));
        QCOMPARE(sent.text, QStringLiteral("打印任务已发送到打印机"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The picture must be in the page as an image object; a blank page would pass the header
        // check alone.
        QVERIFY(pdf.contains("/Subtype /Image"));
    }

    // A null pixmap must end in the message at once. No answer for a print dialog is armed here.
    void printWithoutImage()
    {
        auto w = settle(std::make_unique<ImageViewerWindow>(QPixmap()), QSize(1000, 800));
        SeenDialog seen;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &seen);
        ViewerTestAccess(w.get()).print();
        QCOMPARE(seen.title, QStringLiteral("无法打印"));
        QCOMPARE(seen.text, QStringLiteral("没有可打印的图片"));
    }

    // Recognition with the real engine and models: the text in a result window; a second request
    // while the first runs is refused.
    void recognition()
    {
        OcrEngine::setApplicationFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR"));
        // Has to follow the change of folder, because the availability is looked up again here for
        // the new place.
        OcrEngine::refreshModelAvailability();
        if (!OcrEngine::isAvailable())
            QSKIP("the OCR models are not installed beside the test programs");
        QImage image(640, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The block ends the painter before the image is turned into a pixmap for the viewer.
            QPainter p(&image);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(40);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPoint(20, 75), QStringLiteral("Hello Viewer 2024"));
        }
        auto w = viewerOn(image);
        ViewerTestAccess v(w.get());
        v.ocrButton()->click();
        QVERIFY(!v.ocrButton()->isEnabled());
        SeenDialog busy;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &busy);
        // Called directly, because the button is disabled while recognition runs and a click on it
        // would do nothing.
        v.ocr();
        QCOMPARE(busy.title, QStringLiteral("OCR 正在处理中"));
        OcrResultWindow *result = nullptr;
        // The viewer opens the result window by itself, so it is searched for among the top-level
        // widgets. The wait keeps events running, which lets the finished recognition be
        // delivered, and gives up after 60 seconds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (auto *window = qobject_cast<OcrResultWindow *>(top))
                        result = window;
                }
                return result != nullptr;
            },
            60000));
        // One word is enough: a misread character elsewhere in the line should not fail the test.
        QVERIFY2(result->ocrText().contains(QStringLiteral("Hello")), qPrintable(result->ocrText()));
        QVERIFY(!result->ocrLines().isEmpty());
        // Named as local, not after the cloud service the settings choose by default.
        QCOMPARE(result->windowTitle(), QStringLiteral("OCR 识别结果 | 💻 本地OCR"));
        QVERIFY(v.ocrButton()->isEnabled());
        QCOMPARE(v.ocrButton()->toolTip(), QStringLiteral("OCR识别"));
    }

    // Without the models the viewer offers their download and starts it on "立即下载"; while a
    // download runs it only says so. Recognition never starts.
    void recognitionOffersModels()
    {
        // The folder has a "models" directory with nothing in it, so the engine finds its place
        // but no models.
        QTemporaryDir empty;
        QDir().mkpath(empty.filePath(QStringLiteral("models")));
        OcrEngine::setApplicationFolder(empty.path());
        OcrEngine::refreshModelAvailability();
        bool downloading = false;
        int started = 0;
        // The hooks stand in for the real download: the first reports whether one is running, the
        // second counts the starts. Both refer to local variables of this test, so they are
        // removed at the end.
        OcrModelDownload::setHooks([&] { return downloading; }, [&] { ++started; });
        auto w = viewerOn(quadrants(QSize(100, 100)));
        ViewerTestAccess v(w.get());

        SeenDialog later;
        DialogAnswerer::answerMessageBox(QStringLiteral("稍后下载"), &later);
        v.ocr();
        QCOMPARE(later.title, QStringLiteral("下载 OCR 模型"));
        QCOMPARE(later.text, QStringLiteral("OCR 文字识别功能需要下载模型文件（约 18MB）"));
        QVERIFY(later.buttons.contains(QStringLiteral("立即下载")));
        QCOMPARE(started, 0);

        SeenDialog now;
        DialogAnswerer::answerMessageBox(QStringLiteral("立即下载"), &now);
        v.ocr();
        QCOMPARE(now.title, QStringLiteral("下载 OCR 模型"));
        QCOMPARE(started, 1);

        // From here the first hook reports a running download. The viewer must only say so, and
        // the count of starts has to stay at 1.
        downloading = true;
        SeenDialog busy;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &busy);
        v.ocr();
        QCOMPARE(busy.title, QStringLiteral("正在下载"));
        QCOMPARE(busy.text, QStringLiteral("OCR 模型正在后台下载中，请稍候...\n下载完成后即可使用文字识别功能。"));
        QCOMPARE(started, 1);
        QVERIFY(v.ocrButton()->isEnabled());

        // Puts back the hooks, the program folder and the looked-up availability, which other
        // tests in this run would otherwise inherit.
        OcrModelDownload::setHooks({}, {});
        OcrEngine::setApplicationFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR"));
        OcrEngine::refreshModelAvailability();
    }
};

SKARBO_TEST_MAIN(TestImageViewerOutput)
#include "tst_imageviewer_output.moc"
