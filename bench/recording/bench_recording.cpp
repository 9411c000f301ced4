// Records 10 s of the whole 1920x1080 screen at 30 fps while the screen moves, and reports the
// frames in the file against the schedule, the frames dropped, the file's duration and the CPU
// used by the program and ffmpeg. Before that, a short recording started as after a 3-s
// countdown (prepared while it runs) reports how long after the countdown's end its first frame
// came. Run under an X server pinned to two cores, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0,1 build/bin/bench_recording [seconds]
// With "--external-content" the program draws nothing itself: another process moves the
// screen (bench/recording/recording_vs_x11grab.sh runs one on other cores, and ffmpeg's own
// screen grab beside the recorder for comparison).
#include "config/JsonConfigManager.h"
#include "platform/FrameMemory.h"
#include "platform/ScreenGrabber.h"
#include "recording/ScreenRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A full-screen picture that changes every frame, so the encoder has real work.
class Animation : public QWidget
{
public:
    Animation()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_tick;
            update();
        });
    }

protected:
    // Only a shown animation ticks: with external content it costs the program nothing.
    void showEvent(QShowEvent *) override { m_timer.start(16); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 60, 90));
        for (int i = 0; i < 24; ++i) {
            const int x = (m_tick * (3 + i) + i * 97) % qMax(1, width());
            const int y = (i * 45 + m_tick * (i % 5)) % qMax(1, height());
            p.fillRect(x, y, 160, 90, QColor::fromHsv((i * 15 + m_tick) % 360, 200, 230));
        }
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Sans"), 28));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("frame %1").arg(m_tick));
    }

private:
    QTimer m_timer;
    int m_tick = 0;
};

// CPU seconds of another process (the X server), from /proc; 0 when unknown.
double processCpuSeconds(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? (fields.at(11).toDouble() + fields.at(12).toDouble()) / sysconf(_SC_CLK_TCK) : 0;
}

double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("TMPDIR", profile.path().toLocal8Bit());
    // As the program does at its start: large frame buffers stay in the heap once freed.
    FrameMemory::keepFrameBuffersWarm();
    QApplication app(argc, argv);
    int seconds = 10;
    bool externalContent = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--external-content")
            externalContent = true;
        else
            seconds = atoi(argv[i]);
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();

    Animation animation;
    if (!externalContent) {
        animation.setGeometry(area);
        animation.show();
    }
    auto runFor = [](int ms) {
        // A precise timer: a coarse one may end a 10 s recording half a second early or late.
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runFor(500);

    // The capture thread's work per frame, alone: the grab packed into BGR24 in one pass from
    // the shared-memory image, as the recording does it.
    {
        auto grabber = ScreenGrabber::instance();
        QByteArray frame(qsizetype(area.width()) * area.height() * 3, Qt::Uninitialized);
        QElapsedTimer t;
        double ms = 0;
        const int n = 30;
        for (int i = 0; i < n; ++i) {
            t.start();
            grabber->grabBgr24(area, reinterpret_cast<uchar *>(frame.data()));
            ms += t.nsecsElapsed() / 1e6;
        }
        std::printf("capture work per frame: grab packed to BGR24 in one pass %.2f ms\n", ms / n);
    }

    // Measure the encoder as configured, not the full-screen fallback to 15 fps.
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/preferHardwareEncoding"), false);

    // A start after a countdown: the recorder gets ready while the 3 s run (the countdown's end
    // may come while it still does), and its first frame should come right at the end.
    {
        ScreenRecorder counted;
        counted.setRecordingArea(area);
        counted.setFrameRate(30);
        counted.setAudioSource(0);
        counted.setOutputPath(profile.path() + QStringLiteral("/countdown.mp4"));
        QElapsedTimer countdown;
        countdown.start();
        QElapsedTimer end;
        QTimer::singleShot(3000, Qt::PreciseTimer, &counted, [&] {
            end.start();
            counted.startRecording();
        });
        counted.prepareRecording();
        qint64 preparedMs = -1;
        while (!end.isValid() || (counted.framesSent() == 0 && end.elapsed() < 10000)) {
            if (preparedMs < 0 && !counted.isPreparing())
                preparedMs = countdown.elapsed();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        std::printf("countdown: prepared in %lld ms; first frame %lld ms after the countdown's end, %d ticks before "
                    "it without a frame\n",
                    (long long)preparedMs, (long long)end.elapsed(), counted.droppedFrames());
        bool done = false;
        QObject::connect(&counted, &ScreenRecorder::recordingStopped, [&] { done = true; });
        QObject::connect(&counted, &ScreenRecorder::recordingError, [&] { done = true; });
        runFor(500);
        counted.stopRecording();
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 60000)
            runFor(20);
    }
    ScreenRecorder recorder;
    recorder.setRecordingArea(area);
    recorder.setFrameRate(30);
    recorder.setVideoQuality(1);
    recorder.setAudioSource(0);
    recorder.setOutputFormat(0);
    recorder.setOutputPath(profile.path() + QStringLiteral("/bench.mp4"));

    // The X server's share, when its process id is given (BENCH_XSERVER_PID).
    const qint64 xPid = qEnvironmentVariableIntValue("BENCH_XSERVER_PID");
    const double xStart = processCpuSeconds(xPid);
    const double selfStart = cpuSeconds(RUSAGE_SELF);
    const double childrenStart = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    // Without a countdown the start prepares first, while events run.
    if (!recorder.startRecording()) {
        std::printf("recording did not start\n");
        return 1;
    }
    while (recorder.isStarting())
        runFor(5);
    if (recorder.state() != RecorderState::Recording) {
        std::printf("recording did not start\n");
        return 1;
    }
    runFor(seconds * 1000);
    const int frames = recorder.framesSent();
    const qint64 active = recorder.recordingDuration();
    const int drops = recorder.droppedFrames();

    QString output;
    QObject::connect(&recorder, &ScreenRecorder::recordingStopped, [&](const QString &file) { output = file; });
    QElapsedTimer stopClock;
    stopClock.start();
    recorder.stopRecording();
    while (output.isEmpty() && stopClock.elapsed() < 120000)
        runFor(20);
    const double selfCpu = cpuSeconds(RUSAGE_SELF) - selfStart;
    const double childrenCpu = cpuSeconds(RUSAGE_CHILDREN) - childrenStart;
    const double cpu = selfCpu + childrenCpu;
    const double xCpu = processCpuSeconds(xPid) - xStart;
    const double elapsed = wall.elapsed() / 1000.0;

    auto probe = [&output](const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args + QStringList{output});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().trimmed();
    };
    const QByteArray fileFrames = probe({QStringLiteral("-count_frames"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                                         QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                                         QStringLiteral("-of"), QStringLiteral("csv=p=0")});
    const QByteArray fileDuration = probe({QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                                           QStringLiteral("-of"), QStringLiteral("csv=p=0")});

    std::printf("screen %dx%d, %d s at 30 fps, %s\n", area.width(), area.height(), seconds,
                externalContent ? "moving content from another process" : "moving content drawn by this program");
    std::printf("frames queued %d in %.2f s: %.1f fps achieved\n", frames, active / 1000.0, frames * 1000.0 / qMax<qint64>(1, active));
    std::printf("frames dropped: %d\n", drops);
    std::printf("frames in the file: %s of %lld scheduled\n", fileFrames.constData(), (long long)(active * 30 / 1000));
    std::printf("file duration: %s s\n", fileDuration.constData());
    std::printf("stop to saved file: %.2f s\n", stopClock.elapsed() / 1000.0);
    std::printf("CPU: %.2f s over %.1f s wall = %.0f %% of one core (program and ffmpeg)\n", cpu, elapsed,
                100.0 * cpu / elapsed);
    std::printf("of which the program %.2f s, its ffmpeg runs (encoder test, encoder, remux) %.2f s\n", selfCpu, childrenCpu);
    if (xPid > 0)
        std::printf("X server CPU in the same time: %.2f s; together %.2f s\n", xCpu, cpu + xCpu);
    return output.isEmpty() ? 1 : 0;
}
