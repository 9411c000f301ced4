// The local OCR service in a process whose runtime library is missing: the models are
// there, so the service counts as available until the first load fails, then it names
// the missing runtime as the reason.

#include "ocr/OcrEngine.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestOcrEngineRuntimeMissing : public QObject
{
    Q_OBJECT
private slots:
    void missingRuntimeBecomesTheReason()
    {
        QTemporaryDir dir;
        const QString bin = qEnvironmentVariable("SKARBO_TEST_BIN_DIR");
        QDir().mkpath(dir.path() + QStringLiteral("/models"));
        for (const char *name : {"det.onnx", "rec.onnx", "ocr_dict.txt"})
            QVERIFY(QFile::link(bin + QStringLiteral("/models/") + QLatin1String(name),
                                dir.path() + QStringLiteral("/models/") + QLatin1String(name)));
        OcrEngine::setApplicationFolder(dir.path());
        QVERIFY(OcrEngine::isAvailable());

        OcrEngine *engine = OcrEngine::instance();
        QSignalSpy failed(engine, &OcrEngine::recognitionFailed);
        QPixmap pixmap(200, 80);
        pixmap.fill(Qt::white);
        engine->recognizeAsync(pixmap);
        QVERIFY(failed.wait(20000));
        const QString reason = OcrEngine::getUnavailableReason();
        QVERIFY(!OcrEngine::isAvailable());
        QVERIFY2(reason.startsWith(QStringLiteral("缺少必要的运行库（Visual C++ Redistributable）\n\n请安装后重启程序：\n")),
                 qPrintable(reason));
        QCOMPARE(failed.takeFirst().at(0).toString(), reason);
        OcrEngine::destroyInstance();
    }
};

SKARBO_TEST_MAIN(TestOcrEngineRuntimeMissing)
#include "test_ocr_engine_runtime_missing.moc"
