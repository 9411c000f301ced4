#pragma once

#include <QList>
#include <QString>

#include <memory>

// One capture source of the sound server: a microphone or line input, or the monitor of an
// output (what that output plays).
struct SoundSource
{
    QString name;        // the server's name, as ffmpeg's "pulse" input takes it
    QString description; // the human-readable name
    bool isMonitor = false;
};

// The sample layout of a capture stream: 32-bit float, interleaved.
struct SoundStreamFormat
{
    int sampleRate = 48000;
    int channels = 2;
    int bytesPerFrame() const { return channels * 4; }
};

// A running capture stream. read() blocks until the buffer is filled, or fails.
class SoundInputStream
{
public:
    virtual ~SoundInputStream();
    virtual bool read(char *buffer, int bytes) = 0;
    // How long the sound after the last read has waited in the server and the stream's
    // buffers, in microseconds; -1 when unknown.
    virtual qint64 latencyUs() { return -1; }
};

// The desktop's sound server (PulseAudio, or PipeWire's pulse server): the capture sources,
// the default output, and capture streams. Every call may block for a short while (the
// listing calls give up after a time-out) and is safe from any thread.
class SoundServer
{
public:
    virtual ~SoundServer();

    // Every capture source, monitors included; false when the server cannot be reached.
    virtual bool listSources(QList<SoundSource> *sources) = 0;

    // The default output: its description and the monitor source that records what it plays,
    // with the output's own rate and channels. False when there is no default output.
    struct DefaultOutput
    {
        QString description;
        QString monitorSource;
        SoundStreamFormat format;
    };
    virtual bool defaultOutput(DefaultOutput *output) = 0;

    // Opens a 32-bit float capture stream on a source, delivered in fragments of about
    // `fragmentMs`. Null (with the reason in `error`) when the source cannot be opened.
    virtual std::unique_ptr<SoundInputStream> openCapture(const QString &source, const SoundStreamFormat &format,
                                                          int fragmentMs, QString *error) = 0;

    // The process-wide server: libpulse's client, or the one installed by setInstance.
    static std::shared_ptr<SoundServer> instance();
    // Replaces the process-wide server (tests install a fake); null restores the system one.
    static void setInstance(std::shared_ptr<SoundServer> server);
};

// An in-memory sound server for tests. Its capture streams deliver a sine tone of the given
// frequency (or silence for 0) at real-time pace.
class FakeSoundServer : public SoundServer
{
public:
    QList<SoundSource> sources;
    bool reachable = true;
    bool hasDefaultOutput = true;
    DefaultOutput output{QStringLiteral("Fake Speakers"), QStringLiteral("fake.monitor"), SoundStreamFormat()};
    double toneHz = 440.0;
    bool failOpen = false;

    bool listSources(QList<SoundSource> *out) override;
    bool defaultOutput(DefaultOutput *out) override;
    std::unique_ptr<SoundInputStream> openCapture(const QString &source, const SoundStreamFormat &format,
                                                  int fragmentMs, QString *error) override;
};
