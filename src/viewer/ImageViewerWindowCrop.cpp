// Crop mode of the viewer: the rectangle and its handles, ratio and size presets, the shapes,
// applying the crop; and the rotations.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// Works as a toggle: an unchecked button means the mode is being left, so control passes to
// onCancelCrop. Entering starts without a rectangle, whatever an earlier session left behind.
void ImageViewerWindow::onCropClicked()
{
    if (!m_cropButton->isChecked()) {
        onCancelCrop();
        return;
    }
    m_editMode = Crop;
    m_toolbar->hide();
    m_cropToolbar->show();
    m_cropToolbar->raise();
    // True only while a new rectangle is being dragged out: cropPress sets it and cropRelease
    // clears it. It doesn't tell whether a rectangle exists.
    m_hasCropRect = false;
    // Null points stand for "no rectangle" in cropHandleAt and onAspectRatioChanged.
    m_cropStart = QPointF();
    m_cropEnd = QPointF();
    m_rectifyButton->setChecked(false);
    m_adjustButton->setChecked(false);
    uncheckToolButtons();
    m_stylePopover->hide();
    updateCursor();
    update();
}

// The crop points keep their values here; onCropClicked clears them on the next entry.
void ImageViewerWindow::onCancelCrop()
{
    m_editMode = None;
    m_cropButton->setChecked(false);
    m_toolbar->show();
    m_cropToolbar->hide();
    m_hasCropRect = false;
    updateCursor();
    update();
}

void ImageViewerWindow::onToggleCropShape()
{
    m_isEllipseCrop = !m_isEllipseCrop;
    m_cropShapeButton->setText(m_isEllipseCrop ? tr("椭圆") : tr("矩形"));
    update();
}

// The row data is width divided by height: positive fixes the ratio, zero leaves it free, negative
// marks a heading. A positive ratio also reshapes the rectangle already drawn.
void ImageViewerWindow::onAspectRatioChanged(int index)
{
    if (index < 0)
        return;
    const double ratio = m_aspectRatioCombo->itemData(index).toDouble();
    if (ratio < 0) {
        // A heading row: the nearest real row above it takes effect instead.
        int row = index - 1;
        while (row > 0 && m_aspectRatioCombo->itemData(row).toDouble() < 0)
            --row;
        m_aspectRatioCombo->setCurrentIndex(std::max(row, 0));
        return;
    }
    m_aspectRatio = ratio;
    if (ratio <= 0)
        return;
    // A ratio and a fixed size exclude each other, so choosing one resets the other together with
    // its combo box.
    m_fixedSize = QSize(0, 0);
    {
        // Without the blocker, resetting the combo would emit its change signal and could run
        // onFixedSizeChanged in the middle of this method.
        const QSignalBlocker blocker(m_fixedSizeCombo);
        m_fixedSizeCombo->setCurrentIndex(0);
    }
    if (m_cropStart.isNull() || m_cropEnd.isNull() || m_currentPixmap.isNull())
        return;
    const QRectF rect = QRectF(m_cropStart, m_cropEnd).normalized();
    // Shortens whichever side is too long for the ratio. With ratio 1, 400 x 200 becomes 200 x
    // 200; with ratio 4 it becomes 400 x 100. A zero height skips the division and is derived from
    // the width.
    auto fitRatio = [ratio](double &w, double &h) {
        if (h > 0 && ratio < w / h)
            w = h * ratio;
        else
            h = w / ratio;
    };
    double w = rect.width();
    double h = rect.height();
    fitRatio(w, h);
    // Clamping one side can break the ratio, hence the second fit. With ratio 1 in a 300 x 100
    // image, a 400 x 200 box goes to 200 x 200, is clamped to 200 x 100 and ends as 100 x 100.
    w = std::min(w, double(m_currentPixmap.width()));
    h = std::min(h, double(m_currentPixmap.height()));
    fitRatio(w, h);
    // The centre is kept. Since neither side now exceeds the image, moving one edge back inside
    // can't push the opposite edge out.
    QRectF fitted(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
    // Moved, not shrunk, back inside the image.
    if (fitted.left() < 0)
        fitted.moveLeft(0);
    if (fitted.top() < 0)
        fitted.moveTop(0);
    if (fitted.right() > m_currentPixmap.width())
        fitted.moveRight(m_currentPixmap.width());
    if (fitted.bottom() > m_currentPixmap.height())
        fitted.moveBottom(m_currentPixmap.height());
    m_cropStart = fitted.topLeft();
    m_cropEnd = fitted.bottomRight();
    update();
}

// A positive size replaces the rectangle with a centred box. A size of zero only lifts the
// restriction, and a negative width marks a heading row, handled as in onAspectRatioChanged.
void ImageViewerWindow::onFixedSizeChanged(int index)
{
    if (index < 0)
        return;
    const QSize size = m_fixedSizeCombo->itemData(index).toSize();
    if (size.width() < 0) {
        int row = index - 1;
        while (row > 0 && m_fixedSizeCombo->itemData(row).toSize().width() < 0)
            --row;
        m_fixedSizeCombo->setCurrentIndex(std::max(row, 0));
        return;
    }
    m_fixedSize = size;
    if (size.width() <= 0 || size.height() <= 0)
        return;
    m_aspectRatio = 0.0;
    {
        const QSignalBlocker blocker(m_aspectRatioCombo);
        m_aspectRatioCombo->setCurrentIndex(0);
    }
    // Outside crop mode the choice is only stored; there is no box to place.
    if (m_editMode != Crop || m_currentPixmap.isNull())
        return;
    const double imageW = m_currentPixmap.width();
    const double imageH = m_currentPixmap.height();
    double a = size.width();
    double b = size.height();
    if (imageW < a || imageH < b) {
        // The box shrinks to fit the image; the result is still enlarged to the full size.
        const double k = std::min(imageW / a, imageH / b);
        // Sides are cut to whole pixels, and the tiny addend keeps a product just below an integer
        // from losing a pixel. For 1920 x 1080 in a 1000 x 600 image, k is about 0.5208 and the
        // box becomes 1000 x 562.
        a = int(k * a + 1e-9);
        b = int(k * b + 1e-9);
    }
    m_cropStart = QPointF(imageW / 2 - a / 2, imageH / 2 - b / 2);
    m_cropEnd = QPointF(imageW / 2 + a / 2, imageH / 2 + b / 2);
    m_hasCropRect = false;
    update();
}

// Replaces the pixmap with the cropped part, moves the annotations by the same mapping and leaves
// crop mode. Equal start and end points count as nothing drawn.
void ImageViewerWindow::onApplyCrop()
{
    if (m_cropStart == m_cropEnd) {
        QMessageBox::warning(this, tr("提示"), tr("请先绘制裁剪区域"));
        return;
    }
    // Has to come before the pixmap and the annotations change, so that the step is taken from the
    // old state.
    recordImageUndoStep(true);
    const QRectF rect = QRectF(m_cropStart, m_cropEnd).normalized();
    QPixmap result;
    QPoint shift;
    if (!m_isEllipseCrop) {
        const QRect area = rect.toRect();
        result = m_currentPixmap.copy(area);
        shift = area.topLeft();
    } else {
        const QSize size = rect.size().toSize();
        // The corners outside the ellipse stay transparent, which needs an alpha channel. The fill
        // is required because a new QImage holds uninitialised pixels.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const QRect source(int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height()));
        {
            // The inner scope ends the painter before the image is converted to a pixmap.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath clip;
            clip.addEllipse(QRectF(0, 0, size.width(), size.height()));
            painter.setClipPath(clip);
            painter.drawPixmap(QPoint(0, 0), m_currentPixmap, source);
        }
        result = QPixmap::fromImage(image);
        shift = source.topLeft();
    }
    // The annotations follow their content into the cropped image.
    QTransform transform = QTransform::fromTranslate(-shift.x(), -shift.y());
    if (m_fixedSize.width() > 0 && !result.isNull()) {
        // The shift applies first, then the scale. After a crop at (100, 50) enlarged twofold, an
        // annotation point at (130, 70) goes to (30, 20) and then (60, 40). Each axis has its own
        // factor because rounding can make them differ: 1000 x 562 to 1920 x 1080 needs 1.92 and
        // about 1.922.
        transform *= QTransform::fromScale(double(m_fixedSize.width()) / result.width(),
                                           double(m_fixedSize.height()) / result.height());
        result = result.scaled(m_fixedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_currentPixmap = result;
    transformItems(transform);
    m_editMode = None;
    m_cropButton->setChecked(false);
    m_toolbar->show();
    m_cropToolbar->hide();
    m_hasCropRect = false;
    fitToWindow();
}

void ImageViewerWindow::rotateImage(int degrees)
{
    if (m_currentPixmap.isNull())
        return;
    recordImageUndoStep(true);
    QTransform rotation;
    rotation.rotate(degrees);
    // transformed() shifts the turned image back to the origin, and trueMatrix includes that
    // shift, so annotations stay on their content. Turning a 400 x 300 image by 90 degrees takes
    // (0, 0) to (300, 0). It needs the old dimensions, so it must run before the pixmap is
    // replaced.
    const QTransform exact = QPixmap::trueMatrix(rotation, m_currentPixmap.width(), m_currentPixmap.height());
    m_currentPixmap = m_currentPixmap.transformed(rotation, Qt::SmoothTransformation);
    transformItems(exact);
}

void ImageViewerWindow::onRotateClicked()
{
    rotateImage(-90);
    fitToWindow();
}

void ImageViewerWindow::onRotateLeft()
{
    rotateImage(-90);
    // The crop points are in coordinates of the unrotated image and would mark a different area
    // after the turn.
    m_cropStart = QPointF();
    m_cropEnd = QPointF();
    m_hasCropRect = false;
    fitToWindow();
}

void ImageViewerWindow::onRotateRight()
{
    rotateImage(90);
    m_cropStart = QPointF();
    m_cropEnd = QPointF();
    m_hasCropRect = false;
    fitToWindow();
}

// --- Mouse in crop mode --------------------------------------------------------------------------

// The eight handle points in code order: the corners top-left, top-right, bottom-left and
// bottom-right, then the middles of the top, bottom, left and right edges.
QList<QPointF> ImageViewerWindow::cropHandlePoints(const QRectF &r) const
{
    const QPointF c = r.center();
    // This order is a contract: cropHandleAt returns the index plus one, and the cursor table, the
    // switches in cropMove and the highlight in paintCropOverlay rely on those codes.
    return {r.topLeft(),          r.topRight(),          r.bottomLeft(),        r.bottomRight(),
            QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()), QPointF(r.left(), c.y()), QPointF(r.right(), c.y())};
}

// Returns 1 to 8 for a handle, 9 for the inside of the rectangle and 0 for anywhere else or no
// rectangle. Testing in widget coordinates keeps the grab areas the same size at every zoom.
int ImageViewerWindow::cropHandleAt(const QPoint &pos) const
{
    if (m_cropStart.isNull() || m_cropEnd.isNull())
        return 0;
    const QRectF r = QRectF(imageToWidget(m_cropStart), imageToWidget(m_cropEnd)).normalized();
    const int side = m_cropHandleSize;
    const int half = side / 2;
    const QList<QPointF> points = cropHandlePoints(r);
    for (int i = 0; i < points.size(); ++i) {
        // The first match wins, so on a small rectangle with overlapping handles a corner beats an
        // edge, and a handle beats the inside.
        if (QRectF(points[i].x() - half, points[i].y() - half, side, side).contains(pos))
            return i + 1;
    }
    return r.contains(pos) ? 9 : 0;
}

void ImageViewerWindow::updateCropHover(const QPoint &pos)
{
    // Indexed by the code from cropHandleAt, so it needs exactly one entry for each value from 0
    // to 9.
    static const Qt::CursorShape cursors[] = {Qt::CrossCursor,   Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeVerCursor, Qt::SizeHorCursor,   Qt::SizeHorCursor,
                                              Qt::SizeAllCursor};
    m_hoverCropHandle = cropHandleAt(pos);
    setCursor(cursors[m_hoverCropHandle]);
    update();
}

// Either grabs the existing rectangle, by a handle or its inside, or starts a new one of zero size
// at the pointer.
void ImageViewerWindow::cropPress(const QPoint &pos)
{
    const int handle = cropHandleAt(pos);
    if (handle) {
        m_cropHandle = handle;
        m_cropDragStart = pos;
        // Normalized so that the handle codes match its real corners even if it was drawn from
        // bottom right to top left.
        m_cropRectAtPress = QRectF(m_cropStart, m_cropEnd).normalized();
        return;
    }
    m_hasCropRect = true;
    m_cropStart = widgetToImage(pos);
    m_cropEnd = m_cropStart;
    update();
}

// Serves three states: dragging a handle or the whole rectangle, drawing a new one, and plain
// hovering.
void ImageViewerWindow::cropMove(const QPoint &pos)
{
    const bool fixed = m_fixedSize.width() > 0 && m_fixedSize.height() > 0;
    if (m_cropHandle) {
        // With a fixed size the rectangle can be moved but not resized.
        if (fixed && m_cropHandle != 9)
            return;
        // Measured from the press, not from the previous move, so rounding doesn't build up and a
        // refused step loses nothing. Dividing by the scale gives image pixels: 50 widget pixels
        // at scale 2 are 25.
        const QPointF d = QPointF(pos - m_cropDragStart) / m_scale;
        QRectF c = m_cropRectAtPress;
        switch (m_cropHandle) {
        case 1: c.setTopLeft(c.topLeft() + d); break;
        case 2: c.setTopRight(c.topRight() + d); break;
        case 3: c.setBottomLeft(c.bottomLeft() + d); break;
        case 4: c.setBottomRight(c.bottomRight() + d); break;
        case 5: c.setTop(c.top() + d.y()); break;
        case 6: c.setBottom(c.bottom() + d.y()); break;
        case 7: c.setLeft(c.left() + d.x()); break;
        case 8: c.setRight(c.right() + d.x()); break;
        default: c.translate(d); break;
        }
        const double r = m_aspectRatio;
        if (!fixed && r > 0 && m_cropHandle != 9) {
            // Dragging past the opposite side makes width or height negative; the ratio arithmetic
            // needs them positive.
            c = c.normalized();
            const double w = c.width();
            const double h = c.height();
            switch (m_cropHandle) {
            case 1: case 2: case 3: case 4:
                // The longer side is cut and the corner opposite the handle stays put. With ratio
                // 1 and handle 4, 300 x 200 becomes 200 x 200 by pulling in the right edge.
                if (h > 0 && r < w / h) {
                    if (m_cropHandle == 1 || m_cropHandle == 3)
                        c.setLeft(c.right() - h * r);
                    else
                        c.setRight(c.left() + h * r);
                } else if (m_cropHandle == 1 || m_cropHandle == 2) {
                    c.setTop(c.bottom() - w / r);
                } else {
                    c.setBottom(c.top() + w / r);
                }
                break;
            case 5: c.setTop(c.bottom() - w / r); break;
            case 6: c.setBottom(c.top() + w / r); break;
            case 7: c.setLeft(c.right() - h * r); break;
            case 8: c.setRight(c.left() + h * r); break;
            default: break;
            }
        }
        c = c.normalized();
        // A step that would leave the image or make a side shorter than 10 image pixels is dropped
        // whole, and the last accepted rectangle remains.
        if (c.width() >= 10 && c.height() >= 10 && c.left() >= 0 && c.top() >= 0 &&
            c.right() <= m_currentPixmap.width() && c.bottom() <= m_currentPixmap.height()) {
            m_cropStart = c.topLeft();
            m_cropEnd = c.bottomRight();
            update();
        }
        return;
    }
    if (m_hasCropRect) {
        QPointF end = widgetToImage(pos);
        const QPointF start = m_cropStart;
        if (fixed) {
            // The box takes its full size at once and the pointer only picks the direction. From x
            // = 500 with width 200, a pointer at 510 gives 700 and one at 490 gives 300.
            end.setX(start.x() < end.x() ? start.x() + m_fixedSize.width() : start.x() - m_fixedSize.width());
            end.setY(start.y() < end.y() ? start.y() + m_fixedSize.height() : start.y() - m_fixedSize.height());
        } else if (m_aspectRatio > 0 && start != end) {
            const double dx = std::abs(end.x() - start.x());
            const double dy = std::abs(end.y() - start.y());
            const double sx = end.x() >= start.x() ? 1 : -1;
            const double sy = end.y() >= start.y() ? 1 : -1;
            // The box stays within the span of the pointer. With ratio 2, a drag of 300 x 100
            // gives 200 x 100, and 100 x 100 gives 100 x 50. The signs keep the drag direction,
            // and the first test avoids dividing by zero.
            if (dy <= 0 || m_aspectRatio < dx / dy)
                end.setX(start.x() + sx * dy * m_aspectRatio);
            else
                end.setY(start.y() + sy * dx / m_aspectRatio);
        }
        m_cropEnd = end;
        update();
        return;
    }
    updateCropHover(pos);
}

void ImageViewerWindow::cropRelease(const QPoint &pos)
{
    if (m_cropHandle)
        m_cropHandle = 0;
    else
        m_hasCropRect = false;
    // cropMove skips the hover update during a drag, so cursor and highlight are brought up to
    // date here.
    updateCropHover(pos);
}

void ImageViewerWindow::paintCropOverlay(QPainter &painter) const
{
    const QRectF r = QRectF(imageToWidget(m_cropStart), imageToWidget(m_cropEnd)).normalized();
    // Also covers the state without a rectangle, where both points coincide.
    if (r.width() <= 1 || r.height() <= 1)
        return;
    painter.save();
    QPainterPath outside;
    // With the odd-even rule the crop shape becomes a hole in the widget-sized rectangle, so only
    // the surroundings are darkened.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(QRectF(rect()));
    if (m_isEllipseCrop)
        outside.addEllipse(r);
    else
        outside.addRect(r);
    painter.fillPath(outside, QColor(0, 0, 0, 150));

    painter.setPen(QPen(QColor(0, 120, 215), 2));
    painter.setBrush(Qt::NoBrush);
    if (m_isEllipseCrop) {
        painter.drawEllipse(r);
    } else {
        painter.drawRect(r);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
        // Guide lines at one and two thirds, for rectangles only: a box 300 wide starting at x =
        // 30 gets them at 130 and 230.
        for (int i = 1; i <= 2; ++i) {
            const int x = int(r.x() + r.width() * i / 3);
            const int y = int(r.y() + r.height() * i / 3);
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
    }

    const int side = m_cropHandleSize;
    const int half = side / 2;
    const QList<QPointF> points = cropHandlePoints(r);
    for (int i = 0; i < points.size(); ++i) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(i + 1 == m_hoverCropHandle ? QColor(0, 150, 255) : QColor(0, 120, 215));
        painter.drawEllipse(QRectF(points[i].x() - half, points[i].y() - half, side, side));
    }

    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The label shows the selection in image pixels, independent of zoom and before any scaling to
    // a fixed size.
    painter.drawText(QPointF(r.right() + 10, r.bottom()), QStringLiteral("%1 x %2")
                                                              .arg(int(std::abs(m_cropEnd.x() - m_cropStart.x())))
                                                              .arg(int(std::abs(m_cropEnd.y() - m_cropStart.y()))));
    painter.restore();
}
