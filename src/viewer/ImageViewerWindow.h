#pragma once

#include "annotation/AnnotationTypes.h"
#include "ocr/OcrTextLine.h"
#include "ui/saving/SaveTarget.h"
#include "viewer/ImageFile.h"

#include <QColor>
#include <QFont>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>

class EditableTextBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMovie;
class QPainter;
class QPushButton;
class QSlider;
class QSpinBox;
class QThreadPool;
class QTimer;
class StylePopover;

// The image viewer: one image at a time on a black background, with browsing through the
// images of its folder, zoom and pan, annotation, crop, rectification, rotation, resizing,
// saving, printing and text recognition.
//
// The implementation is split by concern:
//   ImageViewerWindow.cpp          construction, controls, tool-bar placement, edit-mode switches
//   ImageViewerWindowLoading.cpp   animated images, folder list, neighbour cache, image switching
//   ImageViewerWindowView.cpp      zoom, pan, coordinate mapping, cursor, painting
//   ImageViewerWindowInput.cpp     keys, mouse, double click and wheel, dispatched by edit mode
//   ImageViewerWindowAnnotation.cpp  tools, styles, drawing, selection, text, mosaic and undo
//   ImageViewerWindowItems.cpp     annotation geometry (hit test, handles) and painting
//   ImageViewerWindowCrop.cpp      crop mode, presets, rotations and the image undo step
//   ImageViewerWindowAdjust.cpp    the resize and quality panel
//   ImageViewerWindowRectify.cpp   perspective rectification
//   ImageViewerWindowOutput.cpp    save, compressed save, print and text recognition
class ImageViewerWindow : public QWidget
{
    Q_OBJECT
public:
    enum EditMode { None = 0, Crop = 1, Annotate = 2, Rectify = 3 };

    // One annotation, in image pixels.
    struct DrawItem
    {
        int toolType = int(ToolType::None);
        QPointF startPoint;
        QPointF endPoint;
        QList<QPointF> points;
        QColor color;
        int thickness = 0;
        int opacity = 100;
        int arrowStyle = int(ArrowStyle::Classic);
        int numberStyle = int(NumberStyle::Circled);
        QString text;
        int number = 0;
        QFont font;
        // Identity given when the annotation enters the window's list; undo steps refer to it.
        int id = 0;

        // Whether an image point touches the annotation, within the tolerance (image pixels).
        bool hitTest(const QPointF &point, double tolerance) const;
        // The box that holds the annotation and its pen, in image pixels.
        QRectF boundingRect() const;
        // The normalised box of the two points.
        QRectF box() const { return QRectF(startPoint, endPoint).normalized(); }
        bool isLine() const { return toolType == int(ToolType::Line) || toolType == int(ToolType::Arrow); }
    };

    // One step that undo takes back. Annotation steps name their annotation and what happened to
    // it; image steps keep the image (and, for edits that move the annotations, the annotations)
    // from before the edit.
    struct UndoStep
    {
        enum Action { Add, Delete, Modify };
        UndoType type = UndoType::DrawItem;
        Action action = Add;
        int itemId = 0;
        int index = -1;  // Delete, Modify: where the annotation stood
        DrawItem before; // Delete, Modify: the annotation as it was
        QPixmap image;   // image steps; null once a save has made it pointless
        bool restoresItems = false;
        QList<DrawItem> itemsBefore;
    };

    // `nativeFilePath` is the file's name as the operating system has it, when the caller knows
    // it (a name that is not valid UTF-8 does not survive `filePath`).
    ImageViewerWindow(const QPixmap &pixmap, const QString &filePath, QWidget *parent = nullptr,
                      const QByteArray &nativeFilePath = QByteArray());
    explicit ImageViewerWindow(const QPixmap &pixmap, QWidget *parent = nullptr);
    ~ImageViewerWindow() override;

    // The window of `skarbo IMAGE`, shown at once and black until `first` brings the picture:
    // the picture itself, or a reduced copy drawn in its place while `whole` still decodes the
    // whole picture. Right after the picture's first paint the window runs `prepare` (the rest
    // of the program's start-up), then reads its settings, builds its controls and lists its
    // folder. Input that comes earlier waits for all of that and for the whole picture, so that
    // every tool works on the whole picture. `unreadable` runs when `first` brings no picture.
    static ImageViewerWindow *openQuickly(const QFuture<ImageFile::FirstPicture> &first, const QFuture<QImage> &whole,
                                          const QString &filePath, const QByteArray &nativeFilePath,
                                          std::function<void()> prepare, std::function<void()> unreadable);

    // At most this many images are kept for undo.
    static constexpr int kMaxUndoImages = 20;

    // The folder filters of browsing, in order.
    static const QStringList &folderFilters();

    // A byte count as "%1 B", "%1 KB" (one decimal) or "%1 MB" (two decimals).
    static QString formatByteSize(qint64 bytes);
    // Four picked corners as top-left, top-right, bottom-right, bottom-left: the two highest are
    // the top pair; within a pair the one further left comes first.
    static QList<QPointF> orderRectifyCorners(const QList<QPointF> &points);
    // The upright size of ordered corners: the mean lengths of opposite sides, rounded.
    static QSize rectifiedSize(const QList<QPointF> &corners);
    // Samples the quadrilateral of ordered corners into an upright image (nearest pixel; what
    // falls outside the source stays transparent).
    static QImage warpQuadrilateral(const QImage &source, const QList<QPointF> &corners, int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCropClicked();
    void onRectifyClicked();
    void onAnnotateToolClicked(int id);
    void onUndoClicked();
    void onSaveClicked();
    void onOcrClicked();
    void onPrintClicked();
    void onAdjustClicked();
    void updateAdjustPreview();
    void onApplyAdjust();
    void onCancelAdjust();
    void onCompressSave();
    void onOcrCompleted(QList<OcrTextLine> results);
    void onOcrFailed(QString error);
    void onRotateClicked();
    void onApplyCrop();
    void onCancelCrop();
    void onApplyRectify();
    void onCancelRectify();
    void onResetRectify();
    void onToggleCropShape();
    void onAspectRatioChanged(int index);
    void onFixedSizeChanged(int index);
    void onRotateLeft();
    void onRotateRight();
    void onColorSelected(QColor color);
    void onThicknessSelected(int thickness);
    void onArrowStyleSelected(int style);
    void onNumberToolClicked();
    void onAnimationFrameChanged(int frameNumber);

private:
    friend class ViewerTestAccess;

    struct QuickStart
    {
    };
    explicit ImageViewerWindow(QuickStart);

    // Construction and controls.
    void initialise(bool withControls);
    void readSettings();
    // Takes the file: its animation, its folder and its place there.
    void adoptFile(const QString &filePath, const QByteArray &nativeFilePath);
    void completeQuickStart();
    // The first picture of a quick start, then the whole picture in place of a reduced copy
    // (each waiting for its decoding if need be).
    bool takeFirstPicture();
    void takeWholeImage();
    void buildUi();
    void buildMainToolbar();
    void buildCropToolbar();
    void buildRectifyPanel();
    // Back to no mode: corners dropped, the main toolbar shown.
    void leaveRectifyMode();
    void buildAdjustPanel();
    void connectControls();
    void buildStylePopover();
    void placeToolbars();
    QPushButton *addToolButton(const QString &icon, const QString &tip, bool checkable);
    void uncheckToolButtons();
    void leaveAnnotation();
    void showMainToolbarOnly();

    // Handlers of controls that are not slots of their own.
    void onKeepAspectToggled(bool checked);
    void onScaleFactorChanged(double factor);
    void onMosaicModeSelected(int mode);
    void onNumberStyleSelected(int style);
    void onOpacitySelected(int opacity);

    // Loading and browsing.
    bool isAnimatedImage(const QByteArray &path) const;
    bool loadAnimatedImage(const QByteArray &path);
    void stopAnimation();
    void scanDirectory();
    void preloadAdjacentImages();
    // Stops following a neighbour's decode: one not started never runs, one running ends into
    // nothing.
    void dropPreload(QFutureWatcher<QImage> *watcher);
    bool loadImageAtIndex(int index, bool reportFailure = true);
    void showNextImage();
    void showPreviousImage();
    void stepImage(int direction);
    // A step by a key; a repeat of a key held down is dropped while the picture it would show
    // is still being decoded.
    void stepByKey(int direction, bool autoRepeat);
    // Gives the memory of freed pictures back to the system once browsing rests.
    void scheduleMemoryReturn();
    void returnFreedMemory();
    bool confirmImageSwitch();
    bool confirmClose();
    bool hasPendingEdits() const;
    void updatePositionTitle();

    // View.
    void fitToWindow();
    void showActualSize();
    void zoomAt(double factor, const QPoint &anchor);
    void clampOffset();
    QPointF imageToWidget(const QPointF &p) const;
    QPointF widgetToImage(const QPoint &p) const;
    QPointF imageOrigin() const;
    // The size of the picture in image pixels (of the whole picture while its reduced copy is shown).
    QSize imageSize() const;
    QSize scaledImageSize() const;
    void updateCursor();
    void showSizeToast(int thickness, bool numberMarker, const QPoint &pos);
    void showFlashLabel(const QString &text, const QString &color, int y, int ms);
    void paintImage(QPainter &painter);
    void prepareReducedLevels();
    void adoptReducedLevel(const QPixmap &reduced);
    void startReducedLevels(qint64 key, const QPixmap &first);
    // Drops the job of halved copies, letting its picture go at once, though the job may wait.
    void dropReducedLevelsJob();
    void paintViewHint(QPainter &painter) const;
    void startPan(const QPoint &pos);
    void panTo(const QPoint &pos);

    // Annotation.
    void annotatePress(const QPoint &pos);
    void annotateMove(const QPoint &pos);
    void annotateRelease(const QPoint &pos);
    void dragSelectedItem(const QPoint &pos);
    void endItemDrag();
    void deselectItem();
    void deleteSelectedItem();
    // Appends an annotation under a new id, records the step and selects it.
    void addDrawItem(DrawItem item);
    // Records that the annotation `before` (at `index`) was deleted or changed.
    void recordItemStep(UndoStep::Action action, int index, const DrawItem &before);
    void recordItemChange(int index, const DrawItem &before);
    // Changes the selected annotation, if any, as one recorded step.
    void changeSelectedItem(const std::function<void(DrawItem &)> &change);
    int indexOfItem(int id) const;
    void showStylePopover(QWidget *button);
    void updateNumberTooltip();
    void openTextBox();
    void connectTextBox();
    void commitTextBox();
    void discardTextBox();
    void editTextItem(int index);
    void applyMosaicBrush(const QPointF &point);
    void applyMosaicRect(const QRectF &rect);
    // Records the image before a pixel-changing edit (and the annotations, when the edit moves
    // them); a playing animation stops first, keeping its frame.
    void recordImageUndoStep(bool withItems = false);
    int undoImageCount() const;
    // Moves every annotation through the transform (points; texts keep their box size under a
    // turn); a scaling scales widths and text sizes too.
    void transformItems(const QTransform &transform);

    // Geometry and painting of annotations.
    QRect handleRect(const DrawItem &item, int handle) const;
    int itemHandleAt(const DrawItem &item, const QPoint &pos) const;
    void paintDrawItem(QPainter *painter, const DrawItem &item) const;
    void drawSelectionHandles(QPainter *painter, const DrawItem &item) const;
    void paintDrawingPreview(QPainter &painter) const;
    // Draws every annotation into an image-sized device at scale 1.
    void renderDrawItems(QPaintDevice *device) const;

    // Crop.
    void cropPress(const QPoint &pos);
    void cropMove(const QPoint &pos);
    void cropRelease(const QPoint &pos);
    int cropHandleAt(const QPoint &pos) const;
    QList<QPointF> cropHandlePoints(const QRectF &widgetRect) const;
    void updateCropHover(const QPoint &pos);
    void paintCropOverlay(QPainter &painter) const;
    void rotateImage(int degrees);

    // Rectification.
    // The corner within 15 pixels of a window point, or -1.
    int rectifyCornerAt(const QPoint &pos) const;
    void rectifyPress(const QPoint &pos);
    void rectifyMove(const QPoint &pos);
    void rectifyRelease(const QPoint &pos);
    void paintRectifyCorners(QPainter &painter) const;

    // Output.
    // The shown image with its annotations drawn in.
    QImage renderedImage() const;
    QString proposedSavePath() const;
    // Writes the rendered image in the format of the path's suffix, replacing a file there only
    // when `replace` is set; on failure the reason.
    SaveTarget::Written writeEditedImage(const QString &path, bool replace, QString *failure);
    void markEditsSaved();

    // Saving of the edited image; true only when a file was written.
    bool saveEditedImage();

    // Image.
    QPixmap m_currentPixmap;
    QString m_originalFilePath;
    QByteArray m_originalNativePath; // the same, as the operating system's bytes
    QMovie *m_movie = nullptr;
    bool m_isAnimated = false;
    // A quick start: the controls and the file are taken on after the first paint, and the
    // whole picture replaces its reduced copy when decoded.
    bool m_controlsPending = false;
    bool m_quickStartScheduled = false;
    std::function<void()> m_prepareControls;
    std::function<void()> m_unreadable;
    QString m_quickFilePath;
    QByteArray m_quickNativePath;
    QFutureWatcher<ImageFile::FirstPicture> *m_firstPictureWatcher = nullptr;
    QFuture<QImage> m_wholeImage;
    QFutureWatcher<QImage> *m_wholeImageWatcher = nullptr;
    QSize m_wholeImageSize;

    // Folder.
    QStringList m_imageList;
    QList<QByteArray> m_imageFiles; // m_imageList as the operating system's bytes
    int m_currentIndex = -1;
    QMap<int, QPixmap> m_preloadCache;
    QHash<int, QFutureWatcher<QImage> *> m_pendingPreloads;
    // The window's own decoding threads (neighbours and halved copies), two at most.
    QThreadPool *m_decodePool = nullptr;
    QTimer *m_memoryReturnTimer = nullptr;
    bool m_skipUnsavedPrompt = false;

    // View.
    // Halved copies of a large still image, for drawing it well and fast below 50 %; built on
    // the thread pool for the image whose cache key they carry.
    qint64 m_levelsKey = 0;
    QList<QPixmap> m_levels;
    QFutureWatcher<QList<QImage>> *m_levelsWatcher = nullptr;
    struct LevelsSource;
    std::shared_ptr<LevelsSource> m_levelsSource; // the picture the running job halves
    double m_scale = 1.0;
    QPointF m_offset;
    bool m_isPanning = false;
    QPoint m_lastPanPos;
    bool m_fitToWindow = true;
    bool m_spacePressed = false;
    int m_editMode = None;

    // Crop.
    bool m_isEllipseCrop = false;
    bool m_hasCropRect = false;
    QPointF m_cropStart;
    QPointF m_cropEnd;
    int m_cropHandle = 0;
    QPoint m_cropDragStart;
    QRectF m_cropRectAtPress;
    int m_cropHandleSize = 12;
    int m_hoverCropHandle = 0;
    double m_aspectRatio = 0.0;
    QSize m_fixedSize = QSize(0, 0);

    // Annotation.
    bool m_isDrawing = false;
    int m_currentTool = int(ToolType::None);
    QColor m_currentColor;
    int m_currentThickness = 3;
    int m_currentOpacity = 100;
    int m_generalThickness = 3;
    int m_arrowThickness = 3;
    int m_arrowStyle = int(ArrowStyle::Tapered);
    int m_mosaicMode = int(MosaicMode::Brush);
    int m_numberStyle = int(NumberStyle::Circled);
    QPointF m_drawStart;
    QPointF m_drawEnd;
    QList<QPointF> m_currentPath;
    bool m_isEditingText = false;
    EditableTextBox *m_textBox = nullptr;
    QPoint m_pendingTextPos;
    QList<DrawItem> m_drawItems;
    bool m_annotationsChanged = false; // since the last load or successful save
    int m_selectedItemIndex = -1;
    bool m_isDraggingItem = false;
    int m_dragHandle = 0;
    QPoint m_dragStartPos;
    DrawItem m_itemBeforeDrag;
    QList<UndoStep> m_undoSteps;
    int m_nextItemId = 1;
    int m_numberCounter = 0; // this window's number markers
    // A text reopened for editing: the annotation as it was and where it stood.
    bool m_hasReeditItem = false;
    DrawItem m_reeditItem;
    int m_reeditIndex = -1;

    // Rectification.
    QList<QPointF> m_rectifyPoints;
    int m_draggingCornerIndex = -1;
    int m_hoverCornerIndex = -1;
    double m_savedRectifyScale = 1.0;

    // Controls.
    QWidget *m_toolbar = nullptr;
    QPushButton *m_cropButton = nullptr;
    QPushButton *m_rotateButton = nullptr;
    QPushButton *m_rectifyButton = nullptr;
    QPushButton *m_adjustButton = nullptr;
    QPushButton *m_penButton = nullptr;
    QPushButton *m_lineButton = nullptr;
    QPushButton *m_arrowButton = nullptr;
    QPushButton *m_circleButton = nullptr;
    QPushButton *m_rectButton = nullptr;
    QPushButton *m_mosaicButton = nullptr;
    QPushButton *m_textButton = nullptr;
    QPushButton *m_numberButton = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_ocrButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QButtonGroup *m_toolButtonGroup = nullptr;

    QWidget *m_cropToolbar = nullptr;
    QPushButton *m_cropShapeButton = nullptr;
    QComboBox *m_aspectRatioCombo = nullptr;
    QComboBox *m_fixedSizeCombo = nullptr;
    QPushButton *m_rotateLeftButton = nullptr;
    QPushButton *m_rotateRightButton = nullptr;
    QPushButton *m_applyCropButton = nullptr;
    QPushButton *m_cancelCropButton = nullptr;

    QWidget *m_rectifyToolbar = nullptr;
    QLabel *m_rectifyHintLabel = nullptr;
    QLabel *m_rectifyProgressLabel = nullptr;
    QPushButton *m_resetRectifyButton = nullptr;
    QPushButton *m_applyRectifyButton = nullptr;
    QPushButton *m_cancelRectifyButton = nullptr;

    QWidget *m_adjustToolbar = nullptr;
    QCheckBox *m_keepAspectCheckBox = nullptr;
    QSpinBox *m_widthSpinBox = nullptr;
    QSpinBox *m_heightSpinBox = nullptr;
    QDoubleSpinBox *m_scaleSpinBox = nullptr;
    QSlider *m_qualitySlider = nullptr;
    QLabel *m_qualityLabel = nullptr;
    QLabel *m_adjustInfoLabel = nullptr;
    QPushButton *m_compressSaveButton = nullptr;
    QPushButton *m_applyAdjustButton = nullptr;
    QPushButton *m_cancelAdjustButton = nullptr;

    StylePopover *m_stylePopover = nullptr;
    QLabel *m_toastLabel = nullptr;
    QTimer *m_toastTimer = nullptr;
    QTimer *m_textCreateTimer = nullptr;
};
