// Loading of the viewer: animated images, the folder list, the neighbour cache and switching
// between the images of the folder, with the prompt for unsaved edits.
#include "viewer/ImageViewerWindow.h"

#include "annotation/EditableTextBox.h"
#include "annotation/StylePopover.h"
#include "viewer/ImageFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

bool ImageViewerWindow::isAnimatedImage(const QByteArray &path) const
{
    return !path.isEmpty() && ImageFile::isAnimated(path);
}

bool ImageViewerWindow::loadAnimatedImage(const QByteArray &path)
{
    stopAnimation();
    if (!isAnimatedImage(path))
        return false;
    m_movie = ImageFile::openMovie(path, this);
    if (m_movie && !m_movie->isValid()) {
        delete m_movie;
        m_movie = nullptr;
    }
    if (!m_movie)
        return false;
    connect(m_movie, &QMovie::frameChanged, this, &ImageViewerWindow::onAnimationFrameChanged);
    m_movie->jumpToFrame(0);
    m_currentPixmap = m_movie->currentPixmap();
    m_isAnimated = true;
    m_movie->start();
    return true;
}

void ImageViewerWindow::onAnimationFrameChanged(int frameNumber)
{
    Q_UNUSED(frameNumber);
    if (!m_movie || !m_isAnimated)
        return;
    m_currentPixmap = m_movie->currentPixmap();
    update();
}

void ImageViewerWindow::stopAnimation()
{
    if (m_movie) {
        m_movie->stop();
        disconnect(m_movie, &QMovie::frameChanged, this, &ImageViewerWindow::onAnimationFrameChanged);
        delete m_movie;
        m_movie = nullptr;
    }
    m_isAnimated = false;
}

void ImageViewerWindow::scanDirectory()
{
    m_imageList.clear();
    m_imageFiles.clear();
    m_currentIndex = -1;
    m_preloadCache.clear();
    if (m_originalNativePath.isEmpty())
        return;

    // Listed by the operating system's names: a name that is not valid UTF-8 is listed and
    // opens like the others, and only regular files are listed (a link to a FIFO is not).
    const qsizetype slash = m_originalNativePath.lastIndexOf('/');
    QByteArray folder = slash < 0 ? QFile::encodeName(QDir::currentPath()) : m_originalNativePath.left(slash);
    if (folder.isEmpty())
        folder = "/";
    // A folder whose name reads back unchanged is listed under its clean absolute name.
    const QString readableFolder = QFile::decodeName(folder);
    if (QFile::encodeName(readableFolder) == folder)
        folder = QFile::encodeName(QDir(readableFolder).absolutePath());
    m_imageFiles = ImageFile::listFolder(folder, folderFilters());
    for (const QByteArray &file : std::as_const(m_imageFiles))
        m_imageList.append(QFile::decodeName(file));
    const QByteArray name = m_originalNativePath.mid(slash + 1);
    m_currentIndex = int(m_imageFiles.indexOf((folder.endsWith('/') ? folder : folder + '/') + name));
    if (m_currentIndex >= 0)
        preloadAdjacentImages();
}

// The neighbours are decoded on the window's decoding threads, so that the shown image is never
// held up by them; a switch to a neighbour still being decoded waits for that decode. Only the
// neighbours of the shown position are decoded and kept: a decode for a picture left behind is
// dropped, so that stepping never piles up decodes (about 48 MB each for a 12 megapixel photo).
void ImageViewerWindow::preloadAdjacentImages()
{
    // Neighbours wait for the whole picture of a quick start.
    if (m_imageList.isEmpty() || m_currentIndex < 0 || m_wholeImageWatcher)
        return;
    const int i = m_currentIndex;
    for (auto it = m_preloadCache.begin(); it != m_preloadCache.end();) {
        if (std::abs(it.key() - i) > 1)
            it = m_preloadCache.erase(it);
        else
            ++it;
    }
    for (auto it = m_pendingPreloads.begin(); it != m_pendingPreloads.end();) {
        if (std::abs(it.key() - i) > 1) {
            dropPreload(it.value());
            it = m_pendingPreloads.erase(it);
        } else {
            ++it;
        }
    }
    // The next one first: browsing goes forward more often than back.
    for (int k : {i + 1, i - 1}) {
        if (k < 0 || k >= m_imageList.size() || m_preloadCache.contains(k) || m_pendingPreloads.contains(k))
            continue;
        auto *watcher = new QFutureWatcher<QImage>(this);
        m_pendingPreloads.insert(k, watcher);
        connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, k, watcher] {
            if (m_pendingPreloads.value(k) == watcher)
                m_pendingPreloads.remove(k);
            watcher->deleteLater();
            QFuture<QImage> future = watcher->future();
            // A neighbour that cannot be read is not cached; the error shows on a switch to it.
            if (future.resultCount() > 0 && m_currentIndex >= 0 && std::abs(k - m_currentIndex) <= 1) {
                QImage image = future.takeResult();
                if (!image.isNull())
                    m_preloadCache.insert(k, QPixmap::fromImage(std::move(image)));
            }
            scheduleMemoryReturn();
        });
        watcher->setFuture(QtConcurrent::run(m_decodePool, ImageFile::read, m_imageFiles.at(k)));
    }
    scheduleMemoryReturn();
}

void ImageViewerWindow::dropPreload(QFutureWatcher<QImage> *watcher)
{
    watcher->disconnect(this);
    watcher->cancel();
    watcher->deleteLater();
}

// Freed pictures go back to the system: glibc keeps freed memory below its mapping threshold
// (which grows with the pictures freed) for later use, and the pictures of a folder add up to
// hundreds of megabytes that a resting viewer does not need.
void ImageViewerWindow::scheduleMemoryReturn()
{
    if (m_memoryReturnTimer)
        m_memoryReturnTimer->start();
}

void ImageViewerWindow::returnFreedMemory()
{
    if (!m_pendingPreloads.isEmpty() || m_levelsWatcher) {
        m_memoryReturnTimer->start();
        return;
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool ImageViewerWindow::loadImageAtIndex(int index, bool reportFailure)
{
    if (index < 0 || index >= m_imageList.size())
        return false;
    const QByteArray path = m_imageFiles.at(index);
    stopAnimation();

    bool animated = false;
    if (isAnimatedImage(path))
        animated = loadAnimatedImage(path);
    if (!animated) {
        QPixmap pixmap = m_preloadCache.value(index);
        if (pixmap.isNull()) {
            if (QFutureWatcher<QImage> *pending = m_pendingPreloads.take(index)) {
                // Cached as if it had come in: a step back to it needs no decode.
                pending->waitForFinished();
                pending->disconnect(this);
                pending->deleteLater();
                QFuture<QImage> future = pending->future();
                if (future.resultCount() > 0)
                    pixmap = QPixmap::fromImage(future.takeResult());
                if (!pixmap.isNull())
                    m_preloadCache.insert(index, pixmap);
            } else {
                pixmap = QPixmap::fromImage(ImageFile::read(path));
            }
        }
        if (pixmap.isNull()) {
            qWarning() << "[ImageViewer] Cannot load image:" << m_imageList.at(index);
            if (reportFailure)
                QMessageBox::warning(this, tr("错误"), tr("无法加载图片：\n%1").arg(m_imageList.at(index)));
            return false;
        }
        m_currentPixmap = pixmap;
    }
    m_originalFilePath = m_imageList.at(index);
    m_originalNativePath = path;
    m_currentIndex = index;

    m_undoSteps.clear();
    m_hasReeditItem = false;
    if (m_textBox) {
        m_textBox->deleteLater();
        m_textBox = nullptr;
    }
    m_editMode = None;
    m_hasCropRect = false;
    m_isDrawing = false;
    m_isEditingText = false;
    m_currentTool = int(ToolType::None);
    m_currentPath.clear();
    m_rectifyPoints.clear();
    m_drawItems.clear();
    m_annotationsChanged = false;
    m_selectedItemIndex = -1;
    m_isDraggingItem = false;

    showMainToolbarOnly();
    for (QPushButton *button : {m_cropButton, m_rectifyButton, m_adjustButton}) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    {
        const QSignalBlocker blocker(m_toolButtonGroup);
        uncheckToolButtons();
    }
    m_stylePopover->hide();

    fitToWindow();
    setWindowTitle(QStringLiteral("图片查看器 - %1 (%2/%3) - Skarbo")
                       .arg(QFileInfo(m_originalFilePath).fileName())
                       .arg(index + 1)
                       .arg(m_imageList.size()));
    update();
    preloadAdjacentImages();
    return true;
}

void ImageViewerWindow::updatePositionTitle()
{
    setWindowTitle(tr("图片查看器 - %1 (%2/%3) - Skarbo")
                       .arg(QFileInfo(m_originalFilePath).fileName())
                       .arg(m_currentIndex + 1)
                       .arg(m_imageList.size()));
}

void ImageViewerWindow::stepByKey(int direction, bool autoRepeat)
{
    // A key held down repeats faster than large pictures decode. A repeat that finds the picture
    // it would show still being decoded is dropped instead of waiting: the steps go as fast as
    // the pictures come, and none is left over to run on after the key is let go.
    if (autoRepeat && m_currentIndex >= 0 && m_pendingPreloads.contains(m_currentIndex + direction))
        return;
    stepImage(direction);
}

void ImageViewerWindow::showNextImage()
{
    stepImage(+1);
}

void ImageViewerWindow::showPreviousImage()
{
    stepImage(-1);
}

// One step through the folder. A file that cannot be read is reported once and skipped, so the
// step lands on the next readable file in that direction (or stays when there is none).
void ImageViewerWindow::stepImage(int direction)
{
    if (m_imageList.isEmpty())
        return;
    if (direction > 0 && m_currentIndex >= m_imageList.size() - 1)
        return;
    if (direction < 0 && m_currentIndex <= 0)
        return;
    if (!confirmImageSwitch())
        return;
    bool reported = false;
    for (int i = m_currentIndex + direction; i >= 0 && i < m_imageList.size(); i += direction) {
        if (loadImageAtIndex(i, !reported))
            return;
        reported = true;
    }
}

// Annotations count as edits in every mode until they have been saved, so that they are never
// dropped without a question.
bool ImageViewerWindow::hasPendingEdits() const
{
    return undoImageCount() > 0 || m_editMode != None || (m_isDrawing && !m_currentPath.isEmpty()) ||
           m_hasCropRect || !m_rectifyPoints.isEmpty() || (m_annotationsChanged && !m_drawItems.isEmpty());
}

namespace {

// The question before edits would be dropped; returns the role of the answer.
QMessageBox::ButtonRole askAboutEdits(QWidget *parent, const QString &informative, const QString &saveText,
                                      QCheckBox *checkBox)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(ImageViewerWindow::tr("未保存的编辑"));
    box.setText(ImageViewerWindow::tr("当前图片有未保存的编辑"));
    box.setInformativeText(informative);
    QPushButton *save = box.addButton(saveText, QMessageBox::AcceptRole);
    box.addButton(ImageViewerWindow::tr("不保存"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(ImageViewerWindow::tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    if (checkBox)
        box.setCheckBox(checkBox);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (checkBox)
        box.setCheckBox(nullptr); // the caller owns it
    if (!clicked || clicked == cancel)
        return QMessageBox::RejectRole;
    return box.buttonRole(clicked);
}

} // namespace

bool ImageViewerWindow::confirmImageSwitch()
{
    if (m_skipUnsavedPrompt || !hasPendingEdits())
        return true;
    QCheckBox checkBox(tr("不再提示，直接切换"));
    const QMessageBox::ButtonRole role =
        askAboutEdits(this, tr("是否保存当前编辑后再切换？"), tr("保存并切换"), &checkBox);
    if (role == QMessageBox::RejectRole)
        return false;
    // A cancelled or failed save keeps the image and its edits on screen.
    if (role == QMessageBox::AcceptRole && !saveEditedImage())
        return false;
    if (checkBox.isChecked())
        m_skipUnsavedPrompt = true;
    return true;
}

bool ImageViewerWindow::confirmClose()
{
    if (!hasPendingEdits())
        return true;
    const QMessageBox::ButtonRole role = askAboutEdits(this, tr("是否保存当前编辑后再关闭？"), tr("保存并关闭"), nullptr);
    if (role == QMessageBox::RejectRole)
        return false;
    return role != QMessageBox::AcceptRole || saveEditedImage();
}
