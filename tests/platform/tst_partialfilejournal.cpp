// Hidden partial files that a run writes beside the user's files, and what the next start
// removes of them after that run was killed.
#include "platform/PartialFileJournal.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <csignal>
#include <unistd.h>

namespace {

// The run that writes: lists each argument as a partial file of its own ("-" before a path
// takes it off again, as a finished write does), says so, and waits to be killed.
int writePartialFiles(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1Char('-'))) {
            PartialFileJournal::remove(arg.mid(1));
        } else {
            PartialFileJournal::add(arg);
        }
    }
    std::puts("listed");
    std::fflush(stdout);
    ::pause();
    return 0;
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("partial") == 7);
}

} // namespace

class TestPartialFileJournal : public QObject
{
    Q_OBJECT

private slots:
    // Only what a run that ended left listed goes: not the files of a run that still writes
    // (nor this run's own), not a file its run took off the list, and never a link or a file
    // under another name, whatever the journal says.
    void filesOfAKilledRunGoAtTheNextStart()
    {
        QTemporaryDir folder;
        const QString staged = folder.filePath(QStringLiteral(".skarbo-part-1a2b3c-clip.mp4"));
        const QString copy = folder.filePath(QStringLiteral(".skarbo-save-AbC123"));
        const QString finished = folder.filePath(QStringLiteral(".skarbo-part-4d5e6f-done.mp4"));
        const QString userFile = folder.filePath(QStringLiteral("clip.mp4"));
        const QString link = folder.filePath(QStringLiteral(".skarbo-part-7a8b9c-link.mp4"));
        const QString own = folder.filePath(QStringLiteral(".skarbo-part-0f0f0f-own.mp4"));
        for (const QString &path : {staged, copy, finished, userFile, own})
            touch(path);
        QVERIFY(QFile::link(userFile, link));
        const PartialFileJournal::Entry ownEntry(own);

        QProcess writer;
        writer.setProgram(QCoreApplication::applicationFilePath());
        writer.setArguments({staged, copy, finished, QLatin1Char('-') + finished, userFile, link});
        writer.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SKARBO_TEST_PARTIAL_WRITER"), QStringLiteral("1"));
            return env;
        }());
        writer.start();
        QVERIFY(writer.waitForStarted(5000));
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("listed"));

        // The writer still lives.
        QCOMPARE(PartialFileJournal::sweep(), 0);
        for (const QString &path : {staged, copy, finished, userFile, own})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(PartialFileJournal::sweep(), 2);
        QVERIFY(!QFileInfo::exists(staged) && !QFileInfo::exists(copy));
        for (const QString &path : {finished, userFile, own})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(QFileInfo(link).isSymLink());
        // The ended run's journal went with its files; this run's own stays.
        QCOMPARE(QDir(PartialFileJournal::folder()).entryList({QStringLiteral("*.journal")}, QDir::Files).size(), 1);
        QCOMPARE(PartialFileJournal::sweep(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("SKARBO_TEST_PARTIAL_WRITER"))
        return writePartialFiles(argc, argv);
    skarbo::test::IsolatedProfile profile;
    SKARBO_TEST_RUN(TestPartialFileJournal)
}

#include "tst_partialfilejournal.moc"
