/*
 * Shows the camera picture in a small frameless window. A timer fetches the newest frame and asks
 * for a repaint, and painting scales the stored frame to cover the window, so fetching and drawing
 * meet only in that stored image. The left mouse button drags the window. A missing camera or an
 * empty frame leaves the previous picture in place.
 */
#include "recording/PipPreviewWindow.h"

#include "recording/CameraCapture.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// One tick count for every preview window, for the rate of its warnings.
int s_tickCount = 0;

} // namespace

PipPreviewWindow::PipPreviewWindow(CameraCapture *camera, QWidget *parent) : QWidget(parent), m_cameraCapture(camera)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Done in the constructor, before the window is first shown, as a translucent window needs its
    // attributes before its native window exists.
    SeeThroughWindow::setUp(this);
    // Recorded with the screen: a shadow around it would be recorded too.
    SeeThroughWindow::keepShadowless(this);
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(m_previewWidth, m_previewHeight);
    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &PipPreviewWindow::updateFrame);
    // 66 ms gives about 15 pictures a second.
    m_refreshTimer->start(66);
    setCursor(Qt::ArrowCursor);
    qDebug() << "[PipPreviewWindow] Created with size:" << m_previewWidth << "x" << m_previewHeight;
}

PipPreviewWindow::~PipPreviewWindow()
{
    qDebug() << "[PipPreviewWindow] Destroyed";
}

// Takes global coordinates. The size is fixed, so it has to be changed through setFixedSize() and
// not by a plain resize.
void PipPreviewWindow::setPreviewRect(const QRect &globalRect)
{
    m_previewWidth = globalRect.width();
    m_previewHeight = globalRect.height();
    setFixedSize(globalRect.size());
    move(globalRect.topLeft());
    qDebug() << "[PipPreviewWindow] Preview rect set to:" << globalRect;
}

void PipPreviewWindow::updateFrame()
{
    const int tick = ++s_tickCount;
    if (!m_cameraCapture) {
        // Warns at ticks 1, 31, 61 and so on, which for one window is about every two seconds
        // instead of 15 times a second.
        if (tick % 30 == 1)
            qWarning() << "[PipPreviewWindow] ⚠️ No camera capture instance!";
        return;
    }
    const QImage frame = m_cameraCapture->currentFrame();
    if (frame.isNull()) {
        if (tick % 30 == 1)
            qWarning() << "[PipPreviewWindow] ⚠️ Camera frame is null at count:" << tick;
        return;
    }
    m_displayFrame = frame;
    update();
}

void PipPreviewWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_displayFrame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, tr("摄像头启动中..."));
        return;
    }
    // Covers the whole window and keeps the proportions; what sticks out is cut evenly. A 640x480
    // frame in a 240x240 window becomes 320x240 and is drawn at x = -40.
    const QImage scaled = m_displayFrame.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

void PipPreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qDebug() << "[PipPreviewWindow] ✅ Window shown and WILL be recorded directly into video";
}

void PipPreviewWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The distance from the window's corner to the pointer stays fixed during the drag, so the
    // window does not jump to the pointer at the first move.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    setCursor(Qt::ClosedHandCursor);
    qDebug() << "[PipPreviewWindow] 🖱️ Drag started at:" << event->globalPosition().toPoint();
    event->accept();
}

void PipPreviewWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void PipPreviewWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    qDebug() << "[PipPreviewWindow] 🖱️ Drag ended, new position:" << pos();
    event->accept();
}
