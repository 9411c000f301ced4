// The engine core on the installed models and runtime: rendered text images are read
// back with boxes around the right pixels.

#include "OcrFixtures.h"
#include "support/TestMain.h"

#include "ocr/OcrImageInput.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <thread>

using namespace ocrtest;

namespace {

// One line of text to paint. render() draws from it and readsFixtures() checks the engine's result
// against it. The data rows fill it by position, as {text, {x, y}, angle, pixelSize}, so
// reordering the fields breaks them.
struct FixtureLine
{
    QString text;
    QPointF baseline; // start of the text's baseline
    // The turn is about the baseline's start, not the middle of the text, because render() moves
    // the origin there first.
    qreal angle;      // degrees, clockwise on screen
    int pixelSize;
};
using Fixture = QList<FixtureLine>;

// Paints black text on white. Rendering the same line at the same size puts it on the same pixels,
// which lets readsFixtures() paint one line alone to find out where it lies in the full picture.
QImage render(const QSize &size, const Fixture &lines)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    for (const FixtureLine &line : lines) {
        // Moves and turns add up on a painter. Without save() and restore() the second line would
        // be placed relative to the first one.
        p.save();
        // Moving before turning keeps the baseline's start at the given point. In the other order
        // that point would itself swing around the image's top-left corner.
        p.translate(line.baseline);
        p.rotate(line.angle);
        p.setFont(fixtureFont(line.pixelSize));
        p.drawText(QPointF(0, 0), line.text);
        p.restore();
    }
    return img;
}

// Runs detect() with the values that the direct detect() calls below also use, so results can be
// compared between tests. The default padding of 50 is what boxPictureIsThePaddedDrawingCutBack()
// adds back to the corners.
OcrResult recognise(const OcrLite &core, const QImage &img, int padding = 50)
{
    return core.detect(toBgr(img), padding, 960, 0.5f, 0.3f, 1.6f, false, false);
}

// Takes its own copy, so the caller's text keeps its spaces. U+0020 is removed; tabs and the
// full-width space U+3000 stay.
QString withoutSpaces(QString s)
{
    return s.remove(QLatin1Char(' '));
}

const QString kEnglish = QStringLiteral("The quick brown fox jumps over the lazy dog");

// The full-width punctuation, brackets and quotes of a text, sorted (blocks come in the
// detector's order).
QString fullWidthMarks(const QString &text)
{
    QString marks;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The first range is the full-width form of printable ASCII, so full-width letters and
        // digits count too. The others are the ideographic comma and full stop, the black
        // lenticular brackets and the curly quotes. Corner brackets such as U+300C are not
        // counted.
        if ((u >= 0xFF01 && u <= 0xFF5E) || (u >= 0x3001 && u <= 0x3002) || (u >= 0x3010 && u <= 0x3011) ||
            (u >= 0x2018 && u <= 0x201D))
            marks += c;
    }
    // Repeated marks stay in the list, so a mark that is missing or read twice makes two texts
    // differ. A text with U+FF0C before U+3002 gives the two as U+3002, U+FF0C.
    std::sort(marks.begin(), marks.end());
    return marks;
}

} // namespace

// Lets Qt Test keep a Fixture in a data table column and fetch it again. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Fixture)

class TestOcrLite : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so they can use
    // m_core without checking it.
    void initTestCase()
    {
        m_core = loadedCore();
        // No classifier path: the direction classifier stays without a model.
        QVERIFY(!m_core->classifier().hasSession());
        QVERIFY(m_core->detector().hasSession());
        // consoleOutput() expects the same number in the text printed while loading, so a change
        // of dictionary touches both places.
        QCOMPARE(m_core->recogniser().keys().size(), size_t(6625));
    }

    // Each row gives the image size, the lines to paint and whether spaces count in the
    // comparison.
    void readsFixtures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Fixture>("lines");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::newRow("English line") << QSize(900, 120) << Fixture{{kEnglish, {20, 60}, 0, 32}} << false;
        QTest::newRow("Chinese line")
            << QSize(600, 100) << Fixture{{QStringLiteral("今天天气很好我们去公园散步"), {20, 60}, 0, 32}} << true;
        QTest::newRow("two lines") << QSize(700, 170)
                                   << Fixture{{QStringLiteral("Hello World 2024"), {20, 55}, 0, 30},
                                              {QStringLiteral("Screenshot saved to folder"), {20, 125}, 0, 30}}
                                   << false;
        // The flag holds for the whole row, so the English line is compared without spaces as
        // well, as "Version1.13.10".
        QTest::newRow("mixed lines") << QSize(700, 170)
                                     << Fixture{{QStringLiteral("截图已保存"), {30, 55}, 0, 30},
                                                {QStringLiteral("Version 1.13.10"), {300, 125}, 0, 26}}
                                     << true;
        QTest::newRow("rotated line") << QSize(700, 400)
                                      << Fixture{{QStringLiteral("Rotated text reads fine"), {120, 170}, 12, 32}}
                                      << false;
        // At 90 degrees clockwise the text runs down from (90, 40), so its box is taller than wide
        // and the image is tall to hold it.
        QTest::newRow("vertical line") << QSize(200, 560)
                                       << Fixture{{QStringLiteral("Vertical caption"), {90, 40}, 90, 30}} << false;
    }
    void readsFixtures()
    {
        QFETCH(QSize, size);
        QFETCH(Fixture, lines);
        QFETCH(bool, ignoreSpaces);
        const QImage img = render(size, lines);
        const OcrResult result = recognise(*m_core, img);
        // One block per painted line: a line split in two, two lines joined or a stray block fails
        // here, before any text is compared.
        QCOMPARE(result.textBlocks.size(), size_t(lines.size()));

        for (const FixtureLine &line : lines) {
            // Painting this line alone, at the same size, gives the pixels it covers in the full
            // picture without the other lines' ink.
            const QRect ink = inkRect(render(size, {line}), QRect(QPoint(0, 0), size));
            // The block that covers most of this line's ink.
            const TextBlock *best = nullptr;
            // Starting from zero with a strict comparison leaves best null when no block touches
            // the ink, and the check after the loop then names the line that was not found.
            int bestArea = 0;
            for (const TextBlock &block : result.textBlocks) {
                const QRect overlap = blockRect(block).intersected(ink);
                if (overlap.width() * overlap.height() > bestArea) {
                    bestArea = overlap.width() * overlap.height();
                    best = &block;
                }
            }
            QVERIFY2(best, qPrintable(line.text));
            const QString text = QString::fromStdString(best->text);
            if (ignoreSpaces)
                QCOMPARE(withoutSpaces(text), withoutSpaces(line.text));
            else
                QCOMPARE(text, line.text);

            // The box holds the ink and hugs it: at most half the text's thickness around it.
            const QRect box = blockRect(*best);
            // The shorter side stands for the text's thickness, so the rule works for level and
            // vertical lines alike. Ink of 400 by 28 allows 14 pixels around it; ink of 200 by 10
            // would allow 5, which is raised to 6.
            const int margin = std::max(6, std::min(ink.width(), ink.height()) / 2);
            // The ink is shrunk by 3 pixels on each side first, so a box that cuts slightly into
            // the outermost strokes still passes.
            QVERIFY2(box.contains(ink.adjusted(3, 3, -3, -3)),
                     qPrintable(QStringLiteral("box %1,%2 %3x%4 ink %5,%6 %7x%8")
                                    .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                    .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
            // The opposite bound: without it a box as large as the whole image would pass the
            // check above.
            QVERIFY2(ink.adjusted(-margin, -margin, margin, margin).contains(box),
                     qPrintable(QStringLiteral("box %1,%2 %3x%4 ink %5,%6 %7x%8")
                                    .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                    .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
            QCOMPARE(best->points.size(), size_t(4));
        }
    }

    // Captures of featherpad and mousepad: code and English keep their ASCII punctuation
    // (the recogniser reads several of its commas and brackets in full width), Chinese keeps
    // its own.
    void realScreens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("C header, featherpad") << QStringLiteral("code-featherpad-light-10pt");
        QTest::newRow("C header, mousepad") << QStringLiteral("code-mousepad-light-9pt");
        QTest::newRow("C source, dark") << QStringLiteral("code-featherpad-dark-12pt");
        QTest::newRow("English notes") << QStringLiteral("en-featherpad-light-11pt");
        QTest::newRow("Chinese news") << QStringLiteral("zh-featherpad-light-12pt");
    }
    // Compares just the full-width marks of the capture with those of its .gt.txt file. Other
    // reading errors and the order of the blocks do not matter here.
    void realScreens()
    {
        QFETCH(QString, name);
        // The directory macro is joined to "/" by the compiler, so it has to expand to a string
        // literal.
        const QString base = QStringLiteral(SKARBO_SCREENS_DIR "/") + name;
        const QImage img(base + QStringLiteral(".webp"));
        // QImage reports a missing file and an image format without a plugin in the same way, as a
        // null image.
        QVERIFY2(!img.isNull(), qPrintable(base));
        QFile truthFile(base + QStringLiteral(".gt.txt"));
        QVERIFY(truthFile.open(QIODevice::ReadOnly));
        const QString truth = QString::fromUtf8(truthFile.readAll());
        const OcrResult result = recognise(*m_core, img);
        QString read;
        for (const TextBlock &block : result.textBlocks)
            read += QString::fromStdString(block.text);
        // Where the true text holds no full-width marks, an empty reading would match it, so this
        // check has to come first.
        QVERIFY(!read.isEmpty());
        QCOMPARE(fullWidthMarks(read), fullWidthMarks(truth));
    }

    // Short tokens of marks the detector scores weakly are read on their rows: an option's
    // short form before its long one on a dark terminal, a column of operators, lines of
    // operators alone (found on the dark terminal's negative).
    void shortTokensOnTheirRows_data()
    {
        QTest::addColumn<QString>("name");
        // Texts with which some block has to start. The comma belongs to the token: a block
        // beginning "-f " without it does not count.
        QTest::addColumn<QStringList>("beginnings");
        QTest::newRow("grep's options, dark") << QStringLiteral("term-xterm-dark-9pt-rgb")
                                              << QStringList{QStringLiteral("-f,"), QStringLiteral("-i,")};
        QTest::newRow("operators, light") << QStringLiteral("term-xterm-light-12pt-rgb")
                                          << QStringList{QStringLiteral("==,"), QStringLiteral("=,")};
        // Lines of marks alone, and a lone one before its description, in a dark terminal.
        QTest::newRow("operators, dark") << QStringLiteral("mixed-xterm-dark-10pt")
                                         << QStringList{QStringLiteral("=, *=, /=, %=,"),
                                                        QStringLiteral("+=, -=, <<=, >>=,"), QStringLiteral("<=,")};
    }
    void shortTokensOnTheirRows()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, beginnings);
        const QImage img(QStringLiteral(SKARBO_SCREENS_DIR "/") + name + QStringLiteral(".webp"));
        QVERIFY(!img.isNull());
        // At its own size, as the engine reads a screen capture.
        cv::Mat padded = paddedBgrFromImage(img, 50, 32);
        // Source and target size are both the padded size and both ratios are 1, so the capture is
        // not resized, unlike in detect(), where the target size is worked out from the 960 passed
        // in.
        ScaleParam scale{padded.cols, padded.rows, padded.cols, padded.rows, 1.f, 1.f};
        // The rectangle marks where the capture lies inside the padded picture. Its offset of 50
        // has to match the padding given to paddedBgrFromImage() above.
        const OcrResult result = m_core->runDetection("", "ocr", padded, cv::Rect(50, 50, img.width(), img.height()),
                                                      scale, 0.5f, 0.3f, 1.6f, false, false);
        QStringList read;
        for (const TextBlock &block : result.textBlocks)
            read << QString::fromStdString(block.text);
        for (const QString &beginning : beginnings) {
            // Tests the start of a block, so a token that was read but attached to the end of
            // another block is not accepted. The order of the blocks does not matter.
            const bool found = std::any_of(read.begin(), read.end(),
                                           [&](const QString &line) { return line.startsWith(beginning); });
            QVERIFY2(found, qPrintable(beginning + QStringLiteral(" in: ") + read.join(QStringLiteral(" | "))));
        }
    }

    // Marks alone on their line or in their column (braces of a block, an operator before its
    // description) come out: the recogniser reads such a short crop as nothing at its own width.
    void loneMarksRead_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        // The row's name carries the size, so a failure shows which font size was misread.
        for (const int size : {13, 15, 17, 20})
            QTest::newRow(qPrintable(QStringLiteral("mono %1").arg(size)))
                << QStringLiteral("DejaVu Sans Mono") << size;
        for (const int size : {13, 17, 20})
            QTest::newRow(qPrintable(QStringLiteral("sans %1").arg(size)))
                << QStringLiteral("WenQuanYi Micro Hei") << size;
    }
    void loneMarksRead()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        const QStringList lines = {QStringLiteral("int main(void)"),    QStringLiteral("{"),
                                   QStringLiteral("    return 0;"),       QStringLiteral("}"),
                                   QStringLiteral("%       remainder"),   QStringLiteral("&       bitwise AND")};
        // Rows are one and a half font sizes apart. Multiplying before dividing matters, since 3 /
        // 2 alone is 1 in integers. At 13 pixels the six lines take 6 * 13 * 3 / 2 = 117, so the
        // image is 157 high, and the last baseline is at 30 + 97 = 127.
        QImage img(QSize(400, 40 + int(lines.size()) * pixelSize * 3 / 2), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is handed to the engine.
            QPainter p(&img);
            QFont font(family);
            font.setPixelSize(pixelSize);
            p.setFont(font);
            p.setPen(Qt::black);
            for (int i = 0; i < lines.size(); ++i)
                p.drawText(QPointF(30, 30 + i * pixelSize * 3 / 2), lines[i]);
        }
        const OcrResult result = recognise(*m_core, img);
        QStringList read;
        for (const TextBlock &block : result.textBlocks)
            read << QString::fromStdString(block.text).trimmed();
        // The list is searched for a whole entry, so the mark has to be a block of its own: "%
        // remainder" read as one block would fail.
        for (const char *mark : {"{", "%", "&"})
            QVERIFY2(read.contains(QLatin1String(mark)),
                     qPrintable(QLatin1String(mark) + QStringLiteral(" in: ") + read.join(QStringLiteral(" | "))));
    }

    // Checks how the values of a result fit together: block times, scores, joined text and box
    // picture.
    void blocksCarryTheRunValues()
    {
        const QImage img = render(QSize(700, 170), {{QStringLiteral("Hello World 2024"), {20, 55}, 0, 30},
                                                    {QStringLiteral("Screenshot saved to folder"), {20, 125}, 0, 30}});
        const cv::Mat input = toBgr(img);
        // A plain cv::Mat copy shares its pixels, so without clone() a change to the input would
        // show in both and go unnoticed.
        const cv::Mat before = input.clone();
        const OcrResult result = m_core->detect(input, 50, 960, 0.5f, 0.3f, 1.6f, false, false);
        // NORM_INF is the largest difference of any channel of any pixel, so 0.0 means the two
        // pictures are identical.
        QCOMPARE(cv::norm(input, before, cv::NORM_INF), 0.0); // the input is only read

        std::string fullText;
        for (const TextBlock &b : result.textBlocks) {
            // These three values mark a block whose direction was not classified, as the core was
            // loaded without a classifier model.
            QCOMPARE(b.angleIndex, -1);
            QCOMPARE(b.angleScore, 0.f);
            QCOMPARE(b.angleTime, 0.0);
            // With no time spent on classifying, the block's time is the recognition time alone.
            QCOMPARE(b.blockTime, b.crnnTime);
            QVERIFY(b.crnnTime > 0.0);
            QVERIFY(b.boxScore >= 0.5f && b.boxScore <= 1.f);
            // There is one score per character, not per byte or UTF-16 unit. The text is UTF-8,
            // where a Chinese character takes three bytes, so it is converted to code points
            // before counting.
            QCOMPARE(b.textScores.size(), size_t(QString::fromStdString(b.text).toUcs4().size()));
            for (float s : b.textScores)
                QVERIFY(s > 0.f && s <= 1.f);
            // Every block's text is followed by a line break, the last one included, and the
            // blocks keep their order in the result.
            fullText += b.text + "\n";
        }
        QCOMPARE(result.fullText, fullText);
        QVERIFY(result.dbNetTime > 0.0);
        QVERIFY(result.fullDetectTime >= result.dbNetTime);

        // The box picture: the input's size, with red box lines drawn.
        QCOMPARE(result.boxImage.cols, img.width());
        QCOMPARE(result.boxImage.rows, img.height());
        cv::Mat red;
        // The channels are in BGR order: blue and green at most 5 and red at least 250. The black
        // and white fixture has no such pixels itself.
        cv::inRange(result.boxImage, cv::Scalar(0, 0, 250), cv::Scalar(5, 5, 255), red);
        QVERIFY(cv::countNonZero(red) > 100);
    }

    void boxPictureIsThePaddedDrawingCutBack()
    {
        // A tilted line flush with the top: its box runs out through the border, where the
        // lines are clipped, so the picture depends on where the boxes were drawn.
        const QImage img = render(QSize(640, 200), {{QStringLiteral("Tilted line near the top"), {40, 24}, 8, 30},
                                                    {QStringLiteral("Level line below"), {60, 170}, 0, 28}});
        const cv::Mat input = toBgr(img);
        const OcrResult result = recognise(*m_core, img);
        QCOMPARE(result.textBlocks.size(), size_t(2));

        const int pad = 50;
        // Repeats the drawing by hand: pad the input, draw the boxes in the padded picture, then
        // cut the border off.
        cv::Mat expected = padImage(input, pad);
        std::vector<TextBox> boxes;
        for (const TextBlock &block : result.textBlocks) {
            TextBox box;
            // Block corners are relative to the input, so the padding is added back. A corner at y
            // = -4 is drawn at y = 46 of the padded picture.
            for (const cv::Point &p : block.points)
                box.points.emplace_back(p.x + pad, p.y + pad);
            boxes.push_back(box);
        }
        // The line thickness is taken from the padded picture, before the cut. Taking it from the
        // smaller input could give other lines and break the exact comparison.
        drawTextBoxes(expected, boxes, boxLineThickness(expected));
        expected = expected(cv::Rect(pad, pad, input.cols, input.rows));
        QCOMPARE(cv::norm(result.boxImage, expected, cv::NORM_INF), 0.0);
    }

    // A smooth gradient holds no text, so the result has to be empty and the box picture equal to
    // the input, pixel for pixel.
    void imageWithoutText()
    {
        QImage img(320, 200, QImage::Format_RGB32);
        QLinearGradient gradient(0, 0, 0, 200);
        gradient.setColorAt(0, QColor(250, 250, 252));
        gradient.setColorAt(1, QColor(200, 215, 235));
        // The unnamed painter is destroyed at the end of this statement, so the image is finished
        // before it is converted.
        QPainter(&img).fillRect(img.rect(), gradient);
        const cv::Mat input = toBgr(img);
        const OcrResult result = m_core->detect(input, 50, 960, 0.5f, 0.3f, 1.6f, false, false);
        QVERIFY(result.textBlocks.empty());
        QVERIFY(result.fullText.empty());
        QCOMPARE(result.boxImage.size(), input.size());
        QCOMPARE(cv::norm(result.boxImage, input, cv::NORM_INF), 0.0);
    }

    void cornersInTheBorderStayNegative()
    {
        // Text flush with the top-left corner: its box reaches into the white border.
        QImage img(420, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        p.setFont(fixtureFont(30));
        p.drawText(QRect(0, 0, 420, 40), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Edge of image"));
        // The painter is still in scope, so it is ended by hand before the image is read.
        p.end();
        const OcrResult result = recognise(*m_core, img);
        QCOMPARE(result.textBlocks.size(), size_t(1));
        QCOMPARE(QString::fromStdString(result.textBlocks[0].text), QStringLiteral("Edge of image"));
        const QRect box = blockRect(result.textBlocks[0]);
        // The padding is subtracted from the corners without clamping them to zero, so code that
        // uses block points as pixel positions has to expect negative values.
        QVERIFY2(box.left() < 0 && box.top() < 0, qPrintable(QStringLiteral("%1,%2").arg(box.left()).arg(box.top())));

        // Without padding nothing is shifted and the box picture is the whole input, which
        // stays as it was.
        const cv::Mat input = toBgr(img);
        const cv::Mat before = input.clone();
        const OcrResult unpadded = m_core->detect(input, 0, 960, 0.5f, 0.3f, 1.6f, false, false);
        QCOMPARE(cv::norm(input, before, cv::NORM_INF), 0.0);
        // Lines were drawn in the box picture while the input is unchanged, which shows that the
        // drawing went to a copy even with no border to add.
        QVERIFY(cv::norm(unpadded.boxImage, input, cv::NORM_INF) > 0.0);
        QCOMPARE(unpadded.boxImage.cols, img.width());
        QCOMPARE(unpadded.boxImage.rows, img.height());
        // Without a border there is nothing outside the image for a box to reach into, so corners
        // have to lie between 0 and width - 1 or height - 1.
        for (const TextBlock &b : unpadded.textBlocks)
            for (const cv::Point &pt : b.points)
                QVERIFY(pt.x >= 0 && pt.y >= 0 && pt.x < img.width() && pt.y < img.height());
    }

    // Two threads call detect() on one core at once, with different images, so a mix-up of their
    // working data would show in the texts.
    void concurrentRunsShareTheCore()
    {
        const QImage a = render(QSize(900, 120), {{kEnglish, {20, 60}, 0, 32}});
        const QImage b = render(QSize(700, 170), {{QStringLiteral("Hello World 2024"), {20, 55}, 0, 30},
                                                  {QStringLiteral("Screenshot saved to folder"), {20, 125}, 0, 30}});
        // The expected texts come from runs made before the threads start, with nothing else using
        // the core.
        const std::string expectedA = recognise(*m_core, a).fullText;
        const std::string expectedB = recognise(*m_core, b).fullText;
        // Each thread writes to its own array, and the arrays are read after both joins, so they
        // need no lock. The comparisons stay out of the threads because a failing QCOMPARE returns
        // from the function it stands in.
        std::string gotA[3], gotB[3];
        std::thread ta([&] {
            for (std::string &s : gotA)
                s = recognise(*m_core, a).fullText;
        });
        std::thread tb([&] {
            for (std::string &s : gotB)
                s = recognise(*m_core, b).fullText;
        });
        ta.join();
        tb.join();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(gotA[i], expectedA);
            QCOMPARE(gotB[i], expectedB);
        }

        // Lines recognised one after another read the same as lines recognised at once.
        OcrLite sequential;
        // Set before the models are loaded, as in consoleOutput().
        sequential.setThreadCount(1);
        captureStdout([&] {
            sequential.initModels(modelFile("det.onnx"), std::string(), modelFile("rec.onnx"),
                                  modelFile("ocr_dict.txt"));
        });
        QCOMPARE(recognise(sequential, b).fullText, expectedB);
    }

    void linesKeepTheirPlaces()
    {
        // Lines of many widths in no order: they are read longest first, two at a time, and
        // each result still sits at its line's position and reads as the line read alone.
        std::vector<cv::Mat> lines;
        const char *const words[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
        // 300 occurs twice, so lines of equal width are covered as well. The heights vary too,
        // from 34 to 36 pixels.
        const int widths[] = {300, 520, 260, 300, 440, 380, 600, 340};
        for (int i = 0; i < 8; ++i) {
            const QSize size(widths[i], 34 + i % 3);
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setPen(Qt::black);
            p.setFont(fixtureFont(22));
            p.drawText(QRect(QPoint(8, 0), size), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Item %1 on the list").arg(QLatin1String(words[i])));
            p.end();
            lines.push_back(toBgr(img));
        }
        const CrnnNet &recogniser = m_core->recogniser();
        const std::vector<TextLine> together = recogniser.getTextLines(lines);
        QCOMPARE(together.size(), lines.size());
        QSet<QString> distinct;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Reading the same picture alone gives the expected value for its place. Text and
            // scores have to match exactly, so being read beside a line of another width must not
            // change either.
            const TextLine alone = recogniser.getTextLine(lines[i]);
            distinct.insert(QString::fromStdString(alone.text));
            QCOMPARE(together[i].text, alone.text);
            QCOMPARE(together[i].textScores, alone.textScores);
            QVERIFY(together[i].time > 0.0);
        }
        QCOMPARE(distinct.size(), int(lines.size())); // a result in the wrong place shows
        // No lines in gives no results out, rather than an error.
        QVERIFY(recogniser.getTextLines({}).empty());
    }

    void consoleOutput()
    {
        const QImage img = render(QSize(600, 100), {{QStringLiteral("Console line"), {20, 60}, 0, 32}});
        const cv::Mat input = toBgr(img);

        // Off (the service's setting): not a byte on standard output.
        QCOMPARE(captureStdout([&] { recognise(*m_core, img); }), std::string());
        // With output off, the format and its arguments leave no trace either.
        QCOMPARE(captureStdout([&] { m_core->log("%s %d\n", "anything", 42); }), std::string());

        OcrLite core;
        core.setThreadCount(2);
        core.initLogger(true, false, false);
        const std::string init = captureStdout([&] {
            core.initModels(modelFile("det.onnx"), std::string(), modelFile("rec.onnx"), modelFile("ocr_dict.txt"));
        });
        // The whole output is compared, so a message added to or changed in the loading steps has
        // to be changed here too.
        QCOMPARE(init, std::string("=====Init Models=====\n--- Init DbNet ---\n"
                                   "--- Skip AngleNet (disabled for memory optimization) ---\n"
                                   "--- Init CrnnNet ---\ntotal keys size(6625)\nInit Models Success!\n"));
        const std::string run =
            captureStdout([&] { core.detect(input, 50, 960, 0.5f, 0.3f, 1.6f, false, false); });
        // Comparing with 0 demands that the output starts with this text. The 600 by 100 image
        // with 50 pixels on each side is 700 by 200; the target size is the multiple of 32 below
        // that, 21 * 32 = 672 and 6 * 32 = 192.
        QVERIFY(run.find("=====Start detect=====\nScaleParam(sw:700,sh:200,dw:672,dh:192,") == 0);
        QVERIFY(run.find("textLine[0](Console line)\n") != std::string::npos);
        QVERIFY(run.find("=====End detect=====\nFullDetectTime(") != std::string::npos);

        // A formatted line longer than the 8192-byte buffer is cut, not overrun.
        const std::string longArg(10000, 'x');
        const std::string cut = captureStdout([&] { core.log("%s\n", longArg.c_str()); });
        // One of the 8192 bytes holds the terminating null, which leaves 8191 characters. The line
        // break at the end of the format is cut off with the rest.
        QCOMPARE(cut, std::string(8191, 'x'));
    }

    void diagnosticImages()
    {
        QTemporaryDir dir;
        const QString cwd = QDir::currentPath();
        // The pictures are written to the current directory, so the test moves to a temporary one
        // that is deleted when dir goes out of scope.
        QVERIFY(QDir::setCurrent(dir.path()));
        OcrLite core;
        core.initLogger(false, true, true);
        captureStdout([&] {
            core.initModels(modelFile("det.onnx"), std::string(), modelFile("rec.onnx"), modelFile("ocr_dict.txt"));
        });
        const QImage img = render(QSize(700, 170), {{QStringLiteral("Hello World 2024"), {20, 55}, 0, 30},
                                                    {QStringLiteral("Screenshot saved to folder"), {20, 125}, 0, 30}});
        recognise(core, img);
        // Goes back before the checks, since a failing check returns at once and would leave the
        // later tests in a directory that is about to be deleted.
        QDir::setCurrent(cwd);
        // One part picture per text line, numbered from 0, so the two lines give 0 and 1.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ocr-part-0.jpg"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ocr-part-1.jpg"))));
        // The result picture has the input's size, without the padding. A missing file would load
        // as a null image of size 0 by 0 and fail here as well.
        QCOMPARE(QImage(dir.filePath(QStringLiteral("ocr-result.jpg"))).size(), img.size());
    }

private:
    // Loaded once in initTestCase() and shared by the tests. Tests that need other settings build
    // their own OcrLite, so this one keeps its silent setup without a classifier.
    std::unique_ptr<OcrLite> m_core;
};

// The .moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
SKARBO_TEST_MAIN(TestOcrLite)
#include "test_ocr_lite.moc"
