/*
 * Runs one recognition as a chain of two network replies: recognize() posts for a token,
 * onTokenReplyFinished() encodes the stored image and posts it, and onOcrReplyFinished() hands
 * status and body to the subclass. m_currentReply marks the exchange in flight, and the handlers
 * ignore a reply that is not the current one. Failures from the network go through
 * onNetworkError(), which clears that pointer so that the finished signal that follows finds
 * nothing to do.
 */
#include "ai/BaiduServiceBase.h"

#include "ai/BaiduRequest.h"
#include "ai/KeyringWait.h"
#include "ai/ReplyCancel.h"
#include "ai/ReplyErrorText.h"
#include "ai/StreamLineBuffer.h"
#include "ai/StreamReading.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

BaiduServiceBase::BaiduServiceBase(const QString &apiKey, const QString &secretKey, const QString &tokenUrl,
                                   const QString &recognitionUrl, QObject *parent)
    : QObject(parent), m_apiKey(apiKey), m_secretKey(secretKey), m_tokenUrl(tokenUrl),
      m_recognitionUrl(recognitionUrl), m_networkManager(new QNetworkAccessManager(this))
{
}

BaiduServiceBase::~BaiduServiceBase()
{
    if (m_currentReply) {
        // abort() emits its signals at once. Without disconnecting first, they would run the slots
        // and report a failure from an object being destroyed.
        m_currentReply->disconnect(this);
        m_currentReply->abort();
        m_currentReply->deleteLater();
        m_currentReply = nullptr;
    }
}

void BaiduServiceBase::recognize(const QPixmap &image)
{
    if (m_apiKey.isEmpty() || m_secretKey.isEmpty()) {
        // Keys saved but not open (the desktop keyring is locked, or they cannot be decrypted).
        const QString why = KeyringWait::keysUnavailableText();
        // An empty reason means that the keyring is not to blame, so the keys simply count as not
        // configured.
        emit recognitionFailed(why.isEmpty() ? QStringLiteral("百度 OCR 配置不完整") : why);
        return;
    }
    if (m_currentReply) {
        // Its connections stay: the aborted exchange ends in its own failure first.
        QNetworkReply *running = m_currentReply;
        // abort() calls onNetworkError() before it returns, so the flag is set just around it.
        // There it selects the "new recognition started" text in place of a time-out.
        m_restarting = true;
        running->abort();
        m_restarting = false;
        // onNetworkError() normally released the reply already, and a second deleteLater() does no
        // harm. A reply that had finished raises no error on abort(), and is then released here.
        running->deleteLater();
        if (m_currentReply == running)
            m_currentReply = nullptr;
    }
    // Kept until the token arrives, because the image is encoded only then.
    m_image = image;
    emit recognitionProgress(startMessage());
    requestAccessToken();
}

// The slots identify their reply through sender(), so they must be reached by these signal
// connections and not by plain calls.
void BaiduServiceBase::watch(QNetworkReply *reply, void (BaiduServiceBase::*finishedSlot)())
{
    connect(reply, &QNetworkReply::finished, this, finishedSlot);
    connect(reply, &QNetworkReply::errorOccurred, this, &BaiduServiceBase::onNetworkError);
    collectReplyBody(reply, this, [this, reply] {
        // Ignores a call for a reply that has been released or replaced, so an ended exchange
        // reports no second failure.
        if (reply != m_currentReply)
            return;
        const QString message = StreamLineBuffer::replyTooLongMessage();
        qWarning().noquote() << logTag() << "Reply abandoned:" << message;
        cancelReply(m_currentReply, this);
        emit recognitionFailed(message);
    });
    m_currentReply = reply;
}

void BaiduServiceBase::releaseReply()
{
    // Releasing happens inside slots called by the reply itself, so it must not be deleted on the
    // spot. The pointer must not be null here, and whatever is needed from the reply has to be
    // read beforehand.
    m_currentReply->deleteLater();
    m_currentReply = nullptr;
}

void BaiduServiceBase::requestAccessToken()
{
    const QNetworkRequest request = BaiduRequest::tokenRequest(m_tokenUrl, m_apiKey, m_secretKey);
    // The POST has an empty body; the credentials travel in the query of the request.
    watch(m_networkManager->post(request, QByteArray()), &BaiduServiceBase::onTokenReplyFinished);
}

void BaiduServiceBase::onTokenReplyFinished()
{
    // Also reached after a network error, when onNetworkError() has cleared the pointer. Returning
    // here keeps the failure from being reported twice.
    if (!m_currentReply || sender() != m_currentReply) {
        qWarning().noquote() << logTag() << "m_currentReply is null!";
        return;
    }
    const QByteArray body = replyBody(m_currentReply);
    // Released before any signal goes out, so a slot that calls recognize() again finds no
    // exchange to abort.
    releaseReply();
    const BaiduRequest::TokenResult token = BaiduRequest::readTokenReply(body);
    if (!token.error.isEmpty()) {
        emit recognitionFailed(token.error);
        return;
    }
    m_accessToken = token.accessToken;
    announceUpload();
    bool tooLarge = false;
    const QByteArray base64 = BaiduRequest::encodeImage(m_image, &tooLarge);
    // An empty result stands for both failures; the flag tells an oversized image from one that
    // could not be encoded.
    if (base64.isEmpty()) {
        emit recognitionFailed(tooLarge ? tooLargeText() : invalidImageText());
        return;
    }
    requestRecognition(base64);
}

void BaiduServiceBase::requestRecognition(const QByteArray &imageBase64)
{
    announceRecognition();
    const QNetworkRequest request = BaiduRequest::recognitionRequest(m_recognitionUrl, m_accessToken);
    // The temporary from formFields() lives until the end of this statement, long enough for
    // formBody() to copy its text.
    const QByteArray body = BaiduRequest::formBody(imageBase64, formFields());
    watch(m_networkManager->post(request, body), &BaiduServiceBase::onOcrReplyFinished);
}

void BaiduServiceBase::onOcrReplyFinished()
{
    if (!m_currentReply || sender() != m_currentReply)
        return;
    const QByteArray body = replyBody(m_currentReply);
    // Read before the release clears the pointer. A reply without a status gives 0, which the
    // subclass can treat as not 200.
    const int status = m_currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    releaseReply();
    handleRecognitionReply(status, body);
}

// Qt emits errorOccurred before finished, and does so for HTTP statuses from 400 up as well, so
// such replies end here and their body is not parsed.
void BaiduServiceBase::onNetworkError(QNetworkReply::NetworkError error)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!m_currentReply || reply != m_currentReply) {
        qWarning().noquote() << logTag() << "m_currentReply is null in error handler!";
        return;
    }
    // In our own words: the network library's sentence is English and names the address. A
    // cancellation that we did not make is the transfer time-out.
    const QString text = m_restarting ? tr("已开始新的识别，此请求已取消") : ReplyErrorText::describe(reply);
    // The log line takes its error and address from the BaiduRequest helpers, because the raw
    // forms would carry the keys or the token.
    qWarning().noquote() << logTag() << "❌ onNetworkError() called!" << "code:" << int(error)
                         << "HTTP:" << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                         << "error:" << BaiduRequest::networkErrorText(reply)
                         << "url:" << BaiduRequest::addressForLog(reply->request().url());
    // Comes after the last use of the reply's details and before the signal, so that a slot may
    // start a new recognition.
    releaseReply();
    emit recognitionFailed(QStringLiteral("网络错误：%1").arg(text));
}
