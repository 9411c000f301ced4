// Recognition actions of the editor: text, QR and bar codes, tables and formulas. Each action
// copies the capture, opens its progress overlay and result window as top-level windows of
// their own, keeps the capture in the history and closes the editor 10 ms after the request
// has started; the handlers work only on the overlay, the window and the service object.
#include "editor/ScreenshotEditWindow.h"

#include "ai/AIServiceRefusal.h"
#include "ai/BaiduOcrService.h"
#include "ai/BaiduTableOcrService.h"
#include "ai/KeyringWait.h"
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

// Static, so every editor window shares the one callback, and while it is null
// keepCaptureInHistory cannot store anything itself.
ScreenshotEditWindow::HistorySaver ScreenshotEditWindow::s_historySaver = nullptr;

void ScreenshotEditWindow::setHistorySaver(HistorySaver saver)
{
    s_historySaver = saver;
}

// Returns the saver's string when both a tool and a saver are present. Otherwise the result is
// empty and signalWithoutController picks the substitute: true hands the capture on through the
// signal, false only logs a warning.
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

// The timer is bound to this, so the lambda is dropped if the editor is destroyed first. The delay
// also lets the calling slot return before selfClose runs.
void ScreenshotEditWindow::closeAfterRequestStarted()
{
    QTimer::singleShot(10, this, [this] { selfClose(); });
}

// Refusals come first and leave the editor open. After them the capture goes either to a result
// window or, in silent mode, to one of three routes that share a single overlay.
void ScreenshotEditWindow::onOcrClicked()
{
    const RecognitionSettings settings = RecognitionSettings::current();
    const OcrRoute route = chooseOcrRoute(settings);
    qInfo() << "[OCR] Route:" << int(route);
    // Only the Baidu route needs these keys. When the wait is accepted this call ends, and the
    // lambda later starts the whole method again, so settings and route are read afresh.
    if (route == OcrRoute::Baidu && lacksKeys(settings, KeyUse::Ocr)
        && KeyringWait::deferUntilOpen(this, this, [this] { onOcrClicked(); }))
        return;
    if (route == OcrRoute::NoService) {
        AIServiceRefusal::noTextRecognition(this);
        return;
    }
    if (route == OcrRoute::Local && !localOcrReady(this, ModelPromptStyle::Editor))
        return;

    // The handlers below hold this copy by value, so none of them reads m_screenshot after the
    // editor has gone.
    const QPixmap capture = m_screenshot.copy();
    const bool withWindow = JsonConfigManager::instance()->value(QStringLiteral("ocr/showResultWindow"), true).toBool();
    if (withWindow) {
        // The silent branches make the same choice by hand: the local route passes false to
        // keepCaptureInHistory, the cloud routes pass true.
        const bool signalWithoutController = route != OcrRoute::Local;
        // The callback reaches the editor through this, so it must run while the editor still
        // exists.
        runOcrIntoWindow(route, settings.useLocalOnly, capture, m_captureRect,
                         [this, capture, signalWithoutController] {
                             return keepCaptureInHistory(capture, signalWithoutController);
                         },
                         {tr("❌ 云端识别配额已用完，明日重置"), tr("❌ 未识别到文字")});
        closeAfterRequestStarted();
        return;
    }

    // Silent mode: the overlay alone, the result on the clipboard with a tray message.
    const QPointer<OcrProgressOverlay> overlay =
        new OcrProgressOverlay(capture, m_captureRect, QStringLiteral("正在识别..."));
    overlay->show();
    if (route == OcrRoute::Baidu) {
        AIServiceConfig *ai = AIServiceConfig::instance();
        // The overlay is the parent, so destroying the overlay destroys the service too. The
        // editor must not be the parent, since it closes while the request is still running.
        auto *service = new BaiduOcrService(ai->baiduOcrApiKey(), ai->baiduOcrSecretKey(), ai->baiduOcrTokenUrl(),
                                            ai->baiduOcrUrl(), overlay);
        const QPointer<BaiduOcrService> s = service;
        // The overlay is the context object: the connection survives the editor and ends with the
        // overlay. Single-shot covers this connection alone, not the failure handler below.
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
        // deleteLater waits for the event loop, so the overlay is not destroyed inside its own
        // cancelled signal. The guarded pointer covers a service that is already gone.
        connect(overlay, &OcrProgressOverlay::cancelled, overlay, [s, overlay] {
            if (s)
                s->deleteLater();
            overlay->deleteLater();
        });
        // Started after the connections, so that even a result reported at once finds its handler.
        service->recognize(capture);
        keepCaptureInHistory(capture, true);
    } else if (route == OcrRoute::Skarbo) {
        SkarboAIService *ai = SkarboAIService::instance();
        // The service object is shared, so handlers of an earlier request are dropped before the
        // new ones are connected. In the reverse order the new ones could be lost as well.
        ai->disconnectResultSignals();
        const bool localFallback = settings.useLocalOnly;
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
        // With the local fallback on, the overlay stays open and is handed to the local run. Only
        // the other case closes it here and reports the used-up quota.
        connect(
            ai, &SkarboAIService::ocrQuotaExceeded, overlay,
            [overlay, capture, localFallback](const QString &) {
                if (localFallback) {
                    fallbackToLocalOcr(capture, overlay, nullptr);
                    return;
                }
                closeIfAny(overlay);
                showTrayMessage(tr("OCR 识别失败"), tr("❌ 云端识别配额已用完，明日重置"), QSystemTrayIcon::Warning, 3000);
            },
            Qt::SingleShotConnection);
        // The shared service must not be deleted here. Destroying the overlay is enough, because
        // the handlers above use it as context and vanish with it.
        connect(overlay, &OcrProgressOverlay::cancelled, overlay, [overlay] { overlay->deleteLater(); });
        connect(ai, &SkarboAIService::quotaUpdated, overlay, &logQuotaWarning);
        ai->recognizeText(capture);
        keepCaptureInHistory(capture, true);
    } else {
        // The local lines are merged by position, whereas the Baidu branch joins its lines as they
        // come.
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
        keepCaptureInHistory(capture, false);
        OcrEngine::instance()->recognizeAsync(capture);
    }
    closeAfterRequestStarted();
}

// The scan runs to its end within this call, so no overlay, route or key is involved. A missing
// library or an empty result returns early and keeps the editor open.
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
    // Numbers appear only when there are several codes: A and B become "[1] A" and "[2] B" with a
    // blank line between them, while a single A stays "A".
    for (int i = 0; i < results.size(); ++i)
        parts << (results.size() > 1 ? QStringLiteral("[%1] ").arg(i + 1) : QString()) + results[i].second;
    auto *window = new OcrResultWindow(m_screenshot.copy(), m_captureRect);
    window->setOcrResult(parts.join(QStringLiteral("\n\n")));
    // The clipboard gets the first code alone, without its number, even when the window lists
    // several.
    QApplication::clipboard()->setText(results.first().second);
    closeAfterRequestStarted();
}

// NoService is the only route treated apart; the flow is started without being told which other
// route was chosen.
void ScreenshotEditWindow::onExtractFormulaClicked()
{
    if (chooseFormulaRoute(RecognitionSettings::current()) == FormulaRoute::NoService) {
        AIServiceRefusal::noService(this, AIServiceRefusal::Feature::Formula);
        return;
    }
    const QPixmap capture = m_screenshot.copy();
    runFormulaIntoWindow(capture, m_captureRect, [this, capture] { return keepCaptureInHistory(capture, true); });
    closeAfterRequestStarted();
}

void ScreenshotEditWindow::onExtractTableClicked()
{
    const RecognitionSettings settings = RecognitionSettings::current();
    // Checked before the route is chosen, because keys still locked away could make the service
    // look unconfigured. The retry runs the whole method again.
    if (lacksKeys(settings, KeyUse::Table) && KeyringWait::deferUntilOpen(this, this, [this] { onExtractTableClicked(); }))
        return;
    const TableRoute route = chooseTableRoute(settings);
    if (route == TableRoute::NoCloudService) {
        AIServiceRefusal::noService(this, AIServiceRefusal::Feature::Table);
        return;
    }
    // A keyring that cannot supply the keys gets its own explanation. If there is no such text,
    // control falls through to the general refusal below.
    if (route == TableRoute::NotConfigured && lacksKeys(settings, KeyUse::Table)
        && !KeyringWait::keysUnavailableText().isEmpty()) {
        QMessageBox::warning(this, KeyringWait::keysUnavailableTitle(), KeyringWait::keysUnavailableText());
        return;
    }
    if (route == TableRoute::NotConfigured) {
        AIServiceRefusal::noUsableService(this, AIServiceRefusal::Feature::Table);
        return;
    }

    const QPixmap capture = m_screenshot.copy();
    runTableIntoWindow(route, capture, m_captureRect, [this, capture] { return keepCaptureInHistory(capture, true); });
    closeAfterRequestStarted();
}
