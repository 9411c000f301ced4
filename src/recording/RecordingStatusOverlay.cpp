/*
 * Paints a status frame along the edges of a recorded screen and keeps it out of the recording
 * itself. A timer drives updateStatus(), which sets the blink phase and asks for a repaint;
 * paintEvent() then takes its colour from frameColor(), which reads the recorder's state. The
 * geometry has to be set before showOutsideRecording(), because the test against the recorded area
 * uses the widget's size and position.
 */
#include "recording/RecordingStatusOverlay.h"

#include "recording/RecordingWindows.h"
#include "recording/ScreenRecorder.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

RecordingStatusOverlay::RecordingStatusOverlay(ScreenRecorder *recorder, const QRect &recordingArea, QWidget *parent)
    : QWidget(parent)
    , m_recorder(recorder)
    , m_recordingArea(recordingArea)
{
    standOverRecording(this);
    // Stands over the recorded screen, placed by the recording.
    ScreenLayoutWatcher::placesItself(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(&m_statusTimer, &QTimer::timeout, this, &RecordingStatusOverlay::updateStatus);
    m_statusTimer.start(500);
    // Deferred to the event loop, so that the code creating the overlay can set the screen
    // geometry before the check reads it.
    QTimer::singleShot(0, this, &RecordingStatusOverlay::applyCaptureExclusion);
    qDebug() << "[RecordingStatusOverlay] 状态覆盖层已创建（屏幕边框模式）";
    qDebug() << "[RecordingStatusOverlay] 录制区域:" << recordingArea;
}

QRegion RecordingStatusOverlay::frameRegion() const
{
    // On a 1920x1080 screen with b = 4, the top band is 1912x4 from (4, 0) and the left one 4x1072
    // from (0, 4).
    const int b = m_frameWidth;
    const int W = width();
    const int H = height();
    // The four bands without the corner squares where two of them overlap.
    return QRegion(b, 0, W - 2 * b, b) + QRegion(b, H - b, W - 2 * b, b) + QRegion(0, b, b, H - 2 * b)
           + QRegion(W - b, b, b, H - 2 * b);
}

void RecordingStatusOverlay::setScreenGeometry(const QRect &geometry)
{
    m_screenGeometry = geometry;
    setGeometry(geometry);
    // After setGeometry(), since frameRegion() is computed from the new width and height.
    maskUnlessComposited(this, frameRegion());
    qDebug() << "[RecordingStatusOverlay] 屏幕几何信息已设置:" << geometry;
}

bool RecordingStatusOverlay::staysOutOfRecording() const
{
    // The region is in widget coordinates and the recorded area in global ones; without the shift
    // a frame on a second screen would be compared in the wrong place.
    return staysOutOfRecordings(frameRegion().translated(geometry().topLeft()), {m_recordingArea});
}

void RecordingStatusOverlay::showOutsideRecording()
{
    // Otherwise the check after construction tells the log why it stays hidden.
    if (staysOutOfRecording())
        show();
}

void RecordingStatusOverlay::applyCaptureExclusion()
{
    if (staysOutOfRecording()) {
        qDebug() << "[RecordingStatusOverlay] ✓ Frame lies outside the recorded area";
        return;
    }
    qWarning() << "[RecordingStatusOverlay] ⚠ Frame cannot be kept out of the recording, hide overlay to avoid recording border";
    hide();
}

void RecordingStatusOverlay::updateStatus()
{
    if (!m_recorder)
        return;
    const RecorderState state = m_recorder->state();
    // Flips at each 500 ms tick, so a full blink takes one second. A pause holds the phase at
    // true, and the first tick after resuming turns the frame faint.
    if (state == RecorderState::Recording)
        m_blinkPhase = !m_blinkPhase;
    else
        m_blinkPhase = state == RecorderState::Paused;
    update();
}

QColor RecordingStatusOverlay::frameColor() const
{
    if (!m_recorder)
        return QColor();
    switch (m_recorder->state()) {
    case RecorderState::Recording: return QColor(255, 68, 68, m_blinkPhase ? 255 : 100);
    case RecorderState::Paused: return QColor(102, 204, 102, 255);
    default: return QColor();
    }
}

void RecordingStatusOverlay::paintEvent(QPaintEvent *)
{
    const QColor color = frameColor();
    if (!color.isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int b = m_frameWidth;
    const int W = width();
    const int H = height();
    // These bands run the full length and overlap in the corners. The path's default odd-even fill
    // leaves areas covered twice empty, so the painted shape matches frameRegion().
    QPainterPath path;
    path.addRect(0, 0, W, b);
    path.addRect(0, H - b, W, b);
    path.addRect(0, 0, b, H);
    path.addRect(W - b, 0, b, H);
    p.fillPath(path, color);
}
