#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>

// Records what the default output plays (the system sound) into a WAV file of 32-bit float
// samples at the output's own rate and channels, on a thread of its own. On Linux the sound
// comes from the monitor source of the sound server's default output.
//
// Every sample is placed by the time it was played: the first one by the stream's latency when
// it arrived, the others by their count after it. A pause leaves out the samples played while
// it lasted, however late the thread reads them, and a stop keeps reading until the sound
// played up to the stop has arrived.
class WASAPIAudioCapture : public QObject
{
    Q_OBJECT
public:
    explicit WASAPIAudioCapture(QObject *parent = nullptr);
    ~WASAPIAudioCapture() override;

    // The description of the default output, or empty when there is none.
    static QString getDefaultPlaybackDevice();
    static bool isAvailable();

    // False only while a capture runs; true once the thread started, before it knows whether
    // the device works.
    bool startCapture(const QString &wavPath);
    // Returns when the thread has ended: once the sound played until now is in the file, or
    // after a short wait for it.
    void stopCapture();
    // Ends the capture at once, without waiting for sound still on its way (what it recorded
    // is thrown away).
    void discardCapture();
    void pauseCapture();
    void resumeCapture();
    bool isCapturing() const { return m_isCapturing; }
    // How long after startCapture the first sound arrived, in ms; -1 before any sound.
    qint64 firstSoundDelayMs() const;
    // When the file's first sample was played, on QElapsedTimer's clock (msecsSinceReference);
    // 0 before any sound.
    qint64 firstSoundAtMs() const { return m_firstSoundAt; }
    // Whether the capture thread has already ended (a device that failed to open ends it).
    bool captureEnded() const { return m_loopbackThread && m_loopbackThread->isFinished(); }

signals:
    void captureStarted();
    void captureStopped();
    void errorOccurred(QString error);

private:
    // Ends the capture with the sound played up to `at` (steady clock ms).
    void stopAt(qint64 at);

    // The pauses on the steady clock (ms, QElapsedTimer's reference); an open pause ends at
    // the largest time.
    struct Pauses
    {
        QMutex mutex;
        QList<QPair<qint64, qint64>> spans;
        QList<QPair<qint64, qint64>> now();
    };

    class CaptureThread : public QThread
    {
    public:
        CaptureThread(const QString &wavPath, std::atomic<qint64> *firstSoundAt, Pauses *pauses)
            : m_wavPath(wavPath), m_firstSoundAt(firstSoundAt), m_pauses(pauses)
        {
        }
        std::atomic_bool m_shouldStop{false};
        std::atomic_bool m_isPaused{false};
        // When the stop was asked (steady clock ms); set before m_shouldStop.
        std::atomic<qint64> m_stopAt{0};

    protected:
        void run() override;

    private:
        bool capture();
        QString m_wavPath;
        std::atomic<qint64> *m_firstSoundAt; // steady clock ms, owned by the capture object
        Pauses *m_pauses;                    // owned by the capture object
    };

    void onThreadFinished();

    CaptureThread *m_loopbackThread = nullptr;
    QString m_wavPath;
    bool m_isCapturing = false;
    qint64 m_startedAt = 0;
    std::atomic<qint64> m_firstSoundAt{0};
    Pauses m_pauses;
};
