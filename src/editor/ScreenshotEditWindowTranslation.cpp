// Translation of the capture from the editor: recognition by the user's services (Baidu OCR
// or the local engine, then their chat service) or by the maker's service, into a
// translation window that outlives the editor and can translate again into other languages.
#include "editor/ScreenshotEditWindow.h"

#include "ai/AIServiceRefusal.h"
#include "ai/KeyringWait.h"
#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "config/AIServiceConfig.h"
#include "editor/RecognitionFlows.h"
#include "editor/RecognitionRoutes.h"
#include "editor/TranslationFlows.h"
#include "ocr/OcrEngine.h"

#include <QDebug>
#include <QMessageBox>
#include <QPointer>

void ScreenshotEditWindow::onTranslateClickedWithLanguage(const QString &targetLanguage)
{
    const RecognitionSettings settings = RecognitionSettings::current();
    const TranslationRoute route = chooseTranslationRoute(settings);
    // The user's service keys may still be locked in the desktop keyring: the translation
    // starts once they open (the route is chosen again then).
    if (route != TranslationRoute::NoCloudService && lacksKeys(settings, KeyUse::Text)
        && KeyringWait::deferUntilOpen(this, this, [this, targetLanguage] { onTranslateClickedWithLanguage(targetLanguage); }))
        return;
    if (route == TranslationRoute::NoTranslator) {
        if (lacksKeys(settings, KeyUse::Text) && !KeyringWait::keysUnavailableText().isEmpty()) {
            QMessageBox::warning(this, KeyringWait::keysUnavailableTitle(), KeyringWait::keysUnavailableText());
            return;
        }
        AIServiceRefusal::noUsableService(this, AIServiceRefusal::Feature::Translation);
        return;
    }
    if (route == TranslationRoute::NoCloudService) {
        AIServiceRefusal::noService(this, AIServiceRefusal::Feature::Translation);
        return;
    }
    const QPixmap capture = m_screenshot.copy();
    if (capture.isNull() || capture.width() < 2 || capture.height() < 2) {
        qWarning() << "[Translation] Invalid screenshot for translation:" << capture.size();
        QMessageBox::warning(this, tr("翻译失败"), tr("截图数据无效，请重新截图后再试。"));
        return;
    }

    TranslationResultWindow *window =
        openTranslationWindow(capture, m_captureRect, settings.useCustomService, settings.useSkarboAI);
    const QPointer<TranslationResultWindow> w = window;

    if (route == TranslationRoute::Custom) {
        if (!settings.baiduOcrEnabled && OcrEngine::instance()->isProcessing()) {
            window->setTranslationResult(QString(), tr("⏳ OCR 正在处理中，请稍候重试"));
            return;
        }
        TextTaskPlan plan;
        plan.targetLanguage = targetLanguage;
        plan.logTag = QStringLiteral("[Translation]");
        startCustomTextTask(window, capture, settings.baiduOcrEnabled, plan);
    } else {
        SkarboAIService *ai = SkarboAIService::instance();
        ai->disconnectResultSignals();
        const bool localFallback = settings.useLocalOnly;
        connect(
            ai, &SkarboAIService::ocrLinesCompleted, window,
            [w, targetLanguage](const QList<OcrTextLine> &lines) { translateRecognisedLines(w, lines, targetLanguage); },
            Qt::SingleShotConnection);
        connect(
            ai, &SkarboAIService::ocrTextCompleted, window,
            [w, targetLanguage](const QString &text) { translateRecognisedTextUnlessLinesCame(w, text, targetLanguage); },
            Qt::SingleShotConnection);
        connect(
            ai, &SkarboAIService::ocrFailed, window,
            [w](const QString &error) { w->setTranslationResult(QString(), tr("❌ 识别失败：") + error); },
            Qt::SingleShotConnection);
        connect(
            ai, &SkarboAIService::ocrQuotaExceeded, window,
            [w, capture, targetLanguage, localFallback](const QString &) {
                if (localFallback)
                    textStepAfterQuotaFallback(w, capture, TextTask::Translate, targetLanguage);
                else
                    w->setTranslationResult(QString(), tr("❌ 云端识别配额已用完，翻译失败，明日重置"));
            },
            Qt::SingleShotConnection);
        ai->recognizeText(capture);
    }
    // Every route keeps the capture and indexes the recognised source text.
    window->setImagePath(keepCaptureInHistory(capture, false));
    indexTextWhenClosed(window, false);
    closeAfterRequestStarted();
}
