#pragma once

#include "ocr/OcrTextLine.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QObject;

// The local text recognition as the image viewer uses it. The viewer needs no more of the
// recognition part of the program than this: that part provides the service when it is loaded,
// and until then instance() asks the loader that the start-up installed.
class TextRecognitionService
{
public:
    virtual ~TextRecognitionService() = default;

    // Whether the models are being downloaded anywhere in the process.
    virtual bool modelsDownloading() const = 0;
    virtual bool available() const = 0;
    // Why recognition is unavailable ("OCR_MODELS_NOT_FOUND" when the models are missing).
    virtual QString unavailableReason() const = 0;
    // Offers the models' download in the background.
    virtual void startModelDownload() = 0;
    // A recognition is running.
    virtual bool busy() const = 0;
    // Recognises `image`; later exactly one of the two runs on the GUI thread, unless `context`
    // is gone by then.
    virtual void recognise(const QPixmap &image, QObject *context,
                           std::function<void(const QList<OcrTextLine> &)> done,
                           std::function<void(const QString &)> failed) = 0;
    // The lines as one text in reading order.
    virtual QString mergeLines(const QList<OcrTextLine> &lines) const = 0;
    // The result window on `image` with the text and its lines.
    virtual void showResult(const QPixmap &image, const QString &text, const QList<OcrTextLine> &lines) = 0;

    // The service, loading the part of the program that provides it when need be; null when
    // that part cannot be loaded.
    static TextRecognitionService *instance();
    static void provide(TextRecognitionService *service);
    static void setLoader(std::function<void()> loader);
};
