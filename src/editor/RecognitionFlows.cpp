#include "editor/RecognitionFlows.h"

#include "ai/SkarboAIService.h"
#include "editor/ScreenshotEditWindow.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrResultWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QPixmap>
#include <QPointer>

namespace {

void closeIfAny(const QPointer<QWidget> &overlay)
{
    if (overlay)
        overlay->close();
}

} // namespace

QString joinLineTexts(const QList<OcrTextLine> &lines)
{
    QString text;
    for (const OcrTextLine &line : lines)
        text += line.text + QLatin1Char('\n');
    return text.trimmed();
}

void onNextLocalResult(QObject *context, std::function<void(const QList<OcrTextLine> &)> completed,
                       std::function<void(const QString &)> failed)
{
    OcrEngine *engine = OcrEngine::instance();
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    auto dropBoth = [connections] {
        for (const QMetaObject::Connection &c : std::as_const(*connections))
            QObject::disconnect(c);
    };
    connections->append(QObject::connect(engine, &OcrEngine::recognitionCompleted, context,
                                         [dropBoth, completed](const QList<OcrTextLine> &lines) {
                                             dropBoth();
                                             completed(lines);
                                         }));
    connections->append(QObject::connect(engine, &OcrEngine::recognitionFailed, context,
                                         [dropBoth, failed](const QString &error) {
                                             dropBoth();
                                             failed(error);
                                         }));
}

void addRecognisedTextToIndex(const QString &imagePath, const QString &text)
{
    qInfo() << "[OCR] Result window closed, indexing:" << imagePath;
    OcrIndexManager::instance()->addToIndex(imagePath, text);
}

void reportSilentOcrSuccess(const QString &text, int milliseconds)
{
    QApplication::clipboard()->setText(text.isEmpty() ? ScreenshotEditWindow::tr("OCR 未识别到文字") : text);
    showTrayMessage(ScreenshotEditWindow::tr("OCR 识别完成"),
                    text.isEmpty() ? ScreenshotEditWindow::tr("未识别到文字")
                                   : ScreenshotEditWindow::tr("✅ 识别文本已复制到剪贴板"),
                    QSystemTrayIcon::Information, milliseconds);
}

void reportSilentOcrFailure(const QString &error)
{
    QApplication::clipboard()->setText(ScreenshotEditWindow::tr("OCR 识别失败：") + error);
    showTrayMessage(ScreenshotEditWindow::tr("OCR 识别失败"), ScreenshotEditWindow::tr("❌ 错误信息已复制到剪贴板"),
                    QSystemTrayIcon::Warning, 3000);
}

void showQuotaFallbackNotice(const QString &serviceKey)
{
    SkarboAIService *ai = SkarboAIService::instance();
    if (ai->wasQuotaNoticeShownToday(serviceKey))
        return;
    ai->markQuotaNoticeShownToday(serviceKey);
    showTrayMessage(ScreenshotEditWindow::tr("已自动切换"),
                    ScreenshotEditWindow::tr("Skarbo AI 额度已用完，已切换到本地 OCR"), QSystemTrayIcon::Information,
                    3000);
}

void fallbackToLocalOcr(const QPixmap &capture, QWidget *overlayWidget, OcrResultWindow *window)
{
    const QPointer<QWidget> overlay = overlayWidget;
    OcrEngine *engine = OcrEngine::instance();
    if (!OcrEngine::isAvailable() || engine->isProcessing()) {
        qWarning() << "[OCR] Quota fallback impossible: local OCR unavailable or busy";
        closeIfAny(overlay);
        if (window)
            window->setOcrResult(ScreenshotEditWindow::tr("❌ 本地 OCR 不可用，降级失败"));
        else
            showTrayMessage(ScreenshotEditWindow::tr("降级失败"), ScreenshotEditWindow::tr("本地 OCR 不可用"),
                            QSystemTrayIcon::Warning, 3000);
        return;
    }
    showQuotaFallbackNotice(QStringLiteral("ocr"));

    if (window) {
        window->setServiceSource(QStringLiteral("💻 本地OCR"));
        const QPointer<OcrResultWindow> w = window;
        onNextLocalResult(
            window,
            [w, overlay](const QList<OcrTextLine> &lines) {
                closeIfAny(overlay);
                markRecognised(w);
                w->setOcrResult(OcrEngine::mergeLinesByPosition(lines));
                w->setOcrLines(lines);
            },
            [w, overlay](const QString &error) {
                closeIfAny(overlay);
                w->setOcrResult(ScreenshotEditWindow::tr("❌ 本地 OCR 失败：") + error);
            });
    } else {
        // Without a window the overlay is the context; with neither, the engine itself.
        onNextLocalResult(
            overlayWidget ? static_cast<QObject *>(overlayWidget) : engine,
            [overlay](const QList<OcrTextLine> &lines) {
                closeIfAny(overlay);
                reportSilentOcrSuccess(OcrEngine::mergeLinesByPosition(lines), 3000);
            },
            [overlay](const QString &error) {
                closeIfAny(overlay);
                showTrayMessage(ScreenshotEditWindow::tr("OCR 识别失败"), ScreenshotEditWindow::tr("❌ ") + error,
                                QSystemTrayIcon::Warning, 3000);
            });
    }
    engine->recognizeAsync(capture);
}
