#include "recording/ScreenRecorder.h"

#include <QDebug>

void ScreenRecorder::preDetectAudioDevicesAsync()
{
    // Audio devices are detected when recording arrives.
}

void ScreenRecorder::stopRecording()
{
    // Recording itself arrives with the recorder; nothing runs that could be stopped.
}

void ScreenRecorder::setAnnotationTool(int tool)
{
    qWarning() << "[ScreenRecorder] No annotation window for tool" << tool;
    emit annotationToolChanged(tool);
}
