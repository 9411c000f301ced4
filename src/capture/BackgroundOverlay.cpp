/*
 * Paints one frozen screen with its dimming, frames, crosshair and magnifier, from back to front.
 * The setters only store state and never schedule a repaint: those that return a rectangle tell
 * the caller which area to update, and after the others the caller has to know it. paintLayers
 * then draws purely from the stored members, so it gives the same picture for paintEvent and for a
 * painter supplied from outside. Positions are local to the overlay, and a negative cursor x means
 * that the cursor is not on this screen.
 */
#include "capture/BackgroundOverlay.h"

#include "capture/RegionSelector.h"
#include "platform/DesktopState.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// Shared by the selection frame, the highlight frame and the magnifier frame, so that the three
// look alike.
QPen bluePen()
{
    return QPen(QColor(64, 158, 255), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

BackgroundOverlay::BackgroundOverlay(RegionSelector *selector, QWidget *parent)
    : QWidget(parent)
    , m_selector(selector)
{
    // Bypassing the window manager keeps it from moving, decorating or restacking the window,
    // which has to lie exactly over its screen.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    // The frozen image is opaque; translucency only matters where a compositor blends windows.
    setAttribute(Qt::WA_TranslucentBackground, selector ? selector->m_composited : DesktopState::hasCompositingManager());
    // Qt need not clear the window before painting, since paintLayers starts with the screen image
    // or a black fill.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Together with the NoFocus policy this keeps an appearing overlay from taking the keyboard
    // away from the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // One frozen screen: it goes with the selector when the monitors change.
    ScreenLayoutWatcher::placesItself(this);
}

BackgroundOverlay::~BackgroundOverlay() = default;

void BackgroundOverlay::setMagnifierStyle(const QFont &infoFont, const QFont &hintFont, const QString &hintText,
                                          const QString &copiedText, int panelWidth)
{
    m_infoFont = infoFont;
    m_hintFont = hintFont;
    m_hintText = hintText;
    m_copiedText = copiedText;
    m_infoPanelWidth = panelWidth;
}

// Returns no area, unlike the hover setter. An empty selection switches off the dimming, the frame
// and the corner marks together.
void BackgroundOverlay::setSelectionState(const QRect &localSelection, int maskAlpha, bool showCornerMarks)
{
    m_localSelection = localSelection;
    m_maskAlpha = maskAlpha;
    m_showCornerMarks = showCornerMarks;
}

// The cursor itself decides whether there is a crosshair; the pick offset only shifts it. A cursor
// at (100, 50) without offset gives x 88 to 112 and y 38 to 62, while the lines span 90 to 110 and
// 40 to 60. Widening the lines in paintLayers means widening this area too, or traces stay behind.
QRect BackgroundOverlay::crosshairArea() const
{
    if (!m_showCrosshair || m_localCursor.x() < 0)
        return QRect();
    // Lines of 10 px either side and the 3 px dot, with room for the pen width.
    const QPoint p = m_localCursor + m_pickOffset;
    return QRect(p.x() - 12, p.y() - 12, 25, 25);
}

QRect BackgroundOverlay::setHoverState(const QPoint &localCursor, const QPoint &pickOffset, bool showCrosshair,
                                       const QRect &localHighlight, int highlightAlpha,
                                       const QString &highlightSizeText)
{
    const bool highlightChanged = localHighlight != m_localHighlight || highlightAlpha != m_highlightAlpha
        || highlightSizeText != m_highlightSizeText;
    // Has to be taken before the members change, because crosshairArea reads them.
    const QRect before = crosshairArea();
    m_localCursor = localCursor;
    m_pickOffset = pickOffset;
    m_showCrosshair = showCrosshair;
    m_localHighlight = localHighlight;
    m_highlightAlpha = highlightAlpha;
    m_highlightSizeText = highlightSizeText;
    // The dimming covers everything outside the highlight, so a change to it can touch the entire
    // overlay.
    if (highlightChanged)
        return rect();
    const QRect after = crosshairArea();
    // An unmoved crosshair needs no repaint. A move from (100, 50) to (103, 50) returns x 88 to
    // 115, which erases the old cross and draws the new one.
    return before == after ? QRect() : before.united(after);
}

// Drops the magnifier as well and reports no area, so the caller has to repaint whatever was
// visible.
void BackgroundOverlay::clearHover()
{
    m_localCursor = QPoint(-1, -1);
    m_pickOffset = QPoint(0, 0);
    m_showCrosshair = false;
    m_localHighlight = QRect();
    m_highlightAlpha = 0;
    m_highlightSizeText.clear();
    m_magnifierPixmap = QPixmap();
}

QRect BackgroundOverlay::setMagnifier(const QPixmap &image, const QRect &rect, const QColor &color, int format,
                                      bool copied, bool offsetActive, const QString &coordinatesText)
{
    // Taken before the new values are stored. The check is needed because m_magnifierRect keeps
    // its last value after the magnifier is cleared.
    const QRect before = hasMagnifier() ? magnifierArea() : QRect();
    m_magnifierPixmap = image;
    m_magnifierRect = rect;
    m_pickedColor = color;
    m_colorFormat = format;
    m_colorCopied = copied;
    m_offsetActive = offsetActive;
    m_coordinatesText = coordinatesText;
    return before.united(magnifierArea());
}

// The height follows paintMagnifier: a gap of 5 and a panel of 60 make 65, within the 70 added
// here; the copied banner adds 2 and 20, making 87, within 95. Changes to that layout must be
// repeated here.
QRect BackgroundOverlay::magnifierArea() const
{
    // The information panel below the magnifier can be wider than the magnifier itself.
    const QRect area(m_magnifierRect.topLeft(),
                     QSize(std::max(m_magnifierRect.width(), m_infoPanelWidth),
                           m_magnifierRect.height() + (m_colorCopied ? 95 : 70)));
    return area.adjusted(-5, -5, 5, 5);
}

QRect BackgroundOverlay::clearMagnifier()
{
    if (m_magnifierPixmap.isNull())
        return QRect();
    const QRect before = magnifierArea();
    // A null pixmap is the only sign that there is no magnifier; the rectangle and the other
    // values stay.
    m_magnifierPixmap = QPixmap();
    return before;
}

// For a highlight at (100, 200) and text of 80 by 20 the label is 96 by 28 at (105, 167), ending 5
// px above the highlight. With the highlight's top at 10 it would start at -23, so it moves
// inside, to 15.
QRect BackgroundOverlay::highlightLabelRect(const QRect &highlight, const QSize &textSize, const QSize &overlaySize)
{
    QRect label(highlight.left() + 5, highlight.top() - textSize.height() - 13, textSize.width() + 16,
                textSize.height() + 8);
    if (label.top() < 0)
        label.moveTop(highlight.top() + 5);
    if (label.right() > overlaySize.width() - 1)
        label.moveRight(overlaySize.width() - 1 - 5);
    // Checked last, so a label wider than the overlay keeps its beginning visible.
    if (label.left() < 0)
        label.moveLeft(5);
    return label;
}

void BackgroundOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintLayers(painter, event->rect());
}

// The clip only limits the black fill used when there is no screen image; the other layers rely on
// the painter's own clipping.
void BackgroundOverlay::paintLayers(QPainter &painter, const QRect &clip) const
{
    const QRect area(QPoint(0, 0), size());
    if (!m_screenImage.isNull())
        painter.drawPixmap(0, 0, m_screenImage);
    else
        painter.fillRect(clip, Qt::black);

    if (!m_localSelection.isEmpty()) {
        painter.fillRect(m_localSelection, QColor(0, 0, 0, 1));
        if (m_maskAlpha > 0) {
            // A painter path fills by the odd-even rule, so the inner rectangle becomes a hole and
            // only the surroundings are dimmed.
            QPainterPath path;
            path.addRect(area);
            path.addRect(m_localSelection);
            painter.fillPath(path, QColor(0, 0, 0, m_maskAlpha));
        }
        painter.setPen(bluePen());
        painter.setBrush(Qt::NoBrush);
        // Moved out by one pixel so that the 2 px frame surrounds the selected pixels instead of
        // covering them.
        painter.drawRect(m_localSelection.adjusted(-1, -1, 1, 1));
        // At 20 px or less, the 10 px arms from two neighbouring corners would meet.
        if (m_showCornerMarks && m_localSelection.width() > 20 && m_localSelection.height() > 20) {
            painter.setPen(QPen(QColor(160, 160, 160), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            const QRect s = m_localSelection;
            const int m = 10;
            painter.drawLine(s.topLeft(), s.topLeft() + QPoint(m, 0));
            painter.drawLine(s.topLeft(), s.topLeft() + QPoint(0, m));
            painter.drawLine(s.topRight(), s.topRight() + QPoint(-m, 0));
            painter.drawLine(s.topRight(), s.topRight() + QPoint(0, m));
            painter.drawLine(s.bottomLeft(), s.bottomLeft() + QPoint(m, 0));
            painter.drawLine(s.bottomLeft(), s.bottomLeft() + QPoint(0, -m));
            painter.drawLine(s.bottomRight(), s.bottomRight() + QPoint(-m, 0));
            painter.drawLine(s.bottomRight(), s.bottomRight() + QPoint(0, -m));
        }
    }

    if (m_localHighlight.isValid() && !m_localHighlight.isEmpty()) {
        if (m_highlightAlpha > 0) {
            QPainterPath path;
            path.addRect(area);
            path.addRect(m_localHighlight);
            painter.fillPath(path, QColor(0, 0, 0, m_highlightAlpha));
        }
        painter.setPen(bluePen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_localHighlight);
        if (!m_highlightSizeText.isEmpty()) {
            // Keeps the label's font and pen from reaching the layers painted after it.
            painter.save();
            QFont font = painter.font();
            font.setPointSize(12);
            painter.setFont(font);
            const QFontMetrics fm(font);
            const QRect label = highlightLabelRect(
                m_localHighlight, QSize(fm.horizontalAdvance(m_highlightSizeText), fm.height()), area.size());
            painter.fillRect(label, QColor(0, 0, 0, 180));
            painter.setPen(Qt::white);
            painter.drawText(label, Qt::AlignCenter, m_highlightSizeText);
            painter.restore();
        }
    }

    if (m_showCrosshair && m_localCursor.x() >= 0) {
        const QPoint p = m_localCursor + m_pickOffset;
        painter.setPen(QPen(QColor(255, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(p.x() - 10, p.y(), p.x() + 10, p.y());
        painter.drawLine(p.x(), p.y() - 10, p.x(), p.y() + 10);
        painter.setPen(QPen(QColor(255, 0, 0), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPoint(p);
    }
    // Painted last, so that no other layer covers the magnifier.
    if (!m_magnifierPixmap.isNull())
        paintMagnifier(painter);
}

void BackgroundOverlay::paintMagnifier(QPainter &painter) const
{
    painter.save();
    const QRect m = m_magnifierRect;
    // Without smoothing, enlarged pixels stay sharp squares that can be told apart.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(m, Qt::white);
    painter.drawPixmap(m, m_magnifierPixmap);

    // QRect::bottom() is the last row inside, hence the + 1. A magnifier at top 100 with height
    // 120 ends at row 219, and the panel takes rows 225 to 284.
    const QRect panel(m.left(), m.bottom() + 1 + 5, m_infoPanelWidth, 60);
    painter.fillRect(panel, QColor(30, 30, 30));

    painter.setPen(bluePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m);

    const int cx = m.center().x();
    const int cy = m.center().y();
    painter.setPen(QPen(Qt::red, 1.0));
    painter.drawLine(cx - 10, cy, cx + 10, cy);
    painter.drawLine(cx, cy - 10, cx, cy + 10);
    painter.setPen(QPen(Qt::red, 3.0));
    painter.drawPoint(cx, cy);

    // Without a valid colour the panel stays empty: coordinates and hint are left out too.
    if (m_pickedColor.isValid()) {
        painter.setFont(m_infoFont);
        const QRect swatch(panel.left() + 5, panel.top() + 5, 15, 15);
        painter.fillRect(swatch, m_pickedColor);
        painter.setPen(QPen(Qt::white, 1.0));
        painter.drawRect(swatch);
        const int textX = swatch.right() + 1 + 5;
        // This form of drawText takes the baseline, not the top, as its y.
        painter.drawText(textX, panel.top() + 15, RegionSelector::colorPanelText(m_pickedColor, m_colorFormat));
        painter.drawText(textX, panel.top() + 32, m_coordinatesText);
        painter.setFont(m_hintFont);
        painter.setPen(QColor(180, 180, 180));
        painter.drawText(panel.left() + 5, panel.bottom() + 1 - 5, m_hintText);
    }

    if (m_colorCopied) {
        const QRect banner(panel.left(), panel.bottom() + 1 + 2, m_infoPanelWidth, 20);
        painter.fillRect(banner, QColor(0, 180, 0, 200));
        painter.setFont(m_infoFont);
        painter.setPen(Qt::white);
        painter.drawText(banner, Qt::AlignCenter, m_copiedText);
    }

    if (m_offsetActive) {
        painter.setPen(QPen(QColor(255, 165, 0), 3.0));
        painter.setBrush(Qt::NoBrush);
        // Inset by 2 px so that the orange frame sits inside the blue one.
        painter.drawRect(m.adjusted(2, 2, -2, -2));
    }
    painter.restore();
}
