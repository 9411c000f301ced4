#include "support/TestMain.h"

#include "platform/MediaToolLocator.h"
#include "platform/PrivateTempDir.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

void makeProgram(const QString &path, bool executable = true)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        perms |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(perms));
}

} // namespace

class MediaToolLocatorTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupOrder()
    {
        QTemporaryDir appDir, pathA, pathB;
        makeProgram(pathA.filePath(QStringLiteral("ffmpeg")));
        makeProgram(pathB.filePath(QStringLiteral("ffmpeg")));
        const QStringList path{pathA.path(), pathB.path()};

        // Only on the search path: the first folder of the path wins.
        auto found = MediaToolLocator::locate(QStringLiteral("ffmpeg"), appDir.path(), path);
        QCOMPARE(found.origin, MediaToolLocator::Origin::System);
        QCOMPARE(found.program, pathA.filePath(QStringLiteral("ffmpeg")));

        // A file that cannot run beside the executable does not count.
        makeProgram(appDir.filePath(QStringLiteral("ffmpeg")), false);
        found = MediaToolLocator::locate(QStringLiteral("ffmpeg"), appDir.path(), path);
        QCOMPARE(found.origin, MediaToolLocator::Origin::System);

        // A runnable copy beside the executable wins over the search path.
        makeProgram(appDir.filePath(QStringLiteral("ffmpeg")));
        found = MediaToolLocator::locate(QStringLiteral("ffmpeg"), appDir.path(), path);
        QCOMPARE(found.origin, MediaToolLocator::Origin::Local);
        QCOMPARE(found.program, appDir.filePath(QStringLiteral("ffmpeg")));

        // Nowhere: the bare name comes back.
        found = MediaToolLocator::locate(QStringLiteral("ffprobe"), appDir.path(), path);
        QCOMPARE(found.origin, MediaToolLocator::Origin::NotFound);
        QCOMPARE(found.program, QStringLiteral("ffprobe"));
    }

    void privateTempFolder()
    {
        const QString expected = QDir::tempPath() + QStringLiteral("/skarbo-") + QString::number(::getuid());
        // Something else planted under our name (a link to a shared folder) is not used.
        QVERIFY(QFile::link(QDir::tempPath(), expected));
        const QString dir = PrivateTempDir::path();
        QVERIFY(!dir.isEmpty());
        QVERIFY(dir != expected);
        QVERIFY(QFileInfo(dir).isDir());
        QVERIFY(!QFileInfo(dir).isSymLink());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(PrivateTempDir::filePath(QStringLiteral("a.wav")), dir + QStringLiteral("/a.wav"));

        // Without the planted link the named folder is made with mode 0700, and a widened
        // mode is narrowed again.
        QVERIFY(QFile::remove(expected));
        QVERIFY(QDir().mkdir(expected));
        QVERIFY(QFile::setPermissions(expected, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
        QDir(dir).removeRecursively(); // the cached fallback has vanished: looked up afresh
        QCOMPARE(PrivateTempDir::path(), expected);
        QCOMPARE(::stat(QFile::encodeName(expected).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
    }
};

SKARBO_TEST_MAIN(MediaToolLocatorTest)
#include "tst_mediatoollocator.moc"
