/*
 * Hands out one process-wide sound server and provides a fake one whose captures yield a generated
 * tone. An installed override wins over the system server, which is created at the first request
 * that finds no override and then kept. The fake server's public fields decide whether its calls
 * succeed, and each capture it opens is a FakeToneStream with its own clock.
 */
#include "platform/SoundServer.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cmath>

// Implemented beside the libpulse code.
std::shared_ptr<SoundServer> createSystemSoundServer();

namespace {
QMutex s_soundMutex;
std::shared_ptr<SoundServer> s_soundOverride;
std::shared_ptr<SoundServer> s_systemSound;

// A tone at real-time pace: each read waits until its samples are "due".
class FakeToneStream : public SoundInputStream
{
public:
    FakeToneStream(const SoundStreamFormat &format, double hz) : m_format(format), m_hz(hz) { m_clock.start(); }

    bool read(char *buffer, int bytes) override
    {
        const int frames = bytes / m_format.bytesPerFrame();
        auto *samples = reinterpret_cast<float *>(buffer);
        for (int f = 0; f < frames; ++f) {
            // Time runs on from the frames of earlier reads, so the wave has no jump between
            // buffers. A frequency of 0 gives silence at the same pace.
            const double t = double(m_frame + f) / m_format.sampleRate;
            const float value = m_hz > 0 ? float(0.5 * std::sin(2.0 * M_PI * m_hz * t)) : 0.0f;
            for (int c = 0; c < m_format.channels; ++c)
                samples[f * m_format.channels + c] = value;
        }
        m_frame += frames;
        // Due time is counted from the stream's start, so rounding and late wake-ups do not add
        // up. At 48000 Hz, reads of 480 frames are due at 10, 20 and 30 ms; a reader that comes
        // late does not wait until it has caught up.
        const qint64 dueMs = m_frame * 1000 / m_format.sampleRate;
        const qint64 wait = dueMs - m_clock.elapsed();
        if (wait > 0)
            QThread::msleep(quint64(wait));
        return true;
    }

private:
    SoundStreamFormat m_format;
    double m_hz;
    qint64 m_frame = 0;
    QElapsedTimer m_clock;
};
} // namespace

SoundInputStream::~SoundInputStream() = default;
SoundServer::~SoundServer() = default;

std::shared_ptr<SoundServer> SoundServer::instance()
{
    QMutexLocker lock(&s_soundMutex);
    if (s_soundOverride)
        return s_soundOverride;
    // Created under the lock, so threads asking at the same time share one server.
    if (!s_systemSound)
        s_systemSound = createSystemSoundServer();
    return s_systemSound;
}

void SoundServer::setInstance(std::shared_ptr<SoundServer> server)
{
    QMutexLocker lock(&s_soundMutex);
    s_soundOverride = std::move(server);
}

bool FakeSoundServer::listSources(QList<SoundSource> *out)
{
    if (!reachable)
        return false;
    *out = sources;
    return true;
}

bool FakeSoundServer::defaultOutput(DefaultOutput *out)
{
    if (!reachable || !hasDefaultOutput)
        return false;
    *out = output;
    return true;
}

std::unique_ptr<SoundInputStream> FakeSoundServer::openCapture(const QString &source, const SoundStreamFormat &format,
                                                               int, QString *error)
{
    if (failOpen || !reachable) {
        if (error)
            *error = QStringLiteral("No such entity: %1").arg(source);
        return nullptr;
    }
    return std::make_unique<FakeToneStream>(format, toneHz);
}
