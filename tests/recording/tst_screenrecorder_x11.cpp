// A recording of a real window under the X server: the frames show the window, and key
// presses and clicks sent from another client reach the recording's hooks.
#include "RecorderTestSupport.h"
#include "support/TestMain.h"

#include "config/JsonConfigManager.h"

#include <QDir>
#include <QSignalSpy>
#include <QWidget>

using namespace recordertest;
using namespace realpointer;

class ScreenRecorderX11Test : public QObject
{
    Q_OBJECT
private slots:
    void recordsAWindowWithKeysAndClicks();
};

void ScreenRecorderX11Test::recordsAWindowWithKeysAndClicks()
{
    const QColor color(20, 170, 90);
    QWidget window;
    QVERIFY(showSolidWindow(window, color, QRect(200, 150, 500, 400)));
    QTest::qWait(300);
    // The pointer away from the recorded area, so that it does not cover the colour probes.
    moveTo(1500, 900);

    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/showMouseClicks"), true);
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/showKeyPresses"), true);
    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    recorder.setRecordingArea(QRect(250, 200, 401, 301)); // odd sides: padded by the encoder
    recorder.setFrameRate(15);
    recorder.setAudioSource(0);
    recorder.setOutputFormat(0);
    recorder.setOutputPath(QDir::tempPath() + QStringLiteral("/window.mp4"));
    QVERIFY(startRecorder(&recorder));
    QCOMPARE(recorder.frameSize(), QSize(401, 301));
    QTest::qWait(1000);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+s")});
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("480"), QStringLiteral("click"),
             QStringLiteral("3")});
    // Raw button events carry no position: the pointer is read when the event arrives, so it
    // stays on the click until then.
    QTRY_VERIFY_WITH_TIMEOUT(!access.keyPresses().isEmpty() && !access.mouseClicks().isEmpty(), 5000);
    moveTo(1500, 900);
    QCOMPARE(access.keyPresses().last().keyText, QStringLiteral("Ctrl+S"));
    QCOMPARE(access.mouseClicks().first().position, QPoint(640, 480));
    QCOMPARE(access.mouseClicks().first().button, 2);
    QTest::qWait(1800);

    QSignalSpy stopped(&recorder, &ScreenRecorder::recordingStopped);
    QSignalSpy errors(&recorder, &ScreenRecorder::recordingError);
    recorder.stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 60000);
    QVERIFY(errors.isEmpty());
    const QString file = stopped.first().at(0).toString();
    const MediaInfo info = probe(file);
    QCOMPARE(info.codec, QStringLiteral("h264"));
    QCOMPARE(info.size, QSize(402, 302));
    QCOMPARE(qRound(info.fps), 15);
    // Frames lost to a busy machine only shorten it.
    QVERIFY2(info.duration > 1.0 && info.duration < 3.6, qPrintable(QString::number(info.duration)));
    const QImage frame = frameAt(file, 5, info.size);
    QVERIFY(!frame.isNull());
    QVERIFY(near(frame.pixelColor(20, 20), color));
    QVERIFY(near(frame.pixelColor(380, 280), color));
}

SKARBO_TEST_MAIN(ScreenRecorderX11Test)
#include "tst_screenrecorder_x11.moc"
