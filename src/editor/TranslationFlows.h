#pragma once

#include "ocr/OcrTextLine.h"

#include <QList>
#include <QString>

class QPixmap;
class TranslationResultWindow;

// Translation of recognised text into a translation window, shared by the editor and the
// capture controller. An empty target language means the configured one. Every handler
// has the window as its context, so a closed window stops receiving.

// Through the user's chat services; an empty text gives "nothing recognised".
void translateWithCustomService(TranslationResultWindow *window, const QString &text, const QString &targetLanguage);
// Through the maker's service as one streamed text.
void translateWithSkarbo(TranslationResultWindow *window, const QString &text, const QString &targetLanguage);
// The maker's recognised lines: block by block with overlays in "image" mode, else as text.
void translateRecognisedLines(TranslationResultWindow *window, const QList<OcrTextLine> &lines,
                              const QString &targetLanguage);
// The maker's recognised text when its reply carried no lines (runs after the lines, if any).
void translateRecognisedTextUnlessLinesCame(TranslationResultWindow *window, const QString &text,
                                            const QString &targetLanguage);
// The maker's quota is used up: recognise locally, then translate through the maker's service.
void translateAfterQuotaFallback(TranslationResultWindow *window, const QPixmap &capture, const QString &targetLanguage);
// The window's own request for another language, with the services chosen when it opened.
void retranslate(TranslationResultWindow *window, const QString &text, const QString &targetLanguage,
                 bool customChosen, bool skarboChosen);
