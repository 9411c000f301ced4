// Pure pieces of the AI clients: stream line splitting, event contents, error replies,
// numbered block translations and the device identity.

#include "support/TestMain.h"

#include "ai/DeviceIdentity.h"
#include "ai/ReplyErrorText.h"
#include "ai/SkarboAIService.h"
#include "ai/StreamLineBuffer.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QtTest>

// Feeds fixed inputs to the static parsers and text builders and compares their results with
// literal expected values, with no network or real hardware involved. Most cases are table driven:
// a slot ending in _data fills rows, and the slot of the same base name fetches one row at a time.
// The device identity cases instead install a fake source and, for signing, an environment
// variable. Both belong to the whole process, as does the cached device id, so those cases set
// them up first and undo their setup at the end.
Q_DECLARE_METATYPE(NetworkInterfaceInfo)

namespace {

// The defaults describe an adapter that is up, running and not loopback, so a row spells out flags
// only where they matter to the choice.
NetworkInterfaceInfo iface(const char *name, const char *mac, bool up = true, bool running = true,
                           bool loopback = false)
{
    NetworkInterfaceInfo info;
    info.humanName = QString::fromUtf8(name);
    info.hardwareAddress = QString::fromUtf8(mac);
    info.isUp = up;
    info.isRunning = running;
    info.isLoopback = loopback;
    return info;
}

QList<OcrTextLine> linesOf(const QStringList &texts)
{
    QList<OcrTextLine> lines;
    for (const QString &text : texts) {
        OcrTextLine line;
        line.text = text;
        lines.append(line);
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test slot once for each row of
// its _data partner. A column name in addColumn must match the variable name in QFETCH, and the
// types must match too.
class TestAiParsing : public QObject
{
    Q_OBJECT

private slots:
    void lineBufferKeepsSplitCharactersWhole()
    {
        // Every split point, also inside the three bytes of a Chinese character.
        const QByteArray stream = QString::fromUtf8("data: \"翻译\"\n\ndata: [DONE]\nrest").toUtf8();
        // The bound is inclusive, so cuts at 0 and at the full size also cover an empty first or
        // second half.
        for (int cut = 0; cut <= stream.size(); ++cut) {
            StreamLineBuffer buffer;
            buffer.append(stream.left(cut));
            // Taking lines between the two appends is the point of the test: an unfinished line,
            // or half a character, must stay in the buffer until the second half completes it.
            QList<QByteArray> lines = buffer.takeLines();
            buffer.append(stream.mid(cut));
            lines += buffer.takeLines();
            // The blank line between the events comes back as an empty entry. The tail has no line
            // break yet, so it is not among the lines.
            QCOMPARE(lines, (QList<QByteArray>{QString::fromUtf8("data: \"翻译\"").toUtf8(), "", "data: [DONE]"}));
            // takeRest hands out the unterminated tail and also clears it, which the next check
            // relies on.
            QCOMPARE(buffer.takeRest(), QByteArray("rest"));
            QVERIFY(buffer.isEmpty());
        }
    }

    void streamContentDecoding_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("piece");
        // The content holds six characters, with a backslash and an n between the quotes. Decoding
        // it as a JSON string leaves three: a, a line feed and b.
        QTest::newRow("json string with escaped break") << QStringLiteral("\"a\\nb\"") << QStringLiteral("a\nb");
        QTest::newRow("json unicode escape") << QStringLiteral("\"\\u4f60\"") << QString::fromUtf8("你");
        QTest::newRow("plain text") << QString::fromUtf8("你好 world") << QString::fromUtf8("你好 world");
        // Valid JSON that is not a string gives nothing, while text that does not parse as JSON
        // passes through unchanged, as the plain text and unbalanced quote rows show.
        QTest::newRow("json object gives empty") << QStringLiteral("{\"x\":1}") << QString();
        QTest::newRow("json number gives empty") << QStringLiteral("42") << QString();
        QTest::newRow("unbalanced quote stays") << QStringLiteral("\"open") << QStringLiteral("\"open");
    }
    void streamContentDecoding()
    {
        QFETCH(QString, content);
        QFETCH(QString, piece);
        QCOMPARE(decodeStreamContent(content), piece);
    }

    void errorReplyMessages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("message");
        // The order of precedence runs through these rows: text for a known error_code, then
        // detail, error, message, the fallback, and last a text built from the status.
        QTest::newRow("known code wins over detail")
            << QByteArray(R"({"error_code":"SERVICE_BUSY","detail":"queue full"})") << 503 << QString()
            << QString::fromUtf8("服务繁忙，请稍后再试");
        QTest::newRow("unknown code gives detail")
            << QByteArray(R"({"error_code":"NEW_CODE","detail":"queue full"})") << 400 << QString()
            << QStringLiteral("queue full");
        // The lower case code does not match QUOTA_EXCEEDED, so the reply is handled like one with
        // an unknown code and detail is shown.
        QTest::newRow("code compared exactly")
            << QByteArray(R"({"error_code":"quota_exceeded","detail":"d"})") << 429 << QString() << QStringLiteral("d");
        QTest::newRow("error string") << QByteArray(R"({"error":"bad"})") << 400 << QString() << QStringLiteral("bad");
        // An error key that holds an object ends the search with an empty result. Both the message
        // "x" and the fallback "fb" are present to prove that neither is used.
        QTest::newRow("error object gives empty") << QByteArray(R"({"error":{"m":1},"message":"x"})") << 400
                                                  << QStringLiteral("fb") << QString();
        QTest::newRow("message") << QByteArray(R"({"message":"m"})") << 400 << QString() << QStringLiteral("m");
        QTest::newRow("fallback") << QByteArray("not json") << 500 << QStringLiteral("fb") << QStringLiteral("fb");
        QTest::newRow("status text") << QByteArray() << 502 << QString()
                                     << QString::fromUtf8("服务器错误: HTTP 502");
    }
    void errorReplyMessages()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, fallback);
        QFETCH(QString, message);
        QCOMPARE(SkarboAIService::parseErrorMessage(body, status, fallback), message);
    }

    // What a failed reply is called: an error status by its code and reason, whatever error
    // the network layer names with it; a reply without one by what broke.
    void failedReplyTexts_data()
    {
        QTest::addColumn<int>("status");
        // The error travels as a plain int, so the enum needs no column type of its own; the test
        // slot casts it back.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, int status, QNetworkReply::NetworkError error, const char *text) {
            QTest::newRow(name) << status << int(error) << QString::fromUtf8(text);
        };
        row("503", 503, QNetworkReply::ServiceUnavailableError, "服务器返回 HTTP 503（服务暂时不可用）");
        // The same UnknownContentError appears with status 200 further down and gives a different
        // text there, so an error status has to be looked at before the network error.
        row("429 named by the status", 429, QNetworkReply::UnknownContentError, "服务器返回 HTTP 429（请求过于频繁）");
        // Codes without a reason of their own fall back to their class: 418 reads as a refused
        // request, 599 as a server failure.
        row("an unlisted 4xx", 418, QNetworkReply::UnknownContentError, "服务器返回 HTTP 418（请求被拒绝）");
        row("an unlisted 5xx", 599, QNetworkReply::UnknownServerError, "服务器返回 HTTP 599（服务器出错）");
        // Status 200 is no error status, so the network error decides the text even though the
        // server had begun to answer.
        row("the transfer time-out", 200, QNetworkReply::OperationCanceledError, "服务器在规定时间内没有响应");
        row("a body that does not inflate", 200, QNetworkReply::UnknownContentError, "无法读取服务器的回复");
        row("a proxy", 0, QNetworkReply::ProxyConnectionRefusedError, "无法通过代理服务器连接");
        row("a redirect to another host", 0, QNetworkReply::InsecureRedirectError, "服务地址重定向到了其他主机，已停止请求");
        // The number in the text is the enum value of UnknownNetworkError, 99.
        row("nothing known", 0, QNetworkReply::UnknownNetworkError, "网络连接失败（错误 99）");
    }
    void failedReplyTexts()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(ReplyErrorText::describe(status, QNetworkReply::NetworkError(error)), text);
    }

    void everyKnownCodeHasItsText()
    {
        // The two rate limit codes share one text on purpose of the table; every other code has
        // its own.
        const QList<QPair<const char *, const char *>> codes = {
            {"BODY_TOO_LARGE", "图片过大，请裁剪或压缩后重试"},
            {"RATE_LIMIT_SECOND", "请求过于频繁，请稍后再试"},
            {"RATE_LIMIT_MINUTE", "请求过于频繁，请稍后再试"},
            {"INVALID_UA", "请使用 Skarbo 客户端访问"},
            {"INVALID_DEVICE_ID", "设备标识无效，请重启应用后重试"},
            {"SERVICE_BUSY", "服务繁忙，请稍后再试"},
            {"IP_DEVICE_LIMIT", "当前网络环境设备数过多，请稍后再试"},
            {"QUOTA_EXCEEDED", "今日免费额度已用完，明日重置"},
            {"DEVICE_NOT_REGISTERED", "设备未注册，正在自动注册..."},
            {"REVERIFY_REQUIRED", "需要重新验证设备，正在自动验证..."},
            {"DEVICE_VERIFY_FAILED", "设备验证失败，请重启应用后重试"},
        };
        for (const auto &code : codes)
            QCOMPARE(SkarboAIService::errorMessageForCode(QString::fromLatin1(code.first)), QString::fromUtf8(code.second));
        // An empty code gives an empty text, not a generic message.
        QVERIFY(SkarboAIService::errorMessageForCode(QString()).isEmpty());
    }

    void blockTranslation_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("translations");
        // The numbers count only lines with visible text. The source is A, a blank line and B, so
        // [2] belongs to the third line and the blank one gets an empty translation.
        QTest::newRow("both blocks") << QStringLiteral("[1] Eins\n[2] Zwei\n") << true
                                     << QStringList{QStringLiteral("Eins"), QString(), QStringLiteral("Zwei")};
        QTest::newRow("only the second; first keeps its text")
            << QStringLiteral("[2] Zwei") << true << QStringList{QStringLiteral("A"), QString(), QStringLiteral("Zwei")};
        // The marker may follow other words, blocks may come in any order, and the space after the
        // marker is optional. Block 2 is first Zwei, then replaced by Drei with its outer spaces
        // trimmed.
        QTest::newRow("words before the marker, later line wins")
            << QStringLiteral("Here: [2] Zwei\n[2]   Drei  \n[1]Eins") << true
            << QStringList{QStringLiteral("Eins"), QString(), QStringLiteral("Drei")};
        // Even on failure the lines are filled with their own source text, so the result can still
        // be shown.
        QTest::newRow("no marker fails") << QStringLiteral("Eins Zwei") << false
                                         << QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")};
    }
    void blockTranslation()
    {
        QFETCH(QString, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, translations);
        QList<OcrTextLine> lines = linesOf({QStringLiteral("A"), QStringLiteral("   "), QStringLiteral("B")});
        QCOMPARE(SkarboAIService::buildBlockText(lines), QStringLiteral("[1] A\n[2] B\n"));
        // The answer is matched to the same lines that buildBlockText numbered, and the
        // translations are written into them in place. Both functions must skip blank lines alike,
        // or translations would land on the wrong line.
        QCOMPARE(SkarboAIService::parseBlockTranslation(answer, lines), ok);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].translatedText, translations[i]);
    }

    void primaryMacAddress_data()
    {
        QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
        QTest::addColumn<QString>("mac");
        // The VMware entry is up, running and has a nonzero address, yet eth0 wins although it
        // comes later in the list.
        QTest::newRow("virtual adapter first, any case")
            << QList<NetworkInterfaceInfo>{iface("lo", "00:00:00:00:00:00", true, true, true),
                                           iface("VMware Network Adapter", "00:50:56:C0:00:01"),
                                           iface("eth0", "52:54:00:12:34:56")}
            << QStringLiteral("52:54:00:12:34:56");
        QTest::newRow("physical first")
            << QList<NetworkInterfaceInfo>{iface("enp3s0", "52:54:00:12:34:56"), iface("docker0", "02:42:AC:11:00:02")}
            << QStringLiteral("52:54:00:12:34:56");
        // The first pass finds nothing: eth0 has an all-zero address, wlan0 is down and vboxnet0
        // is virtual. The second pass ignores the state and takes the first usable address in list
        // order, which is wlan0.
        QTest::newRow("second pass takes the first usable address in any state")
            << QList<NetworkInterfaceInfo>{iface("eth0", "00:00:00:00:00:00"),
                                           iface("wlan0", "AA:BB:CC:DD:EE:01", false, false),
                                           iface("vboxnet0", "0A:00:27:00:00:00")}
            << QStringLiteral("AA:BB:CC:DD:EE:01");
        // Being up is not enough; wlan0 is up but not running, so eth1 is chosen.
        QTest::newRow("down and not running are skipped in the first pass")
            << QList<NetworkInterfaceInfo>{iface("wlan0", "AA:BB:CC:DD:EE:01", true, false),
                                           iface("eth1", "AA:BB:CC:DD:EE:02")}
            << QStringLiteral("AA:BB:CC:DD:EE:02");
        QTest::newRow("nothing usable") << QList<NetworkInterfaceInfo>{iface("eth0", "00:00:00:00:00:00"), iface("x", "")}
                                        << QString();
    }
    void primaryMacAddress()
    {
        QFETCH(QList<NetworkInterfaceInfo>, interfaces);
        QFETCH(QString, mac);
        QCOMPARE(DeviceIdentity::primaryMacAddress(interfaces), mac);
    }

    void deviceIdIsHashOfIdentifiersAndCached()
    {
        // The test keeps its own pointer to the fake, so it can change fields and read the query
        // count after installing it.
        auto fake = std::make_shared<FakeDeviceIdentitySource>();
        fake->unique = QStringLiteral("unique-id");
        DeviceIdentitySource::setInstance(fake);
        // Drops an id that may have been cached from another source, so the next call has to ask
        // the fake.
        DeviceIdentity::resetCachedDeviceId();

        // Missing identifiers keep their separators: four empty fields leave four bars before the
        // unique id. This way a value cannot move into the place of another.
        const QString expectedEmpty = QString::fromLatin1(
            QCryptographicHash::hash("||||unique-id", QCryptographicHash::Sha256).toHex());
        QCOMPARE(DeviceIdentity::deviceId(), expectedEmpty);
        const int queries = fake->queries;
        fake->guid = QStringLiteral("changed");
        // The changed guid has no effect here, because the id comes from the cache.
        QCOMPARE(DeviceIdentity::deviceId(), expectedEmpty);
        QCOMPARE(fake->queries, queries); // the machine is asked only once per process

        fake->processor = QStringLiteral("cpu");
        fake->board = QStringLiteral("board");
        fake->interfaces = {iface("eth0", "52:54:00:12:34:56")};
        // computeDeviceId goes past the cache and picks up the new values, which also fixes the
        // field order: guid, MAC address, processor, board, unique id.
        QCOMPARE(DeviceIdentity::computeDeviceId(),
                 QString::fromLatin1(QCryptographicHash::hash("changed|52:54:00:12:34:56|cpu|board|unique-id",
                                                              QCryptographicHash::Sha256)
                                         .toHex()));
        DeviceIdentitySource::setInstance(nullptr);
        // Without this the id made from the fake would stay cached for later callers.
        DeviceIdentity::resetCachedDeviceId();
    }

    void registrationPayloadIsSigned()
    {
        qputenv("SKARBO_AI_SIGNING_KEY", "0123456789abcdef0123456789abcdefXYZ"); // longer than 28 bytes
        auto fake = std::make_shared<FakeDeviceIdentitySource>();
        fake->guid = QStringLiteral("g");
        fake->interfaces = {iface("eth0", "52:54:00:12:34:56")};
        DeviceIdentitySource::setInstance(fake);
        DeviceIdentity::resetCachedDeviceId();

        // The key is cut to its first 28 bytes: sixteen for 0 to f, then twelve more ending in ab.
        QCOMPARE(DeviceIdentity::signingKey(), QByteArray("0123456789abcdef0123456789ab"));
        // The two calls differ only by one second, so any difference between the bodies comes from
        // the timestamp.
        const QJsonObject first = DeviceIdentity::registrationPayload(1700000000);
        const QJsonObject second = DeviceIdentity::registrationPayload(1700000001);
        for (const QJsonObject &body : {first, second}) {
            // The payload is kept in its base64 form, since the signature is computed over that
            // text and not over the decoded JSON.
            const QByteArray payload = body.value(QStringLiteral("payload")).toString().toLatin1();
            const QJsonObject description = QJsonDocument::fromJson(QByteArray::fromBase64(payload)).object();
            // The time is sent twice, inside the signed payload and beside it, and both must
            // agree.
            QCOMPARE(description.value(QStringLiteral("ts")).toInteger(), body.value(QStringLiteral("timestamp")).toInteger());
            QCOMPARE(description.value(QStringLiteral("mg")).toString(), QStringLiteral("g"));
            QCOMPARE(description.value(QStringLiteral("ma")).toString(), QStringLiteral("52:54:00:12:34:56"));
            QCOMPARE(description.value(QStringLiteral("device_id")).toString(), DeviceIdentity::deviceId());
            // These fields are not set on the fake here, so only the presence of their keys is
            // checked.
            for (const char *key : {"ci", "mb", "mu"})
                QVERIFY(description.contains(QLatin1String(key)));
            // The signature is the HMAC-SHA256 in hex, keyed with the shortened key; using the
            // full environment value would give another result.
            QCOMPARE(body.value(QStringLiteral("signature")).toString().toLatin1(),
                     QMessageAuthenticationCode::hash(payload, "0123456789abcdef0123456789ab", QCryptographicHash::Sha256)
                         .toHex());
        }
        QVERIFY(first.value(QStringLiteral("payload")) != second.value(QStringLiteral("payload")));
        QVERIFY(first.value(QStringLiteral("signature")) != second.value(QStringLiteral("signature")));
        DeviceIdentitySource::setInstance(nullptr);
        // The variable belongs to the process, so it is removed before other code can read it.
        qunsetenv("SKARBO_AI_SIGNING_KEY");
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
SKARBO_TEST_MAIN(TestAiParsing)
#include "test_ai_parsing.moc"
