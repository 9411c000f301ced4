#pragma once

#include "ocr/OcrTextLine.h"

#include <QList>
#include <QObject>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <memory>

class OcrLite;

// The local OCR service: the process-wide owner of the ONNX engine core. It decides
// whether local recognition is usable (the models are an optional download), loads the
// models lazily, and recognises synchronously or on the global thread pool, one
// asynchronous recognition at a time, with the outcome delivered on the GUI thread.
//
// Start-up and teardown of the core are exclusive: one lock covers every initialisation,
// and a recognition holds its own reference to the core it runs on, so neither a second
// initialisation nor the teardown frees a core that a pool thread still uses. A teardown
// stops running recognitions at their next stage; models load on a thread of their own,
// which the teardown and the end of the process do not wait for (isWarmupRunning).
class OcrEngine : public QObject
{
    Q_OBJECT
public:
    static OcrEngine *instance();
    static void destroyInstance();

    static bool isAvailable();
    static QString getUnavailableReason();
    static void refreshModelAvailability();
    // The lines' texts in reading order: visual lines top to bottom, boxes of one line
    // left to right, joined with " " and "\n".
    static QString mergeLinesByPosition(const QList<OcrTextLine> &lines);

    // The folder whose "models" subfolder (and ONNX Runtime library) the service uses;
    // the program's runtime folder (ProgramFolders) unless set. Tests and benchmarks point it elsewhere.
    static void setApplicationFolder(const QString &folder);
    static QString applicationFolder();

    bool initialize();
    bool isInitialized() const;
    bool isProcessing() const { return m_isProcessing.load(); }
    QList<OcrTextLine> recognize(const QPixmap &image);
    // The same for an image.
    QList<OcrTextLine> recognize(const QImage &image);
    // Recognition for a task of the thread pool: the service of the moment, taken once, so a
    // quit that tears the service down meanwhile frees nothing the task uses (the task stops
    // at the next stage instead). Empty once the service was torn down; builds none then.
    static QList<OcrTextLine> recognizeInTask(const QImage &image);
    void recognizeAsync(const QPixmap &image);
    // Loads the models on a thread of its own, outside the application's thread pool: a quit
    // during the load does not wait for it (the runtime cannot stop a load halfway).
    // Recognitions that find the models unloaded start and wait for the same kind of thread.
    void warmupAsync();
    // Whether a thread is still loading models, of this engine or of one already destroyed.
    static bool isWarmupRunning();

signals:
    void recognitionCompleted(QList<OcrTextLine> results);
    void recognitionFailed(QString error);

private:
    struct Core;

    OcrEngine();
    ~OcrEngine() override;
    // instance() for a caller holding the instance lock.
    static OcrEngine *instanceLocked();
    void onAsyncFinished(QObject *watcher);

    // Shared with the pool tasks, so that it outlives the engine while one still runs.
    std::shared_ptr<Core> m_core;
    std::atomic<bool> m_isProcessing{false};

    static OcrEngine *s_instance;
};
