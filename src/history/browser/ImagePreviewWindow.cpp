/*
 * Shows an image file as a large floating picture beside a given point of the screen. showImage
 * does the work in order: load, scale into the label, ask placement for a corner, move, show.
 * placement is pure arithmetic on its arguments, so it needs no window. The label carries both the
 * picture and the card's style, which applyTheme rebuilds on each theme change without touching
 * the picture.
 */
#include "history/browser/ImagePreviewWindow.h"

#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/ThemeManager.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 120;
constexpr int kEdgeMargin = 10;

} // namespace

ImagePreviewWindow::ImagePreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Only the framed image card inside the margin shows.
    SeeThroughWindow::keepRounded(this, 10, 10);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(false);
    setFixedSize(kWindowSide, kWindowSide);

    auto *layout = new QVBoxLayout(this);
    // The margins fill exactly what the label leaves free: 620 - 2 * 10 = 600.
    layout->setContentsMargins(10, 10, 10, 10);
    m_imageLabel = new QLabel(this);
    m_imageLabel->setFixedSize(kImageSide, kImageSide);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setScaledContents(false);
    layout->addWidget(m_imageLabel);

    applyTheme();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &ImagePreviewWindow::applyTheme);
    hide();
}

void ImagePreviewWindow::applyTheme()
{
    const bool dark = ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
    m_imageLabel->setStyleSheet(QStringLiteral("QLabel {    background: %1;    border: 3px solid %2;    border-radius: "
                                               "10px;    padding: 5px; }")
                                    .arg(dark ? QStringLiteral("#2a2a2a") : QStringLiteral("#ffffff"),
                                         ThemeManager::instance()->primaryColor().name()));
}

bool ImagePreviewWindow::showImage(const QString &filePath, const QPoint &thumbnailCenter)
{
    const QPixmap image(filePath);
    // Returns before the label or the window is touched.
    if (image.isNull())
        return false;
    // Fits the longer side: 1200x800 becomes 600x400, and a small 100x50 is enlarged to 600x300.
    m_imageLabel->setPixmap(image.scaled(kImageSide, kImageSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A point outside all screens gives null here, and the null rectangle tells placement to skip
    // the edge checks.
    const QScreen *screen = QGuiApplication::screenAt(thumbnailCenter);
    move(placement(thumbnailCenter, screen ? screen->geometry() : QRect(), size()));
    show();
    raise();
    return true;
}

QPoint ImagePreviewWindow::placement(const QPoint &center, const QRect &screen, const QSize &window)
{
    int x = center.x() + kGap;
    int y = center.y() - window.height() / 2;
    if (screen.isNull())
        return {x, y};
    // With a right edge of 1919 and a centre at 1500, 1620 + 620 is too far, so x becomes 1500 -
    // 620 - 120 = 760.
    if (x + window.width() > screen.right())
        x = center.x() - window.width() - kGap;
    if (y + window.height() > screen.bottom())
        y = screen.bottom() - window.height() - kEdgeMargin;
    // Checked after the bottom edge, so the top wins when the window is taller than the screen.
    if (y < screen.top())
        y = screen.top() + kEdgeMargin;
    // Neither side has room: back to the right, where the window may run past the edge.
    if (x < screen.left())
        x = center.x() + kGap;
    return {x, y};
}

void ImagePreviewWindow::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void ImagePreviewWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void ImagePreviewWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

void ImagePreviewWindow::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}

// Every hover loads the image again: a hidden preview keeps no picture.
void ImagePreviewWindow::hideEvent(QHideEvent *event)
{
    m_imageLabel->clear();
    QWidget::hideEvent(event);
}
