#pragma once

#include <QObject>

// One screen recording from start to saved file.
class ScreenRecorder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static void preDetectAudioDevicesAsync();

    // 0 idle (never started), 1 recording, 2 paused, 3 stopped.
    int state() const { return m_state; }
    void stopRecording();
    // 0 none, 1 pen to 5 rectangle.
    void setAnnotationTool(int tool);

signals:
    void annotationToolChanged(int tool);

private:
    int m_state = 0;
};
