/*
 * Supplies the table-specific parts of a Baidu OCR request, its form fields and user messages, and
 * turns the reply into one of two signals. The reply passes a chain of checks, and the first that
 * fails emits recognitionFailed and ends the handling. A reply that passes them all goes out whole
 * through recognitionCompleted.
 */
#include "ai/BaiduTableOcrService.h"

#include <QJsonDocument>

BaiduTableOcrService::BaiduTableOcrService(const QString &apiKey, const QString &secretKey, const QString &tokenUrl,
                                           const QString &tableUrl, QObject *parent)
    : BaiduServiceBase(apiKey, secretKey, tokenUrl, tableUrl, parent)
{
}

QString BaiduTableOcrService::startMessage() const
{
    return QStringLiteral("正在识别表格...");
}

QByteArray BaiduTableOcrService::formFields() const
{
    // Begins with "&", so it has to follow a field already in the body.
    return QByteArrayLiteral("&cell_contents=false&return_excel=false");
}

QString BaiduTableOcrService::tooLargeText() const
{
    return tr("图片太大，请截取较小的区域");
}

QString BaiduTableOcrService::invalidImageText() const
{
    return tr("截图数据无效，请重新截图后再试");
}

void BaiduTableOcrService::handleRecognitionReply(int status, const QByteArray &body)
{
    if (status != 200) {
        emit recognitionFailed(QStringLiteral("表格 OCR 请求失败，状态码：%1").arg(status));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        emit recognitionFailed(QStringLiteral("JSON 解析错误: %1").arg(parseError.errorString()));
        return;
    }
    if (!document.isObject()) {
        emit recognitionFailed(QStringLiteral("响应不是有效的 JSON 对象"));
        return;
    }
    const QJsonObject object = document.object();
    // The member's presence decides, whatever its value; without a string in error_msg the text
    // after the colon is empty.
    if (object.contains(QStringLiteral("error_code"))) {
        emit recognitionFailed(
            QStringLiteral("百度表格 OCR API 错误: %1").arg(object.value(QStringLiteral("error_msg")).toString()));
        return;
    }
    emit recognitionCompleted(object);
}
