#pragma once

#include "ai/BaiduServiceBase.h"
#include "ocr/OcrTextLine.h"

#include <QList>

// Text recognition by Baidu's cloud OCR: the lines of "words_result", each with its
// "location" as box and corners and confidence 1.0.
class BaiduOcrService : public BaiduServiceBase
{
    Q_OBJECT
public:
    BaiduOcrService(const QString &apiKey, const QString &secretKey, const QString &tokenUrl, const QString &ocrUrl,
                    QObject *parent = nullptr);

    // The lines of a status-200 reply; false with the failure text in *error.
    static bool parseWordsResult(const QByteArray &body, QList<OcrTextLine> *lines, QString *error);

signals:
    void recognitionCompleted(QList<OcrTextLine> results);

protected:
    QString logTag() const override { return QStringLiteral("[BaiduOcrService]"); }
    QString startMessage() const override;
    void announceUpload() override;
    void announceRecognition() override;
    QByteArray formFields() const override;
    void handleRecognitionReply(int status, const QByteArray &body) override;
    QString tooLargeText() const override;
    QString invalidImageText() const override;
};
