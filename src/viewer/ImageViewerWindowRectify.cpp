// Perspective rectification of the viewer: four corners picked on the image, in any order, are
// resampled into an upright rectangle.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QLabel>
#include <QLineF>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// The button has already switched its state when this runs, so an unchecked button means the user
// clicked to leave the mode.
void ImageViewerWindow::onRectifyClicked()
{
    if (!m_rectifyButton->isChecked()) {
        onCancelRectify();
        return;
    }
    // Remembered so that onApplyRectify() does not show the result at a higher zoom than the user
    // had here.
    m_savedRectifyScale = m_scale;
    m_editMode = Rectify;
    m_toolbar->hide();
    m_rectifyToolbar->show();
    m_rectifyToolbar->raise();
    m_cropButton->setChecked(false);
    m_adjustButton->setChecked(false);
    uncheckToolButtons();
    m_stylePopover->hide();
    // Every entry starts without points and with the apply button disabled.
    onResetRectify();
    setCursor(Qt::CrossCursor);
}

void ImageViewerWindow::onResetRectify()
{
    m_rectifyPoints.clear();
    m_draggingCornerIndex = -1;
    m_hoverCornerIndex = -1;
    m_applyRectifyButton->setEnabled(false);
    m_rectifyHintLabel->setText(tr("请点击图片的四个角点\n\n可以任意顺序点击\n系统会自动识别位置"));
    m_rectifyProgressLabel->setText(tr("进度: 0/4"));
    update();
}

// Leaves the image as it was. The mode is reset first, because updateCursor() keeps the cross
// cursor as long as any edit mode is on.
void ImageViewerWindow::onCancelRectify()
{
    leaveRectifyMode();
    updateCursor();
    update();
}

// Shared by cancelling and applying. It neither repaints nor changes the cursor; both callers do
// that afterwards, when the zoom is settled.
void ImageViewerWindow::leaveRectifyMode()
{
    m_editMode = None;
    m_rectifyButton->setChecked(false);
    m_toolbar->show();
    m_rectifyToolbar->hide();
    m_rectifyPoints.clear();
    m_draggingCornerIndex = -1;
    m_hoverCornerIndex = -1;
}

// Sorts by height, takes the first two points as the top pair and the others as the bottom pair,
// then splits each by x. Clicks at (90,10), (5,100), (10,0), (100,95) come back as (10,0),
// (90,10), (100,95), (5,100). Any count other than four is returned unchanged.
QList<QPointF> ImageViewerWindow::orderRectifyCorners(const QList<QPointF> &points)
{
    if (points.size() != 4)
        return points;
    QList<QPointF> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    // Of a pair, the one further left; with equal x the second of the pair counts as left.
    auto split = [](const QPointF &first, const QPointF &second) {
        return first.x() < second.x() ? std::make_pair(first, second) : std::make_pair(second, first);
    };
    const auto [topLeft, topRight] = split(sorted[0], sorted[1]);
    const auto [bottomLeft, bottomRight] = split(sorted[2], sorted[3]);
    // Clockwise from the top left; rectifiedSize() and warpQuadrilateral() rely on this order by
    // index.
    return {topLeft, topRight, bottomRight, bottomLeft};
}

// Averages opposite edges in image pixels: a top edge of 80 and a bottom edge of 100 give a width
// of 90. Corners lying almost on each other can round to 0, which the caller has to check.
QSize ImageViewerWindow::rectifiedSize(const QList<QPointF> &c)
{
    auto distance = [](const QPointF &a, const QPointF &b) { return QLineF(a, b).length(); };
    return QSize(int(std::lround((distance(c[0], c[1]) + distance(c[3], c[2])) / 2)),
                 int(std::lround((distance(c[0], c[3]) + distance(c[1], c[2])) / 2)));
}

// Walks over the target and looks up a source point for each pixel, so the result has no holes.
// The point is interpolated between the four corners: with (0,0), (100,0), (80,100), (20,100), the
// middle of the target reads (50,50). The nearest pixel is taken, without blending.
QImage ImageViewerWindow::warpQuadrilateral(const QImage &source, const QList<QPointF> &c, int width, int height)
{
    QImage out(width, height, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // The same unpremultiplied format as the target, whose lines are written as raw QRgb values.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    const QPointF tl = c[0], tr = c[1], br = c[2], bl = c[3];
    for (int i = 0; i < height; ++i) {
        const double v = double(i) / height;
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(i));
        for (int j = 0; j < width; ++j) {
            const double u = double(j) / width;
            const QPointF p = (1 - v) * ((1 - u) * tl + u * tr) + v * (u * br + (1 - u) * bl);
            const long x = std::lround(p.x());
            const long y = std::lround(p.y());
            // Corners can be picked or dragged beyond the edge of the picture; target pixels that
            // fall there stay transparent.
            if (x >= 0 && y >= 0 && x < src.width() && y < src.height())
                line[j] = src.pixel(int(x), int(y));
        }
    }
    return out;
}

void ImageViewerWindow::onApplyRectify()
{
    if (m_rectifyPoints.size() < 4) {
        QMessageBox::warning(this, tr("提示"), tr("需要选择4个角点"));
        return;
    }
    const QList<QPointF> corners = orderRectifyCorners(m_rectifyPoints);
    const QSize size = rectifiedSize(corners);
    // Checked before anything is changed, so a refusal leaves the points and the image in place
    // for another try.
    if (size.width() < 1 || size.height() < 1) {
        QMessageBox::warning(this, tr("提示"), tr("所选的四个角点围成的区域太小，请调整角点位置"));
        return;
    }
    // Must come before the annotations are cleared and the pixmap replaced, while the old state is
    // still there to record.
    recordImageUndoStep(true);
    QImage source = m_currentPixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!m_drawItems.isEmpty()) {
        // No vector can follow a perspective change: the annotations become part of the image.
        renderDrawItems(&source);
        m_drawItems.clear();
        // The index would otherwise point into a list that is now empty.
        m_selectedItemIndex = -1;
    }
    m_currentPixmap = QPixmap::fromImage(warpQuadrilateral(source, corners, size.width(), size.height()));
    leaveRectifyMode();

    m_offset = QPointF(0, 0);
    // The result may fill at most 95 % of the window. In a 1000 x 800 window a 2000 x 1000 result
    // has the limit 0.475: an earlier zoom of 1.0 drops to that, one of 0.3 stays. The size check
    // above rules out a division by zero.
    const double limit = 0.95 * std::min(double(width()) / size.width(), double(height()) / size.height());
    m_scale = std::min(m_savedRectifyScale, limit);
    m_fitToWindow = false;
    updateCursor();
    update();
    QMessageBox::information(this, tr("成功"), tr("图片矫正完成"));
}

int ImageViewerWindow::rectifyCornerAt(const QPoint &pos) const
{
    for (int i = 0; i < m_rectifyPoints.size(); ++i) {
        // Measured in window pixels, so a corner is equally easy to grab at any zoom. The reach of
        // 15 goes slightly beyond the drawn radius of 12; where circles overlap, the point picked
        // first wins.
        if (QLineF(QPointF(imageToWidget(m_rectifyPoints[i]).toPoint()), QPointF(pos)).length() < 15)
            return i;
    }
    return -1;
}

// A press on an existing corner starts a drag, even while points are still missing. Elsewhere it
// adds a point, until there are four; after that it changes nothing.
void ImageViewerWindow::rectifyPress(const QPoint &pos)
{
    const int corner = rectifyCornerAt(pos);
    if (corner >= 0) {
        m_draggingCornerIndex = corner;
    } else if (m_rectifyPoints.size() < 4) {
        // Stored in image coordinates, so the points stay on their spot in the picture when the
        // zoom or the window size changes.
        m_rectifyPoints.append(widgetToImage(pos));
        const int count = int(m_rectifyPoints.size());
        m_rectifyProgressLabel->setText(tr("进度: %1/4").arg(count));
        if (count == 4) {
            m_applyRectifyButton->setEnabled(true);
            m_rectifyHintLabel->setText(tr("✓ 已选择4个点\n\n可以拖动圆点调整位置\n\n点击\"应用矫正\"完成"));
        } else {
            m_rectifyHintLabel->setText(
                tr("请点击图片的四个角点\n\n可以任意顺序点击\n系统会自动识别位置\n\n当前: %1/4").arg(count));
        }
    }
    update();
}

void ImageViewerWindow::rectifyMove(const QPoint &pos)
{
    // While a corner is dragged it follows the pointer, and the hover test is skipped.
    if (m_draggingCornerIndex >= 0 && m_draggingCornerIndex < m_rectifyPoints.size()) {
        m_rectifyPoints[m_draggingCornerIndex] = widgetToImage(pos);
        update();
        return;
    }
    m_hoverCornerIndex = rectifyCornerAt(pos);
    setCursor(m_hoverCornerIndex >= 0 ? Qt::PointingHandCursor : Qt::CrossCursor);
    update();
}

void ImageViewerWindow::rectifyRelease(const QPoint &pos)
{
    Q_UNUSED(pos);
    // The corner already has its last position from rectifyMove(), so the release only ends the
    // drag.
    m_draggingCornerIndex = -1;
    update();
}

void ImageViewerWindow::paintRectifyCorners(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QList<QPointF> onScreen;
    for (const QPointF &p : m_rectifyPoints)
        onScreen.append(imageToWidget(p));
    if (onScreen.size() >= 2) {
        painter.setPen(QPen(QColor(0, 255, 0), 2));
        // The outline joins the points in the order they were clicked, not in the order used for
        // the warp, so its lines may cross. The modulo closes it back to the first point.
        for (int i = 0; i < onScreen.size(); ++i)
            painter.drawLine(onScreen[i], onScreen[(i + 1) % onScreen.size()]);
    }
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < onScreen.size(); ++i) {
        const bool active = i == m_hoverCornerIndex || i == m_draggingCornerIndex;
        painter.setPen(active ? QPen(QColor(255, 255, 0), 3) : QPen(QColor(0, 255, 0), 2));
        painter.setBrush(QColor(0, 255, 0, active ? 180 : 150));
        painter.drawEllipse(onScreen[i], 12, 12);
        painter.setPen(Qt::white);
        // The number shows the click order, centred in a 30 x 30 box around the point.
        painter.drawText(QRectF(onScreen[i].x() - 15, onScreen[i].y() - 15, 30, 30), Qt::AlignCenter,
                         QString::number(i + 1));
    }
    painter.restore();
}
