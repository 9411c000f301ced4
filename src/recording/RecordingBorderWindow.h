#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

// Four L-shaped corner markers just outside a recorded region: steady green until the
// recording runs, then red and blinking. Transparent for input; none of its pixels lies in
// the region, so it never appears in the recording.
class RecordingBorderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RecordingBorderWindow(const QRect &area, QWidget *parent = nullptr);

    void setRecordingActive(bool active);
    bool isRecordingActive() const { return m_active; }
    QRect recordingArea() const { return m_area; }
    // The colour the markers are painted in now.
    QColor markerColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onBlinkTimer();

private:
    // The eight bars of the four markers, in window coordinates.
    QRegion markerRegion() const;
    void applyCaptureExclusion();

    QRect m_area;
    bool m_active = false;
    bool m_blinkPhase = true;
    QTimer m_blinkTimer;
};
