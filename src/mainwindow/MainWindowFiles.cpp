// Files that reach the main window: dropped on it or chosen with its open button, opened in
// the image viewer or the video editor; the clipboard image written into a folder; the save
// dialog of an editor opened on one of the main window's pinned images.

#include "mainwindow/MainWindow.h"

#include "capture/ImageWriter.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "mainwindow/MediaFiles.h"
#include "platform/AtomicFile.h"
#include "platform/FolderUnderCursor.h"
#include "videoeditor/VideoTrimDialog.h"
#include "viewer/ImageFile.h"
#include "viewer/ImageViewerWindow.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// An empty result stands for "nothing here to open", and every drop handler below tests for just
// that. Data that is null or carries no URLs gives it too, so the callers need no null check of
// their own.
QString supportedFileOf(const QMimeData *data)
{
    return data && data->hasUrls() ? MediaFiles::firstSupportedFile(data->urls()) : QString();
}

// A caller that leaves the fallback out passes an empty string, tests the result for emptiness and
// then picks its own default, as the folder and the file name prefix do below.
QString configured(const char *key, const QString &fallback = QString())
{
    return JsonConfigManager::instance()->value(QLatin1String(key), fallback).toString();
}

} // namespace

// --- drag and drop ---------------------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends a widget the moves and the drop of a drag only after its enter event was accepted,
    // so refusing here ends the matter for data without a supported file.
    const QString path = supportedFileOf(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // The copy action is set by hand and then accepted. acceptProposedAction() would put the
    // source's own proposal back, and after a move the source may delete its file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    qDebug() << "[MainWindow] Drag enter accepted:" << path;
}

// Nothing is remembered from the enter event: each move looks at the data again and gives the same
// answer for the same data.
void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (supportedFileOf(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = supportedFileOf(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // The kind only picks the log line here; openFile() works it out again to choose the window.
    switch (MediaFiles::kindOf(path)) {
    case MediaFiles::Kind::Image: qDebug() << "[MainWindow] Dropped image file:" << path; break;
    case MediaFiles::Kind::Video: qDebug() << "[MainWindow] Dropped video file:" << path; break;
    default: qDebug() << "[MainWindow] Dropped audio file:" << path; break;
    }
    // The outcome of opening doesn't reach the drag source. A file that turns out to be unreadable
    // is still an accepted drop, and openFile() tells the user about it.
    openFile(path);
    event->accept();
}

// Lets a child widget's drag events act as if they had hit the window. The event must be a drag
// enter, drag move or drop: the first two derive from QDropEvent, which is what makes the cast
// valid, and the type isn't checked here. True means the event was accepted; on false it is left
// untouched for the caller to handle.
bool MainWindow::handleChildDrop(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = supportedFileOf(drop->mimeData());
    if (path.isEmpty())
        return false;
    // Enter and move events pass through the same acceptance, but only the drop itself opens the
    // file; otherwise one drag would open it many times over.
    if (event->type() == QEvent::Drop) {
        qDebug() << "[MainWindow] Child widget drop file:" << path;
        openFile(path);
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return true;
}

// --- opening ---------------------------------------------------------------------------------

void MainWindow::onOpenImage()
{
    qDebug() << "[MainWindow] Open image/video button clicked";
    // Qt splits this text at ";;", so every entry but the last has to end with it. Audio suffixes
    // aren't listed; such a file can be picked through the last entry, and openFile() still sends
    // it to the editor.
    const QString filter =
        tr("所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;") +
        tr("图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;") +
        tr("视频 (*.mp4 *.avi *.mov *.mkv);;") + tr("所有文件 (*.*)");
    const QString path = QFileDialog::getOpenFileName(this, tr("选择图片或视频"), QString(), filter);
    if (path.isEmpty()) {
        qDebug() << "[MainWindow] No file selected";
        return;
    }
    openFile(path);
}

// The one way in for dropped and chosen files. Video and audio go to the trim dialog, and
// everything else goes to the image viewer. The existence check comes first so that a missing file
// gets its own message instead of the one for an unreadable image.
void MainWindow::openFile(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(this, tr("错误"), tr("文件不存在：\n%1").arg(path));
        return;
    }
    const MediaFiles::Kind kind = MediaFiles::kindOf(path);
    if (kind == MediaFiles::Kind::Video || kind == MediaFiles::Kind::Audio) {
        qDebug() << "[MainWindow] Opening media edit dialog:" << path;
        // Without a parent no other object deletes the dialog, so the handler of finished below
        // has to.
        auto *dialog = new VideoTrimDialog(path, nullptr);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        // The delay lets the event loop show the dialog before the thumbnails are started. The
        // dialog is also the timer's context object, so the call is dropped if the dialog is
        // destroyed within those 100 ms.
        QTimer::singleShot(100, dialog, [dialog] { dialog->startThumbnailGeneration(); });
        // The handler keeps this guard and not the bare pointer, since the guard turns null once
        // the dialog is destroyed.
        const QPointer<VideoTrimDialog> guard(dialog);
        // QDialog emits finished for accepting and rejecting alike, so a cancelled editor is
        // cleaned up too. Only an accepted one whose trim succeeded leads to the question about
        // playing the result.
        connect(dialog, &QDialog::finished, this, [this, guard](int result) {
            if (!guard)
                return;
            if (result == QDialog::Accepted && guard->trimSucceeded())
                offerTrimmedVideo(guard->trimmedFilePath());
            // Nothing else holds the finished editor.
            guard->deleteLater();
        });
        return;
    }

    // Anything else is tried as an image, whatever its suffix; only a regular file is read, so
    // that a FIFO or a device named like an image is refused instead of waited for.
    const QPixmap pixmap = QPixmap::fromImage(ImageFile::read(QFile::encodeName(path)));
    // A null image makes a null pixmap, so this one test covers both a refused file and data that
    // can't be decoded, such as a text file picked through "all files".
    if (pixmap.isNull()) {
        QMessageBox::warning(this, tr("错误"), tr("无法加载图片：\n%1").arg(path));
        return;
    }
    qDebug() << "[MainWindow] Image loaded successfully:" << path;
    auto *viewer = new ImageViewerWindow(pixmap, path, nullptr);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    qDebug() << "[MainWindow] Image viewer window opened";
}

void MainWindow::offerTrimmedVideo(const QString &trimmedPath)
{
    qDebug() << "[MainWindow] Video trimmed to:" << trimmedPath;
    const auto answer = QMessageBox::question(this, tr("播放视频"), tr("是否播放裁剪后的视频？"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(trimmedPath));
}

// Puts the file's URL on the clipboard, not its contents, so pasting in a file manager copies the
// file itself. The dialog may be null; one that is given gets closed as accepted.
void MainWindow::openFileAndCopy(const QString &path, QDialog *dialog)
{
    qDebug() << "[MainWindow] Opening file:" << path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // The clipboard takes ownership of this object in setMimeData(), so it must not be deleted
    // here.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(data);
    qDebug() << "[MainWindow] File opened and copied to clipboard";
    if (dialog)
        dialog->accept();
}

// --- the clipboard into a folder ---------------------------------------------------------------

QString MainWindow::explorerFolderUnderCursor()
{
    return FolderUnderCursor::instance()->folder();
}

// Qt may name a desktop folder that doesn't exist, hence the check on disk; the home folder stands
// in for it.
QString MainWindow::desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// Only builds a name; nothing is created and no existing file is looked for. The folder is the
// first non-empty one of the folder under the cursor, the last save folder and the desktop.
QString MainWindow::clipboardSavePath(const QString &folderUnderCursor)
{
    QString folder = folderUnderCursor;
    if (folder.isEmpty())
        folder = configured("screenshot/lastSaveDirectory");
    if (folder.isEmpty())
        folder = desktopFolder();
    // Trimming makes a prefix of mere spaces count as empty, so it falls back to the default as
    // well.
    QString prefix = configured("image/fileNamePrefix").trimmed();
    if (prefix.isEmpty())
        prefix = QStringLiteral("Skarbo_screenshot");
    // All five texts go into a single arg() call, which fills the places in one pass. A folder or
    // prefix that itself contains "%2" therefore stays as it is, which chained arg() calls
    // wouldn't guarantee. With the defaults, folder "/a" gives "/a/Skarbo_screenshot_", the time
    // stamp and ".png".
    return QStringLiteral("%1/%2%3%4.%5")
        .arg(folder, prefix, configured("image/dateTimeSeparator", QStringLiteral("_")),
             JsonConfigManager::makeTimestamp(QStringLiteral("image")), configured("image/defaultFormat", QStringLiteral("png")));
}

void MainWindow::onClipboardSaveToFolder()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasImage())
        return;
    // The clipboard can announce an image and still fail to deliver one; the cast then yields a
    // null image, which is caught next.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(image);
    // Never in the place of another file: saves within the time stamp's precision (the same
    // second, or the same day with a date-only format) are named "_2", "_3"...
    const QString preferred = clipboardSavePath(explorerFolderUnderCursor());
    // The preferred path stays unchanged as the base of every numbered name, so the third try ends
    // in "_3" and not in "_2_3".
    QString path = preferred;
    AtomicFile::Result written = ImageWriter::writeImageFile(pixmap, path, AtomicFile::Existing::Keep);
    // Only a taken name is worth another try; any other failure would meet the next name as well
    // and ends the loop at once. The numbers run from 2 to 9999, after which the last failure is
    // reported like any other.
    for (int i = 2; written.failure == AtomicFile::Result::Taken && i < 10000; ++i) {
        path = SaveTarget::numberedPath(preferred, i);
        written = ImageWriter::writeImageFile(pixmap, path, AtomicFile::Existing::Keep);
    }
    if (written) {
        qDebug() << "[MainWindow] Clipboard image saved to:" << path;
    } else {
        // Written nowhere: the user must learn it, or the image is lost once the clipboard changes.
        qWarning() << "[MainWindow] Failed to save the clipboard image to:" << path;
        const QString title = tr("保存失败");
        const QString text = tr("无法保存剪贴板图片到：\n%1").arg(path);
        if (m_trayIcon && m_trayIcon->isVisible())
            m_trayIcon->showMessage(title, text, QSystemTrayIcon::Warning, 5000);
        else
            QMessageBox::warning(this, title, text);
    }
    // Runs after a failed write too: the history doesn't depend on the chosen folder.
    if (m_screenshotTool)
        m_screenshotTool->saveToHistoryAndGetPath(pixmap, false);
}

// --- the save dialog of an editor on a pinned image ------------------------------------------

void MainWindow::saveEditedScreenshot(const QPixmap &image, QWidget *dialogParent)
{
    // The remembered folder may have been deleted or unmounted since the last save, so it must
    // still be a directory to be proposed.
    QString folder = configured("screenshot/lastSaveDirectory");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = desktopFolder();
    const QString proposed =
        QStringLiteral("%1/Skarbo_screenshot_%2.png").arg(folder, JsonConfigManager::makeTimestamp(QStringLiteral("image")));
    // The editor closes after this dialog: a failed write says why and shows the dialog again.
    AtomicFile::Result written;
    // The two callbacks share `written`: the first stores the full result of an attempt, the
    // second takes the reason for the message from it. They hold references to locals of this
    // method, so they may run only until saveImage() returns.
    const SaveTarget::Result saved = SaveTarget::saveImage(
        dialogParent,
        {tr("保存截图"), proposed,
         tr("PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)"), QString()},
        SaveTarget::namesImageFormat,
        [&image, &written](const QString &path, bool replace) {
            const AtomicFile::Existing existing = replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep;
            // The suffix in lower case picks the writer and names the format, so "shot.PDF" is
            // treated like "shot.pdf".
            const QString suffix = QFileInfo(path).suffix().toLower();
            // PDF as one page; anything else by Qt's writer for the suffix at its default
            // quality, into a file that replaces the target only once it is complete.
            written = suffix == QLatin1String("pdf")
                          ? ImageWriter::writeImageFile(image, path, existing)
                          : AtomicFile::writeImage(path, image.toImage(), suffix.toLatin1(), -1, {}, existing);
            return SaveTarget::written(written);
        },
        [this, &written](const QString &path) {
            SaveTarget::showWriteFailure(this, tr("保存失败"), tr("无法保存截图到指定位置"), path,
                                         SaveTarget::failureReason(written));
            return true;
        });
    if (saved.outcome != SaveTarget::Result::Saved)
        return;
    const QString &path = saved.path;
    // Reached only after a successful save, so a cancelled dialog leaves the setting alone.
    // clipboardSavePath() reads the same key, so this choice also moves its fallback folder.
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastSaveDirectory"),
                                            QFileInfo(path).absolutePath());
}
