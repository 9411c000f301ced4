/*
 * Shows a picture fitted into the widget, with recognised lines and movable, resizable translation
 * boxes over it, and copies the text of either on a click. Line boxes are stored in image pixels
 * and mapped to the widget whenever they are painted or hit-tested, so they follow its size. What
 * the user does to a translation box is kept apart, in widget pixels, in size and offset lists
 * that run parallel to the translation lines. Mouse handlers change those lists and a few indices
 * (-1 for none) and ask for a repaint; paintEvent draws from them. Two timers take the copy marks
 * away again.
 */
#include "ocr/ImageDisplayWidget.h"

#include "config/JsonConfigManager.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kCopyFlashMs = 600;
constexpr int kTooltipMs = 1200;
// How near an edge, in widget pixels, a press takes hold of it. Outside the box the mouse handlers
// ask translationOverlayAt first, which reaches 4 pixels, so the full 6 counts inwards.
constexpr int kEdgeReach = 6;
// Compared with the sum of both distances on release: a move of 3 and 2 is still a click, 3 and 3
// is a drag.
constexpr int kClickSlop = 5;
// Least size an overlay can be resized to by edge or wheel. A box as first placed may be smaller.
constexpr qreal kMinOverlayWidth = 30;
constexpr qreal kMinOverlayHeight = 14;
// Bounds enlarging by the wheel; dragging an edge does not consult it.
constexpr qreal kMaxOverlaySide = 2000;

const QColor kCopiedFill(56, 176, 96, 200);
const QColor kCopiedOutline(30, 100, 50, 180);
const QColor kHoverFill(66, 133, 244, 50);
const QColor kHoverLine(66, 133, 244, 160);

// Rounding with halves away from zero.
int roundAway(double v)
{
    return int(std::lround(v));
}

QFont overlayFont(int pointSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"), pointSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

ImageDisplayWidget::ImageDisplayWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(50, 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, move events come only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // paintEvent leaves the margins around the picture untouched, and everything when there is no
    // pixmap, so Qt has to fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Single shot, and started anew by each copy: a second copy within the time gives its line the
    // full flash.
    m_copyFeedbackTimer.setSingleShot(true);
    m_overlayCopyFeedbackTimer.setSingleShot(true);
    connect(&m_copyFeedbackTimer, &QTimer::timeout, this, [this] {
        m_copiedLine = -1;
        update();
    });
    connect(&m_overlayCopyFeedbackTimer, &QTimer::timeout, this, [this] {
        m_copiedOverlay = -1;
        update();
    });
    qDebug() << "[ImageDisplayWidget] Created";
}

ImageDisplayWidget::~ImageDisplayWidget() = default;

void ImageDisplayWidget::setPixmap(const QPixmap &pixmap)
{
    // Updates are turned back on only if they were on, so a caller that has disabled them keeps
    // them disabled.
    const bool updates = updatesEnabled();
    if (updates)
        setUpdatesEnabled(false);
    // Overlays stay as they are and are now read in the pixels of this pixmap; a caller with a new
    // picture sets new lines as well. paintEvent notices the change by the cache key.
    m_pixmap = pixmap;
    if (updates)
        setUpdatesEnabled(true);
    update();
}

void ImageDisplayWidget::setOcrOverlays(const QList<OcrTextLine> &lines)
{
    m_ocrLines = lines;
    // Both are indices into the list just replaced and would mark an unrelated line. A flash timer
    // still running does no more than set -1 again.
    m_hoveredLine = -1;
    m_copiedLine = -1;
    update();
}

void ImageDisplayWidget::setOcrOverlayVisible(bool visible)
{
    if (m_ocrOverlayVisible == visible)
        return;
    m_ocrOverlayVisible = visible;
    // Hovered and copied lines are also drawn while the text is hidden (drawLineFeedback), so
    // marks left from the visible state would show up there.
    if (!visible) {
        m_hoveredLine = -1;
        m_copiedLine = -1;
    }
    update();
}

void ImageDisplayWidget::setHighlightRect(const QRect &rect)
{
    // In image pixels, like the line boxes; a null rectangle means no highlight.
    m_highlightRect = rect;
    update();
}

void ImageDisplayWidget::clearHighlightRect()
{
    m_highlightRect = QRect();
    update();
}

void ImageDisplayWidget::setTranslationOverlays(const QList<OcrTextLine> &lines)
{
    m_translationLines = lines;
    m_overlayCache.clear();
    // One entry per line, at the same index. A size of 0 x 0 stands for "not resized": the overlay
    // then takes the size of its own box.
    m_overlaySizes = QList<QSizeF>(lines.size(), QSizeF(0, 0));
    m_overlayOffsets = QList<QPoint>(lines.size(), QPoint(0, 0));
    m_translationOverlayVisible = true;
    // Ends a drag or resize under way, whose index and starting values belong to the old lines.
    m_dragIndex = -1;
    m_resizeIndex = -1;
    update();
}

void ImageDisplayWidget::setTranslationOverlayVisible(bool visible)
{
    if (m_translationOverlayVisible == visible)
        return;
    m_translationOverlayVisible = visible;
    update();
}

QSizeF ImageDisplayWidget::overlaySize(int index) const
{
    // Out of range gives an invalid size of -1 x -1, which fails the callers' "> 0" test just as
    // the stored 0 x 0 does.
    return index >= 0 && index < m_overlaySizes.size() ? m_overlaySizes[index] : QSizeF();
}

QPoint ImageDisplayWidget::overlayOffset(int index) const
{
    return index >= 0 && index < m_overlayOffsets.size() ? m_overlayOffsets[index] : QPoint();
}

// ---- geometry ---------------------------------------------------------------------------

QRect ImageDisplayWidget::imageDisplayRect(const QRect &pane, const QSize &pixmapSize)
{
    if (pixmapSize.isEmpty())
        return pane;
    // The smaller ratio lets the whole picture fit, and small pictures are enlarged too. 400 x 300
    // in a pane of 1000 x 600: min(2.5, 2) = 2, so 800 x 600 with 100 pixels free on the left.
    const double s =
        std::min(double(pane.width()) / pixmapSize.width(), double(pane.height()) / pixmapSize.height());
    const int dw = roundAway(pixmapSize.width() * s);
    const int dh = roundAway(pixmapSize.height() * s);
    return QRect(pane.left() + (pane.width() - dw) / 2, pane.top() + (pane.height() - dh) / 2, dw, dh);
}

QRect ImageDisplayWidget::boxToPane(const QRect &box, const QRect &imageRect, const QSize &pixmapSize)
{
    if (pixmapSize.isEmpty())
        return QRect();
    const double sx = double(imageRect.width()) / pixmapSize.width();
    const double sy = double(imageRect.height()) / pixmapSize.height();
    // Position and size are rounded separately, so the far edge can land a pixel off its own
    // rounded place. At scale 0.5, left 11 and width 21 become 6 and 11, ending at 17 where 32 *
    // 0.5 is 16.
    return QRect(imageRect.left() + roundAway(box.left() * sx), imageRect.top() + roundAway(box.top() * sy),
                 roundAway(box.width() * sx), roundAway(box.height() * sy));
}

int ImageDisplayWidget::overlayOffsetY() const
{
    // Asked for on each call, not kept in a member. It shifts every overlay alike, in widget
    // pixels.
    return JsonConfigManager::instance()->value(QStringLiteral("translation/imageOverlayOffsetY"), 0).toInt();
}

QRect ImageDisplayWidget::translationOverlayRect(int index) const
{
    if (index < 0 || index >= m_translationLines.size() || m_pixmap.isNull())
        return QRect();
    // The user's size replaces that of the box with the top-left corner held, then come the drag
    // offset and the common shift. From (100, 50) 80 x 20, with size 120 x 30, offset (10, -5) and
    // shift 4, the result is (110, 49) 120 x 30.
    QRect box = displayBox(m_translationLines[index].boundingBox);
    const QSizeF size = overlaySize(index);
    if (size.width() > 0 && size.height() > 0) {
        box.setWidth(roundAway(size.width()));
        box.setHeight(roundAway(size.height()));
    }
    if (index < m_overlayOffsets.size())
        box.translate(m_overlayOffsets[index]);
    const int offsetY = overlayOffsetY();
    if (offsetY != 0)
        box.translate(0, offsetY);
    return box;
}

int ImageDisplayWidget::ocrLineAt(const QPoint &pos) const
{
    if (m_ocrLines.isEmpty() || m_pixmap.isNull())
        return -1;
    const QRect image = imageRect();
    // The first match wins where widened boxes overlap. Whether the text is shown is not asked:
    // hidden lines can still be hovered and copied.
    for (int i = 0; i < m_ocrLines.size(); ++i) {
        const OcrTextLine &line = m_ocrLines[i];
        if (line.text.isEmpty() || line.boundingBox.isNull())
            continue;
        if (boxToPane(line.boundingBox, image, m_pixmap.size()).adjusted(-4, -3, 4, 3).contains(pos))
            return i;
    }
    return -1;
}

int ImageDisplayWidget::translationOverlayAt(const QPoint &pos) const
{
    // Unlike ocrLineAt, finds nothing while the overlays are hidden, so that presses reach the
    // lines beneath.
    if (!m_translationOverlayVisible || m_translationLines.isEmpty() || m_pixmap.isNull())
        return -1;
    for (int i = 0; i < m_translationLines.size(); ++i) {
        const OcrTextLine &line = m_translationLines[i];
        if (line.translatedText.isEmpty() || line.boundingBox.isNull())
            continue;
        if (translationOverlayRect(i).adjusted(-4, -4, 4, 4).contains(pos))
            return i;
    }
    return -1;
}

ImageDisplayWidget::ResizeEdge ImageDisplayWidget::resizeEdgeAt(int index, const QPoint &p) const
{
    const QRect o = translationOverlayRect(index);
    if (o.isEmpty())
        return EdgeNone;
    const bool nearL = std::abs(p.x() - o.left()) <= kEdgeReach;
    const bool nearR = std::abs(p.x() - o.right()) <= kEdgeReach;
    const bool nearT = std::abs(p.y() - o.top()) <= kEdgeReach;
    const bool nearB = std::abs(p.y() - o.bottom()) <= kEdgeReach;
    // Being near an edge's coordinate is not enough: a point far below the box can share the x of
    // its left edge. These two hold the point to the edge's actual extent, plus the reach.
    const bool inX = o.left() - kEdgeReach <= p.x() && p.x() <= o.right() + kEdgeReach;
    const bool inY = o.top() - kEdgeReach <= p.y() && p.y() <= o.bottom() + kEdgeReach;
    // Corners go before sides, since a point near a corner is near two sides as well. For a 100 x
    // 40 box at (100, 50), the point (103, 52) gives the top-left corner and (103, 70) the left
    // edge.
    if (nearT && nearL && inX && inY)
        return EdgeTopLeft;
    if (nearT && nearR && inX && inY)
        return EdgeTopRight;
    if (nearB && nearL && inX && inY)
        return EdgeBottomLeft;
    if (nearB && nearR && inX && inY)
        return EdgeBottomRight;
    if (nearL && inY)
        return EdgeLeft;
    if (nearR && inY)
        return EdgeRight;
    if (nearT && inX)
        return EdgeTop;
    if (nearB && inX)
        return EdgeBottom;
    return EdgeNone;
}

Qt::CursorShape ImageDisplayWidget::cursorForEdge(ResizeEdge edge)
{
    switch (edge) {
    case EdgeLeft:
    case EdgeRight:
        return Qt::SizeHorCursor;
    case EdgeTop:
    case EdgeBottom:
        return Qt::SizeVerCursor;
    // Opposite corners move along the same diagonal and share a cursor: FDiag runs from top left
    // to bottom right, BDiag the other way.
    case EdgeTopLeft:
    case EdgeBottomRight:
        return Qt::SizeFDiagCursor;
    case EdgeTopRight:
    case EdgeBottomLeft:
        return Qt::SizeBDiagCursor;
    case EdgeNone:
        break;
    }
    return Qt::ArrowCursor;
}

// ---- colours ----------------------------------------------------------------------------

int ImageDisplayWidget::sampleBackgroundLuminance(const QPixmap &pixmap, const QRect &box)
{
    // Takes in the surroundings: a quarter of the width on each side and half the height above and
    // below, so a 100 x 20 box is sampled over 150 x 40, less what lies outside the picture.
    const QRect area =
        box.adjusted(-box.width() / 4, -box.height() / 2, box.width() / 4, box.height() / 2).intersected(pixmap.rect());
    // A middle value, which textColorsForLuminance treats as a light background.
    if (area.isEmpty())
        return 128;
    // At most 32 x 16 pixels are weighed, as this runs for each drawn line on every paint. The
    // fast transformation picks existing pixels and does not blend strokes with background into
    // tones that neither has. RGB32 lets the rows be read as QRgb.
    const QImage sample = pixmap.copy(area)
                              .toImage()
                              .scaled(std::min(area.width(), 32), std::min(area.height(), 16), Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    if (sample.isNull())
        return 128;
    std::vector<int> lumas;
    lumas.reserve(size_t(sample.width()) * size_t(sample.height()));
    for (int y = 0; y < sample.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(sample.constScanLine(y));
        for (int x = 0; x < sample.width(); ++x)
            lumas.push_back(int(0.299 * qRed(row[x]) + 0.587 * qGreen(row[x]) + 0.114 * qBlue(row[x])));
    }
    if (lumas.empty())
        return 128;
    // The median follows the tone that fills most of the area and ignores the strokes: for 10, 10,
    // 12, 200, 220 it is 12, where the mean would be 90. nth_element finds it without a full sort.
    std::nth_element(lumas.begin(), lumas.begin() + lumas.size() / 2, lumas.end());
    return lumas[lumas.size() / 2];
}

QPair<QColor, QColor> ImageDisplayWidget::textColorsForLuminance(int luma)
{
    // The pair is outline, then fill: on a dark background light letters with a dark rim,
    // otherwise the reverse.
    if (luma <= 120)
        return {QColor(0, 0, 0, 210), QColor(240, 245, 250)};
    return {QColor(255, 255, 255, 210), QColor(10, 10, 10)};
}

void ImageDisplayWidget::drawHaloPath(QPainter &painter, const QPainterPath &path, const QColor &outline,
                                      const QColor &fill, qreal strokeWidth)
{
    // The stroke is centred on the glyph's edge, so half its width falls inside. Filling
    // afterwards covers that half; in the other order the halo would eat into the letters.
    painter.setPen(QPen(outline, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

// ---- painting ---------------------------------------------------------------------------

void ImageDisplayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_pixmap.isNull())
        return;
    const QRect image = imageRect();
    const qreal ratio = devicePixelRatioF();
    // In device pixels: a 400 x 300 area at ratio 1.5 gets a 600 x 450 copy, which is then drawn
    // without being scaled a second time.
    const QSize target = (QSizeF(image.size()) * ratio).toSize();
    // The smooth scaling is repeated only for another pixmap or target size, so repaints for
    // hovering or dragging reuse the copy.
    if (m_scaledPixmapKey != m_pixmap.cacheKey() || m_scaledPixmap.size() != target) {
        m_scaledPixmap = m_pixmap.size() == target
                             ? m_pixmap
                             : m_pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledPixmapKey = m_pixmap.cacheKey();
    }
    painter.drawPixmap(image, m_scaledPixmap);
    if (m_ocrOverlayVisible && !m_ocrLines.isEmpty())
        drawOcrOverlays(painter, image);
    if (m_translationOverlayVisible && !m_translationLines.isEmpty())
        drawTranslationOverlays(painter, image);
    if (!m_highlightRect.isNull())
        drawHighlightRect(painter, image);
    // Only while the text is hidden, because drawOcrOverlays marks hovered and copied lines
    // itself. Coming last, the bubble lies above the other layers.
    if (!m_ocrOverlayVisible && !m_ocrLines.isEmpty() && (m_hoveredLine >= 0 || m_copiedLine >= 0))
        drawLineFeedback(painter, image);
}

void ImageDisplayWidget::drawOcrOverlays(QPainter &painter, const QRect &image)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < m_ocrLines.size(); ++i) {
        const OcrTextLine &line = m_ocrLines[i];
        if (line.text.isEmpty() || line.boundingBox.isNull())
            continue;
        const QRect d = boxToPane(line.boundingBox, image, m_pixmap.size());
        if (d.width() < 4 || d.height() < 4)
            continue;
        // Sampled from the unscaled pixmap with the box in image pixels, so the colours do not
        // change with the widget's size.
        auto [outline, fill] = textColorsForLuminance(sampleBackgroundLuminance(m_pixmap, line.boundingBox));
        const QRectF mark = QRectF(d).adjusted(-3, -2, 3, 2);
        // A line just clicked is usually hovered too; the copied look goes first so that the flash
        // can be seen.
        if (i == m_copiedLine) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kCopiedFill);
            painter.drawRoundedRect(mark, 3, 3);
            fill = Qt::white;
            outline = kCopiedOutline;
        } else if (i == m_hoveredLine) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kHoverFill);
            painter.drawRoundedRect(mark, 3, 3);
            outline.setAlpha(240);
        }

        // The largest pixel size whose advance fits the box, starting from the box height.
        QFont font = overlayFont(9);
        // Shrinks a pixel at a time, down to 6 at the lowest and by 30 steps at most: a box 20
        // high starts at 18 and needs up to 12 steps, one 50 high starts at 48 and stops at 18.
        int n = std::max(d.height() - 2, 7);
        font.setPixelSize(n);
        for (int tries = 0; tries < 30 && n > 6 && QFontMetrics(font).horizontalAdvance(line.text) > d.width();
             ++tries) {
            font.setPixelSize(--n);
        }
        // Text filling less than 85 % of the width is tried larger, up to 4 pixels over the box
        // height. In a box 200 wide and 20 high, an advance of 150 at size 18 leads to trying 19
        // to 24, stopping before the advance passes 200.
        if (QFontMetrics(font).horizontalAdvance(line.text) < 0.85 * d.width()) {
            for (int candidate = n + 1; candidate <= d.height() + 4; ++candidate) {
                QFont larger = font;
                larger.setPixelSize(candidate);
                if (QFontMetrics(larger).horizontalAdvance(line.text) > d.width())
                    break;
                n = candidate;
                font = larger;
            }
        }
        const QFontMetrics metrics(font);
        QPainterPath path;
        // addText wants the baseline, so ascent and descent are balanced about the middle of the
        // box: with height 20, ascent 15 and descent 4 it lies 15 below the top, and the text
        // spans 0 to 19.
        path.addText(d.left() + 2, d.top() + (d.height() + metrics.ascent() - metrics.descent()) / 2, font, line.text);
        // The halo grows with the letters, 3 pixels at size 21, and stays at 1.5 up to size 10.
        drawHaloPath(painter, path, outline, fill, std::max(n / 7.0, 1.5));

        if (i == m_hoveredLine && i != m_copiedLine) {
            painter.setPen(QPen(kHoverLine, 1.5));
            painter.drawLine(QPointF(d.left(), d.bottom() + 1), QPointF(d.right(), d.bottom() + 1));
        }
    }
    painter.restore();
}

void ImageDisplayWidget::drawLineFeedback(QPainter &painter, const QRect &image)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool copiedValid = m_copiedLine >= 0 && m_copiedLine < m_ocrLines.size();
    if (copiedValid) {
        const QRect d = boxToPane(m_ocrLines[m_copiedLine].boundingBox, image, m_pixmap.size());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(56, 176, 96, 140));
        painter.drawRoundedRect(QRectF(d).adjusted(-3, -2, 3, 2), 3, 3);

        QFont font(QStringLiteral("Microsoft YaHei"), 8);
        font.setWeight(QFont::Bold);
        const QFontMetrics metrics(font);
        const QString badgeText = tr("✅ 已复制");
        const int advance = metrics.horizontalAdvance(badgeText);
        // Sits above the line towards its right end, with 6 pixels beside the text on either side.
        // If that would leave the widget at the top, it goes below the line.
        QRect badge(d.right() - advance - 10, d.top() - metrics.height() - 8, advance + 12, metrics.height() + 6);
        if (badge.top() < 0)
            badge.moveTop(d.bottom() + 2);
        painter.setBrush(QColor(56, 176, 96, 220));
        painter.drawRoundedRect(badge, 4, 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, badgeText);
    }
    // A line still flashing as copied gets no bubble, which would compete with the badge for the
    // same place.
    if (m_hoveredLine >= 0 && m_hoveredLine < m_ocrLines.size() && m_hoveredLine != m_copiedLine) {
        const OcrTextLine &line = m_ocrLines[m_hoveredLine];
        const QRect d = boxToPane(line.boundingBox, image, m_pixmap.size());
        painter.setPen(QPen(kHoverLine, 1));
        painter.setBrush(kHoverFill);
        painter.drawRoundedRect(QRectF(d).adjusted(-2, -1, 2, 1), 3, 3);

        const QFont font(QStringLiteral("Microsoft YaHei"), 8);
        const QFontMetrics metrics(font);
        // As wide as the text plus 12 for padding, up to the widget's width less 8: in a widget
        // 600 wide, text of 900 gets 592 and is wrapped. The limit itself does not go below 200.
        const int w = std::min(metrics.horizontalAdvance(line.text) + 12, std::max(width() - 8, 200));
        // Measured at the inner width and with the font used for drawing below; if either
        // differed, the wrapping would no longer match the height. The 100000 merely leaves the
        // height open.
        const int h = metrics.boundingRect(QRect(0, 0, w - 12, 100000), Qt::TextWordWrap, line.text).height();
        QRect bubble(d.left(), d.top() - h - 13, w, h + 10);
        if (bubble.top() < 0)
            bubble.moveTop(d.bottom() + 3);
        // Right edge first, then left: when both cannot fit, the left one wins and the beginning
        // of the text stays in view.
        if (bubble.right() > width())
            bubble.moveRight(width() - 2);
        if (bubble.left() < 2)
            bubble.moveLeft(2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40, 210));
        painter.drawRoundedRect(bubble, 4, 4);
        painter.setFont(font);
        painter.setPen(QColor(230, 230, 230));
        painter.drawText(bubble.adjusted(6, 5, -6, -5), Qt::AlignLeft | Qt::TextWordWrap, line.text);
    }
    painter.restore();
}

void ImageDisplayWidget::drawHighlightRect(QPainter &painter, const QRect &image)
{
    const QRect d = boxToPane(m_highlightRect, image, m_pixmap.size());
    painter.save();
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(QColor(255, 0, 0, 40));
    painter.drawRect(d);
    painter.setPen(QPen(QColor(255, 0, 0, 120), 1));
    // The brush is cleared so that this fainter outer frame does not tint the area a second time.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(d.adjusted(-1, -1, 1, 1));
    painter.restore();
}

// ---- copying ----------------------------------------------------------------------------

void ImageDisplayWidget::copyOcrLine(int index)
{
    if (index < 0 || index >= m_ocrLines.size())
        return;
    // A copy, because slots connected to the signals below may replace the lines while they run.
    // The signals come last, when the flash is already set up.
    const QString text = m_ocrLines[index].text;
    QApplication::clipboard()->setText(text);
    m_copiedLine = index;
    m_copyFeedbackTimer.start(kCopyFlashMs);
    update();
    emit ocrTextCopied(text);
    emit ocrLineClicked(index);
}

void ImageDisplayWidget::copyTranslationLine(int index)
{
    if (index < 0 || index >= m_translationLines.size())
        return;
    const QString text = m_translationLines[index].translatedText;
    QApplication::clipboard()->setText(text);
    m_copiedOverlay = index;
    // Lines and overlays have separate timers and indices, so copying one does not cut short the
    // flash of the other.
    m_overlayCopyFeedbackTimer.start(kCopyFlashMs);
    update();
    emit translationTextCopied(text);
    emit translationLineClicked(index);
}

// ---- mouse ------------------------------------------------------------------------------

void ImageDisplayWidget::updateHoverCursor(const QPoint &pos)
{
    bool changed = false;
    const bool overlaysLive = m_translationOverlayVisible && !m_translationLines.isEmpty();
    int overlay = -1;
    // Overlays are drawn above the lines and are therefore asked first, here as in the press and
    // context menu handlers. Once they are hidden or gone, a leftover hover index is cleared.
    if (overlaysLive) {
        overlay = translationOverlayAt(pos);
        if (overlay != m_hoveredOverlay) {
            m_hoveredOverlay = overlay;
            changed = true;
        }
    } else if (m_hoveredOverlay != -1) {
        m_hoveredOverlay = -1;
        changed = true;
    }

    if (overlay >= 0) {
        const ResizeEdge edge = resizeEdgeAt(overlay, pos);
        setCursor(edge != EdgeNone ? cursorForEdge(edge) : Qt::OpenHandCursor);
        // The overlay covers whatever line lies below, so that line stops being hovered.
        if (m_hoveredLine != -1) {
            m_hoveredLine = -1;
            changed = true;
        }
    } else if (!m_ocrLines.isEmpty()) {
        const int line = ocrLineAt(pos);
        if (line != m_hoveredLine) {
            m_hoveredLine = line;
            changed = true;
        }
        setCursor(line >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else {
        setCursor(Qt::ArrowCursor);
        if (m_hoveredLine != -1) {
            m_hoveredLine = -1;
            changed = true;
        }
    }
    // Moves that stay within the same line or overlay cost no repaint; the cursor needs none.
    if (changed)
        update();
}

void ImageDisplayWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    // A resize goes before a drag, and a drag before hovering. Both return early, so the hovered
    // overlay stays the one from before the press.
    if (m_resizeIndex >= 0 && m_resizeIndex < m_overlaySizes.size()) {
        // Distances are taken from the press, not from the last event, so nothing adds up over
        // many moves, and going back to the start restores the starting size.
        const int dx = pos.x() - m_resizeStartPos.x();
        const int dy = pos.y() - m_resizeStartPos.y();
        const qreal w = m_resizeStartSize.width();
        const qreal h = m_resizeStartSize.height();
        qreal nw = w, nh = h;
        QPoint change;
        switch (m_resizeEdge) {
        // A left or top edge changes size and offset together, which keeps the opposite edge in
        // place: at left 100 and width 80, a dx of -10 gives width 90 and left 90, the far edge
        // still at 180. Right and bottom edges leave the offset alone.
        case EdgeLeft:
            nw = w - dx;
            change = {dx, 0};
            break;
        case EdgeRight:
            nw = w + dx;
            break;
        case EdgeTop:
            nh = h - dy;
            change = {0, dy};
            break;
        case EdgeBottom:
            nh = h + dy;
            break;
        case EdgeTopLeft:
            nw = w - dx;
            nh = h - dy;
            change = {dx, dy};
            break;
        case EdgeTopRight:
            nw = w + dx;
            nh = h - dy;
            change = {0, dy};
            break;
        case EdgeBottomLeft:
            nw = w - dx;
            nh = h + dy;
            change = {dx, 0};
            break;
        case EdgeBottomRight:
            nw = w + dx;
            nh = h + dy;
            break;
        case EdgeNone:
            break;
        }
        // The lower bounds also keep a resized overlay from reaching zero, which
        // translationOverlayRect would take for "not resized".
        m_overlaySizes[m_resizeIndex] = QSizeF(std::max(nw, kMinOverlayWidth), std::max(nh, kMinOverlayHeight));
        if (!change.isNull() && m_resizeIndex < m_overlayOffsets.size())
            m_overlayOffsets[m_resizeIndex] = m_resizeStartOffset + change;
        update();
        return;
    }
    if (m_dragIndex >= 0 && m_dragIndex < m_overlayOffsets.size()) {
        m_overlayOffsets[m_dragIndex] = m_dragStartOffset + (pos - m_dragStartPos);
        setCursor(Qt::ClosedHandCursor);
        update();
        return;
    }
    updateHoverCursor(pos);
}

void ImageDisplayWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int overlay = translationOverlayAt(pos);
    if (overlay >= 0) {
        const ResizeEdge edge = resizeEdgeAt(overlay, pos);
        if (edge != EdgeNone) {
            m_resizeIndex = overlay;
            m_resizeEdge = edge;
            m_resizeStartPos = pos;
            m_resizeStartOffset = overlayOffset(overlay);
            QSizeF size = overlaySize(overlay);
            // An overlay not yet resized has no size of its own. The one it is shown at becomes
            // the starting size, so that it does not jump when the edge begins to move.
            if (!(size.width() > 0 && size.height() > 0)) {
                size = translationOverlayRect(overlay).size();
                if (overlay < m_overlaySizes.size())
                    m_overlaySizes[overlay] = size;
            }
            m_resizeStartSize = size;
        } else {
            // Whether this is a drag or a click that copies is settled on release, by the distance
            // moved.
            m_dragIndex = overlay;
            m_dragStartPos = pos;
            m_dragStartOffset = overlayOffset(overlay);
        }
        event->accept();
        return;
    }
    const int line = ocrLineAt(pos);
    // Lines cannot be dragged, so they are copied on the press itself.
    if (line >= 0) {
        copyOcrLine(line);
        return;
    }
    QWidget::mousePressEvent(event);
}

void ImageDisplayWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Letting go of an edge ends the resize without copying, however short the move.
    if (m_resizeIndex >= 0) {
        m_resizeIndex = -1;
        m_resizeEdge = EdgeNone;
        update();
        event->accept();
        return;
    }
    if (m_dragIndex >= 0) {
        const QPoint moved = event->position().toPoint() - m_dragStartPos;
        // The few pixels moved during such a click have already gone into the offset and stay
        // there.
        if (std::abs(moved.x()) + std::abs(moved.y()) <= kClickSlop)
            copyTranslationLine(m_dragIndex);
        m_dragIndex = -1;
        // Replaces the closed hand of the drag without waiting for the next move. The hovered
        // index is still that of the dragged overlay, as moves during a drag do not update it.
        if (m_hoveredOverlay >= 0 && m_hoveredOverlay < m_translationLines.size()) {
            const ResizeEdge edge = resizeEdgeAt(m_hoveredOverlay, event->position().toPoint());
            setCursor(edge != EdgeNone ? cursorForEdge(edge) : Qt::OpenHandCursor);
        } else {
            setCursor(Qt::ArrowCursor);
        }
        update();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ImageDisplayWidget::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // Acts on the overlay found by the last hover, not by the event's position. Other turns of the
    // wheel go to the base class, so that a parent can scroll.
    if (!m_translationOverlayVisible || m_hoveredOverlay < 0 || m_hoveredOverlay >= m_overlaySizes.size() ||
        delta == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    QSizeF size = m_overlaySizes[m_hoveredOverlay];
    // As for an edge press, an overlay without a size of its own starts from the one it is shown
    // at.
    if (!(size.width() > 0 && size.height() > 0))
        size = translationOverlayRect(m_hoveredOverlay).size();
    // Only the direction counts, not how far the wheel turned. One step up and one down nearly
    // cancel out: 1.08 * 0.93 = 1.0044.
    const qreal factor = delta > 0 ? 1.08 : 0.93;
    // The top-left corner stays where it is, as the offset is not touched. The sides are bounded
    // one by one, so the proportions change once one of them meets its limit. Fractions are kept
    // and rounded only for display: 100 x 40 becomes 108 x 43.2.
    m_overlaySizes[m_hoveredOverlay] =
        QSizeF(std::max(std::min(size.width() * factor, kMaxOverlaySide), kMinOverlayWidth),
               std::max(std::min(size.height() * factor, kMaxOverlaySide), kMinOverlayHeight));
    update();
    event->accept();
}

void ImageDisplayWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    const bool wasSet = m_hoveredLine != -1 || m_hoveredOverlay != -1;
    m_hoveredLine = -1;
    m_hoveredOverlay = -1;
    // With nothing marked, leaving costs no repaint.
    if (wasSet) {
        unsetCursor();
        update();
    }
}

void ImageDisplayWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click copies at once and opens no menu. The tooltip confirms it beside the pointer,
    // in addition to the flash; with no text under the pointer the base class handles the event.
    const int overlay = translationOverlayAt(event->pos());
    if (overlay >= 0) {
        copyTranslationLine(overlay);
        QToolTip::showText(event->globalPos(), tr("✅ 已复制译文"), this, QRect(), kTooltipMs);
        return;
    }
    const int line = ocrLineAt(event->pos());
    if (line >= 0) {
        copyOcrLine(line);
        QToolTip::showText(event->globalPos(), tr("✅ 已复制"), this, QRect(), kTooltipMs);
        return;
    }
    QWidget::contextMenuEvent(event);
}
