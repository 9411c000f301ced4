/*
 * Builds the two POST requests of a Baidu recognition, encodes the image for the second, and turns
 * replies and errors into results or texts. A caller sends tokenRequest(), passes the reply to
 * readTokenReply(), then posts formBody() with recognitionRequest(). The functions share no state.
 * Because keys and token sit in the query of the request address, texts about a request should go
 * through addressForLog() or networkErrorText().
 */
#include "ai/BaiduRequest.h"

#include "ai/CredentialRedirect.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace BaiduRequest {

// Keeps a query that the address already has: with "x=1" present, an item k of value "a&b" gives
// "x=1&k=a%26b".
QUrl withQuery(const QString &address, const QList<QPair<QString, QString>> &items)
{
    QUrl url(address);
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const auto &item : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    // The text is fully encoded by now; StrictMode takes it as it stands, without the tolerant
    // mode's repair of percent signs.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QNetworkRequest tokenRequest(const QString &tokenAddress, const QString &apiKey, const QString &secretKey)
{
    QNetworkRequest request(withQuery(tokenAddress, {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                                                     {QStringLiteral("client_id"), apiKey},
                                                     {QStringLiteral("client_secret"), secretKey}}));
    // What Qt would send anyway for a bodiless POST; named so that it does not warn.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Qt counts this as time without any transfer, not as total duration. On expiry it aborts the
    // reply, which then reports a cancelled operation.
    request.setTransferTimeout(kTokenTimeoutMs);
    CredentialRedirect::keepWithinOrigin(request);
    return request;
}

QNetworkRequest recognitionRequest(const QString &address, const QString &accessToken)
{
    QNetworkRequest request(withQuery(address, {{QStringLiteral("access_token"), accessToken}}));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kRecognitionTimeoutMs);
    CredentialRedirect::keepWithinOrigin(request);
    return request;
}

// Callers test `error` first. An empty or malformed body gives no JSON object and ends as a format
// error. An "error" member wins over an "access_token" in the same reply.
TokenResult readTokenReply(const QByteArray &body)
{
    TokenResult result;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        result.error = QStringLiteral("获取 Access Token 失败：响应格式错误");
        return result;
    }
    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("error"))) {
        result.error = QStringLiteral("获取 Access Token 失败：%1")
                           .arg(object.value(QStringLiteral("error_description")).toString());
    } else if (object.contains(QStringLiteral("access_token"))) {
        result.accessToken = object.value(QStringLiteral("access_token")).toString();
    } else {
        result.error = QStringLiteral("获取 Access Token 失败：未返回 token");
    }
    return result;
}

QByteArray encodeImage(const QPixmap &image, bool *tooLarge)
{
    *tooLarge = false;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPEG", 95))
        return QByteArray();
    // The limit applies to the JPEG before Base64, which adds a third: exactly 4194304 bytes still
    // pass and become 5592408 characters.
    if (jpeg.size() > kMaxJpegBytes) {
        *tooLarge = true;
        return QByteArray();
    }
    return jpeg.toBase64();
}

QByteArray formBody(const QByteArray &base64, const char *rest)
{
    // In a form body a bare "+" would be read as a space, so Base64's "+", "/" and "=" must be
    // encoded: "ab+/" becomes "ab%2B%2F". `rest` goes in as it is and has to be encoded already.
    return "image=" + QUrl::toPercentEncoding(QString::fromLatin1(base64)) + rest;
}

QString addressForLog(const QUrl &url)
{
    // A user name or password written into the address is dropped along with the query.
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

QString networkErrorText(QNetworkReply *reply)
{
    if (CredentialRedirect::wasRefused(reply->error()))
        return CredentialRedirect::refusedMessage();
    QString text = reply->errorString();
    const QUrl url = reply->request().url();
    const QString plain = addressForLog(url);
    // Qt may quote the address in any of these spellings, so each is tried. Whole addresses go
    // first; cutting the query earlier would keep them from matching.
    for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        text.replace(form, plain);
    // Whatever form Qt chose, no query value survives.
    if (!url.query().isEmpty()) {
        for (const QString &form : {url.query(QUrl::FullyEncoded), url.query(QUrl::PrettyDecoded),
                                    url.query(QUrl::FullyDecoded)})
            text.replace(form, QString());
    }
    return text;
}

} // namespace BaiduRequest
