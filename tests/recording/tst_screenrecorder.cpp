// Whole recordings with the real ffmpeg over a fake desktop: outputs, pause, a dying encoder,
// the pointer, click rings and key captions in the frames.
#include "RecorderTestSupport.h"
#include "support/DialogAnswerer.h"
#include "support/ScopedEnv.h"
#include "support/SlowFfmpeg.h"
#include "support/TmpfsMount.h"
#include "support/TestMain.h"

#include "config/JsonConfigManager.h"
#include "platform/GlobalInputHooks.h"
#include "platform/DesktopFiles.h"
#include "platform/PrivateTempDir.h"
#include "platform/ScreenGrabber.h"
#include "recording/RecorderControlWindow.h"
#include "recording/RecordingFinishedDialog.h"

#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace recordertest;

namespace {

const QColor kWindow(255, 140, 0);
const QColor kDesktop(30, 60, 200);
const QRect kWindowRect(100, 100, 320, 240);

int blackPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixelColor(x, y), Qt::black, 20) ? 1 : 0;
    return n;
}

// Answers the next modal dialog of type T with `act` as soon as it shows.
template <typename T>
void answerModal(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(50);
}

// The recording-finished dialog once it shows, or null after `timeoutMs`.
RecordingFinishedDialog *waitForFinishedDialog(int timeoutMs)
{
    RecordingFinishedDialog *finished = nullptr;
    (void)QTest::qWaitFor([&finished] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if ((finished = qobject_cast<RecordingFinishedDialog *>(w)) && w->isVisible())
                return true;
        finished = nullptr;
        return false;
    }, timeoutMs);
    return finished;
}

// Types `path` into the next file dialog's name field and accepts it.
void saveAs(const QString &path)
{
    skarbo::test::DialogAnswerer::answerFileDialog(path);
}


} // namespace

class ScreenRecorderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mkvCarriesPointerClickRingAndKeyCaption();
    void gifOutput();
    void pauseLeavesTheGapOut();
    void dyingEncoderKeepsWhatWasRecorded();
    void stoppedEncoderIsKilledAtTheStop();
    void lateCaptureStillLastsTheRecordedTime();
    void startAskedWhilePreparingCountsFromTheAsk();
    void markedStartRecordsFromTheMark();
    void stopBeforeAnyFrame();
    void stopRightAfterTheStart();
    void fullDiskIsNamed();
    void failingCachedEncoderGivesWayToX264();
    void controlBarSavesThroughItsDialogs();
    void closingTheBarWhileRecordingStillOffersToSave();
    void saveIntoAFolderThatCannotBeWritten_data();
    void saveIntoAFolderThatCannotBeWritten();

private:
    std::unique_ptr<ScreenRecorder> makeRecorder(int format, const QString &name)
    {
        auto recorder = std::make_unique<ScreenRecorder>();
        recorder->setRecordingArea(kWindowRect);
        recorder->setFrameRate(15);
        recorder->setVideoQuality(1);
        recorder->setAudioSource(0);
        recorder->setOutputFormat(format);
        recorder->setOutputPath(m_out + QLatin1Char('/') + name);
        return recorder;
    }
    static QString finish(ScreenRecorder *recorder, int waitMs = 60000)
    {
        QSignalSpy stopped(recorder, &ScreenRecorder::recordingStopped);
        QSignalSpy errors(recorder, &ScreenRecorder::recordingError);
        recorder->stopRecording();
        for (int i = 0; i < waitMs / 100 && stopped.isEmpty() && errors.isEmpty(); ++i)
            QTest::qWait(100);
        if (!errors.isEmpty())
            qWarning() << "recording error:" << errors.first().at(0).toString();
        return stopped.isEmpty() ? QString() : stopped.first().at(0).toString();
    }

    QString m_out;
    FakeInputHooks *m_hooks = nullptr;
};

void ScreenRecorderTest::initTestCase()
{
    QImage desktop(800, 600, QImage::Format_RGB32);
    desktop.fill(kDesktop);
    QPainter(&desktop).fillRect(kWindowRect, kWindow);
    auto grabber = std::make_shared<FakeScreenGrabber>(desktop);
    QImage arrow(8, 8, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(QColor(255, 0, 255));
    grabber->setCursor(CursorImage{arrow, QPoint(150, 150), QPoint(2, 2)});
    ScreenGrabber::setInstance(grabber);
    // The recorder owns its hooks; removing them destroys them, which clears m_hooks.
    struct TrackedHooks : FakeInputHooks
    {
        FakeInputHooks **slot = nullptr;
        ~TrackedHooks() override { *slot = nullptr; }
    };
    GlobalInputHooks::setFactory([this] {
        auto hooks = std::make_unique<TrackedHooks>();
        hooks->slot = &m_hooks;
        m_hooks = hooks.get();
        return hooks;
    });
    m_out = QDir::tempPath() + QStringLiteral("/out");
    QDir().mkpath(m_out);
}

void ScreenRecorderTest::mkvCarriesPointerClickRingAndKeyCaption()
{
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/showMouseClicks"), true);
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/showKeyPresses"), true);
    auto recorder = makeRecorder(1, QStringLiteral("clip.mp4"));
    QCOMPARE(recorder->outputPath(), m_out + QStringLiteral("/clip.mkv"));
    QSignalSpy started(recorder.get(), &ScreenRecorder::recordingStarted);
    QVERIFY(startRecorder(recorder.get()));
    QCOMPARE(started.count(), 1);
    QCOMPARE(recorder->state(), RecorderState::Recording);
    QVERIFY(!recorder->startRecording()); // a second start changes nothing
    QVERIFY(m_hooks && m_hooks->mouseInstalled() && m_hooks->keyboardInstalled());
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 8, 60000);
    // Root pixels equal logical ones at ratio 1: the ring centres on (380, 140) of the desktop,
    // in the frame's top right corner, clear of the stacked captions at the bottom.
    m_hooks->pressButton(GlobalInputHooks::ButtonPress{2, QPoint(380, 140)}); // middle: nothing
    // A ring shows for half a second and a caption fades: clicking and pressing every 80 ms keeps
    // both fresh in every frame, however long a busy machine leaves between the frames that
    // reach the encoder.
    QTimer presses;
    connect(&presses, &QTimer::timeout, this, [this] {
        if (!m_hooks)
            return;
        m_hooks->pressButton(GlobalInputHooks::ButtonPress{1, QPoint(380, 140)});
        m_hooks->pressKey(GlobalInputHooks::KeyPress{quint32('s'), 39, true, true, false});
    });
    presses.start(80);
    const int framesAtPress = recorder->framesSent();
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= framesAtPress + 20, 60000);
    presses.stop();
    const QString file = finish(recorder.get());
    QCOMPARE(file, m_out + QStringLiteral("/clip.mkv"));
    QVERIFY(!m_hooks);

    const MediaInfo info = probe(file);
    QVERIFY2(info.format.contains(QLatin1String("matroska")), qPrintable(info.format));
    QCOMPARE(info.size, QSize(320, 240));
    QCOMPARE(qRound(info.fps), 15);
    const QImage first = frameAt(file, 2, info.size);
    QVERIFY(!first.isNull());
    QVERIFY(near(first.pixelColor(10, 10), kWindow));
    QVERIFY(near(first.pixelColor(52, 52), QColor(255, 0, 255), 40)); // pointer: (150,150)-(2,2)-(100,100)
    bool ring = false;
    bool caption = false;
    for (int n = 3; n < 45 && !(ring && caption); ++n) {
        const QImage f = frameAt(file, n, info.size);
        if (f.isNull())
            break;
        // A ring around (280, 40) of the frame: yellow over the orange within its largest radius.
        // (Its exact geometry is the overlay's own test; a busy machine only thins out the frames
        // that show it.)
        int yellow = 0;
        for (int y = 8; y <= 72; ++y)
            for (int x = 248; x <= 312; ++x) {
                const QColor c = f.pixelColor(x, y);
                yellow += c.green() > 158 && c.red() > 220 && c.blue() < 100 ? 1 : 0;
            }
        ring = ring || yellow >= 4;
        caption = caption || blackPixels(f, QRect(0, 184, 320, 48)) > 300;
    }
    QVERIFY(ring);
    QVERIFY(caption);
}

void ScreenRecorderTest::gifOutput()
{
    auto recorder = makeRecorder(2, QStringLiteral("anim.mp4"));
    QSignalSpy gifStarted(recorder.get(), &ScreenRecorder::gifConversionStarted);
    QSignalSpy progress(recorder.get(), &ScreenRecorder::audioVideoMixingProgress);
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 15, 60000);
    const QString file = finish(recorder.get());
    QCOMPARE(file, m_out + QStringLiteral("/anim.gif"));
    QCOMPARE(gifStarted.count(), 1);
    QCOMPARE(progress.first().at(1).toString(), QStringLiteral("正在转码GIF..."));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    const MediaInfo info = probe(file);
    QCOMPARE(info.codec, QStringLiteral("gif"));
    QCOMPARE(info.size, QSize(320, 240)); // under every limit: not enlarged
}

void ScreenRecorderTest::pauseLeavesTheGapOut()
{
    auto recorder = makeRecorder(0, QStringLiteral("paused"));
    recorder->setSegmentDurationForTesting(1); // several segments, joined at the stop
    QSignalSpy paused(recorder.get(), &ScreenRecorder::recordingPaused);
    QSignalSpy resumed(recorder.get(), &ScreenRecorder::recordingResumed);
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 20, 60000);
    recorder->pauseRecording();
    QCOMPARE(paused.count(), 1);
    const qint64 atPause = recorder->recordingDuration();
    const int framesAtPause = recorder->framesSent();
    QTest::qWait(1500);
    QCOMPARE(recorder->recordingDuration(), atPause);
    QCOMPARE(recorder->framesSent(), framesAtPause); // nothing reaches the encoder while paused
    recorder->resumeRecording();
    recorder->resumeRecording(); // already recording: nothing
    QCOMPARE(resumed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= framesAtPause + 20, 60000);
    QVERIFY(recorder->recordingDuration() >= atPause + 1000);
    const QString file = finish(recorder.get());
    QCOMPARE(file, m_out + QStringLiteral("/paused.mp4"));
    const MediaInfo info = probe(file);
    // The time recorded before and after the pause; a pause that kept capturing would add its
    // 1.5 s.
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    QVERIFY2(info.duration > 2.4 && qAbs(info.duration - recorded) < 0.3,
             qPrintable(QStringLiteral("%1 s for %2 s recorded").arg(info.duration).arg(recorded)));
    QCOMPARE(recorder->state(), RecorderState::Stopped);
    QCOMPARE(recorder->recordingDuration(), 0);
}

void ScreenRecorderTest::dyingEncoderKeepsWhatWasRecorded()
{
    // One segment, as in use: ffmpeg killed in its middle never finishes it.
    auto recorder = makeRecorder(0, QStringLiteral("killed.mp4"));
    QSignalSpy failed(recorder.get(), &ScreenRecorder::encoderFailed);
    QSignalSpy stopped(recorder.get(), &ScreenRecorder::recordingStopped);
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 40, 60000);
    const qint64 pid = recorder->encoderProcessId();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(failed.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 60000);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().at(0).toString()));
    QCOMPARE(recorder->state(), RecorderState::Stopped);
    // Everything up to the last half second before the kill.
    const MediaInfo info = probe(stopped.first().at(0).toString());
    QVERIFY2(info.duration >= 40 / 15.0 - 0.8, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.size, QSize(320, 240));
}

void ScreenRecorderTest::stoppedEncoderIsKilledAtTheStop()
{
    auto recorder = makeRecorder(0, QStringLiteral("hung.mp4"));
    recorder->setEncoderStopTimeoutForTesting(2000);
    QSignalSpy stopped(recorder.get(), &ScreenRecorder::recordingStopped);
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QSignalSpy told(recorder.get(), &ScreenRecorder::encoderFailed);
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 30, 60000);
    const qint64 pid = recorder->encoderProcessId();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGSTOP);
    QTest::qWait(1000);
    recorder->stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 60000);
    // The hung encoder is gone, the recording ends with one signal, and the recorder goes
    // without waiting on a thread that still runs.
    QVERIFY(::kill(pid_t(pid), 0) != 0);
    if (!stopped.isEmpty())
        QVERIFY(probe(stopped.first().at(0).toString()).duration > 0.5);
    // The user hears that the saved video lacks its end.
    QCOMPARE(told.count(), 1);
    QVERIFY2(told.first().at(0).toString().contains(QStringLiteral("结尾没有保存")), qPrintable(told.first().at(0).toString()));
    recorder.reset();
}

void ScreenRecorderTest::lateCaptureStillLastsTheRecordedTime()
{
    // A desktop that takes 150 ms per grab: about 6 of the 15 frames a second arrive.
    struct SlowGrabber : FakeScreenGrabber
    {
        using FakeScreenGrabber::FakeScreenGrabber;
        QImage grab(const QRect &r) override
        {
            QThread::msleep(150);
            return FakeScreenGrabber::grab(r);
        }
    };
    const std::shared_ptr<ScreenGrabber> fast = ScreenGrabber::instance();
    QImage desktop(800, 600, QImage::Format_RGB32);
    desktop.fill(kWindow);
    ScreenGrabber::setInstance(std::make_shared<SlowGrabber>(desktop));
    auto recorder = makeRecorder(0, QStringLiteral("late.mp4"));
    QVERIFY(startRecorder(recorder.get()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->recordingDuration() >= 3000, 60000);
    const QString file = finish(recorder.get());
    ScreenGrabber::setInstance(fast);
    QVERIFY(!file.isEmpty());
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    const double duration = probe(file).duration;
    QVERIFY2(qAbs(duration - recorded) <= qMax(0.02 * recorded, 0.15),
             qPrintable(QStringLiteral("%1 s recorded, the file lasts %2 s").arg(recorded).arg(duration)));
    // Every tick of the schedule without a frame of its own is counted as dropped.
    const int ticks = qRound(duration * 15);
    QVERIFY2(recorder->droppedFrames() >= ticks / 3 && qAbs(recorder->framesSent() + recorder->droppedFrames() - ticks) <= 2,
             qPrintable(QStringLiteral("%1 sent, %2 dropped, %3 ticks")
                            .arg(recorder->framesSent())
                            .arg(recorder->droppedFrames())
                            .arg(ticks)));
}

void ScreenRecorderTest::startAskedWhilePreparingCountsFromTheAsk()
{
    // The countdown runs out while the preparation still watches ffmpeg start (slow to come
    // up here, as on a busy machine). The user records from that moment on: the first frame is
    // taken then, not once the encoder proved itself, and the file lasts from the ask to the
    // stop.
    auto slow = std::make_unique<skarbo::test::SlowFfmpeg>();
    QVERIFY(slow->install(1.0));
    auto recorder = makeRecorder(0, QStringLiteral("asked-early.mp4"));
    QVERIFY(recorder->prepareRecording());
    QElapsedTimer asked;
    asked.start();
    QVERIFY(recorder->startRecording());
    QVERIFY(recorder->isStarting());
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() > 0 || !recorder->isPreparing(), 30000);
    QVERIFY2(recorder->isPreparing(), "the first frame waited for the encoder's proof");
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isPreparing(), 30000);
    slow.reset();
    // The fixture shows the fault: the preparation went on for a while after the ask.
    const qint64 lag = asked.elapsed();
    QVERIFY2(lag >= 250, qPrintable(QStringLiteral("the preparation ended %1 ms after the ask").arg(lag)));
    QTRY_VERIFY_WITH_TIMEOUT(recorder->state() == RecorderState::Recording && recorder->framesSent() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(asked.elapsed() >= 2500, 30000);
    const double askedToStop = asked.elapsed() / 1000.0;
    const QString file = finish(recorder.get());
    QVERIFY(!file.isEmpty());
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    const double duration = probe(file).duration;
    const QString facts = QStringLiteral("asked %1 s before the stop (preparation %2 ms after the ask), recorded %3 s, "
                                         "the file lasts %4 s")
                              .arg(askedToStop)
                              .arg(lag)
                              .arg(recorded)
                              .arg(duration);
    QVERIFY2(recorded >= askedToStop - 0.05 && duration >= askedToStop - 0.1, qPrintable(facts));
    QVERIFY2(qAbs(duration - recorded) <= 0.1, qPrintable(facts));
}

void ScreenRecorderTest::markedStartRecordsFromTheMark()
{
    // A full-screen start marks the countdown's end, then builds the windows around the
    // recording before it starts the recorder; meanwhile the screen changes. The first frame
    // shows the screen at the mark, and the recording lasts from the mark to the stop.
    struct ChangingGrabber : FakeScreenGrabber
    {
        using FakeScreenGrabber::FakeScreenGrabber;
        QImage later;
        std::atomic<bool> changed{false};
        std::atomic<int> grabs{0};
        QImage grab(const QRect &r) override
        {
            ++grabs;
            return changed ? later.copy(r) : FakeScreenGrabber::grab(r);
        }
    };
    const std::shared_ptr<ScreenGrabber> before = ScreenGrabber::instance();
    QImage desktop(800, 600, QImage::Format_RGB32);
    desktop.fill(kWindow);
    auto grabber = std::make_shared<ChangingGrabber>(desktop);
    grabber->later = QImage(800, 600, QImage::Format_RGB32);
    grabber->later.fill(kDesktop);
    ScreenGrabber::setInstance(grabber);
    const auto restore = qScopeGuard([&before] { ScreenGrabber::setInstance(before); });

    auto recorder = makeRecorder(0, QStringLiteral("marked.mp4"));
    QVERIFY(recorder->prepareRecording());
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isPreparing(), 30000);
    const int prepared = grabber->grabs;
    QElapsedTimer marked;
    marked.start();
    recorder->markStart();
    QVERIFY(QTest::qWaitFor([&] { return grabber->grabs > prepared; }, 10000)); // the first frame
    grabber->changed = true;
    QVERIFY(QTest::qWaitFor([&] { return marked.elapsed() >= 700; }, 5000)); // the windows are built
    QVERIFY(recorder->startRecording());
    QTRY_VERIFY_WITH_TIMEOUT(marked.elapsed() >= 2500, 30000);
    const double markToStop = marked.elapsed() / 1000.0;
    const QString file = finish(recorder.get());
    QVERIFY(!file.isEmpty());
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    const MediaInfo info = probe(file);
    const QString facts = QStringLiteral("marked %1 s before the stop, recorded %2 s, the file lasts %3 s")
                              .arg(markToStop)
                              .arg(recorded)
                              .arg(info.duration);
    QVERIFY2(recorded >= markToStop - 0.05 && qAbs(info.duration - recorded) <= 0.15, qPrintable(facts));
    QVERIFY(near(frameAt(file, 0, info.size).pixelColor(10, 10), kWindow));
    QVERIFY(near(frameAt(file, qRound(info.duration * 15) - 2, info.size).pixelColor(10, 10), kDesktop));
}

void ScreenRecorderTest::stopBeforeAnyFrame()
{
    // A desktop that refuses every grab after the encoder's test grab: no frame ever comes.
    struct RefusingGrabber : FakeScreenGrabber
    {
        using FakeScreenGrabber::FakeScreenGrabber;
        QImage grab(const QRect &r) override
        {
            const bool first = calls() == 0;
            const QImage image = FakeScreenGrabber::grab(r);
            return first ? image : QImage();
        }
    };
    const std::shared_ptr<ScreenGrabber> working = ScreenGrabber::instance();
    QImage desktop(800, 600, QImage::Format_RGB32);
    desktop.fill(kWindow);
    ScreenGrabber::setInstance(std::make_shared<RefusingGrabber>(desktop));
    auto recorder = makeRecorder(0, QStringLiteral("empty.mp4"));
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QSignalSpy stopped(recorder.get(), &ScreenRecorder::recordingStopped);
    QVERIFY(recorder->startRecording());
    // A stop asked before the first frame waits a little for it.
    recorder->stopRecording();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 30000);
    ScreenGrabber::setInstance(working);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("没有录制任何帧"));
    recorder->stopRecording(); // after the stop: only a warning
    QCOMPARE(errors.count(), 1);
    QCOMPARE(stopped.count(), 0);
}

// A recording whose temporary folder fills up: the user is told that the disk is full, when
// the encoder stops and when the recording ends.
void ScreenRecorderTest::fullDiskIsNamed()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir base;
    const QString small = base.path() + QStringLiteral("/small");
    QDir().mkpath(small);
    QVERIFY(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=6m"), QStringLiteral("tmpfs"), small}) == 0);
    struct Restore
    {
        QString mountPoint;
        QByteArray tmp = qgetenv("TMPDIR");
        QByteArray home = qgetenv("HOME");
        std::shared_ptr<ScreenGrabber> grabber = ScreenGrabber::instance();
        ~Restore()
        {
            qputenv("TMPDIR", tmp);
            qputenv("HOME", home);
            ScreenGrabber::setInstance(grabber);
            QProcess::execute(QStringLiteral("umount"), {mountPoint});
        }
    } restore{small};
    QFile filler(small + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(5 << 20, 'x'));
    filler.close();
    qputenv("TMPDIR", small.toLocal8Bit());
    qputenv("HOME", base.path().toLocal8Bit()); // where the recording is kept
    // A desktop of noise: its frames hardly compress, and the room left is gone at once.
    QImage noise(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * 31 + y * 17 * x) % 253, (x ^ y) * 13 % 255));
    ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(noise));

    ScreenRecorder recorder;
    recorder.setRecordingArea(QRect(0, 0, 640, 480));
    recorder.setFrameRate(15);
    recorder.setVideoQuality(0);
    recorder.setAudioSource(0);
    recorder.setOutputFormat(0);
    recorder.setOutputPath(small + QStringLiteral("/full.mp4"));
    QSignalSpy told(&recorder, &ScreenRecorder::encoderFailed);
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    QVERIFY(startRecorder(&recorder));
    QVERIFY(told.wait(30000));
    QVERIFY2(told.first().at(0).toString().contains(QStringLiteral("磁盘空间已满")), qPrintable(told.first().at(0).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty() || !stopped.isEmpty(), 60000);
    if (!errors.isEmpty())
        QVERIFY2(errors.first().at(0).toString().contains(QStringLiteral("磁盘空间已满")), qPrintable(errors.first().at(0).toString()));
    // What is kept ends where the disk filled: at the last frame that was written whole, never
    // in the middle of one.
    if (!stopped.isEmpty())
        QCOMPARE(decodeErrors(stopped.first().at(0).toString()), QString());
}

// A stop asked right after the start, before the first frame, ends once that frame came: the
// short recording is kept.
void ScreenRecorderTest::stopRightAfterTheStart()
{
    auto recorder = makeRecorder(0, QStringLiteral("short.mp4"));
    QVERIFY(recorder->startRecording());
    QCOMPARE(recorder->framesSent(), 0);
    const QString file = finish(recorder.get());
    QVERIFY(!file.isEmpty());
    QVERIFY(probe(file).duration > 0);
}

QStringList g_warnings;
QMutex g_warningsMutex;

void ScreenRecorderTest::failingCachedEncoderGivesWayToX264()
{
    // A cached encoder that this ffmpeg lacks ends at once: its error output is logged, the cache
    // entry is cleared, and the recording runs on libx264, whose test run is the encoder itself.
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), true);
    config->setValue(QStringLiteral("recorder/cachedEncoder"), QStringLiteral("h264_amf"));
    g_warnings.clear();
    // The candidates are tried on the encoding thread.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg) {
            QMutexLocker lock(&g_warningsMutex);
            g_warnings << text;
        }
    });
    auto recorder = makeRecorder(0, QStringLiteral("fallback.mp4"));
    const bool started = startRecorder(recorder.get());
    qInstallMessageHandler(previous);
    QVERIFY(started);
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 20, 60000);
    const QString file = finish(recorder.get());
    config->setValue(QStringLiteral("recorder/preferHardwareEncoding"), false);
    QCOMPARE(file, m_out + QStringLiteral("/fallback.mp4"));
    QCOMPARE(config->value(QStringLiteral("recorder/cachedEncoder")).toString(), QString());
    QCOMPARE(g_warnings.filter(QStringLiteral("Encoder exited immediately: \"h264_amf\"")).size(), 1);
    QCOMPARE(g_warnings.filter(QStringLiteral("FFmpeg stderr: ffmpeg version")).size(), 1);
    const MediaInfo info = probe(file);
    QCOMPARE(info.codec, QStringLiteral("h264"));
    QCOMPARE(info.size, kWindowRect.size());
    const double recorded = ScreenRecorderTestAccess(recorder.get()).recordedDurationMs() / 1000.0;
    QVERIFY2(info.duration > 1.0 && qAbs(info.duration - recorded) < 0.2,
             qPrintable(QStringLiteral("%1 s for %2 s recorded").arg(info.duration).arg(recorded)));
}

void ScreenRecorderTest::controlBarSavesThroughItsDialogs()
{
    QStringList opened;
    DesktopFiles::setHandlerForTesting([&opened](const QString &action, const QString &path) { opened << action + ":" + path; });
    auto *recorder = makeRecorder(0, QStringLiteral("unused")).release();
    QPointer<RecorderControlWindow> bar = new RecorderControlWindow(recorder, nullptr);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->show();
    bar->startRecordingIfIdle();
    QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 60000);
    QVERIFY(recorder->outputPath().contains(QStringLiteral("/Skarbo_temp_")));
    QTRY_VERIFY(bar->stopButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 12, 60000);
    bar->pauseButton()->click();
    QCOMPARE(recorder->state(), RecorderState::Paused);
    QCOMPARE(bar->pauseButton()->text(), QStringLiteral("恢复"));
    bar->pauseButton()->click();
    QCOMPARE(bar->pauseButton()->text(), QStringLiteral("暂停"));

    const QString target = m_out + QStringLiteral("/from-bar"); // no suffix: ".mp4" is added
    saveAs(target);
    QPointer<ScreenRecorder> guarded = recorder;
    bar->stopButton()->click();
    QVERIFY(!bar || !bar->isVisible()); // hidden at once
    RecordingFinishedDialog *finished = waitForFinishedDialog(60000);
    QVERIFY(finished);
    QCOMPARE(finished->savedPath(), target + QStringLiteral(".mp4"));
    QVERIFY(probe(target + QStringLiteral(".mp4")).duration > 0.5);
    finished->findChild<QPushButton *>(QStringLiteral("folderButton"))->click();
    QCOMPARE(opened, QStringList({"show:" + target + ".mp4"}));
    QTRY_VERIFY(!bar);      // the bar closes with the dialog
    QTRY_VERIFY(!guarded);  // and takes the recorder with it
    DesktopFiles::setHandlerForTesting(nullptr);
}

void ScreenRecorderTest::closingTheBarWhileRecordingStillOffersToSave()
{
    auto *recorder = makeRecorder(0, QStringLiteral("unused")).release();
    QPointer<RecorderControlWindow> bar = new RecorderControlWindow(recorder, nullptr);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->show();
    bar->startRecordingIfIdle();
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 12, 60000);
    answerModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    const QString target = m_out + QStringLiteral("/after-close.mp4");
    saveAs(target);
    for (QPushButton *b : bar->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("✕"))
            b->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
    QVERIFY(probe(target).duration > 0.5);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *finished = qobject_cast<RecordingFinishedDialog *>(w))
            finished->close();
    QTRY_VERIFY(!bar);
}

// A save into a folder that cannot be written: the box says why and offers the save dialog again,
// in the videos folder of the user's home. A second place that works gets the recording and the
// finished dialog names it; a cancel after the failure (of the dialog, or of the box) keeps the
// recording in the videos folder, and the message names the file.
void ScreenRecorderTest::saveIntoAFolderThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("secondName"); // chosen when asked again; empty: that dialog is cancelled
    QTest::addColumn<bool>("closeTheBox");   // the failure box closed instead of asking again
    QTest::newRow("another folder") << QStringLiteral("second-place") << false;
    QTest::newRow("dialog cancelled") << QString() << false;
    QTest::newRow("box closed") << QString() << true;
}

void ScreenRecorderTest::saveIntoAFolderThatCannotBeWritten()
{
    using skarbo::test::DialogAnswerer;
    QFETCH(QString, secondName);
    QFETCH(bool, closeTheBox);
    QTemporaryDir base;
    skarbo::test::TmpfsMount readOnly(base.path() + QStringLiteral("/read-only"), QStringLiteral("ro,size=64m"));
    if (!readOnly.isMounted())
        QSKIP("mounting a read-only file system needs root");
    const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
    const QString home = base.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    const skarbo::test::ScopedEnv homeEnv("HOME", home.toLocal8Bit());
    const QString videos = home + QStringLiteral("/Videos"); // made when it is needed

    auto *recorder = makeRecorder(0, QStringLiteral("unused")).release();
    QPointer<ScreenRecorder> guarded = recorder;
    QPointer<RecorderControlWindow> bar = new RecorderControlWindow(recorder, nullptr);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->show();
    bar->startRecordingIfIdle();
    QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 12, 60000);
    const QString temp = recorder->outputPath();

    const QString second = secondName.isEmpty() ? QString() : m_out + QLatin1Char('/') + secondName;
    skarbo::test::SeenDialog failure, again, kept;
    const auto answerKept = [&kept] { DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &kept); };
    DialogAnswerer::answerFileDialog(readOnly.path() + QStringLiteral("/first.mp4"), nullptr, [&] {
        DialogAnswerer::answerMessageBox(closeTheBox ? QString() : QStringLiteral("选择其他位置..."), &failure, false, [&] {
            if (closeTheBox)
                answerKept();
            else
                DialogAnswerer::answerFileDialog(second, &again, [&] {
                    if (second.isEmpty())
                        answerKept();
                });
        });
    });
    bar->stopButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(failure.shown, 60000);
    QCOMPARE(failure.title, QStringLiteral("保存失败"));
    QVERIFY2(failure.text.startsWith(QStringLiteral("无法保存文件到：\n") + readOnly.path() + QStringLiteral("/first.mp4")),
             qPrintable(failure.text));
    QVERIFY2(failure.text.contains(QStringLiteral("只读")), qPrintable(failure.text));
    QVERIFY(!failure.text.contains(QStringLiteral("磁盘空间已满")));

    if (!second.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(again.shown, 30000);
        QCOMPARE(QFileInfo(again.proposedPath).absolutePath(), videos);
        RecordingFinishedDialog *finished = waitForFinishedDialog(30000);
        QVERIFY(finished);
        QCOMPARE(finished->savedPath(), second + QStringLiteral(".mp4"));
        QVERIFY(probe(second + QStringLiteral(".mp4")).duration > 0.5);
        QVERIFY(!QFileInfo::exists(videos) || QDir(videos).isEmpty());
        finished->close();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(kept.shown, 30000);
        QCOMPARE(again.shown, !closeTheBox);
        const QStringList inVideos = QDir(videos).entryList(QDir::Files);
        QCOMPARE(inVideos.size(), 1);
        const QString keptPath = videos + QLatin1Char('/') + inVideos.first();
        QVERIFY2(kept.text.contains(keptPath), qPrintable(kept.text));
        QVERIFY2(inVideos.first().startsWith(QStringLiteral("Skarbo_录屏_")) && inVideos.first().endsWith(QStringLiteral(".mp4")),
                 qPrintable(inVideos.first()));
        QVERIFY(probe(keptPath).duration > 0.5);
    }
    QVERIFY(!QFileInfo::exists(temp));
    QTRY_VERIFY(!bar);
    QTRY_VERIFY(!guarded);
}

SKARBO_TEST_MAIN(ScreenRecorderTest)
#include "tst_screenrecorder.moc"
