#pragma once

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>

class QProcess;

// Feeds the live encoder on its own thread: starts ffmpeg, writes each queued BGR24 frame to
// its standard input, and at the end drains the queue, closes the input and waits for ffmpeg
// to finish the file. The queue holds at most 8 frames; a frame that finds it full is dropped.
//
// Every frame carries its tick: its place on the capture schedule (tick n of a recording at F
// frames per second is due n / F seconds after the recording clock started; the video starts
// at tick 0). ffmpeg reads frames at a constant rate, so a
// tick without a frame of its own (the capture was late, or the queue was full) is filled with
// the frame before it: the video lasts as long as the schedule ran, whatever rate the capture
// reached.
class EncodingWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxQueuedFrames = 8;

    explicit EncodingWorker(QObject *parent = nullptr);
    ~EncodingWorker() override;

    // An encoder process reading its frames from a pipe of ours as its standard input.
    struct Launch
    {
        QProcess *process = nullptr; // started, without a parent; null when it did not start
        int inputFd = -1;            // the pipe's writing end (non-blocking), or -1
        QString error;               // why it did not start
    };
    // Starts ffmpeg with `arguments` and waits up to 2 s for it to run. Its standard error goes
    // to `errorFile` (the null device when empty), its output nowhere.
    static Launch launchEncoder(const QString &ffmpegPath, const QStringList &arguments,
                                const QString &errorFile = QString());

    // Whether the process `pid` waits for its standard input to bring something (it is blocked
    // reading it), as ffmpeg does once its command line was accepted. True when that cannot
    // be told on this system.
    static bool waitsForInput(qint64 pid);

    // Before the thread starts.
    void setup(const QString &ffmpegPath, const QStringList &arguments, int fps);
    // An encoder to try, with its whole command line.
    struct Candidate
    {
        QString name;
        QStringList arguments;
    };
    // Before the thread starts, in place of setup(): process() starts the candidates in this
    // order and keeps the first that ffmpeg keeps running, watched for 300 ms and, while it has
    // not yet reached its input (a busy machine may still be reading its command line), up to
    // 2.3 s. A candidate that fails is reported with candidateFailed; what it wrote as segments
    // in `outputFolder` is removed, so that it is not taken for the recording's first segment.
    // Standard error goes to `errorFile`. When every candidate failed, encoderError.
    void setCandidates(const QString &ffmpegPath, const QList<Candidate> &candidates, int fps,
                       const QString &errorFile, const QString &outputFolder);
    // The candidate that runs; set before encoderStarted.
    QString chosenEncoder() const;
    // Any thread; never waits. False when the queue was full (the frame is dropped and counted).
    // A negative tick means the tick after the last queued frame.
    bool enqueueFrame(const QByteArray &rgbData, qint64 tick = -1);
    // Any thread: whether a frame would be queued now.
    bool hasRoom();
    // Any thread: the last tick of the schedule. At the end the video is filled up to it with
    // the last frame, so that it lasts until the stop.
    void setLastTick(qint64 tick);

    // Frames written to ffmpeg, repeated ones included; frames queued (each counted once);
    // ticks filled by repeating a frame.
    int framesWritten() const { return m_framesWritten.loadRelaxed(); }
    int framesQueued() const { return m_framesQueued.loadRelaxed(); }
    int repeatedFrames() const { return m_repeatedFrames.loadRelaxed(); }
    // The tick the video starts at (0), or -1 before its first frame was written.
    qint64 firstTick() const { return m_firstTick.loadRelaxed(); }
    // Whether process() is running (set when it starts, cleared when it returns).
    bool isProcessing() const { return m_processing.loadAcquire(); }
    // Whether ffmpeg proved stable and takes frames.
    bool isRunning() const { return m_running.loadAcquire(); }
    // Whether process() has returned.
    bool hasEnded() const { return m_ended.loadAcquire(); }
    int droppedFrames() const { return m_droppedFrames.loadRelaxed(); }
    // The encoder's process id while it runs, else 0.
    qint64 processId() const { return m_pid.loadAcquire(); }

public slots:
    // The whole life of the encoder process; returns after encoderFinished or encoderError.
    void process();
    // Thread-safe: drain what is queued and finish.
    void requestStop();
    // Thread-safe: end now. ffmpeg is killed (also when it was stopped by a signal) and the
    // write loop gives up at once; ffmpeg keeps the file as far as it had written it.
    void abort();

signals:
    void encoderStarted();
    void encoderFinished(int exitCode);
    void encoderError(QString error);
    // process() returned, whichever way it ended.
    void processDone();
    // A candidate of setCandidates() that did not start (crashed false) or ended at once.
    void candidateFailed(QString name, bool crashed);

private:
    struct Frame
    {
        QByteArray data;
        qint64 tick = 0;
    };
    bool writeFrame(const Frame &frame);
    bool writeBytes(const char *data, qint64 size);
    bool takeFrame(Frame *frame);
    bool startEncoder();
    bool startFirstWorkingCandidate();
    void closeInput();

    QList<Frame> m_queue;
    mutable QMutex m_queueMutex;
    QWaitCondition m_queueCondition;
    qint64 m_lastQueuedTick = -1;
    qint64 m_lastTick = -1;
    QProcess *m_process = nullptr;
    int m_inputFd = -1;
    QString m_ffmpegPath;
    QStringList m_arguments;
    QList<Candidate> m_candidates;
    QString m_errorFile;
    QString m_outputFolder;
    QString m_chosen; // written before encoderStarted, read after it
    int m_inputFrameRate = 15;
    QByteArray m_lastFrame;
    qint64 m_lastWrittenTick = -1;
    QAtomicInt m_running = 0;
    QAtomicInt m_stopRequested = 0;
    QAtomicInt m_aborted = 0;
    QAtomicInt m_droppedFrames = 0;
    QAtomicInt m_framesWritten = 0;
    QAtomicInt m_framesQueued = 0;
    QAtomicInt m_repeatedFrames = 0;
    QAtomicInt m_processing = 0;
    QAtomicInt m_ended = 0;
    QAtomicInteger<qint64> m_firstTick = -1;
    QAtomicInteger<qint64> m_pid = 0;
};
