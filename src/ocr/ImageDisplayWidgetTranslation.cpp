// Painting of the translation overlays: on screen, the erase of the image's own text, and
// the rendering for saving.

#include "ocr/ImageDisplayWidget.h"

#include "config/JsonConfigManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Lower bound of the size search for both the screen and the saved image; text that does not fit
// at this size overflows its box rather than shrinking further.
constexpr int kMinPixelSize = 7;
const QColor kGrey(128, 128, 128);
const QColor kCopiedFill(56, 176, 96, 200);
const QColor kCopiedOutline(30, 100, 50, 180);
const QColor kHoverFill(66, 133, 244, 50);
const QColor kFrame(66, 133, 244, 180);
const QColor kHandle(66, 133, 244, 220);

QFont translationFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"), 9);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The setting is read again on every paint and every save, so a change takes effect at the next
// one. Without it the translation is painted straight over the image's own text.
bool eraseEnabled()
{
    return JsonConfigManager::instance()->value(QStringLiteral("translation/imageEraseBackground"), false).toBool();
}

// Character by character: a line ends before the character that would make it wider than
// the limit. A surrogate pair stays together so that no glyph is cut in half.
QStringList wrapText(const QString &text, const QFontMetrics &metrics, int widthLimit)
{
    QStringList lines;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        QString unit(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            unit += text[++i];
        const QString candidate = current + unit;
        // The test for an empty line lets a single character wider than the limit stand on a line
        // of its own; without it a blank line would come before it.
        if (metrics.horizontalAdvance(candidate) > widthLimit && !current.isEmpty()) {
            lines << current;
            current = unit;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

} // namespace

// Binary search for the largest pixel size, from the minimum up to the box height. It relies on a
// larger size never needing less height than a smaller one. With limits 7 and 30 it tries 18
// first; if that fits it goes on to 24, otherwise to 12. Only height is tested, because the
// wrapping already keeps the lines within the width. Empty text gives no lines and fits at every
// size.
ImageDisplayWidget::FittedText ImageDisplayWidget::fitTranslation(const QString &text, const QFont &baseFont,
                                                                   int minPixelSize, int widthLimit, int heightLimit)
{
    FittedText fitted;
    fitted.widthLimit = widthLimit;
    fitted.heightLimit = heightLimit;
    fitted.minPixelSize = minPixelSize;
    fitted.pixelSize = minPixelSize;
    QFont font = baseFont;
    bool found = false;
    int lo = minPixelSize;
    int hi = heightLimit;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        font.setPixelSize(mid);
        const QFontMetrics metrics(font);
        const QStringList lines = wrapText(text, metrics, widthLimit);
        // Leading between lines is not counted. The painting steps its baseline by the same font
        // height, so the two must change together or fitted text would leave its box.
        if (metrics.height() * lines.size() > heightLimit) {
            hi = mid - 1;
        } else {
            fitted.pixelSize = mid;
            fitted.lines = lines;
            found = true;
            lo = mid + 1;
        }
    }
    // Also reached when the height limit is below the minimum size, since the loop then never
    // runs.
    if (!found) {
        // Nothing fits: the smallest size, overflowing the box.
        font.setPixelSize(minPixelSize);
        fitted.lines = wrapText(text, QFontMetrics(font), widthLimit);
    }
    return fitted;
}

QImage ImageDisplayWidget::erasedPatch(const QImage &image, const QRect &source)
{
    // Margin of surrounding pixels from which the fill is built. A 90x20 box gets 30 on the left
    // and right and 20 above and below, so the region is 150x60 unless the image border cuts it.
    const int mx = std::max(source.width() / 3, 10);
    const int my = std::max(source.height(), 8);
    const QRect region = source.adjusted(-mx, -my, mx, my).intersected(image.rect());
    if (region.isEmpty() || region.width() < 4 || region.height() < 4)
        return QImage();
    QImage copy = image.copy(region);
    if (copy.isNull())
        return QImage();
    // Three bytes per pixel are needed to match the matrix type below. The matrix uses this
    // image's memory without copying it, so the image must outlive it, and the row stride is
    // passed because QImage pads its rows to four bytes: 150 pixels take 452 bytes, not 450.
    copy = copy.convertToFormat(QImage::Format_RGB888);
    cv::Mat rgb(copy.height(), copy.width(), CV_8UC3, copy.bits(), size_t(copy.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);

    cv::Mat mask = cv::Mat::zeros(bgr.rows, bgr.cols, CV_8UC1);
    // The box's place inside the region. This equals the margins, 30 and 20 in the example, unless
    // the region was cut at the left or top border; a box starting 4 pixels from the left has x =
    // 4.
    const int x = source.left() - region.left();
    const int y = source.top() - region.top();
    // Width and height are cut to what the region still holds, so that a box reaching past the
    // right or bottom border does not put the mask outside the matrix.
    const int w = std::min(source.width(), region.width() - x);
    const int h = std::min(source.height(), region.height() - y);
    if (w > 0 && h > 0)
        mask(cv::Rect(x, y, w, h)).setTo(255);

    cv::Mat result;
    // Only the masked pixels are replaced, computed from those around them within a radius of 5.
    cv::inpaint(bgr, mask, result, 5.0, cv::INPAINT_TELEA);

    // The margin has done its work as context; only the box itself is handed back.
    const cv::Rect line = cv::Rect(x, y, w, h) & cv::Rect(0, 0, result.cols, result.rows);
    if (line.empty())
        return QImage();
    cv::Mat out;
    cv::cvtColor(result(line), out, cv::COLOR_BGR2RGB);
    // The deep copy is needed because the QImage merely wraps the matrix's memory, which is
    // released when this function returns.
    return QImage(out.data, out.cols, out.rows, int(out.step), QImage::Format_RGB888).copy();
}

// Scales the patch to the target: the patch is in image pixels, while on screen the target is in
// pane pixels.
void ImageDisplayWidget::drawErasedPatch(QPainter &painter, const QImage &patch, const QRect &target)
{
    if (patch.isNull())
        painter.fillRect(target, kGrey);
    else
        painter.drawImage(target, patch);
}

void ImageDisplayWidget::eraseTextBackground(QPainter &painter, const QImage &image, const QRect &source,
                                             const QRect &target)
{
    drawErasedPatch(painter, erasedPatch(image, source), target);
}

// Drops the entries of all lines at once when the pixmap or the number of lines has changed. A new
// list of the same length is not noticed here, so code that replaces the lines must clear the
// cache itself. The index must be that of an existing line, and the reference holds only until the
// next reset.
ImageDisplayWidget::OverlayCache &ImageDisplayWidget::overlayCache(int index) const
{
    if (m_overlayCachePixmap != m_pixmap.cacheKey() || m_overlayCache.size() != m_translationLines.size()) {
        m_overlayCache = QList<OverlayCache>(m_translationLines.size());
        m_overlayCachePixmap = m_pixmap.cacheKey();
    }
    return m_overlayCache[index];
}

// The caller passes one initially null image for a whole pass: the first miss fills it and later
// misses reuse it, so the pixmap is converted at most once, and not at all when every patch is
// kept. The source box is in image pixels, so screen and saving share the patches.
const QImage &ImageDisplayWidget::erasedPatchFor(int index, const QRect &source, QImage &image) const
{
    OverlayCache &cache = overlayCache(index);
    // A flag marks the work as done because a null patch is a valid result, meaning grey; testing
    // the patch itself would repeat the attempt at every repaint.
    if (!cache.erased || cache.erasedSource != source) {
        if (image.isNull())
            image = m_pixmap.toImage();
        cache.erasedPatch = erasedPatch(image, source);
        cache.erasedSource = source;
        cache.erased = true;
    }
    return cache.erasedPatch;
}

// A fresh slot holds limits of -1, which the caller's limits of at least 20 and 10 never match, so
// the first use computes the fit. Text and font are not compared; a change in either needs a
// cleared slot.
const ImageDisplayWidget::FittedText &ImageDisplayWidget::fittedFor(FittedText &slot, const QString &text,
                                                                   const QFont &font, int minPixelSize,
                                                                   int widthLimit, int heightLimit) const
{
    if (slot.widthLimit != widthLimit || slot.heightLimit != heightLimit || slot.minPixelSize != minPixelSize)
        slot = fitTranslation(text, font, minPixelSize, widthLimit, heightLimit);
    return slot;
}

// The slot selects which kept fit to use. Screen and saving have one each, because their box sizes
// differ and a shared one would be refitted after every switch.
void ImageDisplayWidget::paintTranslationLine(QPainter &painter, int i, const QRect &o, const QFont &baseFont,
                                              bool decorated, FittedText OverlayCache::*slot) const
{
    const OcrTextLine &line = m_translationLines[i];
    OverlayCache &cache = overlayCache(i);
    // Sampled at the line's original box, so the colours stay the same when the overlay is moved
    // elsewhere.
    if (cache.luma < 0)
        cache.luma = sampleBackgroundLuminance(m_pixmap, line.boundingBox);
    auto [outline, fill] = textColorsForLuminance(cache.luma);
    // The copy mark wins over the hover mark. The resized line counts as marked even if the
    // pointer is no longer over it.
    const bool copied = decorated && i == m_copiedOverlay;
    const bool marked = decorated && (i == m_hoveredOverlay || i == m_resizeIndex);
    const QRectF mark = QRectF(o).adjusted(-3, -2, 3, 2);
    if (copied) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kCopiedFill);
        painter.drawRoundedRect(mark, 3, 3);
        fill = Qt::white;
        outline = kCopiedOutline;
    } else if (marked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHoverFill);
        painter.drawRoundedRect(mark, 3, 3);
        outline.setAlpha(240);
    }

    const QRect inner = o.adjusted(3, 2, -3, -2);
    // The floors keep the layout usable in tiny boxes. A 40x24 box gives an inner 34x20, used as
    // it is; a 20x12 box gives 14x8, raised to 20x10, so its text may reach past the box.
    const int widthLimit = std::max(inner.width(), 20);
    const int heightLimit = std::max(inner.height(), 10);
    const FittedText &fitted =
        fittedFor(cache.*slot, line.translatedText, baseFont, kMinPixelSize, widthLimit, heightLimit);
    QFont font = baseFont;
    font.setPixelSize(fitted.pixelSize);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // The path is laid out from the inner box's top-left corner.
    QPainterPath path;
    // Centres the block of lines vertically. With an inner height of 60, two lines of 20 and an
    // ascent of 16, the baselines are at 26 and 46. When the text is too tall the start turns
    // negative and it overflows equally above and below.
    int baseline = (inner.height() - lineHeight * int(fitted.lines.size())) / 2 + metrics.ascent();
    for (const QString &text : fitted.lines) {
        path.addText(0, baseline, font, text);
        baseline += lineHeight;
    }
    // The outline grows with the text: 3 at 21 pixels, while 7 pixels would give 1 and is raised
    // to 1.5.
    const qreal strokeWidth = std::max(fitted.pixelSize / 7.0, 1.5);
    if (!decorated) {
        path.translate(inner.topLeft());
        drawHaloPath(painter, path, outline, fill, strokeWidth);
    } else {
        // On screen the text is drawn once into an image and reused while nothing changes,
        // so that hovering and moving repaint quickly.
        if (cache.sprite.isNull() || cache.spriteBox != inner.size() || cache.spriteOutline != outline.rgba() ||
            cache.spriteFill != fill.rgba()) {
            // The sprite gets as many pixels as the screen really shows, so the text stays sharp
            // on scaled displays: 100x40 at a ratio of 1.5 becomes 150x60.
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            // The path's bounds leave out the stroke, so they are widened by it; otherwise the
            // halo would be cut off at the sprite's edge.
            const QRect bounds = path.boundingRect().adjusted(-strokeWidth, -strokeWidth, strokeWidth, strokeWidth)
                                     .toAlignedRect();
            QImage sprite((QSizeF(bounds.size()) * ratio).toSize().expandedTo(QSize(1, 1)),
                          QImage::Format_ARGB32_Premultiplied);
            sprite.setDevicePixelRatio(ratio);
            // A new QImage has undefined contents, so it must be cleared before drawing.
            sprite.fill(Qt::transparent);
            QPainter spritePainter(&sprite);
            spritePainter.setRenderHint(QPainter::Antialiasing);
            spritePainter.setRenderHint(QPainter::TextAntialiasing);
            // Moves the top-left of the bounds to the sprite's origin; the kept offset reverses
            // this when the sprite is drawn.
            spritePainter.translate(-bounds.topLeft());
            drawHaloPath(spritePainter, path, outline, fill, strokeWidth);
            spritePainter.end();
            cache.sprite = sprite;
            cache.spriteOffset = bounds.topLeft();
            // The size is kept but not the position, so moving the box reuses the sprite and
            // resizing it draws a new one.
            cache.spriteBox = inner.size();
            cache.spriteOutline = outline.rgba();
            cache.spriteFill = fill.rgba();
        }
        painter.drawImage(inner.topLeft() + cache.spriteOffset, cache.sprite);
    }

    if (marked && !copied) {
        painter.setPen(QPen(kFrame, 1.2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(o);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHandle);
        // Each handle is a 10x10 square around its corner.
        for (const QPoint &corner : {o.topLeft(), o.topRight(), o.bottomLeft(), o.bottomRight()})
            painter.drawRect(QRect(corner.x() - 5, corner.y() - 5, 10, 10));
    }
}

void ImageDisplayWidget::drawTranslationOverlays(QPainter &painter, const QRect &imageRect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool erase = eraseEnabled();
    const int offsetY = overlayOffsetY();
    const QFont font = translationFont();
    QImage image; // converted only when a line's erased background is not kept yet
    for (int i = 0; i < m_translationLines.size(); ++i) {
        const OcrTextLine &line = m_translationLines[i];
        if (line.translatedText.isEmpty() || line.boundingBox.isNull())
            continue;
        const QRect d = boxToPane(line.boundingBox, imageRect, m_pixmap.size());
        // The patch covers the line's original place, where the image's own text is, even when the
        // overlay has been moved or resized.
        if (erase && d.width() >= 4 && d.height() >= 4)
            drawErasedPatch(painter, erasedPatchFor(i, line.boundingBox, image), d);

        QRect o = d;
        const QSizeF size = overlaySize(i);
        // Sizes and offsets are in pane pixels and used here unscaled; a size that is not positive
        // in both directions leaves the box as large as its line.
        if (size.width() > 0 && size.height() > 0) {
            o.setWidth(int(std::lround(size.width())));
            o.setHeight(int(std::lround(size.height())));
        }
        o.translate(overlayOffset(i) + QPoint(0, offsetY));
        if (o.width() < 4 || o.height() < 4)
            continue;
        paintTranslationLine(painter, i, o, font, true, &OverlayCache::onScreen);
    }
    painter.restore();
}

QPixmap ImageDisplayWidget::renderTranslatedPixmap() const
{
    if (m_pixmap.isNull() || m_translationLines.isEmpty())
        return m_pixmap;
    // Drawn in the pixmap's own pixels, the unit of every line's box; the copy keeps the ratio.
    const qreal ratio = m_pixmap.devicePixelRatio();
    QPixmap result = m_pixmap.copy();
    // With a ratio of 1 the painter's units are the pixmap's pixels. At a ratio of 2 the boxes
    // would otherwise land at twice their position and size.
    result.setDevicePixelRatio(1.0);
    const bool erase = eraseEnabled();
    const int offsetY = overlayOffsetY();
    const QRect image = imageRect();
    // Factors from pane to image pixels, as the user's changes were made in the pane. An image
    // 2000 wide shown at 800 gives 2.5, so a move of 10 becomes 25. An empty display area falls
    // back to 1 instead of dividing by zero.
    const double fx = image.width() > 0 ? double(m_pixmap.width()) / image.width() : 1.0;
    const double fy = image.height() > 0 ? double(m_pixmap.height()) / image.height() : 1.0;
    const QFont font = translationFont();
    QImage source;
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < m_translationLines.size(); ++i) {
            const OcrTextLine &line = m_translationLines[i];
            if (line.translatedText.isEmpty() || line.boundingBox.isNull())
                continue;
            const QRect b = line.boundingBox;
            if (erase && b.width() >= 4 && b.height() >= 4)
                drawErasedPatch(painter, erasedPatchFor(i, b, source), b);

            QRect o = b;
            const QSizeF size = overlaySize(i);
            if (size.width() > 0 && size.height() > 0) {
                o.setWidth(int(std::lround(size.width() * fx)));
                o.setHeight(int(std::lround(size.height() * fy)));
            }
            const QPoint offset = overlayOffset(i);
            if (!offset.isNull())
                o.translate(int(std::lround(offset.x() * fx)), int(std::lround(offset.y() * fy)));
            if (offsetY != 0)
                o.translate(0, int(std::lround(offsetY * fy)));
            if (o.width() < 4 || o.height() < 4)
                continue;
            // The text is fitted again at image scale, so its line breaks can differ from those on
            // screen.
            paintTranslationLine(painter, i, o, font, false, &OverlayCache::forSaving);
        }
    }
    // Restored only after the block above has ended the painter, which must not be active while
    // its pixmap is changed and returned.
    result.setDevicePixelRatio(ratio);
    return result;
}
