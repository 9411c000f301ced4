#pragma once

#include "ocr/OcrTextLine.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QFont;
class QPainter;
class QPainterPath;

// The picture half of the result windows: the capture fitted into the pane and centred
// (no zoom, no pan), with the recognised text painted over its lines, a highlight
// rectangle, and translation overlays that the user moves and resizes with the mouse.
// Clicking a line copies its text. Boxes handed in are in pixels of the pixmap.
class ImageDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    enum ResizeEdge {
        EdgeNone = 0,
        EdgeLeft = 1,
        EdgeRight = 2,
        EdgeTop = 3,
        EdgeBottom = 4,
        EdgeTopLeft = 5,
        EdgeTopRight = 6,
        EdgeBottomLeft = 7,
        EdgeBottomRight = 8,
    };

    explicit ImageDisplayWidget(QWidget *parent = nullptr);
    ~ImageDisplayWidget() override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setOcrOverlays(const QList<OcrTextLine> &lines);
    void setOcrOverlayVisible(bool visible);
    bool isOcrOverlayVisible() const { return m_ocrOverlayVisible; }
    void setHighlightRect(const QRect &rect);
    void clearHighlightRect();
    QRect highlightRect() const { return m_highlightRect; }

    void setTranslationOverlays(const QList<OcrTextLine> &lines);
    void setTranslationOverlayVisible(bool visible);
    // The image with the translations painted in, at the image's own size, for saving.
    QPixmap renderTranslatedPixmap() const;
    bool isTranslationOverlayVisible() const { return m_translationOverlayVisible; }
    bool hasTranslationOverlays() const { return !m_translationLines.isEmpty(); }
    QList<OcrTextLine> translationLines() const { return m_translationLines; }

    // Geometry, public for the windows' tests: where the image and a box appear in the pane.
    static QRect imageDisplayRect(const QRect &pane, const QSize &pixmapSize);
    static QRect boxToPane(const QRect &box, const QRect &imageRect, const QSize &pixmapSize);
    // Hit tests in pane coordinates; -1 when nothing is there.
    int ocrLineAt(const QPoint &pos) const;
    int translationOverlayAt(const QPoint &pos) const;
    ResizeEdge resizeEdgeAt(int index, const QPoint &pos) const;
    QRect translationOverlayRect(int index) const;
    int hoveredLine() const { return m_hoveredLine; }
    int copiedLine() const { return m_copiedLine; }
    int hoveredOverlay() const { return m_hoveredOverlay; }
    QSizeF overlaySize(int index) const;
    QPoint overlayOffset(int index) const;

    // The median luma (0-255) around a box of the pixmap; 128 when there is nothing to sample.
    static int sampleBackgroundLuminance(const QPixmap &pixmap, const QRect &box);
    // Halo text colours for a background luma: outline first, fill second.
    static QPair<QColor, QColor> textColorsForLuminance(int luma);
    static Qt::CursorShape cursorForEdge(ResizeEdge edge);

    // The inpainted part of `image` under `source`; null when there is no usable context (grey fill).
    static QImage erasedPatch(const QImage &image, const QRect &source);

    // A translation wrapped into a box at the largest pixel size whose lines all fit.
    struct FittedText
    {
        int widthLimit = -1;
        int heightLimit = -1;
        int minPixelSize = 0;
        int pixelSize = 0;
        QStringList lines;
    };
    static FittedText fitTranslation(const QString &text, const QFont &font, int minPixelSize, int widthLimit,
                                     int heightLimit);

signals:
    void ocrTextCopied(QString text);
    void ocrLineClicked(int lineIndex);
    void translationTextCopied(QString text);
    void translationLineClicked(int lineIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect imageRect() const { return imageDisplayRect(rect(), m_pixmap.size()); }
    QRect displayBox(const QRect &box) const { return boxToPane(box, imageRect(), m_pixmap.size()); }
    void drawOcrOverlays(QPainter &painter, const QRect &imageRect);
    void drawLineFeedback(QPainter &painter, const QRect &imageRect);
    void drawHighlightRect(QPainter &painter, const QRect &imageRect);
    void drawTranslationOverlays(QPainter &painter, const QRect &imageRect);
    static void eraseTextBackground(QPainter &painter, const QImage &image, const QRect &source, const QRect &target);
    static void drawErasedPatch(QPainter &painter, const QImage &patch, const QRect &target);
    // What a translated line's painting needs and keeps until the overlays, the image or the
    // box sizes change: hovering and moving then repaint without inpainting or refitting.
    struct OverlayCache
    {
        int luma = -1;
        bool erased = false;
        QRect erasedSource;
        QImage erasedPatch;
        FittedText onScreen;
        FittedText forSaving;
        // The on-screen halo text, drawn once per box size and colours.
        QImage sprite;
        QPoint spriteOffset;
        QSize spriteBox;
        QRgb spriteOutline = 0;
        QRgb spriteFill = 0;
    };
    OverlayCache &overlayCache(int index) const;
    const QImage &erasedPatchFor(int index, const QRect &source, QImage &image) const;
    const FittedText &fittedFor(FittedText &slot, const QString &text, const QFont &font, int minPixelSize,
                                int widthLimit, int heightLimit) const;
    // One translated line in box `o`; `decorated` adds the hover, copy and resize marks.
    void paintTranslationLine(QPainter &painter, int index, const QRect &o, const QFont &font, bool decorated,
                              FittedText OverlayCache::*slot) const;
    // The text's halo: a stroke in the outline colour, then the fill without pen.
    static void drawHaloPath(QPainter &painter, const QPainterPath &path, const QColor &outline, const QColor &fill,
                             qreal strokeWidth);
    void copyOcrLine(int index);
    void copyTranslationLine(int index);
    void updateHoverCursor(const QPoint &pos);
    int overlayOffsetY() const;

    QPixmap m_pixmap;
    QRect m_highlightRect;
    QList<OcrTextLine> m_ocrLines;
    bool m_ocrOverlayVisible = false;
    QList<OcrTextLine> m_translationLines;
    bool m_translationOverlayVisible = false;
    QList<QSizeF> m_overlaySizes;
    QList<QPoint> m_overlayOffsets;
    int m_hoveredLine = -1;
    int m_copiedLine = -1;
    QTimer m_copyFeedbackTimer;
    int m_hoveredOverlay = -1;
    int m_copiedOverlay = -1;
    QTimer m_overlayCopyFeedbackTimer;
    int m_dragIndex = -1;
    QPoint m_dragStartPos;
    QPoint m_dragStartOffset;
    int m_resizeIndex = -1;
    ResizeEdge m_resizeEdge = EdgeNone;
    QSizeF m_resizeStartSize;
    QPoint m_resizeStartPos;
    QPoint m_resizeStartOffset;
    mutable QList<OverlayCache> m_overlayCache;
    // The pixmap scaled to its place in the pane, kept until the pixmap or the place changes.
    QPixmap m_scaledPixmap;
    qint64 m_scaledPixmapKey = 0;
    mutable qint64 m_overlayCachePixmap = 0;
};
