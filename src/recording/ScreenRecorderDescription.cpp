// ScreenRecorder: the description of a running recording beside its segments. When the program
// ends before the recording is finished (killed, or quit while the finish runs), the recovery at
// the next start reads it to put the sound files beside the picture as the finish would have.
#include "recording/ScreenRecorder.h"

#include "platform/PrivateTempDir.h"
#include "recording/EncodingWorker.h"
#include "recording/WASAPIAudioCapture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
// How often a running recording looks whether its description changed: a sound file's start is
// refined over the first seconds, and a kill loses at most this much of that refinement.
constexpr int kDescribeIntervalMs = 500;
// A pause still open runs to the end of whatever its files hold.
constexpr qint64 kOpenPauseMs = 24LL * 3600 * 1000;
} // namespace

RecordingDescription::Description ScreenRecorder::currentDescription() const
{
    using RecordingDescription::Sound;
    RecordingDescription::Description d;
    // The same origin the finish measures the sound from (mixInputFor).
    qint64 originNs = m_videoOriginNs;
    if (m_encodingWorker && m_encodingWorker->firstTick() >= 0 && m_effectiveFrameRate > 0)
        originNs = m_encodingWorker->firstTick() * (1000000000LL / m_effectiveFrameRate);
    d.videoOriginMs = originNs > 0 ? originNs / 1000000 : 0;
    d.frameRate = m_encoderInputFps;
    d.systemVolume = m_systemVolume;
    d.micVolume = m_micVolume;
    d.stopped = m_state == RecorderState::Stopped;
    if (d.stopped)
        d.timestampScale = videoTimeScale();

    // The capture processes record through the pauses; the finish cuts them out of their files.
    AudioCommands::Cuts pauses = m_pauseIntervals;
    if (m_state == RecorderState::Paused)
        pauses.append({m_pauseStartMs, m_pauseStartMs + kOpenPauseMs});
    auto processStart = [this](const SoundProcessStart &start) {
        // Until the first sample is known the process start stands in, as at the stop.
        return placeOnRecordingClock(start.placedAt() != 0 ? start.placedAt() : start.startedAt);
    };
    // Both sources: the loopback capture holds the system sound, a process the microphone.
    const bool both = m_wasapiCapture && m_micProcess;
    if (m_wasapiCapture) {
        const QString path = !m_systemAudioTempPath.isEmpty() ? m_systemAudioTempPath : m_audioTempPath;
        const qint64 first = m_wasapiCapture->firstSoundAtMs();
        if (!path.isEmpty())
            d.sounds.append(Sound{QFileInfo(path).fileName(), both ? Sound::System : Sound::Single,
                                  first > 0 ? placeOnRecordingClock(first) : 0, {}});
    }
    if (m_audioProcess && !m_audioTempPath.isEmpty())
        d.sounds.append(Sound{QFileInfo(m_audioTempPath).fileName(), Sound::Single, processStart(m_audioProcessStart),
                              m_processCapturedAudio.contains(m_audioTempPath) ? pauses : AudioCommands::Cuts()});
    if (m_micProcess && !m_micAudioTempPath.isEmpty())
        d.sounds.append(Sound{QFileInfo(m_micAudioTempPath).fileName(), both ? Sound::Microphone : Sound::Single,
                              processStart(m_micProcessStart),
                              m_processCapturedAudio.contains(m_micAudioTempPath) ? pauses : AudioCommands::Cuts()});
    // Which files these are: the recovery takes a name only for the file that was described.
    // The sound files lie beside the segment folder.
    const QString folder = QFileInfo(m_segmentDir).path();
    for (Sound &sound : d.sounds)
        sound.fileId = RecordingDescription::fileIdOf(folder + QLatin1Char('/') + sound.file);
    return d;
}

void ScreenRecorder::describeBeforeStart()
{
    using RecordingDescription::Sound;
    RecordingDescription::Description d;
    d.started = false;
    d.frameRate = m_frameRate;
    d.systemVolume = m_systemVolume;
    d.micVolume = m_micVolume;
    const bool both = !m_systemAudioTempPath.isEmpty() && !m_micAudioTempPath.isEmpty();
    const QList<QPair<QString, Sound::Role>> files{{m_audioTempPath, Sound::Single},
                                                    {m_systemAudioTempPath, both ? Sound::System : Sound::Single},
                                                    {m_micAudioTempPath, both ? Sound::Microphone : Sound::Single}};
    for (const auto &[path, role] : files) {
        // Named before the captures make them: no inode to tell them by yet.
        if (!path.isEmpty())
            d.sounds.append(Sound{QFileInfo(path).fileName(), role, 0, {}, 0});
    }
    if (RecordingDescription::write(m_segmentDir, d))
        m_describedAs = RecordingDescription::toJson(d);
    else
        qWarning() << "[ScreenRecorder] Could not write the recording's description in" << m_segmentDir;
}

// Writes the description when it changed since it was last written.
void ScreenRecorder::describeRecording()
{
    if (m_segmentDir.isEmpty() || !m_elapsedTimer.isValid() || !QFileInfo(m_segmentDir).isDir())
        return;
    const RecordingDescription::Description description = currentDescription();
    const QByteArray json = RecordingDescription::toJson(description);
    if (json == m_describedAs)
        return;
    if (RecordingDescription::write(m_segmentDir, description)) {
        m_describedAs = json;
    } else if (!m_describedAs.startsWith('!')) {
        qWarning() << "[ScreenRecorder] Could not write the recording's description in" << m_segmentDir;
        m_describedAs = "!"; // warned once; written again at the next change
    }
}

void ScreenRecorder::startDescribing()
{
    describeRecording();
    if (!m_descriptionTimer) {
        m_descriptionTimer = new QTimer(this);
        m_descriptionTimer->setInterval(kDescribeIntervalMs);
        connect(m_descriptionTimer, &QTimer::timeout, this, [this] {
            if (m_state != RecorderState::Recording && m_state != RecorderState::Paused) {
                m_descriptionTimer->stop();
                return;
            }
            describeRecording();
        });
    }
    m_descriptionTimer->start();
}

// The recorder goes while its finish runs (the program quits): the segments, the sound files and
// the description stay where they are, so that the next start recovers the recording with its
// sound. What the finish made on the way goes: a joined copy of the segments (made again from
// them) and the output it was writing (incomplete).
void ScreenRecorder::keepForRecovery(bool outputWasBeingWritten)
{
    // The description as the stop wrote it stays: the captures it names are gone by now.
    if (m_descriptionTimer)
        m_descriptionTimer->stop();
    const bool segmentsThere = !m_segmentDir.isEmpty() && QFileInfo(m_segmentDir).isDir()
                               && !QDir(m_segmentDir).entryList({QStringLiteral("segment_*.mp4")}, QDir::Files).isEmpty();
    if (segmentsThere && !m_tempVideoPath.isEmpty() && !m_tempVideoPath.startsWith(m_segmentDir + QLatin1Char('/'))
        && QFile::exists(m_tempVideoPath))
        QFile::remove(m_tempVideoPath);
    // A half-written output goes: in the private temporary folder, or where the finish wrote
    // it for lack of room there.
    if (outputWasBeingWritten && !m_outputPath.isEmpty() && QFile::exists(m_outputPath)
        && (m_outputRelocated
            || QFileInfo(m_outputPath).absolutePath() == QFileInfo(PrivateTempDir::path()).absoluteFilePath()))
        QFile::remove(m_outputPath);
    qWarning() << "[ScreenRecorder] The recording was not finished; kept for the recovery at the next start:"
               << m_segmentDir << m_audioTempPath << m_systemAudioTempPath << m_micAudioTempPath;
}
