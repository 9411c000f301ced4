/*
 * Runs a throwaway sound server as a child process, and measures the sound and timing of media
 * files. start() writes a startup script into a temporary folder, points this process's
 * environment at a socket there, launches the daemon and polls until it answers. playTone() relies
 * on that environment, so it comes after a successful start(). The soundtest functions need no
 * server: those given a path run ffmpeg or ffprobe on it, block until the tool ends or a timeout
 * passes, and parse its standard output, while toneLevel() works on samples already decoded.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <cmath>
#include <memory>

// A private PulseAudio server for one test process: "skarbo_speakers" is the default output
// (its monitor is the system sound), and "skarbo_mic" a microphone that hears what is played
// into "skarbo_micfeed". Tones are played into either with ffmpeg.
class PulseTestServer
{
public:
    // Players are stopped before the daemon, so their streams end while the server is still there.
    ~PulseTestServer()
    {
        for (QProcess *p : std::as_const(m_players)) {
            p->kill();
            p->waitForFinished(2000);
            delete p;
        }
        // Null when start() gave up before launching. The daemon gets three seconds to quit by
        // itself before it is killed, and the last wait reaps it after a kill.
        if (m_daemon) {
            m_daemon->terminate();
            if (!m_daemon->waitForFinished(3000))
                m_daemon->kill();
            m_daemon->waitForFinished(2000);
        }
    }

    // False when pulseaudio is not installed, the script cannot be written, or the daemon does not
    // start or answer in time. The environment variables set on the way stay changed for the whole
    // process, even after a late failure.
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return false;
        const QString dir = m_dir.path();
        m_socket = dir + QStringLiteral("/native");
        QFile script(dir + QStringLiteral("/test.pa"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        // The order matters: skarbo_mic is made from the monitor of skarbo_micfeed, so that sink
        // is loaded first, and the defaults name devices that have to exist by then.
        script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                    "load-module module-null-sink sink_name=skarbo_speakers rate=48000 "
                                    "sink_properties=device.description=Speakers\n"
                                    "load-module module-null-sink sink_name=skarbo_micfeed rate=48000 "
                                    "sink_properties=device.description=MicFeed\n"
                                    "load-module module-remap-source source_name=skarbo_mic "
                                    "master=skarbo_micfeed.monitor source_properties=device.description=Test_Microphone\n"
                                    "set-default-sink skarbo_speakers\n"
                                    "set-default-source skarbo_mic\n")
                         .arg(m_socket)
                         .toUtf8());
        // Closing flushes the script to disk before the daemon reads it.
        script.close();
        // Set before the first child starts, because the daemon, pactl and ffmpeg inherit the
        // environment they are launched with. Without PULSE_SERVER, clients could reach the user's
        // own sound server.
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
        qputenv("PULSE_SERVER", QByteArray("unix:") + m_socket.toUtf8());
        qputenv("PULSE_COOKIE", (dir + QStringLiteral("/cookie")).toUtf8());
        m_daemon = std::make_unique<QProcess>();
        m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Staying in the foreground keeps the daemon a direct child that the destructor can end.
        // With -n the system's default script is skipped, so the modules come from test.pa, and
        // the idle time of -1 keeps the server up while no client is connected.
        m_daemon->start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"), QStringLiteral("-n"),
                         QStringLiteral("--log-level=error"), QStringLiteral("-F"), script.fileName()});
        if (!m_daemon->waitForStarted(5000))
            return false;
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 20000) {
            // The socket file alone does not prove that the server answers, so a real request
            // follows. Checking the file first saves launching pactl in vain.
            if (QFile::exists(m_socket) && pactl({QStringLiteral("info")}))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    static bool pactl(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), args);
        // A pactl that cannot be launched also ends here as false, since waitForFinished() fails
        // for it.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Plays a sine tone into a sink until the server goes. Returns once the stream runs.
    bool playTone(const QString &sink, int frequency)
    {
        // On the heap because the player outlives this call; the destructor deletes it.
        auto *p = new QProcess;
        p->start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                             QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                             QStringLiteral("-i"),
                                             QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(frequency),
                                             QStringLiteral("-f"), QStringLiteral("pulse"), QStringLiteral("-device"),
                                             sink, QStringLiteral("tone%1").arg(frequency)});
        // Listed before the start is checked, so that a player that fails to start is cleaned up
        // too.
        m_players << p;
        if (!p->waitForStarted(5000))
            return false;
        // The stream is there once the server lists a sink input of this client.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 20000) {
            QProcess list;
            list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
            list.waitForFinished(5000);
            // Every line ends with a newline, so the split gives one part too many: two streams
            // make three parts, and 3 - 1 = 2. Earlier tones are still listed, hence the
            // comparison with the number of all players.
            if (list.readAllStandardOutput().split('\n').size() - 1 >= m_players.size())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private:
    // Holds the socket and the script. Declared first and so destroyed last, after the daemon is
    // gone.
    QTemporaryDir m_dir;
    QString m_socket;
    std::unique_ptr<QProcess> m_daemon;
    QList<QProcess *> m_players;
};

namespace soundtest {

// The first audio track of a file decoded to mono 16 kHz float samples.
inline QVector<float> decodeAudio(const QString &path, int rate = 16000)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ac"),
                                       QStringLiteral("1"), QStringLiteral("-ar"), QString::number(rate),
                                       QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-")});
    p.waitForFinished(60000);
    const QByteArray data = p.readAllStandardOutput();
    // Four bytes make one sample, and an incomplete one at the end is dropped. When ffmpeg writes
    // nothing, the result is empty.
    QVector<float> samples(data.size() / 4);
    memcpy(samples.data(), data.constData(), size_t(samples.size()) * 4);
    return samples;
}

// Amplitude of one frequency in a stretch of samples (Goertzel), about 0.5 for a full-scale
// half-amplitude sine of that frequency.
inline double toneLevel(const QVector<float> &samples, double frequency, int rate = 16000, int from = 0, int count = -1)
{
    // A negative count means everything from `from` to the end.
    if (count < 0)
        count = samples.size() - from;
    if (count <= 0)
        return 0.0;
    const double w = 2.0 * M_PI * frequency / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int i = from; i < from + count && i < samples.size(); ++i) {
        const double s0 = samples[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    // A sine of amplitude A over N samples has magnitude A * N / 2 at its own frequency, so 2 / N
    // brings it back to A. Rounding can push the power slightly below zero, which the square root
    // must not see.
    return 2.0 * std::sqrt(std::max(0.0, power)) / count;
}

// Where a stream of a file ends on the file's time line, in seconds: its start plus its duration.
inline double streamEnd(const QString &path, const QString &selector)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                        selector, QStringLiteral("-show_entries"),
                                        QStringLiteral("stream=start_time,duration"), QStringLiteral("-of"),
                                        QStringLiteral("default=nw=1"), path});
    p.waitForFinished(20000);
    double end = 0;
    // Two lines such as "start_time=0.5" and "duration=3.0" add up to 3.5. A value that is not a
    // number, such as "N/A", adds 0.
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            end += line.mid(eq + 1).trimmed().toDouble();
    }
    return end;
}

// One entry of a stream of a file, as ffprobe prints it ("start_time", "codec_name").
inline QByteArray streamEntry(const QString &path, const QString &selector, const QString &entry)
{
    QProcess p;
    // With p=0 the csv output leaves out the section name, so the bare value remains. It is empty
    // when ffprobe prints nothing.
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                        selector, QStringLiteral("-show_entries"), QStringLiteral("stream=") + entry,
                                        QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    p.waitForFinished(20000);
    return p.readAllStandardOutput().trimmed();
}

// Where a stream of a file starts on the file's time line, in seconds.
inline double streamStart(const QString &path, const QString &selector)
{
    return streamEntry(path, selector, QStringLiteral("start_time")).toDouble();
}

inline QString streamCodec(const QString &path, const QString &selector)
{
    return QString::fromLatin1(streamEntry(path, selector, QStringLiteral("codec_name")));
}

} // namespace soundtest
