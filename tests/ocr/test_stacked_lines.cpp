// A box the detector drew over two lines of a tightly set page is cut into one box per line,
// the lower line taken whole where the box ended across it; a box over one line and a rule, a
// lower line another box reads, or a box placed across the line above are left as they are.

#include "ocr/StackedLines.h"
#include "support/TestMain.h"

#include <opencv2/imgproc.hpp>

#include <QtTest>

namespace {

constexpr int kPitch = 17, kHeight = 16, kLeft = 20, kRight = 400;

int lineTop(int line)
{
    return 10 + line * kPitch;
}

// The rows of a line's ink: [first, last].
std::pair<int, int> inkRows(int line)
{
    return {lineTop(line) + 3, lineTop(line) + 13};
}

TextBox boxOver(int top, int foot)
{
    TextBox box;
    box.score = 0.7f;
    box.points = {{kLeft, top}, {kRight, top}, {kRight, foot}, {kLeft, foot}};
    return box;
}

} // namespace

class TestStackedLines : public QObject
{
    Q_OBJECT
private slots:
    void cutsBoxesOverTwoLines_data()
    {
        QTest::addColumn<int>("top"); // the box over line 3 and what lies under it
        QTest::addColumn<int>("foot");
        QTest::addColumn<bool>("nextLineBoxed");
        QTest::addColumn<bool>("rule"); // a rule under line 3 instead of line 4
        QTest::addColumn<bool>("cut");
        QTest::newRow("two whole lines") << lineTop(3) << lineTop(4) + kHeight - 1 << false << false << true;
        QTest::newRow("across the top of the next line") << lineTop(3) << inkRows(4).first + 6 << false << false << true;
        QTest::newRow("the next line boxed too") << lineTop(3) << inkRows(4).first + 6 << true << false << false;
        QTest::newRow("one line and a rule") << lineTop(3) << lineTop(3) + 30 << false << true << false;
        QTest::newRow("across the line above") << inkRows(2).first + 5 << lineTop(3) + kHeight - 1 << false << false << false;
    }
    void cutsBoxesOverTwoLines()
    {
        QFETCH(int, top);
        QFETCH(int, foot);
        QFETCH(bool, nextLineBoxed);
        QFETCH(bool, rule);
        QFETCH(bool, cut);
        cv::Mat page(160, 440, CV_8UC3, cv::Scalar(250, 250, 250));
        const int lines = rule ? 4 : 6;
        // Words of letters: strokes 2 pixels wide, 5 apart, a blank between words.
        for (int line = 0; line < lines; ++line) {
            for (int x = kLeft + 2; x < kRight - 2;) {
                const int end = std::min(kRight - 2, x + 30 + (x * 7 + line * 13) % 25);
                for (int stroke = x; stroke + 1 < end; stroke += 5)
                    cv::rectangle(page, cv::Point(stroke, inkRows(line).first), cv::Point(stroke + 1, inkRows(line).second),
                                  cv::Scalar(30, 30, 30), cv::FILLED);
                x = end + 6;
            }
        }
        if (rule)
            cv::rectangle(page, cv::Point(kLeft + 2, lineTop(3) + 24), cv::Point(kRight - 2, lineTop(3) + 25),
                          cv::Scalar(30, 30, 30), cv::FILLED);
        // The page's other lines, boxed as the detector boxes them.
        std::vector<TextBox> boxes;
        for (int line = 0; line < 3; ++line)
            boxes.push_back(boxOver(lineTop(line), lineTop(line) + kHeight - 1));
        if (nextLineBoxed)
            boxes.push_back(boxOver(lineTop(4) + 2, lineTop(4) + kHeight + 1));
        boxes.push_back(boxOver(top, foot));
        const size_t before = boxes.size();
        splitBoxesOverStackedLines(page, boxes);
        QCOMPARE(boxes.size(), before + (cut ? 1 : 0));
        if (!cut) {
            const cv::Rect r = cv::boundingRect(boxes.back().points);
            QCOMPARE(r, cv::Rect(kLeft, top, kRight - kLeft + 1, foot - top + 1));
            return;
        }
        // One box holds line 3's ink whole and the other line 4's, neither both.
        for (const int line : {3, 4}) {
            int holding = 0;
            for (size_t i = before - 1; i < boxes.size(); ++i) {
                const cv::Rect r = cv::boundingRect(boxes[i].points);
                const bool holds = r.y <= inkRows(line).first && r.y + r.height > inkRows(line).second;
                const bool other = r.y + r.height > inkRows(7 - line).first && r.y <= inkRows(7 - line).second;
                QVERIFY2(!(holds && other), qPrintable(QStringLiteral("line %1: a box over both").arg(line)));
                holding += holds;
            }
            QVERIFY2(holding == 1, qPrintable(QStringLiteral("line %1 held by %2 boxes").arg(line).arg(holding)));
        }
    }
};

SKARBO_TEST_MAIN(TestStackedLines)
#include "test_stacked_lines.moc"
