#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>

class QProcess;

// Feeds the live encoder on its own thread: starts ffmpeg, writes each queued RGB24 frame to
// its standard input, and at the end drains the queue, closes the input and waits for ffmpeg
// to finish the file. The queue holds at most 8 frames; a frame that finds it full is dropped.
class EncodingWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxQueuedFrames = 8;

    explicit EncodingWorker(QObject *parent = nullptr);
    ~EncodingWorker() override;

    // Before the thread starts.
    void setup(const QString &ffmpegPath, const QStringList &arguments, int fps);
    // Any thread; never waits. False when the queue was full (the frame is dropped and counted).
    bool enqueueFrame(const QByteArray &rgbData);

    int framesWritten() const { return m_framesWritten.loadRelaxed(); }
    // Whether process() is running (set when it starts, cleared when it returns).
    bool isProcessing() const { return m_processing.loadAcquire(); }
    int droppedFrames() const { return m_droppedFrames.loadRelaxed(); }

public slots:
    // The whole life of the encoder process; returns after encoderFinished or encoderError.
    void process();
    // Thread-safe: drain what is queued and finish.
    void requestStop();

signals:
    void encoderStarted();
    void encoderFinished(int exitCode);
    void encoderError(QString error);
    // process() returned, whichever way it ended.
    void processDone();

private:
    bool writeFrame(const QByteArray &frame);
    bool takeFrame(QByteArray *frame);

    QList<QByteArray> m_queue;
    QMutex m_queueMutex;
    QWaitCondition m_queueCondition;
    QProcess *m_process = nullptr;
    QString m_ffmpegPath;
    QStringList m_arguments;
    int m_inputFrameRate = 15;
    QAtomicInt m_running = 0;
    QAtomicInt m_stopRequested = 0;
    QAtomicInt m_droppedFrames = 0;
    QAtomicInt m_framesWritten = 0;
    QAtomicInt m_processing = 0;
};
