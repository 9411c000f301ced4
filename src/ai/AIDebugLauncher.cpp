/*
 * Opens AI windows from requests in the SKARBO_DEBUG_AI environment variable, two seconds after it
 * is read. Requests are split at semicolons; each is a settings action or an action with a screen
 * area, whose capture goes to the window opened for it. Translation and analysis first read the
 * capture with the local engine, then pass the text to a service that reports back by signals,
 * while cloud recognition sends the capture itself. The engine and services are shared instances,
 * so stale connections must be dropped before a new request uses them.
 */
#include "ai/AIDebugLauncher.h"

#include "ai/AIDialogWindow.h"
#include "ai/AIServiceSettingsDialog.h"
#include "ai/AIServiceSettingsWidget.h"
#include "ai/KeyringWait.h"
#include "ai/SkarboAIService.h"
#include "ai/TranslationResultWindow.h"
#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "ocr/OcrDebugLauncher.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrResultWindow.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// The AI settings, which need no screen area: the stand-alone dialog, run as its callers run
// it, or the settings page in a small window with the buttons its host dialog would give it.
bool openSettings(const QString &action)
{
    if (action == QLatin1String("settings")) {
        AIServiceSettingsDialog dialog;
        // exec() runs its own event loop until the dialog closes, which holds back the requests
        // that follow.
        const bool saved = dialog.exec() == QDialog::Accepted;
        qInfo() << "[AIDebug] AI service settings" << (saved ? "saved" : "cancelled");
        // True means that the action was recognised, even when the dialog was cancelled; the
        // caller then skips the screen grab.
        return true;
    }
    if (action != QLatin1String("settingsPage"))
        return false;
    // The host has no parent, so closing it is what frees it, along with the page and buttons it
    // owns.
    auto *host = new QWidget;
    host->setAttribute(Qt::WA_DeleteOnClose);
    host->setWindowTitle(QStringLiteral("AI 服务配置 (page)"));
    host->resize(720, 760);
    auto *layout = new QVBoxLayout(host);
    auto *page = new AIServiceSettingsWidget(host);
    layout->addWidget(page);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *reload = new QPushButton(QStringLiteral("Reload"), host);
    auto *apply = new QPushButton(QStringLiteral("Apply"), host);
    buttons->addWidget(reload);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    QObject::connect(reload, &QPushButton::clicked, page, &AIServiceSettingsWidget::loadSettings);
    QObject::connect(apply, &QPushButton::clicked, page, [page] {
        const bool saved = page->saveSettings();
        // The shared configuration is read again whether or not the save succeeded.
        AIServiceConfig::instance()->reload();
        qInfo() << "[AIDebug] AI settings page" << (saved ? "saved" : "could not be saved");
    });
    host->show();
    return true;
}

// Splits a request at its first colon, so later colons stay in the area text. In "ocr:..." the
// colon is at 3: the action is the first three characters and the area text starts at 4. Both
// outputs are written before the area is checked, so the caller must ignore them on false.
bool parseRequest(const QString &value, QString *action, QRect *area)
{
    const int colon = value.indexOf(QLatin1Char(':'));
    // Rejects both a missing colon (-1) and an empty action (0).
    if (colon <= 0)
        return false;
    *action = value.left(colon).trimmed();
    *area = debugAreaFromText(value.mid(colon + 1));
    return area->isValid();
}

// Streams a translation (or an analysis) of `text` into the window through the configured source.
void streamInto(TranslationResultWindow *window, const QString &text, const QString &target, bool analysis)
{
    AIServiceConfig::instance()->reload();
    // When a custom service is chosen but none is available, the wait may take over: a true result
    // ends this call, and the callback repeats the whole function, reading the configuration
    // again. Text and target are captured by value because the references may be gone by then.
    if (AIServiceConfig::instance()->useCustomService() && !TranslatorService::hasAvailableService()
        && KeyringWait::deferUntilOpen(window, window, [window, text, target, analysis] { streamInto(window, text, target, analysis); }))
        return;
    window->startStreamingTranslation(text);
    if (AIServiceConfig::instance()->useCustomService()) {
        TranslatorService *translator = TranslatorService::instance();
        // A retranslation in the same window connects again to the same shared object; without
        // this step every chunk would be appended twice.
        translator->disconnectResultSignals();
        QObject::connect(translator, &TranslatorService::translationChunkReceived, window,
                         &TranslationResultWindow::appendTranslationChunk);
        // An error is appended like a chunk, so text that has already arrived stays in place above
        // it.
        QObject::connect(translator, &TranslatorService::translationError, window, [window](const QString &error) {
            window->appendTranslationChunk(QStringLiteral("\n❌ ") + error);
        });
        if (analysis)
            translator->analyzeContent(text);
        else
            translator->translate(text, target);
        return;
    }
    SkarboAIService *service = SkarboAIService::instance();
    // The same rule as for the translator: old connections go before new ones are made.
    service->disconnectResultSignals();
    QObject::connect(service, &SkarboAIService::streamChunkReceived, window,
                     &TranslationResultWindow::appendTranslationChunk);
    QObject::connect(service, &SkarboAIService::llmFailed, window, [window](const QString &error) {
        window->appendTranslationChunk(QStringLiteral("\n❌ ") + error);
    });
    if (analysis)
        service->analyzeContent(text);
    else
        service->translate(text, target, true);
}

// The capture's lines from the local engine, then `done` with them on the GUI thread.
void recogniseLocally(const QPixmap &capture, QObject *context, std::function<void(QList<OcrTextLine>)> done)
{
    // On this path `done` is not called, so the caller's window stays open without recognised
    // text.
    if (!OcrEngine::isAvailable() || OcrEngine::instance()->isProcessing()) {
        qWarning() << "[AIDebug] Local OCR unavailable or busy";
        return;
    }
    OcrEngine *engine = OcrEngine::instance();
    // Whichever handler runs first removes both connections, so one request gives one outcome and
    // later recognitions by the shared engine do not reach this `done`. They are made before the
    // recognition starts so that no result is missed.
    QObject::connect(engine, &OcrEngine::recognitionCompleted, context, [engine, context, done](const QList<OcrTextLine> &lines) {
        QObject::disconnect(engine, nullptr, context, nullptr);
        done(lines);
    });
    QObject::connect(engine, &OcrEngine::recognitionFailed, context, [engine, context](const QString &error) {
        QObject::disconnect(engine, nullptr, context, nullptr);
        qWarning() << "[AIDebug] Recognition failed:" << error;
    });
    engine->recognizeAsync(capture);
}

// Handles "translate", "translateImage" and "analyze". The window is shown before recognition
// starts and serves as the context of the connections, so closing it, which deletes it, also ends
// them.
void openTranslation(const QPixmap &capture, const QRect &area, const QString &action)
{
    auto *window = new TranslationResultWindow(capture, area);
    window->setAttribute(Qt::WA_DeleteOnClose);
    const bool analysis = action == QLatin1String("analyze");
    if (analysis)
        window->setSectionLabels(TranslationResultWindow::tr("【识别内容】"), TranslationResultWindow::tr("【解读结果】"),
                                 TranslationResultWindow::tr("解读中"));
    // Retranslation uses the text the window hands over, without new recognition, and passes false
    // for analysis, even in a window opened for "analyze".
    QObject::connect(window, &TranslationResultWindow::retranslateRequested, window,
                     [window](const QString &text, const QString &target) { streamInto(window, text, target, false); });
    window->show();
    const QString target =
        JsonConfigManager::instance()->value(QStringLiteral("translation/targetLanguage"), QStringLiteral("中文")).toString();
    recogniseLocally(capture, window, [window, action, analysis, target](const QList<OcrTextLine> &lines) {
        const QString text = OcrEngine::mergeLinesByPosition(lines);
        // Only "translateImage" needs the separate lines; the other two work on the merged text.
        if (action != QLatin1String("translateImage")) {
            streamInto(window, text, target, analysis);
            return;
        }
        window->startStreamingTranslation(text);
        // Block translation uses this service whatever source is configured.
        SkarboAIService *service = SkarboAIService::instance();
        service->disconnectResultSignals();
        QObject::connect(service, &SkarboAIService::blockTranslationFinished, window,
                         [window, text](const QList<OcrTextLine> &translated) {
                             QStringList answer;
                             // Lines without a translation are left out of the text but stay in
                             // the overlay list: of three lines with one empty, the answer has two
                             // and the overlays get three.
                             for (const OcrTextLine &line : translated)
                                 if (!line.translatedText.isEmpty())
                                     answer << line.translatedText;
                             window->setTranslationResult(text, answer.join(QLatin1Char('\n')));
                             window->setTranslationOverlays(translated);
                         });
        QObject::connect(service, &SkarboAIService::blockTranslationFailed, window, [window](const QString &error) {
            window->appendTranslationChunk(QStringLiteral("\n❌ ") + error);
        });
        service->translateBlocks(lines, target);
    });
}

// Text recognition through the maker's service, shown in the OCR result window.
void openCloudOcr(const QPixmap &capture, const QRect &area)
{
    auto *window = new OcrResultWindow(capture, area);
    SkarboAIService *service = SkarboAIService::instance();
    service->disconnectResultSignals();
    QObject::connect(service, &SkarboAIService::ocrFullCompleted, window,
                     [window](const QString &text, const QString &html, int width, int height) {
                         window->setOcrResult(text, html, width, height);
                         window->setServiceSource(QStringLiteral("☁️ Skarbo AI"));
                     });
    QObject::connect(service, &SkarboAIService::ocrLinesCompleted, window, &OcrResultWindow::setOcrLines);
    QObject::connect(service, &SkarboAIService::ocrFailed, window, [window](const QString &error) {
        qWarning() << "[AIDebug] Cloud OCR failed:" << error;
        // Deletion waits for the event loop, so the window is not destroyed while the signal is
        // still being delivered.
        window->deleteLater();
    });
    service->recognizeText(capture);
}

void openWindow(const QString &action, const QRect &area)
{
    if (openSettings(action))
        return;
    // Grabbed before this request's window exists, so that window cannot appear in its own
    // capture.
    const QPixmap capture = grabDebugArea(area);
    if (action == QLatin1String("dialog")) {
        auto *window = new AIDialogWindow(capture, area);
        window->show();
    } else if (action == QLatin1String("ocr")) {
        openCloudOcr(capture, area);
    } else if (action == QLatin1String("translate") || action == QLatin1String("translateImage") ||
               action == QLatin1String("analyze")) {
        openTranslation(capture, area, action);
    } else {
        // Reached only by an unknown action with a valid area; one without an area is dropped
        // while parsing.
        qWarning().noquote() << "[AIDebug] Unknown action:" << action;
    }
}

} // namespace

void scheduleDebugAIFromEnvironment()
{
    const QStringList requests = qEnvironmentVariable("SKARBO_DEBUG_AI").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<QPair<QString, QRect>> windows;
    for (const QString &request : requests) {
        QString action = request.trimmed();
        QRect area;
        // The bare settings actions are tested first because parsing would reject them for lack of
        // a colon; their area stays null. With "settings;ocr" the first is kept and the second
        // dropped.
        if (action == QLatin1String("settings") || action == QLatin1String("settingsPage") || parseRequest(request, &action, &area))
            windows.append({action, area});
    }
    // With the variable unset or no usable request, no timer is started.
    if (windows.isEmpty())
        return;
    // In the given order: a request after "settings" opens once that dialog has closed.
    QTimer::singleShot(2000, [windows] {
        for (const auto &[action, area] : windows)
            openWindow(action, area);
    });
}
