// Replies without end, or far longer than a reply may be, from a server on 127.0.0.1 that
// writes as fast as the client takes the data, while the window keeps the event loop busy:
// every reader of the AI services keeps its caps, the operation fails with the message that
// the reply was too long, and the connection is closed.

#include "support/EndlessReplyServer.h"
#include "support/TestMain.h"

#include "ai/BaiduTableOcrService.h"
#include "ai/SkarboAIService.h"
#include "ai/StreamLineBuffer.h"
#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "platform/DeviceIdentitySource.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QThread>
#include <QtTest>

using namespace skarbo::test;

namespace {

// Starts one AI client per row against a server whose reply runs far past the client's limits, and
// checks that the client stops reading. replyFor() picks the reply by request path, and the row's
// number picks the client in the switch. The server is held until the awaited request has arrived,
// then released while the GUI thread sleeps, so the data is already waiting when the client reads.
// Failure signals add to m_outcomes, which must end up holding just the expected entry; then the
// closed connection and the bytes sent are checked.
constexpr qint64 kSingleEventBytes = 60 * 1024 * 1024;

// The endless replies break off inside an open JSON string. The streamed ones first send a
// complete "start" event, so the client is already taking content when the line that never ends
// begins.
EndlessReply replyFor(const QByteArray &path)
{
    if (path == "/ai/llm/translate/stream")
        return EndlessReply::endless("data: \"start\"\n\ndata: \"");
    if (path == "/ai/api/vl/dialog")
        return EndlessReply::endless("{\"type\":\"answer\",\"content\":\"start\"}\n{\"type\":\"answer\",\"content\":\"");
    // A single JSON document rather than a stream of lines, so the limit on the whole reply
    // applies, not the one on a line.
    if (path == "/ai/ocr/table/base64")
        return EndlessReply::endless("{\"success\":true,\"html\":\"<table><tr><td>");
    if (path == "/v1/chat/completions")
        return EndlessReply::endless(
            "data: {\"choices\":[{\"delta\":{\"content\":\"start\"}}]}\n\ndata: {\"choices\":[{\"delta\":{\"content\":\"");
    // Unlike the others this event does end, and [DONE] follows. A client that checked the length
    // only on unfinished lines would accept it if it arrived whole.
    if (path == "/single/chat/completions") {
        // One event of 60 MB, whole.
        return EndlessReply::ofLength("data: {\"choices\":[{\"delta\":{\"content\":\"", kSingleEventBytes,
                                      "\"}}]}\n\ndata: [DONE]\n\n");
    }
    // Complete and short, so that the Baidu client goes on to its table request, which is the
    // endless one.
    if (path == "/oauth/2.0/token")
        return EndlessReply::whole(R"({"access_token":"token"})");
    if (path == "/rest/2.0/ocr/v1/table")
        return EndlessReply::endless("{\"tables_result\":[{\"body\":[{\"words\":\"");
    return EndlessReply::whole("{}");
}

// A blank image will do, as the server chooses its reply by the path alone.
QPixmap capture()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return QPixmap::fromImage(image);
}

QJsonObject userService(const char *id, const QString &baseUrl)
{
    return QJsonObject{{QStringLiteral("id"), QLatin1String(id)},       {QStringLiteral("name"), QLatin1String(id)},
                       {QStringLiteral("enabled"), true},               {QStringLiteral("capability"), QStringLiteral("textonly")},
                       {QStringLiteral("apiKey"), QStringLiteral("sk")}, {QStringLiteral("baseUrl"), baseUrl},
                       {QStringLiteral("model"), QStringLiteral("m")}};
}

} // namespace

class TestEndlessReplies : public QObject
{
    Q_OBJECT

    EndlessReplyServer m_server{replyFor};
    // Entries read "signal:message", so the right message from the wrong signal fails the
    // comparison too.
    QStringList m_outcomes;

private slots:
    void initTestCase()
    {
        auto identity = std::make_shared<FakeDeviceIdentitySource>();
        identity->guid = QStringLiteral("test");
        DeviceIdentitySource::setInstance(identity);
        QVERIFY(m_server.listen());
        // Set before the first SkarboAIService::instance() call in this class, just below, so the
        // address is there whenever the service reads it.
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai")).toUtf8());
        // The singletons live through all the rows and are connected once here; connecting in each
        // row would record a failure several times.
        QObject::connect(SkarboAIService::instance(), &SkarboAIService::llmFailed, this,
                         [this](const QString &e) { m_outcomes << QStringLiteral("llmFailed:") + e; });
        QObject::connect(SkarboAIService::instance(), &SkarboAIService::visionDialogFailed, this,
                         [this](const QString &e) { m_outcomes << QStringLiteral("visionDialogFailed:") + e; });
        QObject::connect(SkarboAIService::instance(), &SkarboAIService::ocrFailed, this,
                         [this](const QString &e) { m_outcomes << QStringLiteral("ocrFailed:") + e; });
        QObject::connect(TranslatorService::instance(), &TranslatorService::translationError, this,
                         [this](const QString &e) { m_outcomes << QStringLiteral("translationError:") + e; });
    }

    // An entry left from the row before would break the comparison with a list of one.
    void init() { m_outcomes.clear(); }

    void capsHoldWhileTheWindowIsBusy_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QString>("outcome");
        // Both texts have to match the services' messages exactly, as the outcome is compared
        // whole.
        const QString line = QString::fromUtf8("回复中的一行超过 1 MB，已停止接收");
        const QString reply = QString::fromUtf8("回复超过 16 MB，已停止接收");
        // Readers that work line by line are held to the line cap, the two table readers to the
        // cap on the whole reply.
        const qint64 lineCap = StreamLineBuffer::kMaxLineBytes;
        const qint64 replyCap = StreamLineBuffer::kMaxReplyBytes;
        QTest::newRow("maker: translation") << 0 << lineCap << QStringLiteral("llmFailed:") + line;
        QTest::newRow("maker: dialog") << 1 << lineCap << QStringLiteral("visionDialogFailed:") + line;
        QTest::newRow("maker: table") << 2 << replyCap << QStringLiteral("ocrFailed:") + reply;
        QTest::newRow("user service: translation") << 3 << lineCap << QStringLiteral("translationError:") + line;
        QTest::newRow("user service: one whole event of 60 MB")
            << 4 << lineCap << QStringLiteral("translationError:") + line;
        QTest::newRow("Baidu table") << 5 << replyCap << QStringLiteral("recognitionFailed:") + reply;
    }
    void capsHoldWhileTheWindowIsBusy()
    {
        QFETCH(int, client);
        QFETCH(qint64, cap);
        QFETCH(QString, outcome);
        // Declared outside the switch so that the service, and with it its request, lives until
        // the checks at the end.
        std::unique_ptr<BaiduTableOcrService> baidu;
        // The server's count runs on over the rows, so the wait below compares with its value at
        // the start of this one.
        const int before = m_server.repliesBegun();
        // Holding has to come before the client starts, or the reply could run on before the busy
        // period begins.
        m_server.hold();
        int requests = 1;
        switch (client) {
        case 0: SkarboAIService::instance()->translate(QStringLiteral("text"), QStringLiteral("English"), false); break;
        case 1: SkarboAIService::instance()->startVisionDialog(QStringLiteral("p"), QString(), QString(), true, false); break;
        case 2: SkarboAIService::instance()->extractTable(capture()); break;
        case 3:
        case 4:
            // Replaces the list with one service whose base address decides the reply: /v1 gives
            // the endless line, /single the 60 MB event. The reload makes the configuration take
            // it up before the translation starts.
            JsonConfigManager::instance()->setCredentialValue(
                QStringLiteral("llmServices"),
                QJsonArray{userService("u", m_server.url(client == 3 ? QStringLiteral("/v1") : QStringLiteral("/single")))});
            AIServiceConfig::instance()->reload();
            TranslatorService::instance()->translate(QStringLiteral("some text"), QStringLiteral("English"));
            break;
        case 5:
            baidu = std::make_unique<BaiduTableOcrService>(QStringLiteral("key"), QStringLiteral("secret"),
                                                           m_server.url(QStringLiteral("/oauth/2.0/token")),
                                                           m_server.url(QStringLiteral("/rest/2.0/ocr/v1/table")));
            // This service exists only in its own row, so it is connected here and not in
            // initTestCase().
            QObject::connect(baidu.get(), &BaiduTableOcrService::recognitionFailed, this,
                             [this](const QString &e) { m_outcomes << QStringLiteral("recognitionFailed:") + e; });
            baidu->recognize(capture());
            // The token reply counts as begun as well; waiting for one reply only would release
            // the server before the table request had arrived.
            requests = 2; // the token first
            break;
        }
        QTRY_VERIFY(m_server.repliesBegun() == before + requests && m_server.bytesSent() > 0);
        m_server.release();
        // No slot of this thread runs during the sleep, so the reader finds a large amount at once
        // afterwards and must keep its cap even then.
        QThread::msleep(500); // the window being built while the reply streams in
        QTRY_COMPARE(m_outcomes, QStringList{outcome});
        // Reporting the failure is not enough, the client must also close the connection. The
        // limit below adds 16 MB for buffers: about 17 MB for a 1 MB line cap and 32 MB for a 16
        // MB reply cap, so the 60 MB event must be cut long before its end.
        QTRY_VERIFY(m_server.cutByClient());
        // The cap, and what the connection's buffers on both sides hold.
        QVERIFY2(m_server.bytesSent() < cap + 16 * 1024 * 1024, qPrintable(QString::number(m_server.bytesSent())));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
SKARBO_TEST_MAIN(TestEndlessReplies)
#include "test_endless_replies.moc"
