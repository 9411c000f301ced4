/*
 * Fills in what is particular to text recognition in the exchange that BaiduServiceBase runs: the
 * progress texts, the form options, the failure texts and the reading of the reply. The base class
 * calls these hooks in order and ends with handleRecognitionReply(), which has the body parsed and
 * emits either the lines or a failure. The parser is static and keeps no state, so it can be used
 * without a service object.
 */
#include "ai/BaiduOcrService.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

BaiduOcrService::BaiduOcrService(const QString &apiKey, const QString &secretKey, const QString &tokenUrl,
                                 const QString &ocrUrl, QObject *parent)
    : BaiduServiceBase(apiKey, secretKey, tokenUrl, ocrUrl, parent)
{
}

QString BaiduOcrService::startMessage() const
{
    return QStringLiteral("正在获取百度云授权...");
}

// Called once the token has arrived and before the image is encoded.
void BaiduOcrService::announceUpload()
{
    emit recognitionProgress(QStringLiteral("正在上传图片..."));
}

void BaiduOcrService::announceRecognition()
{
    emit recognitionProgress(QStringLiteral("正在识别文字..."));
}

// formBody() appends this text directly to the image value and does not encode it, so the first
// field needs its leading "&" as well.
QByteArray BaiduOcrService::formFields() const
{
    return QByteArrayLiteral("&detect_direction=false&vertexes_location=false&paragraph=false&probability=false"
                             "&char_probability=false&multidirectional_recognize=false");
}

QString BaiduOcrService::tooLargeText() const
{
    return tr("图片太大，请截取较小的区域");
}

// Used when the image is null or cannot be saved as JPEG; an oversized one gets tooLargeText().
QString BaiduOcrService::invalidImageText() const
{
    return tr("截图数据无效，请重新截图后再试");
}

// Both pointers must be valid. On failure *lines keeps its old contents, since it is cleared only
// after the checks; on success *error is not touched. An empty "words_result" array is a success
// with no lines.
bool BaiduOcrService::parseWordsResult(const QByteArray &body, QList<OcrTextLine> *lines, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("JSON 解析错误: %1").arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        *error = tr("响应不是有效的 JSON 对象");
        return false;
    }
    const QJsonObject object = document.object();
    // The service can report an error inside a status-200 reply, so this is tested before looking
    // for results.
    if (object.contains(QStringLiteral("error_code"))) {
        *error = QStringLiteral("百度 OCR API 错误: %1").arg(object.value(QStringLiteral("error_msg")).toString());
        return false;
    }
    if (!object.contains(QStringLiteral("words_result"))) {
        *error = tr("响应中没有 words_result 字段");
        return false;
    }
    lines->clear();
    for (const QJsonValue &value : object.value(QStringLiteral("words_result")).toArray()) {
        const QJsonObject item = value.toObject();
        // A value that is not an object turns into an empty one and is skipped here too. An entry
        // whose "words" is an empty text is kept.
        if (!item.contains(QStringLiteral("words")))
            continue;
        OcrTextLine line;
        line.text = item.value(QStringLiteral("words")).toString();
        // No confidence is read from the reply, so a fixed full value is set.
        line.confidence = 1.0f;
        if (item.contains(QStringLiteral("location"))) {
            const QJsonObject location = item.value(QStringLiteral("location")).toObject();
            const int left = location.value(QStringLiteral("left")).toInt();
            const int top = location.value(QStringLiteral("top")).toInt();
            const int width = location.value(QStringLiteral("width")).toInt();
            const int height = location.value(QStringLiteral("height")).toInt();
            // Corners run clockwise from the top left: left 10, top 20, width 100, height 30 gives
            // (10,20), (110,20), (110,50), (10,50). QRect::right() is 109 for the same box, one
            // less than the corner. A missing number counts as 0.
            line.boundingBox = QRect(left, top, width, height);
            line.points = {QPoint(left, top), QPoint(left + width, top), QPoint(left + width, top + height),
                           QPoint(left, top + height)};
        }
        lines->append(line);
    }
    return true;
}

void BaiduOcrService::handleRecognitionReply(int status, const QByteArray &body)
{
    // Statuses from 400 up already ended in onNetworkError(), so this catches the remaining ones,
    // such as 204.
    if (status != 200) {
        emit recognitionFailed(QStringLiteral("OCR 请求失败，状态码：%1").arg(status));
        return;
    }
    QList<OcrTextLine> lines;
    QString error;
    if (!parseWordsResult(body, &lines, &error)) {
        qWarning().noquote() << "[BaiduOcrService] Parse error:" << error;
        emit recognitionFailed(error);
        return;
    }
    emit recognitionCompleted(lines);
}
