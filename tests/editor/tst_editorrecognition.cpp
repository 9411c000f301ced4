// The editor's recognition actions against the real clients pointed at a local HTTP server on
// 127.0.0.1 and the real local engine: service choice and refusals, result window and silent
// mode, the quota fall-back, Esc on the overlay, the editor closing after a start, QR codes,
// tables and formulas, and translation with its block-marker filter.

#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecognitionFixtures.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"

#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "capture/CaptureHistory.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "editor/RecognitionRoutes.h"
#include "editor/ScreenshotEditWindow.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/OcrResultWindow.h"
#include "ocr/TableResultWindow.h"

#include <QClipboard>
#include <QDir>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

using namespace skarbo::test;

namespace {

// A reply with status 200. Text, table and formula recognition use it alike; what differs is the
// JSON body.
HttpScriptedReply ocrReply(const QByteArray &jsonBody)
{
    return HttpScriptedReply::json(200, jsonBody);
}

} // namespace

// One server answers for the whole class. Queued replies are handed out in the order in which
// requests arrive, so a test enqueues them in the order of its steps, for example recognition
// first and translation second. Editors close themselves soon after an action starts, so tests
// mostly look for result windows among the application's visible windows instead of holding
// pointers to them.
class TestEditorRecognition : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    // Created once in initTestCase() with the test object as parent, which deletes it. Each editor
    // gets it as its last constructor argument.
    ScreenshotTool *m_tool = nullptr;
    // Carries the tray icon as a child, so the icon lives as long as the test object.
    QWidget m_trayHost;

    // The three source flags and the Baidu settings.
    void setServices(bool custom, bool skarbo, bool local, bool baiduOcr = false, bool baiduTable = false,
                     const QString &tableSecret = QStringLiteral("secret"))
    {
        // Sets each of the values on each call, so a test never inherits the choice of an earlier
        // one. The API keys are the same every time; what varies are the flags and the table
        // secret, whose empty value makes the Baidu table service incomplete.
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("aiServices/useCustomService"), custom);
        config->setValue(QStringLiteral("aiServices/useSkabroAI"), skarbo);
        config->setValue(QStringLiteral("aiServices/useLocalOnly"), local);
        config->setCredentialValue(QStringLiteral("baiduOcr/enabled"), baiduOcr);
        config->setCredentialValue(QStringLiteral("baiduOcr/apiKey"), QStringLiteral("key"));
        config->setCredentialValue(QStringLiteral("baiduOcr/secretKey"), QStringLiteral("secret"));
        config->setCredentialValue(QStringLiteral("baiduTable/enabled"), baiduTable);
        config->setCredentialValue(QStringLiteral("baiduTable/apiKey"), QStringLiteral("key"));
        config->setCredentialValue(QStringLiteral("baiduTable/secretKey"), tableSecret);
    }

    // The editor is created with new and deletes itself once it emits closeRequested. A test in
    // which the editor stays open has to delete it; a test in which it closes must not use the
    // pointer afterwards except through a QPointer.
    ScreenshotEditWindow *openEditor(const QPixmap &capture)
    {
        auto *editor = new ScreenshotEditWindow(capture, QPoint(100, 100), QRect(QPoint(100, 100), capture.size()), 0,
                                                m_tool);
        // As the capture controller does: the editor goes once it asks to close.
        connect(editor, &ScreenshotEditWindow::closeRequested, editor, &QObject::deleteLater);
        editor->show();
        return editor;
    }

    int historyFileCount() const
    {
        // Used as a difference, counted before and after an action, because earlier tests leave
        // their own captures in the folder. A folder that doesn't exist yet counts as 0.
        return int(QDir(CaptureHistory::historyImageFolder()).entryList(QDir::Files).size());
    }

private slots:
    void initTestCase()
    {
        recordTrayMessages();
        // Listening comes first, since the URLs put into the environment below contain the port
        // the server got.
        QVERIFY(m_server.listen());
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai")).toUtf8());
        qputenv("SKARBO_BAIDU_API_BASE", m_server.url().toUtf8());
        // The engine looks for its models in the folder set here, so availability is refreshed
        // after it. Tests with local recognition can't run without the models, which is why a
        // missing model stops the class at this point.
        OcrEngine::setApplicationFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR"));
        OcrEngine::refreshModelAvailability();
        QVERIFY2(OcrEngine::isAvailable(), "the build places the OCR models beside the tests");
        QVERIFY(HistoryDatabase::instance()->initialize());
        OcrIndexManager::instance()->setDelays(50, 10, 50);
        m_tool = new ScreenshotTool(this);
        new QSystemTrayIcon(&m_trayHost); // the program's tray icon, found by the actions
    }

    void init()
    {
        // Message log and request list are shared by the tests and compared as a whole, so
        // leftovers would break the next comparison. The two settings are reset because the silent
        // mode and the image mode tests change them. The service flags are not reset here; tests
        // that need them call setServices().
        trayMessages().clear();
        m_server.requests.clear();
        JsonConfigManager::instance()->setValue(QStringLiteral("ocr/showResultWindow"), true);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/mode"), QStringLiteral("text"));
    }

    void cleanup()
    {
        // Runs after a failed test too. A result window left open would otherwise be counted by
        // the next test, and a recognition still running would make the local engine busy.
        closeWindowsAndWaitForRecognition(&m_trayHost);
    }

    void routes_data()
    {
        // The rows test the choice alone, on a settings object filled by hand, with no editor and
        // no request. The flags are written as 1 and 0 in the order named below.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<bool>>("flags"); // custom, maker's, local, Baidu OCR, Baidu table
        QTest::addColumn<QString>("tableSecret");
        QTest::addColumn<bool>("translator");
        QTest::addColumn<int>("route");
        const QString s = QStringLiteral("secret");
        // A custom service that is complete wins even with the maker's and the local one switched
        // on.
        QTest::newRow("ocr: custom with Baidu") << "ocr" << QList<bool>{1, 1, 1, 1, 0} << s << false << int(OcrRoute::Baidu);
        QTest::newRow("ocr: custom without Baidu falls to local") << "ocr" << QList<bool>{1, 0, 1, 0, 0} << s << false << int(OcrRoute::Local);
        // Baidu is enabled here but custom services are off, so it must not be chosen.
        QTest::newRow("ocr: maker's before local") << "ocr" << QList<bool>{0, 1, 1, 1, 0} << s << false << int(OcrRoute::Skarbo);
        // The enabled Baidu table service and the chat service don't help text recognition: each
        // action looks at its own service.
        QTest::newRow("ocr: none") << "ocr" << QList<bool>{1, 0, 0, 0, 1} << s << true << int(OcrRoute::NoService);
        QTest::newRow("table: Baidu complete") << "table" << QList<bool>{1, 1, 1, 0, 1} << s << false << int(TableRoute::Baidu);
        // A key without a secret counts as not configured. With the maker's service on the table
        // goes there; in the next row it is off, and the result tells the user that the
        // configuration is missing rather than that there is no cloud service.
        QTest::newRow("table: Baidu without secret, maker's on") << "table" << QList<bool>{1, 1, 0, 0, 1} << QString() << false << int(TableRoute::Skarbo);
        QTest::newRow("table: Baidu without secret, maker's off") << "table" << QList<bool>{1, 0, 1, 0, 1} << QString() << false << int(TableRoute::NotConfigured);
        // The local engine is no way out for tables, and neither is Baidu's text recognition.
        QTest::newRow("table: no cloud, local on") << "table" << QList<bool>{0, 0, 1, 1, 1} << s << false << int(TableRoute::NoCloudService);
        QTest::newRow("formula: only maker's counts") << "formula" << QList<bool>{1, 0, 1, 1, 1} << s << true << int(FormulaRoute::NoService);
        QTest::newRow("formula: maker's") << "formula" << QList<bool>{0, 1, 0, 0, 0} << s << false << int(FormulaRoute::Skarbo);
        // Whether a custom choice works for translation depends on a usable chat service, passed
        // in as a flag of its own. Without one the maker's service steps in if it is on.
        QTest::newRow("translate: custom with a chat service") << "translate" << QList<bool>{1, 1, 0, 0, 0} << s << true << int(TranslationRoute::Custom);
        QTest::newRow("translate: custom without one, maker's on") << "translate" << QList<bool>{1, 1, 0, 0, 0} << s << false << int(TranslationRoute::Skarbo);
        QTest::newRow("translate: custom without one, maker's off") << "translate" << QList<bool>{1, 0, 1, 1, 0} << s << false << int(TranslationRoute::NoTranslator);
        QTest::newRow("translate: no cloud") << "translate" << QList<bool>{0, 0, 1, 1, 0} << s << true << int(TranslationRoute::NoCloudService);
    }
    void routes()
    {
        QFETCH(QString, action);
        QFETCH(QList<bool>, flags);
        QFETCH(QString, tableSecret);
        QFETCH(bool, translator);
        QFETCH(int, route);
        RecognitionSettings settings;
        settings.useCustomService = flags[0];
        settings.useSkarboAI = flags[1];
        settings.useLocalOnly = flags[2];
        settings.baiduOcrEnabled = flags[3];
        settings.baiduTableEnabled = flags[4];
        settings.baiduTableApiKey = QStringLiteral("key");
        settings.baiduTableSecretKey = tableSecret;
        settings.translatorAvailable = translator;
        // The four functions return different enum types, so each result is cast to int to fit one
        // column. The last branch takes each remaining action, here "translate".
        const int chosen = action == QLatin1String("ocr")     ? int(chooseOcrRoute(settings))
                           : action == QLatin1String("table") ? int(chooseTableRoute(settings))
                           : action == QLatin1String("formula") ? int(chooseFormulaRoute(settings))
                                                               : int(chooseTranslationRoute(settings));
        QCOMPARE(chosen, route);
    }

    // The routes of a profile as the first start writes it: text recognition is local, every
    // other action has no service; the maker's service counts only when chosen and addressed.
    void routesOfTheDefaultProfile_data()
    {
        QTest::addColumn<QVariant>("makerChosen"); // invalid: as the default set has it
        QTest::addColumn<bool>("address");
        QTest::addColumn<QList<int>>("routes"); // text, table, formula, translation
        // Three of the four rows expect the same routes: having an address is not enough without
        // the choice, and the choice is not enough without an address.
        const QList<int> nothingButLocal{int(OcrRoute::Local), int(TableRoute::NoCloudService), int(FormulaRoute::NoService),
                                         int(TranslationRoute::NoCloudService)};
        QTest::newRow("default, with an address") << QVariant() << true << nothingButLocal;
        QTest::newRow("default, without an address") << QVariant() << false << nothingButLocal;
        QTest::newRow("chosen, without an address") << QVariant(true) << false << nothingButLocal;
        QTest::newRow("chosen, with an address")
            << QVariant(true) << true
            << QList<int>{int(OcrRoute::Skarbo), int(TableRoute::Skarbo), int(FormulaRoute::Skarbo), int(TranslationRoute::Skarbo)};
    }
    void routesOfTheDefaultProfile()
    {
        QFETCH(QVariant, makerChosen);
        QFETCH(bool, address);
        QFETCH(QList<int>, routes);
        // Reads the flags from the program's own default set instead of repeating them, so a
        // changed default shows up here as a changed route.
        const QJsonObject defaults = JsonConfigManager::defaultConfig().value(QStringLiteral("aiServices")).toObject();
        setServices(defaults.value(QStringLiteral("useCustomService")).toBool(),
                    makerChosen.isValid() ? makerChosen.toBool() : defaults.value(QStringLiteral("useSkabroAI")).toBool(),
                    defaults.value(QStringLiteral("useLocalOnly")).toBool());
        // An empty list of chat services makes sure that no translator stored by another test
        // counts.
        JsonConfigManager::instance()->setCredentialValue(QStringLiteral("llmServices"), QJsonArray());
        // A blank address counts as none. The guard must be a named object that lives until the
        // settings have been read; a temporary would end before current() runs.
        ScopedEnv noMaker("SKARBO_AI_BASE_URL", address ? qgetenv("SKARBO_AI_BASE_URL") : QByteArray(" "));
        const RecognitionSettings s = RecognitionSettings::current();
        QCOMPARE((QList<int>{int(chooseOcrRoute(s)), int(chooseTableRoute(s)), int(chooseFormulaRoute(s)),
                             int(chooseTranslationRoute(s))}),
                 routes);
    }

    // A refused action shows its box, keeps the editor open and writes no history.
    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        // The flags follow the parameter order of setServices(): custom, maker's, local, Baidu
        // text, Baidu table.
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QString>("title");
        QTest::newRow("ocr without any service") << "ocr" << QList<bool>{0, 0, 0, 0, 0} << QString::fromUtf8("OCR 不可用");
        QTest::newRow("table with custom services only") << "table" << QList<bool>{1, 0, 0, 0, 0} << QString::fromUtf8("服务未配置");
        QTest::newRow("table without cloud") << "table" << QList<bool>{0, 0, 1, 0, 0} << QString::fromUtf8("功能不可用");
        QTest::newRow("formula without the maker's service") << "formula" << QList<bool>{1, 0, 1, 1, 1} << QString::fromUtf8("功能不可用");
        QTest::newRow("translation without a chat service") << "translate" << QList<bool>{1, 0, 1, 0, 0} << QString::fromUtf8("翻译服务不可用");
        QTest::newRow("translation without cloud") << "translate" << QList<bool>{0, 0, 1, 0, 0} << QString::fromUtf8("功能不可用");
        // Analysis needs a cloud service like translation, so the local engine with Baidu text
        // recognition is refused here.
        QTest::newRow("analysis with the local engine only") << "analyze" << QList<bool>{0, 0, 1, 1, 0} << QString::fromUtf8("功能不可用");
        QTest::newRow("analysis, custom without a chat service, maker's off") << "analyze" << QList<bool>{1, 0, 1, 1, 0} << QString::fromUtf8("AI服务不可用");
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QList<bool>, flags);
        QFETCH(QString, title);
        setServices(flags[0], flags[1], flags[2], flags[3], flags[4]);
        const int filesBefore = historyFileCount();
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("refuse")));
        QSignalSpy closing(editor, &ScreenshotEditWindow::closeRequested);
        // Has to exist before the action is called: the refusal box is modal, so the call wouldn't
        // return until something answers the box.
        MessageBoxAnswerer answerer;
        if (action == QLatin1String("ocr"))
            editor->onOcrClicked();
        else if (action == QLatin1String("table"))
            editor->onExtractTableClicked();
        else if (action == QLatin1String("formula"))
            editor->onExtractFormulaClicked();
        else if (action == QLatin1String("analyze"))
            editor->onAnalyzeContentClicked();
        else
            editor->onTranslateClickedWithLanguage(QString());
        QCOMPARE(answerer.seen.size(), 1);
        // An entry has the form "title|text"; the part before the bar is the title.
        QCOMPARE(answerer.seen[0].section(QLatin1Char('|'), 0, 0), title);
        QVERIFY(answerer.buttons[0].contains(QString::fromUtf8("打开 AI 服务配置")));
        // An action that starts closes its editor a few milliseconds later. The wait gives a wrong
        // close time to happen before the count is checked.
        QTest::qWait(50);
        QCOMPARE(closing.count(), 0);
        QVERIFY(editor->isVisible());
        QCOMPARE(historyFileCount(), filesBefore);
        QVERIFY(m_server.requests.isEmpty());
        // The editor never asked to close, so the connection made in openEditor() won't delete it.
        delete editor;
    }

    void blockMarkerFilter_data()
    {
        // The filter takes out a marker such as "[1] " together with its space and puts a line
        // break in its place. The text "[1] Eins\n[2] Zwei" therefore becomes a break, "Eins", its
        // own break, one more for the second marker, and "Zwei".
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("held");
        QTest::newRow("whole markers") << QStringList{"[1] Eins\n[2] Zwei"} << "\nEins\n\nZwei" << "";
        // The first chunk ends in a lone "[", which may or may not begin a marker. It has to be
        // held back until the next chunk decides.
        QTest::newRow("marker split across chunks") << QStringList{"[1] Eins\n[", "2] Zwei"} << "\nEins\n\nZwei" << "";
        QTest::newRow("chunk that is only \"[1\"") << QStringList{"[1", "] Eins"} << "\nEins" << "";
        // "[2" could still become a marker, so it isn't shown with the text and remains readable
        // through pending().
        QTest::newRow("tail held when the stream ends") << QStringList{"[1] Eins [2"} << "\nEins " << "[2";
        // "[b]" has no number between its brackets and passes unchanged.
        QTest::newRow("digits in brackets inside the text stay") << QStringList{"[1] a[b] c"} << "\na[b] c" << "";
    }
    void blockMarkerFilter()
    {
        QFETCH(QStringList, chunks);
        QFETCH(QString, shown);
        QFETCH(QString, held);
        BlockMarkerFilter filter;
        QString all;
        QStringList perChunk;
        // The chunks go in one after the other through the same filter, because it carries the
        // held tail from one call to the next.
        for (const QString &chunk : chunks)
            all += filter.feed(chunk);
        QCOMPARE(all, shown);
        QCOMPARE(filter.pending(), held);
    }

    // Local engine with a result window: the editor goes 10 ms after the start, the capture is
    // kept, and the text reaches the OCR index when the window closes.
    void localRecognitionIndexedOnClose()
    {
        setServices(false, false, true);
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("Skarbo 2026")));
        QPointer<ScreenshotEditWindow> alive = editor;
        QSignalSpy closing(editor, &ScreenshotEditWindow::closeRequested);
        editor->onOcrClicked();
        // The overlay is up as soon as the click returns, before recognition has a result.
        QCOMPARE(visibleWindows<OcrProgressOverlay>().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, 30000);
        // The editor is gone before the result is checked, so the result has to reach its window
        // without the editor object.
        QTRY_VERIFY(!alive);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 60000);
        OcrResultWindow *window = visibleWindows<OcrResultWindow>().first();
        // Looks just for the number and not for the full line, so a small misreading of the word
        // doesn't fail the test.
        QVERIFY2(window->ocrText().contains(QLatin1String("2026")), qPrintable(window->ocrText()));
        QVERIFY(visibleWindows<OcrProgressOverlay>().isEmpty());
        // The path is read before close(), after which the window may no longer exist. Its file
        // name is what the search in the history database returns.
        const QString path = window->imagePath();
        QVERIFY(QFileInfo::exists(path));
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(HistoryDatabase::instance()->searchOcrText(QStringLiteral("2026")).contains(QFileInfo(path).fileName()),
                                 30000);
    }

    // The maker's service in silent mode: recognised text on the clipboard, tray messages; a
    // failure or an empty result leaves the clipboard as the user had it.
    void silentMode()
    {
        setServices(false, true, false);
        JsonConfigManager::instance()->setValue(QStringLiteral("ocr/showResultWindow"), false);
        m_server.enqueue(ocrReply(QString::fromUtf8(R"({"success":true,"text":"云端文本"})").toUtf8()));
        openEditor(textCapture(QStringLiteral("silent")))->onOcrClicked();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QString::fromUtf8("云端文本"), 30000);
        // Compared as a whole list, so a second message would fail too. An entry reads "title |
        // text".
        QCOMPARE(trayMessages(), QStringList{QString::fromUtf8("OCR 识别完成 | ✅ 识别文本已复制到剪贴板")});
        QVERIFY(visibleWindows<OcrResultWindow>().isEmpty());
        QTRY_VERIFY(visibleWindows<OcrProgressOverlay>().isEmpty());

        trayMessages().clear();
        // Puts a known text on the clipboard in place of the result above. If a failure cleared or
        // overwrote the clipboard, the checks below would see it.
        QApplication::clipboard()->setText(QStringLiteral("copied by the user"));
        m_server.enqueue(HttpScriptedReply::json(500, R"({"detail":"boom"})"));
        openEditor(textCapture(QStringLiteral("silent")))->onOcrClicked();
        // The "detail" field of the error body is what the user gets to read, not the status
        // number.
        QTRY_COMPARE_WITH_TIMEOUT(trayMessages(), QStringList{QString::fromUtf8("OCR 识别失败 | ❌ boom")}, 30000);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied by the user"));

        // Nothing recognised.
        trayMessages().clear();
        // A successful reply with an empty text is no failure: it has its own message, and the
        // empty text must not replace the clipboard.
        m_server.enqueue(ocrReply(R"({"success":true,"text":""})"));
        openEditor(textCapture(QStringLiteral("silent")))->onOcrClicked();
        QTRY_COMPARE_WITH_TIMEOUT(trayMessages(), QStringList{QString::fromUtf8("OCR 识别完成 | 未识别到文字")}, 30000);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied by the user"));
    }

    // Quota used up: the local engine answers, and the switch is announced once a day; a busy
    // local engine makes the fall-back fail.
    void quotaFallback()
    {
        // Both the maker's service and the local engine are on: the first is asked, the second is
        // there to fall back on.
        setServices(false, true, true);
        for (int round = 0; round < 2; ++round) {
            // Each round gets its own quota reply and so falls back anew. The tray list after the
            // loop must still hold one message, as the second round is on the same day.
            m_server.enqueue(quotaReply());
            openEditor(textCapture(QStringLiteral("Quota 42")))->onOcrClicked();
            QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 60000);
            OcrResultWindow *window = visibleWindows<OcrResultWindow>().first();
            QVERIFY2(window->ocrText().contains(QLatin1String("42")), qPrintable(window->ocrText()));
            window->close();
            // The next fall-back needs a free engine. Starting while it still works would lead to
            // the failure that the last part of this test produces on purpose.
            QTRY_VERIFY_WITH_TIMEOUT(!OcrEngine::instance()->isProcessing(), 60000);
        }
        QCOMPARE(trayMessages(), QStringList{QString::fromUtf8("已自动切换 | Skarbo AI 额度已用完，已切换到本地 OCR")});

        // The engine busy with a full page when the quota reply comes.
        QImage page(1920, 1080, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is converted to a pixmap.
            QPainter p(&page);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
            for (int row = 0; row < 40; ++row)
                p.drawText(40, 30 + row * 25, QStringLiteral("Line %1 of a busy page with some words on it").arg(row));
        }
        // A handler answers each request as it comes, without a queue. It has to be removed at the
        // end, or later tests would get quota replies too.
        m_server.setHandler([](const HttpRequestRecord &) { return quotaReply(); });
        // Occupies the engine directly. The page has 40 lines of text so that the work outlasts
        // the quota reply, which arrives while the engine is still busy.
        OcrEngine::instance()->recognizeAsync(QPixmap::fromImage(page));
        QVERIFY(OcrEngine::instance()->isProcessing());
        openEditor(textCapture(QStringLiteral("busy")))->onOcrClicked();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 30000);
        QCOMPARE(visibleWindows<OcrResultWindow>().first()->ocrText(), QString::fromUtf8("❌ 本地 OCR 不可用，降级失败"));
        m_server.setHandler(nullptr);
    }

    // Esc on the overlay before the cloud answers: no window ever shows.
    void escOnOverlayDropsTheResult()
    {
        setServices(false, true, false);
        // The reply comes in two parts with a pause of 800 ms, so the JSON is incomplete when Esc
        // is pressed and the result arrives, if at all, after the overlay has gone.
        HttpScriptedReply slow = HttpScriptedReply::stream({"{\"success\":true,", "\"text\":\"late\"}"}, "application/json");
        slow.pauseMs = 800;
        m_server.enqueue(slow);
        openEditor(textCapture(QStringLiteral("esc")))->onOcrClicked();
        QTRY_COMPARE(visibleWindows<OcrProgressOverlay>().size(), 1);
        QTest::keyClick(visibleWindows<OcrProgressOverlay>().first(), Qt::Key_Escape);
        QTRY_VERIFY(visibleWindows<OcrProgressOverlay>().isEmpty());
        // First waits until the service has no request left, then another 100 ms, so that a window
        // opened by a late result would be there when the last check looks for it.
        QTRY_VERIFY_WITH_TIMEOUT(!SkarboAIService::instance()->isBusy(), 30000);
        QTest::qWait(100);
        QVERIFY(visibleWindows<OcrResultWindow>().isEmpty());
    }

    void qrCodesFromTheEditor()
    {
        QTemporaryDir dir;
        // Two slots of 260 pixels, one per code. Short texts like these give a code of 21 modules,
        // with the margin 29, so at 6 pixels each a picture is 174 wide and the two don't touch.
        QImage canvas(520, 260, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        int x = 10;
        for (const char *data : {"alpha", "beta"}) {
            const QString file = dir.filePath(QString::fromLatin1(data) + QStringLiteral(".png"));
            // Needs the qrencode program on the machine. execute() returns its exit code, or a
            // negative value if it couldn't be started, so anything but 0 ends the test here.
            QCOMPARE(QProcess::execute(QStringLiteral("qrencode"), {QStringLiteral("-s"), QStringLiteral("6"),
                                                                     QStringLiteral("-o"), file, QString::fromLatin1(data)}),
                     0);
            p.drawImage(x, 10, QImage(file));
            x += 260;
        }
        // The painter has to be finished before the canvas is copied into a pixmap.
        p.end();
        ScreenshotEditWindow *editor = openEditor(QPixmap::fromImage(canvas));
        QSignalSpy closing(editor, &ScreenshotEditWindow::closeRequested);
        const int filesBefore = historyFileCount();
        editor->onQrCodeClicked();
        QCOMPARE(visibleWindows<OcrResultWindow>().size(), 1);
        const QString text = visibleWindows<OcrResultWindow>().first()->ocrText();
        // Several codes are joined by an empty line and numbered. The prefix "[1] " has four
        // characters, which mid(4) cuts off below.
        const QStringList parts = text.split(QStringLiteral("\n\n"));
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].startsWith(QLatin1String("[1] ")) && parts[1].startsWith(QLatin1String("[2] ")));
        QStringList data{parts[0].mid(4), parts[1].mid(4)};
        // The clipboard gets the first code as listed, without its number. This is checked before
        // sorting, which loses the order in which the codes were found.
        QCOMPARE(QApplication::clipboard()->text(), data[0]);
        // Which of the two codes is found first is not fixed by the test, so the contents are
        // compared sorted.
        data.sort();
        QCOMPARE(data, (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
        QTRY_COMPARE(closing.count(), 1);
        QCOMPARE(historyFileCount(), filesBefore);

        // No code: the box, and the editor stays.
        MessageBoxAnswerer answerer;
        // The variable is reused; the first editor has asked to close and is deleted by its own
        // connection.
        editor = openEditor(textCapture(QStringLiteral("no code")));
        QSignalSpy stays(editor, &ScreenshotEditWindow::closeRequested);
        editor->onQrCodeClicked();
        QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("识别结果|未检测到二维码或条形码。")});
        QTest::qWait(50);
        QCOMPARE(stays.count(), 0);
        delete editor;
    }

    void tableAndFormulaFromTheMakersService()
    {
        setServices(false, true, false);
        m_server.enqueue(ocrReply(R"({"success":true,"html":"<table><tr><td>A1</td><td>B1</td></tr></table>"})"));
        openEditor(textCapture(QStringLiteral("table")))->onExtractTableClicked();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TableResultWindow>().size(), 1, 30000);
        TableResultWindow *table = visibleWindows<TableResultWindow>().first();
        // Looks for a cell's content in the table text, which shows that the HTML of the reply was
        // taken apart and not just passed on as a file.
        QVERIFY(table->tableText().contains(QLatin1String("A1")));
        QVERIFY(QFileInfo::exists(table->imagePath()));
        // The count starts at 0 for each test, since init() clears the request list. It proves
        // that the table went to its own endpoint.
        QCOMPARE(m_server.requestsEndingWith("/ocr/table/base64"), 1);

        m_server.enqueue(ocrReply(R"({"success":true,"formulas":["E = mc^2"]})"));
        openEditor(textCapture(QStringLiteral("formula")))->onExtractFormulaClicked();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 30000);
        QCOMPARE(visibleWindows<OcrResultWindow>().first()->ocrText(), QStringLiteral("E = mc^2"));
        QCOMPARE(visibleWindows<OcrResultWindow>().first()->windowTitle(), QString::fromUtf8("LaTeX公式提取"));

        m_server.enqueue(quotaReply());
        // The earlier window must go first. Otherwise the wait for one visible result window would
        // be satisfied by the old one, and the next check would read the old formula.
        visibleWindows<OcrResultWindow>().first()->close();
        openEditor(textCapture(QStringLiteral("formula")))->onExtractFormulaClicked();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 30000);
        QCOMPARE(visibleWindows<OcrResultWindow>().first()->ocrText(), QString::fromUtf8("❌ 今日免费额度已用完，明日重置"));
    }

    // A reply with lines and text is translated once; a reply with text only is translated as
    // text even in "image" mode; lines in "image" mode are translated block by block.
    void translationThroughTheMakersService_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("ocrBody");
        QTest::addColumn<QList<QByteArray>>("stream");
        QTest::addColumn<QString>("sentText");
        QTest::addColumn<QString>("shown");
        // The middle line holds just spaces. In block mode it is left out and doesn't use up a
        // number, so "Zwei" is sent as block 2 and not 3.
        const QByteArray withLines = R"({"success":true,"text":"Eins\nZwei","lines":[{"text":"Eins","left":1,"top":1,"width":50,"height":20},{"text":"  ","left":1,"top":30,"width":5,"height":5},{"text":"Zwei","left":1,"top":60,"width":50,"height":20}]})";
        // Each piece of the stream is a JSON string after "data: ", so the escaped line break
        // inside it arrives as a real one. The "[DONE]" entry ends the stream.
        QTest::newRow("lines and text, text mode")
            << "text" << withLines << QList<QByteArray>{"data: \"One\\nTwo\"\n\ndata: [DONE]\n\n"} << "Eins\nZwei" << "One\nTwo";
        // Without lines there are no blocks to number, so the text is sent without markers
        // although the mode asks for blocks.
        QTest::newRow("text only, image mode")
            << "image" << QByteArray(R"({"success":true,"text":"Drei"})")
            << QList<QByteArray>{"data: \"Three\"\n\ndata: [DONE]\n\n"} << "Drei" << "Three";
        // The second marker is cut between two stream entries, "[" and "2] Two". Neither part of
        // it may show up in the window; what remains is a line break for each marker.
        QTest::newRow("lines, image mode, marker split")
            << "image" << withLines
            << QList<QByteArray>{"data: \"[1] One\\n[\"\n\n", "data: \"2] Two\"\n\ndata: [DONE]\n\n"} << "[1] Eins\n[2] Zwei\n"
            << "\nOne\n\nTwo";
    }
    void translationThroughTheMakersService()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, ocrBody);
        QFETCH(QList<QByteArray>, stream);
        QFETCH(QString, sentText);
        QFETCH(QString, shown);
        setServices(false, true, false);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/mode"), mode);
        // The order matters: the first reply answers the recognition request, the second the
        // translation of its text.
        m_server.enqueue(ocrReply(ocrBody));
        m_server.enqueue(HttpScriptedReply::stream(stream));
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("translate")));
        QSignalSpy closing(editor, &ScreenshotEditWindow::closeRequested);
        editor->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE(closing.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000);
        TranslationResultWindow *window = visibleWindows<TranslationResultWindow>().first();
        // The title loses its progress form when the translation ends, so this wait marks the end
        // of the stream.
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QString::fromUtf8("翻译结果"), 30000);
        // Leaves time for an unwanted second translation request, so that the exact count below
        // would catch it.
        QTest::qWait(100);
        QCOMPARE(m_server.requestsEndingWith("/llm/translate/stream"), 1);
        // The translation request is the last one, after the recognition. Its body shows whether
        // plain text or numbered blocks were sent.
        const HttpRequestRecord &sent = m_server.requests.last();
        const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
        QCOMPARE(body.value(QStringLiteral("text")).toString(), sentText);
        QCOMPARE(body.value(QStringLiteral("target_language")).toString(), QStringLiteral("English"));
        QCOMPARE(window->translatedText(), shown);
        QVERIFY(QFileInfo::exists(window->imagePath()));
    }

    // A translation that fails in any way leaves the progress title; the failure is shown.
    void failedTranslationLeavesTheProgressTitle_data()
    {
        QTest::addColumn<HttpScriptedReply>("reply");
        QTest::addColumn<QString>("error");
        const QByteArray piece = "data: \"Eins und\"\n\n";
        QTest::newRow("401") << HttpScriptedReply::json(401, R"({"detail":"no device"})") << QStringLiteral("no device");
        QTest::newRow("429") << quotaReply() << QString::fromUtf8("今日免费额度已用完，明日重置");
        // The body has no "detail", so the message falls back to the status number.
        QTest::newRow("500") << HttpScriptedReply::json(500, "{}") << QString::fromUtf8("请求失败: 500");
        // The connection ends without "[DONE]" after two pieces have arrived. The error text for
        // this case isn't fixed, so its column stays empty and the check covers just the failure
        // prefix.
        HttpScriptedReply cut = HttpScriptedReply::stream({piece, piece});
        cut.breakOffAtTheEnd = true;
        QTest::newRow("cut stream") << cut << QString();
    }
    void failedTranslationLeavesTheProgressTitle()
    {
        QFETCH(HttpScriptedReply, reply);
        QFETCH(QString, error);
        setServices(false, true, false);
        m_server.enqueue(ocrReply(R"({"success":true,"text":"Eins"})"));
        m_server.enqueue(reply);
        openEditor(textCapture(QStringLiteral("fails")))->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000);
        TranslationResultWindow *window = visibleWindows<TranslationResultWindow>().first();
        // Uses contains() because text received before the failure may stand in the window as
        // well, as with the cut stream.
        QTRY_VERIFY_WITH_TIMEOUT(window->translatedText().contains(QString::fromUtf8("❌ 翻译失败：") + error), 30000);
        QCOMPARE(window->windowTitle(), QString::fromUtf8("翻译结果"));
    }

    // Closing the window ends its translation: the service lets the request go at once.
    void closingTheWindowEndsItsTranslation()
    {
        setServices(false, true, false);
        m_server.enqueue(ocrReply(R"({"success":true,"text":"Eins"})"));
        QList<QByteArray> parts;
        // A hundred pieces with 200 ms between them would take about 20 seconds. That is far
        // longer than the waits after close() allow, so a stream that simply ran to its end can't
        // pass for one that was ended.
        for (int i = 0; i < 100; ++i)
            parts << "data: \"piece \"\n\n";
        HttpScriptedReply slow = HttpScriptedReply::stream(parts);
        slow.pauseMs = 200;
        m_server.enqueue(slow);
        // init() doesn't reset this counter, so the test compares with its value before the
        // action.
        const int cutBefore = m_server.repliesCutByClient;
        openEditor(textCapture(QStringLiteral("close")))->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000);
        TranslationResultWindow *window = visibleWindows<TranslationResultWindow>().first();
        // Some text must have arrived first, otherwise close() might come before the translation
        // has started and there would be nothing to cut.
        QTRY_VERIFY_WITH_TIMEOUT(window->translatedText().contains(QStringLiteral("piece")), 30000);
        window->close();
        QTRY_VERIFY(!SkarboAIService::instance()->isBusy());
        QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1);
    }

    // The maker's service keeps one request in flight: a translation started while the first
    // window still waits takes it over. The first window keeps what came and says that its
    // request gave way; the second gets its answer. A window's own new request (another
    // language) says nothing of the one it replaced.
    void secondTranslationTellsTheFirstWindow()
    {
        setServices(false, true, false);
        // The second piece comes 5 seconds after the first. In between, the first window is
        // certain to be waiting, and "never" must not appear in it.
        HttpScriptedReply waiting = HttpScriptedReply::stream({"data: \"One \"\n\n", "data: \"never\"\n\n"});
        waiting.pauseMs = 5000;
        m_server.enqueue(ocrReply(R"({"success":true,"text":"Eins"})"));
        m_server.enqueue(waiting);
        openEditor(textCapture(QStringLiteral("first")))->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000);
        TranslationResultWindow *first = visibleWindows<TranslationResultWindow>().first();
        // Makes sure that the first request is in flight and has delivered something before the
        // second one starts.
        QTRY_COMPARE_WITH_TIMEOUT(first->translatedText(), QStringLiteral("One "), 30000);

        m_server.enqueue(ocrReply(R"({"success":true,"text":"Zwei"})"));
        m_server.enqueue(HttpScriptedReply::stream({"data: \"Two\"\n\ndata: [DONE]\n\n"}));
        openEditor(textCapture(QStringLiteral("second")))->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 2, 30000);
        // Picks the window that isn't the first one, so the test doesn't depend on the order in
        // which the windows are listed.
        TranslationResultWindow *second = visibleWindows<TranslationResultWindow>().value(0) == first
            ? visibleWindows<TranslationResultWindow>().value(1)
            : visibleWindows<TranslationResultWindow>().value(0);
        const QString gaveWay = QString::fromUtf8("⚠ 已开始新的 AI 请求，此窗口的请求已停止");
        // The piece keeps its trailing space, then a line break and the notice follow. The exact
        // comparison also shows that nothing more was added.
        QTRY_COMPARE_WITH_TIMEOUT(first->translatedText(), QStringLiteral("One \n") + gaveWay, 30000);
        QCOMPARE(first->windowTitle(), QString::fromUtf8("翻译结果"));
        QTRY_COMPARE_WITH_TIMEOUT(second->translatedText(), QStringLiteral("Two"), 30000);

        HttpScriptedReply slow = HttpScriptedReply::stream({"data: \"Zwei?\"\n\n", "data: \"never\"\n\n"});
        slow.pauseMs = 5000;
        // The two replies belong to the two requests below, in that order: German, which never
        // finishes, and then French.
        m_server.enqueue(slow);
        m_server.enqueue(HttpScriptedReply::stream({"data: \"Deux\"\n\ndata: [DONE]\n\n"}));
        emit second->retranslateRequested(QStringLiteral("Zwei"), QStringLiteral("Deutsch"));
        // Waits until the German request has delivered a piece, so the French one really replaces
        // a running request. The next comparison is exact: neither the old piece nor a notice may
        // remain.
        QTRY_COMPARE_WITH_TIMEOUT(second->translatedText(), QStringLiteral("Zwei?"), 30000);
        emit second->retranslateRequested(QStringLiteral("Zwei"), QStringLiteral("Français"));
        QTRY_COMPARE_WITH_TIMEOUT(second->translatedText(), QStringLiteral("Deux"), 30000);
        QVERIFY(second->windowTitle().startsWith(QString::fromUtf8("翻译结果 | ")));
        // The changes in the second window must not add another notice to the first, whose request
        // ended long before.
        QCOMPARE(first->translatedText(), QStringLiteral("One \n") + gaveWay);
    }

    // After the editor is gone the window translates again with the service chosen when it
    // opened, even though the settings changed since; an empty language is the configured one.
    void retranslationKeepsTheFirstChoice()
    {
        setServices(false, true, false);
        m_server.enqueue(ocrReply(R"({"success":true,"text":"Drei"})"));
        m_server.enqueue(HttpScriptedReply::stream({"data: \"Three\"\n\ndata: [DONE]\n\n"}));
        openEditor(textCapture(QStringLiteral("again")))->onTranslateClickedWithLanguage(QStringLiteral("English"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000);
        TranslationResultWindow *window = visibleWindows<TranslationResultWindow>().first();
        // The first translation has to be finished, so that the new title and text below belong to
        // the second one.
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QString::fromUtf8("翻译结果"), 30000);

        // With all services off a fresh choice would find none. An answer therefore proves that
        // the window still uses the service it began with.
        setServices(false, false, false);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("Deutsch"));
        m_server.enqueue(HttpScriptedReply::stream({"data: \"Drei!\"\n\ndata: [DONE]\n\n"}));
        // The empty language makes the program look up the configured one, set just above. The
        // last request's body shows that the lookup happened at this point and not when the window
        // opened.
        emit window->retranslateRequested(QStringLiteral("Drei"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), QStringLiteral("Drei!"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().startsWith(QString::fromUtf8("翻译结果 | ")), 30000);
        const QJsonObject body = QJsonDocument::fromJson(m_server.requests.last().body).object();
        QCOMPARE(body.value(QStringLiteral("target_language")).toString(), QStringLiteral("Deutsch"));
    }

    // The editor's analysis through the maker's service: the window labelled for analysis, the
    // editor gone once the request started, the finished title naming the service. A custom
    // choice with no usable chat service falls to the maker's service too.
    void analysisFromTheEditor()
    {
        setServices(true, true, false);
        // Empties the list of chat services, so the custom choice set above has nothing usable
        // behind it.
        JsonConfigManager::instance()->setCredentialValue(QStringLiteral("llmServices"), QJsonArray());
        m_server.enqueue(ocrReply(R"({"success":true,"text":"Hallo Welt"})"));
        m_server.enqueue(HttpScriptedReply::stream({"data: \"Ein Gruss\"\n\ndata: [DONE]\n\n"}));
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("Hallo")));
        QSignalSpy closing(editor, &ScreenshotEditWindow::closeRequested);
        editor->onAnalyzeContentClicked();
        // The window is there as soon as the click returns, before the recognition has answered;
        // its title then still lacks the service name.
        QCOMPARE(visibleWindows<TranslationResultWindow>().size(), 1);
        TranslationResultWindow *window = visibleWindows<TranslationResultWindow>().first();
        QCOMPARE(window->windowTitle(), QStringLiteral("LLM解读"));
        QTRY_COMPARE(closing.count(), 1);
        // The service's title can show while the stream still runs: the text first.
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), QStringLiteral("Ein Gruss"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().startsWith(QString::fromUtf8("解读结果 | ")), 30000);
        // The original text comes from the recognition reply, not from the words painted into the
        // capture, which read just "Hallo".
        QCOMPARE(window->originalText(), QStringLiteral("Hallo Welt"));
        QCOMPARE(m_server.requestsEndingWith("/llm/analyze/stream"), 1);
        QVERIFY(QFileInfo::exists(window->imagePath()));
    }

    // The AI dialog takes the editor's place; nothing is kept in the history.
    void aiDialogReplacesTheEditor()
    {
        setServices(false, false, false);
        const int filesBefore = historyFileCount();
        // A QPointer, because the editor deletes itself during the test and the last checks ask
        // whether it has gone.
        QPointer<ScreenshotEditWindow> editor = openEditor(textCapture(QStringLiteral("chat")));
        QSignalSpy closing(editor.data(), &ScreenshotEditWindow::closeRequested);
        editor->onAIDialogClicked();
        // Here the close request comes within the call, without a wait. The editor can still be
        // asked for its state, since deleteLater() acts only when the event loop runs.
        QCOMPARE(closing.count(), 1);
        QVERIFY(editor->isClosing());
        QVERIFY(!editor->isVisible());
        QList<QWidget *> dialogs;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Compares the class by name through the meta object, so the test needs no header of
            // the dialog.
            if (w->inherits("AIDialogWindow") && w->isVisible())
                dialogs << w;
        }
        QCOMPARE(dialogs.size(), 1);
        QTRY_VERIFY(!editor);
        QCOMPARE(historyFileCount(), filesBefore);
    }

    // The AI settings open modally over the editor; cancelling them stores nothing.
    void aiSettingsFromTheEditor()
    {
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("settings")));
        // Gives the setting a known value after the editor has opened, so that a cancelled dialog
        // that stored something could be noticed.
        JsonConfigManager::instance()->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
        QString seenTitle;
        MessageBoxAnswerer answerer;
        // Called for a modal window that isn't a message box. The rejection is queued so that it
        // runs in the dialog's own event loop, after the handler has returned; the call below
        // blocks until then.
        answerer.setOtherModalHandler([&seenTitle](QWidget *modal) {
            seenTitle = QString::fromLatin1(modal->metaObject()->className());
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        editor->onAIConfigRequested();
        QCOMPARE(seenTitle, QStringLiteral("AIServiceSettingsDialog"));
        QVERIFY(JsonConfigManager::instance()->value(QStringLiteral("aiServices/useSkabroAI")).toBool());
        QVERIFY(editor->isVisible());
        delete editor;
    }

    // Inside the editor the configured AI keys run their actions, here seen by their refusal
    // boxes (no service chosen); a key configured on another letter does nothing.
    void aiKeysInsideTheEditor_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // An empty title means that the key must not trigger anything, so no box may appear.
        QTest::addColumn<QString>("box");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("table on Ctrl+E") << "hotkeys/extractTable" << "Ctrl+E" << int(Qt::Key_E) << ctrl << QString::fromUtf8("功能不可用");
        QTest::newRow("translate on Ctrl+Shift+T") << "hotkeys/translate" << "Ctrl+Shift+T" << int(Qt::Key_T)
                                                   << int(Qt::ControlModifier | Qt::ShiftModifier) << QString::fromUtf8("功能不可用");
        QTest::newRow("analysis on Ctrl+I") << "hotkeys/analyze" << "Ctrl+I" << int(Qt::Key_I) << ctrl << QString::fromUtf8("功能不可用");
        // The letter alone doesn't decide: the modifiers have to match the configured sequence as
        // well.
        QTest::newRow("Ctrl+T when translate sits on Ctrl+Shift+T") << "hotkeys/translate" << "Ctrl+Shift+T" << int(Qt::Key_T) << ctrl << QString();
        QTest::newRow("analysis moved to Ctrl+K") << "hotkeys/analyze" << "Ctrl+K" << int(Qt::Key_K) << ctrl << QString();
    }
    void aiKeysInsideTheEditor()
    {
        QFETCH(QString, setting);
        QFETCH(QString, configured);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, box);
        // With no service chosen each of the actions ends in a refusal box, which shows that it
        // ran without needing a server reply.
        setServices(false, false, false);
        JsonConfigManager *config = JsonConfigManager::instance();
        // The key binding is stored in the shared configuration, so the old value is kept to be
        // put back. The new one is set before the editor opens, which works whether keys are read
        // at opening or at the key press.
        const QVariant before = config->value(setting);
        config->setValue(setting, configured);
        ScreenshotEditWindow *editor = openEditor(textCapture(QStringLiteral("keys")));
        MessageBoxAnswerer answerer;
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(100);
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave the binding changed for later tests.
        config->setValue(setting, before);
        QCOMPARE(answerer.seen.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(answerer.seen[0].section(QLatin1Char('|'), 0, 0), box);
        delete editor;
    }
};

SKARBO_TEST_MAIN(TestEditorRecognition)
#include "tst_editorrecognition.moc"
