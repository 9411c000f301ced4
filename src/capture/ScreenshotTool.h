#pragma once

#include "detection/WindowInfo.h"
#include "editor/EditorTypes.h"
#include "editor/RecognitionFlows.h"
#include "editor/TranslationFlows.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <atomic>
#include <functional>
#include <memory>

class HdrCapturer;
class QThreadPool;
class QTimer;
class RegionSelector;
class SelectorHost;
class ScreenshotEditWindow;
class StickyNoteWindow;

// The action the AI hotkeys ask to run on the next captured region.
enum class PendingAIAction { None = 0, Ocr = 1, ExtractTable = 2, Translate = 3, Analyze = 4, ExtractFormula = 5, AIDialog = 10 };

// The capture controller: owns the region selector and the edit window while a capture
// runs and turns a finished selection into a copied, saved, pinned or edited image.
// Implementation files: ScreenshotTool.cpp (life cycle and background detection),
// ScreenshotToolFlow.cpp (selection and dispatch), ScreenshotToolDirect.cpp (recognition
// without the editor), ScreenshotToolOutputs.cpp (save, copy,
// confirm, pin, sticky notes), ScreenshotToolCapture.cpp (screen grabs and history).
class ScreenshotTool : public QObject
{
    Q_OBJECT
public:
    explicit ScreenshotTool(QObject *parent = nullptr);
    ~ScreenshotTool() override;

    // Capture flow
    void startRegionSelection(int purpose = 0);
    void setPendingAIAction(int action);
    int pendingAIAction() const { return m_pendingAIAction; }
    void showEditWindow(const QPixmap &image, const QPoint &topLeft, int toolIndex);
    void closeSelectorAndEditWindow();
    RegionSelector *regionSelector() const;
    ScreenshotEditWindow *editWindow() const { return m_editWindow; }
    bool isEditWindowVisible() const;
    void closeEditWindow();
    void pinEditWindow();
    void triggerOcr();
    void triggerTranslate();
    void triggerExtractTable();
    void triggerExtractFormula();
    void triggerAnalyze();
    void triggerAIDialog();

    // Screen grabs
    QPixmap captureFullScreen();
    QPixmap captureRegion(const QRect &globalLogicalRect);
    QPixmap captureRegionLive(const QRect &globalLogicalRect);

    // Files and history
    static bool saveImageToFile(const QPixmap &pixmap, const QString &filePath);
    QString saveToHistoryAndGetPath(const QPixmap &pixmap, bool skipOcrIndex = false);
    void saveToHistoryAsync(const QPixmap &pixmap);

    // Outputs
    // `devicePixels`, where known: where on the desktop the image's pixels were taken, so that
    // a pin at its full size shows them exactly there, also where that is no whole logical
    // pixel of its monitor.
    StickyNoteWindow *createStickyNote(const QPixmap &image, const QPoint &position, const QRect &devicePixels = QRect());
    void showSaveNotification(const QString &filePath);
    // The editor of a pinned image: its copy, its close (the pinned image shows again) and the
    // hiding of the pinned image while it is edited.
    void onStickyNoteEditorCopy(const QPixmap &image);
    static void onStickyNoteEditorClosed(ScreenshotEditWindow *editor, StickyNoteWindow *note);
    static void hideStickyNoteDuringEdit(StickyNoteWindow *note);

    // What a save dialog proposes: the last save folder (else the desktop, else home), a name
    // from the image settings with `defaultPrefix` when no prefix is set, the filter list and
    // the filter of the configured format.
    struct SaveProposal
    {
        QString path;
        QString filters;
        QString selectedFilter;
        QString format; // the configured format's suffix, for a name typed under "all files"
    };
    static SaveProposal saveProposal(const QString &defaultPrefix);

    // The annotations kept while the user reshapes a selection under an open editor.
    static QList<DrawItem> preservedDrawItems();

    // Where a translation or content analysis straight from a selection goes, or why not.
    enum class TextRoute { Custom, Skarbo, NoCloudService, NoTextRecognition, NoTextService };
    static TextRoute chooseDirectTextRoute(const RecognitionSettings &settings);

signals:
    void screenshotCaptured(const QPixmap &screenshot);
    void editWindowClosed();
    void scrollingCaptureRequested(const QRect &captureRect);
    void manualScrollingCaptureRequested(const QRect &captureRect);
    void recordingRequestedFromToolbar(const QRect &rect, bool fullscreen);
    void stickyNoteClosed();
    void screenshotSaved(const QString &filePath);
    // The monitors changed under an open selector, which was cancelled (its frozen picture no
    // longer matches the desktop); the user should hear why it went.
    void selectionCancelledByScreenChange();

private slots:
    void onRegionSelected(QRect rect, int toolIndex = 0);
    void onSelectionCancelled();
    void onBackgroundDetectionTimeout();
    void onBackgroundDetectionFinished();
    void scanAndPrecacheTargetApps();

private:
    friend class ScreenshotToolTestAccess;

    // Flow (ScreenshotToolFlow.cpp)
    void connectSelector(RegionSelector *selector);
    // Ends the selector: stop detection, release its grabs, let it take mouse input again,
    // optionally hide it and cut its connections to the tool, delete it later and forget it.
    void disposeSelector(bool hide, bool disconnectFromTool);
    // Takes the selector out of the way of a capture without ending it.
    void hideSelectorForCapture();
    // After the monitors changed: a selector whose frozen screens no longer match them goes.
    // One still choosing is cancelled; one under an open editor is closed, the editor stays.
    void followScreenChange();
    // The window every selector of this tool is shown in (made again when a compositing
    // manager came or went), and its warm-up before the first capture.
    SelectorHost *selectorHost();
    void warmUpSelectorHost();
    static double cursorScreenRatio(const QPoint &pos);
    void releaseEditWindow();
    void prefillSelector(RegionSelector *selector);
    void runSpecialAction(int action);
    // Direct recognition of a selection (ScreenshotToolDirect.cpp).
    void performDirectAction(int code, const QPixmap &image, const QRect &rect);
    void performDirectOCR(const QPixmap &image, const QRect &rect);
    void performDirectTable(const QPixmap &image, const QRect &rect);
    void performDirectTranslate(const QPixmap &image, const QRect &rect);
    void performDirectAnalyze(const QPixmap &image, const QRect &rect);
    void performDirectFormula(const QPixmap &image, const QRect &rect);
    void runDirectTextTask(TextTask task, const QPixmap &image, const QRect &rect);
    CaptureKeeper historyKeeper(const QPixmap &image);
    void openEditorForRecognition(const QRect &rect, void (ScreenshotEditWindow::*trigger)());
    void preserveAnnotationsForResize();
    bool busyOrBlocked() const;

    // Outputs (ScreenshotToolOutputs.cpp)
    void onSelectorSave(const QRect &rect);
    void onSelectorCopy(const QRect &rect);
    void onQuickConfirm(const QRect &rect);
    void onSelectorStickyNote(const QRect &rect);
    void onEditWindowSave(const QPixmap &image);
    void onEditWindowCopy(const QPixmap &image);
    void onCopyAndKeepEditing();
    void onEditWindowStickyNote(ScreenshotEditWindow *editor, const QPixmap &image);
    void onEditWindowScrollingCapture();
    void onStickyNoteSave(StickyNoteWindow *note);
    void onStickyNoteEdit(StickyNoteWindow *note);
    bool saveWithDialog(const std::function<QPixmap()> &image, QWidget *parent, const QString &caption, const QString &defaultPrefix,
                        const QString &failureText, QString *savedPath = nullptr);

    QPointer<RegionSelector> m_regionSelector;
    QPointer<SelectorHost> m_selectorHost;
    ScreenshotEditWindow *m_editWindow = nullptr;
    int m_pendingAIAction = 0;
    QRect m_lastCaptureRect;

    HdrCapturer *m_hdrCapturer = nullptr;
    QThreadPool *m_backgroundPool = nullptr;
    QTimer *m_backgroundDetectionTimer = nullptr;
    QFutureWatcher<QList<WindowInfo>> *m_backgroundDetectionWatcher = nullptr;
    QList<WindowInfo> m_lastHierarchy;
    QPoint m_lastDetectionPos;
    QElapsedTimer m_lastHierarchyAge;
    QTimer *m_precacheTimer = nullptr;
    // Shared with the pre-caching job, which may outlive the tool.
    std::shared_ptr<std::atomic<bool>> m_precacheRunning = std::make_shared<std::atomic<bool>>(false);
};
