// The XDG autostart entry: its Exec line under the Desktop Entry quoting rules, its TryExec,
// switching, and the TryExec added to an entry of an earlier version.
#include "platform/AutoStartEntry.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestAutoStartEntry : public QObject
{
    Q_OBJECT

private slots:
    void execLineQuotesAndEscapes_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("tryExec");
        // Inside double quotes ", `, $ and \ take a backslash; the key file then doubles every
        // backslash, and "%" becomes "%%". TryExec is a plain string: only the key file's own
        // escape of the backslash applies, and "%" has no meaning there.
        QTest::newRow("plain") << "/usr/bin/skarbo" << "\"/usr/bin/skarbo\" --autostart" << "/usr/bin/skarbo";
        QTest::newRow("spaces") << "/opt/My Apps/skarbo" << "\"/opt/My Apps/skarbo\" --autostart"
                                << "/opt/My Apps/skarbo";
        QTest::newRow("double quote") << "/opt/a\"b/skarbo" << "\"/opt/a\\\\\"b/skarbo\" --autostart"
                                      << "/opt/a\"b/skarbo";
        QTest::newRow("backslash") << "/opt/a\\b/skarbo" << "\"/opt/a\\\\\\\\b/skarbo\" --autostart"
                                   << "/opt/a\\\\b/skarbo";
        QTest::newRow("percent") << "/opt/100%/skarbo" << "\"/opt/100%%/skarbo\" --autostart" << "/opt/100%/skarbo";
        QTest::newRow("dollar and backtick") << "/opt/$HOME`x`/skarbo" << "\"/opt/\\\\$HOME\\\\`x\\\\`/skarbo\" --autostart"
                                             << "/opt/$HOME`x`/skarbo";
    }

    void execLineQuotesAndEscapes()
    {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        QFETCH(QString, tryExec);
        QCOMPARE(AutoStartEntry::execLine(executable), exec);
        QCOMPARE(AutoStartEntry::tryExecValue(executable), tryExec);
        // Both in the entry, TryExec naming the program that Exec starts.
        QVERIFY(AutoStartEntry::desktopEntry(executable)
                    .endsWith(QStringLiteral("\nExec=%1\nTryExec=%2\n").arg(exec, tryExec).toUtf8()));
    }

    void switchingWritesAndRemovesTheEntry()
    {
        AutoStartEntry *entry = AutoStartEntry::instance();
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/autostart/Skarbo.desktop");
        QCOMPARE(entry->location(), path);
        QVERIFY(!entry->isEnabled());
        // Switching off what is not there is no failure.
        QVERIFY(entry->setEnabled(false, QString()));

        const QString executable = QStringLiteral("/opt/My Apps/skarbo");
        QVERIFY(entry->setEnabled(true, executable));
        QVERIFY(entry->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=Skarbo\n"
                                            "Exec=\"/opt/My Apps/skarbo\" --autostart\n"
                                            "TryExec=/opt/My Apps/skarbo\n"));
        file.close();
        // Written in one piece: nothing else is left in the folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Skarbo.desktop")});

        QVERIFY(entry->setEnabled(false, executable));
        QVERIFY(!entry->isEnabled());
        QVERIFY(!QFile::exists(path));
    }

    // An entry that an earlier version wrote has no TryExec: it gets one after its Exec line,
    // and the user's own lines stay. Entries for another program, or with a TryExec of their
    // own, are not touched; nor is a missing entry made.
    void entryOfAnEarlierVersionGetsTryExec_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Skarbo\n";
        const QByteArray exec = "Exec=\"/opt/My Apps/skarbo\" --autostart\n";
        const QByteArray tryExec = "TryExec=/opt/My Apps/skarbo\n";
        QTest::newRow("as written before") << head + exec << head + exec + tryExec;
        QTest::newRow("edited by the user") << head + exec + "X-GNOME-Autostart-Delay=20\n# mine\n"
                                            << head + exec + tryExec + "X-GNOME-Autostart-Delay=20\n# mine\n";
        QTest::newRow("another program") << head + "Exec=\"/usr/bin/skarbo\" --autostart\n"
                                         << head + "Exec=\"/usr/bin/skarbo\" --autostart\n";
        QTest::newRow("has TryExec") << head + "TryExec=/usr/local/bin/skarbo\n" + exec
                                     << head + "TryExec=/usr/local/bin/skarbo\n" + exec;
        QTest::newRow("Exec in another group") << QByteArray("[Desktop Action x]\n") + exec
                                               << QByteArray("[Desktop Action x]\n") + exec;
        QTest::newRow("no entry") << QByteArray() << QByteArray();
    }

    void entryOfAnEarlierVersionGetsTryExec()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        AutoStartEntry *entry = AutoStartEntry::instance();
        const QString path = entry->location();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        QVERIFY(entry->addMissingTryExec(QStringLiteral("/opt/My Apps/skarbo")));
        if (after.isEmpty()) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        QFile::remove(path);
    }

    // A FIFO at the entry's place, or a link to one, is left alone at once: reading it would
    // wait for a writer for ever, and the program's quit with it.
    void entryThatIsNoRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("FIFO") << false;
        QTest::newRow("link to a FIFO") << true;
    }

    void entryThatIsNoRegularFileIsLeftAlone()
    {
        QFETCH(bool, throughLink);
        AutoStartEntry *entry = AutoStartEntry::instance();
        const QString path = entry->location();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        const QString fifo = throughLink ? QFileInfo(path).absolutePath() + QStringLiteral("/elsewhere.fifo") : path;
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (throughLink)
            QVERIFY(QFile::link(fifo, path));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoStart\\] .*left as it is:"));
        std::future<bool> done = std::async(std::launch::async, [entry] {
            return entry->addMissingTryExec(QStringLiteral("/opt/My Apps/skarbo"));
        });
        const auto isDone = [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        const bool finished = QTest::qWaitFor(isDone, 10000);
        if (!finished) {
            // A reader stuck in open() goes on once a writer has come and gone.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        const bool rewriteOk = done.get();
        QVERIFY2(finished, "the entry's reader waited on the FIFO");
        QVERIFY(rewriteOk);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QFile::remove(path);
        QFile::remove(fifo);
    }
};

SKARBO_TEST_MAIN(TestAutoStartEntry)
#include "tst_autostartentry.moc"
