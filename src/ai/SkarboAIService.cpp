/*
 * Builds the requests to the AI service, ends or cancels the one in flight, and turns status
 * codes, error bodies and quota headers into signals and user messages. An operation enters
 * through beginOperation, which cancels its predecessor and raises the request id; its reply stays
 * in m_currentReply until it is taken, cancelled or failed, and signals of a reply that is no
 * longer current are ignored. The health probe and the device registration run beside this on
 * replies of their own and do not occupy that slot. A 401 that asks for verification leads back
 * into registerDevice.
 */
#include "ai/SkarboAIService.h"

#include "ai/CredentialRedirect.h"
#include "ai/DeviceIdentity.h"
#include "ai/ReplyCancel.h"
#include "ai/ReplyErrorText.h"
#include "ai/StreamReading.h"
#include "config/AIServiceConfig.h"

#include <QDate>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#ifndef SKARBO_VERSION
// Used when the build defines no version. A value from the build must be a quoted string literal
// too, because buildRequest joins it to "Skarbo/" at compile time.
#define SKARBO_VERSION "1.13.10"
#endif

namespace {

// Marks a registration reply whose transport failure was already reported, so that its
// finished handler does not report the same failure a second time.
const char *const kFailureReported = "skarboFailureReported";

QString errorName(QNetworkReply::NetworkError error)
{
    // valueToKey gives null for a value the enum does not name; the number is logged then.
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

// Gives 0 when no HTTP status line arrived, since the attribute is then an invalid QVariant; a
// comparison with 200 therefore fails for a broken connection as well.
int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A failure of the connection or of reading the reply (no usable HTTP reply), as opposed to
// an HTTP error status, whose body the finished handler turns into the service's message.
bool isTransportFailure(QNetworkReply *reply, QNetworkReply::NetworkError error)
{
    return ReplyErrorText::isBrokenReply(reply, error);
}

// Text that is no JSON, or JSON whose top level is an array, gives an empty object. Lookups in it
// read as empty strings or their defaults, so the callers need no parse check of their own.
QJsonObject parseObject(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

SkarboAIService *SkarboAIService::instance()
{
    // Built on the first call and destroyed at program exit; the constructor is private, so other
    // classes get the service through here.
    static SkarboAIService service;
    return &service;
}

// The base address is read once, here. The network manager is a child of the service and goes with
// it.
SkarboAIService::SkarboAIService()
    : m_baseUrl(configuredBaseUrl())
    , m_networkManager(new QNetworkAccessManager(this))
{
    // A queued connection has to copy the signal's arguments, which Qt can do only for registered
    // types.
    qRegisterMetaType<QuotaInfo>("QuotaInfo");
    qRegisterMetaType<OcrTextLine>("OcrTextLine");
    qRegisterMetaType<QList<OcrTextLine>>("QList<OcrTextLine>");
}

// abort() emits its signals at once, so the reply is disconnected first; otherwise the slots would
// run on an object that is being destroyed. The reply itself belongs to the network manager and is
// deleted with it.
SkarboAIService::~SkarboAIService()
{
    if (m_currentReply) {
        m_currentReply->disconnect(this);
        m_currentReply->abort();
    }
}

QString SkarboAIService::configuredBaseUrl()
{
    return AIServiceConfig::skarboServiceAddress();
}

// Plain concatenation: `path` must start with a slash and the base must not end with one. A base
// ending in "/ai" with "/health" gives ".../ai/health".
QUrl SkarboAIService::endpoint(const QString &path) const
{
    return QUrl(m_baseUrl + path);
}

// Shared by the recognition posts, the health probe and the registration, so a header added here
// goes out with each of them.
QNetworkRequest SkarboAIService::buildRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Keeps Qt from negotiating HTTP/2 for this request, whatever the default of the Qt release in
    // use.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("User-Agent", QByteArrayLiteral("Skarbo/" SKARBO_VERSION));
    request.setRawHeader("X-Device-ID", DeviceIdentity::deviceId().toUtf8());
    CredentialRedirect::keepWithinOrigin(request);
    return request;
}

// Also resets the type and the stream state when nothing is in flight, so the next operation does
// not begin with text left over from the last one.
void SkarboAIService::cancelRequest()
{
    // The id still names the abandoned operation here, because beginOperation raises it only after
    // this call.
    if (cancelReply(m_currentReply, this))
        emit requestAborted(m_requestId);
    m_requestType = None;
    m_streamBuffer.clear();
    m_plainStreamText.clear();
    m_streamHadEvent = false;
    m_fullResponse.clear();
}

// The order matters: cancel, then raise the id, then announce. Starting an operation while number
// 7 is in flight emits requestAborted(7), and currentRequestId() is already 8 when progressUpdate
// arrives. The caller posts the request afterwards.
void SkarboAIService::beginOperation(RequestType type, const QString &progressText)
{
    cancelRequest();
    ++m_requestId;
    m_requestType = type;
    emit progressUpdate(progressText);
}

// A null receiver and a null method cut every connection of the named signal, lambdas and other
// callers' connections included, so whoever still wants results must connect again. The list is
// kept by hand: a signal missing from it, such as requestAborted, keeps its receivers.
void SkarboAIService::disconnectResultSignals()
{
    disconnect(this, &SkarboAIService::ocrCompleted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::ocrTextCompleted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::tableExtractCompleted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::formulaExtractCompleted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::ocrFailed, nullptr, nullptr);
    disconnect(this, &SkarboAIService::ocrQuotaExceeded, nullptr, nullptr);
    disconnect(this, &SkarboAIService::streamChunkReceived, nullptr, nullptr);
    disconnect(this, &SkarboAIService::llmCompleted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::llmFailed, nullptr, nullptr);
    disconnect(this, &SkarboAIService::progressUpdate, nullptr, nullptr);
    disconnect(this, &SkarboAIService::quotaUpdated, nullptr, nullptr);
    disconnect(this, &SkarboAIService::quotaExhausted, nullptr, nullptr);
    disconnect(this, &SkarboAIService::blockTranslationFinished, nullptr, nullptr);
    disconnect(this, &SkarboAIService::blockTranslationFailed, nullptr, nullptr);
}

// Gives false, with `out` untouched, when no reply is current or the signal came from a different
// one, such as a late "finished" of a superseded request; the calling slot must then return
// without reporting anything. A direct call has no sender and is accepted.
bool SkarboAIService::takeFinishedReply(FinishedReply &out)
{
    QNetworkReply *reply = m_currentReply;
    if (!reply || (sender() && sender() != reply))
        return false;
    out.status = httpStatus(reply);
    out.error = reply->error();
    // An error reply's body was read while it came (its start kept); the rest is still unread.
    out.body = m_streamBuffer.errorBody() + replyBody(reply);
    out.quotaService = QString::fromUtf8(reply->rawHeader("X-Quota-Service"));
    updateQuotaFromHeaders(reply);
    // Released before the caller emits its result, so isBusy() is already false there and a
    // receiver may start the next operation from its slot.
    m_currentReply = nullptr;
    // Deletion waits for the event loop because this runs inside the reply's own signal.
    reply->deleteLater();
    return true;
}

// Two counts are kept apart: "X-Quota-Remaining" decides about the single service, while the total
// goes into m_quotaInfo and decides about the whole quota. With remaining 0, total 12 and service
// "ocr", the stored value is 12 and serviceQuotaExhausted("ocr") is emitted, but quotaExhausted is
// not. A reply without the remaining header changes nothing and emits nothing.
void SkarboAIService::updateQuotaFromHeaders(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString remainingText = QString::fromUtf8(reply->rawHeader("X-Quota-Remaining"));
    const QString limitText = QString::fromUtf8(reply->rawHeader("X-Quota-Limit"));
    const QString serviceText = QString::fromUtf8(reply->rawHeader("X-Quota-Service"));
    const QString totalText = QString::fromUtf8(reply->rawHeader("X-Quota-Total-Remaining"));
    if (remainingText.isEmpty())
        return;
    const int remaining = remainingText.trimmed().toInt();
    // A reply without a limit keeps the last known one; without a total, the service's own count
    // stands in for it.
    const int limit = limitText.isEmpty() ? m_quotaInfo.limit : limitText.trimmed().toInt();
    const int total = totalText.isEmpty() ? remaining : totalText.trimmed().toInt();
    m_quotaInfo.remaining = total;
    m_quotaInfo.limit = limit;
    m_quotaInfo.valid = true;
    if (!serviceText.isEmpty()) {
        m_quotaInfo.service = serviceText;
        if (remaining <= 0)
            emit serviceQuotaExhausted(serviceText);
    }
    emit quotaUpdated(m_quotaInfo);
    if (m_quotaInfo.remaining <= 0)
        emit quotaExhausted();
}

QString SkarboAIService::errorMessageForCode(const QString &code)
{
    if (code == QLatin1String("BODY_TOO_LARGE"))
        return tr("图片过大，请裁剪或压缩后重试");
    if (code == QLatin1String("RATE_LIMIT_SECOND") || code == QLatin1String("RATE_LIMIT_MINUTE"))
        return tr("请求过于频繁，请稍后再试");
    if (code == QLatin1String("INVALID_UA"))
        return tr("请使用 Skarbo 客户端访问");
    if (code == QLatin1String("INVALID_DEVICE_ID"))
        return tr("设备标识无效，请重启应用后重试");
    if (code == QLatin1String("SERVICE_BUSY"))
        return tr("服务繁忙，请稍后再试");
    if (code == QLatin1String("IP_DEVICE_LIMIT"))
        return tr("当前网络环境设备数过多，请稍后再试");
    if (code == QLatin1String("QUOTA_EXCEEDED"))
        return tr("今日免费额度已用完，明日重置");
    if (code == QLatin1String("DEVICE_NOT_REGISTERED"))
        return tr("设备未注册，正在自动注册...");
    if (code == QLatin1String("REVERIFY_REQUIRED"))
        return tr("需要重新验证设备，正在自动验证...");
    if (code == QLatin1String("DEVICE_VERIFY_FAILED"))
        return tr("设备验证失败，请重启应用后重试");
    return QString();
}

// A known code wins over the server's own words: "SERVICE_BUSY" together with a "detail" gives the
// busy text, while an unknown code lets the "detail" through. A body that is no JSON object passes
// all the lookups, so a 502 with an HTML page and no fallback ends as "服务器错误: HTTP 502".
QString SkarboAIService::parseErrorMessage(const QByteArray &body, int statusCode, const QString &fallback)
{
    const QJsonObject object = parseObject(body);
    const QString code = object.value(QStringLiteral("error_code")).toString();
    if (!code.isEmpty()) {
        const QString message = errorMessageForCode(code);
        if (!message.isEmpty())
            return message;
    }
    const QString detail = object.value(QStringLiteral("detail")).toString();
    if (!detail.isEmpty())
        return detail;
    if (object.contains(QStringLiteral("error")))
        return object.value(QStringLiteral("error")).toString();
    if (object.contains(QStringLiteral("message")))
        return object.value(QStringLiteral("message")).toString();
    if (!fallback.isEmpty())
        return fallback;
    return tr("服务器错误: HTTP %1").arg(statusCode);
}

// True means that registerDevice was called, not that a registration began, since that call may
// still skip. The refused request is not sent again from here. A 401 with another code, such as
// "INVALID_DEVICE_ID", gives false.
bool SkarboAIService::handleDeviceAuthError(const QByteArray &body, int statusCode)
{
    if (statusCode != 401)
        return false;
    const QString code = parseObject(body).value(QStringLiteral("error_code")).toString();
    if (code == QLatin1String("REVERIFY_REQUIRED") || code == QLatin1String("DEVICE_NOT_REGISTERED")) {
        registerDevice();
        return true;
    }
    return false;
}

QString SkarboAIService::transportErrorMessage(QNetworkReply::NetworkError error)
{
    // Checked before the switch so that a refused redirect gets its own message and not one of the
    // general texts.
    if (CredentialRedirect::wasRefused(error))
        return CredentialRedirect::refusedMessage();
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("无法连接到 Skarbo AI 服务，请检查服务是否运行");
    case QNetworkReply::HostNotFoundError:
        return tr("找不到服务器地址");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out aborts the reply
        return tr("请求超时");
    case QNetworkReply::RemoteHostClosedError:
        return tr("服务器关闭了连接，请稍后再试");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("SSL 连接失败，请检查网络环境");
    default:
        break;
    }
    // Only a reply without an error status gets here: its data could not be read (a body
    // that does not inflate, or inflates far beyond its size; a broken chunk).
    if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::ProtocolFailure)
        return tr("无法读取服务器的回复，请稍后再试");
    // Reached by errors that neither the switch nor the content and protocol range (201 to 399 in
    // Qt's numbering) covers; UnknownNetworkError, for instance, shows as 99.
    return tr("网络错误: %1").arg(int(error));
}

// Qt emits errorOccurred before finished. An HTTP error status is left to the finished slot, which
// has the whole body to read a message from; a broken reply is reported here and ends here. Errors
// of a reply that is no longer current are dropped.
void SkarboAIService::onNetworkError(QNetworkReply::NetworkError error)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_currentReply)
        return;
    qWarning().noquote() << "[SkarboAIService] Network error:" << errorName(error);
    if (!isTransportFailure(reply, error)) {
        qInfo().noquote() << "[SkarboAIService] HTTP error response, will be handled in finished signal";
        return;
    }
    // Our own aborts are disconnected first; a cancellation seen here is the transfer time-out,
    // which only the recognition requests have.
    if (error == QNetworkReply::OperationCanceledError && m_requestType != Ocr && m_requestType != Table &&
        m_requestType != Formula)
        return;
    // Nothing more of the reply comes; the network library may even leave it running (a body
    // that failed to inflate), so the request ends here.
    failCurrentRequest(transportErrorMessage(error));
}

// A service without an entry gives an empty string, which equals no date, so the answer is false.
// The day is the local one and changes at local midnight.
bool SkarboAIService::wasQuotaNoticeShownToday(const QString &service) const
{
    return m_quotaNoticeDates.value(service) == QDate::currentDate().toString(Qt::ISODate);
}

void SkarboAIService::markQuotaNoticeShownToday(const QString &service)
{
    // insert replaces the older date, so the map holds one entry per service.
    m_quotaNoticeDates.insert(service, QDate::currentDate().toString(Qt::ISODate));
}

void SkarboAIService::warmupConnection()
{
    if (m_baseUrl.isEmpty())
        return;
    // The probe is not stored in m_currentReply: it neither cancels a running operation nor makes
    // isBusy() true.
    QNetworkReply *reply = m_networkManager->head(buildRequest(endpoint(QStringLiteral("/health"))));
    connect(reply, &QNetworkReply::errorOccurred, this, [reply](QNetworkReply::NetworkError error) {
        if (isTransportFailure(reply, error))
            qWarning().noquote() << "[SkarboAIService] Warmup request error (non-critical):" << errorName(error);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const int status = httpStatus(reply);
        reply->deleteLater();
        // A 405 only says that HEAD is not allowed on this path, which still proves that the
        // service answers. Without a connection the status is 0 and no registration starts.
        if (status == 200 || status == 405)
            registerDevice();
    });
}

// A registration ends in one of three handlers: broken reply, too long a reply, or finished.
// Whichever comes first clears the flag and emits the one result signal; the property on the reply
// and the disconnects keep the others quiet.
void SkarboAIService::registerDevice()
{
    if (m_baseUrl.isEmpty())
        return;
    // A registration signed with no key proves nothing to the service.
    if (DeviceIdentity::signingKey().isEmpty()) {
        qWarning().noquote() << "[SkarboAIService] No device signing key in this build, device registration skipped";
        return;
    }
    if (m_registrationInProgress) {
        qInfo().noquote() << "[SkarboAIService] Device registration already in progress, skipping";
        return;
    }
    // Blocks further calls until a handler clears it. A new way for the reply to end must clear it
    // too, or no later registration could start.
    m_registrationInProgress = true;
    qInfo().noquote() << "[SkarboAIService] Starting device registration/verification...";
    const QByteArray body = QJsonDocument(DeviceIdentity::registrationPayload()).toJson(QJsonDocument::Indented);
    QNetworkReply *reply =
        m_networkManager->post(buildRequest(endpoint(QStringLiteral("/device/register"))), body);
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError error) {
        if (!isTransportFailure(reply, error))
            return;
        reply->setProperty(kFailureReported, true);
        // Cleared before the signal goes out, so a receiver may call registerDevice again from its
        // slot.
        m_registrationInProgress = false;
        qWarning().noquote() << "[SkarboAIService] Device registration network error (non-critical):"
                             << errorName(error);
        // Nothing more of it comes, and a reply whose data could not be read would stay open:
        // it ends in the next turn (not inside its own signal).
        reply->disconnect(this);
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        // Posted after the queued abort and therefore carried out after it.
        reply->deleteLater();
        emit deviceRegistrationFailed(tr("网络错误，设备验证将稍后重试"));
    });
    // A registration answer is a small object; a reply far longer is no answer.
    collectReplyBody(reply, this, [this, reply] {
        if (reply->property(kFailureReported).toBool())
            return;
        reply->setProperty(kFailureReported, true);
        m_registrationInProgress = false;
        qWarning().noquote() << "[SkarboAIService] Device registration reply abandoned:"
                             << StreamLineBuffer::replyTooLongMessage();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        emit deviceRegistrationFailed(tr("设备验证失败"));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->property(kFailureReported).toBool())
            return;
        m_registrationInProgress = false;
        // Replies with an HTTP error status arrive here as well, since the error handler above
        // passes over them.
        const int status = httpStatus(reply);
        const QJsonObject object = parseObject(replyBody(reply));
        if (status == 200) {
            // An answer without "is_new" counts as a new registration.
            const bool isNew = object.value(QStringLiteral("is_new")).toBool(true);
            const QString message = object.value(QStringLiteral("message")).toString();
            qInfo().noquote() << "[SkarboAIService]"
                              << (isNew ? "Device registered:" : "Device re-verified:") << message;
            emit deviceRegistered(isNew);
            return;
        }
        // The receiver gets the service's "detail" or a general text; the error code goes only to
        // the log.
        QString detail = object.value(QStringLiteral("detail")).toString();
        if (detail.isEmpty())
            detail = tr("设备验证失败");
        const QString code = object.value(QStringLiteral("error_code")).toString();
        qWarning().noquote() << "[SkarboAIService] Device registration failed:" << status << detail << code;
        emit deviceRegistrationFailed(detail);
    });
}
