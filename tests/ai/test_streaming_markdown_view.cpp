// A Markdown text streamed in pieces looks like the same text set at once: headings, lists
// across blank lines, fenced code with blank lines, indented continuations, hard breaks.

#include "MarkdownStructure.h"
#include "support/TestMain.h"

#include "ai/ReplyMarkdown.h"
#include "ai/StreamingMarkdownView.h"
#include "ai/TranslationResultWindow.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

// The view gets the whole text so far with each call, not the new piece, and keeps a finished part
// that it need not parse again. The tests compare its document with one set in a single call, then
// check the two lengths it reports: shownLength() for the text taken in and finishedLength() for
// the settled part.
class StreamingMarkdownViewTest : public QObject
{
    Q_OBJECT

private slots:
    void piecesLookLikeTheWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs and breaks") << QString::fromUtf8("第一行\n第二行\n\n新段落\n\n\n再一段 **粗体**");
        QTest::newRow("headings") << QStringLiteral("# Title\n\nText under it.\n\n## Second\n\nMore *text*.");
        QTest::newRow("loose ordered list")
            << QStringLiteral("Intro\n\n1. one\n\n2. two\n\n3. three\n\nAfter the list.");
        QTest::newRow("list item continued after a blank line")
            << QStringLiteral("- item\n\n  continued\n- next\n\nend");
        // The blank lines inside both fences must not count as the end of a paragraph: a cut there
        // would turn the rest of the code into plain text.
        QTest::newRow("fenced code with blank lines")
            << QStringLiteral("Code:\n\n```\nint a;\n\nint b;\n```\n\nAfter.\n\n~~~\nx\n\n\ny\n~~~\n\nDone.");
        QTest::newRow("indented code with a blank line") << QStringLiteral("Text\n\n    code one\n\n    code two\n\nText");
        QTest::newRow("quote") << QStringLiteral("> quoted\n> more\n\nplain");
        QTest::newRow("leading line breaks") << QString::fromUtf8("\n第一行\n\n\n第二行");
        QTest::newRow("table between paragraphs")
            << QStringLiteral("Intro\n\n| a | b |\n|---|---|\n| 1 | **2** |\n\nAfter the table.");
        QTest::newRow("table first") << QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n\n| c |\n|---|\n| 3 |\n\nend");
        QTest::newRow("table, then a list")
            << QStringLiteral("| a | b |\n|---|---|\n| 1 | **2** |\n\n**bold** and *italic*\n\n- one\n- two\n\n`x < y`\n");
    }
    void piecesLookLikeTheWhole()
    {
        QFETCH(QString, text);
        QTextDocument whole;
        // The same line break conversion and the same features as in the view, so a difference can
        // come only from the streaming.
        whole.setMarkdown(TranslationResultWindow::toMarkdownLineBreaks(text), ReplyMarkdown::kFeatures);
        const QStringList expected = markdownStructure(&whole);

        // Pieces of a few characters, and paragraphs whole (each up to its blank line).
        QList<QStringList> splits;
        // Small sizes cut through the markup itself: a "```" arrives in three steps at size 1, and
        // "**" can be split over two pieces. mid() returns the shorter rest at the end, so no
        // character is lost.
        for (int pieceSize : {1, 3, 7}) {
            QStringList pieces;
            for (int i = 0; i < text.size(); i += pieceSize)
                pieces << text.mid(i, pieceSize);
            splits << pieces;
        }
        QStringList paragraphs;
        // "a\n\n\nb" gives "a\n\n" and "\nb": the break is found at 1, so the next piece starts at
        // 3, where no double break is left and the piece runs to the end. `blank` is set in the
        // body before the step reads it.
        for (int from = 0, blank; from < text.size(); from = blank) {
            blank = int(text.indexOf(QStringLiteral("\n\n"), from));
            blank = blank < 0 ? int(text.size()) : blank + 2;
            paragraphs << text.mid(from, blank - from);
        }
        splits << paragraphs;
        for (const QStringList &pieces : splits) {
            QTextEdit edit;
            edit.show(); // laid out as it grows, as in the window
            StreamingMarkdownView view(&edit, &TranslationResultWindow::toMarkdownLineBreaks);
            QString shown;
            for (const QString &piece : pieces) {
                shown += piece;
                view.show(shown);
            }
            QCOMPARE(markdownStructure(edit.document()), expected);
        }
    }

    // A text without blank lines is still cut, so that the part parsed again stays short;
    // the text reads the same.
    void longTextsKeepTheUnfinishedPartShort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("oneParagraph"); // cut only within its one line
        // 1500 words come to 1500 x 5 + 4890 digits = 12390 characters without a line break, so
        // that text can only be cut at a space. The row of 'z' has not even that.
        QString lines;
        QString words;
        for (int i = 0; i < 1500; ++i) {
            lines += QStringLiteral("line %1 of one long paragraph\n").arg(i);
            words += QStringLiteral("word%1 ").arg(i);
        }
        QTest::newRow("lines without a blank one") << lines << false << false;
        QTest::newRow("one endless line of words") << words << false << true;
        QTest::newRow("one endless line without spaces") << QString(30000, QLatin1Char('z')) << false << true;
        QTest::newRow("long fenced code") << QStringLiteral("```cpp\n") + lines << true << false;
    }
    void longTextsKeepTheUnfinishedPartShort()
    {
        QFETCH(QString, text);
        QFETCH(bool, code);
        QFETCH(bool, oneParagraph);
        QTextEdit edit;
        StreamingMarkdownView view(&edit, &TranslationResultWindow::toMarkdownLineBreaks);
        // The bound runs one step past the size so that the last call shows the whole text: for
        // 30000 characters, 30 steps reach 29910 and the 31st takes in the remaining 90.
        for (int i = 997; i < text.size() + 997; i += 997) {
            const QString shown = text.left(i);
            view.show(shown);
            QVERIFY2(view.shownLength() - view.finishedLength() <= StreamingMarkdownView::kMaxUnfinished,
                     qPrintable(QString::number(view.shownLength() - view.finishedLength())));
        }
        QTextDocument whole;
        whole.setMarkdown(TranslationResultWindow::toMarkdownLineBreaks(text), ReplyMarkdown::kFeatures);
        // A cut puts a block boundary where the whole text has a space or nothing, so white space
        // is dropped and only the visible characters and their order are compared.
        auto letters = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QCOMPARE(letters(edit.toPlainText()), letters(whole.toPlainText()));
        // A cut within the line looks like a line wrap: no margin between the blocks.
        for (QTextBlock block = edit.document()->begin(); oneParagraph && block.isValid(); block = block.next()) {
            // The outer margins, above the first block and below the last, do not lie at a cut and
            // are left out.
            if (block != edit.document()->begin())
                QCOMPARE(block.blockFormat().topMargin(), 0.0);
            if (block != edit.document()->lastBlock())
                QCOMPARE(block.blockFormat().bottomMargin(), 0.0);
        }
        // The fence opens once and is not closed, so blocks after a cut must still be formatted as
        // code, though "```cpp" stands only at the start.
        for (QTextBlock block = edit.document()->begin(); code && block.isValid(); block = block.next())
            QVERIFY(block.blockFormat().nonBreakableLines());
    }

    // At most a budget of characters shows at a time; the rest follows with the next calls.
    void aBudgetShowsTheTextInSteps()
    {
        QTextEdit edit;
        StreamingMarkdownView view(&edit);
        // 30 characters at 12 a call: 12, 24, then 30. The result is true while text remains, so
        // the third call returns false.
        const QString text = QStringLiteral("para one\n\npara two\n\npara three");
        QVERIFY(view.showPart(text, 12));
        QCOMPARE(view.shownLength(), 12);
        QVERIFY(view.showPart(text, 12));
        QVERIFY(!view.showPart(text, 12));
        QCOMPARE(edit.toPlainText(), QStringLiteral("para one\npara two\npara three"));
    }

    void finishedBlocksAreKept()
    {
        QTextEdit edit;
        StreamingMarkdownView view(&edit);
        QString text = QStringLiteral("para one\n\npara two\n\n");
        view.show(text);
        // The last paragraph stays unfinished even with a blank line after it: 10 of the 20
        // characters are settled here, and all 20 once "three" has followed.
        QCOMPARE(view.finishedLength(), int(QStringLiteral("para one\n\n").size()));
        text += QStringLiteral("three\nmore");
        view.show(text);
        QCOMPARE(view.finishedLength(), int(QStringLiteral("para one\n\npara two\n\n").size()));
        // A text that does not continue the shown one is shown afresh.
        view.show(QStringLiteral("other"));
        QCOMPARE(view.finishedLength(), 0);
        QCOMPARE(edit.toPlainText(), QStringLiteral("other"));
    }
};

SKARBO_TEST_MAIN(StreamingMarkdownViewTest)
#include "test_streaming_markdown_view.moc"
