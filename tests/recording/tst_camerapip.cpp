// The camera of the picture-in-picture (format choice, frame handling, the machine without a
// camera), its preview window, the recorder's refusal without a camera and the NVENC probe.
#include "support/TestMain.h"

#include "recording/CameraCapture.h"
#include "recording/NvencEncoder.h"
#include "recording/PipPreviewWindow.h"
#include "recording/RecordingAnnotationWindow.h"
#include "recording/ScreenRecorder.h"

#include <QDir>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

// A camera frame of `size` whose left `band` columns are blue and the rest green.
QVideoFrame cameraFrame(const QSize &size, int band = 0)
{
    // The frame has to be mapped before its bytes can be written. If that fails an invalid frame
    // is returned, which the camera drops, so the test fails on its signal count.
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    for (int y = 0; y < size.height(); ++y) {
        // Rows are found by bytesPerLine and not by width * 4, since a frame may pad its rows.
        auto *line = reinterpret_cast<quint32 *>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < size.width(); ++x)
            line[x] = x < band ? 0xff0000ffu : 0xff00ff00u;
    }
    // Ends the writing, so that the receiver can map the frame for reading.
    frame.unmap();
    return frame;
}

// Asks Qt directly, so the check of CameraCapture::isCameraAvailable() does not rest on the
// function under test.
bool noCamera()
{
    return QMediaDevices::videoInputs().isEmpty();
}

// Feeds a frame in as if the camera had sent it. The direct connection runs the slot before
// returning, so results can be checked at once. The slot is found by name at run time: renaming
// it, or changing its parameter, still compiles but the frame no longer arrives.
void deliver(CameraCapture *camera, const QVideoFrame &frame)
{
    QMetaObject::invokeMethod(camera, "onVideoFrameChanged", Qt::DirectConnection, Q_ARG(QVideoFrame, frame));
}

} // namespace

// Frames are made in memory and handed to CameraCapture, so format choice, scaling and the preview
// are tested without a camera. The tests of a missing camera or encoder depend on the machine and
// skip themselves where the hardware is present.
class CameraPipTest : public QObject
{
    Q_OBJECT
private slots:
    void formatChoice_data();
    void formatChoice();
    void largeFramesAreScaledToFit_data();
    void largeFramesAreScaledToFit();
    void noCameraOnThisMachine();
    void previewShowsPlaceholderThenFillsWithTheFrame();
    void previewIsDragged();
    void recordingWithPipAndNoCameraIsRefused();
    void nvencProbe();
};

void CameraPipTest::formatChoice_data()
{
    // "chosen" is an index into the list, or -1 if no format will do.
    QTest::addColumn<QList<QSize>>("formats");
    QTest::addColumn<int>("chosen");
    QTest::newRow("720p wins") << QList<QSize>{{640, 480}, {1280, 720}, {1920, 1080}} << 1;
    QTest::newRow("vga beats 1080p") << QList<QSize>{{1920, 1080}, {640, 480}} << 1;
    QTest::newRow("smallest of the large") << QList<QSize>{{3840, 2160}, {2560, 1440}} << 1;
    QTest::newRow("between 720p and 1080p") << QList<QSize>{{1920, 1080}, {1600, 900}} << 1;
    // Entries 1 and 2 are equal and beat 800x600; the earlier one must win.
    QTest::newRow("equal scores keep the first") << QList<QSize>{{800, 600}, {1280, 720}, {1280, 720}} << 1;
    // 640x360 is wide enough but lower than 480, so it is refused too.
    QTest::newRow("too small only") << QList<QSize>{{320, 240}, {640, 360}} << -1;
}

void CameraPipTest::formatChoice()
{
    QFETCH(QList<QSize>, formats);
    QFETCH(int, chosen);
    QCOMPARE(CameraCapture::chooseFormat(formats), chosen);
    // The higher score wins: 830 for 640x480 is what puts it ahead of the larger formats, and 64
    // against 18 is why 2560x1440 beats 3840x2160.
    QCOMPARE(CameraCapture::formatScore({640, 480}), 830);
    QCOMPARE(CameraCapture::formatScore({1600, 900}), 644);
    QCOMPARE(CameraCapture::formatScore({2560, 1440}), 64);
    QCOMPARE(CameraCapture::formatScore({3840, 2160}), 18);
}

void CameraPipTest::largeFramesAreScaledToFit_data()
{
    QTest::addColumn<QSize>("delivered");
    QTest::addColumn<QSize>("stored");
    // The limit is 1280x720 with the proportions kept: 1920x1080 is scaled by 2/3.
    QTest::newRow("1080p") << QSize(1920, 1080) << QSize(1280, 720);
    // Here the height decides: 720 / 1200 = 0.6, and 1600 * 0.6 = 960.
    QTest::newRow("4:3 tall") << QSize(1600, 1200) << QSize(960, 720);
    // Scaling only goes down; a frame within the limit keeps its size.
    QTest::newRow("small stays") << QSize(640, 480) << QSize(640, 480);
}

void CameraPipTest::largeFramesAreScaledToFit()
{
    QFETCH(QSize, delivered);
    QFETCH(QSize, stored);
    CameraCapture camera;
    QSignalSpy ready(&camera, &CameraCapture::frameReady);
    QVERIFY(camera.currentFrame().isNull());
    deliver(&camera, cameraFrame(delivered));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(camera.frameSize(), stored);
    // Green in the middle shows that the pixels were converted with the channels in the right
    // order, not just that the size is right.
    QCOMPARE(camera.currentFrame().pixelColor(stored.width() / 2, stored.height() / 2).rgb(), QColor(Qt::green).rgb());
    deliver(&camera, QVideoFrame()); // an invalid frame is dropped, the last one stays
    QCOMPARE(ready.size(), 1);
    QCOMPARE(camera.frameSize(), stored);
}

void CameraPipTest::noCameraOnThisMachine()
{
    if (!noCamera())
        QSKIP("this machine has a camera");
    QVERIFY(!CameraCapture::isCameraAvailable());
    QCOMPARE(CameraCapture::findCameraIndexById(QStringLiteral("/dev/video7")), -1);
    CameraCapture camera;
    // Index 5 is out of range with no cameras; it must be refused, and the calls below must find
    // the object inactive and without a frame.
    QVERIFY(!camera.startCapture(5));
    QVERIFY(!camera.startCaptureByDeviceId(QStringLiteral("/dev/video7")));
    QVERIFY(!camera.isActive());
    QVERIFY(camera.currentFrame().isNull());
    camera.stopCapture(); // nothing to stop
}

void CameraPipTest::previewShowsPlaceholderThenFillsWithTheFrame()
{
    CameraCapture camera;
    PipPreviewWindow window(&camera);
    QCOMPARE(window.size(), QSize(320, 240));
    QImage image = window.grab().toImage();
    QCOMPARE(image.pixelColor(5, 5).rgb(), QColor(Qt::black).rgb());
    // Looks for one bright pixel around the centre, (160, 120), so the check does not depend on
    // the font or on the exact place of the text.
    bool text = false;
    for (int x = 100; x < 220 && !text; ++x)
        for (int y = 110; y < 130 && !text; ++y)
            text = qGray(image.pixel(x, y)) > 128;
    QVERIFY2(text, "the placeholder text is missing");

    // A 16:9 frame fills the 4:3 window: scaled to 426x240, its sides cut off. The frame's
    // left 53 of 640 columns are blue and scale to 35 columns, all left of the window.
    deliver(&camera, cameraFrame(QSize(640, 360), 53));
    // The window takes the frame over while events run, so the test waits instead of checking
    // straight away.
    QTRY_VERIFY_WITH_TIMEOUT(!window.displayFrame().isNull(), 5000);
    image = window.grab().toImage();
    // The points lie on the window's edges: black there would mean bars around the picture, blue
    // would mean that the left side was not cut off.
    for (const QPoint &p : {QPoint(0, 0), QPoint(0, 239), QPoint(319, 120), QPoint(160, 0)})
        QCOMPARE(image.pixelColor(p).rgb(), QColor(Qt::green).rgb());
}

void CameraPipTest::previewIsDragged()
{
    // The window must work without a camera object.
    PipPreviewWindow window(nullptr);
    window.setPreviewRect(QRect(100, 80, 320, 180));
    QCOMPARE(window.geometry(), QRect(100, 80, 320, 180));
    window.show();
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The local position is worked out anew for each event, because the window moves between
        // them.
        QMouseEvent e(type, QPointF(window.mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    };
    // Takes hold 10 right of and 15 below the window's corner. The move to (300, 400) keeps that
    // distance: (300 - 10, 400 - 15) = (290, 385).
    send(QEvent::MouseButtonPress, QPoint(110, 95), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(300, 400), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(300, 400), Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(290, 385));
    send(QEvent::MouseMove, QPoint(500, 500), Qt::NoButton); // no longer dragging
    QCOMPARE(window.pos(), QPoint(290, 385));
}

void CameraPipTest::recordingWithPipAndNoCameraIsRefused()
{
    if (!noCamera())
        QSKIP("this machine has a camera");
    {
        // The inner block ends the recorder's life before the check for leftover windows.
        ScreenRecorder recorder;
        recorder.setRecordingArea(QRect(0, 0, 320, 240));
        recorder.setOutputFormat(0);
        recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/pip.mp4"));
        recorder.setPipEnabled(true);
        QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
        recorder.startRecording(); // the camera is looked for while events run
        // The refusal arrives through the signal after startRecording() has returned, hence the
        // wait of up to 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 30000);
        // A refused start must leave the recorder ready for another try: no longer starting, and
        // idle.
        QVERIFY(!recorder.isStarting());
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("未检测到摄像头，无法启用画中画录制。\n请连接摄像头后重试。"));
        QCOMPARE(int(recorder.state()), int(RecorderState::Idle));
    }
    // Objects given to deleteLater() live on until their event is delivered. Without this, windows
    // already on their way out would be counted as leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<RecordingAnnotationWindow *>(w) && !qobject_cast<PipPreviewWindow *>(w),
                 w->metaObject()->className());
}

void CameraPipTest::nvencProbe()
{
    if (NvencEncoder::isSupported())
        QSKIP("this machine has NVIDIA's encoder runtime");
    // No NVIDIA driver here: the recorder says so and records normally.
    QTest::ignoreMessage(QtInfoMsg,
                         "[ScreenRecorder] NVIDIA NVENC not supported, will use FFmpeg hardware or software encoding");
    { ScreenRecorder recorder; }
    QVERIFY(!NvencEncoder::isSupported());
    QCOMPARE(NvencEncoder::statusText(), QStringLiteral("NVENC library not found"));
    // A library without the entry point.
    NvencEncoder::setLibraryName(QStringLiteral("libm.so.6"));
    // The maths library loads but lacks the function looked for. The different status text shows
    // that the probe ran again after the name changed.
    QVERIFY(!NvencEncoder::isSupported());
    QCOMPARE(NvencEncoder::statusText(), QStringLiteral("NvEncodeAPICreateInstance not found"));
    // The name is set on the class and not on an object, so it would outlast this test.
    NvencEncoder::setLibraryName(QString());
}

SKARBO_TEST_MAIN(CameraPipTest)
#include "tst_camerapip.moc"
