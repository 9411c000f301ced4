/*
 * Runs text, table and formula recognition and carries the answers into result windows or, for
 * silent text recognition, to the clipboard and tray. The window runners share one order: show the
 * overlay, create the window, connect the handlers, keep the capture, connect the indexing and
 * only then send the request. Handlers with the window as context use their window pointer without
 * a null test, while the overlay may go earlier and is closed through closeIfAny. The Skarbo
 * service and the local engine are shared instances, so each run has to keep its answers apart
 * from those of other runs.
 */
#include "editor/RecognitionFlows.h"

#include "ai/BaiduOcrService.h"
#include "ai/BaiduTableOcrService.h"
#include "ai/SkarboAIService.h"
#include "config/AIServiceConfig.h"
#include "editor/ScreenshotEditWindow.h"
#include "history/OcrIndexManager.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/OcrResultWindow.h"
#include "ocr/TableResultWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QJsonObject>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

void closeIfAny(QWidget *overlay)
{
    // Handlers hold the overlay in a QPointer, which reads null once the widget is destroyed, so
    // an answer arriving after that skips the call.
    if (overlay)
        overlay->close();
}

void logQuotaWarning(const QuotaInfo &info)
{
    // Exactly 1 to 5 is logged: 5 gives a line, while 6 and 0 give none. A used-up quota has its
    // own signal, ocrQuotaExceeded.
    if (info.remaining >= 1 && info.remaining <= 5)
        qDebug() << "[OCR] Quota warning: only" << info.remaining << "remaining today";
}

QString joinLineTexts(const QList<OcrTextLine> &lines)
{
    QString text;
    for (const OcrTextLine &line : lines)
        text += line.text + QLatin1Char('\n');
    // Trimming drops the last line break, so "a" and "b" give "a", a break and "b". An empty list
    // gives an empty text.
    return text.trimmed();
}

void onNextLocalResult(QObject *context, std::function<void(const QList<OcrTextLine> &)> completed,
                       std::function<void(const QString &)> failed)
{
    OcrEngine *engine = OcrEngine::instance();
    // The connection handles exist only after the lambdas have been built, so the lambdas share a
    // list that is filled afterwards. A single-shot connection would drop only the signal that
    // fired and leave the other one waiting for a later recognition.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    auto dropBoth = [connections] {
        for (const QMetaObject::Connection &c : std::as_const(*connections))
            QObject::disconnect(c);
    };
    connections->append(QObject::connect(engine, &OcrEngine::recognitionCompleted, context,
                                         [dropBoth, completed](const QList<OcrTextLine> &lines) {
                                             // Disconnecting comes before the handler, so a
                                             // handler that starts another recognition does not
                                             // receive that answer as well.
                                             dropBoth();
                                             completed(lines);
                                         }));
    connections->append(QObject::connect(engine, &OcrEngine::recognitionFailed, context,
                                         [dropBoth, failed](const QString &error) {
                                             dropBoth();
                                             failed(error);
                                         }));
}

// A plain function, so the header template indexTextWhenClosed can reach the index without
// including OcrIndexManager. The path is passed on as it comes, even when empty.
void addRecognisedTextToIndex(const QString &imagePath, const QString &text)
{
    qInfo() << "[OCR] Result window closed, indexing:" << imagePath;
    OcrIndexManager::instance()->addToIndex(imagePath, text);
}

void reportSilentOcrSuccess(const QString &text, int milliseconds)
{
    // Only recognised text replaces what the user had copied.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
    showTrayMessage(ScreenshotEditWindow::tr("OCR 识别完成"),
                    text.isEmpty() ? ScreenshotEditWindow::tr("未识别到文字")
                                   : ScreenshotEditWindow::tr("✅ 识别文本已复制到剪贴板"),
                    QSystemTrayIcon::Information, milliseconds);
}

void reportSilentOcrFailure(const QString &error)
{
    showTrayMessage(ScreenshotEditWindow::tr("OCR 识别失败"), ScreenshotEditWindow::tr("❌ ") + error,
                    QSystemTrayIcon::Warning, 3000);
}

void showQuotaFallbackNotice(const QString &serviceKey)
{
    SkarboAIService *ai = SkarboAIService::instance();
    if (ai->wasQuotaNoticeShownToday(serviceKey))
        return;
    // Marked per key before the message is shown, so a second fallback with the same key on that
    // day returns above.
    ai->markQuotaNoticeShownToday(serviceKey);
    showTrayMessage(ScreenshotEditWindow::tr("已自动切换"),
                    ScreenshotEditWindow::tr("Skarbo AI 额度已用完，已切换到本地 OCR"), QSystemTrayIcon::Information,
                    3000);
}

void fallbackToLocalOcr(const QPixmap &capture, QWidget *overlayWidget, OcrResultWindow *window)
{
    // The answer comes later, possibly after the overlay has been destroyed, so the handlers
    // capture this guarded pointer and not the raw one.
    const QPointer<QWidget> overlay = overlayWidget;
    OcrEngine *engine = OcrEngine::instance();
    // A busy engine has to be refused: onNextLocalResult takes whichever answer comes next, and
    // that would be the one of the recognition already running.
    if (!OcrEngine::isAvailable() || engine->isProcessing()) {
        qWarning() << "[OCR] Quota fallback impossible: local OCR unavailable or busy";
        closeIfAny(overlay);
        if (window)
            window->setOcrFailure(ScreenshotEditWindow::tr("❌ 本地 OCR 不可用，降级失败"));
        else
            showTrayMessage(ScreenshotEditWindow::tr("降级失败"), ScreenshotEditWindow::tr("本地 OCR 不可用"),
                            QSystemTrayIcon::Warning, 3000);
        return;
    }
    // Placed after the check, so the switch is announced only when the local engine can take over.
    showQuotaFallbackNotice(QStringLiteral("ocr"));

    if (window) {
        window->setServiceSource(QStringLiteral("💻 本地OCR"));
        const QPointer<OcrResultWindow> w = window;
        // Unlike the local route of runOcrIntoWindow, an empty text goes to setOcrResult here, and
        // the window is still marked as recognised.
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
                w->setOcrFailure(ScreenshotEditWindow::tr("❌ 本地 OCR 失败：") + error);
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
    // Started last, with the handlers in place, so that even a quick answer finds its receiver.
    engine->recognizeAsync(capture);
}

// Sets up one overlay and one window, then takes the Baidu, Skarbo or local branch. The local
// engine's state is not checked here, so localOcrReady has to come before a local run. NoService
// is not told apart from Local and would reach the local engine too, so the caller settles it
// first.
void runOcrIntoWindow(OcrRoute route, bool localFallback, const QPixmap &capture, const QRect &captureRect,
                      const CaptureKeeper &keep, const OcrWindowTexts &texts)
{
    const QPointer<QWidget> overlay = new OcrProgressOverlay(capture, captureRect, QStringLiteral("正在识别..."));
    overlay->show();
    auto *window = new OcrResultWindow(capture, captureRect);
    const QPointer<OcrResultWindow> w = window;
    // Shared by all three branches. It does not mark the window, so indexTextWhenClosed skips a
    // failure text.
    auto failed = [w, overlay](const QString &error) {
        closeIfAny(overlay);
        w->setOcrFailure(QStringLiteral("❌ 识别失败：") + error);
    };
    // The QPointer is typed QWidget, but connecting to the cancelled signal needs the real type.
    // The cast is exact because the object was created as an OcrProgressOverlay just above.
    auto *progress = static_cast<OcrProgressOverlay *>(overlay.data());

    if (route == OcrRoute::Baidu) {
        AIServiceConfig *config = AIServiceConfig::instance();
        auto *service = new BaiduOcrService(config->baiduOcrApiKey(), config->baiduOcrSecretKey(),
                                            config->baiduOcrTokenUrl(), config->baiduOcrUrl(), window);
        const QPointer<BaiduOcrService> s = service;
        QObject::connect(
            service, &BaiduOcrService::recognitionCompleted, window,
            [w, overlay](const QList<OcrTextLine> &lines) {
                closeIfAny(overlay);
                markRecognised(w);
                w->setOcrResult(joinLineTexts(lines));
                w->setOcrLines(lines);
            },
            Qt::SingleShotConnection);
        QObject::connect(service, &BaiduOcrService::recognitionFailed, window, failed, Qt::SingleShotConnection);
        // Deleting the window on cancel also removes the connections that have it as context, so a
        // late answer is dropped. The service is tested because it may already be gone by then.
        QObject::connect(progress, &OcrProgressOverlay::cancelled, window, [s, w] {
            if (s)
                s->deleteLater();
            w->deleteLater();
        });
        // The capture is kept and its path set before the request starts, so the window has its
        // path by the time an answer arrives.
        window->setImagePath(keep());
        indexTextWhenClosed(window, true);
        service->recognize(capture);
        return;
    }

    QObject::connect(progress, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
    if (route == OcrRoute::Skarbo) {
        SkarboAIService *ai = SkarboAIService::instance();
        // A single-shot connection ends only with its own signal, so on this shared instance the
        // unused ones of an earlier run could still be waiting. The clearing stands before the new
        // connects because afterwards it would remove those as well.
        ai->disconnectResultSignals();
        QObject::connect(
            ai, &SkarboAIService::ocrFullCompleted, window,
            [w, overlay](const QString &text, const QString &html, int width, int height) {
                closeIfAny(overlay);
                markRecognised(w);
                w->setOcrResult(text, html, width, height);
            },
            Qt::SingleShotConnection);
        // The full text and the lines come in two separate signals, each with its own connection.
        // This one only adds the lines; closing the overlay and marking the window belong to the
        // handler above.
        QObject::connect(
            ai, &SkarboAIService::ocrLinesCompleted, window,
            [w](const QList<OcrTextLine> &lines) {
                qInfo() << "[OCR] Skarbo AI OCR lines received:" << lines.size();
                w->setOcrLines(lines);
            },
            Qt::SingleShotConnection);
        QObject::connect(ai, &SkarboAIService::ocrFailed, window, failed, Qt::SingleShotConnection);
        // The handler runs after this call has returned, so it holds its own copy of the text and
        // not the caller's reference.
        const QString quotaText = texts.quotaUsedUp;
        QObject::connect(
            ai, &SkarboAIService::ocrQuotaExceeded, window,
            [w, overlay, capture, localFallback, quotaText](const QString &) {
                // The overlay stays up when the fallback takes over, which closes it with the
                // local answer, or at once if the engine is unavailable or busy.
                if (localFallback) {
                    qInfo() << "[OCR] Skarbo OCR quota exceeded at runtime, fallback";
                    fallbackToLocalOcr(capture, overlay, w);
                    return;
                }
                qInfo() << "[OCR] Skarbo OCR quota exceeded, no local fallback available";
                closeIfAny(overlay);
                w->setOcrFailure(quotaText);
            },
            Qt::SingleShotConnection);
        // Not single-shot, so several updates can be logged; the overlay is the context, and the
        // connection ends with it at the latest.
        QObject::connect(ai, &SkarboAIService::quotaUpdated, progress, &logQuotaWarning);
        window->setImagePath(keep());
        indexTextWhenClosed(window, true);
        ai->recognizeText(capture);
        return;
    }

    window->setServiceSource(QStringLiteral("💻 本地OCR"));
    const QString nothingText = texts.nothingRecognised;
    onNextLocalResult(
        window,
        [w, overlay, nothingText](const QList<OcrTextLine> &lines) {
            const QString text = OcrEngine::mergeLinesByPosition(lines);
            closeIfAny(overlay);
            // Finding nothing is shown as a failure, and returning before markRecognised keeps
            // that text out of the index.
            if (text.isEmpty()) {
                w->setOcrFailure(nothingText);
                return;
            }
            markRecognised(w);
            w->setOcrResult(text);
            w->setOcrLines(lines);
        },
        failed);
    window->setImagePath(keep());
    indexTextWhenClosed(window, true);
    OcrEngine::instance()->recognizeAsync(capture);
}

// Only Baidu is tested, so NoCloudService and NotConfigured would go to Skarbo too; the caller has
// to settle them first. Skarbo reports table errors through the same ocrFailed and
// ocrQuotaExceeded signals as text errors.
void runTableIntoWindow(TableRoute route, const QPixmap &capture, const QRect &captureRect, const CaptureKeeper &keep)
{
    auto *overlay = new OcrProgressOverlay(capture, captureRect, QStringLiteral("正在提取表格..."));
    overlay->show();
    const QPointer<QWidget> o = overlay;
    auto *window = new TableResultWindow(capture, captureRect);
    // Closing destroys the window, and with it the connections for answers still to come.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(ScreenshotEditWindow::tr("表格提取"));
    const QPointer<TableResultWindow> w = window;

    // Every answer closes the overlay and shows the window with what it filled in.
    auto answer = [w, o](const std::function<void(TableResultWindow *)> &fill) {
        // The window is shown last, so it does not appear before its table or error has been set.
        closeIfAny(o);
        fill(w);
        w->show();
    };
    // Wraps the error as a filling step, so a failure takes the same path through answer as a
    // table does.
    auto failed = [answer](const QString &error) { answer([error](TableResultWindow *t) { t->setError(error); }); };

    if (route == TableRoute::Baidu) {
        AIServiceConfig *config = AIServiceConfig::instance();
        auto *service = new BaiduTableOcrService(config->baiduTableApiKey(), config->baiduTableSecretKey(),
                                                 config->baiduTableTokenUrl(), config->baiduTableUrl(), window);
        const QPointer<BaiduTableOcrService> s = service;
        QObject::connect(
            service, &BaiduTableOcrService::recognitionCompleted, window,
            [answer](const QJsonObject &table) { answer([table](TableResultWindow *t) { t->setTableData(table); }); },
            Qt::SingleShotConnection);
        QObject::connect(service, &BaiduTableOcrService::recognitionFailed, window, failed, Qt::SingleShotConnection);
        QObject::connect(overlay, &OcrProgressOverlay::cancelled, window, [s, w] {
            if (s)
                s->deleteLater();
            w->deleteLater();
        });
        window->setImagePath(keep());
        // False because this flow does not call markRecognised; with true, the window's text would
        // be skipped at closing.
        indexTextWhenClosed(window, false);
        service->recognize(capture);
        return;
    }
    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    QObject::connect(
        ai, &SkarboAIService::tableExtractCompleted, window,
        [answer](const QString &html) { answer([html](TableResultWindow *t) { t->setTableHtml(html); }); },
        Qt::SingleShotConnection);
    QObject::connect(ai, &SkarboAIService::ocrFailed, window, failed, Qt::SingleShotConnection);
    // The signal's own text is ignored in favour of a fixed message, and there is no switch to the
    // local engine as in the text flow.
    QObject::connect(
        ai, &SkarboAIService::ocrQuotaExceeded, window,
        [failed](const QString &) { failed(ScreenshotEditWindow::tr("今日免费额度已用完，明日重置")); }, Qt::SingleShotConnection);
    QObject::connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
    window->setImagePath(keep());
    indexTextWhenClosed(window, false);
    ai->extractTable(capture);
}

// Asks Skarbo without a route argument, so the caller consults chooseFormulaRoute beforehand.
void runFormulaIntoWindow(const QPixmap &capture, const QRect &captureRect, const CaptureKeeper &keep)
{
    auto *overlay = new OcrProgressOverlay(capture, captureRect, QStringLiteral("正在提取LaTeX公式..."));
    overlay->show();
    const QPointer<QWidget> o = overlay;
    auto *window = new OcrResultWindow(capture, captureRect);
    window->setWindowTitle(ScreenshotEditWindow::tr("LaTeX公式提取"));
    const QPointer<OcrResultWindow> w = window;
    // Filling the window names it after the text recognition; the formula title goes back on.
    auto answer = [w, o](const QString &text, bool recognised) {
        closeIfAny(o);
        // The flag picks both the setter and the mark: a formula is marked and so can be indexed
        // at closing, an error or quota text is not.
        if (recognised) {
            markRecognised(w);
            w->setOcrResult(text);
        } else {
            w->setOcrFailure(text);
        }
        w->setWindowTitle(ScreenshotEditWindow::tr("LaTeX公式提取"));
        w->show();
    };

    SkarboAIService *ai = SkarboAIService::instance();
    // Text, table and formula runs share ocrFailed and ocrQuotaExceeded, so without this an older
    // window could receive the error of this run.
    ai->disconnectResultSignals();
    QObject::connect(
        ai, &SkarboAIService::formulaExtractCompleted, window,
        [answer](const QString &formula) { answer(formula, true); }, Qt::SingleShotConnection);
    QObject::connect(
        ai, &SkarboAIService::ocrFailed, window,
        [answer](const QString &error) { answer(QStringLiteral("❌ ") + error, false); }, Qt::SingleShotConnection);
    QObject::connect(
        ai, &SkarboAIService::ocrQuotaExceeded, window,
        [answer](const QString &) { answer(QStringLiteral("❌ ") + ScreenshotEditWindow::tr("今日免费额度已用完，明日重置"), false); },
        Qt::SingleShotConnection);
    QObject::connect(overlay, &OcrProgressOverlay::cancelled, window, [w] { w->deleteLater(); });
    window->setImagePath(keep());
    indexTextWhenClosed(window, true);
    ai->extractFormula(capture);
}

// The first obstacle that applies shows its box and ends the call. Accepting the download also
// returns false, because the models arrive later in the background and the user has to start the
// action again.
bool localOcrReady(QWidget *parent, ModelPromptStyle style)
{
    if (OcrEngine::instance()->isProcessing()) {
        qInfo() << "[OCR] Previous local OCR task still running, skipping";
        QMessageBox::information(parent, ScreenshotEditWindow::tr("OCR 正在处理中"), ScreenshotEditWindow::tr("上一轮文字识别尚未完成，请稍候再试。"));
        return false;
    }
    // Tested before isAvailable, since the models may still be missing during the download and the
    // user would be offered a second one.
    if (OcrModelDownload::isDownloading()) {
        QMessageBox::information(parent, QStringLiteral("正在下载"),
                                 QStringLiteral("OCR 模型正在后台下载中，请稍候...\n下载完成后即可使用文字识别功能。"));
        return false;
    }
    if (OcrEngine::isAvailable())
        return true;

    const QString reason = OcrEngine::getUnavailableReason();
    // This reason is a fixed code that leads to the download offer; any other reason is shown to
    // the user as it is.
    if (reason == QLatin1String("OCR_MODELS_NOT_FOUND")) {
        QMessageBox box(parent);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(ScreenshotEditWindow::tr("下载 OCR 模型"));
        box.setText(ScreenshotEditWindow::tr("OCR 文字识别功能需要下载模型文件（约 18MB）"));
        box.setInformativeText(style == ModelPromptStyle::Editor
                                   ? QStringLiteral("只需下载一次，之后可离线使用\n\n下载期间可以继续使用其他功能，下载完成后会通知您。")
                                   : QStringLiteral("只需下载一次，之后可离线使用"));
        QPushButton *download = box.addButton(QStringLiteral("立即下载"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("稍后下载"), QMessageBox::RejectRole);
        box.setDefaultButton(download);
        box.exec();
        // Only a click on the download button starts it; leaving the box in another way counts as
        // later.
        if (box.clickedButton() == download)
            OcrModelDownload::startInBackground();
        return false;
    }
    // Both styles report the same reason: Direct as the message itself, Editor as detail under a
    // general sentence.
    if (style == ModelPromptStyle::Direct) {
        QMessageBox::warning(parent, QStringLiteral("OCR 功能不可用"), reason);
        return false;
    }
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("OCR 功能不可用"));
    box.setText(ScreenshotEditWindow::tr("OCR 文字识别功能暂时无法使用"));
    box.setInformativeText(reason);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return false;
}
