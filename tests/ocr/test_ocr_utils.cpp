// Geometry, scaling, box search and decoding helpers of the OCR engine core, on
// synthetic inputs (no model files needed; the nets only need the runtime library).

#include "OcrFixtures.h"
#include "support/TestMain.h"

#include "ocr/AngleNet.h"
#include "ocr/CrnnNet.h"
#include "ocr/DbNet.h"
#include "ocr/OcrImageInput.h"
#include "ocr/OcrUtils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgproc.hpp>

using namespace ocrtest;

namespace {

// Scores of T steps over Q classes where step i's largest score sits at winners[i].
std::vector<float> stepScores(const std::vector<int> &winners, size_t classes)
{
    // The scores lie step after step, so class k of step i is at i * classes + k: with 6 classes,
    // winner 2 of step 4 goes to 4 * 6 + 2 = 26. A winner must be below `classes`, or the write
    // would land in the next step's row or past the end.
    std::vector<float> v(winners.size() * classes, 0.01f);
    // The winning score rises with the step, 0.50 at step 0 and 0.56 at step 6, so it stays well
    // above the 0.01 background and differs from step to step.
    for (size_t i = 0; i < winners.size(); ++i)
        v[i * classes + size_t(winners[i])] = 0.5f + 0.01f * float(i);
    return v;
}

// Returns the full path, or a null string when the file can't be opened. The file lives inside
// `dir`, which deletes it when it goes out of scope, so the caller must keep `dir` until the file
// has been read.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // Written without the Text flag, so line ends reach the disk as given; the CR LF dictionary
    // row relies on this. The QFile closes on return, which flushes the bytes before anyone reads
    // the path.
    f.write(bytes);
    return path;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data
// fills a table for the slot of the same name, which then runs once per row and fetches its
// columns by name.
class TestOcrUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase before the other slots, so the library folder is set before
        // the first net is constructed.
        ortapi::setLibraryFolder(binFolder());
    }

    void scaleParam_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("dstWidth");
        QTest::addColumn<int>("dstHeight");
        // The longer side is scaled to the target, then each side is cut to a multiple of 32: the
        // factor 1060 / 1000 gives 1060 x 530, which becomes 1056 x 512.
        QTest::newRow("wide, both cut to 32") << 1000 << 500 << 1060 << 1056 << 512;
        QTest::newRow("multiples of 32 kept") << 640 << 320 << 640 << 640 << 320;
        QTest::newRow("short side raised to 32") << 1000 << 20 << 1000 << 992 << 32;
        // Half of one row is cut to 0 in whole pixels, and 0 is not raised to 32 as the 20 rows
        // above are. A one-pixel strip can therefore end with a height of 0.
        QTest::newRow("side below 1 stays 0") << 2000 << 1 << 1000 << 992 << 0;
        QTest::newRow("tall uses rows") << 300 << 600 << 960 << 480 << 960;
        // 2020 x 1180 scaled by 1060 / 2020 is about 1060 x 619, cut to 1056 x 608 (19 * 32).
        QTest::newRow("padded screenshot") << 2020 << 1180 << 1060 << 1056 << 608;
        QTest::newRow("small input not enlarged") << 200 << 130 << 200 << 192 << 128;
    }
    void scaleParam()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, target);
        // cv::Mat takes rows before columns. The pixels are left unset, because the expected
        // values depend on the size alone.
        const ScaleParam s = computeScaleParam(cv::Mat(rows, cols, CV_8UC3), target);
        QCOMPARE(s.srcWidth, cols);
        QCOMPARE(s.srcHeight, rows);
        QTEST(s.dstWidth, "dstWidth");
        QTEST(s.dstHeight, "dstHeight");
        // The ratios come from the size after cutting to 32, so the two axes can differ: 1000 x
        // 500 gives 1.056 across but 1.024 down. Boxes found on the scaled image need these exact
        // ratios to map back.
        QCOMPARE(s.ratioWidth, float(s.dstWidth) / float(cols));
        QCOMPARE(s.ratioHeight, float(s.dstHeight) / float(rows));
    }

    void normalizeIsPlanar()
    {
        cv::Mat img(1, 2, CV_8UC3);
        img.at<cv::Vec3b>(0, 0) = cv::Vec3b(0, 100, 255);
        img.at<cv::Vec3b>(0, 1) = cv::Vec3b(10, 20, 30);
        const float mean[3] = {1.f, 2.f, 3.f};
        const float norm[3] = {0.5f, 1.f, 2.f};
        const std::vector<float> v = normalizeToChw(img, mean, norm);
        // Each value is (pixel - mean) * norm, with all pixels of channel 0 first, then channel 1,
        // then channel 2. Channel 0 gives (0 - 1) * 0.5 = -0.5 and (10 - 1) * 0.5 = 4.5; channel 2
        // gives (255 - 3) * 2 = 504 and (30 - 3) * 2 = 54.
        const std::vector<float> expected = {-0.5f, 4.5f, 98.f, 18.f, 504.f, 54.f};
        QCOMPARE(v.size(), expected.size());
        for (size_t i = 0; i < v.size(); ++i)
            QCOMPARE(v[i], expected[i]);
    }

    void cropStraightensAndTurnsTallBoxes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("turned");
        QTest::newRow("wide") << 100 << 30 << false;
        QTest::newRow("upright 30x100") << 30 << 100 << true;
        // The limit itself counts as tall: 30 / 20 is exactly 1.5 and is turned, while 29 / 20 =
        // 1.45 in the next row is not.
        QTest::newRow("exactly 1.5 times") << 20 << 30 << true;
        QTest::newRow("just under 1.5 times") << 20 << 29 << false;
    }
    void cropStraightensAndTurnsTallBoxes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, turned);
        // Grey box with a white right edge column, inside a black image.
        cv::Mat img(200, 200, CV_8UC3, cv::Scalar(0, 0, 0));
        const int x0 = 40, y0 = 50;
        img(cv::Rect(x0, y0, width, height)).setTo(cv::Scalar(128, 128, 128));
        // Only one side is marked, so the checks below can tell a counter-clockwise turn from a
        // clockwise one; the size alone would be the same for both.
        img(cv::Rect(x0 + width - 2, y0, 2, height)).setTo(cv::Scalar(255, 255, 255));
        // Corners run clockwise from the upper left. The right and lower ones lie one past the
        // last grey pixel, so the side lengths equal `width` and `height` exactly.
        const std::vector<cv::Point> box = {
            {x0, y0}, {x0 + width, y0}, {x0 + width, y0 + height}, {x0, y0 + height}};
        const cv::Mat part = cropTextRegion(img, box);
        if (!turned) {
            QCOMPARE(part.cols, width);
            QCOMPARE(part.rows, height);
            QCOMPARE(part.at<cv::Vec3b>(height / 2, width - 1)[0], uchar(255));
        } else {
            QCOMPARE(part.cols, height);
            QCOMPARE(part.rows, width);
            // A quarter turn counter-clockwise: the former right edge is the top row.
            QCOMPARE(part.at<cv::Vec3b>(0, height / 2)[0], uchar(255));
            // The former left edge ends up at the bottom and is grey. A clockwise turn would put
            // the white strip here instead.
            QCOMPARE(part.at<cv::Vec3b>(part.rows - 1, height / 2)[0], uchar(128));
        }
    }

    void rotate180TurnsInPlace()
    {
        cv::Mat img(2, 3, CV_8UC1);
        for (int i = 0; i < 6; ++i)
            img.data[i] = uchar(i);
        // Remembered before the call, so that the comparison below proves the result uses the same
        // buffer. A caller that still needs the upright image has to copy it first.
        const uchar *pixels = img.data;
        const cv::Mat turned = rotate180(img);
        QCOMPARE(turned.data, pixels);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(img.data[i]), 5 - i);
    }

    void padding()
    {
        const cv::Mat img(30, 100, CV_8UC3, cv::Scalar(1, 2, 3));
        // With a border of zero or less the result shares the input's pixels instead of copying
        // them, so writing to one changes the other.
        QCOMPARE(padImage(img, 0).data, img.data);
        QCOMPARE(padImage(img, -5).data, img.data);
        const cv::Mat padded = padImage(img, 50);
        QCOMPARE(padded.cols, 200);
        QCOMPARE(padded.rows, 130);
        QCOMPARE(padded.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
        QCOMPARE(padded.at<cv::Vec3b>(129, 199), cv::Vec3b(255, 255, 255));
        // `at` takes the row first. (50, 50) is the first pixel of the picture inside the border
        // and (79, 149) the last: 50 + 30 - 1 and 50 + 100 - 1.
        QCOMPARE(padded.at<cv::Vec3b>(50, 50), cv::Vec3b(1, 2, 3));
        QCOMPARE(padded.at<cv::Vec3b>(79, 149), cv::Vec3b(1, 2, 3));
    }

    void paddedInputFromCapture_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("padding");
        QTest::newRow("screen grab") << int(QImage::Format_RGB32) << 50;
        QTest::newRow("screen grab, no border") << int(QImage::Format_RGB32) << 0;
        QTest::newRow("with alpha") << int(QImage::Format_ARGB32) << 50;
        QTest::newRow("premultiplied alpha") << int(QImage::Format_ARGB32_Premultiplied) << 50;
        QTest::newRow("24-bit RGB") << int(QImage::Format_RGB888) << 50;
        QTest::newRow("24-bit BGR") << int(QImage::Format_BGR888) << 7;
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << 50;
    }

    void paddedInputFromCapture()
    {
        // Colours that differ in every channel, some translucent, on an odd width so that
        // 24-bit rows end in filler bytes: the one-pass input must equal the padded BGR copy
        // the core was given before, byte for byte.
        QFETCH(int, format);
        QFETCH(int, padding);
        // 37 pixels of 3 bytes make 111 bytes, and QImage aligns rows to 4 bytes, so each 24-bit
        // row has one filler byte. Code that took the rows as packed would drift by a byte per
        // row.
        QImage source(37, 23, QImage::Format_ARGB32);
        // The channels stay within a byte: red reaches 36 * 7 = 252 and green 22 * 11 = 242. Every
        // third column is translucent, with alpha from 90 to 112, so the handling of alpha shows
        // in the comparison.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, x % 3 ? 255 : 90 + y));
        const QImage image = source.convertToFormat(QImage::Format(format));
        // The two-step route is the reference: convert to BGR first, then add the border. Both
        // routes start from the same converted image, so loss from the format change itself
        // cancels out.
        const cv::Mat expected = padImage(toBgr(image), padding);
        const cv::Mat input = paddedBgrFromImage(image, padding);
        QCOMPARE(input.type(), CV_8UC3);
        QCOMPARE(input.cols, image.width() + 2 * padding);
        QCOMPARE(input.rows, image.height() + 2 * padding);
        // The infinity norm is the largest difference in any channel of any pixel, so 0 means that
        // the pictures are identical, border included.
        QCOMPARE(cv::norm(input, expected, cv::NORM_INF), 0.0);
    }

    void paddedInputFromNullImageIsEmpty()
    {
        // A null image gives an empty matrix even though a border is requested, not a 100 x 100
        // picture made of border alone.
        QVERIFY(paddedBgrFromImage(QImage(), 50).empty());
    }

    void lineThicknessAndFileNames()
    {
        QCOMPARE(boxLineThickness(cv::Mat(1080, 1920, CV_8UC3)), 3);
        // 3000 rows by 999 columns still gives the thinner line, so the longer side alone does not
        // decide the thickness.
        QCOMPARE(boxLineThickness(cv::Mat(3000, 999, CV_8UC3)), 2);
        // The folder is joined as it stands, so it must end in a slash. The tag goes between the
        // name and the number.
        QCOMPARE(debugImagePath("D:/out/", "shot", 7, "-part-"), std::string("D:/out/shot-part-7.jpg"));
        QCOMPARE(resultImagePath("/tmp/", "shot"), std::string("/tmp/shot-result.jpg"));
    }

    // The debugging pictures keep their colours: OpenCV's images are BGR in memory.
    void debugPicturesKeepTheirColours()
    {
        QTemporaryDir dir;
        cv::Mat colour(20, 30, CV_8UC3, cv::Scalar(255, 0, 0)); // blue
        cv::Mat grey(20, 30, CV_8UC1, cv::Scalar(90));
        // PNG is lossless, so the colour can be compared exactly; the grey picture goes through
        // JPEG and is allowed a deviation of 2.
        const QString colourPath = dir.filePath(QStringLiteral("colour.png"));
        const QString greyPath = dir.filePath(QStringLiteral("grey.jpg"));
        writeImage(colour, colourPath.toLocal8Bit().constData());
        writeImage(grey, greyPath.toLocal8Bit().constData());
        const QImage colourBack(colourPath);
        QCOMPARE(colourBack.size(), QSize(30, 20));
        // cv::Scalar(255, 0, 0) is blue in BGR order, while QColor takes red first. Swapped
        // channels would come back as red.
        QCOMPARE(colourBack.pixelColor(5, 5), QColor(0, 0, 255));
        const QImage greyBack(greyPath);
        QCOMPARE(greyBack.size(), QSize(30, 20));
        QVERIFY(qAbs(qGray(greyBack.pixel(5, 5)) - 90) <= 2);
    }

    void cornerOrder_data()
    {
        QTest::addColumn<float>("angle");
        QTest::newRow("axis-aligned") << 0.f;
        QTest::newRow("tilted 20") << 20.f;
        QTest::newRow("tilted -20") << -20.f;
        QTest::newRow("upright long side") << 90.f;
    }
    void cornerOrder()
    {
        QFETCH(float, angle);
        const cv::RotatedRect rect(cv::Point2f(100.f, 80.f), cv::Size2f(60.f, 20.f), angle);
        float longSide = 0.f;
        // The order is upper left, upper right, lower right, lower left as seen in the image,
        // whatever the angle. At 90 degrees the box spans x 90 to 110 and y 50 to 110, so c[0] is
        // near (90, 50) and c[2] near (110, 110).
        const std::vector<cv::Point2f> c = orderedBoxCorners(rect, longSide);
        // The longer side is taken from the rectangle's size, so it stays 60 even when that side
        // stands upright.
        QCOMPARE(longSide, 60.f);
        QCOMPARE(c.size(), size_t(4));
        // Left pair before right pair, each pair upper first.
        QVERIFY(std::max(c[0].x, c[3].x) <= std::min(c[1].x, c[2].x) + 0.5f);
        QVERIFY(c[0].y < c[3].y);
        QVERIFY(c[1].y < c[2].y);
    }

    void expandBoxGrowsAndDegenerates()
    {
        const std::vector<cv::Point2f> square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
        // area 400 * 1.5 / perimeter 80
        QCOMPARE(unclipDistance(square, 1.5f), 7.5f);
        // Each edge moves outwards by 7.5, so a side of 20 becomes 20 + 2 * 7.5 = 35 around the
        // same centre. The tolerance leaves room for rounding in the offset polygon.
        const cv::RotatedRect grown = expandBox(square, 1.5f);
        QVERIFY(std::abs(grown.size.width - 35.f) <= 1.f);
        QVERIFY(std::abs(grown.size.height - 35.f) <= 1.f);
        QVERIFY(std::abs(grown.center.x - 20.f) <= 0.5f && std::abs(grown.center.y - 20.f) <= 0.5f);

        // A flat box has no area, so the offset yields no polygon.
        const std::vector<cv::Point2f> flat = {{0, 0}, {10, 0}, {10, 0}, {0, 0}};
        const cv::RotatedRect none = expandBox(flat, 1.6f);
        // The fallback is a 1 x 1 rectangle at the origin, not an empty one, so callers get a
        // valid rectangle that is simply too small to be text.
        QCOMPARE(none.size.width, 1.f);
        QCOMPARE(none.size.height, 1.f);
        QCOMPARE(none.center, cv::Point2f(0.f, 0.f));
    }

    // The box search over synthetic probability and binary maps.
    void boxSearch()
    {
        // The maps are half the size of the source picture, so a position found in them is divided
        // by 0.5: map column 112 becomes source column 224.
        const ScaleParam half{400, 200, 200, 100, 0.5f, 0.5f};
        cv::Mat prob(100, 200, CV_32FC1, cv::Scalar(0.f));
        cv::Mat bin(100, 200, CV_8UC1, cv::Scalar(0));

        // Nothing above the threshold: no boxes.
        QVERIFY(DbNet::extractBoxes(prob, bin, half, 0.5f, 1.6f).empty());

        // A 2 x 2 blob is too small; a bar touching the right edge maps onto the border.
        bin(cv::Rect(10, 10, 2, 2)).setTo(255);
        bin(cv::Rect(120, 40, 80, 12)).setTo(255);
        // The probability is the same everywhere, so a box's score is 0.9 whichever pixels are
        // averaged. The binary map alone decides where boxes are found.
        prob.setTo(0.9f);
        std::vector<TextBox> boxes = DbNet::extractBoxes(prob, bin, half, 0.5f, 1.6f);
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].score, 0.9f);
        int maxX = 0, minX = 1000, minY = 1000, maxY = 0;
        for (const cv::Point &p : boxes[0].points) {
            maxX = std::max(maxX, p.x);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Growing the box pushes its right side beyond the picture, and the result is held at the
        // last column, 400 - 1.
        QCOMPARE(maxX, 399);
        // The bar starts at map column 120 and row 40 and grows by about 8 pixels on each side.
        // That gives roughly column 112 and rows 32 to 60, or 224 and 64 to 120 in the source. The
        // ranges allow for rounding.
        QVERIFY(minX > 200 && minX < 240);
        QVERIFY(minY > 60 && minY < 80 && maxY > 104 && maxY < 124);

        // A score equal to the threshold is kept, one just below is dropped.
        prob.setTo(0.5f);
        QCOMPARE(DbNet::extractBoxes(prob, bin, half, 0.5f, 1.6f).size(), size_t(1));
        prob.setTo(0.49f);
        QVERIFY(DbNet::extractBoxes(prob, bin, half, 0.5f, 1.6f).empty());
    }

    void boxSearchExaminesAtMost1000Contours()
    {
        const ScaleParam same{1000, 640, 1000, 640, 1.f, 1.f};
        const cv::Mat prob(640, 1000, CV_32FC1, cv::Scalar(0.9f));
        // The bars sit on a grid of 50 columns and 30 rows, 20 pixels apart. The last one ends at
        // column 991 and row 586, so all fit without touching and each forms its own contour.
        cv::Mat bin(640, 1000, CV_8UC1, cv::Scalar(0));
        // 1500 separate 8 x 3 bars.
        for (int i = 0; i < 1500; ++i)
            bin(cv::Rect((i % 50) * 20 + 4, (i / 50) * 20 + 4, 8, 3)).setTo(255);
        // Each bar is large enough to become a box, unlike the 2 x 2 blob above, so the count
        // shows the limit itself: 500 of the 1500 are left out.
        QCOMPARE(DbNet::extractBoxes(prob, bin, same, 0.5f, 1.6f).size(), size_t(1000));
    }

    void decoding_data()
    {
        QTest::addColumn<QList<int>>("winners");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scores");
        // keys: 0 "#", 1 "a", 2 "b", 3 "c", 4 " " (dictionary a, b, c); the model has 6 classes.
        QTest::newRow("blank a a blank a b b") << QList<int>{0, 1, 1, 0, 1, 2, 2} << QStringLiteral("aab") << 3;
        // Neighbouring classes that differ need no blank between them. Class 4 is the space that
        // loading adds after the three dictionary entries.
        QTest::newRow("space class") << QList<int>{1, 4, 2} << QStringLiteral("a b") << 3;
        // Class 5 has no key, as there are only five, so it emits nothing. It still replaces the
        // remembered class, so the second 1 counts as a new character: a, skipped, a, skipped,
        // skipped, c gives "aac" with three scores.
        QTest::newRow("class beyond the keys is skipped but remembered")
            << QList<int>{1, 5, 1, 5, 5, 3} << QStringLiteral("aac") << 3;
        QTest::newRow("first step emits") << QList<int>{3} << QStringLiteral("c") << 1;
        QTest::newRow("all blank") << QList<int>{0, 0, 0} << QString() << 0;
    }
    void decoding()
    {
        QFETCH(QList<int>, winners);
        QTemporaryDir dir;
        CrnnNet net;
        net.loadKeys(writeFile(dir, "keys.txt", "a\nb\nc\n").toStdString());
        const std::vector<int> w(winners.begin(), winners.end());
        // The step and class counts must match the layout of the flat scores, here 6 values for
        // each step.
        const TextLine line = net.decodeScores(stepScores(w, 6), w.size(), 6);
        QTEST(QString::fromStdString(line.text), "text");
        QTEST(int(line.textScores.size()), "scores");
        QCOMPARE(line.time, 0.0);
    }

    void decodingTieTakesLowerClass()
    {
        QTemporaryDir dir;
        CrnnNet net;
        net.loadKeys(writeFile(dir, "keys.txt", "a\nb\n").toStdString());
        // One step over four classes: blank, a, b and the added space. a and b share the top
        // score, and the first of them wins.
        const std::vector<float> scores = {0.1f, 0.45f, 0.45f, 0.0f};
        const TextLine line = net.decodeScores(scores, 1, 4);
        QCOMPARE(QString::fromStdString(line.text), QStringLiteral("a"));
        QCOMPARE(line.textScores, std::vector<float>{0.45f});
    }

    void decodingKeepsEachCharactersRunnerUp()
    {
        QTemporaryDir dir;
        CrnnNet net;
        net.loadKeys(writeFile(dir, "keys.txt", "a\nb\nc\n").toStdString());
        // classes: blank, a, b, c, space. Steps: a (b behind it), a (c closer behind), blank
        // (a behind it), a (the blank behind it, then b), c alone.
        const std::vector<float> scores = {0.0f, 0.7f, 0.2f, 0.1f, 0.0f,  //
                                           0.0f, 0.6f, 0.0f, 0.4f, 0.0f,  //
                                           0.8f, 0.2f, 0.0f, 0.0f, 0.0f,  //
                                           0.3f, 0.6f, 0.1f, 0.0f, 0.0f,  //
                                           0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
        // Steps 0 and 1 merge into one a, the blank at step 2 ends it, step 3 starts a second a,
        // and step 4 gives c.
        const TextLine line = net.decodeScores(scores, 5, 5);
        QCOMPARE(QString::fromStdString(line.text), QStringLiteral("aac"));
        // `keys` holds class numbers rather than dictionary lines, so a is 1 and c is 3.
        QCOMPARE(line.keys, (std::vector<size_t>{1, 1, 3}));
        QCOMPARE(line.secondChoices.size(), size_t(3));
        // Over a character's steps the strongest runner-up counts; the blank is none.
        QCOMPARE(line.secondChoices[0].key, size_t(3));
        QCOMPARE(line.secondChoices[0].score, 0.4f);
        // At step 3 the blank has 0.3 and b only 0.1, yet b is the runner-up because the blank
        // stands for no character.
        QCOMPARE(line.secondChoices[1].key, size_t(2));
        QCOMPARE(line.secondChoices[1].score, 0.1f);
        QCOMPARE(line.secondChoices[2].key, size_t(1)); // ties: the lower class
        QCOMPARE(line.secondChoices[2].score, 0.0f);
    }

    void dictionary_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("LF") << QByteArray("x\ny\nz\n") << QStringList{"x", "y", "z"};
        QTest::newRow("CR LF") << QByteArray("x\r\ny\r\nz\r\n") << QStringList{"x", "y", "z"};
        QTest::newRow("last line without LF") << QByteArray("x\ny\nz") << QStringList{"x", "y", "z"};
        // An empty line must keep its place. Dropping it would move z from class 3 to class 2, and
        // every later entry would decode as the wrong character.
        QTest::newRow("empty line kept") << QByteArray("x\n\nz\n") << QStringList{"x", "", "z"};
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xEF\xBB\xBFx\ny\n") << QStringList{QStringLiteral("\uFEFFx"), "y"};
        QTest::newRow("UTF-8") << QByteArray("\xE4\xB8\xAD\n\xE6\x96\x87\n") << QStringList{"中", "文"};
    }
    void dictionary()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        CrnnNet net;
        net.loadKeys(writeFile(dir, "keys.txt", file).toStdString());
        const std::vector<std::string> &keys = net.keys();
        // Loading puts "#" in front for the blank and a space at the end, so entry i of the file
        // is found at key i + 1.
        QCOMPARE(int(keys.size()), int(entries.size()) + 2);
        QCOMPARE(keys.front(), std::string("#"));
        QCOMPARE(keys.back(), std::string(" "));
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(keys[size_t(i) + 1], entries[i].toStdString());
    }

    void missingDictionaryLeavesKeysEmpty()
    {
        CrnnNet net;
        const std::string out = captureStdout([&] { net.loadKeys("/nonexistent/ocr_dict.txt"); });
        QCOMPARE(out, std::string("The keys.txt file was not found\n"));
        // The two added keys are missing as well, so an empty list is a sure sign that no
        // dictionary was loaded.
        QVERIFY(net.keys().empty());
        // Without keys each winning class lies beyond the list and is skipped, so decoding gives
        // empty text instead of indexing out of range.
        QVERIFY(net.decodeScores(stepScores({1, 2}, 4), 2, 4).text.empty());
    }

    void angles()
    {
        AngleNet net;
        // The three entries share one pixel buffer, since copying a cv::Mat copies only its
        // header. That is enough here because the crops are only read.
        const std::vector<cv::Mat> crops(3, cv::Mat(30, 100, CV_8UC3, cv::Scalar(255, 255, 255)));
        for (const Angle &a : net.getAngles(crops, false, true)) {
            // With the first flag off, the entries are placeholders: -1 means that no direction
            // was determined. The majority flag, though on, must not turn it into 0 or 1.
            QCOMPARE(a.index, -1);
            QCOMPARE(a.score, 0.f);
            QCOMPARE(a.time, 0.0);
        }
        // Without a model every crop counts as upright.
        for (const Angle &a : net.getAngles(crops, true, false)) {
            QCOMPARE(a.index, 0);
            QCOMPARE(a.score, 1.f);
            QVERIFY(a.time >= 0.0);
        }
        // With both flags on, the majority step meets an empty list and has to cope with zero
        // votes.
        QVERIFY(net.getAngles({}, true, true).empty());
    }

    void majorityDirection_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("chosen");
        // Two of four is exactly half, and half is enough to turn all of them; one of three in the
        // next row is not.
        QTest::newRow("tie counts as upside down") << QList<int>{1, 0, 1, 0} << 1;
        QTest::newRow("minority upside down") << QList<int>{1, 0, 0} << 0;
        QTest::newRow("all upright") << QList<int>{0, 0} << 0;
    }
    void majorityDirection()
    {
        QFETCH(QList<int>, indexes);
        std::vector<Angle> angles;
        for (int i : indexes)
            angles.push_back(Angle{i, 0.9f, 1.5});
        // The vector is changed in place. Each index becomes the majority's, while the score and
        // time of each crop stay as they were measured.
        AngleNet::applyMostAngle(angles);
        for (const Angle &a : angles) {
            QTEST(a.index, "chosen");
            QCOMPARE(a.score, 0.9f);
            QCOMPARE(a.time, 1.5);
        }
    }
};

// The Q_OBJECT class is defined in a .cpp, so moc's code for it has to be included here, after the
// class definition; without it the test slots could not be found or linked.
SKARBO_TEST_MAIN(TestOcrUtils)
#include "test_ocr_utils.moc"
