#include "editor/TranslationFlows.h"

#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "ai/TranslatorService.h"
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

void showNothingRecognised(TranslationResultWindow *window)
{
    window->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ 未识别到文字"));
}

void appendFailure(TranslationResultWindow *window, const QString &error)
{
    window->appendTranslationChunk(ScreenshotEditWindow::tr("\n❌ 翻译失败：") + error);
}

void streamThroughCustomService(TranslationResultWindow *window, const QString &text, const QString &targetLanguage)
{
    const QPointer<TranslationResultWindow> w = window;
    TranslatorService *translator = TranslatorService::instance();
    translator->disconnectResultSignals();
    QObject::connect(translator, &TranslatorService::translationChunkReceived, window,
                     [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
    QObject::connect(translator, &TranslatorService::translationFinished, window,
                     [w] { w->setWindowTitle(ScreenshotEditWindow::tr("翻译结果")); });
    QObject::connect(translator, &TranslatorService::translationError, window,
                     [w](const QString &error) { appendFailure(w, error); });
    window->startStreamingTranslation(text);
    translator->translate(text, targetLanguage, QStringLiteral("外文"), 0);
}

// The maker's streamed translation; when it ends the title says so, with the service's
// label after a retranslation.
void streamThroughSkarbo(TranslationResultWindow *window, const QString &text, const QString &targetLanguage,
                         bool labelService)
{
    const QPointer<TranslationResultWindow> w = window;
    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    window->startStreamingTranslation(text);
    QObject::connect(ai, &SkarboAIService::streamChunkReceived, window,
                     [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
    QObject::connect(ai, &SkarboAIService::llmFailed, window, [w](const QString &error) { appendFailure(w, error); });
    QObject::connect(ai, &SkarboAIService::llmCompleted, window, [w, labelService] {
        w->setWindowTitle(labelService ? ScreenshotEditWindow::tr("翻译结果 | ") + w->getServiceInfoString()
                                       : ScreenshotEditWindow::tr("翻译结果"));
    });
    ai->translate(text, targetLanguage, true);
}

// Each line's text with a line break, the whole trimmed; blank lines left out.
QString joinNonBlankLines(const QList<OcrTextLine> &lines)
{
    QString text;
    for (const OcrTextLine &line : lines) {
        if (!line.text.trimmed().isEmpty())
            text += line.text + QLatin1Char('\n');
    }
    return text.trimmed();
}

} // namespace

void translateWithCustomService(TranslationResultWindow *window, const QString &text, const QString &targetLanguage)
{
    if (text.isEmpty()) {
        showNothingRecognised(window);
        return;
    }
    streamThroughCustomService(window, text, targetLanguage);
}

void translateWithSkarbo(TranslationResultWindow *window, const QString &text, const QString &targetLanguage)
{
    streamThroughSkarbo(window, text, targetLanguage, false);
}

void translateRecognisedLines(TranslationResultWindow *window, const QList<OcrTextLine> &lines,
                              const QString &targetLanguage)
{
    window->setProperty("_ocrLinesHandled", true);
    const QString text = joinNonBlankLines(lines);
    if (text.isEmpty()) {
        showNothingRecognised(window);
        return;
    }
    const QString mode =
        JsonConfigManager::instance()->value(QStringLiteral("translation/mode"), QStringLiteral("text")).toString();
    if (mode != QLatin1String("image")) {
        translateWithSkarbo(window, text, targetLanguage);
        return;
    }

    const QPointer<TranslationResultWindow> w = window;
    SkarboAIService *ai = SkarboAIService::instance();
    ai->disconnectResultSignals();
    window->startStreamingTranslation(text);
    auto filter = std::make_shared<BlockMarkerFilter>();
    QObject::connect(ai, &SkarboAIService::streamChunkReceived, window, [w, filter](const QString &chunk) {
        const QString shown = filter->feed(chunk);
        if (!shown.isEmpty())
            w->appendTranslationChunk(shown);
    });
    QObject::connect(
        ai, &SkarboAIService::blockTranslationFinished, window,
        [w](const QList<OcrTextLine> &translated) {
            w->setTranslationOverlays(translated);
            w->setWindowTitle(ScreenshotEditWindow::tr("翻译结果"));
        },
        Qt::SingleShotConnection);
    QObject::connect(
        ai, &SkarboAIService::blockTranslationFailed, window, [w](const QString &error) { appendFailure(w, error); },
        Qt::SingleShotConnection);
    ai->translateBlocks(lines, targetLanguage);
}

void translateRecognisedTextUnlessLinesCame(TranslationResultWindow *window, const QString &text,
                                            const QString &targetLanguage)
{
    const QPointer<TranslationResultWindow> w = window;
    // The lines of the same reply come right behind the text: let them be taken first.
    QTimer::singleShot(0, window, [w, text, targetLanguage] {
        if (w->property("_ocrLinesHandled").toBool())
            return;
        if (text.isEmpty()) {
            showNothingRecognised(w);
            return;
        }
        translateWithSkarbo(w, text, targetLanguage);
    });
}

void translateAfterQuotaFallback(TranslationResultWindow *window, const QPixmap &capture, const QString &targetLanguage)
{
    if (!OcrEngine::isAvailable()) {
        window->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ OCR 额度已用完且本地 OCR 不可用"));
        return;
    }
    showQuotaFallbackNotice(QStringLiteral("ocr"));
    const QPointer<TranslationResultWindow> w = window;
    onNextLocalResult(
        window,
        [w, targetLanguage](const QList<OcrTextLine> &lines) {
            const QString text = OcrEngine::mergeLinesByPosition(lines);
            if (text.isEmpty()) {
                showNothingRecognised(w);
                return;
            }
            SkarboAIService *ai = SkarboAIService::instance();
            ai->disconnectResultSignals();
            w->startStreamingTranslation(text);
            QObject::connect(ai, &SkarboAIService::streamChunkReceived, w,
                             [w](const QString &chunk) { w->appendTranslationChunk(chunk); });
            QObject::connect(
                ai, &SkarboAIService::llmCompleted, w, [w] { w->setWindowTitle(ScreenshotEditWindow::tr("翻译结果")); },
                Qt::SingleShotConnection);
            QObject::connect(ai, &SkarboAIService::llmFailed, w, [w](const QString &error) {
                w->setWindowTitle(ScreenshotEditWindow::tr("翻译结果"));
                // The local text stays; only an exhausted quota earns the quota notice.
                if (error == SkarboAIService::errorMessageForCode(QStringLiteral("QUOTA_EXCEEDED")))
                    w->appendTranslationChunk(ScreenshotEditWindow::tr("\n⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置"));
                else
                    appendFailure(w, error);
            });
            ai->translate(text, targetLanguage, true);
        },
        [w](const QString &error) {
            w->setTranslationResult(QString(), ScreenshotEditWindow::tr("❌ 本地 OCR 失败：") + error);
        });
    OcrEngine::instance()->recognizeAsync(capture);
}

void retranslate(TranslationResultWindow *window, const QString &text, const QString &targetLanguage,
                 bool customChosen, bool skarboChosen)
{
    const QString language = targetLanguage.isEmpty()
        ? JsonConfigManager::instance()->value(QStringLiteral("translation/targetLanguage"), QString::fromUtf8("中文")).toString()
        : targetLanguage;
    qInfo() << "[Translation] Retranslating into" << language;
    if (customChosen && TranslatorService::hasAvailableService()) {
        streamThroughCustomService(window, text, language);
        return;
    }
    if (!skarboChosen) {
        appendFailure(window, ScreenshotEditWindow::tr("没有配置可用的翻译服务"));
        return;
    }
    streamThroughSkarbo(window, text, language, true);
}
