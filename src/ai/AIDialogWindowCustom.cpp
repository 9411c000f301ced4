// The AI dialog's calls to the user's own multimodal chat-completions services.
#include "ai/AIDialogWindow.h"

#include "ai/CredentialRedirect.h"
#include "ai/ReplyCancel.h"
#include "ai/ReplyErrorText.h"
#include "ai/StreamReading.h"
#include "ai/TranslatorService.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// Counts the time without any data, not the length of the whole reply: a long answer may run for
// minutes as long as pieces keep coming within 30 seconds of each other.
constexpr int kCustomTransferTimeoutMs = 30000;

// A title and an optional hint, put together by formatFailure. An empty hint leaves out the second
// paragraph.
struct FailureText
{
    QString title;
    QString hint;
};

// The keyword rules shared by error events and failed replies; false when none matched.
bool keywordFailure(const QString &message, FailureText &out)
{
    const QString lowered = message.toLower();
    // Has to come before the quota rule, which matches "limit" alone. "Rate limit exceeded" is
    // reported as a rate limit, "Token limit reached" as a used-up quota. When no rule matches,
    // out is left unchanged.
    if (lowered.contains(QLatin1String("rate")) && lowered.contains(QLatin1String("limit"))) {
        out = {AIDialogWindow::tr("请求速率超限"), AIDialogWindow::tr("请稍后再试")};
        return true;
    }
    if (lowered.contains(QLatin1String("quota")) || lowered.contains(QLatin1String("limit")) ||
        lowered.contains(QLatin1String("exceeded"))) {
        out = {AIDialogWindow::tr("API 配额已用完"), AIDialogWindow::tr("请检查账户余额或升级套餐")};
        return true;
    }
    if (lowered.contains(QLatin1String("invalid")) && lowered.contains(QLatin1String("key"))) {
        out = {AIDialogWindow::tr("API Key 无效"), AIDialogWindow::tr("请检查 API Key 是否正确")};
        return true;
    }
    return false;
}

// The hint is formatted in a string of its own and then added, so a marker such as %1 inside a
// service's message is not filled with the hint.
QString formatFailure(const FailureText &failure)
{
    QString text = QStringLiteral("❌ %1").arg(failure.title);
    if (!failure.hint.isEmpty())
        text += QStringLiteral("\n\n💡 %1").arg(failure.hint);
    return text;
}

} // namespace

// The text for an error event inside a stream. The keyword rules go first, then the words for
// failed authentication, then the service's own message as it stands; an empty message gets the
// general text.
QString AIDialogWindow::streamFailureText(const QString &message)
{
    FailureText failure;
    if (keywordFailure(message, failure))
        return formatFailure(failure);
    const QString lowered = message.toLower();
    if (lowered.contains(QLatin1String("unauthorized")) || lowered.contains(QLatin1String("authentication")))
        return formatFailure({tr("API 认证失败"), tr("请检查 API Key 是否正确")});
    if (!message.isEmpty())
        return formatFailure({message, QString()});
    return formatFailure({tr("API 返回了错误"), tr("请检查配置或稍后再试")});
}

// The text for a reply that ended with an error. The status or network error gives a first title
// and hint, and a message found in the body may then replace them. A refused redirect is settled
// before the body is looked at.
QString AIDialogWindow::replyFailureText(int status, QNetworkReply::NetworkError error, const QByteArray &body)
{
    if (CredentialRedirect::wasRefused(error))
        return formatFailure({CredentialRedirect::refusedMessage(), tr("请检查 Base URL 是否正确")});
    QString serviceMessage;
    // A body that is not a JSON object gives an empty object here, so the look-ups below find
    // nothing and the status decides. They try error.message, message and detail in turn; an error
    // that is a plain string also falls through to the next one.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (object.contains(QStringLiteral("error")))
        serviceMessage = object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    if (serviceMessage.isEmpty())
        serviceMessage = object.value(QStringLiteral("message")).toString();
    if (serviceMessage.isEmpty())
        serviceMessage = object.value(QStringLiteral("detail")).toString();

    FailureText failure;
    // The order runs from specific to general. The status is 0 when no HTTP answer came, so the
    // cases near the end tell an unlisted status such as 418 from a plain connection failure.
    if (status == 401 || error == QNetworkReply::AuthenticationRequiredError)
        failure = {tr("API 认证失败"), tr("请检查 API Key 是否正确")};
    else if (status == 403 || error == QNetworkReply::ContentAccessDenied)
        failure = {tr("API 访问被拒绝"), tr("请检查 API Key 权限或账户配额")};
    else if (status == 429)
        failure = {tr("请求过于频繁"), tr("请稍后再试")};
    else if (status >= 500 && status <= 599)
        failure = {tr("AI 服务暂时不可用"), tr("服务器出现问题，请稍后再试")};
    else if (error == QNetworkReply::ConnectionRefusedError)
        failure = {tr("连接被拒绝"), tr("请检查网络或 API 地址是否正确")};
    else if (error == QNetworkReply::RemoteHostClosedError)
        failure = {tr("服务器关闭了连接"), tr("请稍后再试")};
    else if (error == QNetworkReply::HostNotFoundError)
        failure = {tr("找不到服务器"), tr("请检查 Base URL 是否正确")};
    else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        failure = {tr("请求超时"), tr("请检查网络连接")}; // the transfer time-out aborts the reply
    else if (error == QNetworkReply::SslHandshakeFailedError)
        failure = {tr("SSL 连接失败"), tr("请检查网络环境或证书")};
    else if (ReplyErrorText::isUnreadableReply(status, error))
        failure = {tr("无法读取服务器的回复"), tr("请检查 Base URL 或稍后再试")};
    else if (status > 0)
        failure = {tr("服务器返回错误 (HTTP %1)").arg(status), QString()};
    else
        failure = {tr("网络连接失败"), tr("请检查网络连接")};

    // A keyword match replaces both title and hint. Another message under 100 characters replaces
    // only the title: status 403 with "Model not allowed" shows that sentence above the 403 hint.
    // Longer messages are left out.
    if (!serviceMessage.isEmpty()) {
        FailureText byKeyword;
        if (keywordFailure(serviceMessage, byKeyword))
            failure = byKeyword;
        else if (serviceMessage.size() < 100)
            failure.title = serviceMessage;
    }
    return formatFailure(failure);
}

// Builds the chat-completions body: the earlier messages, then the new question as the last one.
QJsonObject AIDialogWindow::customRequestBody(const QString &question, const QString &image, const QString &history,
                                              const QString &model, bool thinking)
{
    QJsonArray messages;
    // The history is empty for the first question. It then does not parse as an array, and the
    // list starts empty.
    const QJsonDocument earlier = QJsonDocument::fromJson(history.toUtf8());
    if (earlier.isArray())
        messages = earlier.array();
    QJsonObject user;
    user.insert(QStringLiteral("role"), QStringLiteral("user"));
    // Without an image the content is a plain string; with one it is an array of a text part and
    // an image part. The data URL declares JPEG, so the image has to be the Base64 text of a JPEG.
    if (image.isEmpty()) {
        user.insert(QStringLiteral("content"), question);
    } else {
        QJsonObject textPart{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), question}};
        QJsonObject imageUrl{{QStringLiteral("url"), QStringLiteral("data:image/jpeg;base64,%1").arg(image)}};
        QJsonObject imagePart{{QStringLiteral("type"), QStringLiteral("image_url")}, {QStringLiteral("image_url"), imageUrl}};
        user.insert(QStringLiteral("content"), QJsonArray{textPart, imagePart});
    }
    messages.append(user);

    QJsonObject body;
    body.insert(QStringLiteral("model"), model);
    body.insert(QStringLiteral("messages"), messages);
    // Makes the service answer in pieces, as the "data: " lines that handleCustomStreamLine reads.
    body.insert(QStringLiteral("stream"), true);
    body.insert(QStringLiteral("max_tokens"), 16384);
    body.insert(QStringLiteral("temperature"), 0.7);
    // With thinking off both keys are left out instead of being sent as false.
    if (thinking) {
        body.insert(QStringLiteral("enable_thinking"), true);
        body.insert(QStringLiteral("thinking_budget"), 8192);
    }
    return body;
}

void AIDialogWindow::abortCustomReply()
{
    cancelReply(m_currentReply, this);
}

// Posts the question and wires up the reply's three ways back: lines as they arrive, the finished
// signal, and a connection that breaks off. The service passed in already holds the key that
// sendMessage looked up.
void AIDialogWindow::callCustomVisionApi(const QString &question, const QString &image, const QString &history,
                                         const LLMServiceConfig &service)
{
    qInfo().noquote() << "[AIDialogWindow] Calling custom vision API:" << service.name;
    const QString url = TranslatorService::chatCompletionsUrl(service.baseUrl);
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(service.apiKey).toUtf8());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setTransferTimeout(kCustomTransferTimeoutMs);
    // Has to be set before post, which takes the request as it is then. replyFailureText
    // recognises the matching error through CredentialRedirect::wasRefused.
    CredentialRedirect::keepWithinOrigin(request);
    const bool thinking = m_thinkingToggle->isChecked();
    const QJsonObject body = customRequestBody(question, image, history, service.model, thinking);
    qInfo().noquote() << "[AIDialogWindow] Sending custom vision API request (stream) to:" << url
                      << "enable_thinking:" << thinking;

    m_lineBuffer.clear();
    m_answerSoFar.clear();
    m_reasoningSoFar.clear();
    // Before m_currentReply is overwritten below, or an earlier reply would run on with nothing
    // pointing to it.
    abortCustomReply();
    m_currentReply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    // The callbacks find the received data in m_lineBuffer, not in the reply. The first handles
    // complete lines, the second a reply that has grown too large for the buffer.
    readStreamReply(m_currentReply, m_currentReply, m_lineBuffer, this, [this] { onCustomStreamDataReceived(); },
                    [this] { failOverflowedCustomReply(); });
    connect(m_currentReply, &QNetworkReply::finished, this, &AIDialogWindow::onCustomRequestFinished);
    // Captured by value, because m_currentReply may point to a later reply, or to none, when the
    // signal comes.
    QNetworkReply *reply = m_currentReply;
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError error) {
        if (reply != m_currentReply || !ReplyErrorText::isBrokenReply(reply, error))
            return; // an error status: its body follows
        // Nothing more of it comes. Its finished, when it follows at once, reports it; a reply
        // whose data could not be read is left running by the network library until the
        // transfer time-out, so it is reported and ended in the next turn.
        const QPointer<QNetworkReply> guarded = reply;
        // If finished has been handled by then, m_currentReply is null or another reply and
        // nothing happens. The QPointer turns null if the reply was deleted in the meantime.
        QTimer::singleShot(0, this, [this, guarded] {
            if (guarded && guarded == m_currentReply)
                endCustomRequest();
        });
    });
}

// Handles one line of the stream and passes its text on to the same handlers the shared service
// uses. It returns false only when an error event has ended the request; skipped and unreadable
// lines return true, so reading goes on.
bool AIDialogWindow::handleCustomStreamLine(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.trimmed();
    // Blank lines separate events and lines starting with a colon are comments in an event stream.
    // The six characters of "data: " are cut off below.
    if (line.isEmpty() || line.startsWith(':') || !line.startsWith("data: "))
        return true;
    const QByteArray payload = line.mid(6);
    // The marker does not store the answer. That waits for endCustomRequest, when the reply itself
    // ends.
    if (payload == "[DONE]") {
        qInfo().noquote() << "[AIDialogWindow] Stream received [DONE] marker";
        return true;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning().noquote() << "[AIDialogWindow] Stream JSON parse error:" << parseError.errorString();
        return true;
    }
    if (!doc.isObject())
        return true;
    const QJsonObject object = doc.object();
    if (object.contains(QStringLiteral("error"))) {
        const QString message = object.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
        const QString text = streamFailureText(message);
        qWarning().noquote() << "[AIDialogWindow] Stream API error:" << text;
        // The request ends here: nothing more of it is read or stored.
        abortCustomReply();
        m_lineBuffer.clear();
        onVisionDialogFailed(text);
        return false;
    }
    const QJsonArray choices = object.value(QStringLiteral("choices")).toArray();
    // Events without choices carry no text for the dialog.
    if (choices.isEmpty())
        return true;
    // Only the first choice is read. Missing or null fields turn into empty strings and are
    // skipped, so an event with just a role changes nothing. A delta with content "Hi" ends in
    // onVisionDialogAnswer("Hi").
    const QJsonObject delta = choices.first().toObject().value(QStringLiteral("delta")).toObject();
    const QString reasoning = delta.value(QStringLiteral("reasoning_content")).toString();
    // Reasoning goes first, so that its bubble stands above the answer when one event brings both.
    if (!reasoning.isEmpty())
        onVisionDialogReasoning(reasoning);
    const QString content = delta.value(QStringLiteral("content")).toString();
    if (!content.isEmpty())
        onVisionDialogAnswer(content);
    return true;
}

void AIDialogWindow::onCustomStreamDataReceived()
{
    // Remembered to notice a change within the batch. Once a line has ended the request,
    // m_currentReply no longer matches and the remaining lines are dropped, so the result of
    // handleCustomStreamLine is not needed here.
    QNetworkReply *reply = m_currentReply;
    const QList<QByteArray> lines = m_lineBuffer.takeLines();
    for (const QByteArray &line : lines) {
        if (!reply || m_currentReply != reply)
            return;
        handleCustomStreamLine(line);
    }
}

void AIDialogWindow::failOverflowedCustomReply()
{
    // Taken before the buffer is cleared, since the message comes from the buffer. The method
    // serves both an overflow while streaming and one found in endCustomRequest.
    const QString text = formatFailure({m_lineBuffer.overflowMessage(), QString()});
    qWarning().noquote() << "[AIDialogWindow] Custom API reply abandoned:" << text;
    abortCustomReply();
    m_lineBuffer.clear();
    onVisionDialogFailed(text);
}

void AIDialogWindow::onCustomRequestFinished()
{
    // A finished signal from a reply that has since been replaced or given up must not end the
    // current one.
    if (!m_currentReply || sender() != m_currentReply)
        return;
    endCustomRequest();
}

// Ends the current reply, either on its finished signal or after a broken connection. Both callers
// have checked that m_currentReply is not null. It then reports an error or handles the remaining
// lines and stores the answer.
void AIDialogWindow::endCustomRequest()
{
    // Cleared first, so that a finished signal raised by abort() below, or a second call from the
    // timer, finds no current reply.
    QNetworkReply *reply = std::exchange(m_currentReply, nullptr);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Status, error and remaining data are read before abort(), which closes the reply and
    // discards what is unread.
    const QByteArray rest = reply->readAll();
    qInfo().noquote() << "[AIDialogWindow] Custom API request finished, status:" << status;
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort(); // broken off, yet left running by the network library
    // Deleted later, because this can run inside a signal of the reply itself.
    reply->deleteLater();
    setIdle();

    if (error != QNetworkReply::NoError) {
        // Part of the error body may already be in the buffer. Only both pieces together give the
        // complete JSON that replyFailureText parses.
        const QString text = replyFailureText(status, error, m_lineBuffer.errorBody() + rest);
        qWarning().noquote() << "[AIDialogWindow] Custom API error:" << text;
        m_lineBuffer.clear();
        onVisionDialogFailed(text);
        return;
    }
    // The last line counts even without a line feed.
    m_lineBuffer.append(rest);
    if (m_lineBuffer.overflowed()) {
        failOverflowedCustomReply();
        return;
    }
    QList<QByteArray> lines = m_lineBuffer.takeLines();
    // What is left after the complete lines comes last, to keep the order of the stream. If
    // nothing is left, the handler skips the empty line.
    lines.append(m_lineBuffer.takeRest());
    m_lineBuffer.clear();
    for (const QByteArray &line : lines) {
        if (!handleCustomStreamLine(line))
            return; // an error event ended the request and was reported
    }
    // A reply that brought only reasoning counts as empty too.
    if (m_answerSoFar.isEmpty()) {
        // No answer: the question leaves the conversation, which never holds two in a row.
        if (!m_conversation.isEmpty() && m_conversation.constLast().role == QLatin1String("user"))
            onVisionDialogFailed(formatFailure({tr("AI 没有返回内容"), tr("请检查模型配置或稍后再试")}));
        return;
    }
    // The collected text is itself the full answer here. After a stream without reasoning,
    // appendAnswerToConversation therefore finds the two equal and can keep the view without a
    // redraw.
    appendAnswerToConversation(m_answerSoFar);
    qInfo().noquote() << "[AIDialogWindow] Custom API stream completed, total length:" << m_answerSoFar.size();
}
