// Text, table and formula recognition of the maker's AI service.
#include "ai/SkarboAIService.h"

#include "ai/StreamReading.h"

#include <QBuffer>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {
// Three minutes. Qt restarts this clock whenever bytes move, so it limits the silence on the
// connection and not the whole request. When it runs out, the reply fails with
// OperationCanceledError, which onNetworkError reports as a time-out.
constexpr int kRecognitionTimeoutMs = 180000;
// Upper limit in pixels for both width and height; the longer side is brought down to it and the
// other follows in proportion.
constexpr int kMaxUploadSide = 1920;
} // namespace

// Runs in the caller's thread, scaling and JPEG encoding included. The empty string is the only
// sign of failure; startRecognition turns it into ocrFailed.
QString SkarboAIService::encodeImageBase64(const QPixmap &image) const
{
    if (image.isNull() || image.width() < 2 || image.height() < 2) {
        qWarning().noquote() << "[SkarboAIService] Invalid pixmap for base64 conversion:" << image.size();
        return QString();
    }
    QPixmap copy = image;
    // This changes only how the pixmap is labelled, not its pixels: width() and height() already
    // count device pixels. A 2880 x 1800 shot taken at ratio 2 keeps that size here and is scaled
    // to 1920 x 1200 below. The 1.01 leaves room for rounding in the ratio.
    if (copy.devicePixelRatio() > 1.01)
        copy.setDevicePixelRatio(1.0);
    if (copy.width() > kMaxUploadSide || copy.height() > kMaxUploadSide) {
        copy = copy.scaled(kMaxUploadSide, kMaxUploadSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        copy.setDevicePixelRatio(1.0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!copy.save(&buffer, "JPEG", 85)) {
        qWarning().noquote() << "[SkarboAIService] Failed to encode pixmap to JPEG";
        return QString();
    }
    if (bytes.isEmpty()) {
        qWarning().noquote() << "[SkarboAIService] Encoded image payload is empty";
        return QString();
    }
    // Base64 is pure ASCII, so Latin-1 loses nothing. The text is a third longer than the JPEG:
    // 300000 bytes become 400000 characters.
    return QString::fromLatin1(bytes.toBase64());
}

// The earlier request is cancelled and a new id is taken before the image is looked at, so an
// unusable image also ends the running operation. Its caller then hears progressUpdate followed by
// ocrFailed, and nothing is posted.
void SkarboAIService::startRecognition(RequestType type, const QString &progressText, const QString &path,
                                       const QPixmap &image, void (SkarboAIService::*finishedSlot)())
{
    beginOperation(type, progressText);
    QNetworkRequest request = buildRequest(endpoint(path));
    request.setTransferTimeout(kRecognitionTimeoutMs);
    const QString encoded = encodeImageBase64(image);
    if (encoded.isEmpty()) {
        m_requestType = None;
        emit ocrFailed(tr("截图数据无效，请重新截图后再试"));
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("image"), encoded);
    m_currentReply = m_networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    // The callback keeps its own pointer, because m_currentReply may already be another request's
    // reply when it runs; the comparison stops it from failing that one.
    QNetworkReply *reply = m_currentReply;
    collectReplyBody(reply, this, [this, reply] {
        if (reply == m_currentReply)
            failCurrentRequest(StreamLineBuffer::replyTooLongMessage());
    });
    // The slot must be connected directly to the reply, since takeFinishedReply compares sender()
    // with the current reply.
    connect(m_currentReply, &QNetworkReply::finished, this, finishedSlot);
    connect(m_currentReply, &QNetworkReply::errorOccurred, this, &SkarboAIService::onNetworkError);
}

// Failures come through ocrFailed or ocrQuotaExceeded, which the table and formula requests share,
// so a receiver has to know which kind it started.
void SkarboAIService::recognizeText(const QPixmap &image)
{
    startRecognition(Ocr, QStringLiteral("正在识别文字..."), QStringLiteral("/ocr/base64"), image,
                     &SkarboAIService::onOcrReplyFinished);
}

void SkarboAIService::extractTable(const QPixmap &image)
{
    startRecognition(Table, QStringLiteral("提取表格..."), QStringLiteral("/ocr/table/base64"), image,
                     &SkarboAIService::onTableReplyFinished);
}

void SkarboAIService::extractFormula(const QPixmap &image)
{
    startRecognition(Formula, QStringLiteral("提取LaTeX公式..."), QStringLiteral("/ocr/formula/base64"), image,
                     &SkarboAIService::onFormulaReplyFinished);
}

// Emits exactly one of ocrQuotaExceeded and ocrFailed. A spent quota on a table request without
// the "X-Quota-Service" header gives ocrQuotaExceeded("table_ocr").
void SkarboAIService::reportRecognitionFailure(const FinishedReply &reply, const QString &defaultService)
{
    // The result is ignored on purpose of reporting: a 401 with "REVERIFY_REQUIRED" starts the
    // registration, and the user still gets that code's message through ocrFailed, because the
    // recognition is not repeated.
    handleDeviceAuthError(reply.body, reply.status);
    const QString code = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("error_code")).toString();
    if (code == QLatin1String("QUOTA_EXCEEDED")) {
        emit ocrQuotaExceeded(reply.quotaService.isEmpty() ? defaultService : reply.quotaService);
        return;
    }
    emit ocrFailed(parseErrorMessage(reply.body, reply.status, QString()));
}

// On false the failure has already been emitted and `object` is unchanged, so the caller must only
// return. Valid JSON that is not an object, such as an array, is refused as well.
bool SkarboAIService::readRecognitionObject(const QByteArray &body, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (document.isObject()) {
        *object = document.object();
        return true;
    }
    qWarning().noquote() << "[SkarboAIService] Unreadable reply:" << error.errorString() << "-" << body.size() << "bytes";
    emit ocrFailed(tr("服务器返回的内容无法识别，请稍后重试"));
    return false;
}

// One good reply goes out in several forms, in a fixed order: plain text, text with HTML, the same
// with the picture size, the single lines if there are some, and ocrCompleted last. The values are
// local copies, so a receiver that starts another request in between does not disturb them, but
// the remaining signals still follow.
void SkarboAIService::onOcrReplyFinished()
{
    FinishedReply reply;
    if (!takeFinishedReply(reply))
        return;
    if (reply.status != 200) {
        reportRecognitionFailure(reply, QStringLiteral("ocr"));
        return;
    }
    QJsonObject object;
    if (!readRecognitionObject(reply.body, &object))
        return;
    const QString message = object.value(QStringLiteral("message")).toString();
    // A missing or non-boolean "success" counts as failure.
    if (!object.value(QStringLiteral("success")).toBool(false)) {
        qWarning().noquote() << "[SkarboAIService] OCR failed:" << message;
        emit ocrFailed(message.isEmpty() ? tr("识别失败") : message);
        return;
    }
    const QString text = object.value(QStringLiteral("text")).toString();
    const QString html = object.value(QStringLiteral("html")).toString();
    const int ocrWidth = object.value(QStringLiteral("ocr_width")).toInt(0);
    const int ocrHeight = object.value(QStringLiteral("ocr_height")).toInt(0);
    emit ocrTextCompleted(text);
    emit ocrTextWithHtmlCompleted(text, html);
    emit ocrFullCompleted(text, html, ocrWidth, ocrHeight);

    const QJsonArray lineArray = object.value(QStringLiteral("lines")).toArray();
    if (!lineArray.isEmpty()) {
        QList<OcrTextLine> lines;
        lines.reserve(lineArray.size());
        for (const QJsonValue &value : lineArray) {
            OcrTextLine line;
            line.confidence = 1.0f;
            // Both sizes are 0 when the reply does not give them, so a receiver must check before
            // dividing by them.
            line.sourceWidth = ocrWidth;
            line.sourceHeight = ocrHeight;
            // An entry that is no object still yields a line, with empty text and no box, so
            // positions in the list match those in the array.
            if (value.isObject()) {
                const QJsonObject item = value.toObject();
                line.text = item.value(QStringLiteral("text")).toString();
                line.boundingBox = QRect(item.value(QStringLiteral("left")).toInt(), item.value(QStringLiteral("top")).toInt(),
                                         item.value(QStringLiteral("width")).toInt(),
                                         item.value(QStringLiteral("height")).toInt());
            }
            lines.append(line);
        }
        emit ocrLinesCompleted(lines);
    }

    // This list holds the whole text as a single line without a box. It is empty when nothing was
    // recognised, and ocrCompleted is emitted even then, so a waiting receiver always gets its end
    // signal.
    QList<OcrTextLine> whole;
    if (!text.isEmpty()) {
        OcrTextLine line;
        line.text = text;
        line.confidence = 1.0f;
        whole.append(line);
    }
    emit ocrCompleted(whole);
}

// Success hands over the "html" value as the table data; failures share ocrFailed with the other
// recognitions.
void SkarboAIService::onTableReplyFinished()
{
    FinishedReply reply;
    if (!takeFinishedReply(reply))
        return;
    if (reply.status != 200) {
        reportRecognitionFailure(reply, QStringLiteral("table_ocr"));
        return;
    }
    QJsonObject object;
    if (!readRecognitionObject(reply.body, &object))
        return;
    if (object.value(QStringLiteral("success")).toBool(false)) {
        emit tableExtractCompleted(object.value(QStringLiteral("html")).toString());
        return;
    }
    // The service's own parsing failures read as one plain sentence.
    const QString serviceMessage = object.value(QStringLiteral("message")).toString();
    QString message = tr("表格提取失败");
    if (!serviceMessage.isEmpty()) {
        const QString lowered = serviceMessage.toLower();
        // Quotes or one of these words mark a message as internal: "KeyError: 'table_result'"
        // becomes the plain sentence, while "图片太小" is passed on as it is. The words match as
        // substrings in lower case, so "keyboard" counts too.
        bool internal = lowered.contains(QLatin1Char('\'')) || lowered.contains(QLatin1Char('"'));
        for (const char *word : {"tables", "table_result", "key", "json"})
            internal = internal || lowered.contains(QLatin1String(word));
        message = internal ? tr("未能识别到表格，请确保图片中包含清晰的表格") : serviceMessage;
    }
    emit ocrFailed(message);
}

// Entries that are empty or no strings are dropped and the rest are joined by line feeds: ["a",
// "", 3, "b"] gives "a" and "b" on two lines. When nothing is left, formulaExtractCompleted still
// goes out, with an empty text.
void SkarboAIService::onFormulaReplyFinished()
{
    FinishedReply reply;
    if (!takeFinishedReply(reply))
        return;
    if (reply.status != 200) {
        reportRecognitionFailure(reply, QStringLiteral("formula_ocr"));
        return;
    }
    QJsonObject object;
    if (!readRecognitionObject(reply.body, &object))
        return;
    if (!object.value(QStringLiteral("success")).toBool(false)) {
        const QString message = object.value(QStringLiteral("message")).toString();
        emit ocrFailed(message.isEmpty() ? tr("未能识别到公式") : message);
        return;
    }
    QStringList formulas;
    const QJsonArray array = object.value(QStringLiteral("formulas")).toArray();
    for (const QJsonValue &value : array) {
        if (value.isString() && !value.toString().isEmpty())
            formulas.append(value.toString());
    }
    emit formulaExtractCompleted(formulas.join(QLatin1Char('\n')));
}
