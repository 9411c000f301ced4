#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QLabel;
class QMenu;
class QTimer;
class QVariantAnimation;

// One in-place crop of a pinned image, kept for undo.
struct CropUndoEntry
{
    QPixmap pixmap;    // the image before the crop
    QSize logicalSize; // its logical size
    QRect geometry;    // the window geometry before the crop
};

// An image pinned on the desktop: a frameless, always-on-top window showing the image at its
// on-screen size, 20 px inside a transparent margin that holds the glow. It can be moved,
// zoomed, faded, resized by its border, rotated, mirrored and cropped; saving, copying,
// editing and closing are asked of its owner through signals.
class StickyNoteWindow : public QWidget
{
    Q_OBJECT
public:
    explicit StickyNoteWindow(const QPixmap &pixmap, QWidget *parent = nullptr);
    ~StickyNoteWindow() override;

    // A copy of the current image (after rotations, mirroring, crops and undo).
    QPixmap getPixmap() const;
    void setShowBorder(bool show);
    void setUsePaintedBorder(bool painted);
    // The scale the window starts at (limited to 10 % .. 500 %), set at once without animation
    // or hint; the window takes its size for it.
    void setInitialScale(float scale);

    // Read-only state for owners and tests.
    QSize logicalSize() const { return m_logicalSize; }
    float scale() const { return m_scale; }
    bool isAnimating() const { return m_animating; }
    double opacityLevel() const { return m_opacity; }
    bool showBorder() const { return m_showBorder; }
    bool isCropMode() const { return m_cropMode; }
    QRectF cropRect() const { return m_cropRect; }
    int cropUndoCount() const { return m_cropUndo.size(); }
    // The kept part of the crop frame in image pixels, always at least 1 x 1 and inside the image.
    QRect cropPixelRect() const;
    // The size the window should have at the current scale.
    QSize expectedSize() const;

    static constexpr int kMargin = 20;
    static constexpr int kMaxCropUndo = 20;

signals:
    void closeRequested();
    void saveRequested();
    void copyRequested();
    void editRequested();
    void cropCompleted(QPixmap croppedPixmap, QPoint position, bool showBorder);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void rotate(int degrees);
    void mirror();
    void setOpacityLevel(double opacity);
    void onEdit();
    void onCloseClicked();
    void onScaleAnimationFinished();

private:
    friend class TestStickyNoteWindow;
    enum class HintStyle { Dark, Green };

    void zoomTo(float scale);
    void onScaleAnimationStep(const QVariant &value);
    QSize sizeForScale(float scale) const;
    QSize displaySize() const;
    QRect imageRect() const;
    bool framePainted() const;
    // What the window paints: the image, its frame and, while cropping, the handles.
    QRegion paintedRegion() const;
    void showHint(const QString &text, HintStyle style, int durationMs);
    void followFullScreenProgram();
    void installGlow();
    void reinstallGlowAndReshow();
    void bringToExpectedSize();
    int borderZoneAt(const QPoint &p) const;
    void resizeFromBorder(const QPoint &globalPos);
    static Qt::CursorShape cursorForIndex(int index);

    // Crop mode
    void fillContextMenu();
    void enterCropMode();
    void enterCropModeFromBorder(int handle, const QPoint &pressPos);
    void cancelCrop();
    void confirmCropInPlace();
    void undoCrop();
    void applyCrop();
    int cropHandleAt(const QPoint &p) const;
    void dragCropHandle(const QPoint &p);
    void drawCropOverlay(QPainter &painter);
    QRect cropFrame() const;
    QPoint cropOffset() const;
    static QPoint handlePoint(const QRect &frame, int index);

    QPixmap m_pixmap;
    QSize m_logicalSize;
    float m_scale = 1.0f;
    float m_targetScale = 1.0f;
    bool m_animating = false;
    double m_opacity = 1.0;
    bool m_showBorder = false;
    bool m_paintedBorder = false;
    bool m_seeThrough = true; // the margin is translucent (a compositor blends it)
    quint64 m_fullScreenProgram = 0; // the full-screen program in front whose transient the pin is

    bool m_dragging = false;
    QPoint m_dragOffset;
    QSize m_sizeAtPress;
    bool m_resizeGuard = false;
    QElapsedTimer m_moveClock;
    qint64 m_lastMoveTime = -1;

    bool m_borderResizing = false;
    int m_zone = -1;
    QPoint m_pressPos;
    QPoint m_pressGlobalPos;
    QRect m_geometryAtPress;

    QVariantAnimation *m_scaleAnimation = nullptr;
    QMenu *m_contextMenu = nullptr;
    QLabel *m_hintLabel = nullptr;
    QTimer *m_hintTimer = nullptr;

    bool m_cropMode = false;
    QRectF m_cropRect = QRectF(0, 0, 1, 1);
    int m_activeHandle = -1;
    QPoint m_handleDragStart;
    QRectF m_cropRectAtPress;
    int m_handleSize = 16;
    QList<CropUndoEntry> m_cropUndo;
};
