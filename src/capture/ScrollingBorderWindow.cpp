/*
 * Draws the frame of a scrolling capture as an input-transparent, always-on-top window slightly
 * larger than the area, with the area itself cut out by a mask. Changing the area recomputes
 * geometry and mask together, whereas the wheel hint needs just a repaint.
 */
#include "capture/ScrollingBorderWindow.h"

#include "ui/placement/ScreenLayoutWatcher.h"

#include <QDebug>
#include <QPainter>
#include <QRegion>

ScrollingBorderWindow::ScrollingBorderWindow(const QRect &area, QWidget *parent)
    : QWidget(parent)
    , m_area(area)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Marks the scrolled area wherever the monitors go.
    ScreenLayoutWatcher::placesItself(this);
    updateGeometryAndMask();
    qDebug() << "[ScrollingBorder] Created border window for area:" << area;
}

void ScrollingBorderWindow::setArea(const QRect &area)
{
    m_area = area;
    updateGeometryAndMask();
}

void ScrollingBorderWindow::setWheelHint(bool on)
{
    m_wheelHint = on;
    update();
}

void ScrollingBorderWindow::updateGeometryAndMask()
{
    setGeometry(m_area.adjusted(-m_borderWidth, -m_borderWidth, m_borderWidth, m_borderWidth));
    // The hole is in window coordinates, hence its offset by the border width. An area of 200x100
    // at (50, 60) gives a window of 208x108 at (46, 56) with the hole at (4, 4).
    setMask(QRegion(rect()) - QRegion(m_borderWidth, m_borderWidth, m_area.width(), m_area.height()));
    update();
}

void ScrollingBorderWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 120, 215));
    QFont font = p.font();
    font.setPointSize(9);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    const QRect box = m_wheelHint ? QRect(0, 0, 80, 18) : QRect(0, 0, 68, 18);
    p.fillRect(box, QColor(0, 100, 180));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, m_wheelHint ? tr("滚轮扩展 ↕") : tr("滚动区域"));
}
