/*
 * Draws four corner markers around a recorded rectangle, on a window 33 px larger than that
 * rectangle on each side. The constructor fixes the geometry and cuts or blends the window to the
 * bars of markerRegion(), and the same region later clips the painting and feeds the check against
 * the recorded area. setRecordingActive() switches the colour and runs the blink timer, whose
 * ticks flip m_blinkPhase, which markerColor() turns into an opacity at the next paint.
 */
#include "recording/RecordingBorderWindow.h"

#include "recording/RecordingWindows.h"
#include "ui/placement/ScreenLayoutWatcher.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QDebug>
#include <QPainter>

namespace {
// The bars lie along the window's outer edge, so they stay off the area as long as kThickness is
// no larger than kMargin.
constexpr int kMargin = 33;    // window edge to recorded area
constexpr int kLength = 25;    // length of each bar
constexpr int kThickness = 4;
} // namespace

RecordingBorderWindow::RecordingBorderWindow(const QRect &area, QWidget *parent)
    : QWidget(parent)
    , m_area(area)
{
    standOverRecording(this, Qt::WindowTransparentForInput);
    // Marks the recorded area wherever the monitors go.
    ScreenLayoutWatcher::placesItself(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // See-through where a compositor blends it, so that the area shows through untouched;
    // elsewhere cut to the markers.
    SeeThroughWindow::setUp(this);
    // An area at (100, 100) of 400x300 gives a window at (67, 67) of 466x366. This must come
    // before markerRegion() is used, which reads the window's width and height.
    setGeometry(area.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    SeeThroughWindow::showOnly(this, markerRegion());
    // Runs once control is back in the event loop: a hide() during construction would be undone by
    // a later show().
    QTimer::singleShot(0, this, &RecordingBorderWindow::applyCaptureExclusion);
    qDebug() << "[RecordingBorder] Created corner markers (L-shaped)";
    qDebug() << "[RecordingBorder] Window rect:" << geometry() << "Recording area:" << area;
    qDebug() << "[RecordingBorder] Corner offset:" << kMargin - kLength << "px, size:" << kLength << "px";
    m_blinkTimer.setInterval(800);
    connect(&m_blinkTimer, &QTimer::timeout, this, &RecordingBorderWindow::onBlinkTimer);
}

// Two bars meet in each corner. As a united region their shared square is filled once, so the
// translucent colour is no denser there.
QRegion RecordingBorderWindow::markerRegion() const
{
    const int W = width();
    const int H = height();
    QRegion markers;
    for (const QRect &r : {QRect(0, 0, kLength, kThickness), QRect(0, 0, kThickness, kLength),
                           QRect(W - kLength, 0, kLength, kThickness), QRect(W - kThickness, 0, kThickness, kLength),
                           QRect(0, H - kThickness, kLength, kThickness), QRect(0, H - kLength, kThickness, kLength),
                           QRect(W - kLength, H - kThickness, kLength, kThickness),
                           QRect(W - kThickness, H - kLength, kThickness, kLength)})
        markers += r;
    return markers;
}

// The region is in window coordinates and m_area in screen coordinates, hence the shift by the
// window's position.
void RecordingBorderWindow::applyCaptureExclusion()
{
    // The markers lie outside the area by construction; say so only if that ever changed.
    if (staysOutOfRecordings(markerRegion().translated(geometry().topLeft()), {m_area})) {
        qDebug() << "[RecordingBorder] ✓ Markers lie outside the recorded area";
        return;
    }
    qWarning() << "[RecordingBorder] ⚠ Markers would be recorded, hide border window";
    hide();
}

QColor RecordingBorderWindow::markerColor() const
{
    // The blink phase counts only while active. Then the opacity alternates between 255 and 180 at
    // each 800 ms tick, a full cycle of 1.6 s.
    if (!m_active)
        return QColor(102, 204, 102, 220);
    return QColor(255, 50, 50, m_blinkPhase ? 255 : 180);
}

void RecordingBorderWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRegion(markerRegion());
    p.fillRect(rect(), markerColor());
}

void RecordingBorderWindow::onBlinkTimer()
{
    m_blinkPhase = !m_blinkPhase;
    update();
}

void RecordingBorderWindow::setRecordingActive(bool active)
{
    m_active = active;
    if (active) {
        m_blinkTimer.start();
        qDebug() << "[RecordingBorder] Recording started, border blinking";
        return;
    }
    m_blinkTimer.stop();
    m_blinkPhase = false;
    update();
    qDebug() << "[RecordingBorder] Recording paused, border dimmed";
}
