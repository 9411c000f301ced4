/*
 * Carries a captured picture through text recognition into translation or interpretation, and
 * shows the outcome in a result window. A task starts with cloud or local recognition; the
 * recognised text goes to a text step, which either reports that nothing was found or streams a
 * reply into the window. The AI services are shared instances, so each flow first drops the
 * listeners of the previous one, connects its own and only then starts the request. startForWindow
 * ties each request to its window by id. Lambdas hold the window through a guarded pointer, with
 * the window or the service as connection context.
 */
#include "editor/TranslationFlows.h"

#include "ai/BaiduOcrService.h"
#include "ai/KeyringWait.h"
#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "editor/RecognitionFlows.h"
#include "editor/RecognitionRoutes.h"
#include "editor/ScreenshotEditWindow.h"
#include "ocr/OcrEngine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The first argument is the source text, left empty here; the message takes the place of the
// result.
void showNothingRecognised(TranslationResultWindow *window)
{
    window->setTranslationResult(QString(), QStringLiteral("❌ 未识别到文字"));
}

QString finishedTitle(TextTask task)
{
    return task == TextTask::Translate ? ScreenshotEditWindow::tr("翻译结果") : ScreenshotEditWindow::tr("解读结果");
}

void appendFailure(TranslationResultWindow *window, TextTask task, const QString &error)
{
    window->appendTranslationChunk(
        (task == TextTask::Translate ? QStringLiteral("\n❌ 翻译失败：") : QStringLiteral("\n❌ 解读失败：")) + error);
    // The reply is over: the title, which appending set to the progress, says so.
    window->setWindowTitle(finishedTitle(task));
}

// Set on a window while it starts a request of its own, which may abandon its earlier one.
const char *const kStartingRequest = "_startingRequest";

// The shared service gave the window's request up for a newer one (the services keep one
// request in flight): the window keeps what came and says why nothing more follows.
void appendGaveWay(TranslationResultWindow *window, TextTask task)
{
    window->appendTranslationChunk(ScreenshotEditWindow::tr("\n⚠ 已开始新的 AI 请求，此窗口的请求已停止"));
    window->setWindowTitle(finishedTitle(task));
}

// Starts a request of `service` for the window, which it ends with: closing the window
// abandons it, unless another request has taken the service over by then; a request of
// another window or action that takes the service over is told in the window.
template <typename Service, typename Start>
void startForWindow(TranslationResultWindow *window, Service *service, TextTask task, Start start)
{
    // The id tells whether start() sent anything. If it is 7 before and still 7 after, the request
    // was refused and there is nothing to tie to the window.
    const quint64 before = service->currentRequestId();
    // Starting may abort this window's own earlier request. The flag is up while that happens, so
    // the abort handler below stays silent and the window does not report that it gave way to
    // itself.
    window->setProperty(kStartingRequest, true);
    start();
    window->setProperty(kStartingRequest, false);
    const quint64 request = service->currentRequestId();
    if (request == before)
        return; // refused before sending
    QObject::connect(window, &QObject::destroyed, service, [window, service, request] {
        // The window is half gone (a widget says destroyed from its own destructor, while
        // pointers to it still hold): nothing may be written into it any more.
        QObject::disconnect(service, &Service::requestAborted, window, nullptr);
        // Cancels only its own request. If this window started 8 and the service is now busy with
        // 9, closing the window leaves 9 running.
        if (service->isBusy() && service->currentRequestId() == request)
            service->cancelRequest();
    });
    const QPointer<TranslationResultWindow> w = window;
    QObject::connect(service, &Service::requestAborted, window, [w, request, task](quint64 aborted) {
        // The id comparison keeps the end of some other request from being written into this
        // window.
        if (w && aborted == request && !w->property(kStartingRequest).toBool())
            appendGaveWay(w, task);
    });
}

void streamThroughCustomService(TranslationResultWindow *window, const QString &text, TextTask task,
                                const QString &targetLanguage)
{
    const QPointer<TranslationResultWindow> w = window;
    TranslatorService *translator = TranslatorService::instance();
    // Listeners of an earlier flow would otherwise write this reply into their own window too. It
    // has to come before the connections below, which it would remove as well.
    translator->disconnectResultSignals();
    // The window is the context object, so Qt drops the connection when it is destroyed; that is
    // why w is used without a check.
    QObject::connect(translator, &TranslatorService::translationChunkReceived, window,
                     [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
    QObject::connect(translator, &TranslatorService::translationFinished, window,
                     [w, task] { w->setWindowTitle(finishedTitle(task)); });
    QObject::connect(translator, &TranslatorService::translationError, window,
                     [w, task](const QString &error) { appendFailure(w, task, error); });
    window->startStreamingTranslation(text);
    // Started only once the listeners are connected and the window is in streaming state, so a
    // chunk or an error arriving at once is not lost.
    startForWindow(window, translator, task, [&] {
        if (task == TextTask::Translate)
            translator->translate(text, targetLanguage, QStringLiteral("外文"), 0);
        else
            translator->analyzeContent(text);
    });
}

// The maker's stream; when it ends the title says so, with the service's label when asked.
void streamThroughSkarbo(TranslationResultWindow *window, const QString &text, TextTask task,
                         const QString &targetLanguage, bool labelService)
{
    const QPointer<TranslationResultWindow> w = window;
    SkarboAIService *ai = SkarboAIService::instance();
    // Clears the previous flow's listeners on the shared service. In a recognition flow this also
    // removes the recognition listeners, which have done their work by now.
    ai->disconnectResultSignals();
    window->startStreamingTranslation(text);
    QObject::connect(ai, &SkarboAIService::streamChunkReceived, window,
                     [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
    QObject::connect(ai, &SkarboAIService::llmFailed, window,
                     [w, task](const QString &error) { appendFailure(w, task, error); });
    QObject::connect(ai, &SkarboAIService::llmCompleted, window, [w, task, labelService] {
        // The service label is read when the reply ends, not when the request starts.
        w->setWindowTitle(labelService ? finishedTitle(task) + QStringLiteral(" | ") + w->getServiceInfoString()
                                       : finishedTitle(task));
    });
    startForWindow(window, ai, task, [&] {
        if (task == TextTask::Translate)
            ai->translate(text, targetLanguage, true);
        else
            ai->analyzeContent(text);
    });
}

// Each line's text with a line break, the whole trimmed; blank lines left out.
QString joinNonBlankLines(const QList<OcrTextLine> &lines)
{
    QString text;
    for (const OcrTextLine &line : lines) {
        // Trimming is only for the test; the line goes in as it is, so indentation inside the text
        // survives. "a", " " and "b" give "a" and "b" on two lines.
        if (!line.text.trimmed().isEmpty())
            text += line.text + QLatin1Char('\n');
    }
    return text.trimmed();
}

} // namespace

// Text step for the custom service. Empty text ends the flow with a message, and no request is
// sent.
void customTextStep(TranslationResultWindow *window, const QString &text, TextTask task, const QString &targetLanguage)
{
    if (text.isEmpty()) {
        showNothingRecognised(window);
        return;
    }
    streamThroughCustomService(window, text, task, targetLanguage);
}

// The same step for the built-in service; labelService decides whether the finished title also
// names the service.
void skarboTextStep(TranslationResultWindow *window, const QString &text, TextTask task, const QString &targetLanguage,
                    bool labelService)
{
    if (text.isEmpty()) {
        showNothingRecognised(window);
        return;
    }
    streamThroughSkarbo(window, text, task, targetLanguage, labelService);
}

void translateRecognisedLines(TranslationResultWindow *window, const QList<OcrTextLine> &lines,
                              const QString &targetLanguage)
{
    // Set before anything else, so that the delayed text step in
    // translateRecognisedTextUnlessLinesCame finds it and does not translate the same reply a
    // second time.
    window->setProperty("_ocrLinesHandled", true);
    const QString text = joinNonBlankLines(lines);
    const QString mode =
        JsonConfigManager::instance()->value(QStringLiteral("translation/mode"), QStringLiteral("text")).toString();
    // Only image mode translates block by block. Empty text takes the plain route in either mode,
    // because skarboTextStep shows the message for it.
    if (text.isEmpty() || mode != QLatin1String("image")) {
        skarboTextStep(window, text, TextTask::Translate, targetLanguage, false);
        return;
    }

    const QPointer<TranslationResultWindow> w = window;
    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    window->startStreamingTranslation(text);
    // One filter serves the whole reply, so it can carry state from one chunk to the next. The
    // shared pointer keeps it alive for as long as the connection holds the lambda.
    auto filter = std::make_shared<BlockMarkerFilter>();
    QObject::connect(ai, &SkarboAIService::streamChunkReceived, window, [w, filter](const QString &chunk) {
        const QString shown = filter->feed(chunk);
        if (!shown.isEmpty())
            w->appendTranslationChunk(shown);
    });
    QObject::connect(
        ai, &SkarboAIService::blockTranslationFinished, window,
        [w](const QList<OcrTextLine> &translated) {
            // The chunks have shown the translation as text; the finished blocks now arrive with
            // their lines and are laid over the picture.
            w->setTranslationOverlays(translated);
            w->setWindowTitle(ScreenshotEditWindow::tr("翻译结果"));
        },
        Qt::SingleShotConnection);
    QObject::connect(
        ai, &SkarboAIService::blockTranslationFailed, window,
        [w](const QString &error) { appendFailure(w, TextTask::Translate, error); }, Qt::SingleShotConnection);
    // The request takes the separate lines, not the joined text, which only serves as the source
    // shown in the window.
    startForWindow(window, ai, TextTask::Translate, [&] { ai->translateBlocks(lines, targetLanguage); });
}

// Plain text is the second choice when a reply may also bring lines. The zero timer lets the
// current event handling finish, and the property then tells whether the lines were taken. With
// the window as context, the timer does nothing once the window is gone.
void translateRecognisedTextUnlessLinesCame(TranslationResultWindow *window, const QString &text,
                                            const QString &targetLanguage)
{
    const QPointer<TranslationResultWindow> w = window;
    // The lines of the same reply come right behind the text: let them be taken first.
    QTimer::singleShot(0, window, [w, text, targetLanguage] {
        if (!w->property("_ocrLinesHandled").toBool())
            skarboTextStep(w, text, TextTask::Translate, targetLanguage, false);
    });
}

// Takes over when the cloud recognition quota is used up: the picture is recognised locally, while
// the text still goes to the cloud service. Without a local engine the window gets the reason and
// the flow ends.
void textStepAfterQuotaFallback(TranslationResultWindow *window, const QPixmap &capture, TextTask task,
                                const QString &targetLanguage)
{
    if (!OcrEngine::isAvailable()) {
        window->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ OCR 额度已用完且本地 OCR 不可用"));
        return;
    }
    showQuotaFallbackNotice(QStringLiteral("ocr"));
    const QPointer<TranslationResultWindow> w = window;
    onNextLocalResult(
        window,
        [w, task, targetLanguage](const QList<OcrTextLine> &lines) {
            // Local lines are merged by their position on the picture, unlike the plain joining
            // used for image translation.
            const QString text = OcrEngine::mergeLinesByPosition(lines);
            if (text.isEmpty()) {
                w->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ 未识别到文字"));
                return;
            }
            SkarboAIService *ai = SkarboAIService::instance();
            // Needed here again: the listeners from the cloud recognition attempt may still sit on
            // the same shared service.
            ai->disconnectResultSignals();
            w->startStreamingTranslation(text);
            QObject::connect(ai, &SkarboAIService::streamChunkReceived, w,
                             [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
            QObject::connect(
                ai, &SkarboAIService::llmCompleted, w, [w, task] { w->setWindowTitle(finishedTitle(task)); },
                Qt::SingleShotConnection);
            QObject::connect(ai, &SkarboAIService::llmFailed, w, [w, task](const QString &error) {
                // The local text stays; only an exhausted quota earns the quota notice. The
                // title comes last: appending shows the progress in it.
                if (error != SkarboAIService::errorMessageForCode(QStringLiteral("QUOTA_EXCEEDED")))
                    appendFailure(w, task, error);
                else if (task == TextTask::Translate)
                    w->appendTranslationChunk(ScreenshotEditWindow::tr("\n⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置"));
                else
                    w->appendTranslationChunk(ScreenshotEditWindow::tr("\n⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置"));
                w->setWindowTitle(finishedTitle(task));
            });
            startForWindow(w, ai, task, [&] {
                if (task == TextTask::Translate)
                    ai->translate(text, targetLanguage, true);
                else
                    ai->analyzeContent(text);
            });
        },
        [w](const QString &error) { w->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ 本地 OCR 失败：") + error); });
    // Starts last, since the result goes to the handlers registered just above.
    OcrEngine::instance()->recognizeAsync(capture);
}

// Repeats a translation with the text from the window. The custom service comes first if it was
// chosen and is available, then a wait for a locked key, then the built-in service if chosen;
// otherwise the failure is appended to the window.
void retranslate(TranslationResultWindow *window, const QString &text, const QString &targetLanguage,
                 bool customChosen, bool skarboChosen)
{
    // An empty language means the configured one, which falls back to Chinese.
    const QString language = targetLanguage.isEmpty()
        ? JsonConfigManager::instance()->value(QStringLiteral("translation/targetLanguage"), QString::fromUtf8("中文")).toString()
        : targetLanguage;
    qInfo() << "[Retranslate] User requested retranslation, targetLang:" << language;
    const RecognitionSettings settings = RecognitionSettings::current();
    if (customChosen && settings.translatorAvailable) {
        streamThroughCustomService(window, text, TextTask::Translate, language);
        return;
    }
    // Chosen but unusable for lack of its key, which is different from not being configured.
    const bool keyLocked = customChosen && settings.translatorKeyMissing;
    const QPointer<TranslationResultWindow> w = window;
    // When the wait is accepted, this call ends and the lambda runs the whole function again
    // later. It passes the original language argument, so settings and default language are read
    // afresh then.
    if (keyLocked && KeyringWait::deferUntilOpen(window, window, [w, text, targetLanguage, customChosen, skarboChosen] {
            retranslate(w, text, targetLanguage, customChosen, skarboChosen);
        }))
        return;
    if (!skarboChosen) {
        qInfo() << "[Retranslate] No translation service available";
        // An empty explanation gives way to the general message that no service is configured.
        const QString why = keyLocked ? KeyringWait::keysUnavailableText() : QString();
        window->appendTranslationChunk(QStringLiteral("\n❌ 翻译失败：")
                                       + (why.isEmpty() ? QStringLiteral("没有配置可用的翻译服务") : why));
        return;
    }
    streamThroughSkarbo(window, text, TextTask::Translate, language, true);
}

// The window deletes itself on close, so a caller that keeps the returned pointer needs a guarded
// one.
TranslationResultWindow *openTranslationWindow(const QPixmap &capture, const QRect &captureRect, bool customChosen,
                                               bool skarboChosen)
{
    auto *window = new TranslationResultWindow(capture, captureRect);
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<TranslationResultWindow> w = window;
    QObject::connect(window, &TranslationResultWindow::retranslateRequested, window,
                     [w, customChosen, skarboChosen](const QString &text, const QString &language) {
                         retranslate(w, text, language, customChosen, skarboChosen);
                     });
    window->show();
    return window;
}

TranslationResultWindow *openAnalysisWindow(const QPixmap &capture, const QRect &captureRect)
{
    auto *window = new TranslationResultWindow(capture, captureRect);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The labels name the window after its service; the analysis title goes on last.
    window->setSectionLabels(QStringLiteral("【识别内容】"), QStringLiteral("【解读结果】"), QStringLiteral("解读中"));
    window->setWindowTitle(ScreenshotEditWindow::tr("LLM解读"));
    window->show();
    return window;
}

// Recognises the picture with Baidu or the local engine, then hands the text to the custom
// service. Both routes share one failure handler, which shows the error as the result.
void startCustomTextTask(TranslationResultWindow *window, const QPixmap &capture, bool useBaidu,
                         const TextTaskPlan &plan)
{
    const QPointer<TranslationResultWindow> w = window;
    auto failed = [w](const QString &error) {
        w->setTranslationResult(QString(), QStringLiteral("❌ 识别失败：") + error);
    };
    if (useBaidu) {
        AIServiceConfig *config = AIServiceConfig::instance();
        // The window is the parent, so this recognition service lives exactly as long as the
        // window at most, and each task gets its own instance.
        auto *service = new BaiduOcrService(config->baiduOcrApiKey(), config->baiduOcrSecretKey(),
                                            config->baiduOcrTokenUrl(), config->baiduOcrUrl(), window);
        QObject::connect(service, &BaiduOcrService::recognitionCompleted, window,
                         [w, plan](const QList<OcrTextLine> &lines) {
                             customTextStep(w, joinLineTexts(lines), plan.task, plan.targetLanguage);
                         });
        QObject::connect(service, &BaiduOcrService::recognitionFailed, window, failed);
        service->recognize(capture);
        return;
    }
    onNextLocalResult(
        window,
        [w, plan](const QList<OcrTextLine> &lines) {
            // The plan chooses between merging by position and simple joining; the Baidu route
            // above always joins.
            const QString text = plan.mergeLocalLines ? OcrEngine::mergeLinesByPosition(lines) : joinLineTexts(lines);
            customTextStep(w, text, plan.task, plan.targetLanguage);
        },
        failed);
    OcrEngine::instance()->recognizeAsync(capture);
}

// Recognises the picture in the cloud, with three outcomes: text goes on to the text step, a
// failure is shown, and an exhausted quota goes to local recognition if localFallback allows it.
void startSkarboTextTask(TranslationResultWindow *window, const QPixmap &capture, bool localFallback,
                         const TextTaskPlan &plan)
{
    const QPointer<TranslationResultWindow> w = window;
    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    QObject::connect(ai, &SkarboAIService::ocrTextCompleted, window, [w, plan](const QString &text) {
        qInfo().noquote() << plan.logTag << "Recognised text of length" << text.size();
        skarboTextStep(w, text, plan.task, plan.targetLanguage, plan.labelSkarboResult);
    });
    QObject::connect(
        ai, &SkarboAIService::ocrFailed, window,
        [w](const QString &error) { w->setTranslationResult(QString(), QStringLiteral("❌ 识别失败：") + error); },
        Qt::SingleShotConnection);
    QObject::connect(
        ai, &SkarboAIService::ocrQuotaExceeded, window,
        [w, capture, localFallback, plan](const QString &) {
            if (localFallback) {
                qInfo().noquote() << plan.logTag << "Skarbo OCR quota exceeded at runtime";
                textStepAfterQuotaFallback(w, capture, plan.task, plan.targetLanguage);
                return;
            }
            qInfo().noquote() << plan.logTag << "Skarbo OCR quota exceeded, no local fallback";
            w->setTranslationResult(QString(), plan.task == TextTask::Translate
                                                   ? ScreenshotEditWindow::tr("❌ 云端识别配额已用完，翻译失败，明日重置")
                                                   : ScreenshotEditWindow::tr("❌ 云端识别配额已用完，解读失败，明日重置"));
        },
        Qt::SingleShotConnection);
    // Recognition and the reply that follows are separate requests on the same service. Each is
    // tied to the window by its own id, so closing the window during either one cancels it.
    startForWindow(window, ai, plan.task, [&] { ai->recognizeText(capture); });
}
