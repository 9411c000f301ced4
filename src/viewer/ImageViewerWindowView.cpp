// The view of the viewer: zoom, pan offset, coordinate mapping, cursor, transient labels and
// the painting of the window.
#include "viewer/ImageViewerWindow.h"

#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kMaxScale = 10.0;
constexpr double kMinStepScale = 0.1;
constexpr double kSnapBand = 0.08;

} // namespace

QSize ImageViewerWindow::imageSize() const
{
    return m_wholeImageWatcher ? m_wholeImageSize : m_currentPixmap.size();
}

QSize ImageViewerWindow::scaledImageSize() const
{
    const QSize size = imageSize();
    return QSize(qRound(size.width() * m_scale), qRound(size.height() * m_scale));
}

QPointF ImageViewerWindow::imageOrigin() const
{
    const QSize scaled = scaledImageSize();
    return QPointF((width() - scaled.width()) * 0.5 + m_offset.x(), (height() - scaled.height()) * 0.5 + m_offset.y());
}

QPointF ImageViewerWindow::imageToWidget(const QPointF &p) const
{
    const QPointF origin = imageOrigin();
    return QPointF(m_scale * p.x() + origin.x(), m_scale * p.y() + origin.y());
}

QPointF ImageViewerWindow::widgetToImage(const QPoint &p) const
{
    const QPointF origin = imageOrigin();
    return QPointF((p.x() - origin.x()) / m_scale, (p.y() - origin.y()) / m_scale);
}

void ImageViewerWindow::fitToWindow()
{
    if (m_currentPixmap.isNull())
        return;
    const QSize size = imageSize();
    m_scale = std::min({double(width()) / size.width(), double(height()) / size.height(), kMaxScale});
    m_offset = QPointF(0, 0);
    m_fitToWindow = true;
    updateCursor();
    update();
}

void ImageViewerWindow::showActualSize()
{
    if (m_currentPixmap.isNull())
        return;
    m_scale = 1.0;
    m_offset = QPointF(0, 0);
    m_fitToWindow = false;
    updateCursor();
    update();
}

void ImageViewerWindow::zoomAt(double factor, const QPoint &anchor)
{
    if (m_currentPixmap.isNull())
        return;
    double target = std::max(std::min(m_scale * factor, kMaxScale), kMinStepScale);
    bool snapped = false;
    if (std::abs(target - 1.0) < kSnapBand && std::abs(m_scale - 1.0) >= kSnapBand) {
        target = 1.0;
        snapped = true;
    }
    if (std::abs(target - m_scale) < 0.001)
        return;

    // Referred to the image's top-left corner at the old zoom.
    const QPointF origin = imageOrigin();
    const double k = 1.0 - target / m_scale;
    m_offset.rx() += k * (anchor.x() - origin.x());
    m_offset.ry() += k * (anchor.y() - origin.y());
    m_scale = target;
    clampOffset();
    m_fitToWindow = false;
    updateCursor();
    update();

    if (snapped) {
        showFlashLabel(QStringLiteral("✓ 100%"),
                       QStringLiteral("QLabel {  background-color: rgba(76, 175, 80, 220);  color: white;  "
                                      "padding: 6px 12px;  border-radius: 4px;  font-size: 13px;  font-weight: bold;}"),
                       50, 800);
    }
}

void ImageViewerWindow::clampOffset()
{
    const QSize scaled = scaledImageSize();
    auto clampAxis = [](double offset, int window, int image) {
        if (window >= image)
            return 0.0;
        const double limit = 0.2 * window + 0.5 * (image - window);
        return std::min(std::max(offset, -limit), limit);
    };
    m_offset.setX(clampAxis(m_offset.x(), width(), scaled.width()));
    m_offset.setY(clampAxis(m_offset.y(), height(), scaled.height()));
}

void ImageViewerWindow::updateCursor()
{
    if (m_editMode != None) {
        setCursor(Qt::CrossCursor);
        return;
    }
    const QSize scaled = scaledImageSize();
    setCursor(width() >= scaled.width() && height() >= scaled.height() ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

void ImageViewerWindow::showSizeToast(int thickness, bool numberMarker, const QPoint &pos)
{
    m_toastLabel->setText(numberMarker ? tr("大小: %1").arg(thickness * 2 + 10) : tr("粗细: %1px").arg(thickness));
    m_toastLabel->adjustSize();
    const int w = m_toastLabel->width();
    const int h = m_toastLabel->height();
    const int x = pos.x() + w + 20 > width() ? pos.x() - w - 20 : pos.x() + 20;
    const int y = pos.y() + h + 20 > height() ? pos.y() - h - 20 : pos.y() + 20;
    m_toastLabel->move(x, y);
    m_toastLabel->show();
    m_toastLabel->raise();
    m_toastTimer->start(1000);
}

void ImageViewerWindow::showFlashLabel(const QString &text, const QString &styleSheet, int y, int ms)
{
    auto *label = new QLabel(text, this);
    label->setStyleSheet(styleSheet);
    label->adjustSize();
    label->move((width() - label->width()) / 2, y);
    label->show();
    label->raise();
    QTimer::singleShot(ms, label, &QObject::deleteLater);
}

namespace {

// Halves an image until its longer side falls below 1024 pixels.
QList<QImage> halvedLevels(QImage image)
{
    QList<QImage> levels;
    while (std::max(image.width(), image.height()) >= 1024) {
        image = image.scaled(std::max(1, image.width() / 2), std::max(1, image.height() / 2), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        levels.append(image);
    }
    return levels;
}

constexpr qint64 kLargeImagePixels = 4000000;

} // namespace

void ImageViewerWindow::prepareReducedLevels()
{
    const qint64 key = m_currentPixmap.cacheKey();
    if (m_levelsKey == key)
        return;
    startReducedLevels(key, QPixmap());
}

void ImageViewerWindow::adoptReducedLevel(const QPixmap &reduced)
{
    if (reduced.width() * 2 > m_currentPixmap.width() + 1)
        return;
    startReducedLevels(m_currentPixmap.cacheKey(), reduced);
}

// The picture that a job of halved copies works from, held where the window can take it back:
// a job for a picture the window has left lets it go at once, while it still waits its turn.
struct ImageViewerWindow::LevelsSource
{
    QMutex mutex;
    QImage image;
};

void ImageViewerWindow::dropReducedLevelsJob()
{
    if (m_levelsWatcher) {
        m_levelsWatcher->disconnect(this);
        m_levelsWatcher->cancel();
        m_levelsWatcher->deleteLater();
        m_levelsWatcher = nullptr;
    }
    if (m_levelsSource) {
        const QMutexLocker lock(&m_levelsSource->mutex);
        m_levelsSource->image = QImage();
    }
    m_levelsSource.reset();
}

// The halved copies of the shown image, built on the window's decoding threads; `first`, when
// given, is the first of them already, and the others are built from it.
void ImageViewerWindow::startReducedLevels(qint64 key, const QPixmap &first)
{
    m_levelsKey = key;
    m_levels.clear();
    if (!first.isNull())
        m_levels.append(first);
    dropReducedLevelsJob();
    m_levelsSource = std::make_shared<LevelsSource>();
    m_levelsSource->image = first.isNull() ? m_currentPixmap.toImage() : first.toImage();
    m_levelsWatcher = new QFutureWatcher<QList<QImage>>(this);
    QFutureWatcher<QList<QImage>> *watcher = m_levelsWatcher;
    connect(watcher, &QFutureWatcher<QList<QImage>>::finished, this, [this, watcher, key] {
        watcher->deleteLater();
        if (m_levelsWatcher != watcher)
            return;
        m_levelsWatcher = nullptr;
        m_levelsSource.reset();
        QFuture<QList<QImage>> future = watcher->future();
        if (key != m_currentPixmap.cacheKey() || future.resultCount() == 0)
            return;
        for (QImage &level : future.takeResult())
            m_levels.append(QPixmap::fromImage(std::move(level)));
        update();
    });
    watcher->setFuture(QtConcurrent::run(m_decodePool, [source = m_levelsSource] {
        QImage image;
        {
            const QMutexLocker lock(&source->mutex);
            image = std::exchange(source->image, QImage());
        }
        return image.isNull() ? QList<QImage>() : halvedLevels(std::move(image));
    }));
}

// The image is drawn by the painter at the current zoom on every paint, and only the part of it
// that falls inside the window. Below 50 % a large still image is drawn from the halved copy
// nearest above the zoom, once that copy exists: less to read, and no aliasing.
void ImageViewerWindow::paintImage(QPainter &painter)
{
    const QSize scaled = scaledImageSize();
    if (scaled.isEmpty())
        return;
    const QPointF origin = imageOrigin();
    const QRectF target(origin, QSizeF(scaled));
    const QRectF visible = target.intersected(QRectF(rect()));
    if (visible.isEmpty())
        return;

    // While the whole picture is being decoded, its reduced copy is drawn in its place.
    const QPixmap *source = &m_currentPixmap;
    const bool large = qint64(m_currentPixmap.width()) * m_currentPixmap.height() > kLargeImagePixels;
    if (!large && m_levelsKey != 0) {
        m_levelsKey = 0; // an earlier image's copies are not needed any more
        m_levels.clear();
    }
    if (m_scale < 0.5 && !m_isAnimated && large && !m_wholeImageWatcher) {
        prepareReducedLevels();
        for (const QPixmap &level : std::as_const(m_levels)) {
            if (level.width() < scaled.width() || level.height() < scaled.height())
                break;
            source = &level;
        }
    }
    const double sx = source->width() / double(scaled.width());
    const double sy = source->height() / double(scaled.height());
    const QRectF part((visible.x() - origin.x()) * sx, (visible.y() - origin.y()) * sy, visible.width() * sx,
                      visible.height() * sy);
    painter.drawPixmap(visible, *source, part);
}

void ImageViewerWindow::paintViewHint(QPainter &painter) const
{
    const QString text = tr("缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出")
                             .arg(QString::number(m_scale * 100.0, 'f', 0));
    QFont font;
    font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(10);
    painter.setFont(font);
    QRect box = QFontMetrics(font).boundingRect(rect(), Qt::AlignLeft | Qt::AlignTop, text);
    box.adjust(-10, -5, 10, 5);
    box.moveTopLeft(QPoint(20, 20));
    painter.fillRect(box, QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

void ImageViewerWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The first frame of a quick start waits for the picture rather than going out black.
    if (m_firstPictureWatcher)
        takeFirstPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    if (m_currentPixmap.isNull())
        return;

    paintImage(painter);
    for (const DrawItem &item : std::as_const(m_drawItems))
        paintDrawItem(&painter, item);
    if (m_selectedItemIndex >= 0 && m_selectedItemIndex < m_drawItems.size() && !m_textBox &&
        m_drawItems.at(m_selectedItemIndex).toolType != int(ToolType::Text))
        drawSelectionHandles(&painter, m_drawItems.at(m_selectedItemIndex));
    if (m_editMode == Crop && (m_hasCropRect || (!m_cropStart.isNull() && !m_cropEnd.isNull())))
        paintCropOverlay(painter);
    if (m_editMode == Annotate && m_isDrawing && m_currentTool != int(ToolType::None))
        paintDrawingPreview(painter);
    if (m_editMode == Rectify && !m_rectifyPoints.isEmpty())
        paintRectifyCorners(painter);
    if (m_editMode == None && !m_controlsPending)
        paintViewHint(painter);
    // A quick start completes once the image is on the screen.
    if (m_controlsPending && !m_quickStartScheduled && !m_currentPixmap.isNull()) {
        m_quickStartScheduled = true;
        QTimer::singleShot(0, this, &ImageViewerWindow::completeQuickStart);
    }
}
