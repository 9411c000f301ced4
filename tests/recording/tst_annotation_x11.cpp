// Live annotation under the X server: a click through the area reaches the window below while
// no tool is chosen, a pen stroke drawn by another client ends up in the recording, and the
// rest of the recorded window keeps its colour.
#include "RecorderTestSupport.h"
#include "support/TestMain.h"

#include "recording/RecordingAnnotationWindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QWidget>

using namespace recordertest;
using namespace realpointer;

namespace {

class ClickCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

RecordingAnnotationWindow *annotationWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *a = qobject_cast<RecordingAnnotationWindow *>(w))
            return a;
    }
    return nullptr;
}

} // namespace

class AnnotationX11Test : public QObject
{
    Q_OBJECT
private slots:
    void strokeIsRecordedAndClicksPassWithoutTool();
};

void AnnotationX11Test::strokeIsRecordedAndClicksPassWithoutTool()
{
    const QColor color(20, 170, 90);
    ClickCounter window;
    QVERIFY(showSolidWindow(window, color, QRect(200, 150, 500, 400)));
    moveTo(1500, 900);

    ScreenRecorder recorder;
    recorder.setRecordingArea(QRect(250, 200, 400, 300));
    recorder.setFrameRate(15);
    recorder.setAudioSource(0);
    recorder.setOutputFormat(0);
    recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/annotated.mp4"));
    QVERIFY(startRecorder(&recorder));
    RecordingAnnotationWindow *annotation = annotationWindow();
    QVERIFY(annotation);
    QCOMPARE(annotation->geometry(), QRect(250, 200, 400, 300));

    // No tool: the click goes through the annotation window to the window below.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("click"),
             QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(window.presses, 1, 10000);

    recorder.setAnnotationTool(1);
    recorder.setAnnotationThickness(10);
    moveTo(300, 350);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int x = 320; x <= 560; x += 20)
        moveTo(x, 350);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(annotation->annotations().size(), 1, 10000);
    QCOMPARE(window.presses, 1); // the press drew instead of reaching the window
    const auto &path = annotation->annotations().first().path;
    QVERIFY(path.size() >= 2);
    QCOMPARE(path.first().pos, QPoint(50, 150));
    QCOMPARE(path.last().pos, QPoint(310, 150));

    moveTo(1500, 900);
    QTest::qWait(1500);
    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    recorder.stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 60000);
    QVERIFY(errors.isEmpty());
    const QString file = stopped.first().at(0).toString();
    const MediaInfo info = probe(file);
    QCOMPARE(info.size, QSize(400, 300));
    const int frames = int(info.duration * 15);
    const QImage frame = frameAt(file, qMax(0, frames - 3), info.size);
    QVERIFY(!frame.isNull());
    // The stroke (area pixels 50..310 on row 150) is red, the rest the window's colour.
    for (const QPoint &p : {QPoint(80, 150), QPoint(200, 150), QPoint(300, 150)}) {
        const QColor c = frame.pixelColor(p);
        QVERIFY2(c.red() > 180 && c.green() < 100, qPrintable(c.name()));
    }
    for (const QPoint &p : {QPoint(20, 20), QPoint(200, 100), QPoint(200, 200), QPoint(380, 280), QPoint(360, 150)})
        QVERIFY2(near(frame.pixelColor(p), color), qPrintable(frame.pixelColor(p).name()));
}

SKARBO_TEST_MAIN(AnnotationX11Test)
#include "tst_annotation_x11.moc"
