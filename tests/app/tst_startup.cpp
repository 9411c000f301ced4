/*
 * Exercises the steps of program start against real files, locks and sockets: scanning the
 * arguments, reading an image file, giving way to an instance already running, and copying an
 * older history folder. It also holds the desktop menu entry to the image types the viewer
 * accepts. Files live under the temporary directory, and the data functions create the ones their
 * rows name, because the scan looks at what is on disk and not just at the spelling of an
 * argument. The history test goes through the shared configuration object, so the order of its
 * steps matters.
 */
#include "app/Startup.h"
#include "config/JsonConfigManager.h"
#include "platform/RegularFile.h"

#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestStartup : public QObject
{
    Q_OBJECT

    static void touch(const QString &path, const QByteArray &content = "x")
    {
        // QFile creates a file but no folders, so the parents come first. An existing file is
        // truncated.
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
        // A folder with an image suffix shows that the name alone does not make an argument an
        // image.
        QDir().mkpath(dir + "/folder.png");
        const QByteArray d = QFile::encodeName(dir);
        ::mkfifo(d + "/pipe.png", 0600);
        // A name in a legacy 8-bit encoding: not valid UTF-8.
        const QByteArray latin1 = d + "/caf\xe9.png";
        // Created from raw bytes, since a lone 0xe9 would not survive conversion to QString and
        // back where file names are UTF-8.
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);

        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<bool>("autostart");
        QTest::addColumn<QByteArray>("image");
        // The upper-case suffix also shows that image suffixes match in any case, unlike the
        // flags.
        QTest::newRow("autostart then image") << QByteArrayList{"--autostart", d + "/a.PNG"} << true << d + "/a.PNG";
        // The first image ends the scan, so the flag behind it is not seen and autostart stays
        // false.
        QTest::newRow("image stops the scan") << QByteArrayList{d + "/a.PNG", "--autostart"} << false << d + "/a.PNG";
        QTest::newRow("folder named .png, text file")
            << QByteArrayList{d + "/folder.png", d + "/notes.txt"} << false << QByteArray();
        QTest::newRow("flag is case-sensitive") << QByteArrayList{"--AUTOSTART"} << false << QByteArray();
        // A path that does not exist is passed over without ending the scan, so the flag after it
        // still counts.
        QTest::newRow("missing file") << QByteArrayList{d + "/nothing.png", "--autostart"} << true << QByteArray();
        // The viewer refuses it, rather than the tray starting.
        QTest::newRow("FIFO goes to the viewer") << QByteArrayList{d + "/pipe.png"} << false << d + "/pipe.png";
        QTest::newRow("name that is not UTF-8") << QByteArrayList{latin1} << false << latin1;
    }
    void argumentScan()
    {
        QFETCH(QByteArrayList, args);
        QFETCH(bool, autostart);
        QFETCH(QByteArray, image);
        const StartOptions options = scanArguments(QByteArrayList{"skarbo"} + args);
        QCOMPARE(options.autostart, autostart);
        QCOMPARE(options.imageNativePath, image);
        // The QString path is only checked for being empty or not, because the name that is not
        // UTF-8 has no exact QString form. The native bytes compared above are the reliable ones.
        QCOMPARE(options.imagePath.isEmpty(), image.isEmpty());
    }

    // "--help" and "--version" count like "--autostart": exact, and only before the image.
    void terminalOptions_data()
    {
        // The file has to exist: a missing image would not stop the scan, and the "after the
        // image" row would then see both options.
        const QByteArray image = QFile::encodeName(QDir::tempPath()) + "/terminal/a.png";
        touch(QFile::decodeName(image));
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("help") << QByteArrayList{"--help"} << true << false;
        QTest::newRow("version beside autostart") << QByteArrayList{"--autostart", "--version"} << false << true;
        QTest::newRow("after the image") << QByteArrayList{image, "--help", "--version"} << false << false;
        QTest::newRow("before the image") << QByteArrayList{"--version", image} << false << true;
        QTest::newRow("case-sensitive, no short forms") << QByteArrayList{"--HELP", "-h", "-v", "--Version"} << false << false;
    }
    void terminalOptions()
    {
        QFETCH(QByteArrayList, args);
        QFETCH(bool, help);
        QFETCH(bool, version);
        const StartOptions options = scanArguments(QByteArrayList{"skarbo"} + args);
        QCOMPARE(options.help, help);
        QCOMPARE(options.version, version);
    }

    // A file manager offers the program under "Open With" for every picture the viewer opens,
    // and hands it the file: the menu entry declares their types and takes a file.
    void menuEntryOpensTheViewersImages()
    {
        QFile entry(QStringLiteral(SKARBO_TEST_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        const QRegularExpression exec(QStringLiteral("^Exec=skarbo %f$"), QRegularExpression::MultilineOption);
        QVERIFY2(exec.match(text).hasMatch(), qPrintable(text));
        const QRegularExpressionMatch mime =
            QRegularExpression(QStringLiteral("^MimeType=(.+)$"), QRegularExpression::MultilineOption).match(text);
        QVERIFY(mime.hasMatch());
        // The list may end in a semicolon, which would otherwise give an empty type and fail the
        // image/ check below.
        const QStringList declared = mime.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QMimeDatabase types;
        int known = 0;
        for (const QByteArray &suffix : viewerImageSuffixes()) {
            // Matching by extension looks at the name only, so no such file is needed.
            const QMimeType type = types.mimeTypeForFile(QStringLiteral("x.") + QString::fromLatin1(suffix),
                                                         QMimeDatabase::MatchExtension);
            if (type.isDefault())
                continue; // a suffix this machine's MIME database does not know (apng on Debian 12)
            ++known;
            QVERIFY2(declared.contains(type.name()), qPrintable(suffix + " is " + type.name()));
        }
        // Keeps the loop from passing on nothing where the MIME database knows hardly any of the
        // suffixes.
        QVERIFY(known >= 7);
        // Only image types: the program is no handler for anything else.
        for (const QString &type : declared)
            QVERIFY2(type.startsWith(QLatin1String("image/")), qPrintable(type));
    }

    void relativeImageArgumentIsMadeAbsolute()
    {
        touch(QDir::tempPath() + "/rel/b.jpg");
        const QString before = QDir::currentPath();
        QDir::setCurrent(QDir::tempPath());
        const StartOptions options = scanArguments({"skarbo", "./rel/b.jpg"});
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave later tests in the wrong folder.
        QDir::setCurrent(before);
        QCOMPARE(options.imagePath, QDir::tempPath() + "/rel/b.jpg");
        QCOMPARE(RegularFile::isRegularFile(options.imageNativePath), true);
    }

    void readingNeverBlocksOnSpecialFiles()
    {
        const QByteArray fifo = QFile::encodeName(QDir::tempPath()) + "/read-pipe.png";
        // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes
        // here; /dev/zero below has no end. Both must be refused, not read.
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        bool ok = true;
        QVERIFY(RegularFile::read(fifo, &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(RegularFile::read(QByteArray("/dev/zero"), &ok).isEmpty());
        QVERIFY(!ok);
        touch(QDir::tempPath() + "/plain.png", "content");
        QCOMPARE(RegularFile::read(QDir::tempPath() + "/plain.png", &ok), QByteArray("content"));
        // The flag was false from the read before, so a successful read has to set it and not
        // merely leave it alone.
        QVERIFY(ok);
    }

    void secondInstanceNotifiesTheFirst()
    {
        const QString name = QStringLiteral("SkarboTestInstance");
        QLocalServer server;
        // Clears a socket left by a crashed run, which would make listen() fail.
        QLocalServer::removeServer(name);
        QVERIFY(server.listen(name));
        QByteArray received;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            QLocalSocket *s = server.nextPendingConnection();
            connect(s, &QLocalSocket::readyRead, this, [&, s] { received += s->readAll(); });
        });

        const QString path = QDir::tempPath() + "/instance.lock";
        QLockFile first(path);
        // The free lock decides: it is acquired although a server already listens under this name.
        QCOMPARE(acquireSingleInstance(first, name), InstanceResult::Acquired);

        // A second lock object on the same path plays the second process.
        QLockFile second(path);
        QCOMPARE(acquireSingleInstance(second, name), InstanceResult::OtherNotified);
        // Keeps the event loop running until the message arrives, as the socket signals are
        // delivered from there.
        QTRY_COMPARE(received, QByteArray("SHOW"));
        QVERIFY(first.isLocked());
    }

    void staleLockIsTakenOver()
    {
        // A lock left behind by a process that no longer runs.
        const QString path = QDir::tempPath() + "/stale.lock";
        // Process id, application name and host name, one per line, as QLockFile stores them. With
        // a foreign host name the process cannot be looked up, so the file's age has to decide.
        touch(path, "999999\nskarbo\nnohost\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 120 seconds is well past QLockFile's default stale time of 30 seconds; a file just
        // written would still count as a held lock.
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
        // b.jpg exists on both sides with different content, so the check below can tell which
        // copy survived.
        touch(newBase + "/images/b.jpg", "newer-b");

        // A chosen history folder blocks the migration.
        config->setValue("settings/historyFolderPath", QDir::tempPath());
        runHistoryMigration(oldBase);
        QVERIFY(!QFile::exists(newBase + "/images/a.png"));
        // A blocked run must not be marked done, or clearing the folder setting could no longer
        // start the migration.
        QVERIFY(!config->value("settings/historyDataMigrated", false).toBool());

        // An empty path counts as no chosen folder, so the same call now goes through.
        config->setValue("settings/historyFolderPath", "");
        runHistoryMigration(oldBase);
        // Marked done even though b.jpg was skipped: an existing target is no failure.
        QVERIFY(config->value("settings/historyDataMigrated", false).toBool());
        QFile b(newBase + "/images/b.jpg");
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("newer-b")); // an existing target is never overwritten
        QVERIFY(QFile::exists(newBase + "/images/a.png"));
        // Of the images folder only pictures are taken, and beside it ocr_index.db but not
        // history.db.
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
