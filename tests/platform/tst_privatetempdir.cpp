// The user's private folder for temporary media, and the earlier ones that runs of the program
// may have left recordings in.
#include "platform/ChildProcessLifetime.h"
#include "platform/PrivateTempDir.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 54321;

// Makes `path` what the row asks for: a folder of this user's (mode `mode`), another user's
// folder, a file, or a link to a folder of this user's.
bool make(const QString &path, const QString &kind, mode_t mode = 0700)
{
    const QByteArray p = QFile::encodeName(path);
    if (kind == QLatin1String("file")) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    }
    if (kind == QLatin1String("link")) {
        const QString target = path + QStringLiteral("-target");
        return QDir().mkpath(target) && ::chmod(QFile::encodeName(target).constData(), 0700) == 0
               && QFile::link(target, path);
    }
    if (::mkdir(p.constData(), mode) != 0 || ::chmod(p.constData(), mode) != 0)
        return false;
    return kind != QLatin1String("other") || ::chown(p.constData(), kOtherUser, kOtherUser) == 0;
}

QString namedFolder()
{
    return QDir::tempPath() + QStringLiteral("/skarbo-") + QString::number(::getuid());
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tmp-")
           + QSysInfo::machineHostName();
}

} // namespace

class TestPrivateTempDir : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A temporary folder of its own for each case: the folder is chosen once per folder.
        QVERIFY(m_tmp.emplace().isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }

    // Whatever holds the name in the shared temporary folder (another user made it first), the
    // folder is one that nobody else can make, the same at every start.
    void takenNameGivesTheSameFolderAtEveryStart_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("another user's folder") << QStringLiteral("other");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a link") << QStringLiteral("link");
    }
    void takenNameGivesTheSameFolderAtEveryStart()
    {
        QFETCH(QString, taken);
        if (taken == QLatin1String("other") && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(make(namedFolder(), taken));
        const QString folder = PrivateTempDir::path();
        QCOMPARE(folder, cacheFolder());
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        // A later start (here: the folder looked for again) finds the same one.
        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(PrivateTempDir::path(), folder);
        QCOMPARE(PrivateTempDir::ownFolders().value(0), folder);
    }

    // When neither folder can be had, no path is built on nothing (a file in "/" as root), and
    // the user is told which folders cannot be used and why.
    void noFolderGivesNoPathAndSaysWhy_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("cacheTaken");
        QTest::addColumn<QString>("namedWhy");
        QTest::addColumn<QString>("cacheWhy");
        QTest::newRow("another user's folder, a file") << "other" << "file" << "这个文件夹属于另一个用户" << "这个名称已被一个文件占用";
        QTest::newRow("a file, a link") << "file" << "link" << "这个名称已被一个文件占用" << "这个名称已被一个链接占用";
    }
    void noFolderGivesNoPathAndSaysWhy()
    {
        QFETCH(QString, taken);
        QFETCH(QString, cacheTaken);
        QFETCH(QString, namedWhy);
        QFETCH(QString, cacheWhy);
        if (taken == QLatin1String("other") && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(make(namedFolder(), taken));
        QVERIFY(QDir().mkpath(QFileInfo(cacheFolder()).path()));
        if (cacheTaken == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("/nonexistent-target"), cacheFolder()));
        else
            QVERIFY(make(cacheFolder(), cacheTaken));
        QCOMPARE(PrivateTempDir::path(), QString());
        QCOMPARE(PrivateTempDir::filePath(QStringLiteral("Skarbo_temp_1.mp4")), QString());
        const QString why = PrivateTempDir::unavailableReason();
        QVERIFY2(why.contains(namedFolder() + QStringLiteral(": ") + namedWhy), qPrintable(why));
        QVERIFY2(why.contains(cacheFolder() + QStringLiteral(": ") + cacheWhy), qPrintable(why));
        QVERIFY(!PrivateTempDir::ownFolders().contains(QString()));
        // Once the name is free again, the folder is had.
        QVERIFY(QFile::remove(cacheFolder()));
        QCOMPARE(PrivateTempDir::path(), cacheFolder());
        QCOMPARE(PrivateTempDir::unavailableReason(), QString());
    }

    // TMPDIR naming a folder that does not exist: the system's shared folder serves, never a
    // folder at the root ("/skarbo-<uid>", which Qt's empty temporary path would give).
    void missingTemporaryFolderFallsBackToTmp()
    {
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path() + QStringLiteral("/gone")));
        QCOMPARE(PrivateTempDir::sharedTempFolder(), QStringLiteral("/tmp"));
        const QString folder = PrivateTempDir::path();
        QVERIFY2(folder.startsWith(QStringLiteral("/tmp/")) || folder == cacheFolder(), qPrintable(folder));
    }

    // The folders that earlier runs may have used are the user's private ones only.
    void earlierFoldersAreTheUsersOwn()
    {
        const QString tmp = QDir::tempPath();
        QVERIFY(QDir().mkpath(cacheFolder()) && ::chmod(QFile::encodeName(cacheFolder()).constData(), 0700) == 0);
        QVERIFY(make(tmp + QStringLiteral("/skarbo-Ab12Cd"), QStringLiteral("own")));
        QVERIFY(make(tmp + QStringLiteral("/skarbo-Open12"), QStringLiteral("own"), 0755));
        QVERIFY(make(tmp + QStringLiteral("/skarbo-Link12"), QStringLiteral("link")));
        QVERIFY(make(tmp + QStringLiteral("/skarbo-File12"), QStringLiteral("file")));
        QVERIFY(make(tmp + QStringLiteral("/skarbo-notmine"), QStringLiteral("own")));
        if (::geteuid() == 0)
            QVERIFY(make(tmp + QStringLiteral("/skarbo-Other1"), QStringLiteral("other")));
        const QStringList folders = PrivateTempDir::ownFolders();
        QCOMPARE(folders, QStringList({namedFolder(), cacheFolder(), tmp + QStringLiteral("/skarbo-Ab12Cd")}));
        // Looking changes none of them.
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(tmp + QStringLiteral("/skarbo-Open12")).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0755));
    }

    // A child prepared to end with its parent ends when the thread that started it ends (as it
    // does when the program is killed), though nothing stops it.
    void childEndsWithItsParent()
    {
        qint64 pid = 0;
        std::thread parent([&pid] {
            auto *child = new QProcess; // never destroyed: its destructor would end it itself
            ChildProcessLifetime::endWithParent(*child);
            child->start(QStringLiteral("sleep"), {QStringLiteral("600")});
            if (child->waitForStarted(5000))
                pid = child->processId();
        });
        parent.join();
        QVERIFY(pid > 0);
        // Gone, or a zombie nobody has collected yet.
        auto ended = [pid] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
        };
        QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
    }

private:
    std::optional<QTemporaryDir> m_tmp;
};

SKARBO_TEST_MAIN(TestPrivateTempDir)
#include "tst_privatetempdir.moc"
