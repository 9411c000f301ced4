// The table result window: the table built from Baidu's reply with its spans, header and
// footer, dark colours, the error sentences, the hand-over on close, the remembered layout,
// and a copy read back by another process as HTML and as text.

#include "config/JsonConfigManager.h"
#include "ocr/TableResultWindow.h"
#include "support/OpenboxSession.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"
#include "ui/theme/ThemeManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// All tests and the windows they open share this one instance, so a value set by one test stays
// until something overwrites it.
JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Puts the stored layout back to "nothing remembered": -1 is the value the window's own reset
// stores, and a window opened on it comes up at 1000 x 650. Without this call a size or place
// stored by one test would shape the next test's window.
void forgetLayout()
{
    for (const char *key : {"window/tableResult/width", "window/tableResult/height", "window/tableResult/splitRatio",
                            "window/tableResult/x", "window/tableResult/y"})
        config()->setValue(QLatin1String(key), -1);
    // Visibility is a bool, so -1 can't stand for its default. Left at false by
    // hiddenImageNarrowsTheWindow, it would open later windows narrowed and with an image pane of
    // width 0.
    config()->setValue(QStringLiteral("window/tableResult/imageVisible"), true);
}

QPixmap capture()
{
    QPixmap p(320, 180);
    p.fill(QColor(230, 240, 250));
    return p;
}

// Ends are exclusive, so a span is end minus start: rows 0 to 2 give rowspan 2, and columns 1 to 3
// give colspan 2.
QJsonObject bodyCell(int rowStart, int rowEnd, int colStart, int colEnd, const QString &words)
{
    return QJsonObject{{"row_start", rowStart}, {"row_end", rowEnd}, {"col_start", colStart},
                       {"col_end", colEnd},     {"words", words}};
}

// Three columns, three rows: "Name" spans two rows, "Total" spans two columns.
QJsonObject fixture()
{
    // The second row has only two cells, because "Name" already covers its first column. "a\nb"
    // and "<b>&" are there to show that a line break becomes <br> and that markup characters are
    // escaped.
    const QJsonArray body{bodyCell(0, 2, 0, 1, "Name"), bodyCell(0, 1, 1, 2, "Q1"),   bodyCell(0, 1, 2, 3, "Q2"),
                          bodyCell(1, 2, 1, 2, "a\nb"), bodyCell(1, 2, 2, 3, "<b>&"), bodyCell(2, 3, 0, 1, "Sum"),
                          bodyCell(2, 3, 1, 3, "Total")};
    // The first header names no columns and has to take the full width of three; the second is
    // empty but covers columns 0 to 2, so it must still appear, as a blank cell with colspan 2.
    const QJsonArray header{QJsonObject{{"words", "Report"}}, QJsonObject{{"words", ""}, {"col_start", 0}, {"col_end", 2}}};
    const QJsonArray footer{QJsonObject{{"words", "note"}}};
    const QJsonObject table{{"body", body}, {"header", header}, {"footer", footer}};
    return QJsonObject{{"tables_result", QJsonArray{table}}};
}

// Each table row as the list of its cells' span attributes and content.
QList<QStringList> rowsOf(const QString &html)
{
    QList<QStringList> rows;
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // Unlike the row pattern, the dot here does not match a line break, so a cell with a raw
    // newline in its content drops out of the list and the comparison fails. Spans are accepted
    // only after the style attribute.
    static const QRegularExpression cellPattern(QStringLiteral("<td style=\"[^\"]*\"((?: \\w+=\"\\d+\")*)>(.*?)</td>"));
    auto rowIt = rowPattern.globalMatch(html);
    while (rowIt.hasNext()) {
        QStringList cells;
        auto cellIt = cellPattern.globalMatch(rowIt.next().captured(1));
        while (cellIt.hasNext()) {
            const auto m = cellIt.next();
            // A cell with rowspan="2" and the word Name becomes rowspan="2"|Name; one without
            // spans starts with the bar. Trimming removes the blank captured before the first
            // attribute.
            cells << (m.captured(1).trimmed() + QLatin1Char('|') + m.captured(2));
        }
        rows << cells;
    }
    return rows;
}

// Asks for one clipboard format through a separate process, so the data really crosses the X
// server instead of coming from Qt's own copy. An empty result means that xclip did not finish in
// time or could not be started.
QByteArray readClipboard(const QString &target)
{
    QProcess xclip;
    // Set up before the start, so that the signal can't be missed even when xclip ends quickly.
    QSignalSpy finished(&xclip, &QProcess::finished);
    // This process owns the clipboard: keep serving it while xclip reads.
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          target, QStringLiteral("-o")});
    // The spy's wait runs an event loop, in which Qt answers xclip's request for the data. A
    // blocking wait on the process would leave that request unanswered and run into the timeout.
    if (!finished.wait(10000))
        return QByteArray();
    return xclip.readAllStandardOutput();
}

} // namespace

// QtTest runs each private slot as a test, once per row where a matching _data slot exists. The
// stored layout is read when a window is built or shown, so tests write their settings before they
// construct it.
class TestTableResultWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and also before every data row, so rows of one
    // table don't see each other's settings.
    void init()
    {
        forgetLayout();
        ThemeManager::instance()->setTheme(ThemeManager::Light);
    }

    void tableFromReply()
    {
        const QString html = TableResultWindow::buildTableHtml(fixture());
        const QList<QStringList> rows = rowsOf(html);
        // The order is part of the check: header rows first, then the body, then the footer. A
        // body cell covering one row and one column carries no span attribute at all.
        const QList<QStringList> expected{
            {"colspan=\"3\"|Report"},                                // header without columns: whole width
            {"colspan=\"2\"|&nbsp;"},                                // empty header with two columns
            {"rowspan=\"2\"|Name", "|Q1", "|Q2"},
            {"|a<br>b", "|&lt;b&gt;&amp;"},                          // covered first column, words as text
            {"|Sum", "colspan=\"2\"|Total"},
            {"colspan=\"3\"|note"},
        };
        QCOMPARE(rows, expected);
        QVERIFY(html.startsWith(QStringLiteral("\n<!DOCTYPE html>\n")));
        QVERIFY(html.endsWith(QStringLiteral("</table>\n</body>\n</html>")));
        // Row styles: first row bold and centred, second centred, the rest left.
        QVERIFY(html.contains(QStringLiteral("background-color: #e6f3ff !important; color: #2c3e50 !important; "
                                             "font-weight: bold; text-align: center;\" rowspan=\"2\">Name")));
        // "Sum" is in the third body row, the first one that gets the plain left-aligned style.
        QVERIFY(html.contains(QStringLiteral("text-align: left;\">Sum")));

        // A footer keeps its colspan on a one-column table too.
        const QJsonObject single{{"body", QJsonArray{bodyCell(0, 1, 0, 1, "x")}},
                                 {"footer", QJsonArray{QJsonObject{{"words", "f"}}}}};
        // A body cell of width one has no colspan, but the footer writes colspan="1" even when the
        // table has a single column.
        QVERIFY(TableResultWindow::buildTableHtml({{"tables_result", QJsonArray{single}}})
                    .contains(QStringLiteral("colspan=\"1\">f</td>")));
    }

    // The three ways a reply can lack a table: the key is missing, the list is empty, or a table
    // is there without cells. Each must give empty HTML and the same sentence in the window.
    void repliesWithoutTable_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no tables_result") << QByteArray(R"({"log_id":1})");
        QTest::newRow("empty tables_result") << QByteArray(R"({"tables_result":[]})");
        QTest::newRow("empty body") << QByteArray(R"({"tables_result":[{"body":[]}]})");
    }
    void repliesWithoutTable()
    {
        QFETCH(QByteArray, reply);
        const QJsonObject object = QJsonDocument::fromJson(reply).object();
        QCOMPARE(TableResultWindow::buildTableHtml(object), QString());

        TableResultWindow window(capture(), QRect());
        window.setTableData(object);
        QVERIFY(window.textBrowser()->toPlainText().contains(QStringLiteral("未能识别到表格内容，请确保图片中包含清晰的表格")));
        // With no table there is nothing to copy, and the empty text below means there is nothing
        // to hand over either.
        QVERIFY(!window.copyButton()->isEnabled());
        QCOMPARE(window.tableText(), QString());
    }

    void darkColours()
    {
        const QString light = TableResultWindow::buildTableHtml(fixture());
        // For the light theme the HTML must come back unchanged, character for character.
        QCOMPARE(TableResultWindow::adaptTableHtmlForTheme(light, false), light);
        const QString dark = TableResultWindow::adaptTableHtmlForTheme(light, true);
        // The search is case-sensitive. White in small letters is looked for only as a background,
        // because the dark header row keeps #ffffff as its text colour, as checked further down.
        for (const char *gone : {"#FFFFFF", "background-color: #ffffff", "#2c3e50", "#ddd", "#e6f3ff", "#f0f8ff",
                                 "#4a6fa5", "#f9f9f9"})
            QVERIFY2(!dark.contains(QLatin1String(gone)), gone);
        QVERIFY(dark.contains(QStringLiteral("style=\"color:#eef2f7; padding: 8px; border: 1px solid #3d3d3d; "
                                             "background-color: #263545")));
        QVERIFY(dark.contains(QStringLiteral("background-color: #2d4a7a !important; color: #ffffff")));
        QVERIFY(dark.contains(QStringLiteral("background-color: #252526")));
    }

    void errorSentences_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        const QString url = QStringLiteral("服务请求失败，请检查 URL 配置是否正确");
        const QString auth = QStringLiteral("认证失败，请检查 API Key、Secret Key 或 Token URL 配置");
        const QString noTable = QStringLiteral("未能识别到表格内容，请确保图片中包含清晰的表格");
        QTest::newRow("status") << "表格 OCR 请求失败，状态码：202" << url;
        QTest::newRow("status code any case") << "Server said STATUS Code 500" << url;
        // The words are matched inside a longer message, so whatever the service adds after them
        // doesn't change the sentence shown.
        QTest::newRow("token") << "获取 Access Token 失败：unknown client" << auth;
        QTest::newRow("network error") << "网络错误：Connection refused" << "网络连接失败，请检查网络或 URL 配置";
        QTest::newRow("timeout") << "Request Timeout" << "请求超时，请检查网络连接后重试";
        QTest::newRow("network") << "Network unreachable" << "网络连接失败，请检查网络后重试";
        QTest::newRow("json") << "JSON 解析错误: illegal value" << noTable;
        // No rule applies to this message, so it must reach the user word for word.
        QTest::newRow("quota unchanged") << "今日免费额度已用完，明日重置" << "今日免费额度已用完，明日重置";
        // Were the message inserted as markup, the tag would turn into an image and be missing
        // from the page's plain text; finding it there shows that it was escaped.
        QTest::newRow("markup shown as text") << "<img src=x>坏了" << "<img src=x>坏了";
    }
    void errorSentences()
    {
        QFETCH(QString, error);
        QFETCH(QString, shown);
        QCOMPARE(TableResultWindow::friendlyErrorText(error), shown);
        TableResultWindow window(capture(), QRect());
        window.setError(error);
        const QString page = window.textBrowser()->toPlainText();
        QVERIFY(page.contains(QStringLiteral("表格识别失败")));
        QVERIFY2(page.contains(shown), qPrintable(page));
        // The window is never shown here, so isVisible() would be false; this asks whether the
        // browser would appear once the window does.
        QVERIFY(window.textBrowser()->isVisibleTo(&window));
    }

    void handsTableTextOverOnClose()
    {
        QStringList handed;
        {
            // Created on the heap because closing the window deletes it; the guard below turns
            // null when that has happened.
            auto *window = new TableResultWindow(capture(), QRect(100, 100, 320, 180));
            connect(window, &TableResultWindow::windowClosed, this,
                    [&handed](const QString &path, const QString &text) { handed << path << text; });
            window->setImagePath(QStringLiteral("/history/shot.png"));
            window->setTableData(fixture());
            QVERIFY(window->copyButton()->isEnabled());
            QVERIFY(window->tableText().contains(QStringLiteral("Total")));
            window->show();
            QPointer<TableResultWindow> guard(window);
            window->close();
            // Deletion on close is deferred to the event loop, so the check has to keep processing
            // events until it takes place.
            QTRY_VERIFY(guard.isNull());
        }
        // value() gives an empty string if the signal never came, which makes this a failed
        // comparison instead of an out-of-range access.
        QCOMPARE(handed.value(0), QStringLiteral("/history/shot.png"));
        QVERIFY(handed.value(1).contains(QStringLiteral("Name")) && handed.value(1).contains(QStringLiteral("<b>&")));

        // An error page hands nothing over.
        handed.clear();
        auto *failed = new TableResultWindow(capture(), QRect());
        connect(failed, &TableResultWindow::windowClosed, this, [&handed] { handed << QStringLiteral("called"); });
        failed->setImagePath(QStringLiteral("/history/shot.png"));
        failed->setError(QStringLiteral("timeout"));
        // Destroyed without a close() call, and with a path set, so only the lack of a table can
        // account for the silence.
        delete failed;
        QVERIFY(handed.isEmpty());
    }

    void storedSizesAreClamped_data()
    {
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("storedHeight");
        QTest::addColumn<QSize>("opened");
        // -1 selects the default size. Clamped like an ordinary number it would have given the
        // minimum, 600 x 400, as in the "too small" row.
        QTest::newRow("reset") << -1 << -1 << QSize(1000, 650);
        QTest::newRow("too large") << 5000 << 3000 << QSize(1600, 1000);
        QTest::newRow("too small") << 100 << 50 << QSize(600, 400);
        QTest::newRow("inside") << 800 << 500 << QSize(800, 500);
    }
    void storedSizesAreClamped()
    {
        QFETCH(int, storedWidth);
        QFETCH(int, storedHeight);
        QFETCH(QSize, opened);
        config()->setValue(QStringLiteral("window/tableResult/width"), storedWidth);
        config()->setValue(QStringLiteral("window/tableResult/height"), storedHeight);
        TableResultWindow window(capture(), QRect());
        // Compared before the window is shown, so no window manager can have changed the size.
        QCOMPARE(window.size(), opened);
    }

    // Where the window would reach past the screen (a remembered place near its edge), it is
    // kept inside the available area, with the title bar and borders that openbox gives it.
    void windowStaysOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::newRow("near the bottom-right corner") << QPoint(1800, 1000);
        // With the default height of 650 the content ends exactly at 1080, so on a screen of that
        // height only the frame reaches past the edge. This row fails if the borders are left out
        // of the sum.
        QTest::newRow("flush with the bottom") << QPoint(100, 1080 - 650);
    }
    void windowStaysOnTheScreen()
    {
        QFETCH(QPoint, stored);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        // Declared before the window, so it is destroyed after it and the window has its manager
        // for its whole life.
        skarbo::test::OpenboxSession openbox;
        QVERIFY(openbox.isReady());
        config()->setValue(QStringLiteral("window/tableResult/x"), stored.x());
        config()->setValue(QStringLiteral("window/tableResult/y"), stored.y());
        TableResultWindow window(capture(), QRect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Frame and content geometry differ only once openbox has added its decorations. Without
        // the first condition the check could pass on the bare window, before the frame exists.
        QTRY_VERIFY2(window.frameGeometry() != window.geometry() && available.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())));
    }

    void hiddenImageNarrowsTheWindow_data()
    {
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("width");
        // The narrowed width does not follow one fixed ratio: 1100 gives 650, about 0.59 of it,
        // while 1600 gives 750, about 0.47, and 700 gives 480, about 0.69.
        QTest::newRow("1100") << 1100 << 650;
        QTest::newRow("1600") << 1600 << 750;
        QTest::newRow("700") << 700 << 480;
    }
    void hiddenImageNarrowsTheWindow()
    {
        QFETCH(int, storedWidth);
        QFETCH(int, width);
        config()->setValue(QStringLiteral("window/tableResult/width"), storedWidth);
        config()->setValue(QStringLiteral("window/tableResult/imageVisible"), false);
        TableResultWindow window(capture(), QRect());
        window.show();
        QTRY_COMPARE(window.width(), width);
        QVERIFY(!window.isImageVisible());
        // Index 0 is the image pane; hidden, it must take no room in the splitter.
        QCOMPARE(window.splitter()->sizes().value(0), 0);
    }

    void splitRatioIsRememberedAndReset()
    {
        config()->setValue(QStringLiteral("window/tableResult/splitRatio"), 0.9); // above the 0.6 limit
        {
            TableResultWindow window(capture(), QRect());
            window.show();
            const int total = window.splitter()->width();
            // The two pixels allow for rounding and for the handle, which is part of the total
            // width: for 1000 pixels, 598 to 602 pass.
            QTRY_VERIFY2(qAbs(window.splitter()->sizes().value(0) - int(0.6 * total)) <= 2,
                         qPrintable(QStringLiteral("%1 of %2").arg(window.splitter()->sizes().value(0)).arg(total)));
            const QList<int> sizes = window.splitter()->sizes();

            // A user's drag stores its ratio.
            QSplitterHandle *handle = window.splitter()->handle(1);
            const QPoint from = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, from);
            QTest::mouseMove(handle, from - QPoint(total / 3, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, from - QPoint(total / 3, 0));
            const QList<int> moved = window.splitter()->sizes();
            // The ratio is taken over the sum of both panes, not over the splitter's width, which
            // also includes the handle.
            QCOMPARE(config()->value(QStringLiteral("window/tableResult/splitRatio"), 0).toDouble(),
                     double(moved[0]) / (moved[0] + moved[1]));
            QVERIFY(moved[0] < sizes[0]);

            // Called by name, as the slot is not used directly here. If the name stopped matching,
            // the call would only return false, and the checks on the stored values would then
            // fail.
            QMetaObject::invokeMethod(&window, "onResetLayoutClicked");
            for (const char *key : {"window/tableResult/splitRatio", "window/tableResult/width", "window/tableResult/height"})
                QCOMPARE(config()->value(QLatin1String(key), 0).toInt(), -1);
        }
        // After a reset the image gets 0.25 of the splitter.
        forgetLayout();
        TableResultWindow window(capture(), QRect());
        window.show();
        const int total = window.splitter()->width();
        QTRY_VERIFY(qAbs(window.splitter()->sizes().value(0) - int(0.25 * total)) <= 2);
    }

    void viewLoadsNoResources()
    {
        QTemporaryDir dir;
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString file = dir.filePath(QStringLiteral("red.png"));
        // If the file were not written, the image could not load in any case and the test would
        // pass without proving anything.
        QVERIFY(red.save(file));
        TableResultWindow window(capture(), QRect());
        // Goes past the table builder, which escapes words, so that a real image tag reaches the
        // view.
        window.setTableHtml(QStringLiteral("<table><tr><td><img src=\"%1\" width=\"40\" height=\"40\">x</td></tr></table>")
                                .arg(QUrl::fromLocalFile(file).toString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.textBrowser()->viewport()->grab().toImage();
        // Looks for pure red anywhere in the drawn page; one such pixel means that the browser
        // read the file.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixel(x, y) != qRgb(255, 0, 0), "the local image was loaded");
        }
    }

    void everyControlHasASpokenName()
    {
        TableResultWindow window(capture(), QRect(50, 50, 320, 180));
        // The window lives on the stack here, so a close must not delete it.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setTableData(fixture());
        const QStringList unnamed = skarbo::test::unnamedControls(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void copyPastesAsHtmlAndText()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        auto *window = new TableResultWindow(capture(), QRect(50, 50, 320, 180));
        QPointer<TableResultWindow> guard(window);
        window->setTableData(fixture());
        window->show();
        window->copyButton()->click();
        // The label changes within the click itself, so it is checked without waiting.
        QCOMPARE(window->copyButton()->text(), QStringLiteral("✓ 已复制!"));

        const QString html = QString::fromUtf8(readClipboard(QStringLiteral("text/html")));
        QVERIFY2(html.contains(QStringLiteral("<table border=\"1\">")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("rowspan=\"2\">Name</td>")));
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;&amp;")));
        QVERIFY(!html.contains(QStringLiteral("<style>"))); // the fragment only, in its light form
        // The text form carries the words unescaped, "<b>&", where the HTML form has them as
        // entities.
        const QString text = QString::fromUtf8(readClipboard(QStringLiteral("UTF8_STRING")));
        QVERIFY2(text.contains(QStringLiteral("Total")) && text.contains(QStringLiteral("<b>&")), qPrintable(text));

        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 5000); // closes itself after the copy
    }
};

SKARBO_TEST_MAIN(TestTableResultWindow)
#include "test_table_result_window.moc"
