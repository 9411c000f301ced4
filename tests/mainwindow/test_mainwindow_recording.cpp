// The recording roads from the main window on a real X server: the record key starts a
// full-screen recording after its countdown, or a region recording through a recording
// selector and its bar; pause, stop and the save dialog end in a saved file.
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "recording/RecorderControlWindow.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "recording/CountdownWindow.h"
#include "recording/RecordingBorderWindow.h"
#include "recording/PulseTestServer.h"
#include "recording/RecordingFinishedDialog.h"
#include "recording/ScreenRecorder.h"
#include "support/OpenboxSession.h"
#include "support/RealPointer.h"
#include "support/DialogAnswerer.h"
#include "support/ScopedEnv.h"
#include "support/TmpfsMount.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

class MainWindowTestAccess
{
public:
    static QPointer<ScreenRecorder> &recorder(MainWindow &w) { return w.m_recorder; }
    static QPointer<RegionSelector> &recordingSelector(MainWindow &w) { return w.m_regionSelector; }
    static QPointer<QWidget> &countdown(MainWindow &w) { return w.m_countdownWindow; }
    static QPointer<QWidget> &border(MainWindow &w) { return w.m_recordingBorderWindow; }
    static QPointer<QWidget> &control(MainWindow &w) { return w.m_currentRecordingWindow; }
    static ScreenshotTool *tool(MainWindow &w) { return w.m_screenshotTool; }
};

namespace {

using Access = MainWindowTestAccess;
const QPair<quint32, quint32> kF3{0x72, 0};
const QPair<quint32, quint32> kF4{0x73, 0};

void setConfig(const char *key, const QVariant &value)
{
    JsonConfigManager::instance()->setValue(QLatin1String(key), value);
}

// Types `path` into the save dialog's name field and accepts it once the dialog shows.
void saveWhenAsked(const QString &path)
{
    skarbo::test::DialogAnswerer::answerFileDialog(path);
}

// Waits until `count` more frames than now have gone to the encoder: a busy machine grabs
// fewer frames per second, so the tests wait on frames rather than on time.
bool framesMore(const QPointer<ScreenRecorder> &recorder, int count)
{
    const int target = recorder->framesSent() + count;
    return QTest::qWaitFor([&] { return !recorder || recorder->framesSent() >= target; }, 60000) && recorder
        && recorder->framesSent() >= target;
}

double durationOf(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("format=duration"), QStringLiteral("-of"),
                                        QStringLiteral("csv=p=0"), file});
    p.waitForFinished(20000);
    return p.readAllStandardOutput().trimmed().toDouble();
}

// Whether a child process of ours runs ffmpeg (a recorder's encoder).
bool ffmpegChildRuns()
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ..."
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1) == "ffmpeg" && rest.value(1) == self)
            return true;
    }
    return false;
}

void closeFinishedDialogs()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<RecordingFinishedDialog *>(w))
            w->close();
}

} // namespace

class TestMainWindowRecording : public QObject
{
    Q_OBJECT
private:
    FakeKeyGrabber *m_fake = nullptr;
    QString m_out;

    bool press(const QPair<quint32, quint32> &key)
    {
        QTest::qWait(220); // past the guard's throttle
        return m_fake->press(key.first, key.second);
    }

    // The screenshot key, then the selector's toolbar asks for a recording of `area`.
    bool requestToolbarRecording(MainWindow &window, const QRect &area)
    {
        const QPair<quint32, quint32> kF1{0x70, 0};
        if (!press(kF1) || window.appState() != MainWindow::CapturingScreenshot)
            return false;
        const QPointer<RegionSelector> selector = Access::tool(window)->regionSelector();
        if (!selector || !QTest::qWaitFor([&] { return selector && selector->isVisible(); }) || !selector)
            return false;
        emit selector->recordingRequested(area, false);
        return true;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_out = QDir::tempPath() + QStringLiteral("/saved");
        QDir().mkpath(m_out);
        setConfig("recorder/audioSource", 0);
        setConfig("recorder/frameRate", 15);
        setConfig("recorder/outputFormat", 0);
        setConfig("recorder/showHotkeyHint", false);
        setConfig("recorder/preferHardwareEncoding", false); // no full-screen warning box
        setConfig("recorder/showMouseClicks", false);
        setConfig("recorder/cachedEncoder", QStringLiteral("libx264")); // no encoder detection first
    }

    void init()
    {
        auto fake = std::make_unique<FakeKeyGrabber>();
        m_fake = fake.get();
        GlobalHotkeyFilter::instance()->setGrabber(std::move(fake));
    }

    void fullScreenRoad()
    {
        setConfig("recorder/recordMode", 1);
        setConfig("recorder/showControlWindowInFullscreen", false);
        MainWindow window;
        QList<int> states;
        connect(&window, &MainWindow::appStateChanged, this, [&] { states << window.appState(); });
        QVERIFY(press(kF3));
        QVERIFY(Access::countdown(window));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(!Access::recorder(window));
        // The recording gets ready while the countdown runs: its encoder is already there.
        QTRY_VERIFY_WITH_TIMEOUT(ffmpegChildRuns() || !Access::countdown(window), 10000);
        QVERIFY(Access::countdown(window));
        QTRY_COMPARE_WITH_TIMEOUT(window.appState(), int(MainWindow::Recording), 30000);
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(framesMore(recorder, 6));
        QVERIFY(press(kF4));
        QCOMPARE(recorder->state(), RecorderState::Paused);
        QVERIFY(press(kF4));
        QCOMPARE(recorder->state(), RecorderState::Recording);
        QVERIFY(framesMore(recorder, 6));
        const QString target = m_out + QStringLiteral("/fullscreen");
        saveWhenAsked(target);
        QVERIFY(press(kF3));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target + QStringLiteral(".mp4")), 60000);
        QVERIFY(durationOf(target + QStringLiteral(".mp4")) > 0.6); // 12 frames or more at 15 fps
        QCOMPARE(states, QList<int>({MainWindow::Recording, MainWindow::Stopping, MainWindow::Idle}));
        QTRY_VERIFY(!recorder);
        closeFinishedDialogs();
    }

    void regionRoad()
    {
        setConfig("recorder/recordMode", 0);
        MainWindow window;
        QList<int> states;
        connect(&window, &MainWindow::appStateChanged, this, [&] { states << window.appState(); });
        QVERIFY(press(kF3));
        QCOMPARE(window.appState(), int(MainWindow::SelectingRegion));
        QPointer<RegionSelector> selector = Access::recordingSelector(window);
        QVERIFY(selector);
        QTRY_VERIFY(selector->isVisible());
        realpointer::drag(QRect(300, 200, 320, 240));
        QTRY_VERIFY(selector->recordingBar() && selector->recordingBar()->isVisible());
        QVERIFY(press(kF3)); // the record key presses the bar's start button
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(recorder);
        QCOMPARE(recorder->state(), RecorderState::Idle); // the countdown runs
        QVERIFY(Access::border(window));
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(qobject_cast<RecordingBorderWindow *>(Access::border(window).data())->isRecordingActive());
        // Around the area and beside it: outside every window manager, and no shadow on the area.
        for (QWidget *w : {Access::border(window).data(), selector->recordingBar()}) {
            QVERIFY(skarbo::test::outsideWindowManager(w->winId()));
            QVERIFY(skarbo::test::asksForNoShadow(w->winId()));
        }
        QLabel *status = selector->recordingBar()->findChild<QLabel *>();
        QVERIFY(framesMore(recorder, 6));
        QVERIFY(press(kF4));
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("已暂停")), 30000);
        QVERIFY(press(kF4));
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("录制中")), 30000);
        QVERIFY(framesMore(recorder, 6));

        const QString target = m_out + QStringLiteral("/region.mp4");
        saveWhenAsked(target);
        QPushButton *stop = nullptr;
        for (QPushButton *b : selector->recordingBar()->findChildren<QPushButton *>())
            if (b->property("action").toString() == QLatin1String("stop_record"))
                stop = b;
        QVERIFY(stop);
        stop->click();
        QCOMPARE(window.appState(), int(MainWindow::Stopping));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(window.appState(), int(MainWindow::Idle), 30000);
        QVERIFY(durationOf(target) > 0.6);
        QCOMPARE(states, QList<int>({MainWindow::SelectingRegion, MainWindow::Recording, MainWindow::Stopping,
                                     MainWindow::Idle}));
        QTRY_VERIFY(!selector);
        QTRY_VERIFY(!recorder);
        closeFinishedDialogs();
    }

    // A selection cancelled with Esc leaves its selector to be deleted once the next one has
    // opened: the next region recording still starts, at the first attempt.
    void regionRoadAfterACancelledSelection()
    {
        setConfig("recorder/recordMode", 0);
        MainWindow window;
        QVERIFY(press(kF3));
        QPointer<RegionSelector> cancelled = Access::recordingSelector(window);
        QTRY_VERIFY(cancelled && cancelled->isVisible());
        QTest::keyClick(cancelled, Qt::Key_Escape);
        QTRY_COMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(cancelled); // kept until the next selection starts

        QVERIFY(press(kF3));
        QPointer<RegionSelector> selector = Access::recordingSelector(window);
        QVERIFY(selector && selector != cancelled);
        QTRY_VERIFY(!cancelled);
        QCOMPARE(window.appState(), int(MainWindow::SelectingRegion));
        QCOMPARE(Access::recordingSelector(window).data(), selector.data());
        QTRY_VERIFY(selector->isVisible());
        realpointer::drag(QRect(300, 200, 320, 240));
        QTRY_VERIFY(selector->recordingBar() && selector->recordingBar()->isVisible());
        QVERIFY(press(kF3));
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(framesMore(recorder, 6));

        const QString target = m_out + QStringLiteral("/after-cancel.mp4");
        saveWhenAsked(target);
        QVERIFY(press(kF3));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(window.appState(), int(MainWindow::Idle), 30000);
        QTRY_VERIFY(!recorder);
        closeFinishedDialogs();
    }

    // The screenshot toolbar's region recording: a control window starts at once and saves.
    void toolbarRegionRoad()
    {
        MainWindow window;
        QVERIFY(requestToolbarRecording(window, QRect(300, 200, 320, 240)));
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        QPointer<RecorderControlWindow> control = qobject_cast<RecorderControlWindow *>(Access::control(window).data());
        QVERIFY(control);
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QTest::qWait(300); // the selector's own cancellation must not end the recording
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        QVERIFY(framesMore(recorder, 12));

        const QString target = m_out + QStringLiteral("/toolbar.mp4");
        saveWhenAsked(target);
        control->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        closeFinishedDialogs();
        QTRY_VERIFY(!control);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QTRY_VERIFY(!recorder);
        QVERIFY(durationOf(target) > 0.6);
    }

    // The toolbar's recording mixes the sound at the volumes the settings page shows, as the
    // other roads do: the same tone played as system sound and into the microphone comes out
    // equally loud at 100 % each (the recorder's own microphone default, 250 %, would make
    // the microphone's 2.5 times as loud, and clip a normal voice).
    void toolbarRoadMixesAtTheConfiguredVolumes()
    {
        PulseTestServer pulse;
        if (!pulse.start())
            QSKIP("needs pulseaudio");
        constexpr int kSystemTone = 700;
        constexpr int kMicTone = 1200;
        QVERIFY(pulse.playTone(QStringLiteral("skarbo_speakers"), kSystemTone));
        QVERIFY(pulse.playTone(QStringLiteral("skarbo_micfeed"), kMicTone));
        ScreenRecorder::resetAudioDeviceCachesForTesting();
        setConfig("recorder/audioSource", 3);
        setConfig("recorder/systemVolume", 100);
        setConfig("recorder/microphoneVolume", 100);
        const auto silentAgain = qScopeGuard([] { setConfig("recorder/audioSource", 0); });
        MainWindow window;
        QVERIFY(requestToolbarRecording(window, QRect(300, 200, 320, 240)));
        QPointer<RecorderControlWindow> control = qobject_cast<RecorderControlWindow *>(Access::control(window).data());
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(control && recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(framesMore(recorder, 30));
        const QString target = m_out + QStringLiteral("/toolbar-sound.mp4");
        saveWhenAsked(target);
        control->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        closeFinishedDialogs();
        const QVector<float> sound = soundtest::decodeAudio(target);
        QVERIFY(sound.size() > 16000);
        // Judged in the last second, where both captures surely hear their tones.
        const double system = soundtest::toneLevel(sound, kSystemTone, 16000, sound.size() - 16000, 16000);
        const double mic = soundtest::toneLevel(sound, kMicTone, 16000, sound.size() - 16000, 16000);
        QVERIFY2(system > 0.02 && mic / system > 0.7 && mic / system < 1.4,
                 qPrintable(QStringLiteral("system %1, microphone %2").arg(system).arg(mic)));
        QTRY_VERIFY(!recorder);
    }

    // A full-screen recording stopped with the record key takes its control bar off the screen
    // at once: it stood there with "00:00:00" and an enabled pause button while the save
    // dialog and the finished dialog were shown.
    void fullScreenControlBarGoesWithTheRecording()
    {
        setConfig("recorder/recordMode", 1);
        setConfig("recorder/showControlWindowInFullscreen", true);
        const auto noBarAgain = qScopeGuard([] { setConfig("recorder/showControlWindowInFullscreen", false); });
        MainWindow window;
        QVERIFY(press(kF3));
        QTRY_COMPARE_WITH_TIMEOUT(window.appState(), int(MainWindow::Recording), 30000);
        QPointer<RecorderControlWindow> control = qobject_cast<RecorderControlWindow *>(Access::control(window).data());
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(control && recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(control->isVisible());
        QVERIFY(framesMore(recorder, 6));
        const QString target = m_out + QStringLiteral("/fullscreen-bar.mp4");
        saveWhenAsked(target);
        QVERIFY(press(kF3));
        QVERIFY(control);
        QVERIFY(!control->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        // The finished dialog is the bar's own: the bar lives on until it closes, unseen.
        const auto finishedDialogShown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.cbegin(), windows.cend(),
                               [](QWidget *w) { return qobject_cast<RecordingFinishedDialog *>(w) && w->isVisible(); });
        };
        QTRY_VERIFY(finishedDialogShown());
        QVERIFY(control);
        QVERIFY(!control->isVisible());
        closeFinishedDialogs();
        QTRY_VERIFY(!control);
        QTRY_VERIFY(!recorder);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
    }

    // A second press of the record key during a countdown closes it; it never starts a
    // second recorder.
    void recordKeyDuringTheCountdowns()
    {
        setConfig("recorder/recordMode", 1);
        {
            MainWindow window;
            QVERIFY(press(kF3));
            QPointer<QWidget> countdown = Access::countdown(window);
            QVERIFY(countdown);
            QVERIFY(press(kF3));
            QTRY_VERIFY(!countdown);
            QTest::qWait(3500);
            QVERIFY(!Access::recorder(window));
            QCOMPARE(window.appState(), int(MainWindow::Idle));
        }
        setConfig("recorder/recordMode", 0);
        MainWindow window;
        QVERIFY(press(kF3));
        QPointer<RegionSelector> selector = Access::recordingSelector(window);
        QTRY_VERIFY(selector && selector->isVisible());
        realpointer::drag(QRect(300, 200, 200, 150));
        QTRY_VERIFY(selector->recordingBar() && selector->recordingBar()->isVisible());
        QVERIFY(press(kF3));
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QPointer<QWidget> border = Access::border(window);
        QVERIFY(recorder && border && Access::countdown(window));
        QVERIFY(press(kF3)); // closes the countdown; the recording stays pending
        QTRY_VERIFY(!Access::countdown(window));
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        QCOMPARE(Access::recorder(window).data(), recorder.data());
        QVERIFY(press(kF3)); // cancels it
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QTRY_VERIFY(!recorder);
        QTRY_VERIFY(!border);
        QTRY_VERIFY(!selector);
    }

    // The record key pressed again right as the recording starts, before it holds a frame,
    // stops it once it holds its first one: the short recording is saved.
    void recordKeyRightAtTheStart()
    {
        setConfig("recorder/recordMode", 1);
        setConfig("recorder/showControlWindowInFullscreen", false);
        MainWindow window;
        QList<int> states;
        bool pressedBeforeAFrame = false;
        connect(&window, &MainWindow::appStateChanged, this, [&] {
            states << window.appState();
            if (window.appState() != MainWindow::Recording)
                return;
            QTimer::singleShot(0, this, [&] {
                const QPointer<ScreenRecorder> recorder = Access::recorder(window);
                pressedBeforeAFrame = recorder && recorder->framesSent() == 0;
                m_fake->press(kF3.first, kF3.second);
            });
        });
        const QString target = m_out + QStringLiteral("/while-starting.mp4");
        saveWhenAsked(target);
        QVERIFY(press(kF3));
        QTRY_VERIFY_WITH_TIMEOUT(Access::recorder(window), 30000);
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 60000);
        QVERIFY(pressedBeforeAFrame);
        QVERIFY(durationOf(target) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder, 30000);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QCOMPARE(states, QList<int>({MainWindow::Recording, MainWindow::Stopping, MainWindow::Idle}));
        closeFinishedDialogs();
    }
    // The main window's own save dialog, after a place that cannot be written, does as the
    // control window's: the box says why, the dialog comes again in the videos folder, and a
    // cancel there keeps the recording in the videos folder, named in the message.
    void fullScreenSaveIntoAFolderThatCannotBeWritten()
    {
        using skarbo::test::DialogAnswerer;
        QTemporaryDir base;
        skarbo::test::TmpfsMount readOnly(base.path() + QStringLiteral("/read-only"), QStringLiteral("ro,size=64m"));
        if (!readOnly.isMounted())
            QSKIP("mounting a read-only file system needs root");
        const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
        const QString home = base.path() + QStringLiteral("/home");
        QDir().mkpath(home);
        const skarbo::test::ScopedEnv homeEnv("HOME", home.toLocal8Bit());
        const QString videos = home + QStringLiteral("/Videos");

        setConfig("recorder/recordMode", 1);
        setConfig("recorder/showControlWindowInFullscreen", false);
        MainWindow window;
        QVERIFY(press(kF3));
        QTRY_COMPARE_WITH_TIMEOUT(window.appState(), int(MainWindow::Recording), 30000);
        QPointer<ScreenRecorder> recorder = Access::recorder(window);
        QVERIFY(recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->state(), RecorderState::Recording, 30000);
        QVERIFY(framesMore(recorder, 12));
        const QString temp = recorder->outputPath();
        skarbo::test::SeenDialog failure, again, kept;
        DialogAnswerer::answerFileDialog(readOnly.path() + QStringLiteral("/first"), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("选择其他位置..."), &failure, false, [&] {
                DialogAnswerer::answerFileDialog(QString(), &again,
                                                 [&] { DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &kept); });
            });
        });
        QVERIFY(press(kF3));
        QTRY_VERIFY_WITH_TIMEOUT(kept.shown, 60000);
        QCOMPARE(failure.title, QStringLiteral("保存失败"));
        QVERIFY2(failure.text.contains(readOnly.path() + QStringLiteral("/first.mp4"))
                     && failure.text.contains(QStringLiteral("只读")),
                 qPrintable(failure.text));
        QCOMPARE(QFileInfo(again.proposedPath).absolutePath(), videos);
        const QStringList inVideos = QDir(videos).entryList(QDir::Files);
        QCOMPARE(inVideos.size(), 1);
        const QString keptPath = videos + QLatin1Char('/') + inVideos.first();
        QVERIFY2(kept.text.contains(keptPath), qPrintable(kept.text));
        QVERIFY(durationOf(keptPath) > 0.6);
        QVERIFY(!QFileInfo::exists(temp));
        QTRY_VERIFY(!recorder);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
    }
};

SKARBO_TEST_MAIN(TestMainWindowRecording)
#include "test_mainwindow_recording.moc"
