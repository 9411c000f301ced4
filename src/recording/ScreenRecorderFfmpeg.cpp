// ScreenRecorder: finding ffmpeg, and the gate that offers the tools' download before a
// recording when no ffmpeg is found.
#include "recording/ScreenRecorder.h"

#include "platform/MediaToolLocator.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Resolves a tool's name to a program path and decides whether a recording may go ahead. The
// downloader is reached only through two callbacks held in one process-wide object, so they must
// be registered before the gate runs for its download button to start anything.
struct DownloadHooks
{
    std::function<bool()> isDownloading;
    std::function<void(QWidget *)> startBackgroundDownload;
};

DownloadHooks &downloadHooks()
{
    static DownloadHooks hooks;
    return hooks;
}

bool toolAvailable(const QString &name)
{
    return MediaToolLocator::locate(name).origin != MediaToolLocator::Origin::NotFound;
}

} // namespace

QString ScreenRecorder::findExecutable(const QString &name)
{
    const MediaToolLocator::Location found = MediaToolLocator::locate(name);
    if (found.origin != MediaToolLocator::Origin::NotFound)
        return found.program;
    qWarning() << "[ScreenRecorder] FFmpeg not found in local dir or PATH, using command name:" << name;
    // The bare name leaves the lookup to the process start, so a missing tool shows up there as a
    // failed start.
    return name;
}

void ScreenRecorder::setFfmpegDownloadHooks(std::function<bool()> isDownloading,
                                            std::function<void(QWidget *)> startBackgroundDownload)
{
    // Replaces both callbacks together; either may be empty, since the gate tests each before
    // calling it.
    downloadHooks() = DownloadHooks{std::move(isDownloading), std::move(startBackgroundDownload)};
}

bool ScreenRecorder::ensureFfmpegAvailable(QWidget *parent)
{
    const DownloadHooks &hooks = downloadHooks();
    // Asked before the tools are looked up: a running download refuses the recording even if both
    // are already found.
    if (hooks.isDownloading && hooks.isDownloading()) {
        QMessageBox::information(parent, tr("正在下载"), tr("请稍候...\n组件下载完成后即可使用录屏功能。"));
        return false;
    }
    // Both are required: ffmpeg without ffprobe still leads to the question below.
    if (toolAvailable(QStringLiteral("ffmpeg")) && toolAvailable(QStringLiteral("ffprobe")))
        return true;

    QMessageBox box(parent);
    box.setWindowTitle(tr("下载录制组件"));
    box.setIcon(QMessageBox::Question);
    box.setText(tr("屏幕录制功能需要下载视频编码工具（约 94MB）"));
    box.setInformativeText(tr("只需下载一次，之后可离线使用\n\n下载期间可以继续使用其他功能，下载完成后会通知您。"));
    QPushButton *now = box.addButton(tr("立即下载"), QMessageBox::AcceptRole);
    box.addButton(tr("稍后下载"), QMessageBox::RejectRole);
    box.setDefaultButton(now);
    box.exec();
    if (box.clickedButton() == now) {
        if (hooks.startBackgroundDownload)
            hooks.startBackgroundDownload(parent);
        else
            qWarning() << "[ScreenRecorder] No component downloader available for the ffmpeg tools";
    }
    // Also false once a download was started, as it runs in the background; the caller has to ask
    // again later.
    return false;
}
