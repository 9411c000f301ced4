#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QPixmap>
#include <QString>
#include <QUrl>

class QNetworkReply;

// What the two Baidu OCR clients share: the token exchange's address and reading of its
// reply, the upload of the image as a form field, and error texts that never carry the
// keys or the token (they travel as query values, so every text drops the query).
namespace BaiduRequest {

constexpr qint64 kMaxJpegBytes = 4194304;
constexpr int kTokenTimeoutMs = 30000;
constexpr int kRecognitionTimeoutMs = 60000;

// `address` with the query items appended, each value percent-encoded so that a "&", "#"
// or "+" in a key stays inside its value.
QUrl withQuery(const QString &address, const QList<QPair<QString, QString>> &items);
QNetworkRequest tokenRequest(const QString &tokenAddress, const QString &apiKey, const QString &secretKey);
QNetworkRequest recognitionRequest(const QString &address, const QString &accessToken);

// The token reply's outcome: the token, or the user's failure text.
struct TokenResult
{
    QString accessToken;
    QString error;
};
TokenResult readTokenReply(const QByteArray &body);

// The image as JPEG at quality 95, Base64; empty when the image can't be encoded or its
// JPEG exceeds the size limit (then *tooLarge is set).
QByteArray encodeImage(const QPixmap &image, bool *tooLarge);
// "image=<Base64, every byte but letters, digits and -._~ percent-encoded>" + rest.
QByteArray formBody(const QByteArray &base64, const char *rest);

// The address without its query, for log lines.
QString addressForLog(const QUrl &url);
// Qt's error text of the reply with every form of its address replaced by the address
// without its query; for a redirect to another origin, the refusal's own message.
QString networkErrorText(QNetworkReply *reply);

} // namespace BaiduRequest
