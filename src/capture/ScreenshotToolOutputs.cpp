/*
 * Carries a captured or edited screenshot to its destinations: a file, the clipboard, the history
 * or a sticky note. The selector handlers hide the selector, grab the region and add the watermark
 * themselves, while the edit window handlers receive a finished image and pass it on as it is.
 * Both reach a file through saveWithDialog, and notes come from createStickyNote, which also wires
 * up their later save, copy, edit and crop requests. Handlers that end a session release its
 * windows before they emit editWindowClosed, so a listener finds the tool ready for the next
 * capture.
 */
#include "capture/ScreenshotTool.h"

#include "capture/ImageWriter.h"
#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "platform/DevicePixelPlacement.h"
#include "annotation/WatermarkManager.h"
#include "ui/saving/SaveTarget.h"
#include "viewer/PinPlacement.h"
#include "viewer/StickyNoteWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

namespace {

// Moment of the last notification that passed the throttle in showSaveNotification, in
// milliseconds since the epoch. It is shared by the whole process, and starting at 0 lets the
// first one through.
qint64 s_lastNotificationMs = 0;

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// With nothing stored the answer is true, so a copy ends the session unless the user has turned
// that off.
bool copyAndExit()
{
    return config()->value(QStringLiteral("screenshot/copyAndExit"), true).toBool();
}

QPixmap withWatermark(const QPixmap &image)
{
    return WatermarkManager::instance()->applyWatermark(image);
}

} // namespace

// Builds the starting state of the save dialog from the settings. The stored prefix wins over
// defaultPrefix, which serves when the setting is empty.
ScreenshotTool::SaveProposal ScreenshotTool::saveProposal(const QString &defaultPrefix)
{
    QString folder = config()->value(QStringLiteral("screenshot/lastSaveDirectory"), QString()).toString();
    // A remembered folder may have been deleted or unmounted since the last save, so it is used
    // only while it still exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Desktops without a desktop folder: the home folder, rather than wherever the process started.
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString format = config()->value(QStringLiteral("image/defaultFormat"), QStringLiteral("png")).toString();
    QString prefix = JsonConfigManager::fileNamePrefix(QStringLiteral("image"));
    if (prefix.isEmpty())
        prefix = defaultPrefix;
    const QString separator = config()->value(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_")).toString();
    const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("image"));

    SaveProposal proposal;
    proposal.format = format;
    // The arg overload with several strings fills the places in one pass, so a "%1" inside a
    // folder name or prefix stays literal. With folder /home/u, prefix shot, separator _, stamp T
    // and format png the path is /home/u/shot_T.png.
    proposal.path = QStringLiteral("%1/%2%3%4.%5").arg(folder, prefix, separator, stamp, format);
    const QString png = tr("PNG图片 (*.png)");
    const QString jpg = tr("JPEG图片 (*.jpg)");
    const QString webp = tr("WebP图片 (*.webp)");
    const QString bmp = tr("BMP图片 (*.bmp)");
    // PNG stays preselected for a format other than jpg, webp and bmp. The comparison is
    // case-sensitive, so "JPG" counts as other too.
    proposal.selectedFilter = png;
    if (format == QLatin1String("jpg"))
        proposal.selectedFilter = jpg;
    else if (format == QLatin1String("webp"))
        proposal.selectedFilter = webp;
    else if (format == QLatin1String("bmp"))
        proposal.selectedFilter = bmp;
    // Qt's file dialogs split the filter list at a double semicolon. The preselected filter must
    // match one of these entries exactly, which is why both use the same translated strings.
    proposal.filters = QStringList{png, jpg, webp, bmp, tr("PDF文件 (*.pdf)"), tr("所有文件 (*.*)")}.join(QStringLiteral(";;"));
    return proposal;
}

// Returns true only when the image reached a file; a cancelled dialog leaves savedPath, the
// remembered folder and the notification untouched. The image comes as a function rather than a
// pixmap, so a caller can have it read late, as onStickyNoteSave does.
bool ScreenshotTool::saveWithDialog(const std::function<QPixmap()> &image, QWidget *parent, const QString &caption,
                                    const QString &defaultPrefix, const QString &failureText, QString *savedPath)
{
    const SaveProposal proposal = saveProposal(defaultPrefix);
    // A failed write loses nothing: the box says why, then the dialog comes back at the same
    // name until the image is written somewhere or the user cancels.
    AtomicFile::Result written;
    // The writer fills written and the failure callback reads the reason from it, so that variable
    // has to outlive the whole dialog loop.
    const SaveTarget::Result saved = SaveTarget::saveImage(
        parent, {caption, proposal.path, proposal.filters, proposal.selectedFilter, proposal.format},
        SaveTarget::namesImageFormat, ImageWriter::saveTargetWrite(image, &written), [&](const QString &path) {
            SaveTarget::showWriteFailure(parent, tr("错误"), failureText, path, SaveTarget::failureReason(written));
            return true;
        });
    if (saved.outcome != SaveTarget::Result::Saved)
        return false;
    const QString &path = saved.path;
    const QString dir = QFileInfo(path).absolutePath();
    // Remembers the folder the user really chose, which saveProposal offers next time.
    config()->setValue(QStringLiteral("screenshot/lastSaveDirectory"), dir);
    qDebug() << "[SavePath] Saved directory:" << dir;
    showSaveNotification(path);
    if (savedPath)
        *savedPath = path;
    return true;
}

// The selector is hidden before the grab so that it does not end up in the picture.
// editWindowClosed follows after a failed grab or a cancelled dialog as well, so the session ends
// in each case.
void ScreenshotTool::onSelectorSave(const QRect &rect)
{
    hideSelectorForCapture();
    const QPixmap image = captureRegion(rect);
    if (!image.isNull())
        saveWithDialog([&] { return withWatermark(image); }, nullptr, tr("保存截图"), QStringLiteral("Skarbo_screenshot"), tr("保存截图失败！"));
    emit editWindowClosed();
}

void ScreenshotTool::onSelectorCopy(const QRect &rect)
{
    hideSelectorForCapture();
    const QPixmap image = captureRegion(rect);
    // The selector comes back before the image is checked, so a failed grab leaves the user with a
    // working selection instead of a hidden one. The keyboard is grabbed anew to bring its keys
    // back to it.
    if (RegionSelector *alive = m_regionSelector.data()) {
        alive->show();
        alive->activateWindow();
        alive->setFocus(Qt::OtherFocusReason);
        alive->grabKeyboard();
    }
    if (image.isNull())
        return;
    QGuiApplication::clipboard()->setPixmap(withWatermark(image));
    qDebug() << "[Copy] Screenshot copied to clipboard";
    // The history is handed the capture without the watermark that the clipboard image got above.
    saveToHistoryAndGetPath(image, false);
    qDebug() << "[Copy] Screenshot saved to history";
    if (copyAndExit()) {
        qDebug() << "[ScreenshotTool] Copy and exit enabled, closing RegionSelector";
        disposeSelector(false, false);
        emit editWindowClosed();
    } else {
        qDebug() << "[ScreenshotTool] Copy completed, RegionSelector remains active for further editing";
    }
}

// Copies, stores and closes in one go, without asking the copyAndExit setting that onSelectorCopy
// follows. The selector is disposed of and editWindowClosed emitted even if the grab failed.
void ScreenshotTool::onQuickConfirm(const QRect &rect)
{
    qDebug() << "[ScreenshotTool] Quick confirm requested (Enter key): copy + save + close";
    // This has to come before the grab, or the edit window could cover the region being captured.
    if (m_editWindow) {
        qDebug() << "[QuickConfirm] Closing edit window created by preceding mouseRelease";
        releaseEditWindow();
    }
    hideSelectorForCapture();
    const QPixmap image = captureRegion(rect);
    if (!image.isNull()) {
        QGuiApplication::clipboard()->setPixmap(withWatermark(image));
        qDebug() << "[QuickConfirm] Screenshot copied to clipboard";
        const QString path = saveToHistoryAndGetPath(image, false);
        qDebug() << "[QuickConfirm] Screenshot saved to history";
        // An empty path means there is no stored file to announce.
        if (!path.isEmpty())
            showSaveNotification(path);
    }
    if (m_regionSelector) {
        disposeSelector(false, false);
        qDebug() << "[QuickConfirm] RegionSelector cleaned up";
    }
    emit editWindowClosed();
}

void ScreenshotTool::onSelectorStickyNote(const QRect &rect)
{
    hideSelectorForCapture();
    const QPixmap image = captureRegion(rect);
    if (!image.isNull()) {
        // Marked once and then shared by the note, the clipboard and the history, so all three get
        // the same picture.
        const QPixmap marked = withWatermark(image);
        // The device pixels are asked for while the selector still exists, as it is disposed of
        // below. Without a selector the empty rectangle makes createStickyNote keep the logical
        // position.
        createStickyNote(marked, rect.topLeft(), m_regionSelector ? m_regionSelector->devicePixelsOf(rect) : QRect());
        // Clipboard and history work waits for the next turn of the event loop, so the note
        // appears without waiting for it. The lambda holds its own copy of the pixmap because the
        // local one is gone by then; with the tool as context, nothing runs if the tool is
        // destroyed first.
        QTimer::singleShot(0, this, [this, marked] {
            QGuiApplication::clipboard()->setPixmap(marked);
            qDebug() << "[StickyNote] Screenshot with watermark copied to clipboard";
            saveToHistoryAsync(marked);
        });
    }
    if (m_regionSelector) {
        disposeSelector(false, false);
        qDebug() << "[ScreenshotTool] RegionSelector cleaned up after sticky note creation";
    }
    emit editWindowClosed();
}

void ScreenshotTool::onEditWindowSave(const QPixmap &image)
{
    ScreenshotEditWindow *editor = m_editWindow;
    // The editor's image is written as it stands, and the history receives it only after the file
    // was saved.
    if (saveWithDialog([&] { return image; }, editor, tr("保存截图"), QStringLiteral("Skarbo_screenshot"),
                       tr("保存截图失败！")))
        saveToHistoryAndGetPath(image, false);
    // The editor closes itself after a save.
    m_editWindow = nullptr;
}

// With copyAndExit off, the edit window and the selector stay as they are and the user can go on
// editing.
void ScreenshotTool::onEditWindowCopy(const QPixmap &image)
{
    QGuiApplication::clipboard()->setPixmap(image);
    const QString path = saveToHistoryAndGetPath(image, false);
    if (!path.isEmpty())
        showSaveNotification(path);
    if (copyAndExit()) {
        qDebug() << "[ScreenshotTool] Copy and exit enabled, closing edit window";
        ScreenshotEditWindow *editor = m_editWindow;
        // Cleared before the signal at the end, so that a slot connected to editWindowClosed does
        // not find an editor that is about to be deleted.
        m_editWindow = nullptr;
        if (editor)
            editor->deleteLater();
        disposeSelector(true, false);
        emit editWindowClosed();
    }
}

// Lets go of the selector but emits no editWindowClosed, because the session continues in the edit
// window.
void ScreenshotTool::onCopyAndKeepEditing()
{
    qDebug() << "[Copy] Releasing background, keeping edit window";
    disposeSelector(true, false);
}

void ScreenshotTool::onEditWindowStickyNote(ScreenshotEditWindow *editor, const QPixmap &image)
{
    // The note takes the editor's place, which may differ from the capture's if the window was
    // moved. No device pixels are passed on, so the exact placement in createStickyNote is
    // skipped.
    const QPoint position = editor ? editor->pos() : m_lastCaptureRect.topLeft();
    qDebug() << "[StickyNote] Using edit window position:" << position;
    createStickyNote(image, position);
    // Another editor may have become the current one; its pointer must survive.
    if (m_editWindow == editor)
        m_editWindow = nullptr;
    if (editor)
        editor->deleteLater();
    disposeSelector(true, false);
    emit editWindowClosed();
}

void ScreenshotTool::onEditWindowScrollingCapture()
{
    ScreenshotEditWindow *editor = m_editWindow;
    m_editWindow = nullptr;
    // Copied before the teardown, so that nothing done there can change the rectangle that is
    // emitted.
    const QRect rect = m_lastCaptureRect;
    if (editor)
        editor->deleteLater();
    disposeSelector(true, false);
    emit scrollingCaptureRequested(rect);
}

// The note has no parent and lives until its closeRequested deletes it, so it outlasts the capture
// session. position is the image's top left corner in logical coordinates; devicePixels is
// optional and matters only for the exact placement at the end.
StickyNoteWindow *ScreenshotTool::createStickyNote(const QPixmap &image, const QPoint &position, const QRect &devicePixels)
{
    auto *note = new StickyNoteWindow(image, nullptr);
    note->setShowBorder(!config()->value(QStringLiteral("settings/hideStickyBorder"), false).toBool());

    connect(note, &StickyNoteWindow::closeRequested, note, [note] { note->deleteLater(); });
    connect(note, &StickyNoteWindow::saveRequested, note, [this, note] { onStickyNoteSave(note); });
    connect(note, &StickyNoteWindow::copyRequested, note,
            [note] { QGuiApplication::clipboard()->setPixmap(note->getPixmap()); });
    connect(note, &StickyNoteWindow::editRequested, note, [this, note] { onStickyNoteEdit(note); });
    // A crop yields a further note through this same method, so the new one gets the same
    // connections.
    connect(note, &StickyNoteWindow::cropCompleted, this, [this](QPixmap cropped, QPoint pos, bool) {
        qDebug() << "[StickyNote] Crop completed, creating new sticky note";
        createStickyNote(cropped, pos);
    });

    // A large image may start scaled down and centred on its screen.
    PinPlacement::place(note, position);
    // Showing a window gives the window manager a chance to shift it, so the chosen place is kept
    // and applied again afterwards.
    const QPoint placed = note->pos();
    note->show();
    note->raise();
    note->activateWindow();
    note->setWindowState(note->windowState() | Qt::WindowActive);
    note->move(placed);

    // A note across screens of different pixel ratios gets a painted border instead of the glow.
    const QRect area(note->pos(), note->size());
    // The first screen the note touches sets the reference ratio. A note across screens at 1.0 and
    // 1.5 ends the loop as mixed; two screens at 1.5 do not.
    double reference = 0.0;
    bool haveReference = false;
    bool mixed = false;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (!screen->geometry().intersects(area))
            continue;
        if (!haveReference) {
            reference = screen->devicePixelRatio();
            haveReference = true;
        } else if (!qFuzzyCompare(reference, screen->devicePixelRatio())) {
            note->setShowBorder(false);
            note->setUsePaintedBorder(true);
            mixed = true;
            break;
        }
    }
    // At its full size where it was taken, on one monitor: its image over the very device
    // pixels it was taken from. A whole logical pixel of a monitor at 1.5 or 2 is several
    // device pixels, so the logical place may miss them by one.
    if (!devicePixels.isEmpty() && haveReference && !mixed && placed == position - QPoint(20, 20)
        && !qFuzzyCompare(reference, 1.0)) {
        // The window starts 20 logical pixels before its image. At a ratio of 1.5 that is 30
        // device pixels, so an image taken from (300, 150) puts the window at (270, 120). At 1.0
        // both systems agree, and this step is left out.
        const int margin = qRound(20 * reference);
        DevicePixelPlacement::moveTo(note->windowHandle(), devicePixels.topLeft() - QPoint(margin, margin));
    }
    return note;
}

void ScreenshotTool::onStickyNoteSave(StickyNoteWindow *note)
{
    // The note's image is read after the dialog: it may have been rotated or cropped meanwhile.
    QPointer<StickyNoteWindow> guard(note);
    // A note destroyed while the dialog was open yields a null pixmap instead of a dangling
    // access.
    saveWithDialog([guard] { return guard ? guard->getPixmap() : QPixmap(); }, note, tr("保存贴图"), QStringLiteral("Skarbo_sticky"),
                   tr("保存贴图失败！"));
}

// Edits a copy of the note's image while the note itself is hidden, not closed, so closing the
// editor can bring it back. The connections hold a guarded pointer because the note may be
// destroyed while the editor is open.
void ScreenshotTool::onStickyNoteEdit(StickyNoteWindow *note)
{
    qDebug() << "[StickyNote] Opening edit window for sticky note";
    auto *editor = new ScreenshotEditWindow(note->getPixmap(), note->pos() + QPoint(1, 1), QRect(), 0, this, nullptr, nullptr);
    QPointer<StickyNoteWindow> guard(note);

    connect(editor, &ScreenshotEditWindow::saveRequested, editor, [this, guard](const QPixmap &image) {
        saveWithDialog([&] { return image; }, guard.data(), tr("保存截图"), QStringLiteral("Skarbo_screenshot"),
                       tr("保存截图失败！"));
    });
    connect(editor, &ScreenshotEditWindow::copyRequested, editor,
            [this](const QPixmap &image) { onStickyNoteEditorCopy(image); });
    connect(editor, &ScreenshotEditWindow::closeRequested, editor,
            [editor, guard] { onStickyNoteEditorClosed(editor, guard.data()); });
    connect(editor, &ScreenshotEditWindow::createStickyNoteRequested, editor, [this, editor, guard](const QPixmap &image) {
        qDebug() << "[StickyNote] Creating new sticky note from edit (replace old one)";
        QPoint position = editor->pos();
        if (guard) {
            // Makes up for the 20-pixel margin: a note window at (100, 100) gives position (120,
            // 120), from which createStickyNote arrives at (100, 100) again. The position must be
            // read before the old note is closed.
            position = guard->pos() + QPoint(20, 20);
            guard->close();
        }
        editor->deleteLater();
        createStickyNote(image, position);
    });

    editor->show();
    editor->raise();
    editor->activateWindow();
    hideStickyNoteDuringEdit(note);
}

// Unlike a copy from the capture's own editor, this adds nothing to the history and leaves the
// editor open.
void ScreenshotTool::onStickyNoteEditorCopy(const QPixmap &image)
{
    QGuiApplication::clipboard()->setPixmap(image);
    qDebug() << "[Clipboard] Screenshot copied from edit window";
}

// note is null when it was destroyed during the edit, and then only the editor goes away.
void ScreenshotTool::onStickyNoteEditorClosed(ScreenshotEditWindow *editor, StickyNoteWindow *note)
{
    qDebug() << "[Edit] Close requested, showing sticky note again";
    editor->deleteLater();
    if (note) {
        note->show();
        note->raise();
        note->activateWindow();
    }
}

void ScreenshotTool::hideStickyNoteDuringEdit(StickyNoteWindow *note)
{
    // Bound to the note: nothing happens when it is gone by then.
    QTimer::singleShot(50, note, [note] { note->hide(); });
}

// Off unless the setting is on. Of two saves within 500 ms just the first is announced: after one
// at 10000, a call at 10300 is dropped without moving the mark, and one at 10500 passes.
void ScreenshotTool::showSaveNotification(const QString &filePath)
{
    if (!config()->value(QStringLiteral("screenshot/showSaveNotification"), false).toBool())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - s_lastNotificationMs < 500)
        return;
    s_lastNotificationMs = now;

    const QString name = QFileInfo(filePath).fileName();
    const QString message = name.isEmpty() ? tr("截图已保存") : tr("已保存：%1").arg(name);
    const QString title = tr("截图保存成功");
    // A tray icon the application already shows is preferred, so that no second one appears beside
    // it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *tray = widget->findChild<QSystemTrayIcon *>()) {
            tray->showMessage(title, message, QSystemTrayIcon::Information, 1800);
            return;
        }
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    auto *tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/resources/icons/app.ico")), this);
    tray->setVisible(true);
    tray->showMessage(title, message, QSystemTrayIcon::Information, 1800);
    // The temporary icon outlives its 1800 ms message by 700 ms, since removing it earlier could
    // take the message away too.
    QTimer::singleShot(2500, tray, [tray] { tray->deleteLater(); });
}
