// RegionSelector: overlay state hand-over and the selector's own painting.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "config/JsonConfigManager.h"
#include "annotation/WatermarkManager.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTransform>

#include <algorithm>
#include <atomic>

namespace {
// Hands the selection and hover state to the per-screen overlays and paints what the selector
// draws itself: handles, size label, hint, watermark and toast. A selection change goes through
// updateOverlays, which works out the region that differs from the last shown state and repaints
// just that where it can; a pointer move goes through updateHoverInfo. With a compositor the
// selector's window is transparent above the overlays, otherwise paintEvent draws their layers
// too. Overlays and frozen screens are parallel lists, so one index must mean the same monitor in
// both.
std::atomic<int> s_maskOpacity{-1};
// Counts paints that have a selection, so paintEvent logs one in 60 instead of flooding the
// output.
int s_paintDebugCounter = 0;

const QColor kBlue(64, 158, 255);
} // namespace

// A negative cached value means not read yet. The first call takes the setting, 50 by default, and
// later calls skip the configuration lookup.
int RegionSelector::maskOpacity()
{
    int value = s_maskOpacity.load();
    if (value < 0) {
        value = JsonConfigManager::instance()->value(QStringLiteral("screenshot/maskOpacity"), 50).toInt();
        s_maskOpacity.store(value);
    }
    return value;
}

// The cache is updated before the file is written, so the new opacity is in force even when the
// returned save result is false.
bool RegionSelector::setMaskOpacity(int percent)
{
    const int clamped = std::clamp(percent, 0, 100);
    s_maskOpacity.store(clamped);
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/maskOpacity"), clamped);
    return JsonConfigManager::instance()->save();
}

// The higher the opacity setting, the lighter the mask: 0 gives alpha 255, 100 gives 0, and 30
// gives (70 * 255 + 50) / 100 = 179.
int RegionSelector::maskAlphaFor(int opacityPercent)
{
    // A hand-edited opacity outside 0..100 is clamped so the alpha stays within 0..255.
    // (100 - opacity) x 2.55 rounded half away from zero, in integers so 50 gives exactly 128.
    return ((100 - std::clamp(opacityPercent, 0, 100)) * 255 + 50) / 100;
}

// The stored ratio counts only while the constraint setting is 1; otherwise 0 is returned,
// whatever ratio is still saved.
int RegionSelector::configuredAspectRatio()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    if (config->value(QStringLiteral("screenshot/selectionConstraint"), 0).toInt() != 1)
        return 0;
    return config->value(QStringLiteral("screenshot/aspectRatio"), 0).toInt();
}

void RegionSelector::updateOverlays()
{
    const int alpha = maskAlphaFor(maskOpacity());
    // A fixed-size selection follows the pointer as a preview until it is placed, and shows corner
    // marks even in the idle state.
    const bool stampPreview = m_constraint.mode == SelectionGeometry::FixedSize && !m_stampPlaced;
    const bool cornerMarks = m_state != StateIdle || stampPreview;
    // Must run before the two assignments below: it compares the shown selection and state with
    // the current ones, and afterwards they would be equal.
    const std::optional<QRegion> changed = selectionChangeRegion();
    m_shownSelection = m_selection;
    m_shownState = m_state;
    for (int i = 0; i < m_overlays.size(); ++i) {
        BackgroundOverlay *overlay = m_overlays.at(i);
        const QRect onScreen = m_frozenScreens.at(i).geometry;
        // Each overlay gets the part of the selection on its own screen, in its own coordinates,
        // so a selection across two monitors is split between them.
        overlay->setSelectionState(frameToOverlay(m_selection.intersected(onScreen), i), alpha, cornerMarks);
        if (changed) {
            const double scale = overlayScale(i);
            // The region is in frame coordinates: first move it to the screen's origin, then scale
            // it, since the overlay may use a different scale.
            const QRegion local = changed->translated(-onScreen.topLeft());
            overlay->repaint(scale == 1.0 ? local : QTransform::fromScale(scale, scale).map(local));
        } else {
            overlay->repaint();
        }
    }
    // The selector's window starts at the covered geometry's top-left, so the region is shifted by
    // that and not by a screen origin.
    if (changed)
        repaint(changed->translated(-coveredGeometry().topLeft()));
    else
        repaint();
}

// Returns the area to redraw in frame coordinates, or nothing when everything must be redrawn: on
// a state change, or when the old or new selection is empty. What is drawn around the selection
// must stay inside this area, or a drag leaves traces behind.
std::optional<QRegion> RegionSelector::selectionChangeRegion() const
{
    const QRect before = m_shownSelection;
    const QRect after = m_selection;
    if (m_state != m_shownState || before.isEmpty() || after.isEmpty())
        return std::nullopt;
    // The frame (2 px outside), the handles (3 px either side) and the corner marks (11 px
    // inside) lie in a band along the edges.
    const auto frameBand = [](const QRect &r) {
        QRegion band(r.adjusted(-4, -4, 4, 4));
        // The inner cut starts 14 px in, beyond the 11 px corner marks. A selection 28 px or less
        // in width or height has no valid inner part, so the band stays solid.
        const QRect inner = r.adjusted(14, 14, -14, -14);
        if (inner.isValid())
            band -= inner;
        return band;
    };
    // Rebuilds the anchor as paintEvent does, from the parts of the selection on real screens, and
    // takes the label box from the same function. The text is that of the given selection, because
    // the old label may be wider than the new one. One extra pixel on each side covers soft edges.
    const auto labelArea = [this](const QRect &selection) {
        QRect anchor;
        for (QScreen *screen : QGuiApplication::screens())
            anchor |= selection.intersected(frameOfScreen(screen));
        return anchor.isEmpty() ? QRect() : sizeLabelRect(anchor, sizeLabelText(selection)).adjusted(-1, -1, 1, 1);
    };
    // Where the dimming starts or stops: between the two rectangles.
    QRegion region = QRegion(before).xored(QRegion(after));
    region += frameBand(before);
    region += frameBand(after);
    region += labelArea(before);
    region += labelArea(after);
    // The watermark is laid out from the selection's corner and size, so moving one edge can shift
    // all of it, and the difference of the two rectangles is not enough.
    const WatermarkConfig watermark = WatermarkManager::instance()->config();
    if (watermark.enabled && !watermark.text.isEmpty()) {
        region += before;
        region += after;
    }
    return region;
}

void RegionSelector::updateHoverInfo()
{
    if (m_overlays.isEmpty())
        return;
    // Hover marks belong to the idle state; once a selection is in progress they are wiped instead
    // of updated.
    if (m_state != StateIdle) {
        clearOverlayHover();
        return;
    }
    const QPoint cursor = cursorInFrame();
    const int opacity = maskOpacity();
    const int alpha = opacity < 100 ? maskAlphaFor(opacity) : 0;
    for (int i = 0; i < m_overlays.size(); ++i) {
        BackgroundOverlay *overlay = m_overlays.at(i);
        const QRect r = m_frozenScreens.at(i).geometry;
        const double scale = overlayScale(i);
        // (-1, -1) tells an overlay that the pointer is on another screen.
        const QPoint local = r.contains(cursor) ? ((cursor - r.topLeft()) * scale) : QPoint(-1, -1);
        QRect highlight;
        QString sizeText;
        int highlightAlpha = 0;
        if (m_hasHighlight && !m_highlightRect.isEmpty() && m_highlightRect.intersects(r)) {
            highlight = frameToOverlay(m_highlightRect.intersected(r), i);
            // The text gives the size of the whole highlight, though the rectangle passed on is
            // cut to this screen.
            sizeText = QStringLiteral("%1 x %2").arg(m_highlightRect.width()).arg(m_highlightRect.height());
            highlightAlpha = alpha;
        }
        // Only what changed is repainted: a pointer move redraws the crosshair and the
        // magnifier, not the whole screen.
        const QRect dirty = overlay->setHoverState(local, m_pickOffset, m_hoverActive, highlight, highlightAlpha,
                                                   sizeText)
                                .united(updateOverlayMagnifier(i, cursor));
        if (dirty.isEmpty())
            continue;
        overlay->update(dirty);
        // Without a compositor the selector shows the overlays' layers itself.
        if (!m_composited)
            update(toLocal(overlayToFrame(dirty, i)));
    }
}

// Redraws the overlays completely, as the old crosshair, highlight and magnifier may lie anywhere
// on them.
void RegionSelector::clearOverlayHover()
{
    for (BackgroundOverlay *overlay : std::as_const(m_overlays)) {
        overlay->clearHover();
        overlay->repaint();
    }
    if (!m_composited)
        update();
}

// Splits a frame rectangle into one piece per screen, in window coordinates. Strips that no
// monitor shows are left out, and an empty rectangle gives an empty list.
QList<QRect> RegionSelector::localSelectionSegments(const QRect &global) const
{
    QList<QRect> segments;
    if (global.isEmpty())
        return segments;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect part = global.intersected(frameOfScreen(screen));
        if (!part.isEmpty())
            segments.append(toLocal(part));
    }
    return segments;
}

// The order of the tests decides: a state with a selection wins over a highlight, and a highlight
// wins over the hints for the purpose and the picker.
QString RegionSelector::hintText() const
{
    if (m_state == StateSelecting)
        return tr("拖拽选择区域，ESC取消");
    if (m_state == StateSelected)
        return tr("拖拽边框调整，ESC取消");
    if (m_hasHighlight)
        return tr("Tab/滚轮切换，单击/Enter确认，ESC取消");
    if (m_purpose == 1)
        return tr("拖拽选区，ESC取消");
    // C picks a colour only while the picker is on.
    if (!m_colorPickerEnabled)
        return tr("拖拽选区，Tab切换，ESC取消");
    return tr("拖拽选区，C取色，Tab切换，ESC取消");
}

// Size first, then the active constraint: "1600 x 900 16:9" for an aspect ratio, "[...]" with the
// wanted size for a fixed one. The configured ratio's name is used only when neither mode applies.
// Both the painted label and the repaint area depend on this text.
QString RegionSelector::sizeLabelText(const QRect &selection) const
{
    QString text = QStringLiteral("%1 x %2").arg(selection.width()).arg(selection.height());
    if (m_constraint.mode == SelectionGeometry::AspectRatio) {
        text += QStringLiteral(" %1:%2").arg(m_constraint.aspectWidth).arg(m_constraint.aspectHeight);
    } else if (m_constraint.mode == SelectionGeometry::FixedSize) {
        text += QStringLiteral(" [%1×%2]").arg(m_constraint.fixedSize.width()).arg(m_constraint.fixedSize.height());
    } else {
        const QString name = SelectionGeometry::aspectRatioName(configuredAspectRatio());
        if (!name.isEmpty())
            text += QLatin1Char(' ') + name;
    }
    if (m_purpose == 0 && m_annotationSelected)
        text += tr("·Tab切换");
    return text;
}

void RegionSelector::drawHandles(QPainter &painter, const QRect &s) const
{
    const QPoint c = s.center();
    const QPoint points[] = {s.topLeft(),           s.topRight(),          s.bottomLeft(),
                             s.bottomRight(),       QPoint(c.x(), s.top()), QPoint(c.x(), s.bottom()),
                             QPoint(s.left(), c.y()), QPoint(s.right(), c.y())};
    painter.save();
    painter.setBrush(kBlue);
    for (const QPoint &p : points) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The square spans 2 px either side of the point and half of the 2 px pen adds one more,
        // which gives the 3 px that selectionChangeRegion allows for.
        painter.drawRect(QRect(p.x() - 2, p.y() - 2, 4, 4));
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRect(p.x() - 1, p.y() - 1, 2, 2));
    }
    painter.restore();
}

// Shared by painting and the repaint area, so the two cannot drift apart. With the anchor's top at
// 200 and a font height of 20, the box runs from 167 for 28 px and ends 5 px above the selection.
// The font size must match the one in drawSizeLabel.
QRect RegionSelector::sizeLabelRect(const QRect &anchor, const QString &text) const
{
    QFont labelFont = font();
    labelFont.setPointSize(12);
    const QFontMetrics fm(labelFont);
    return QRect(anchor.left() + 5, anchor.top() - fm.height() - 13, fm.horizontalAdvance(text) + 16, fm.height() + 8);
}

void RegionSelector::drawSizeLabel(QPainter &painter, const QRect &u) const
{
    const QString text = sizeLabelText(m_selection);
    painter.save();
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    const QRect label = sizeLabelRect(u, text);
    painter.fillRect(label, QColor(0, 0, 0, 180));
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, text);
    painter.restore();
}

void RegionSelector::drawHint(QPainter &painter) const
{
    const QString text = hintText();
    painter.save();
    QFont font = painter.font();
    font.setPointSize(14);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const QFontMetrics fm(font);
    // Placed from the shown area's corner, so the hint stays in view when the window also covers
    // strips no monitor shows.
    const QRect box(shownArea().topLeft() + QPoint(10, 10), QSize(fm.horizontalAdvance(text) + 40, 40));
    painter.fillRect(box, QColor(0, 0, 0, 160));
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void RegionSelector::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect updateRect = event->rect();
    if (m_composited) {
        // Source mode replaces the old pixels with transparent ones; painting transparent in the
        // normal mode would change nothing and leave the previous frame standing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(updateRect, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // No compositor blends this window over the overlays: paint their layers here, on black
        // where no frozen image lies.
        QRegion uncovered(updateRect);
        for (int i = 0; i < m_overlays.size(); ++i) {
            // Screens with a null image stay in the uncovered region and get the black fill.
            if (!m_overlays.at(i)->screenImage().isNull())
                uncovered -= toLocal(m_frozenScreens.at(i).geometry);
        }
        for (const QRect &r : uncovered)
            painter.fillRect(r, Qt::black);
        // Each overlay's layers where its screen lies in this window, on its screen's scale: a
        // monitor of another ratio is drawn at its own (its device pixels one for one).
        for (int i = 0; i < m_overlays.size(); ++i) {
            const QRect local = toLocal(m_frozenScreens.at(i).geometry);
            const QRect clip = local.intersected(updateRect);
            if (clip.isEmpty())
                continue;
            const double scale = overlayScale(i);
            painter.save();
            // Clip and translation are set in window units before the scaling, so they keep their
            // meaning whatever this screen's scale is.
            painter.setClipRect(clip);
            painter.translate(local.topLeft());
            painter.setRenderHint(QPainter::Antialiasing, false);
            if (scale != 1.0)
                painter.scale(1.0 / scale, 1.0 / scale);
            // The layers expect overlay coordinates, so the clip goes from window to frame and
            // then to overlay. At scale 1.5 the painter shrinks by 1 / 1.5, which cancels the
            // enlargement.
            m_overlays.at(i)->paintLayers(painter, frameToOverlay(clip.translated(coveredGeometry().topLeft()), i));
            painter.restore();
        }
    }
    painter.setClipRect(updateRect);

    // Alpha 1 of 255 is not visible but keeps the pixels from being fully transparent, which
    // matters on platforms that let clicks fall through such pixels.
    if (m_purpose == 0 && (m_state == StateSelected || m_state == StateResizing))
        painter.fillRect(updateRect, QColor(0, 0, 0, 1));

    // In the idle state only a fixed-size stamp that is not yet placed is drawn as a selection; it
    // gets the label but no handles.
    const bool stampPreview = m_state == StateIdle && m_constraint.mode == SelectionGeometry::FixedSize
        && !m_stampPlaced && !m_selection.isEmpty();
    if (!m_selection.isEmpty() && (m_state != StateIdle || stampPreview)) {
        const QList<QRect> segments = localSelectionSegments(m_selection);
        QRect unionRect;
        for (const QRect &s : segments)
            unionRect = unionRect.united(s);
        if (s_paintDebugCounter++ % 60 == 0) {
            qDebug() << "[PaintDebug] globalSelection:" << m_selection << " localSegs:" << segments.size()
                     << " localSelection:" << unionRect << " geometry():" << geometry() << " updateRect:" << updateRect
                     << " screenRect:" << (m_currentScreen ? m_currentScreen->geometry() : QRect());
        }
        // Skips the drawing when no piece of the selection lies inside this window.
        const bool visible = std::any_of(segments.cbegin(), segments.cend(),
                                         [this](const QRect &s) { return s.isValid() && s.intersects(rect()); });
        if (visible) {
            for (const QRect &s : segments)
                painter.fillRect(s, QColor(0, 0, 0, 1));
            WatermarkManager *watermark = WatermarkManager::instance();
            const WatermarkConfig config = watermark->config();
            if (config.enabled && !config.text.isEmpty()) {
                for (const QRect &s : segments) {
                    painter.save();
                    painter.setClipRect(s);
                    // Each segment is a drawing area of its own: the watermark starts at its
                    // corner, is given its size and is clipped to it.
                    painter.translate(s.topLeft());
                    watermark->drawWatermark(&painter, s.size());
                    painter.restore();
                }
            }
            if (m_state != StateMaskOnly) {
                if (!stampPreview && (m_state == StateSelected || m_state == StateResizing)) {
                    for (const QRect &s : segments)
                        drawHandles(painter, s);
                }
                // One label for the whole selection, anchored to the union of its segments, while
                // the handles above are drawn per segment.
                drawSizeLabel(painter, unionRect);
            }
        }
    }
    if (m_state != StateMaskOnly)
        drawHint(painter);

    if (m_showModeToast && !m_modeToastText.isEmpty()) {
        painter.save();
        QFont font = painter.font();
        font.setPointSize(14);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        const int tw = QFontMetrics(font).horizontalAdvance(m_modeToastText);
        const QRect shown = shownArea();
        // Right-aligned with a 10 px margin: for a shown width of 1920 and text 100 wide the box
        // starts at 1770, is 140 wide and ends at 1910.
        const QRect box(shown.left() + shown.width() - tw - 50, shown.top() + 10, tw + 40, 40);
        painter.fillRect(box, QColor(0, 120, 0, 200));
        painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, m_modeToastText);
        painter.restore();
    }
}
