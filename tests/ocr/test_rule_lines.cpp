// Lines made only of dashes, equals signs or underscores, which the text detector does not find,
// added beside the recognised lines with every mark the picture shows; underlines, frames and
// table borders are no such lines.

#include "support/TestMain.h"

#include "ocr/RuleLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

constexpr int kPitch = 20;
constexpr int kLeft = 6;

// A terminal of 16-pixel monospaced rows; the rows in `recognised` have a box and a line read
// as they are shown (a character per cell), the others only their picture.
struct Terminal
{
    QImage image;
    std::vector<std::string> keys{"#", "-", "=", "_", " "};
    std::vector<TextBox> boxes;
    std::vector<TextLine> lines;
};

size_t keyOf(std::vector<std::string> &keys, const std::string &s)
{
    const auto it = std::find(keys.begin(), keys.end(), s);
    if (it != keys.end())
        return size_t(it - keys.begin());
    keys.push_back(s);
    return keys.size() - 1;
}

Terminal terminal(const QStringList &rows, const QList<int> &recognised, const QList<int> &underlined = {},
                  const QString &boxedPart = QString())
{
    Terminal t;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    const int cell = metrics.horizontalAdvance(QLatin1Char('x'));
    t.image = QImage(kLeft * 2 + cell * 60, kPitch * int(rows.size()) + 12, QImage::Format_RGB888);
    t.image.fill(Qt::white);
    QPainter p(&t.image);
    p.setPen(Qt::black);
    for (int r = 0; r < rows.size(); ++r) {
        font.setUnderline(underlined.contains(r));
        p.setFont(font);
        p.drawText(kLeft, 6 + r * kPitch + metrics.ascent(), rows[r]);
    }
    p.end();
    for (const int r : recognised) {
        // A box shown in part: the detector's box of a row's beginning.
        const QString text = boxedPart.isEmpty() || !rows[r].startsWith(boxedPart) ? rows[r] : boxedPart;
        const int x0 = kLeft - 2, x1 = kLeft + cell * int(text.size()) + 2;
        const int y0 = 6 + r * kPitch - 2, y1 = y0 + kPitch;
        TextBox box;
        box.score = 0.9f;
        box.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        t.boxes.push_back(box);
        TextLine line;
        line.text = text.toStdString();
        line.stepCount = size_t((x1 - x0) / 2);
        for (int i = 0; i < text.size(); ++i) {
            line.keys.push_back(keyOf(t.keys, QString(text.at(i)).toStdString()));
            line.textScores.push_back(0.9f);
            line.secondChoices.push_back({});
            line.steps.push_back(size_t((2 + (i + 0.5) * cell) / 2));
        }
        t.lines.push_back(line);
    }
    return t;
}

QStringList texts(const Terminal &t)
{
    QStringList out;
    for (const TextLine &line : t.lines)
        out << QString::fromStdString(line.text);
    return out;
}

} // namespace

class TestRuleLines : public QObject
{
    Q_OBJECT

private slots:
    // Each rule comes out whole, under the line its row follows; the text lines stay as read.
    void rulesComeOutWhole_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("recognised");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("dashes under a title") << QStringList{"Build summary", QString(21, '-'), "done in 42 seconds"}
                                              << QList<int>{0, 2}
                                              << QStringList{"Build summary", "done in 42 seconds", QString(21, '-')};
        QTest::newRow("equals signs") << QStringList{"Results of the test run", QString(30, '='), "all passed"}
                                      << QList<int>{0, 2}
                                      << QStringList{"Results of the test run", "all passed", QString(30, '=')};
        QTest::newRow("rule at the end") << QStringList{"__attribute__ x__y", QString(40, '-')} << QList<int>{0}
                                         << QStringList{"__attribute__ x__y", QString(40, '-')};
    }
    void rulesComeOutWhole()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, recognised);
        Terminal t = terminal(rows, recognised);
        const cv::Mat picture(t.image.height(), t.image.width(), CV_8UC3, t.image.bits(), size_t(t.image.bytesPerLine()));
        addRuleLines(picture, t.keys, t.boxes, t.lines);
        QTEST(texts(t), "read");
        QCOMPARE(t.boxes.size(), t.lines.size());
        // The new box lies on the rule's row.
        const cv::Rect added = cv::boundingRect(t.boxes.back().points);
        const int ruleRow = int(rows.indexOf(QString::fromStdString(t.lines.back().text)));
        QVERIFY2(std::abs(added.y + added.height / 2 - (6 + ruleRow * kPitch + kPitch / 2)) < kPitch / 2,
                 qPrintable(QStringLiteral("box at y %1").arg(added.y)));
    }

    // A small dark capture inside the engine's white padding, which outweighs it: the rule is
    // found by the capture's own ink.
    void ruleInDarkCaptureInsidePadding()
    {
        Terminal t = terminal({"Results of the test run", QString(30, '='), "all passed"}, {0, 2});
        t.image.invertPixels();
        const int pad = 80;
        const cv::Mat capture(t.image.height(), t.image.width(), CV_8UC3, t.image.bits(), size_t(t.image.bytesPerLine()));
        cv::Mat padded;
        cv::copyMakeBorder(capture, padded, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255));
        for (TextBox &box : t.boxes) {
            for (cv::Point &p : box.points)
                p += cv::Point(pad, pad);
        }
        addRuleLines(padded, t.keys, t.boxes, t.lines, cv::Rect(pad, pad, capture.cols, capture.rows));
        QCOMPARE(texts(t), (QStringList{"Results of the test run", "all passed", QString(30, '=')}));
    }

    // A rule that goes on past the box of its row's beginning ("+++-==" of a table's header
    // line) is that line's end.
    void ruleContinuesItsRow()
    {
        const QString header = QStringLiteral("+++-") + QString(20, '=') + QLatin1Char('-') + QString(12, '=');
        Terminal t = terminal({"||/ Name        Version", header, "ii  adduser     3.134"}, {0, 1, 2}, {},
                              QStringLiteral("+++-=="));
        const cv::Mat picture(t.image.height(), t.image.width(), CV_8UC3, t.image.bits(), size_t(t.image.bytesPerLine()));
        addRuleLines(picture, t.keys, t.boxes, t.lines);
        QCOMPARE(texts(t), (QStringList{"||/ Name        Version", header, "ii  adduser     3.134"}));
    }

    // An underlined word, a frame's edge crossed by its sides and a short "--" are no rule lines.
    void noRuleWhereNoneIsShown()
    {
        Terminal t = terminal({"plain text above it", "see the manual pages", "a -- b"}, {0, 1, 2}, {1});
        QPainter p(&t.image);
        p.setPen(Qt::black);
        // A frame below the text: a level edge between two sides.
        const int y = 6 + 3 * kPitch + 8;
        p.drawLine(20, y, 300, y);
        p.drawLine(20, y - 6, 20, y + 6);
        p.drawLine(300, y - 6, 300, y + 6);
        p.end();
        const cv::Mat picture(t.image.height(), t.image.width(), CV_8UC3, t.image.bits(), size_t(t.image.bytesPerLine()));
        addRuleLines(picture, t.keys, t.boxes, t.lines);
        QCOMPARE(texts(t), (QStringList{"plain text above it", "see the manual pages", "a -- b"}));
    }
};

SKARBO_TEST_MAIN(TestRuleLines)
#include "test_rule_lines.moc"
