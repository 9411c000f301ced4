// Recognition actions of the editor: text, QR and bar codes, tables and formulas. Each action
// copies the capture, opens its progress overlay and result window as top-level windows of
// their own, keeps the capture in the history and closes the editor 10 ms after the request
// has started; the handlers work only on the overlay, the window and the service object.
#include "editor/ScreenshotEditWindow.h"

#include "ai/BaiduOcrService.h"
#include "ai/BaiduTableOcrService.h"
#include "ai/SkarboAIService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "editor/RecognitionFlows.h"
#include "editor/RecognitionRoutes.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/OcrResultWindow.h"
#include "ocr/QrBarcodeScanner.h"
#include "ocr/TableResultWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

ScreenshotEditWindow::HistorySaver ScreenshotEditWindow::s_historySaver = nullptr;

namespace {

void closeIfAny(const QPointer<OcrProgressOverlay> &overlay)
{
    if (overlay)
        overlay->close();
}

void logQuotaWarning(const QuotaInfo &info)
{
    if (info.remaining >= 1 && info.remaining <= 5)
        qDebug() << "[OCR] Quota warning: only" << info.remaining << "remaining today";
}

} // namespace

void ScreenshotEditWindow::setHistorySaver(HistorySaver saver)
{
    s_historySaver = saver;
}

QString ScreenshotEditWindow::keepCaptureInHistory(const QPixmap &capture, bool signalWithoutController)
{
    if (m_screenshotTool && s_historySaver)
        return s_historySaver(m_screenshotTool, capture, true);
    if (signalWithoutController)
        emit saveToHistorySkipOcrRequested(capture);
    else
        qWarning() << "[OCR] No ScreenshotTool reference, cannot save screenshot";
    return QString();
}

void ScreenshotEditWindow::closeAfterRequestStarted()
{
    QTimer::singleShot(10, this, [this] { selfClose(); });
}

bool ScreenshotEditWindow::localOcrReady()
{
    if (OcrEngine::instance()->isProcessing()) {
        QMessageBox::information(this, tr("OCR 正在处理中"), tr("上一轮文字识别尚未完成，请稍候再试。"));
        return false;
    }
    if (OcrModelDownload::isDownloading()) {
        QMessageBox::information(this, tr("正在下载"),
                                 tr("OCR 模型正在后台下载中，请稍候...\n下载完成后即可使用文字识别功能。"));
        return false;
    }
    if (OcrEngine::isAvailable())
        return true;

    const QString reason = OcrEngine::getUnavailableReason();
    if (reason == QLatin1String("OCR_MODELS_NOT_FOUND")) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(tr("下载 OCR 模型"));
        box.setText(tr("OCR 文字识别功能需要下载模型文件（约 18MB）"));
        box.setInformativeText(tr("只需下载一次，之后可离线使用\n\n下载期间可以继续使用其他功能，下载完成后会通知您。"));
        QPushButton *download = box.addButton(tr("立即下载"), QMessageBox::AcceptRole);
        box.addButton(tr("稍后下载"), QMessageBox::RejectRole);
        box.setDefaultButton(download);
        box.exec();
        if (box.clickedButton() == download)
            OcrModelDownload::startInBackground();
        return false;
    }
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("OCR 功能不可用"));
    box.setText(tr("OCR 文字识别功能暂时无法使用"));
    box.setInformativeText(reason);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return false;
}

void ScreenshotEditWindow::onOcrClicked()
{
    const RecognitionSettings settings = RecognitionSettings::current();
    const OcrRoute route = chooseOcrRoute(settings);
    qInfo() << "[OCR] Route:" << int(route);
    if (route == OcrRoute::NoService) {
        QMessageBox::information(this, tr("OCR 不可用"), tr("请先在 AI 服务设置中启用 OCR 服务"));
        return;
    }
    if (route == OcrRoute::Local && !localOcrReady())
        return;

    const QPixmap capture = m_screenshot.copy();
    const bool withWindow = JsonConfigManager::instance()->value(QStringLiteral("ocr/showResultWindow"), true).toBool();
    const QPointer<OcrProgressOverlay> overlay =
        new OcrProgressOverlay(capture, m_captureRect, QStringLiteral("正在识别..."));
    overlay->show();
    OcrResultWindow *window = withWindow ? new OcrResultWindow(capture, m_captureRect) : nullptr;
    const QPointer<OcrResultWindow> w = window;

    if (route == OcrRoute::Baidu) {
        AIServiceConfig *ai = AIServiceConfig::instance();
        auto *service = new BaiduOcrService(ai->baiduOcrApiKey(), ai->baiduOcrSecretKey(), ai->baiduOcrTokenUrl(),
                                            ai->baiduOcrUrl(),
                                            window ? static_cast<QObject *>(window) : static_cast<QObject *>(overlay));
        const QPointer<BaiduOcrService> s = service;
        if (window) {
            connect(
                service, &BaiduOcrService::recognitionCompleted, window,
                [w, overlay](const QList<OcrTextLine> &lines) {
                    closeIfAny(overlay);
                    markRecognised(w);
                    w->setOcrResult(joinLineTexts(lines));
                    w->setOcrLines(lines);
                },
                Qt::SingleShotConnection);
            connect(
                service, &BaiduOcrService::recognitionFailed, window,
                [w, overlay](const QString &error) {
                    closeIfAny(overlay);
                    w->setOcrResult(tr("❌ 识别失败：") + error);
                },
                Qt::SingleShotConnection);
            connect(overlay, &OcrProgressOverlay::cancelled, window, [s, w] {
                if (s)
                    s->deleteLater();
                w->deleteLater();
            });
        } else {
            connect(
                service, &BaiduOcrService::recognitionCompleted, overlay,
                [s, overlay](const QList<OcrTextLine> &lines) {
                    closeIfAny(overlay);
                    s->deleteLater();
                    reportSilentOcrSuccess(joinLineTexts(lines), 2000);
                },
                Qt::SingleShotConnection);
            connect(
                service, &BaiduOcrService::recognitionFailed, overlay,
                [s, overlay](const QString &error) {
                    closeIfAny(overlay);
                    s->deleteLater();
                    reportSilentOcrFailure(error);
                },
                Qt::SingleShotConnection);
            connect(overlay, &OcrProgressOverlay::cancelled, overlay, [s, overlay] {
                if (s)
                    s->deleteLater();
                overlay->deleteLater();
            });
        }
        service->recognize(capture);
        const QString path = keepCaptureInHistory(capture, true);
        if (window) {
            window->setImagePath(path);
            indexTextWhenClosed(window, true);
        }
    } else if (route == OcrRoute::Skarbo) {
        SkarboAIService *ai = SkarboAIService::instance();
        ai->disconnectResultSignals();
        const bool localFallback = settings.useLocalOnly;
        if (window) {
            connect(
                ai, &SkarboAIService::ocrFullCompleted, window,
                [w, overlay](const QString &text, const QString &html, int width, int height) {
                    closeIfAny(overlay);
                    markRecognised(w);
                    w->setOcrResult(text, html, width, height);
                },
                Qt::SingleShotConnection);
            connect(
                ai, &SkarboAIService::ocrLinesCompleted, window,
                [w](const QList<OcrTextLine> &lines) { w->setOcrLines(lines); }, Qt::SingleShotConnection);
            connect(
                ai, &SkarboAIService::ocrFailed, window,
                [w, overlay](const QString &error) {
                    closeIfAny(overlay);
                    w->setOcrResult(tr("❌ 识别失败：") + error);
                },
                Qt::SingleShotConnection);
            connect(
                ai, &SkarboAIService::ocrQuotaExceeded, window,
                [w, overlay, capture, localFallback](const QString &) {
                    if (localFallback) {
                        fallbackToLocalOcr(capture, overlay, w);
                        return;
                    }
                    closeIfAny(overlay);
                    w->setOcrResult(tr("❌ 云端识别配额已用完，明日重置"));
                },
                Qt::SingleShotConnection);
            connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
        } else {
            connect(
                ai, &SkarboAIService::ocrFullCompleted, overlay,
                [overlay](const QString &text, const QString &, int, int) {
                    closeIfAny(overlay);
                    reportSilentOcrSuccess(text, 2000);
                },
                Qt::SingleShotConnection);
            connect(
                ai, &SkarboAIService::ocrFailed, overlay,
                [overlay](const QString &error) {
                    closeIfAny(overlay);
                    reportSilentOcrFailure(error);
                },
                Qt::SingleShotConnection);
            connect(
                ai, &SkarboAIService::ocrQuotaExceeded, overlay,
                [overlay, capture, localFallback](const QString &) {
                    if (localFallback) {
                        fallbackToLocalOcr(capture, overlay, nullptr);
                        return;
                    }
                    closeIfAny(overlay);
                    const QString text = tr("❌ 云端识别配额已用完，明日重置");
                    QApplication::clipboard()->setText(text);
                    showTrayMessage(tr("OCR 识别失败"), text, QSystemTrayIcon::Warning, 3000);
                },
                Qt::SingleShotConnection);
            connect(overlay, &OcrProgressOverlay::cancelled, overlay, [overlay] { overlay->deleteLater(); });
        }
        connect(ai, &SkarboAIService::quotaUpdated, overlay, &logQuotaWarning);
        if (window) {
            window->setImagePath(keepCaptureInHistory(capture, true));
            indexTextWhenClosed(window, true);
            ai->recognizeText(capture);
        } else {
            ai->recognizeText(capture);
            keepCaptureInHistory(capture, true);
        }
    } else {
        if (window) {
            window->setServiceSource(QStringLiteral("💻 本地OCR"));
            onNextLocalResult(
                window,
                [w, overlay](const QList<OcrTextLine> &lines) {
                    const QString text = OcrEngine::mergeLinesByPosition(lines);
                    closeIfAny(overlay);
                    if (text.isEmpty()) {
                        w->setOcrResult(tr("❌ 未识别到文字"));
                        return;
                    }
                    markRecognised(w);
                    w->setOcrResult(text);
                    w->setOcrLines(lines);
                },
                [w, overlay](const QString &error) {
                    closeIfAny(overlay);
                    w->setOcrResult(tr("❌ 识别失败：") + error);
                });
            connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
        } else {
            onNextLocalResult(
                overlay,
                [overlay](const QList<OcrTextLine> &lines) {
                    closeIfAny(overlay);
                    reportSilentOcrSuccess(OcrEngine::mergeLinesByPosition(lines), 2000);
                },
                [overlay](const QString &error) {
                    closeIfAny(overlay);
                    reportSilentOcrFailure(error);
                });
            connect(overlay, &OcrProgressOverlay::cancelled, overlay, [overlay] { overlay->deleteLater(); });
        }
        const QString path = keepCaptureInHistory(capture, false);
        if (window) {
            window->setImagePath(path);
            indexTextWhenClosed(window, true);
        }
        OcrEngine::instance()->recognizeAsync(capture);
    }
    closeAfterRequestStarted();
}

void ScreenshotEditWindow::onQrCodeClicked()
{
    if (!QrBarcodeScanner::isAvailable()) {
        QMessageBox::warning(this, tr("功能不可用"),
                             tr("二维码/条形码识别功能需要 libzbar.so.0。\n请确保该文件位于程序目录中。"));
        return;
    }
    const QList<QrScanResult> results = QrBarcodeScanner::scan(m_screenshot.toImage());
    if (results.isEmpty()) {
        QMessageBox::information(this, tr("识别结果"), tr("未检测到二维码或条形码。"));
        return;
    }
    QStringList parts;
    for (int i = 0; i < results.size(); ++i)
        parts << (results.size() > 1 ? QStringLiteral("[%1] ").arg(i + 1) : QString()) + results[i].second;
    auto *window = new OcrResultWindow(m_screenshot.copy(), m_captureRect);
    window->setOcrResult(parts.join(QStringLiteral("\n\n")));
    QApplication::clipboard()->setText(results.first().second);
    closeAfterRequestStarted();
}

void ScreenshotEditWindow::onExtractFormulaClicked()
{
    if (chooseFormulaRoute(RecognitionSettings::current()) == FormulaRoute::NoService) {
        QMessageBox::warning(this, tr("功能不可用"),
                             tr("LaTeX公式识别功能需要启用 Skarbo AI 服务。\n\n请在系统托盘菜单中打开「AI 服务配置」，\n勾选「Skarbo AI」。"));
        return;
    }
    const QPixmap capture = m_screenshot.copy();
    const QPointer<OcrProgressOverlay> overlay =
        new OcrProgressOverlay(capture, m_captureRect, tr("正在提取LaTeX公式..."));
    overlay->show();
    auto *window = new OcrResultWindow(capture, m_captureRect);
    window->setWindowTitle(tr("LaTeX公式提取"));
    const QPointer<OcrResultWindow> w = window;
    // Filling the window names it after the text recognition; the formula title goes back on.
    auto answer = [w, overlay](const QString &text, bool recognised) {
        closeIfAny(overlay);
        if (recognised)
            markRecognised(w);
        w->setOcrResult(text);
        w->setWindowTitle(tr("LaTeX公式提取"));
        w->show();
    };

    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    connect(
        ai, &SkarboAIService::formulaExtractCompleted, window, [answer](const QString &formula) { answer(formula, true); },
        Qt::SingleShotConnection);
    connect(
        ai, &SkarboAIService::ocrFailed, window,
        [answer](const QString &error) { answer(QStringLiteral("❌ ") + error, false); }, Qt::SingleShotConnection);
    connect(
        ai, &SkarboAIService::ocrQuotaExceeded, window,
        [answer](const QString &) { answer(QStringLiteral("❌ ") + tr("今日免费额度已用完，明日重置"), false); },
        Qt::SingleShotConnection);
    connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });

    window->setImagePath(keepCaptureInHistory(capture, true));
    indexTextWhenClosed(window, true);
    ai->extractFormula(capture);
    closeAfterRequestStarted();
}

void ScreenshotEditWindow::onExtractTableClicked()
{
    const RecognitionSettings settings = RecognitionSettings::current();
    const TableRoute route = chooseTableRoute(settings);
    if (route == TableRoute::NoCloudService) {
        QMessageBox::warning(this, tr("功能不可用"),
                             tr("当前未启用云服务，表格识别功能不可用。\n\n如需使用表格识别功能，请在系统托盘菜单中打开「AI 服务配置」，\n启用「Skarbo AI」或「自定义 AI 服务」。"));
        return;
    }
    if (route == TableRoute::NotConfigured) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tr("服务未配置"));
        box.setText(tr("表格识别服务未配置或未启用"));
        box.setInformativeText(tr("请先在【AI 服务配置】中选择 Skarbo AI 或配置百度表格识别服务。\n\n托盘菜单 → AI 服务配置"));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return;
    }

    const QPixmap capture = m_screenshot.copy();
    const QPointer<OcrProgressOverlay> overlay = new OcrProgressOverlay(capture, m_captureRect, tr("正在提取表格..."));
    overlay->show();
    auto *window = new TableResultWindow(capture, m_captureRect);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("表格提取"));
    const QPointer<TableResultWindow> w = window;

    // Every answer closes the overlay and shows the window with what it filled in.
    auto answer = [w, overlay](const std::function<void(TableResultWindow *)> &fill) {
        closeIfAny(overlay);
        fill(w);
        w->show();
    };
    auto failed = [answer](const QString &error) { answer([error](TableResultWindow *t) { t->setError(error); }); };
    window->setImagePath(keepCaptureInHistory(capture, true));
    indexTextWhenClosed(window, false);

    if (route == TableRoute::Baidu) {
        AIServiceConfig *ai = AIServiceConfig::instance();
        auto *service = new BaiduTableOcrService(ai->baiduTableApiKey(), ai->baiduTableSecretKey(),
                                                 ai->baiduTableTokenUrl(), ai->baiduTableUrl(), window);
        const QPointer<BaiduTableOcrService> s = service;
        connect(
            service, &BaiduTableOcrService::recognitionCompleted, window,
            [answer](const QJsonObject &table) { answer([table](TableResultWindow *t) { t->setTableData(table); }); },
            Qt::SingleShotConnection);
        connect(service, &BaiduTableOcrService::recognitionFailed, window, failed, Qt::SingleShotConnection);
        connect(overlay, &OcrProgressOverlay::cancelled, window, [s, w] {
            if (s)
                s->deleteLater();
            w->deleteLater();
        });
        service->recognize(capture);
    } else {
        SkarboAIService *ai = SkarboAIService::instance();
        ai->disconnectResultSignals();
        connect(
            ai, &SkarboAIService::tableExtractCompleted, window,
            [answer](const QString &html) { answer([html](TableResultWindow *t) { t->setTableHtml(html); }); },
            Qt::SingleShotConnection);
        connect(ai, &SkarboAIService::ocrFailed, window, failed, Qt::SingleShotConnection);
        connect(
            ai, &SkarboAIService::ocrQuotaExceeded, window,
            [failed](const QString &) { failed(tr("今日免费额度已用完，明日重置")); }, Qt::SingleShotConnection);
        connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
        ai->extractTable(capture);
    }
    closeAfterRequestStarted();
}

// The AI actions come with the AI menu of the editor.
void ScreenshotEditWindow::onAnalyzeContentClicked()
{
    qInfo() << "[ScreenshotEditWindow] Content analysis is not available in this build";
}
void ScreenshotEditWindow::onAIDialogClicked()
{
    qInfo() << "[ScreenshotEditWindow] AI dialog is not available in this build";
}
void ScreenshotEditWindow::onAIConfigRequested()
{
    qInfo() << "[ScreenshotEditWindow] AI settings are not available in this build";
}
