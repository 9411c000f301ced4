#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>

// Runs the real program in this test's private profile.
class TestProcess : public QObject
{
    Q_OBJECT

    QString m_exe;
    QString m_dataDir;

    QString logText() const
    {
        QString all;
        const QDir logs(m_dataDir + "/logs");
        for (const QString &name : logs.entryList({"Skarbo*.log"}, QDir::Files, QDir::Name)) {
            QFile f(logs.absoluteFilePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    QJsonObject configObject() const
    {
        QFile f(m_dataDir + "/config.json");
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    void writeConfig(const QByteArray &bytes)
    {
        QDir().mkpath(m_dataDir);
        QFile f(m_dataDir + "/config.json");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The program is in its event loop once its single-instance server answers.
    static bool serverAnswers()
    {
        QLocalSocket socket;
        socket.connectToServer(QStringLiteral("SkarboInstance"));
        const bool ok = socket.waitForConnected(200);
        socket.abort();
        return ok;
    }
    void start(QProcess &p)
    {
        p.setProgram(m_exe);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start();
        QVERIFY(p.waitForStarted());
    }

private slots:
    void initTestCase()
    {
        m_exe = qEnvironmentVariable("SKARBO_TEST_BIN_DIR") + "/skarbo";
        QVERIFY2(QFile::exists(m_exe), qPrintable(m_exe));
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

    void trayLifeSecondStartAndTermination()
    {
        // A file without the "recorder" section: it is completed only by the save at shutdown.
        writeConfig(R"({"settings": {"theme": "DARK"}})");
        QProcess first;
        start(first);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 30000);
        QVERIFY(!configObject().contains("recorder"));

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate(); // SIGTERM: the orderly shutdown
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(logText().contains("Skarbo Shutting Down"));
        const QJsonObject saved = configObject();
        QVERIFY(saved.contains("recorder"));
        QCOMPARE(saved.value("settings").toObject().value("theme").toString(), QString("DARK"));
        QCOMPARE(saved.value("settings").toObject().value("historyDataMigrated").toBool(), true);
        QVERIFY(QFile::exists(m_dataDir + "/ai_credentials.json"));
    }

    void corruptConfigurationIsKeptAside()
    {
        writeConfig("{\"settings\": ");
        QProcess p;
        start(p);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 30000);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        const QStringList kept = QDir(m_dataDir).entryList({"config.json.corrupted.*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile backup(m_dataDir + "/" + kept.first());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray("{\"settings\": "));
        QCOMPARE(configObject().value("settings").toObject().value("theme").toString(), QString("light"));
    }

    void imageViewerModeExitCodes()
    {
        const QString bad = QDir::tempPath() + "/broken.png";
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an image");
        f.close();
        QProcess p;
        p.setProgram(m_exe);
        p.setArguments({bad});
        p.start();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(logText().contains("[Main] Failed to load image:"));
    }
};

SKARBO_TEST_MAIN(TestProcess)
#include "tst_process.moc"
