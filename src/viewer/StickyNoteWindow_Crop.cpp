/*
 * Lets the user mark part of the shown pixmap and keep it, and builds the right-click menu. The
 * selection, m_cropRect, is held as fractions of the image, so it does not depend on zoom;
 * cropFrame() and cropOffset() turn it into screen pixels, cropPixelRect() into image pixels.
 * Entering crop mode sets the selection, dragCropHandle() changes it and drawCropOverlay() paints
 * it. It ends in applyCrop(), which emits the part and closes the window, in confirmCropInPlace(),
 * which swaps the pixmap and records an undo entry, or in cancelCrop(). With m_showBorder set,
 * entering removes the graphics effect, and the paths that keep the window open bring it back.
 */
#include "viewer/StickyNoteWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Crop mode (in place with undo, or into a new pinned image) and the context menu.

namespace {

// Rounds halves away from zero, so 2.5 gives 3. A plain int cast would cut the fraction off and
// pull frames towards the top left.
int nearest(double v)
{
    return int(std::lround(v));
}

} // namespace

// The menu is rebuilt for each opening because its entries depend on m_cropMode. exec() returns
// once the menu is closed, and the window is then repainted.
void StickyNoteWindow::contextMenuEvent(QContextMenuEvent *event)
{
    fillContextMenu();
    m_contextMenu->exec(event->globalPos());
    update();
}

void StickyNoteWindow::fillContextMenu()
{
    // Submenus of the previous opening are children of the menu; drop them with their entries.
    qDeleteAll(m_contextMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    // clear() deletes the actions the menu owns but not the submenu objects, so without the step
    // above each normal opening would leave two more QMenu children behind.
    m_contextMenu->clear();

    // While cropping, the menu holds just these two entries, so rotate and mirror cannot be picked
    // from it with a selection pending. Confirming here runs applyCrop(), not
    // confirmCropInPlace().
    if (m_cropMode) {
        QAction *confirm = m_contextMenu->addAction(tr("✅ 确认裁剪"));
        confirm->setShortcut(QKeySequence(Qt::Key_Return));
        connect(confirm, &QAction::triggered, this, [this] { applyCrop(); });
        QAction *cancel = m_contextMenu->addAction(tr("❌ 取消裁剪"));
        cancel->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(cancel, &QAction::triggered, this, [this] { cancelCrop(); });
        return;
    }

    connect(m_contextMenu->addAction(tr("✏️ 编辑")), &QAction::triggered, this, &StickyNoteWindow::onEdit);
    m_contextMenu->addSeparator();
    QAction *save = m_contextMenu->addAction(tr("💾 保存"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &StickyNoteWindow::saveRequested);
    QAction *copy = m_contextMenu->addAction(tr("📋 复制"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &StickyNoteWindow::copyRequested);
    connect(m_contextMenu->addAction(tr("✂️ 裁剪")), &QAction::triggered, this, [this] { enterCropMode(); });
    m_contextMenu->addSeparator();

    // addMenu() does not take ownership. The parent given here makes the submenu a direct child,
    // which is how the next filling finds and deletes it.
    QMenu *rotateMenu = new QMenu(tr("🔄 旋转"), m_contextMenu);
    connect(rotateMenu->addAction(tr("↩️ 向左旋转 90°")), &QAction::triggered, this, [this] { rotate(-90); });
    connect(rotateMenu->addAction(tr("↪️ 向右旋转 90°")), &QAction::triggered, this, [this] { rotate(90); });
    m_contextMenu->addMenu(rotateMenu);
    connect(m_contextMenu->addAction(tr("🪞 镜像")), &QAction::triggered, this, &StickyNoteWindow::mirror);

    QMenu *opacityMenu = new QMenu(tr("👁 透明度"), m_contextMenu);
    connect(opacityMenu->addAction(tr("100% (不透明)")), &QAction::triggered, this, [this] { setOpacityLevel(1.0); });
    const struct
    {
        const char *text;
        double value;
    } levels[] = {{"75%", 0.75}, {"50%", 0.5}, {"25%", 0.25}};
    for (const auto &level : levels) {
        // The lambda runs after this function has returned, when the levels array is gone, so it
        // captures its own copy of the number.
        const double value = level.value;
        connect(opacityMenu->addAction(QLatin1String(level.text)), &QAction::triggered, this,
                [this, value] { setOpacityLevel(value); });
    }
    opacityMenu->addSeparator();
    opacityMenu->addAction(tr("💡 提示: Ctrl+滚轮 微调"))->setEnabled(false);
    m_contextMenu->addMenu(opacityMenu);

    m_contextMenu->addSeparator();
    connect(m_contextMenu->addAction(tr("❌ 关闭")), &QAction::triggered, this, &StickyNoteWindow::onCloseClicked);
}

// Selection in widget coordinates, where the image starts at kMargin. For an image shown at 400 x
// 200 and the selection (0.05, 0.05, 0.9, 0.9) this is 360 x 180 at (20 + kMargin, 10 + kMargin).
QRect StickyNoteWindow::cropFrame() const
{
    const QSize d = displaySize();
    return QRect(nearest(m_cropRect.x() * d.width()) + kMargin, nearest(m_cropRect.y() * d.height()) + kMargin,
                 nearest(m_cropRect.width() * d.width()), nearest(m_cropRect.height() * d.height()));
}

// Distance from the image's corner to the selection's corner on screen. kMargin is left out
// because the result shifts the window itself, whose margin moves along with it.
QPoint StickyNoteWindow::cropOffset() const
{
    const QSize d = displaySize();
    return QPoint(nearest(m_cropRect.x() * d.width()), nearest(m_cropRect.y() * d.height()));
}

// Selection in the pixmap's own pixels, kept inside the pixmap and at least 1 x 1. Rounding can
// overshoot: with 101 pixels and a selection from 0.5 of width 0.5, start and width both round to
// 51, and the width is cut to the 50 that remain. The inner max() keeps the upper bound of clamp()
// from falling below 0 for an empty pixmap.
QRect StickyNoteWindow::cropPixelRect() const
{
    const int pw = m_pixmap.width();
    const int ph = m_pixmap.height();
    const int x = std::clamp(nearest(m_cropRect.x() * pw), 0, std::max(0, pw - 1));
    const int y = std::clamp(nearest(m_cropRect.y() * ph), 0, std::max(0, ph - 1));
    const int w = std::max(1, std::min(pw - x, nearest(m_cropRect.width() * pw)));
    const int h = std::max(1, std::min(ph - y, nearest(m_cropRect.height() * ph)));
    return QRect(x, y, w, h);
}

// Indexes 0 to 3 are the corners, 4 to 7 the middles of the top, bottom, left and right edges.
// dragCropHandle() relies on the same numbering, so change both together.
QPoint StickyNoteWindow::handlePoint(const QRect &f, int index)
{
    const QPoint c = f.center();
    switch (index) {
    case 0: return f.topLeft();
    case 1: return f.topRight();
    case 2: return f.bottomLeft();
    case 3: return f.bottomRight();
    case 4: return QPoint(c.x(), f.top());
    case 5: return QPoint(c.x(), f.bottom());
    case 6: return QPoint(f.left(), c.y());
    default: return QPoint(f.right(), c.y());
    }
}

// Tests the same squares that drawCropOverlay() fills with circles. Where squares overlap on a
// small frame the lower index wins, so a corner beats an edge. -1 means no handle.
int StickyNoteWindow::cropHandleAt(const QPoint &p) const
{
    const QRect frame = cropFrame();
    const int half = m_handleSize / 2;
    for (int i = 0; i < 8; ++i) {
        const QPoint h = handlePoint(frame, i);
        if (QRect(h.x() - half, h.y() - half, m_handleSize, m_handleSize).contains(p))
            return i;
    }
    return -1;
}

void StickyNoteWindow::enterCropMode()
{
    m_cropMode = true;
    // Starts 5% in from each side, so every edge can be dragged outwards as well as inwards.
    m_cropRect = QRectF(0.05, 0.05, 0.9, 0.9);
    m_activeHandle = -1;
    if (m_showBorder)
        setGraphicsEffect(nullptr);
    update();
}

// Starts cropping with a drag already under way: the whole image is selected, and the handle and
// press position are stored so that the next dragCropHandle() measures from this press.
void StickyNoteWindow::enterCropModeFromBorder(int handle, const QPoint &pressPos)
{
    m_cropMode = true;
    m_cropRect = QRectF(0, 0, 1, 1);
    m_activeHandle = handle;
    m_handleDragStart = pressPos;
    m_cropRectAtPress = m_cropRect;
    if (m_showBorder) {
        // Removing the effect inside the press would disturb the press itself.
        QTimer::singleShot(0, this, [this] {
            // Crop mode may have ended before this queued call runs; the effect must then stay.
            // Passing this as context drops the call if the window is destroyed first.
            if (m_cropMode) {
                setGraphicsEffect(nullptr);
                update();
            }
        });
    }
    update();
}

// Works from the total movement since the press and the rectangle at that moment, so rounding does
// not add up over many moves. With the image 400 pixels wide, dragging handle 0 right by 40 gives
// dx = 0.1 and moves the left edge from 0.05 to 0.15.
void StickyNoteWindow::dragCropHandle(const QPoint &p)
{
    // The lower bound of 1 prevents a division by zero for an empty or tiny image.
    const double dx = (p.x() - m_handleDragStart.x()) / double(std::max(1, nearest(m_logicalSize.width() * double(m_scale))));
    const double dy = (p.y() - m_handleDragStart.y()) / double(std::max(1, nearest(m_logicalSize.height() * double(m_scale))));
    const QRectF r0 = m_cropRectAtPress;
    double left = r0.left(), top = r0.top(), right = r0.x() + r0.width(), bottom = r0.y() + r0.height();
    switch (m_activeHandle) {
    case 0: left += dx; top += dy; break;
    case 1: right += dx; top += dy; break;
    case 2: left += dx; bottom += dy; break;
    case 3: right += dx; bottom += dy; break;
    case 4: top += dy; break;
    case 5: bottom += dy; break;
    case 6: left += dx; break;
    case 7: right += dx; break;
    default: return;
    }
    // An edge dragged past its opposite gives a negative width; normalized() swaps them, so left
    // 0.7 and right 0.5 become 0.5 to 0.7.
    const QRectF next = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    // A move that would leave the image or shrink a side below 5% is dropped as a whole, and the
    // last accepted rectangle stays.
    if (next.width() >= 0.05 && next.height() >= 0.05 && next.left() >= 0 && next.x() + next.width() <= 1
        && next.top() >= 0 && next.y() + next.height() <= 1) {
        m_cropRect = next;
        update();
    }
}

void StickyNoteWindow::drawCropOverlay(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize d = displaySize();
    const QRect ir(kMargin, kMargin, d.width(), d.height());
    const QRect cr = cropFrame();

    const QColor dim(0, 0, 0, 120);
    // The top and bottom strips span the full width, the side strips just the height of the frame.
    // Full-height side strips would dim the corners twice, since the colour is translucent.
    if (ir.top() < cr.top())
        painter.fillRect(QRect(ir.left(), ir.top(), ir.width(), cr.top() - ir.top()), dim);
    if (cr.bottom() < ir.bottom())
        painter.fillRect(QRect(ir.left(), cr.bottom(), ir.width(), ir.bottom() - cr.bottom()), dim);
    if (ir.left() < cr.left())
        painter.fillRect(QRect(ir.left(), cr.top(), cr.left() - ir.left(), cr.height()), dim);
    if (cr.right() < ir.right())
        painter.fillRect(QRect(cr.right(), cr.top(), ir.right() - cr.right(), cr.height()), dim);

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cr);

    painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
    for (int i = 1; i <= 2; ++i) {
        // Multiplying before dividing keeps the thirds accurate: for width 101 the second line is
        // at 202 / 3 = 67, not 2 * 33 = 66.
        const int x = cr.x() + i * cr.width() / 3;
        painter.drawLine(x, cr.y(), x, cr.y() + cr.height());
        const int y = cr.y() + i * cr.height() / 3;
        painter.drawLine(cr.x(), y, cr.x() + cr.width(), y);
    }

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
    painter.setBrush(QColor(0, 150, 255));
    const int half = m_handleSize / 2;
    for (int i = 0; i < 8; ++i) {
        const QPoint h = handlePoint(cr, i);
        painter.drawEllipse(QRect(h.x() - half, h.y() - half, m_handleSize, m_handleSize));
    }

    // The label gives the size in image pixels, which is what a crop would yield, not the size on
    // screen.
    const QRect pixels = cropPixelRect();
    const QString label = QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height());
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int t = metrics.horizontalAdvance(label);
    const int f = metrics.height();
    int y = cr.bottom() + 4;
    // The label needs f + 10 pixels below the frame: a gap of 4 and a box of f + 6. If the image
    // ends sooner, the box goes inside the frame, 2 pixels above its bottom edge.
    if (ir.bottom() < cr.bottom() + f + 10)
        y = cr.bottom() - (f + 8);
    const QRect box(cr.left(), y, t + 12, f + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 180));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

void StickyNoteWindow::confirmCropInPlace()
{
    // A selection of practically the whole image counts as a cancel, so it leaves no undo entry
    // that would restore the same picture.
    if (m_cropRect.x() < 0.001 && m_cropRect.y() < 0.001 && m_cropRect.width() > 0.999 && m_cropRect.height() > 0.999) {
        cancelCrop();
        return;
    }
    // Must come before the pixmap, logical size and geometry change below. Beyond kMaxCropUndo the
    // oldest entry goes, which bounds the pixmaps held.
    m_cropUndo.append(CropUndoEntry{m_pixmap, m_logicalSize, geometry()});
    if (m_cropUndo.size() > kMaxCropUndo)
        m_cropUndo.removeFirst();

    // Taken while m_cropRect still holds the selection; it is reset further down.
    const QPoint offset = cropOffset();
    qreal r = m_pixmap.devicePixelRatio();
    if (r <= 0)
        r = 1;
    const QRect pixels = cropPixelRect();
    m_pixmap = m_pixmap.copy(pixels);
    m_pixmap.setDevicePixelRatio(r);
    // Logical size is pixels divided by the device pixel ratio: 300 x 200 pixels at 1.5 give 200 x
    // 133.
    m_logicalSize = QSize(nearest(pixels.width() / r), nearest(pixels.height() / r));

    m_cropMode = false;
    m_activeHandle = -1;
    m_cropRect = QRectF(0, 0, 1, 1);

    // The scale stays, so the kept part stays where it was on screen.
    setGeometry(QRect(geometry().topLeft() + offset, expectedSize()));
    if (m_showBorder)
        reinstallGlowAndReshow();
    update();
}

// Leaves this window's pixmap and undo list untouched and passes a copy on, placed where the part
// was on screen. The signal goes out before close().
void StickyNoteWindow::applyCrop()
{
    if (!m_cropMode)
        return;
    const QPixmap cropped = m_pixmap.copy(cropPixelRect());
    const QPoint position = pos() + cropOffset();
    emit cropCompleted(cropped, position, m_showBorder);
    close();
}

// m_cropRect may keep its last value, since both ways into crop mode set it again. repaint()
// paints at once, so the overlay is gone before the glow is installed.
void StickyNoteWindow::cancelCrop()
{
    m_cropMode = false;
    m_activeHandle = -1;
    update();
    repaint();
    if (m_showBorder)
        installGlow();
    // A size change a moment later makes the window system redraw the whole translucent window.
    QTimer::singleShot(50, this, [this] {
        resize(width() + 1, height());
        resize(width() - 1, height());
        update();
        repaint();
    });
}

// Restores the latest entry first. With nothing to undo it returns early, and a crop in progress
// goes on; otherwise the pending selection is dropped.
void StickyNoteWindow::undoCrop()
{
    if (m_cropUndo.isEmpty())
        return;
    if (m_cropMode) {
        m_cropMode = false;
        m_activeHandle = -1;
        m_cropRect = QRectF(0, 0, 1, 1);
    }
    const CropUndoEntry entry = m_cropUndo.takeLast();
    m_pixmap = entry.pixmap;
    m_logicalSize = entry.logicalSize;
    // Just the saved position is used; the size comes from expectedSize() for the restored image.
    // A window moved since the crop goes back to where it was before it.
    setGeometry(QRect(entry.geometry.topLeft(), expectedSize()));
    if (m_showBorder)
        reinstallGlowAndReshow();
    update();
}
