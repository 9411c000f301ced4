#include "annotation/AnnotationPainting.h"
#include "annotation/EditableTextBox.h"
#include "support/TestMain.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>

namespace {

// A parent that records the keys handed on to it.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *e) override { keys.append(e->key() | int(e->modifiers())); }
};

void wheel(QWidget *w, int dy)
{
    QWheelEvent ev(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, dy), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &ev);
}

void ctrlKey(QWidget *target, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &ev);
}

} // namespace

class TestEditableTextBox : public QObject
{
    Q_OBJECT
private slots:
    void growsWithTextWithinParent()
    {
        QWidget parent;
        parent.resize(400, 300);
        EditableTextBox box(QPoint(50, 50), Qt::red, 21, &parent);
        QVERIFY(box.width() >= 30 && box.height() >= 30);
        const QRect empty = box.textRect();
        QVERIFY(empty.width() >= 10);
        QVERIFY(empty.height() >= QFontMetrics(box.textFont()).height());

        box.textEdit()->setPlainText(QStringLiteral("hi"));
        const int small = box.width();
        box.textEdit()->setPlainText(QString(200, QLatin1Char('x')));
        // Wider, but never past the parent's right edge; the text then wraps.
        QVERIFY(box.width() > small);
        QCOMPARE(box.x() + box.width(), parent.width());
        QVERIFY(box.height() > 2 * QFontMetrics(box.textFont()).height());
    }

    // A long text typed low in a short parent would run past its bottom edge, hidden while
    // typed and cut from the image: the box moves up so that every line lies inside.
    void longTextLowInAShortParentMovesUpToShowEveryLine_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<bool>("movesUp");
        QTest::newRow("lower third") << QPoint(20, 100) << true;
        QTest::newRow("near the top") << QPoint(20, 12) << false;
    }

    void longTextLowInAShortParentMovesUpToShowEveryLine()
    {
        QFETCH(QPoint, click);
        QFETCH(bool, movesUp);
        QWidget parent;
        parent.resize(661, 131);
        EditableTextBox box(click, Qt::red, 21, &parent);
        const int top = box.y();
        box.textEdit()->setPlainText(QStringLiteral("Please check these numbers before the Friday meeting with the "
                                                    "finance team, and send corrections to the finance team."));
        const QFontMetrics metrics(box.textFont());
        const QRect text = box.textRect();
        QVERIFY2(text.height() >= 2 * metrics.height(), qPrintable(QString::number(text.height())));
        // A box placed near the top begins a little above it (its frame), as built; its text and
        // its bottom stay inside.
        QVERIFY2(QRect(0, 0, 661, 131).contains(text) && box.geometry().bottom() <= 130,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        QCOMPARE(box.y() < top, movesUp);
        // The edit shows every line: nothing is scrolled out of view.
        QCOMPARE(box.textEdit()->verticalScrollBar()->value(), 0);
        QVERIFY(box.textEdit()->height() >= int(box.textEdit()->document()->size().height()));
        QCOMPARE(box.x(), click.x() - metrics.averageCharWidth() / 2 - 5);
    }

    // A text taller than the whole parent cannot all show: the box shows the lines around the
    // cursor and a note outside the parent says so, gone once the text fits again.
    void textTallerThanTheParentIsNoted()
    {
        QWidget parent;
        parent.setGeometry(200, 300, 300, 60);
        EditableTextBox box(QPoint(20, 45), Qt::red, 21, &parent);
        box.setOverflowNotice(QStringLiteral("too tall"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        box.textEdit()->setPlainText(QStringLiteral("short"));
        QVERIFY(!box.overflows());
        QVERIFY(!box.overflowNoticeLabel() || !box.overflowNoticeLabel()->isVisible());

        box.textEdit()->setPlainText(QStringLiteral("Please check these numbers before the Friday meeting with the "
                                                    "finance team, and send corrections to Anna."));
        QVERIFY(box.overflows());
        QVERIFY(box.overflowNoticeLabel() && box.overflowNoticeLabel()->isVisible());
        QCOMPARE(box.overflowNoticeLabel()->text(), QStringLiteral("too tall"));
        const QRect parentOnScreen(parent.mapToGlobal(QPoint(0, 0)), parent.size());
        QVERIFY(!parentOnScreen.intersects(box.overflowNoticeLabel()->geometry()));

        box.textEdit()->setPlainText(QStringLiteral("short again"));
        QVERIFY(!box.overflows());
        QVERIFY(!box.overflowNoticeLabel()->isVisible());
        // Without a note to show (the viewer's boxes) nothing is shown.
        EditableTextBox plain(QPoint(20, 45), Qt::red, 21, &parent);
        plain.show();
        plain.textEdit()->setPlainText(QString(300, QLatin1Char('x')));
        QVERIFY(plain.overflows());
        QVERIFY(!plain.overflowNoticeLabel());
    }

    // A text cut by its box keeps the lines that fit and ends the last one in "…"; a text that
    // fits is drawn as it is.
    void fittedTextMarksTheCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxLines");
        QTest::addColumn<int>("shownLines");
        QTest::addColumn<bool>("cut");
        const QString sentence = QStringLiteral("Please check these numbers before the Friday meeting with the "
                                                "finance team, and send corrections to Anna.");
        QTest::newRow("fits") << QStringLiteral("two words") << 1 << 1 << false;
        QTest::newRow("wrapped, all fit") << sentence << 8 << -1 << false;
        QTest::newRow("two of many lines") << sentence << 2 << 2 << true;
        QTest::newRow("room for less than a line") << sentence << 0 << 1 << true;
        QTest::newRow("line breaks") << QStringLiteral("first\nsecond\nthird") << 2 << 2 << true;
        QTest::newRow("Chinese") << QStringLiteral("请在周五的会议之前核对这些数字，并把更正发给财务团队的安娜。") << 1 << 1 << true;
    }

    void fittedTextMarksTheCut()
    {
        QFETCH(QString, text);
        QFETCH(int, boxLines);
        QFETCH(int, shownLines);
        QFETCH(bool, cut);
        QFont font;
        font.setPixelSize(21);
        font.setBold(true);
        const QFontMetricsF metrics(font);
        // Lines as a text edit measures them: each its whole pixels high.
        const qreal line = std::ceil(metrics.lineSpacing());
        const QRectF box(0, 0, 220, boxLines == 0 ? line / 2 : boxLines * line);
        const QString fitted = fittedAnnotationText(font, nullptr, box, text);
        if (!cut) {
            QCOMPARE(fitted, text);
            return;
        }
        QVERIFY2(fitted.endsWith(QStringLiteral("…")), qPrintable(fitted));
        const QStringList lines = fitted.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), shownLines);
        // Each line fits the width, and the text before the mark is the text's own beginning.
        QString beginning;
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line));
            beginning += line;
        }
        beginning.chop(1);
        QString plain = text;
        plain.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        QVERIFY2(plain.startsWith(beginning.remove(QLatin1Char(' '))), qPrintable(fitted));
    }

    void typedTextTakesTheBoxColour()
    {
        EditableTextBox box(QPoint(50, 50), Qt::blue, 21);
        box.setText(QStringLiteral("abc"));
        box.setTextColor(Qt::green);
        box.textEdit()->insertPlainText(QStringLiteral("def"));
        QTextCursor c(box.textEdit()->document());
        for (int i = 1; i <= 6; ++i) {
            c.setPosition(i);
            QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::green));
        }
        QCOMPARE(box.text(), QStringLiteral("abcdef"));
    }

    void ctrlKeysConfirmCancelAndHandOn()
    {
        KeyRecorder parent;
        EditableTextBox box(QPoint(20, 20), Qt::red, 21, &parent);
        QSignalSpy confirmed(&box, &EditableTextBox::confirmed);
        QSignalSpy cancelled(&box, &EditableTextBox::cancelled);
        box.setText(QStringLiteral("hello"));

        // With a selection Ctrl+C is the edit's own copy.
        QTextCursor sel = box.textEdit()->textCursor();
        sel.select(QTextCursor::Document);
        box.textEdit()->setTextCursor(sel);
        ctrlKey(box.textEdit(), Qt::Key_C);
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(parent.keys.isEmpty());

        // Without one it confirms and the parent receives the key.
        box.textEdit()->moveCursor(QTextCursor::End);
        ctrlKey(box.textEdit(), Qt::Key_C);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(parent.keys, QList<int>{Qt::Key_C | int(Qt::ControlModifier)});

        ctrlKey(box.textEdit(), Qt::Key_Z);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(box.text(), QStringLiteral("hello"));
    }

    void wheelStepsPointSizesWithinLimits()
    {
        EditableTextBox box(QPoint(20, 20), Qt::red, 21);
        QFont f = box.textFont();
        f.setPointSize(70);
        box.setTextFont(f);
        QSignalSpy sizes(&box, &EditableTextBox::fontSizeChanged);
        wheel(&box, 120);
        wheel(&box, 120);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(box.textFont().pointSize(), 72);
        QCOMPARE(sizes.at(0).at(0).toInt(), qRound(72 * box.logicalDpiY() / 72.0)); // reported in pixels
        QCOMPARE(box.hintLabel()->text(), QStringLiteral("字体: 72pt"));

        f.setPointSize(9);
        box.setTextFont(f);
        wheel(&box, -120);
        wheel(&box, -120);
        QCOMPARE(sizes.count(), 2);
        QCOMPARE(box.textFont().pointSize(), 8);
    }

    void wheelOnPixelFontStepsInPointsAndStaysInPixels()
    {
        // A new box has a pixel-sized font: a step goes from the point size it shows at, and
        // the font and the size it reports stay in pixels, the unit its owner opens boxes with.
        EditableTextBox box(QPoint(20, 20), Qt::red, 21);
        QCOMPARE(box.textFont().pointSize(), -1);
        const double dpi = box.logicalDpiY();
        const int expected = qRound((qRound(21 * 72.0 / dpi) + 2) * dpi / 72.0); // 24 at 96 dpi
        QSignalSpy sizes(&box, &EditableTextBox::fontSizeChanged);
        wheel(&box, 120);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).toInt(), expected);
        QCOMPARE(box.textFont().pixelSize(), expected);
        QCOMPARE(box.textFont().pointSize(), -1);

        // At either limit a step changes nothing and reports nothing.
        for (const auto &[pixels, delta] : {std::pair{qRound(72 * dpi / 72.0), 120}, std::pair{qRound(8 * dpi / 72.0), -120}}) {
            EditableTextBox edge(QPoint(20, 20), Qt::red, pixels);
            QSignalSpy edgeSizes(&edge, &EditableTextBox::fontSizeChanged);
            wheel(&edge, delta);
            QCOMPARE(edgeSizes.count(), 0);
            QCOMPARE(edge.textFont().pixelSize(), pixels);
            QVERIFY(edge.hintLabel()->isHidden());
        }
    }

    void cornerResizeKeepsMinimum()
    {
        QWidget parent;
        parent.resize(400, 300);
        EditableTextBox box(QPoint(100, 100), Qt::red, 21, &parent);
        box.show();
        const QRect before = box.geometry();
        const QPoint corner(box.width() - 4, box.height() - 4);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, corner);
        QMouseEvent shrink(QEvent::MouseMove, QPointF(corner - QPoint(before.width(), 0)),
                           box.mapToGlobal(QPointF(corner - QPoint(before.width(), 0))), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &shrink);
        QCOMPARE(box.geometry(), before);
        QMouseEvent grow(QEvent::MouseMove, QPointF(corner + QPoint(40, 20)), box.mapToGlobal(QPointF(corner + QPoint(40, 20))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &grow);
        QCOMPARE(box.size(), before.size() + QSize(40, 20));
        QTest::mouseRelease(&box, Qt::LeftButton);
    }

    // Each corner follows the pointer, also the corners whose drag moves the box itself: in two
    // steps outwards it ends as far out as the pointer went.
    void cornerFollowsThePointer_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("outwards");
        QTest::newRow("top-left") << 0 << QPoint(-1, -1);
        QTest::newRow("top-right") << 1 << QPoint(1, -1);
        QTest::newRow("bottom-right") << 2 << QPoint(1, 1);
        QTest::newRow("bottom-left") << 3 << QPoint(-1, 1);
    }

    void cornerFollowsThePointer()
    {
        QFETCH(int, handle);
        QFETCH(QPoint, outwards);
        QWidget parent;
        parent.resize(400, 300);
        EditableTextBox box(QPoint(150, 120), Qt::red, 21, &parent);
        box.show();
        const QRect before = box.geometry();
        const QPoint corners[] = {before.topLeft(), before.topRight(), before.bottomRight(), before.bottomLeft()};
        // The handles sit 4 px inside the corners.
        const int right = before.width() - 4;
        const int bottom = before.height() - 4;
        const QPoint grips[] = {{4, 4}, {right, 4}, {right, bottom}, {4, bottom}};
        const QPoint press = box.mapToGlobal(grips[handle]);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, grips[handle]);
        for (int step : {20, 40}) {
            const QPointF global(press + outwards * step);
            QMouseEvent move(QEvent::MouseMove, box.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&box, &move);
        }
        QTest::mouseRelease(&box, Qt::LeftButton);

        QRect expected = before;
        const QPoint corner = corners[handle] + outwards * 40;
        switch (handle) {
        case 0: expected.setTopLeft(corner); break;
        case 1: expected.setTopRight(corner); break;
        case 2: expected.setBottomRight(corner); break;
        default: expected.setBottomLeft(corner); break;
        }
        QCOMPARE(box.geometry(), expected);
    }
};

SKARBO_TEST_MAIN(TestEditableTextBox)
#include "tst_editabletextbox.moc"
