// Recognition straight from a selection (an AI key pressed while the selector was open): the
// service choice, the refusals, the result windows, the quota fall-backs, content analysis and
// retranslation, against the real clients pointed at a local HTTP server on 127.0.0.1 and the
// real local engine.

#include "ScreenshotToolTestAccess.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecognitionFixtures.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"

#include "ai/AIServiceRefusal.h"
#include "ai/AIServiceSettingsDialog.h"
#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "ai/TranslatorService.h"
#include "capture/CaptureHistory.h"
#include "capture/ScreenshotTool.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "editor/TranslationFlows.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/OcrResultWindow.h"
#include "ocr/TableResultWindow.h"
#include "ui/language/LanguageManager.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

using namespace skarbo::test;

namespace {

// Each direct action gets this selection, also the one whose picture is only one pixel high, so
// there the pixmap alone is at fault. retranslation() opens its window beside the same rectangle.
const QRect kRect(300, 200, 520, 140);

// A finished event stream as the maker's endpoints send it: one JSON string as data, then the
// [DONE] event. The user's chat service speaks another shape, which chatDelta() builds.
HttpScriptedReply streamOf(const QString &text)
{
    // QJsonDocument takes only an array or an object at the top, so the text goes in as a
    // one-element array and the brackets are cut off again. "Ein Gruss" becomes ["Ein Gruss"] and
    // then "Ein Gruss" with its quotes, with quotes and line breaks in the text already escaped.
    return HttpScriptedReply::stream({"data: " + QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
                                      + "\n\ndata: [DONE]\n\n"});
}

// Gives only the bytes, so the caller wraps them in HttpScriptedReply::stream(). The delta and
// [DONE] travel in one piece.
QByteArray chatDelta(const QString &content)
{
    // For "Drei!" this is {"choices":[{"delta":{"content":"Drei!"}}]}, the streaming form of an
    // OpenAI-compatible chat completion.
    const QJsonObject event{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("delta"), QJsonObject{{QStringLiteral("content"), content}}}}}}};
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\ndata: [DONE]\n\n";
}

} // namespace

// One server, one ScreenshotTool and one tray icon serve the whole run. A test sets the services,
// queues the replies in the order in which they will be asked for, runs an action through
// runDirect() and then looks at the windows, the recorded requests and the boxes. Settings outlive
// a test, so each test that depends on the services calls setServices() itself.
class TestDirectRecognition : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    // Made in initTestCase(), after the service addresses are set, and owned by the test object
    // through its parent.
    ScreenshotTool *m_tool = nullptr;
    QWidget m_trayHost;
    // Stays empty: as the engine's application folder it stands for an installation without
    // models.
    QTemporaryDir m_noModels;
    // Raised by the second download hook; refusals() sets it back to 0 for each row before it
    // counts.
    int m_downloadsStarted = 0;
    // The first download hook answers with this value.
    bool m_downloading = false;
    // Overlays visible at the moment the action returned, taken by runDirect() before events run.
    int m_overlaysAtStart = 0;

    // custom, maker's, local, Baidu OCR, Baidu table (with both keys unless the secret is empty),
    // and whether a user chat service is usable.
    void setServices(bool custom, bool skarbo, bool local, bool baiduOcr = false, bool baiduTable = false,
                     const QString &tableSecret = QStringLiteral("secret"), bool llm = false)
    {
        // Every switch is written on each call, also those that are off, so nothing chosen by an
        // earlier row stays in force.
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("aiServices/useCustomService"), custom);
        config->setValue(QStringLiteral("aiServices/useSkabroAI"), skarbo);
        config->setValue(QStringLiteral("aiServices/useLocalOnly"), local);
        config->setCredentialValue(QStringLiteral("baiduOcr/enabled"), baiduOcr);
        config->setCredentialValue(QStringLiteral("baiduTable/enabled"), baiduTable);
        // The API key is there in all cases, so the secret alone decides whether the table service
        // is complete.
        config->setCredentialValue(QStringLiteral("baiduTable/apiKey"), QStringLiteral("key"));
        config->setCredentialValue(QStringLiteral("baiduTable/secretKey"), tableSecret);
        // Written even when it stays empty: that is what removes the chat service of an earlier
        // row.
        QJsonArray services;
        if (llm) {
            // The base URL leads to the local server, so chat requests arrive there as
            // /v1/chat/completions.
            services.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("chat")},
                                        {QStringLiteral("name"), QStringLiteral("chat")},
                                        {QStringLiteral("enabled"), true},
                                        {QStringLiteral("capability"), QStringLiteral("textonly")},
                                        {QStringLiteral("apiKey"), QStringLiteral("sk-test")},
                                        {QStringLiteral("baseUrl"), m_server.url(QStringLiteral("/v1"))},
                                        {QStringLiteral("model"), QStringLiteral("m")}});
        }
        config->setCredentialValue(QStringLiteral("llmServices"), services);
        // Comes last, so that the service configuration takes up the complete set of values and
        // not half of it.
        AIServiceConfig::instance()->reload();
    }

    // Points the engine at the real program folder or at the empty one, has it look again, and
    // checks that it agrees. A failed QCOMPARE leaves only this helper; the calling test runs on,
    // although it is marked as failed.
    void setModelsPresent(bool present)
    {
        OcrEngine::setApplicationFolder(present ? qEnvironmentVariable("SKARBO_TEST_BIN_DIR") : m_noModels.path());
        OcrEngine::refreshModelAvailability();
        QCOMPARE(OcrEngine::isAvailable(), present);
    }

    // Compared before and after a refusal to show that no picture was stored.
    int historyFileCount() const
    {
        return int(QDir(CaptureHistory::historyImageFolder()).entryList(QDir::Files).size());
    }

    // Runs one direct action and checks that it ended the capture exactly once.
    void runDirect(int code, const QPixmap &image)
    {
        // The spy must exist before the action, because the signal is expected while the call is
        // still running.
        QSignalSpy closed(m_tool, &ScreenshotTool::editWindowClosed);
        ScreenshotToolTestAccess::direct(*m_tool, code, image, kRect);
        // Counted before any event runs: a quick reply of the local server may close the overlay
        // within the wait below.
        m_overlaysAtStart = visibleWindows<OcrProgressOverlay>().size();
        // No event has been processed yet, so the capture has to end within the call itself.
        QCOMPARE(closed.count(), 1);
        // Gives a queued second signal time to arrive; the next check would then see 2.
        QTest::qWait(20);
        QCOMPARE(closed.count(), 1);
    }

    // Waits until exactly one translation window is visible, so a window from an earlier step must
    // be closed first. The macro sits in a lambda because on failure it does a plain return, which
    // a function with a return value does not allow. After a timeout with no window the result is
    // null.
    TranslationResultWindow *theTranslationWindow()
    {
        [&] { QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<TranslationResultWindow>().size(), 1, 30000); }();
        return visibleWindows<TranslationResultWindow>().value(0);
    }

private slots:
    // The order matters: the server must listen before its URLs are known, and the addresses must
    // be in the environment before an action uses a service.
    void initTestCase()
    {
        recordTrayMessages();
        QVERIFY(m_server.listen());
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai")).toUtf8());
        qputenv("SKARBO_BAIDU_API_BASE", m_server.url().toUtf8());
        setModelsPresent(true);
        QVERIFY(HistoryDatabase::instance()->initialize());
        OcrIndexManager::instance()->setDelays(50, 10, 50);
        // The first function tells whether a download is running, the second is called to start
        // one. Here it only counts, so taking the download offer fetches nothing.
        OcrModelDownload::setHooks([this] { return m_downloading; }, [this] { ++m_downloadsStarted; });
        m_tool = new ScreenshotTool(this);
        new QSystemTrayIcon(&m_trayHost); // the program's tray icon, found by the actions
    }

    // Runs before each data row. Requests are cleared so that checks such as requests.isEmpty()
    // speak of this row alone, and the target language starts from the same value each time.
    void init()
    {
        m_server.requests.clear();
        m_server.setHandler(nullptr);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("English"));
    }

    // Windows and running recognition go first, also after a failure. The remaining steps follow
    // only after a pass; the last one brings back the models that a row may have taken away.
    void cleanup()
    {
        closeWindowsAndWaitForRecognition(&m_trayHost);
        if (QTest::currentTestFailed())
            return;
        TranslatorService::instance()->disconnectResultSignals();
        setModelsPresent(true);
    }

    // Translation and analysis: custom, maker's, Baidu OCR, models, usable chat service.
    void textRoutes_data()
    {
        using R = ScreenshotTool::TextRoute;
        // The route travels as int, so the table and the comparison need only the enum's values.
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<int>("route");
        // With neither the custom nor the maker's service ticked, Baidu, models and a chat service
        // lying ready change nothing.
        QTest::newRow("no cloud service, models and chat service there") << QList<bool>{0, 0, 1, 1, 1} << int(R::NoCloudService);
        // The custom choice is judged first: if it cannot read text, the action is refused and
        // does not slip over to the maker's service.
        QTest::newRow("custom without Baidu and models refuses though maker's is on") << QList<bool>{1, 1, 0, 0, 1} << int(R::NoTextRecognition);
        QTest::newRow("custom, Baidu, chat service") << QList<bool>{1, 1, 1, 0, 1} << int(R::Custom);
        QTest::newRow("custom, local models, chat service") << QList<bool>{1, 0, 0, 1, 1} << int(R::Custom);
        // Here text can be read and only the chat service is missing; in that case the maker's
        // service does step in. The next row takes that way out too and ends in NoTextService.
        QTest::newRow("custom, Baidu, no chat service, maker's on") << QList<bool>{1, 1, 1, 1, 0} << int(R::Skarbo);
        QTest::newRow("custom, Baidu, no chat service, maker's off") << QList<bool>{1, 0, 1, 1, 0} << int(R::NoTextService);
        // The maker's service reads the picture itself, so it needs neither Baidu nor local
        // models.
        QTest::newRow("maker's only, no models") << QList<bool>{0, 1, 0, 0, 0} << int(R::Skarbo);
    }
    void textRoutes()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(int, route);
        // RecognitionSettings gets no value for the models here; the choice learns of them from
        // the engine. So flags[3] goes to the engine, and flags[4] is the one that fills
        // translatorAvailable below.
        setModelsPresent(flags[3]);
        RecognitionSettings s;
        s.useCustomService = flags[0];
        s.useSkarboAI = flags[1];
        s.baiduOcrEnabled = flags[2];
        s.translatorAvailable = flags[4];
        QCOMPARE(int(ScreenshotTool::chooseDirectTextRoute(s)), route);
    }

    // Each refusal: its box (or tray message), no window, no history, no request, and the
    // capture ended once.
    void refusals_data()
    {
        // As the rows show, 1 is text, 2 table, 3 translation, 4 analysis and 5 formula.
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<bool>>("flags"); // custom, maker's, local, Baidu OCR, Baidu table
        QTest::addColumn<bool>("models");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("shown"); // "title|text" of the box
        const QSize full(520, 140);
        // This build's maker's service has an address here (the local server): the hints name it.
        const QString tableHint = QString::fromUtf8("请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。");
        const QString chatHint = QString::fromUtf8("请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。");
        // Both Baidu services are ticked and the models are present, yet text is refused: Baidu
        // counts only under the custom service, and the models only when local recognition is
        // ticked.
        QTest::newRow("text, no service") << 1 << QList<bool>{0, 0, 0, 1, 1} << true << full
                                          << QString::fromUtf8("OCR 不可用|请先在 AI 服务设置中启用 OCR 服务");
        QTest::newRow("text, local models missing: the download offer")
            << 1 << QList<bool>{0, 0, 1, 0, 0} << false << full << QString::fromUtf8("下载 OCR 模型|OCR 文字识别功能需要下载模型文件（约 18MB）");
        // refusals() passes an empty secret for all rows, so the ticked table service counts as
        // not configured. The next row has the custom service off and gets the other text, that a
        // cloud service is needed.
        QTest::newRow("table, Baidu without secret, maker's off") << 2 << QList<bool>{1, 0, 1, 0, 1} << true << full
            << QString::fromUtf8("服务未配置|表格识别服务未配置或未启用。\n\n") + tableHint;
        QTest::newRow("table, no cloud service") << 2 << QList<bool>{0, 0, 1, 1, 1} << true << full
            << QString::fromUtf8("功能不可用|表格识别功能需要 AI 服务。\n\n") + tableHint;
        // Everything on the custom side is ticked, but formulas are read by the maker's service
        // alone.
        QTest::newRow("formula, maker's off") << 5 << QList<bool>{1, 0, 1, 1, 1} << true << full
            << QString::fromUtf8("功能不可用|LaTeX公式识别功能仅支持 Skarbo AI 服务。\n\n请在「AI 服务配置」中勾选「Skarbo AI」。");
        QTest::newRow("translation, no cloud service") << 3 << QList<bool>{0, 0, 1, 0, 0} << true << full
            << QString::fromUtf8("功能不可用|翻译功能需要 AI 服务。\n\n") + chatHint;
        // The same precedence as in textRoutes(): the maker's service is on, but custom without
        // Baidu and models ends in a refusal.
        QTest::newRow("translation, custom without text recognition") << 3 << QList<bool>{1, 1, 1, 0, 0} << false << full
            << QString::fromUtf8("OCR 功能不可用|翻译功能需要先识别截图中的文字\n请先下载 OCR 模型或配置云服务。");
        QTest::newRow("analysis, custom without a chat service, maker's off") << 4 << QList<bool>{1, 0, 1, 1, 0} << true << full
            << QString::fromUtf8("AI服务不可用|没有配置可用的AI服务！\n\n") + chatHint;
        // The maker's service is ticked, so the choice of service succeeds and it is the picture's
        // height of 1 that stops the action.
        QTest::newRow("translation of a selection one pixel high") << 3 << QList<bool>{0, 1, 0, 0, 0} << true << QSize(300, 1)
            << QString::fromUtf8("翻译失败|截图数据无效，请重新截图后再试。");
    }
    void refusals()
    {
        QFETCH(int, code);
        QFETCH(QList<bool>, flags);
        QFETCH(bool, models);
        QFETCH(QSize, size);
        QFETCH(QString, shown);
        // No chat service in any row, as the last argument keeps its default.
        setServices(flags[0], flags[1], flags[2], flags[3], flags[4], QString());
        setModelsPresent(models);
        trayMessages().clear();
        m_downloadsStarted = 0;
        const int filesBefore = historyFileCount();
        // A blank picture is enough, since each row must be refused before anything is read from
        // it.
        QPixmap image(size);
        image.fill(Qt::white);
        MessageBoxAnswerer answerer; // answers with the default button: the download offer is taken
        runDirect(code, image);
        QCOMPARE(answerer.seen, QStringList{shown});
        // A box that says a service is missing leads to the AI settings.
        const bool leads = code != 1 || models;
        // Two boxes lack this button, because no service setting would help there: the download
        // offer (code 1 without models) and the one for the picture one pixel high. If no box was
        // seen, value(0) is an empty list and the comparison fails where a button is expected.
        QCOMPARE(answerer.buttons.value(0).contains(QString::fromUtf8("打开 AI 服务配置")), leads && size.height() > 1);
        // The download offer starts the download and does not recognise afterwards.
        QCOMPARE(m_downloadsStarted, code == 1 && !models ? 1 : 0);
        QVERIFY(!OcrEngine::instance()->isProcessing());
        // Absence proves something only after a wait: a window or request started by mistake gets
        // 50 ms to show up.
        QTest::qWait(50);
        QVERIFY(visibleWindows<OcrResultWindow>().isEmpty());
        QVERIFY(visibleWindows<TranslationResultWindow>().isEmpty());
        QVERIFY(visibleWindows<TableResultWindow>().isEmpty());
        QVERIFY(visibleWindows<OcrProgressOverlay>().isEmpty());
        QCOMPARE(historyFileCount(), filesBefore);
        QVERIFY(m_server.requests.isEmpty());
    }

    // Out of the box in a build without the maker's address: text recognition reads locally
    // and asks nobody; translation is refused in the user's language, without naming the
    // maker's service, and the box's button opens the AI service settings, where the maker's
    // service is shown as not available.
    void freshProfileWithoutTheMakersAddress_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::newRow("Chinese") << "zh_CN"
                                 << QString::fromUtf8("功能不可用|翻译功能需要 AI 服务。\n\n请在「AI 服务配置」中勾选「自定义 AI 服务」，"
                                                      "添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。")
                                 << QString::fromUtf8("打开 AI 服务配置");
        QTest::newRow("English") << "en"
                                 << "Feature unavailable|Translation needs an AI service.\n\nIn \"AI service settings\", tick "
                                    "\"Custom AI services\" and add your own language-model service (an OpenAI-compatible "
                                    "Base URL and API Key)."
                                 << "Open AI service settings";
    }
    void freshProfileWithoutTheMakersAddress()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(QString, button);
        // The folder must be known before switchLanguage() looks for the English texts in it.
        LanguageManager::setTranslationsFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR") + QStringLiteral("/translations"));
        LanguageManager::instance()->switchLanguage(language);
        // Other tests compare with the Chinese texts, and a failing check returns early, so a
        // guard switches the language back on every way out.
        const auto chinese = qScopeGuard([] { LanguageManager::instance()->switchLanguage(QStringLiteral("zh_CN")); });
        // Covers the server address set in initTestCase(), which the other tests need again
        // afterwards.
        ScopedEnv noMaker("SKARBO_AI_BASE_URL", " ");
        // Read from the program's own defaults and not written out here, so the test follows them
        // when they change.
        const QJsonObject defaults = JsonConfigManager::defaultConfig().value(QStringLiteral("aiServices")).toObject();
        setServices(defaults.value(QStringLiteral("useCustomService")).toBool(), defaults.value(QStringLiteral("useSkabroAI")).toBool(),
                    defaults.value(QStringLiteral("useLocalOnly")).toBool());

        // The first half: the local engine really reads this picture, hence the long wait below.
        runDirect(1, textCapture(QStringLiteral("Local 42")));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 60000);
        // Only the digits are compared, so a misread letter does not fail the test.
        QTRY_VERIFY(visibleWindows<OcrResultWindow>().first()->ocrText().contains(QStringLiteral("42")));
        // Ends the first recognition and its window before the second action starts.
        closeWindowsAndWaitForRecognition(&m_trayHost);

        MessageBoxAnswerer answerer;
        // Presses the settings button by its text in the row's language; the default button, used
        // in refusals(), might do something else.
        answerer.setAnswerText(button);
        runDirect(3, textCapture(QStringLiteral("settings")));
        QCOMPARE(answerer.seen, QStringList{shown});
        QVERIFY(answerer.buttons.first().contains(button));
        QVERIFY(visibleWindows<TranslationResultWindow>().isEmpty());
        AIServiceSettingsDialog *settings = nullptr;
        // The assignment is repeated on each try, so the pointer is set as soon as the dialog is
        // visible; until then value(0) gives null.
        QTRY_VERIFY((settings = visibleWindows<AIServiceSettingsDialog>().value(0)));
        // Translated in the dialog's own context, because the tool tip it is compared with appears
        // in the current language.
        const QString unavailable = QCoreApplication::translate("AISettingsParts", "此版本未配置 Skarbo AI 服务地址，不可用");
        // Stays null when no box has that tool tip; the check after the loop tests this first,
        // before it uses the pointer.
        QCheckBox *maker = nullptr;
        for (QCheckBox *box : settings->findChildren<QCheckBox *>()) {
            if (box->toolTip() == unavailable)
                maker = box;
        }
        QVERIFY(maker && !maker->isEnabled() && !maker->isChecked());
        settings->close();
        QVERIFY(m_server.requests.isEmpty());
    }

    void modelsBeingDownloaded()
    {
        // The same state as the row with the download offer, local only and no models. The running
        // download alone turns the offer into a notice.
        setServices(false, false, true);
        setModelsPresent(false);
        m_downloading = true;
        MessageBoxAnswerer answerer;
        runDirect(1, textCapture(QStringLiteral("wait")));
        // Set back before the comparison, since a failing QCOMPARE returns at once and would leave
        // later tests with a download that never ends.
        m_downloading = false;
        QCOMPARE(answerer.seen,
                 QStringList{QString::fromUtf8("正在下载|OCR 模型正在后台下载中，请稍候...\n下载完成后即可使用文字识别功能。")});
    }

    // Text recognition through the maker's service: the window beside the selection with the
    // text; with the quota used up, the local engine when allowed, else the quota message. Only
    // recognised text replaces what the user had on the clipboard.
    void textRecognition_data()
    {
        QTest::addColumn<bool>("localFallback");
        QTest::addColumn<int>("status"); // of the service's reply; 429 is the used-up quota
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copied");
        // The local engine is allowed here but not needed: the window shows the service's text.
        QTest::newRow("answered") << true << 200 << QString::fromUtf8("云端文本") << true;
        // The picture says "Quota 42", so finding 42 shows that the local engine read it after the
        // 429.
        QTest::newRow("quota, local engine takes over") << true << 429 << QStringLiteral("42") << true;
        QTest::newRow("quota, no local fall-back") << false << 429
                                                   << QString::fromUtf8("❌ 云端识别配额已用完，明日重置\n如需离线使用请勾选「仅本地服务」")
                                                   << false;
        // Only the start of the failure line is given, because the reason after it depends on the
        // reply.
        QTest::newRow("service unavailable") << false << 503 << QString::fromUtf8("❌ 识别失败：") << false;
    }
    void textRecognition()
    {
        QFETCH(bool, localFallback);
        QFETCH(int, status);
        QFETCH(QString, shown);
        QFETCH(bool, copied);
        // The third switch, local recognition, is what allows the fall-back to the local engine.
        setServices(false, true, localFallback);
        if (status == 429)
            m_server.enqueue(quotaReply());
        else if (status == 200)
            m_server.enqueue(HttpScriptedReply::json(200, QString::fromUtf8(R"({"success":true,"text":"云端文本"})").toUtf8()));
        else
            m_server.enqueue(HttpScriptedReply::json(status, R"({"detail":"Service Unavailable"})"));
        // A known text on the clipboard makes it visible whether the action left it alone.
        QApplication::clipboard()->setText(QStringLiteral("copied by the user"));
        runDirect(1, textCapture(QStringLiteral("Quota 42")));
        // The overlay must be up when the action returns, and gone once the result window is
        // there.
        QCOMPARE(m_overlaysAtStart, 1);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows<OcrResultWindow>().size(), 1, 60000);
        OcrResultWindow *window = visibleWindows<OcrResultWindow>().first();
        // Contains, not equals: the engine may read more than the digits, and a failure line goes
        // on after its start.
        QVERIFY2(window->ocrText().contains(shown), qPrintable(window->ocrText()));
        QVERIFY(visibleWindows<OcrProgressOverlay>().isEmpty());
        QVERIFY(QFileInfo::exists(window->imagePath()));
        // A copy must hold the window's whole text, not just the part that was looked for.
        QCOMPARE(QApplication::clipboard()->text(), copied ? window->ocrText() : QStringLiteral("copied by the user"));
    }

    // Quota used up in the recognition step of a translation or analysis: the local engine reads
    // the text, the maker's service goes on with it; a failing second step appends the quota
    // notice only for an exhausted quota. The switch is announced once a day.
    void textTaskQuotaFallback_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("secondQuota");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("appended");
        // Each row uses two replies. The first, for recognition, is always the used-up quota; the
        // second goes to the translation or analysis and is the one that varies.
        QTest::newRow("translation, second step out of quota") << 3 << true << QString::fromUtf8("翻译结果")
                                                               << QString::fromUtf8("\n⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置");
        QTest::newRow("analysis, second step out of quota") << 4 << true << QString::fromUtf8("解读结果")
                                                            << QString::fromUtf8("\n⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置");
        // A 500 is no quota matter, so the line carries the service's detail "boom" in place of
        // the notice about tomorrow.
        QTest::newRow("analysis, second step fails otherwise") << 4 << false << QString::fromUtf8("解读结果")
                                                               << QString::fromUtf8("\n❌ 解读失败：boom");
    }
    void textTaskQuotaFallback()
    {
        QFETCH(int, code);
        QFETCH(bool, secondQuota);
        QFETCH(QString, title);
        QFETCH(QString, appended);
        // Local recognition must be allowed, otherwise the first quota reply would end the task.
        setServices(false, true, true);
        m_server.enqueue(quotaReply());
        m_server.enqueue(secondQuota ? quotaReply() : HttpScriptedReply::json(500, R"({"detail":"boom"})"));
        runDirect(code, textCapture(QStringLiteral("Quota 42")));
        TranslationResultWindow *window = theTranslationWindow();
        // The result title marks the end of the task; the texts are compared after it.
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), title, 60000);
        QVERIFY2(window->originalText().contains(QLatin1String("42")), qPrintable(window->originalText()));
        // The notice is added behind the text already shown, so only the end is compared.
        QTRY_VERIFY2(window->translatedText().endsWith(appended), qPrintable(window->translatedText()));
        // The messages are not cleared between these rows, so a count of 1 in the second and third
        // row also shows that the switch was not announced again.
        QCOMPARE(trayMessages().count(QString::fromUtf8("已自动切换 | Skarbo AI 额度已用完，已切换到本地 OCR")), 1);
    }

    // Analysis: the maker's service reads and explains ("解读结果"); the user's chat service
    // explains what the local engine read.
    void analysisRoutes()
    {
        // The maker's service alone: one reply with the recognised text, then a stream with the
        // explanation, in the order in which they are requested.
        setServices(false, true, false);
        m_server.enqueue(HttpScriptedReply::json(200, R"({"success":true,"text":"Hallo Welt"})"));
        m_server.enqueue(streamOf(QStringLiteral("Ein Gruss")));
        runDirect(4, textCapture(QStringLiteral("Hallo")));
        TranslationResultWindow *window = theTranslationWindow();
        // The local server answers at once, so the window may already be past its "LLM解读" stage.
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), QStringLiteral("Ein Gruss"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().startsWith(QString::fromUtf8("解读结果")), 30000);
        QCOMPARE(window->originalText(), QStringLiteral("Hallo Welt"));
        // A reference into the server's list, which is cleared further down, so it may be used
        // only before that.
        const HttpRequestRecord &sent = m_server.requests.last();
        QCOMPARE(sent.path(), QByteArray("/ai/llm/analyze/stream"));
        // The second request carries the text from the first reply, which shows that the two steps
        // are joined.
        QCOMPARE(QJsonDocument::fromJson(sent.body).object().value(QStringLiteral("text")).toString(), QStringLiteral("Hallo Welt"));
        // theTranslationWindow() accepts only one visible window, so this one must go before the
        // second half.
        window->close();

        // Custom with a chat service wins although the maker's service is on too. Baidu is off, so
        // the local engine reads the picture. The secret is written out only to reach the last
        // parameter.
        setServices(true, true, false, false, false, QStringLiteral("secret"), true);
        m_server.requests.clear();
        // One reply is enough, as recognition makes no request here.
        m_server.enqueue(HttpScriptedReply::stream({chatDelta(QStringLiteral("Eine Jahreszahl"))}));
        runDirect(4, textCapture(QStringLiteral("Skarbo 2026")));
        window = theTranslationWindow();
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), QStringLiteral("Eine Jahreszahl"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().startsWith(QString::fromUtf8("解读结果")), 30000);
        QVERIFY2(window->originalText().contains(QLatin1String("2026")), qPrintable(window->originalText()));
        QCOMPARE(m_server.requestsEndingWith("/v1/chat/completions"), 1);
        // The picture's number in the body shows that the chat service received what the engine
        // had read.
        QVERIFY(m_server.requests.last().body.contains("2026"));
    }

    // Retranslation from the window: the user's chat service when chosen and usable now, else
    // the maker's service when chosen, else the failure line.
    void retranslation_data()
    {
        // The first two columns are the choices handed to retranslate(); the third is whether a
        // chat service is usable at the moment of the call.
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("skarbo");
        QTest::addColumn<bool>("llmNow");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("result");
        QTest::newRow("chat service") << true << true << true << QByteArray("/v1/chat/completions") << QStringLiteral("Drei!");
        // Custom was chosen but has no usable chat service any more, so the request goes to the
        // maker's service.
        QTest::newRow("chat service gone, maker's") << true << true << false << QByteArray("/ai/llm/translate/stream") << QStringLiteral("Drei!");
        // A usable chat service lies ready but is not used, since nobody chose it; no request goes
        // out.
        QTest::newRow("nothing chosen") << false << false << true << QByteArray()
                                        << QString::fromUtf8("\n❌ 翻译失败：没有配置可用的翻译服务");
    }
    void retranslation()
    {
        QFETCH(bool, custom);
        QFETCH(bool, skarbo);
        QFETCH(bool, llmNow);
        QFETCH(QByteArray, path);
        QFETCH(QString, result);
        // All switches are off in the configuration, so the route can come only from the arguments
        // of retranslate().
        setServices(false, false, false, false, false, QStringLiteral("secret"), llmNow);
        // The two services stream in different shapes, so the reply must fit the path that the row
        // expects.
        m_server.enqueue(path.startsWith("/v1") ? HttpScriptedReply::stream({chatDelta(QStringLiteral("Drei!"))})
                                                : streamOf(QStringLiteral("Drei!")));
        auto *window = new TranslationResultWindow(textCapture(QStringLiteral("Drei")), kRect);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        retranslate(window, QStringLiteral("Drei"), QStringLiteral("Deutsch"), custom, skarbo);
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), result, 30000);
        if (path.isEmpty()) {
            QVERIFY(m_server.requests.isEmpty());
        } else {
            // Exactly one request: the fall-back does not try the chat service first.
            QCOMPARE(m_server.requests.size(), 1);
            QCOMPARE(m_server.requests.first().path(), path);
            // The target language given to retranslate() must reach the service, not the English
            // set in init().
            QVERIFY(m_server.requests.first().body.contains("Deutsch"));
            QTRY_VERIFY(window->windowTitle().startsWith(QString::fromUtf8("翻译结果")));
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
SKARBO_TEST_MAIN(TestDirectRecognition)
#include "DirectRecognitionTest.moc"
