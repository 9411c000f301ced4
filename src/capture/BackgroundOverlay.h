#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class RegionSelector;

// One frozen screen under the region selector: the screen's image, the dimming around the
// selection, the selection frame, the highlighted candidate and the crosshair. Mouse
// transparent; all input goes to the selector.
class BackgroundOverlay : public QWidget
{
public:
    explicit BackgroundOverlay(RegionSelector *selector, QWidget *parent = nullptr);
    ~BackgroundOverlay() override;

    void setScreenImage(const QPixmap &image) { m_screenImage = image; }
    const QPixmap &screenImage() const { return m_screenImage; }
    void setMagnifierStyle(const QFont &infoFont, const QFont &hintFont, const QString &hintText,
                           const QString &copiedText, int panelWidth);

    // Selection part, written by the selector's overlay update.
    void setSelectionState(const QRect &localSelection, int maskAlpha, bool showCornerMarks);
    // Hover part, written by the selector's hover update. Returns the area (overlay
    // coordinates) whose look changed: the old and new crosshair, or the whole overlay when
    // the highlight or its dimming changed.
    QRect setHoverState(const QPoint &localCursor, const QPoint &pickOffset, bool showCrosshair,
                        const QRect &localHighlight, int highlightAlpha, const QString &highlightSizeText);
    void clearHover();
    // Magnifier part, written by the selector's colour picker. Both return the area the old
    // and the new magnifier cover (empty when there was none and is none).
    QRect setMagnifier(const QPixmap &image, const QRect &rect, const QColor &color, int format, bool copied,
                       bool offsetActive, const QString &coordinatesText);
    QRect clearMagnifier();
    bool hasMagnifier() const { return !m_magnifierPixmap.isNull(); }
    QRect magnifierRect() const { return m_magnifierRect; }
    QColor magnifierColor() const { return m_pickedColor; }
    QString coordinatesText() const { return m_coordinatesText; }
    bool offsetActive() const { return m_offsetActive; }
    // The area the magnifier, its panel and the copied banner cover.
    QRect magnifierArea() const;

    QRect localSelection() const { return m_localSelection; }
    int maskAlpha() const { return m_maskAlpha; }
    bool showCornerMarks() const { return m_showCornerMarks; }
    QRect localHighlight() const { return m_localHighlight; }
    int highlightAlpha() const { return m_highlightAlpha; }
    QString highlightSizeText() const { return m_highlightSizeText; }
    QPoint localCursor() const { return m_localCursor; }

    // Where the size label of a highlight goes: above the highlight's top-left, moved inside it
    // at the top edge, and kept 5 px inside the overlay's right and left edges.
    static QRect highlightLabelRect(const QRect &highlight, const QSize &textSize, const QSize &overlaySize);

    // Paints every layer into `painter`, whose origin is the overlay's top-left. The selector
    // uses it too when no compositor blends it over the overlays.
    void paintLayers(QPainter &painter, const QRect &clip) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintMagnifier(QPainter &painter) const;
    QRect crosshairArea() const;

    QPixmap m_screenImage;
    QRect m_localSelection;
    int m_maskAlpha = 0;
    bool m_showCornerMarks = false;
    QPoint m_localCursor{-1, -1};
    QPoint m_pickOffset;
    bool m_showCrosshair = false;
    QRect m_localHighlight;
    int m_highlightAlpha = 0;
    QString m_highlightSizeText;
    QFont m_infoFont;
    QFont m_hintFont;
    QString m_hintText;
    QString m_copiedText;
    int m_infoPanelWidth = 0;
    QPixmap m_magnifierPixmap;
    QRect m_magnifierRect;
    QColor m_pickedColor;
    int m_colorFormat = 1;
    bool m_colorCopied = false;
    bool m_offsetActive = false;
    QString m_coordinatesText;
    QPointer<RegionSelector> m_selector;
};
