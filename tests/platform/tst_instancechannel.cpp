// Where the single-instance lock file and socket live: a folder of the user's alone that every
// start of the same user finds again.
#include "platform/InstanceChannel.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

class TestInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QByteArray>("cache");
        QTest::addColumn<QByteArrayList>("privateFolders"); // what the fake check calls private
        QTest::addColumn<QString>("expected");
        const QByteArray run = "/run/user/1000";
        const QByteArray cache = "/home/u/.cache/Skarbo Team/Skarbo/runtime-host";
        QTest::newRow("private runtime folder") << run << cache << QByteArrayList{run, cache} << QString(run);
        QTest::newRow("no runtime folder") << QByteArray() << cache << QByteArrayList{run, cache} << QString(cache);
        QTest::newRow("runtime folder not private") << run << cache << QByteArrayList{cache} << QString(cache);
        QTest::newRow("relative runtime folder") << QByteArray("run") << cache << QByteArrayList{"run", cache}
                                                 << QString(cache);
        QTest::newRow("cache folder taken by another user") << QByteArray() << cache << QByteArrayList{}
                                                             << QStringLiteral("last resort");
        const QByteArray deep = "/home/" + QByteArray(100, 'd');
        QTest::newRow("socket path too long") << QByteArray() << deep << QByteArrayList{deep}
                                              << QStringLiteral("last resort");
    }
    void choice()
    {
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, cache);
        QFETCH(QByteArrayList, privateFolders);
        QFETCH(QString, expected);
        QByteArrayList made;
        const auto isPrivate = [&](const QByteArray &path, bool make) {
            if (make)
                made << path;
            return privateFolders.contains(path);
        };
        QCOMPARE(InstanceChannel::chooseFolder(runtime, cache, isPrivate, [] { return QStringLiteral("last resort"); }),
                 expected);
        // The session's runtime folder is never made or changed, only the program's own folder.
        QVERIFY(!made.contains(runtime) || runtime.isEmpty());
    }

    // Without a runtime folder, something else named "skarbo-<uid>" in the shared temporary
    // folder (another user's folder, a file) leaves the lock where every start finds it.
    void takenTemporaryNameDoesNotMoveTheLock()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        QFile taken(QDir::tempPath() + QStringLiteral("/skarbo-") + QString::number(::getuid()));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();

        const QString folder = InstanceChannel::folder();
        QCOMPARE(InstanceChannel::folder(), folder);
        QVERIFY2(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')),
                 qPrintable(folder));
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(InstanceChannel::lockPath(), folder + QStringLiteral("/Skarbo.lock"));
        qputenv("XDG_RUNTIME_DIR", runtime);
    }

    // When no folder serves (no runtime folder, a cache folder that cannot be made, the name in
    // the temporary folder taken), there is no lock path at all: never "/Skarbo.lock" at the
    // root, shared with everyone.
    void noFolderGivesNoPath()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString blocker = tmp.filePath(QStringLiteral("not-a-folder"));
        const QString taken = tmp.filePath(QStringLiteral("skarbo-") + QString::number(::getuid()));
        for (const QString &file : {blocker, taken}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker + QStringLiteral("/cache")));
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));

        const QString folder = InstanceChannel::folder();
        const QString lock = InstanceChannel::lockPath();
        const QString server = InstanceChannel::serverName();
        const QString why = InstanceChannel::unavailableReason();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("XDG_CACHE_HOME", cache);
        qputenv("TMPDIR", tmpdir);

        QVERIFY2(folder.isEmpty(), qPrintable(folder));
        QVERIFY2(lock.isEmpty(), qPrintable(lock));
        QVERIFY2(server.isEmpty(), qPrintable(server));
        QVERIFY2(why.contains(blocker + QStringLiteral("/cache")), qPrintable(why));
        QVERIFY2(why.contains(taken), qPrintable(why));
        QVERIFY(InstanceChannel::unavailableReason().isEmpty());
    }
};

SKARBO_TEST_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
