// Recordings whose monitor leaves while they are set up or run, on an X server whose monitors
// really come and go: nothing of the toolkit's deleted screen is used afterwards, a recording
// whose area no monitor shows any more says so (its owner stops it, and the file keeps what was
// recorded, with the reason), one still partly shown goes on, and an area that cannot be read
// is reported instead of repeating its last frame for ever.
#include "RecorderTestSupport.h"
#include "support/PrivateMonitors.h"

#include "config/JsonConfigManager.h"
#include "platform/ScreenGrabber.h"
#include "recording/CaptureWorker.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace recordertest;

using skarbo::test::screenNamed;

namespace {

// An area on the right-hand monitor, and one across both.
const QRect kOnRight(2100, 200, 640, 360);
const QRect kAcross(1700, 200, 440, 300);

void setUpRecorder(ScreenRecorder &recorder, const QRect &area, QScreen *screen, const QString &file)
{
    recorder.setRecordingArea(area);
    recorder.setTargetScreen(screen);
    recorder.setFrameRate(15);
    recorder.setAudioSource(0);
    recorder.setOutputFormat(0);
    recorder.setOutputPath(QDir::tempPath() + QLatin1Char('/') + file);
}

} // namespace

class RecordingMonitorsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void clickAfterTheRecordedMonitorLeft();
    void preparationAfterTheRecordedMonitorLeft();
    void recordingWhoseMonitorLeftIsEndedAndKept();
    void recordingStillPartlyShownGoesOn();
    void areaThatCannotBeReadIsReported();
    void framesAreTheDevicePixelsGiven();

private:
    // Takes R away and waits until the toolkit has deleted its screen object.
    void removeRight();
};

void RecordingMonitorsTest::init()
{
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/showMouseClicks"), false);
    if (!screenNamed(QStringLiteral("R")))
        QVERIFY(monitors().setMonitor(QStringLiteral("R"), QRect(1920, 0, 1920, 1080)));
    QTRY_VERIFY_WITH_TIMEOUT(screenNamed(QStringLiteral("R")), 10000);
    // Whatever the last change left to settle has settled.
    QSignalSpy settled(ScreenLayoutWatcher::instance(), &ScreenLayoutWatcher::settled);
    settled.wait(1000);
}

void RecordingMonitorsTest::removeRight()
{
    const QPointer<QScreen> right = screenNamed(QStringLiteral("R"));
    QVERIFY(right);
    QVERIFY(monitors().removeMonitor(QStringLiteral("R")));
    QTRY_VERIFY_WITH_TIMEOUT(right.isNull(), 10000);
}

void RecordingMonitorsTest::clickAfterTheRecordedMonitorLeft()
{
    // The click rings of a recording on R, which leaves before the next click.
    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    setUpRecorder(recorder, kOnRight, screenNamed(QStringLiteral("R")), QStringLiteral("click.mp4"));
    access.setState(RecorderState::Recording);
    access.setShowOverlays(true, false);
    removeRight();

    QVERIFY(QMetaObject::invokeMethod(&recorder, "addMouseClick", Qt::DirectConnection, Q_ARG(QPoint, QPoint(2300, 400)),
                                      Q_ARG(qint64, 1), Q_ARG(int, 1)));
    QCOMPARE(access.mouseClicks().size(), 1);
    QCOMPARE(access.mouseClicks().first().position, QPoint(2300, 400));
    access.setState(RecorderState::Idle);
}

void RecordingMonitorsTest::preparationAfterTheRecordedMonitorLeft()
{
    // The countdown runs while R leaves: the preparation that follows sets up the capture of
    // the screen chosen before, and the owner hears that the area is on no monitor any more.
    ScreenRecorder recorder;
    setUpRecorder(recorder, kOnRight, screenNamed(QStringLiteral("R")), QStringLiteral("countdown.mp4"));
    QSignalSpy lost(&recorder, &ScreenRecorder::recordedAreaLost);
    removeRight();

    QVERIFY(recorder.prepareRecording());
    QCOMPARE(recorder.frameSize(), kOnRight.size());
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 5000);
    QCOMPARE(recorder.state(), RecorderState::Idle);
}

void RecordingMonitorsTest::recordingWhoseMonitorLeftIsEndedAndKept()
{
    ScreenRecorder recorder;
    setUpRecorder(recorder, kOnRight, screenNamed(QStringLiteral("R")), QStringLiteral("left.mp4"));
    QSignalSpy lost(&recorder, &ScreenRecorder::recordedAreaLost);
    QVERIFY(startRecorder(&recorder));
    QTest::qWait(1500);
    removeRight();
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 5000);
    QVERIFY(recorder.areaLost());

    // What its owner does with it: the stop of the record key.
    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    recorder.stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), 60000);
    const MediaInfo info = probe(stopped.first().at(0).toString());
    QCOMPARE(info.size, kOnRight.size());
    QVERIFY2(info.duration > 1.0, qPrintable(QString::number(info.duration)));
    QVERIFY2(recorder.endNote().contains(QStringLiteral("显示器")), qPrintable(recorder.endNote()));
    QCOMPARE(lost.count(), 1);
}

void RecordingMonitorsTest::recordingStillPartlyShownGoesOn()
{
    ScreenRecorder recorder;
    setUpRecorder(recorder, kAcross, screenNamed(QStringLiteral("L")), QStringLiteral("across.mp4"));
    QSignalSpy lost(&recorder, &ScreenRecorder::recordedAreaLost);
    QVERIFY(startRecorder(&recorder));
    QTest::qWait(500);
    QSignalSpy settled(ScreenLayoutWatcher::instance(), &ScreenLayoutWatcher::settled);
    removeRight();
    QVERIFY(settled.wait(5000));
    QTest::qWait(2500); // longer than an unreadable area may last
    QCOMPARE(lost.count(), 0);
    QCOMPARE(recorder.state(), RecorderState::Recording);

    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    recorder.stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), 60000);
    QVERIFY2(recorder.endNote().isEmpty(), qPrintable(recorder.endNote()));
    QVERIFY(probe(stopped.first().at(0).toString()).duration > 2.0);
}

void RecordingMonitorsTest::areaThatCannotBeReadIsReported()
{
    // A desktop that refuses the area (as a root window that shrank under it would).
    auto desktop = std::make_shared<FakeScreenGrabber>(QImage(400, 300, QImage::Format_RGB32));
    ScreenGrabber::setInstance(desktop);
    CaptureWorker worker;
    CaptureWorker::Config config;
    config.rect = QRect(500, 100, 64, 48);
    config.screenGeometry = QRect(0, 0, 1920, 1080);
    config.fps = 30;
    worker.configure(config);
    QSignalSpy frames(&worker, &CaptureWorker::frameReady);
    QSignalSpy unreadable(&worker, &CaptureWorker::areaUnreadable);
    worker.startCapture();
    QTRY_COMPARE_WITH_TIMEOUT(unreadable.count(), 1, 6000);
    QTest::qWait(2500); // reported once for the whole run of failures
    QCOMPARE(unreadable.count(), 1);
    QCOMPARE(frames.count(), 0);
    worker.stopCapture();
    ScreenGrabber::setInstance(nullptr);
}

// On a monitor at 2 beside one at 1 a selection may begin inside a logical pixel (at device
// pixel 301): the frames are those device pixels, not the logical rectangle's 302.
void RecordingMonitorsTest::framesAreTheDevicePixelsGiven()
{
    QImage desktop(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x)
            desktop.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    auto grabber = std::make_shared<FakeScreenGrabber>(desktop);
    ScreenGrabber::setInstance(grabber);
    const auto restore = qScopeGuard([] { ScreenGrabber::setInstance(nullptr); });

    struct Case
    {
        QRect device;   // what the caller knows exactly; null: from the logical area
        QRect expected; // the device pixels the frame must show
    };
    const QList<Case> cases = {{QRect(301, 201, 601, 481), QRect(301, 201, 601, 481)},
                               {QRect(), QRect(302, 202, 600, 480)}};
    for (const Case &c : cases) {
        CaptureWorker worker;
        CaptureWorker::Config config;
        config.rect = QRect(151, 101, 300, 240);
        config.deviceRect = c.device;
        config.screenGeometry = QRect(0, 0, 600, 400);
        config.devicePixelRatio = 2.0;
        config.showCursor = false;
        config.fps = 30;
        worker.configure(config);
        QSignalSpy frames(&worker, &CaptureWorker::frameReady);
        worker.startCapture();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 6000);
        worker.stopCapture();
        QCOMPARE(worker.frameSize(), c.expected.size());
        const QByteArray bgr = frames.first().at(0).toByteArray();
        QCOMPARE(bgr.size(), c.expected.width() * c.expected.height() * 3);
        for (const QPoint &at : {QPoint(0, 0), QPoint(c.expected.width() - 1, c.expected.height() - 1)}) {
            const int offset = (at.y() * c.expected.width() + at.x()) * 3;
            const QRgb shown = qRgb(uchar(bgr.at(offset + 2)), uchar(bgr.at(offset + 1)), uchar(bgr.at(offset)));
            QCOMPARE(QColor(shown), QColor(desktop.pixel(c.expected.topLeft() + at)));
        }
    }
}

SKARBO_TEST_MAIN_WITH_MONITORS(RecordingMonitorsTest)
#include "tst_recording_monitors.moc"
