// The resize and quality panel of the viewer.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QPushButton>

void ImageViewerWindow::onAdjustClicked()
{
    if (m_currentPixmap.isNull())
        return;
    if (!m_adjustButton->isChecked()) {
        onCancelAdjust();
        return;
    }
    m_cropButton->setChecked(false);
    m_rectifyButton->setChecked(false);
    uncheckToolButtons();
    m_toolbar->hide();
    m_rectifyToolbar->hide();
    m_cropToolbar->hide();
    m_adjustToolbar->show();
    m_adjustToolbar->raise();
}

void ImageViewerWindow::onCancelAdjust()
{
    m_adjustButton->setChecked(false);
    m_toolbar->show();
    m_adjustToolbar->hide();
    update();
}

void ImageViewerWindow::updateAdjustPreview()
{
}

void ImageViewerWindow::onApplyAdjust()
{
    onCancelAdjust();
}

void ImageViewerWindow::onKeepAspectToggled(bool checked)
{
    Q_UNUSED(checked);
}

void ImageViewerWindow::onScaleFactorChanged(double factor)
{
    Q_UNUSED(factor);
}
