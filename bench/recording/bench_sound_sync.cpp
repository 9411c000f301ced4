// How far recorded sound lies from the picture: records the whole screen at 30 fps (libx264)
// with the chosen sound source while a window flashes white and a beep plays at each flash,
// then finds flashes and beeps in the saved file and reports each beep's offset from its flash
// (positive: the sound comes late). The flashing window and the sound server are the caller's
// (bench/recording/sound_sync.sh sets them up).
//
//   bench_sound_sync --source N [--seconds S] [--countdown MS] [--window X,Y,W,H] [--beep HZ]
//   bench_sound_sync --analyse FILE [--window X,Y,W,H] [--beep HZ]
//
// --source is "recorder/audioSource" (1 system sound, 2 microphone, 3 both); --countdown how
// long the recorder is prepared before it starts (the program's countdown: 3000 ms; 0 starts
// at once); --window where the flashing window lies on the screen; --beep the frequency of the
// beeps to look for. --analyse reports on a recording made otherwise (by the program itself).
#include "config/JsonConfigManager.h"
#include "platform/FrameMemory.h"
#include "recording/ScreenRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRate = 16000;

struct Frame
{
    double time = 0;
    bool white = false;
};

// The window's middle, frame by frame: white or not.
QList<Frame> readFrames(const QString &file, const QRect &window)
{
    QProcess times;
    times.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                            QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                            QStringLiteral("frame=pts_time"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                                            file});
    times.waitForFinished(120000);
    // A 2x2 patch at the window's middle is enough to tell white from black.
    const QPoint middle = window.center();
    QProcess pixels;
    pixels.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file, QStringLiteral("-map"),
                  QStringLiteral("0:v:0"), QStringLiteral("-vf"),
                  QStringLiteral("crop=2:2:%1:%2").arg(middle.x()).arg(middle.y()), QStringLiteral("-fps_mode"),
                  QStringLiteral("passthrough"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                  QStringLiteral("gray"), QStringLiteral("-")});
    pixels.waitForFinished(120000);
    const QByteArray gray = pixels.readAllStandardOutput();
    QList<Frame> frames;
    for (const QByteArray &line : times.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype at = frames.size() * 4;
        if (at + 4 > gray.size())
            break;
        frames.append({line.trimmed().replace(',', "").toDouble(), uchar(gray.at(at)) > 128});
    }
    return frames;
}

QList<double> flashOnsets(const QList<Frame> &frames)
{
    QList<double> onsets;
    for (qsizetype i = 1; i < frames.size(); ++i) {
        if (frames[i].white && !frames[i - 1].white)
            onsets.append(frames[i].time);
    }
    return onsets;
}

QVector<float> decodeAudio(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                       QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ac"),
                                       QStringLiteral("1"), QStringLiteral("-ar"), QString::number(kRate),
                                       QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-")});
    p.waitForFinished(120000);
    const QByteArray data = p.readAllStandardOutput();
    QVector<float> samples(data.size() / 4);
    memcpy(samples.data(), data.constData(), size_t(samples.size()) * 4);
    return samples;
}

double toneLevel(const QVector<float> &samples, double frequency, int from, int count)
{
    const double coeff = 2.0 * std::cos(2.0 * M_PI * frequency / kRate);
    double s1 = 0, s2 = 0;
    for (int i = from; i < from + count && i < samples.size(); ++i) {
        const double s0 = samples[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2.0 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2)) / count;
}

// Beep onsets in s of the file: loud in a 20 ms window after at least 100 ms of quiet.
QList<double> beepOnsets(const QVector<float> &samples, double frequency, double start)
{
    QList<double> onsets;
    int quiet = 0;
    bool armed = false;
    for (int from = 0; from + kRate / 50 <= samples.size(); from += kRate / 200) {
        const double level = toneLevel(samples, frequency, from, kRate / 50);
        quiet = level < 0.02 ? quiet + 1 : 0;
        armed = armed || quiet >= 20;
        if (armed && level > 0.1) {
            onsets.append(start + double(from) / kRate);
            armed = false;
        }
    }
    return onsets;
}

QByteArray probe(const QString &file, const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args + QStringList{file});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("TMPDIR", profile.path().toLocal8Bit());
    FrameMemory::keepFrameBuffersWarm();
    QApplication app(argc, argv);
    int source = 2;
    int seconds = 12;
    int countdownMs = 3000;
    double beepHz = 2000;
    QRect window(100, 100, 300, 300);
    QString output;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args.at(i);
        const QString &value = args.at(i + 1);
        if (key == QLatin1String("--source")) {
            source = value.toInt();
        } else if (key == QLatin1String("--seconds")) {
            seconds = value.toInt();
        } else if (key == QLatin1String("--analyse")) {
            output = value;
        } else if (key == QLatin1String("--countdown")) {
            countdownMs = value.toInt();
        } else if (key == QLatin1String("--beep")) {
            beepHz = value.toDouble();
        } else if (key == QLatin1String("--window")) {
            const QStringList v = value.split(QLatin1Char(','));
            if (v.size() == 4)
                window = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
    }

    if (output.isEmpty()) {
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), false);
        config->setValue(QStringLiteral("recorder/cachedEncoder"), QStringLiteral("libx264"));
        config->setValue(QStringLiteral("recorder/showMouseClicks"), false);
        config->setValue(QStringLiteral("recorder/showMouseCursor"), false);
        // As the program does a few seconds after its start: the microphone is found ahead.
        ScreenRecorder::preDetectAudioDevicesAsync();
        QElapsedTimer detecting;
        detecting.start();
        while (!ScreenRecorder::audioDeviceCacheForTesting(nullptr, nullptr) && detecting.elapsed() < 10000)
            runFor(20);
        ScreenRecorder recorder;
        recorder.setRecordingArea(QGuiApplication::primaryScreen()->geometry());
        recorder.setFrameRate(30);
        recorder.setVideoQuality(1);
        recorder.setAudioSource(source);
        recorder.setOutputFormat(0);
        recorder.setVolumes(100, 100);
        recorder.setOutputPath(profile.path() + QStringLiteral("/sync.mp4"));
        if (countdownMs > 0) {
            // As the program does: the recorder gets ready while the countdown runs.
            QTimer::singleShot(0, &recorder, [&recorder] { recorder.prepareRecording(); });
            runFor(countdownMs);
        }
        if (!recorder.startRecording()) {
            std::printf("recording did not start\n");
            return 1;
        }
        while (recorder.isStarting())
            runFor(5);
        runFor(seconds * 1000);
        QString error;
        QObject::connect(&recorder, &ScreenRecorder::recordingStopped, [&](const QString &file) { output = file; });
        QObject::connect(&recorder, &ScreenRecorder::recordingError, [&](const QString &text) { error = text; });
        recorder.stopRecording();
        QElapsedTimer stopClock;
        stopClock.start();
        while (output.isEmpty() && error.isEmpty() && stopClock.elapsed() < 120000)
            runFor(20);
        if (output.isEmpty()) {
            std::printf("no file: %s\n", qPrintable(error));
            return 1;
        }
    }

    const QList<double> flashes = flashOnsets(readFrames(output, window));
    const double audioStart = probe(output, {QStringLiteral("-select_streams"), QStringLiteral("a:0"),
                                             QStringLiteral("-show_entries"), QStringLiteral("stream=start_time"),
                                             QStringLiteral("-of"), QStringLiteral("csv=p=0")})
                                  .toDouble();
    const QList<double> beeps = beepOnsets(decodeAudio(output), beepHz, audioStart);
    std::printf("source %d, %d s after a countdown of %d ms, audio starts at %.3f s\n", source, seconds, countdownMs,
                audioStart);
    QList<double> offsets;
    for (double f : flashes) {
        double nearest = 1e9;
        for (double b : beeps)
            nearest = std::abs(b - f) < std::abs(nearest) ? b - f : nearest;
        if (std::abs(nearest) < 1.0)
            offsets.append(nearest);
        std::printf("flash at %.3f s: beep %+.3f s\n", f, nearest);
    }
    if (offsets.isEmpty()) {
        std::printf("no beep near any of %d flashes (%d beeps)\n", int(flashes.size()), int(beeps.size()));
        return 1;
    }
    std::sort(offsets.begin(), offsets.end());
    const double worst = std::max(std::abs(offsets.first()), std::abs(offsets.last()));
    std::printf("beeps after their flashes: median %+.3f s, from %+.3f to %+.3f s, %d of %d flashes within 0.1 s\n",
                offsets.at(offsets.size() / 2), offsets.first(), offsets.last(),
                int(std::count_if(offsets.cbegin(), offsets.cend(), [](double o) { return std::abs(o) <= 0.1; })),
                int(flashes.size()));
    return worst <= 0.1 ? 0 : 2;
}
