#pragma once

#include "editor/EditorTypes.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSystemTrayIcon>
#include <QWidget>

class EditableTextBox;
class QLabel;
class QTimer;
class ScreenshotTool;
class ScreenshotToolbar;

// What a press on the selected item grabs.
enum EditHandle {
    HandleNone = 0,
    HandleTopLeft = 1, // for Line and Arrow: the start point
    HandleTop = 2,
    HandleTopRight = 3,
    HandleRight = 4,
    HandleBottomRight = 5, // for Line and Arrow: the end point
    HandleBottom = 6,
    HandleBottomLeft = 7,
    HandleLeft = 8,
    HandleMove = 9,
    HandleCurve = 10,
    HandleRotate = 11
};

// One step that undo can take back. Item steps name the item by its id, so that undo always
// touches the item the step was recorded for.
struct UndoEntry
{
    enum Action { Add, Delete, Modify };
    UndoType type = UndoType::DrawItem;
    Action action = Add;
    int itemId = 0;
    int index = -1;  // Delete, Modify: where the item stood
    DrawItem before; // Delete, Modify: the item as it was
};

// The annotation editor over one capture: a frameless, always-on-top tool window of the
// image's logical size, placed where the capture was taken, with the toolbar beside it.
//
// The implementation is split by concern:
//   ScreenshotEditWindow.cpp           construction, set-up, life cycle, toolbar placement
//   ScreenshotEditWindowModel.cpp      items, selection, geometry, text boxes, polylines, mosaic, undo
//   ScreenshotEditWindowPainting.cpp   paint handler, item painting, handles, wheel and hint
//   ScreenshotEditWindowRendering.cpp  the final image with annotations and watermark
//   ScreenshotEditWindowActions.cpp    toolbar wiring, tool switching, outputs, entry points
//   ScreenshotEditWindowCommands.cpp   close, colour, opacity, copy, border cropping, watermark switch
//   ScreenshotEditWindowRecognition.cpp recognition and AI actions
//   ScreenshotEditWindowMouse.cpp      mouse input: selecting, editing, drawing, window drag
//   ScreenshotEditWindowKeys.cpp       keyboard input, focus, hide and move of the window
class ScreenshotEditWindow : public QWidget
{
    Q_OBJECT
public:
    ScreenshotEditWindow(const QPixmap &screenshot, const QPoint &pos, const QRect &captureRect, int initialTool = 0,
                         ScreenshotTool *screenshotTool = nullptr, ScreenshotToolbar *existingToolbar = nullptr,
                         QWidget *parent = nullptr);
    ~ScreenshotEditWindow() override;

    // The last serial number handed out by the Number tool; one for the whole process.
    static int s_numberCounter;

    void markClosing() { m_isClosing = true; }

    // How the capture controller keeps a capture in the history for the recognition actions
    // (installed by the controller, which lives in a library above the editor).
    using HistorySaver = QString (*)(ScreenshotTool *tool, const QPixmap &image, bool skipOcrIndex);
    static void setHistorySaver(HistorySaver saver);
    bool isClosing() const { return m_isClosing; }

    // Entry points of the capture controller.
    void switchTool(int tool);
    void setDrawItems(const QList<DrawItem> &items);
    void triggerOcr();
    void triggerTranslate();
    void triggerExtractTable();
    void triggerExtractFormula();
    void triggerAnalyzeContent();
    void triggerAIDialog();
    void triggerCropBorders();
    void triggerQrCode();
    void triggerStickyNote();
    void addWatermark();
    void removeWatermark();

    // The image as it leaves the editor: the working image with every item and, when it is on,
    // the watermark painted in. The working image and the items stay as they are.
    QPixmap renderFinalImage() const;

    // Read access for the capture controller and tests.
    const QPixmap &screenshot() const { return m_screenshot; }
    const QList<DrawItem> &drawItems() const { return m_drawItems; }
    int selectedIndex() const { return m_selectedIndex; }
    QList<UndoType> undoTypes() const;
    int undoImageCount() const { return int(m_undoStack.size()); }
    QSize logicalSize() const { return m_logicalSize; }
    QRect captureRect() const { return m_captureRect; }
    int currentTool() const { return m_currentTool; }
    QColor currentColor() const { return m_currentColor; }
    int currentThickness() const { return m_currentThickness; }
    int currentOpacity() const { return m_currentOpacity; }
    int textFontSize() const { return m_textFontSize; }
    int arrowStyle() const { return m_arrowStyle; }
    int mosaicMode() const { return m_mosaicMode; }
    int numberStyle() const { return m_numberStyle; }
    ScreenshotToolbar *toolbar() const { return m_toolbar; }
    bool ownsToolbar() const { return m_ownsToolbar; }
    EditableTextBox *textBox() const { return m_textBox; }
    bool isEditingText() const { return m_isEditingText; }
    QLabel *hintLabel() const { return m_hintLabel; }

    // Item list operations shared by input, commands and the capture controller.
    // Appends an item under a new id, records its undo step and returns its index.
    int addDrawItem(DrawItem item, bool select = true, bool notify = true);
    // Removes an item and records the removal, so that undo puts it back.
    void deleteItem(int index);
    // Records that the item at index was changed from `before` (move, resize, rotation, style).
    void recordItemChange(int index, const DrawItem &before);
    void selectItem(int index);
    // Saves the working image for undo before a destructive edit (at most 5 images are kept).
    void pushScreenshotUndo();
    // Replaces the working image after saving the old one for undo; the window follows its size.
    void replaceScreenshot(const QPixmap &image);

    // Geometry of items (logical pixels).
    static QRect handleRect(const DrawItem &item, int handle, int inset);
    static int handleAt(const DrawItem &item, const QPoint &p);
    int itemIndexAt(const QPoint &p) const;
    QList<int> itemIndicesAt(const QPoint &p, int tolerance) const;

    // Painting of items.
    void drawItem(QPainter *painter, const DrawItem &item, bool showSelectionHint) const;
    static void drawSelectionHandles(QPainter *painter, const DrawItem &item);
    static void drawPenStroke(QPainter *painter, const QList<QLine> &samples);
    static QList<QPointF> smoothPenPath(const QList<QLine> &samples);

    void commitTextBox();
    void deselectItem();
    void finalizePolyline();
    void editTextItem(int index);
    void ensureToolbarVisible();
    void keepWindowBounds();
    void updateToolbarPosition();
    void updateDpiLayout();
    // After the monitors changed (the watcher has brought the editor itself back onto one):
    // the editor keeps its image's size and its toolbar stands beside it, in view.
    void followScreenChange();
    void showThicknessHint(const QPoint &pos);

public slots:
    void undo();
    void applyMosaicAt(QPoint center);
    void applyMosaicToRect(QRect rect);
    void startTextInputAt(QPoint pos);

    void onToolButtonClicked(int id);
    void onThicknessSelected(int thickness);
    void onMosaicModeChanged(int mode);
    void onNumberToolClicked();
    void onOpacityChanged(int opacity);
    void onArrowStyleChanged(int style);
    void onNumberStyleChanged(int style);
    void onWatermarkToggled(bool enabled);
    void onSaveClicked();
    void onStickyNoteClicked();
    void onScrollingCaptureClicked();
    void updateToolbarTheme();

    void onCloseClicked();
    void onColorSelected(const QColor &color);
    void onCopyClicked();
    void onCopyAndClose();
    void closeWithCopy();
    void onCropBordersClicked();

    void onOcrClicked();
    void onQrCodeClicked();
    void onTranslateClickedWithLanguage(const QString &targetLanguage);
    void onExtractTableClicked();
    void onExtractFormulaClicked();
    void onAnalyzeContentClicked();
    void onAIDialogClicked();
    void onAIConfigRequested();

signals:
    void closeRequested();
    void saveRequested(const QPixmap &image);
    void copyRequested(const QPixmap &image);
    void copyAndKeepEditingRequested();
    void createStickyNoteRequested(const QPixmap &image);
    void scrollingCaptureRequested();
    void annotationSelectionChanged(bool hasSelection);
    void saveToHistorySkipOcrRequested(const QPixmap &image);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void setupUI();
    void setupConnections();
    void applyLogicalSize();
    void takeToolbarStyle(bool includeMosaicMode);
    void setWatermarkEnabled(bool enabled);
    void selfClose();
    void clearSelection(bool notify);
    void confirmNumberTyping(const char *logLine = "[NumberEdit] Auto-confirmed on deselect, new number:");
    void stopNumberTyping();
    void discardTextBox();
    void cancelTextBox();
    // What a text box says while its text is taller than the capture has room for.
    static QString textOverflowNotice();
    void discardPolyline();
    int indexOfItem(int id) const;
    void undoItemStep(const UndoEntry &entry);
    void paintShapeInProgress(QPainter &p);
    void paintPolylineInProgress(QPainter &p);
    void showToast(const QString &text, const QString &styleSheet, int ms);

    // Recognition actions (ScreenshotEditWindowRecognition.cpp).
    // The capture in the history with the OCR index skipped; its path, or empty. Without a
    // capture controller the request goes out as a signal, or only a warning is logged.
    QString keepCaptureInHistory(const QPixmap &capture, bool signalWithoutController);
    void closeAfterRequestStarted();

    // Input (ScreenshotEditWindowMouse.cpp, ScreenshotEditWindowKeys.cpp).
    bool hasValidSelection() const { return m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size(); }
    void raiseToolbarLater();
    void startItemEdit(int handle, const QPoint &pos);
    void continueItemEdit(const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void finishItemEdit();
    void beginDraw(const QPoint &pos);
    void continueDraw(QPoint pos, Qt::KeyboardModifiers modifiers);
    void finishDraw();
    void placeNumberAt(const QPoint &pos);
    void pressPolyline(const QPoint &pos);
    void updateHoverCursor(const QPoint &pos);
    bool handlePolylineKey(QKeyEvent *event);
    bool handleNumberKey(QKeyEvent *event);
    bool runAIHotkey(QKeyEvent *event);
    void cancelToolSelection();
    void cycleSelectionWithTab();
    void deleteSelectedItem();
    void leaveDragMode();

    // Image and placement.
    QPixmap m_screenshot;
    QRect m_captureRect;
    QSize m_logicalSize;
    QWidget *m_imageArea = nullptr;

    // Items and undo.
    QList<QPixmap> m_undoStack;
    QList<UndoEntry> m_undoEntries;
    QList<DrawItem> m_drawItems;
    int m_nextItemId = 1;

    // Toolbar and controller.
    ScreenshotToolbar *m_toolbar = nullptr;
    bool m_ownsToolbar = false;
    ScreenshotTool *m_screenshotTool = nullptr;

    // Style of new items.
    QColor m_currentColor = QColor(255, 0, 0, 255);
    int m_currentThickness = 3;
    int m_textFontSize = 21;
    int m_currentOpacity = 100;
    int m_arrowStyle = int(ArrowStyle::Tapered);
    int m_mosaicMode = int(MosaicMode::Brush);
    int m_numberStyle = int(NumberStyle::Circled);
    QLabel *m_hintLabel = nullptr;
    QTimer *m_hintTimer = nullptr;

    // Interaction state (driven by the mouse and keyboard handlers).
    int m_currentTool = int(ToolType::None);
    bool m_isDrawing = false;
    QPoint m_drawStart;
    QPoint m_drawEnd;
    QList<QLine> m_currentStroke;
    int m_selectedIndex = -1;
    QPoint m_lastMousePos;
    bool m_isEditingItem = false;
    int m_editHandle = HandleNone;
    QPoint m_editStartPos;
    DrawItem m_editOriginal;
    EditableTextBox *m_textBox = nullptr;
    bool m_isEditingText = false;
    // A Text item taken back into the text box: put back at its place when the box is cancelled.
    bool m_hasReeditItem = false;
    DrawItem m_reeditItem;
    int m_reeditIndex = -1;
    QTimer *m_textInputTimer = nullptr;
    QPoint m_pendingTextPos;
    bool m_isDraggingWindow = false;
    QPoint m_dragStartPos;
    bool m_spacePressed = false;
    // A Space release waits briefly: a press right behind it is an unrecognised key repeat.
    bool m_spaceReleasePending = false;
    bool m_dpiUpdating = false;
    bool m_isClosing = false;
    bool m_isEditingNumber = false;
    QString m_numberEditBuffer;
    int m_numberEditOriginal = 0;
    int m_numberEditIndex = -1;
    bool m_isDrawingPolyline = false;
    bool m_polylineDragging = false;
    QList<QPoint> m_polylinePoints;
    QPoint m_polylineCursor;

    static HistorySaver s_historySaver;

    friend class ScreenshotEditWindowTestAccess;
};

// Shows a balloon on the program's tray icon, when there is one.
void showTrayMessage(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon,
                     int milliseconds);
