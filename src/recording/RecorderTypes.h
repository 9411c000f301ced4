#pragma once

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QtGlobal>

// What ScreenRecorder::state reports. A recorder never returns from Stopped.
enum class RecorderState { Idle = 0, Recording = 1, Paused = 2, Stopped = 3 };

enum class VideoQuality { Clear = 0, Balanced = 1, Compressed = 2 };
enum class AudioSource { None = 0, SystemAudio = 1, Microphone = 2, SystemAndMicrophone = 3 };
enum class OutputFormat { Mp4 = 0, Mkv = 1, Gif = 2 };

// One click seen by the mouse hook: global logical position, ms since the epoch, 1 left or
// 2 right.
struct MouseClickInfo
{
    QPoint position;
    qint64 timestamp = 0;
    int button = 1;
};

// One key press seen by the keyboard hook: its caption and ms since the epoch.
struct KeyPressInfo
{
    QString keyText;
    qint64 timestamp = 0;
};

Q_DECLARE_METATYPE(MouseClickInfo)
Q_DECLARE_METATYPE(KeyPressInfo)
