#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// Encodes a WAV file to AAC while its writer is still growing it: every few hundred ms the new
// stretch of the file goes into an ffmpeg that writes an M4A file. When the recording stops,
// only its last moments are left to encode, so that the sound is ready to be put beside the
// video by a stream copy instead of being encoded from the start after the stop.
class FollowingSoundEncoder : public QObject
{
    Q_OBJECT
public:
    // The layout of a WAV file's sound data, as ffmpeg reads raw samples.
    struct Format
    {
        QString sampleFormat; // ffmpeg's name for the raw samples: "s16le", "f32le", ...
        int sampleRate = 0;
        int channels = 0;
        int blockAlign = 0;      // bytes per sample frame (all channels)
        qint64 dataOffset = 0;   // where the samples start in the file
        qint64 declaredSize = 0; // the data chunk's size field (0 or 0xFFFFFFFF while it grows)
    };
    // The format of a WAV file from its first bytes; nothing while the header is incomplete or
    // describes samples ffmpeg cannot take raw.
    static std::optional<Format> parseHeader(const QByteArray &head);
    // ffmpeg's arguments for raw samples of `format` on standard input to AAC in `outputPath`,
    // as the recording's sound is encoded (48000 Hz, 192 kbit/s).
    static QStringList encoderArguments(const Format &format, const QString &outputPath);

    FollowingSoundEncoder(const QString &ffmpeg, const QString &wavPath, const QString &outputPath,
                          QObject *parent = nullptr);
    ~FollowingSoundEncoder() override;

    QString wavPath() const { return m_wavPath; }
    QString outputPath() const { return m_outputPath; }
    bool failed() const { return m_failed; }
    qint64 bytesFed() const { return m_fed; }

    // Starts following the file; it may not hold its header yet.
    void start();
    // Reads the rest of the file, which its writer has finished, ends ffmpeg's input and waits
    // up to `timeoutMs` for ffmpeg to end. True when the output holds all of the file's sound.
    bool finish(int timeoutMs);
    // Stops ffmpeg and removes its output (as the destructor does).
    void discard();

private:
    void poll();
    // Hands ffmpeg what the file holds beyond what it was given; at the end everything.
    bool feed(bool toTheEnd);

    QString m_ffmpeg;
    QString m_wavPath;
    QString m_outputPath;
    QFile m_wav;
    std::optional<Format> m_format;
    qint64 m_fed = 0; // sample bytes handed to ffmpeg
    QProcess *m_process = nullptr;
    QTimer m_timer;
    QByteArray m_errors;
    bool m_failed = false;
};
