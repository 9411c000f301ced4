// Streamed translation, analysis, block translation and the two dialog streams of the
// maker's AI service.
#include "ai/SkarboAIService.h"

#include "ai/StreamReading.h"

#include "config/JsonConfigManager.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <utility>

namespace {

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

QString SkarboAIService::targetLanguageOrConfigured(const QString &targetLanguage) const
{
    if (!targetLanguage.isEmpty())
        return targetLanguage;
    return JsonConfigManager::instance()->value(QStringLiteral("translation/targetLanguage"), tr("中文")).toString();
}

// Posts the body and wires up the reply. Translation, analysis and block translation share it and
// all end in onLlmReplyFinished(), which tells them apart by the request type. Connecting after
// post() is early enough, because Qt delivers the reply's signals from the event loop and not from
// within that call.
void SkarboAIService::startStream(RequestType type, const QString &progressText, const QString &path,
                                  const QJsonObject &body)
{
    beginOperation(type, progressText);
    m_currentReply = m_networkManager->post(buildRequest(endpoint(path)), indented(body));
    readStream(&SkarboAIService::handleStreamLine);
    connect(m_currentReply, &QNetworkReply::finished, this, &SkarboAIService::onLlmReplyFinished);
    connect(m_currentReply, &QNetworkReply::errorOccurred, this, &SkarboAIService::onNetworkError);
}

void SkarboAIService::translate(const QString &text, const QString &targetLanguage, bool keepFormat)
{
    QJsonObject body;
    body.insert(QStringLiteral("text"), text);
    body.insert(QStringLiteral("target_language"), targetLanguageOrConfigured(targetLanguage));
    body.insert(QStringLiteral("style"),
                JsonConfigManager::instance()->value(QStringLiteral("translation/style"), QStringLiteral("free")).toString());
    body.insert(QStringLiteral("keep_format"), keepFormat);
    startStream(Translate, QStringLiteral("正在翻译..."), QStringLiteral("/llm/translate/stream"), body);
}

void SkarboAIService::analyzeContent(const QString &text)
{
    QJsonObject body;
    body.insert(QStringLiteral("text"), text);
    startStream(Analyze, QStringLiteral("正在分析内容..."), QStringLiteral("/llm/analyze/stream"), body);
}

// Numbers the lines that are not blank from 1 without gaps: "A", " ", "B" becomes "[1] A" and "[2]
// B". parseBlockTranslation() counts the same way to find each line again, so both must skip the
// same lines.
QString SkarboAIService::buildBlockText(const QList<OcrTextLine> &lines)
{
    QString text;
    int number = 1;
    for (const OcrTextLine &line : lines) {
        const QString trimmed = line.text.trimmed();
        // The number goes in first and the text last, so a "%1" within the text is not taken for a
        // placeholder.
        if (!trimmed.isEmpty())
            text += QStringLiteral("[%1] %2\n").arg(number++).arg(trimmed);
    }
    return text;
}

void SkarboAIService::translateBlocks(const QList<OcrTextLine> &lines, const QString &targetLanguage)
{
    const QString blockText = buildBlockText(lines);
    if (blockText.isEmpty()) {
        // The request in flight, and the lines it translates, go on.
        emit blockTranslationFailed(QStringLiteral("No text blocks to translate"));
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("text"), blockText);
    body.insert(QStringLiteral("target_language"), targetLanguageOrConfigured(targetLanguage));
    body.insert(QStringLiteral("style"), QStringLiteral("free"));
    body.insert(QStringLiteral("keep_format"), true);
    startStream(BlockTranslation, QStringLiteral("Translating text blocks..."), QStringLiteral("/llm/translate/stream"),
                body);
    // Kept with its blank lines, because the same list is handed back with the translations filled
    // in. The reply cannot finish before this assignment, since its signals need a later turn of
    // the event loop.
    m_pendingBlocks = lines;
}

// The content starts after the first "data: ", wherever that stands in the line. For data: "Hi"
// the mark is found at 0, the content starts at 6, and decodeStreamContent() turns the quoted
// string into Hi.
void SkarboAIService::handleStreamLine(const QByteArray &line)
{
    const qsizetype p = line.indexOf("data: ");
    if (p < 0) {
        // Not an event: kept in case the whole reply turns out to be plain text.
        if (!m_streamHadEvent)
            m_plainStreamText += QString::fromUtf8(line) + QLatin1Char('\n');
        return;
    }
    // Set even for [DONE] or an empty event, so that a stream with events but no text is not taken
    // for plain text at the end.
    m_streamHadEvent = true;
    // Trimming also removes the carriage return of a CRLF line end. Spaces inside a quoted JSON
    // string survive it, those around unquoted text do not.
    const QString content = QString::fromUtf8(line.mid(p + 6)).trimmed();
    if (content == QLatin1String("[DONE]")) {
        qInfo().noquote() << "[SkarboAIService] Stream completed";
        return;
    }
    if (content.isEmpty())
        return;
    const QString piece = decodeStreamContent(content);
    m_fullResponse += piece;
    emit streamChunkReceived(piece);
}

// The reply is passed twice: by value as the one this reading belongs to, and by reference to the
// member, so that the reader notices when another reply has taken its place. The line handler is a
// parameter because event streams and dialog streams share the buffer but not the line format.
void SkarboAIService::readStream(void (SkarboAIService::*handleLine)(const QByteArray &))
{
    readStreamReply(
        m_currentReply, m_currentReply, m_streamBuffer, this, [this, handleLine] { handleStreamLines(handleLine); },
        [this] { failCurrentRequest(m_streamBuffer.overflowMessage()); });
}

void SkarboAIService::handleStreamLines(void (SkarboAIService::*handleLine)(const QByteArray &))
{
    QNetworkReply *reply = m_currentReply;
    // The lines leave the buffer before the first one is handled, so those skipped by the early
    // return below are dropped and cannot reach the request that took over.
    const auto lines = m_streamBuffer.takeLines();
    for (const QByteArray &line : lines) {
        if (m_currentReply != reply)
            return; // a receiver cancelled it or started another request
        (this->*handleLine)(line);
    }
}

// Ends the current request from this side, as when its stream passes a cap, and reports it through
// the failure signal that fits its type. The type is copied and the stream state reset before a
// signal goes out, so a receiver may start a new request at once without having it reset here
// afterwards.
void SkarboAIService::failCurrentRequest(const QString &message)
{
    const int type = m_requestType;
    qWarning().noquote() << "[SkarboAIService] Reply abandoned:" << message;
    // Not cancelRequest: the request failed, it was not taken over by another one. The abort
    // waits for the next turn, since this may run inside one of the reply's own signals.
    if (QNetworkReply *reply = std::exchange(m_currentReply, nullptr)) {
        // Disconnected first, because abort() makes the reply emit its error and finished signals
        // for a request already given up here. The abort is queued ahead of the deletion, so it
        // still finds the reply alive.
        reply->disconnect(this);
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        reply->deleteLater();
    }
    m_requestType = None;
    m_streamBuffer.clear();
    m_plainStreamText.clear();
    m_streamHadEvent = false;
    if (type == LlmDialog || type == VisionDialog)
        emit visionDialogFailed(message);
    else if (type == Ocr || type == Table || type == Formula)
        emit ocrFailed(message);
    else
        reportStreamFailure(type, message);
}

void SkarboAIService::reportStreamFailure(int type, const QString &message)
{
    if (type == BlockTranslation) {
        // Cleared before the signal, so that a receiver which starts another block translation
        // from it keeps its new lines.
        m_pendingBlocks.clear();
        emit blockTranslationFailed(message);
    } else {
        emit llmFailed(message);
    }
}

void SkarboAIService::onLlmReplyFinished()
{
    FinishedReply reply;
    if (!takeFinishedReply(reply))
        return;

    if (reply.status == 401) {
        handleDeviceAuthError(reply.body, reply.status);
        reportStreamFailure(m_requestType, parseErrorMessage(reply.body, reply.status, QString()));
        return;
    }
    // Tested ahead of the general error below, because Qt also sets a network error for HTTP
    // statuses from 400 up: the order decides which call of parseErrorMessage() these statuses
    // reach.
    if (reply.status == 413 || reply.status == 429 || reply.status == 503) {
        reportStreamFailure(m_requestType, parseErrorMessage(reply.body, reply.status, QString()));
        return;
    }
    if (reply.error != QNetworkReply::NoError && reply.error != QNetworkReply::OperationCanceledError) {
        reportStreamFailure(m_requestType, parseErrorMessage(reply.body, reply.status, tr("请求失败: %1").arg(reply.status)));
        return;
    }

    // The stream ended normally: the rest, a last line without a line break included.
    m_streamBuffer.append(reply.body);
    if (m_streamBuffer.overflowed()) {
        const QString message = m_streamBuffer.overflowMessage();
        const int type = m_requestType;
        m_requestType = None;
        m_streamBuffer.clear();
        m_plainStreamText.clear();
        m_streamHadEvent = false;
        reportStreamFailure(type, message);
        return;
    }
    // Complete lines may still be waiting, because readStreamReply() leaves them to a later turn
    // that the finished signal can overtake. Handling them before the unfinished rest keeps the
    // text in order.
    const auto lines = m_streamBuffer.takeLines();
    for (const QByteArray &line : lines)
        handleStreamLine(line);
    const QByteArray rest = m_streamBuffer.takeRest();
    if (!rest.isEmpty())
        handleStreamLine(rest);
    if (!m_streamHadEvent && m_fullResponse.isEmpty()) {
        // No event at all: the reply is taken whole.
        const QString plain = m_plainStreamText.trimmed();
        if (!plain.isEmpty()) {
            m_fullResponse = plain;
            emit streamChunkReceived(plain);
        }
    }
    m_plainStreamText.clear();
    m_streamHadEvent = false;
    // The type is copied and reset before the result signals, so that their receivers find no
    // request marked as running.
    const int type = m_requestType;
    m_requestType = None;

    if (type == BlockTranslation) {
        QList<OcrTextLine> lines = m_pendingBlocks;
        m_pendingBlocks.clear();
        if (m_fullResponse.isEmpty())
            emit blockTranslationFailed(QStringLiteral("Translation result is empty"));
        else if (!parseBlockTranslation(m_fullResponse, lines))
            emit blockTranslationFailed(QStringLiteral("Failed to parse block translation response"));
        else
            emit blockTranslationFinished(lines);
        return;
    }
    if (m_fullResponse.isEmpty())
        qWarning().noquote() << "[SkarboAIService] Warning: No response content received";
    // The end is signalled also when no text came, so that the caller does not wait forever.
    emit llmCompleted(m_fullResponse);
}

// Gives each line the translation with its number. For "A", " ", "B" and the reply "[2] Y", A gets
// its own text as translation, the blank line gets none and B gets Y. One match out of two is
// enough for success; only a reply without a usable number fails.
bool SkarboAIService::parseBlockTranslation(const QString &response, QList<OcrTextLine> &lines)
{
    // Not anchored to the start, so a list mark before the bracket does no harm: "- [2] Y" still
    // gives 2 and Y. Rows without a number are skipped.
    static const QRegularExpression pattern(QStringLiteral("\\[(\\d+)\\]\\s*(.+)"));
    QMap<int, QString> translations;
    const QStringList parts = response.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QRegularExpressionMatch match = pattern.match(part.trimmed());
        // A number that occurs twice keeps its last text. One too large for an int becomes 0,
        // which no line has, since counting starts at 1.
        if (match.hasMatch())
            translations.insert(match.captured(1).toInt(), match.captured(2).trimmed());
    }
    int number = 1;
    int filled = 0;
    for (OcrTextLine &line : lines) {
        if (line.text.trimmed().isEmpty()) {
            line.translatedText.clear();
            continue;
        }
        const auto found = translations.constFind(number);
        if (found != translations.constEnd()) {
            line.translatedText = found.value();
            ++filled;
        } else {
            line.translatedText = line.text;
        }
        ++number;
    }
    qInfo().noquote() << "[SkarboAIService] Filled" << filled << "/" << number - 1 << "blocks";
    return filled > 0;
}

// The dialogs' counterpart of startStream(): lines go to handleDialogLine(), the end to
// onVisionDialogFinished(). The texts and the error of the previous dialog are cleared first,
// because new pieces are appended to them.
void SkarboAIService::startDialog(RequestType type, const QString &progressText, const QString &path,
                                  const QJsonObject &body)
{
    beginOperation(type, progressText);
    m_reasoningText.clear();
    m_answerText.clear();
    m_dialogError.clear();
    m_dialogHadError = false;
    QNetworkRequest request = buildRequest(endpoint(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    m_currentReply = m_networkManager->post(request, indented(body));
    readStream(&SkarboAIService::handleDialogLine);
    connect(m_currentReply, &QNetworkReply::finished, this, &SkarboAIService::onVisionDialogFinished);
    connect(m_currentReply, &QNetworkReply::errorOccurred, this, &SkarboAIService::onNetworkError);
}

namespace {
// Text that is no valid JSON array leaves "messages" out without an error, and the dialog is still
// sent.
void insertMessages(QJsonObject &body, const QString &messagesJson)
{
    const QJsonDocument messages = QJsonDocument::fromJson(messagesJson.toUtf8());
    if (messages.isArray())
        body.insert(QStringLiteral("messages"), messages.array());
}
} // namespace

void SkarboAIService::startLlmDialog(const QString &prompt, const QString &imageBase64, const QString &messagesJson)
{
    QJsonObject body;
    body.insert(QStringLiteral("prompt"), prompt);
    body.insert(QStringLiteral("model"), QStringLiteral("ds"));
    body.insert(QStringLiteral("stream"), true);
    if (!imageBase64.isEmpty())
        body.insert(QStringLiteral("image"), imageBase64);
    insertMessages(body, messagesJson);
    startDialog(LlmDialog, QStringLiteral("正在OCR识别并对话中..."), QStringLiteral("/api/llm/dialog"), body);
}

// The image goes under "image_base64" here but under "image" in startLlmDialog(), so the two
// bodies are not interchangeable. With useQwen false, enableThinking has no effect.
void SkarboAIService::startVisionDialog(const QString &prompt, const QString &imageBase64,
                                        const QString &messagesJson, bool useQwen, bool enableThinking)
{
    QJsonObject body;
    body.insert(QStringLiteral("prompt"), prompt);
    body.insert(QStringLiteral("stream"), true);
    body.insert(QStringLiteral("model"), useQwen ? QStringLiteral("qwen") : QStringLiteral("hunyuan"));
    if (useQwen)
        body.insert(QStringLiteral("enable_thinking"), enableThinking);
    if (!imageBase64.isEmpty())
        body.insert(QStringLiteral("image_base64"), imageBase64);
    insertMessages(body, messagesJson);
    startDialog(VisionDialog, QStringLiteral("正在AI对话中..."), QStringLiteral("/api/vl/dialog"), body);
}

// Expects one JSON object per line, without a "data: " mark: {"type":"answer","content":"Hi"} adds
// Hi to the answer and emits it. A line that is no object, or has another type, is passed over
// without ending the dialog.
void SkarboAIService::handleDialogLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed);
    if (!doc.isObject())
        return;
    const QJsonObject object = doc.object();
    const QString type = object.value(QStringLiteral("type")).toString();
    const QString content = object.value(QStringLiteral("content")).toString();
    if (type == QLatin1String("reasoning")) {
        m_reasoningText += content;
        emit visionDialogReasoning(content);
    } else if (type == QLatin1String("answer")) {
        m_answerText += content;
        emit visionDialogAnswer(content);
    } else if (type == QLatin1String("complete")) {
        qInfo().noquote() << "[SkarboAIService] Vision dialog completed";
    } else if (type == QLatin1String("error")) {
        qWarning().noquote() << "[SkarboAIService] Vision dialog error:" << content;
        // Only noted here and reported by onVisionDialogFinished(), so that the dialog ends with a
        // single signal. The flag is kept apart from the text because an error may come without
        // content.
        m_dialogHadError = true;
        m_dialogError = content;
    }
}

void SkarboAIService::onVisionDialogFinished()
{
    FinishedReply reply;
    if (!takeFinishedReply(reply))
        return;
    const int status = reply.status;
    const bool transportError =
        reply.error != QNetworkReply::NoError && reply.error != QNetworkReply::OperationCanceledError;
    const bool normalEnd = status != 401 && status != 413 && status != 429 && status != 503 && !transportError;
    QString overflow;
    if (normalEnd) {
        // A last line without a line break is still part of the answer.
        m_streamBuffer.append(reply.body);
        // Read before the clear() below, which resets the overflow state along with the data.
        overflow = m_streamBuffer.overflowMessage();
        if (overflow.isEmpty()) {
            const auto lines = m_streamBuffer.takeLines();
            for (const QByteArray &line : lines)
                handleDialogLine(line);
            handleDialogLine(m_streamBuffer.takeRest());
        }
    }
    m_requestType = None;
    m_streamBuffer.clear();

    if (!overflow.isEmpty()) {
        emit visionDialogFailed(overflow);
        return;
    }

    if (status == 401) {
        handleDeviceAuthError(reply.body, status);
        emit visionDialogFailed(parseErrorMessage(reply.body, status, QString()));
    } else if (!normalEnd && !transportError) {
        emit visionDialogFailed(parseErrorMessage(reply.body, status, QString()));
    } else if (transportError) {
        // Such an error outranks the text received: pieces already emitted stay with their
        // receivers, but the dialog counts as failed. It is tested after the remaining lines were
        // handled, since the last of them may carry the error.
        emit visionDialogFailed(parseErrorMessage(reply.body, status, tr("请求失败: %1").arg(status)));
    } else if (m_dialogHadError) {
        emit visionDialogFailed(m_dialogError.isEmpty() ? tr("AI 对话出错，请稍后重试") : m_dialogError);
    } else {
        emit visionDialogCompleted(m_reasoningText, m_answerText);
    }
}
