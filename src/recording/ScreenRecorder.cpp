#include "recording/ScreenRecorder.h"

void ScreenRecorder::preDetectAudioDevicesAsync()
{
    // Audio devices are detected when recording arrives.
}

void ScreenRecorder::stopRecording() {}
