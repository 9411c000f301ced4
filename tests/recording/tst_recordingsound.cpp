// Recordings with sound, against a private PulseAudio server that plays a 440 Hz tone on the
// default output (system sound) and a 1000 Hz tone into the microphone, with the real ffmpeg.
#include "PulseTestServer.h"
#include "RecorderTestSupport.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"
#include "support/TmpfsMount.h"

#include "platform/GlobalInputHooks.h"
#include "platform/PrivateTempDir.h"
#include "platform/ScreenGrabber.h"
#include "platform/SoundServer.h"
#include "recording/RecordingDescription.h"
#include "recording/RecordingRecovery.h"
#include "recording/WASAPIAudioCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <optional>
#include <unistd.h>

using namespace recordertest;
using namespace soundtest;

namespace {
constexpr int kSystemTone = 440;
constexpr int kMicTone = 1000;
// A tone counts as present above this level and absent below the lower one (ffmpeg's sine
// source plays at 1/8 of full scale, which measures about 0.17 through a recording; silence
// and the other tone stay under 0.01).
constexpr double kPresent = 0.05;
constexpr double kAbsent = 0.02;

QString describeLevels(const QVector<float> &samples)
{
    return QStringLiteral("440 Hz %1, 1000 Hz %2, %3 s")
        .arg(toneLevel(samples, kSystemTone))
        .arg(toneLevel(samples, kMicTone))
        .arg(samples.size() / 16000.0);
}

bool makeClip(const QString &path, double seconds)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                       QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("testsrc=size=320x240:rate=15"), QStringLiteral("-t"),
                                       QString::number(seconds), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                       QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-y"), path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
} // namespace

class RecordingSoundTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void devicesAreListedTestedAndCached();
    void loopbackWritesFloatWavWithoutThePause();
    void loopbackKeepsToWhenTheSoundWasPlayed();
    void recordingCarriesTheChosenSound_data();
    void recordingCarriesTheChosenSound();
    void pauseCutsTheSoundOfThePause();
    void soundPlayingAtTheStartIsThereFromTheFirstFrame();
    void countdownsEndIsNotHeldUpBySlowSound();
    void soundThatCannotBeMixedLeavesTheVideo_data();
    void soundThatCannotBeMixedLeavesTheVideo();
    void cutShortRecordingKeepsPictureAndSound_data();
    void cutShortRecordingKeepsPictureAndSound();
    void interruptedRecordingIsRecoveredWithItsSound_data();
    void interruptedRecordingIsRecoveredWithItsSound();
    void countdownLeavesNothingBehind_data();
    void countdownLeavesNothingBehind();

private:
    std::unique_ptr<ScreenRecorder> makeRecorder(int source, const QString &name)
    {
        auto recorder = std::make_unique<ScreenRecorder>();
        recorder->setRecordingArea(QRect(40, 40, 320, 240));
        recorder->setFrameRate(15);
        recorder->setVideoQuality(1);
        recorder->setAudioSource(source);
        recorder->setOutputFormat(0);
        recorder->setVolumes(100, 100);
        recorder->setOutputPath(m_out + QLatin1Char('/') + name);
        return recorder;
    }
    static QString finish(ScreenRecorder *recorder)
    {
        QSignalSpy stopped(recorder, &ScreenRecorder::recordingStopped);
        QSignalSpy errors(recorder, &ScreenRecorder::recordingError);
        recorder->stopRecording();
        for (int i = 0; i < 1200 && stopped.isEmpty() && errors.isEmpty(); ++i)
            QTest::qWait(100);
        if (!errors.isEmpty())
            qWarning() << "recording error:" << errors.first().at(0).toString();
        return stopped.isEmpty() ? QString() : stopped.first().at(0).toString();
    }

    PulseTestServer m_pulse;
    QString m_out;
};

void RecordingSoundTest::initTestCase()
{
    QVERIFY2(m_pulse.start(), "PulseAudio could not be started");
    QVERIFY(m_pulse.playTone(QStringLiteral("skarbo_speakers"), kSystemTone));
    QVERIFY(m_pulse.playTone(QStringLiteral("skarbo_micfeed"), kMicTone));
    QImage desktop(800, 600, QImage::Format_RGB32);
    desktop.fill(QColor(30, 60, 200));
    ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(desktop));
    GlobalInputHooks::setFactory([] { return std::make_unique<FakeInputHooks>(); });
    m_out = QDir::tempPath() + QStringLiteral("/out");
    QDir().mkpath(m_out);
}

void RecordingSoundTest::devicesAreListedTestedAndCached()
{
    QList<SoundSource> sources;
    QVERIFY(SoundServer::instance()->listSources(&sources));
    bool micListed = false;
    bool monitorListed = false;
    for (const SoundSource &s : std::as_const(sources)) {
        micListed |= s.name == QLatin1String("skarbo_mic") && !s.isMonitor;
        monitorListed |= s.name == QLatin1String("skarbo_speakers.monitor") && s.isMonitor;
    }
    QVERIFY(micListed && monitorListed);
    SoundServer::DefaultOutput output;
    QVERIFY(SoundServer::instance()->defaultOutput(&output));
    QCOMPARE(output.monitorSource, QStringLiteral("skarbo_speakers.monitor"));
    QCOMPARE(output.format.sampleRate, 48000);
    QCOMPARE(WASAPIAudioCapture::getDefaultPlaybackDevice(), QStringLiteral("Speakers"));

    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    QVERIFY(access.testAudioDevice(QStringLiteral("skarbo_mic")));
    QVERIFY(!access.testAudioDevice(QStringLiteral("no_such_source")));

    // A fresh detection tests and caches; the background detection finds the cache filled.
    ScreenRecorder::resetAudioDeviceCachesForTesting();
    QCOMPARE(access.detectSystemAudio(), QStringLiteral("skarbo_speakers.monitor"));
    ScreenRecorder::preDetectAudioDevicesAsync();
    QString mic, system;
    QTRY_VERIFY_WITH_TIMEOUT(ScreenRecorder::audioDeviceCacheForTesting(&mic, &system), 15000);
    QCOMPARE(mic, QStringLiteral("skarbo_mic"));
    QCOMPARE(system, QStringLiteral("skarbo_speakers.monitor"));
    QCOMPARE(access.detectMicrophone(), QStringLiteral("skarbo_mic"));
}

void RecordingSoundTest::loopbackWritesFloatWavWithoutThePause()
{
    const QString wav = m_out + QStringLiteral("/loopback.wav");
    WASAPIAudioCapture capture;
    QSignalSpy stopped(&capture, &WASAPIAudioCapture::captureStopped);
    QVERIFY(capture.startCapture(wav));
    QVERIFY(!capture.startCapture(wav)); // already capturing
    QTest::qWait(1000);
    capture.pauseCapture();
    QTest::qWait(1500);
    capture.resumeCapture();
    QTest::qWait(1000);
    capture.stopCapture();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    QVERIFY(!capture.isCapturing());

    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.size() > 44);
    const char *h = data.constData();
    QCOMPARE(qFromLittleEndian<quint16>(h + 20), quint16(3)); // IEEE float
    QCOMPARE(qFromLittleEndian<quint16>(h + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(h + 24), 48000u);
    QCOMPARE(qFromLittleEndian<quint16>(h + 32), quint16(8));
    QCOMPARE(qFromLittleEndian<quint16>(h + 34), quint16(32));
    QCOMPARE(qint64(qFromLittleEndian<quint32>(h + 40)), qint64(data.size() - 44)); // fixed at the stop
    QCOMPARE(qint64(qFromLittleEndian<quint32>(h + 4)), qint64(data.size() - 8));
    // At most 2 s captured of 3.5 s: the paused 1.5 s are not in the file (less when the
    // stream took a moment to open).
    const double seconds = double(data.size() - 44) / (48000.0 * 8);
    QVERIFY2(seconds > 0.5 && seconds < 2.4, qPrintable(QString::number(seconds)));
    const QVector<float> samples = decodeAudio(wav);
    // Measured before the cut: the sine's phase jumps there.
    QVERIFY2(toneLevel(samples, kSystemTone, 16000, 0, 6400) > kPresent, qPrintable(describeLevels(samples)));
    QVERIFY2(toneLevel(samples, kMicTone) < kAbsent, qPrintable(describeLevels(samples)));
}

// A sound server whose system sound reaches a capture 400 ms after it was played, and says
// so: each sample's value is the time it was played (ms after the stream opened).
struct LaggingSoundServer : SoundServer
{
    static constexpr int kLagMs = 400;
    static constexpr int kRate = 8000;
    std::atomic<qint64> openedAt{0}; // steady clock ms

    struct Stream : SoundInputStream
    {
        qint64 openedAt;
        qint64 frames = 0;
        bool read(char *buffer, int bytes) override
        {
            const int count = bytes / 4;
            // Arrives once its last sample was played, plus the lag.
            const qint64 due = openedAt + (frames + count) * 1000 / kRate + kLagMs;
            while (steadyMs() < due)
                QThread::msleep(1);
            auto *out = reinterpret_cast<float *>(buffer);
            for (int i = 0; i < count; ++i)
                out[i] = float((frames + i) * 1000 / kRate);
            frames += count;
            return true;
        }
        qint64 latencyUs() override { return (kLagMs + steadyMs() - (openedAt + frames * 1000 / kRate + kLagMs)) * 1000; }
    };

    static qint64 steadyMs()
    {
        QElapsedTimer t;
        t.start();
        return t.msecsSinceReference();
    }
    bool listSources(QList<SoundSource> *) override { return true; }
    bool defaultOutput(DefaultOutput *output) override
    {
        *output = DefaultOutput{QStringLiteral("Lagging"), QStringLiteral("lagging.monitor"), SoundStreamFormat{kRate, 1}};
        return true;
    }
    std::unique_ptr<SoundInputStream> openCapture(const QString &, const SoundStreamFormat &, int, QString *) override
    {
        auto stream = std::make_unique<Stream>();
        stream->openedAt = steadyMs();
        openedAt = stream->openedAt;
        return stream;
    }
};

// However late the sound arrives, a pause leaves out the sound played while it lasted (not
// what arrived meanwhile), and the stop keeps what was played up to it.
void RecordingSoundTest::loopbackKeepsToWhenTheSoundWasPlayed()
{
    auto server = std::make_shared<LaggingSoundServer>();
    SoundServer::setInstance(server);
    const QString wav = m_out + QStringLiteral("/lagging.wav");
    WASAPIAudioCapture capture;
    QSignalSpy stopped(&capture, &WASAPIAudioCapture::captureStopped);
    QVERIFY(capture.startCapture(wav));
    QTRY_VERIFY_WITH_TIMEOUT(capture.firstSoundAtMs() != 0, 5000);
    QTest::qWait(300);
    const qint64 pausedAt = LaggingSoundServer::steadyMs() - server->openedAt;
    capture.pauseCapture();
    QTest::qWait(600);
    const qint64 resumedAt = LaggingSoundServer::steadyMs() - server->openedAt;
    capture.resumeCapture();
    QTest::qWait(600);
    const qint64 stoppedAt = LaggingSoundServer::steadyMs() - server->openedAt;
    capture.stopCapture();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    SoundServer::setInstance(nullptr);

    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll().mid(44);
    const auto *played = reinterpret_cast<const float *>(data.constData());
    const qsizetype count = data.size() / 4;
    QVERIFY(count > 0);
    // The file's first sample was placed where it was played (within the 10 ms of a read).
    QVERIFY2(qAbs(capture.firstSoundAtMs() - server->openedAt) <= 15,
             qPrintable(QString::number(capture.firstSoundAtMs() - server->openedAt)));
    qsizetype inPause = 0;
    qsizetype beforePause = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 at = qint64(played[i]);
        inPause += at > pausedAt + 2 && at < resumedAt - 2;
        beforePause += at < pausedAt - 2;
    }
    const QString facts = QStringLiteral("paused %1..%2 ms, stopped at %3 ms; the file holds %4 samples of the pause, "
                                         "%5 before it, and ends with the sound of %6 ms")
                              .arg(pausedAt).arg(resumedAt).arg(stoppedAt).arg(inPause).arg(beforePause)
                              .arg(qint64(played[count - 1]));
    QVERIFY2(inPause == 0, qPrintable(facts));
    QVERIFY2(beforePause >= (pausedAt - 4) * LaggingSoundServer::kRate / 1000, qPrintable(facts));
    QVERIFY2(qint64(played[count - 1]) >= stoppedAt - 30, qPrintable(facts));
}

void RecordingSoundTest::recordingCarriesTheChosenSound_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("systemTone");
    QTest::addColumn<bool>("micTone");
    // The encoder that records the microphone itself ends with the shorter of its inputs, and
    // its sound input opens late on a busy machine: that video may come out shorter.
    QTest::addColumn<double>("shortestVideo");
    QTest::newRow("system sound") << 1 << true << false << 3.0;
    QTest::newRow("microphone (inside the encoder)") << 2 << false << true << 1.0;
    QTest::newRow("both") << 3 << true << true << 3.0;
}

void RecordingSoundTest::recordingCarriesTheChosenSound()
{
    QFETCH(int, source);
    QFETCH(bool, systemTone);
    QFETCH(bool, micTone);
    QFETCH(double, shortestVideo);
    auto recorder = makeRecorder(source, QStringLiteral("sound%1.mp4").arg(source));
    QVERIFY(startRecorder(recorder.get()));
    if (source == 3) {
        // The microphone's capture process opens its input late on a busy machine: the
        // recording goes on until its sound flows.
        auto micBytes = [] {
            qint64 bytes = 0;
            for (const QFileInfo &f : QDir(PrivateTempDir::path())
                                          .entryInfoList({QStringLiteral("Skarbo_audio_mic_*")}, QDir::Files))
                bytes = qMax(bytes, f.size());
            return bytes;
        };
        QTRY_VERIFY_WITH_TIMEOUT(micBytes() > 64000, 60000);
    }
    QTest::qWait(4000);
    const double active = recorder->recordingDuration() / 1000.0;
    const QString file = finish(recorder.get());
    QVERIFY(!file.isEmpty());
    QCOMPARE(streamCodec(file, QStringLiteral("a:0")), QStringLiteral("aac"));
    // The picture covers the recorded time and the sound ends with it.
    const double video = streamEnd(file, QStringLiteral("v:0"));
    const double audio = streamEnd(file, QStringLiteral("a:0"));
    QVERIFY2(video > qMin(shortestVideo, active - 0.5) && video < active + 0.5 && qAbs(video - audio) <= 0.2,
             qPrintable(QStringLiteral("%1 s recorded; video ends at %2 s, audio at %3 s").arg(active).arg(video).arg(audio)));
    // A capture process starts late on a busy machine: its tone is looked for in the last second.
    const QVector<float> samples = decodeAudio(file);
    const int lastSecond = qMax(0, samples.size() - 17600);
    const QString levels = describeLevels(samples);
    QVERIFY2((toneLevel(samples, kSystemTone, 16000, lastSecond, 16000) > kPresent) == systemTone, qPrintable(levels));
    QVERIFY2((toneLevel(samples, kSystemTone) < kAbsent) == !systemTone, qPrintable(levels));
    QVERIFY2((toneLevel(samples, kMicTone, 16000, lastSecond, 16000) > kPresent) == micTone, qPrintable(levels));
    QVERIFY2((toneLevel(samples, kMicTone) < kAbsent) == !micTone, qPrintable(levels));
    // Nothing of the recording stays behind in the temporary folder.
    QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("Skarbo_audio_*")}, QDir::Files, QDir::Name).size(), 0);
}

void RecordingSoundTest::pauseCutsTheSoundOfThePause()
{
    // The microphone hears its tone only while the recording is paused.
    QVERIFY(PulseTestServer::pactl({QStringLiteral("set-source-mute"), QStringLiteral("skarbo_mic"), QStringLiteral("1")}));
    auto recorder = makeRecorder(3, QStringLiteral("paused.mp4"));
    QVERIFY(startRecorder(recorder.get()));
    // How much system sound the capture has written: it leaves the pause out itself, so what
    // it writes after the resume is sound played after the resume. A busy machine delivers
    // sound and frames late; the steps wait for them rather than for a time.
    auto systemSoundMs = [] {
        qint64 bytes = 0;
        for (const QFileInfo &f : QDir(PrivateTempDir::path())
                                      .entryInfoList({QStringLiteral("Skarbo_audio_system_*")}, QDir::Files))
            bytes = qMax(bytes, f.size() - 44);
        return bytes * 1000 / (48000 * 8);
    };
    auto recordedFor = [&](int ms) {
        const qint64 sound = systemSoundMs() + ms;
        const int frames = recorder->framesSent() + ms * 15 / 1000;
        return QTest::qWaitFor([&] { return systemSoundMs() >= sound && recorder->framesSent() >= frames; }, 60000);
    };
    QVERIFY(recordedFor(1500));
    recorder->pauseRecording();
    QTest::qWait(400);
    QVERIFY(PulseTestServer::pactl({QStringLiteral("set-source-mute"), QStringLiteral("skarbo_mic"), QStringLiteral("0")}));
    QTest::qWait(1500);
    QVERIFY(PulseTestServer::pactl({QStringLiteral("set-source-mute"), QStringLiteral("skarbo_mic"), QStringLiteral("1")}));
    QTest::qWait(400);
    const qint64 soundAtResume = systemSoundMs();
    recorder->resumeRecording();
    QVERIFY2(recordedFor(1500), qPrintable(QStringLiteral("%1 ms of system sound after the resume")
                                               .arg(systemSoundMs() - soundAtResume)));
    const double active = recorder->recordingDuration() / 1000.0;
    const QString file = finish(recorder.get());
    QVERIFY(PulseTestServer::pactl({QStringLiteral("set-source-mute"), QStringLiteral("skarbo_mic"), QStringLiteral("0")}));
    QVERIFY(!file.isEmpty());
    // The pause is in neither the picture nor the sound.
    const double video = streamEnd(file, QStringLiteral("v:0"));
    const double audio = streamEnd(file, QStringLiteral("a:0"));
    QVERIFY2(qAbs(video - active) < 0.5 && qAbs(video - audio) <= 0.2,
             qPrintable(QStringLiteral("%1 s recorded; video ends at %2 s, audio at %3 s").arg(active).arg(video).arg(audio)));
    // The system sound is there, after the resume too; the microphone's tone, heard only
    // during the pause, is not.
    const QVector<float> samples = decodeAudio(file);
    const int lastSecond = qMax(0, samples.size() - 17600);
    const QString levels = describeLevels(samples) + QStringLiteral("; 440 Hz in the last second %1")
                                                         .arg(toneLevel(samples, kSystemTone, 16000, lastSecond, 16000));
    QVERIFY2(toneLevel(samples, kSystemTone, 16000, lastSecond, 16000) > kAbsent, qPrintable(levels));
    QVERIFY2(toneLevel(samples, kMicTone) < kAbsent, qPrintable(levels));
}

void RecordingSoundTest::soundPlayingAtTheStartIsThereFromTheFirstFrame()
{
    // A sound server that takes 1.8 s to open a capture stream, as a busy desktop's can: longer
    // than the encoder takes to start, so the recording has to wait for the sound.
    struct SlowToOpen : SoundServer
    {
        std::shared_ptr<SoundServer> real;
        bool listSources(QList<SoundSource> *sources) override { return real->listSources(sources); }
        bool defaultOutput(DefaultOutput *output) override { return real->defaultOutput(output); }
        std::unique_ptr<SoundInputStream> openCapture(const QString &source, const SoundStreamFormat &format,
                                                      int fragmentMs, QString *error) override
        {
            QThread::msleep(1800);
            return real->openCapture(source, format, fragmentMs, error);
        }
    };
    auto slow = std::make_shared<SlowToOpen>();
    slow->real = SoundServer::instance();
    SoundServer::setInstance(slow);
    auto recorder = makeRecorder(1, QStringLiteral("early.mp4"));
    QVERIFY(startRecorder(recorder.get()));
    QTest::qWait(2500);
    const QString file = finish(recorder.get());
    SoundServer::setInstance(nullptr);
    QVERIFY(!file.isEmpty());
    // The tone that played all along is in the file from the first frame on.
    const double start = streamStart(file, QStringLiteral("a:0"));
    QVERIFY2(start <= 0.1, qPrintable(QStringLiteral("the sound starts at %1 s").arg(start)));
    const QVector<float> samples = decodeAudio(file);
    QVERIFY2(toneLevel(samples, kSystemTone, 16000, 0, 3200) > kPresent, qPrintable(describeLevels(samples)));
}

void RecordingSoundTest::countdownsEndIsNotHeldUpBySlowSound()
{
    // Prepared during a countdown, with a sound server that takes 2.5 s to open a capture stream
    // (as a busy desktop's can): the stream is still opening when the countdown ends. What the
    // user shows from then on is in the file, and the sound stands where it was heard.
    struct SlowToOpen : SoundServer
    {
        std::shared_ptr<SoundServer> real;
        std::atomic<qint64> openedAt{0}; // steady clock ms
        bool listSources(QList<SoundSource> *sources) override { return real->listSources(sources); }
        bool defaultOutput(DefaultOutput *output) override { return real->defaultOutput(output); }
        std::unique_ptr<SoundInputStream> openCapture(const QString &source, const SoundStreamFormat &format,
                                                      int fragmentMs, QString *error) override
        {
            QThread::msleep(2500);
            auto stream = real->openCapture(source, format, fragmentMs, error);
            QElapsedTimer now;
            now.start();
            openedAt = now.msecsSinceReference();
            return stream;
        }
    };
    auto slow = std::make_shared<SlowToOpen>();
    slow->real = SoundServer::instance();
    SoundServer::setInstance(slow);
    const auto restore = qScopeGuard([] { SoundServer::setInstance(nullptr); });
    auto recorder = makeRecorder(1, QStringLiteral("countdown.mp4"));
    QVERIFY(recorder->prepareRecording());
    QElapsedTimer started;
    started.start();
    QVERIFY(recorder->startRecording());
    QVERIFY(QTest::qWaitFor([&] { return started.elapsed() >= 4000; }, 10000));
    const double startToStop = started.elapsed() / 1000.0;
    const QString file = finish(recorder.get());
    QVERIFY(!file.isEmpty());
    QVERIFY2(slow->openedAt > started.msecsSinceReference(), "the fixture's stream opened before the start");
    const double heard = (slow->openedAt - started.msecsSinceReference()) / 1000.0;
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    const double duration = probe(file).duration;
    const double soundStart = streamStart(file, QStringLiteral("a:0"));
    const QString facts = QStringLiteral("started %1 s before the stop, sound heard %2 s after the start; "
                                         "recorded %3 s, the file lasts %4 s, its sound starts at %5 s")
                              .arg(startToStop)
                              .arg(heard)
                              .arg(recorded)
                              .arg(duration)
                              .arg(soundStart);
    QVERIFY2(recorded >= startToStop - 0.05 && qAbs(duration - recorded) <= 0.15, qPrintable(facts));
    QVERIFY2(qAbs(soundStart - heard) <= 0.15, qPrintable(facts));
    const QVector<float> samples = decodeAudio(file);
    // The sound track begins with the tone that was playing when the stream opened.
    QVERIFY2(toneLevel(samples, kSystemTone, 16000, 0, 8000) > kPresent, qPrintable(describeLevels(samples)));
}

void RecordingSoundTest::soundThatCannotBeMixedLeavesTheVideo_data()
{
    QTest::addColumn<QByteArray>("audio");   // "" for no file at all
    QTest::addColumn<bool>("videoReadable");
    QTest::newRow("empty sound file") << QByteArray(500, '\0') << true;
    QTest::newRow("missing sound file") << QByteArray() << true;
    QTest::newRow("mix fails on a broken sound file") << QByteArray(4000, 'x') << true;
    QTest::newRow("nothing readable: the video is kept") << QByteArray(4000, 'x') << false;
}

void RecordingSoundTest::soundThatCannotBeMixedLeavesTheVideo()
{
    QFETCH(QByteArray, audio);
    QFETCH(bool, videoReadable);
    const QString video = QDir::tempPath() + QStringLiteral("/Skarbo_temp_video.mp4");
    const QString wav = QDir::tempPath() + QStringLiteral("/Skarbo_audio_test.wav");
    const QString output = m_out + QStringLiteral("/mixed.mp4");
    QFile::remove(output);
    if (videoReadable)
        QVERIFY(makeClip(video, 2.0));
    else
        writeFile(video, QByteArray(20000, 'v'));
    QFile::remove(wav);
    if (!audio.isEmpty())
        writeFile(wav, audio);

    ScreenRecorder recorder;
    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    QVERIFY(ScreenRecorderTestAccess(&recorder).mix(video, output, wav));
    QTRY_VERIFY_WITH_TIMEOUT(stopped.count() + errors.count() == 1, 60000);
    if (videoReadable) {
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(probe(output).codec, QStringLiteral("h264"));
        QCOMPARE(streamCodec(output, QStringLiteral("a:0")), QString());
        QVERIFY(!QFile::exists(video));
    } else {
        // Neither a mix nor a copy gives a readable file: it is kept all the same, named, and
        // not claimed to play.
        QCOMPARE(errors.count(), 1);
        const QString message = errors.first().at(0).toString();
        QVERIFY2(message.contains(QStringLiteral("暂时无法读取")), qPrintable(message));
        const QString kept = message.section(QLatin1Char('\n'), -1);
        QVERIFY2(QFileInfo(kept).isFile() && QFileInfo(kept).size() == 20000, qPrintable(message));
        QFile::remove(kept);
        QVERIFY(!QFile::exists(output));
    }
}

// A recording cut short (the temporary folder fills while it runs or right before the stop,
// or the video encoder is killed) still ends as a file with its picture and its sound, both of
// the same span, at the picture's own rate, and the user hears how it ended. With a full
// temporary folder the file is written where there is room: the videos folder.
void RecordingSoundTest::cutShortRecordingKeepsPictureAndSound_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("note"); // what endNote() must say; empty for none
    QTest::newRow("temporary folder fills while recording") << QStringLiteral("fill") << QStringLiteral("磁盘空间已满");
    QTest::newRow("temporary folder full at the stop") << QStringLiteral("fill at stop") << QString();
    QTest::newRow("video encoder killed") << QStringLiteral("kill") << QStringLiteral("意外退出");
}

void RecordingSoundTest::cutShortRecordingKeepsPictureAndSound()
{
    QFETCH(QString, how);
    QFETCH(QString, note);
    const bool fills = how.startsWith(QLatin1String("fill"));
    if (fills && ::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir base;
    const QString small = base.path() + QStringLiteral("/small");
    const QString home = base.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    std::optional<skarbo::test::TmpfsMount> mount;
    if (fills) {
        mount.emplace(small, QStringLiteral("size=24m"));
        QVERIFY(mount->isMounted());
    }
    QDir().mkpath(small);
    const skarbo::test::ScopedEnv tmp("TMPDIR", small.toLocal8Bit());
    const skarbo::test::ScopedEnv homeEnv("HOME", home.toLocal8Bit()); // the videos folder is in it
    auto fill = [&small] {
        QFile filler(small + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1 << 16, 'x');
        while (filler.write(block) == block.size()) {
        }
    };

    auto recorder = makeRecorder(1, QString());
    recorder->setOutputPath(PrivateTempDir::path() + QStringLiteral("/Skarbo_temp_cut.mp4"));
    QSignalSpy stopped(recorder.get(), &ScreenRecorder::recordingStopped);
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QSignalSpy failed(recorder.get(), &ScreenRecorder::encoderFailed);
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->recordingDuration() >= 3000 && recorder->framesSent() >= 30, 60000);
    if (how == QLatin1String("fill")) {
        fill();
        QVERIFY(failed.wait(30000));
    } else if (how == QLatin1String("kill")) {
        QVERIFY(recorder->encoderProcessId() > 0);
        ::kill(pid_t(recorder->encoderProcessId()), SIGKILL);
        QVERIFY(failed.wait(30000));
    } else {
        fill();
        recorder->stopRecording();
    }
    QTRY_VERIFY_WITH_TIMEOUT(stopped.count() + errors.count() == 1, 120000);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().at(0).toString()));
    const QString file = stopped.first().at(0).toString();
    if (fills)
        QVERIFY2(file.startsWith(home + QStringLiteral("/Videos/")), qPrintable(file));
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    const double video = streamEnd(file, QStringLiteral("v:0"));
    const double audio = streamEnd(file, QStringLiteral("a:0"));
    const QString facts = QStringLiteral("%1: %2 s recorded, video %3 s, sound %4 s; note \"%5\"")
                              .arg(file)
                              .arg(recorded)
                              .arg(video)
                              .arg(audio)
                              .arg(recorder->endNote());
    // Everything up to about when the writing stopped, the sound of the same span.
    QVERIFY2(video >= 2.5 && video <= recorded + 0.2 && qAbs(video - audio) <= 0.25, qPrintable(facts));
    // The picture keeps its rate: one frame per tick of 1/15 s, not stretched over the lost end.
    const int frames = streamEntry(file, QStringLiteral("v:0"), QStringLiteral("nb_frames")).toInt();
    QVERIFY2(qAbs(frames / 15.0 - video) <= 0.15, qPrintable(facts + QStringLiteral(", %1 frames").arg(frames)));
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(decode.waitForFinished(60000));
    QVERIFY2(decode.readAllStandardError().trimmed().isEmpty(), qPrintable(facts));
    const QVector<float> samples = decodeAudio(file);
    QVERIFY2(toneLevel(samples, kSystemTone) > kPresent, qPrintable(describeLevels(samples)));
    if (note.isEmpty())
        QVERIFY2(recorder->endNote().isEmpty() || recorder->endNote().contains(QStringLiteral("磁盘空间已满")), qPrintable(facts));
    else
        QVERIFY2(recorder->endNote().contains(note), qPrintable(facts));
    recorder.reset();
    QFile::remove(file);
}

namespace {
// Moves (or copies) a recording's segment folder and the sound files its description names
// from the private temporary folder into `into`, as a later start would find them.
bool takeLeftovers(const QString &segmentDir, const QString &into, bool copy)
{
    const std::optional<RecordingDescription::Description> d = RecordingDescription::read(segmentDir);
    if (!d)
        return false;
    const QString folder = into + QLatin1Char('/') + QFileInfo(segmentDir).fileName();
    if (copy) {
        QDir().mkpath(folder);
        for (const QString &name : QDir(segmentDir).entryList(QDir::Files))
            if (!QFile::copy(segmentDir + QLatin1Char('/') + name, folder + QLatin1Char('/') + name))
                return false;
    } else if (!QDir().rename(segmentDir, folder)) {
        return false;
    }
    RecordingDescription::Description copied = *d;
    for (RecordingDescription::Sound &s : copied.sounds) {
        const QString from = QFileInfo(segmentDir).path() + QLatin1Char('/') + s.file;
        const QString to = into + QLatin1Char('/') + s.file;
        if (!(copy ? QFile::copy(from, to) : QFile::rename(from, to)))
            return false;
        // A copy is another file: the description names the copies, as it named the files.
        s.fileId = RecordingDescription::fileIdOf(to);
    }
    return !copy || RecordingDescription::write(folder, copied);
}
} // namespace

// A recording the program could not finish comes back at the next start with its sound: once
// from what a kill in the middle of the recording leaves on disk, once from what a recorder
// destroyed while its finish ran (the program quit) kept.
void RecordingSoundTest::interruptedRecordingIsRecoveredWithItsSound_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("system sound") << 1;
    QTest::newRow("system sound and microphone") << 3;
}

void RecordingSoundTest::interruptedRecordingIsRecoveredWithItsSound()
{
    QFETCH(int, source);
    QTemporaryDir killed;
    QTemporaryDir quit;
    auto recorder = makeRecorder(source, QStringLiteral("interrupted%1.mp4").arg(source));
    QVERIFY(startRecorder(recorder.get()));
    ScreenRecorderTestAccess access(recorder.get());
    const QString segmentDir = access.segmentDir();
    // Recorded until the description names every sound file, each holding 3 s of sound.
    auto soundsReady = [&] {
        const auto d = RecordingDescription::read(segmentDir);
        if (!d || d->sounds.size() != (source == 3 ? 2 : 1))
            return false;
        for (const RecordingDescription::Sound &s : d->sounds) {
            if (QFileInfo(PrivateTempDir::filePath(s.file)).size() < 3 * 44100 * 4)
                return false;
        }
        return recorder->recordingDuration() > 3000;
    };
    QTRY_VERIFY_WITH_TIMEOUT(soundsReady(), 60000);
    // What a kill leaves: the files as they are now.
    const double killedAt = recorder->recordingDuration() / 1000.0;
    QVERIFY(takeLeftovers(segmentDir, killed.path(), true));
    QTest::qWait(1000);

    // Quit while the finish runs: the recorder goes, its finish is cut short.
    recorder->stopRecording();
    QVERIFY(recorder->isFinishing());
    const double recorded = access.recordedDurationMs() / 1000.0;
    recorder.reset();
    QVERIFY(QFileInfo::exists(segmentDir + QStringLiteral("/recording.json")));
    QVERIFY(takeLeftovers(segmentDir, quit.path(), false));

    for (const auto &[dir, length] : {std::pair{killed.path(), killedAt}, std::pair{quit.path(), recorded}}) {
        const QString save = dir + QStringLiteral("/saved");
        const RecordingRecovery::Result result =
            RecordingRecovery::recoverLeftovers(dir, save, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(result.recovered.size(), 1);
        const QString file = result.recovered.first();
        QCOMPARE(streamCodec(file, QStringLiteral("a:0")), QStringLiteral("aac"));
        // The picture as long as what was recorded (a kill loses the last moments the encoder
        // had not written yet), the sound beside it to its end.
        const double video = streamEnd(file, QStringLiteral("v:0"));
        const double audio = streamEnd(file, QStringLiteral("a:0"));
        QVERIFY2(video > length - 0.8 && video < length + 0.5 && qAbs(video - audio) <= 0.3,
                 qPrintable(QStringLiteral("%1 s recorded; video ends at %2 s, audio at %3 s").arg(length).arg(video).arg(audio)));
        const QVector<float> samples = decodeAudio(file);
        const int lastSecond = qMax(0, samples.size() - 17600);
        QVERIFY2(toneLevel(samples, kSystemTone, 16000, lastSecond, 16000) > kPresent, qPrintable(describeLevels(samples)));
        QVERIFY2((toneLevel(samples, kMicTone, 16000, lastSecond, 16000) > kPresent) == (source == 3),
                 qPrintable(describeLevels(samples)));
        // Nothing is left over but the recovered file.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("saved")});
    }
}

namespace {
// The ffmpeg processes this test process runs (the fixture's tones, a recorder's encoder and
// microphone capture).
QList<qint64> ffmpegChildren()
{
    QList<qint64> pids;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll(); // "pid (comm) state ppid ..."
        const qsizetype close = line.lastIndexOf(')');
        if (line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1) == "ffmpeg"
            && line.mid(close + 2).split(' ').value(1) == self)
            pids << pid.toLongLong();
    }
    return pids;
}

// What recordings keep in the private temporary folder.
QStringList recordingLeftovers()
{
    return QDir(PrivateTempDir::path()).entryList({QStringLiteral("Skarbo_*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

// A recording gets ready during its countdown: its sound captures already record. Nothing of
// that is a recording: what a kill then leaves is removed at the next start, and a countdown
// called off ends every capture at once and removes what they wrote.
void RecordingSoundTest::countdownLeavesNothingBehind_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("system sound") << 1;
    QTest::newRow("system sound and microphone") << 3;
}

void RecordingSoundTest::countdownLeavesNothingBehind()
{
    QFETCH(int, source);
    const QStringList before = recordingLeftovers(); // of the tests before
    const QList<qint64> players = ffmpegChildren(); // the fixture's tones
    auto recorder = makeRecorder(source, QStringLiteral("countdown%1.mp4").arg(source));
    QVERIFY(recorder->prepareRecording());
    // Ready, each capture holding more than a second of the countdown's sound.
    const QDir temp(PrivateTempDir::path());
    auto made = [&] {
        QStringList names = recordingLeftovers();
        for (const QString &name : before)
            names.removeAll(name);
        return names;
    };
    auto captured = [&] {
        const QStringList sounds = made().filter(QStringLiteral("Skarbo_audio_"));
        return !recorder->isPreparing() && sounds.size() == (source == 3 ? 2 : 1)
               && std::all_of(sounds.cbegin(), sounds.cend(),
                              [&](const QString &name) { return QFileInfo(temp.filePath(name)).size() > 44100 * 4; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(captured(), 60000);
    QCOMPARE(recorder->state(), RecorderState::Idle);

    // What a kill leaves now: every file of the recording as it is.
    QTemporaryDir killed;
    for (const QString &name : made()) {
        const QFileInfo from(temp.filePath(name));
        if (from.isDir()) {
            QDir().mkpath(killed.filePath(name));
            for (const QString &file : QDir(from.filePath()).entryList(QDir::Files))
                QVERIFY(QFile::copy(from.filePath() + QLatin1Char('/') + file, killed.filePath(name) + QLatin1Char('/') + file));
        } else {
            QVERIFY(QFile::copy(from.filePath(), killed.filePath(name)));
        }
    }
    const QString save = killed.path() + QStringLiteral("/saved");
    const RecordingRecovery::Result result =
        RecordingRecovery::recoverLeftovers(killed.path(), save, QStringLiteral("rec"), QDateTime::currentDateTime().addSecs(1));
    QVERIFY2(result.recovered.isEmpty(), qPrintable(result.recovered.join(QLatin1Char(' '))));
    QVERIFY(result.left.isEmpty() && result.postponed.isEmpty() && result.damaged.isEmpty());
    QCOMPARE(QDir(killed.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // The countdown called off: the captures end with the call, and their files go.
    QVERIFY(ffmpegChildren().size() > players.size()); // the encoder waits for its first frame
    recorder->cancelPreparation();
    QCOMPARE(ffmpegChildren(), players);
    QVERIFY2(made().isEmpty(), qPrintable(made().join(QLatin1Char(' '))));
    QCOMPARE(recorder->state(), RecorderState::Idle);
    QVERIFY(!recorder->isStarting());
}

SKARBO_TEST_MAIN(RecordingSoundTest)
#include "tst_recordingsound.moc"
