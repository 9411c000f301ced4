/*
 * Places the bar next to the selection until the user drags it; after that updatePosition only
 * records the rectangles. A drop close to an automatic place hands control back to the automatic
 * placement.
 */
#include "editor/ScreenshotToolbar.h"

#include "annotation/StylePopover.h"
#include "ui/theme/ThemeManager.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

// Automatic placement beside the selection, dragging by the background, and painting.

void ScreenshotToolbar::updatePosition(const QRect &selection, const QRect &screenBounds)
{
    // Stored even for a dragged bar, since mouseReleaseEvent measures the drop against them.
    m_selectionRect = selection;
    m_screenRect = screenBounds;
    if (m_manuallyPositioned)
        return;

    const QSize hint = sizeHint();
    const int w = hint.width();
    const int h = hint.height();

    int y = 0;
    bool above = false;
    // Below is preferred, with a gap of 4. With h 40 and a screen bottom of 1079, a selection
    // ending at 500 gives y 504; one spanning 300 to 1060 would need 1104, so the bar goes above,
    // at 256.
    if (selection.bottom() + 4 + h <= screenBounds.bottom()) {
        y = selection.bottom() + 4;
    } else {
        y = selection.top() - 4 - h;
        above = true;
        if (y < screenBounds.top()) {
            // No room above either: over the lower part of the selection.
            y = screenBounds.bottom() - 8 - h;
            above = false;
        }
    }
    m_placement = above ? 1 : 0;

    int x = selection.right() - w;
    // A selection ending at x 300 with a bar 500 wide gives -200, so the bar starts at the
    // screen's left edge and placement 0 becomes 2, or 1 becomes 3.
    if (x < screenBounds.left()) {
        x = screenBounds.left();
        m_placement = m_placement == 1 ? 3 : 2;
    }
    if (x + w > screenBounds.right())
        x = screenBounds.right() - w;

    move(x, y);

    // An open popover is shown again so that it follows its button to the new place.
    if (m_stylePopover && m_stylePopover->isVisible() && m_toolGroup->checkedButton())
        showStylePopover(qobject_cast<QPushButton *>(m_toolGroup->checkedButton()));
}

void ScreenshotToolbar::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on the bare background starts a drag.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Keeps the grabbed point under the cursor: pressed 30 right of the frame's corner, the bar
    // stays 30 left of the cursor.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void ScreenshotToolbar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void ScreenshotToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_manuallyPositioned = true;

    // Dropped near its automatic place below or above the selection: snap back to automatic.
    const QRect g = frameGeometry();
    const QRect &s = m_selectionRect;
    // These repeat the formulas of updatePosition and must change with them. For a selection
    // ending at x 900 and a width of 500, a left edge from 381 to 419 counts as near.
    const bool nearX = qAbs(g.left() - (s.right() - g.width())) < 20;
    const bool nearBelow = qAbs(g.top() - (s.bottom() + 4)) < 20;
    const bool nearAbove = qAbs(g.top() - (s.top() - 4 - g.height())) < 20;
    if (nearX && (nearBelow || nearAbove)) {
        // Must be cleared first, or updatePosition returns without moving the bar. It chooses the
        // side afresh, so a drop above may land below.
        m_manuallyPositioned = false;
        updatePosition(m_selectionRect, m_screenRect);
    }
    event->accept();
}

void ScreenshotToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool dark = ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
    painter.setBrush(dark ? QColor(45, 45, 45) : QColor(255, 255, 255));
    painter.drawRoundedRect(rect(), 6, 6, Qt::AbsoluteSize);
}

void ScreenshotToolbar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    raise();
}
