#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class ScreenRecorder;

// A 4-pixel frame along the edges of the screen during a full-screen recording: red and
// blinking while the recorder records, steady green while it is paused, empty otherwise.
class RecordingStatusOverlay : public QWidget
{
    Q_OBJECT
public:
    RecordingStatusOverlay(ScreenRecorder *recorder, const QRect &recordingArea, QWidget *parent = nullptr);

    void setScreenGeometry(const QRect &geometry);
    // Shows the frame unless it lies in the recorded area: X11 cannot leave it out of the
    // recording, and the capture may already run while it would show.
    void showOutsideRecording();
    // The colour of the frame now; invalid when nothing is drawn.
    QColor frameColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateStatus();

private:
    void applyCaptureExclusion();
    bool staysOutOfRecording() const;
    QRegion frameRegion() const;

    QPointer<ScreenRecorder> m_recorder;
    QRect m_recordingArea;
    QRect m_screenGeometry;
    QTimer m_statusTimer;
    bool m_blinkPhase = false;
    int m_frameWidth = 4;
};
