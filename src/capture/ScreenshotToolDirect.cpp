// Recognition straight from a selection, without the editor: text, table, formula,
// translation and content analysis of the cut image, each in its own result window beside
// the selection. A refusal is a message box (or, for text recognition, a tray message); every
// path ends the capture with `editWindowClosed`.
#include "capture/ScreenshotTool.h"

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

const QString kCloudServicesHint = QStringLiteral("\n\n请在系统托盘菜单中打开「AI 服务配置」，\n勾选「Skarbo AI」或「自定义 AI 服务」。");
const QString kNoTextRecognitionHint = QStringLiteral("\n请先下载 OCR 模型或配置云服务。");

void refuse(const QString &title, const QString &text)
{
    QMessageBox::warning(nullptr, title, text);
}

// The user's services have keys, but they are not open: the user hears why, not that no
// service is configured.
bool refusedForKeys(const RecognitionSettings &settings, KeyUse use)
{
    const QString why = KeyringWait::keysUnavailableText();
    if (!lacksKeys(settings, use) || why.isEmpty())
        return false;
    refuse(KeyringWait::keysUnavailableTitle(), why);
    return true;
}

} // namespace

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
        showTrayMessage(tr("OCR 不可用"), tr("请先在 AI 服务设置中启用 OCR 服务"), QSystemTrayIcon::Warning, 3000);
        return;
    }
    runOcrIntoWindow(route, settings.useLocalOnly, image, rect, historyKeeper(image),
                     {tr("❌ 云端识别配额已用完，明日重置\n如需离线使用请勾选「仅本地服务」"), QString()});
}

void ScreenshotTool::performDirectTable(const QPixmap &image, const QRect &rect)
{
    qInfo() << "[DirectTable] Performing direct table extraction";
    const RecognitionSettings settings = RecognitionSettings::current();
    if (lacksKeys(settings, KeyUse::Table)
        && KeyringWait::deferUntilOpen(nullptr, this, [this, image, rect] { performDirectTable(image, rect); }))
        return;
    const TableRoute route = chooseTableRoute(settings);
    if (route == TableRoute::NoCloudService) {
        refuse(QStringLiteral("功能不可用"), QStringLiteral("表格识别功能需要启用 Skarbo AI 或自定义 AI 服务。") + kCloudServicesHint);
        return;
    }
    if (route == TableRoute::NotConfigured) {
        if (refusedForKeys(settings, KeyUse::Table))
            return;
        refuse(QStringLiteral("服务未配置"),
               QStringLiteral("表格识别服务未配置或未启用\n\n请先在【AI 服务配置】中选择 Skarbo AI 或配置百度表格识别服务。"));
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
        refuse(QStringLiteral("功能不可用"),
               QStringLiteral("LaTeX公式识别功能仅支持 Skarbo AI 服务。\n\n请在系统托盘菜单中打开「AI 服务配置」，\n勾选「Skarbo AI」。"));
        return;
    }
    runFormulaIntoWindow(image, rect, historyKeeper(image));
}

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
    if (route != TextRoute::NoCloudService && route != TextRoute::NoTextRecognition && lacksKeys(settings, KeyUse::Text)
        && KeyringWait::deferUntilOpen(nullptr, this, [this, task, image, rect] { runDirectTextTask(task, image, rect); }))
        return;
    const QString feature = translate ? QStringLiteral("翻译功能") : QStringLiteral("智能解读功能");
    switch (route) {
    case TextRoute::NoCloudService:
        refuse(QStringLiteral("功能不可用"), feature + QStringLiteral("需要启用 Skarbo AI 或自定义 AI 服务。") + kCloudServicesHint);
        return;
    case TextRoute::NoTextRecognition:
        refuse(QStringLiteral("OCR 功能不可用"), feature + QStringLiteral("需要先识别截图中的文字") + kNoTextRecognitionHint);
        return;
    case TextRoute::NoTextService:
        if (refusedForKeys(settings, KeyUse::Text))
            return;
        if (translate)
            refuse(QStringLiteral("翻译服务不可用"),
                   QStringLiteral("没有配置可用的翻译服务！\n\n请在系统托盘菜单中打开 \"AI 服务配置\"，勾选 Skarbo AI 或配置自定义服务。"));
        else
            refuse(QStringLiteral("AI服务不可用"),
                   QStringLiteral("没有配置可用的AI服务！\n\n请在系统托盘菜单中打开 \"AI 服务配置\"，勾选 Skarbo AI 或配置自定义服务。"));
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
    if (custom && !settings.baiduOcrEnabled && OcrEngine::instance()->isProcessing()) {
        window->setTranslationResult(QString(), tr("⏳ OCR 正在处理中，请稍候重试"));
        return;
    }
    window->setImagePath(saveToHistoryAndGetPath(image, true));
    indexTextWhenClosed(window, false);
    if (custom)
        startCustomTextTask(window, image, settings.baiduOcrEnabled, plan);
    else
        startSkarboTextTask(window, image, settings.useLocalOnly, plan);
}
