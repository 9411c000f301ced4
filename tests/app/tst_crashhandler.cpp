/*
 * Tests the crash handler from two sides: its formatting functions are called with fixed times,
 * and a real process is made to crash. For the second, the program starts itself again with
 * --crash-child; main() hands that process to runCrashChild(), which dies by a bad write or by
 * abort(). The parent then compares what the dead child left on disk and on standard error with
 * the values of its data row.
 */
#include "app/CrashHandler.h"
#include "app/Logging.h"

#include "support/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

// The child modes run in a process of their own and never return.
static int runCrashChild(const char *mode, int argc, char *argv[])
{
    installCrashHandler();
    // Soft and hard limit are both zero, so the deliberate crash leaves no core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    QCoreApplication app(argc, argv);
    // Must equal the names set in main(): AppLocalDataLocation contains both, and the parent looks
    // for the child's log there.
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    if (std::strcmp(mode, "fault") == 0) {
        setupLogging();
        // The volatile address and target keep the compiler from dropping the write. Address 0x10
        // lies in the unmapped first page, so the write raises SIGSEGV and the report has to name
        // 10.
        volatile std::uintptr_t where = 0x10;
        *reinterpret_cast<volatile int *>(where) = 1;
    } else {
        std::abort(); // before any log is open
    }
    // Reached only if the write did not fault; this normal exit then fails the parent's CrashExit
    // check.
    return 0;
}

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void fileNameAndLogLine_data()
    {
        QTest::addColumn<qint64>("epoch");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("spring morning") << qint64(1709370303) << 0 << "Skarbo_crash_20240302_090503.dmp"
                                        << "2024-03-02 09:05:03.042";
        // 951868799 is 2000-02-29 23:59:59 UTC. One hour east it is 00:59:59 on 1 March, so the
        // offset has to carry the date over the leap day.
        QTest::newRow("past a leap day east of UTC") << qint64(951868799) << 3600
                                                     << "Skarbo_crash_20000301_005959.dmp" << "2000-03-01 00:59:59.042";
        QTest::newRow("year's end west of UTC") << qint64(946681200) << -5 * 3600
                                                << "Skarbo_crash_19991231_180000.dmp" << "1999-12-31 18:00:00.042";
    }
    void fileNameAndLogLine()
    {
        QFETCH(qint64, epoch);
        QFETCH(int, offset);
        QFETCH(QString, fileName);
        QFETCH(QString, stamp);
        const CrashTime t = crashTimeFromEpoch(epoch, 42, offset);
        char buffer[512];
        formatCrashFilePath(buffer, sizeof buffer, "/d", t);
        QCOMPARE(QString::fromLatin1(buffer), "/d/" + fileName);
        formatCrashLogLine(buffer, sizeof buffer, t, 11, 0xdeadbeef0ULL, "/d/x.dmp");
        QCOMPARE(QString::fromLatin1(buffer),
                 "[" + stamp + "] [FATAL] Unhandled exception 0x0000000b at deadbeef0. Dump: /d/x.dmp\n");
        // A path longer than the buffer is cut, never overrun.
        char small[16];
        // Fifteen characters fit beside the terminator, and the result counts what was written,
        // not the full length of the path.
        QCOMPARE(formatCrashFilePath(small, sizeof small, "/a/long/folder/name", t), sizeof small - 1);
        QCOMPARE(std::strlen(small), sizeof small - 1);
    }

    void crashingChildLeavesReport_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("logLine");
        QTest::newRow("fault with the log open") << "fault" << int(SIGSEGV) << "10" << true;
        QTest::newRow("abort before the log") << "abort" << int(SIGABRT) << "0" << false;
    }
    void crashingChildLeavesReport()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, address);
        QFETCH(bool, logLine);
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        // Both folders are emptied first, as a report or log of the previous row would spoil the
        // count of one and the search for the FATAL line.
        QDir(dataHome + "/Skarbo").removeRecursively();
        const QString logFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/logs";
        QDir(logFolder).removeRecursively();

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--crash-child", mode});
        QVERIFY(child.waitForFinished(30000));
        // CrashExit means that a signal ended the child, so the handler must not turn the crash
        // into an ordinary exit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QDir crashes(dataHome + "/Skarbo/crashes");
        const QStringList reports = crashes.entryList({"Skarbo_crash_*.dmp"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY(QRegularExpression("^Skarbo_crash_\\d{8}_\\d{6}\\.dmp$").match(reports.first()).hasMatch());
        const QString reportPath = crashes.absoluteFilePath(reports.first());
        QFile report(reportPath);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        QVERIFY2(text.contains(QString("Signal: %1 (").arg(signal)), qPrintable(text.left(400)));
        // The newline closes the number; without it 0x10 would also match 0x1000.
        QVERIFY(text.contains("Fault address: 0x" + address + "\n"));
        QVERIFY(text.contains("test_crashhandler")); // a frame of the crashing program
        QVERIFY(text.contains("Memory map:"));

        // Signal 11 gives 0000000b. Standard error shows these digits in upper case, the log in
        // lower case.
        const QString code = QString("%1").arg(signal, 8, 16, QChar('0'));
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(err.contains("[CRASH] Unhandled exception 0x" + code.toUpper() + " at address 0x" + address
                              + ". Dump saved to: " + reportPath),
                 qPrintable(err));

        QString log;
        for (const QFileInfo &info : QDir(logFolder).entryInfoList({"Skarbo*.log"}, QDir::Files)) {
            QFile f(info.absoluteFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            log += QString::fromUtf8(f.readAll());
        }
        const QRegularExpression fatal("\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[FATAL\\] Unhandled exception 0x"
                                       + code + " at " + address + "\\. Dump: " + QRegularExpression::escape(reportPath) + "\n");
        // The abort row expects no match: its child never opened a log, so the loop above found
        // nothing to read.
        QCOMPARE(fatal.match(log).hasMatch(), logLine);
    }
};

int main(int argc, char *argv[])
{
    // Decided before the profile is made, so the child keeps the folders inherited from the
    // parent, where its report is looked for. The count above 2 guarantees argv[2].
    if (argc > 2 && std::strcmp(argv[1], "--crash-child") == 0)
        return runCrashChild(argv[2], argc, argv);
    skarbo::test::IsolatedProfile profile;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    TestCrashHandler tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_crashhandler.moc"
