// The OpenAI-compatible chat client: prompts, the address rule, error descriptions as tables,
// and requests, streams and failures against a local HTTP server on 127.0.0.1.

#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace skarbo::test;

namespace {

// Filled only while captureMessages is installed. requestShape empties it first, so what it
// searches afterwards comes from its own request.
QStringList s_logLines;
// Stays null until qInstallMessageHandler has returned, so captureMessages tests it: a message
// arriving between the installation and the assignment is recorded but not forwarded.
QtMessageHandler s_previousHandler = nullptr;

// Records each message and passes it on to the handler that was active before, so the test run's
// normal output isn't lost while messages are being captured.
void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_logLines << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// One entry of the llmServices list. The name also serves as the id and gives the model, so
// service "text" is expected to send "model-text". The default key is the string requestShape
// looks for in the header and in the log; passing "" makes a service without a key, as
// refusedStarts needs.
QJsonObject service(const char *name, bool enabled, const char *capability, const QString &baseUrl,
                    const char *apiKey = "sk-test-secret")
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), QLatin1String(name));
    o.insert(QStringLiteral("name"), QLatin1String(name));
    o.insert(QStringLiteral("enabled"), enabled);
    o.insert(QStringLiteral("capability"), QLatin1String(capability));
    o.insert(QStringLiteral("apiKey"), QLatin1String(apiKey));
    o.insert(QStringLiteral("baseUrl"), baseUrl);
    o.insert(QStringLiteral("model"), QStringLiteral("model-%1").arg(QLatin1String(name)));
    return o;
}

// Replaces the whole service list. The value has to be stored before reload(), which makes
// AIServiceConfig take up the new list. init() doesn't undo this, so a test that configures other
// services must put the "text" service back itself.
void configureServices(const QJsonArray &services)
{
    JsonConfigManager::instance()->setCredentialValue(QStringLiteral("llmServices"), services);
    AIServiceConfig::instance()->reload();
}

// One server-sent event, for example data: {"choices":[{"delta":{"content":"Hallo"}}]} followed by
// a blank line. The compact JSON keeps the payload on one line and leaves Chinese characters as
// raw UTF-8 bytes, which stream_data depends on to cut inside a character.
QByteArray deltaEvent(const QString &content)
{
    QJsonObject delta{{QStringLiteral("content"), content}};
    QJsonObject choice{{QStringLiteral("delta"), delta}};
    QJsonObject event{{QStringLiteral("choices"), QJsonArray{choice}}};
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n";
}

// Every signal of the service in arrival order.
struct SignalLog
{
    // The lambdas capture this, so a log must stay where it was built and must not be copied while
    // connected. Without a receiver object they run directly at the emit, which makes the order of
    // entries the order of emission.
    explicit SignalLog(TranslatorService *t)
    {
        connections << QObject::connect(t, &TranslatorService::translationProgress, [this](const QString &m) { entries << QStringLiteral("progress:") + m; })
                    << QObject::connect(t, &TranslatorService::translationChunkReceived, [this](const QString &c) { entries << QStringLiteral("chunk:") + c; })
                    << QObject::connect(t, &TranslatorService::translationFinished,
                                        [this](const QString &o, const QString &a) { entries << QStringLiteral("finished:") + o + QLatin1Char('=') + a; })
                    << QObject::connect(t, &TranslatorService::translationError, [this](const QString &e) { entries << QStringLiteral("error:") + e; });
    }
    // The service is a singleton that outlives each log. Without disconnecting, the next test's
    // signals would call lambdas that point at a destroyed object.
    ~SignalLog()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
    // Leaves out the progress lines and keeps the rest in order, so tests about the outcome don't
    // depend on the progress wording.
    QStringList results() const
    {
        QStringList r;
        for (const QString &e : entries) {
            if (!e.startsWith(QLatin1String("progress:")))
                r << e;
        }
        return r;
    }
    QStringList entries;
    QList<QMetaObject::Connection> connections;
};

} // namespace

// Each test scripts the local server, starts a request on the shared service, lets the event loop
// run until the service is idle, then compares the logged signals and the recorded requests.
// Server, service and configuration are shared by all tests: init() resets requests, handler,
// style and format before each run, but not the service list. Qt Test runs the slots in
// declaration order, which matters for refusedConnection(), since it closes the server for good.
class TestTranslatorService : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    // The singleton, not owned here. It is null until initTestCase() has got past listen().
    TranslatorService *t = nullptr;

    // Processes events while polling, which the asynchronous reply needs in order to advance.
    // Gives false if the service is still busy after 15 seconds, so callers wrap it in QVERIFY.
    bool waitIdle() { return QTest::qWaitFor([this] { return !t->isBusy(); }, 15000); }
    // Needs at least one recorded request, because last() on an empty list is undefined; call it
    // after a request has been served. A body that isn't a JSON object gives an empty object.
    QJsonObject lastBody() const { return QJsonDocument::fromJson(m_server.requests.last().body).object(); }
    // Message 0 is the system role and message 1 the user's, as requestShape checks. With fewer
    // messages this yields an empty string instead of failing.
    QString lastUserPrompt() const
    {
        return lastBody().value(QStringLiteral("messages")).toArray().at(1).toObject().value(QStringLiteral("content")).toString();
    }

private slots:
    // If listen() fails, QVERIFY leaves the function with t still null, and Qt Test then skips the
    // test functions, so none of them uses the null pointer.
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        t = TranslatorService::instance();
        configureServices({service("text", true, "textonly", m_server.url(QStringLiteral("/v1")))});
    }

    // Qt Test calls this before each data row too, not just once per function. Clearing the
    // requests lets a test count from zero, and removing the handler keeps the catch-all replies
    // of one test from answering the next.
    void init()
    {
        m_server.requests.clear();
        m_server.setHandler(nullptr);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/style"), QStringLiteral("free"));
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/keepFormat"), true);
    }

    void addressRule_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::newRow("path segment") << QStringLiteral("http://127.0.0.1:8080/v1") << QStringLiteral("http://127.0.0.1:8080/v1/chat/completions");
        QTest::newRow("trailing slash") << QStringLiteral("https://api.example.com/v1/") << QStringLiteral("https://api.example.com/v1/chat/completions");
        QTest::newRow("no scheme") << QStringLiteral("api.example.com/v1") << QStringLiteral("https://api.example.com/v1/chat/completions");
        QTest::newRow("scheme compared case-sensitively") << QStringLiteral("HTTP://h") << QStringLiteral("https://HTTP://h/chat/completions");
    }
    void addressRule()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QCOMPARE(TranslatorService::chatCompletionsUrl(base), url);
    }

    // The expected values follow 2 * length + 200, capped at 2000: 100 characters give 400, 899
    // give 1998, and 900 reach the cap exactly, so 5000 still give 2000.
    void tokensFollowPromptLength()
    {
        QCOMPARE(TranslatorService::maxTokensFor(QString(100, QLatin1Char('x'))), 400);
        QCOMPARE(TranslatorService::maxTokensFor(QString(899, QLatin1Char('x'))), 1998);
        QCOMPARE(TranslatorService::maxTokensFor(QString(900, QLatin1Char('x'))), 2000);
        QCOMPARE(TranslatorService::maxTokensFor(QString(5000, QLatin1Char('x'))), 2000);
    }

    // The rule decides between the dictionary prompt and the sentence prompt. Surrounding spaces
    // and closing punctuation are tolerated (" end. "), and so are an inner hyphen and digits
    // after letters ("mp3").
    void singleWordRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("word");
        for (const char *w : {"hello", "Hello!", " end. ", "well-known", "mp3", "你好", "-", "naïve"})
            QTest::newRow(w) << QString::fromUtf8(w) << true;
        // Digits alone, a dot or full-width comma between characters, a digit after the hyphen and
        // blank text all fail the rule. The empty string gets the row name "empty" so that it can
        // be recognised in the test output.
        for (const char *w : {"hello world", "2024", "a.b.", "你好，世界", "", "   ", "well-2", "c++"})
            QTest::newRow(*w ? w : "empty") << QString::fromUtf8(w) << false;
    }
    void singleWordRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, word);
        QCOMPARE(TranslatorService::isSingleWord(text), word);
    }

    // No text here is a single word, so each row takes the sentence template. The style selects
    // the middle phrase, and keepFormat adds the clause about line breaks just before the colon.
    void promptChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("keepFormat");
        QTest::addColumn<QString>("prompt");
        // The percent sign is deliberate test data: it has to come through the template unchanged.
        const QString sentence = QStringLiteral("Good morning, 100% sure");
        QTest::newRow("free with format") << sentence << QString::fromUtf8("中文") << QStringLiteral("free") << true
            << QStringLiteral("Translate the following text to Chinese. Translate naturally and fluently, making it sound native "
                              "to the target language, preserve line breaks and paragraph structure:\n\nGood morning, 100% sure");
        QTest::newRow("literal without format") << sentence << QString::fromUtf8("日语") << QStringLiteral("literal") << false
            << QStringLiteral("Translate the following text to Japanese. Translate literally, word by word, maintaining the "
                              "original sentence structure:\n\nGood morning, 100% sure");
        // 中文 and 日语 turn into English names in the rows above, whereas a target without a known
        // English name, such as 英语 here, goes into the prompt as given.
        QTest::newRow("localization, unknown target unchanged") << sentence << QString::fromUtf8("英语")
            << QStringLiteral("localization") << false
            << QString::fromUtf8("Translate the following text to 英语. Localize the translation for native speakers, adapt "
                                 "idioms and cultural expressions naturally:\n\nGood morning, 100% sure");
        // Covers three fallbacks at once: an empty target becomes Chinese, an unknown style gets
        // the wording of "free", and "%1 %2" stays literal. If the text were inserted before a
        // later QString::arg() call, its own placeholders would be replaced.
        QTest::newRow("empty target is the configured one") << QStringLiteral("%1 %2") << QString() << QStringLiteral("other")
            << false
            << QStringLiteral("Translate the following text to Chinese. Translate naturally and fluently, making it sound native "
                              "to the target language:\n\n%1 %2");
    }
    // Style and format aren't parameters of buildTranslationPrompt, so they have to be in the
    // configuration before the call. init() sets them back before the next row.
    void promptChoice()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, style);
        QFETCH(bool, keepFormat);
        QFETCH(QString, prompt);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/style"), style);
        JsonConfigManager::instance()->setValue(QStringLiteral("translation/keepFormat"), keepFormat);
        QCOMPARE(TranslatorService::buildTranslationPrompt(text, target), prompt);
    }

    // A single word selects the dictionary template. The word is trimmed before it is set in bold,
    // and the target stays 中文 where the sentence template would say Chinese. Checking start,
    // middle and end leaves the rest of the long template free to change.
    void dictionaryPromptNamesTheTargetAsGiven()
    {
        const QString prompt = TranslatorService::buildTranslationPrompt(QStringLiteral("  serendipity  "), QString::fromUtf8("中文"));
        QVERIFY(prompt.startsWith(QString::fromUtf8("请用 中文 对单词 **serendipity** 进行详细的词典式解释。\n\n")));
        QVERIFY(prompt.contains(QString::fromUtf8("## 📖 近义词 & 反义词\n\n| 近义词 | 反义词 |\n")));
        QVERIFY(prompt.endsWith(QString::fromUtf8("- **注意事项**：易混淆点或特殊用法\n")));
        const QString analysis = TranslatorService::buildAnalysisPrompt(QStringLiteral("50% off"));
        QVERIFY(analysis.startsWith(QString::fromUtf8("请分析以下文本内容：\n\n50% off\n\n**输出要求")));
    }

    // The rows fix an order of precedence: a recognised phrase in the body's error message wins,
    // then the HTTP status, then the network error. Status 0 stands for no HTTP response at all,
    // which is when the network error decides.
    void errorDescriptions_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The error travels as an int to match its column, and errorDescriptions() casts it back
        // to the enum.
        auto row = [](const char *name, int status, QNetworkReply::NetworkError error, const char *body, const char *message) {
            QTest::newRow(name) << status << int(error) << QByteArray(body) << QString::fromUtf8(message);
        };
        row("401", 401, QNetworkReply::AuthenticationRequiredError, "", "API 认证失败，请检查 API Key 是否正确");
        row("403", 403, QNetworkReply::ContentAccessDenied, "", "API 访问被拒绝，请检查权限或配额");
        row("429", 429, QNetworkReply::UnknownContentError, "", "请求过于频繁，请稍后再试");
        row("503", 503, QNetworkReply::ServiceUnavailableError, "", "AI 服务暂时不可用，请稍后再试");
        row("refused", 0, QNetworkReply::ConnectionRefusedError, "", "连接被拒绝，请检查网络或 API 地址");
        row("closed", 0, QNetworkReply::RemoteHostClosedError, "", "服务器关闭了连接，请稍后再试");
        row("no host", 0, QNetworkReply::HostNotFoundError, "", "找不到服务器，请检查 API 地址");
        row("timeout", 0, QNetworkReply::TimeoutError, "", "请求超时，请检查网络连接");
        // Qt reports an expired transfer time-out as OperationCanceledError, so it must read the
        // same as a plain TimeoutError.
        row("transfer time-out", 0, QNetworkReply::OperationCanceledError, "", "请求超时，请检查网络连接");
        row("ssl", 0, QNetworkReply::SslHandshakeFailedError, "", "SSL 连接失败，请检查网络环境");
        row("other status", 404, QNetworkReply::ContentNotFoundError, "", "服务器返回错误 (HTTP 404)");
        row("nothing known", 0, QNetworkReply::UnknownNetworkError, "", "网络连接失败，请检查网络");
        // The status was a success but reading failed. Naming HTTP 200 as the error would mislead,
        // so a text of its own is expected.
        row("unreadable body", 200, QNetworkReply::UnknownContentError, "", "无法读取服务器的回复，请稍后再试");
        row("rate limit in any case", 400, QNetworkReply::ProtocolInvalidOperationError,
            R"({"error":{"message":"Rate LIMIT reached"}})", "请求过于频繁，请稍后再试");
        // Here "error" is a plain string rather than an object with a message. The quota text wins
        // although 401 alone would give the authentication text.
        row("quota beats the status", 401, QNetworkReply::AuthenticationRequiredError,
            R"({"error":"You exceeded your current quota"})", "API 配额已用完，请检查账户余额");
        row("invalid key", 400, QNetworkReply::ProtocolInvalidOperationError, R"({"message":"Invalid API key provided"})",
            "API Key 无效，请检查配置");
        row("detail is read", 400, QNetworkReply::ProtocolInvalidOperationError, R"({"detail":"quota"})",
            "API 配额已用完，请检查账户余额");
        // The message is 118 characters long (18 plus 100 of 'x') and contains both "invalid key"
        // and "quota". It is too long to be considered, so status 429 decides. The joined
        // QByteArray is a temporary that lives until row() has copied it.
        row("long message ignored", 429, QNetworkReply::UnknownContentError,
            "{\"error\":{\"message\":\"invalid key quota " + QByteArray(100, 'x') + "\"}}", "请求过于频繁，请稍后再试");
        // A short message without a known phrase is not passed on to the user; status 500 gives
        // the same text as 503.
        row("unrelated message not shown", 500, QNetworkReply::InternalServerError, R"({"error":{"message":"boom"}})",
            "AI 服务暂时不可用，请稍后再试");
    }
    void errorDescriptions()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QCOMPARE(TranslatorService::describeReplyError(status, QNetworkReply::NetworkError(error), body), message);
    }

    // Both bases must lead to the same request target, /v1/chat/completions.
    void requestShape_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("base without slash") << QStringLiteral("/v1");
        QTest::newRow("base with slash") << QStringLiteral("/v1/");
    }
    // Each configured service has its own path, so the recorded target shows which one was picked:
    // /wrong would mean the multimodal one, /off the disabled one. Both stand before the right
    // service, so simply taking the first entry would fail.
    void requestShape()
    {
        QFETCH(QString, base);
        // A multimodal service first: the text-only one is chosen.
        configureServices({service("vision", true, "multimodal", m_server.url(QStringLiteral("/wrong"))),
                           service("off", false, "textonly", m_server.url(QStringLiteral("/off"))),
                           service("text", true, "textonly", m_server.url(base))});
        m_server.enqueue(HttpScriptedReply::stream({deltaEvent(QStringLiteral("Hallo")), "data: [DONE]\n\n"}));
        SignalLog log(t);
        // Capturing covers just the request itself: old lines are dropped first, and the previous
        // handler is back before the comparisons start.
        s_logLines.clear();
        s_previousHandler = qInstallMessageHandler(captureMessages);
        t->translate(QStringLiteral("Hello there"), QStringLiteral("Deutsch"), QString::fromUtf8("外文"), 0);
        QVERIFY(waitIdle());
        qInstallMessageHandler(s_previousHandler);

        QCOMPARE(log.entries, (QStringList{QString::fromUtf8("progress:正在生成翻译请求..."),
                                           QString::fromUtf8("progress:正在使用 text 翻译..."), QStringLiteral("chunk:Hallo"),
                                           QStringLiteral("finished:Hello there=Hallo")}));
        QCOMPARE(m_server.requests.size(), 1);
        const HttpRequestRecord &request = m_server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer sk-test-secret"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = lastBody();
        QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("model-text"));
        QCOMPARE(body.value(QStringLiteral("stream")).toBool(), true);
        QCOMPARE(body.value(QStringLiteral("temperature")).toDouble(), 0.3);
        const QString prompt = lastUserPrompt();
        QVERIFY(prompt.startsWith(QStringLiteral("Translate the following text to German.")));
        // Holds only while the prompt is shorter than 900 characters, where the cap of 2000 sets
        // in. This prompt has 179, which gives 558.
        QCOMPARE(body.value(QStringLiteral("max_tokens")).toInt(), int(2 * prompt.size() + 200));
        const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
        QCOMPARE(messages[0].toObject().value(QStringLiteral("content")).toString(), QStringLiteral("You are a translator"));
        QCOMPARE(messages[1].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("user"));
        // The key never reaches the log.
        QVERIFY(!s_logLines.isEmpty());
        // The check that lines were captured at all comes first, as this loop would pass on an
        // empty list. qAsConst keeps the range-for from detaching the list.
        for (const QString &line : qAsConst(s_logLines))
            QVERIFY2(!line.contains(QLatin1String("sk-test-secret")), qPrintable(line));
        // The base varied with the data row, and init() doesn't restore services, so later tests
        // rely on this line.
        configureServices({service("text", true, "textonly", m_server.url(QStringLiteral("/v1")))});
    }

    // Two requests run in one test, so a handler answers each of them instead of a single queued
    // reply. The prompt is read after each wait, because lastUserPrompt() sees just the latest
    // request.
    void singleWordAndAnalysisRequests()
    {
        m_server.setHandler([](const HttpRequestRecord &) {
            return HttpScriptedReply::stream({deltaEvent(QStringLiteral("ok")), "data: [DONE]\n\n"});
        });
        SignalLog log(t);
        t->translate(QStringLiteral("ephemeral"), QString::fromUtf8("中文"));
        QVERIFY(waitIdle());
        QVERIFY(lastUserPrompt().startsWith(QString::fromUtf8("请用 中文 对单词 **ephemeral**")));

        t->analyzeContent(QStringLiteral("Quarterly numbers"));
        QVERIFY(waitIdle());
        QVERIFY(lastUserPrompt().startsWith(QString::fromUtf8("请分析以下文本内容：\n\nQuarterly numbers")));
        QCOMPARE(lastBody().value(QStringLiteral("messages")).toArray().at(0).toObject().value(QStringLiteral("content")).toString(),
                 QStringLiteral("You are a helpful assistant that analyzes and explains content"));
        QVERIFY(log.entries.contains(QString::fromUtf8("progress:正在使用 text 解读...")));
        QCOMPARE(log.results().last(), QStringLiteral("finished:Quarterly numbers=ok"));
    }

    void stream_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QStringList>("results");
        // Mixes lines that must produce nothing (a comment, a delta with only a role, a payload
        // that isn't JSON, an event field) with two real deltas, the first ending in CRLF instead
        // of LF.
        const QByteArray events = ": keep-alive\n\n" + deltaEvent(QString::fromUtf8("你好")).replace("\n\n", "\r\n\r\n") +
                                  "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\"}}]}\n\n" + "data: not json\n\n" +
                                  "event: message\n" + deltaEvent(QStringLiteral(" world")) + "data: [DONE]\n\n";
        // 你 takes three bytes in UTF-8, so cutting after chinese + 1 splits the character. The
        // next part of 20 bytes holds the remaining five of 你好, five closing JSON characters, four
        // for the two CRLFs and the next "data: ", so the second cut falls inside a line. Decoding
        // or parsing each part separately would break here.
        const int chinese = events.indexOf(QString::fromUtf8("你").toUtf8());
        QTest::newRow("split inside a character and a line")
            << QList<QByteArray>{events.left(chinese + 1), events.mid(chinese + 1, 20), events.mid(chinese + 21)}
            << QStringList{QString::fromUtf8("chunk:你好"), QStringLiteral("chunk: world"),
                           QString::fromUtf8("finished:text=你好 world")};
        // trimmed() removes the closing line feeds and there is no [DONE], so the end of the reply
        // has to flush the buffered line; otherwise "b" would be lost.
        QTest::newRow("last line without a line feed")
            << QList<QByteArray>{deltaEvent(QStringLiteral("a")), deltaEvent(QStringLiteral("b")).trimmed()}
            << QStringList{QStringLiteral("chunk:a"), QStringLiteral("chunk:b"), QStringLiteral("finished:text=ab")};
        // Text already delivered stays delivered, but after the error neither the chunk "B" nor a
        // finished signal may follow.
        QTest::newRow("error event mid-stream, one error only")
            << QList<QByteArray>{deltaEvent(QStringLiteral("A")), "data: {\"error\":{\"message\":\"overloaded\"}}\n\n",
                                 deltaEvent(QStringLiteral("B"))}
            << QStringList{QStringLiteral("chunk:A"), QString::fromUtf8("error:API 错误: overloaded")};
        QTest::newRow("empty answer") << QList<QByteArray>{"data: [DONE]\n\n", "\n"}
                                      << QStringList{QString::fromUtf8("error:翻译结果为空，请检查 API 配置")};
        // A server may ignore the streaming request and send plain JSON. The text then comes from
        // message.content instead of delta.content, is trimmed, and arrives without any chunk.
        QTest::newRow("one complete reply instead of a stream")
            << QList<QByteArray>{"{\"choices\":[{\"message\":{\"content\":\"  whole  \"}}]}", "\n"}
            << QStringList{QStringLiteral("finished:text=whole")};
        QTest::newRow("complete reply without choices")
            << QList<QByteArray>{"{\"id\":1}", "\n"}
            << QStringList{QString::fromUtf8("error:解析翻译结果失败: 响应中没有 choices 字段")};
    }
    void stream()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QStringList, results);
        m_server.enqueue(HttpScriptedReply::stream(parts));
        SignalLog log(t);
        t->translate(QStringLiteral("text"), QStringLiteral("English"));
        QVERIFY(waitIdle());
        QCOMPARE(log.results(), results);
    }

    void errorReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault"); // 0 none, 1 a dropped connection, 2 a body that inflates without end
        QTest::addColumn<QString>("message");
        QTest::newRow("401") << 401 << QByteArray("{}") << 0 << QString::fromUtf8("API 认证失败，请检查 API Key 是否正确");
        QTest::newRow("429") << 429 << QByteArray() << 0 << QString::fromUtf8("请求过于频繁，请稍后再试");
        QTest::newRow("503") << 503 << QByteArray() << 0 << QString::fromUtf8("AI 服务暂时不可用，请稍后再试");
        QTest::newRow("404") << 404 << QByteArray() << 0 << QString::fromUtf8("服务器返回错误 (HTTP 404)");
        QTest::newRow("body read by the describer") << 400 << QByteArray(R"({"error":{"message":"Insufficient quota"}})") << 0
                                                    << QString::fromUtf8("API 配额已用完，请检查账户余额");
        // The scripted status is 200, yet the dropped connection decides the text.
        QTest::newRow("dropped connection") << 200 << QByteArray() << 1 << QString::fromUtf8("服务器关闭了连接，请稍后再试");
        // Told at once, not as "HTTP 200" when the transfer time-out ends the reply.
        QTest::newRow("compression bomb") << 200 << QByteArray() << 2 << QString::fromUtf8("无法读取服务器的回复，请稍后再试");
    }
    // Each row expects exactly one error and neither a chunk nor a finished signal. For fault 2
    // the row's status and body are unused, because compressedBomb() supplies the whole reply.
    void errorReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(QString, message);
        HttpScriptedReply reply = fault == 2 ? HttpScriptedReply::compressedBomb() : HttpScriptedReply::json(status, body);
        reply.dropConnection = fault == 1;
        // Every attempt, since the network layer sends a request again once after a dropped connection.
        m_server.setHandler([reply](const HttpRequestRecord &) { return reply; });
        SignalLog log(t);
        t->translate(QStringLiteral("text"), QStringLiteral("English"));
        QVERIFY(waitIdle());
        QCOMPARE(log.results(), QStringList{QStringLiteral("error:") + message});
    }

    // A reply that never ends its line, or sends more than a reply may, is abandoned with one
    // clear error and its connection closed, long before the server would have finished.
    void oversizedRepliesAreAbandoned_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QString>("error");
        const QByteArray block(256 * 1024, 'x');
        // The opening text never closes its string and no line feed follows, so the whole 20 MB
        // would be one line. The 1 MB limit is reached after about four blocks, and the "start"
        // event before it is still delivered.
        QList<QByteArray> endlessLine{deltaEvent(QStringLiteral("start")), "data: {\"choices\":[{\"delta\":{\"content\":\""};
        QList<QByteArray> manyEvents;
        QList<QByteArray> hugeErrorBody;
        // Each event is one line of about 64 KB, well below the line limit, so only the total can
        // stop this reply, after about 64 of the 80 parts.
        const QByteArray event = deltaEvent(QString(64 * 1024, QLatin1Char('y')));
        const QByteArray events = event + event + event + event;
        for (int i = 0; i < 80; ++i) { // 20 MB each, the parts sharing one buffer
            endlessLine << block;
            manyEvents << events;
            hugeErrorBody << block;
        }
        QTest::newRow("a line that never ends") << 200 << endlessLine << QString::fromUtf8("回复中的一行超过 1 MB，已停止接收");
        QTest::newRow("more than a reply may send") << 200 << manyEvents << QString::fromUtf8("回复超过 16 MB，已停止接收");
        // This body has no line feed either, yet the 16 MB limit is expected rather than the line
        // limit: an error reply isn't taken apart into lines.
        QTest::newRow("an error reply that never ends") << 500 << hugeErrorBody << QString::fromUtf8("回复超过 16 MB，已停止接收");
    }
    void oversizedRepliesAreAbandoned()
    {
        QFETCH(int, status);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QString, error);
        HttpScriptedReply reply = HttpScriptedReply::stream(parts);
        reply.status = status;
        reply.pauseMs = 2;
        m_server.enqueue(reply);
        // init() doesn't reset this counter, so the test compares the increase and not the
        // absolute value.
        const int cutBefore = m_server.repliesCutByClient;
        SignalLog log(t);
        t->translate(QStringLiteral("text"), QStringLiteral("English"));
        QVERIFY(waitIdle());
        QStringList outcomes = log.results();
        // How many chunks get through before the limit differs between rows, so they are dropped
        // and only the single error is compared.
        outcomes.removeIf([](const QString &e) { return e.startsWith(QLatin1String("chunk:")); });
        QCOMPARE(outcomes, QStringList{QStringLiteral("error:") + error});
        // The service turns idle on its own side first; the server may notice the closed
        // connection a little later, so this check retries.
        QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1);
    }

    // These errors are emitted before translate() and analyzeContent() return, so no wait is
    // needed. Text of only white space counts as empty, and an enabled service without a key
    // counts as no service, with different wording for translation and analysis.
    void refusedStarts()
    {
        SignalLog log(t);
        t->translate(QStringLiteral("  \n"), QStringLiteral("English"));
        t->analyzeContent(QString());
        configureServices({service("nokey", true, "textonly", m_server.url(QStringLiteral("/v1")), "")});
        t->translate(QStringLiteral("text"), QStringLiteral("English"));
        t->analyzeContent(QStringLiteral("text"));
        // Done before the comparisons, since a failing QCOMPARE returns at once and would leave
        // the keyless service to the later tests.
        configureServices({service("text", true, "textonly", m_server.url(QStringLiteral("/v1")))});
        QCOMPARE(log.results(), (QStringList{QString::fromUtf8("error:翻译文本不能为空"), QString::fromUtf8("error:分析文本不能为空"),
                                             QString::fromUtf8("error:没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务"),
                                             QString::fromUtf8("error:没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务")}));
        QVERIFY(m_server.requests.isEmpty());
    }

    void secondRequestCancelsTheFirstSilently()
    {
        HttpScriptedReply slow = HttpScriptedReply::stream(
            {deltaEvent(QStringLiteral("one")), deltaEvent(QStringLiteral("two")), deltaEvent(QStringLiteral("three"))});
        slow.pauseMs = 300;
        m_server.enqueue(slow);
        m_server.enqueue(HttpScriptedReply::stream({deltaEvent(QStringLiteral("second")), "data: [DONE]\n\n"}));
        SignalLog log(t);
        // SignalLog doesn't record requestAborted, so it gets a spy of its own.
        QSignalSpy aborted(t, &TranslatorService::requestAborted);
        t->translate(QStringLiteral("first text"), QStringLiteral("English"));
        // Has to be read before the second translate(), which makes another request the current
        // one.
        const quint64 first = t->currentRequestId();
        // Waits for the first chunk, so the second request interrupts a stream that is really
        // under way. The pauses of 300 ms leave "two" and "three" still to come, at most about 600
        // ms, which the later wait of 800 ms covers.
        QTRY_COMPARE(log.results().size(), 1);
        t->translate(QStringLiteral("second text"), QStringLiteral("English"));
        QVERIFY(waitIdle());
        QTest::qWait(800); // the rest of the first stream would have arrived by now
        // Nothing of the first request follows its first chunk: no further text, no error and no
        // finished signal.
        QCOMPARE(log.results(), (QStringList{QStringLiteral("chunk:one"), QStringLiteral("chunk:second"),
                                             QStringLiteral("finished:second text=second")}));
        // Only the first one's caller hears that it was given up; the finished one is not.
        QCOMPARE(aborted.size(), 1);
        QCOMPARE(aborted.at(0).at(0).toULongLong(), first);
    }

    // Last: the server goes away.
    void refusedConnection()
    {
        // Nothing opens the server again, so a test added below this one would have no server to
        // talk to.
        m_server.close();
        SignalLog log(t);
        t->analyzeContent(QStringLiteral("text"));
        QVERIFY(waitIdle());
        QCOMPARE(log.results(), QStringList{QString::fromUtf8("error:连接被拒绝，请检查网络或 API 地址")});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included below
// it; without that the meta-object code would be missing when linking.
SKARBO_TEST_MAIN(TestTranslatorService)
#include "test_translator_service.moc"
