// The OCR result window: HTML rows from lines and their dark colours, row links that mark
// the image, mapping of line boxes to the shown pixmap, the clipboard and the hand-over on
// close, and what the window remembers of its size, split, panes and position.

#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "ocr/OcrResultWindow.h"
#include "support/DialogAnswerer.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace {

// Builds one recognised line. Left at 0, the source sizes say nothing about the size of the image
// the box was measured in; tests of the mapping pass them.
OcrTextLine line(const QString &text, const QRect &box, int sourceW = 0, int sourceH = 0)
{
    OcrTextLine l;
    l.text = text;
    l.boundingBox = box;
    l.sourceWidth = sourceW;
    l.sourceHeight = sourceH;
    return l;
}

// A new QPixmap of a given size holds undefined pixels until it is filled, so the colour makes the
// image the same on each run.
QPixmap pixmapOf(int w, int h)
{
    QPixmap p(w, h);
    p.fill(QColor(200, 220, 240));
    return p;
}

// The one instance shared by the tests and the windows under test: a test writes a key here to set
// up a window, and reads back here what the window stored.
JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Every window-layout key back to "nothing remembered".
void forgetLayout()
{
    for (const char *key : {"window/ocr/width", "window/ocr/height", "window/ocr/splitRatio", "window/ocrPosition/x",
                            "window/ocrPosition/y"})
        config()->setValue(QLatin1String(key), -1);
    config()->setValue(QStringLiteral("window/ocr/userResized"), false);
    config()->setValue(QStringLiteral("window/ocrImageVisible"), true);
    config()->setValue(QStringLiteral("window/ocrTextVisible"), true);
    config()->setValue(QStringLiteral("window/ocrShowHtml"), false);
}

} // namespace

// Most of these tests build a window over a plain pixmap, feed it a result and sometimes lines,
// and then read its state, the clipboard or the configuration. Slots are invoked by name through
// the meta-object; the call is direct within one thread, so its effects can be checked on the next
// line. Only what the window does later, such as closing itself after a copy, is waited for with
// QTRY_VERIFY.
class TestOcrResultWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Windows write their size,
    // panes and position into the shared configuration, so without this reset the outcome of a
    // test would depend on those that ran earlier.
    void init() { forgetLayout(); }

    void htmlRowsFromLines()
    {
        // Tops 100, 104, 130 with median height 20: tolerance 8; the right line of the first
        // row comes first in the list.
        const QList<OcrTextLine> lines = {line("right <b>&", QRect(300, 104, 120, 20)),
                                          line("left", QRect(10, 100, 80, 20)), line("next", QRect(12, 130, 60, 22))};
        const QString html = OcrResultWindow::buildHtmlFromLines(lines);
        const QString header = QStringLiteral(
            "<!DOCTYPE HTML>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n<body>\n<table border=\"0\" "
            "cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">\n<tr bgcolor=\"#4CAF50\">\n    \n</tr>\n");
        QCOMPARE(header.size(), 166);
        QVERIFY(html.startsWith(header));
        QVERIFY(html.endsWith(QStringLiteral("</table>\n</body>\n</html>")));
        // One link per row: 104 is 4 below 100 and within the tolerance, while 130 is far outside
        // it. In the first link the height is 20, the height of a single line, not the 24 that a
        // union of tops and bottoms from 100 to 124 would give.
        QCOMPARE(html.count(QStringLiteral("<a href=\"hl:")), 2);
        // Row 1 starts at the left line and reaches the right line's end (300 + 120 - 10).
        QVERIFY(html.contains(QStringLiteral("<tr bgcolor=\"#f9f9f9\" style=\"border-left:1px solid #4CAF50;\">\n"
                                             "<td width=\"60\" valign=\"top\"><a href=\"hl:10,100,410,20\" "
                                             "style=\"color:#666; text-decoration:none; cursor:pointer;\">行 1</a></td>\n")));
        QVERIFY(html.contains(QStringLiteral("<tr bgcolor=\"#ffffff\"")));
        QVERIFY(html.contains(QStringLiteral("hl:12,130,60,22")));
        const QString span = QStringLiteral(
            "<span style=\"background-color:#e8f5e9; border:1px solid #a5d6a7; padding:2px 5px;\">%1</span>");
        // The cells follow the x positions, not the list, which names the right line first. The
        // recognised text has to be escaped, or its "<b>" would be taken as markup by the text
        // browser.
        QVERIFY(html.contains(span.arg(QStringLiteral("left")) + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                              span.arg(QStringLiteral("right &lt;b&gt;&amp;")) + QStringLiteral("</td>")));

        // Without any positive height the tolerance is 15: tops 0 and 14 share a row.
        const QString flat = OcrResultWindow::buildHtmlFromLines(
            {line("a", QRect(0, 0, 10, 0)), line("b", QRect(20, 14, 10, 0)), line("c", QRect(0, 30, 10, 0))});
        // The line at 30 begins a second row whichever top it is measured from: it is 30 below the
        // first and 16 below the second, both over 15.
        QCOMPARE(flat.count(QStringLiteral("<a href=\"hl:")), 2);
        QCOMPARE(OcrResultWindow::buildHtmlFromLines({}), QString());
    }

    void darkThemeColours()
    {
        const QString html = QStringLiteral("<tr bgcolor=\"#4CAF50\"><td style=\"color:#000000\">x</td>"
                                            "<td style=\"color: #333\">y</td><span style=\"background-color:#e8f5e9; "
                                            "border:1px solid #a5d6a7\">z</span><tr bgcolor=\"#f9f9f9\">");
        // The light theme must hand back the very same string, so the stored HTML can go through
        // this function whichever theme is in use.
        QCOMPARE(OcrResultWindow::adaptHtmlToTheme(html, false), html);
        const QString dark = OcrResultWindow::adaptHtmlToTheme(html, true);
        QVERIFY(dark.contains(QStringLiteral("style=\"color:#eef2f7\"")));
        QVERIFY(dark.contains(QStringLiteral("color: #eef2f7")));
        // A span that sets a background but no text colour is given one in front of it; otherwise
        // its text would keep a colour meant for a light background. The green header row below is
        // the one background that stays.
        QVERIFY(dark.contains(QStringLiteral("style=\"color:#eef2f7; background-color:#1b301d; border:1px solid #2e5c33")));
        QVERIFY(dark.contains(QStringLiteral("bgcolor=\"#1e1e1e\"")));
        QVERIFY(dark.contains(QStringLiteral("bgcolor=\"#4CAF50\"")));
        // This remnant would appear if a rule for the short colour #000 also matched the first
        // half of #000000 and left three zeros behind. The whole six-digit value has to be
        // replaced at once.
        QVERIFY(!dark.contains(QStringLiteral("#eef2f7000")));
    }

    void linesMappedToThePixmap()
    {
        auto *window = new OcrResultWindow(pixmapOf(2000, 1000), QRect(10, 10, 300, 150));
        window->setOcrResult(QStringLiteral("one\ntwo\nthree\nfour"));
        QList<OcrTextLine> lines;
        for (int i = 0; i < 4; ++i)
            lines << line(QStringLiteral("l%1").arg(i), QRect(100 * i, 50 * i + 10, 90, 21), 1000, 500);
        window->setOcrLines(lines);
        const QList<OcrTextLine> mapped = window->ocrLines();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(mapped[i].boundingBox, QRect(200 * i, 100 * i + 20 - 1, 180, 42 + 2));
        // The row links carry the mapped boxes, not the recognised ones, since a click hands these
        // coordinates to the image pane as they are.
        QVERIFY(window->ocrHtml().contains(QStringLiteral("hl:0,19,180,44")));

        // The recognised size given with the result wins over the lines' own; equal to the
        // pixmap, nothing is scaled but the boxes still grow by a pixel up and down.
        window->setOcrResult(QStringLiteral("x"), QString(), 2000, 1000);
        window->setOcrLines({line("x", QRect(5, 5, 50, 20), 1000, 500)});
        QCOMPARE(window->ocrLines().first().boundingBox, QRect(5, 4, 50, 22));
        delete window;
    }

    void rowLinksMarkTheImage()
    {
        OcrResultWindow window(pixmapOf(400, 200), QRect(10, 10, 400, 200));
        window.setOcrResult(QStringLiteral("row"));
        const auto click = [&](const char *url) {
            QMetaObject::invokeMethod(&window, "onHighlightClicked", Q_ARG(QUrl, QUrl(QString::fromLatin1(url))));
        };
        click("hl:12,30,100,20");
        QCOMPARE(window.highlightRect(), QRect(12, 30, 100, 20));
        QCOMPARE(window.imageDisplay()->highlightRect(), QRect(12, 30, 100, 20));
        click("hl:12,30,100,20"); // the same row again removes the mark
        QVERIFY(window.highlightRect().isNull());
        QVERIFY(window.imageDisplay()->highlightRect().isNull());

        click("hl:1,2,3,4");
        // The expected warning has to be announced before the click that causes it. Qt Test also
        // fails the test if an announced message does not arrive, so this checks the warning as
        // well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid highlight URL format"));
        click("hl:1,2,3");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to parse coordinates"));
        click("hl:a,2,3,4");
        click("https://example.com");
        // Three numbers, a letter among the numbers and a link of another scheme each leave the
        // earlier mark as it was; the last one does so without a warning being expected.
        QCOMPARE(window.highlightRect(), QRect(1, 2, 3, 4));
        // The window lives on the stack, so a close must not make Qt delete it.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
    }

    void resultOnClipboardAndHandedOverOnClose()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QPointer<OcrResultWindow> window = new OcrResultWindow(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        // The window stays hidden until it has a result, which is what setOcrResult below brings.
        QVERIFY(!window->isVisible());
        QSignalSpy closed(window.data(), &OcrResultWindow::windowClosed);
        window->setOcrResult(QStringLiteral("Hello\nWorld"));
        window->setServiceSource(QStringLiteral("💻 本地OCR"));
        window->setImagePath(QStringLiteral("/tmp/capture.png"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("OCR 识别结果 | 💻 本地OCR"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello\nWorld"));

        // The copy button copies the user's corrections; the index gets the recognised text.
        window->textEdit()->setPlainText(QStringLiteral("Hello\nWorld!"));
        QMetaObject::invokeMethod(window, "onCopyClicked");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello\nWorld!"));
        QTRY_VERIFY(window.isNull()); // closes itself 400 ms later and is deleted
        // The spy keeps its records after the window has gone. A count of one shows that the close
        // and the deletion after it hand the result over once between them.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).toString(), QStringLiteral("/tmp/capture.png"));
        QCOMPARE(closed.first().at(1).toString(), QStringLiteral("Hello\nWorld"));
    }

    // "保存图片": a dotted name keeps all of itself and gets the chosen filter's suffix; a file
    // at that name is asked about, and "no" shows the dialog again.
    void savedImageKeepsADottedName()
    {
        using skarbo::test::DialogAnswerer;
        // A failing QCOMPARE returns from the test at once. The guard still runs then and
        // withdraws answers that were not used, so they cannot be given to a dialog of a later
        // test.
        const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
        QTemporaryDir dir;
        OcrResultWindow window(pixmapOf(60, 30), QRect(0, 0, 60, 30));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        // The answer is arranged first because the slot returns only after the dialog has been
        // dealt with, leaving no chance to answer it from here.
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("scan v1.2")));
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        const QString saved = dir.filePath(QStringLiteral("scan v1.2.png"));
        QCOMPARE(QImageReader(saved).format(), QByteArray("png"));
        QCOMPARE(QImage(saved).size(), QSize(60, 30));

        const QByteArray before = [&] {
            QFile f(saved);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        skarbo::test::SeenDialog box, again;
        // The answers are nested in the order the dialogs appear: the file dialog takes the used
        // name, the message box is answered with its "choose another name" button, and the second
        // file dialog ends the save without a name. Each answer is set up from the callback of the
        // one before it.
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("scan v1.2")), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("另选文件名"), &box, false,
                                             [&] { DialogAnswerer::answerFileDialog(QString(), &again); });
        });
        QMetaObject::invokeMethod(&window, "onSaveImageClicked");
        QCOMPARE(box.title, QStringLiteral("确认替换"));
        QVERIFY(again.shown);
        // The dialog comes back with the full name, suffix included, rather than the name as it
        // was typed.
        QCOMPARE(again.proposedPath, saved);
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // Hidden files are listed too, so a temporary file left behind by the refused save would
        // be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("scan v1.2.png")});
    }

    // The window opens with the focus in its text pane: Ctrl+C there without a selection does
    // what the copy button does; with a selection the pane copies just that.
    void copyKeyInTheTextPane_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("select");
        QTest::newRow("plain, nothing selected") << false << false;
        QTest::newRow("plain, a selection") << false << true;
        QTest::newRow("html, nothing selected") << true << false;
        QTest::newRow("html, a selection") << true << true;
    }

    void copyKeyInTheTextPane()
    {
        QFETCH(bool, html);
        QFETCH(bool, select);
        config()->setValue(QStringLiteral("window/ocrShowHtml"), html);
        QPointer<OcrResultWindow> window = new OcrResultWindow(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        window->setOcrResult(QStringLiteral("Hello\nWorld"));
        // The setting alone does not bring up the HTML pane: it needs HTML, which the window
        // builds from the lines.
        if (html)
            window->setOcrLines({line("Hello", QRect(10, 10, 80, 20), 300, 120),
                                 line("World", QRect(10, 40, 80, 20), 300, 120)});
        QTextEdit *pane = html ? window->textBrowser() : window->textEdit();
        QVERIFY(pane->isVisibleTo(window));
        if (select)
            pane->setTextCursor(pane->document()->find(QStringLiteral("World")));
        // setOcrResult has already copied the whole text. Without this overwrite the cases with no
        // selection would pass even if the key did nothing.
        QApplication::clipboard()->setText(QStringLiteral("before"));

        QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
        if (select) {
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("World"));
            // With a selection the window must not start its own copy and close: it is still
            // there, its buttons are enabled, and the test has to delete it.
            const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
            QVERIFY(std::all_of(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isEnabled(); }));
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
        } else {
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello\nWorld"));
            QTRY_VERIFY(window.isNull()); // closed like the copy button closes it
        }
    }

    // The emoji buttons, the "H" and the text panes are read aloud by their words.
    void everyControlHasASpokenName()
    {
        OcrResultWindow window(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setOcrResult(QStringLiteral("alpha"));
        window.setOcrLines({line("alpha", QRect(10, 10, 80, 20), 300, 120)});
        const QStringList unnamed = skarbo::test::unnamedControls(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        // The names are compared as a whole list in order, so adding, removing or moving a button
        // means changing this list too.
        QCOMPARE(skarbo::test::spokenButtonNames(&window), QStringList({QStringLiteral("显示图片区域"), QStringLiteral("复制文本到剪贴板"),
                                     QStringLiteral("切换到HTML（保留格式）"), QStringLiteral("窗口置顶/取消置顶"),
                                     QStringLiteral("保存图片到本地")}));
    }

    void nothingHandedOverWithoutTextOrPath()
    {
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        // Each window lacks one of the two things a hand-over needs: this one has a path but an
        // empty text, the viewer below has text but no path.
        auto *empty = new OcrResultWindow(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        QSignalSpy emptyClosed(empty, &OcrResultWindow::windowClosed);
        empty->setOcrResult(QString());
        empty->setImagePath(QStringLiteral("/tmp/capture.png"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        delete empty;
        QCOMPARE(emptyClosed.count(), 0);

        // The image viewer's window (result mode) never gets a path: nothing is indexed.
        auto *viewer = new OcrResultWindow(pixmapOf(300, 120), QStringLiteral("text"), QRect());
        QVERIFY(viewer->isVisible());
        QSignalSpy viewerClosed(viewer, &OcrResultWindow::windowClosed);
        delete viewer;
        QCOMPARE(viewerClosed.count(), 0);
    }

    void contentSize_data()
    {
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QSize>("expected");
        // A 100 x 40 image is tripled to 300 x 120 (+25); a short text keeps 250 wide, one line 120 high.
        QTest::newRow("small image, one line") << QSize(100, 40) << "ab" << QString() << QSize(300 + 250 + 10, 145);
        // The text stays "ab" in this row, so the height can only come from counting the row links
        // in the HTML.
        QString rows;
        for (int i = 0; i < 30; ++i)
            rows += QStringLiteral("<a href=\"hl:0,%1,10,10\">").arg(i);
        // Thirty HTML rows count as 25: 30 x 25 + 80.
        QTest::newRow("30 html rows") << QSize(100, 40) << "ab" << rows << QSize(560, 830);
        // A tall image is fitted into what the text leaves, 1372 x 795: halved to 500 x 795.
        QTest::newRow("tall image") << QSize(1000, 1590) << "ab" << QString() << QSize(500 + 250 + 10, 795 + 25);
    }

    void contentSize()
    {
        QFETCH(QSize, pixmap);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QSize, expected);
        OcrResultWindow window(pixmapOf(pixmap.width(), pixmap.height()), QRect(10, 10, 100, 40));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setOcrResult(text, html);
        // The available size is passed in, so the expected sizes hold on any screen.
        QCOMPARE(window.calculateContentSize(QSize(1920, 1040)), expected);
    }

    void layoutRemembered()
    {
        // Closing stores the size and whether the user resized; not a position the user
        // never chose.
        auto *first = new OcrResultWindow(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        first->setOcrResult(QStringLiteral("some text"));
        first->resize(first->width() + 40, 700);
        first->close();
        QCOMPARE(config()->value(QStringLiteral("window/ocr/height"), 0).toInt(), 700);
        QCOMPARE(config()->value(QStringLiteral("window/ocr/userResized"), false).toBool(), true);
        QCOMPARE(config()->value(QStringLiteral("window/ocrPosition/x"), 0).toInt(), -1);
        // A second manager on the same directory reads the file afresh, which shows that closing
        // wrote the values to disk and not just to the shared instance.
        JsonConfigManager reread(QFileInfo(config()->configPath()).path());
        QCOMPARE(reread.value(QStringLiteral("window/ocr/height"), 0).toInt(), 700);

        // The next window keeps its own width but the user's larger height.
        auto *second = new OcrResultWindow(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        second->setOcrResult(QStringLiteral("some text"));
        const QSize optimal = second->calculateContentSize(QGuiApplication::primaryScreen()->availableGeometry().size());
        QCOMPARE(second->size(), QSize(optimal.width(), std::max(optimal.height(), 700)));

        // A stored split ratio divides the splitter (the smart split would give 300 : 250).
        config()->setValue(QStringLiteral("window/ocr/splitRatio"), 0.6);
        // Giving the result again makes the window lay itself out anew, and that is when it picks
        // up the ratio just stored.
        second->setOcrResult(QStringLiteral("some text"));
        const int splitWidth = second->splitter()->width();
        QVERIFY(qAbs(second->splitter()->sizes().first() - int(splitWidth * 0.6)) <= 1); // less the handle

        // A move by the user is remembered at close.
        second->move(second->pos() + QPoint(30, 20));
        // The position is read back instead of computed, because the window system may not put the
        // window exactly where it was asked to.
        const QPoint moved = second->pos();
        second->close();
        QCOMPARE(config()->value(QStringLiteral("window/ocrPosition/x"), 0).toInt(), moved.x());
        QCOMPARE(config()->value(QStringLiteral("window/ocrPosition/y"), 0).toInt(), moved.y());
    }

    void panesAndReset()
    {
        // Both panes stored as hidden: the text pane comes back.
        config()->setValue(QStringLiteral("window/ocrImageVisible"), false);
        config()->setValue(QStringLiteral("window/ocrTextVisible"), false);
        OcrResultWindow window(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setOcrResult(QStringLiteral("text"));
        QVERIFY(window.isTextPaneVisible());
        QVERIFY(!window.isImagePaneVisible());

        // These values are planted so that the reset has something to clear; init left both at
        // their defaults.
        config()->setValue(QStringLiteral("window/ocr/splitRatio"), 0.4);
        config()->setValue(QStringLiteral("window/ocr/userResized"), true);
        QMetaObject::invokeMethod(&window, "onResetLayoutClicked");
        QVERIFY(window.isImagePaneVisible());
        JsonConfigManager saved(QFileInfo(config()->configPath()).path());
        QCOMPARE(saved.value(QStringLiteral("window/ocrImageVisible"), false).toBool(), true);
        QCOMPARE(saved.value(QStringLiteral("window/ocrTextVisible"), false).toBool(), true);
        // In these reads the fallback differs from the expected value, so a key missing from the
        // file fails the test instead of passing by its default.
        QCOMPARE(saved.value(QStringLiteral("window/ocr/splitRatio"), 0).toDouble(), -1.0);
        QCOMPARE(saved.value(QStringLiteral("window/ocr/width"), 0).toInt(), -1);
        QCOMPARE(saved.value(QStringLiteral("window/ocr/userResized"), true).toBool(), false);
    }

    void htmlViewFollowsTheSetting()
    {
        config()->setValue(QStringLiteral("window/ocrShowHtml"), true);
        OcrResultWindow window(pixmapOf(300, 120), QRect(50, 50, 300, 120));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setOcrResult(QStringLiteral("alpha"));
        QVERIFY(!window.isShowingHtml()); // no HTML yet
        window.setOcrLines({line("alpha", QRect(10, 10, 80, 20), 300, 120)});
        QVERIFY(window.isShowingHtml());
        QVERIFY(window.textBrowser()->isVisibleTo(&window));
        QVERIFY(!window.textEdit()->isVisibleTo(&window));
        // One toggle both changes the view and saves the choice at once: the file is read below
        // while the window is still open.
        QMetaObject::invokeMethod(&window, "onToggleViewClicked");
        QVERIFY(!window.isShowingHtml());
        JsonConfigManager saved(QFileInfo(config()->configPath()).path());
        QCOMPARE(saved.value(QStringLiteral("window/ocrShowHtml"), true).toBool(), false);
    }
};

// The class is declared in a source file, so the moc output included below has to be compiled with
// it; without that the code behind Q_OBJECT would be missing at link time.
SKARBO_TEST_MAIN(TestOcrResultWindow)
#include "test_ocr_result_window.moc"
