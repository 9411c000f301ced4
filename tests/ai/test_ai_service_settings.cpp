// The AI service settings: the service row, the connection tests of the stand-alone dialog and
// of the settings page (against a local HTTP server on 127.0.0.1), and loading and saving.

#include "support/EndlessReplyServer.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"

#include "ai/AIServiceSettingsDialog.h"
#include "ai/AIServiceSettingsWidget.h"
#include "ai/LLMServiceWidget.h"
#include "ai/StreamLineBuffer.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "settings/UnifiedSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using namespace skarbo::test;

// Runs one set of connection tests against two windows: make() wraps the stand-alone dialog or the
// settings page in a Subject, whose closures call the window's own slots. A test queues a scripted
// reply in m_server, triggers the slot and waits for a result box among the window's children,
// while refused input is caught by a MessageBoxAnswerer. The other tests fill the shared
// JsonConfigManager, build a window that loads from it, edit and save, then read the stored values
// back. Because store and server outlive a test, init() resets both first. The metatype lets lists
// of services be a test data column.
Q_DECLARE_METATYPE(LLMServiceConfig)

class UnifiedSettingsDialogTestAccess
{
public:
    static QPushButton *apply(UnifiedSettingsDialog &d) { return d.m_applyButton; }
    static QPushButton *ok(UnifiedSettingsDialog &d) { return d.m_okButton; }
    // May still be null right after the dialog is shown, so the caller polls it with QTRY_VERIFY
    // before using it.
    static AIServiceSettingsWidget *aiPage(UnifiedSettingsDialog &d) { return d.m_aiPage; }
};

namespace {

// The windows load from and save to this same instance, so whatever a test writes here stays for
// the tests after it unless resetSettings() covers the key.
JsonConfigManager *store()
{
    return JsonConfigManager::instance();
}

// Builds an enabled service that passes the dialog's checks. The texts derive from the id: "s1"
// gives the name "Svc s1" and the key "sk-key-s1", and the expected boxes and the Authorization
// header are written to match.
LLMServiceConfig service(const QString &id, const QString &model = QStringLiteral("gpt-4o"), int capability = LLMServiceConfig::Multimodal)
{
    LLMServiceConfig config;
    config.id = id;
    config.name = QStringLiteral("Svc ") + id;
    config.enabled = true;
    config.capability = capability;
    config.apiKey = QStringLiteral("sk-key-") + id;
    // Not the address of m_server: a test that wants a reply must replace it with m_server.url().
    config.baseUrl = QStringLiteral("http://127.0.0.1:1/v1");
    config.model = model;
    return config;
}

// "title|text" of every result box (non-modal) the window shows.
QStringList resultBoxes(QWidget *window)
{
    QStringList boxes;
    // findChildren() searches the whole subtree, so the window must still exist. The time-out test
    // also relies on the failure box being listed before the time-out box.
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        boxes << box->windowTitle() + QLatin1Char('|') + box->text();
    return boxes;
}

// Looks through the application's top-level windows instead of one window's children, because its
// caller has already destroyed the window that a late box would have belonged to.
bool noMessageBoxAnywhere()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            return false;
    return true;
}

// Holds characters that change meaning in a URL when left unescaped: "&" splits the query, "#"
// ends it, and "+" may be read as a blank. The word "secret" is there so that a leak into a result
// box can be searched for.
const QString kSecret = QStringLiteral("a&b#c+d secret");

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot named like another with
// "_data" added supplies its rows. The order matters here, since some stored settings written by
// later tests are not reset.
class AIServiceSettingsTest : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;

    // One of the two windows, seen through what the tests of both need.
    struct Subject
    {
        // Owns the window. The raw pointers and closures below reach into it, so they may be used
        // only until this is reset.
        std::unique_ptr<QWidget> window;
        // A copy of the window's group, but its members are pointers to widgets, so setting a text
        // through the copy changes the live field.
        AISettingsParts::BaiduGroup ocr;
        AISettingsParts::BaiduGroup table;
        // Gives the tests the list of replies still under way and lets them shorten or lengthen
        // the time-out of the service test.
        ServiceConnectionTester *tester = nullptr;
        std::function<void()> testOcr;
        std::function<void()> testTable;
        std::function<LLMServiceWidget *(const LLMServiceConfig &)> addRow;
        // Takes the id of a service and not its row, so a test can also ask for an id that has no
        // row.
        std::function<void(const QString &)> testLlm;
    };
    // With page true this builds the settings page, otherwise the dialog. The closures capture the
    // window pointer by value; a reference to the local Subject would dangle once it is returned.
    static Subject make(bool page)
    {
        Subject s;
        if (page) {
            auto *w = new AIServiceSettingsWidget;
            s.window.reset(w);
            s.ocr = w->m_baiduOcr;
            s.table = w->m_baiduTable;
            s.tester = w->m_tester;
            s.testOcr = [w] { w->onTestBaiduOCR(); };
            s.testTable = [w] { w->onTestBaiduTable(); };
            // The new row is taken from the end of m_rows, which works because the page appends
            // its rows.
            s.addRow = [w](const LLMServiceConfig &c) { w->addRow(c); return w->m_rows.last(); };
            s.testLlm = [w](const QString &id) { w->onTestLLMService(id); };
        } else {
            auto *d = new AIServiceSettingsDialog;
            s.window.reset(d);
            s.ocr = d->m_baiduOcr;
            s.table = d->m_baiduTable;
            s.tester = d->m_tester;
            s.testOcr = [d] { d->onTestBaiduOCR(); };
            s.testTable = [d] { d->onTestBaiduTable(); };
            // Makes the row only. That is enough for a connection test, which reads the row's
            // fields, but a test that saves must also append the service to m_llmServices, as
            // dialogValidation() does.
            s.addRow = [d](const LLMServiceConfig &c) { return d->addRow(c); };
            s.testLlm = [d](const QString &id) { d->onTestLLMService(id); };
        }
        return s;
    }

    // Puts back the three source choices, the service list and both Baidu groups. The
    // "translation/" and "ocr/" keys are left as they are, so a test that expects their defaults
    // has to be declared before the ones that write them, as dialogPanelsAndRows() is.
    static void resetSettings()
    {
        // The key is spelled differently from members such as m_skarboCheck. The tests that read
        // it back use this same spelling, so it has to be changed everywhere or nowhere.
        store()->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
        store()->setValue(QStringLiteral("aiServices/useCustomService"), false);
        store()->setValue(QStringLiteral("aiServices/useLocalOnly"), true);
        // Credential values live in a file of their own, at credentialsPath(), apart from the
        // settings that setValue() writes to configPath().
        store()->setCredentialValue(QStringLiteral("llmServices"), QJsonArray());
        for (const char *group : {"baiduOcr", "baiduTable"}) {
            store()->setCredentialValue(QLatin1String(group) + QStringLiteral("/enabled"), false);
            for (const char *key : {"apiKey", "secretKey", "tokenUrl", "ocrUrl"})
                store()->setCredentialValue(QLatin1String(group) + QLatin1Char('/') + QLatin1String(key), QString());
        }
    }

private slots:
    // The server has to listen first, because its address goes into the environment variable set
    // next.
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // The default token endpoint is built on this base, so a test with an empty token field
        // still ends at the local server, under "/baidu".
        qputenv("SKARBO_BAIDU_API_BASE", m_server.url(QStringLiteral("/baidu")).toUtf8());
        // A build that offers the maker's service (nothing here reaches it).
        qputenv("SKARBO_AI_BASE_URL", "http://127.0.0.1:9/ai");
    }

    // QtTest calls this before each test function and again before each data row.
    void init()
    {
        // Tests look at requests.last() and count from zero; baiduTest(), for example, waits for a
        // size of exactly 2.
        m_server.requests.clear();
        m_server.setHandler(nullptr);
        resetSettings();
    }

    // The hint column follows from the capability alone: one text for Multimodal, another for
    // TextOnly, whichever model is named.
    void serviceRow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("capability");
        QTest::addColumn<QString>("shownModel");
        QTest::addColumn<QString>("hint");
        QTest::newRow("listed model") << QStringLiteral("qwen-vl-max") << int(LLMServiceConfig::Multimodal)
                                      << QStringLiteral("qwen-vl-max") << QString::fromUtf8("将直接发送图片给模型进行识别和分析");
        QTest::newRow("unknown model kept as text") << QStringLiteral("my-Model-7b") << int(LLMServiceConfig::TextOnly)
                                                    << QStringLiteral("my-Model-7b") << QString::fromUtf8("将先使用 OCR 提取文字，再发送给模型处理");
        // The model list is matched with case: "GPT-4o" must come back as typed and not turn into
        // the listed "gpt-4o".
        QTest::newRow("listed name in another case is not the entry") << QStringLiteral("GPT-4o") << int(LLMServiceConfig::Multimodal)
                                                                       << QStringLiteral("GPT-4o") << QString::fromUtf8("将直接发送图片给模型进行识别和分析");
        // With no model stored the combo box stays on its first entry, so getConfig() returns
        // "deepseek-chat" and not the empty text it was given.
        QTest::newRow("empty model shows the first entry") << QString() << int(LLMServiceConfig::TextOnly)
                                                           << QStringLiteral("deepseek-chat") << QString::fromUtf8("将先使用 OCR 提取文字，再发送给模型处理");
    }
    // Checks a row without any window around it: first that a configuration passes through the
    // widgets unchanged, then that edits show up in getConfig(), the title and the hint.
    void serviceRow()
    {
        QFETCH(QString, model);
        QFETCH(int, capability);
        QFETCH(QString, shownModel);
        QFETCH(QString, hint);
        LLMServiceConfig config = service(QStringLiteral("row-1"), model, capability);
        // The helper sets this to true, so the comparison below also shows that a disabled service
        // stays disabled.
        config.enabled = false;
        LLMServiceWidget row(config);
        LLMServiceConfig expected = config;
        // The model is the one field allowed to differ, and it does so only in the row with the
        // empty model.
        expected.model = shownModel;
        const LLMServiceConfig got = row.getConfig();
        // Comparing the JSON covers each stored field at once, including ones that have no check
        // of their own here.
        QCOMPARE(got.toJson(), expected.toJson());
        QCOMPARE(row.m_capabilityHint->text(), hint);
        QCOMPARE(row.m_apiKeyEdit->echoMode(), QLineEdit::Password);

        // Edits come back as typed; the id never changes; the title follows the name.
        QSignalSpy tests(&row, &LLMServiceWidget::testRequested);
        row.m_nameEdit->setText(QString());
        // An empty name leaves the title with a placeholder, so the row never has a blank heading.
        QCOMPARE(row.m_titleLabel->text(), QString::fromUtf8("新服务"));
        row.m_nameEdit->setText(QStringLiteral(" Mine "));
        // The blanks around the name are kept, both in the title and in the configuration read
        // back below.
        QCOMPARE(row.m_titleLabel->text(), QStringLiteral(" Mine "));
        (capability == LLMServiceConfig::TextOnly ? row.m_multimodalRadio : row.m_textOnlyRadio)->setChecked(true);
        // The line before ticks the radio button that was not set, so a TextOnly row must now
        // report Multimodal and the other way round.
        QCOMPARE(row.getConfig().capability, capability == LLMServiceConfig::TextOnly ? int(LLMServiceConfig::Multimodal)
                                                                                     : int(LLMServiceConfig::TextOnly));
        QVERIFY(row.m_capabilityHint->text() != hint);
        QCOMPARE(row.getConfig().name, QStringLiteral(" Mine "));
        QCOMPARE(row.getConfig().id, QStringLiteral("row-1"));
        row.m_testButton->click();
        row.m_detailTestButton->click();
        // The button in the header and the one in the detail panel raise the same signal, one time
        // each, and it carries the row's id.
        QCOMPARE(tests.size(), 2);
        QCOMPARE(tests.at(1).at(0).toString(), QStringLiteral("row-1"));
        // isHidden() and not isVisible(): the row itself is never shown, so isVisible() would be
        // false whatever the state of the panel.
        QVERIFY(row.m_detailPanel->isHidden());
        row.m_editButton->click();
        QVERIFY(!row.m_detailPanel->isHidden());
        QCOMPARE(row.m_editButton->text(), QString::fromUtf8("收起"));
    }

    void baiduTest_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("box");
        // Each of the five cases is run for both windows, ten rows in all, because the dialog and
        // the page must show the same texts for the Baidu test.
        for (bool page : {false, true}) {
            const char *who = page ? "page" : "dialog";
            QTest::addRow("%s: token", who) << page << false << 200 << QByteArray(R"({"access_token":"t","expires_in":1})")
                                            << QString::fromUtf8("测试成功|百度 OCR API 连接成功！\n配置有效，可以正常使用。");
            QTest::addRow("%s: table token", who) << page << true << 200 << QByteArray(R"({"access_token":"t"})")
                                                  << QString::fromUtf8("测试成功|百度表格识别 API 连接成功！\n配置有效，可以正常使用。");
            // A status of 200 is not enough: an "error" key in the body makes it a failure, and
            // "error_description" is the text shown, in preference to the bare code
            // "invalid_client".
            QTest::addRow("%s: error key", who) << page << false << 200
                                                << QByteArray(R"({"error":"invalid_client","error_description":"unknown client id"})")
                                                << QString::fromUtf8("测试失败|百度 API 返回错误：\nunknown client id");
            QTest::addRow("%s: unparsable", who) << page << true << 200 << QByteArray("<html>")
                                                 << QString::fromUtf8("测试失败|无法解析 API 响应，请检查配置。");
            // Here the HTTP status decides, and the text describes the status. The box is compared
            // by its beginning, so anything that follows is left open.
            QTest::addRow("%s: error status", who) << page << false << 401 << QByteArray(R"({"error":"invalid_client"})")
                                                   << QString::fromUtf8("测试失败|连接失败：\n服务器返回 HTTP 401（认证失败）");
        }
    }
    // Three steps on one window: a refusal with the secret missing, a test against an address of
    // its own, and a test against the default endpoint.
    void baiduTest()
    {
        QFETCH(bool, page);
        QFETCH(bool, table);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, box);
        Subject s = make(page);
        const AISettingsParts::BaiduGroup &group = table ? s.table : s.ocr;
        QCOMPARE(group.apiKey->echoMode(), QLineEdit::Password);
        QCOMPARE(group.secretKey->echoMode(), QLineEdit::Password);

        // Refused before anything is sent.
        {
            // Kept in a scope of its own so that it is gone before the real tests, whose result
            // boxes are looked up among the window's children instead.
            MessageBoxAnswerer answerer;
            // Only the key is filled in; the secret is still empty after the reset, and one
            // missing value is enough for the refusal.
            group.apiKey->setText(QStringLiteral("key"));
            table ? s.testTable() : s.testOcr();
            QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("测试失败|请先输入百度 API Key 和 Secret Key！")});
            QVERIFY(m_server.requests.isEmpty());
        }

        HttpScriptedReply reply = HttpScriptedReply::json(status, body);
        // The same reply is queued again further down, one for each request that is really sent.
        m_server.enqueue(reply);
        // If sent unescaped this would be split into client_id "id" and a further item "x" with
        // the value 1.
        group.apiKey->setText(QStringLiteral("id&x=1"));
        group.secretKey->setText(kSecret);
        // The blanks around the address must be trimmed before use; the path the server sees is
        // checked below.
        group.tokenUrl->setText(QStringLiteral("  ") + m_server.url(QStringLiteral("/own/token")) + QStringLiteral(" "));
        table ? s.testTable() : s.testOcr();
        // Checked before the event loop runs again, so the reply cannot have been handled yet and
        // the button must still be in its busy state.
        QVERIFY(!group.testButton->isEnabled());
        QCOMPARE(group.testButton->text(), QString::fromUtf8("测试中..."));
        // The macro keeps the event loop turning while it waits, which is what lets the reply
        // arrive and the box appear.
        QTRY_COMPARE_WITH_TIMEOUT(resultBoxes(s.window.get()).size(), 1, 30000);
        QVERIFY(group.testButton->isEnabled());
        QCOMPARE(group.testButton->text(), QString::fromUtf8("测试连接"));
        const QString shown = resultBoxes(s.window.get()).first();
        QVERIFY2(shown.startsWith(box), qPrintable(shown));
        // The secret travels in the query of the address, so an error text that quoted the address
        // would show it. Both the plain form and the percent-encoded form of "c+d" are looked for.
        QVERIFY(!shown.contains(QStringLiteral("secret")) && !shown.contains(QStringLiteral("c%2Bd")));
        QVERIFY(s.tester->pendingReplies().isEmpty());

        // A reference into the server's list. Do not use it after the next request is sent,
        // because a growing list may move its elements.
        const HttpRequestRecord &request = m_server.requests.last();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path(), QByteArray("/own/token"));
        // The values go in the query and the POST carries no body.
        QVERIFY(request.body.isEmpty());
        // The keys arrive whole, however many "&", "#" or "+" they hold.
        const QUrlQuery query(QString::fromLatin1(request.target.mid(request.target.indexOf('?') + 1)));
        // grant_type, client_id and client_secret. An unescaped "&" in either value would raise
        // the count above three.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(query.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("client_credentials"));
        QCOMPARE(query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), QStringLiteral("id&x=1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("client_secret"), QUrl::FullyDecoded), kSecret);

        // An empty token address goes to the default token endpoint.
        m_server.enqueue(reply);
        group.tokenUrl->clear();
        table ? s.testTable() : s.testOcr();
        // Waits for the second request and not for a box, since the box of the first test may
        // still be among the window's children.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests.size(), 2, 30000);
        QCOMPARE(m_server.requests.last().path(), QByteArray("/baidu/oauth/2.0/token"));
        // The button comes back when the reply has been dealt with, so the window is not destroyed
        // in the middle of a test.
        QTRY_VERIFY_WITH_TIMEOUT(group.testButton->isEnabled(), 30000);
    }

    // The two windows judge a reply differently, so they have rows of their own: the dialog reads
    // the body, while the page goes by the status for a complete reply.
    void llmTest_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("box");
        const QByteArray choices = R"({"choices":[{"message":{"content":"Hi"}}]})";
        QTest::newRow("dialog: choices") << false << 200 << choices << QString::fromUtf8("测试成功|「Svc s1」连接成功！\n配置有效，可以正常使用。");
        QTest::newRow("dialog: error key") << false << 200 << QByteArray(R"({"error":{"message":"model not found"}})")
                                           << QString::fromUtf8("测试失败|API 返回错误：\nmodel not found");
        QTest::newRow("dialog: unparsable") << false << 200 << QByteArray("OK") << QString::fromUtf8("测试失败|无法解析 API 响应，请检查配置。");
        // The dialog also adds the service's own message after this text; llmTest() checks that
        // ending separately.
        QTest::newRow("dialog: error status with body") << false << 401 << QByteArray(R"({"error":"bad key"})")
                                                        << QString::fromUtf8("测试失败|连接失败：\n服务器返回 HTTP 401（认证失败）");
        // The same "OK" body that the dialog cannot parse counts as success on the page. The key
        // appears only as asterisks.
        QTest::newRow("page: 200 with any body") << true << 200 << QByteArray("OK")
                                                 << QString::fromUtf8("测试成功|服务 \"Svc s1\" 连接测试成功！\n\nAPI Key: ********...\nBase URL: ");
        QTest::newRow("page: error status") << true << 401 << QByteArray(R"({"error":"bad key"})")
                                            << QString::fromUtf8("测试失败|网络错误: 服务器返回 HTTP 401（认证失败）\n\n");
    }
    // Sends one test through a row and checks both sides: the box the user sees and the exact
    // request the server received.
    void llmTest()
    {
        QFETCH(bool, page);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, box);
        Subject s = make(page);
        LLMServiceConfig config = service(QStringLiteral("s1"), QStringLiteral("model-x"));
        // The trailing slash is deliberate: joined to the path it must give
        // "/v1/chat/completions", without a double slash.
        config.baseUrl = m_server.url(QStringLiteral("/v1/"));
        LLMServiceWidget *row = s.addRow(config);

        m_server.enqueue(HttpScriptedReply::json(status, body));
        // The row is found by its id, so it must have been added first.
        s.testLlm(QStringLiteral("s1"));
        QVERIFY(!row->testButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(resultBoxes(s.window.get()).size(), 1, 30000);
        QVERIFY(row->testButton()->isEnabled());
        const QString shown = resultBoxes(s.window.get()).first();
        QVERIFY2(shown.startsWith(box), qPrintable(shown));
        // Only the dialog shows the message taken from the body. With {"error":"bad key"} the box
        // ends in "bad key", with no braces or key names.
        if (status != 200 && !page)
            QVERIFY2(shown.endsWith(QStringLiteral("\n\nbad key")), qPrintable(shown)); // the service's words, not its body
        QVERIFY(!shown.contains(config.apiKey));

        const HttpRequestRecord &request = m_server.requests.last();
        QCOMPARE(request.target, QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer sk-key-s1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(request.body.contains("\n    ")); // indented
        // Parsed before comparing, so neither the indentation nor the order of the keys matters.
        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        const QJsonObject expected{
            {QStringLiteral("model"), QStringLiteral("model-x")},
            {QStringLiteral("stream"), false},
            {QStringLiteral("max_tokens"), 10},
            {QStringLiteral("messages"),
             QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")}, {QStringLiteral("content"), QStringLiteral("You are a helpful assistant.")}},
                        QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), QStringLiteral("Hello")}}}}};
        QCOMPARE(sent, expected);
    }

    void llmTestRefusalsAndTimeout_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<QStringList>("refusals");
        // Two refusals against the page's three: asked to test an id without a row, the dialog
        // shows nothing.
        QTest::newRow("dialog") << false << QStringList{QString::fromUtf8("测试失败|请先输入 API Key！"), QString::fromUtf8("测试失败|请先输入 Base URL！")};
        QTest::newRow("page") << true << QStringList{QString::fromUtf8("测试失败|请先填写 API Key"), QString::fromUtf8("测试失败|请先填写 Base URL"),
                                                     QString::fromUtf8("测试失败|未找到对应的服务配置")};
    }
    // Walks through the checks in order by repairing one field and emptying the next, then lets a
    // real request run into the time-out.
    void llmTestRefusalsAndTimeout()
    {
        QFETCH(bool, page);
        QFETCH(QStringList, refusals);
        Subject s = make(page);
        LLMServiceConfig config = service(QStringLiteral("s1"));
        // The key is missing while the address is present, so the first refusal can only be about
        // the key.
        config.apiKey.clear();
        LLMServiceWidget *row = s.addRow(config);
        {
            MessageBoxAnswerer answerer;
            s.testLlm(QStringLiteral("s1"));
            QTRY_COMPARE(answerer.seen.size(), 1);
            // With a key in place and the address emptied, the next test gets past the first check
            // and stops at the second.
            row->m_apiKeyEdit->setText(QStringLiteral("k"));
            row->m_baseUrlEdit->clear();
            s.testLlm(QStringLiteral("s1"));
            QTRY_COMPARE(answerer.seen.size(), 2);
            s.testLlm(QStringLiteral("nobody"));
            // A fixed wait, because for the dialog nothing may appear and there is no condition to
            // poll for.
            QTest::qWait(100);
            QCOMPARE(answerer.seen, refusals);
        }
        QVERIFY(m_server.requests.isEmpty());

        // No answer within the time allowed: the aborted reply's failure, then the time-out.
        HttpScriptedReply slow = HttpScriptedReply::stream({"{", "}"});
        // The pause between the two pieces is 20 seconds against a time-out of 300 ms, so the
        // reply starts but cannot finish in time.
        slow.pauseMs = 20000;
        m_server.enqueue(slow);
        row->m_baseUrlEdit->setText(m_server.url(QStringLiteral("/v1")));
        // Set before the test is started, so that this test already runs with the short limit.
        s.tester->setLlmTimeoutMs(300);
        s.testLlm(QStringLiteral("s1"));
        // Two boxes are expected from one time-out, so waiting for just one would leave the second
        // unchecked.
        QTRY_COMPARE_WITH_TIMEOUT(resultBoxes(s.window.get()).size(), 2, 30000);
        const QStringList shown = resultBoxes(s.window.get());
        // Not "operation cancelled": the user cancelled nothing.
        QVERIFY2(shown[0].startsWith(page ? QString::fromUtf8("测试失败|网络错误: 服务器在规定时间内没有响应")
                                          : QString::fromUtf8("测试失败|连接失败：\n服务器在规定时间内没有响应")),
                 qPrintable(shown[0]));
        QCOMPARE(shown[1], QString::fromUtf8("测试失败|连接超时，请检查网络和API配置。"));
        QVERIFY(row->testButton()->isEnabled());
        QCOMPARE(m_server.requests.last().target, QByteArray("/v1/chat/completions"));
    }

    // Replies that are no answer: an error page, a body that inflates without end, a body of
    // 8 GB. Each is told in the program's own words (no address, no HTML, no raw bytes) as soon
    // as it shows, long before the test's time-out, and a long body is not kept.
    void faultyReplies_data()
    {
        // Three faults, each met by the dialog's service test, the page's service test and the
        // Baidu test, which gives nine rows.
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("baidu");
        QTest::addColumn<int>("fault"); // 0 a 503 page, 1 a compression bomb, 2 8 GB of blanks
        QTest::addColumn<QString>("box");
        const QString unavailable = QString::fromUtf8("服务器返回 HTTP 503（服务暂时不可用）");
        const QString unreadable = QString::fromUtf8("无法读取服务器的回复");
        const QString tooLong = QString::fromUtf8("测试失败|无法解析 API 响应，请检查配置。\n回复超过 16 MB，已停止接收");
        const QString failed = QString::fromUtf8("测试失败|连接失败：\n");
        // The page wraps each failure in its own sentence; %1 takes the reason, and the advice
        // after it is part of the expected text.
        const QString pageFailed = QString::fromUtf8("测试失败|网络错误: %1\n\n请检查网络连接和API配置。");
        QTest::newRow("dialog: 503 page") << false << false << 0 << failed + unavailable;
        QTest::newRow("page: 503 page") << true << false << 0 << pageFailed.arg(unavailable);
        QTest::newRow("Baidu: 503 page") << false << true << 0 << failed + unavailable;
        QTest::newRow("dialog: compression bomb") << false << false << 1 << failed + unreadable;
        QTest::newRow("page: compression bomb") << true << false << 1 << pageFailed.arg(unreadable);
        // Run on the page, while the other two Baidu rows use the dialog; the text has the same
        // form in both windows.
        QTest::newRow("Baidu: compression bomb") << true << true << 1 << failed + unreadable;
        QTest::newRow("dialog: 8 GB") << false << false << 2 << tooLong;
        // The page accepts any complete body with status 200, but a reply cut off at the limit is
        // a failure there too.
        QTest::newRow("page: 8 GB") << true << false << 2 << tooLong;
        QTest::newRow("Baidu: 8 GB") << false << true << 2 << tooLong;
    }
    void faultyReplies()
    {
        QFETCH(bool, page);
        QFETCH(bool, baidu);
        QFETCH(int, fault);
        QFETCH(QString, box);
        EndlessReplyServer blanks([](const QByteArray &) {
            // The cast comes first because 8 << 30 does not fit in a 32-bit int. The result is 8 x
            // 1,073,741,824 = 8,589,934,592 bytes.
            return EndlessReply::ofLength(" ", qint64(8) << 30, QByteArray());
        });
        QVERIFY(blanks.listen());
        // Fault 2 queues nothing on m_server, because its request goes to the other server.
        if (fault == 0) {
            HttpScriptedReply error = HttpScriptedReply::stream(
                {"<html><head><title>503 Service Unavailable</title></head><body><h1>503</h1></body></html>"}, "text/html");
            error.status = 503;
            m_server.enqueue(error);
        } else if (fault == 1) {
            m_server.enqueue(HttpScriptedReply::compressedBomb());
        }
        const QString base = fault == 2 ? blanks.url(QStringLiteral("/v1")) : m_server.url(QStringLiteral("/v1"));
        Subject s = make(page);
        // Far above the 20 seconds allowed for the box below, so a box that appears in time comes
        // from the fault and not from the timer.
        s.tester->setLlmTimeoutMs(120000);
        // The counter is not reset by init(), so only its growth during this row says anything.
        const int cutBefore = m_server.repliesCutByClient;
        if (baidu) {
            s.ocr.apiKey->setText(QStringLiteral("key"));
            s.ocr.secretKey->setText(kSecret);
            s.ocr.tokenUrl->setText(base + QStringLiteral("/token"));
            s.testOcr();
        } else {
            LLMServiceConfig config = service(QStringLiteral("s1"));
            config.baseUrl = base;
            s.addRow(config);
            s.testLlm(QStringLiteral("s1"));
        }
        // Compares the whole list, so neither a second box nor any extra text after the expected
        // one would pass.
        QTRY_COMPARE_WITH_TIMEOUT(resultBoxes(s.window.get()), QStringList{box}, 20000);
        QVERIFY(s.tester->pendingReplies().isEmpty());
        if (fault == 1)
            QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1); // its connection is closed
        if (fault == 2) {
            // The server must first notice that the client has hung up. The byte count checked
            // next is what it sent, not what the client kept, hence the allowance of 16 x 1024 x
            // 1024 = 16,777,216 bytes on top of the cap.
            QTRY_VERIFY(blanks.cutByClient());
            // The cap, and what the connection's buffers on both sides hold.
            QVERIFY2(blanks.bytesSent() < StreamLineBuffer::kMaxReplyBytes + 16 * 1024 * 1024,
                     qPrintable(QString::number(blanks.bytesSent())));
        }
    }

    // Destroying a window with a service test and a Baidu test still under way must end both
    // quietly, without a box turning up later.
    void closingCancelsPendingTests()
    {
        for (bool page : {false, true}) {
            HttpScriptedReply slow = HttpScriptedReply::stream({"{", "\"choices\":[]}"});
            // Long enough for both requests to be seen as pending, and short enough for the
            // replies to be due within the wait at the end.
            slow.pauseMs = 400;
            m_server.enqueue(slow);
            m_server.enqueue(slow);
            Subject s = make(page);
            LLMServiceConfig config = service(QStringLiteral("s1"));
            config.baseUrl = m_server.url(QStringLiteral("/v1"));
            s.addRow(config);
            s.ocr.apiKey->setText(QStringLiteral("k"));
            s.ocr.secretKey->setText(QStringLiteral("s"));
            s.ocr.tokenUrl->setText(m_server.url(QStringLiteral("/token")));
            s.window->show();
            // init() does not run between the two passes of this loop, so the second pass starts
            // with the requests of the first already counted.
            const int before = m_server.requests.size();
            s.testLlm(QStringLiteral("s1"));
            s.testOcr();
            // Both requests have to reach the server before the window goes; otherwise nothing
            // would be in flight to cancel.
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requests.size(), before + 2, 30000);
            QCOMPARE(s.tester->pendingReplies().size(), 2);
            // From here on s.tester, the groups and the closures point into a destroyed window and
            // must not be used.
            s.window.reset();
            // Three times the 400 ms pause, so a reply that was not cancelled would have had time
            // to arrive and show its box.
            QTest::qWait(1200);
            QVERIFY(noMessageBoxAnywhere());
        }
    }

    void dialogPanelsAndRows()
    {
        // Answers No to the first question, so that refusing a deletion is tried before agreeing
        // to one.
        MessageBoxAnswerer answerer(QMessageBox::No);
        AIServiceSettingsDialog dialog;
        // Needed for the checks below, since isVisible() is false for a child as long as its
        // window is not shown.
        dialog.show();
        // The maker's service chosen, and local only.
        QVERIFY(dialog.m_skarboPanel->isVisible() && dialog.m_localPanel->isVisible() && !dialog.m_customPanel->isVisible());
        // These are the defaults of the translation settings; no test declared before this one
        // writes them.
        QVERIFY(dialog.m_style.free->isChecked() && dialog.m_mode.text->isChecked() && dialog.m_keepFormatCheck->isChecked());
        QVERIFY(!dialog.m_imageOptions.row->isVisible());
        dialog.m_mode.image->setChecked(true);
        QVERIFY(dialog.m_imageOptions.row->isVisible());
        dialog.m_customCheck->setChecked(true);
        dialog.m_skarboCheck->setChecked(false);
        dialog.m_localCheck->setChecked(false);
        QVERIFY(dialog.m_customPanel->isVisible() && !dialog.m_skarboPanel->isVisible() && !dialog.m_localPanel->isVisible());
        // The page behaves differently and keeps its last ticked source, as
        // pageSourcesAndOptions() shows.
        dialog.m_customCheck->setChecked(false); // none ticked is allowed here
        QVERIFY(!dialog.m_customPanel->isVisible());
        dialog.m_customCheck->setChecked(true);

        auto *hint = dialog.findChild<QLabel *>(QStringLiteral("emptyHint"));
        QVERIFY(hint->isVisible());
        dialog.m_addServiceButton->click();
        QCOMPARE(dialog.m_serviceWidgets.size(), 1);
        QVERIFY(!hint->isVisible());
        LLMServiceWidget *row = dialog.m_serviceWidgets.first();
        const LLMServiceConfig added = row->getConfig();
        // A UUID without braces: 32 hexadecimal digits and 4 hyphens, in lower case.
        QCOMPARE(added.id.size(), 36);
        QCOMPARE(added.id, added.id.toLower());
        QCOMPARE(added.name, QString::fromUtf8("新服务"));
        // A new service starts disabled, so its empty key does not block saving.
        QVERIFY(!added.enabled);
        QCOMPARE(added.model, QStringLiteral("gpt-4o-mini"));
        QVERIFY(added.baseUrl.startsWith(QLatin1String("https://")) && added.baseUrl.endsWith(QLatin1String("/v1")));

        row->m_nameEdit->setText(QStringLiteral("Typed"));
        row->m_deleteButton->click();
        // The question names the text now in the field, although nothing has been saved.
        QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("确认删除|确定要删除服务「Typed」吗？")});
        QCOMPARE(dialog.m_serviceWidgets.size(), 1);
        answerer.setAnswer(QMessageBox::Yes);
        row->m_deleteButton->click();
        QCOMPARE(dialog.m_serviceWidgets.size(), 0);
        // The row and its configuration are held in two lists, and a deletion has to clear both;
        // otherwise the service would be left in one of them.
        QVERIFY(dialog.m_llmServices.isEmpty());
        QVERIFY(hint->isVisible());

        // Cancelling writes nothing.
        dialog.m_addServiceButton->click();
        dialog.m_cancelButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The service just added exists in the dialog alone, so the stored list must still be
        // empty.
        QCOMPARE(store()->credentialValue(QStringLiteral("llmServices")).toJsonArray().size(), 0);
    }

    // The message column holds the expected refusal; an empty one means that the save must
    // succeed.
    void dialogValidation_data()
    {
        QTest::addColumn<QList<LLMServiceConfig>>("services");
        QTest::addColumn<bool>("ocrOn");
        QTest::addColumn<QString>("ocrSecret");
        QTest::addColumn<QString>("message");
        LLMServiceConfig noKeyNoUrl = service(QStringLiteral("m"));
        noKeyNoUrl.apiKey.clear();
        noKeyNoUrl.baseUrl.clear();
        LLMServiceConfig noUrl = service(QStringLiteral("b"));
        noUrl.baseUrl.clear();
        LLMServiceConfig disabledEmpty = service(QStringLiteral("a"), QString());
        disabledEmpty.enabled = false;
        disabledEmpty.apiKey.clear();
        disabledEmpty.baseUrl.clear();
        LLMServiceConfig noModel = service(QStringLiteral("c"), QString());
        // Both fields are empty, yet just one message is shown, the one about the key.
        QTest::newRow("key reported before the address") << QList<LLMServiceConfig>{noKeyNoUrl} << false << QString()
                                                         << QString::fromUtf8("服务「Svc m」已启用但 API Key 为空！");
        // The row "m" is added before "b", but the checks go by id, so "b" is reported and "m" is
        // not reached.
        QTest::newRow("smaller id first, whatever the row order") << QList<LLMServiceConfig>{noKeyNoUrl, noUrl} << false << QString()
                                                                  << QString::fromUtf8("服务「Svc b」已启用但 Base URL 为空！");
        // Neither service stops the save: the first is disabled, so its empty fields do not
        // matter, and the second lacks only a model, which is allowed. That leaves the Baidu group
        // to be reported.
        QTest::newRow("Baidu OCR without secret") << QList<LLMServiceConfig>{disabledEmpty, noModel} << true << QString()
                                                  << QString::fromUtf8("百度 OCR 已启用但 API Key 或 Secret Key 为空！");
        QTest::newRow("disabled and model-less services save") << QList<LLMServiceConfig>{disabledEmpty, noModel} << true
                                                               << QStringLiteral("s") << QString();
    }
    void dialogValidation()
    {
        QFETCH(QList<LLMServiceConfig>, services);
        QFETCH(bool, ocrOn);
        QFETCH(QString, ocrSecret);
        QFETCH(QString, message);
        MessageBoxAnswerer answerer;
        AIServiceSettingsDialog dialog;
        for (const LLMServiceConfig &config : services) {
            // Saving needs both the configuration in this list and the row that shows it; the
            // dialog's own loading is not used here, as the store is empty.
            dialog.m_llmServices.append(config);
            dialog.addRow(config);
        }
        dialog.m_baiduOcr.enable->setChecked(ocrOn);
        dialog.m_baiduOcr.apiKey->setText(QStringLiteral("k"));
        dialog.m_baiduOcr.secretKey->setText(ocrSecret);
        dialog.m_saveButton->click();
        if (message.isEmpty()) {
            QVERIFY(answerer.seen.isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(store()->credentialValue(QStringLiteral("llmServices")).toJsonArray().size(), services.size());
        } else {
            QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("配置错误|") + message});
            // Rejected is also the value a QDialog starts with, so this says that the dialog was
            // not accepted, not that it was closed.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(store()->credentialValue(QStringLiteral("llmServices")).toJsonArray().size(), 0);
        }
    }

    // Stores a deliberately untidy profile, opens the dialog on it, saves without editing, and
    // checks what was repaired and what was kept.
    void dialogLoadAndSaveRoundTrip()
    {
        // This spelling of the capability is not recognised, so the service is loaded as
        // multimodal and saved as "multimodal".
        const QJsonObject noId{{QStringLiteral("name"), QStringLiteral("No id")}, {QStringLiteral("capability"), QStringLiteral("TextOnly")}};
        LLMServiceConfig twinA = service(QStringLiteral("a"));
        LLMServiceConfig twinB = service(QStringLiteral("a"));
        twinB.name = QStringLiteral("Second a");
        LLMServiceConfig text = service(QStringLiteral("0"), QStringLiteral("deepseek-chat"), LLMServiceConfig::TextOnly);
        text.apiKey = QStringLiteral("sk-secret-in-file-77");
        // Five entries: two with the same id, one without an id, a bare number and an ordinary
        // one. It must be stored before the dialog is built, because the constructor loads it.
        store()->setCredentialValue(QStringLiteral("llmServices"),
                                    QJsonArray{twinA.toJson(), noId, twinB.toJson(), QJsonValue(42), text.toJson()});
        store()->setValue(QStringLiteral("aiServices/useCustomService"), true);
        store()->setValue(QStringLiteral("aiServices/useLocalOnly"), false);
        // An unknown language, the mode "Image" with a capital and an offset of 250 are values the
        // dialog does not accept. They become Chinese, text and 200, while the style "literal" is
        // valid and stays.
        store()->setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("Klingon"));
        store()->setValue(QStringLiteral("translation/style"), QStringLiteral("literal"));
        store()->setValue(QStringLiteral("translation/mode"), QStringLiteral("Image"));
        store()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), 250);
        store()->setCredentialValue(QStringLiteral("baiduTable/enabled"), true);
        store()->setCredentialValue(QStringLiteral("baiduTable/apiKey"), QStringLiteral("table-key"));
        store()->setCredentialValue(QStringLiteral("baiduTable/secretKey"), QStringLiteral("table-secret-99"));

        MessageBoxAnswerer answerer;
        // Nothing is edited between loading and saving, so any difference in the files comes from
        // loading alone.
        AIServiceSettingsDialog dialog;
        // Every stored service keeps a row: the twin and the one without id get ids of their own.
        QCOMPARE(dialog.m_serviceWidgets.size(), 5);
        QVERIFY(dialog.m_customCheck->isChecked() && dialog.m_skarboCheck->isChecked() && !dialog.m_localCheck->isChecked());
        QCOMPARE(dialog.m_targetLanguageCombo->currentText(), QString::fromUtf8("中文"));
        QVERIFY(dialog.m_style.literal->isChecked() && dialog.m_mode.text->isChecked());
        QCOMPARE(dialog.m_imageOptions.offset->value(), 200);
        QCOMPARE(dialog.m_baiduTable.secretKey->text(), QStringLiteral("table-secret-99"));
        dialog.m_saveButton->click();
        QCOMPARE(answerer.seen, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Read back from the files through a fresh store.
        JsonConfigManager reread(QFileInfo(store()->configPath()).absolutePath());
        const QJsonArray saved = reread.credentialValue(QStringLiteral("llmServices")).toJsonArray();
        QCOMPARE(saved.size(), 5);
        QStringList ids;
        QStringList names;
        for (const QJsonValue &v : saved) {
            ids << v[QStringLiteral("id")].toString();
            names << v[QStringLiteral("name")].toString();
        }
        QStringList sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        // The dialog saves in order of id, unlike the page, which keeps the order of its rows.
        QCOMPARE(ids, sorted);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 5);
        QVERIFY(names.contains(QStringLiteral("Second a")) && names.contains(QStringLiteral("No id")));
        // Its id was generated, so its position after sorting is not known in advance and it has
        // to be found by name.
        const QJsonObject noIdSaved = saved.at(names.indexOf(QStringLiteral("No id"))).toObject();
        QCOMPARE(noIdSaved[QStringLiteral("capability")].toString(), QStringLiteral("multimodal"));
        // The id "0" sorts before "a" and also before any generated id that begins with "0",
        // because a prefix comes before the longer text.
        QCOMPARE(saved.at(0).toObject(), text.toJson());
        // The replacement values are written back, so the stored profile is repaired by a save and
        // not just shown differently.
        QCOMPARE(reread.value(QStringLiteral("translation/targetLanguage")).toString(), QString::fromUtf8("中文"));
        QCOMPARE(reread.value(QStringLiteral("translation/style")).toString(), QStringLiteral("literal"));
        QCOMPARE(reread.value(QStringLiteral("translation/mode")).toString(), QStringLiteral("text"));
        QCOMPARE(reread.value(QStringLiteral("translation/imageOverlayOffsetY")).toInt(), 200);
        QCOMPARE(reread.value(QStringLiteral("aiServices/useLocalOnly")).toBool(), false);
        QCOMPARE(reread.credentialValue(QStringLiteral("baiduTable/secretKey")).toString(), QStringLiteral("table-secret-99"));

        // No key can be read in the clear, and only the user can read the file.
        QFile file(store()->credentialsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // Searches the raw bytes of the file. The same table secret was read back whole above, so
        // it is stored, but in another form.
        QVERIFY(!raw.contains("sk-secret-in-file-77") && !raw.contains("table-secret-99") && !raw.contains("sk-key-a"));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // The running services see the new settings at once.
        QCOMPARE(AIServiceConfig::instance()->llmServices().size(), 5);
        QVERIFY(AIServiceConfig::instance()->useCustomService());
    }

    void failedWriteKeepsTheDialogOpen_data()
    {
        QTest::addColumn<bool>("credentials");
        QTest::newRow("config.json") << false;
        QTest::newRow("ai_credentials.json") << true;
    }
    // Checks both windows against the same blocked path, one file at a time, and then that saving
    // works again once the path is free.
    void failedWriteKeepsTheDialogOpen()
    {
        QFETCH(bool, credentials);
        const QString path = credentials ? store()->credentialsPath() : store()->configPath();
        // The removal has to succeed, so the file must already exist at this point.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path)); // a folder where the file goes cannot be written over
        MessageBoxAnswerer answerer;
        AIServiceSettingsDialog dialog;
        dialog.show();
        dialog.m_saveButton->click();
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY2(answerer.seen.first().startsWith(QString::fromUtf8("保存失败|保存配置时发生错误：")), qPrintable(answerer.seen.first()));
        // The message names the file that could not be written, which tells the two rows apart.
        QVERIFY(answerer.seen.first().contains(QFileInfo(path).fileName()));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);

        AIServiceSettingsWidget page;
        QVERIFY(!page.saveSettings());
        // Clears the path for the save that follows and for the tests after this one.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(page.saveSettings());
    }

    // Covers the page's rule that one source stays ticked, on clicks as well as on loading, and
    // then the options for the recognition result.
    void pageSourcesAndOptions()
    {
        AIServiceSettingsWidget page;
        page.show();
        // The maker's service chosen, and local only; no credential groups.
        QVERIFY(page.m_skarboCheck->isChecked() && page.m_localCheck->isChecked() && !page.m_customCheck->isChecked());
        QVERIFY(!page.m_llmGroup->isVisible() && !page.m_baiduOcr.box->isVisible());
        QCOMPARE(page.m_baiduOcr.apiKey->echoMode(), QLineEdit::Password);
        // Leaves the maker's service as the only ticked source, so that the next click tries to
        // remove the last one.
        page.m_localCheck->click();
        page.m_skarboCheck->click(); // the last ticked source stays
        QVERIFY(page.m_skarboCheck->isChecked());
        page.m_customCheck->click();
        QVERIFY(page.m_llmGroup->isVisible() && page.m_baiduOcr.box->isVisible() && page.m_baiduTable.box->isVisible());
        // Now that the custom source is ticked this one can go; the click after it then fails to
        // remove the custom source, which has become the last.
        page.m_skarboCheck->click();
        page.m_customCheck->click();
        QVERIFY(page.m_customCheck->isChecked());

        // All three stored off: the maker's service shows ticked, and is saved so.
        store()->setValue(QStringLiteral("aiServices/useSkabroAI"), false);
        store()->setValue(QStringLiteral("aiServices/useCustomService"), false);
        store()->setValue(QStringLiteral("aiServices/useLocalOnly"), false);
        store()->setValue(QStringLiteral("ocr/showResultWindow"), false);
        store()->setValue(QStringLiteral("ocr/defaultAlwaysOnTop"), false);
        // Loads again into the existing page, which must replace the state left by the clicks
        // above.
        page.loadSettings();
        QVERIFY(page.m_skarboCheck->isChecked() && !page.m_customCheck->isChecked() && !page.m_localCheck->isChecked());
        // With the result window stored as off, the alternative, copying to the clipboard, shows
        // as chosen.
        QVERIFY(page.m_copyToClipboard->isChecked() && !page.m_alwaysOnTop->isChecked());
        page.m_showResultWindow->setChecked(true);
        QVERIFY(page.saveSettings());
        QCOMPARE(store()->value(QStringLiteral("aiServices/useSkabroAI")).toBool(), true);
        QCOMPARE(store()->value(QStringLiteral("ocr/showResultWindow")).toBool(), true);
        QCOMPARE(store()->value(QStringLiteral("ocr/defaultAlwaysOnTop")).toBool(), false);
    }

    // A build without the maker's address: its choice is shown as not available, in the
    // dialog and on the page, and saving keeps what the profile holds for it. Text
    // recognition keeps a source: with nothing else ticked, the local engine.
    void makersServiceWithoutAnAddress()
    {
        // A value of one blank counts as no address. The variable gets its former value back at
        // the end of the test.
        skarbo::test::ScopedEnv noAddress("SKARBO_AI_BASE_URL", " ");
        const QString reason = QString::fromUtf8("此版本未配置 Skarbo AI 服务地址，不可用");
        {
            // The dialog has a scope of its own, so it is gone before the page is built.
            AIServiceSettingsDialog dialog;
            dialog.show();
            QVERIFY(!dialog.m_skarboCheck->isEnabled() && !dialog.m_skarboCheck->isChecked());
            QVERIFY(!dialog.m_skarboPanel->isVisible());
            QStringList captions;
            for (QLabel *label : dialog.findChildren<QLabel *>())
                captions << label->text();
            QVERIFY2(captions.contains(QString::fromUtf8("← ") + reason), qPrintable(captions.join('|')));
            QVERIFY(!captions.contains(QString::fromUtf8("← 无需配置，即开即用")));
            dialog.m_saveButton->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // The box was unticked and disabled when the dialog was saved, yet the stored choice is
        // still true. The next check shows the other side: the value in effect is false as long as
        // there is no address.
        QVERIFY(store()->value(QStringLiteral("aiServices/useSkabroAI")).toBool());
        QVERIFY(!AIServiceConfig::instance()->useSkarboAI());

        // Custom services are already off from init(), so no usable source is left and the page
        // must tick the local engine by itself.
        store()->setValue(QStringLiteral("aiServices/useLocalOnly"), false);
        AIServiceSettingsWidget page;
        page.show();
        QVERIFY(!page.m_skarboCheck->isEnabled() && !page.m_skarboCheck->isChecked());
        QCOMPARE(page.m_skarboCheck->toolTip(), reason);
        QVERIFY(page.m_localCheck->isChecked());
        QVERIFY(page.saveSettings());
        QVERIFY(store()->value(QStringLiteral("aiServices/useSkabroAI")).toBool());
        QVERIFY(store()->value(QStringLiteral("aiServices/useLocalOnly")).toBool());
    }

    void pageSavesRowsInDisplayOrder()
    {
        QJsonObject bare = service(QStringLiteral("z")).toJson();
        // A service stored without a capability must load as multimodal.
        bare.remove(QStringLiteral("capability"));
        // The ids are z, m, m: not in alphabetical order, so that sorting would be noticed, and
        // with a twin that gets a new id on loading.
        store()->setCredentialValue(QStringLiteral("llmServices"), QJsonArray{bare, service(QStringLiteral("m")).toJson(), service(QStringLiteral("m")).toJson()});
        AIServiceSettingsWidget page;
        QCOMPARE(page.m_rows.size(), 3);
        page.onAddLLMService();
        // Removes just the first "m", since the twin no longer has that id. Three loaded, one
        // added and one deleted leave three.
        page.onDeleteLLMService(QStringLiteral("m"));
        QVERIFY(page.saveSettings());
        const QJsonArray saved = store()->credentialValue(QStringLiteral("llmServices")).toJsonArray();
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved[0][QStringLiteral("id")].toString(), QStringLiteral("z"));
        QCOMPARE(saved[0][QStringLiteral("capability")].toString(), QStringLiteral("multimodal"));
        QCOMPARE(saved[1][QStringLiteral("name")].toString(), QStringLiteral("Svc m")); // the twin, with an id of its own
        QVERIFY(saved[1][QStringLiteral("id")].toString() != QLatin1String("m"));
        const QJsonObject added = saved[2].toObject();
        QCOMPARE(added[QStringLiteral("name")].toString(), QString::fromUtf8("新服务"));
        // The default of true makes the check fail if the key is missing, instead of taking its
        // absence for false.
        QCOMPARE(added[QStringLiteral("enabled")].toBool(true), false);
        // The page starts a new service with the first listed model and no address, unlike the
        // dialog, which fills in "gpt-4o-mini" and an https address.
        QCOMPARE(added[QStringLiteral("model")].toString(), QStringLiteral("deepseek-chat"));
        QCOMPARE(added[QStringLiteral("baseUrl")].toString(), QString());

        // Deleting without saving is undone by reloading.
        page.onDeleteLLMService(QStringLiteral("z"));
        QCOMPARE(page.m_rows.size(), 2);
        // The rows are rebuilt from the store, where "z" is still present because the deletion was
        // not saved.
        page.loadSettings();
        QCOMPARE(page.m_rows.size(), 3);
    }

    // Checks that edits made on the embedded page reach the store through the surrounding dialog's
    // own Apply and OK buttons.
    void settingsDialogSavesServicesAddedOnItsPage()
    {
        using Access = UnifiedSettingsDialogTestAccess;
        UnifiedSettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY(Access::aiPage(dialog));
        AIServiceSettingsWidget *page = Access::aiPage(dialog);
        // Adding a service is an edit, and so is typing into the row it made.
        page->onAddLLMService();
        // click() does nothing on a disabled button, so this also requires that adding the service
        // has left Apply enabled.
        Access::apply(dialog)->click();
        QCOMPARE(store()->credentialValue(QStringLiteral("llmServices")).toJsonArray().size(), 1);
        page->m_rows.last()->m_nameEdit->setText(QStringLiteral("Typed in the centre"));
        // Saves the text typed after Apply, so the first save must not have stopped the page from
        // reporting further edits.
        Access::ok(dialog)->click();
        const QJsonArray saved = store()->credentialValue(QStringLiteral("llmServices")).toJsonArray();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0][QStringLiteral("name")].toString(), QStringLiteral("Typed in the centre"));
        // value(0) gives a default service for an empty list, so a failure here shows as a wrong
        // name and not as an assertion in the list.
        QCOMPARE(AIServiceConfig::instance()->llmServices().value(0).name, QStringLiteral("Typed in the centre"));
    }
};

// The include after this line brings in the moc output, which is needed because the Q_OBJECT class
// is declared in a .cpp file.
SKARBO_TEST_MAIN(AIServiceSettingsTest)
#include "test_ai_service_settings.moc"
