#pragma once

#include <QObject>

// One screen recording from start to saved file.
class ScreenRecorder : public QObject
{
    Q_OBJECT
public:
    static void preDetectAudioDevicesAsync();

    void stopRecording();
};
