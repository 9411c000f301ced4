// The translation window: content size, Markdown line breaks, streaming titles and scroll,
// retranslation and the target language, analysis labels, windowClosed, pane visibility,
// restored sizes and ratios, and saving the image with the translated lines.

#include "MarkdownStructure.h"
#include "support/MessageBoxAnswerer.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include "ai/ReplyMarkdown.h"
#include "ai/TranslationResultWindow.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QClipboard>
#include <QtTest>

using namespace skarbo::test;

namespace {

// The configuration the tests and the windows share. A value set here outlasts the window and the
// test, so resetWindowKeys() has to bring back the start values.
JsonConfigManager *store()
{
    return JsonConfigManager::instance();
}

// A light picture with one dark rectangle at (10, 10), half as wide and a quarter as high as the
// picture. For 320 x 160 that is 160 x 40, the box savingTheImage() gives its text line.
QPixmap capture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(240, 242, 245));
    // The unnamed painter ends with this statement, so the drawing is complete before the image is
    // converted.
    QPainter(&image).fillRect(10, 10, width / 2, height / 4, QColor(20, 20, 30));
    return QPixmap::fromImage(image);
}

// Gives every test the same start: image and translation shown, source text and overlays hidden,
// no saved geometry, Chinese as the target. A test that needs other values sets them before it
// makes its window.
void resetWindowKeys()
{
    store()->setValue(QStringLiteral("window/translationImageVisible"), true);
    store()->setValue(QStringLiteral("window/translationOriginalVisible"), false);
    store()->setValue(QStringLiteral("window/translationTextVisible"), true);
    // -1 stands for "nothing saved", the same value that resetting the layout writes back to the
    // width.
    for (const char *key : {"window/translation/width", "window/translation/height", "window/translation/mainSplitRatio",
                            "window/translation/textSplitRatio", "window/translationPosition/x",
                            "window/translationPosition/y"})
        store()->setValue(QLatin1String(key), -1);
    store()->setValue(QStringLiteral("window/translationOverlayVisible"), false);
    store()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("中文"));
    store()->setValue(QStringLiteral("translation/style"), QStringLiteral("free"));
    // The maker's service chosen, in a build that has its address (nothing here reaches it).
    qputenv("SKARBO_AI_BASE_URL", "http://127.0.0.1:9/ai");
    store()->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
    store()->setValue(QStringLiteral("aiServices/useCustomService"), false);
    // Comes last, after the variable and both service keys are set, so that the service
    // configuration takes them up. The window titles checked below name the chosen service.
    AIServiceConfig::instance()->reload();
}

} // namespace

// Drives real windows through their public calls, their widgets and, by name, their slots.
// Appended text counts at once in translatedText() and in the title, but is laid out later, so
// tests that stream wait until isRenderPending() is false before they read the document. Choices
// such as pane visibility and language are checked in the shared store as well as in the window.
class TranslationResultWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so keys changed by
    // one row do not reach the next.
    void init() { resetWindowKeys(); }

    // The width is a base, 900 with the image and 700 without, times a factor that grows with the
    // text: 0.75 x 900 = 675 for 40 characters, 0.85 x 900 = 765 for the 120 of the tall row. In
    // the medium row the height of 66 + 35 + 60 = 161 is raised to 280, and the hidden source adds
    // no lines.
    void contentSize_data()
    {
        QTest::addColumn<bool>("imageShown");
        QTest::addColumn<bool>("originalShown");
        QTest::addColumn<int>("imageHeight");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QSize>("expected");
        // 40 characters, 2 lines: 2 x 22 + 2 x 35 + 60 = 174, raised by the image to 400.
        QTest::newRow("short, image and source") << true << true << 300 << QString(30, QLatin1Char('a'))
                                                 << QString(10, QLatin1Char('b')) << QSize(675, 400);
        // Without the image: base 700, 0.85 x 700 = 595 raised to 600; 3 lines: 66 + 35 + 60.
        QTest::newRow("medium, text only") << false << false << 300 << QString(500, QLatin1Char('a'))
                                           << QStringLiteral("x\ny\n") + QString(100, QLatin1Char('b'))
                                           << QSize(600, 280);
        // 1500 characters or more: 1.25 x 900 = 1125; 25 estimated lines: 550 + 35 + 60 = 645.
        QTest::newRow("long") << true << false << 100 << QString() << QString(1500, QLatin1Char('c'))
                              << QSize(1125, 645);
        // Many lines: height capped at 90 % of the screen.
        QTest::newRow("tall") << true << false << 100 << QString() << QStringLiteral("l\n").repeated(60)
                              << QSize(765, 972);
    }
    void contentSize()
    {
        QFETCH(bool, imageShown);
        QFETCH(bool, originalShown);
        QFETCH(int, imageHeight);
        QFETCH(QString, original);
        QFETCH(QString, translation);
        QFETCH(QSize, expected);
        store()->setValue(QStringLiteral("window/translationImageVisible"), imageShown);
        store()->setValue(QStringLiteral("window/translationOriginalVisible"), originalShown);
        TranslationResultWindow window(capture(400, imageHeight), original, translation, QRect());
        // The screen size is passed in, so the expected values do not depend on the machine: the
        // cap is 0.9 x 1080 = 972.
        QCOMPARE(window.calculateContentSize(QSize(1920, 1080)), expected);
    }

    // The emoji buttons and the text panes are read aloud by their words.
    void everyControlHasASpokenName()
    {
        TranslationResultWindow window(capture(300, 200), QStringLiteral("original"), QStringLiteral("translation"),
                                       QRect());
        const QStringList unnamed = skarbo::test::unnamedControls(&window);
        // On failure the message lists all unnamed controls at once, one to a line.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Two spaces before a line break make it a hard break in Markdown. Breaks are taken in pairs
    // from the left: in "a\n\n\nb" the first two stay a paragraph break and the third, left alone,
    // gets the spaces.
    void markdownLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markdown");
        QTest::newRow("single break is hard") << QStringLiteral("a\nb") << QStringLiteral("a  \nb");
        QTest::newRow("paragraph kept") << QStringLiteral("a\n\nb") << QStringLiteral("a\n\nb");
        QTest::newRow("both") << QStringLiteral("one\ntwo\n\nthree") << QStringLiteral("one  \ntwo\n\nthree");
        QTest::newRow("three breaks") << QStringLiteral("a\n\n\nb") << QStringLiteral("a\n\n  \nb");
    }
    void markdownLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, markdown);
        QCOMPARE(TranslationResultWindow::toMarkdownLineBreaks(text), markdown);
    }

    void streamingTitleTextAndScroll()
    {
        TranslationResultWindow window(capture(300, 200), QRect());
        window.resize(700, 400);
        window.show();
        window.startStreamingTranslation(QStringLiteral("src"));
        // Until the first piece arrives the title is the one of a finished translation; the
        // progress title starts with the text.
        QCOMPARE(window.windowTitle(), QString::fromUtf8("翻译结果 | ☁️ Skarbo AI"));
        window.appendTranslationChunk(QString::fromUtf8("你好"));
        window.appendTranslationChunk(QStringLiteral("!"));
        // The number counts characters, not pieces: two from the first piece and one from the
        // second. The empty piece below leaves it at 3.
        QCOMPARE(window.windowTitle(), QString::fromUtf8("翻译中... (3字) | ☁️ Skarbo AI"));
        window.appendTranslationChunk(QString());
        QCOMPARE(window.windowTitle(), QString::fromUtf8("翻译中... (3字) | ☁️ Skarbo AI"));

        // A single break renders as a hard break, a blank line as a new paragraph; the text is kept.
        window.appendTranslationChunk(QStringLiteral("\nsecond\n\nthird"));
        QCOMPARE(window.translatedText(), QString::fromUtf8("你好!\nsecond\n\nthird"));
        // The pieces are laid out from the event loop, which QTRY_VERIFY keeps running. Read
        // earlier, the document could still lack the last pieces.
        QTRY_VERIFY(!window.isRenderPending());
        QTextDocument whole;
        whole.setMarkdown(QString::fromUtf8("你好!  \nsecond\n\nthird"), ReplyMarkdown::kFeatures);
        QCOMPARE(markdownStructure(window.translationEdit()->document()), markdownStructure(&whole));

        // The pane follows the end, also once the layout has settled; a reader scrolled up stays put.
        QScrollBar *bar = window.translationEdit()->verticalScrollBar();
        for (int i = 0; i < 80; ++i)
            window.appendTranslationChunk(QStringLiteral("\n\nparagraph %1").arg(i));
        QTRY_VERIFY(!window.isRenderPending());
        // A range of more than 100 leaves room for both positions tried below: 50 above the end
        // counts as scrolled up, 5 above it still counts as being at the end.
        QTRY_VERIFY(bar->maximum() > 100 && bar->value() == bar->maximum());
        bar->setValue(bar->maximum() - 50);
        const int kept = bar->value();
        window.appendTranslationChunk(QStringLiteral("\n\nmore"));
        QTRY_VERIFY(!window.isRenderPending());
        // Gives a late layout the time to move the bar; without the wait the check could pass
        // before an unwanted jump.
        QTest::qWait(50);
        QCOMPARE(bar->value(), kept);
        bar->setValue(bar->maximum() - 5);
        window.appendTranslationChunk(QStringLiteral("\n\nand more"));
        QTRY_VERIFY(!window.isRenderPending());
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    // A flood of pieces is gathered: nothing is laid out per piece (the title counts at once),
    // and the text shows whole a moment later.
    void aFloodOfPiecesIsGathered()
    {
        TranslationResultWindow window(capture(300, 200), QRect());
        window.startStreamingTranslation(QStringLiteral("src"));
        QTextDocument *document = window.translationEdit()->document();
        // Taken after the start of the stream, so that whatever the start itself puts into the
        // pane is not mistaken for a piece.
        const int before = document->characterCount();
        QString text;
        for (int i = 0; i < 3000; ++i) {
            const QString piece = QStringLiteral("line %1 of a long answer without paragraphs\n").arg(i);
            text += piece;
            window.appendTranslationChunk(piece);
        }
        // Has to stand before the QTRY_VERIFY, which runs the event loop and so lets the gathered
        // text be laid out.
        QCOMPARE(document->characterCount(), before);
        QCOMPARE(window.windowTitle(), QString::fromUtf8("翻译中... (%1字) | ☁️ Skarbo AI").arg(text.size()));
        QTRY_VERIFY(!window.isRenderPending());
        // The text ends with a line break that leaves no empty line in the document, hence
        // trimmed(). The single breaks inside it come back from toPlainText() as "\n".
        QCOMPARE(document->toPlainText(), text.trimmed());
    }

    // A reply is Markdown without HTML: whatever in it is shaped like a tag shows as the
    // characters it is, streamed or set whole, and "复制译文" copies all of it.
    void replyShowsEveryCharacter_data()
    {
        // `shown` has one "\n" where the reply has a blank line, because toPlainText() puts a
        // single break between blocks. The second row cuts "<div>" between two pieces, so the tag
        // shape is complete only after the second.
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tag-shaped words")
            << QStringList{QStringLiteral("Vec<String> holds text. END1\n\n"), QStringLiteral("if a<b and c>d then. END2\n\n"),
                           QStringLiteral("P4 plain")}
            << QStringLiteral("Vec<String> holds text. END1\nif a<b and c>d then. END2\nP4 plain");
        QTest::newRow("an unclosed element")
            << QStringList{QStringLiteral("Use the <div"), QStringLiteral("> element\n\nNext paragraph <span>")}
            << QStringLiteral("Use the <div> element\nNext paragraph <span>");
        QTest::newRow("a comment and a script")
            << QStringList{QStringLiteral("<!-- hidden -->\n\nshown <script>x</script>")}
            << QStringLiteral("<!-- hidden -->\nshown <script>x</script>");
    }
    void replyShowsEveryCharacter()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, shown);
        TranslationResultWindow window(capture(300, 200), QRect());
        window.show();
        QPushButton *copy = nullptr;
        // The button is found by its tooltip, so a change to that text makes the QVERIFY below
        // fail although copying still works.
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->toolTip() == QString::fromUtf8("复制译文"))
                copy = button;
        }
        QVERIFY(copy);

        window.startStreamingTranslation(QStringLiteral("src"));
        for (const QString &piece : pieces)
            window.appendTranslationChunk(piece);
        QTRY_VERIFY(!window.isRenderPending());
        QCOMPARE(window.translationEdit()->toPlainText(), shown);
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);

        // The same reply now takes the two other ways in: set whole on the window that has just
        // streamed, where it must replace the old text, and given to the constructor.
        window.setTranslationResult(QStringLiteral("src"), pieces.join(QString()));
        QTRY_VERIFY(!window.isRenderPending());
        QCOMPARE(window.translationEdit()->toPlainText(), shown);

        TranslationResultWindow result(capture(300, 200), QStringLiteral("src"), pieces.join(QString()), QRect());
        // Read without a wait: a text given to the constructor has to be in the document once the
        // window is made.
        QCOMPARE(result.translationEdit()->toPlainText(), shown);
    }

    // Markdown itself still renders: a table, emphasis, a list and code, streamed or whole.
    void markdownStillRenders()
    {
        const QString reply = QStringLiteral("| a | b |\n|---|---|\n| 1 | **2** |\n\n**bold** and *italic* and ~~gone~~\n\n"
                                             "- one\n- two\n\n`x < y`\n\n```\nif (a<b) {}\n```\n");
        TranslationResultWindow window(capture(300, 200), QRect());
        window.show();
        window.startStreamingTranslation(QStringLiteral("src"));
        // Steps of five characters cut through table rows, emphasis marks and the fence, so the
        // markup is often incomplete when a piece arrives.
        for (int i = 0; i < reply.size(); i += 5)
            window.appendTranslationChunk(reply.mid(i, 5));
        QTRY_VERIFY(!window.isRenderPending());
        TranslationResultWindow result(capture(300, 200), QStringLiteral("src"), reply, QRect());
        result.show();
        for (QTextEdit *edit : {window.translationEdit(), result.translationEdit()}) {
            QTextDocument *document = edit->document();
            QTextTable *table = nullptr;
            bool bold = false;
            bool struck = false;
            bool list = false;
            bool code = false;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                // A cursor outside a table gives null, so the search goes on until the first block
                // that lies in one.
                if (!table)
                    table = QTextCursor(block).currentTable();
                list = list || block.textList();
                code = code || (block.blockFormat().nonBreakableLines() && block.text().trimmed() == QStringLiteral("if (a<b) {}"));
                // A fragment is a run of text in one character format. "bold" is therefore found
                // only if the word alone carries the format and the asterisks are gone.
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    bold = bold || (it.fragment().text() == QStringLiteral("bold") && it.fragment().charFormat().fontWeight() >= QFont::Bold);
                    struck = struck || (it.fragment().text() == QStringLiteral("gone") && it.fragment().charFormat().fontStrikeOut());
                }
            }
            QVERIFY(table);
            // The heading row and one body row; the "|---|---|" line only marks the heading and is
            // no row.
            QCOMPARE(table->rows(), 2);
            QCOMPARE(table->columns(), 2);
            QVERIFY(bold);
            QVERIFY(struck);
            QVERIFY(list);
            QVERIFY(code);
            QVERIFY(edit->toPlainText().contains(QStringLiteral("x < y")));
        }
    }

    void retranslation()
    {
        // Made before the click, since the warning is modal and needs someone to answer it. It
        // records a box as "title|text".
        MessageBoxAnswerer answerer;
        TranslationResultWindow window(capture(300, 200), QRect());
        QSignalSpy requests(&window, &TranslationResultWindow::retranslateRequested);
        // A source of spaces only counts as empty: the click brings the warning and no request.
        window.startStreamingTranslation(QStringLiteral("   "));
        window.retranslateButton()->click();
        QTRY_COMPARE(answerer.seen, QStringList{QString::fromUtf8("无法翻译|原文为空，请先输入需要翻译的文本")});
        QCOMPARE(requests.count(), 0);

        window.originalEdit()->setPlainText(QStringLiteral("  edited text \n"));
        window.retranslateButton()->click();
        QCOMPARE(requests.count(), 1);
        // The request carries the text as edited in the pane, without the white space around it,
        // and the target language. originalText() takes over the same trimmed text.
        QCOMPARE(requests[0], (QVariantList{QStringLiteral("edited text"), QString::fromUtf8("中文")}));
        QCOMPARE(window.originalText(), QStringLiteral("edited text"));
        QVERIFY(!window.retranslateButton()->isEnabled());
        QCOMPARE(window.translationEdit()->toPlainText(), QString::fromUtf8("翻译中..."));
        // Only the spy listens to the request, so no answer comes: the button has to be enabled
        // again without one and show its usual sign.
        QTRY_VERIFY(window.retranslateButton()->isEnabled());
        QCOMPARE(window.retranslateButton()->text(), QString::fromUtf8("🔁"));
    }

    void targetLanguage()
    {
        store()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("english")); // no exact match
        store()->setValue(QStringLiteral("translation/style"), QStringLiteral("literal"));
        TranslationResultWindow window(capture(300, 200), QRect());
        QSignalSpy requests(&window, &TranslationResultWindow::retranslateRequested);
        QComboBox *box = window.languageBox();
        QCOMPARE(box->count(), 10);
        // "english" differs from the entry "English" in its case, so the first entry is selected.
        // The stored value stays as it is until the user picks another.
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(window.styleLabel()->text(), QString::fromUtf8("| 直译"));
        window.updateConfigInfo(); // refilling the box asks for nothing
        QCOMPARE(requests.count(), 0);
        QCOMPARE(store()->value(QStringLiteral("translation/targetLanguage"), QString()).toString(),
                 QStringLiteral("english"));

        // An empty source only stores the choice, saved at once.
        box->setCurrentIndex(2);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(store()->value(QStringLiteral("translation/targetLanguage"), QString()).toString(),
                 QString::fromUtf8("日本語"));
        // Reads the file itself, with no wait after the choice: the value in the store alone would
        // not show that it had been written to disk.
        QFile file(store()->configPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QString::fromUtf8("日本語")));

        window.startStreamingTranslation(QStringLiteral("text to translate"));
        box->setCurrentIndex(1);
        // The same change of language asks for a translation now that there is a source text, and
        // the request already names the new language.
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests[0], (QVariantList{QStringLiteral("text to translate"), QStringLiteral("English")}));

        // A new window selects the stored entry.
        TranslationResultWindow again(capture(300, 200), QRect());
        QCOMPARE(again.languageBox()->currentText(), QStringLiteral("English"));
    }

    void analysisLabels()
    {
        TranslationResultWindow window(capture(300, 200), QRect());
        window.show();
        // Labels other than those of a translation switch the window to analysis: the controls for
        // translating go away, the title takes the result label without its brackets, and the
        // third argument is the word shown during progress.
        window.setSectionLabels(QString::fromUtf8("【识别内容】"), QString::fromUtf8("【解读结果】"),
                                QString::fromUtf8("解读中"));
        QVERIFY(!window.isTranslationMode());
        // isHidden() tells that the button itself was hidden, while isVisible() is also false when
        // only a parent is hidden.
        QVERIFY(window.retranslateButton()->isHidden());
        QVERIFY(!window.languageBox()->isVisible());
        QVERIFY(!window.styleLabel()->isVisible());
        QCOMPARE(window.windowTitle(), QString::fromUtf8("解读结果 | ☁️ Skarbo AI"));
        window.appendTranslationChunk(QStringLiteral("ab"));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("解读中... (2字) | ☁️ Skarbo AI"));

        store()->setValue(QStringLiteral("aiServices/useCustomService"), true);
        // Reloaded before the labels are set, so that the title built with them names the custom
        // service.
        AIServiceConfig::instance()->reload();
        window.setSectionLabels(QString::fromUtf8("【原文】"), QString::fromUtf8("【译文】"));
        QVERIFY(window.isTranslationMode());
        QVERIFY(!window.retranslateButton()->isHidden());
        QVERIFY(window.languageBox()->isVisible());
        QCOMPARE(window.windowTitle(), QString::fromUtf8("翻译结果 | 🔧 自定义服务"));
    }

    void windowClosedNeedsPathAndText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("both") << QStringLiteral("/h/a.png") << QStringLiteral("text") << true;
        QTest::newRow("no path") << QString() << QStringLiteral("text") << false;
        QTest::newRow("no text") << QStringLiteral("/h/a.png") << QString() << false;
    }
    void windowClosedNeedsPathAndText()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(bool, emitted);
        // On the heap because closing deletes it; a window on the stack would be destroyed twice.
        // After close() the test uses only the spy.
        auto *window = new TranslationResultWindow(capture(300, 200), QRect());
        QSignalSpy closed(window, &TranslationResultWindow::windowClosed);
        window->startStreamingTranslation(text);
        window->setImagePath(path);
        window->show();
        window->close(); // deleted on close
        QTRY_COMPARE(closed.count(), emitted ? 1 : 0);
        // When no signal is expected, the check above passes at once with a count of 0. The wait
        // and the second check catch a signal that comes late or comes twice.
        QTest::qWait(20);
        QCOMPARE(closed.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(closed[0], (QVariantList{path, text}));
    }

    // Starts from the values of resetWindowKeys(), then follows the toggles both in the window and
    // in the store, where the next window finds them.
    void visibilityDefaultsAndToggles()
    {
        TranslationResultWindow window(capture(1000, 500), QRect());
        window.show();
        QVERIFY(window.isImagePaneVisible());
        QVERIFY(!window.isOriginalSectionVisible());
        QVERIFY(window.isTextPanelVisible());
        QVERIFY(!window.originalEdit()->isVisible());
        QVERIFY(window.translationEdit()->isVisible());
        QVERIFY(window.imageDisplay()->isVisible());

        // Hiding the text column fits the width to the image: 500 x 2 capped at 600.
        window.resize(900, 500);
        // The slot is called by its name, looked up at run time. After a renaming this line still
        // compiles, and only the checks that follow would fail.
        QMetaObject::invokeMethod(&window, "onToggleTextClicked");
        QCOMPARE(window.size(), QSize(600, 500));
        QVERIFY(!window.textSplitter()->isVisible());
        QCOMPARE(store()->value(QStringLiteral("window/translationTextVisible"), true).toBool(), false);
        QMetaObject::invokeMethod(&window, "onToggleTextClicked");
        QCOMPARE(window.width(), 800); // 1080 capped at 800

        QMetaObject::invokeMethod(&window, "onResetLayoutClicked");
        QVERIFY(window.isOriginalSectionVisible());
        QVERIFY(window.originalEdit()->isVisible());
        QCOMPARE(store()->value(QStringLiteral("window/translationOriginalVisible"), false).toBool(), true);
        // Resetting the layout also drops the saved width, so the next window computes its size
        // afresh.
        QCOMPARE(store()->value(QStringLiteral("window/translation/width"), 0).toInt(), -1);
    }

    // A first window (nothing saved) opens no smaller than a saved size is raised to, so its
    // image pane has room.
    void firstWindowStartsAtItsLeastSize()
    {
        TranslationResultWindow window(capture(300, 200), QRect(100, 100, 300, 200));
        window.show();
        // The size is read once the window is on the screen, as showing it may still change what
        // the constructor set.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.width() >= 600 && window.height() >= 280,
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    }

    void restoredSizeAndRatiosAreClamped()
    {
        // The expected size follows the screen of the machine: 1920 x 1080 available gives 1728 x
        // 972. The saved 3000 x 2000 exceeds nine tenths of any screen up to 3333 x 2222.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        store()->setValue(QStringLiteral("window/translation/width"), 3000);
        store()->setValue(QStringLiteral("window/translation/height"), 2000);
        // Below the least share of the left pane, so it has to come back as 0.15.
        store()->setValue(QStringLiteral("window/translation/mainSplitRatio"), 0.05);
        store()->setValue(QStringLiteral("window/translationOriginalVisible"), true);
        TranslationResultWindow window(capture(300, 200), QRect());
        QCOMPARE(window.size(), QSize(int(available.width() * 0.9), int(available.height() * 0.9)));
        window.show();
        // The share of the first pane: sizes of 90 and 510 give 0.15. While there are not two
        // panes with some width the result is -1, which avoids a division by zero and keeps the
        // QTRY check waiting.
        auto ratio = [](const QSplitter *splitter) {
            const QList<int> sizes = splitter->sizes();
            return sizes.size() == 2 && sizes[0] + sizes[1] > 0 ? double(sizes[0]) / (sizes[0] + sizes[1]) : -1.0;
        };
        // Pane sizes are whole pixels, so the share can only come close to 0.15.
        QTRY_VERIFY2(qAbs(ratio(window.mainSplitter()) - 0.15) < 0.01, qPrintable(QString::number(ratio(window.mainSplitter()))));

        // Small saved sizes are raised to 600 x 280.
        store()->setValue(QStringLiteral("window/translation/width"), 100);
        store()->setValue(QStringLiteral("window/translation/height"), 100);
        TranslationResultWindow small(capture(300, 200), QRect());
        QCOMPARE(small.size(), QSize(600, 280));
    }

    void savingTheImage()
    {
        QTemporaryDir dir;
        MessageBoxAnswerer answerer;
        QString chosen;
        // Answers the file dialogs of all the saves below. `chosen` is captured by reference, so a
        // new path assigned before a save is the one typed into its dialog.
        answerer.setOtherModalHandler([&chosen](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Typed into the name field: selectFile leaves a focused field as it is.
                if (auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    nameEdit->setText(chosen);
                else
                    dialog->selectFile(chosen);
                // Queued, so the dialog closes only after this handler has returned. Called by
                // name because accept() is protected in QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        store()->setValue(QStringLiteral("image/defaultQuality"), 40);
        const QPixmap pixmap = capture(320, 160);
        TranslationResultWindow window(pixmap, QRect());
        window.resize(900, 500);
        window.show();
        OcrTextLine line;
        line.text = QStringLiteral("dark");
        // Covers just the dark rectangle of the 320 x 160 capture: 320 / 2 = 160 by 160 / 4 = 40.
        line.boundingBox = QRect(10, 10, 160, 40);
        line.translatedText = QStringLiteral("LIGHT");
        window.setTranslationOverlays({line});
        QVERIFY(!window.imageDisplay()->isTranslationOverlayVisible()); // off until the user turns it on

        // With the overlays hidden the capture is saved as it is.
        chosen = dir.filePath(QStringLiteral("plain.png"));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        QTRY_VERIFY(QFileInfo::exists(chosen));
        // PNG keeps the pixels exactly, so the images can be compared for equality. Both are
        // brought to one format first, as QImage counts images of different formats as different.
        QCOMPARE(QImage(chosen).convertToFormat(QImage::Format_RGB32), pixmap.toImage().convertToFormat(QImage::Format_RGB32));

        QMetaObject::invokeMethod(&window, "onToggleTranslationOverlayClicked");
        QVERIFY(window.imageDisplay()->isTranslationOverlayVisible());
        QCOMPARE(store()->value(QStringLiteral("window/translationOverlayVisible"), false).toBool(), true);
        chosen = dir.filePath(QStringLiteral("overlay.png"));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        QTRY_VERIFY(QFileInfo::exists(chosen));
        const QImage saved = QImage(chosen).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved, window.imageDisplay()->renderTranslatedPixmap().toImage().convertToFormat(QImage::Format_RGB32));
        // Equality with the rendered pixmap alone would also hold if the overlay drew nothing; the
        // difference from the capture shows that it did.
        QVERIFY(saved != pixmap.toImage().convertToFormat(QImage::Format_RGB32));

        // A suffix in capitals still picks JPEG, at the configured quality.
        chosen = dir.filePath(QStringLiteral("upper.JPG"));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        QTRY_VERIFY(QFileInfo::exists(chosen));
        // JPEG does not keep the pixels exactly, so only the format of the written file is
        // checked.
        QCOMPARE(QImageReader(chosen).format(), QByteArray("jpeg"));

        // A dot inside the name does not name a format: the name keeps it and gets ".png".
        chosen = dir.filePath(QStringLiteral("report.final"));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        QTRY_VERIFY(QFileInfo::exists(chosen + QStringLiteral(".png")));
        QCOMPARE(QImageReader(chosen + QStringLiteral(".png")).format(), QByteArray("png"));
        // The name without the suffix must not exist as well, or the capture would have been
        // written under both.
        QVERIFY(!QFileInfo::exists(chosen));

        // A folder that does not exist: the warning, and no file.
        chosen = dir.filePath(QStringLiteral("missing/x.png"));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        // The list holds this one message, so none of the saves before it brought up a message
        // box.
        QTRY_COMPARE(answerer.seen, QStringList{QString::fromUtf8("保存失败|无法保存图片")});
        QVERIFY(!QFileInfo::exists(chosen));
    }
};

// The include below brings in the meta-object code that moc makes for the class above. A Q_OBJECT
// class declared in a .cpp file needs it there, or the program does not link.
SKARBO_TEST_MAIN(TranslationResultWindowTest)
#include "test_translation_result_window.moc"
