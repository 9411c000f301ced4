// The resize and quality panel of the viewer: the new size by width, height or factor, a live
// estimate of the JPEG file size, and the resize itself.
#include "viewer/ImageViewerWindow.h"

#include "annotation/StylePopover.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

// Seeds the size and quality controls from the current pixmap, then turns each new value into a
// rescaled trial JPEG held in memory for its length alone. Width, height and factor changes all
// end in updateAdjustPreview, which reads the controls and leaves the pixmap untouched. Only
// onApplyAdjust replaces the pixmap, after recording an undo step and before moving the
// annotations by the same factors; it does not use the quality value.
QString ImageViewerWindow::formatByteSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    // Dividing by a double keeps the fraction: 1536 bytes become 1536 / 1024.0 = "1.5 KB".
    if (bytes < 1048576)
        return QStringLiteral("%1 KB").arg(bytes / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(bytes / 1048576.0, 0, 'f', 2);
}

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
    {
        // The handlers of an earlier opening may still be connected, so unblocked values would
        // rewrite each other and encode a preview for each control set.
        const QSignalBlocker width(m_widthSpinBox);
        const QSignalBlocker height(m_heightSpinBox);
        const QSignalBlocker scale(m_scaleSpinBox);
        const QSignalBlocker quality(m_qualitySlider);
        m_widthSpinBox->setValue(m_currentPixmap.width());
        m_heightSpinBox->setValue(m_currentPixmap.height());
        m_scaleSpinBox->setValue(1.0);
        m_qualitySlider->setValue(85);
    }
    m_qualityLabel->setText(QStringLiteral("85%"));
    m_keepAspectCheckBox->setChecked(true);
    // Called directly because setChecked emits no signal when the box is already checked; a second
    // run does no harm, as it disconnects first.
    onKeepAspectToggled(true);
    updateAdjustPreview();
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
    if (m_currentPixmap.isNull())
        return;
    const int w = m_widthSpinBox->value();
    const int h = m_heightSpinBox->value();
    const int quality = m_qualitySlider->value();
    // Scaling starts from the current pixmap each time, so trying several sizes does not add up
    // losses.
    const QImage scaled = m_currentPixmap.toImage().scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "JPEG", quality);
    m_adjustInfoLabel->setText(tr("新尺寸: %1 × %2\n预估大小: %3\n(JPEG %4%)")
                                   .arg(w)
                                   .arg(h)
                                   .arg(formatByteSize(bytes.size()))
                                   .arg(quality));
}

void ImageViewerWindow::onApplyAdjust()
{
    if (m_currentPixmap.isNull())
        return;
    // Must come before the resize, since the step keeps the pixmap and annotations as they are
    // now.
    recordImageUndoStep(true);
    const QSize target(m_widthSpinBox->value(), m_heightSpinBox->value());
    const QSize before = m_currentPixmap.size();
    if (target != before) {
        m_currentPixmap = QPixmap::fromImage(
            m_currentPixmap.toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The annotations keep their place on the resized content.
        transformItems(QTransform::fromScale(double(target.width()) / before.width(),
                                             double(target.height()) / before.height()));
    }
    fitToWindow();
    m_adjustButton->setChecked(false);
    m_toolbar->show();
    m_adjustToolbar->hide();
}

// Couples width and height to the image's ratio, or lets them go free.
void ImageViewerWindow::onKeepAspectToggled(bool checked)
{
    // The null receiver cuts every listener of the signal, lambdas included; without this, each
    // toggle would stack another handler.
    disconnect(m_widthSpinBox, &QSpinBox::valueChanged, nullptr, nullptr);
    disconnect(m_heightSpinBox, &QSpinBox::valueChanged, nullptr, nullptr);
    if (!checked) {
        connect(m_widthSpinBox, &QSpinBox::valueChanged, this, &ImageViewerWindow::updateAdjustPreview);
        connect(m_heightSpinBox, &QSpinBox::valueChanged, this, &ImageViewerWindow::updateAdjustPreview);
        return;
    }
    auto follow = [this](QSpinBox *other, int value, bool fromWidth) {
        if (!m_currentPixmap.isNull()) {
            // The ratio comes from the pixmap, not the boxes, so rounding does not build up: for
            // 1600 × 900, width 801 gives 450.56, set as 451.
            const double ratio = fromWidth ? double(m_currentPixmap.height()) / m_currentPixmap.width()
                                           : double(m_currentPixmap.width()) / m_currentPixmap.height();
            // Unblocked, the other box would answer back: height 451 gives width 801.78, turning
            // the typed 801 into 802.
            const QSignalBlocker blocker(other);
            other->setValue(int(std::lround(value * ratio)));
        }
        updateAdjustPreview();
    };
    connect(m_widthSpinBox, &QSpinBox::valueChanged, this, [this, follow](int w) { follow(m_heightSpinBox, w, true); });
    connect(m_heightSpinBox, &QSpinBox::valueChanged, this, [this, follow](int h) { follow(m_widthSpinBox, h, false); });
}

void ImageViewerWindow::onScaleFactorChanged(double factor)
{
    if (m_currentPixmap.isNull())
        return;
    {
        // The factor applies to the pixmap's own size, not the boxes' present values; blocking
        // both leaves one preview for the pair.
        const QSignalBlocker width(m_widthSpinBox);
        const QSignalBlocker height(m_heightSpinBox);
        m_widthSpinBox->setValue(int(std::lround(m_currentPixmap.width() * factor)));
        m_heightSpinBox->setValue(int(std::lround(m_currentPixmap.height() * factor)));
    }
    updateAdjustPreview();
}
