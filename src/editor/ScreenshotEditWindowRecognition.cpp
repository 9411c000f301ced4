// Recognition and AI actions of the editor. The services behind them are not part of the
// program yet: each action says so and leaves the editor open.
#include "editor/ScreenshotEditWindow.h"

#include <QDebug>

namespace {
void notYetAvailable(const char *action)
{
    qInfo() << "[ScreenshotEditWindow]" << action << "is not available in this build";
}
} // namespace

void ScreenshotEditWindow::onOcrClicked() { notYetAvailable("OCR"); }
void ScreenshotEditWindow::onQrCodeClicked() { notYetAvailable("QR code"); }
void ScreenshotEditWindow::onTranslateClickedWithLanguage(const QString &) { notYetAvailable("Translation"); }
void ScreenshotEditWindow::onExtractTableClicked() { notYetAvailable("Table extraction"); }
void ScreenshotEditWindow::onExtractFormulaClicked() { notYetAvailable("Formula extraction"); }
void ScreenshotEditWindow::onAnalyzeContentClicked() { notYetAvailable("Content analysis"); }
void ScreenshotEditWindow::onAIDialogClicked() { notYetAvailable("AI dialog"); }
void ScreenshotEditWindow::onAIConfigRequested() { notYetAvailable("AI settings"); }
