// The Baidu text and table clients against a local HTTP server: the token exchange and its
// failures, the form body, the size limit, replies turned into lines or handed on whole, and
// error texts that never show the keys or the token.

#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

#include "ai/BaiduOcrService.h"
#include "ai/BaiduTableOcrService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace skarbo::test;

namespace {

// These tests run both clients against a scripted local server that is rebuilt for each test. A
// typical test queues the token reply first and the recognition reply second, attaches an Outcome
// to the client, calls recognize() and lets the event loop run until one end is recorded. It then
// checks the recorded signals and the requests that the server saw. The reply order matters,
// because the scripts are matched to requests by sequence and not by path. The keys and token
// below contain characters with a meaning in URLs, so missing percent-encoding shows up as a
// changed value.
const QString kApiKey = QStringLiteral("ak&x=1#frag+");
const QString kSecret = QStringLiteral("sk#2&y=3+/");
const QByteArray kToken = "24.tok+en/with=chars";

// The size of 240 x 90 matters: textRecognition() decodes the uploaded JPEG and expects the same
// dimensions. The fill is needed because a new QPixmap has undefined pixels.
QPixmap textImage()
{
    QPixmap p(240, 90);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.drawText(10, 40, QStringLiteral("Hello"));
    return p;
}

// Cuts the target after the first question mark and decodes the value. QUrlQuery does not turn a
// plus into a space, so a plus comes back as a plus whether or not it was encoded.
QString queryValue(const HttpRequestRecord &request, const QString &name)
{
    const QByteArray target = request.target;
    const QUrlQuery query(QString::fromLatin1(target.mid(target.indexOf('?') + 1)));
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

// The token is pasted between two JSON fragments without escaping, which works only while kToken
// has no quote, backslash or control character.
QByteArray tokenReply()
{
    return R"({"access_token":")" + kToken + R"(","expires_in":2592000})";
}

// Records every signal of a client, in order.
struct Outcome
{
    QStringList progress;
    QStringList failures;
    QList<QList<OcrTextLine>> lines;
    QList<QJsonObject> tables;
    // Counts failures and both kinds of result together, so a test can wait for 1 and then check
    // that a second end does not follow.
    int ends() const { return int(failures.size() + lines.size() + tables.size()); }
};

// The lambdas keep the bare outcome pointer and have no context object, so a connection lasts as
// long as the service. Calling this twice on one service makes both outcomes record from then on.
void record(BaiduServiceBase *service, Outcome *outcome)
{
    QObject::connect(service, &BaiduServiceBase::recognitionProgress, [outcome](const QString &m) { outcome->progress << m; });
    QObject::connect(service, &BaiduServiceBase::recognitionFailed, [outcome](const QString &e) { outcome->failures << e; });
    // The completion signals carry different payloads and belong to the derived classes. The cast
    // gives null for the other client, so just the matching signal is connected.
    if (auto *text = qobject_cast<BaiduOcrService *>(service))
        QObject::connect(text, &BaiduOcrService::recognitionCompleted,
                         [outcome](const QList<OcrTextLine> &l) { outcome->lines << l; });
    if (auto *table = qobject_cast<BaiduTableOcrService *>(service))
        QObject::connect(table, &BaiduTableOcrService::recognitionCompleted,
                         [outcome](const QJsonObject &o) { outcome->tables << o; });
}

// Looks for each secret both raw and percent-encoded, since a leaked request URL would hold the
// encoded form. A failing QVERIFY2 marks the test as failed but returns only from this helper; the
// caller carries on.
void verifyNoSecrets(const QString &text)
{
    for (const QString &secret : {kApiKey, kSecret, QString::fromLatin1(kToken),
                                  QString::fromLatin1(QUrl::toPercentEncoding(kApiKey)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(kSecret)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(kToken)))})
        QVERIFY2(!text.contains(secret), qPrintable(text));
    // The parameter names give away a leaked query string even if its values were encoded
    // differently. The comparison is case-sensitive, so the words "Access Token" in the clients'
    // own messages do not match.
    QVERIFY2(!text.contains(QStringLiteral("client_secret")) && !text.contains(QStringLiteral("access_token")),
             qPrintable(text));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row.
class TestBaiduOcr : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the request list and the counters start empty
    // and no scripted reply is left over from an earlier row.
    void init()
    {
        server = new LocalHttpServer(this);
        QVERIFY(server->listen());
    }
    void cleanup() { delete server; }

    void incompleteKeysSendNothing()
    {
        for (const auto &keys : {qMakePair(QString(), kSecret), qMakePair(kApiKey, QString())}) {
            BaiduTableOcrService service(keys.first, keys.second, server->url("/oauth/2.0/token"),
                                         server->url("/rest/2.0/ocr/v1/table"));
            Outcome outcome;
            record(&service, &outcome);
            service.recognize(textImage());
            // Compared without running the event loop: the failure has to be emitted inside
            // recognize() itself.
            QCOMPARE(outcome.failures, QStringList{QStringLiteral("百度 OCR 配置不完整")});
        }
        // Gives a request started by mistake the time to reach the server before the list is
        // checked.
        QTest::qWait(50);
        QVERIFY(server->requests.isEmpty());
    }

    void textRecognition()
    {
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        // Three items, two expected lines: the first has text and a box, the second has text only,
        // and the third has no words and is dropped, although words_result_num says 3.
        server->enqueue(HttpScriptedReply::json(200, R"({"words_result_num":3,"words_result":[
            {"words":"第一行","location":{"left":10,"top":20,"width":100,"height":30}},
            {"words":"no box"},
            {"probability":0.9}]})"));
        BaiduOcrService service(kApiKey, kSecret, server->url("/oauth/2.0/token"),
                                server->url("/rest/2.0/ocr/v1/accurate_basic"));
        Outcome outcome;
        record(&service, &outcome);
        service.recognize(textImage());
        QTRY_COMPARE(outcome.ends(), 1);
        QVERIFY2(outcome.failures.isEmpty(), qPrintable(outcome.failures.join(';')));
        QCOMPARE(outcome.progress, QStringList({"正在获取百度云授权...", "正在上传图片...", "正在识别文字..."}));

        // Token exchange: a bodiless POST whose keys arrive intact.
        QCOMPARE(server->requests.size(), 2);
        const HttpRequestRecord &token = server->requests[0];
        QCOMPARE(token.method, QByteArray("POST"));
        QCOMPARE(token.path(), QByteArray("/oauth/2.0/token"));
        QCOMPARE(queryValue(token, "grant_type"), QStringLiteral("client_credentials"));
        QCOMPARE(queryValue(token, "client_id"), kApiKey);
        QCOMPARE(queryValue(token, "client_secret"), kSecret);
        QVERIFY(token.body.isEmpty());

        // Recognition: the token, a form body with the JPEG and the fixed fields.
        const HttpRequestRecord &ocr = server->requests[1];
        QCOMPARE(ocr.path(), QByteArray("/rest/2.0/ocr/v1/accurate_basic"));
        QCOMPARE(queryValue(ocr, "access_token"), QString::fromLatin1(kToken));
        QCOMPARE(ocr.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // The order of these fields is fixed by the test, because the whole tail is compared as
        // one string.
        const QByteArray rest = "&detect_direction=false&vertexes_location=false&paragraph=false&probability=false"
                                "&char_probability=false&multidirectional_recognize=false";
        QVERIFY(ocr.body.startsWith("image=") && ocr.body.endsWith(rest));
        // What remains between the 6 characters of "image=" and the fixed tail is the encoded
        // picture.
        const QByteArray field = ocr.body.mid(6, ocr.body.size() - 6 - rest.size());
        // In a form body a plus stands for a space, so raw Base64 would reach the service altered.
        QVERIFY2(!field.contains('+') && !field.contains('/') && !field.contains('='), "Base64 not percent-encoded");
        // Undoes the encoding in reverse: percent-encoding, Base64, JPEG. Data that cannot be
        // decoded gives a null image of size 0 x 0 and fails the next check.
        const QImage sent = QImage::fromData(QByteArray::fromBase64(QByteArray::fromPercentEncoding(field)), "JPEG");
        QCOMPARE(sent.size(), QSize(240, 90));

        const QList<OcrTextLine> lines = outcome.lines.value(0);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].text, QStringLiteral("第一行"));
        QCOMPARE(lines[0].boundingBox, QRect(10, 20, 100, 30));
        // Corners clockwise from the top left, computed as left + width = 10 + 100 = 110 and top +
        // height = 20 + 30 = 50. QRect::right() and bottom() would give 109 and 49.
        QCOMPARE(lines[0].points, QList<QPoint>({{10, 20}, {110, 20}, {110, 50}, {10, 50}}));
        // A line without a location is kept, with a null box and no corner points.
        QCOMPARE(lines[1].boundingBox, QRect());
        QVERIFY(lines[1].points.isEmpty());
        // Neither kept item has a probability in the reply, and the confidence is then 1.
        for (const OcrTextLine &line : lines)
            QCOMPARE(line.confidence, 1.0f);
    }

    void tokenFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        // The body needs an explicit QByteArray, because Qt Test stores a bare literal as a
        // QString, which would not match the column type. The failure column relies on that
        // conversion.
        QTest::newRow("not json") << 200 << QByteArray("<html>busy</html>") << "获取 Access Token 失败：响应格式错误";
        // The description is reported in preference to the short error code.
        QTest::newRow("error reply") << 200 << QByteArray(R"({"error":"invalid_client","error_description":"unknown client id"})")
                                     << "获取 Access Token 失败：unknown client id";
        QTest::newRow("no token") << 200 << QByteArray(R"({"expires_in":1})") << "获取 Access Token 失败：未返回 token";
        // With an error status the message comes from the status, and the description "x" in the
        // body is not used.
        QTest::newRow("error status") << 401 << QByteArray(R"({"error":"invalid_client","error_description":"x"})")
                                      << "网络错误：服务器返回 HTTP 401（认证失败）";
    }
    void tokenFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        server->enqueue(HttpScriptedReply::json(status, body));
        BaiduTableOcrService service(kApiKey, kSecret, server->url("/oauth/2.0/token"), server->url("/table"));
        Outcome outcome;
        record(&service, &outcome);
        service.recognize(textImage());
        QTRY_COMPARE(outcome.ends(), 1);
        // Leaves time for a second signal or a further request, which the next two checks would
        // catch.
        QTest::qWait(50);
        QCOMPARE(outcome.ends(), 1);
        // A failed token exchange ends the recognition, so nothing may be sent to the table
        // address.
        QCOMPARE(server->requests.size(), 1);
        QVERIFY2(outcome.failures.value(0).startsWith(failure), qPrintable(outcome.failures.value(0)));
        verifyNoSecrets(outcome.failures.value(0));
    }

    void recognitionFailures_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        // 202 is a success status to the network layer, yet the clients accept it no more than an
        // error and answer with their own wording. From 400 upwards the shared network error text
        // is expected instead.
        QTest::newRow("text status") << false << 202 << QByteArray("{}") << "OCR 请求失败，状态码：202";
        QTest::newRow("table status") << true << 202 << QByteArray("{}") << "表格 OCR 请求失败，状态码：202";
        QTest::newRow("text not json") << false << 200 << QByteArray("oops") << "JSON 解析错误: ";
        QTest::newRow("text array") << false << 200 << QByteArray("[1]") << "响应不是有效的 JSON 对象";
        QTest::newRow("table array") << true << 200 << QByteArray("[1]") << "响应不是有效的 JSON 对象";
        QTest::newRow("text api error") << false << 200 << QByteArray(R"({"error_code":17,"error_msg":"Open api daily request limit reached"})")
                                        << "百度 OCR API 错误: Open api daily request limit reached";
        QTest::newRow("table api error") << true << 200 << QByteArray(R"({"error_code":216201,"error_msg":"image format error"})")
                                         << "百度表格 OCR API 错误: image format error";
        // A valid object without the field counts as a failure, not as an empty result.
        QTest::newRow("no words_result") << false << 200 << QByteArray(R"({"log_id":1})") << "响应中没有 words_result 字段";
        QTest::newRow("server error") << true << 500 << QByteArray("{}") << "网络错误：服务器返回 HTTP 500（服务器内部错误）";
        QTest::newRow("error page") << false << 503 << QByteArray("<html><body><h1>503 Service Unavailable</h1></body></html>")
                                    << "网络错误：服务器返回 HTTP 503（服务暂时不可用）";
    }
    void recognitionFailures()
    {
        QFETCH(bool, table);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        server->enqueue(HttpScriptedReply::json(status, body));
        std::unique_ptr<BaiduServiceBase> service;
        if (table)
            service.reset(new BaiduTableOcrService(kApiKey, kSecret, server->url("/token"), server->url("/table")));
        else
            service.reset(new BaiduOcrService(kApiKey, kSecret, server->url("/token"), server->url("/text")));
        Outcome outcome;
        record(service.get(), &outcome);
        service->recognize(textImage());
        QTRY_COMPARE(outcome.ends(), 1);
        QTest::qWait(50);
        QCOMPARE(outcome.ends(), 1);
        // A prefix is enough here, because a message such as the JSON parse error may be followed
        // by details.
        QVERIFY2(outcome.failures.value(0).startsWith(failure), qPrintable(outcome.failures.value(0)));
        if (status >= 400) // our words only: no address, no page
            QCOMPARE(outcome.failures.value(0), failure);
        verifyNoSecrets(outcome.failures.value(0));
    }

    // Exchanges that break off: a body that inflates without end is told as unreadable as soon
    // as it shows, not after the time-out; an exchange that the transfer time-out ends (the
    // network layer aborts it) says the service did not answer in time, not that it was
    // cancelled. Both connections are closed.
    void brokenExchanges()
    {
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        server->enqueue(HttpScriptedReply::compressedBomb());
        BaiduOcrService bombed(kApiKey, kSecret, server->url("/token"), server->url("/text"));
        Outcome first;
        record(&bombed, &first);
        bombed.recognize(textImage());
        QTRY_COMPARE_WITH_TIMEOUT(first.failures, QStringList{QString::fromUtf8("网络错误：无法读取服务器的回复")}, 20000);
        // Waited for, since the server notices the closed connection some time after the client
        // has reported its failure.
        QTRY_COMPARE(server->repliesCutByClient, 1);

        HttpScriptedReply silent = HttpScriptedReply::stream({QByteArray(), "{}"}, "application/json");
        // Must outlast the test steps below, so that the exchange is still open when it is
        // aborted.
        silent.pauseMs = 60000;
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        server->enqueue(silent);
        BaiduTableOcrService stalled(kApiKey, kSecret, server->url("/token"), server->url("/table"));
        Outcome second;
        record(&stalled, &second);
        stalled.recognize(textImage());
        // Two requests from the first client and two from this one: the recognition request has
        // arrived.
        QTRY_COMPARE(server->requests.size(), 4);
        QNetworkReply *waiting = nullptr;
        // The finished token reply may still be a child of the service. Requiring a running reply
        // makes the loop go on until the search returns the recognition reply.
        QTRY_VERIFY((waiting = stalled.findChild<QNetworkReply *>()) && waiting->isRunning());
        waiting->abort(); // what the transfer time-out does
        // No waiting is needed, because abort() emits finished() before it returns.
        QCOMPARE(second.failures, QStringList{QString::fromUtf8("网络错误：服务器在规定时间内没有响应")});
        QTRY_COMPARE(server->repliesCutByClient, 2);
    }

    void tableReplyIsHandedOnWhole()
    {
        const QByteArray reply = R"({"log_id":7,"table_num":1,"tables_result":[{"body":[
            {"row_start":0,"row_end":1,"col_start":0,"col_end":1,"words":"A"}]}]})";
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        server->enqueue(HttpScriptedReply::json(200, reply));
        BaiduTableOcrService service(kApiKey, kSecret, server->url("/token"), server->url("/rest/2.0/ocr/v1/table"));
        Outcome outcome;
        record(&service, &outcome);
        service.recognize(textImage());
        QTRY_COMPARE(outcome.ends(), 1);
        // Compared as JSON values, so whitespace and key order do not matter.
        QCOMPARE(outcome.tables.value(0), QJsonDocument::fromJson(reply).object());
        // The table client reports a single step, unlike the three of the text client.
        QCOMPARE(outcome.progress, QStringList{QStringLiteral("正在识别表格...")});
        const QByteArray body = server->requests.value(1).body;
        QVERIFY(body.startsWith("image=") && body.endsWith("&cell_contents=false&return_excel=false"));
    }

    void imageAboveTheLimitIsNotSent()
    {
        // Noise does not compress: well above 4 MiB as JPEG at quality 95.
        QImage noise(2400, 2400, QImage::Format_RGB32);
        // The fixed seed gives the same picture, and so the same JPEG size, in each run.
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y) {
            // RGB32 uses one 32-bit word per pixel and scan lines are 32-bit aligned, so a row can
            // be written as quint32. With 5.76 million pixels, about 0.73 bytes per pixel already
            // reach 4 MiB.
            auto *row = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                row[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        BaiduOcrService service(kApiKey, kSecret, server->url("/token"), server->url("/text"));
        Outcome outcome;
        record(&service, &outcome);
        service.recognize(QPixmap::fromImage(noise));
        // The longer limit leaves room for encoding the large image on slow machines.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends(), 1, 20000);
        QCOMPARE(outcome.failures, QStringList{QStringLiteral("图片太大，请截取较小的区域")});
        QTest::qWait(50);
        // The one request is the token exchange; the size check stops the upload that would
        // follow.
        QCOMPARE(server->requests.size(), 1);
    }

    void droppedConnectionAndRestart()
    {
        // A dropped connection ends in a network error without the keys.
        HttpScriptedReply drop;
        drop.dropConnection = true;
        server->enqueue(drop);
        server->enqueue(drop); // Qt sends a request once more after the connection closed
        // Keeps the connection dropping for repeated requests, so that no retry gets a proper
        // answer.
        server->setHandler([](const HttpRequestRecord &) {
            HttpScriptedReply again;
            again.dropConnection = true;
            return again;
        });
        BaiduOcrService service(kApiKey, kSecret, server->url("/token"), server->url("/text"));
        Outcome outcome;
        record(&service, &outcome);
        service.recognize(textImage());
        QTRY_COMPARE(outcome.ends(), 1);
        QCOMPARE(outcome.failures.value(0), QString::fromUtf8("网络错误：服务器关闭了连接"));

        // Removed so that the replies queued below are the ones that answer.
        server->setHandler(nullptr);
        // A second recognition while one is in flight: the first ends in its own failure, the
        // second completes.
        HttpScriptedReply slow = HttpScriptedReply::stream({"", tokenReply()}, "application/json");
        // Holds the first token reply back long enough for the second recognize() to find it
        // unfinished.
        slow.pauseMs = 2000;
        server->enqueue(slow);
        // The second recognition needs its own token reply, since the first exchange is cancelled
        // before it delivers one.
        server->enqueue(HttpScriptedReply::json(200, tokenReply()));
        server->enqueue(HttpScriptedReply::json(200, R"({"words_result":[{"words":"again"}]})"));
        Outcome second;
        // Connected only now, so the earlier dropped connection is not in this outcome.
        record(&service, &second);
        // The dropped request may have been repeated, so the count is taken as a base instead of
        // assuming a number.
        const int before = int(server->requests.size());
        service.recognize(textImage());
        // The first request must have reached the server before the restart; otherwise the slow
        // reply could go to the second recognition.
        QTRY_COMPARE(server->requests.size(), before + 1);
        service.recognize(textImage());
        QTRY_COMPARE(second.lines.size(), 1);
        QCOMPARE(second.lines[0].value(0).text, QStringLiteral("again"));
        // Exactly one failure, that of the replaced recognition; the second adds none.
        QCOMPARE(second.failures, QStringList{QString::fromUtf8("网络错误：已开始新的识别，此请求已取消")});
    }

private:
    // Created in init() and deleted in cleanup(), so it is valid only while a test runs.
    LocalHttpServer *server = nullptr;
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file; without
// it the meta-object code would be missing at link time.
SKARBO_TEST_MAIN(TestBaiduOcr)
#include "test_baidu_ocr.moc"
