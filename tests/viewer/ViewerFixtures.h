#pragma once

#include "ViewerTestAccess.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <memory>

// Gives a new viewer a known window size (offscreen there is no window manager to maximise it)
// and fits the image to it; the test owns the window.
inline std::unique_ptr<ImageViewerWindow> settle(std::unique_ptr<ImageViewerWindow> window, const QSize &windowSize)
{
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->showNormal();
    window->setFixedSize(windowSize);
    if (!QTest::qWaitFor([&] { return window->size() == windowSize; }, 2000))
        qWarning() << "window size stayed" << window->size();
    ViewerTestAccess(window.get()).fitToWindow();
    return window;
}

// A viewer on a plain image of the given size and colour, in a window of the given size.
inline std::unique_ptr<ImageViewerWindow> makeViewer(const QSize &imageSize, const QSize &windowSize,
                                                     const QColor &color = QColor(200, 30, 30))
{
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(color);
    return settle(std::make_unique<ImageViewerWindow>(QPixmap::fromImage(image)), windowSize);
}

// A viewer on an image file, as the callers open it.
inline std::unique_ptr<ImageViewerWindow> openViewer(const QString &path, const QSize &windowSize = QSize(1000, 800))
{
    return settle(std::make_unique<ImageViewerWindow>(QPixmap(path), path), windowSize);
}

// Four quadrants of different colours, so that a resample, a turn or a crop shows where each
// part went.
inline QImage quadrants(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, size.width() - w, h, Qt::green);
    p.fillRect(0, h, w, size.height() - h, Qt::blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}
