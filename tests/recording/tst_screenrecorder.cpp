// Whole recordings with the real ffmpeg over a fake desktop: outputs, pause, a dying encoder,
// the pointer, click rings and key captions in the frames.
#include "RecorderTestSupport.h"
#include "support/DialogAnswerer.h"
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
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>

#include <csignal>
#include <unistd.h>

using namespace recordertest;

namespace {

const QColor kWindow(255, 140, 0);
const QColor kDesktop(30, 60, 200);
const QRect kWindowRect(100, 100, 320, 240);

// The encoder child of this process, found through /proc.
qint64 ffmpegChild()
{
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        QFile stat(dir + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QByteArray comm = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (comm == "ffmpeg" && rest.size() > 1 && rest.at(1).toLongLong() == getpid())
            return QFileInfo(dir).fileName().toLongLong();
    }
    return 0;
}

// The number of segment files the encoder has opened in its newest segment folder.
int segmentFiles()
{
    const QFileInfoList dirs = QDir(PrivateTempDir::path())
                                   .entryInfoList({QStringLiteral("Skarbo_segments_*")}, QDir::Dirs, QDir::Time);
    return dirs.isEmpty() ? 0 : int(QDir(dirs.first().filePath()).entryList({QStringLiteral("segment_*")}, QDir::Files).size());
}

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
    void stopBeforeAnyFrame();
    void controlBarSavesThroughItsDialogs();
    void closingTheBarWhileRecordingStillOffersToSave();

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
    QVERIFY(recorder->startRecording());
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
    QVERIFY(recorder->startRecording());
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
    QVERIFY(recorder->startRecording());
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
    // The frames sent before and after the pause, at 15 fps; a pause that kept capturing would
    // add its 1.5 s.
    const double sent = recorder->framesSent() / 15.0;
    QVERIFY2(info.duration > 2.4 && info.duration < sent + 0.4,
             qPrintable(QStringLiteral("%1 s for %2 s of frames").arg(info.duration).arg(sent)));
    QCOMPARE(recorder->state(), RecorderState::Stopped);
    QCOMPARE(recorder->recordingDuration(), 0);
}

void ScreenRecorderTest::dyingEncoderKeepsWhatWasRecorded()
{
    auto recorder = makeRecorder(0, QStringLiteral("killed.mp4"));
    recorder->setSegmentDurationForTesting(1);
    QSignalSpy failed(recorder.get(), &ScreenRecorder::encoderFailed);
    QSignalSpy stopped(recorder.get(), &ScreenRecorder::recordingStopped);
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QVERIFY(recorder->startRecording());
    // Once the second segment is open the first is complete; a busy machine takes longer to get there.
    QTRY_VERIFY_WITH_TIMEOUT(segmentFiles() >= 2, 60000);
    const qint64 pid = ffmpegChild();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(failed.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !errors.isEmpty(), 60000);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().at(0).toString()));
    QCOMPARE(recorder->state(), RecorderState::Stopped);
    const MediaInfo info = probe(stopped.first().at(0).toString());
    QVERIFY2(info.duration >= 0.9, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.size, QSize(320, 240));
}

void ScreenRecorderTest::stopBeforeAnyFrame()
{
    auto recorder = makeRecorder(0, QStringLiteral("empty.mp4"));
    QSignalSpy errors(recorder.get(), &ScreenRecorder::recordingError);
    QVERIFY(recorder->startRecording());
    recorder->stopRecording();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 30000);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("没有录制任何帧"));
    recorder->stopRecording(); // after the stop: only a warning
    QCOMPARE(errors.count(), 1);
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
    QCOMPARE(recorder->state(), RecorderState::Recording);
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
    RecordingFinishedDialog *finished = nullptr;
    QVERIFY(QTest::qWaitFor([&finished] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if ((finished = qobject_cast<RecordingFinishedDialog *>(w)) && w->isVisible())
                return true;
        return false;
    }, 60000));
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

SKARBO_TEST_MAIN(ScreenRecorderTest)
#include "tst_screenrecorder.moc"
