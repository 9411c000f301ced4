// Reading-order text from recognised lines: grouping by vertical centres, left-to-right
// order within a visual line, and the edge cases of the grouping rule.

#include "ocr/OcrEngine.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

OcrTextLine box(const QString &text, int x, int y, int w, int h)
{
    OcrTextLine line;
    line.text = text;
    line.boundingBox = QRect(x, y, w, h);
    return line;
}

} // namespace

class TestOcrReadingOrder : public QObject
{
    Q_OBJECT
private slots:
    void merges_data()
    {
        QTest::addColumn<QList<OcrTextLine>>("lines");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QList<OcrTextLine>{} << QString();
        QTest::newRow("one entry unchanged") << QList<OcrTextLine>{box("  a b ", 5, 5, 40, 20)} << "  a b ";
        // 0.6 x 20 = 12: a centre gap of 11 joins, 12 does not.
        QTest::newRow("gap 11 joins") << QList<OcrTextLine>{box("B", 200, 11, 50, 20), box("A", 10, 0, 50, 20)}
                                      << "A B";
        QTest::newRow("gap 12 splits") << QList<OcrTextLine>{box("B", 200, 12, 50, 20), box("A", 10, 0, 50, 20)}
                                       << "A\nB";
        QTest::newRow("x order within a line, any input order")
            << QList<OcrTextLine>{box("three", 400, 102, 60, 20), box("one", 10, 100, 60, 20),
                                  box("two", 200, 98, 60, 20), box("top", 300, 40, 60, 20)}
            << "top\none two three";
        // Each box is within the limit of its predecessor, so the slope stays one line
        // although its ends lie 30 pixels apart.
        QTest::newRow("slow descent chains")
            << QList<OcrTextLine>{box("a", 0, 0, 40, 20), box("b", 50, 10, 40, 20), box("c", 100, 20, 40, 20),
                                  box("d", 150, 30, 40, 20)}
            << "a b c d";
        // A comma 6 high beside a 30-high word: average 18, limit 10.8; centre gap 10 joins.
        QTest::newRow("small punctuation keeps its line")
            << QList<OcrTextLine>{box("word", 0, 100, 80, 30), box(",", 82, 122, 5, 6)} << "word ,";
        QTest::newRow("empty text leaves its space")
            << QList<OcrTextLine>{box("a", 0, 0, 20, 20), box("", 30, 0, 20, 20), box("b", 60, 0, 20, 20)}
            << "a  b";
        QTest::newRow("null boxes each form a line")
            << QList<OcrTextLine>{box("x", 0, 0, 0, 0), box("y", 0, 0, 0, 0)} << "x\ny";
        // Two columns: rows of the left and right column share their visual lines, and
        // each line reads left column first.
        QTest::newRow("two columns read row by row, left first")
            << QList<OcrTextLine>{box("R1", 1000, 100, 300, 24), box("R2", 1000, 140, 300, 24),
                                  box("L2", 60, 141, 400, 24), box("L1", 60, 101, 400, 24),
                                  box("L3", 60, 181, 400, 24)}
            << "L1 R1\nL2 R2\nL3";
    }

    void merges()
    {
        QFETCH(QList<OcrTextLine>, lines);
        QFETCH(QString, expected);
        const QList<OcrTextLine> before = lines;
        QCOMPARE(OcrEngine::mergeLinesByPosition(lines), expected);
        // The caller's list keeps its order.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].text, before[i].text);
    }
};

SKARBO_TEST_MAIN(TestOcrReadingOrder)
#include "test_ocr_reading_order.moc"
