// Requests that carry a key, a token, a secret or the device id, redirected by the service they
// were sent to: every road that sends one, against two local servers on 127.0.0.1. A redirect
// to another port (another origin) must end the request with the redirect's message before
// anything reaches the other server; a redirect within the origin is still followed.

#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

#include "ai/AIDialogWindow.h"
#include "ai/BaiduOcrService.h"
#include "ai/DeviceIdentity.h"
#include "ai/LLMServiceWidget.h"
#include "ai/ServiceConnectionTester.h"
#include "ai/SkarboAIService.h"
#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

using namespace skarbo::test;

namespace {

// Drives the AI clients one at a time against two local servers and checks what each does when its
// service answers with a redirect. A test stores the status, the target server and the path ending
// in members that the handler of m_origin reads at each request, so they must be set before
// drive() starts the client. A redirected request is sent to the same target under /moved, where
// serviceAnswer() replies well, so a client that follows reports a success. Signals, transcript or
// message boxes are reduced to one Outcome, which the test compares together with what both
// servers recorded.
const QString kRefused = QString::fromUtf8("服务地址重定向到了其他主机，已停止请求");
const QString kAnswer = QStringLiteral("redirected answer");
const QString kKey = QStringLiteral("sk-user-key");
const QString kSecret = QStringLiteral("baidu-secret");

// BaiduToken and BaiduRecognition make the same client call; they differ only in which of its two
// requests redirectedTail() has redirected.
enum Road { Translation, AiDialog, LlmTestPage, LlmTestDialog, BaiduTest, BaiduToken, BaiduRecognition, MakerTranslation };

// What the user was shown: every report of the request, and whether it was a success.
struct Outcome
{
    QStringList reports;
    bool succeeded = false;
};

// Compact JSON keeps the event on a single "data:" line, and the empty line after it ends the
// event.
QByteArray chatEvent(const QString &content)
{
    const QJsonObject event{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("delta"), QJsonObject{{QStringLiteral("content"), content}}}}}}};
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n";
}

// A well-behaved service for every road: what the redirect's target answers.
HttpScriptedReply serviceAnswer(const HttpRequestRecord &request)
{
    // Paths are matched by their ending, so /moved/v1/chat/completions gets the same answer as
    // /v1/chat/completions.
    const QByteArray path = request.path();
    if (path.endsWith("/chat/completions")) {
        // This is a match on text, with the space after the colon: a body written as compact JSON
        // would get the whole reply below instead of the stream.
        if (request.body.contains("\"stream\": true"))
            return HttpScriptedReply::stream({chatEvent(kAnswer), "data: [DONE]\n\n"});
        // The raw literals here and below spell out kAnswer and have to change along with it.
        return HttpScriptedReply::json(200, R"({"choices":[{"message":{"content":"redirected answer"}}]})");
    }
    // carriesCredential() looks for this very token in the target of the recognition request that
    // follows.
    if (path.endsWith("/token"))
        return HttpScriptedReply::json(200, R"({"access_token":"token-1","expires_in":3600})");
    if (path.endsWith("/ocr"))
        return HttpScriptedReply::json(200, R"({"words_result":[{"words":"redirected answer"}]})");
    if (path.endsWith("/llm/translate/stream"))
        return HttpScriptedReply::stream({"data: \"redirected answer\"\n\n"});
    return HttpScriptedReply::json(404, "{}");
}

// Whether the request carries the road's key, secret, token or device id.
bool carriesCredential(const HttpRequestRecord &request)
{
    // One alternative for each kind of road: the bearer key of the user's service, the Baidu
    // secret in the address of the token request, the token in the address of the recognition
    // request, and the maker's device header, of which only the presence is checked.
    return request.header("Authorization") == "Bearer " + kKey.toUtf8() || request.target.contains(kSecret.toUtf8()) ||
           request.target.contains("access_token=token-1") || !request.header("X-Device-ID").isEmpty();
}

QPixmap capture()
{
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting is over before
    // the image is converted.
    QPainter(&image).fillRect(20, 20, 80, 30, Qt::darkBlue);
    return QPixmap::fromImage(image);
}

// Replaces the whole llmServices list, so the service at baseUrl is the only one of the user's
// there, whatever an earlier row stored.
void configureUserService(const QString &baseUrl, const char *capability)
{
    JsonConfigManager *store = JsonConfigManager::instance();
    store->setValue(QStringLiteral("aiServices/useSkabroAI"), false);
    store->setValue(QStringLiteral("aiServices/useCustomService"), true);
    store->setCredentialValue(QStringLiteral("llmServices"),
                              QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("own")},
                                                     {QStringLiteral("name"), QStringLiteral("Own")},
                                                     {QStringLiteral("enabled"), true},
                                                     {QStringLiteral("capability"), QLatin1String(capability)},
                                                     {QStringLiteral("apiKey"), kKey},
                                                     {QStringLiteral("baseUrl"), baseUrl},
                                                     {QStringLiteral("model"), QStringLiteral("m")}}});
    AIServiceConfig::instance()->reload();
}

// Gives each box as "title|text". The title comes first because connectionTest() tells success by
// how the string begins.
QStringList resultBoxes(QWidget *window)
{
    QStringList boxes;
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        boxes << box->windowTitle() + QLatin1Char('|') + box->text();
    return boxes;
}

} // namespace

class CredentialRedirectTest : public QObject
{
    Q_OBJECT

    LocalHttpServer m_origin;
    // Must stay untouched in the cross-origin rows; its connections are counted apart from its
    // requests, so a connection that sends nothing shows too.
    LocalHttpServer m_other;
    int m_status = 307;
    bool m_crossOrigin = true;
    QByteArray m_redirectedTail; // requests to paths ending so are redirected (empty: all)

    // The translator is a singleton shared by the rows, so result connections are dropped before
    // the call and again after it.
    Outcome translation()
    {
        configureUserService(m_origin.url(QStringLiteral("/v1")), "textonly");
        Outcome outcome;
        TranslatorService *t = TranslatorService::instance();
        t->disconnectResultSignals();
        connect(t, &TranslatorService::translationFinished, this, [&outcome](const QString &, const QString &answer) {
            outcome.reports << answer;
            outcome.succeeded = true;
        });
        connect(t, &TranslatorService::translationError, this, [&outcome](const QString &e) { outcome.reports << e; });
        t->translate(QStringLiteral("Some words to translate"), QStringLiteral("English"), QStringLiteral("外文"), 0);
        // QTRY_VERIFY returns without a value when it fails, which a function returning Outcome
        // does not allow; the lambda gives it a void function to leave. After a timeout the
        // failure is recorded and the code below still runs.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!t->isBusy(), 15000); }();
        // The lambdas hold a reference to the local outcome while their context, this, lives on; a
        // signal arriving after the return would write to a dead variable.
        t->disconnectResultSignals();
        return outcome;
    }

    Outcome aiDialog()
    {
        configureUserService(m_origin.url(QStringLiteral("/v1")), "multimodal");
        AIDialogWindow window(capture(), QRect());
        window.show();
        QTextEdit *input = nullptr;
        // QTextBrowser derives from QTextEdit, so the search finds the transcript as well; it is
        // skipped to leave the editable field.
        for (QTextEdit *edit : window.findChildren<QTextEdit *>())
            if (!qobject_cast<QTextBrowser *>(edit))
                input = edit;
        input->setPlainText(QStringLiteral("Describe"));
        QTest::keyClick(input, Qt::Key_Return);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 15000); }();
        Outcome outcome;
        // Success is read from the conversation, where an answer is the last entry with the role
        // "assistant"; an empty conversation yields an empty object and no report.
        const QJsonObject last = window.conversation().isEmpty() ? QJsonObject() : window.conversation().last().toObject();
        if (last.value(QStringLiteral("role")).toString() == QLatin1String("assistant")) {
            outcome.reports << last.value(QStringLiteral("content")).toString();
            outcome.succeeded = true;
        }
        // A failure is read from the transcript, from its first ❌ to the end. This is independent
        // of the check above, so an answer followed by an error makes two reports and fails the
        // test's count of one.
        const QString view = window.findChild<QTextBrowser *>()->toPlainText();
        if (view.contains(QString::fromUtf8("❌")))
            outcome.reports << view.mid(view.indexOf(QString::fromUtf8("❌")));
        return outcome;
    }

    // A connection test of the settings, started by `start` in a window of its own: its result boxes.
    static Outcome connectionTest(ServiceConnectionTester::Flavour flavour,
                                  const std::function<void(QWidget *, ServiceConnectionTester *)> &start)
    {
        // Parent of the tester and root of the search for result boxes; what it owns goes with it
        // when the function returns.
        QWidget window;
        auto *tester = new ServiceConnectionTester(&window, flavour);
        start(&window, tester);
        // The condition is checked at once, so start must have sent the request before it returns.
        // Otherwise the wait ends early, no box is found and the count of reports is wrong.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(tester->pendingReplies().isEmpty(), 20000); }();
        Outcome outcome;
        outcome.reports = resultBoxes(&window);
        // value(0) gives an empty string when there is no box, which counts as no success.
        outcome.succeeded = outcome.reports.value(0).startsWith(QString::fromUtf8("测试成功"));
        return outcome;
    }

    Outcome llmTest(ServiceConnectionTester::Flavour flavour)
    {
        LLMServiceConfig config;
        config.id = QStringLiteral("own");
        config.name = QStringLiteral("Own");
        config.enabled = true;
        config.capability = LLMServiceConfig::Multimodal;
        config.apiKey = kKey;
        config.baseUrl = m_origin.url(QStringLiteral("/v1"));
        config.model = QStringLiteral("m");
        return connectionTest(flavour, [config](QWidget *window, ServiceConnectionTester *tester) {
            tester->testLlm(new LLMServiceWidget(config, window), config.id);
        });
    }

    Outcome baiduTest()
    {
        const QString tokenAddress = m_origin.url(QStringLiteral("/baidu/token"));
        return connectionTest(ServiceConnectionTester::Flavour::Page, [tokenAddress](QWidget *window, ServiceConnectionTester *tester) {
            // The fields are filled in directly rather than read from the store, and as children
            // of the window they are deleted with it.
            tester->testBaidu({new QLineEdit(QStringLiteral("baidu-id"), window), new QLineEdit(kSecret, window),
                               new QLineEdit(tokenAddress, window), new QPushButton(window)},
                              ServiceConnectionTester::BaiduKind::Ocr);
        });
    }

    // One call makes two requests: first the token, with the secret, then the image, with the
    // token received. The wait is for the first report, whether success or failure.
    Outcome baiduRecognition()
    {
        BaiduOcrService service(QStringLiteral("baidu-id"), kSecret, m_origin.url(QStringLiteral("/baidu/token")),
                                m_origin.url(QStringLiteral("/baidu/ocr")), nullptr);
        Outcome outcome;
        connect(&service, &BaiduOcrService::recognitionCompleted, this, [&outcome](const QList<OcrTextLine> &lines) {
            // A recognition without lines still counts as a success, with an empty report, so it
            // cannot be mistaken for the expected answer.
            outcome.reports << (lines.isEmpty() ? QString() : lines.first().text);
            outcome.succeeded = true;
        });
        connect(&service, &BaiduOcrService::recognitionFailed, this, [&outcome](const QString &e) { outcome.reports << e; });
        service.recognize(capture());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!outcome.reports.isEmpty(), 15000); }();
        return outcome;
    }

    // Takes its address from SKARBO_AI_BASE_URL, set in initTestCase(), and not from the user's
    // service configuration. The signals are dropped before and after for the same reason as in
    // translation().
    Outcome makerTranslation()
    {
        SkarboAIService *ai = SkarboAIService::instance();
        ai->disconnectResultSignals();
        Outcome outcome;
        connect(ai, &SkarboAIService::llmCompleted, this, [&outcome](const QString &answer) {
            outcome.reports << answer;
            outcome.succeeded = true;
        });
        connect(ai, &SkarboAIService::llmFailed, this, [&outcome](const QString &e) { outcome.reports << e; });
        ai->translate(QStringLiteral("Some words"), QStringLiteral("English"), true);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!ai->isBusy(), 15000); }();
        ai->disconnectResultSignals();
        return outcome;
    }

    Outcome drive(Road road)
    {
        switch (road) {
        case Translation: return translation();
        case AiDialog: return aiDialog();
        case LlmTestPage: return llmTest(ServiceConnectionTester::Flavour::Page);
        case LlmTestDialog: return llmTest(ServiceConnectionTester::Flavour::Dialog);
        case BaiduTest: return baiduTest();
        case BaiduToken:
        case BaiduRecognition: return baiduRecognition();
        case MakerTranslation: return makerTranslation();
        }
        return {};
    }

    // An empty ending matches every path, so the default redirects the first request. With "/ocr",
    // /baidu/token is answered with token-1 and only /baidu/ocr is redirected, which puts the
    // token at stake instead of the secret.
    static QByteArray redirectedTail(Road road)
    {
        switch (road) {
        case BaiduTest:
        case BaiduToken: return "/token";
        case BaiduRecognition: return "/ocr"; // the token comes straight, the image's request is redirected
        default: return QByteArray();
        }
    }

    static void addRoads()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("status");
        const QList<QPair<const char *, Road>> roads{
            {"user service translation", Translation}, {"AI dialog", AiDialog},
            {"LLM test (page)", LlmTestPage},          {"LLM test (dialog)", LlmTestDialog},
            {"Baidu test", BaiduTest},                 {"Baidu token", BaiduToken},
            {"Baidu recognition", BaiduRecognition},   {"maker's translation", MakerTranslation}};
        for (const auto &road : roads) {
            // 307 and 308 keep the method and body of a followed request, while 302 commonly turns
            // a POST into a GET. Eight roads by three statuses make 24 rows, named like "AI
            // dialog, 307".
            for (int status : {307, 308, 302})
                QTest::addRow("%s, %d", road.first, status) << int(road.second) << status;
        }
    }

private slots:
    void initTestCase()
    {
        auto identity = std::make_shared<FakeDeviceIdentitySource>();
        identity->guid = QStringLiteral("redirect-test");
        // Gives the maker's requests a fixed device id, so the X-Device-ID header does not depend
        // on the machine running the test.
        DeviceIdentitySource::setInstance(identity);
        QVERIFY(m_origin.listen());
        QVERIFY(m_other.listen());
        qputenv("SKARBO_AI_BASE_URL", m_origin.url(QStringLiteral("/ai")).toUtf8());
        m_other.setHandler(serviceAnswer);
        m_origin.setHandler([this](const HttpRequestRecord &request) {
            // Paths under /moved are answered first: they keep the original ending, so a redirect
            // within the origin would otherwise be redirected again without end.
            if (request.path().startsWith("/moved") || !request.path().endsWith(m_redirectedTail))
                return serviceAnswer(request);
            HttpScriptedReply reply = HttpScriptedReply::json(m_status, R"({"moved":true})");
            const LocalHttpServer &target = m_crossOrigin ? m_other : m_origin;
            // The target keeps its query, so /baidu/ocr?access_token=token-1 leads to
            // /moved/baidu/ocr?access_token=token-1 and following it would hand the token over.
            reply.withHeader("Location", target.url(QStringLiteral("/moved")).toUtf8() + request.target);
            return reply;
        });
    }

    void init()
    {
        m_origin.requests.clear();
        m_other.requests.clear();
        // Runs before each row; the servers and their handlers stay, only the records start
        // afresh.
        m_other.connections = 0;
    }

    void crossOriginRedirectStopsTheRequest_data() { addRoads(); }
    void crossOriginRedirectStopsTheRequest()
    {
        QFETCH(int, road);
        QFETCH(int, status);
        m_status = status;
        m_crossOrigin = true;
        m_redirectedTail = redirectedTail(Road(road));

        const Outcome outcome = drive(Road(road));

        // The request reached the configured service with its credential, and nothing else did.
        QVERIFY(!m_origin.requests.isEmpty());
        // The last request is the redirected one, as nothing may follow it; for "Baidu
        // recognition" that is the image's request, not the token's.
        QVERIFY(carriesCredential(m_origin.requests.last()));
        QCOMPARE(m_other.connections, 0);
        QVERIFY(m_other.requests.isEmpty());
        // One failure that names the redirect; never the other host's answer.
        QVERIFY2(!outcome.succeeded, qPrintable(outcome.reports.join(QLatin1Char('\n'))));
        QCOMPARE(outcome.reports.size(), 1);
        // Looks for the message within the report, since the dialog puts its mark before it and
        // the connection tests the title of the box.
        QVERIFY2(outcome.reports.first().contains(kRefused), qPrintable(outcome.reports.first()));
        QVERIFY(!outcome.reports.first().contains(kSecret) && !outcome.reports.first().contains(kKey));
    }

    void sameOriginRedirectIsFollowed_data()
    {
        // Two roads cover both cases: a redirect of the first request, and one of a later request
        // in a chain.
        QTest::addColumn<int>("road");
        QTest::newRow("user service translation") << int(Translation);
        QTest::newRow("Baidu recognition") << int(BaiduRecognition);
    }
    void sameOriginRedirectIsFollowed()
    {
        QFETCH(int, road);
        // 307 keeps the body, so the moved chat request still asks for a stream and
        // serviceAnswer() streams the answer.
        m_status = 307;
        m_crossOrigin = false;
        m_redirectedTail = redirectedTail(Road(road));

        const Outcome outcome = drive(Road(road));

        QCOMPARE(m_other.connections, 0);
        // The redirected request and its repeat under /moved. Baidu's token request has another
        // ending and is not counted.
        QCOMPARE(m_origin.requestsEndingWith(road == Translation ? "/chat/completions" : "/ocr"), 2);
        QVERIFY(m_origin.requests.last().path().startsWith("/moved"));
        // Within the origin the credential must survive the redirect: the Authorization header for
        // the translation, the token in the address for Baidu.
        QVERIFY(carriesCredential(m_origin.requests.last()));
        QCOMPARE(outcome.reports, QStringList{kAnswer});
        QVERIFY(outcome.succeeded);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below.
SKARBO_TEST_MAIN(CredentialRedirectTest)
#include "test_credential_redirects.moc"
