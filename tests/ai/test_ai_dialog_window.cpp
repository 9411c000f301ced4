// The AI dialog window: model list, requests to the maker's service and to a user service
// (a local HTTP server on 127.0.0.1 stands in for both), streams, stop, new chat, failures,
// two windows at once, templates, keys and geometry.

#include "support/EndlessReplyServer.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestMain.h"

#include "ai/AIDialogWindow.h"
#include "ai/AIServiceRefusal.h"
#include "ai/ConversationView.h"
#include "ai/SkarboAIService.h"
#include "ai/StreamLineBuffer.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "platform/DeviceIdentitySource.h"

#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QtTest>

using namespace skarbo::test;

namespace {

// One configuration object serves every test in the program, so what a test stores stays until it
// is overwritten. init() resets the keys most tests depend on.
JsonConfigManager *store()
{
    return JsonConfigManager::instance();
}

// Builds one entry of the llmServices list. The display name follows from the id, so "u1" appears
// in the model list as "Service u1"; the fixed key and model are what
// userServiceRequestsAndStream() looks for in the request.
QJsonObject userService(const char *id, bool enabled, const char *capability, const QString &baseUrl)
{
    return QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                       {QStringLiteral("name"), QStringLiteral("Service %1").arg(QLatin1String(id))},
                       {QStringLiteral("enabled"), enabled},
                       {QStringLiteral("capability"), QLatin1String(capability)},
                       {QStringLiteral("apiKey"), QStringLiteral("sk-user")},
                       {QStringLiteral("baseUrl"), baseUrl},
                       {QStringLiteral("model"), QStringLiteral("vl-model")}};
}

// Writes the settings that decide which models a window offers. Leaving out lastModel clears the
// saved choice. Tests call it before building the window, except where
// serviceAddedFromTheRefusalIsUsed() changes the services under an open one.
void configure(bool maker, bool custom, const QJsonArray &services, const QString &lastModel = QString())
{
    store()->setValue(QStringLiteral("aiServices/useSkabroAI"), maker);
    store()->setValue(QStringLiteral("aiServices/useCustomService"), custom);
    store()->setCredentialValue(QStringLiteral("llmServices"), services);
    store()->setValue(QStringLiteral("ai/lastModelServiceId"), lastModel);
}

// The 240 x 160 size matters: userServiceRequestsAndStream() decodes the uploaded picture and
// compares it. The temporary painter ends with its statement, so painting is finished before the
// image is converted.
QPixmap capture()
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter(&image).fillRect(20, 20, 100, 40, QColor(30, 60, 200));
    return QPixmap::fromImage(image);
}

// One line of the maker's stream: a compact JSON object with type and content, ended by a line
// feed that marks it as complete.
QByteArray ndjson(const char *type, const QString &content)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("content"), content}})
               .toJson(QJsonDocument::Compact) +
           "\n";
}

// One event of a user service's stream, ended by a blank line. An empty argument leaves its key
// out, so an event can carry reasoning, answer text or both.
QByteArray sse(const QString &reasoning, const QString &content)
{
    QJsonObject delta;
    if (!reasoning.isEmpty())
        delta.insert(QStringLiteral("reasoning_content"), reasoning);
    if (!content.isEmpty())
        delta.insert(QStringLiteral("content"), content);
    const QJsonObject event{{QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("delta"), delta}}}}};
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n";
}

// Cuts a byte string into pieces of `size` bytes (the last may be shorter).
QList<QByteArray> pieces(const QByteArray &bytes, int size)
{
    QList<QByteArray> result;
    // Ten bytes cut by 4 give pieces of 4, 4 and 2. The size must be above 0, or the loop would
    // not advance.
    for (int i = 0; i < bytes.size(); i += size)
        result << bytes.mid(i, size);
    return result;
}

// Flattens a conversation to "role:content" strings, so one comparison checks the order, the
// speakers and the texts together.
QStringList roles(const QJsonArray &conversation)
{
    QStringList result;
    for (const QJsonValue &value : conversation)
        result << value.toObject().value(QStringLiteral("role")).toString() + QLatin1Char(':') +
                      value.toObject().value(QStringLiteral("content")).toString();
    return result;
}

} // namespace

// Drives real windows through their slots and private widgets and checks three things: the
// requests m_server recorded, the conversation the window keeps and the text it shows. The server
// is shared by all tests, so replies and counters belong to the whole run unless init() resets
// them.
class AIDialogWindowTest : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;

    static QTextEdit *input(AIDialogWindow *w) { return w->m_inputEdit; }
    static QComboBox *models(AIDialogWindow *w) { return w->m_modelSelector; }
    static QString viewText(AIDialogWindow *w) { return w->m_replyView->toPlainText(); }
    // Calls the send slot directly, without key events; keys() covers typing. It can return with
    // the request still in flight, so tests follow it with waitIdle() before looking at results.
    static void ask(AIDialogWindow *w, const QString &question)
    {
        w->m_inputEdit->setPlainText(question);
        w->onSendClicked();
    }
    // Runs the event loop until the window is idle, for at most 10 seconds. A time-out is reported
    // just by the return value, so the call belongs inside QVERIFY.
    bool waitIdle(AIDialogWindow *w) { return QTest::qWaitFor([w] { return !w->isBusy(); }, 10000); }
    // The index counts requests since init() cleared the list. The request must exist, as at()
    // does not accept an index out of range; a body that is not JSON gives an empty object.
    QJsonObject bodyOf(int index) const { return QJsonDocument::fromJson(m_server.requests.at(index).body).object(); }

private slots:
    // Runs once, before any window exists. The variable points the maker's service at the local
    // server under /ai, which is why its requests arrive at paths such as /ai/api/vl/dialog.
    void initTestCase()
    {
        auto identity = std::make_shared<FakeDeviceIdentitySource>();
        identity->guid = QStringLiteral("test");
        DeviceIdentitySource::setInstance(identity);
        QVERIFY(m_server.listen());
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai")).toUtf8());
    }

    // Runs before each test and each data row. With both kinds of service on and one user service,
    // the model list is 0 vision, 1 language, 2 user service; tests select by these indexes.
    void init()
    {
        m_server.requests.clear();
        m_server.setHandler(nullptr);
        configure(true, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        store()->setValue(QStringLiteral("ai/promptHistory"), QJsonArray());
        store()->setValue(QStringLiteral("ai/lastPromptTemplateIndex"), 0);
    }

    // Each row gives a configuration and the list a window built on it must show: the maker's two
    // models first, then the usable user services in stored order. A current of -1 stands for an
    // empty list.
    void modelList_data()
    {
        QTest::addColumn<bool>("maker");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QStringList>("capabilities"); // "u1:multimodal", "u2:textonly:off"
        QTest::addColumn<QString>("lastModel");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        const QString vision = QString::fromUtf8("Skarbo AI - 视觉模型");
        const QString text = QString::fromUtf8("Skarbo AI - 语言模型");
        QTest::newRow("maker only") << true << false << QStringList{QStringLiteral("u1:multimodal")} << QString()
                                    << QStringList{vision, text} << 0;
        // Of the four services u2 is text-only and u3 is off, so two remain behind the maker's two
        // models.
        QTest::newRow("both; text-only and disabled left out")
            << true << true
            << QStringList{QStringLiteral("u1:multimodal"), QStringLiteral("u2:textonly"), QStringLiteral("u3:multimodal:off"),
                           QStringLiteral("u4:multimodal")}
            << QString() << QStringList{vision, text, QStringLiteral("Service u1"), QStringLiteral("Service u4")} << 0;
        QTest::newRow("saved language model") << true << false << QStringList{} << QStringLiteral("skarbo-text")
                                              << QStringList{vision, text} << 1;
        QTest::newRow("saved user service") << true << true << QStringList{QStringLiteral("u1:multimodal")} << QStringLiteral("u1")
                                            << QStringList{vision, text, QStringLiteral("Service u1")} << 2;
        // The saved id u9 matches no entry, so the selection falls back to the first one.
        QTest::newRow("saved model gone") << true << true << QStringList{} << QStringLiteral("u9") << QStringList{vision, text} << 0;
        QTest::newRow("user services only") << false << true << QStringList{QStringLiteral("u1:multimodal")} << QString()
                                            << QStringList{QStringLiteral("Service u1")} << 0;
        QTest::newRow("only text-only services") << false << true << QStringList{QStringLiteral("u2:textonly")} << QString()
                                                 << QStringList{} << -1;
        QTest::newRow("nothing on") << false << false << QStringList{QStringLiteral("u1:multimodal")} << QString() << QStringList{} << -1;
    }
    void modelList()
    {
        QFETCH(bool, maker);
        QFETCH(bool, custom);
        QFETCH(QStringList, capabilities);
        QFETCH(QString, lastModel);
        QFETCH(QStringList, entries);
        QFETCH(int, current);
        QJsonArray services;
        for (const QString &c : capabilities) {
            const QStringList parts = c.split(QLatin1Char(':'));
            // value(2) gives an empty string when there is no third part, so "u1:multimodal" is
            // enabled and "u3:multimodal:off" is not. The temporary byte arrays live until the
            // call ends, and userService() copies them into strings.
            services.append(userService(parts[0].toLatin1().constData(), parts.value(2) != QLatin1String("off"),
                                        parts[1].toLatin1().constData(), m_server.url(QStringLiteral("/v1"))));
        }
        configure(maker, custom, services, lastModel);
        // Has to exist before ask(), because without a usable model the question leads to a
        // message box, which is recorded in seen.
        MessageBoxAnswerer answerer;
        AIDialogWindow window(capture(), QRect());
        QStringList names;
        for (const auto &option : window.modelOptions())
            names << option.displayName;
        QCOMPARE(names, entries);
        // With no model the selector is disabled and shows a hint instead of a name. Asking must
        // then end in the box that offers the settings, without making the window busy or sending
        // a request.
        if (current < 0) {
            QVERIFY(!models(&window)->isEnabled());
            QCOMPARE(models(&window)->currentText(), QString::fromUtf8("⚠️ 请配置支持图片识别的AI模型"));
            QCOMPARE(window.windowTitle(), QString::fromUtf8("AI 对话"));
            ask(&window, QStringLiteral("hello"));
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY(answerer.seen.first().startsWith(QString::fromUtf8("需要配置AI模型|AI 对话功能需要支持图片识别的 AI 服务。")));
            QVERIFY(answerer.buttons.first().contains(QString::fromUtf8("打开 AI 服务配置")));
            QVERIFY(!window.isBusy());
            QVERIFY(m_server.requests.isEmpty());
            return;
        }
        QVERIFY(models(&window)->isEnabled());
        QCOMPARE(models(&window)->currentIndex(), current);
        QCOMPARE(window.windowTitle(), QString::fromUtf8("AI 对话 - ") + entries[current]);
        // Choosing at load time writes nothing.
        QCOMPARE(store()->value(QStringLiteral("ai/lastModelServiceId")).toString(), lastModel);
    }

    // Five requests are checked by index: the first question (0), its follow-up (1), the language
    // model's first question (2) and follow-up (3), and the first question of a new chat (4). The
    // image belongs in 0, 2 and 4.
    void makerRequestsSendTheImageOncePerConversation()
    {
        configure(true, false, {});
        m_server.setHandler([](const HttpRequestRecord &request) {
            const QByteArray answer = QString::fromUtf8("答%1").arg(request.body.size() % 7).toUtf8();
            const QByteArray lines = ndjson("reasoning", QString::fromUtf8("先想一想")) + ndjson("answer", QString::fromUtf8("答")) +
                                     ndjson("answer", QStringLiteral("案")) + "{\"type\":\"complete\"}\n";
            return HttpScriptedReply::stream(pieces(lines, 7), "application/x-ndjson"); // cuts inside characters and lines
        });
        AIDialogWindow window(capture(), QRect());
        // The spaces around the question are there to be trimmed; both the request and the
        // conversation must hold the bare text.
        ask(&window, QStringLiteral("  What is this?  "));
        QVERIFY(waitIdle(&window));
        QCOMPARE(m_server.requests.last().path(), QByteArray("/ai/api/vl/dialog"));
        QJsonObject body = bodyOf(0);
        QCOMPARE(body.value(QStringLiteral("prompt")).toString(), QStringLiteral("What is this?"));
        QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("qwen"));
        // The default of true makes a missing key fail too: the request has to state false
        // explicitly.
        QCOMPARE(body.value(QStringLiteral("enable_thinking")).toBool(true), false);
        QVERIFY(!body.value(QStringLiteral("image_base64")).toString().isEmpty());
        // A conversation's first request has no history, and the key is left out rather than sent
        // empty.
        QVERIFY(!body.contains(QStringLiteral("messages")));
        QCOMPARE(roles(window.conversation()),
                 (QStringList{QStringLiteral("user:What is this?"), QString::fromUtf8("assistant:答案")}));
        QVERIFY(viewText(&window).contains(QString::fromUtf8("答案")));
        QVERIFY(!viewText(&window).contains(QString::fromUtf8("先想一想"))); // the finished view keeps no reasoning

        // The follow-up carries the history and no image; the thinking toggle goes along.
        window.m_thinkingToggle->setChecked(true);
        ask(&window, QStringLiteral("More?"));
        QVERIFY(waitIdle(&window));
        body = bodyOf(1);
        QVERIFY(!body.contains(QStringLiteral("image_base64")));
        QCOMPARE(body.value(QStringLiteral("enable_thinking")).toBool(), true);
        // The history holds the finished turn alone: one user and one assistant entry, without the
        // new question. Comparing compact JSON also catches extra keys in an entry.
        QCOMPARE(QJsonDocument(body.value(QStringLiteral("messages")).toArray()).toJson(QJsonDocument::Compact),
                 QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), QStringLiteral("What is this?")}},
                                          QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), QString::fromUtf8("答案")}}})
                     .toJson(QJsonDocument::Compact));

        // Another model starts a new conversation: the language model gets the image once.
        models(&window)->setCurrentIndex(1);
        // A choice made in an open window is saved, whereas the choice made while loading is not,
        // as modelList() checks.
        QCOMPARE(store()->value(QStringLiteral("ai/lastModelServiceId")).toString(), QStringLiteral("skarbo-text"));
        QVERIFY(window.conversation().isEmpty());
        ask(&window, QStringLiteral("Read it"));
        QVERIFY(waitIdle(&window));
        QCOMPARE(m_server.requests.last().path(), QByteArray("/ai/api/llm/dialog"));
        // The language model has its own path and its own key for the picture: image, where the
        // vision model takes image_base64.
        body = bodyOf(2);
        QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("ds"));
        QVERIFY(!body.value(QStringLiteral("image")).toString().isEmpty());
        ask(&window, QStringLiteral("And?"));
        QVERIFY(waitIdle(&window));
        QVERIFY(!bodyOf(3).contains(QStringLiteral("image")));

        // A new chat sends the image again.
        window.onNewChatClicked();
        ask(&window, QStringLiteral("Again"));
        QVERIFY(waitIdle(&window));
        QVERIFY(!bodyOf(4).value(QStringLiteral("image")).toString().isEmpty());
        QVERIFY(!bodyOf(4).contains(QStringLiteral("messages")));
    }

    // Without a service the chat's refusal leads to the AI settings; a service added there is
    // what the same window asks next.
    void serviceAddedFromTheRefusalIsUsed()
    {
        // Starts with every service off, so the first question is bound to be refused.
        configure(false, false, {});
        AIDialogWindow window(capture(), QRect());
        int opened = 0;
        // Stands in for the settings dialog: it counts its calls, checks that it is opened over
        // this window and adds a service as a user would.
        AIServiceRefusal::setSettingsOpener([&](QWidget *over) {
            ++opened;
            QCOMPARE(over, &window);
            configure(false, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        });
        const QByteArray stream = sse(QString(), QStringLiteral("ok")) + "data: [DONE]\n\n";
        m_server.setHandler([stream](const HttpRequestRecord &) { return HttpScriptedReply::stream({stream}); });
        {
            MessageBoxAnswerer answerer;
            answerer.setAnswerText(QString::fromUtf8("打开 AI 服务配置"));
            ask(&window, QStringLiteral("hello"));
            QCOMPARE(answerer.seen.size(), 1);
        }
        // The opener is waited for, so it may also run after ask() has returned and the box is
        // gone.
        QTRY_COMPARE(opened, 1);
        // The opener is held outside this test and captures local variables by reference, so it
        // must be removed before they go out of scope.
        AIServiceRefusal::setSettingsOpener(nullptr);
        // The refused question is not sent on its own once a service exists; just the one asked
        // afterwards reaches the server.
        QVERIFY(m_server.requests.isEmpty());
        ask(&window, QStringLiteral("again"));
        QVERIFY(waitIdle(&window));
        QCOMPARE(m_server.requests.size(), 1);
        QCOMPARE(m_server.requests.first().target, QByteArray("/v1/chat/completions"));
    }

    void userServiceRequestsAndStream()
    {
        // The base address ends in a slash here. The target checked below has a single slash
        // before chat/completions, so the window must join the two parts without doubling it.
        configure(false, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1/")))});
        // The line starting with a colon is a comment in the event stream format and must be
        // skipped. The first event carries reasoning and answer text together, the second answer
        // text alone.
        const QByteArray stream = ": keep-alive\n" + sse(QString::fromUtf8("思考"), QString::fromUtf8("答")) +
                                  sse(QString(), QStringLiteral("案")) + "data: [DONE]\n\n";
        // Cutting every 5 bytes splits the "data: " prefix, the JSON and the three-byte
        // characters, so the pieces have to be joined before anything is decoded.
        m_server.setHandler([stream](const HttpRequestRecord &) { return HttpScriptedReply::stream(pieces(stream, 5)); });
        AIDialogWindow window(capture(), QRect());
        QStringList shown;
        // Reasoning comes before the answer piece of the same event.
        connect(window.m_replyView, &QTextBrowser::textChanged, &window, [&] {
            // Views are collected just while the window is busy, since the finished view drops the
            // reasoning this test wants to see.
            if (window.isBusy())
                shown << viewText(&window);
        });
        ask(&window, QStringLiteral("Describe"));
        QVERIFY(waitIdle(&window));
        QCOMPARE(roles(window.conversation()), (QStringList{QStringLiteral("user:Describe"), QString::fromUtf8("assistant:答案")}));
        // Positions of the first collected view with the reasoning heading and the first with the
        // answer heading. The answer's must be strictly later, which shows that the reasoning had
        // a view of its own first.
        int reasoningAt = -1;
        int answerAt = -1;
        for (int i = 0; i < shown.size(); ++i) {
            if (reasoningAt < 0 && shown[i].contains(QString::fromUtf8("思考过程")))
                reasoningAt = i;
            if (answerAt < 0 && shown[i].contains(QString::fromUtf8("🤖 AI：")))
                answerAt = i;
        }
        QVERIFY(reasoningAt >= 0 && answerAt > reasoningAt);
        QVERIFY(shown[answerAt].contains(QString::fromUtf8("思考")));

        const HttpRequestRecord &first = m_server.requests.first();
        QCOMPARE(first.target, QByteArray("/v1/chat/completions"));
        QCOMPARE(first.header("Authorization"), QByteArray("Bearer sk-user"));
        QJsonObject body = bodyOf(0);
        QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("vl-model"));
        QCOMPARE(body.value(QStringLiteral("max_tokens")).toInt(), 16384);
        QCOMPARE(body.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(body.value(QStringLiteral("stream")).toBool(), true);
        // With thinking off both keys are absent for a user service, while the maker's request
        // carries an explicit false.
        QVERIFY(!body.contains(QStringLiteral("enable_thinking")) && !body.contains(QStringLiteral("thinking_budget")));
        QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
        QCOMPARE(messages.size(), 1);
        // The first question is sent as a list of two parts, the text and then the picture as a
        // data URL.
        const QJsonArray parts = messages[0].toObject().value(QStringLiteral("content")).toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].toObject().value(QStringLiteral("text")).toString(), QStringLiteral("Describe"));
        const QString url = parts[1].toObject().value(QStringLiteral("image_url")).toObject().value(QStringLiteral("url")).toString();
        QVERIFY(url.startsWith(QLatin1String("data:image/jpeg;base64,")));
        // 23 is the length of "data:image/jpeg;base64,". What follows must decode to a picture of
        // the capture's full size, so it was not scaled down.
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(url.mid(23).toLatin1())).size(), QSize(240, 160));

        window.m_thinkingToggle->setChecked(true);
        ask(&window, QStringLiteral("Next"));
        QVERIFY(waitIdle(&window));
        body = bodyOf(1);
        QCOMPARE(body.value(QStringLiteral("enable_thinking")).toBool(), true);
        QCOMPARE(body.value(QStringLiteral("thinking_budget")).toInt(), 8192);
        messages = body.value(QStringLiteral("messages")).toArray();
        // Question, answer and new question. The last one is a plain string: toString() on a list
        // of parts would be empty, so the comparison also shows that no picture is attached again.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[2].toObject().value(QStringLiteral("content")).toString(), QStringLiteral("Next"));
    }

    // Each row is a reply that must fail the turn: the model's index in the list, the HTTP status,
    // the body in the pieces it is sent in, and the text the window must show.
    void failures_data()
    {
        QTest::addColumn<int>("model"); // 0 maker's vision, 2 the user service
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QString>("error");
        QTest::newRow("maker's quota") << 0 << 429 << QList<QByteArray>{R"({"error_code":"QUOTA_EXCEEDED"})"}
                                       << QString::fromUtf8("今日免费额度已用完，明日重置");
        // The status is 200 and part of the answer has already arrived; the failure comes as a
        // line inside the stream, and its content is shown as it is.
        QTest::newRow("maker's error line") << 0 << 200 << QList<QByteArray>{ndjson("answer", QStringLiteral("part")), ndjson("error", QStringLiteral("overloaded"))}
                                            << QStringLiteral("overloaded");
        // The last event comes after the error and must have no effect; failures() checks that
        // "late" does not appear. The mixed case in the message shows that the rate limit is
        // recognised whatever the case.
        QTest::newRow("user: error event ends the request")
            << 2 << 200 << QList<QByteArray>{sse(QString(), QStringLiteral("half")), "data: {\"error\":{\"message\":\"Rate LIMIT hit\"}}\n\n", sse(QString(), QStringLiteral("late"))}
            << QString::fromUtf8("❌ 请求速率超限\n\n💡 请稍后再试");
        // A stream that ends properly but carries no text counts as a failure, despite status 200.
        QTest::newRow("user: no content") << 2 << 200 << QList<QByteArray>{"data: [DONE]\n\n", "\n"}
                                          << QString::fromUtf8("❌ AI 没有返回内容\n\n💡 请检查模型配置或稍后再试");
        QTest::newRow("user: 401 with a short message") << 2 << 401 << QList<QByteArray>{R"({"error":{"message":"bad token"}})"}
                                                        << QString::fromUtf8("❌ bad token\n\n💡 请检查 API Key 是否正确");
        QTest::newRow("user: 503 without body") << 2 << 503 << QList<QByteArray>{QByteArray()}
                                                << QString::fromUtf8("❌ AI 服务暂时不可用\n\n💡 服务器出现问题，请稍后再试");
        // Opens a JSON string and then adds 8 pieces of 256 KiB, 2 MiB in all, without a line
        // feed. That passes the 1 MB a line may hold.
        QList<QByteArray> endless{sse(QString(), QStringLiteral("half")), "data: {\"choices\":[{\"delta\":{\"content\":\""};
        for (int i = 0; i < 8; ++i)
            endless << QByteArray(256 * 1024, 'x');
        QTest::newRow("user: a line that never ends") << 2 << 200 << endless
                                                      << QString::fromUtf8("❌ 回复中的一行超过 1 MB，已停止接收");
    }
    // Three turns in one window: one answered, one that fails as the row says, one answered again.
    // The middle turn must be visible but leave no trace in the conversation.
    void failures()
    {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QString, error);
        configure(true, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        AIDialogWindow window(capture(), QRect());
        models(&window)->setCurrentIndex(model);
        // One answered turn first.
        m_server.enqueue(model == 0 ? HttpScriptedReply::stream({ndjson("answer", QStringLiteral("first answer"))})
                                    : HttpScriptedReply::stream({sse(QString(), QStringLiteral("first answer")), "\n"}));
        ask(&window, QStringLiteral("first"));
        QVERIFY(waitIdle(&window));
        // The reply is queued after the first turn is over, so it goes to the second question.
        HttpScriptedReply failing = HttpScriptedReply::stream(parts);
        failing.status = status;
        m_server.enqueue(failing);
        ask(&window, QStringLiteral("second <question>"));
        QVERIFY(waitIdle(&window));
        QTest::qWait(100); // anything after an error event would arrive now
        // The failed question is not kept in the history, though the view still shows it next to
        // the error. Its angle brackets must appear literally.
        QCOMPARE(roles(window.conversation()), (QStringList{QStringLiteral("user:first"), QStringLiteral("assistant:first answer")}));
        const QString view = viewText(&window);
        QVERIFY2(view.contains(error), qPrintable(view));
        QVERIFY(view.contains(QStringLiteral("second <question>")));
        QVERIFY(!view.contains(QStringLiteral("late")));

        // Sending again works with the answered turn as history.
        m_server.enqueue(model == 0 ? HttpScriptedReply::stream({ndjson("answer", QStringLiteral("third answer"))})
                                    : HttpScriptedReply::stream({sse(QString(), QStringLiteral("third answer")), "\n"}));
        ask(&window, QStringLiteral("third"));
        QVERIFY(waitIdle(&window));
        // Two answered turns of two entries each. Six would mean that the failed turn had been
        // kept.
        QCOMPARE(window.conversation().size(), 4);
    }

    // A user service's answer line that never ends, sent as fast as the window takes it while
    // the window is busy: the turn fails as too long and the connection is closed, long before
    // the window has taken much more than a line may hold.
    void endlessAnswerLineFromAUserService()
    {
        EndlessReplyServer endless([](const QByteArray &) {
            return EndlessReply::endless("data: {\"choices\":[{\"delta\":{\"content\":\"");
        });
        QVERIFY(endless.listen());
        configure(false, true, {userService("u1", true, "multimodal", endless.url(QStringLiteral("/v1")))});
        AIDialogWindow window(capture(), QRect());
        endless.hold();
        ask(&window, QStringLiteral("question"));
        // The first bytes are waited for before release(), so the reply is known to be under way
        // when the sleep starts.
        QTRY_VERIFY(endless.bytesSent() > 0);
        endless.release();
        // msleep() blocks this thread without running its event loop, unlike QTest::qWait(), so
        // the window cannot handle anything that arrives meanwhile.
        QThread::msleep(500); // the window busy while the answer streams in
        QVERIFY(waitIdle(&window));
        QVERIFY2(viewText(&window).contains(QString::fromUtf8("❌ 回复中的一行超过 1 MB，已停止接收")), qPrintable(viewText(&window)));
        QVERIFY(window.conversation().isEmpty());
        QTRY_VERIFY(endless.cutByClient());
        // bytesSent() counts what the server has written, part of which can still sit in socket
        // buffers. The 16 MiB on top of the line limit leave room for that and still rule out an
        // answer read without a bound.
        QVERIFY2(endless.bytesSent() < StreamLineBuffer::kMaxLineBytes + 16 * 1024 * 1024,
                 qPrintable(QString::number(endless.bytesSent())));
    }

    // A user service's answer that inflates without end: the turn fails at once as unreadable,
    // not as "HTTP 200" when the transfer time-out ends it, and the connection is closed.
    void compressionBombFromAUserService()
    {
        configure(false, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        m_server.enqueue(HttpScriptedReply::compressedBomb());
        // init() does not reset this counter, so the test compares against its value beforehand.
        const int cutBefore = m_server.repliesCutByClient;
        AIDialogWindow window(capture(), QRect());
        ask(&window, QStringLiteral("question"));
        QVERIFY(waitIdle(&window));
        QVERIFY2(viewText(&window).contains(QString::fromUtf8("❌ 无法读取服务器的回复")), qPrintable(viewText(&window)));
        QVERIFY(window.conversation().isEmpty());
        // The server notices the closed connection some time after the window has gone idle, so
        // this is waited for.
        QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1);
    }

    // Runs once against the maker's vision model and once against the user service, because the
    // two streams have different formats. Each round stops one answer with the stop button and
    // drops a second one by starting a new chat.
    void stopAndNewChat()
    {
        configure(true, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        for (int model : {0, 2}) {
            HttpScriptedReply slow = model == 0
                ? HttpScriptedReply::stream({ndjson("reasoning", QStringLiteral("pondering")), ndjson("answer", QStringLiteral("never")), ndjson("answer", QStringLiteral("shown"))})
                : HttpScriptedReply::stream({sse(QStringLiteral("pondering"), QString()), sse(QString(), QStringLiteral("never")), sse(QString(), QStringLiteral("shown"))});
            // 400 ms between the pieces leave time to act after "pondering" is shown and before
            // "never" is sent.
            slow.pauseMs = 400;
            m_server.enqueue(slow);
            AIDialogWindow window(capture(), QRect());
            models(&window)->setCurrentIndex(model);
            ask(&window, QStringLiteral("question"));
            QTRY_VERIFY(viewText(&window).contains(QStringLiteral("pondering")));
            window.onStopClicked();
            // Checked without waiting: stopping has to free the window at once, not when the
            // connection ends.
            QVERIFY(!window.isBusy());
            QVERIFY(window.conversation().isEmpty());
            QVERIFY(viewText(&window).contains(QString::fromUtf8("⏹ 已停止生成（内容未保存到对话历史）")));
            QVERIFY(viewText(&window).contains(QStringLiteral("pondering")));
            // The two remaining pieces would come about 400 and 800 ms after the first, so after
            // 900 ms both would have been seen.
            QTest::qWait(900);
            QVERIFY(!viewText(&window).contains(QStringLiteral("never")));

            // A new chat abandons this window's own answer in flight.
            m_server.enqueue(slow);
            ask(&window, QStringLiteral("question 2"));
            QTRY_VERIFY(viewText(&window).contains(QStringLiteral("pondering")));
            window.onNewChatClicked();
            QVERIFY(!window.isBusy());
            QTest::qWait(900);
            QVERIFY(window.conversation().isEmpty());
            QVERIFY(!viewText(&window).contains(QStringLiteral("never")));
        }
    }

    // First two user-service streams run side by side, then two requests compete for the maker's
    // service, then an idle window is closed during another's answer. Every answer repeats its
    // question, so text in the wrong window shows at once.
    void twoWindowsKeepTheirAnswersApart()
    {
        configure(true, true, {userService("u1", true, "multimodal", m_server.url(QStringLiteral("/v1")))});
        m_server.setHandler([](const HttpRequestRecord &request) {
            // The maker's requests carry the question in prompt, a user service's in the first
            // part of the last message. The latter holds just for a question sent with the
            // picture, so each user-service question here must open its conversation.
            const QString question = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("prompt")).toString();
            const QString userQuestion = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("messages")).toArray()
                                             .last().toObject().value(QStringLiteral("content")).toArray().at(0).toObject()
                                             .value(QStringLiteral("text")).toString();
            const QString who = question.isEmpty() ? userQuestion : question;
            HttpScriptedReply reply = question.isEmpty()
                ? HttpScriptedReply::stream({sse(QString(), who + QStringLiteral(" one ")), sse(QString(), who + QStringLiteral(" two")), "\n"})
                : HttpScriptedReply::stream({ndjson("answer", who + QStringLiteral(" one ")), ndjson("answer", who + QStringLiteral(" two"))});
            // The pause keeps a stream open between its two pieces, long enough for the other
            // window's request to overlap with it.
            reply.pauseMs = 150;
            return reply;
        });
        // Two user-service windows stream at the same time.
        AIDialogWindow a(capture(), QRect());
        AIDialogWindow b(capture(), QRect());
        models(&a)->setCurrentIndex(2);
        models(&b)->setCurrentIndex(2);
        ask(&a, QStringLiteral("A"));
        ask(&b, QStringLiteral("B"));
        QVERIFY(waitIdle(&a) && waitIdle(&b));
        QCOMPARE(roles(a.conversation()).last(), QStringLiteral("assistant:A one A two"));
        QCOMPARE(roles(b.conversation()).last(), QStringLiteral("assistant:B one B two"));

        // The maker's service holds one request: the second window's takes over, the first is told.
        models(&a)->setCurrentIndex(0);
        models(&b)->setCurrentIndex(0);
        ask(&a, QStringLiteral("A"));
        // Waits for the first piece, so that b interrupts an answer that is really running.
        QTRY_VERIFY(viewText(&a).contains(QStringLiteral("A one")));
        ask(&b, QStringLiteral("B"));
        QVERIFY(waitIdle(&a) && waitIdle(&b));
        // The interrupted turn is not kept. Changing the model had already started a new
        // conversation in a, so nothing is left in it.
        QVERIFY(a.conversation().isEmpty());
        QVERIFY(viewText(&a).contains(QString::fromUtf8("对话已被其他 AI 请求中断")));
        QVERIFY(!viewText(&a).contains(QStringLiteral("B one")));
        QCOMPARE(roles(b.conversation()).last(), QStringLiteral("assistant:B one B two"));

        // Closing another window leaves this window's request alone.
        auto *c = new AIDialogWindow(capture(), QRect());
        ask(&a, QStringLiteral("A2"));
        QTRY_VERIFY(viewText(&a).contains(QStringLiteral("A2 one")));
        // This window has asked nothing. Closing it between the two pieces must not cancel the
        // request that a has with the maker's service.
        c->close();
        QVERIFY(waitIdle(&a));
        QCOMPARE(roles(a.conversation()).last(), QStringLiteral("assistant:A2 one A2 two"));
    }

    void conversationIsEscaped()
    {
        configure(true, false, {});
        m_server.enqueue(HttpScriptedReply::stream({ndjson("answer", QStringLiteral("<b>bold</b> & <img src=x>\nline"))}));
        AIDialogWindow window(capture(), QRect());
        ask(&window, QStringLiteral("<i>q</i>"));
        QVERIFY(waitIdle(&window));
        // Idle means that the answer has arrived; the view may still be laying it out, so the HTML
        // is read after rendering ends.
        QTRY_VERIFY(!window.m_replyView->isRendering());
        const QString html = window.m_replyView->toHtml();
        // Tags found in the plain text were shown as characters. Had they been taken as markup,
        // they would be missing here.
        QVERIFY(viewText(&window).contains(QStringLiteral("<b>bold</b> & <img src=x>")));
        QVERIFY(viewText(&window).contains(QStringLiteral("<i>q</i>")));
        // An image element that had been accepted would come out of toHtml() with this attribute.
        QVERIFY(!html.contains(QStringLiteral("src=\"x\"")));
    }

    // Shows the same text in two ways, piece by piece through the slots and rebuilt from the
    // parts, and expects equal results. No request is sent: the test sets up the conversation
    // itself and calls the slots a reply would reach.
    void streamedPiecesShowAsTheRebuiltView()
    {
        AIDialogWindow window(capture(), QRect());
        window.m_conversation.append({QStringLiteral("user"), QStringLiteral("q")});
        window.showParts(window.conversationParts(), AIDialogWindow::ViewConversation);
        for (const char *piece : {"think ", "on\nit"})
            window.onVisionDialogReasoning(QString::fromUtf8(piece));
        // The pieces cover the awkward cuts: an empty one, a line feed at the end of one and
        // another at the start of the next, and angle brackets. Joined they are a, line feed, bc,
        // two line feeds, then the bracketed d and e.
        for (const char *piece : {"a\nb", "", "c\n", "\n<d>", " e"})
            window.onVisionDialogAnswer(QString::fromUtf8(piece));
        QTRY_VERIFY(!window.m_replyView->isRendering());
        const QString streamed = viewText(&window);
        window.m_replyView->showHtml(QString(), false); // shown afresh, not kept
        // The parts must be in the order the stream produced them: conversation, reasoning,
        // answer.
        window.showParts(window.conversationParts() << window.reasoningPart() << window.answerPart(), AIDialogWindow::ViewOther);
        QVERIFY(!window.m_replyView->isRendering());
        QCOMPARE(streamed, viewText(&window));
        QVERIFY(streamed.endsWith(QStringLiteral("a\nbc\n\n<d> e")));
    }

    // A flood of answer text is gathered and shown in bounded steps, the whole answer in
    // blocks of bounded length; the finished answer stays as it is shown, also when the
    // conversation is shown again with a failure after it.
    void longAnswersShowInBoundedSteps()
    {
        AIDialogWindow window(capture(), QRect());
        window.m_conversation.append({QStringLiteral("user"), QStringLiteral("q")});
        window.showParts(window.conversationParts(), AIDialogWindow::ViewConversation);
        QTextDocument *document = window.m_replyView->document();
        const int before = document->characterCount();
        QString answer;
        // 60 pieces of 5000 characters make 300000 without a line break. The letter changes with
        // each piece, so a lost or swapped one breaks the comparison with answer.
        for (int i = 0; i < 60; ++i) {
            const QString piece = QString(5000, QLatin1Char('a' + i % 26));
            answer += piece;
            window.onVisionDialogAnswer(piece);
        }
        QCOMPARE(document->characterCount(), before); // nothing laid out per piece
        QTRY_VERIFY(!window.m_replyView->isRendering());
        // Used once the text is laid out. Block length includes the separator, hence the - 1. Line
        // feeds are removed before comparing, because splitting the answer into blocks adds breaks
        // that it does not contain.
        auto checkShown = [&] {
            int longest = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                longest = qMax(longest, block.length() - 1);
            // (a bubble's first block also holds its heading)
            QVERIFY2(longest <= ConversationView::kMaxBlockLength + 10, qPrintable(QString::number(longest)));
            QVERIFY(viewText(&window).remove(QLatin1Char('\n')).endsWith(answer));
        };
        checkShown();

        const int shown = document->characterCount();
        window.onVisionDialogCompleted(QString(), answer);
        // An equal character count shows that finishing the answer adds nothing to the document
        // and drops nothing from it.
        QCOMPARE(document->characterCount(), shown);
        QCOMPARE(roles(window.conversation()).last(), QStringLiteral("assistant:") + answer);

        // A failure after it keeps the long answer where it is shown: the error shows at once.
        window.onVisionDialogFailed(QStringLiteral("boom"));
        // Not waited for: the error has to be there right after the call, without a new stepwise
        // layout of the long answer.
        QVERIFY(!window.m_replyView->isRendering());
        QVERIFY(viewText(&window).endsWith(QStringLiteral("boom")));
        QVERIFY(viewText(&window).remove(QLatin1Char('\n')).contains(answer));
    }

    // After every answer the view stands at the end of the conversation, once it is laid out.
    void viewEndsAtTheAnswer()
    {
        configure(true, false, {});
        m_server.setHandler([](const HttpRequestRecord &) {
            QByteArray answer;
            for (int i = 0; i < 300; ++i) // long enough to be laid out in steps
                answer += ndjson("answer", QStringLiteral("line %1 of an answer that fills the view\n").arg(i));
            return HttpScriptedReply::stream({answer});
        });
        AIDialogWindow window(capture(), QRect());
        // The window must be on screen, since the scroll range depends on its real size.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = window.m_replyView->verticalScrollBar();
        // The second question starts from a view that is already full, where keeping the end in
        // sight is a different case from the first.
        for (const char *question : {"first", "second"}) {
            ask(&window, QString::fromLatin1(question));
            QVERIFY(waitIdle(&window));
            // Without the check for a maximum above 0 this would also pass when there is nothing
            // to scroll, with both values 0.
            QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
            QTest::qWait(100); // the layout settles; the view stays at the end
            QCOMPARE(bar->value(), bar->maximum());
        }
    }

    void templates()
    {
        AIDialogWindow window(capture(), QRect());
        QComboBox *combo = window.m_templateCombo;
        // Saves through the input field, as a user would, so trimming and the check for empty text
        // are covered as well.
        auto save = [&](const QString &text) {
            input(&window)->setPlainText(text);
            window.onSaveTemplateClicked();
        };
        // The limit for a name in the list lies between these two: 50 characters are shown whole,
        // 51 are cut to 47 plus three dots, again 50.
        const QString fifty(50, QLatin1Char('x'));
        const QString fiftyOne = QString(51, QLatin1Char('y'));
        save(fifty);
        save(fiftyOne);
        save(QStringLiteral("  padded  "));
        save(fifty); // again: moves to the front
        // Entry 0 is not a template, so three templates give a count of 4. The newest comes first:
        // saving the first text again moves it ahead of "padded" instead of adding a second copy.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(1), fifty);
        QCOMPARE(combo->itemText(2), QStringLiteral("padded"));
        QCOMPARE(combo->itemText(3), QString(47, QLatin1Char('y')) + QStringLiteral("..."));
        // Choosing the shortened entry must fill in the full 51 characters. Its index is stored,
        // while going back to entry 0 leaves the stored index at 3.
        combo->setCurrentIndex(3);
        QCOMPARE(input(&window)->toPlainText(), fiftyOne);
        QCOMPARE(store()->value(QStringLiteral("ai/lastPromptTemplateIndex")).toInt(), 3);
        combo->setCurrentIndex(0);
        QCOMPARE(store()->value(QStringLiteral("ai/lastPromptTemplateIndex")).toInt(), 3);

        // With the three from before this makes 28 templates, of which the newest 20 stay: t24
        // down to t5.
        for (int i = 0; i < 25; ++i)
            save(QStringLiteral("t%1").arg(i));
        const QJsonArray stored = QJsonValue::fromVariant(store()->value(QStringLiteral("ai/promptHistory"))).toArray();
        QCOMPARE(stored.size(), 20);
        QCOMPARE(stored.first().toString(), QStringLiteral("t24"));
        QCOMPARE(stored.last().toString(), QStringLiteral("t5"));

        // Empty input: a warning, nothing stored.
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        // Text of blanks alone counts as empty.
        save(QStringLiteral("   "));
        QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("提示|请先输入内容再保存为模板")});

        // Deleting two of them through the management dialog, confirmed.
        bool deleted = false;
        answerer.setOtherModalHandler([&deleted](QWidget *modal) {
            auto *list = modal->findChild<QListWidget *>();
            // Modal windows without a list are left alone, and the flag makes the handler act once
            // even if it is called again for the management dialog.
            if (!list || deleted)
                return;
            deleted = true;
            // Rows 0 and 2 hold t24 and t22, so t23 and t21 lead the list afterwards.
            list->item(0)->setCheckState(Qt::Checked);
            list->item(2)->setCheckState(Qt::Checked);
            // The click opens a confirmation box. Queuing it lets this handler return first
            // instead of being stuck inside that box.
            QMetaObject::invokeMethod(modal->findChild<QPushButton *>(QStringLiteral("deleteSelected")), "click", Qt::QueuedConnection);
            // Closes the management dialog after the deletion, so that onManageTemplatesClicked()
            // can return. The timer is tied to the dialog and is dropped if that goes first.
            QTimer::singleShot(300, modal, [modal] { static_cast<QDialog *>(modal)->accept(); });
        });
        window.onManageTemplatesClicked();
        QCOMPARE(answerer.seen.last(), QString::fromUtf8("确认删除|确定要删除 2 个模板吗？"));
        // 20 templates less 2, plus entry 0.
        QCOMPARE(combo->count(), 19);
        QCOMPARE(combo->itemText(1), QStringLiteral("t23"));
        QCOMPARE(combo->itemText(2), QStringLiteral("t21"));
    }

    void previewPutsTheCaptionAboveTheCapture()
    {
        AIDialogWindow window(capture(), QRect());
        // -1 means not found. Since the caption's block is checked to be 0 or more, the last
        // comparison also fails when there is no image at all.
        int captionBlock = -1;
        int imageBlock = -1;
        for (QTextBlock block = window.m_replyView->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().contains(QString::fromUtf8("当前截图")))
                captionBlock = block.blockNumber();
            // An image inside a text document is a fragment of its own whose character format is
            // an image format.
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    imageBlock = block.blockNumber();
        }
        QVERIFY(captionBlock >= 0);
        QVERIFY2(imageBlock > captionBlock, "the capture shares the caption's line");
    }

    // Exercises real key events, so the window has to be shown and active before the first key is
    // sent.
    void keys()
    {
        configure(true, false, {});
        m_server.setHandler([](const HttpRequestRecord &) { return HttpScriptedReply::stream({ndjson("answer", QStringLiteral("ok"))}); });
        // Created with new because the window destroys itself after Escape. The QPointer then
        // turns null, which the end of the test waits for.
        QPointer<AIDialogWindow> window = new AIDialogWindow(capture(), QRect());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTextEdit *edit = input(window);
        // The question can be typed at once: the input, not the model list, holds the keys.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        QTest::keyClick(edit, Qt::Key_Return); // empty: a line break
        QCOMPARE(edit->toPlainText(), QStringLiteral("\n"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("line1"));
        // Shift+Return adds a line to the question, while Return alone sends it as soon as there
        // is text. The single request below proves that the first did not send.
        QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(edit, QStringLiteral("line2"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("line1\nline2"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(waitIdle(window));
        QCOMPARE(m_server.requests.size(), 1);
        QCOMPARE(bodyOf(0).value(QStringLiteral("prompt")).toString(), QStringLiteral("line1\nline2"));
        QVERIFY(edit->toPlainText().isEmpty());

        MessageBoxAnswerer answerer;
        // Blanks are treated differently from an empty field: Return gives a warning instead of a
        // line break, and the number of requests stays at 1.
        QTest::keyClicks(edit, QStringLiteral("   "));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(answerer.seen, QStringList{QString::fromUtf8("提示|请输入问题！")});
        QCOMPARE(m_server.requests.size(), 1);

        // Deletion can come after the key event has been handled, so it is waited for.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
    }

    // Expected positions for a 550 x 650 window in an area of 1920 x 1040. The gap is 20 pixels,
    // counted from QRect::right() and bottom(), which lie one pixel inside.
    void placement_data()
    {
        QTest::addColumn<QRect>("capture");
        QTest::addColumn<QPoint>("position");
        // The capture's right() is 100 + 400 - 1 = 499, and 499 + 20 = 519.
        QTest::newRow("room on the right") << QRect(100, 100, 400, 300) << QPoint(519, 100);
        // On the right the window would start at 1919 and leave the area, so it goes to 1500 - 20
        // - 550 = 930.
        QTest::newRow("right edge: to the left") << QRect(1500, 100, 400, 300) << QPoint(930, 100);
        // Neither side has 550 pixels free. Below, y is 249 + 20 = 269, and 269 + 650 = 919 still
        // fits into 1040.
        QTest::newRow("no room either side: below") << QRect(200, 50, 1600, 200) << QPoint(200, 269);
        // Below would end at 1019 + 650, far outside, so y is 700 - 20 - 650 = 30.
        QTest::newRow("no room below: above") << QRect(200, 700, 1600, 300) << QPoint(200, 30);
        // Nothing fits here: above would need y = 200 - 20 - 650 = -470, so the window is held at
        // the top edge and covers part of the capture.
        QTest::newRow("clamped into the area") << QRect(200, 200, 1600, 700) << QPoint(200, 0);
    }
    void placement()
    {
        QFETCH(QRect, capture);
        QFETCH(QPoint, position);
        // Window size and screen area are passed in, so the result does not depend on the screen
        // the test runs on.
        QCOMPARE(AIDialogWindow::placementBesideCapture(capture, QSize(550, 650), QRect(0, 0, 1920, 1040)), position);
    }

    // Only a move by the user is remembered: not where the window was put beside the capture.
    void onlyTheUsersMoveIsRemembered()
    {
        // -1 stands for no remembered position, so the window has to be placed by the capture.
        store()->setValue(QStringLiteral("window/aiDialogPosition/x"), -1);
        store()->setValue(QStringLiteral("window/aiDialogPosition/y"), -1);
        auto *window = new AIDialogWindow(capture(), QRect(100, 100, 300, 200));
        const QPoint placed = window->pos();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Showing must not have moved the window; otherwise the values read after closing would
        // say nothing about the placement.
        QCOMPARE(window->pos(), placed);
        window->close();
        QCOMPARE(store()->value(QStringLiteral("window/aiDialogPosition/x")).toInt(), -1);
        QCOMPARE(store()->value(QStringLiteral("window/aiDialogPosition/y")).toInt(), -1);
    }

    // Checks the default size first, then bad stored values that have to be corrected, and last
    // that a move and a resize are stored when the window closes.
    void geometryIsRestored()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        store()->setValue(QStringLiteral("window/aiDialog/width"), -1);
        store()->setValue(QStringLiteral("window/aiDialog/height"), -1);
        {
            AIDialogWindow window(capture(), QRect());
            // Without a stored size the window takes 60% of the available width and 80% of the
            // height, at most 550 x 650. On 1024 x 768 that is 550 x 614.
            QCOMPARE(window.size(), QSize(qMin(available.width() * 60 / 100, 550), qMin(available.height() * 80 / 100, 650)));
        }
        store()->setValue(QStringLiteral("window/aiDialog/width"), 200);
        store()->setValue(QStringLiteral("window/aiDialog/height"), 200);
        store()->setValue(QStringLiteral("window/aiDialogPosition/x"), -5000);
        store()->setValue(QStringLiteral("window/aiDialogPosition/y"), 10);
        store()->setValue(QStringLiteral("window/aiDialog/contentSplitRatio"), 0.1); // raised to 0.3
        auto *window = new AIDialogWindow(capture(), QRect(10, 10, 100, 80));
        // The stored 200 x 200 is raised to the smallest size allowed.
        QCOMPARE(window->size(), QSize(400, 350));
        // A position on no screen is forgotten.
        QCOMPARE(store()->value(QStringLiteral("window/aiDialogPosition/x")).toInt(), -1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSplitter *splitter = window->m_splitter;
        // The sizes are whole pixels, so the ratio is compared with a tolerance of 0.02, and it is
        // waited for because the splitter may get its final sizes after the window is shown.
        QTRY_VERIFY(qAbs(double(splitter->sizes()[0]) / (splitter->sizes()[0] + splitter->sizes()[1]) - 0.3) < 0.02);
        // A place inside the available area and a size above the minimum, so neither is corrected
        // and both can be stored as they are.
        window->move(available.topLeft() + QPoint(40, 30));
        window->resize(480, 420);
        window->close();
        QTRY_COMPARE(store()->value(QStringLiteral("window/aiDialog/width")).toInt(), 480);
        QCOMPARE(store()->value(QStringLiteral("window/aiDialog/height")).toInt(), 420);
        // A window system may adjust a requested move, so the test asks just that some position
        // was stored, not which one.
        QVERIFY(store()->value(QStringLiteral("window/aiDialogPosition/x")).toInt() != -1);
    }

    // Calls the two static functions directly with single messages and status codes, which covers
    // cases that would be awkward to provoke through a server.
    void failureTexts()
    {
        QCOMPARE(AIDialogWindow::streamFailureText(QStringLiteral("quota reached")), QString::fromUtf8("❌ API 配额已用完\n\n💡 请检查账户余额或升级套餐"));
        QCOMPARE(AIDialogWindow::streamFailureText(QStringLiteral("Unauthorized")), QString::fromUtf8("❌ API 认证失败\n\n💡 请检查 API Key 是否正确"));
        // A message without a known keyword is shown as it came, with no hint below it.
        QCOMPARE(AIDialogWindow::streamFailureText(QStringLiteral("odd")), QString::fromUtf8("❌ odd"));
        QCOMPARE(AIDialogWindow::streamFailureText(QString()), QString::fromUtf8("❌ API 返回了错误\n\n💡 请检查配置或稍后再试"));
        // A message of 100 characters is replaced by the general text for status 401, while the
        // short "bad token" in failures_data() is shown itself.
        const QByteArray longMessage = "{\"error\":{\"message\":\"" + QByteArray(100, 'z') + "\"}}";
        QCOMPARE(AIDialogWindow::replyFailureText(401, QNetworkReply::AuthenticationRequiredError, longMessage),
                 QString::fromUtf8("❌ API 认证失败\n\n💡 请检查 API Key 是否正确"));
        QCOMPARE(AIDialogWindow::replyFailureText(404, QNetworkReply::ContentNotFoundError, QByteArray()),
                 QString::fromUtf8("❌ 服务器返回错误 (HTTP 404)"));
        // The status says success but the content could not be read. The text must name that
        // instead of reporting HTTP 200 as an error.
        QCOMPARE(AIDialogWindow::replyFailureText(200, QNetworkReply::UnknownContentError, QByteArray()),
                 QString::fromUtf8("❌ 无法读取服务器的回复\n\n💡 请检查 Base URL 或稍后再试"));
        // Status 0 means that no HTTP reply arrived, so the text has to come from the network
        // error.
        QCOMPARE(AIDialogWindow::replyFailureText(0, QNetworkReply::ConnectionRefusedError, QByteArray()),
                 QString::fromUtf8("❌ 连接被拒绝\n\n💡 请检查网络或 API 地址是否正确"));
        // This body has its message under detail instead of error.message; it must be found there
        // too and recognised as a key problem.
        QCOMPARE(AIDialogWindow::replyFailureText(400, QNetworkReply::ProtocolInvalidOperationError, R"({"detail":"Invalid key"})"),
                 QString::fromUtf8("❌ API Key 无效\n\n💡 请检查 API Key 是否正确"));
    }
};

// The include after this line brings in the meta-object code for the Q_OBJECT class defined in
// this .cpp; without it the program would not link.
SKARBO_TEST_MAIN(AIDialogWindowTest)
#include "test_ai_dialog_window.moc"
