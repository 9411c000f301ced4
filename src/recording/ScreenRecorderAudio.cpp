// ScreenRecorder: sound beside the picture. Sound capture is not part of this build yet: every
// recording is video only.
#include "recording/ScreenRecorder.h"

#include <QDebug>

void ScreenRecorder::preDetectAudioDevicesAsync()
{
}

bool ScreenRecorder::startAudioCapture()
{
    qInfo() << "[ScreenRecorder] Sound capture not available, recording video only";
    return false;
}

void ScreenRecorder::stopAudioCapture()
{
}

void ScreenRecorder::pauseAudioCapture()
{
}

void ScreenRecorder::resumeAudioCapture()
{
}

QString ScreenRecorder::detectMicrophoneDevice()
{
    return QString();
}
