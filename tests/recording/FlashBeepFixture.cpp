// A picture and a sound that happen together: a window that turns white for a quarter of a
// second at a fixed period, and, at the same instants, a beep out of each given sound-server
// output. Each beep begins with the first sample played once the window turned white (the
// X server has the white window), by what its output reports as its latency: a beep follows
// its flash by about the output's buffer, however late a busy machine shows the flash.
// Recordings of it show whether picture and sound stay in step.
//
//   skarbo_flash_beep --rect X,Y,W,H [--period MS] [--buffer MS] [--beep OUTPUT:HZ]... [--tone OUTPUT:HZ]...
//
// --buffer is how much sound each output stream holds (20 ms unless given; a desktop player
// holds more). A --tone plays without a break from the start. "ready" is printed on standard
// output once the window shows and every sound plays. The window's bottom 20 pixels hold a
// counter (see FlashWindow); the flashes fill the rest.
#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kChunkFrames = kRate / 200; // 5 ms
constexpr int kFlashMs = 250;

qint64 steadyUs()
{
    QElapsedTimer t;
    t.start();
    return t.nsecsElapsed() / 1000 + t.msecsSinceReference() * 1000;
}

// Writes silence into one output, and a beep that is played at each flash time (or a tone
// without a break). When the next sample written will be played follows from the stream's
// reported latency after every write.
class SoundWriter : public QThread
{
public:
    SoundWriter(QString output, double hz, bool continuous, int bufferMs)
        : m_output(std::move(output)), m_hz(hz), m_continuous(continuous), m_bufferMs(bufferMs)
    {
    }
    ~SoundWriter() override
    {
        m_stop = true;
        wait();
        if (m_stream)
            pa_simple_free(m_stream);
    }

    bool open()
    {
        pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(kRate / 1000 * m_bufferMs * 4);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(kChunkFrames * 4);
        attr.fragsize = uint32_t(-1);
        int error = 0;
        const QByteArray device = m_output.toUtf8();
        m_stream = pa_simple_new(nullptr, "skarbo_flash_beep", PA_STREAM_PLAYBACK, device.constData(), "beep", &spec,
                                 nullptr, &attr, &error);
        if (!m_stream)
            fprintf(stderr, "cannot play into %s: %s\n", device.constData(), pa_strerror(error));
        return m_stream != nullptr;
    }

    // Any thread: the window turned white at `us` on the steady clock; the beep begins with
    // the first sample played from then on.
    void flashedAt(qint64 us) { m_flashUs = us; }

protected:
    void run() override
    {
        std::vector<float> chunk(kChunkFrames);
        const double step = 2.0 * M_PI * m_hz / kRate;
        const qint64 beepFrames = qint64(kRate) * kFlashMs / 1000;
        qint64 nextPlayUs = -1; // when the next sample written will be played
        qint64 beepLeft = 0;
        qint64 handled = 0; // the last flash beeped for
        while (!m_stop) {
            const qint64 flash = m_flashUs;
            int beepFrom = kChunkFrames;
            if (!m_continuous && flash > handled && nextPlayUs > 0) {
                handled = flash;
                beepFrom = int(qBound<qint64>(0, (flash - nextPlayUs) * kRate / 1000000, qint64(kChunkFrames)));
            }
            for (int i = 0; i < kChunkFrames; ++i) {
                if (i == beepFrom)
                    beepLeft = beepFrames;
                const bool on = m_continuous || beepLeft > 0;
                chunk[size_t(i)] = on ? float(0.5 * std::sin(m_phase)) : 0.0f;
                m_phase = on ? m_phase + step : 0.0;
                beepLeft = qMax<qint64>(0, beepLeft - 1);
            }
            int error = 0;
            if (pa_simple_write(m_stream, chunk.data(), chunk.size() * sizeof(float), &error) < 0) {
                fprintf(stderr, "write failed: %s\n", pa_strerror(error));
                return;
            }
            // The stream's latency is how long the last sample written waits to be played.
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
            if (latency != pa_usec_t(-1))
                nextPlayUs = steadyUs() + qint64(latency);
        }
    }

private:
    QString m_output;
    double m_hz;
    bool m_continuous;
    int m_bufferMs;
    pa_simple *m_stream = nullptr;
    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_flashUs{0};
    double m_phase = 0.0;
};

class FlashWindow : public QWidget
{
public:
    static constexpr int kStripHeight = 20;

    FlashWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_counter.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_counter, &QTimer::timeout, this, [this] {
            ++m_count;
            repaint(strip());
        });
        m_counter.start(10);
    }
    void setWhite(bool white)
    {
        m_white = white;
        repaint(rect().adjusted(0, 0, 0, -kStripHeight));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect().adjusted(0, 0, 0, -kStripHeight), m_white ? Qt::white : Qt::black);
        const QRect s = strip();
        for (int bit = 0; bit < 8; ++bit) {
            const QRect block(s.x() + s.width() * bit / 8, s.y(), s.width() / 8, s.height());
            p.fillRect(block, (m_count >> bit) & 1 ? Qt::white : Qt::black);
        }
    }

private:
    QRect strip() const { return QRect(0, height() - kStripHeight, width(), kStripHeight); }

    bool m_white = false;
    int m_count = 0;
    QTimer m_counter;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QRect rect(100, 100, 300, 300);
    int period = 1000;
    int bufferMs = 20;
    std::vector<std::unique_ptr<SoundWriter>> writers;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args.at(i);
        const QString &value = args.at(i + 1);
        if (key == QLatin1String("--rect")) {
            const QStringList v = value.split(QLatin1Char(','));
            if (v.size() == 4)
                rect = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        } else if (key == QLatin1String("--period")) {
            period = value.toInt();
        } else if (key == QLatin1String("--buffer")) {
            bufferMs = value.toInt();
        } else if (key == QLatin1String("--beep") || key == QLatin1String("--tone")) {
            const int colon = value.lastIndexOf(QLatin1Char(':'));
            auto writer = std::make_unique<SoundWriter>(value.left(colon), value.mid(colon + 1).toDouble(),
                                                        key == QLatin1String("--tone"), bufferMs);
            if (!writer->open())
                return 1;
            writers.push_back(std::move(writer));
        }
    }
    for (auto &w : writers)
        w->start();

    FlashWindow window;
    window.setGeometry(rect);
    window.show();

    QTimer flash;
    flash.setTimerType(Qt::PreciseTimer);
    QObject::connect(&flash, &QTimer::timeout, &window, [&] {
        window.setWhite(true);
        QGuiApplication::sync(); // the X server has the white window
        const qint64 flashedAt = steadyUs();
        for (auto &w : writers)
            w->flashedAt(flashedAt);
        QTimer::singleShot(kFlashMs, Qt::PreciseTimer, &window, [&window] { window.setWhite(false); });
    });
    // Time for the outputs' buffers to fill first.
    QTimer::singleShot(1000, &window, [&flash, period] {
        flash.start(period);
        QTextStream(stdout) << "ready" << Qt::endl;
    });
    return app.exec();
}
