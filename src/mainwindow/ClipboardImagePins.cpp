/*
 * Turns clipboard data into pixmaps with positions, testing bitmap data before file URLs and
 * returning at the first branch that settles the answer. Files are read into memory and decoded
 * from those bytes, so QPixmap never opens a path itself. Its use of QPixmap ties the code to the
 * GUI thread.
 */
#include "mainwindow/ClipboardImagePins.h"

#include "platform/RegularFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

QList<ClipboardImagePin> clipboardImagePins(const QMimeData *data, const QPoint &cursor,
                                            const std::function<bool(const QString &)> &isImageFile)
{
    QList<ClipboardImagePin> pins;
    if (!data) {
        qDebug() << "[MainWindow] Clipboard is empty";
        return pins;
    }

    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull()) {
            qWarning() << "[MainWindow] 无法从剪贴板获取有效图片";
            return pins;
        }
        pins.append({QPixmap::fromImage(image), cursor, QStringLiteral("剪贴板图片")});
        return pins;
    }

    if (!data->hasUrls()) {
        qDebug() << "[MainWindow] Clipboard holds neither an image nor files";
        return pins;
    }

    QStringList files;
    for (const QUrl &url : data->urls()) {
        // toLocalFile() is empty for a URL that is not a file, so web links drop out before
        // isImageFile() is asked.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && isImageFile(path))
            files << path;
    }
    if (files.isEmpty()) {
        qDebug() << "[MainWindow] No image files on the clipboard";
        return pins;
    }

    constexpr int kStep = 30;
    constexpr int kLimit = 90; // three images
    int offset = 0;
    for (const QString &path : qAsConst(files)) {
        // Offsets run 0, 30, 60; the third success makes it 90 and ends the loop with later files
        // unread.
        if (offset >= kLimit)
            break;
        // Read as a regular file first: a FIFO or device with an image name never blocks us.
        bool readable = false;
        const QByteArray bytes = RegularFile::read(path, &readable);
        QPixmap pixmap;
        if (!readable || !pixmap.loadFromData(bytes) || pixmap.isNull()) {
            qWarning() << "[MainWindow] 无法加载图片文件:" << path;
            continue;
        }
        pins.append({pixmap, cursor + QPoint(offset, offset), QFileInfo(path).fileName()});
        // Advanced only on success, so an unreadable file leaves no gap in the cascade.
        offset += kStep;
    }
    if (files.size() > 3)
        qDebug() << "[MainWindow] Pinned at most three images;" << files.size() - 3 << "more ignored";
    return pins;
}
