/*
 * Starts the built program as a separate process and judges it from outside: by its exit code,
 * log, configuration file, history database and whether it answers on its instance socket. A
 * typical test prepares a profile folder, starts the program, polls for an answer or a log
 * message, sends SIGTERM and then examines the files. Several tests share the profile of this test
 * process, where logs pile up from one to the next. Those that run the program as another user,
 * damage its database or hide the driver build a separate profile with profileIn().
 */
#include "platform/InstanceChannel.h"
#include "support/InstanceServer.h"
#include "support/ProgramForAnotherUser.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the real program in this test's private profile.
class TestProcess : public QObject
{
    Q_OBJECT

    QString m_exe;
    // The program inherits this process's environment and so resolves the same folder, as long as
    // both use the same application and organization names.
    QString m_dataDir;

    QString logText() const { return logTextIn(m_dataDir); }
    // Joins the logs in name order and skips what cannot be opened. A missing folder gives an
    // empty string, so callers may poll before the program has made its log.
    static QString logTextIn(const QString &dataDir)
    {
        QString all;
        const QDir logs(dataDir + "/logs");
        for (const QString &name : logs.entryList({"Skarbo*.log"}, QDir::Files, QDir::Name)) {
            QFile f(logs.absoluteFilePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    QJsonObject configObject() const
    {
        // A missing file and broken JSON both give an empty object, so a check that a key is
        // absent also passes without a file.
        QFile f(m_dataDir + "/config.json");
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    void writeConfig(const QByteArray &bytes)
    {
        QDir().mkpath(m_dataDir);
        QFile f(m_dataDir + "/config.json");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The destructor of f flushes the bytes on return, so they are in the file before the
        // caller starts the program.
        f.write(bytes);
    }
    static bool serverAnswers() { return skarbo::test::instanceServerAnswers(); }
    // The environment of a program whose per-user folders all lie in `home`.
    static QProcessEnvironment profileIn(const QString &home)
    {
        // Starts from the current environment, so the display and TMPDIR carry over. Creating the
        // folders is left to the caller, who also has to give the runtime folder mode 0700.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_RUNTIME_DIR", home + "/runtime");
        return env;
    }
    void start(QProcess &p)
    {
        // Leaves the environment alone, so a caller that wants a different one sets it beforehand.
        // A failed QVERIFY in here marks the test as failed but returns only from this helper.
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

    // One whole tray session: a start, a second start that gives way to the first, and an orderly
    // end. The "recorder" key is looked for while the program runs as well as afterwards, so its
    // later presence proves that the shutdown saved.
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
        // The capitals have to come through the save as written, neither normalized nor replaced
        // by a default.
        QCOMPARE(saved.value("settings").toObject().value("theme").toString(), QString("DARK"));
        QCOMPARE(saved.value("settings").toObject().value("historyDataMigrated").toBool(), true);
        QVERIFY(QFile::exists(m_dataDir + "/ai_credentials.json"));
        // The user's data is the user's alone.
        const auto others = QFileDevice::Permissions(0x0077);
        for (const QString &path : {m_dataDir, m_dataDir + "/config.json", m_dataDir + "/ScreenshotHistory/history.db",
                                    QStandardPaths::writableLocation(QStandardPaths::CacheLocation)})
            QVERIFY2((QFile::permissions(path) & others) == QFileDevice::Permissions(), qPrintable(path));
    }

    // The text breaks off inside an object and cannot be parsed. The program must start all the
    // same, keep the exact bytes in a file beside the configuration and go on with defaults, hence
    // the theme "light" at the end.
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

    // The program loses its display while running. No SIGTERM is sent: it has to react to the
    // broken connection itself, save, and exit normally.
    void lostDisplayEndsWithoutCrash()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // An X server of this test alone, killed under the running program.
        QProcess server;
        // With -displayfd 1 the server picks a free display and writes its number to standard
        // output when it is ready, so no fixed number can clash. A line "99" becomes ":99".
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
        const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

        writeConfig(R"({"settings": {"theme": "dark"}})");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        // Forces the X11 plugin; with another platform plugin the program would not depend on the
        // server killed below.
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        start(p);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 30000);
        QVERIFY(!configObject().contains("recorder"));

        server.kill();
        QVERIFY(server.waitForFinished(10000));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // Crash reports go to this folder, outside m_dataDir, so its absence shows that the
        // handler never had to write one.
        QVERIFY(!QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/Skarbo/crashes").exists());
        QVERIFY(configObject().contains("recorder")); // saved on the way out
        QVERIFY(logText().contains("Skarbo Shutting Down"));
        {
            // Handle and query live in a block of their own because removeDatabase() requires that
            // no copy of the connection is left.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(m_dataDir + "/ScreenshotHistory/history.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma integrity_check") && q.next());
            QCOMPARE(q.value(0).toString(), QString("ok"));
        }
        QSqlDatabase::removeDatabase("check");
    }

    void anotherUsersInstanceStarts()
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs root and setpriv to start the program as another user");
        const uid_t other = 65534;
        // A temporary folder shared by both users, as /tmp is; a private profile for the other.
        const QString root = QDir(qEnvironmentVariable("TMPDIR")).absoluteFilePath("..");
        ::chmod(QFile::encodeName(root).constData(), 0755);
        ::chmod(QFile::encodeName(qEnvironmentVariable("TMPDIR")).constData(), 01777);
        // Lies beside TMPDIR, under the folder just opened to 0755, so the other user can reach it
        // by path.
        const QString home = root + "/other";
        // The empty entry stands for home itself. chown() is not recursive, so each level has to
        // be handed over separately.
        for (const char *sub : {"", "/data", "/cache", "/config", "/runtime"}) {
            QDir().mkpath(home + sub);
            QVERIFY(::chown(QFile::encodeName(home + sub).constData(), other, other) == 0);
        }
        ::chmod(QFile::encodeName(home + "/runtime").constData(), 0700);
        const QString otherExe = skarbo::test::programForAnotherUser(m_exe, other, root);
        QVERIFY2(!otherExe.isEmpty(), "the program cannot be started as another user, even copied");

        QProcess first;
        start(first);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 30000);

        QProcess second;
        second.setProcessEnvironment(profileIn(home));
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // setpriv replaces itself with the program, so state() and terminate() of this QProcess
        // apply to the program.
        second.start("setpriv", skarbo::test::asUser(other) + QStringList{otherExe});
        QVERIFY(second.waitForStarted());
        // The second instance listens in its own runtime folder, so it is asked by full path;
        // QLocalSocket uses a name that begins with a slash as it stands.
        auto secondAnswers = [&] {
            QLocalSocket socket;
            socket.connectToServer(home + "/runtime/SkarboInstance");
            const bool ok = socket.waitForConnected(200);
            socket.abort();
            return ok;
        };
        // Waits for an answer or an end, so a second program that gives up fails the next check at
        // once, not after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(secondAnswers() || second.state() != QProcess::Running, 30000);
        QCOMPARE(second.state(), QProcess::Running);
        QCOMPARE(first.state(), QProcess::Running);
        second.terminate();
        first.terminate();
        QVERIFY(second.waitForFinished(30000));
        QVERIFY(first.waitForFinished(30000));
    }

    // A file that is no image, and a FIFO named like one: the viewer refuses both, without
    // blocking on the FIFO, and no tray program starts.
    void imageViewerModeExitCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("broken image") << "broken.png";
        QTest::newRow("FIFO") << "pipe.png";
    }
    void imageViewerModeExitCodes()
    {
        QFETCH(QString, name);
        const QString path = QDir::tempPath() + "/" + name;
        // mkfifo() fails on an existing name, so a leftover has to go first.
        QFile::remove(path);
        if (name == "pipe.png") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not an image");
        }
        // Logs of earlier tests and rows are still in the profile, so only the increase counts.
        const int refusedBefore = int(logText().count("[Main] Failed to load image:"));
        QProcess p;
        p.setProgram(m_exe);
        p.setArguments({path});
        p.start();
        const bool finished = p.waitForFinished(30000);
        // Opening a FIFO for reading normally blocks until a writer comes. A program stuck there
        // is killed before QVERIFY leaves the function.
        if (!finished)
            p.kill();
        QVERIFY(finished);
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(int(logText().count("[Main] Failed to load image:")), refusedBefore + 1);
    }

    // A damaged history database is set aside and rebuilt, one that cannot be written stays;
    // either is told once (in the tray; here, without one, in the log) and the program runs
    // on. Root writes any file, so as root the program runs as another user.
    void historyDatabaseProblemIsTold_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("told");
        // The expected text stops at the dot because a suffix follows in the real name; the search
        // for the file set aside uses the same prefix.
        QTest::newRow("damaged") << true << QString::fromUtf8("历史截图数据库已损坏，已另存为 history.db.corrupted.");
        QTest::newRow("read-only") << false << QString::fromUtf8("历史截图数据库无法写入");
    }
    void historyDatabaseProblemIsTold()
    {
        QFETCH(bool, damaged);
        QFETCH(QString, told);
        const bool root = ::geteuid() == 0;
        const uid_t other = 65534;
        QString exe = m_exe;
        if (root) {
            if (QStandardPaths::findExecutable("setpriv").isEmpty())
                QSKIP("needs setpriv (util-linux) to run the program as another user");
            const QString reachable = QDir::cleanPath(QDir(qEnvironmentVariable("TMPDIR")).absoluteFilePath(".."));
            exe = skarbo::test::programForAnotherUser(m_exe, other, reachable);
            QVERIFY2(!exe.isEmpty(), "the program cannot be started as another user, even copied");
        }

        // Each row gets its own profile, such as history-damaged, so files of one cannot influence
        // the other.
        const QString home = QDir::cleanPath(QDir(qEnvironmentVariable("TMPDIR")).absoluteFilePath(
            QStringLiteral("../history-%1").arg(QTest::currentDataTag())));
        // This is AppDataLocation as the program sees it under profileIn(): data folder,
        // organization, application.
        const QString data = home + "/data/Skarbo Team/Skarbo";
        const QString history = data + "/ScreenshotHistory";
        QDir(home).removeRecursively();
        for (const QString &sub : {history + "/images", home + "/cache", home + "/config", home + "/runtime"})
            QVERIFY(QDir().mkpath(sub));
        // The one picture from which a rebuilt database can regain its entry; its path is looked
        // up at the end.
        QImage shot(40, 30, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        QVERIFY(shot.save(history + "/images/shot.png"));
        if (damaged) {
            QFile f(history + "/history.db");
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A SQLite file begins with a fixed header. These 8192 letters have none, so they
            // cannot be opened as a database.
            f.write(QByteArray(8192, 'x'));
        } else {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readonly");
                db.setDatabaseName(history + "/history.db");
                QVERIFY(db.open());
                // A real database with one known table: had the program added anything, the
                // listing at the end would show more than "kept".
                QVERIFY(QSqlQuery(db).exec("CREATE TABLE kept (x)"));
                db.close();
            }
            QSqlDatabase::removeDatabase("readonly");
            QVERIFY(QFile::setPermissions(history + "/history.db", QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                                        | QFileDevice::ReadOther));
        }
        if (root) {
            ::chmod(QFile::encodeName(QFileInfo(home).absolutePath()).constData(), 0755);
            // The files so far were made by root, so the hand-over comes after the last of them
            // and before the start. The numbers have to equal `other`.
            QProcess::execute("chown", {"-R", "65534:65534", home});
        }
        ::chmod(QFile::encodeName(home + "/runtime").constData(), 0700);

        QProcess p;
        p.setProcessEnvironment(profileIn(home));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (root)
            p.start("setpriv", skarbo::test::asUser(other) + QStringList{exe});
        else
            p.start(exe);
        QVERIFY(p.waitForStarted());
        auto log = [&] { return logTextIn(data); };
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(told) || p.state() != QProcess::Running, 30000);
        QTest::qWait(500); // a second report would follow at once
        QCOMPARE(p.state(), QProcess::Running);
        QCOMPARE(int(log().count(told)), 1);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));

        const QStringList aside = QDir(history).entryList({"history.db.corrupted.*"}, QDir::Files);
        // Only the damaged row may leave a file set aside; for the read-only one the list must be
        // empty.
        QCOMPARE(aside.isEmpty(), !damaged);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after");
        db.setDatabaseName(history + "/history.db");
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            if (damaged) { // rebuilt from the image
                QVERIFY(q.exec("SELECT file_path FROM history_entry") && q.next());
                QCOMPARE(q.value(0).toString(), history + "/images/shot.png");
            } else { // untouched
                QVERIFY(q.exec("SELECT name FROM sqlite_master") && q.next());
                QCOMPARE(q.value(0).toString(), QString("kept"));
                QVERIFY(!q.next());
            }
        }
        db.close();
        // The query ended with its block, but db still holds the connection and has to let go
        // before removeDatabase().
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("after");
    }

    // Installed without Qt's SQLite driver, the program says that the driver is missing and
    // which package brings it, once, and runs on. The program runs in a mount namespace of its
    // own in which Qt's folder of SQL drivers is empty (a read-only tmpfs that ends with it).
    void missingSqliteDriverIsTold()
    {
        if (::geteuid() != 0)
            QSKIP("needs root for a mount namespace of its own");
        const QByteArray drivers = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/sqldrivers");
        // Makes sure that the driver is a plugin in this very folder; otherwise hiding the folder
        // would prove nothing.
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(drivers) + "/libqsqlite.so"));
        const QString home = QDir::cleanPath(QDir(qEnvironmentVariable("TMPDIR")).absoluteFilePath("../no-driver"));
        const QString data = home + "/data/Skarbo Team/Skarbo";
        QDir(home).removeRecursively();
        for (const QString &sub : {data, home + "/cache", home + "/config", home + "/runtime"})
            QVERIFY(QDir().mkpath(sub));
        ::chmod(QFile::encodeName(home + "/runtime").constData(), 0700);

        QProcess p;
        p.setProcessEnvironment(profileIn(home));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the child between fork and exec, where only async-signal-safe calls are allowed:
        // hence bare system calls on a path encoded beforehand, and _exit() instead of exit(). The
        // mounts are made private before the tmpfs is added, because with shared propagation it
        // would also cover the folder outside the namespace. If a step fails, the child ends with
        // 97 and never runs the program with the driver still visible; the state check below then
        // fails.
        p.setChildProcessModifier([drivers] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", drivers.constData(), "tmpfs", MS_RDONLY, "size=4k") != 0)
                ::_exit(97);
        });
        p.start(m_exe);
        QVERIFY(p.waitForStarted());
        auto log = [&] { return logTextIn(data); };
        const QString told = QString::fromUtf8("缺少 Qt 的 SQLite 驱动（QSQLITE），请安装软件包 libqt6sql6-sqlite");
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(told) || p.state() != QProcess::Running, 30000);
        QTest::qWait(500); // a second report would follow at once
        QCOMPARE(p.state(), QProcess::Running);
        QCOMPARE(int(log().count(told)), 1);
        // The missing driver has to be told as such, without the message about a database that
        // cannot be written.
        QVERIFY(!log().contains(QString::fromUtf8("历史截图数据库无法写入")));
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(!QFileInfo::exists(data + "/ScreenshotHistory/history.db"));
        // The folder outside the program's namespace still holds the driver.
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(drivers) + "/libqsqlite.so"));
    }
};

SKARBO_TEST_MAIN(TestProcess)
#include "tst_process.moc"
