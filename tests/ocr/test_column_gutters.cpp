// Boxes the detector drew across the gutter between two columns of running text are cut at it;
// a blank that does not run on as a gutter (one line's wide word gap, a table's short cells, a
// few lines only) leaves the boxes as they are.

#include "ocr/ColumnGutters.h"
#include "support/TestMain.h"

#include <opencv2/imgproc.hpp>

#include <QtTest>

namespace {

constexpr int kPitch = 24, kHeight = 20;

TextBox boxAt(int x0, int x1, int row)
{
    TextBox box;
    box.score = 0.8f;
    const int top = 10 + row * kPitch;
    box.points = {{x0, top}, {x1, top}, {x1, top + kHeight - 1}, {x0, top + kHeight - 1}};
    return box;
}

// Words of a line between x0 and x1: ink in the line's middle rows, a short blank between them.
void drawWords(cv::Mat &page, int x0, int x1, int row)
{
    const int top = 10 + row * kPitch + 5;
    for (int x = x0; x < x1;) {
        const int end = std::min(x1, x + 30 + (x * 7 + row * 13) % 25);
        cv::rectangle(page, cv::Point(x, top), cv::Point(end - 1, top + 9), cv::Scalar(30, 30, 30), cv::FILLED);
        x = end + 6;
    }
}

} // namespace

class TestColumnGutters : public QObject
{
    Q_OBJECT
private slots:
    void cutsAtGutters_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columnWidth"); // each column's text
        QTest::addColumn<bool>("wordAcross"); // every third line has a word across the gap
        QTest::addColumn<bool>("merged");     // every third line's box holds both columns' lines
        QTest::addColumn<bool>("speck");      // a weak outline over the gutter beside a line
        QTest::addColumn<bool>("cut");

        QTest::newRow("two columns of running text") << 10 << 380 << false << true << false << true;
        QTest::newRow("boxes all but touching across the gutter") << 10 << 380 << false << false << false << true;
        QTest::newRow("a weak outline over the gutter") << 10 << 380 << false << false << true << true;
        QTest::newRow("a word across the gap on some lines") << 10 << 380 << true << true << false << false;
        QTest::newRow("five lines only") << 5 << 380 << false << true << false << false;
        QTest::newRow("short cells of a table") << 10 << 120 << false << true << false << false;
    }

    void cutsAtGutters()
    {
        QFETCH(int, rows);
        QFETCH(int, columnWidth);
        QFETCH(bool, wordAcross);
        QFETCH(bool, merged);
        QFETCH(bool, speck);
        QFETCH(bool, cut);

        const int gutterLeft = 20 + columnWidth, gutterRight = gutterLeft + 18;
        const int rightEnd = gutterRight + columnWidth;
        cv::Mat page(20 + rows * kPitch, rightEnd + 20, CV_8UC3, cv::Scalar(250, 250, 250));
        std::vector<TextBox> boxes;
        for (int row = 0; row < rows; ++row) {
            drawWords(page, 20, gutterLeft, row);
            drawWords(page, gutterRight, rightEnd, row);
            if (wordAcross && row % 3 == 1)
                cv::rectangle(page, cv::Point(gutterLeft - 10, 15 + row * kPitch),
                              cv::Point(gutterRight + 10, 24 + row * kPitch), cv::Scalar(30, 30, 30), cv::FILLED);
            if (row % 3 == 0 && merged) {
                // One box over both columns' lines.
                boxes.push_back(boxAt(16, rightEnd + 3, row));
            } else if (row == 1 && merged) {
                // Boxes reaching into each other across the gutter.
                boxes.push_back(boxAt(16, gutterRight + 6, row));
                boxes.push_back(boxAt(gutterLeft - 6, rightEnd + 3, row));
            } else {
                // The detector's margins leave two pixels between the boxes.
                boxes.push_back(boxAt(16, gutterLeft + 7, row));
                boxes.push_back(boxAt(gutterRight - 8, rightEnd + 3, row));
            }
        }
        if (speck)
            boxes.push_back(boxAt(gutterLeft + 2, gutterRight + 4, 4));
        const std::vector<TextBox> before = boxes;
        splitBoxesAtGutters(page, boxes);

        if (!cut) {
            QCOMPARE(boxes.size(), before.size());
            for (size_t i = 0; i < boxes.size(); ++i)
                QVERIFY(boxes[i].points == before[i].points);
            return;
        }
        // Every line of each column in a box of its own, none reaching into the other column.
        QCOMPARE(int(boxes.size()), 2 * rows + int(speck));
        int left = 0, right = 0;
        for (const TextBox &box : boxes) {
            const cv::Rect r = cv::boundingRect(box.points);
            if (speck && r.width < 50) {
                // It keeps to the right column's first glyph.
                QVERIFY(r.x >= gutterRight - 6 && r.x + r.width == gutterRight + 5);
                continue;
            }
            QVERIFY2(r.x + r.width <= gutterRight || r.x >= gutterLeft,
                     qPrintable(QStringLiteral("box %1-%2 crosses the gutter").arg(r.x).arg(r.x + r.width)));
            // Each box ends a third of the gutter from the other column's ink at most.
            if (r.x + r.width <= gutterRight) {
                ++left;
                QVERIFY(r.x <= 20 && r.x + r.width >= gutterLeft && r.x + r.width <= gutterLeft + 6);
            } else {
                ++right;
                QVERIFY(r.x <= gutterRight && r.x >= gutterRight - 6 && r.x + r.width >= rightEnd);
            }
            QCOMPARE(box.score, 0.8f);
        }
        QCOMPARE(left, rows);
        QCOMPARE(right, rows);
    }
};

SKARBO_TEST_MAIN(TestColumnGutters)
#include "test_column_gutters.moc"
