// The maker's AI service client against a local HTTP server on 127.0.0.1: request shapes,
// replies of every kind, quota headers, streams split at awkward places, dialogs, and the
// signed device registration.

#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

#include "ai/DeviceIdentity.h"
#include "ai/SkarboAIService.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

using namespace skarbo::test;
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

namespace {

// Every signal of the service in arrival order, as "name:argument" texts.
class SignalLog
{
public:
    // Connects one lambda per signal, with no context object, so they run directly inside the emit
    // and the entries keep the true order of emission. The lambdas hold a raw pointer to this log,
    // which is why the connection handles are kept for the destructor.
    explicit SignalLog(SkarboAIService *ai)
    {
        // Makes the slot for signals that carry a single text. The inner lambda copies just the
        // pointer to the name, so the name has to be a string literal or something else that
        // outlives the connection.
        auto text = [this](const char *name) { return [this, name](const QString &s) { add(name, s); }; };
        auto lines = [this](const char *name) {
            // Writes a list of lines as "text=translation" joined with "|". A three-line block
            // translation with a blank in the middle becomes "A=Eins|   =|B=Zwei", so a missing
            // translation shows as nothing after the "=".
            return [this, name](const QList<OcrTextLine> &l) {
                QStringList parts;
                for (const OcrTextLine &line : l)
                    parts << line.text + QLatin1Char('=') + line.translatedText;
                add(name, parts.join(QLatin1Char('|')));
                // Keeps the full structures, since the text entry drops boxes, source sizes and
                // confidence. Three signals write here and the latest wins: after a text
                // recognition this is the list of ocrCompleted, not the positioned one of
                // ocrLinesCompleted.
                lastLines = l;
            };
        };
        m_connections << QObject::connect(ai, &SkarboAIService::ocrTextCompleted, text("ocrTextCompleted"))
                      << QObject::connect(ai, &SkarboAIService::ocrTextWithHtmlCompleted,
                                          [this](const QString &t, const QString &h) { add("ocrTextWithHtmlCompleted", t + QLatin1Char('/') + h); })
                      << QObject::connect(ai, &SkarboAIService::ocrFullCompleted,
                                          [this](const QString &t, const QString &, int w, int h) {
                                              // The HTML argument is left out of the entry. Empty
                                              // text still leaves the blank before the size, so a
                                              // reply without text or size is logged as
                                              // "ocrFullCompleted: 0x0".
                                              add("ocrFullCompleted", QStringLiteral("%1 %2x%3").arg(t).arg(w).arg(h));
                                          })
                      << QObject::connect(ai, &SkarboAIService::ocrLinesCompleted, lines("ocrLinesCompleted"))
                      << QObject::connect(ai, &SkarboAIService::ocrCompleted, lines("ocrCompleted"))
                      << QObject::connect(ai, &SkarboAIService::tableExtractCompleted, text("tableExtractCompleted"))
                      << QObject::connect(ai, &SkarboAIService::formulaExtractCompleted, text("formulaExtractCompleted"))
                      << QObject::connect(ai, &SkarboAIService::ocrFailed, text("ocrFailed"))
                      << QObject::connect(ai, &SkarboAIService::ocrQuotaExceeded, text("ocrQuotaExceeded"))
                      << QObject::connect(ai, &SkarboAIService::streamChunkReceived, text("chunk"))
                      << QObject::connect(ai, &SkarboAIService::llmCompleted, text("llmCompleted"))
                      << QObject::connect(ai, &SkarboAIService::llmFailed, text("llmFailed"))
                      << QObject::connect(ai, &SkarboAIService::blockTranslationFinished, lines("blockTranslationFinished"))
                      << QObject::connect(ai, &SkarboAIService::blockTranslationFailed, text("blockTranslationFailed"))
                      << QObject::connect(ai, &SkarboAIService::visionDialogReasoning, text("reasoning"))
                      << QObject::connect(ai, &SkarboAIService::visionDialogAnswer, text("answer"))
                      << QObject::connect(ai, &SkarboAIService::visionDialogCompleted,
                                          [this](const QString &r, const QString &a) { add("visionDialogCompleted", r + QLatin1Char('/') + a); })
                      << QObject::connect(ai, &SkarboAIService::visionDialogFailed, text("visionDialogFailed"))
                      << QObject::connect(ai, &SkarboAIService::progressUpdate, text("progress"))
                      << QObject::connect(ai, &SkarboAIService::quotaUpdated,
                                          [this](const QuotaInfo &q) {
                                              // Order is remaining, limit, valid, service. The
                                              // valid flag prints as 1 or 0, so 5 of 20 left for
                                              // ocr reads "quotaUpdated:5/20/1/ocr".
                                              add("quotaUpdated", QStringLiteral("%1/%2/%3/%4").arg(q.remaining).arg(q.limit).arg(q.valid).arg(q.service));
                                          })
                      << QObject::connect(ai, &SkarboAIService::quotaExhausted, [this] { add("quotaExhausted", QString()); })
                      << QObject::connect(ai, &SkarboAIService::serviceQuotaExhausted, text("serviceQuotaExhausted"))
                      << QObject::connect(ai, &SkarboAIService::deviceRegistered,
                                          [this](bool isNew) { add("deviceRegistered", isNew ? QStringLiteral("new") : QStringLiteral("known")); })
                      << QObject::connect(ai, &SkarboAIService::deviceRegistrationFailed, text("deviceRegistrationFailed"));
    }
    // The service is a single instance that outlives the log of a test function. Without these
    // disconnects, a signal in a later test would call a lambda whose log has been destroyed.
    ~SignalLog()
    {
        for (const auto &connection : m_connections)
            QObject::disconnect(connection);
    }
    // The colon is written even when there is no argument, so expectations for such signals end in
    // one, as in "quotaExhausted:".
    void add(const char *name, const QString &argument) { entries << QString::fromLatin1(name) + QLatin1Char(':') + argument; }
    // The entries of these signals only.
    QStringList of(const QStringList &names) const
    {
        QStringList result;
        for (const QString &entry : entries) {
            // Compares just the part before the first colon, so an argument may contain colons
            // itself, as "服务器错误: HTTP 502" does. The result keeps the order of arrival; the order
            // in which the names are passed has no effect.
            if (names.contains(entry.section(QLatin1Char(':'), 0, 0)))
                result << entry;
        }
        return result;
    }
    QStringList entries;
    QList<OcrTextLine> lastLines;

private:
    QList<QMetaObject::Connection> m_connections;
};

// A white picture with a dark block in the top left corner. Integer division makes that block
// empty for very small sizes: at 1x1 it is 0x0 and the picture stays plain white. Painting is
// ended before the image is converted, so the pixmap gets the finished drawing.
QPixmap testPixmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 3, Qt::darkBlue);
    painter.end();
    return QPixmap::fromImage(image);
}

// Decodes the uploaded text back into a picture and measures that, so a size check also proves
// that the data can be read. Data that cannot be decoded gives 0x0 and matches none of the
// expected sizes.
QSize jpegSize(const QString &base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "JPEG").size();
}

// The body with each picture replaced by "<jpeg WxH>".
QJsonObject withPicturesSized(QJsonObject body)
{
    // The picture travels under one of two keys, depending on the operation: "image_base64" in the
    // hunyuan dialog, "image" in the recognitions and the text model dialog. The body is taken by
    // value, so the recorded request stays as it was sent.
    for (const char *key : {"image", "image_base64"}) {
        const QString name = QLatin1String(key);
        if (body.contains(name)) {
            const QSize size = jpegSize(body.value(name).toString());
            // Replacing the data with its size lets the expected bodies be written by hand and
            // keeps them independent of the exact JPEG bytes. A 300x200 picture becomes "<jpeg
            // 300x200>".
            body.insert(name, QStringLiteral("<jpeg %1x%2>").arg(size.width()).arg(size.height()));
        }
    }
    return body;
}

// Text that is not a JSON object gives an empty object instead of an error. Comparing objects
// rather than text makes key order and white space irrelevant to the tests.
QJsonObject jsonOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Runs the one service instance against one local server. Qt Test calls the private slots in the
// order of declaration, and init() before each function and each data row. The service keeps some
// state across them, such as the last quota, so the order of slots and rows matters: the quota
// rows build on one another, and the final function closes the server for good.
class TestSkarboAIService : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    // Shared with DeviceIdentitySource in initTestCase(). It supplies fixed hardware values, so
    // the device ID is the same on whatever machine runs the tests.
    std::shared_ptr<FakeDeviceIdentitySource> m_identity = std::make_shared<FakeDeviceIdentitySource>();
    // Worked out by the test itself from the fake hardware values, not asked from the service, so
    // the header and registration checks compare two separate calculations.
    QByteArray m_expectedDeviceId;
    // The service's single instance, fetched in initTestCase() after the environment is set up;
    // the test does not delete it.
    SkarboAIService *ai = nullptr;

    // Matches on the path and returns copies in order of arrival. Tests use it where health check,
    // registration and recognition requests mix in one list and a plain count would say little.
    QList<HttpRequestRecord> requestsTo(const QByteArray &path) const
    {
        QList<HttpRequestRecord> result;
        for (const HttpRequestRecord &request : m_server.requests) {
            if (request.path() == path)
                result << request;
        }
        return result;
    }
    // Waits until the request in flight has been answered and released.
    bool waitIdle() { return QTest::qWaitFor([this] { return !ai->isBusy(); }, 10000); }
    // Maps the "op" numbers of the data tables to calls. Several tables share the numbers, so
    // changing the arguments of a case changes the expected bodies in requestShapes_data() and the
    // outcome signals elsewhere. New cases are best added with new numbers.
    void startOperation(int op)
    {
        switch (op) {
        case 0: ai->recognizeText(testPixmap(300, 200)); break;
        case 1: ai->extractTable(testPixmap(300, 200)); break;
        case 2: ai->extractFormula(testPixmap(300, 200)); break;
        case 3: ai->translate(QStringLiteral("Hello\nWorld"), QStringLiteral("English"), false); break;
        case 4: ai->translate(QStringLiteral("x"), QString(), true); break;
        // The empty target language asks for the configured one; the matching row expects "中文" in
        // the request.
        case 5: ai->analyzeContent(QString::fromUtf8("内容")); break;
        case 6:
            // The only operation here with both a picture and a usable message history. The
            // history is passed as JSON text and is expected in the body as a real array, not as a
            // string.
            ai->startLlmDialog(QStringLiteral("p"), ai->encodeImageBase64(testPixmap(64, 48)),
                               QStringLiteral(R"([{"role":"user","content":"hi"}])"));
            break;
        // Messages that cannot be parsed must not stop the request; they are left out of the body.
        // The first flag selects the model, true giving "qwen", and the second turns thinking on.
        case 7: ai->startVisionDialog(QStringLiteral("p"), QString(), QStringLiteral("not json"), true, true); break;
        // The first flag is false, which gives "hunyuan". The second is still true, yet the
        // expected body has no "enable_thinking": that key is checked for the qwen request alone.
        case 8: ai->startVisionDialog(QStringLiteral("p"), ai->encodeImageBase64(testPixmap(64, 48)), QString(), false, true); break;
        // The blank line sits between two real ones on purpose. It is left out of the numbered
        // request text, so B is sent as "[2]" although it is the third line, and it has to
        // reappear at its place in the result.
        case 9: {
            OcrTextLine a, blank, b;
            a.text = QStringLiteral("A");
            blank.text = QStringLiteral("   ");
            b.text = QStringLiteral("B");
            ai->translateBlocks({a, blank, b}, QStringLiteral("English"));
            break;
        }
        }
    }

private slots:
    // Puts the fake hardware, the server address and the signing key in place before the first
    // instance() call, so the service does not meet the real ones at start. The server has to
    // listen before its address is written to the environment.
    void initTestCase()
    {
        m_identity->guid = QStringLiteral("machine");
        m_identity->processor = QStringLiteral("cpu");
        m_identity->board = QStringLiteral("board");
        m_identity->unique = QStringLiteral("unique");
        NetworkInterfaceInfo eth;
        eth.humanName = QStringLiteral("eth0");
        eth.hardwareAddress = QStringLiteral("52:54:00:12:34:56");
        eth.isUp = eth.isRunning = true;
        m_identity->interfaces = {eth};
        DeviceIdentitySource::setInstance(m_identity);
        // The parts are joined with "|" in the order machine ID, network address, processor,
        // board, unique ID, then hashed with SHA-256 and written as 64 hex digits. Changing one
        // fake value above means changing this text too.
        m_expectedDeviceId =
            QCryptographicHash::hash("machine|52:54:00:12:34:56|cpu|board|unique", QCryptographicHash::Sha256).toHex();

        QVERIFY(m_server.listen());
        // The address is given with a slash at the end and must come back without it. Otherwise
        // joining it with "/ocr/base64" would give a double slash, and the path comparisons would
        // fail.
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai/")).toUtf8());
        qputenv("SKARBO_AI_SIGNING_KEY", "test-signing-key");
        ai = SkarboAIService::instance();
        QCOMPARE(ai->baseUrl(), m_server.url(QStringLiteral("/ai")));
    }

    // Gives the coming function or row a quiet start: the running request is dropped, the recorded
    // requests are forgotten and the previous handler is removed, since it may answer by rules
    // that no longer fit. Registration has a progress flag of its own, apart from isBusy(), so its
    // end is waited for separately.
    void init()
    {
        ai->cancelRequest();
        m_server.requests.clear();
        m_server.setHandler(nullptr);
        QVERIFY(QTest::qWaitFor([this] { return !ai->isRegistrationInProgress(); }, 10000));
    }

    // The paths include the "/ai" prefix from the base address. Pictures in the expected bodies
    // stand as "<jpeg WxH>", the form withPicturesSized() gives to the received body.
    void requestShapes_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::newRow("text") << 0 << QByteArray("/ai/ocr/base64") << QString::fromUtf8("正在识别文字...")
                              << QByteArray(R"({"image":"<jpeg 300x200>"})");
        QTest::newRow("table") << 1 << QByteArray("/ai/ocr/table/base64") << QString::fromUtf8("提取表格...")
                               << QByteArray(R"({"image":"<jpeg 300x200>"})");
        QTest::newRow("formula") << 2 << QByteArray("/ai/ocr/formula/base64") << QString::fromUtf8("提取LaTeX公式...")
                                 << QByteArray(R"({"image":"<jpeg 300x200>"})");
        QTest::newRow("translate") << 3 << QByteArray("/ai/llm/translate/stream") << QString::fromUtf8("正在翻译...")
                                   << QByteArray(R"({"text":"Hello\nWorld","target_language":"English","style":"free","keep_format":false})");
        // Operation 4 passes an empty language and keeps the format, so this row covers the
        // fallback language as well as "keep_format":true.
        QTest::newRow("translate to the configured language")
            << 4 << QByteArray("/ai/llm/translate/stream") << QString::fromUtf8("正在翻译...")
            << QString::fromUtf8(R"({"text":"x","target_language":"中文","style":"free","keep_format":true})").toUtf8();
        QTest::newRow("analyze") << 5 << QByteArray("/ai/llm/analyze/stream") << QString::fromUtf8("正在分析内容...")
                                 << QString::fromUtf8(R"({"text":"内容"})").toUtf8();
        QTest::newRow("text model dialog")
            << 6 << QByteArray("/ai/api/llm/dialog") << QString::fromUtf8("正在OCR识别并对话中...")
            << QByteArray(R"({"prompt":"p","model":"ds","stream":true,"image":"<jpeg 64x48>","messages":[{"role":"user","content":"hi"}]})");
        // Checks what is absent: neither a picture key nor a "messages" key may appear, because
        // the comparison covers the whole object and an extra key would fail it.
        QTest::newRow("vision dialog, qwen, no picture, messages not an array")
            << 7 << QByteArray("/ai/api/vl/dialog") << QString::fromUtf8("正在AI对话中...")
            << QByteArray(R"({"prompt":"p","stream":true,"model":"qwen","enable_thinking":true})");
        QTest::newRow("vision dialog, hunyuan")
            << 8 << QByteArray("/ai/api/vl/dialog") << QString::fromUtf8("正在AI对话中...")
            << QByteArray(R"({"prompt":"p","stream":true,"model":"hunyuan","image_base64":"<jpeg 64x48>"})");
        // Blocks go through the ordinary translation path as one text, numbered from 1 with one
        // line each. The format is kept because the numbers in the reply are what leads each
        // translation back to its block.
        QTest::newRow("block translation")
            << 9 << QByteArray("/ai/llm/translate/stream") << QStringLiteral("Translating text blocks...")
            << QByteArray(R"({"text":"[1] A\n[2] B\n","target_language":"English","style":"free","keep_format":true})");
    }
    void requestShapes()
    {
        QFETCH(int, op);
        QFETCH(QByteArray, path);
        QFETCH(QString, progress);
        QFETCH(QByteArray, expectedBody);
        SignalLog log(ai);
        startOperation(op);
        // Read straight after the call, before the event loop has run, so the progress text has to
        // be emitted inside the call itself and exactly once.
        QCOMPARE(log.of({QStringLiteral("progress")}), QStringList{QStringLiteral("progress:") + progress});
        // The request reaches the server through the event loop, so the count has to be waited
        // for. Only then may first() be called on the list.
        QTRY_COMPARE(m_server.requests.size(), 1);
        const HttpRequestRecord request = m_server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, path); // nothing in the URL
        QCOMPARE(request.header("User-Agent"), QByteArray("Skarbo/1.13.10"));
        QCOMPARE(request.header("X-Device-ID"), m_expectedDeviceId);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(request.body.contains('\n')); // indented form
        // The body is compared as a parsed object, which hides its layout; that is why the line
        // above looks for a line break in the raw bytes.
        QCOMPARE(withPicturesSized(jsonOf(request.body)), jsonOf(expectedBody));
        // No answer is scripted and its outcome is of no interest here, but the request has to end
        // before the next row starts.
        QVERIFY(waitIdle());
    }

    // The longer side may have at most 1920 pixels and the proportions are kept. 2000x500 is
    // scaled by 0.96 to 1920x480, and 500x2500 by 0.768 to 384x1920. A picture exactly at the
    // limit is left alone.
    void uploadIsReducedToFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("sent");
        QTest::newRow("4K at ratio 2") << QSize(3840, 2160) << 2.0 << QSize(1920, 1080);
        QTest::newRow("wide") << QSize(2000, 500) << 1.0 << QSize(1920, 480);
        QTest::newRow("tall") << QSize(500, 2500) << 1.0 << QSize(384, 1920);
        QTest::newRow("limit itself") << QSize(1920, 1920) << 1.0 << QSize(1920, 1920);
        // Tells real pixels from logical ones: at ratio 1.5 this picture is about 200x134 logical
        // units, but its 301x201 pixels have to be sent unchanged.
        QTest::newRow("small at ratio 1.5 keeps its pixels") << QSize(301, 201) << 1.5 << QSize(301, 201);
    }
    void uploadIsReducedToFit()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(QSize, sent);
        QPixmap pixmap = testPixmap(size.width(), size.height());
        // Changes just how large the pixmap counts in logical units; the number of pixels stays
        // the same.
        pixmap.setDevicePixelRatio(ratio);
        QCOMPARE(jpegSize(ai->encodeImageBase64(pixmap)), sent);
    }

    void unusableImageFailsAtOnce_data()
    {
        QTest::addColumn<int>("op");
        QTest::newRow("text") << 0;
        QTest::newRow("table") << 1;
        QTest::newRow("formula") << 2;
    }
    // Uses a 1x1 picture, a null pixmap and a 5x1 picture. The last one shows that a single side
    // of one pixel is enough for a refusal.
    void unusableImageFailsAtOnce()
    {
        QFETCH(int, op);
        SignalLog log(ai);
        const QPixmap tiny = testPixmap(1, 1);
        if (op == 0)
            ai->recognizeText(tiny);
        else if (op == 1)
            ai->extractTable(QPixmap());
        else
            ai->extractFormula(testPixmap(5, 1));
        // Checked without running the event loop: the call itself must emit the progress text and
        // then the failure, and nothing else. The progress text differs between the operations, so
        // the next line looks just at its prefix.
        QCOMPARE(log.entries.size(), 2);
        QVERIFY(log.entries.first().startsWith(QLatin1String("progress:")));
        QCOMPARE(log.entries.last(), QString::fromUtf8("ocrFailed:截图数据无效，请重新截图后再试"));
        QCOMPARE(ai->requestType(), SkarboAIService::None);
        QVERIFY(!ai->isBusy());
        // Lets pending events run once, so that a request posted in spite of the failure has a
        // chance to show up before the list is checked.
        QTest::qWait(0);
        QVERIFY(m_server.requests.isEmpty());
    }

    void textReplyWithLines()
    {
        m_server.enqueue(HttpScriptedReply::json(200, QString::fromUtf8(R"({"success":true,"text":"第一行\nsecond",
            "html":"<p>x</p>","ocr_width":800,"ocr_height":600,
            "lines":[{"text":"第一行","left":10,"top":20,"width":300,"height":40},
                     {"text":"second","left":12,"top":70,"width":200,"height":38}]})").toUtf8()));
        SignalLog log(ai);
        QList<OcrTextLine> positioned;
        // The log cannot serve for the positions, because its lastLines is overwritten by the
        // ocrCompleted that follows. This separate connection keeps the positioned list.
        connect(ai, &SkarboAIService::ocrLinesCompleted, this, [&positioned](const QList<OcrTextLine> &l) { positioned = l; });
        ai->recognizeText(testPixmap(300, 200));
        QVERIFY(waitIdle());
        // Compares the complete log, so order counts and an extra signal fails the test. One reply
        // is reported in several forms: plain text, text with HTML, text with size, the lines with
        // positions, and last the whole text as a single line.
        QCOMPARE(log.entries, (QStringList{
            QString::fromUtf8("progress:正在识别文字..."),
            QString::fromUtf8("ocrTextCompleted:第一行\nsecond"),
            QString::fromUtf8("ocrTextWithHtmlCompleted:第一行\nsecond/<p>x</p>"),
            QString::fromUtf8("ocrFullCompleted:第一行\nsecond 800x600"),
            QString::fromUtf8("ocrLinesCompleted:第一行=|second="),
            QString::fromUtf8("ocrCompleted:第一行\nsecond="),
        }));
        QCOMPARE(positioned.size(), 2);
        QCOMPARE(positioned[1].boundingBox, QRect(12, 70, 200, 38));
        // The reply gives the picture size once, as ocr_width and ocr_height. It has to be copied
        // into the lines so that their boxes can be scaled without the rest of the reply.
        QCOMPARE(positioned[1].sourceWidth, 800);
        QCOMPARE(positioned[1].sourceHeight, 600);
        // The reply carries no confidence, so 1.0 is what the service fills in.
        QCOMPARE(positioned[1].confidence, 1.0f);
        // The single line of ocrCompleted holds the full text with its line break. It has no
        // position, hence the null box and a source width of 0. value(0) avoids an out-of-range
        // access should the list be empty.
        const OcrTextLine whole = log.lastLines.value(0);
        QVERIFY(whole.boundingBox.isNull());
        QCOMPARE(whole.sourceWidth, 0);
        QCOMPARE(whole.confidence, 1.0f);
        // The lambda refers to a local variable, while both the service and this test object live
        // on. Left connected, it would write to a dead variable at the next recognition.
        disconnect(ai, &SkarboAIService::ocrLinesCompleted, this, nullptr);

        // Empty text and no lines: no positioned lines, an empty whole list.
        m_server.enqueue(HttpScriptedReply::json(200, R"({"success":true,"text":"","html":""})"));
        log.entries.clear();
        ai->recognizeText(testPixmap(300, 200));
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("ocrLinesCompleted"), QStringLiteral("ocrCompleted"), QStringLiteral("ocrFullCompleted")}),
                 (QStringList{QStringLiteral("ocrFullCompleted: 0x0"), QStringLiteral("ocrCompleted:")}));
    }

    // The first word of a row's name tells the operation, except in the general error rows. An
    // empty quotaService means that the reply has no X-Quota-Service header.
    void recognitionOutcomes_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("quotaService");
        QTest::addColumn<QString>("outcome");
        auto row = [](const char *name, int op, int status, const char *body, const char *service, const char *outcome) {
            QTest::newRow(name) << op << status << QByteArray(body) << QByteArray(service) << QString::fromUtf8(outcome);
        };
        row("text: body not JSON", 0, 200, "<html><body>502 Bad Gateway</body></html>", "",
            "ocrFailed:服务器返回的内容无法识别，请稍后重试");
        row("table: body cut off", 1, 200, "{\"success\":true,\"html\":\"<tab", "", "ocrFailed:服务器返回的内容无法识别，请稍后重试");
        row("formula: body not an object", 2, 200, R"(["a^2"])", "", "ocrFailed:服务器返回的内容无法识别，请稍后重试");
        row("text: service's message", 0, 200, R"({"success":false,"message":"too blurry"})", "", "ocrFailed:too blurry");
        row("table: html", 1, 200, R"({"success":true,"html":"<table></table>"})", "", "tableExtractCompleted:<table></table>");
        // Messages that speak of a key or of JSON describe a parsing problem on the server and
        // mean nothing to a user, so they become a hint about the picture. The rows below show
        // that case is ignored and that other messages pass unchanged.
        row("table: parsing failure about a key", 1, 200, R"({"success":false,"message":"Missing key 'tables_result'"})", "",
            "ocrFailed:未能识别到表格，请确保图片中包含清晰的表格");
        row("table: JSON in any case", 1, 200, R"({"success":false,"message":"Bad Json"})", "",
            "ocrFailed:未能识别到表格，请确保图片中包含清晰的表格");
        row("table: plain message passes", 1, 200, R"({"success":false,"message":"image too dark"})", "",
            "ocrFailed:image too dark");
        row("table: no message", 1, 200, R"({"success":false})", "", "ocrFailed:表格提取失败");
        // Of "a^2", "", 3 and "b_1", the empty text and the number are dropped, and the other two
        // are joined with a line break.
        row("formula: empty ones left out", 2, 200, R"({"success":true,"formulas":["a^2","",3,"b_1"]})", "",
            "formulaExtractCompleted:a^2\nb_1");
        row("formula: failure", 2, 200, R"({"success":false})", "", "ocrFailed:未能识别到公式");
        // The service named in the header wins. Without the header the name follows from the
        // operation, as the next three rows show: ocr, table_ocr and formula_ocr.
        row("text: quota with service", 0, 429, R"({"error_code":"QUOTA_EXCEEDED"})", "ocr_plus", "ocrQuotaExceeded:ocr_plus");
        row("text: quota", 0, 429, R"({"error_code":"QUOTA_EXCEEDED"})", "", "ocrQuotaExceeded:ocr");
        row("table: quota", 1, 429, R"({"error_code":"QUOTA_EXCEEDED"})", "", "ocrQuotaExceeded:table_ocr");
        // Sent with 403 instead of 429: the error code in the body decides that this is a quota
        // matter, not the HTTP status.
        row("formula: quota", 2, 403, R"({"error_code":"QUOTA_EXCEEDED"})", "", "ocrQuotaExceeded:formula_ocr");
        // A known error code has a fixed text of its own, and the "detail" of the reply is not
        // shown.
        row("busy", 1, 503, R"({"error_code":"SERVICE_BUSY","detail":"x"})", "", "ocrFailed:服务繁忙，请稍后再试");
        row("too large", 0, 413, R"({"error_code":"BODY_TOO_LARGE"})", "", "ocrFailed:图片过大，请裁剪或压缩后重试");
        row("bad gateway without body", 0, 502, "", "", "ocrFailed:服务器错误: HTTP 502");
        row("wrong client", 2, 403, R"({"error_code":"INVALID_UA","detail":"ua"})", "", "ocrFailed:请使用 Skarbo 客户端访问");
    }
    void recognitionOutcomes()
    {
        QFETCH(int, op);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, quotaService);
        QFETCH(QString, outcome);
        HttpScriptedReply reply = HttpScriptedReply::json(status, body);
        if (!quotaService.isEmpty())
            reply.withHeader("X-Quota-Service", quotaService);
        m_server.enqueue(reply);
        SignalLog log(ai);
        startOperation(op);
        QVERIFY(waitIdle());
        // Exactly one outcome, also when the reply was an HTTP error.
        QCOMPARE(log.of({QStringLiteral("ocrFailed"), QStringLiteral("ocrQuotaExceeded"), QStringLiteral("tableExtractCompleted"),
                         QStringLiteral("formulaExtractCompleted")}),
                 QStringList{outcome});
    }

    // The rows depend on one another, because the service remembers its quota between them. The
    // first sets the limit to 20, the second changes the service to table_ocr, and the later ones
    // expect both to be still in place. Run alone or in another order, the later rows would start
    // from other values.
    void quotaHeaders_data()
    {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("remaining of a service")
            << HeaderList{{"X-Quota-Remaining", "5"}, {"X-Quota-Limit", "20"}, {"X-Quota-Service", "ocr"}}
            << QStringList{QStringLiteral("quotaUpdated:5/20/1/ocr")};
        // The service's own quota is 0 but 3 are left in total. The exhausted service is reported
        // first, and the update then carries the total, 3, not the 0. quotaExhausted stays out as
        // long as the total is above 0.
        QTest::newRow("service used up, total left")
            << HeaderList{{"X-Quota-Remaining", "0"}, {"X-Quota-Total-Remaining", "3"}, {"X-Quota-Service", "table_ocr"}}
            << QStringList{QStringLiteral("serviceQuotaExhausted:table_ocr"), QStringLiteral("quotaUpdated:3/20/1/table_ocr")};
        // Without X-Quota-Remaining the other headers are ignored too. The rows after this one
        // confirm it: they still see limit 20 and table_ocr, not 50 and formula_ocr.
        QTest::newRow("no remaining header changes nothing")
            << HeaderList{{"X-Quota-Limit", "50"}, {"X-Quota-Service", "formula_ocr"}} << QStringList{};
        // "many" cannot be read as a number and counts as 0. With no total given, this means
        // everything is used up, so quotaExhausted follows the update.
        QTest::newRow("limit kept, remaining not a number counts as 0")
            << HeaderList{{"X-Quota-Remaining", "many"}}
            << QStringList{QStringLiteral("quotaUpdated:0/20/1/table_ocr"), QStringLiteral("quotaExhausted:")};
        QTest::newRow("new limit")
            << HeaderList{{"X-Quota-Remaining", "7"}, {"X-Quota-Limit", "30"}} << QStringList{QStringLiteral("quotaUpdated:7/30/1/table_ocr")};
    }
    void quotaHeaders()
    {
        QFETCH(HeaderList, headers);
        QFETCH(QStringList, expected);
        HttpScriptedReply reply = HttpScriptedReply::json(200, R"({"success":true,"text":"t"})");
        // Adds to the headers the reply already has instead of replacing them.
        reply.headers += headers;
        m_server.enqueue(reply);
        SignalLog log(ai);
        ai->recognizeText(testPixmap(300, 200));
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("quotaUpdated"), QStringLiteral("quotaExhausted"), QStringLiteral("serviceQuotaExhausted")}),
                 expected);
    }

    void translationStream_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QStringList>("outcome");
        // Holds the cases of the stream format: a quoted text, an "event:" line to be skipped, a
        // text with an escaped line break, an object that is not text and the end mark. The object
        // yields an empty chunk, the end mark none. The first cut falls after 8 bytes: 7 of ASCII
        // and the first of the three bytes of 你, so decoding before a line is complete would
        // garble it.
        const QByteArray events = QString::fromUtf8("data: \"你好\"\n\nevent: ping\ndata: \"wor").toUtf8() +
                                  "ld\\n\"\n\ndata: {\"x\":1}\n\ndata: [DONE]\n\n";
        // Cut inside the first Chinese character, inside an event's content and inside "data: ".
        QList<QByteArray> awkward{events.left(8), events.mid(8, 30), events.mid(38, 6), events.mid(44)};
        QTest::newRow("awkward splits")
            << awkward
            << QStringList{QString::fromUtf8("chunk:你好"), QStringLiteral("chunk:world\n"), QStringLiteral("chunk:"),
                           QString::fromUtf8("llmCompleted:你好world\n")};
        // Cuts the same 74 bytes at every possible place. The expected chunks are those of the row
        // above: chunks follow the events, not the way the bytes arrive.
        QTest::newRow("one byte at a time") << [&] {
            QList<QByteArray> bytes;
            for (char c : events)
                bytes << QByteArray(1, c);
            return bytes;
        }() << QStringList{QString::fromUtf8("chunk:你好"), QStringLiteral("chunk:world\n"), QStringLiteral("chunk:"),
                           QString::fromUtf8("llmCompleted:你好world\n")};
        // The final event is complete but no line break follows, so it has to be handled when the
        // reply ends; otherwise the "b" would be lost.
        QTest::newRow("last event without a line break")
            << QList<QByteArray>{"data: \"a\"\n\n", "data: \"b\""}
            << QStringList{QStringLiteral("chunk:a"), QStringLiteral("chunk:b"), QStringLiteral("llmCompleted:ab")};
        // No line starts with "data:", so the body is taken as the answer itself. It is trimmed at
        // both ends, keeps its inner line break and is delivered as one chunk before the
        // completion.
        QTest::newRow("plain text reply is taken whole")
            << QList<QByteArray>{"  Just the\n", "answer  "}
            << QStringList{QStringLiteral("chunk:Just the\nanswer"), QStringLiteral("llmCompleted:Just the\nanswer")};
        // An empty answer is a completion with empty text, not a failure, so the caller is not
        // left waiting.
        QTest::newRow("no text still ends") << QList<QByteArray>{"data: [DONE]\n", "\n"}
                                            << QStringList{QStringLiteral("llmCompleted:")};
    }
    void translationStream()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QStringList, outcome);
        HttpScriptedReply reply = HttpScriptedReply::stream(parts);
        // The pause makes the parts arrive separately instead of merging into one read. With 74
        // single bytes, 30 ms each would take over two seconds, so long lists get 1 ms.
        reply.pauseMs = parts.size() > 10 ? 1 : 30;
        m_server.enqueue(reply);
        SignalLog log(ai);
        ai->translate(QStringLiteral("hello"), QStringLiteral("中文"), true);
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("chunk"), QStringLiteral("llmCompleted"), QStringLiteral("llmFailed")}), outcome);
        QCOMPARE(ai->requestType(), SkarboAIService::None);
    }

    // Failures are reported through the signal that belongs to the operation: translation and
    // analysis use llmFailed, blocks use blockTranslationFailed, and both kinds of dialog use
    // visionDialogFailed. Unlike in recognition, a used-up quota arrives here as an ordinary
    // failure text.
    void streamErrors_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("quota") << 3 << 429 << QByteArray(R"({"error_code":"QUOTA_EXCEEDED"})")
                               << QString::fromUtf8("llmFailed:今日免费额度已用完，明日重置");
        QTest::newRow("server detail") << 5 << 500 << QByteArray(R"({"detail":"boom"})") << QStringLiteral("llmFailed:boom");
        // With no body there is nothing to quote, so the message falls back to the HTTP status.
        QTest::newRow("server without body") << 5 << 500 << QByteArray() << QString::fromUtf8("llmFailed:请求失败: 500");
        QTest::newRow("block translation refused") << 9 << 429 << QByteArray(R"({"error_code":"RATE_LIMIT_SECOND"})")
                                                   << QString::fromUtf8("blockTranslationFailed:请求过于频繁，请稍后再试");
        QTest::newRow("dialog quota") << 7 << 429 << QByteArray(R"({"error_code":"QUOTA_EXCEEDED"})")
                                      << QString::fromUtf8("visionDialogFailed:今日免费额度已用完，明日重置");
        QTest::newRow("dialog server error") << 6 << 502 << QByteArray(R"({"message":"upstream"})")
                                             << QStringLiteral("visionDialogFailed:upstream");
    }
    void streamErrors()
    {
        QFETCH(int, op);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        m_server.enqueue(HttpScriptedReply::json(status, body));
        SignalLog log(ai);
        startOperation(op);
        QVERIFY(waitIdle());
        // Chunks are in the list on purpose. A stream reply without "data:" lines is normally
        // taken as plain text, and the body of an HTTP error must not reach the user that way.
        QCOMPARE(log.of({QStringLiteral("chunk"), QStringLiteral("llmCompleted"), QStringLiteral("llmFailed"),
                         QStringLiteral("blockTranslationFailed"), QStringLiteral("blockTranslationFinished"),
                         QStringLiteral("visionDialogFailed"), QStringLiteral("visionDialogCompleted")}),
                 QStringList{outcome});
    }

    // A stream line that never ends, or a reply longer than a reply may be, ends the operation
    // with one clear failure and closes the connection.
    void oversizedRepliesAreAbandoned_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QString>("outcome");
        const QByteArray block(256 * 1024, 'x');
        // Both endless cases start with one good item, so the limit is met in the middle of a
        // working stream. The second item opens a text that is never closed, and the blocks added
        // below make it longer and longer.
        QList<QByteArray> endlessEvent{"data: \"start\"\n\n", "data: \""};
        QList<QByteArray> endlessDialogLine{"{\"type\":\"answer\",\"content\":\"start\"}\n",
                                            "{\"type\":\"answer\",\"content\":\""};
        QList<QByteArray> manyEvents;
        // One line is a little over 64 KB, far below the 1 MB limit for a line, so a stream of
        // such events can fail just by its total length.
        const QByteArray event = "data: \"" + QByteArray(64 * 1024, 'y') + "\"\n\n";
        const QByteArray events = event + event + event + event;
        // 80 parts of 256 KB make 20 MB, above the total limit of 16 MB. The endless line passes
        // its own limit of 1 MB after about four of these parts.
        for (int i = 0; i < 80; ++i) { // 20 MB each, the parts sharing one buffer
            endlessEvent << block;
            endlessDialogLine << block;
            manyEvents << events;
        }
        const QString line = QString::fromUtf8("回复中的一行超过 1 MB，已停止接收");
        const QString total = QString::fromUtf8("回复超过 16 MB，已停止接收");
        QTest::newRow("translation: endless event") << 3 << endlessEvent << QStringLiteral("llmFailed:") + line;
        QTest::newRow("analysis: too long") << 5 << manyEvents << QStringLiteral("llmFailed:") + total;
        QTest::newRow("block translation: too long") << 9 << manyEvents << QStringLiteral("blockTranslationFailed:") + total;
        QTest::newRow("dialog: endless line") << 7 << endlessDialogLine << QStringLiteral("visionDialogFailed:") + line;
    }
    void oversizedRepliesAreAbandoned()
    {
        QFETCH(int, op);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QString, outcome);
        HttpScriptedReply reply = HttpScriptedReply::stream(parts);
        reply.pauseMs = 2;
        m_server.enqueue(reply);
        // The counter runs on through the whole test program, so the test looks at the increase
        // and not at the value.
        const int cutBefore = m_server.repliesCutByClient;
        SignalLog log(ai);
        startOperation(op);
        QVERIFY(waitIdle());
        // Chunks are left out of this list, since text that arrived before the limit may have been
        // passed on properly. What counts is a single ending, and that it is a failure.
        QCOMPARE(log.of({QStringLiteral("llmCompleted"), QStringLiteral("llmFailed"), QStringLiteral("blockTranslationFailed"),
                         QStringLiteral("blockTranslationFinished"), QStringLiteral("visionDialogFailed"),
                         QStringLiteral("visionDialogCompleted")}),
                 QStringList{outcome});
        // The server learns of the closed connection through its own socket events, possibly after
        // the service is already idle, so this has to be waited for.
        QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1);
    }

    // A dropped connection, and a body that inflates without end (which the network layer
    // stops reading, yet leaves running): each is reported once, at once, and the request ends.
    void droppedConnectionIsReportedOnce_data()
    {
        // The two causes need different texts: a dropped connection is one the server closed,
        // while the compressed body arrives but cannot be unpacked to its end.
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("bomb");
        QTest::addColumn<QString>("outcome");
        const QString dropped = QString::fromUtf8("服务器关闭了连接，请稍后再试");
        const QString unreadable = QString::fromUtf8("无法读取服务器的回复，请稍后再试");
        QTest::newRow("text") << 0 << false << QStringLiteral("ocrFailed:") + dropped;
        QTest::newRow("translate") << 3 << false << QStringLiteral("llmFailed:") + dropped;
        QTest::newRow("block translation") << 9 << false << QStringLiteral("blockTranslationFailed:") + dropped;
        QTest::newRow("dialog") << 7 << false << QStringLiteral("visionDialogFailed:") + dropped;
        QTest::newRow("text, bomb") << 0 << true << QStringLiteral("ocrFailed:") + unreadable;
        QTest::newRow("translate, bomb") << 3 << true << QStringLiteral("llmFailed:") + unreadable;
        QTest::newRow("dialog, bomb") << 7 << true << QStringLiteral("visionDialogFailed:") + unreadable;
    }
    void droppedConnectionIsReportedOnce()
    {
        QFETCH(int, op);
        QFETCH(bool, bomb);
        QFETCH(QString, outcome);
        HttpScriptedReply drop;
        drop.dropConnection = true;
        if (bomb)
            m_server.enqueue(HttpScriptedReply::compressedBomb());
        else
            m_server.setHandler([drop](const HttpRequestRecord &) { return drop; });
        const int cutBefore = m_server.repliesCutByClient;
        SignalLog log(ai);
        startOperation(op);
        QVERIFY(waitIdle());
        QTest::qWait(50); // a second report would follow now
        // Collects whatever is not a progress text instead of naming signals, so a completion or
        // chunk slipping in beside the failure is noticed too.
        QStringList failures;
        for (const QString &entry : log.entries) {
            if (!entry.startsWith(QLatin1String("progress:")))
                failures << entry;
        }
        QCOMPARE(failures, QStringList{outcome});
        // Only here does the client have to end the connection itself, since the server is still
        // sending. In the other rows the server has closed it already.
        if (bomb)
            QTRY_COMPARE(m_server.repliesCutByClient, cutBefore + 1);
    }

    void blockTranslation()
    {
        SignalLog log(ai);
        // The two chunks together give "[1] Eins" and "[2] Zwei". The numbers lead them to A and
        // B, and the blank block comes back between them with an empty translation, so the result
        // has as many lines as the input.
        m_server.enqueue(HttpScriptedReply::stream({"data: \"[1] Eins\\n\"\n\n", "data: \"[2] Zwei\"\n\ndata: [DONE]\n\n"}));
        startOperation(9);
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("chunk"), QStringLiteral("blockTranslationFinished"), QStringLiteral("blockTranslationFailed")}),
                 (QStringList{QStringLiteral("chunk:[1] Eins\n"), QStringLiteral("chunk:[2] Zwei"),
                              QStringLiteral("blockTranslationFinished:A=Eins|   =|B=Zwei")}));

        // The first reply has text but no numbers, so nothing can be assigned to a block. The
        // second has no text at all and gets its own message.
        const QList<QPair<QByteArray, QString>> failures{
            {"data: \"Eins Zwei\"\n\n", QStringLiteral("Failed to parse block translation response")},
            {"data: [DONE]\n\n", QStringLiteral("Translation result is empty")},
        };
        for (const auto &failure : failures) {
            log.entries.clear();
            m_server.enqueue(HttpScriptedReply::stream({failure.first, "\n"}));
            startOperation(9);
            QVERIFY(waitIdle());
            QCOMPARE(log.of({QStringLiteral("blockTranslationFinished"), QStringLiteral("blockTranslationFailed")}),
                     QStringList{QStringLiteral("blockTranslationFailed:") + failure.second});
        }

        // Only blank lines fail at once and leave the running request alone.
        log.entries.clear();
        HttpScriptedReply slow = HttpScriptedReply::stream({"data: \"x\"\n\n", "data: \"y\"\n\n"});
        // The pause of 200 ms keeps the translation running while the refused call is made in the
        // middle of it.
        slow.pauseMs = 200;
        m_server.enqueue(slow);
        ai->translate(QStringLiteral("t"), QStringLiteral("English"), true);
        // One request from the first part, two from the failures and this translation make four.
        // The same count at the end proves that the refused call sent nothing.
        QTRY_COMPARE(m_server.requests.size(), 4);
        OcrTextLine blank;
        blank.text = QStringLiteral(" \t ");
        ai->translateBlocks({blank}, QStringLiteral("English"));
        QCOMPARE(log.of({QStringLiteral("blockTranslationFailed")}),
                 QStringList{QStringLiteral("blockTranslationFailed:No text blocks to translate")});
        QVERIFY(waitIdle());
        // Both chunks, "x" and "y", are in the final text, so the refused block translation
        // neither cancelled nor shortened the stream.
        QCOMPARE(log.of({QStringLiteral("llmCompleted")}), QStringList{QStringLiteral("llmCompleted:xy")});
        QCOMPARE(m_server.requests.size(), 4);
    }

    void dialogStream()
    {
        // Dialog replies hold one JSON object per line. Blank lines, text that is not JSON and
        // unknown types are skipped. The "complete" line neither ends the turn nor supplies its
        // texts: the "B" after it still counts, and the final texts are the collected pieces "想一想"
        // and "AB".
        const QByteArray lines = QString::fromUtf8(
            "{\"type\":\"reasoning\",\"content\":\"想一想\"}\n"
            "\n"
            "not json\n"
            "{\"type\":\"answer\",\"content\":\"A\"}\n"
            "{\"type\":\"complete\",\"reasoning\":\"ignored\",\"answer\":\"ignored\"}\n"
            "{\"type\":\"other\",\"content\":\"?\"}\n"
            "{\"type\":\"answer\",\"content\":\"B\"}").toUtf8(); // the last line has no line break
        // Cut inside the first Chinese character and inside a JSON line.
        HttpScriptedReply reply =
            HttpScriptedReply::stream({lines.left(40), lines.mid(40, 35), lines.mid(75)}, "application/x-ndjson");
        m_server.enqueue(reply);
        SignalLog log(ai);
        ai->startVisionDialog(QStringLiteral("p"), QString(), QString(), true, false);
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("reasoning"), QStringLiteral("answer"), QStringLiteral("visionDialogCompleted"),
                         QStringLiteral("visionDialogFailed")}),
                 (QStringList{QString::fromUtf8("reasoning:想一想"), QStringLiteral("answer:A"), QStringLiteral("answer:B"),
                              QString::fromUtf8("visionDialogCompleted:想一想/AB")}));

        // The next turn starts with empty texts.
        log.entries.clear();
        m_server.enqueue(HttpScriptedReply::stream({"{\"type\":\"answer\",\"content\":\"C\"}\n", "\n"}));
        // The text model dialog reports through the same signals as the vision dialog. The
        // expected "/C" means an empty reasoning and an answer without the "AB" of the turn
        // before.
        ai->startLlmDialog(QStringLiteral("p2"), QString(), QString());
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("visionDialogCompleted"), QStringLiteral("visionDialogFailed")}),
                 QStringList{QStringLiteral("visionDialogCompleted:/C")});

        // An error line ends the turn as an error.
        log.entries.clear();
        // The part of the answer that arrived before the error line does not become a completion;
        // the turn ends with the failure alone.
        m_server.enqueue(HttpScriptedReply::stream(
            {"{\"type\":\"answer\",\"content\":\"par\"}\n", "{\"type\":\"error\",\"content\":\"model overloaded\"}\n"}));
        ai->startLlmDialog(QStringLiteral("p3"), QString(), QString());
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("visionDialogCompleted"), QStringLiteral("visionDialogFailed")}),
                 QStringList{QStringLiteral("visionDialogFailed:model overloaded")});
    }

    void newRequestAbortsTheRunningOneSilently()
    {
        // Three events 300 ms apart leave time to start another request after the first one.
        // Replies are taken in the order they were queued, so this one goes to the translation and
        // the next to the recognition.
        HttpScriptedReply slow = HttpScriptedReply::stream({"data: \"one\"\n\n", "data: \"two\"\n\n", "data: \"three\"\n\n"});
        slow.pauseMs = 300;
        m_server.enqueue(slow);
        m_server.enqueue(HttpScriptedReply::json(200, R"({"success":true,"text":"recognised"})"));
        SignalLog log(ai);
        QSignalSpy aborted(ai, &SkarboAIService::requestAborted);
        ai->translate(QStringLiteral("t"), QStringLiteral("English"), true);
        const quint64 translationId = ai->currentRequestId();
        // Waiting for the first chunk makes sure that the stream is really running and has taken
        // its reply before it is replaced.
        QTRY_COMPARE(log.of({QStringLiteral("chunk")}).size(), 1);

        // Receivers that were connected before the disconnect hear nothing more of the shared signals.
        QSignalSpy earlyText(ai, &SkarboAIService::ocrTextCompleted);
        // The order is what is tested: start the request, cut off earlier receivers, then connect
        // the new one. The reply needs the event loop, which does not run between these lines, so
        // the late receiver cannot miss it.
        ai->recognizeText(testPixmap(300, 200));
        ai->disconnectResultSignals();
        QSignalSpy lateText(ai, &SkarboAIService::ocrTextCompleted);
        // The abandoned request is named once, so that its caller stops waiting.
        QCOMPARE(aborted.size(), 1);
        // The signal carries the ID of the abandoned request, which is why the ID was read before
        // the new request replaced it.
        QCOMPARE(aborted.first().first().toULongLong(), translationId);
        QVERIFY(ai->currentRequestId() != translationId);
        QVERIFY(waitIdle());
        QCOMPARE(aborted.size(), 1);
        QCOMPARE(lateText.size(), 1);
        QCOMPARE(earlyText.size(), 0);
        QTest::qWait(700); // the rest of the aborted stream would have arrived by now
        QCOMPARE(log.of({QStringLiteral("chunk"), QStringLiteral("llmCompleted"), QStringLiteral("llmFailed")}),
                 QStringList{QStringLiteral("chunk:one")});

        // cancelRequest: no signal at all.
        m_server.enqueue(slow);
        // New spies are needed here, because the log was connected before
        // disconnectResultSignals() was called.
        QSignalSpy anyChunk(ai, &SkarboAIService::streamChunkReceived);
        QSignalSpy anyFailure(ai, &SkarboAIService::llmFailed);
        ai->analyzeContent(QStringLiteral("t"));
        QTRY_COMPARE(anyChunk.size(), 1);
        ai->cancelRequest();
        QVERIFY(!ai->isBusy());
        // The two remaining events would take 600 ms, so after 700 ms a chunk from the cancelled
        // stream would have been counted.
        QTest::qWait(700);
        QCOMPARE(anyChunk.size(), 1);
        QCOMPARE(anyFailure.size(), 0);
    }

    // Both 200 and 405 lead to a registration: a server that refuses the HEAD method has still
    // answered at this address. A 404 does not count as a working service.
    void warmupRegistersTheDevice_data()
    {
        QTest::addColumn<int>("healthStatus");
        QTest::addColumn<bool>("registers");
        QTest::addColumn<QByteArray>("signingKey");
        QTest::newRow("200") << 200 << true << QByteArray("test-signing-key");
        QTest::newRow("405") << 405 << true << QByteArray("test-signing-key");
        QTest::newRow("404") << 404 << false << QByteArray("test-signing-key");
        // A build without a signing key sends no registration it cannot sign.
        QTest::newRow("200, no signing key") << 200 << false << QByteArray();
    }
    void warmupRegistersTheDevice()
    {
        QFETCH(int, healthStatus);
        QFETCH(bool, registers);
        QFETCH(QByteArray, signingKey);
        // The service instance exists already, so this row relies on the key being looked up after
        // this point and not just once at creation.
        if (signingKey.isEmpty())
            qunsetenv("SKARBO_AI_SIGNING_KEY");
        // A failing check leaves the function at once, so the key is put back by a guard.
        // Otherwise later registration tests would run without one.
        const auto restoreKey = qScopeGuard([] { qputenv("SKARBO_AI_SIGNING_KEY", "test-signing-key"); });
        // Health checks are recognised by their method, registrations by their path, and other
        // requests get a successful recognition. The latter serves the rows that expect no
        // registration.
        m_server.setHandler([healthStatus](const HttpRequestRecord &request) {
            if (request.method == "HEAD")
                return HttpScriptedReply::json(healthStatus, "");
            if (request.path() == "/ai/device/register")
                return HttpScriptedReply::json(200, R"({"message":"welcome"})");
            return HttpScriptedReply::json(200, R"({"success":true,"text":"t"})");
        });
        SignalLog log(ai);
        ai->warmupConnection();
        QTRY_COMPARE(requestsTo("/ai/health").size(), 1);
        QCOMPARE(requestsTo("/ai/health").first().method, QByteArray("HEAD"));
        QCOMPARE(requestsTo("/ai/health").first().header("X-Device-ID"), m_expectedDeviceId);
        if (!registers) {
            // A later request's answer arrives after the health reply was handled.
            ai->recognizeText(testPixmap(300, 200));
            QVERIFY(waitIdle());
            QVERIFY(requestsTo("/ai/device/register").isEmpty());
            QVERIFY(log.of({QStringLiteral("deviceRegistered"), QStringLiteral("deviceRegistrationFailed")}).isEmpty());
            return;
        }
        // The answer has just a message and no "is_new", and a device counts as new in that case.
        QTRY_COMPARE(log.of({QStringLiteral("deviceRegistered")}), QStringList{QStringLiteral("deviceRegistered:new")});
        const HttpRequestRecord registration = requestsTo("/ai/device/register").value(0);
        QCOMPARE(registration.method, QByteArray("POST"));
        QCOMPARE(registration.header("User-Agent"), QByteArray("Skarbo/1.13.10"));
        QCOMPARE(registration.header("X-Device-ID"), m_expectedDeviceId);
        const QJsonObject body = jsonOf(registration.body);
        const QByteArray payload = body.value(QStringLiteral("payload")).toString().toLatin1();
        // The signature is an HMAC-SHA-256 in hex, made over the base64 text of the payload
        // exactly as sent. It is not made over the decoded JSON, whose layout could differ on the
        // other side.
        QCOMPARE(body.value(QStringLiteral("signature")).toString().toLatin1(),
                 QMessageAuthenticationCode::hash(payload, "test-signing-key", QCryptographicHash::Sha256).toHex());
        const QJsonObject description = jsonOf(QByteArray::fromBase64(payload));
        QCOMPARE(description.value(QStringLiteral("device_id")).toString().toLatin1(), m_expectedDeviceId);
        QCOMPARE(description.value(QStringLiteral("mb")).toString(), QStringLiteral("board"));
        // The time stands twice in the request: inside the signed payload and in the open beside
        // it. Both have to be the same value in seconds.
        QCOMPARE(description.value(QStringLiteral("ts")).toInteger(), body.value(QStringLiteral("timestamp")).toInteger());
        QVERIFY(qAbs(description.value(QStringLiteral("ts")).toInteger() - QDateTime::currentSecsSinceEpoch()) < 60);
    }

    // "is_new" set to false gives "known". In a refusal the "detail" text is shown rather than the
    // error code, and without a body a general text takes its place.
    void registrationReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("known device") << 200 << QByteArray(R"({"is_new":false,"message":"ok"})")
                                      << QStringLiteral("deviceRegistered:known");
        QTest::newRow("refused with detail") << 403 << QByteArray(R"({"detail":"blocked","error_code":"X"})")
                                             << QStringLiteral("deviceRegistrationFailed:blocked");
        QTest::newRow("refused without body") << 500 << QByteArray() << QString::fromUtf8("deviceRegistrationFailed:设备验证失败");
    }
    void registrationReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        m_server.setHandler([status, body](const HttpRequestRecord &) { return HttpScriptedReply::json(status, body); });
        SignalLog log(ai);
        ai->registerDevice();
        ai->registerDevice(); // skipped while the first runs
        // The flag has to be set as soon as registerDevice() is called, since the second call is
        // recognised by it. The single request counted at the end confirms that the second call
        // was neither sent nor queued for later.
        QVERIFY(ai->isRegistrationInProgress());
        QTRY_VERIFY(!ai->isRegistrationInProgress());
        QCOMPARE(log.of({QStringLiteral("deviceRegistered"), QStringLiteral("deviceRegistrationFailed")}), QStringList{outcome});
        QCOMPARE(requestsTo("/ai/device/register").size(), 1);
    }

    void refusedDeviceStartsRegistration()
    {
        m_server.setHandler([](const HttpRequestRecord &request) {
            if (request.path() == "/ai/device/register")
                return HttpScriptedReply::json(200, R"({"is_new":true})");
            return HttpScriptedReply::json(401, R"({"error_code":"DEVICE_NOT_REGISTERED","detail":"unknown device"})");
        });
        SignalLog log(ai);
        // The recognition fails with a text saying that registration is under way, and the
        // registration runs on its own afterwards. That is why its result is waited for
        // separately, after waitIdle().
        ai->recognizeText(testPixmap(300, 200));
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("ocrFailed")}), QStringList{QString::fromUtf8("ocrFailed:设备未注册，正在自动注册...")});
        QTRY_COMPARE(log.of({QStringLiteral("deviceRegistered")}), QStringList{QStringLiteral("deviceRegistered:new")});
        QCOMPARE(requestsTo("/ai/ocr/base64").size(), 1); // not repeated

        // A 401 without one of the two codes registers nothing.
        m_server.requests.clear();
        m_server.setHandler([](const HttpRequestRecord &) { return HttpScriptedReply::json(401, R"({"detail":"no"})"); });
        ai->analyzeContent(QStringLiteral("t"));
        QVERIFY(waitIdle());
        // The one request is the analysis itself, so no registration followed the 401.
        QCOMPARE(m_server.requests.size(), 1);
    }

    // The note is kept per service: marking ocr leaves table_ocr unmarked. The first check needs a
    // start where ocr has not been marked today, so a test that marks it must not run earlier.
    void quotaNoticeOncePerDay()
    {
        QVERIFY(!ai->wasQuotaNoticeShownToday(QStringLiteral("ocr")));
        ai->markQuotaNoticeShownToday(QStringLiteral("ocr"));
        QVERIFY(ai->wasQuotaNoticeShownToday(QStringLiteral("ocr")));
        QVERIFY(!ai->wasQuotaNoticeShownToday(QStringLiteral("table_ocr")));
    }

    // Last: the server goes away.
    void unreachableServiceIsReportedOnce()
    {
        // The server is not opened again, so tests that need it have to be declared above this
        // one.
        m_server.close();
        SignalLog log(ai);
        ai->recognizeText(testPixmap(300, 200));
        QVERIFY(waitIdle());
        QCOMPARE(log.of({QStringLiteral("ocrFailed"), QStringLiteral("ocrQuotaExceeded")}),
                 QStringList{QString::fromUtf8("ocrFailed:无法连接到 Skarbo AI 服务，请检查服务是否运行")});

        // Registration has its own text for a network failure, which says that it will be tried
        // later. The short wait afterwards would reveal a second report.
        ai->registerDevice();
        QTRY_VERIFY(!ai->isRegistrationInProgress());
        QTest::qWait(50);
        QCOMPARE(log.of({QStringLiteral("deviceRegistered"), QStringLiteral("deviceRegistrationFailed")}),
                 QStringList{QString::fromUtf8("deviceRegistrationFailed:网络错误，设备验证将稍后重试")});
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it, as the next line does.
SKARBO_TEST_MAIN(TestSkarboAIService)
#include "test_skarbo_ai_service.moc"
