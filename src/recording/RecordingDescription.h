#pragma once

#include "recording/AudioCommands.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a running recording leaves beside its segments so that the recording can be finished
// without the recorder: which sound files belong to it and where each one lies against the
// video. The recorder keeps the file up to date while it records ("recording.json" in the
// segment folder, written atomically); the recovery at the next start reads it when the program
// ended before the recording was finished.
//
// Every time is in ms on the recording clock (0 when the clock started).
namespace RecordingDescription {

inline constexpr const char *kFileName = "recording.json";

struct Sound
{
    enum Role { Single, System, Microphone };
    QString file; // the file's name in the temporary folder that holds the segment folder
    Role role = Single;
    qint64 startMs = 0;       // when its first sample was heard
    AudioCommands::Cuts cuts; // stretches left out of the video whose sound this file still holds
    quint64 fileId = 0;       // the file's inode number when it was described; 0 when unknown
};

struct Description
{
    qint64 videoOriginMs = 0; // when the video's first frame was due
    int frameRate = 0;        // the rate the encoder was told
    QList<Sound> sounds;
    int systemVolume = 100; // percent, applied when system sound and microphone are mixed
    int micVolume = 250;
    // The recording's time had begun (the countdown was over). Before that the sound files
    // hold only the countdown's sound, which is no recording.
    bool started = true;
    bool stopped = false; // the recording ended and its finish began
    double timestampScale = 1.0; // the finish's correction of the video's time stamps (known at the stop)
};

QByteArray toJson(const Description &description);
std::optional<Description> fromJson(const QByteArray &json);

// Writes the description into `segmentFolder`, replacing the one there only once the new one is
// complete. False when it could not be written.
bool write(const QString &segmentFolder, const Description &description);
std::optional<Description> read(const QString &segmentFolder);

// The inode number of the file at `path` (not followed when it is a link), 0 when there is none.
quint64 fileIdOf(const QString &path);

// A sound file placed against the video as the finish places it: its start and its cuts measured
// from the moment the video's first frame was due.
AudioCommands::MixInput placed(const Sound &sound, qint64 videoOriginMs, const QString &path);

} // namespace RecordingDescription
