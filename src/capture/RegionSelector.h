#pragma once

#include "capture/CrossScreen.h"
#include "capture/DesktopFrame.h"
#include "capture/SelectionGeometry.h"
#include "capture/SelectorHost.h"
#include "detection/WindowInfo.h"
#include "editor/ScreenshotToolbar.h"

#include <QColor>
#include <QFont>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class BackgroundOverlay;
class QLabel;
class QPushButton;
class QScreen;
class QThreadPool;
class QTimer;

// "settings/lowSpecModeEnabled", read on every call.
bool isLowSpecModeEnabled();

// The full-screen selection window of one capture. It freezes every screen under a
// BackgroundOverlay, highlights the window under the cursor, lets the user drag or adjust a
// rectangle and reports the outcome through its signals. Implementation files:
// RegionSelector.cpp (life cycle), RegionSelectorFreeze.cpp (screen freeze),
// RegionSelectorDetection.cpp (detection), RegionSelectorInput.cpp (mouse),
// RegionSelectorPaint.cpp (painting), RegionSelectorToolbar.cpp (embedded toolbar),
// RegionSelectorKeys.cpp (keyboard and Esc), RegionSelectorMagnifier.cpp (colour picker).
//
// A selector is a window of its own, or, made with a SelectorHost as its parent, a child that
// fills the host: the host is shown, hidden, raised and placed with it.
class RegionSelector : public QWidget
{
    Q_OBJECT
public:
    enum State { StateIdle = 0, StateSelecting = 1, StateSelected = 2, StateResizing = 3, StateMaskOnly = 4 };

    struct DetectionCacheEntry
    {
        QPoint point;
        QList<WindowInfo> hierarchy;
        qint64 timestampMs = 0;
        int radius = 60;
    };

    explicit RegionSelector(int purpose = 0, QWidget *parent = nullptr);
    ~RegionSelector() override;

    void startSelection();
    void setInitialHierarchy(const QList<WindowInfo> &hierarchy);
    bool hasValidSelection() const;
    void requestStickyNote();
    void setEscEnabled(bool enabled) { m_escEnabled = enabled; }
    ScreenshotToolbar *takeToolbar();
    QPixmap extractCrossScreen(const QRect &selection) const;
    // The device pixels of the desktop a rectangle the selector handed on stands for (its
    // selection); a null rectangle for any other.
    QRect devicePixelsOf(const QRect &global) const;
    // The same where the selector's frame is not the desktop's logical coordinates (monitors of
    // different ratios): there a selection may begin inside a logical pixel of a monitor at 2,
    // and only its device pixels say what was dragged over. Null elsewhere.
    QRect mixedFrameDevicePixelsOf(const QRect &global) const;
    void stopDetection();
    void cancelSelection();
    void setPendingAIAction(int action) { m_pendingAIAction = action; }
    int pendingAIAction() const { return m_pendingAIAction; }
    void setAnnotationSelected(bool selected);

    // The recording bar of a recording selector (RegionSelectorRecordingBar.cpp).
    // States: 0 ready, 1 recording, 2 paused, 3 processing; elapsed time in seconds.
    void setRecordingState(int state, int elapsedSeconds);
    void detachControlBarForRecording();
    void clickStartRecordingButton();
    void updateToolbarPosition();
    QWidget *recordingBar() const { return m_recordingBar; }
    // The recording bar stands on its own while the recording it controls runs.
    bool recordingBarDetached() const { return m_recordingBarDetached; }
    // Whether the monitors differ from those the selector froze when it started (one added,
    // removed, moved or resized, or another device pixel ratio): its frozen picture and
    // overlays no longer match the desktop.
    bool screensChangedSinceStart() const;
    // " HH:MM:SS" of the elapsed seconds, empty for 0.
    static QString recordingElapsedText(int elapsedSeconds);

    static int uiDetectionMode();
    static QRect virtualDesktopRect();
    // Union of the available geometries of the screens that meet `rect` (all screens when it is
    // empty).
    static QRect toolbarBounds(const QRect &rect);
    // The work area of the one monitor where a bar anchored at the bottom-right of `rect`
    // stands wholly (global logical pixels): the monitor holding that corner, else the one of
    // those meeting `rect` nearest to it, else the primary one.
    static QRect anchorMonitorArea(const QRect &rect);
    // Where the recording bar (`bar` in size) stands for `selection` inside `area`: under the
    // selection's right end, else above it, else at the area's bottom; kept 10 px inside the
    // area's sides (all in one coordinate space).
    static QPoint recordingBarPlace(const QRect &selection, const QSize &bar, const QRect &area);

    // Colour picker texts: the panel line and the clipboard text of a colour in a format
    // (0 RGB, 1 HEX with "#", 2 HEX without "#"), and the log name of a format.
    static QString colorPanelText(const QColor &color, int format);
    static QString colorClipboardText(const QColor &color, int format);
    static QString colorFormatName(int format);
    // "(x, y)" of the pick point, with " [+dx, dy]" appended while the offset is not zero.
    static QString pickCoordinatesText(const QPoint &pickPoint, const QPoint &offset);
    // The magnifier's square next to a cursor at `local` on an overlay of `overlaySize`.
    static QRect magnifierRectFor(const QPoint &local, const QSize &overlaySize, int panelWidth);
    QRect selectionBounds() const;
    // The area a selector started with the cursor at `cursor` covers (global logical pixels).
    static QRect coverAreaAt(const QPoint &cursor);
    SelectorHost *host() const { return m_host; }
    static QPixmap fallbackToneMap(const QPixmap &input);
    // Readies, once, what the first frame of the first capture needs: warm heap memory of the
    // size of the screens' images, the glyphs of the selector's texts, and the screen grab's
    // shared memory (grabbed once on a worker thread and dropped). Called by the capture
    // controller after start-up, so that the first capture is not paid for with page faults
    // and font loading.
    static void warmUpFirstFrame();
    static int maskOpacity();
    static bool setMaskOpacity(int percent);
    // The dimming alpha of an opacity percentage, clamped to 0..255.
    static int maskAlphaFor(int opacityPercent);
    static int configuredAspectRatio();

    // State, for the owner and for tests.
    int state() const { return m_state; }
    int purpose() const { return m_purpose; }
    bool isClosing() const { return m_isClosing; }
    QRect selection() const { return m_selection; }
    QRect highlightRect() const { return m_hasHighlight ? m_highlightRect : QRect(); }
    QList<WindowInfo> hierarchy() const { return m_hierarchy; }
    int hierarchyIndex() const { return m_hierarchyIndex; }
    const QList<FrozenScreen> &frozenScreens() const { return m_frozenScreens; }
    const QList<BackgroundOverlay *> &overlays() const { return m_overlays; }
    QPixmap frozenComposite() const { return m_background; }
    QRect coveredRect() const { return m_coveredRect; }
    // The coordinates the selector works in: the selection, the highlight, the frozen screens'
    // geometries and the covered area are frame coordinates (DesktopFrame), which are the
    // global logical coordinates unless a cross-screen selector spans monitors of different
    // device pixel ratios. Signals and the toolbar get global logical rectangles.
    const DesktopFrame &frame() const { return m_frame; }
    SelectionGeometry::Constraint constraint() const { return m_constraint; }
    bool colorPickerEnabled() const { return m_colorPickerEnabled; }
    int colorFormat() const { return m_colorFormat; }
    bool detectionEnabled() const { return m_detectionEnabled; }
    int infoPanelWidth() const { return m_infoPanelWidth; }
    QPoint pickOffset() const { return m_pickOffset; }
    QColor pickedColor() const { return m_pickedColor; }
    bool colorCopied() const { return m_colorCopied; }
    bool escEnabled() const { return m_escEnabled; }
    ScreenshotToolbar *toolbar() const { return m_toolbar; }
    bool fullScreenScope() const { return m_fullScreenScope; }
    bool modeToastShown() const { return m_showModeToast; }
    QString modeToastText() const { return m_modeToastText; }
    QThreadPool *realtimePool() const { return m_realtimePool; }
    QThreadPool *backgroundPool() const { return m_backgroundPool; }

signals:
    void regionSelected(QRect rect, int toolIndex = 0);
    void selectionCancelled();
    void saveRequested(QRect rect);
    void copyRequested(QRect rect);
    void stickyNoteRequested(QRect rect);
    void quickConfirmRequested(QRect rect);
    void ocrRequested(QRect rect);
    void translateRequested(QRect rect);
    void extractTableRequested(QRect rect);
    void extractFormulaRequested(QRect rect);
    void analyzeContentRequested(QRect rect);
    void scrollingCaptureRequested(QRect rect);
    void manualScrollingCaptureRequested(QRect rect);
    void startRecordingRequested(QRect rect);
    void recordingRequested(QRect rect, bool fullscreen);
    void pauseResumeRecordingRequested();
    void stopRecordingRequested();
    void annotationToolRequested(int tool);
    void annotationUndoRequested();
    void closeEditWindowForResize();
    void aboutToDestroy();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The selector draws no focus indication: gaining or losing the focus repaints nothing
    // (the base class would repaint the whole screen-sized window).
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void onDetectionDebounceTimeout();
    void onDetectionFinished();
    void scheduleDetectionRepaint(QRect newGlobalRect);

private:
    friend class BackgroundOverlay;
    friend class RegionSelectorTestAccess;

    // Freeze (RegionSelectorFreeze.cpp)
    void freezeVirtualDesktop();
    void freezeDeferredScreens();
    bool freezeScreen(int index, QStringList &log, bool deferred);
    void buildFrozenComposite();
    void clearFrozenScreens();
    void checkCoveringGeometry(const QRect &bounds);
    void raiseTopmost();
    // The window covers `area` (global logical pixels): the selector itself, or its host with
    // the selector filling it.
    void coverArea(const QRect &area);
    QRect coveredGeometry() const;
    // Without a compositor the opaque selector paints the overlays' layers itself: an overlay
    // lying wholly under it stays unmapped (it would be painted and never seen); the others
    // are shown under the selector.
    void syncOverlayVisibility();
    void startToneMapTask(const QPixmap &grab, int overlayIndex, int frozenIndex);
    void applyToneMapResult(const QPixmap &result, int overlayIndex, int frozenIndex);

    // Frame coordinates (RegionSelectorFreeze.cpp)
    // The frame of a selector over every monitor, or of one covering `screen` alone.
    DesktopFrame frameFor(QScreen *screen) const;
    // A selector that covers one monitor follows the pointer onto `screen`: everything it holds
    // in the frame of the monitor it left goes into the frame of `screen`.
    void reframe(QScreen *screen);
    // Where the window is seen: a window over the frame may reach past the desktop.
    QRect shownArea() const;
    QPoint frameOf(const QPointF &global) const;
    // Where a mouse event happened, in the frame.
    QPoint frameOf(const QMouseEvent *event) const;
    QPoint cursorInFrame() const;
    QRect globalOf(const QRect &frame) const;
    QRect frameOfScreen(QScreen *screen) const;
    // A screen's work area in the frame.
    QRect frameOfAvailable(QScreen *screen) const;
    QScreen *screenAtFrame(const QPoint &frame) const;
    QPoint toLocal(const QPoint &frame) const;
    QRect toLocal(const QRect &frame) const;
    // The whole desktop in the frame.
    QRect frameDesktop() const;
    // A frozen screen's grab with the frame's ratio: frame units to its device pixels.
    QPixmap grabInFrame(const QPixmap &grab) const;
    // Between the frame and overlay `index`'s own logical coordinates.
    double overlayScale(int index) const;
    QRect frameToOverlay(const QRect &frame, int index) const;
    QRect overlayToFrame(const QRect &overlayLocal, int index) const;
    // What a detection answered at the global point `asked`, in the frame.
    QList<WindowInfo> framed(const QList<WindowInfo> &answer, const QPoint &asked) const;

    // Detection (RegionSelectorDetection.cpp)
    void startFirstDetection();
    void scheduleDetectionOnMove(const QPoint &cursor);
    void applyAnswer(const QList<WindowInfo> &answer);
    void cleanupExpiredCache();
    const DetectionCacheEntry *findCacheEntry(const QPoint &point, qint64 now) const;
    static bool cachedAnswerHolds(const DetectionCacheEntry &entry, const QPoint &point);
    void insertCacheEntry(const DetectionCacheEntry &entry);
    double detectionRatioAt(const QPoint &point) const;

    // Input (RegionSelectorInput.cpp)
    void setState(int state);
    int hitTest(const QPoint &globalPos) const;
    void updateHandleCursor(int code);
    void onPollTimer();
    // Input handlers place every press, move and release where the event happened (its own
    // global position), never where the pointer has got to by the time it is handled: under
    // load, events queue up while the pointer moves on. Only the poll, which has no event,
    // asks where the pointer is now.
    QPoint clampedPoint(const QPoint &globalPos) const;
    // The point a resize or move follows: raw for a move of the whole selection, else clamped.
    QPoint resizePoint(const QPoint &globalPos) const;
    void updateDrag(const QPoint &clamped);
    // The selection resized or moved from where the drag began to `point` (kept when too small).
    void resizeTo(const QPoint &point);
    void applyResize(const QPoint &point);
    void beginResizeOrJump(const QPoint &pressPos);
    void placeStamp(const QPoint &p);
    void followScreen(QScreen *screen, const QPoint &globalPos);
    void finishSelecting(const QPoint &releasePos);
    void finishResizing(const QPoint &releasePos);
    void emitRegionSelected(int toolIndex);
    // The selection becomes the highlighted candidate.
    void takeHighlight();
    bool leftButtonDown() const;

    // Toolbar (RegionSelectorToolbar.cpp)
    void showToolbar();
    // Beside the selection, wholly where a monitor shows it.
    void placeToolbar();
    void hideToolbar();
    void connectToolbar(ScreenshotToolbar *toolbar);
    void editWith(int toolIndex);
    void onToolbarStickyNote();
    void onToolbarRecordStart();

    // Recording bar (RegionSelectorRecordingBar.cpp)
    void buildRecordingBar();
    void placeRecordingBar();
    void onControlBarButtonClicked();

    // Keyboard (RegionSelectorKeys.cpp)
    bool handleShortcutKeys(QKeyEvent *event);
    bool handleSelectedKeys(QKeyEvent *event);
    bool confirmCandidate();
    void switchDetectionMode();
    bool filterEscape(QObject *watched, QKeyEvent *event);
    void escapeCleanup(bool screenshotSteps);
    void escapeInKeyPress(QKeyEvent *event);
    bool recordingStartButtonHidden() const;

    // Colour picker (RegionSelectorMagnifier.cpp)
    bool handleColorPickerKey(QKeyEvent *event);
    // Returns overlay `index`'s area the magnifier covered before and covers now.
    QRect updateOverlayMagnifier(int index, const QPoint &cursor);
    void copyPickedColor();
    void invalidateMagnifier();

    // Painting (RegionSelectorPaint.cpp)
    void updateOverlays();
    void updateHoverInfo();
    void clearOverlayHover();
    QList<QRect> localSelectionSegments(const QRect &global) const;
    void drawHandles(QPainter &painter, const QRect &segment) const;
    void drawSizeLabel(QPainter &painter, const QRect &unionRect) const;
    void drawHint(QPainter &painter) const;
    QString hintText() const;
    QString sizeLabelText(const QRect &selection) const;
    // The size label's box for a selection whose segments' union is `anchor`.
    QRect sizeLabelRect(const QRect &anchor, const QString &text) const;
    // What a change from the shown selection to the current one repaints, in global
    // coordinates: the area between the two rectangles, the bands of their frames, handles and
    // corner marks, and their size labels (their insides too when a watermark is previewed).
    // Nothing when the whole screen must be repainted (a state change, a selection that
    // appears or disappears).
    std::optional<QRegion> selectionChangeRegion() const;

    // capture
    const int m_purpose;
    DesktopFrame m_frame;
    // The selector covers every monitor ("screenshot/crossScreenCapture" when it started).
    bool m_spansDesktop = false;
    int m_state = StateIdle;
    bool m_isClosing = false;
    QRect m_selection;
    // The selection and state the screen shows, as of the last overlay update.
    QRect m_shownSelection;
    int m_shownState = StateIdle;
    QRect m_coveredRect;
    // Guarded: a screen object goes when its monitor leaves.
    QPointer<QScreen> m_startScreen;
    QPointer<QScreen> m_currentScreen;
    // Each screen's geometry and device pixel ratio when the selector started.
    QList<QPair<QRect, double>> m_screensAtStart;
    int m_pendingAIAction = 0;
    bool m_escEnabled = true;
    bool m_annotationSelected = false;
    bool m_composited = false;
    QPointer<SelectorHost> m_host;

    // colour picker settings (the magnifier itself is drawn by its own code)
    bool m_colorPickerEnabled = true;
    int m_colorFormat = 1;
    QFont m_infoFont;
    QFont m_hintFont;
    QString m_hintText;
    QString m_copiedText;
    int m_infoPanelWidth = 140;
    QPoint m_pickOffset;
    QColor m_pickedColor;
    bool m_colorCopied = false;
    QPoint m_lastPickPoint{-1000, -1000};
    QPixmap m_magnifierPixmap;

    // constraint
    SelectionGeometry::Constraint m_constraint;

    // interaction
    bool m_dragging = false;
    bool m_pendingContextClose = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    int m_activeHandle = 0;
    QPoint m_dragStartPos;
    QRect m_selectionAtDragStart;
    // A window or element taken whole (a click, Enter): its device pixels, exact where the frame
    // has no whole unit for them; they stand for the selection while it is `m_selectionDeviceFor`.
    QRect m_selectionDevice;
    QRect m_selectionDeviceFor;
    QRect m_resizeBase;
    bool m_stampPlaced = false;
    QPoint m_localCursorPos;
    bool m_hoverActive = false;
    bool m_showModeToast = false;
    QString m_modeToastText;
    bool m_stopping = false;

    // frozen screens
    QList<BackgroundOverlay *> m_overlays;
    QList<FrozenScreen> m_frozenScreens;
    QList<int> m_deferredScreens;
    QPixmap m_background;
    QImage m_backgroundImage;

    // detection
    int m_uiDetectionMode = 1;
    bool m_detectionEnabled = true;
    QList<WindowInfo> m_hierarchy;
    int m_hierarchyIndex = -1;
    QRect m_highlightRect;
    bool m_hasHighlight = false;
    QRect m_repaintRect;
    QPoint m_detectionPos;
    QPoint m_lastScheduledPos;
    QPoint m_queriedPos; // where the running query asks
    qint64 m_lastScheduleTime = 0;
    bool m_detectionInFlight = false;
    std::atomic<int> m_pendingTasks{0};
    double m_detectionRatio = 1.0;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    QList<DetectionCacheEntry> m_detectionCache;
    QFutureWatcher<QList<WindowInfo>> *m_detectionWatcher = nullptr;

    // timers and pools
    QTimer *m_pollTimer = nullptr;
    QTimer *m_debounceTimer = nullptr;
    QTimer *m_cacheExpiryTimer = nullptr;
    QThreadPool *m_realtimePool = nullptr;
    QThreadPool *m_backgroundPool = nullptr;

    // children built by the toolbar and recording-bar code
    QPointer<ScreenshotToolbar> m_toolbar;
    bool m_toolbarHandedOn = false; // the toolbar went to an edit window
    bool m_fullScreenScope = false;
    QPointer<QWidget> m_recordingBar;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    bool m_recordingBarDetached = false;
};
