// Painting of the translation overlays: on screen, the erase of the image's own text, and
// the rendering for saving.

#include "ocr/ImageDisplayWidget.h"

#include <QPainter>

void ImageDisplayWidget::drawTranslationOverlays(QPainter &painter, const QRect &imageRect)
{
    // Placeholder until the translation window lands: the overlays are not painted yet.
    Q_UNUSED(painter);
    Q_UNUSED(imageRect);
}

void ImageDisplayWidget::eraseTextBackground(QPainter &painter, const QImage &image, const QRect &source,
                                             const QRect &target)
{
    Q_UNUSED(painter);
    Q_UNUSED(image);
    Q_UNUSED(source);
    Q_UNUSED(target);
}

QPixmap ImageDisplayWidget::renderTranslatedPixmap() const
{
    return m_pixmap;
}
