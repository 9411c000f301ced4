// The local OCR service on the installed models: availability from the model files,
// synchronous and asynchronous recognition of rendered text in reading order, the busy
// refusal, the failure texts, and teardown during a running recognition.

#include "OcrFixtures.h"
#include "ocr/OcrEngine.h"
#include "support/LogLines.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <unistd.h>

using namespace ocrtest;
using skarbo::test::LogLines;

namespace {

struct Text
{
    QString text;
    QPoint baseline;
    int pixelSize;
};

} // namespace

Q_DECLARE_METATYPE(QList<Text>)

namespace {

QImage render(const QSize &size, const QList<Text> &texts)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    for (const Text &t : texts) {
        p.setFont(fixtureFont(t.pixelSize));
        p.drawText(t.baseline, t.text);
    }
    return img;
}

QString testBin()
{
    return qEnvironmentVariable("SKARBO_TEST_BIN_DIR");
}

// A folder laid out like the application's: the runtime library and the given model
// files linked from the real ones, and the named files created empty.
void makeAppFolder(const QString &root, const QStringList &linked, const QStringList &empty = {})
{
    QDir().mkpath(root + QStringLiteral("/models"));
    QFile::link(testBin() + QStringLiteral("/libonnxruntime.so.1"), root + QStringLiteral("/libonnxruntime.so.1"));
    for (const QString &name : linked)
        QVERIFY(QFile::link(testBin() + QStringLiteral("/models/") + name, root + QStringLiteral("/models/") + name));
    for (const QString &name : empty) {
        QFile file(root + QStringLiteral("/models/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

const QString kBusy = QStringLiteral("OCR 正在处理中，请稍候重试");

QImage twoLines()
{
    return render(QSize(700, 170), {{QStringLiteral("Screenshot saved to folder"), {20, 125}, 30},
                                    {QStringLiteral("Hello World 2024"), {20, 55}, 30}});
}

} // namespace

class TestOcrEngine : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the first availability check looks at the files.
    void availabilityFollowsModelFiles()
    {
        QTemporaryDir dir;
        makeAppFolder(dir.path(), {QStringLiteral("rec.onnx"), QStringLiteral("ocr_dict.txt")});
        OcrEngine::setApplicationFolder(dir.path());
        QVERIFY(!OcrEngine::isAvailable());
        QCOMPARE(OcrEngine::getUnavailableReason(), QStringLiteral("OCR_MODELS_NOT_FOUND"));

        // Once decided, the flag stays until the files are looked at again.
        QVERIFY(QFile::link(testBin() + QStringLiteral("/models/det.onnx"), dir.path() + QStringLiteral("/models/det.onnx")));
        QVERIFY(!OcrEngine::isAvailable());
        OcrEngine::refreshModelAvailability();
        QVERIFY(OcrEngine::isAvailable());
        QCOMPARE(OcrEngine::getUnavailableReason(), QString());
    }

    void emptyModelFileFailsTheFirstRecognition()
    {
        QTemporaryDir dir;
        makeAppFolder(dir.path(), {QStringLiteral("rec.onnx"), QStringLiteral("ocr_dict.txt")},
                      {QStringLiteral("det.onnx")});
        OcrEngine::setApplicationFolder(dir.path());
        OcrEngine::refreshModelAvailability();
        QVERIFY(OcrEngine::isAvailable()); // presence only

        OcrEngine *engine = OcrEngine::instance();
        QSignalSpy completed(engine, &OcrEngine::recognitionCompleted);
        QSignalSpy failed(engine, &OcrEngine::recognitionFailed);
        engine->recognizeAsync(QPixmap::fromImage(twoLines()));
        QVERIFY(failed.wait(20000));
        QCOMPARE(completed.count(), 0);
        const QString reason = QStringLiteral("OCR 初始化失败，原因未知");
        QCOMPARE(failed.takeFirst().at(0).toString(), reason);
        QVERIFY(!OcrEngine::isAvailable());
        QCOMPARE(OcrEngine::getUnavailableReason(), reason);
        QVERIFY(!engine->isInitialized());
        QVERIFY(!engine->isProcessing());

        OcrEngine::setApplicationFolder(testBin());
        OcrEngine::refreshModelAvailability();
        QVERIFY(OcrEngine::isAvailable());
    }

    void recognisesInReadingOrder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<Text>>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines given bottom first") << QSize(700, 170)
                                                      << QList<Text>{{QStringLiteral("Screenshot saved to folder"), {20, 125}, 30},
                                                                     {QStringLiteral("Hello World 2024"), {20, 55}, 30}}
                                                      << QStringLiteral("Hello World 2024\nScreenshot saved to folder");
        QTest::newRow("Chinese and English")
            << QSize(700, 170)
            << QList<Text>{{QStringLiteral("截图已保存"), {30, 55}, 30}, {QStringLiteral("Version 1.13.10"), {300, 125}, 26}}
            << QStringLiteral("截图已保存\nVersion 1.13.10");
        // A page of two columns: each visual row reads the left column, then the right.
        QTest::newRow("two columns") << QSize(1400, 300)
                                     << QList<Text>{{QStringLiteral("Meeting notes"), {760, 60}, 30},
                                                    {QStringLiteral("Project plan"), {60, 60}, 30},
                                                    {QStringLiteral("Budget review"), {60, 150}, 30},
                                                    {QStringLiteral("Next steps"), {760, 150}, 30},
                                                    {QStringLiteral("Open questions"), {60, 240}, 30}}
                                     << QStringLiteral("Project plan Meeting notes\nBudget review Next steps\nOpen questions");
    }

    void recognisesInReadingOrder()
    {
        QFETCH(QSize, size);
        QFETCH(QList<Text>, texts);
        QFETCH(QString, expected);
        const QImage img = render(size, texts);
        const QList<OcrTextLine> lines = OcrEngine::instance()->recognize(QPixmap::fromImage(img));
        QCOMPARE(lines.size(), texts.size());
        QCOMPARE(OcrEngine::mergeLinesByPosition(lines), expected);

        for (const OcrTextLine &line : lines) {
            QCOMPARE(line.sourceWidth, size.width());
            QCOMPARE(line.sourceHeight, size.height());
            QVERIFY(line.confidence >= 0.5f && line.confidence <= 1.f);
            QCOMPARE(line.points.size(), 4);
            QVERIFY(line.translatedText.isEmpty());
            // The box is the axis-aligned hull of the corners and holds the line's ink.
            int minX = INT_MAX, minY = INT_MAX, maxX = 0, maxY = 0;
            for (const QPoint &p : line.points) {
                minX = std::min(minX, p.x());
                minY = std::min(minY, p.y());
                maxX = std::max(maxX, p.x());
                maxY = std::max(maxY, p.y());
            }
            QCOMPARE(line.boundingBox, QRect(minX, minY, maxX - minX, maxY - minY));
            const QRect ink = inkRect(img, line.boundingBox.adjusted(-2, -2, 2, 2));
            QVERIFY(!ink.isNull());
            QVERIFY(line.boundingBox.adjusted(-2, -2, 2, 2).contains(ink));
        }
        QVERIFY(OcrEngine::instance()->isInitialized());
    }

    // Small screen text reads the same from a wide or full-screen capture as from a tight one.
    void wideCaptureReadsAsTightOne()
    {
        const QColor background(246, 247, 249);
        QImage tight(520, 110, QImage::Format_RGB32);
        tight.fill(background);
        QPainter p(&tight);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(QColor(30, 30, 30));
        p.setFont(fixtureFont(14));
        p.drawText(12, 30, QStringLiteral("This way, you should get debugging info in the syslog"));
        p.drawText(12, 60, QStringLiteral("Thanks to everyone who reported bugs last week"));
        p.drawText(12, 90, QStringLiteral("配置文件保存在用户目录中，请勿手动修改"));
        p.end();
        QImage wide(1900, 1000, QImage::Format_RGB32);
        wide.fill(background);
        QPainter w(&wide);
        w.drawImage(300, 400, tight);
        w.end();

        OcrEngine *engine = OcrEngine::instance();
        const QString expected = QStringLiteral("This way, you should get debugging info in the syslog\n"
                                                "Thanks to everyone who reported bugs last week\n"
                                                "配置文件保存在用户目录中，请勿手动修改");
        QCOMPARE(OcrEngine::mergeLinesByPosition(engine->recognize(QPixmap::fromImage(tight))), expected);
        QCOMPARE(OcrEngine::mergeLinesByPosition(engine->recognize(QPixmap::fromImage(wide))), expected);
    }

    // The engine's threads keep the cores the process was given and number no more than its
    // two: no pool sized by, or pinned to, the machine's cores.
    void threadsStayWithinTheProcessCores()
    {
        OcrEngine::destroyInstance();
        const auto threads = [] {
            QMap<QString, QString> masks; // thread id -> its allowed CPUs
            for (const QString &id : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile status(QStringLiteral("/proc/self/task/%1/status").arg(id));
                if (!status.open(QIODevice::ReadOnly))
                    continue;
                for (const QByteArray &line : status.readAll().split('\n')) {
                    if (line.startsWith("Cpus_allowed_list:"))
                        masks.insert(id, QString::fromLatin1(line.mid(18).trimmed()));
                }
            }
            return masks;
        };
        const QMap<QString, QString> before = threads();
        const QString own = before.value(QString::number(::getpid()));
        QVERIFY(!own.isEmpty());

        OcrEngine *engine = OcrEngine::instance();
        QVERIFY(engine->initialize());
        QVERIFY(!engine->recognize(QPixmap::fromImage(twoLines())).isEmpty());
        int added = 0;
        const QMap<QString, QString> after = threads();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key()))
                continue;
            ++added;
            QCOMPARE(it.value(), own);
        }
        QVERIFY2(added <= 1, qPrintable(QStringLiteral("%1 threads added").arg(added)));
    }

    void asyncDeliversOnceAndRefusesWhileBusy()
    {
        OcrEngine *engine = OcrEngine::instance();
        const QImage img = twoLines();
        const QList<OcrTextLine> sync = engine->recognize(QPixmap::fromImage(img));

        QSignalSpy completed(engine, &OcrEngine::recognitionCompleted);
        QSignalSpy failed(engine, &OcrEngine::recognitionFailed);
        QPixmap pixmap = QPixmap::fromImage(img);
        engine->recognizeAsync(pixmap);
        QVERIFY(engine->isProcessing());
        pixmap.fill(Qt::white); // the service works on its own copy

        // The second request is refused at once, on this thread, before returning.
        engine->recognizeAsync(QPixmap::fromImage(img));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.takeFirst().at(0).toString(), kBusy);

        QVERIFY(completed.wait(20000));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(failed.count(), 0);
        const auto lines = completed.takeFirst().at(0).value<QList<OcrTextLine>>();
        QCOMPARE(lines.size(), sync.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].text, sync[i].text);
            QCOMPARE(lines[i].boundingBox, sync[i].boundingBox);
        }
        QVERIFY(!engine->isProcessing());
    }

    void imageWithoutTextFails()
    {
        OcrEngine *engine = OcrEngine::instance();
        QSignalSpy completed(engine, &OcrEngine::recognitionCompleted);
        QSignalSpy failed(engine, &OcrEngine::recognitionFailed);
        QPixmap blank(320, 200);
        blank.fill(QColor(230, 236, 245));
        engine->recognizeAsync(blank);
        QVERIFY(failed.wait(20000));
        QVERIFY(failed.takeFirst().at(0).toString().startsWith(QStringLiteral("未识别到文字")));
        QCOMPARE(completed.count(), 0);
    }

    void teardownDuringRecognitionReachesNoReceiver()
    {
        OcrEngine *engine = OcrEngine::instance();
        QSignalSpy completed(engine, &OcrEngine::recognitionCompleted);
        QSignalSpy failed(engine, &OcrEngine::recognitionFailed);
        int delivered = 0;
        connect(engine, &OcrEngine::recognitionCompleted, this, [&delivered] { ++delivered; });
        QList<Text> texts;
        for (int i = 0; i < 12; ++i)
            texts.append({QStringLiteral("Line number %1 of the page").arg(i), {40, 60 + i * 70}, 28});
        engine->recognizeAsync(QPixmap::fromImage(render(QSize(1600, 900), texts)));
        QTest::qWait(100); // usually inside the core by now
        QElapsedTimer teardown;
        teardown.start();
        OcrEngine::destroyInstance();
        QVERIFY(teardown.elapsed() < 5500);
        OcrEngine::destroyInstance(); // no instance: nothing
        QTest::qWait(1500);
        QCOMPARE(delivered, 0);

        // A later call builds a fresh, uninitialised service that works.
        OcrEngine *fresh = OcrEngine::instance();
        QVERIFY(!fresh->isInitialized());
        QCOMPARE(OcrEngine::mergeLinesByPosition(fresh->recognize(QPixmap::fromImage(twoLines()))),
                 QStringLiteral("Hello World 2024\nScreenshot saved to folder"));
    }

    // A teardown during a long recognition on the pool stops it at the end of the stage it is
    // in: the lines are not read to the end, and nothing the task uses is freed under it.
    void teardownStopsARecognitionBetweenItsStages()
    {
        OcrEngine::destroyInstance();
        QThreadPool::globalInstance()->waitForDone();
        OcrEngine *engine = OcrEngine::instance();
        QVERIFY(engine->initialize());
        QList<Text> texts;
        for (int i = 0; i < 40; ++i)
            texts.append({QStringLiteral("Line number %1 of a long page to read").arg(i), {40, 50 + i * 48}, 30});
        const QImage page = render(QSize(1400, 1980), texts);
        LogLines::install();
        LogLines::clear();
        QFuture<QList<OcrTextLine>> running = QtConcurrent::run([page] { return OcrEngine::recognizeInTask(page); });
        // Logged as the page enters the core, before the detector runs.
        QTRY_VERIFY_WITH_TIMEOUT(LogLines::contains("Conversion time"), 30000);
        OcrEngine::destroyInstance();
        running.waitForFinished();
        QVERIFY(running.result().isEmpty());
        QVERIFY(LogLines::contains("recognition stopped between its stages")
                || LogLines::contains("aborting recognition"));
        // After the teardown a pool task builds no service of its own.
        QVERIFY(OcrEngine::recognizeInTask(page).isEmpty());
        QVERIFY(LogLines::contains("the service was torn down"));
    }

    void warmupLoadsTheModels()
    {
        OcrEngine::destroyInstance();
        OcrEngine *engine = OcrEngine::instance();
        QVERIFY(!engine->isInitialized());
        engine->warmupAsync();
        QTRY_VERIFY_WITH_TIMEOUT(engine->isInitialized(), 20000);
    }

    // A teardown while the warm-up loads the models (as at a quit soon after start) does not
    // wait for the load, nor does the end of the process: the warm-up drops what it loaded, and
    // a later service starts afresh.
    void teardownDoesNotWaitForTheWarmup()
    {
        OcrEngine::destroyInstance();
        QThreadPool::globalInstance()->waitForDone();
        OcrEngine::setApplicationFolder(testBin());
        OcrEngine::refreshModelAvailability();
        // Without the kept optimised models, as at the first start, the load takes a while.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/ocr-models"))
            .removeRecursively();
        LogLines::install();
        LogLines::clear();
        const auto logged = &LogLines::contains;

        OcrEngine::instance()->warmupAsync();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Calling initModels()"), 20000);
        OcrEngine::destroyInstance();
        // Nor does the application's pool, which the end of the process waits for.
        const bool poolIdle = QThreadPool::globalInstance()->waitForDone(0);
        const bool waited = logged("initModels() returned");
        QTRY_VERIFY_WITH_TIMEOUT(!OcrEngine::isWarmupRunning(), 60000);
        QVERIFY2(!waited, "the teardown waited for the models to load");
        QVERIFY2(poolIdle, "the load holds a thread of the application's pool");
        QVERIFY(logged("Warmup abandoned"));
        QVERIFY(!OcrEngine::instance()->isInitialized());
    }

    void cleanupTestCase() { OcrEngine::destroyInstance(); }
};

SKARBO_TEST_MAIN(TestOcrEngine)
#include "test_ocr_engine.moc"
