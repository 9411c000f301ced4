/*
 * Passes recognition requests to the shared OCR engine and turns its completed and failed signals
 * into callbacks for the caller. No state is kept here, so each status query asks the engine or
 * the downloader afresh. The lines given to done can be joined by mergeLines, and showResult takes
 * the text and the lines separately.
 */
#include "ocr/LocalTextRecognitionService.h"

#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "ocr/OcrResultWindow.h"

#include <memory>

bool LocalTextRecognitionService::modelsDownloading() const
{
    return OcrModelDownload::isDownloading();
}

bool LocalTextRecognitionService::available() const
{
    return OcrEngine::isAvailable();
}

QString LocalTextRecognitionService::unavailableReason() const
{
    return OcrEngine::getUnavailableReason();
}

void LocalTextRecognitionService::startModelDownload()
{
    OcrModelDownload::startInBackground();
}

bool LocalTextRecognitionService::busy() const
{
    return OcrEngine::instance()->isProcessing();
}

// The signals carry only lines or an error, so the first one to arrive after connecting counts as
// this call's answer. If context is destroyed before that, Qt drops both connections and neither
// callback runs.
void LocalTextRecognitionService::recognise(const QPixmap &image, QObject *context,
                                            std::function<void(const QList<OcrTextLine> &)> done,
                                            std::function<void(const QString &)> failed)
{
    OcrEngine *engine = OcrEngine::instance();
    // Whichever answer comes first ends both connections.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    // Holds the list by shared pointer because the connections are appended only after this lambda
    // has been copied into the handlers.
    const auto drop = [connections] {
        for (const QMetaObject::Connection &c : std::as_const(*connections))
            QObject::disconnect(c);
    };
    connections->append(QObject::connect(engine, &OcrEngine::recognitionCompleted, context,
                                         [drop, done](QList<OcrTextLine> lines) {
                                             // Disconnects before calling done, so a new
                                             // recognition started from inside done cannot reach
                                             // this handler again.
                                             drop();
                                             done(lines);
                                         }));
    connections->append(QObject::connect(engine, &OcrEngine::recognitionFailed, context,
                                         [drop, failed](QString error) {
                                             drop();
                                             failed(error);
                                         }));
    // Started only once both handlers are connected, so that even an immediate failure signal is
    // caught.
    engine->recognizeAsync(image);
}

QString LocalTextRecognitionService::mergeLines(const QList<OcrTextLine> &lines) const
{
    return OcrEngine::mergeLinesByPosition(lines);
}

void LocalTextRecognitionService::showResult(const QPixmap &image, const QString &text,
                                             const QList<OcrTextLine> &lines)
{
    // Created without a parent, so no other widget deletes it.
    auto *window = new OcrResultWindow(image, text, QRect(), nullptr);
    // The viewer always reads locally, whichever cloud service the settings choose.
    window->setServiceSource(QStringLiteral("💻 本地OCR"));
    window->setOcrLines(lines);
}
