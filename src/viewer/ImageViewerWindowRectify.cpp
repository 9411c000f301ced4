// Perspective rectification of the viewer: four corners picked on the image.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QLabel>
#include <QPushButton>

void ImageViewerWindow::onRectifyClicked()
{
    if (!m_rectifyButton->isChecked()) {
        onCancelRectify();
        return;
    }
    m_savedRectifyScale = m_scale;
    m_editMode = Rectify;
    m_toolbar->hide();
    m_rectifyToolbar->show();
    m_rectifyToolbar->raise();
    m_cropButton->setChecked(false);
    m_adjustButton->setChecked(false);
    uncheckToolButtons();
    m_stylePopover->hide();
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

void ImageViewerWindow::onCancelRectify()
{
    m_editMode = None;
    m_rectifyButton->setChecked(false);
    m_toolbar->show();
    m_rectifyToolbar->hide();
    m_rectifyPoints.clear();
    m_draggingCornerIndex = -1;
    m_hoverCornerIndex = -1;
    updateCursor();
    update();
}

void ImageViewerWindow::onApplyRectify()
{
}

void ImageViewerWindow::rectifyPress(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::rectifyMove(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::rectifyRelease(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::paintRectifyCorners(QPainter &painter) const
{
    Q_UNUSED(painter);
}
