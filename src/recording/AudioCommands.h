#pragma once

#include "platform/SoundServer.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The sound side of a recording as pure functions: which sound sources to use, and the ffmpeg
// command lines that capture and mix them.
namespace AudioCommands {

// Keyword lists of the device choice, translated in `context` (the interface language may
// give its own words). Every test ignores case.
QStringList microphoneKeywords(const char *context = "ScreenRecorder");
QStringList exclusionKeywords(const char *context = "ScreenRecorder");
QStringList playbackKeywords(const char *context = "ScreenRecorder");

// A source's text for the keyword tests: its name and its description.
bool matchesAny(const SoundSource &source, const QStringList &keywords);

// Microphone candidates in listing order: sources that are not monitors, without an exclusion
// keyword, with a microphone keyword.
QStringList microphoneCandidates(const QList<SoundSource> &sources, const QStringList &microphoneWords,
                                 const QStringList &exclusionWords);
// Every source that is not a monitor, in listing order.
QStringList inputSources(const QList<SoundSource> &sources);

// What the background detection caches: the first candidate; without one, in a locale whose
// language is not Chinese the first input source; else empty (no microphone).
QString preDetectedMicrophone(const QList<SoundSource> &sources, bool chineseLocale, const char *context = "QObject");

// System-sound candidates in order of trial: the default output's monitor, then the other
// monitors, those with a playback keyword first.
QStringList systemAudioCandidates(const QList<SoundSource> &sources, const QString &defaultMonitor,
                                  const QStringList &playbackWords);

// The microphone to try when the sound server lists nothing: its default source.
QStringList fallbackMicrophones();

// A short capture that proves a source works.
QStringList deviceTestArguments(const QString &source);

// One ffmpeg capture of a source into a WAV file: stereo, 44100 Hz, 16 bits, written out as it
// comes, so that the file's size tells how far the capture got.
QStringList captureArguments(const QString &source, const QString &wavPath);
constexpr int kCaptureBytesPerSecond = 44100 * 2 * 2;

// "-itsoffset" value for a start delay: seconds with exactly three decimals; empty when the
// delay is 30 ms or less (no offset written).
QString inputOffset(qint64 delayMs);
// The input options that place a sound file starting `delayMs` after the video: an
// "-itsoffset" for a later start, an "-ss" that cuts the sound before the video's first frame
// for an earlier one (below -30 ms); nothing within 30 ms.
QStringList inputPlacement(qint64 delayMs);

// The time-stamp scale of the video when its measured rate differs from the rate the encoder
// was told; re-encode when it is off by more than 1 %.
double timestampScale(int encoderFps, double actualFps);
bool needsReencode(double scale);

// Stretches of the recording clock (ms) whose sound must be cut from a capture file: the
// pauses, through which a capture process goes on recording.
using Cuts = QList<QPair<qint64, qint64>>;

// The filter that drops the paused stretches from an input that was placed with its start
// delay on the recording clock; empty without cuts.
QString pauseCutFilter(const Cuts &cuts);

struct MixInput
{
    QString path;
    qint64 delayMs = 0; // may be negative: the sound started before the video
    Cuts cuts;
};

struct MixSettings
{
    QString videoPath;
    QString outputPath;
    double scale = 1.0;
    bool lowSpec = false;
};

// The single-sound mix: video copied (or re-timed), sound encoded to AAC.
QStringList singleMixArguments(const MixSettings &settings, const MixInput &audio);

// The system sound and the microphone, each with its volume in percent, mixed into one track.
QString dualMixFilter(int systemVolume, int micVolume, const Cuts &systemCuts = {}, const Cuts &micCuts = {});
QStringList dualMixArguments(const MixSettings &settings, const MixInput &system, const MixInput &mic,
                             int systemVolume, int micVolume);

// Stream copy of the video alone.
QStringList videoOnlyRemuxArguments(const QString &input, const QString &output);

} // namespace AudioCommands
