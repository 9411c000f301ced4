#include "ocr/OcrEngine.h"

#include "ocr/OcrImageInput.h"
#include "ocr/OcrLite.h"
#include "ocr/OptimisedModelCache.h"
#include "ocr/OrtApi.h"
#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifndef SKARBO_RUNTIME_DOWNLOAD_URL
#define SKARBO_RUNTIME_DOWNLOAD_URL "https://github.com/microsoft/onnxruntime/releases"
#endif

namespace {

const QString kModelsNotFound = QStringLiteral("OCR_MODELS_NOT_FOUND");
constexpr int kPadding = 50;
// The detector sees a capture at its own size up to this longer side. Screen text is small:
// a full-screen or wide capture shrunk to a longer side of 960 pixels turns 14-pixel lines
// into 7-pixel ones, too small to find and cut apart (letters and word gaps are lost). Up to
// this size (a 2560x1440 screen) nothing is shrunk; only larger captures are.
constexpr int kMaxSideLen = 2560;
// The detector's input sides are multiples of this.
constexpr int kDetectorMultiple = 32;
constexpr float kBoxScoreThresh = 0.5f;
constexpr float kBoxThresh = 0.3f;
constexpr float kUnClipRatio = 1.6f;
constexpr qint64 kLargeImagePixels = 8847360; // 4096 x 2160
// The longest a teardown waits for the recognitions inside the core.
constexpr std::chrono::milliseconds kTeardownWait(5000);

// Process-wide availability, shared by the GUI thread and pool tasks.
std::mutex g_stateMutex;
bool s_available = true;
bool s_modelCheckPending = true;
QString s_unavailableReason;
QString s_applicationFolder;

std::mutex g_instanceMutex;
// Set by a teardown, cleared when the GUI asks for a new service: a pool task that comes after
// the teardown finds no service and builds none.
bool g_tornDown = false;
// Threads loading the models that have not returned yet.
std::atomic<int> g_warmupsRunning{0};

QString appFolder()
{
    std::lock_guard<std::mutex> lock(g_stateMutex);
    return s_applicationFolder.isEmpty() ? ProgramFolders::runtimeFolder() : s_applicationFolder;
}

// Presence of the three required files in the application's "models" folder; sets the
// flag and the reason at the first missing one. Caller holds g_stateMutex.
void checkModelFilesLocked(const QString &folder)
{
    const QString models = folder + QStringLiteral("/models/");
    for (const char *name : {"det.onnx", "rec.onnx", "ocr_dict.txt"}) {
        if (!QFileInfo::exists(models + QLatin1String(name))) {
            s_available = false;
            s_unavailableReason = kModelsNotFound;
            return;
        }
    }
    qInfo() << "[OcrEngine] OCR models found, ready to initialize";
}

bool checkModelFile(const QString &path, const char *label)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        qCritical() << "[OcrEngine]" << label << "not found:" << path;
        return false;
    }
    if (info.size() == 0) {
        qCritical() << "[OcrEngine]" << label << "is empty (corrupted):" << path << "- please re-download model files";
        return false;
    }
    qDebug() << "[OcrEngine]  " << label << "OK:" << info.size() << "bytes";
    return true;
}

QString chooseModelFolder(const QString &app)
{
    const QStringList candidates = {app + QStringLiteral("/models"), app + QStringLiteral("/../third_party/PP-OCRv5"),
                                    QDir::currentPath() + QStringLiteral("/third_party/PP-OCRv5")};
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/det.onnx")))
            return candidate;
    }
    qWarning() << "[OcrEngine] Model path not found, using default";
    return candidates.first();
}

// The reason stored when loading the core threw: a missing runtime library (the Windows
// wording of the original messages, and the Linux wording of a missing file or library)
// points the user at the runtime download; anything else at the model files.
QString reasonForInitException(const QString &what)
{
    static const char *const runtimeMarkers[] = {"onnxruntime.dll", "0xc0000135", "not found", "libonnxruntime",
                                                 "No such file or directory", "File doesn't exist"};
    for (const char *marker : runtimeMarkers) {
        if (what.contains(QLatin1String(marker), Qt::CaseSensitive))
            return OcrEngine::tr("缺少必要的运行库（Visual C++ Redistributable）\n\n请安装后重启程序：\n") +
                   QStringLiteral(SKARBO_RUNTIME_DOWNLOAD_URL);
    }
    return OcrEngine::tr("OCR 初始化失败：%1\n\n请检查模型文件是否完整").arg(what);
}

void markUnavailable(const QString &reason)
{
    std::lock_guard<std::mutex> lock(g_stateMutex);
    s_available = false;
    s_unavailableReason = reason;
}

OcrTextLine lineFromBlock(const TextBlock &block, int width, int height)
{
    OcrTextLine line;
    line.text = QString::fromStdString(block.text);
    int minX = INT_MAX, minY = INT_MAX, maxX = 0, maxY = 0;
    for (const cv::Point &p : block.points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        line.points.append(QPoint(p.x, p.y));
    }
    if (!block.points.empty())
        line.boundingBox = QRect(minX, minY, maxX - minX, maxY - minY);
    line.confidence = block.boxScore;
    line.sourceWidth = width;
    line.sourceHeight = height;
    return line;
}

} // namespace

// State that a pool task may still use after the engine object is gone.
struct OcrEngine::Core : std::enable_shared_from_this<OcrEngine::Core>
{
    std::mutex initMutex; // held across every initialisation and every swap of the core
    std::shared_ptr<OcrLite> ocrLite;
    QString modelPath;
    std::atomic<bool> initialized{false};
    // Raised by a teardown: recognitions stop at their next stage (the core's stop flag),
    // waits for a load end, and no load or recognition begins.
    std::atomic<bool> destroying{false};
    std::atomic<bool> gone{false}; // the engine object was deleted
    std::atomic<bool> asyncRunning{false}; // the asynchronous task has not returned yet
    std::atomic<int> active{0};            // recognitions inside recognize(), of any caller
    std::atomic<bool> loading{false};      // a load thread has not finished its load yet
    // Signalled whenever a recognition leaves the core, a load ends or a teardown begins, for
    // the teardown and for recognitions waiting on a load.
    std::mutex idleMutex;
    std::condition_variable idle;
    bool busy() const { return asyncRunning.load() || active.load() > 0; }
    void leftCore()
    {
        // Taken once so that a teardown between its test and its wait cannot miss the signal.
        { std::lock_guard<std::mutex> lock(idleMutex); }
        idle.notify_all();
    }

    bool initialize();
    // Loads the models on a thread of its own unless they are loaded or being loaded.
    void startLoad(bool warmup);
    // The models loaded, waiting for a load thread when needed: false when loading failed or a
    // teardown began meanwhile (the wait ends then; the load goes on by itself).
    bool ensureLoaded();
    QList<OcrTextLine> recognize(const QImage &image);
    std::shared_ptr<OcrLite> currentCore()
    {
        std::lock_guard<std::mutex> lock(initMutex);
        return ocrLite;
    }
};

OcrEngine *OcrEngine::s_instance = nullptr;

OcrEngine::OcrEngine() : m_core(std::make_shared<Core>())
{
    qRegisterMetaType<OcrTextLine>();
    qRegisterMetaType<QList<OcrTextLine>>();
}

OcrEngine::~OcrEngine()
{
    m_core->destroying = true;
    m_core->gone = true;
    qInfo() << "[OcrEngine] Destroying OCR engine instance";
    // A recognition still inside the core keeps it alive through its own reference. A warm-up
    // that is loading the models holds the lock: it is not waited for, and drops the models
    // itself once they are loaded (the runtime cannot stop a load halfway).
    std::unique_lock<std::mutex> lock(m_core->initMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    m_core->ocrLite.reset();
    m_core->initialized = false;
}

OcrEngine *OcrEngine::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_tornDown = false;
    return instanceLocked();
}

OcrEngine *OcrEngine::instanceLocked()
{
    if (!s_instance) {
        qInfo() << "[OcrEngine] Creating OCR engine instance";
        s_instance = new OcrEngine;
        // The result handler and its watchers run in the engine's thread: the GUI thread,
        // also when the first caller is a pool task.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && s_instance->thread() != app->thread())
            s_instance->moveToThread(app->thread());
    }
    return s_instance;
}

void OcrEngine::destroyInstance()
{
    OcrEngine *engine = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        g_tornDown = true;
        engine = s_instance;
    }
    if (!engine)
        return;
    qInfo() << "[OcrEngine] Destroying singleton instance...";
    const std::shared_ptr<Core> core = engine->m_core;
    {
        std::lock_guard<std::mutex> lock(core->idleMutex);
        core->destroying = true;
    }
    // Recognitions waiting for a load give up now; running ones stop at their next stage.
    core->idle.notify_all();
    QObject::disconnect(engine, nullptr, nullptr, nullptr);

    // The asynchronous task, and synchronous recognitions of pool tasks such as the OCR
    // index's, share the one wait, which ends as soon as the last of them leaves the core.
    // Pool tasks hold the core, never the engine object: one still inside a stage when the
    // wait ends keeps what it uses alive and leaves at the stage's end.
    bool idle = false;
    {
        std::unique_lock<std::mutex> lock(core->idleMutex);
        idle = core->idle.wait_for(lock, kTeardownWait, [&core] { return !core->busy(); });
    }
    if (!idle)
        qWarning() << "[OcrEngine] A recognition is still inside a stage, the engine goes without waiting for it";

    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        delete engine;
        s_instance = nullptr;
    }
    qInfo() << "[OcrEngine] Singleton destroyed";
}

void OcrEngine::setApplicationFolder(const QString &folder)
{
    {
        std::lock_guard<std::mutex> lock(g_stateMutex);
        s_applicationFolder = folder;
    }
    ortapi::setLibraryFolder(QFile::encodeName(folder).toStdString());
}

QString OcrEngine::applicationFolder()
{
    return appFolder();
}

bool OcrEngine::isAvailable()
{
    const QString folder = appFolder();
    std::lock_guard<std::mutex> lock(g_stateMutex);
    if (s_modelCheckPending) {
        s_modelCheckPending = false;
        checkModelFilesLocked(folder);
    }
    return s_available;
}

QString OcrEngine::getUnavailableReason()
{
    std::lock_guard<std::mutex> lock(g_stateMutex);
    return s_unavailableReason;
}

void OcrEngine::refreshModelAvailability()
{
    const QString folder = appFolder();
    std::lock_guard<std::mutex> lock(g_stateMutex);
    s_available = true;
    s_unavailableReason.clear();
    checkModelFilesLocked(folder);
}

bool OcrEngine::initialize()
{
    return m_core->initialize();
}

bool OcrEngine::isInitialized() const
{
    return m_core->initialized.load();
}

bool OcrEngine::Core::initialize()
{
    if (initialized)
        return true;
    if (destroying) {
        qInfo() << "[OcrEngine] Engine is being destroyed, skipping initialization";
        return false;
    }
    std::lock_guard<std::mutex> lock(initMutex);
    if (initialized) // another thread finished it while we waited
        return true;
    try {
        modelPath = chooseModelFolder(appFolder());
        qInfo() << "[OcrEngine] Model path:" << modelPath;
        if (!QFileInfo(modelPath).isDir()) {
            qCritical() << "[OcrEngine] Model directory does not exist:" << modelPath;
            return false;
        }
        const QString det = modelPath + QStringLiteral("/det.onnx");
        const QString rec = modelPath + QStringLiteral("/rec.onnx");
        const QString keys = modelPath + QStringLiteral("/ocr_dict.txt");
        const QString cls = modelPath + QStringLiteral("/cls_infer.onnx");
        if (!checkModelFile(det, "Det model") || !checkModelFile(rec, "Rec model") ||
            !checkModelFile(keys, "Keys file"))
            return false;
        if (QFileInfo::exists(cls))
            qInfo() << "[OcrEngine]   Cls model found but DISABLED (memory optimization):" << QFileInfo(cls).size()
                    << "bytes";
        else
            qInfo() << "[OcrEngine]   Cls model not found (optional, not used):" << cls;

        // The models as the runtime optimised them for this processor are kept between runs.
        const QString optimised =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/ocr-models");
        optimisedmodels::setFolder(QDir().mkpath(optimised) ? QFile::encodeName(optimised).toStdString()
                                                             : std::string());
        qInfo() << "[OcrEngine] Creating OcrLite instance...";
        ocrLite = std::make_shared<OcrLite>();
        // The core lives no longer than this state, which owns the flag.
        ocrLite->setStopFlag(&destroying);
        qDebug() << "[OcrEngine] Setting thread count...";
        // Two threads, or one where the process may use only one core: every count of the
        // core follows the cores this process was given (its CPU mask), never the machine's.
        ocrLite->setThreadCount(std::clamp(QThread::idealThreadCount(), 1, 2));
        qDebug() << "[OcrEngine] Initializing logger...";
        ocrLite->initLogger(false, false, false);
        // Paths are UTF-8 on Linux: non-ASCII folders need no short form.
        qInfo() << "[OcrEngine] Calling initModels()...";
        const bool ok = ocrLite->initModels(QFile::encodeName(det).toStdString(), std::string(),
                                            QFile::encodeName(rec).toStdString(),
                                            QFile::encodeName(keys).toStdString());
        qInfo() << "[OcrEngine] initModels() returned:" << ok;
        if (gone) {
            // The engine was torn down while the models loaded: nobody is left to use them.
            ocrLite.reset();
            qInfo() << "[OcrEngine] Engine destroyed while loading, models released";
            return false;
        }
        if (ok) {
            initialized = true;
            return true;
        }
        qCritical() << "[OcrEngine] Failed to initialize OCR models";
        qCritical() << "[OcrEngine] This may be due to:";
        qCritical() << "[OcrEngine]   1. Missing or corrupt model files";
        qCritical() << "[OcrEngine]   2. ONNX Runtime DLL missing or incompatible";
        qCritical() << "[OcrEngine]   3. Insufficient memory";
        return false;
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        qCritical() << "[OcrEngine] Exception during initialization:" << what;
        const QString reason = reasonForInitException(what);
        markUnavailable(reason);
        qCritical() << "[OcrEngine] OCR marked as unavailable:" << reason;
        return false;
    } catch (...) {
        qCritical() << "[OcrEngine] Unknown exception during initialization";
        markUnavailable(OcrEngine::tr("OCR 初始化失败（未知错误）\n\n可能是缺少 Visual C++ Redistributable\n请访问：") +
                        QStringLiteral(SKARBO_RUNTIME_DOWNLOAD_URL));
        return false;
    }
}

QList<OcrTextLine> OcrEngine::recognize(const QPixmap &image)
{
    return recognize(image.toImage());
}

QList<OcrTextLine> OcrEngine::recognize(const QImage &image)
{
    // Our own reference: the state stays alive should the engine be torn down meanwhile.
    const std::shared_ptr<Core> core = m_core;
    return core->recognize(image);
}

QList<OcrTextLine> OcrEngine::recognizeInTask(const QImage &image)
{
    std::shared_ptr<Core> core;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_tornDown) {
            qInfo() << "[OcrEngine] Recognition not started: the service was torn down";
            return {};
        }
        core = instanceLocked()->m_core;
    }
    return core->recognize(image);
}

void OcrEngine::Core::startLoad(bool warmup)
{
    if (initialized || destroying)
        return;
    bool expected = false;
    if (!loading.compare_exchange_strong(expected, true))
        return;
    ++g_warmupsRunning;
    std::thread([core = shared_from_this(), warmup]() mutable {
        const char *what = warmup ? "Warmup" : "Model load";
        qInfo() << "[OcrEngine] 🔥" << what << "thread started";
        QElapsedTimer timer;
        timer.start();
        const bool ok = core->initialize();
        if (ok)
            qInfo() << "[OcrEngine] 🔥 ✅" << what << "completed successfully in" << timer.elapsed() << "ms";
        else if (core->gone)
            qInfo() << "[OcrEngine] 🔥" << what << "abandoned: engine destroyed";
        else
            qWarning() << "[OcrEngine] 🔥 ❌" << what << "failed after" << timer.elapsed() << "ms";
        {
            std::lock_guard<std::mutex> lock(core->idleMutex);
            core->loading = false;
        }
        core->idle.notify_all();
        // Let go of the state while still counted: the end of the process does not wait for
        // this thread, and must not run the static destructors while it frees the models.
        core.reset();
        --g_warmupsRunning;
    }).detach();
}

bool OcrEngine::Core::ensureLoaded()
{
    if (initialized)
        return true;
    startLoad(false);
    std::unique_lock<std::mutex> lock(idleMutex);
    idle.wait(lock, [this] { return !loading.load() || destroying.load(); });
    return initialized;
}

QList<OcrTextLine> OcrEngine::Core::recognize(const QImage &image)
{
    ++active;
    const auto leave = qScopeGuard([this] {
        --active;
        leftCore();
    });
    QElapsedTimer total;
    total.start();
    QList<OcrTextLine> lines;

    if (!initialized) {
        qWarning() << "[OcrEngine] OCR engine not initialized, attempting to initialize...";
        // The load runs on a thread of its own: a teardown ends this wait at once, while the
        // load, which the runtime cannot stop halfway, finishes by itself.
        if (!ensureLoaded()) {
            if (destroying) {
                qInfo() << "[OcrEngine] Engine is being destroyed, recognition given up while the models load";
                return lines;
            }
            std::lock_guard<std::mutex> lock(g_stateMutex);
            qCritical() << "[OcrEngine] Failed to initialize OCR engine";
            qCritical() << "[OcrEngine] Unavailable reason:" << s_unavailableReason;
            if (s_available) {
                s_available = false;
                if (s_unavailableReason.isEmpty())
                    s_unavailableReason = OcrEngine::tr("OCR 初始化失败，原因未知");
            }
            return lines;
        }
        qInfo() << "[OcrEngine] OCR engine initialized successfully";
    }

    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels > kLargeImagePixels)
        qWarning() << "[OcrEngine] Input image too large:" << image.width() << "x" << image.height() << "(" << pixels
                   << "pixels), exceeds limit" << kLargeImagePixels << "- image will be downscaled";

    try {
        QElapsedTimer step;
        step.start();
        // One pass from the capture into the core's padded BGR input, which the core then
        // works on in place.
        // A capture the detector takes at its own size is read at exactly that size: white up
        // to the detector's multiple of 32 follows on the right and at the bottom, where the
        // core would squeeze the picture by up to 31 pixels to reach it. So the same lines
        // give the detector the same pixels in a tight and in a wide capture.
        const bool ownSize = std::max(image.width(), image.height()) <= kMaxSideLen;
        cv::Mat padded = paddedBgrFromImage(image, kPadding, ownSize ? kDetectorMultiple : 1);
        if (padded.empty()) {
            qWarning() << "[OcrEngine] Failed to convert pixmap to Mat";
            return lines;
        }
        qDebug() << "[OcrEngine]    - Conversion time:" << step.elapsed() << "ms";
        qDebug() << "[OcrEngine]    - Converted to Mat size:" << image.width() << "x" << image.height();

        const std::shared_ptr<OcrLite> core = currentCore();
        if (!core) {
            qCritical() << "[OcrEngine] m_ocrLite is null, unable to perform OCR";
            return lines;
        }
        if (destroying) {
            qInfo() << "[OcrEngine] Engine is being destroyed, aborting recognition";
            return lines;
        }

        step.restart();
        OcrResult result;
        if (ownSize) {
            const cv::Rect origin(kPadding, kPadding, image.width(), image.height());
            ScaleParam scale{padded.cols, padded.rows, padded.cols, padded.rows, 1.f, 1.f};
            result = core->runDetection("", "ocr", padded, origin, scale, kBoxScoreThresh, kBoxThresh, kUnClipRatio,
                                        false, false);
        } else {
            result = core->detectPadded(padded, kPadding, kMaxSideLen, kBoxScoreThresh, kBoxThresh, kUnClipRatio,
                                        false, false);
        }
        qDebug() << "[OcrEngine]    - Detection time:" << step.elapsed() << "ms";
        qDebug() << "[OcrEngine]    - Internal OCR time:" << result.fullDetectTime << "ms";
        qDebug() << "[OcrEngine]    - Found" << result.textBlocks.size() << "text blocks";
        for (const TextBlock &block : result.textBlocks)
            lines.append(lineFromBlock(block, image.width(), image.height()));
    } catch (const RecognitionStopped &) {
        qInfo() << "[OcrEngine] Engine is being destroyed, recognition stopped between its stages";
        lines.clear();
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        qCritical() << "[OcrEngine] Exception during recognition:" << what;
        if (what.contains(QLatin1String("onnx"), Qt::CaseInsensitive) ||
            what.contains(QLatin1String("access violation"), Qt::CaseInsensitive)) {
            qWarning() << "[OcrEngine] ONNX Runtime error detected, marking engine for re-initialization";
            initialized = false;
        }
    } catch (...) {
        qCritical() << "[OcrEngine] Unknown exception during recognition";
        initialized = false;
    }
    qInfo() << "[OcrEngine] ⏱️  TOTAL OCR TIME:" << total.elapsed() << "ms," << lines.size() << "lines";
    return lines;
}

void OcrEngine::recognizeAsync(const QPixmap &image)
{
    bool expected = false;
    if (!m_isProcessing.compare_exchange_strong(expected, true)) {
        qWarning() << "[OcrEngine] Async OCR request ignored: previous task still running";
        emit recognitionFailed(tr("OCR 正在处理中，请稍候重试"));
        return;
    }
    qInfo() << "[OcrEngine] Starting async OCR recognition...";
    // A deep copy as an image: the caller may change or drop its pixmap, and the pool
    // thread works on image data only.
    const QImage copy = image.toImage();
    const std::shared_ptr<Core> core = m_core;
    core->asyncRunning = true;
    QFuture<QList<OcrTextLine>> future = QtConcurrent::run([core, copy]() -> QList<OcrTextLine> {
        QList<OcrTextLine> result;
        if (core->gone) {
            qInfo() << "[OcrEngine] Async OCR aborted: engine destroyed";
        } else if (core->destroying) {
            qInfo() << "[OcrEngine] Async OCR aborted: engine is being destroyed";
        } else {
            try {
                result = core->recognize(copy);
            } catch (const std::exception &e) {
                qCritical() << "[OcrEngine] Exception in async thread:" << e.what();
                result.clear();
            } catch (...) {
                qCritical() << "[OcrEngine] Unknown exception in async thread";
                result.clear();
            }
        }
        core->asyncRunning = false;
        core->leftCore();
        return result;
    });
    auto *watcher = new QFutureWatcher<QList<OcrTextLine>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { onAsyncFinished(watcher); });
    watcher->setFuture(future);
}

void OcrEngine::onAsyncFinished(QObject *watcherObject)
{
    auto *watcher = static_cast<QFutureWatcher<QList<OcrTextLine>> *>(watcherObject);
    m_isProcessing = false;
    if (m_core->destroying) {
        qInfo() << "[OcrEngine] Watcher callback: engine is being destroyed, skipping";
        watcher->deleteLater();
        return;
    }
    try {
        qInfo() << "[OcrEngine] ✅ QFutureWatcher finished signal received!";
        const QList<OcrTextLine> results = watcher->result();
        qInfo() << "[OcrEngine] Got" << results.size() << "results from watcher";
        watcher->deleteLater();
        if (!results.isEmpty()) {
            qInfo() << "[OcrEngine] ✅ Emitting recognitionCompleted with" << results.size() << "results";
            emit recognitionCompleted(results);
            qInfo() << "[OcrEngine] ✅ recognitionCompleted signal emitted";
            return;
        }
        qInfo() << "[OcrEngine] Results empty, emitting recognitionFailed";
        QString error;
        const QString reason = getUnavailableReason();
        if (m_core->initialized)
            error = QStringLiteral("未识别到文字\n\n可能原因：\n1. 图片中没有文字\n2. 图片质量太低\n3. 文字太小或模糊");
        else if (!reason.isEmpty() && reason != kModelsNotFound)
            error = reason;
        else
            error = QStringLiteral("OCR 初始化失败\n\n可能原因：\n1. 模型文件损坏\n2. 缺少 ONNX Runtime DLL\n3. 缺少 Visual C++ "
                                   "Redistributable\n\n请尝试重新安装程序");
        emit recognitionFailed(error);
    } catch (const std::exception &e) {
        qCritical() << "[OcrEngine] Exception in result handler:" << e.what();
        watcher->deleteLater();
        emit recognitionFailed(QStringLiteral("OCR 识别异常: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        qCritical() << "[OcrEngine] Unknown exception in result handler";
        watcher->deleteLater();
        emit recognitionFailed(QStringLiteral("OCR 识别发生未知错误"));
    }
}

void OcrEngine::warmupAsync()
{
    if (isInitialized()) {
        qInfo() << "[OcrEngine] ✅ Already initialized, no warmup needed";
        return;
    }
    if (!isAvailable()) {
        qInfo() << "[OcrEngine] ⚠️ OCR models not available, skipping warmup";
        return;
    }
    qInfo() << "[OcrEngine] 🔥 Starting background warmup...";
    m_core->startLoad(true);
}

bool OcrEngine::isWarmupRunning()
{
    return g_warmupsRunning.load() > 0;
}
