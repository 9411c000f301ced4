// Saving a file in place: complete or not at all, and a failed save leaves the old file alone.
#include "platform/AtomicFile.h"
#include "support/FailingWrites.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using skarbo::test::FailingWrites;

// Saves real files in a temporary directory through AtomicFile and checks what is left on disk:
// content, permissions, the kind of failure with its errno, and the folder's listing. A test takes
// a new folder, plants a file by put() or a first save, saves over it, and compares using read().
// The data-driven pair at the end repeats this while FailingWrites makes the writing fail partway.
// Tests share just the directory and the folder counter, so none depends on files of another.
class TestAtomicFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;

    // The counter goes up before use, giving f1, f2 and so on. A data-driven test calls this again
    // for each row, so leftovers of one row can't show up in the listing of the next.
    QString freshFolder()
    {
        const QString folder = m_dir.path() + QStringLiteral("/f%1").arg(++m_counter);
        QDir().mkpath(folder);
        return folder;
    }
    // The marker text keeps a missing or unreadable file distinct from an empty one in the
    // comparisons.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // A failed check here returns from put() only: the test is marked as failed, but its caller
    // runs on.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // A fixed seed gives the same pixels on every run. Noise compresses poorly, so the PNG grows
    // with the side: a side of 400 stays far above 16 kB, a side of 16 has only 768 bytes of
    // colour.
    static QImage noisyImage(int side)
    {
        QImage image(side, side, QImage::Format_RGB32);
        quint32 x = 12345;
        for (int y = 0; y < side; ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int i = 0; i < side; ++i)
                line[i] = (x = x * 1664525u + 1013904223u);
        }
        return image;
    }

private slots:
    void replacesContentAndPermissions()
    {
        const QString folder = freshFolder();
        const QString path = folder + "/a.json";
        const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto shared = privateFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Leaves out the 0x0700 digit, the rights of the current user, which Qt reports besides
        // those of the owner.
        const auto ownerGroupOther = QFileDevice::Permissions(0x7077);

        QVERIFY(AtomicFile::write(path, "first", privateFile));
        QCOMPARE(read(path), QByteArray("first"));
        QCOMPARE(QFile::permissions(path) & ownerGroupOther, privateFile);

        // Without permissions the file keeps its own; with them it gets those.
        QVERIFY(QFile::setPermissions(path, shared));
        QVERIFY(AtomicFile::write(path, "second, longer"));
        QCOMPARE(read(path), QByteArray("second, longer"));
        QCOMPARE(QFile::permissions(path) & ownerGroupOther, shared);
        // Shorter than the content before it, so a tail of the old text would show.
        QVERIFY(AtomicFile::write(path, "3", privateFile));
        QCOMPARE(read(path), QByteArray("3"));
        QCOMPARE(QFile::permissions(path) & ownerGroupOther, privateFile);
        // Hidden files are listed too, so a temporary file left under a dot name would fail this.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.json"});
    }

    void failuresBeforeWritingSayWhich()
    {
        const QString folder = freshFolder();
        const AtomicFile::Result open = AtomicFile::write(folder + "/missing/a.json", "x");
        QCOMPARE(open.failure, AtomicFile::Result::Open);
        QVERIFY(!open.error.isEmpty());
        QCOMPARE(open.systemError, ENOENT);

        const QString path = folder + "/a.png";
        put(path, "old picture");
        QCOMPARE(AtomicFile::writeImage(path, noisyImage(8), "no-such-format").failure, AtomicFile::Result::Encode);
        QCOMPARE(AtomicFile::writeImage(path, QImage(), "PNG").failure, AtomicFile::Result::Encode);
        QCOMPARE(read(path), QByteArray("old picture"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.png"});
    }

    // A save that may not replace leaves whatever is at the name, a broken link included, and
    // writes a new file with the mode the umask gives.
    void keepingNeverReplaces()
    {
        const QString folder = freshFolder();
        const QString taken = folder + "/Meeting 1.mp4";
        put(taken, "earlier video");
        const AtomicFile::Result onFile = AtomicFile::write(taken, "new", {}, AtomicFile::Existing::Keep);
        QCOMPARE(onFile.failure, AtomicFile::Result::Taken);
        QCOMPARE(read(taken), QByteArray("earlier video"));

        const QString link = folder + "/link.png";
        QVERIFY(QFile::link(folder + "/nowhere", link));
        QCOMPARE(AtomicFile::writeImage(link, noisyImage(4), "PNG", -1, {}, AtomicFile::Existing::Keep).failure,
                 AtomicFile::Result::Taken);
        // exists() follows links and is false for a broken one, so the link itself is checked by
        // isSymLink(). The missing target shows that nothing was written through it.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo::exists(folder + "/nowhere"));

        // The umask belongs to the whole process, so it is put back before the first check that
        // could return early. Here 0666 without 027 gives 0640: read and write for the owner, read
        // for the group.
        const mode_t previous = ::umask(027);
        const QString fresh = folder + "/fresh.txt";
        const AtomicFile::Result written = AtomicFile::write(fresh, "fresh", {}, AtomicFile::Existing::Keep);
        ::umask(previous);
        QVERIFY(written);
        QCOMPARE(read(fresh), QByteArray("fresh"));
        QCOMPARE(QFile::permissions(fresh) & QFileDevice::Permissions(0x7777),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser
                     | QFileDevice::WriteUser);
        // QDir lists a broken link only with the System filter. Its default sorting ignores case,
        // which puts "link.png" before "Meeting 1.mp4".
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"fresh.txt", "link.png", "Meeting 1.mp4"}));

        // The rename itself refuses a name taken after any check.
        put(folder + "/source", "moved");
        // Returns an errno value, 0 meaning success. The refused source must stay in place, as the
        // next rename moves it.
        QCOMPARE(AtomicFile::renameWithoutReplacing(folder + "/source", taken), EEXIST);
        QCOMPARE(read(taken), QByteArray("earlier video"));
        QCOMPARE(AtomicFile::renameWithoutReplacing(folder + "/source", folder + "/moved"), 0);
        QCOMPARE(read(folder + "/moved"), QByteArray("moved"));
        QVERIFY(!QFileInfo::exists(folder + "/source"));
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        // Bytes for a plain file, side length in pixels for a picture.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("image");
        // Below 16 kB a buffered write only fails in the last flush; above it, on the way.
        for (const auto &[kind, name] : FailingWrites::kinds()) {
            QTest::addRow("%s, small file", name) << int(kind) << 300 << false;
            QTest::addRow("%s, large file", name) << int(kind) << 200 * 1024 << false;
            QTest::addRow("%s, small picture", name) << int(kind) << 16 << true;
            QTest::addRow("%s, large picture", name) << int(kind) << 400 << true;
        }
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        QFETCH(bool, image);
        SKARBO_FAILING_WRITES(disk, kind, freshFolder() + "/disk");
        const QString path = disk.folder() + "/target";
        const QByteArray old = "the user's good content";
        // The old content has to be on the disk before start(), while writing still works.
        put(path, old);

        disk.start();
        const AtomicFile::Result result = image ? AtomicFile::writeImage(path, noisyImage(size), "PNG")
                                                : AtomicFile::write(path, QByteArray(size, 'n'));
        disk.stop();

        QCOMPARE(result.failure, AtomicFile::Result::Write);
        QVERIFY(!result.error.isEmpty());
        // A full tmpfs gives ENOSPC; the other kinds must end in EFBIG, the error for a file
        // beyond the allowed size.
        QCOMPARE(result.systemError, kind == FailingWrites::FullTmpfs ? ENOSPC : EFBIG);
        QCOMPARE(read(path), old);
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
    }
};

SKARBO_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
