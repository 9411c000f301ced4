// Scrolling capture from the main window: one capture at a time for a rectangle the user chose,
// its result pinned on screen and kept in the history, and the pinned result's requests (close,
// save, copy, edit, crop).

#include "mainwindow/MainWindow.h"

#include "capture/ImageWriter.h"
#include "capture/ScreenshotTool.h"
#include "capture/ScrollingCapture.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "viewer/PinPlacement.h"
#include "viewer/StickyNoteWindow.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

void MainWindow::onScrollingCaptureWithRect(const QRect &rect, bool manualMode)
{
    qDebug() << "[MainWindow] Scrolling capture with pre-selected rect:" << rect << "manual:" << manualMode;
    // The selector or editor that asked is gone either way: the state and the keys it had
    // released come back now, not only with the next capture.
    safeTransition(Idle, QStringLiteral("Scrolling capture from edit window"));
    restoreCaptureHotkeys();
    applyGlobalEscRule();
    // One capture at a time, until its result, save or cancel arrives: also in its adjust
    // phase and while it grabs its last strip, a second one would grab the first one's frame
    // and bar and stitch them.
    if (m_scrollingCapture) {
        qInfo() << "[MainWindow] Scrolling capture refused: the last one has not finished";
        tellScrollingCaptureRunning();
        return;
    }
    qDebug() << "[MainWindow] Scrolling capture initiated";
    hide();

    QTimer::singleShot(150, this, [this, rect, manualMode] {
        qDebug() << "[MainWindow] Creating ScrollingCapture with rect:" << rect;
        auto *capture = new ScrollingCapture(nullptr);
        m_scrollingCapture = capture;
        connect(capture, &ScrollingCapture::captureFinished, this,
                [this, rect](const QPixmap &result) { onScrollingCaptureFinished(rect, result); });
        connect(capture, &ScrollingCapture::saveRequested, this, &MainWindow::onScrollingCaptureSaveRequested);
        connect(capture, &ScrollingCapture::captureCancelled, this, &MainWindow::onScrollingCaptureCancelled);
        QTimer::singleShot(100, this, [this, rect, manualMode] {
            if (!m_scrollingCapture)
                return;
            qDebug() << "[MainWindow] Starting scrolling capture with rect:" << rect << "manual:" << manualMode;
            m_scrollingCapture->startCapture(rect, manualMode);
            // The capture's bar seldom has the keyboard (the page does, and some window
            // managers never give it to the bar): Esc reaches it through the global key.
            applyGlobalEscRule();
        });
    });
}

void MainWindow::tellScrollingCaptureRunning()
{
    // Not modal: the call comes from a selector's or an editor's button, which may go while a
    // box waits.
    auto *box = new QMessageBox(QMessageBox::Information, tr("提示"), tr("滚动截图正在进行中"), QMessageBox::Ok);
    box->setInformativeText(tr("请先完成当前的滚动截图，再开始新的滚动截图。"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
    box->activateWindow();
}

void MainWindow::releaseScrollingCapture()
{
    if (m_scrollingCapture) {
        m_scrollingCapture->deleteLater();
        m_scrollingCapture = nullptr;
    }
    applyGlobalEscRule();
}

void MainWindow::onScrollingCaptureFinished(const QRect &rect, const QPixmap &result)
{
    qDebug() << "[MainWindow] Scrolling capture finished, result size:" << result.size();
    releaseScrollingCapture();
    if (result.isNull())
        return;

    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const double ratio = result.devicePixelRatio() > 0 ? result.devicePixelRatio() : 1.0;
    const int logicalWidth = int(result.width() / ratio);
    const int logicalHeight = int(result.height() / ratio);
    qDebug() << "[MainWindow] Result DPR:" << ratio << "Physical size:" << result.size()
             << "Logical size:" << QSize(logicalWidth, logicalHeight);

    // Placed as if shown at most 0.8 of the screen high, centred over the captured rectangle.
    // The position is that of the image: the window begins its transparent margin earlier.
    int displayWidth = logicalWidth;
    if (logicalHeight > 0.8 * available.height())
        displayWidth = int(0.8 * available.height() / logicalHeight * logicalWidth);
    const QPoint position(rect.left() + (rect.width() - displayWidth) / 2, rect.top());

    auto *note = new StickyNoteWindow(result, nullptr);
    note->setShowBorder(true);
    // A result too large for the screen starts scaled down and centred on it instead.
    PinPlacement::place(note, position, rect.center());
    qDebug() << "[MainWindow] Sticky window created at:" << note->pos() << "scale:" << note->scale();
    m_screenshotTool->saveToHistoryAndGetPath(result, false);
    qDebug() << "[MainWindow] Saved scrolling screenshot to history for OCR indexing";
    connectScrollingNote(note, result);
    note->show();
}

void MainWindow::onScrollingCaptureSaveRequested(const QPixmap &image)
{
    releaseScrollingCapture();
    const QString path = saveScrollingImage(image);
    if (!path.isEmpty())
        QMessageBox::information(this, tr("保存成功"), tr("截图已保存到:\n%1").arg(path),
                                 QMessageBox::Ok);
}

void MainWindow::onScrollingCaptureCancelled()
{
    qDebug() << "[MainWindow] Scrolling capture cancelled";
    releaseScrollingCapture();
}

void MainWindow::connectScrollingNote(StickyNoteWindow *note, const QPixmap &result)
{
    // Save and copy take the image as it was captured; edit takes the note's current image.
    connect(note, &StickyNoteWindow::closeRequested, note, [note] {
        note->close();
        note->deleteLater();
    });
    connect(note, &StickyNoteWindow::saveRequested, this, [this, result] {
        if (!saveScrollingImage(result).isEmpty())
            m_screenshotTool->saveToHistoryAndGetPath(result, false);
    });
    connect(note, &StickyNoteWindow::copyRequested, note,
            [result] { QGuiApplication::clipboard()->setPixmap(result, QClipboard::Clipboard); });
    connect(note, &StickyNoteWindow::editRequested, this, [this, note] { editScrollingNote(note); });
    connect(note, &StickyNoteWindow::cropCompleted, this,
            [this](const QPixmap &cropped, const QPoint &position, bool) {
                m_screenshotTool->createStickyNote(cropped, position);
            });
}

QString MainWindow::saveScrollingImage(const QPixmap &image)
{
    const ScreenshotTool::SaveProposal proposal = ScreenshotTool::saveProposal(QStringLiteral("Skarbo_scrolling"));
    // The suffix chooses the writer: PDF as one page, JPEG and WEBP at "image/defaultQuality".
    // A failed write says why and shows the dialog again: the stitched image exists nowhere else.
    AtomicFile::Result written;
    const SaveTarget::Result saved = SaveTarget::saveImage(
        this, {tr("保存滚动截图"), proposal.path, proposal.filters, proposal.selectedFilter, proposal.format},
        SaveTarget::namesImageFormat, ImageWriter::saveTargetWrite([&image] { return image; }, &written),
        [this, &written](const QString &path) {
            SaveTarget::showWriteFailure(this, tr("保存失败"), tr("无法保存截图到指定位置"), path,
                                         SaveTarget::failureReason(written));
            return true;
        });
    if (saved.outcome != SaveTarget::Result::Saved)
        return QString();
    const QString &path = saved.path;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastSaveDirectory"),
                                            QFileInfo(path).absolutePath());
    return path;
}

void MainWindow::editScrollingNote(StickyNoteWindow *note)
{
    auto *editor = new ScreenshotEditWindow(note->getPixmap(), note->pos() + QPoint(1, 1), QRect(), 0, nullptr,
                                            nullptr, nullptr);
    QPointer<StickyNoteWindow> guard(note);
    connect(editor, &ScreenshotEditWindow::saveRequested, this,
            [this, guard](const QPixmap &image) { saveEditedScreenshot(image, guard.data()); });
    connect(editor, &ScreenshotEditWindow::copyRequested, m_screenshotTool, &ScreenshotTool::onStickyNoteEditorCopy);
    connect(editor, &ScreenshotEditWindow::closeRequested, editor,
            [editor, guard] { ScreenshotTool::onStickyNoteEditorClosed(editor, guard.data()); });
    connect(editor, &ScreenshotEditWindow::createStickyNoteRequested, this,
            [this, editor, guard](const QPixmap &edited) {
                QPoint position = editor->pos();
                if (guard) {
                    position = guard->pos() + QPoint(20, 20);
                    guard->close();
                }
                editor->deleteLater();
                m_screenshotTool->createStickyNote(edited, position);
            });
    editor->show();
    editor->raise();
    editor->activateWindow();
    ScreenshotTool::hideStickyNoteDuringEdit(note);
}
