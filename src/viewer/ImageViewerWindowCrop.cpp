// Crop mode of the viewer and the rotations.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QButtonGroup>
#include <QPushButton>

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
    m_hasCropRect = false;
    m_cropStart = QPointF();
    m_cropEnd = QPointF();
    m_rectifyButton->setChecked(false);
    m_adjustButton->setChecked(false);
    uncheckToolButtons();
    m_stylePopover->hide();
    updateCursor();
    update();
}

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

void ImageViewerWindow::onAspectRatioChanged(int index)
{
    Q_UNUSED(index);
}

void ImageViewerWindow::onFixedSizeChanged(int index)
{
    Q_UNUSED(index);
}

void ImageViewerWindow::onApplyCrop()
{
}

void ImageViewerWindow::onRotateClicked()
{
}

void ImageViewerWindow::onRotateLeft()
{
}

void ImageViewerWindow::onRotateRight()
{
}

void ImageViewerWindow::cropPress(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::cropMove(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::cropRelease(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::paintCropOverlay(QPainter &painter) const
{
    Q_UNUSED(painter);
}
