#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

// Records what the default output plays (the system sound) into a WAV file of 32-bit float
// samples at the output's own rate and channels, on a thread of its own. On Linux the sound
// comes from the monitor source of the sound server's default output.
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
    // Returns when the thread has ended.
    void stopCapture();
    void pauseCapture();
    void resumeCapture();
    bool isCapturing() const { return m_isCapturing; }
    // How long after startCapture the first sound arrived, in ms; -1 before any sound.
    qint64 firstSoundDelayMs() const;
    // When the file's first sample was played, on QElapsedTimer's clock (msecsSinceReference);
    // 0 before any sound.
    qint64 firstSoundAtMs() const { return m_firstSoundAt; }

signals:
    void captureStarted();
    void captureStopped();
    void errorOccurred(QString error);

private:
    class CaptureThread : public QThread
    {
    public:
        CaptureThread(const QString &wavPath, std::atomic<qint64> *firstSoundAt)
            : m_wavPath(wavPath), m_firstSoundAt(firstSoundAt)
        {
        }
        std::atomic_bool m_shouldStop{false};
        std::atomic_bool m_isPaused{false};

    protected:
        void run() override;

    private:
        bool capture();
        QString m_wavPath;
        std::atomic<qint64> *m_firstSoundAt; // steady clock ms, owned by the capture object
    };

    void onThreadFinished();

    CaptureThread *m_loopbackThread = nullptr;
    QString m_wavPath;
    bool m_isCapturing = false;
    qint64 m_startedAt = 0;
    std::atomic<qint64> m_firstSoundAt{0};
};
