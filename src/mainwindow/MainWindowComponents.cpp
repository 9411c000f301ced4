// MainWindow: the silent download of missing components after start, and the background
// download that the recorder offers when no ffmpeg is found.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ComponentDownloader.h"
#include "mainwindow/DownloadProgressDialog.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QTimer>

#include <functional>

namespace {

// Pause before the ffmpeg step, used both when the OCR models were already there and when they
// have just been downloaded.
constexpr int kFfmpegStepDelayMs = 1000;

} // namespace

// Each pair of hooks has one function that tells whether the download is running and one that
// starts it. They capture nothing, so they do not depend on a MainWindow being alive.
void MainWindow::installComponentDownloadHooks()
{
    ScreenRecorder::setFfmpegDownloadHooks(
        [] { return ComponentDownloader::isDownloading(ComponentDownloader::FFmpegTools); },
        [](QWidget *) {
            // The dialog has no parent and no pointer to it is kept, so WA_DeleteOnClose is what
            // frees it. The widget passed to the hook is not used.
            auto *dialog = new DownloadProgressDialog(ComponentDownloader::FFmpegTools, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setBackgroundMode(true);
            dialog->show();
            dialog->startDownload();
        });
    OcrModelDownload::setHooks([] { return ComponentDownloader::isDownloading(ComponentDownloader::OcrModels); },
                               [] {
                                   auto *dialog = new DownloadProgressDialog(ComponentDownloader::OcrModels, nullptr);
                                   dialog->setAttribute(Qt::WA_DeleteOnClose);
                                   dialog->setBackgroundMode(true);
                                   // Connected before startDownload, so that an early end is not
                                   // missed. With the dialog as context, the connections go when
                                   // it does.
                                   connect(dialog, &DownloadProgressDialog::downloadCompleted, dialog,
                                           [] { OcrEngine::refreshModelAvailability(); });
                                   connect(dialog, &DownloadProgressDialog::downloadCanceled, dialog,
                                           [] { qInfo() << "[OCR] Model download cancelled"; });
                                   dialog->show();
                                   dialog->startDownload();
                               });
}

// The running mark is set before the start and cleared on success and on failure; while it stands,
// the other download steps and the hooks see the component as busy. Only the pointer of
// failureLine is kept, so it must outlive the download, as a string literal does. onSuccess is
// copied into the handler.
void MainWindow::startSilentDownload(int type, const char *failureLine, const std::function<void()> &onSuccess)
{
    const auto component = ComponentDownloader::ComponentType(type);
    auto *downloader = new ComponentDownloader(this);
    ComponentDownloader::markDownloading(component);
    connect(downloader, &ComponentDownloader::downloadFinished, this,
            [component, downloader, onSuccess](ComponentDownloader::ComponentType finished) {
                if (finished != component)
                    return;
                // Cleared before onSuccess, so that whatever it starts no longer finds this
                // component marked as downloading.
                ComponentDownloader::clearDownloading(component);
                onSuccess();
                // The handler runs inside the downloader's own signal, so the object may only be
                // deleted once control is back in the event loop.
                downloader->deleteLater();
            });
    // onSuccess is not called here, so a failed model download does not lead on to the ffmpeg
    // step.
    connect(downloader, &ComponentDownloader::downloadFailed, this,
            [component, downloader, failureLine](ComponentDownloader::ComponentType failed, const QString &error) {
                if (failed != component)
                    return;
                qWarning().noquote() << failureLine << error;
                ComponentDownloader::clearDownloading(component);
                downloader->deleteLater();
            });
    downloader->startDownload(component);
}

// Runs the steps one after another: models first, then ffmpeg. The ffmpeg step is scheduled only
// when the models are present or this download of them succeeds; if they are already being
// downloaded elsewhere, the chain ends here.
void MainWindow::autoDownloadComponents()
{
    qDebug() << "[MainWindow] ========== 自动下载组件 ==========";
    if (ComponentDownloader::isOcrModelsAvailable()) {
        qDebug() << "[MainWindow] OCR Models already installed, skipping download";
        qDebug() << "[MainWindow] 🔥 Starting OCR engine warmup (models exist)...";
        OcrEngine::instance()->warmupAsync();
        QTimer::singleShot(kFfmpegStepDelayMs, this, &MainWindow::autoDownloadFfmpeg);
        return;
    }
    if (ComponentDownloader::isDownloading(ComponentDownloader::OcrModels)) {
        qDebug() << "[MainWindow] OCR Models already downloading, skipping";
        return;
    }
    qDebug() << "[MainWindow] Starting silent download: OCR Models (18 MB)";
    startSilentDownload(ComponentDownloader::OcrModels, "[MainWindow] ❌ OCR Models download failed (silent):", [this] {
        qDebug() << "[MainWindow] ✅ OCR Models downloaded successfully (silent)";
        // The availability is refreshed before the warmup, so that the engine is started with the
        // new models already taken into account.
        OcrEngine::refreshModelAvailability();
        qDebug() << "[MainWindow] 🔥 Starting OCR engine warmup...";
        OcrEngine::instance()->warmupAsync();
        qDebug() << "[MainWindow] OCR completed, starting FFmpeg download...";
        QTimer::singleShot(kFfmpegStepDelayMs, this, &MainWindow::autoDownloadFfmpeg);
    });
}

// Last step of the chain. The running check matters because the recorder's hook can have started
// the same download during the pause before this step.
void MainWindow::autoDownloadFfmpeg()
{
    if (ComponentDownloader::isFfmpegAvailable()) {
        qDebug() << "[MainWindow] FFmpeg already installed, skipping download";
        qDebug() << "[MainWindow] ========== 所有组件已就绪 ==========";
        return;
    }
    if (ComponentDownloader::isDownloading(ComponentDownloader::FFmpegTools)) {
        qDebug() << "[MainWindow] FFmpeg already downloading, skipping";
        return;
    }
    qDebug() << "[MainWindow] Starting silent download: FFmpeg (94 MB)";
    // Nothing follows this download: success and failure both just write to the log and clear the
    // mark.
    startSilentDownload(ComponentDownloader::FFmpegTools, "[MainWindow] ❌ FFmpeg download failed (silent):", [] {
        qDebug() << "[MainWindow] ✅ FFmpeg downloaded successfully (silent)";
        qDebug() << "[MainWindow] ========== 所有组件下载完成 ==========";
    });
}
