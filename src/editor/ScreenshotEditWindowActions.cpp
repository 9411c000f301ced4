// Toolbar wiring, tool switching, the output actions and the capture controller's entry points.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "editor/ScreenshotToolbar.h"
#include "annotation/WatermarkManager.h"
#include "ui/theme/ThemeManager.h"

#include <QDebug>
#include <QTimer>

// Wires the toolbar to the editor and carries out tool, style, watermark and output requests.
// Style flows from the bar into members that new items use, and the thickness and opacity handlers
// also change the selected item. Save and sticky note first commit the open text box, then render
// one final image and hand it on by signal. The trigger methods give the capture controller the
// same handlers as the buttons. It has to run after setupUI, since only a bar that exists by then
// is connected.
void ScreenshotEditWindow::setupConnections()
{
    if (m_toolbar) {
        ScreenshotToolbar *t = m_toolbar;
        connect(t, &ScreenshotToolbar::saveClicked, this, &ScreenshotEditWindow::onSaveClicked);
        connect(t, &ScreenshotToolbar::copyClicked, this, &ScreenshotEditWindow::onCopyClicked);
        connect(t, &ScreenshotToolbar::stickyNoteClicked, this, &ScreenshotEditWindow::onStickyNoteClicked);
        connect(t, &ScreenshotToolbar::scrollingCaptureClicked, this, &ScreenshotEditWindow::onScrollingCaptureClicked);
        connect(t, &ScreenshotToolbar::closeClicked, this, &ScreenshotEditWindow::onCloseClicked);
        connect(t, &ScreenshotToolbar::ocrClicked, this, &ScreenshotEditWindow::onOcrClicked);
        connect(t, &ScreenshotToolbar::qrCodeClicked, this, &ScreenshotEditWindow::onQrCodeClicked);
        connect(t, &ScreenshotToolbar::translateClickedWithLanguage, this,
                &ScreenshotEditWindow::onTranslateClickedWithLanguage);
        connect(t, &ScreenshotToolbar::extractTableClicked, this, &ScreenshotEditWindow::onExtractTableClicked);
        connect(t, &ScreenshotToolbar::extractFormulaClicked, this, &ScreenshotEditWindow::onExtractFormulaClicked);
        connect(t, &ScreenshotToolbar::analyzeContentClicked, this, &ScreenshotEditWindow::onAnalyzeContentClicked);
        connect(t, &ScreenshotToolbar::aiDialogClicked, this, &ScreenshotEditWindow::onAIDialogClicked);
        connect(t, &ScreenshotToolbar::aiConfigRequested, this, &ScreenshotEditWindow::onAIConfigRequested);
        connect(t, &ScreenshotToolbar::toolChanged, this, &ScreenshotEditWindow::onToolButtonClicked);
        connect(t, &ScreenshotToolbar::mosaicModeChanged, this, &ScreenshotEditWindow::onMosaicModeChanged);
        connect(t, &ScreenshotToolbar::numberToolClicked, this, &ScreenshotEditWindow::onNumberToolClicked);
        connect(t, &ScreenshotToolbar::colorChanged, this, &ScreenshotEditWindow::onColorSelected);
        connect(t, &ScreenshotToolbar::thicknessChanged, this, &ScreenshotEditWindow::onThicknessSelected);
        connect(t, &ScreenshotToolbar::opacityChanged, this, &ScreenshotEditWindow::onOpacityChanged);
        connect(t, &ScreenshotToolbar::arrowStyleChanged, this, &ScreenshotEditWindow::onArrowStyleChanged);
        connect(t, &ScreenshotToolbar::numberStyleChanged, this, &ScreenshotEditWindow::onNumberStyleChanged);
        connect(t, &ScreenshotToolbar::undoClicked, this, &ScreenshotEditWindow::undo);
        connect(t, &ScreenshotToolbar::cropBordersClicked, this, &ScreenshotEditWindow::onCropBordersClicked);
        connect(t, &ScreenshotToolbar::watermarkToggled, this, &ScreenshotEditWindow::onWatermarkToggled);
    }
    // Stands outside the check because updateToolbarTheme tests for the bar itself.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &ScreenshotEditWindow::updateToolbarTheme);
}

void ScreenshotEditWindow::takeToolbarStyle(bool includeMosaicMode)
{
    if (!m_toolbar)
        return;
    m_currentColor = m_toolbar->currentColor();
    m_currentThickness = m_toolbar->currentThickness();
    // Each tool keeps its own opacity on the toolbar: draw with the one the bar shows.
    m_currentOpacity = m_toolbar->currentOpacity();
    m_arrowStyle = m_toolbar->currentArrowStyle();
    // A click on the bar passes true; switchTool passes false and skips this step.
    if (includeMosaicMode)
        m_mosaicMode = m_toolbar->currentMosaicMode();
    m_numberStyle = m_toolbar->currentNumberStyle();
}

void ScreenshotEditWindow::onToolButtonClicked(int id)
{
    // The open polyline is finished while its own tool is still current; switching first would end
    // it under the new tool.
    if (m_isDrawingPolyline) {
        qDebug() << "[PolylineTool] Finalized by tool switch";
        finalizePolyline();
    }
    // Comes after finalizePolyline, so a selection left by that call is cleared too.
    deselectItem();
    m_currentTool = id;
    takeToolbarStyle(true);
}

void ScreenshotEditWindow::switchTool(int tool)
{
    // The range test relies on Pen and Polyline being the first and last tools in ToolType; a
    // value outside it changes nothing.
    if (tool < int(ToolType::Pen) || tool > int(ToolType::Polyline) || !m_toolbar)
        return;
    // The bar must switch first: it keeps an opacity per tool, and takeToolbarStyle would
    // otherwise read the previous tool's.
    m_toolbar->setCurrentTool(tool);
    m_currentTool = tool;
    takeToolbarStyle(false);
}

void ScreenshotEditWindow::onThicknessSelected(int thickness)
{
    m_currentThickness = thickness;
    // Arrows are remembered under a key of their own, so choosing 8 for an arrow leaves the
    // lastThickness that the constructor loads unchanged.
    const QString key = m_currentTool == int(ToolType::Arrow) ? QStringLiteral("screenshot/lastArrowThickness")
                                                              : QStringLiteral("screenshot/lastThickness");
    JsonConfigManager::instance()->setValue(key, thickness);
    // With nothing selected the index is -1, and the value applies to new items only.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size()) {
        m_drawItems[m_selectedIndex].thickness = thickness;
        update();
    }
}

void ScreenshotEditWindow::onMosaicModeChanged(int mode)
{
    // Any other mode is ignored and the current one stays.
    if (mode != 0 && mode != 1)
        return;
    m_mosaicMode = mode;
    update();
}

void ScreenshotEditWindow::onNumberToolClicked()
{
    // The first click only makes Number the current tool. A further click while it is current
    // restarts the count: after 7 the next number is 1.
    if (m_currentTool != int(ToolType::Number)) {
        deselectItem();
        m_currentTool = int(ToolType::Number);
        return;
    }
    // Only the counter changes; numbers already placed keep their values.
    s_numberCounter = 0;
    showToast(tr("序号已重置为 1"),
              QStringLiteral("QLabel {  background-color: rgba(76, 175, 80, 220);  color: white;  padding: 8px 16px;  "
                             "border-radius: 4px;  font-size: 14px;  font-weight: bold;}"),
              1000);
}

void ScreenshotEditWindow::onOpacityChanged(int opacity)
{
    m_currentOpacity = opacity;
    // A selected item takes the new opacity at once, besides the items drawn later.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size()) {
        m_drawItems[m_selectedIndex].opacity = opacity;
        qDebug() << "[ItemEdit] Changed item" << m_selectedIndex << "opacity to" << opacity;
        update();
    }
}

void ScreenshotEditWindow::onArrowStyleChanged(int style)
{
    // Affects arrows drawn from now on; unlike thickness and opacity, it is not passed to the
    // selected item.
    m_arrowStyle = style;
}

void ScreenshotEditWindow::onNumberStyleChanged(int style)
{
    // As with arrows, a selected number keeps the style it has.
    m_numberStyle = style;
}

// ---- watermark switch ----

void ScreenshotEditWindow::setWatermarkEnabled(bool enabled)
{
    qDebug() << (enabled ? "[ScreenshotEditWindow] Add watermark triggered"
                         : "[ScreenshotEditWindow] Remove watermark triggered");
    WatermarkManager *wm = WatermarkManager::instance();
    // Works on a copy with one field changed, so the other watermark settings are written back as
    // they were. The manager is a shared instance, so the switch reaches beyond this editor.
    WatermarkConfig config = wm->config();
    config.enabled = enabled;
    wm->setConfig(config);
    wm->saveConfig();
    // addWatermark and removeWatermark do not come from the bar, so its check mark has to be
    // brought into line here.
    if (m_toolbar)
        m_toolbar->setWatermarkChecked(enabled);
    update();
}

void ScreenshotEditWindow::onWatermarkToggled(bool enabled)
{
    setWatermarkEnabled(enabled);
}

void ScreenshotEditWindow::addWatermark()
{
    setWatermarkEnabled(true);
}

void ScreenshotEditWindow::removeWatermark()
{
    setWatermarkEnabled(false);
}

// ---- outputs ----

void ScreenshotEditWindow::onSaveClicked()
{
    // Text still being typed is not an item yet; without this step it would be absent from the
    // saved image.
    commitTextBox();
    emit saveRequested(renderFinalImage());
    // A slot of saveRequested may already have marked the editor as closing, and then no second
    // close request is sent. Otherwise the flag is set at once, while closeRequested follows after
    // 100 ms.
    if (!m_isClosing) {
        m_isClosing = true;
        QTimer::singleShot(100, this, &ScreenshotEditWindow::closeRequested);
    }
}

void ScreenshotEditWindow::onStickyNoteClicked()
{
    commitTextBox();
    // Rendered once, so the clipboard copy and the sticky note carry the same picture.
    const QPixmap image = renderFinalImage();
    emit copyRequested(image);
    qDebug() << "[StickyNote] Screenshot copied and saved to history";
    // The bar is a window of its own and would stay on screen beside the new note. The editor
    // itself is not closed here.
    if (m_toolbar) {
        m_toolbar->hideStylePopover();
        m_toolbar->hide();
    }
    emit createStickyNoteRequested(image);
}

void ScreenshotEditWindow::onScrollingCaptureClicked()
{
    // Sent before the flag is set and the window closed, so a directly connected slot still finds
    // the editor open.
    emit scrollingCaptureRequested();
    m_isClosing = true;
    close();
    // close() alone only hides the window. Deletion waits for the event loop because the bar's
    // signal may still be on the call stack, and the destructor disposes of that bar.
    deleteLater();
}

// ---- entry points of the capture controller ----

void ScreenshotEditWindow::triggerOcr()
{
    qDebug() << "[ScreenshotEditWindow] OCR triggered";
    // Calls the slot the bar's button is wired to, so both ways in behave alike; the same holds
    // for the triggers below.
    onOcrClicked();
}

void ScreenshotEditWindow::triggerTranslate()
{
    qDebug() << "[ScreenshotEditWindow] Translate triggered";
    // The controller names no target language, so an empty string is passed.
    onTranslateClickedWithLanguage(QString());
}

void ScreenshotEditWindow::triggerExtractTable()
{
    qDebug() << "[ScreenshotEditWindow] Extract table triggered";
    onExtractTableClicked();
}

void ScreenshotEditWindow::triggerExtractFormula()
{
    qDebug() << "[ScreenshotEditWindow] Extract formula triggered";
    onExtractFormulaClicked();
}

void ScreenshotEditWindow::triggerAnalyzeContent()
{
    qDebug() << "[ScreenshotEditWindow] Analyze content triggered";
    // May return with the editor still open, for instance when no service is set up or the call is
    // deferred.
    onAnalyzeContentClicked();
}

void ScreenshotEditWindow::triggerAIDialog()
{
    qDebug() << "[ScreenshotEditWindow] AI dialog triggered";
    // Closes the editor before it returns, so the caller must not count on an open window
    // afterwards.
    onAIDialogClicked();
}

void ScreenshotEditWindow::triggerCropBorders()
{
    qDebug() << "[ScreenshotEditWindow] Crop borders triggered";
    onCropBordersClicked();
}

void ScreenshotEditWindow::triggerQrCode()
{
    qDebug() << "[ScreenshotEditWindow] QR code triggered";
    onQrCodeClicked();
}

void ScreenshotEditWindow::triggerStickyNote()
{
    qDebug() << "[ScreenshotEditWindow] Sticky note triggered";
    // Like the button, this commits open text and hides the bar, but leaves closing the editor to
    // others.
    onStickyNoteClicked();
}
