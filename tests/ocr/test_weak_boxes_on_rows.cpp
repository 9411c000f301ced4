// Boxes the detector scored weakly are taken in where they stand on the row of a line it found:
// an option's short form before its long one, a column of operators before their descriptions.

#include "support/TestMain.h"

#include "ocr/WeakBoxesOnRows.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {

TextBox boxOf(int x, int y, int w, int h, float score = 0.8f)
{
    TextBox b;
    b.score = score;
    b.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return b;
}

QRect rectOf(const TextBox &b)
{
    const cv::Rect r = cv::boundingRect(b.points);
    return QRect(r.x, r.y, r.width, r.height);
}

} // namespace

class TestWeakBoxesOnRows : public QObject
{
    Q_OBJECT

private slots:
    // Found boxes: a line from x 105 to 225 on a row 21 pixels high at y 100, a short "/" box at
    // x 260 on that row, and the next line under it. A weak box is read with the line it stands
    // a space or so before (the line's box grows over it, with a margin of 6), or gets a box of
    // the row's height with that margin.
    void weakBoxesOnRows_data()
    {
        QTest::addColumn<QRect>("weak");
        QTest::addColumn<QRect>("taken"); // empty: no box of its own
        QTest::addColumn<int>("lineFrom"); // where the line's box begins after

        QTest::newRow("short form before the long one") << QRect(80, 104, 16, 12) << QRect() << 74;
        QTest::newRow("two spaces before the line") << QRect(60, 104, 16, 12) << QRect(54, 100, 29, 21) << 105;
        QTest::newRow("on the row, in a column of its own")
            << QRect(300, 105, 20, 10) << QRect(294, 100, 33, 21) << 105;
        QTest::newRow("close to boxes on both sides") << QRect(236, 104, 18, 12) << QRect() << 105;
        QTest::newRow("too far along the row") << QRect(600, 104, 16, 12) << QRect() << 105;
        QTest::newRow("between two rows") << QRect(80, 112, 16, 12) << QRect() << 105;
        QTest::newRow("taller than two rows") << QRect(80, 95, 16, 32) << QRect() << 105;
        QTest::newRow("inside a found box") << QRect(130, 104, 16, 12) << QRect() << 105;
    }
    void weakBoxesOnRows()
    {
        QFETCH(QRect, weak);
        QFETCH(QRect, taken);
        QFETCH(int, lineFrom);
        std::vector<TextBox> boxes{boxOf(105, 100, 120, 20), boxOf(260, 104, 8, 12), boxOf(105, 140, 120, 20)};
        const std::vector<TextBox> weakBoxes{boxOf(weak.x(), weak.y(), weak.width(), weak.height(), 0.3f)};
        const size_t added = addWeakBoxesOnRows(cv::Mat(), weakBoxes, boxes);
        QCOMPARE(added, size_t(taken.isEmpty() ? 0 : 1));
        QCOMPARE(boxes.size(), size_t(3) + added);
        if (added)
            QCOMPARE(rectOf(boxes.back()), taken);
        QCOMPARE(rectOf(boxes[0]), QRect(lineFrom, 100, 226 - lineFrom, 21));
    }

    // Weak boxes of one token that touch become one box; apart they stay apart.
    void touchingWeakBoxesJoin()
    {
        std::vector<TextBox> boxes{boxOf(200, 100, 120, 20)};
        const std::vector<TextBox> weak{boxOf(100, 104, 10, 12, 0.3f), boxOf(112, 104, 10, 12, 0.4f),
                                        boxOf(150, 104, 10, 12, 0.3f)};
        QCOMPARE(addWeakBoxesOnRows(cv::Mat(), weak, boxes), size_t(2));
        QCOMPARE(rectOf(boxes[1]), QRect(94, 100, 35, 21));
        QCOMPARE(boxes[1].score, 0.4f);
        QCOMPARE(rectOf(boxes[2]), QRect(144, 100, 23, 21));
    }

    // A level line from x 200 to 320 on a row 21 pixels high at y 100, the next under it. A short
    // tilted box on that row takes its rows; a tilted line, one between rows or one on a row of
    // no level box stays as the detector gave it.
    void tiltedBoxesOnRows_data()
    {
        QTest::addColumn<QPolygon>("tilted");
        QTest::addColumn<QRect>("levelled"); // empty: left as it is

        QTest::newRow("short, before the line")
            << QPolygon({QPoint(163, 109), QPoint(177, 100), QPoint(186, 114), QPoint(171, 123)})
            << QRect(163, 100, 24, 21);
        QTest::newRow("short, after the line")
            << QPolygon({QPoint(340, 104), QPoint(360, 98), QPoint(364, 114), QPoint(344, 120)})
            << QRect(340, 100, 25, 21);
        QTest::newRow("a tilted line")
            << QPolygon({QPoint(340, 110), QPoint(440, 96), QPoint(443, 114), QPoint(343, 128)}) << QRect();
        QTest::newRow("between two rows")
            << QPolygon({QPoint(163, 119), QPoint(177, 110), QPoint(186, 124), QPoint(171, 133)}) << QRect();
        QTest::newRow("far along the row")
            << QPolygon({QPoint(600, 109), QPoint(614, 100), QPoint(623, 114), QPoint(608, 123)}) << QRect();
    }
    void tiltedBoxesOnRows()
    {
        QFETCH(QPolygon, tilted);
        QFETCH(QRect, levelled);
        std::vector<TextBox> boxes{boxOf(200, 100, 120, 20), boxOf(200, 140, 120, 20)};
        TextBox box;
        for (const QPoint &p : tilted)
            box.points.emplace_back(p.x(), p.y());
        boxes.push_back(box);
        QCOMPARE(levelTiltedBoxesOnRows(boxes), size_t(levelled.isEmpty() ? 0 : 1));
        QCOMPARE(rectOf(boxes[0]), QRect(200, 100, 121, 21));
        if (levelled.isEmpty())
            QCOMPARE(boxes[2].points, box.points);
        else
            QCOMPARE(rectOf(boxes[2]), levelled);
    }

    void linesReadFromWeakBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sure") << QStringLiteral("-f,") << QList<float>{0.9f, 0.8f, 0.7f} << true;
        QTest::newRow("unsure") << QStringLiteral("口") << QList<float>{0.4f} << false;
        QTest::newRow("spaces") << QStringLiteral("  ") << QList<float>{0.9f, 0.9f} << false;
        QTest::newRow("nothing") << QString() << QList<float>{} << false;
    }
    void linesReadFromWeakBoxes()
    {
        QFETCH(QString, text);
        QFETCH(QList<float>, scores);
        QFETCH(bool, kept);
        TextLine line;
        line.text = text.toStdString();
        line.textScores.assign(scores.begin(), scores.end());
        QCOMPARE(keepsWeakBoxLine(line), kept);
    }
};

SKARBO_TEST_MAIN(TestWeakBoxesOnRows)
#include "test_weak_boxes_on_rows.moc"
