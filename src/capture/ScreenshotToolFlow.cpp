/*
 * Carries a capture from the opening of the selector to its outcome. startRegionSelection replaces
 * any earlier selector and connects the new one; a finished selection arrives in onRegionSelected,
 * which grabs the image and then copies and ends, runs a recognition directly, or opens the
 * editor. The tool tracks one selector and one editor at a time, and disposeSelector and
 * releaseEditWindow are the steps that retire them. Annotations saved when a selection is reshaped
 * wait in file-level variables until the next editor opens. The end of a capture is reported with
 * editWindowClosed, often through the selector's destruction.
 */
#include "capture/ScreenshotTool.h"

#include "capture/RegionSelector.h"
#include "capture/SelectorHost.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "annotation/WatermarkManager.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// Annotations kept while the selection is reshaped under an open editor.
QList<DrawItem> s_preservedDrawItems;
// Top left of the capture the kept items were drawn on; onRegionSelected needs it to shift them to
// the new selection's origin.
QPoint s_preservedTopLeft;
// Kept together with the items and written back to the editor's static counter once they are
// restored.
int s_preservedNumberCounter = 0;

bool screenshotCopyAndExit()
{
    // A missing setting counts as true: copying then ends the capture.
    return JsonConfigManager::instance()->value(QStringLiteral("screenshot/copyAndExit"), true).toBool();
}

} // namespace

QList<DrawItem> ScreenshotTool::preservedDrawItems()
{
    return s_preservedDrawItems;
}

// The code waits here until startRegionSelection hands it to a selector of purpose 0, or
// onRegionSelected consumes it; 0 means no action.
void ScreenshotTool::setPendingAIAction(int action)
{
    m_pendingAIAction = action;
    qDebug() << "[ScreenshotTool] Pending AI action set to:" << action;
}

bool ScreenshotTool::isEditWindowVisible() const
{
    return m_editWindow && m_editWindow->isVisible();
}

// With disconnectFromTool false, the later destruction still reaches the handler set in
// connectSelector, which emits editWindowClosed. With true, that report is cut, and a caller that
// wants the end announced must emit it.
void ScreenshotTool::disposeSelector(bool hide, bool disconnectFromTool)
{
    RegionSelector *selector = m_regionSelector.data();
    if (!selector)
        return;
    selector->stopDetection();
    selector->releaseKeyboard();
    selector->releaseMouse();
    selector->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (hide)
        selector->hide();
    if (disconnectFromTool) {
        selector->disconnect(this);
        disconnect(selector, nullptr, this, nullptr);
    }
    // Deletion waits for the event loop, because this can run inside a handler of one of the
    // selector's own signals. The pointer is cleared now, so the tool treats the selector as gone
    // at once.
    selector->deleteLater();
    m_regionSelector = nullptr;
}

// The selector stays in m_regionSelector, so captureRegion can still cut from its frozen picture
// after it is hidden.
void ScreenshotTool::hideSelectorForCapture()
{
    if (RegionSelector *selector = m_regionSelector.data()) {
        selector->hide();
        selector->releaseKeyboard();
        selector->releaseMouse();
    }
}

void ScreenshotTool::followScreenChange()
{
    RegionSelector *selector = m_regionSelector.data();
    if (!selector || selector->isClosing() || selector->recordingBarDetached() || !selector->screensChangedSinceStart())
        return;
    if (m_editWindow) {
        // As when the editor copies and keeps editing: the capture ends for the main window
        // once the selector is gone, the editor goes on by itself.
        qInfo() << "[ScreenshotTool] Monitors changed under the selector: the selector closes, the editor stays";
        // Left connected on purpose, so that its destruction emits editWindowClosed.
        disposeSelector(true, false);
        return;
    }
    // A selector hidden without an editor, for instance by hideSelectorForCapture for a scrolling
    // capture, is not being used to choose, so it is left alone.
    if (!selector->isVisible())
        return;
    qInfo() << "[ScreenshotTool] Monitors changed while selecting: selection cancelled";
    selector->cancelSelection();
    emit selectionCancelledByScreenChange();
}

void ScreenshotTool::releaseEditWindow()
{
    ScreenshotEditWindow *editor = m_editWindow;
    if (!editor)
        return;
    // Cleared before close(), so code that runs during the close finds no current editor and a
    // nested call returns at once.
    m_editWindow = nullptr;
    editor->markClosing();
    editor->disconnect(this);
    // This cuts connections whose receiver is the tool. The lambdas that showEditWindow connects
    // with the editor as context are not among them; they last until the editor is destroyed.
    disconnect(editor, nullptr, this, nullptr);
    editor->close();
    editor->deleteLater();
}

void ScreenshotTool::closeEditWindow()
{
    releaseEditWindow();
}

void ScreenshotTool::pinEditWindow()
{
    if (m_editWindow)
        m_editWindow->triggerStickyNote();
}

void ScreenshotTool::triggerOcr()
{
    if (m_editWindow)
        m_editWindow->triggerOcr();
}

void ScreenshotTool::triggerTranslate()
{
    if (m_editWindow)
        m_editWindow->triggerTranslate();
}

void ScreenshotTool::triggerExtractTable()
{
    if (m_editWindow)
        m_editWindow->triggerExtractTable();
}

void ScreenshotTool::triggerExtractFormula()
{
    if (m_editWindow)
        m_editWindow->triggerExtractFormula();
}

void ScreenshotTool::triggerAnalyze()
{
    if (m_editWindow)
        m_editWindow->triggerAnalyzeContent();
}

void ScreenshotTool::triggerAIDialog()
{
    if (m_editWindow)
        m_editWindow->triggerAIDialog();
}

void ScreenshotTool::startRegionSelection(int purpose)
{
    WindowDetector::noteActivity();
    // The old selector is disconnected because it is deleted later: its destroyed handler would
    // otherwise clear m_regionSelector after the new selector is stored there, and report an end
    // while the new capture runs.
    disposeSelector(true, true);

    auto *selector = new RegionSelector(purpose, selectorHost());
    m_regionSelector = selector;

    // The action is handed over once and cleared, so it cannot run again on a later capture.
    // Selections of another purpose leave it pending.
    if (purpose == 0 && m_pendingAIAction != 0) {
        qDebug() << "[ScreenshotTool] Passing pending AI action to RegionSelector:" << m_pendingAIAction;
        selector->setPendingAIAction(m_pendingAIAction);
        m_pendingAIAction = 0;
    }

    // Prefilling only gives the selector a head start, so a failure is logged and the selection
    // starts without it.
    try {
        prefillSelector(selector);
    } catch (const std::exception &e) {
        qWarning() << "[ScreenshotTool] Exception in initial hierarchy detection:" << e.what();
    } catch (...) {
        qWarning() << "[ScreenshotTool] Unknown exception in initial hierarchy detection";
    }

    // For purpose 1 the tool watches only the destruction: it handles none of the selector's
    // results and sends no editWindowClosed for it.
    if (purpose == 1) {
        connect(selector, &QObject::destroyed, this, [this] { m_regionSelector = nullptr; });
    } else {
        connectSelector(selector);
    }
    selector->startSelection();
}

void ScreenshotTool::prefillSelector(RegionSelector *selector)
{
    const QPoint pos = QCursor::pos();
    const double dpr = cursorScreenRatio(pos);
    bool prefilled = false;
    const int mode = RegionSelector::uiDetectionMode();
    // A fresh hierarchy is asked for only when a tree is already cached for this position, so that
    // opening the selector need not wait for a full detection.
    if ((mode == 2 || mode == 3) && WindowDetector::hasCachedTreeAt(pos, dpr)) {
        const QList<WindowInfo> hierarchy = WindowDetector::getHierarchyAt(
            pos, dpr, 0, static_cast<UIDetectionMode>(mode), WindowDetector::CancelFlag());
        if (!hierarchy.isEmpty()) {
            selector->setInitialHierarchy(hierarchy);
            prefilled = true;
        }
    }
    if (!prefilled && !m_lastHierarchy.isEmpty()) {
        const int distance = std::abs(pos.x() - m_lastDetectionPos.x()) + std::abs(pos.y() - m_lastDetectionPos.y());
        // The last background result is reused only if it is under 2 seconds old and the cursor
        // has hardly moved, measured as horizontal plus vertical distance. A move of 30 and 15
        // gives 45 and passes; 30 and 20 gives 50 and does not. isValid() comes first because a
        // timer that was never started has no usable elapsed time.
        if (distance < 50 && m_lastHierarchyAge.isValid() && m_lastHierarchyAge.elapsed() < 2000)
            selector->setInitialHierarchy(m_lastHierarchy);
    }
}

// Used for selections whose results the tool handles itself. The recognition requests all go
// through openEditorForRecognition and differ only in the editor method passed along.
void ScreenshotTool::connectSelector(RegionSelector *selector)
{
    connect(selector, &RegionSelector::regionSelected, this, &ScreenshotTool::onRegionSelected);
    connect(selector, &RegionSelector::selectionCancelled, this, &ScreenshotTool::onSelectionCancelled);
    connect(selector, &RegionSelector::closeEditWindowForResize, this, &ScreenshotTool::preserveAnnotationsForResize);
    connect(selector, &RegionSelector::saveRequested, this, &ScreenshotTool::onSelectorSave);
    connect(selector, &RegionSelector::copyRequested, this, &ScreenshotTool::onSelectorCopy);
    connect(selector, &RegionSelector::quickConfirmRequested, this, &ScreenshotTool::onQuickConfirm);
    connect(selector, &RegionSelector::stickyNoteRequested, this, &ScreenshotTool::onSelectorStickyNote);
    connect(selector, &RegionSelector::scrollingCaptureRequested, this, [this](QRect rect) {
        qDebug() << "[ScreenshotTool] Scrolling capture requested from RegionSelector, rect:" << rect;
        // Hidden and without its grabs before the signal goes out, so directly connected receivers
        // already work with the selector out of the way.
        hideSelectorForCapture();
        emit scrollingCaptureRequested(rect);
    });
    connect(selector, &RegionSelector::manualScrollingCaptureRequested, this, [this](QRect rect) {
        qDebug() << "[ScreenshotTool] Manual scrolling capture requested from RegionSelector, rect:" << rect;
        hideSelectorForCapture();
        emit manualScrollingCaptureRequested(rect);
    });
    connect(selector, &RegionSelector::ocrRequested, this,
            [this](QRect rect) { openEditorForRecognition(rect, &ScreenshotEditWindow::triggerOcr); });
    connect(selector, &RegionSelector::translateRequested, this,
            [this](QRect rect) { openEditorForRecognition(rect, &ScreenshotEditWindow::triggerTranslate); });
    connect(selector, &RegionSelector::extractTableRequested, this,
            [this](QRect rect) { openEditorForRecognition(rect, &ScreenshotEditWindow::triggerExtractTable); });
    connect(selector, &RegionSelector::extractFormulaRequested, this,
            [this](QRect rect) { openEditorForRecognition(rect, &ScreenshotEditWindow::triggerExtractFormula); });
    connect(selector, &RegionSelector::analyzeContentRequested, this,
            [this](QRect rect) { openEditorForRecognition(rect, &ScreenshotEditWindow::triggerAnalyzeContent); });
    connect(selector, &RegionSelector::recordingRequested, this,
            [this](QRect rect, bool fullscreen) { emit recordingRequestedFromToolbar(rect, fullscreen); });
    // The common end of a capture: a selector that is destroyed while still connected reports it
    // here, whichever path disposed of it.
    connect(selector, &QObject::destroyed, this, [this] {
        m_regionSelector = nullptr;
        emit editWindowClosed();
    });
}

void ScreenshotTool::onSelectionCancelled()
{
    closeSelectorAndEditWindow();
}

void ScreenshotTool::closeSelectorAndEditWindow()
{
    // The editor goes even when no selector is left. In that case no signal is sent from here.
    releaseEditWindow();
    if (!m_regionSelector)
        return;
    // Disconnected, so destruction stays silent and the emit below is the one report of this end.
    disposeSelector(true, true);
    emit editWindowClosed();
}

// toolIndex carries more than a tool: -1 means copy, -2 and below a special action with the sign
// turned (-4 becomes action 4), 0 the plain editor, and 1 or more an annotation tool that opens
// over the visible selector. Copy and special actions go on as tool 0. Selections under 10 pixels
// on either side are ignored before anything changes; 10 by 10 passes.
void ScreenshotTool::onRegionSelected(QRect rect, int toolIndex)
{
    if (rect.isEmpty() || rect.width() < 10 || rect.height() < 10)
        return;
    qDebug().noquote() << "[Capture] onRegionSelected rect="
                       << QStringLiteral("(%1,%2,%3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                       << "toolIndex=" << toolIndex;

    bool copyMode = false;
    int aiAction = 0;
    if (toolIndex == -1) {
        copyMode = true;
        qDebug() << "[Capture] Copy button/Ctrl+C mode: will copy to clipboard and enter edit mode";
        toolIndex = 0;
    } else if (toolIndex <= -2) {
        aiAction = -toolIndex;
        qDebug() << "[Capture] Special action mode: aiAction=" << aiAction;
        toolIndex = 0;
    }

    if (RegionSelector *selector = m_regionSelector.data()) {
        // This runs before the grab: should captureRegion fall back to a live picture, a selector
        // still on screen could end up in it. In annotation mode the selector stays as the
        // backdrop and lets mouse input through to what lies beneath.
        if (toolIndex < 1) {
            selector->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            selector->hide();
            qDebug() << "[Capture] Hiding RegionSelector (non-annotation mode)";
            selector->releaseKeyboard();
            selector->releaseMouse();
        } else {
            selector->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            if (selector->isHidden())
                selector->show();
            qDebug() << "[Capture] Keeping RegionSelector visible for annotation mode";
            selector->releaseMouse();
            qDebug() << "[Capture] Released mouse grab, but keeping keyboard grab for ESC handling";
        }
    }

    const QPixmap image = captureRegion(rect);
    if (image.isNull())
        return;

    // Must be set before showEditWindow, which passes it to the editor, and it is later the origin
    // for annotations kept during a reshape.
    m_lastCaptureRect = rect;
    // With the old editor gone, showEditWindow builds a new one from this image instead of merely
    // switching the tool of the open one.
    releaseEditWindow();

    if (copyMode) {
        QGuiApplication::clipboard()->setPixmap(image);
        qDebug() << "[Copy] Screenshot copied to clipboard (copy button/Ctrl+C)";
        // If copying does not end the capture, the code goes on, and the editor opens with the
        // image already on the clipboard.
        if (screenshotCopyAndExit()) {
            qDebug() << "[ScreenshotTool] Copy and exit enabled in region selector, closing without opening edit window";
            saveToHistoryAndGetPath(image, false);
            // Still connected: its destruction reports the end of the capture once more.
            disposeSelector(false, false);
            emit screenshotCaptured(image);
            emit editWindowClosed();
            return;
        }
    }

    // For purpose 0, startRegionSelection has emptied this field, so a code found here was set
    // since then. Codes 1 to 5 finish the capture without an editor; another code goes on to the
    // editor, with the selector already disposed of.
    if (toolIndex <= 1 && m_pendingAIAction != 0) {
        const int code = m_pendingAIAction;
        qDebug() << "[Capture] Pending AI action:" << code;
        disposeSelector(true, false);
        m_pendingAIAction = 0;
        // The null entry at index 0 lets the action code serve as the index directly.
        const char *const directLines[] = {
            nullptr,
            "[Capture] Executing direct OCR (triggered by hotkey)",
            "[Capture] Executing direct table extraction (triggered by hotkey)",
            "[Capture] Executing direct translation (triggered by hotkey)",
            "[Capture] Executing direct content analysis (triggered by hotkey)",
            "[Capture] Executing direct formula extraction (triggered by hotkey)",
        };
        if (code >= 1 && code <= 5) {
            qDebug() << directLines[code];
            performDirectAction(code, image, rect);
            emit screenshotCaptured(image);
            return;
        }
    }

    showEditWindow(image, rect.topLeft(), toolIndex);

    if (!s_preservedDrawItems.isEmpty() && m_editWindow) {
        // Old origin minus new origin keeps each mark over the same desktop point. If the
        // selection moves from (100,100) to (80,90), the offset is (20,10): a mark at (5,5) in the
        // old image moves to (25,15), and both lie at (105,105) on the desktop.
        const QPoint offset = s_preservedTopLeft - rect.topLeft();
        qDebug() << "[ResizePreserve] Restoring" << s_preservedDrawItems.size() << "draw items with offset:" << offset;
        QList<DrawItem> items = s_preservedDrawItems;
        for (DrawItem &item : items)
            item.translate(offset);
        m_editWindow->setDrawItems(items);
        // Set after the items are in place; clearing the list then keeps them from being added to
        // the next capture as well.
        ScreenshotEditWindow::s_numberCounter = s_preservedNumberCounter;
        s_preservedDrawItems.clear();
    }

    if (aiAction != 0 && m_editWindow) {
        qDebug() << "[Capture] Triggering action from shortcut/button:" << aiAction;
        runSpecialAction(aiAction);
    }

    // The keyboard grab kept in annotation mode ends here, once the editor is on screen. Detection
    // stops only for the plain editor, and the visibility chosen before the grab is applied again,
    // since opening the editor came in between.
    if (RegionSelector *selector = m_regionSelector.data()) {
        qDebug() << "[Capture] Releasing RegionSelector keyboard grab for edit window";
        selector->releaseKeyboard();
        selector->releaseMouse();
        if (toolIndex < 1)
            selector->stopDetection();
        // Asked again because the guarded pointer turns null if the selector was deleted during
        // the calls above.
        if (m_regionSelector) {
            if (toolIndex < 1) {
                selector->setAttribute(Qt::WA_TransparentForMouseEvents, false);
                selector->hide();
            } else {
                selector->setAttribute(Qt::WA_TransparentForMouseEvents, true);
                if (selector->isHidden())
                    selector->show();
            }
        }
    }
    emit screenshotCaptured(image);
}

// The number is read as a SpecialAction, not as a PendingAIAction. A value without a case does
// nothing.
void ScreenshotTool::runSpecialAction(int action)
{
    ScreenshotEditWindow *editor = m_editWindow;
    if (!editor)
        return;
    switch (static_cast<SpecialAction>(action)) {
    case SpecialAction::Ocr:
        editor->triggerOcr();
        break;
    case SpecialAction::Translate:
        editor->triggerTranslate();
        break;
    case SpecialAction::ExtractTable:
        editor->triggerExtractTable();
        break;
    case SpecialAction::ExtractFormula:
        editor->triggerExtractFormula();
        break;
    case SpecialAction::Analyze:
        editor->triggerAnalyzeContent();
        break;
    case SpecialAction::AddWatermark:
        editor->addWatermark();
        break;
    case SpecialAction::RemoveWatermark:
        editor->removeWatermark();
        break;
    case SpecialAction::CropBorders:
        editor->triggerCropBorders();
        break;
    case SpecialAction::AIDialog:
        editor->triggerAIDialog();
        break;
    case SpecialAction::QrCode:
        editor->triggerQrCode();
        break;
    }
}

void ScreenshotTool::showEditWindow(const QPixmap &image, const QPoint &topLeft, int toolIndex)
{
    if (m_editWindow) {
        // An open editor asked for a tool keeps its own image and position; the arguments for
        // those are not used. With tool 0 it is replaced.
        if (toolIndex > 0) {
            m_editWindow->switchTool(toolIndex);
            m_editWindow->raise();
            m_editWindow->activateWindow();
            return;
        }
        releaseEditWindow();
    }

    ScreenshotToolbar *toolbar = nullptr;
    if (m_regionSelector) {
        // Taken before the editor is built, because the editor receives the bar in its
        // constructor; without a selector it gets null.
        toolbar = m_regionSelector->takeToolbar();
        if (toolbar)
            qDebug() << "[ScreenshotEditWindow] Reusing toolbar from RegionSelector";
    }
    WatermarkManager *watermark = WatermarkManager::instance();
    // Read again for each new editor, so the reused bar's check mark follows the stored setting.
    watermark->loadConfig();
    if (toolbar)
        toolbar->setWatermarkChecked(watermark->config().enabled);

    auto *editor = new ScreenshotEditWindow(image, topLeft, m_lastCaptureRect, toolIndex, this, toolbar, nullptr);
    m_editWindow = editor;
    // In annotation mode the frozen selector stays on screen behind the editor. It stacks
    // outside the window manager, so the editor and its bar must too, or they would open under it.
    // The selector's bar (and its style popover) already stands there and stays as it is; beside
    // an editor the window manager holds, it goes under the manager too, once. Told in one step:
    // a bar shown as the other kind and back while the manager still handles the first map is
    // lost to the manager.
    const bool overSelector = m_regionSelector && toolIndex > 0;
    if (overSelector)
        editor->setWindowFlag(Qt::BypassWindowManagerHint, true);
    if (ScreenshotToolbar *bar = editor->toolbar())
        bar->setOverFullScreenOverlay(overSelector);

    if (m_regionSelector) {
        // The editor can outlive the selector, as when the monitors change, so the handler holds a
        // guarded pointer and does nothing once the selector is gone.
        QPointer<RegionSelector> selector = m_regionSelector;
        connect(editor, &ScreenshotEditWindow::annotationSelectionChanged, this, [selector](bool selected) {
            if (selector)
                selector->setAnnotationSelected(selected);
        });
    }
    // The editor is the context object of these connections, so they end with it. The image
    // arrives with the signal, as the editor holds it at that moment.
    connect(editor, &ScreenshotEditWindow::saveRequested, editor, [this](const QPixmap &p) { onEditWindowSave(p); });
    connect(editor, &ScreenshotEditWindow::copyRequested, editor, [this](const QPixmap &p) { onEditWindowCopy(p); });
    connect(editor, &ScreenshotEditWindow::saveToHistorySkipOcrRequested, editor,
            [this](const QPixmap &p) {
                qDebug() << "[History] Saving screenshot for OCR (skip OCR index)";
                const QString path = saveToHistoryAndGetPath(p, true);
                if (!path.isEmpty())
                    emit screenshotSaved(path);
            });
    connect(editor, &ScreenshotEditWindow::createStickyNoteRequested, editor,
            [this, editor](const QPixmap &p) { onEditWindowStickyNote(editor, p); });
    connect(editor, &ScreenshotEditWindow::scrollingCaptureRequested, editor, [this] { onEditWindowScrollingCapture(); });
    connect(editor, &ScreenshotEditWindow::closeRequested, editor, [this, editor] {
        // Forgetting the editor first keeps closeSelectorAndEditWindow from releasing it a second
        // time. The comparison matters when another editor has already taken its place. Deletion
        // is deferred because this editor is still emitting the signal.
        if (m_editWindow == editor)
            m_editWindow = nullptr;
        editor->deleteLater();
        closeSelectorAndEditWindow();
    });
    connect(editor, &ScreenshotEditWindow::copyAndKeepEditingRequested, editor, [this] { onCopyAndKeepEditing(); });

    qDebug() << "[EditWindow] Using exact position (no adjustment):" << topLeft;
    editor->move(topLeft);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void ScreenshotTool::openEditorForRecognition(const QRect &rect, void (ScreenshotEditWindow::*trigger)())
{
    // Only hidden, not disposed of: the selector still supplies the frozen picture for the grab,
    // and its toolbar for the editor.
    hideSelectorForCapture();
    const QPixmap image = captureRegion(rect);
    if (image.isNull())
        return;
    m_lastCaptureRect = rect;
    releaseEditWindow();
    showEditWindow(image, rect.topLeft(), 0);
    // The trigger runs after the editor is shown, and works on the editor just opened for this
    // image.
    if (m_editWindow)
        (m_editWindow->*trigger)();
}

// Items, counter and origin are copied before the editor is released, since they are read from it
// and from the capture it was opened for. onRegionSelected puts them back when the reshaped
// selection arrives.
void ScreenshotTool::preserveAnnotationsForResize()
{
    if (m_editWindow) {
        s_preservedDrawItems = m_editWindow->drawItems();
        s_preservedNumberCounter = ScreenshotEditWindow::s_numberCounter;
        s_preservedTopLeft = m_lastCaptureRect.topLeft();
        qDebug() << "[ResizePreserve] Saved" << s_preservedDrawItems.size() << "draw items before resize";
        releaseEditWindow();
    }
    // Undoes the mouse transparency of annotation mode, without which the user could not drag the
    // selection; done even if no editor was open.
    if (m_regionSelector)
        m_regionSelector->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// Null when no selector is open, and also once it has been disposed of, even though its deletion
// may still be waiting.
RegionSelector *ScreenshotTool::regionSelector() const
{
    return m_regionSelector.data();
}
