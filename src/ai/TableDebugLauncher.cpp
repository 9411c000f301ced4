/*
 * Runs one table extraction on a given screen area and shows its outcome in a table window. The
 * scheduled action passes the area to extractTable, which captures it, covers it with a progress
 * overlay and sends the picture to one of two services. Whichever answer signal arrives fills the
 * still hidden window with data or an error, then closes the overlay and shows the window. The
 * window is the context of the answer connections, so no answer reaches it once it is destroyed.
 */
#include "ai/TableDebugLauncher.h"

#include "ai/BaiduTableOcrService.h"
#include "ai/KeyringWait.h"
#include "ai/SkarboAIService.h"
#include "config/AIServiceConfig.h"
#include "ocr/OcrDebugLauncher.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/TableResultWindow.h"

#include <QDebug>
#include <QPointer>

namespace {

void extractTable(const QRect &area)
{
    AIServiceConfig *config = AIServiceConfig::instance();
    // When the keyring wait takes over, the whole function runs again from here, so the reload
    // comes before the keys are tested anew.
    config->reload();
    // Baidu's keys may still wait for the desktop keyring.
    if (config->useCustomService() && config->isBaiduTableEnabled()
        && (config->baiduTableApiKey().isEmpty() || config->baiduTableSecretKey().isEmpty())
        && KeyringWait::deferUntilOpen(nullptr, nullptr, [area] { extractTable(area); }))
        return;
    // Captured before the overlay exists, or the overlay could appear in the picture that is sent.
    const QPixmap capture = grabDebugArea(area);

    auto *window = new TableResultWindow(capture, area);
    // Held by QPointer because the overlay can be gone before the answer arrives; finish then
    // skips closing it.
    QPointer<OcrProgressOverlay> overlay =
        new OcrProgressOverlay(capture, area, TableResultWindow::tr("正在识别表格..."));
    overlay->show();
    const auto finish = [window, overlay] {
        if (overlay)
            overlay->close();
        window->show();
        window->raise();
    };

    AIServiceConfig *ai = AIServiceConfig::instance();
    ai->reload();
    if (ai->useCustomService() && ai->isBaiduTableEnabled()) {
        auto *service = new BaiduTableOcrService(ai->baiduTableApiKey(), ai->baiduTableSecretKey(),
                                                 ai->baiduTableTokenUrl(), ai->baiduTableUrl(), window);
        // Deleting the service drops its connections too, so a cancelled request can no longer
        // open the window.
        QObject::connect(overlay, &OcrProgressOverlay::cancelled, service, &QObject::deleteLater);
        QObject::connect(service, &BaiduTableOcrService::recognitionCompleted, window,
                         [window, finish](const QJsonObject &data) {
                             window->setTableData(data);
                             finish();
                         });
        QObject::connect(service, &BaiduTableOcrService::recognitionFailed, window,
                         [window, finish](const QString &error) {
                             qWarning() << "[TableDebug] Baidu table extraction failed:" << error;
                             window->setError(error);
                             finish();
                         });
        service->recognize(capture);
        return;
    }
    SkarboAIService *service = SkarboAIService::instance();
    // The service is a shared instance that outlives a request, so old result handlers are dropped
    // first, before the new ones are connected.
    service->disconnectResultSignals();
    QObject::connect(service, &SkarboAIService::tableExtractCompleted, window, [window, finish](const QString &html) {
        window->setTableHtml(html);
        finish();
    });
    QObject::connect(service, &SkarboAIService::ocrFailed, window, [window, finish](const QString &error) {
        qWarning() << "[TableDebug] Table extraction failed:" << error;
        window->setError(error);
        finish();
    });
    QObject::connect(service, &SkarboAIService::ocrQuotaExceeded, window, [window, finish](const QString &) {
        window->setError(QStringLiteral("今日免费额度已用完，明日重置"));
        finish();
    });
    service->extractTable(capture);
}

} // namespace

void scheduleDebugTableFromEnvironment()
{
    scheduleDebugAreaAction("SKARBO_DEBUG_TABLE", extractTable);
}
