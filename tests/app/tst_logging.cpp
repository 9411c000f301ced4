/*
 * Tests the log file from its creation to the clean-up of old ones by sending messages through the
 * handlers and reading the file back. Order matters: setupLogging() opens the file, messageHandler
 * is installed after it, and closeLogging() writes the trailer before the text is examined. The
 * message handler belongs to the whole process, so a test that installs one puts the default back
 * when done.
 */
#include "app/Logging.h"
#include "config/JsonConfigManager.h"

#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

class TestLogging : public QObject
{
    Q_OBJECT

    static QString readAll(const QString &path)
    {
        // An unopened file gives an empty string. split() still returns one element for it, so the
        // first comparison fails instead of at(0) going out of range.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void fileHeaderLinesAndTrailer()
    {
        QVERIFY(setupLogging());
        const QString path = currentLogFilePath();
        QVERIFY(QRegularExpression("/logs/Skarbo_\\d{8}_\\d{6}\\.log$").match(path).hasMatch());
        qInstallMessageHandler(messageHandler);

        qDebug() << "[Test] debug line";
        qInfo() << "[Test] info line";
        qWarning() << "[Test] warning line";
        qCritical() << "[Test] two\nlines";
        // Concurrent writers never mix their lines.
        QThread *worker = QThread::create([] {
            for (int i = 0; i < 200; ++i)
                qWarning("[Worker] line %d of the worker thread", i);
        });
        worker->start();
        for (int i = 0; i < 200; ++i)
            qWarning("[Gui] line %d of the gui thread", i);
        // The worker has to finish before closeLogging(), or its last lines would miss the file,
        // and before the delete, since destroying a running QThread aborts the program.
        worker->wait();
        delete worker;

        closeLogging();
        qWarning() << "[Test] after close";
        qInstallMessageHandler(nullptr);

        const QString text = readAll(path);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.at(0), QString(40, '='));
        QCOMPARE(lines.at(1), QString("Skarbo Log File"));
        QVERIFY(lines.at(2).startsWith("Started: "));
        QVERIFY(lines.at(3).startsWith("Install Path: "));
        QVERIFY(lines.at(4).endsWith("/config.json"));
        QCOMPARE(lines.at(5), "Log File: " + path);
        QVERIFY(!text.contains("debug line"));
        // Level names are padded to five characters, so INFO and WARN carry a space to line up
        // with ERROR. MultilineOption lets ^ and $ match at each line.
        QVERIFY(QRegularExpression("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[INFO \\] \\[Test\\] info line$",
                                   QRegularExpression::MultilineOption)
                    .match(text)
                    .hasMatch());
        QVERIFY(text.contains("] [WARN ] [Test] warning line\n"));
        QVERIFY(text.contains("] [ERROR] [Test] two\nlines\n"));
        QVERIFY(!text.contains("after close"));
        const QRegularExpression whole("^\\[[^\\]]+\\] \\[WARN \\] \\[(Worker|Gui)\\] line \\d+ of the (worker|gui) thread$");
        int threadLines = 0;
        for (const QString &line : lines) {
            if (line.contains("] line ")) {
                QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
                ++threadLines;
            }
        }
        QCOMPARE(threadLines, 400);
        // The text ends with a newline, so split() leaves an empty last element. Counting back
        // from it, size() - 3 is the "Ended: " line, and mid(7) cuts that label off to leave the
        // time.
        QVERIFY(text.endsWith(QString(40, '=') + "\nSkarbo Shutting Down\nEnded: " + lines.at(lines.size() - 3).mid(7)
                              + "\n" + QString(40, '=') + "\n"));
        closeLogging(); // closing twice is harmless
    }

    void earlyMessagesFollowTheHeader()
    {
        // No log is open yet: the warning has to be held until setupLogging() has written the
        // header, while the debug message is dropped.
        qInstallMessageHandler(earlyMessageHandler);
        qWarning() << "[JsonConfigManager] early warning";
        qDebug() << "[Test] early debug";
        QVERIFY(setupLogging());
        qInstallMessageHandler(messageHandler);
        qWarning() << "[Test] later warning";
        const QString path = currentLogFilePath();
        closeLogging();
        qInstallMessageHandler(nullptr);

        const QString text = readAll(path);
        const int header = text.indexOf("Log File: ");
        const int early = text.indexOf("] [WARN ] [JsonConfigManager] early warning\n");
        QVERIFY(header >= 0 && early > header);
        QVERIFY(text.indexOf("[Test] later warning") > early);
        QVERIFY(!text.contains("early debug"));
        // 0x0077 covers the group and other bits, so only the owner may have access to the log.
        QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());
    }

    void cleanupRemovesOnlyOldUnderscoreFiles()
    {
        const QString folder = QDir::tempPath() + "/logs-cleanup";
        QDir().mkpath(folder);
        const QDateTime now = QDateTime::currentDateTime();
        struct Case {
            const char *name;
            qint64 ageSeconds;
            bool kept;
        };
        // Pins the age limit between 518400 seconds (six days, kept) and 604860 (seven days and a
        // minute, removed). The last two files are far older and stay because of their names.
        const Case cases[] = {
            {"Skarbo_old.log", 7 * 86400 + 60, false},
            {"Skarbo_recent.log", 6 * 86400, true},
            {"Skarbo-20200101_000000.log", 30 * 86400, true}, // other separator: never cleaned
            {"Other_old.log", 30 * 86400, true},
        };
        for (const Case &c : cases) {
            QFile f(folder + "/" + c.name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            // setFileTime() needs an open file, and the write has to be flushed by then, or
            // closing would set the time to the present again.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(now.addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
        }
        cleanupOldLogs(folder);
        for (const Case &c : cases)
            QVERIFY2(QFile::exists(folder + "/" + c.name) == c.kept, c.name);
    }

    void separatorNamesTheFile()
    {
        // The value is not put back, and fileHeaderLinesAndTrailer() expects an underscore, so
        // this test has to run after it.
        JsonConfigManager::instance()->setValue("image/dateTimeSeparator", "-");
        QVERIFY(setupLogging());
        QVERIFY(QRegularExpression("/logs/Skarbo-\\d{8}_\\d{6}\\.log$").match(currentLogFilePath()).hasMatch());
        closeLogging();
    }
};

SKARBO_TEST_MAIN(TestLogging)
#include "tst_logging.moc"
