// The encoding worker's bounded queue, drain on stop and failure reports, with small shell
// commands standing in for ffmpeg.
#include "support/TestMain.h"

#include "recording/EncodingWorker.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

// Each test drives an EncodingWorker that lives in a thread of its own, with a shell command as
// the encoder process, and follows it through signal spies. Run ties worker and thread together,
// and the spies are connected before the thread starts so that no signal of process() is missed.
// Frames and the stop request can be handed over before that start, which fixes the queue's
// content whatever the timing. The counters and the bytes the command wrote then show what reached
// the encoder.
class EncodingWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    void fullQueueRefusesAndStopDrainsEverything();
    void startFailures_data();
    void startFailures();
    void deadEncoderIsReportedOnceThenFinishes();
    void ticksWithoutFramesRepeatThePreviousFrame();
    void abortEndsAStoppedEncoder();

private:
    // The worker is created without a parent, because QObject::moveToThread refuses an object that
    // has one. Run therefore owns it and deletes it by hand.
    struct Run
    {
        EncodingWorker *worker = new EncodingWorker;
        QThread thread;
        Run(const QString &program, const QStringList &args)
        {
            worker->setup(program, args, 15);
            worker->moveToThread(&thread);
            // QThread::started is emitted in the new thread, where the worker lives by then, so
            // process() runs there and the test thread stays free to enqueue.
            QObject::connect(&thread, &QThread::started, worker, &EncodingWorker::process);
        }
        ~Run()
        {
            // The stop request comes before quit(): quit() only ends the thread's event loop, and
            // that takes effect after a running slot has returned.
            worker->requestStop();
            thread.quit();
            thread.wait(10000);
            delete worker;
        }
    };
};

void EncodingWorkerTest::fullQueueRefusesAndStopDrainsEverything()
{
    QTemporaryDir tmp;
    const QString out = tmp.path() + QStringLiteral("/frames.raw");
    Run run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat > '%1'").arg(out)});
    QSignalSpy finished(run.worker, &EncodingWorker::encoderFinished);
    QSignalSpy errors(run.worker, &EncodingWorker::encoderError);
    const QByteArray frame(30000, 'x');
    // The thread is not started yet, so nothing takes frames out: exactly kMaxQueuedFrames fit and
    // the next one is refused and counted as dropped.
    for (int i = 0; i < EncodingWorker::kMaxQueuedFrames; ++i)
        QVERIFY(run.worker->enqueueFrame(frame));
    QVERIFY(!run.worker->enqueueFrame(frame));
    QCOMPARE(run.worker->droppedFrames(), 1);
    // A stop asked for before the encoder even runs still writes every queued frame.
    run.worker->requestStop();
    run.thread.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(run.worker->framesWritten(), 8);
    // 8 * 30000 = 240000 bytes: no queued frame is lost or cut, and the refused one is not in the
    // file.
    QCOMPARE(QFileInfo(out).size(), qint64(8) * frame.size());
}

void EncodingWorkerTest::startFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing program") << "/nonexistent/ffmpeg" << "FFmpeg process failed to start: ";
    QTest::newRow("exits at once") << "/bin/false" << "FFmpeg exited immediately after start, exit code: 1";
}

void EncodingWorkerTest::startFailures()
{
    QFETCH(QString, program);
    QFETCH(QString, error);
    Run run(program, {});
    QSignalSpy errors(run.worker, &EncodingWorker::encoderError);
    QSignalSpy started(run.worker, &EncodingWorker::encoderStarted);
    QSignalSpy finished(run.worker, &EncodingWorker::encoderFinished);
    run.thread.start();
    QVERIFY(errors.wait(10000));
    // Only the beginning is compared, as the error may go on with text from the system.
    QVERIFY(errors.first().at(0).toString().startsWith(error));
    // Keeps the event loop running a little longer, so that a late started or finished signal
    // would still be counted.
    QTest::qWait(100);
    QCOMPARE(started.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void EncodingWorkerTest::deadEncoderIsReportedOnceThenFinishes()
{
    // Reads 20 frames, then quits as a crashed encoder would.
    Run run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("head -c 600000 > /dev/null")});
    QSignalSpy started(run.worker, &EncodingWorker::encoderStarted);
    QSignalSpy errors(run.worker, &EncodingWorker::encoderError);
    QSignalSpy finished(run.worker, &EncodingWorker::encoderFinished);
    run.thread.start();
    QVERIFY(started.wait(10000));
    const QByteArray frame(30000, 'x');
    // Feeds for at most 2000 rounds of 2 ms or more. The result of enqueueFrame is ignored, since
    // a full queue may refuse frames while the encoder is dying.
    for (int i = 0; i < 2000 && finished.isEmpty(); ++i) {
        run.worker->enqueueFrame(frame);
        QTest::qWait(2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(errors.count(), 1);
    // 600000 / 30000 = 20 frames were read; more may count as written, because the pipe takes
    // bytes that nobody reads any more.
    QVERIFY(run.worker->framesWritten() >= 20);
}

void EncodingWorkerTest::ticksWithoutFramesRepeatThePreviousFrame()
{
    QTemporaryDir tmp;
    const QString out = tmp.path() + QStringLiteral("/frames.raw");
    Run run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat > '%1'").arg(out)});
    QSignalSpy finished(run.worker, &EncodingWorker::encoderFinished);
    // The first frame came a tick late (the schedule starts at tick 0), ticks 3 and 4 passed
    // without a frame, and the schedule ran on to tick 7 after the last.
    QVERIFY(run.worker->enqueueFrame(QByteArray(1000, 'a'), 1));
    QVERIFY(run.worker->enqueueFrame(QByteArray(1000, 'b'), 2));
    QVERIFY(run.worker->enqueueFrame(QByteArray(1000, 'c'), 5));
    // Set before the stop, so that the drain knows how far to repeat the last frame.
    run.worker->setLastTick(7);
    run.worker->requestStop();
    run.thread.start();
    QVERIFY(finished.wait(20000));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString letters;
    // Takes one letter from the start of each 1000-byte frame; letters.size() * 1000 is the offset
    // of the next one.
    for (const QByteArray data = file.readAll(); letters.size() * 1000 < data.size();)
        letters += QLatin1Char(data.at(letters.size() * 1000));
    // Ticks 0 and 1 show a, 2 to 4 show b, and 5 to 7 show c.
    QCOMPARE(letters, QStringLiteral("aabbbccc"));
    QCOMPARE(run.worker->framesWritten(), 8);
    QCOMPARE(run.worker->framesQueued(), 3);
    QCOMPARE(run.worker->repeatedFrames(), 5); // ticks 0, 3, 4, 6 and 7
    QCOMPARE(run.worker->firstTick(), qint64(0));
}

void EncodingWorkerTest::abortEndsAStoppedEncoder()
{
    // An encoder that stops itself (as `kill -STOP` would) and never reads again.
    Run run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.5; kill -STOP $$; cat > /dev/null")});
    QSignalSpy started(run.worker, &EncodingWorker::encoderStarted);
    QSignalSpy finished(run.worker, &EncodingWorker::encoderFinished);
    run.thread.start();
    QVERIFY(started.wait(10000));
    // Outlasts the shell's sleep of 0.5 s, so it has stopped itself before the big frames come.
    QTest::qWait(600);
    const QByteArray frame(4 << 20, 'x'); // more than the pipe holds
    for (int i = 0; i < 4; ++i)
        run.worker->enqueueFrame(frame);
    run.worker->requestStop();
    QVERIFY(!finished.wait(1500)); // the stopped encoder holds the writer
    run.worker->abort();
    // wait() only sees a signal that comes after it is called, so one already counted is accepted
    // first.
    QVERIFY(finished.count() == 1 || finished.wait(30000));
    QVERIFY(run.worker->processId() == 0);
}

SKARBO_TEST_MAIN(EncodingWorkerTest)
#include "tst_encodingworker.moc"
