#pragma once

#include "ai/BaiduServiceBase.h"

#include <QJsonObject>

// Table recognition by Baidu's cloud OCR: the whole reply object, whose "tables_result"
// the table result window turns into a table.
class BaiduTableOcrService : public BaiduServiceBase
{
    Q_OBJECT
public:
    BaiduTableOcrService(const QString &apiKey, const QString &secretKey, const QString &tokenUrl,
                         const QString &tableUrl, QObject *parent = nullptr);

signals:
    void recognitionCompleted(QJsonObject tableData);

protected:
    QString logTag() const override { return QStringLiteral("[BaiduTableOcrService]"); }
    QString startMessage() const override;
    QByteArray formFields() const override;
    void handleRecognitionReply(int status, const QByteArray &body) override;
    QString tooLargeText() const override;
    QString invalidImageText() const override;
};
