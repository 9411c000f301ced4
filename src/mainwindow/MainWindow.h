#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class CameraCapture;
class GlobalHotkey;
class QAction;
class QDialog;
class QFileDialog;
class QTimer;
class QLocalServer;
class QMenu;
class QPushButton;
class QScreen;
class RegionSelector;
class ScreenRecorder;
class ScreenshotTool;
class ScrollingCapture;
class StickyNoteWindow;
class UnifiedSettingsDialog;
class UpdateChecker;

// The hub of the tray process: a small frameless strip at the right edge of the primary
// screen, the tray icon and menu, the global hotkeys, the application state and the
// single-instance server.
class MainWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int appState READ appState NOTIFY appStateChanged)

public:
    enum AppState { Idle = 0, CapturingScreenshot = 1, SelectingRegion = 2, Recording = 3, Stopping = 4, Mixing = 5 };
    Q_ENUM(AppState)

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    int appState() const { return m_appState; }

    // The only writer of the state, with every side effect of a change.
    void transitionToState(AppState newState, const QString &reason);
    // Like transitionToState, but a running recording can only go on or be stopped.
    void safeTransition(AppState newState, const QString &reason);
    // Throttle (200 ms since the last allowed action) and state check of a user action.
    bool canPerformAction(const QString &actionName, const QList<AppState> &allowedStates);
    // Whether the hidden global Esc hotkey must be registered.
    bool needsGlobalEsc() const;
    void updateButtonStates();
    static QString stateToString(AppState state);
    // Gives the recorder and local recognition the component downloader (also without a main
    // window, in image-viewer mode).
    static void installComponentDownloadHooks();

    // The tray menu (null when the desktop has no system tray).
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }

    // Candidate places of a document beside the program: the program's data folder (the
    // executable's folder in the build tree) and its five parents, then the current folder.
    static QStringList documentCandidates(const QString &relativePath, const QString &applicationDir,
                                          const QString &currentDir);

    // Files (MainWindowFiles.cpp): one file in the image viewer or the video editor, or a
    // warning why not; a file opened with its default program and put on the clipboard.
    void openFile(const QString &path);
    void openFileAndCopy(const QString &path, QDialog *dialog);
    // The save dialog of an editor opened on one of the main window's pinned images.
    void saveEditedScreenshot(const QPixmap &image, QWidget *dialogParent);
    // The folder a file manager under the cursor shows (empty on X11), and where the
    // clipboard command writes for it.
    static QString explorerFolderUnderCursor();
    static QString clipboardSavePath(const QString &folderUnderCursor);
    // The history image folder: the configured one when it exists, else the default one;
    // created when missing (MainWindowHistory.cpp).
    static QString historyImageFolder();
    // Copies the history images of `oldPath` into `newPath`, never over an existing file;
    // true when none failed.
    static bool migrateHistoryFiles(const QString &oldPath, const QString &newPath);

signals:
    void appStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public slots:
    // The screenshot road (MainWindowCapture.cpp).
    void onRegionCapture();
    void onFullScreenCapture();
    void onDelayedCapture();
    void onScreenshotCaptured(const QPixmap &screenshot);
    void onEditWindowClosed();
    // Scrolling capture of a chosen rectangle (MainWindowScrolling.cpp).
    void onScrollingCaptureWithRect(const QRect &rect, bool manualMode = false);
    // The emergency reset, the hidden global Esc and the exit from annotation mode
    // (MainWindowReset.cpp).
    void emergencyReset();
    void onHiddenEscPressed();
    void exitAnnotationMode();

private slots:
    void onOpenImage();
    void onNewConnection();
    void onTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void setupStyles(QPushButton *regionBtn, QPushButton *minimizeBtn);
    void showCloseMenu(QPoint pos);
    void onQuit();
    void onShow();
    void onQuickBrowseHistory();
    void onOpenHistoryFolder();
    void onChangeHistoryPath();
    void onClearHistory();
    // Tells the user, in the tray, of a history database that was damaged or cannot be written.
    void reportHistoryProblems();
    // Tells the user, in the tray, of settings that could not be saved and of AI keys that
    // could not be opened.
    void reportSettingsProblems();
    void onAIServiceSettings();
    void onRecordScreen();
    void onPauseResumeHotkey();
    void onClipboardSaveToFolder();
    void applyHotkeySettings();
    void registerAnnotationHotkeys();
    void unregisterAnnotationHotkeys();
    // Pinned images from the clipboard (MainWindowPin.cpp).
    void pasteClipboardImageToStickyNote();
    bool isImageFile(QString filePath);
    void createStickyNoteFromPixmap(QPixmap pixmap, QPoint pos, QString source);

private:
    friend class MainWindowTestAccess;

    // Construction steps.
    void setupUI();
    void setupScreenshotTool();
    void setupTray();
    void createHotkeys();
    void setupUpdateChecker();
    void setupLocalServer();

    // A drag or drop on one of the strip's own widgets; true when it was a supported file.
    bool handleChildDrop(QEvent *event);
    void offerTrimmedVideo(const QString &trimmedPath);
    static QString desktopFolder();

    void showAboutDialog();
    void showSettingsDialog();
    void openDocument(const QString &relativePath, const QString &fallbackUrl);
    static void prewarmUIAutomation(const QPoint &cursor, double devicePixelRatio);
    static void warmupAIService();
    // The silent download of missing components after start (MainWindowComponents.cpp).
    void autoDownloadComponents();
    void autoDownloadFfmpeg();
    void startSilentDownload(int type, const char *failureLine, const std::function<void()> &onSuccess);
    void showAndActivate();
    void onScreenshotHotkey();
    void onAIHotkey(int action);
    void onAnnotationToolHotkey(int tool);
    void connectHotkeys();
    void connectScreenshotTool();
    void startRegionPath();
    void startFullScreenPath();
    void continueRegionCapture();
    void onCaptureSelectorDestroyed(const RegionSelector *selector);
    void restoreCaptureHotkeys();
    void rearmMouseTrigger();
    void applyGlobalEscRule();
    // The tray entries that follow the state: history folder, update check, stop recording.
    void applyTrayState();
    QString stopRecordingText() const;
    // Stop, release the grabs, hide and delete later.
    static void tearDownSelector(RegionSelector *selector);
    // The scrolling capture's result, save and cancel, and its pinned result
    // (MainWindowScrolling.cpp).
    void onScrollingCaptureFinished(const QRect &rect, const QPixmap &result);
    void onScrollingCaptureSaveRequested(const QPixmap &image);
    void onScrollingCaptureCancelled();
    void releaseScrollingCapture();
    // The box that refuses a second scrolling capture while one has not finished.
    void tellScrollingCaptureRunning();
    void connectScrollingNote(StickyNoteWindow *note, const QPixmap &result);
    void editScrollingNote(StickyNoteWindow *note);
    // The "保存滚动截图" dialog; the path written, empty when cancelled or failed.
    QString saveScrollingImage(const QPixmap &image);

    // Starting a recording (MainWindowRecording.cpp).
    struct RecordingSettings
    {
        int quality = 1;
        int audioSource = 1;
        int outputFormat = 0;
        int frameRate = 15;
    };
    // The windows and recorder of one recording, as its handlers see them.
    struct RecordingObjects
    {
        QPointer<ScreenRecorder> recorder;
        QPointer<QWidget> overlay;
        QPointer<QWidget> hint;
        QPointer<QWidget> control;
        QPointer<QWidget> border;
        QPointer<RegionSelector> selector;
    };
    void prepareRecording(const RecordingSettings &settings, int recordMode);
    void warnAboutRecordingPerformance(const QRect &area);
    CameraCapture *warmUpCamera();
    ScreenRecorder *newFullScreenRecorder(const QRect &area, const RecordingSettings &settings, QScreen *targetScreen,
                                          CameraCapture *camera);
    void startFullScreenRecording(const QRect &area, QScreen *targetScreen, ScreenRecorder *recorder);
    void startRegionRecording(const QRect &rect, const RecordingSettings &settings);
    void onRegionCountdownFinished(const RecordingObjects &objects, QPointer<QTimer> refreshTimer);
    void onToolbarRecordingRequested(const QRect &rect, bool fullscreen);
    void startToolbarRegionRecording(const QRect &area, const RecordingSettings &settings, QScreen *targetScreen);
    // The toolbar's recording did not start: its bar, border and recorder go, back to Idle.
    void abandonToolbarRecording(const RecordingObjects &objects);
    void cancelPendingRegionRecording();
    void onRegionSelectionCancelled(QPointer<RegionSelector> selector);
    void onRegionSelectorDestroyed(QObject *selector);
    static QScreen *screenForArea(const QRect &rect);
    // Moves `window` so that its centre is the centre of `area`.
    static void centreOn(QWidget *window, const QRect &area);
    void configureRecorder(ScreenRecorder *recorder, const QRect &area, QScreen *screen,
                           const RecordingSettings &settings);
    void applyRecordingVolumes(ScreenRecorder *recorder, const RecordingSettings &settings);
    void notifyRecordingStarted(const QString &title);
    void reportEncoderProblems(ScreenRecorder *recorder, const QString &title);
    // The recorded area left every monitor: a running recording is stopped as by the record
    // key, a start still counting down is called off.
    void onRecordedAreaLost(QPointer<ScreenRecorder> recorder);
    // A word in the tray about a capture that a change of the monitors ended.
    void tellScreensChanged(const QString &text);

    // Controls during a recording and its end (MainWindowRecordingEnd.cpp).
    void updateTrayRecordingState(bool recording);
    void togglePause(ScreenRecorder *recorder, bool updateTrayEntry);
    void onRegionPauseResume(QPointer<ScreenRecorder> recorder);
    void onControlWindowDestroyed(const RecordingObjects &objects);
    void onRegionRecordingStopped(const QString &filePath, const RecordingObjects &objects);
    void onFullScreenRecordingStopped(const QString &filePath, const RecordingObjects &objects);
    void onRegionRecordingError(const QString &error, const RecordingObjects &objects);
    void onFullScreenRecordingError(const QString &error, const RecordingObjects &objects);
    void showRecordingSaveDialog(const QString &tempPath, bool fullScreen, const RecordingObjects &objects);
    QFileDialog *newRecordingSaveDialog(const QString &tempPath, const QString &proposedPath,
                                        const RecordingObjects &objects);
    void onRecordingSaveAnswered(QFileDialog *dialog, bool accepted, const QString &tempPath, bool fullScreen,
                                 const RecordingObjects &objects);
    void finishRecordingRoad(bool fullScreen, const QString &reason, const RecordingObjects &objects);
    // Closes the windows of a recording (its status frame, hotkey hint, control bar and border;
    // the selector stays its handlers' own) and lets its recorder go.
    void discardRecording(const RecordingObjects &objects);
    void recoverLeftoverRecordings(const QDateTime &startedAt);

    // Tray menu handlers.
    void refreshTrayIcon();
    void showFeedbackDialog();
    void onTrayMenuThemeToggled(bool checked);
    void onTrayLanguageSelected(QAction *action);
    void onLanguageChanged();
    void onTrayPauseResume();
    void stopCurrentRecording();
    void onCheckUpdate();
    void openLogFolder();
    void openWebsite();
    void onAutoStartToggled(bool checked);
    bool isAutoStartEnabled() const;
    bool setAutoStart(bool enabled);
    static QList<QImage> buildHighQualityTrayImages(const QImage &source);
    static void applyHighQualityTrayIcon(QPointer<QSystemTrayIcon> trayIcon, const QList<QImage> &images);
    // A warning balloon; at start it waits up to `attempts` times 200 ms for the tray host to
    // place the icon, so that it points at the icon and not at the corner of the screen.
    static void showTrayWarning(QSystemTrayIcon *icon, const QString &title, const QString &text, int attempts = 15);
    void reregisterAIHotkeys();
    // The hotkeys whose failures are told, in order of registration, each with its key's text
    // and the entry that names it in the conflict balloon.
    void forEachReportedHotkey(
        const std::function<void(GlobalHotkey *hotkey, const QString &key, const QString &entry)> &visit) const;
    // Hotkeys without their key: the "快捷键冲突" balloon 2 s later lists those still without it.
    void reportHotkeyConflicts(const QList<GlobalHotkey *> &hotkeys);
    void showHotkeyConflicts();

    ScreenshotTool *m_screenshotTool = nullptr;

    // The eighteen global hotkeys, in creation order.
    GlobalHotkey *m_screenshotHotkey = nullptr;
    GlobalHotkey *m_recordHotkey = nullptr;
    GlobalHotkey *m_pauseResumeHotkey = nullptr;
    GlobalHotkey *m_emergencyResetHotkey = nullptr;
    GlobalHotkey *m_lineToolHotkey = nullptr;
    GlobalHotkey *m_arrowToolHotkey = nullptr;
    GlobalHotkey *m_circleToolHotkey = nullptr;
    GlobalHotkey *m_rectangleToolHotkey = nullptr;
    GlobalHotkey *m_exitAnnotationHotkey = nullptr;
    GlobalHotkey *m_escHotkey = nullptr;
    GlobalHotkey *m_ocrHotkey = nullptr;
    GlobalHotkey *m_extractTableHotkey = nullptr;
    GlobalHotkey *m_extractFormulaHotkey = nullptr;
    GlobalHotkey *m_translateHotkey = nullptr;
    GlobalHotkey *m_analyzeHotkey = nullptr;
    GlobalHotkey *m_aiDialogHotkey = nullptr;
    GlobalHotkey *m_clipboardPasteHotkey = nullptr;
    GlobalHotkey *m_clipboardSaveToFolderHotkey = nullptr;
    // Hotkeys waiting to be named in the conflict balloon, and its timer.
    QList<QPointer<GlobalHotkey>> m_hotkeyConflicts;
    QTimer *m_hotkeyConflictTimer = nullptr;

    int m_annotationTool = 0;
    UpdateChecker *m_updateChecker = nullptr;

    QPushButton *m_regionButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_closeButton = nullptr;

    QPointer<ScreenRecorder> m_recorder;
    // The window's own recording-region selector and the recording countdown; both belong to
    // the recording start and are only watched here.
    QPointer<RegionSelector> m_regionSelector;
    // The scrolling capture started last; cleared when its result, save or cancel arrives.
    QPointer<ScrollingCapture> m_scrollingCapture;
    QPointer<QWidget> m_countdownWindow;
    // The performance warning before a recording is waiting for its answer.
    bool m_recordingPromptOpen = false;
    // The recording control bar and the frame around a recorded region.
    QPointer<QWidget> m_currentRecordingWindow;
    QPointer<QWidget> m_recordingBorderWindow;
    // Where the window stood when the last capture started; (0, 0) means none.
    QPoint m_savedWindowPos;

    int m_appState = Idle;
    QElapsedTimer m_stateTimer;
    QElapsedTimer m_actionTimer;

    QMenu *m_trayMenu = nullptr;
    // The menu the tray icon owns and panels show: made once, it takes the entries of each
    // rebuilt m_trayMenu, so that a panel holding it learns of every rebuild.
    QMenu *m_trayIconMenu = nullptr;
    QAction *m_showMainAction = nullptr;
    QAction *m_autoStartAction = nullptr;
    QAction *m_themeAction = nullptr;
    QAction *m_stopRecordingAction = nullptr;
    QAction *m_pauseRecordingAction = nullptr;
    QAction *m_openHistoryFolderAction = nullptr;
    QAction *m_checkUpdateAction = nullptr;
    QAction *m_feedbackAction = nullptr;
    QAction *m_quitAction = nullptr;

    bool m_quitRequested = false;
    bool m_dragging = false;
    QPoint m_dragPosition;

    QSystemTrayIcon *m_trayIcon = nullptr;
    QLocalServer *m_localServer = nullptr;
    QPointer<UnifiedSettingsDialog> m_settingsDialog;
    QString m_customTrayIconPath;
    QPixmap m_customTrayIconPixmap;
};
