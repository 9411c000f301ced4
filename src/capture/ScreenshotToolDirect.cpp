// Recognition straight from a selection, without the editor: text, table, formula,
// translation and content analysis of the cut image, each in its own result window beside
// the selection. A refusal is a message box that leads to the AI service settings; every path
// ends the capture with `editWindowClosed`.
#include "capture/ScreenshotTool.h"

#include "ai/AIServiceRefusal.h"
#include "ai/KeyringWait.h"
#include "ai/TranslationResultWindow.h"
#include "editor/RecognitionFlows.h"
#include "editor/RecognitionRoutes.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/TranslationFlows.h"
#include "ocr/OcrEngine.h"

#include <QDebug>
#include <QMessageBox>
#include <QPointer>

namespace {

using Feature = AIServiceRefusal::Feature;

// The user's services have keys, but they are not open: the user hears why, not that no
// service is configured.
bool refusedForKeys(const RecognitionSettings &settings, KeyUse use)
{
    const QString why = KeyringWait::keysUnavailableText();
    // True means the user has already been told, so the caller must not add its own refusal. With
    // the needed keys present, or no text to explain their absence, nothing is shown and the
    // caller's refusal stands.
    if (!lacksKeys(settings, use) || why.isEmpty())
        return false;
    QMessageBox::warning(nullptr, KeyringWait::keysUnavailableTitle(), why);
    return true;
}

} // namespace

// Codes are the PendingAIAction values 1 to 5; another code returns without the closing signal. An
// action that waits for the keyring also returns here at once, so the signal goes out before its
// recognition has run. The later retry calls the performDirect method itself, not this one, and so
// does not report the end a second time.
void ScreenshotTool::performDirectAction(int code, const QPixmap &image, const QRect &rect)
{
    switch (code) {
    case 1: performDirectOCR(image, rect); break;
    case 2: performDirectTable(image, rect); break;
    case 3: performDirectTranslate(image, rect); break;
    case 4: performDirectAnalyze(image, rect); break;
    case 5: performDirectFormula(image, rect); break;
    default: return;
    }
    // Whatever the action did, refusals included, the capture ends here; the result windows
    // live on by themselves.
    emit editWindowClosed();
}

CaptureKeeper ScreenshotTool::historyKeeper(const QPixmap &image)
{
    // The keeper may be called after the tool is gone: the guarded pointer then yields an empty
    // path. The image is captured by value, so it does not depend on the caller's copy.
    const QPointer<ScreenshotTool> tool = this;
    return [tool, image] { return tool ? tool->saveToHistoryAndGetPath(image, true) : QString(); };
}

void ScreenshotTool::performDirectOCR(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectOCR] Performing direct OCR";
    const RecognitionSettings settings = RecognitionSettings::current();
    const OcrRoute route = chooseOcrRoute(settings);
    // Baidu's keys may still be locked in the desktop keyring: the action goes on once they open.
    if (route == OcrRoute::Baidu && lacksKeys(settings, KeyUse::Ocr)
        && KeyringWait::deferUntilOpen(nullptr, this, [this, image, rect] { performDirectOCR(image, rect); }))
        return;
    switch (route) {
    case OcrRoute::Baidu: qInfo() << "[DirectOCR] Using Baidu OCR service (Custom AI enabled)"; break;
    case OcrRoute::Skarbo: qInfo() << "[DirectOCR] Using Skarbo AI service"; break;
    case OcrRoute::Local:
        qInfo() << "[DirectOCR] Local Only mode selected";
        if (!localOcrReady(nullptr, ModelPromptStyle::Direct))
            return;
        qInfo() << "[DirectOCR] Using local OCR engine";
        break;
    case OcrRoute::NoService:
        qInfo() << "[DirectOCR] No OCR service configured";
        AIServiceRefusal::noTextRecognition(nullptr);
        return;
    }
    runOcrIntoWindow(route, settings.useLocalOnly, image, rect, historyKeeper(image),
                     {tr("❌ 云端识别配额已用完，明日重置\n如需离线使用请勾选「仅本地服务」"), QString()});
}

void ScreenshotTool::performDirectTable(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectTable] Performing direct table extraction";
    const RecognitionSettings settings = RecognitionSettings::current();
    // The wait for keys comes before the route is chosen, so a route is not refused for keys that
    // are about to open. If nothing is deferred, the same settings snapshot decides below.
    if (lacksKeys(settings, KeyUse::Table)
        && KeyringWait::deferUntilOpen(nullptr, this, [this, image, rect] { performDirectTable(image, rect); }))
        return;
    const TableRoute route = chooseTableRoute(settings);
    if (route == TableRoute::NoCloudService) {
        AIServiceRefusal::noService(nullptr, Feature::Table);
        return;
    }
    if (route == TableRoute::NotConfigured) {
        // Unopened keys are explained first; the general refusal appears only when that gave no
        // message, so the user sees one box, not two.
        if (!refusedForKeys(settings, KeyUse::Table))
            AIServiceRefusal::noUsableService(nullptr, Feature::Table);
        return;
    }
    qInfo() << (route == TableRoute::Baidu ? "[DirectTable] Using Baidu table service (Custom AI enabled)"
                                           : "[DirectTable] Using Skarbo AI table service");
    runTableIntoWindow(route, image, rect, historyKeeper(image));
}

void ScreenshotTool::performDirectFormula(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectFormula] Performing direct formula extraction";
    if (chooseFormulaRoute(RecognitionSettings::current()) == FormulaRoute::NoService) {
        AIServiceRefusal::noService(nullptr, Feature::Formula);
        return;
    }
    runFormulaIntoWindow(image, rect, historyKeeper(image));
}

// The order of the tests decides. With the custom service on, neither Baidu OCR nor a local engine
// present means NoTextRecognition, even if Skarbo is on too. With a reader but no translator,
// Skarbo takes over if enabled; otherwise the answer is NoTextService.
ScreenshotTool::TextRoute ScreenshotTool::chooseDirectTextRoute(const RecognitionSettings &s)
{
    if (!s.useCustomService && !s.useSkarboAI)
        return TextRoute::NoCloudService;
    if (s.useCustomService && !s.baiduOcrEnabled && !OcrEngine::isAvailable())
        return TextRoute::NoTextRecognition;
    if (s.useCustomService && s.translatorAvailable)
        return TextRoute::Custom;
    if (s.useSkarboAI)
        return TextRoute::Skarbo;
    return TextRoute::NoTextService;
}

void ScreenshotTool::performDirectTranslate(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectTranslate] Performing direct translation";
    runDirectTextTask(TextTask::Translate, image, rect);
}

void ScreenshotTool::performDirectAnalyze(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectAnalyze] Performing direct content analysis";
    runDirectTextTask(TextTask::Analyze, image, rect);
}

void ScreenshotTool::runDirectTextTask(TextTask task, const QPixmap &image, const QRect &rect)
{
    const bool translate = task == TextTask::Translate;
    const RecognitionSettings settings = RecognitionSettings::current();
    const TextRoute route = chooseDirectTextRoute(settings);
    // Open keys would not help when no cloud service is enabled or nothing can read the text, so
    // those two routes are refused without a wait. NoTextService does wait, because the retry
    // reads the settings again and may find another route.
    if (route != TextRoute::NoCloudService && route != TextRoute::NoTextRecognition && lacksKeys(settings, KeyUse::Text)
        && KeyringWait::deferUntilOpen(nullptr, this, [this, task, image, rect] { runDirectTextTask(task, image, rect); }))
        return;
    const Feature feature = translate ? Feature::Translation : Feature::Analysis;
    switch (route) {
    case TextRoute::NoCloudService:
        AIServiceRefusal::noService(nullptr, feature);
        return;
    case TextRoute::NoTextRecognition:
        AIServiceRefusal::noTextReader(nullptr, feature);
        return;
    case TextRoute::NoTextService:
        if (!refusedForKeys(settings, KeyUse::Text))
            AIServiceRefusal::noUsableService(nullptr, feature);
        return;
    case TextRoute::Custom:
        qInfo() << (translate ? "[DirectTranslate] Using custom translation service"
                              : "[DirectAnalyze] Using custom AI analysis service");
        break;
    case TextRoute::Skarbo:
        qInfo() << (translate ? "[DirectTranslate] Using Skarbo AI translation service"
                              : "[DirectAnalyze] Using Skarbo AI analysis service");
        break;
    }

    // Only translation checks the size, and it does so before a result window is opened: an image
    // 1 pixel wide and 40 high ends in the message box.
    if (translate && (image.isNull() || image.width() < 2 || image.height() < 2)) {
        qWarning() << "[DirectTranslate] Invalid screenshot for translation:" << image.size();
        QMessageBox::warning(nullptr, tr("翻译失败"), tr("截图数据无效，请重新截图后再试。"));
        return;
    }

    TranslationResultWindow *window = translate
        ? openTranslationWindow(image, rect, settings.useCustomService, settings.useSkarboAI)
        : openAnalysisWindow(image, rect);

    TextTaskPlan plan;
    plan.task = task;
    plan.mergeLocalLines = true;
    plan.logTag = translate ? QStringLiteral("[DirectTranslate]") : QStringLiteral("[DirectAnalyze]");
    const bool custom = route == TextRoute::Custom;
    // The custom route without Baidu reads the text with the shared local engine, which may be
    // busy with another job. The result window is already open, so the notice goes there, and
    // returning here leaves no history entry for a task that did not start.
    if (custom && !settings.baiduOcrEnabled && OcrEngine::instance()->isProcessing()) {
        window->setTranslationResult(QString(), tr("⏳ OCR 正在处理中，请稍候重试"));
        return;
    }
    // The image is saved, without OCR indexing, before the task starts, so the window already has
    // its path when results come in.
    window->setImagePath(saveToHistoryAndGetPath(image, true));
    indexTextWhenClosed(window, false);
    if (custom)
        startCustomTextTask(window, image, settings.baiduOcrEnabled, plan);
    else
        startSkarboTextTask(window, image, settings.useLocalOnly, plan);
}
