/*
 * Turns the clipboard's content into sticky notes: clipboardImagePins() builds the pins with
 * isImageFile() as its path filter, and each pin goes through the screenshot tool or, when there
 * is none, into a window made here.
 */
#include "mainwindow/MainWindow.h"

#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "mainwindow/ClipboardImagePins.h"
#include "viewer/PinPlacement.h"
#include "viewer/StickyNoteWindow.h"

#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>

// Images pinned by the main window itself: the clipboard's image or image files.

bool MainWindow::isImageFile(QString filePath)
{
    static const QStringList suffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp"),
                                         QStringLiteral("tiff"), QStringLiteral("ico")};
    // The name alone decides, the content is not read: "shot.PNG" gives "png" and passes,
    // "a.png.txt" gives "txt" and fails.
    return suffixes.contains(QFileInfo(filePath).suffix().toLower());
}

void MainWindow::pasteClipboardImageToStickyNote()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QPoint cursor = QCursor::pos();
    // The cursor is read once, so the pins of one paste share a starting point even if the mouse
    // moves meanwhile.
    const auto pins = clipboardImagePins(data, cursor, [this](const QString &path) { return isImageFile(path); });
    for (const ClipboardImagePin &pin : pins)
        createStickyNoteFromPixmap(pin.pixmap, pin.position, pin.source);
}

void MainWindow::createStickyNoteFromPixmap(QPixmap pixmap, QPoint pos, QString source)
{
    qDebug() << "[MainWindow] Pinning" << source << "at" << pos;
    if (m_screenshotTool) {
        m_screenshotTool->saveToHistoryAndGetPath(pixmap, false);
        m_screenshotTool->createStickyNote(pixmap, pos);
        return;
    }
    // Without a capture controller the note is shown but nobody serves its requests.
    auto *note = new StickyNoteWindow(pixmap, nullptr);
    // The setting says hide, hence the negation: with the key absent, false becomes true and the
    // border shows.
    note->setShowBorder(!JsonConfigManager::instance()->value(QStringLiteral("settings/hideStickyBorder"), false).toBool());
    // Placed before show() so that the note does not first appear elsewhere and jump.
    PinPlacement::place(note, pos);
    note->show();
    note->raise();
    note->activateWindow();
}
