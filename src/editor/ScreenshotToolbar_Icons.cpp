/*
 * Gives the buttons their icons and redraws the bar in the current theme. Icons come from one
 * cache shared by every bar in the process, looked up by resource path, so a theme change simply
 * asks for each icon again. The main AI button stands apart, because its icon follows the default
 * AI function.
 */
#include "editor/ScreenshotToolbar.h"

#include "ui/theme/SvgIconRecolor.h"

#include <QPushButton>

// Theme-coloured icons and the theme refresh.

namespace {

RecoloredIconCache &iconCache()
{
    // Built at the first call and kept until the process ends, so no icon work happens during
    // static initialisation.
    static RecoloredIconCache cache(QStringLiteral("[ScreenshotToolbar]"));
    return cache;
}

QString iconPath(const char *file)
{
    return QStringLiteral(":/icons/resources/icons/") + QLatin1String(file);
}

} // namespace

QIcon ScreenshotToolbar::createColoredIcon(const QString &svgPath)
{
    return iconCache().themedIcon(svgPath);
}

int ScreenshotToolbar::iconRenderCount()
{
    return iconCache().renderCount();
}

// Every button named here is dereferenced unchecked, so all of them must exist before the first
// call.
void ScreenshotToolbar::updateIcons()
{
    const struct
    {
        QPushButton *button;
        const char *file;
    } icons[] = {
        {m_penBtn, "pen.svg"},
        {m_lineBtn, "line.svg"},
        {m_polylineBtn, "polyline.svg"},
        {m_arrowBtn, "arrow.svg"},
        {m_circleBtn, "circle.svg"},
        {m_rectBtn, "rect.svg"},
        {m_mosaicBtn, "mosaic.svg"},
        {m_textBtn, "text.svg"},
        {m_numberBtn, "serial_number.svg"},
        {m_undoBtn, "undo.svg"},
        {m_cropBtn, "crop.svg"},
        {m_ocrBtn, "ocr.svg"},
        {m_qrCodeBtn, "qr_code.svg"},
        {m_translateBtn, "translator.svg"},
        {m_tableBtn, "table.svg"},
        {m_formulaBtn, "formul.svg"},
        {m_analyzeBtn, "interpretation.svg"},
        {m_aiDialogBtn, "aidialog.svg"},
    };
    for (const auto &i : icons)
        i.button->setIcon(createColoredIcon(iconPath(i.file)));
    updateAIButtonIcon();
    const struct
    {
        QPushButton *button;
        const char *file;
    } rest[] = {
        {m_scrollingBtn, "scrolling_screenshot.svg"},
        {m_watermarkBtn, "add_watermark.svg"},
        {m_saveBtn, "save.svg"},
        {m_copyBtn, "copy.svg"},
        {m_pinBtn, "pin.svg"},
        {m_closeBtn, "close.svg"},
        {m_startRecordBtn, "start_recording.svg"},
    };
    for (const auto &i : rest)
        i.button->setIcon(createColoredIcon(iconPath(i.file)));

    const QSize iconSize(20, 20);
    for (const auto &i : icons)
        i.button->setIconSize(iconSize);
    for (const auto &i : rest)
        i.button->setIconSize(iconSize);
    m_aiMainBtn->setIconSize(iconSize);
    // The mode switch button gets only its size here; its icon is not set in this method.
    m_modeSwitchBtn->setIconSize(iconSize);
}

void ScreenshotToolbar::updateAIButtonIcon()
{
    // Code 1 and any code outside 2 to 5 keep this icon; code 3, for example, yields
    // :/icons/resources/icons/formul.svg.
    const char *file = "translator.svg";
    switch (m_defaultAIFunction) {
    case 2: file = "table.svg"; break;
    case 3: file = "formul.svg"; break;
    case 4: file = "interpretation.svg"; break;
    case 5: file = "aidialog.svg"; break;
    default: break;
    }
    m_aiMainBtn->setIcon(createColoredIcon(iconPath(file)));
}

void ScreenshotToolbar::updateTheme()
{
    applyStyleSheets();
    updateIcons();
    updateModeUI();
    // The background is painted by hand from the current theme, so a repaint has to be scheduled
    // as well.
    update();
}
