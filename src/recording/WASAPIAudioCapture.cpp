/*
 * Records what the default output plays into a 32-bit float WAV file on a worker thread.
 * startCapture() resets the shared state and starts the thread; capture() then opens the sound
 * stream and the file and loops: it reads a block, dates its frames on the steady clock and writes
 * the runs that lie outside the pauses and before the stop. Owner and thread share the time of the
 * first sound, the stop flag and stop time, and a mutex-guarded list of pauses. A pause only
 * filters frames, so reading goes on through it. A stop waits for the thread, and the queued
 * finished signal clears the capturing state afterwards.
 */
#include "recording/WASAPIAudioCapture.h"

#include "platform/SoundServer.h"
#include "recording/WavFileWriter.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

namespace {
const char *kBanner = "[WASAPI] ========================================";
// Each read of the capture loop holds about this much sound.
constexpr int kReadMs = 10;
// The server's fragments: shorter ones lose sound when the machine is busy.
constexpr int kFragmentMs = 50;
// How long a stop keeps reading for the sound played up to it.
constexpr int kStopTailMs = 1500;

// The monotonic clock that QElapsedTimer reads, in ms: recordings place sound on it.
qint64 steadyMs()
{
    QElapsedTimer now;
    // start() stamps the timer with the present time, and msecsSinceReference() reads that stamp
    // back.
    now.start();
    return now.msecsSinceReference();
}
} // namespace

QList<QPair<qint64, qint64>> WASAPIAudioCapture::Pauses::now()
{
    // Hands out a copy made under the lock. QList shares its data implicitly, so the copy is
    // cheap, and a later change by the owner detaches instead of altering the reader's list.
    QMutexLocker lock(&mutex);
    return spans;
}

qint64 WASAPIAudioCapture::firstSoundDelayMs() const
{
    // Read once, so that the test and the subtraction use the same value. The first sound is dated
    // back by its latency and can fall before the start: started at 5000 and dated 4980 gives -20,
    // which is reported as 0.
    const qint64 at = m_firstSoundAt;
    return at == 0 ? -1 : qMax<qint64>(0, at - m_startedAt);
}

WASAPIAudioCapture::WASAPIAudioCapture(QObject *parent) : QObject(parent)
{
    qDebug() << "[WASAPI] WASAPIAudioCapture created";
}

WASAPIAudioCapture::~WASAPIAudioCapture()
{
    // The thread holds pointers to m_firstSoundAt and m_pauses, so it must have ended before these
    // members go away.
    stopCapture();
    if (m_loopbackThread) {
        // The finished handler can no longer run: release the ended thread here.
        delete m_loopbackThread;
        m_loopbackThread = nullptr;
    }
    qDebug() << "[WASAPI] WASAPIAudioCapture destroyed";
}

QString WASAPIAudioCapture::getDefaultPlaybackDevice()
{
    qDebug() << "[WASAPI] getDefaultPlaybackDevice() called";
    SoundServer::DefaultOutput output;
    if (!SoundServer::instance()->defaultOutput(&output)) {
        qWarning() << "[WASAPI] Failed to get default audio endpoint";
        return QString();
    }
    qDebug() << "[WASAPI] Device name:" << output.description;
    return output.description;
}

bool WASAPIAudioCapture::isAvailable()
{
    const QString name = getDefaultPlaybackDevice();
    if (name.isEmpty()) {
        qDebug() << "[WASAPI] ✗ Not available (no default playback device)";
        return false;
    }
    qDebug() << "[WASAPI] ✓ Available, default device:" << name;
    return true;
}

bool WASAPIAudioCapture::startCapture(const QString &wavPath)
{
    // The flag falls only when onThreadFinished() runs, so a start directly after stopCapture() is
    // refused until the event loop has delivered that call. This also keeps the pointer to the old
    // thread from being overwritten.
    if (m_isCapturing) {
        qWarning() << "[WASAPI] Already capturing";
        return false;
    }
    qDebug() << kBanner;
    qDebug() << "[WASAPI] Starting audio capture";
    qDebug() << "[WASAPI] Output path:" << wavPath;
    qDebug() << "[WASAPI] Main thread ID:" << QThread::currentThreadId();
    qDebug() << kBanner;
    m_wavPath = wavPath;
    // 0 tells the new loop that its first read still has to be dated, so it must be set before the
    // thread starts.
    m_firstSoundAt = 0;
    m_startedAt = steadyMs();
    {
        // A capture stopped while paused leaves a span that ends at the largest time. If it
        // stayed, it would drop every frame of the new recording.
        QMutexLocker lock(&m_pauses.mutex);
        m_pauses.spans.clear();
    }
    m_loopbackThread = new CaptureThread(wavPath, &m_firstSoundAt, &m_pauses);
    // Emitted by the worker thread for an object living in the owner's thread, so Qt queues the
    // call. Connecting before start() also catches a thread that ends at once.
    connect(m_loopbackThread, &QThread::finished, this, &WASAPIAudioCapture::onThreadFinished);
    m_loopbackThread->start(QThread::InheritPriority);
    // The queued finished handler cannot have run yet, so even a thread that failed immediately
    // has its flag set here first and cleared later.
    m_isCapturing = true;
    qDebug() << "[WASAPI] Capture thread started successfully";
    emit captureStarted();
    return true;
}

void WASAPIAudioCapture::onThreadFinished()
{
    qDebug() << "[WASAPI] Thread finished signal received in main thread";
    // Also reached when the thread ended by itself after a device, file or write failure, so
    // captureStopped does not imply that a stop was asked for.
    m_isCapturing = false;
    emit captureStopped();
    if (m_loopbackThread) {
        m_loopbackThread->deleteLater();
        m_loopbackThread = nullptr;
    }
}

// A block being read at this moment adds nothing either, since its frames are dated after the stop
// time of 1. The file is still completed by the thread and stays on disk with the frames written
// before.
void WASAPIAudioCapture::discardCapture()
{
    // Every sample arriving now was played after that moment: the thread ends at its next read.
    stopAt(1);
}

void WASAPIAudioCapture::stopCapture()
{
    stopAt(steadyMs());
}

void WASAPIAudioCapture::stopAt(qint64 at)
{
    if (!m_isCapturing || !m_loopbackThread) {
        qDebug() << "[WASAPI] stopCapture called but not capturing";
        return;
    }
    qDebug() << kBanner;
    qDebug() << "[WASAPI] Stopping audio capture...";
    qDebug() << "[WASAPI] Main thread ID:" << QThread::currentThreadId();
    // The loop uses m_stopAt as soon as it sees the flag. With the flag set first it could still
    // find the initial 0, which lies before all sound, and the end of the recording would be lost.
    m_loopbackThread->m_stopAt = at;
    m_loopbackThread->m_shouldStop = true;
    qDebug() << "[WASAPI] Waiting for capture thread to finish...";
    // The loop gives up on late sound after 1500 ms, so a limit of 1500 + 1500 = 3000 ms leaves it
    // another 1.5 s to complete the file.
    if (m_loopbackThread->wait(kStopTailMs + 1500)) {
        qDebug() << "[WASAPI] Thread finished gracefully";
    } else {
        qWarning() << "[WASAPI] Thread still running after 3s, terminating...";
        // A thread cut off here may not reach finish(), and the header then keeps the data size 0
        // from open(). The second wait() returns once the thread has really ended.
        m_loopbackThread->terminate();
        m_loopbackThread->wait();
        qWarning() << "[WASAPI] Thread terminated forcefully";
    }
    qDebug() << "[WASAPI] Audio capture stopped";
    qDebug() << kBanner;
}

void WASAPIAudioCapture::pauseCapture()
{
    // m_isPaused only turns away a second pause or a resume without a pause; the capture loop goes
    // by the spans alone.
    if (!m_isCapturing || !m_loopbackThread || m_loopbackThread->m_isPaused)
        return;
    {
        QMutexLocker lock(&m_pauses.mutex);
        // Open until the resume: a pause at 10000 and a resume at 12000 turn {10000, max} into
        // {10000, 12000}. A frame played at 11990 but read at 12040 is still left out, while one
        // played at 12000 is kept.
        m_pauses.spans.append({steadyMs(), std::numeric_limits<qint64>::max()});
    }
    m_loopbackThread->m_isPaused = true;
    qDebug() << "[WASAPI] Capture paused";
}

void WASAPIAudioCapture::resumeCapture()
{
    if (!m_isCapturing || !m_loopbackThread || !m_loopbackThread->m_isPaused)
        return;
    {
        QMutexLocker lock(&m_pauses.mutex);
        // A new pause is refused while one is open, so the open span is the last one.
        if (!m_pauses.spans.isEmpty())
            m_pauses.spans.last().second = steadyMs();
    }
    m_loopbackThread->m_isPaused = false;
    qDebug() << "[WASAPI] Capture resumed";
}

// The result of capture() goes to the log only; the owner learns of the end, good or bad, through
// QThread::finished.
void WASAPIAudioCapture::CaptureThread::run()
{
    qDebug() << kBanner;
    qDebug() << "[WASAPI] Capture thread started";
    qDebug() << "[WASAPI] Thread ID:" << QThread::currentThreadId();
    qDebug() << "[WASAPI] Output path:" << m_wavPath;
    qDebug() << kBanner;
    if (capture())
        qDebug() << "[WASAPI] ✓ Capture completed successfully";
    else
        qWarning() << "[WASAPI] ✗ Capture failed";
    qDebug() << kBanner;
    qDebug() << "[WASAPI] Capture thread finished";
    qDebug() << "[WASAPI] Thread ID:" << QThread::currentThreadId();
    qDebug() << kBanner;
}

bool WASAPIAudioCapture::CaptureThread::capture()
{
    std::shared_ptr<SoundServer> server = SoundServer::instance();
    SoundServer::DefaultOutput output;
    if (!server->defaultOutput(&output)) {
        qWarning() << "[WASAPI] Failed to get default audio endpoint";
        return false;
    }
    qDebug() << "[WASAPI] Using device:" << output.description << "(" << output.monitorSource << ")";
    const SoundStreamFormat format = output.format;
    const int blockAlign = format.bytesPerFrame();
    qDebug() << "[WASAPI] ========== Audio Format Details ==========";
    qDebug() << "[WASAPI]   Channels:" << format.channels;
    qDebug() << "[WASAPI]   Sample Rate:" << format.sampleRate << "Hz";
    qDebug() << "[WASAPI]   Bits Per Sample:" << 32;
    qDebug() << "[WASAPI]   Block Align:" << blockAlign << "bytes";
    qDebug() << "[WASAPI]   → IEEE Float format (directly)";

    QString error;
    std::unique_ptr<SoundInputStream> stream = server->openCapture(output.monitorSource, format, kFragmentMs, &error);
    if (!stream) {
        qWarning() << "[WASAPI] Failed to initialize audio client:" << error;
        return false;
    }
    qDebug() << "[WASAPI] Audio client initialized successfully";

    // Opened after the stream, because open() truncates the file: a device that cannot be captured
    // leaves an existing recording at this path as it was.
    WavFileWriter wav;
    if (!wav.open(m_wavPath, WavFileWriter::IeeeFloat, format.channels, format.sampleRate, 32)) {
        qWarning() << "[WASAPI] Failed to open output file:" << m_wavPath;
        return false;
    }
    qDebug() << "[WASAPI] WAV header: using IEEE Float (32-bit) format";
    qDebug() << "[WASAPI] ✓ Audio capture started (Loopback mode)";
    qDebug() << "[WASAPI] Starting capture loop...";

    // At 48000 Hz a block is 48000 * 10 / 1000 = 480 frames. The lower bound of 1 keeps the buffer
    // from being empty at rates below 100 Hz.
    const int framesPerRead = qMax(1, format.sampleRate * kReadMs / 1000);
    std::vector<char> buffer(size_t(framesPerRead) * size_t(blockAlign));
    quint64 frames = 0;     // written
    // Dates the sound, so it must also advance over frames that are left out; counting only the
    // written ones would place everything after a pause too early.
    quint64 framesRead = 0; // arrived, the left-out ones included
    quint32 packets = 0;
    quint32 errors = 0;
    quint64 analysed = 0;
    double amplitudeSum = 0.0;
    double peak = 0.0;
    bool writeFailed = false;
    QElapsedTimer clock;
    clock.start();
    // When a sample of the stream was played (steady clock ms).
    auto playedAt = [&](quint64 frame) {
        // Computed from the total count instead of added up block by block, so rounding does not
        // build up: at 44100 Hz frame 441000 lies 10000 ms after the first.
        return *m_firstSoundAt + qint64(frame * 1000 / quint64(format.sampleRate));
    };
    for (;;) {
        // With no sound yet there is nothing to wait for, and the loop ends at once. With a stop
        // at 20000 and sound read up to 19950, about five more blocks of 10 ms follow.
        if (m_shouldStop) {
            // Ends once the sound played up to the stop has arrived, or when it is overdue.
            if (*m_firstSoundAt == 0 || playedAt(framesRead) >= m_stopAt || steadyMs() - m_stopAt > kStopTailMs)
                break;
        }
        if (!stream->read(buffer.data(), int(buffer.size()))) {
            ++errors;
            qWarning() << "[WASAPI] GetBuffer failed";
            // Counts failures over the whole capture, not in a row: the eleventh ends it. What was
            // recorded until then is still completed below, and the capture can still report
            // success.
            if (errors > 10)
                break;
            // Keeps a stream that fails at once from spinning the thread.
            QThread::msleep(kReadMs);
            continue;
        }
        // The first read returns once its 10 ms have arrived, and the server held them (with
        // what follows) for its latency: the first sample is that much older.
        if (*m_firstSoundAt == 0) {
            // Arrived at 5000 with a latency of 40000 us, the first sample is dated 5000 - 10 - 40
            // = 4950. A negative latency counts as 0.
            const qint64 latencyUs = stream->latencyUs();
            *m_firstSoundAt = steadyMs() - kReadMs - (latencyUs >= 0 ? latencyUs / 1000 : 0);
        }
        // Only the samples played outside the pauses, and before the stop, go into the file.
        const qint64 stopAt = m_shouldStop ? qint64(m_stopAt) : std::numeric_limits<qint64>::max();
        // First frame of the run being kept, or -1 while no run is open.
        int keepFrom = -1;
        // Writes the open run from keepFrom up to, but not including, `end` and closes it. The
        // levels are measured on the same samples, so they describe the file and not the parts
        // left out.
        auto flush = [&](int end) {
            if (keepFrom < 0 || writeFailed)
                return;
            const char *data = buffer.data() + size_t(keepFrom) * size_t(blockAlign);
            const auto *samples = reinterpret_cast<const float *>(data);
            // Samples, not frames: 480 stereo frames give 960 values.
            const size_t count = size_t(end - keepFrom) * size_t(format.channels);
            for (size_t i = 0; i < count; ++i) {
                const double a = std::fabs(double(samples[i]));
                amplitudeSum += a;
                peak = std::max(peak, a);
            }
            analysed += count;
            if (!wav.write(data, qint64(end - keepFrom) * blockAlign)) {
                qWarning() << "[WASAPI] Failed to write to" << m_wavPath << wav.errorString();
                writeFailed = true;
            }
            frames += quint64(end - keepFrom);
            keepFrom = -1;
        };
        // Copied once for each block, so the mutex is taken once and not for every frame.
        const QList<QPair<qint64, qint64>> pauses = m_pauses->now();
        auto paused = [&pauses](qint64 at) {
            return std::any_of(pauses.cbegin(), pauses.cend(),
                               [at](const QPair<qint64, qint64> &p) { return at >= p.first && at < p.second; });
        };
        // Cuts the block into runs. If a pause covers frames 100 to 299 of 480, flush(100) writes
        // 0 to 99, the calls for the other paused frames find no run, and the flush after the loop
        // writes 300 to 479.
        for (int i = 0; i < framesPerRead; ++i) {
            const qint64 at = playedAt(framesRead + quint64(i));
            const bool keep = at < stopAt && !paused(at);
            if (keep && keepFrom < 0)
                keepFrom = i;
            else if (!keep)
                flush(i);
        }
        flush(framesPerRead);
        framesRead += quint64(framesPerRead);
        if (writeFailed)
            break;
        ++packets;
    }
    const qint64 duration = clock.elapsed();
    qDebug() << "[WASAPI] ========== Capture Statistics ==========";
    qDebug() << "[WASAPI]   Capture Duration:" << duration << "ms";
    qDebug() << "[WASAPI]   Total Frames:" << frames;
    qDebug() << "[WASAPI]   Total Bytes:" << wav.dataBytes();
    qDebug() << "[WASAPI]   Normal Packets:" << packets;
    qDebug() << "[WASAPI]   Error Count:" << errors;
    // Without a kept sample there is no average, and the division would be by zero.
    if (analysed > 0) {
        const double average = amplitudeSum / double(analysed);
        qDebug() << "[WASAPI]   Max Amplitude:" << QString::number(peak, 'f', 4);
        qDebug() << "[WASAPI]   Avg Amplitude:" << QString::number(average, 'f', 4);
        // Float samples can exceed full scale; they are written unchanged and only reported.
        if (peak > 1.0)
            qWarning() << "[WASAPI]   ⚠️ CLIPPING DETECTED! Max amplitude exceeds 1.0";
        if (average < 0.001)
            qWarning() << "[WASAPI]   ⚠️ Very low audio level detected";
    }
    qDebug() << "[WASAPI] Capture stopped, total frames:" << frames << "total bytes:" << wav.dataBytes();
    // Reached after a failed write too, so the header still gets the size of the blocks that were
    // written in full, although the result is then false.
    const bool finished = wav.finish();
    if (finished)
        qDebug() << "[WASAPI] ✓ WAV file saved:" << m_wavPath;
    return finished && !writeFailed;
}
