#pragma once

#include "editor/RecognitionRoutes.h"
#include "ocr/OcrTextLine.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class OcrResultWindow;
struct QuotaInfo;
class QPixmap;
class QRect;
class QWidget;

// Result handling shared by the recognition actions of the editor and of the capture
// controller. Results reach their receivers through single-shot connections whose context
// is the result window (or, without one, the progress overlay), so a closed window drops
// what is still on its way.

// Closes a progress overlay that is still there (null is fine).
void closeIfAny(QWidget *overlay);

// Logs the maker's quota when only a few requests are left today.
void logQuotaWarning(const QuotaInfo &info);

// Every line's text followed by a line break, in the order given, the whole trimmed.
QString joinLineTexts(const QList<OcrTextLine> &lines);

// The local engine's next answer, completed or failed, to exactly one of the two handlers;
// the other is dropped with it, so it never receives a later recognition's answer. Both
// are dropped when `context` goes.
void onNextLocalResult(QObject *context, std::function<void(const QList<OcrTextLine> &)> completed,
                       std::function<void(const QString &)> failed);

// After the maker's daily quota is used up: recognises the capture locally and shows the
// result in `window`, or without a window on the clipboard with a tray message. `overlay`
// (may be null) is closed when the answer comes.
void fallbackToLocalOcr(const QPixmap &capture, QWidget *overlay, OcrResultWindow *window);

// The tray notice of the switch to local OCR, at most once a day per service key.
void showQuotaFallbackNotice(const QString &serviceKey);

// Silent mode: recognised text on the clipboard, and a tray message (also for nothing recognised).
void reportSilentOcrSuccess(const QString &text, int milliseconds);
// Silent mode: the failure in a tray message; the clipboard keeps what it holds.
void reportSilentOcrFailure(const QString &error);

// Marks a result window as showing recognised text rather than a failure text.
inline void markRecognised(QObject *window) { window->setProperty("_recognised", true); }

void addRecognisedTextToIndex(const QString &imagePath, const QString &text);

// Hands the window's text to the OCR index when the window goes, for its saved capture.
// With `onlyRecognised`, only a window marked as showing recognised text is indexed.
template <typename Window>
void indexTextWhenClosed(Window *window, bool onlyRecognised)
{
    QObject::connect(
        window, &Window::windowClosed, window,
        [window, onlyRecognised](const QString &imagePath, const QString &text) {
            if (!onlyRecognised || window->property("_recognised").toBool())
                addRecognisedTextToIndex(imagePath, text);
        },
        Qt::DirectConnection);
}

// Result windows fed by a recognition, shared by the editor and the capture controller. Each
// shows the progress overlay over `captureRect`, opens its window beside it (hidden until
// the first answer), keeps the capture through `keep` (which returns the history path, or
// empty), hands the recognised text to the OCR index when the window closes and starts the
// request. The window and the overlay live on by themselves.
using CaptureKeeper = std::function<QString()>;

struct OcrWindowTexts
{
    // Shown when the maker's quota is used up and the local engine may not take over.
    QString quotaUsedUp;
    // Shown when the local engine found nothing (an empty text shows an empty window).
    QString nothingRecognised;
};

void runOcrIntoWindow(OcrRoute route, bool localFallback, const QPixmap &capture, const QRect &captureRect,
                      const CaptureKeeper &keep, const OcrWindowTexts &texts);
void runTableIntoWindow(TableRoute route, const QPixmap &capture, const QRect &captureRect, const CaptureKeeper &keep);
void runFormulaIntoWindow(const QPixmap &capture, const QRect &captureRect, const CaptureKeeper &keep);

// Before a local recognition: a busy engine, a running model download or missing models are
// explained in a box (the last one offers the download, which runs in the background), and
// false is returned. `parent` may be null. The editor's prompt adds a line on the download.
enum class ModelPromptStyle { Editor, Direct };
bool localOcrReady(QWidget *parent, ModelPromptStyle style);
