// The editor's AI side: the AI service settings, the image-and-text chat window that takes the
// editor's place, and the content analysis ("LLM解读") of the capture's text.
#include "editor/ScreenshotEditWindow.h"

#include "ai/AIDialogWindow.h"
#include "ai/AIServiceRefusal.h"
#include "ai/AIServiceSettingsDialog.h"
#include "ai/KeyringWait.h"
#include "ai/TranslationResultWindow.h"
#include "editor/RecognitionFlows.h"
#include "editor/RecognitionRoutes.h"
#include "editor/TranslationFlows.h"
#include "ocr/OcrEngine.h"

#include <QDebug>
#include <QMessageBox>
#include <QTimer>

// Opens the AI settings, the chat window and the text analysis for a capture. The chat and a
// started analysis take the editor's place, while a refused or deferred analysis leaves it open.
// Analysis picks a service from one settings snapshot, opens the result window, starts the task
// and only then closes the editor.
void ScreenshotEditWindow::onAIConfigRequested()
{
    AIServiceSettingsDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        qInfo() << "[ScreenshotEditWindow] AI service settings saved";
    else
        qInfo() << "[ScreenshotEditWindow] AI service settings cancelled";
}

void ScreenshotEditWindow::onAIDialogClicked()
{
    // Has no parent, so it outlives the editor; WA_DeleteOnClose is what frees it.
    auto *dialog = new AIDialogWindow(m_screenshot, m_captureRect, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    m_isClosing = true;
    emit closeRequested();
    close();
}

void ScreenshotEditWindow::onAnalyzeContentClicked()
{
    const RecognitionSettings settings = RecognitionSettings::current();
    // When the call is deferred, the lambda starts this method again from the top, with settings
    // read afresh.
    if (lacksKeys(settings, KeyUse::Text) && KeyringWait::deferUntilOpen(this, this, [this] { onAnalyzeContentClicked(); }))
        return;
    bool custom = false;
    if (settings.useCustomService) {
        // The custom service wins when it is usable. If it is not but useSkarboAI is on, custom
        // stays false and the other branch runs; with neither, the user is told why and the editor
        // stays.
        custom = settings.translatorAvailable;
        if (!custom && !settings.useSkarboAI) {
            if (lacksKeys(settings, KeyUse::Text) && !KeyringWait::keysUnavailableText().isEmpty()) {
                QMessageBox::warning(this, KeyringWait::keysUnavailableTitle(), KeyringWait::keysUnavailableText());
                return;
            }
            AIServiceRefusal::noUsableService(this, AIServiceRefusal::Feature::Analysis);
            return;
        }
    } else if (!settings.useSkarboAI) {
        AIServiceRefusal::noService(this, AIServiceRefusal::Feature::Analysis);
        return;
    }

    const QPixmap capture = m_screenshot.copy();
    TranslationResultWindow *window = openAnalysisWindow(capture, m_captureRect);
    TextTaskPlan plan;
    plan.task = TextTask::Analyze;
    plan.logTag = QStringLiteral("[AnalyzeContent]");
    if (custom) {
        // Local OCR that is already busy cannot take this capture, so the result window says so
        // and the editor stays open for another try.
        if (!settings.baiduOcrEnabled && OcrEngine::instance()->isProcessing()) {
            window->setTranslationResult(QString(), tr("⏳ OCR 正在处理中，请稍候重试"));
            return;
        }
        startCustomTextTask(window, capture, settings.baiduOcrEnabled, plan);
    } else {
        plan.labelSkarboResult = true;
        startSkarboTextTask(window, capture, settings.useLocalOnly, plan);
    }
    // The second argument is true only without the custom service: then the request may go out as
    // a signal when there is no controller.
    window->setImagePath(keepCaptureInHistory(capture, !custom));
    indexTextWhenClosed(window, false);
    if (custom)
        qInfo() << "[AnalyzeContent] Closing edit window now";
    closeAfterRequestStarted();
}
