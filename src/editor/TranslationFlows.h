#pragma once

#include "ocr/OcrTextLine.h"

#include <QList>
#include <QString>

class QPixmap;
class QRect;
class TranslationResultWindow;

// Translation and content analysis of recognised text into a translation window, shared by
// the editor and the capture controller. An empty target language means the configured one.
// Every handler has the window as its context, so a closed window stops receiving.

// What the text step does with the recognised text.
enum class TextTask { Translate, Analyze };

// The text step through the user's chat services; an empty text gives "nothing recognised".
void customTextStep(TranslationResultWindow *window, const QString &text, TextTask task, const QString &targetLanguage);
// The text step through the maker's service as one stream; an empty text gives "nothing
// recognised". With `labelService` the finished title names the service.
void skarboTextStep(TranslationResultWindow *window, const QString &text, TextTask task, const QString &targetLanguage,
                    bool labelService);
// The maker's recognised lines: block by block with overlays in "image" mode, else as text.
void translateRecognisedLines(TranslationResultWindow *window, const QList<OcrTextLine> &lines,
                              const QString &targetLanguage);
// The maker's recognised text when its reply carried no lines (runs after the lines, if any).
void translateRecognisedTextUnlessLinesCame(TranslationResultWindow *window, const QString &text,
                                            const QString &targetLanguage);
// The maker's quota is used up: recognise locally, then the maker's text step.
void textStepAfterQuotaFallback(TranslationResultWindow *window, const QPixmap &capture, TextTask task,
                                const QString &targetLanguage);
// The window's own request for another language, with the services chosen when it opened.
void retranslate(TranslationResultWindow *window, const QString &text, const QString &targetLanguage,
                 bool customChosen, bool skarboChosen);

// How a recognise-then-text action runs after the route was chosen.
struct TextTaskPlan
{
    TextTask task = TextTask::Translate;
    QString targetLanguage;        // translation only; empty: the configured one
    bool mergeLocalLines = false;  // local lines merged by position, else joined in order
    bool labelSkarboResult = false; // the maker's finished title names the service
    QString logTag;                // "[DirectTranslate]", "[AnalyzeContent]" ...
};

// A translation window in progress mode, shown at once and deleted when closed; its own
// requests for another language go to the services chosen now.
TranslationResultWindow *openTranslationWindow(const QPixmap &capture, const QRect &captureRect, bool customChosen,
                                               bool skarboChosen);
// The window of a content analysis, titled and labelled, shown at once; deleted when closed.
TranslationResultWindow *openAnalysisWindow(const QPixmap &capture, const QRect &captureRect);

// The user's services: Baidu OCR (when `useBaidu`) or the local engine recognises, then the
// chat service translates or analyses. The local engine's busy state is the caller's test.
void startCustomTextTask(TranslationResultWindow *window, const QPixmap &capture, bool useBaidu,
                         const TextTaskPlan &plan);
// The maker's service recognises and then translates or analyses; when its quota is used up
// the local engine recognises instead with `localFallback`, else the window says so.
void startSkarboTextTask(TranslationResultWindow *window, const QPixmap &capture, bool localFallback,
                         const TextTaskPlan &plan);
