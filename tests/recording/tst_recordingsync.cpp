// Sound in step with the picture, on a real X server with a private PulseAudio: a window of
// the test flashes white once a second while a beep plays at the same instants out of the
// system output (1000 Hz) and into the microphone (1500 Hz), and a 600 Hz tone plays into the
// microphone all the time. Each recording is paused for 1.5 s in the middle (not a whole
// number of flashes, so that sound kept from the pause would put the beeps off their flashes)
// and is judged by the positions of flashes and beeps in the file it produced. The sound of a
// capture process is placed by when its first sample was heard, which ffmpeg stamps on it; some
// sources wake with a stale latency and get a stamp far off, so some rows run ffmpeg through a
// wrapper that puts its stamp 0.8 s early.
#include "PulseTestServer.h"
#include "RecorderTestSupport.h"
#include "support/TestMain.h"

#include "config/JsonConfigManager.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace recordertest;
using namespace soundtest;

namespace {

constexpr int kSystemBeep = 1000;
constexpr int kMicBeep = 1500;
constexpr int kMicTone = 600;
const QRect kWindow(120, 100, 320, 240);
constexpr int kStripHeight = 20; // the fixture's repaint counter along the window's bottom
// A beep counts as sounding above this level and as silent below the lower one (they play
// at half of full scale; silence and the other sounds stay far below).
constexpr double kOn = 0.1;
constexpr double kOff = 0.02;
constexpr int kRate = 16000;

struct Frame
{
    double time = 0;
    bool white = false;
    int count = -1; // the fixture's repaint counter
};

// The recorded window frame by frame: flashing or not, and the counter it shows.
QList<Frame> readFrames(const QString &file)
{
    QProcess times;
    times.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                            QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                            QStringLiteral("frame=pts_time"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                                            file});
    times.waitForFinished(60000);
    QProcess pixels;
    pixels.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                            QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-fps_mode"),
                                            QStringLiteral("passthrough"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                            QStringLiteral("-pix_fmt"), QStringLiteral("gray"), QStringLiteral("-")});
    pixels.waitForFinished(60000);
    const QByteArray gray = pixels.readAllStandardOutput();
    const qsizetype frameBytes = qsizetype(kWindow.width()) * kWindow.height();
    QList<Frame> frames;
    const QList<QByteArray> lines = times.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype at = frames.size() * frameBytes;
        if (at + frameBytes > gray.size())
            break;
        auto pixel = [&](int x, int y) { return uchar(gray.at(at + qsizetype(y) * kWindow.width() + x)); };
        Frame f;
        f.time = line.trimmed().replace(',', "").toDouble();
        f.white = pixel(kWindow.width() / 2, kWindow.height() / 3) > 128;
        f.count = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const int x = kWindow.width() * bit / 8 + kWindow.width() / 16;
            f.count |= (pixel(x, kWindow.height() - kStripHeight / 2) > 128 ? 1 : 0) << bit;
        }
        frames.append(f);
    }
    return frames;
}

// Where the window turned white, in s of the file. Only onsets seen in two new looks at the
// screen in a row count: a busy machine repeats frames, and the flash would show late.
QList<double> flashOnsets(const QList<Frame> &frames)
{
    QList<double> onsets;
    for (qsizetype i = 2; i < frames.size(); ++i) {
        const bool fresh = frames[i].count != frames[i - 1].count && frames[i - 1].count != frames[i - 2].count;
        if (frames[i].white && !frames[i - 1].white && fresh)
            onsets.append(frames[i].time);
    }
    return onsets;
}

// Where a beep of `frequency` begins, in s of the file, in 20 ms windows every 5 ms: loud
// after at least 100 ms of quiet (a beep that a busy machine broke up starts once).
QList<double> beepOnsets(const QVector<float> &samples, double frequency, double start)
{
    QList<double> onsets;
    int quiet = 0;      // windows in a row without the beep
    bool armed = false; // after 100 ms of quiet (none known at the file's start)
    for (int from = 0; from + kRate / 50 <= samples.size(); from += kRate / 200) {
        const double level = toneLevel(samples, frequency, kRate, from, kRate / 50);
        quiet = level < kOff ? quiet + 1 : 0;
        armed = armed || quiet >= 20;
        if (armed && level > kOn) {
            onsets.append(start + double(from) / kRate);
            armed = false;
        }
    }
    return onsets;
}

QString listed(const QList<double> &times)
{
    QStringList out;
    for (double t : times)
        out << QString::number(t, 'f', 3);
    return out.join(QLatin1Char(' '));
}

// Every flash that the picture shows on time has its beep within 100 ms, and there are enough
// of them to tell. The sound of a flash in the last frames before the pause (at `pausedAt` s of
// the file) is cut off with its beep just begun, as it is at the file's end: such a flash is
// not judged.
QString mismatch(const QList<double> &flashes, const QList<double> &beeps, double videoEnd, double pausedAt)
{
    int judged = 0;
    for (double f : flashes) {
        // A beep counts from 100 ms of quiet on, and may lie past the end.
        if (f < 0.15 || f > videoEnd - 0.3 || (f > pausedAt - 0.3 && f < pausedAt + 0.15))
            continue;
        ++judged;
        double nearest = 1e9;
        for (double b : beeps)
            nearest = std::abs(b - f) < std::abs(nearest) ? b - f : nearest;
        if (std::abs(nearest) > 0.1)
            return QStringLiteral("the flash at %1 s has its nearest beep %2 ms off").arg(f, 0, 'f', 3).arg(qRound(nearest * 1000));
    }
    return judged >= 3 ? QString() : QStringLiteral("only %1 flashes to judge").arg(judged);
}

} // namespace

class RecordingSyncTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void beepsStayWithTheirFlashes_data();
    void beepsStayWithTheirFlashes();

private:
    // A folder whose "ffmpeg" runs the real one; a capture of a sound source gets its input's
    // start printed 0.8 s early.
    bool makeMisstampingFfmpeg();
    QTemporaryDir m_wrapperDir;
    PulseTestServer m_pulse;
    QProcess m_fixture;
};

void RecordingSyncTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY2(m_pulse.start(), "PulseAudio could not be started");
    m_fixture.start(QStringLiteral(SKARBO_FLASH_BEEP),
                    {QStringLiteral("--rect"),
                     QStringLiteral("%1,%2,%3,%4").arg(kWindow.x()).arg(kWindow.y()).arg(kWindow.width()).arg(kWindow.height()),
                     QStringLiteral("--period"), QStringLiteral("1000"), QStringLiteral("--beep"),
                     QStringLiteral("skarbo_speakers:%1").arg(kSystemBeep), QStringLiteral("--beep"),
                     QStringLiteral("skarbo_micfeed:%1").arg(kMicBeep), QStringLiteral("--tone"),
                     QStringLiteral("skarbo_micfeed:%1").arg(kMicTone)});
    QVERIFY(m_fixture.waitForStarted(10000));
    QByteArray said;
    QTRY_VERIFY2_WITH_TIMEOUT((said += m_fixture.readAllStandardOutput()).contains("ready"),
                              m_fixture.readAllStandardError().constData(), 20000);
    // The pointer away from the window, so that the drawn cursor does not cover it.
    realpointer::moveTo(1500, 900);
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("recorder/showMouseClicks"), false);
    config->setValue(QStringLiteral("recorder/cachedEncoder"), QStringLiteral("libx264"));
}

bool RecordingSyncTest::makeMisstampingFfmpeg()
{
    const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QFile script(m_wrapperDir.filePath(QStringLiteral("ffmpeg")));
    if (real.isEmpty() || !m_wrapperDir.isValid() || !script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("#!/bin/bash\n"
                                "case \" $* \" in\n"
                                "*\" -f pulse \"*\" -y \"*) ;;\n"
                                "*) exec '%1' \"$@\" ;;\n"
                                "esac\n"
                                "exec > >(awk '{ if (match($0, /start: [0-9]+\\.[0-9]+/)) {"
                                " v = substr($0, RSTART + 7, RLENGTH - 7) - 0.8;"
                                " $0 = substr($0, 1, RSTART + 6) sprintf(\"%.6f\", v) substr($0, RSTART + RLENGTH) }"
                                " print; fflush() }') 2>&1\n"
                                "exec '%1' \"$@\"\n")
                     .arg(real)
                     .toUtf8());
    script.close();
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

void RecordingSyncTest::cleanupTestCase()
{
    m_fixture.kill();
    m_fixture.waitForFinished(5000);
}

void RecordingSyncTest::beepsStayWithTheirFlashes_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("misstamped");
    QTest::newRow("system sound") << 1 << false;
    QTest::newRow("microphone") << 2 << false;
    QTest::newRow("both") << 3 << false;
    QTest::newRow("microphone, ffmpeg's stamp off") << 2 << true;
    QTest::newRow("both, ffmpeg's stamp off") << 3 << true;
}

void RecordingSyncTest::beepsStayWithTheirFlashes()
{
    QFETCH(int, source);
    QFETCH(bool, misstamped);
    const QByteArray path = qgetenv("PATH");
    if (misstamped) {
        QVERIFY(makeMisstampingFfmpeg());
        qputenv("PATH", m_wrapperDir.path().toUtf8() + ':' + path);
    }
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    const bool system = source != 2;
    const bool mic = source != 1;
    ScreenRecorder recorder;
    recorder.setRecordingArea(kWindow);
    recorder.setFrameRate(30);
    recorder.setVideoQuality(1);
    recorder.setAudioSource(source);
    recorder.setOutputFormat(0);
    recorder.setVolumes(100, 100);
    recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/sync%1.mp4").arg(source));
    QVERIFY(startRecorder(&recorder));
    auto framesPast = [&recorder](int frames) {
        const int target = recorder.framesSent() + frames;
        return QTest::qWaitFor([&] { return recorder.framesSent() >= target; }, 60000);
    };
    QVERIFY(framesPast(90));
    recorder.pauseRecording();
    const int framesBeforePause = recorder.framesSent();
    QTest::qWait(1500);
    recorder.resumeRecording();
    QVERIFY(framesPast(90));
    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    recorder.stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 120000);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    const QString file = stopped.first().at(0).toString();

    const QList<Frame> frames = readFrames(file);
    QVERIFY(frames.size() > 100);
    const QList<double> flashes = flashOnsets(frames);
    const double videoEnd = frames.last().time;
    const double pausedAt = frames.value(framesBeforePause - 1, frames.last()).time;
    const QVector<float> samples = decodeAudio(file, kRate);
    const double audioStart = streamStart(file, QStringLiteral("a:0"));
    const QList<double> systemBeeps = beepOnsets(samples, kSystemBeep, audioStart);
    const QList<double> micBeeps = beepOnsets(samples, kMicBeep, audioStart);
    const QString seen = QStringLiteral("flashes %1; system beeps %2; microphone beeps %3")
                             .arg(listed(flashes), listed(systemBeeps), listed(micBeeps));
    qInfo().noquote() << seen;
    QCOMPARE(systemBeeps.isEmpty(), !system);
    QCOMPARE(micBeeps.isEmpty(), !mic);
    for (const QList<double> &beeps : {systemBeeps, micBeeps}) {
        if (beeps.isEmpty())
            continue;
        const QString fault = mismatch(flashes, beeps, videoEnd, pausedAt);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + seen));
    }
    // The microphone's tone, playing since before the start, is there from the first frame.
    if (mic) {
        const double level = toneLevel(samples, kMicTone, kRate, 0, kRate * 3 / 10);
        QVERIFY2(level > kOn, qPrintable(QStringLiteral("600 Hz in the first 0.3 s: %1").arg(level)));
    }
}

SKARBO_TEST_MAIN(RecordingSyncTest)
#include "tst_recordingsync.moc"
