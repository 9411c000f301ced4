#pragma once

#include "ocr/TextRecognitionService.h"

// The viewer's text recognition on the local engine (OcrEngine), with the model download of
// OcrModelDownload and the result window OcrResultWindow.
class LocalTextRecognitionService : public TextRecognitionService
{
public:
    bool modelsDownloading() const override;
    bool available() const override;
    QString unavailableReason() const override;
    void startModelDownload() override;
    bool busy() const override;
    void recognise(const QPixmap &image, QObject *context, std::function<void(const QList<OcrTextLine> &)> done,
                   std::function<void(const QString &)> failed) override;
    QString mergeLines(const QList<OcrTextLine> &lines) const override;
    void showResult(const QPixmap &image, const QString &text, const QList<OcrTextLine> &lines) override;
};
