/*
 * Sends a prompt to a configured chat service and turns the streamed reply into progress, chunk,
 * finished and error signals. translate and analyzeContent check their input, abandon the running
 * request, build a prompt and pass through the service choice to sendChatRequest, which resets the
 * per-request state and posts. Arriving bytes are cut into lines by m_lineBuffer, handleStreamLine
 * adds their text to m_accumulated, and onReplyFinished delivers the whole. m_currentReply marks
 * the request in flight, m_streaming says whether its lines still count, and m_errorReported keeps
 * a failure from being reported twice.
 */
#include "ai/TranslatorService.h"

#include "ai/CredentialRedirect.h"
#include "ai/KeyringWait.h"
#include "ai/ReplyCancel.h"
#include "ai/ReplyErrorText.h"
#include "ai/StreamReading.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Qt restarts this limit whenever bytes move, so it bounds the silence on the connection and not
// the length of an answer: a stream may run far longer than ten seconds.
constexpr int kTransferTimeoutMs = 10000;

QJsonObject messageObject(const QString &role, const QString &content)
{
    QJsonObject message;
    message.insert(QStringLiteral("role"), role);
    message.insert(QStringLiteral("content"), content);
    return message;
}

// No usable service: when an enabled one lacks only its key and the saved keys are not open,
// that is what the user hears.
QString noServiceText(const QString &usual)
{
    const QList<LLMServiceConfig> services = AIServiceConfig::instance()->llmServices();
    // A service without a base address is not counted, because its key alone would not make it
    // usable.
    const bool keyless = std::any_of(services.cbegin(), services.cend(), [](const LLMServiceConfig &service) {
        return service.enabled && service.apiKey.isEmpty() && !service.baseUrl.isEmpty();
    });
    const QString why = keyless ? KeyringWait::keysUnavailableText() : QString();
    return why.isEmpty() ? usual : why;
}

} // namespace

TranslatorService *TranslatorService::instance()
{
    // Built on the first call and destroyed at program exit; the language makes this
    // initialisation run once even when threads race for it.
    static TranslatorService service;
    return &service;
}

TranslatorService::TranslatorService()
    : m_networkManager(new QNetworkAccessManager(this))
{
    // Once a host has announced strict transport security, later plain http requests to it are
    // sent over https.
    m_networkManager->setStrictTransportSecurityEnabled(true);
    qInfo().noquote() << "[TranslatorService] Singleton created with connection pooling";
}

TranslatorService::~TranslatorService()
{
    // abort() emits the reply's signals at once. Disconnecting first keeps them from running slots
    // on an object that is already being destroyed.
    if (m_currentReply) {
        m_currentReply->disconnect(this);
        m_currentReply->abort();
    }
}

// Looks at the configuration as it is loaded now, without a reload. It is a first check before a
// running request is given up; callTranslationAPI and callAnalysisAPI test the chosen service
// again.
bool TranslatorService::hasAvailableService()
{
    const QList<LLMServiceConfig> services = AIServiceConfig::instance()->llmServices();
    for (const LLMServiceConfig &service : services) {
        if (service.enabled && !service.apiKey.isEmpty() && !service.baseUrl.isEmpty()) {
            qInfo().noquote() << "[TranslatorService] Found available service:" << service.name;
            return true;
        }
    }
    qInfo().noquote() << "[TranslatorService] No available LLM service found";
    return false;
}

void TranslatorService::disconnectResultSignals()
{
    disconnect(this, &TranslatorService::translationProgress, nullptr, nullptr);
    disconnect(this, &TranslatorService::translationChunkReceived, nullptr, nullptr);
    disconnect(this, &TranslatorService::translationFinished, nullptr, nullptr);
    disconnect(this, &TranslatorService::translationError, nullptr, nullptr);
}

void TranslatorService::cancelCurrentRequest()
{
    // The id is still that of the abandoned request, since sendChatRequest raises the counter only
    // when the next one is posted.
    if (cancelReply(m_currentReply, this))
        emit requestAborted(m_requestId);
    m_streaming = false;
    m_accumulated.clear();
}

// Blank text and a missing service are reported before cancelCurrentRequest, so a refused call
// leaves a request that is already running alone. The text itself is sent untrimmed; trimming
// serves only the test for blank input.
void TranslatorService::translate(const QString &text, const QString &targetLanguage, const QString &, int)
{
    m_timer.restart();
    qInfo().noquote() << "[TranslatorService] Translate, text length:" << text.size()
                      << "target:" << (targetLanguage.isEmpty() ? QStringLiteral("默认") : targetLanguage);
    if (text.trimmed().isEmpty()) {
        emit translationError(tr("翻译文本不能为空"));
        return;
    }
    if (!hasAvailableService()) {
        emit translationError(noServiceText(tr("没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务")));
        return;
    }
    // Kept because translationFinished hands the source text back together with the answer.
    m_currentText = text;
    cancelCurrentRequest();
    emit translationProgress(tr("正在生成翻译请求..."));
    callTranslationAPI(buildTranslationPrompt(text, targetLanguage));
}

// Takes the same path as translate and answers through the same signals, so translationFinished
// and translationError end an analysis too. The two differ in the prompt, the system message and
// the wording of the status texts.
void TranslatorService::analyzeContent(const QString &text)
{
    m_timer.restart();
    qInfo().noquote() << "[TranslatorService] Analyze, text length:" << text.size();
    if (text.trimmed().isEmpty()) {
        emit translationError(tr("分析文本不能为空"));
        return;
    }
    if (!hasAvailableService()) {
        emit translationError(noServiceText(tr("没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务")));
        return;
    }
    m_currentText = text;
    cancelCurrentRequest();
    emit translationProgress(tr("正在生成分析请求..."));
    callAnalysisAPI(buildAnalysisPrompt(text));
}

namespace {
LLMServiceConfig chosenService()
{
    // The reload comes before the choice, so that the service is picked from the refreshed list
    // and not from the one hasAvailableService looked at.
    AIServiceConfig::instance()->reload();
    return AIServiceConfig::instance()->getFirstEnabledLLMService();
}
bool usable(const LLMServiceConfig &service)
{
    return service.enabled && !service.apiKey.isEmpty() && !service.baseUrl.isEmpty();
}
} // namespace

void TranslatorService::callTranslationAPI(const QString &prompt)
{
    const LLMServiceConfig service = chosenService();
    // Needed although translate has already checked: the reload may have changed the list in
    // between, and the picked service must itself have a key and an address before a request is
    // built from it.
    if (!usable(service)) {
        emit translationError(noServiceText(tr("没有可用的翻译服务")));
        return;
    }
    emit translationProgress(tr("正在使用 %1 翻译...").arg(service.name));
    sendChatRequest(prompt, service, QStringLiteral("You are a translator"));
}

void TranslatorService::callAnalysisAPI(const QString &prompt)
{
    const LLMServiceConfig service = chosenService();
    if (!usable(service)) {
        emit translationError(noServiceText(tr("没有可用的AI服务")));
        return;
    }
    emit translationProgress(tr("正在使用 %1 解读...").arg(service.name));
    sendChatRequest(prompt, service, QStringLiteral("You are a helpful assistant that analyzes and explains content"));
}

// Adds a slash only where the base lacks one, so that "v1" and "v1/" both lead to
// "v1/chat/completions". A base that does not begin with "http" is taken to have no scheme and
// gets https; an explicit http is kept.
QString TranslatorService::chatCompletionsUrl(const QString &baseUrl)
{
    QString url = baseUrl;
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    url += QLatin1String("chat/completions");
    if (!url.startsWith(QLatin1String("http")))
        url.prepend(QLatin1String("https://"));
    return url;
}

// Grows with the whole prompt, template included, up to a ceiling: 100 characters allow 2 * 100 +
// 200 = 400 tokens, and from 900 characters on the limit stays at 2000.
int TranslatorService::maxTokensFor(const QString &prompt)
{
    return qMin(2000, 2 * int(prompt.size()) + 200);
}

// Expects a service that has passed usable() and a request slot that cancelCurrentRequest has
// emptied, because m_currentReply is overwritten here without a look at its old value.
void TranslatorService::sendChatRequest(const QString &prompt, const LLMServiceConfig &service,
                                        const QString &systemMessage)
{
    const QString url = chatCompletionsUrl(service.baseUrl);
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(service.apiKey).toUtf8());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setTransferTimeout(kTransferTimeoutMs);
    // The request carries the API key in its header. A redirect refused under this rule comes back
    // as a network error that describeReplyError recognises first.
    CredentialRedirect::keepWithinOrigin(request);

    QJsonObject body;
    body.insert(QStringLiteral("model"), service.model);
    // Asks for the answer in pieces. onReplyFinished also copes with a service that ignores this
    // and sends one complete body.
    body.insert(QStringLiteral("stream"), true);
    body.insert(QStringLiteral("messages"),
                QJsonArray{messageObject(QStringLiteral("system"), systemMessage),
                           messageObject(QStringLiteral("user"), prompt)});
    body.insert(QStringLiteral("temperature"), 0.3);
    body.insert(QStringLiteral("max_tokens"), maxTokensFor(prompt));

    // Whatever the previous request left behind is cleared before the post; an old half line or an
    // old error flag would otherwise be taken for part of the new reply.
    m_accumulated.clear();
    m_streaming = true;
    m_errorReported = false;
    m_sawEvent = false;
    m_nonEventText.clear();
    m_lineBuffer.clear();
    // The progress signals of translate and callTranslationAPI come before this point, so a
    // receiver of those still reads the previous id; the new one is valid once translate returns.
    ++m_requestId;
    // The key stays out of the log: only the service and its address.
    qInfo().noquote() << "[TranslatorService] Sending request to" << service.name << "at" << url;
    m_currentReply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    readStreamReply(m_currentReply, m_currentReply, m_lineBuffer, this, [this] { onStreamDataReceived(); },
                    [this] { failOverflowedReply(); });
    // Connecting after the post loses nothing, as the reply emits from the event loop. For a
    // failed reply errorOccurred comes ahead of finished, so onReplyError sees it first.
    connect(m_currentReply, &QNetworkReply::finished, this, &TranslatorService::onReplyFinished);
    connect(m_currentReply, &QNetworkReply::errorOccurred, this, &TranslatorService::onReplyError);
}

// Takes one line of the stream. A payload like {"choices":[{"delta":{"content":"Hi"}}]} appends
// "Hi" to m_accumulated and emits it as a chunk. Lines are ignored once m_streaming is false,
// which is how an error event silences the rest of the reply.
void TranslatorService::handleStreamLine(const QByteArray &rawLine)
{
    if (!m_streaming)
        return;
    const QByteArray line = rawLine.trimmed();
    // Blank lines separate events, and a line that starts with a colon is a comment in the
    // event-stream format, often sent just to keep the connection open.
    if (line.isEmpty() || line.startsWith(':'))
        return;
    if (!line.startsWith("data: ")) {
        // Kept only until the first event shows that the reply is a stream. The line feed is put
        // back so that a JSON body spread over several lines can be parsed as a whole later.
        if (!m_sawEvent)
            m_nonEventText += rawLine + '\n';
        return;
    }
    m_sawEvent = true;
    const QByteArray payload = line.mid(6);
    // The marker changes no state: the request ends when the reply emits finished.
    if (payload == "[DONE]") {
        qInfo().noquote() << "[Stream] Received [DONE] marker";
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &parseError);
    // An unreadable event is logged and skipped, and the text around it still counts.
    if (parseError.error != QJsonParseError::NoError) {
        qWarning().noquote() << "[Stream] JSON parse error:" << parseError.errorString();
        return;
    }
    if (!doc.isObject())
        return;
    const QJsonObject object = doc.object();
    if (object.contains(QStringLiteral("error"))) {
        const QString message = object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
        qWarning().noquote() << "[Stream] API error:" << message;
        // Both flags are set before the emit. A receiver may start a new request from it, and
        // sendChatRequest then sets them afresh; writing them afterwards would spoil that request.
        m_streaming = false;
        m_errorReported = true;
        emit translationError(tr("API 错误: ") + message);
        return;
    }
    const QJsonArray choices = object.value(QStringLiteral("choices")).toArray();
    if (choices.isEmpty())
        return;
    const QString content = choices.first().toObject().value(QStringLiteral("delta")).toObject()
                                .value(QStringLiteral("content")).toString();
    // Normal for events that carry only a role or a finish reason; they produce no chunk.
    if (content.isEmpty())
        return;
    m_accumulated += content;
    emit translationChunkReceived(content);
}

void TranslatorService::onStreamDataReceived()
{
    // Remembered because handleStreamLine emits signals whose receivers may cancel this request or
    // start another. Comparing it with m_currentReply before each line stops the loop then, so
    // that old lines do not end up in a new answer.
    QNetworkReply *reply = m_currentReply;
    if (!reply || !m_streaming)
        return;
    const auto lines = m_lineBuffer.takeLines();
    for (const QByteArray &line : lines) {
        if (m_currentReply != reply || !m_streaming)
            break;
        handleStreamLine(line);
    }
    if (m_currentReply == reply && !m_streaming) {
        // An error event ended the request and was reported: nothing more of it is read.
        cancelReply(m_currentReply, this);
    }
}

// Runs while data arrives and also from onReplyFinished, when the last bytes overflow the buffer.
// The message is fetched before the buffer is cleared, and the signal comes last, so that a
// receiver finds the state already reset and can start again.
void TranslatorService::failOverflowedReply()
{
    const QString message = m_lineBuffer.overflowMessage();
    qWarning().noquote() << "[TranslatorService] Reply abandoned:" << message;
    // Not cancelCurrentRequest: the request failed, no other one took its place.
    cancelReply(m_currentReply, this);
    m_streaming = false;
    m_accumulated.clear();
    m_lineBuffer.clear();
    m_nonEventText.clear();
    emit translationError(message);
}

void TranslatorService::onReplyError(QNetworkReply::NetworkError error)
{
    // Signals of a reply that is no longer the current one are ignored.
    if (!m_currentReply || sender() != m_currentReply)
        return;
    // This wording goes to the log only; the user's message comes from describeReplyError.
    QString text;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: text = tr("连接被拒绝，请检查网络连接"); break;
    case QNetworkReply::RemoteHostClosedError: text = tr("远程主机关闭连接"); break;
    case QNetworkReply::HostNotFoundError: text = tr("找不到主机，请检查 API 地址"); break;
    case QNetworkReply::TimeoutError: text = tr("请求超时"); break;
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError: text = tr("API 认证失败，请检查 API Key 是否正确"); break;
    default: text = QStringLiteral("网络错误: %1").arg(m_currentReply->errorString()); break;
    }
    qWarning().noquote() << "[TranslatorService]" << text;
    if (!ReplyErrorText::isBrokenReply(m_currentReply, error))
        return; // an error status: its body follows, and its end reports it
    // Nothing more of the reply comes. Its finished, when it follows at once, reports it; a
    // reply whose data could not be read is left running by the network library until the
    // transfer time-out, so it is reported and ended in the next turn.
    const QPointer<QNetworkReply> reply = m_currentReply;
    // If finished arrives first, onReplyFinished has cleared m_currentReply and the comparison
    // fails. The QPointer turns null when the reply is deleted, so a later reply at the same
    // address is not mistaken for it.
    QTimer::singleShot(0, this, [this, reply] {
        if (reply && reply == m_currentReply)
            failBrokenReply();
    });
}

// The caller has made sure that m_currentReply is set. Status and error are read before
// cancelReply gives the reply up, and the body is left out because a broken one could not be
// relied on for a message.
void TranslatorService::failBrokenReply()
{
    const int status = m_currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_currentReply->error();
    const qint64 elapsed = m_timer.isValid() ? m_timer.elapsed() : 0;
    cancelReply(m_currentReply, this);
    m_streaming = false;
    m_accumulated.clear();
    m_lineBuffer.clear();
    m_nonEventText.clear();
    // Reads and resets the flag in one step, so that it does not linger after this request.
    if (std::exchange(m_errorReported, false))
        return; // the stream's error event was the one report of this request
    const QString message = describeReplyError(status, error, QByteArray());
    qWarning().noquote() << "[TranslatorService] ⏱️  Translation failed after" << elapsed << "ms:" << message;
    emit translationError(message);
}

void TranslatorService::onReplyFinished()
{
    QNetworkReply *reply = m_currentReply;
    if (!reply || sender() != reply)
        return;
    const qint64 elapsed = m_timer.isValid() ? m_timer.elapsed() : 0;
    // Cleared before a result signal goes out, so that receivers see isBusy() as false and may
    // start the next request. The reply is released with deleteLater because this slot runs inside
    // its own signal, and it is still read below.
    m_currentReply = nullptr;
    reply->deleteLater();

    if (m_errorReported) {
        // The stream's error event was the one report of this request.
        m_errorReported = false;
        m_streaming = false;
        m_accumulated.clear();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString message =
            describeReplyError(status, reply->error(), m_lineBuffer.errorBody() + reply->readAll());
        qWarning().noquote() << "[TranslatorService] ⏱️  Translation failed after" << elapsed << "ms:" << message;
        m_streaming = false;
        m_accumulated.clear();
        emit translationError(message);
        return;
    }

    // The rest of the stream; the last piece counts as a line even without a line feed.
    m_lineBuffer.append(reply->readAll());
    if (m_lineBuffer.overflowed()) {
        failOverflowedReply();
        return;
    }
    const auto lines = m_lineBuffer.takeLines();
    for (const QByteArray &line : lines)
        handleStreamLine(line);
    handleStreamLine(m_lineBuffer.takeRest());
    if (m_errorReported) {
        m_errorReported = false;
        m_accumulated.clear();
        return;
    }
    // The answer is moved out of m_accumulated before it is delivered, which leaves the member
    // empty for whatever a receiver starts.
    m_streaming = false;
    QString answer;
    answer.swap(m_accumulated);
    if (answer.isEmpty() && !m_sawEvent && !m_nonEventText.trimmed().isEmpty()) {
        // A service that answered with one complete reply instead of a stream.
        QString error;
        // No event and no text arrived, yet the body is not blank, so the collected lines are
        // parsed as one JSON reply.
        answer = parseTranslationResponse(m_nonEventText, &error);
        if (!error.isEmpty()) {
            qWarning().noquote() << "[TranslatorService] ⏱️  Translation failed after" << elapsed << "ms:" << error;
            emit translationError(tr("解析翻译结果失败: ") + error);
            return;
        }
    }
    m_nonEventText.clear();
    // Reached, for example, when a stream held only the [DONE] marker or a complete reply had
    // empty content.
    if (answer.isEmpty()) {
        emit translationError(tr("翻译结果为空，请检查 API 配置"));
        return;
    }
    qInfo().noquote() << "[TranslatorService] ⏱️  Total time:" << elapsed << "ms";
    emit translationFinished(m_currentText, answer);
}

// Walks from the root object to choices[0].message.content and stops with its own text at the
// first part that is missing. Empty content is not an error here: the result is empty, `error` is
// cleared, and onReplyFinished reports the empty answer.
QString TranslatorService::parseTranslationResponse(const QByteArray &body, QString *error)
{
    // Callers may pass null when they do not need the reason.
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QString();
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("JSON 解析错误: %1").arg(parseError.errorString()));
    if (!doc.isObject())
        return fail(tr("响应不是有效的 JSON 对象"));
    const QJsonObject object = doc.object();
    if (object.contains(QStringLiteral("error")))
        return fail(QStringLiteral("API 错误: %1")
                        .arg(object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString()));
    if (!object.contains(QStringLiteral("choices")))
        return fail(tr("响应中没有 choices 字段"));
    const QJsonArray choices = object.value(QStringLiteral("choices")).toArray();
    if (choices.isEmpty())
        return fail(tr("choices 数组为空"));
    const QJsonObject first = choices.first().toObject();
    if (!first.contains(QStringLiteral("message")))
        return fail(tr("choice 中没有 message 字段"));
    if (error)
        error->clear();
    return first.value(QStringLiteral("message")).toObject().value(QStringLiteral("content")).toString().trimmed();
}

// Picks the text in layers: a refused redirect ends the search, then the HTTP status is tried
// along with the network error, and last a short message from the service may replace the choice.
// With 400 and "Invalid API key", the plain HTTP 400 text gives way to the one about the key.
QString TranslatorService::describeReplyError(int status, QNetworkReply::NetworkError error, const QByteArray &body)
{
    if (CredentialRedirect::wasRefused(error))
        return CredentialRedirect::refusedMessage();
    QString serviceMessage;
    // A body that is not JSON yields an empty object, so the lookups below find nothing and the
    // status decides alone.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // Services word errors differently: an object with a message, a bare string, or a top-level
    // "message" or "detail". The first that is not empty is used.
    const QJsonValue errorValue = object.value(QStringLiteral("error"));
    if (errorValue.isObject())
        serviceMessage = errorValue.toObject().value(QStringLiteral("message")).toString();
    else if (errorValue.isString())
        serviceMessage = errorValue.toString();
    if (serviceMessage.isEmpty())
        serviceMessage = object.value(QStringLiteral("message")).toString();
    if (serviceMessage.isEmpty())
        serviceMessage = object.value(QStringLiteral("detail")).toString();

    QString message;
    // The status is 0 when no HTTP answer came, so the status tests fail and the network error
    // decides.
    if (status == 401 || error == QNetworkReply::AuthenticationRequiredError)
        message = tr("API 认证失败，请检查 API Key 是否正确");
    else if (status == 403 || error == QNetworkReply::ContentAccessDenied)
        message = tr("API 访问被拒绝，请检查权限或配额");
    else if (status == 429)
        message = tr("请求过于频繁，请稍后再试");
    else if (status >= 500 && status < 600)
        message = tr("AI 服务暂时不可用，请稍后再试");
    else if (error == QNetworkReply::ConnectionRefusedError)
        message = tr("连接被拒绝，请检查网络或 API 地址");
    else if (error == QNetworkReply::RemoteHostClosedError)
        message = tr("服务器关闭了连接，请稍后再试");
    else if (error == QNetworkReply::HostNotFoundError)
        message = tr("找不到服务器，请检查 API 地址");
    else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        message = tr("请求超时，请检查网络连接"); // the transfer time-out aborts the reply
    else if (error == QNetworkReply::SslHandshakeFailedError)
        message = tr("SSL 连接失败，请检查网络环境");
    else if (ReplyErrorText::isUnreadableReply(status, error))
        message = tr("无法读取服务器的回复，请稍后再试");
    else if (status > 0)
        message = QStringLiteral("服务器返回错误 (HTTP %1)").arg(status);
    else
        message = tr("网络连接失败，请检查网络");

    // The service's own words only pick one of our messages; they are never shown.
    if (!serviceMessage.isEmpty() && serviceMessage.size() < 100) {
        const QString lowered = serviceMessage.toLower();
        // Tested ahead of the quota words, because "Rate limit exceeded" also contains "limit" and
        // "exceeded" and would be reported as a used-up quota.
        if (lowered.contains(QLatin1String("rate limit")))
            message = tr("请求过于频繁，请稍后再试");
        else if (lowered.contains(QLatin1String("quota")) || lowered.contains(QLatin1String("limit")) ||
                 lowered.contains(QLatin1String("exceeded")))
            message = tr("API 配额已用完，请检查账户余额");
        else if (lowered.contains(QLatin1String("invalid")) && lowered.contains(QLatin1String("key")))
            message = tr("API Key 无效，请检查配置");
    }
    return message;
}
