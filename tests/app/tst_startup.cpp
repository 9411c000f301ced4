#include "app/Startup.h"
#include "config/JsonConfigManager.h"

#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>

class TestStartup : public QObject
{
    Q_OBJECT

    static void touch(const QString &path, const QByteArray &content = "x")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void argumentScan_data()
    {
        const QString dir = QDir::tempPath() + "/args";
        touch(dir + "/a.PNG");
        touch(dir + "/notes.txt");
        QDir().mkpath(dir + "/folder.png");

        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("autostart");
        QTest::addColumn<QString>("image");
        QTest::newRow("autostart then image") << QStringList{"--autostart", dir + "/a.PNG"} << true << dir + "/a.PNG";
        QTest::newRow("image stops the scan") << QStringList{dir + "/a.PNG", "--autostart"} << false << dir + "/a.PNG";
        QTest::newRow("folder named .png, text file") << QStringList{dir + "/folder.png", dir + "/notes.txt"} << false << QString();
        QTest::newRow("flag is case-sensitive") << QStringList{"--AUTOSTART"} << false << QString();
        QTest::newRow("missing file") << QStringList{dir + "/nothing.png", "--autostart"} << true << QString();
    }
    void argumentScan()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, autostart);
        QFETCH(QString, image);
        const StartOptions options = scanArguments(QStringList{"skarbo"} + args);
        QCOMPARE(options.autostart, autostart);
        QCOMPARE(options.imagePath, image);
    }

    void secondInstanceNotifiesTheFirst()
    {
        const QString name = QStringLiteral("SkarboTestInstance");
        QLocalServer server;
        QLocalServer::removeServer(name);
        QVERIFY(server.listen(name));
        QByteArray received;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            QLocalSocket *s = server.nextPendingConnection();
            connect(s, &QLocalSocket::readyRead, this, [&, s] { received += s->readAll(); });
        });

        const QString path = QDir::tempPath() + "/instance.lock";
        QLockFile first(path);
        QCOMPARE(acquireSingleInstance(first, name), InstanceResult::Acquired);

        QLockFile second(path);
        QCOMPARE(acquireSingleInstance(second, name), InstanceResult::OtherNotified);
        QTRY_COMPARE(received, QByteArray("SHOW"));
        QVERIFY(first.isLocked());
    }

    void staleLockIsTakenOver()
    {
        // A lock left behind by a process that no longer runs.
        const QString path = QDir::tempPath() + "/stale.lock";
        touch(path, "999999\nskarbo\nnohost\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        file.close();
        QLockFile lock(path);
        QCOMPARE(acquireSingleInstance(lock, QStringLiteral("SkarboNobodyListens")), InstanceResult::Acquired);
        QVERIFY(lock.isLocked());
    }

    void historyMigration()
    {
        JsonConfigManager *config = JsonConfigManager::instance();
        const QString oldBase = QDir::tempPath() + "/install/ScreenshotHistory";
        const QString newBase = JsonConfigManager::defaultHistoryFolder();
        touch(oldBase + "/images/a.png", "old-a");
        touch(oldBase + "/images/b.jpg", "old-b");
        touch(oldBase + "/images/readme.txt");
        touch(oldBase + "/ocr_index.db", "db");
        touch(oldBase + "/history.db", "not copied");
        touch(newBase + "/images/b.jpg", "newer-b");

        // A chosen history folder blocks the migration.
        config->setValue("settings/historyFolderPath", QDir::tempPath());
        runHistoryMigration(oldBase);
        QVERIFY(!QFile::exists(newBase + "/images/a.png"));
        QVERIFY(!config->value("settings/historyDataMigrated", false).toBool());

        config->setValue("settings/historyFolderPath", "");
        runHistoryMigration(oldBase);
        QVERIFY(config->value("settings/historyDataMigrated", false).toBool());
        QFile b(newBase + "/images/b.jpg");
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("newer-b")); // an existing target is never overwritten
        QVERIFY(QFile::exists(newBase + "/images/a.png"));
        QVERIFY(!QFile::exists(newBase + "/images/readme.txt"));
        QVERIFY(QFile::exists(newBase + "/ocr_index.db"));
        QVERIFY(!QFile::exists(newBase + "/history.db"));
        QVERIFY(QFile::exists(oldBase + "/images/a.png")); // nothing is deleted

        // Marked done: a new old image is not picked up any more.
        touch(oldBase + "/images/c.png");
        runHistoryMigration(oldBase);
        QVERIFY(!QFile::exists(newBase + "/images/c.png"));
    }
};

SKARBO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
