// A missing or broken runtime library and missing or broken model files fail with a
// clear exception, never a crash.

#include "OcrFixtures.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ocrtest;

namespace {

// The message of the exception fn throws; empty when it throws none.
template <typename Fn>
QString failureOf(Fn fn)
{
    try {
        // Only Ort::Exception is turned into a message; an exception of another type passes
        // through to the caller.
        fn();
    } catch (const Ort::Exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

// Qt Test runs the slots in the order they are declared, which is what puts the missing library
// case first. The library folder is process-wide, so the later tests set it again and also work
// when run on their own.
class TestOcrFailures : public QObject
{
    Q_OBJECT
private slots:
    // Must run first: once loaded, the runtime stays loaded for the process.
    void missingRuntimeLibrary()
    {
        QTemporaryDir empty;
        ortapi::setLibraryFolder(empty.path().toStdString());
        // Constructing the object is enough to trigger the load, so no model is needed to see the
        // failure.
        const QString missing = failureOf([] { OcrLite core; });
        QVERIFY2(missing.contains(QStringLiteral("libonnxruntime.so.1")) && missing.contains(QStringLiteral("not found")),
                 qPrintable(missing));

        QTemporaryDir broken;
        QFile fake(broken.filePath(QStringLiteral("libonnxruntime.so.1")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The file has the name the loader looks for, so the lookup succeeds and the load itself
        // has to fail. That separates "could not be loaded" from the "not found" case above.
        fake.write("not a shared library");
        fake.close();
        ortapi::setLibraryFolder(broken.path().toStdString());
        const QString unloadable = failureOf([] { OcrLite core; });
        QVERIFY2(unloadable.contains(QStringLiteral("could not be loaded")), qPrintable(unloadable));

        // A failed load is not remembered: the real library still loads afterwards.
        ortapi::setLibraryFolder(binFolder());
        QCOMPARE(failureOf([] { OcrLite core; }), QString());
    }

    void modelFiles_data()
    {
        QTest::addColumn<QString>("det");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("rec");
        QTest::addColumn<QString>("failure"); // part of the message; empty: no failure
        QTest::addColumn<bool>("detLoaded");
        QTest::addColumn<bool>("recLoaded");
        // Models load in the order detector, classifier, recogniser, and the first failure stops
        // the rest: here the recogniser stays unloaded although its file is fine.
        QTest::newRow("detector missing") << "missing" << "" << "ok" << "doesn't exist" << false << false;
        QTest::newRow("detector not a model") << "garbage" << "" << "ok" << "failed" << false << false;
        QTest::newRow("detector empty") << "empty" << "" << "ok" << "failed" << false << false;
        QTest::newRow("recogniser missing") << "ok" << "" << "missing" << "doesn't exist" << true << false;
        // The detector is already loaded when the classifier fails, and the recogniser's turn
        // never comes, hence true and then false.
        QTest::newRow("classifier missing") << "ok" << "missing" << "ok" << "doesn't exist" << true << false;
        QTest::newRow("all present") << "ok" << "" << "ok" << "" << true << true;
    }
    void modelFiles()
    {
        QFETCH(QString, det);
        QFETCH(QString, cls);
        QFETCH(QString, rec);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QFile garbage(dir.filePath(QStringLiteral("garbage.onnx")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("this is not an ONNX model");
        garbage.close();
        QFile empty(dir.filePath(QStringLiteral("empty.onnx")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Turns a row's word into a path: "ok" is the real model, while "garbage" and "empty" name
        // the files written above.
        const auto path = [&](const QString &kind, const char *real) -> std::string {
            if (kind == QLatin1String("ok"))
                return modelFile(real);
            if (kind == QLatin1String("missing"))
                return dir.filePath(QStringLiteral("nothing-here.onnx")).toStdString();
            // An empty path means no classifier; the "all present" row loads successfully that
            // way.
            if (kind.isEmpty())
                return std::string();
            return dir.filePath(kind + QStringLiteral(".onnx")).toStdString();
        };

        ortapi::setLibraryFolder(binFolder());
        OcrLite core;
        core.setThreadCount(2);
        // The exception has to travel out through captureStdout to be caught here. The captured
        // output itself is not checked.
        const QString message = failureOf([&] {
            captureStdout([&] {
                QVERIFY(core.initModels(path(det, "det.onnx"), path(cls, "cls.onnx"), path(rec, "rec.onnx"),
                                        modelFile("ocr_dict.txt")));
            });
        });
        // Every string contains the empty string, so the successful row needs an exact comparison.
        if (failure.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.contains(failure), qPrintable(message));
        QTEST(core.detector().hasSession(), "detLoaded");
        QTEST(core.recogniser().hasSession(), "recLoaded");
        // The dictionary is read only after the recogniser's model.
        QCOMPARE(core.recogniser().keys().empty(), !core.recogniser().hasSession());
    }

    void missingDictionaryReadsEmptyLines()
    {
        ortapi::setLibraryFolder(binFolder());
        OcrLite core;
        // Not wrapped in failureOf: a missing dictionary is reported on standard output, not by an
        // exception.
        const std::string out = captureStdout([&] {
            core.initModels(modelFile("det.onnx"), std::string(), modelFile("rec.onnx"), "/nonexistent/ocr_dict.txt");
        });
        QCOMPARE(out, std::string("The keys.txt file was not found\n"));

        QImage img(700, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        p.setFont(fixtureFont(32));
        p.drawText(20, 60, QStringLiteral("Words without a dictionary"));
        // Painting must end before the image is converted below.
        p.end();
        const OcrResult result = core.detect(toBgr(img), 50, 960, 0.5f, 0.3f, 1.6f, false, false);
        // Detection needs no dictionary, so the line is still found as one block. Its text and
        // scores are empty, and the full text is only that block's line break.
        QCOMPARE(result.textBlocks.size(), size_t(1));
        QVERIFY(result.textBlocks[0].text.empty());
        QVERIFY(result.textBlocks[0].textScores.empty());
        QCOMPARE(result.fullText, std::string("\n"));
    }
};

SKARBO_TEST_MAIN(TestOcrFailures)
#include "test_ocr_failures.moc"
