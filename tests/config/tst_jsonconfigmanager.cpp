/*
 * Checks JsonConfigManager against real files: how its two JSON files are created, merged,
 * repaired, migrated and saved, and how API keys are sealed with a key kept in "secret.key" or in
 * a keyring. A typical test writes files into a folder of its own, builds a store on it, reads or
 * changes values, and then looks at the bytes on disk or opens a second store as a restart would.
 * A keyring's answer arrives after the store is built, so whatever depends on it is awaited with
 * the QTRY macros. FakeSecretKeyring plays keyrings that are locked, refusing, silent or missing,
 * and FailingWrites makes the disk refuse writes between start() and stop().
 */
#include "config/JsonConfigManager.h"
#include "platform/SecretKeyring.h"
#include "platform/SecretProtector.h"

#include "support/FailingWrites.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using skarbo::test::FailingWrites;
using namespace std::chrono_literals;

// Braces around a store stand for one run of the program: the store is destroyed at the closing
// brace and the next one has to start from what is on disk. Helpers come first, the tests after
// them.
class TestJsonConfigManager : public QObject
{
    Q_OBJECT

private:
    // Deletes itself with all profile folders in it when the test object goes.
    QTemporaryDir m_dir;
    // Counts on through all tests and data rows, so no folder name, nor an identifier built from
    // it, comes up twice.
    int m_counter = 0;

    // Returns an existing, empty folder (p1, p2 and so on). A store built on it finds no files and
    // behaves as at a first start, unless the test writes some beforehand.
    QString freshFolder()
    {
        const QString folder = m_dir.path() + QStringLiteral("/p%1").arg(++m_counter);
        QDir().mkpath(folder);
        return folder;
    }
    // A failed QVERIFY in here marks the test as failed but returns from this helper only. The
    // bytes are flushed when the QFile is destroyed at the end, so callers may open a store right
    // after the call.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A missing file, broken JSON and a top-level array all read as an empty object. Tests that
    // must tell these apart look at the raw bytes or the folder listing.
    static QJsonObject readObject(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // Returns the text as it stands in the file, without opening it. Comparing two of these shows
    // whether a save wrote a sealed value back unchanged.
    static QString sealedApiKey(const QString &folder, const char *service)
    {
        return readObject(folder + "/ai_credentials.json").value(service).toObject().value("apiKey").toString();
    }
    // Empty for a missing file as well as for an empty one, which is why key files are checked by
    // their size of 32.
    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returned as a shared pointer, so that a test can still question the fake about lookups and
    // cancellation after the store that used it is gone.
    static std::shared_ptr<FakeSecretKeyring> keyringWith(const QString &folder, const QByteArray &key)
    {
        auto keyring = std::make_shared<FakeSecretKeyring>();
        keyring->setItem(folder, key);
        return keyring;
    }
    // Names of the copies set aside for one file, such as "config.json.corrupted." followed by any
    // suffix. An empty list means the file was not judged broken.
    static QStringList backups(const QString &folder, const QString &name)
    {
        return QDir(folder).entryList({name + QStringLiteral(".corrupted.*")}, QDir::Files);
    }

    // Runs `work` where `unreadable` (a file in `folder`) cannot be read. Read permission is
    // what is taken away; root reads anything, so as root `work` runs as another user who owns
    // the folder, and the file stays root's.
    template <typename Work>
    static void withUnreadableFile(const QString &folder, const QString &unreadable, bool ownedByUser, Work work)
    {
        // The owner keeps write permission, so this bit alone would not stop a store that chose to
        // overwrite the file.
        QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            // The other user must reach the folder through the test's own private folders.
            const QString profileRoot = QDir::cleanPath(qEnvironmentVariable("TMPDIR") + "/..");
            // Climbs from the folder's parent up to and including profileRoot. With TMPDIR
            // "/x/tmp" and the folder "/x/tmp/d/p3" it visits "/x/tmp/d", "/x/tmp" and "/x", and
            // ends at "/", which does not start with "/x".
            for (QString up = QFileInfo(folder).absolutePath(); up.startsWith(profileRoot);
                 up = QFileInfo(up).absolutePath()) {
                struct stat st {};
                QVERIFY(::stat(QFile::encodeName(up).constData(), &st) == 0);
                // The mask strips the file type from st_mode and keeps the permission bits.
                // Execute for others is added to them: 0700 becomes 0701, which lets the other
                // user pass through the folder but not list it.
                QVERIFY(::chmod(QFile::encodeName(up).constData(), (st.st_mode & 07777) | S_IXOTH) == 0);
            }
            // The store creates and renames files in the folder, and those rights come from the
            // folder and not from the files in it.
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
            for (const QString &name : QDir(folder).entryList(QDir::Files)) {
                const QString path = folder + '/' + name;
                // With ownedByUser the unreadable file changes hands too, so the user could alter
                // its permissions; without it the file stays root's and the user cannot.
                if (path != unreadable || ownedByUser)
                    QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            }
            // The group goes first, since a process that has given up its root user id may no
            // longer change its group. Only the effective ids change, so root can be taken back
            // after the work, in reverse order.
            QVERIFY(::setegid(65534) == 0 && ::seteuid(65534) == 0);
        }
        // A failed check inside the work returns from the work alone, so the ids and the file's
        // permissions are put back all the same.
        work();
        if (asRoot)
            QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
        // Makes the file readable again for the checks that follow the call.
        QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private slots:
    void freshProfileWritesDefaultSets()
    {
        // Neither "new" nor "nested" exists yet, so the store has to create the whole path.
        const QString folder = m_dir.path() + QStringLiteral("/new/nested");
        JsonConfigManager store(folder);
        // Both files are there without any save(): building the store writes them.
        QCOMPARE(readObject(folder + "/config.json"), JsonConfigManager::defaultConfig());
        QCOMPARE(readObject(folder + "/ai_credentials.json"), JsonConfigManager::defaultCredentials());
        // The reader's own default does not win over the default set.
        QCOMPARE(store.value("aiServices/useLocalOnly", false).toBool(), true);
        QCOMPARE(store.value("image/dateFormat").toString(), QString("yyyyMMdd_HHmmss"));
        QCOMPARE(store.value("video/fileNamePrefix").toString(), QString::fromUtf8("Skarbo_录屏"));
        QCOMPARE(store.value("hotkeys/screenshot", "F1").toString(), QString("F1"));
    }

    // The merge goes down into the sections: "hotkeys" ends up with the file's lineTool beside the
    // default arrowTool, and sections unknown to the default set survive.
    void mergeKeepsFileValuesAndAddsMissingKeys()
    {
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", R"({
            "settings": "not an object",
            "hotkeys": {"lineTool": "Ctrl+L", "screenshot": "F2"},
            "translation": {"targetLanguage": ["kept", "array"]},
            "extra": {"mine": 1}
        })");
        JsonConfigManager store(folder);
        // A value of another type in the file wins and hides the defaults below it.
        QCOMPARE(store.value("settings", QVariant()).toString(), QString("not an object"));
        // The path cannot go on below a text, so the caller's fallback is returned, not the
        // default theme "light" that the file's value hides.
        QCOMPARE(store.value("settings/theme", "fallback").toString(), QString("fallback"));
        QCOMPARE(store.value("hotkeys/lineTool").toString(), QString("Ctrl+L"));
        QCOMPARE(store.value("hotkeys/arrowTool").toString(), QString("Alt+J"));
        QCOMPARE(store.value("hotkeys/screenshot").toString(), QString("F2"));
        // An array counts as one value and is kept whole, while its missing neighbour "style" is
        // filled in from the defaults.
        QCOMPARE(store.value("translation/targetLanguage").toList().size(), 2);
        QCOMPARE(store.value("translation/style").toString(), QString("free"));
        QCOMPARE(store.value("extra/mine").toInt(), 1);
        // The file has no "image" section at all, so the whole of it comes from the default set.
        QCOMPARE(store.value("image/defaultQuality").toInt(), 90);

        // Setting below a non-object replaces it with an object holding just that key.
        store.setValue("settings/theme", "dark");
        QCOMPARE(store.value("settings/theme").toString(), QString("dark"));
        QVERIFY(store.save());
        const QJsonObject saved = readObject(folder + "/config.json");
        // The other defaults under "settings" are not brought back by saving. Merging belongs to
        // loading, and at that time the text stood in their place.
        QCOMPARE(saved.value("settings").toObject().keys(), QStringList{"theme"});
        QVERIFY(saved.contains("recorder")); // every default member reaches the file
    }

    // Before 1.1.0 every profile held the maker's service on, written as the first start's
    // default: that is taken back once, on disk at once; the local engine stays the last road
    // of text recognition. Later profiles, files written by hand (no version) and what the
    // user sets after the upgrade are kept.
    void olderProfileTurnsTheMakersServiceOffOnce_data()
    {
        // "upgraded" says whether loading must change the file, "local" what useLocalOnly must
        // read afterwards.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("local");
        QTest::newRow("1.0.0 with the first start's default")
            << QByteArray(R"({"version": "1.0.0", "aiServices": {"useSkabroAI": true, "useLocalOnly": true}})") << true << true;
        // The file says false, yet true is expected: the upgrade switches the local engine on as
        // it takes the maker's service away, even when a custom service is in use.
        QTest::newRow("1.0.0, local engine switched off")
            << QByteArray(R"({"version": "1.0.0", "aiServices": {"useSkabroAI": true, "useLocalOnly": false,
                           "useCustomService": true}})")
            << true << true;
        // The same two flags as in the row above, but under 1.1.0: both must come through
        // untouched.
        QTest::newRow("1.1.0: the user's own choice")
            << QByteArray(R"({"version": "1.1.0", "aiServices": {"useSkabroAI": true, "useLocalOnly": false}})") << false
            << false;
        // A version of two parts must compare as later than 1.1.0. The file does not mention
        // useLocalOnly, so true comes from the default set.
        QTest::newRow("a later version") << QByteArray(R"({"version": "1.2", "aiServices": {"useSkabroAI": true}})") << false
                                         << true;
        QTest::newRow("written by hand, no version") << QByteArray(R"({"aiServices": {"useSkabroAI": true}})") << false
                                                     << true;
    }
    void olderProfileTurnsTheMakersServiceOffOnce()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, upgraded);
        QFETCH(bool, local);
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", file);
        {
            JsonConfigManager store(folder);
            QCOMPARE(store.value("aiServices/useSkabroAI").toBool(), !upgraded);
            QCOMPARE(store.value("aiServices/useLocalOnly").toBool(), local);
            // The store is still alive and save() has not been called, so what is on disk here was
            // written while loading.
            if (upgraded) {
                const QJsonObject onDisk = readObject(folder + "/config.json");
                QCOMPARE(onDisk.value("version").toString(), QString("1.1.0"));
                QCOMPARE(onDisk.value("aiServices").toObject().value("useSkabroAI").toBool(), false);
            } else {
                // Byte for byte the same: merging defaults in memory is no reason to rewrite a
                // file that needs no upgrade.
                QCOMPARE(fileBytes(folder + "/config.json"), file);
            }
            // Switches the service on again after the upgrade. The file now carries the new
            // version, so the next start must leave the choice alone, which is what makes the
            // upgrade happen once.
            store.setValue("aiServices/useSkabroAI", true);
            QVERIFY(store.save());
        }
        QVERIFY(JsonConfigManager(folder).value("aiServices/useSkabroAI").toBool());
    }

    void keyPaths()
    {
        JsonConfigManager store(freshFolder());
        // Empty parts of a path are skipped, so this one comes down to "settings" and "theme".
        QCOMPARE(store.value("//settings//theme/").toString(), QString("light"));
        // A path without any part names nothing: reading gives the fallback and not the whole
        // configuration, and writing must change nothing.
        QCOMPARE(store.value("", "dflt").toString(), QString("dflt"));
        QCOMPARE(store.value("/", "dflt").toString(), QString("dflt"));
        // The whole configuration is compared, so that a stray member with an empty name would
        // show as well.
        const QJsonObject before = store.config();
        store.setValue("", 5);
        store.setValue("/", 5);
        QCOMPARE(store.config(), before);
        // The sections "a" and "b" do not exist yet and are created on the way to "c".
        store.setValue("a/b/c", 7);
        QCOMPARE(store.value("a/b/c").toInt(), 7);
        QCOMPARE(store.value("a/b/c/d", "x").toString(), QString("x")); // walks through a number
        store.setValue("n", QVariant::fromValue(nullptr));
        QVERIFY(store.value("n", "dflt").toString().isEmpty()); // JSON null is a value, not a miss
    }

    // A reader that asks for a number with its default gets that default for a value of any
    // other kind, never the 0 or 1 it converts to (a retention of 0 days keeps no history, 1
    // deletes yesterday's captures); a text that spells a number is that number.
    void numberOfTheWrongKindReadsAsTheDefault_data()
    {
        // "stored" is raw JSON pasted into the file. "read" is the expected number, where -1 is
        // the default the reader passes; no row stores -1, so getting it can only mean the
        // default.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("a word") << QByteArray(R"("seven")") << -1;
        QTest::newRow("empty text") << QByteArray(R"("")") << -1;
        QTest::newRow("true") << QByteArray("true") << -1;
        QTest::newRow("false") << QByteArray("false") << -1;
        QTest::newRow("a list") << QByteArray("[7]") << -1;
        QTest::newRow("an object") << QByteArray(R"({"days": 7})") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("a number") << QByteArray("7") << 7;
        // Zero and negative numbers are values in their own right and must not be taken for a
        // failed conversion.
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        // Blanks around the digits are ignored: " 30 " reads as 30.
        QTest::newRow("a number as text") << QByteArray(R"(" 30 ")") << 30;
    }

    void numberOfTheWrongKindReadsAsTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, read);
        const QString folder = freshFolder();
        // For the first row this gives {"history": {"retentionDays": "seven"}}. Quotes belong to
        // the row, which is how texts, lists and null fit the same frame.
        writeFile(folder + "/config.json", R"({"history": {"retentionDays": )" + stored + "}}");
        JsonConfigManager store(folder);
        // The type of the default tells the store what the reader wants. With the integer -1 the
        // text "seven" is refused, with a QString further down the same text is returned as it is.
        QCOMPARE(store.value("history/retentionDays", -1).toInt(), read);
        // Readers of text see what the file holds.
        if (stored.startsWith('"'))
            QCOMPARE(store.value("history/retentionDays", QString()).toString(),
                     QJsonDocument::fromJson("[" + stored + "]").array().first().toString());
    }

    void unreadableFilesAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Breaks off where the value of "theme" should follow, as a half-written file would.
        QTest::newRow("syntax error") << QByteArray("{\"settings\": {\"theme\": ");
        // Sound JSON, but without an object at the top there are no sections to read, so it is
        // treated like a syntax error.
        QTest::newRow("top-level array") << QByteArray("[1, 2, 3]");
    }
    void unreadableFilesAreKeptAside()
    {
        QFETCH(QByteArray, content);
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", content);
        JsonConfigManager store(folder);
        const QStringList kept = backups(folder, "config.json");
        // One copy and no more, made while the store is built.
        QCOMPARE(kept.size(), 1);
        QFile backup(folder + "/" + kept.first());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, so that a user can still rescue settings from it.
        QCOMPARE(backup.readAll(), content);
        // Once the old content is kept, a sound default file takes its place at once, without a
        // save().
        QCOMPARE(readObject(folder + "/config.json"), JsonConfigManager::defaultConfig());
    }

    void fileThatCannotBeKeptAsideIsNeverOverwritten()
    {
        // The test takes away write permission on the folder, which does not hold root back, so it
        // would prove nothing there.
        if (::geteuid() == 0)
            QSKIP("root ignores folder permissions");
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", "{broken");
        // The folder can be read and entered, but no file can be created or renamed in it, so
        // there is no way to set the broken file aside.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            JsonConfigManager store(folder);
            // The store still works for this run, with the defaults in memory.
            QCOMPARE(store.value("settings/theme").toString(), QString("light"));
            // The only copy of the user's text is the broken file itself, so saving has to fail
            // instead of replacing it.
            QVERIFY(!store.save());
        }
        // Write permission on the folder is also needed for the temporary folder to be cleared
        // away at the end.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile f(folder + "/config.json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("{broken"));
    }

    void unreadableFileIsLeftAlone()
    {
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", R"({"settings": {"theme": "dark"}})");
        // The results are carried out of the work and judged after it, when the process has its
        // own rights back. "saved" starts as true, so the check below fails if the work does not
        // set it.
        QString theme;
        bool saved = true;
        withUnreadableFile(folder, folder + "/config.json", true, [&] {
            JsonConfigManager store(folder);
            theme = store.value("settings/theme").toString();
            saved = store.save();
        });
        QCOMPARE(theme, QString("light")); // defaults
        QVERIFY(!saved);
        // A file that cannot be read is not a broken one: nothing is known about its content, so
        // it is not set aside.
        QVERIFY(backups(folder, "config.json").isEmpty());
        // The user's theme survives, although the store ran on "light" and was asked to save.
        QCOMPARE(readObject(folder + "/config.json").value("settings").toObject().value("theme").toString(), QString("dark"));
    }

    void garbageIsJudgedWithoutStalling_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("parses");
        QByteArray noise(16 * 1024 * 1024, '\0');
        // A linear congruential generator with a fixed seed gives the same noise in each run, so a
        // failure can be repeated. The unsigned arithmetic wraps at 32 bits, as the generator
        // needs.
        quint32 x = 12345;
        for (char &c : noise) {
            x = x * 1103515245u + 12345u;
            // Takes the top eight bits of the state, because the low bits of such a generator
            // repeat after a short period.
            c = char(x >> 24);
        }
        QTest::newRow("16 MB of noise") << noise << false;
        // A string with a stray byte and 512 Ki combining marks in decreasing order: sorting
        // them one by one would take many minutes.
        const QByteArray marks = QString(QString(262144, QChar(0x0301)) + QString(262144, QChar(0x0316))).toUtf8();
        // The byte 0xff cannot occur in UTF-8, so the text has to be read with a replacement
        // character in its place. The row counts as parsed: its JSON is sound but for that byte.
        // The 524288 marks take two bytes each, about 1 MB.
        QTest::newRow("marks after a stray byte") << QByteArray("{\"a\": \"\xff") + marks + "\"}" << true;
        // Each of the 200000 syllables takes three bytes and splits into two characters under
        // canonical decomposition, so this text can grow where the marks of the row above would
        // only be reordered.
        QTest::newRow("Hangul after a stray byte")
            << QByteArray("{\"a\": \"\xff") + QString(200000, QChar(0xAC00)).toUtf8() + "\"}" << true;
    }
    void garbageIsJudgedWithoutStalling()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, parses);
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", content);
        JsonConfigManager store(folder);
        // Content that parses leaves no copy behind, noise leaves exactly one.
        QCOMPARE(backups(folder, "config.json").size(), parses ? 0 : 1);
        // The replacement character in front shows that the value was really read. For the noise
        // "a" does not exist and reads as empty text, so both sides are false. No time is
        // measured: a stall would run into Qt Test's own limit for a test function.
        QCOMPARE(store.value("a").toString().startsWith(QChar(0xFFFD)), parses);
    }

    void invalidUtf8IsReadOnTheSecondParse()
    {
        const QString folder = freshFolder();
        // Neither 0xC0 nor 0xC1 is valid in UTF-8. Each becomes a replacement character of its
        // own, so "ab" plus two bytes reads as four characters.
        writeFile(folder + "/config.json", QByteArray("{\"image\": {\"fileNamePrefix\": \"ab\xC0\xC1\"}}"));
        JsonConfigManager store(folder);
        // The file is damaged but readable, so it is used and not set aside.
        QVERIFY(backups(folder, "config.json").isEmpty());
        QCOMPARE(store.value("image/fileNamePrefix").toString(), QString("ab") + QChar(0xFFFD) + QChar(0xFFFD));
    }

    void videoPrefixRepair_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // This one stored text is replaced by the default prefix; the other rows must come back as
        // stored.
        QTest::newRow("garbled") << QString::fromUtf8("Skarbo_Â½Â") << QString::fromUtf8("Skarbo_录屏");
        QTest::newRow("correct") << QString::fromUtf8("Skarbo_录屏") << QString::fromUtf8("Skarbo_录屏");
        // An empty prefix is a stored value and not a missing one, so the default does not fill it
        // in.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("other") << QString("Rec_") << QString("Rec_");
    }
    void videoPrefixRepair()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString folder = freshFolder();
        QJsonObject video{{"fileNamePrefix", stored}};
        // The document is built with Qt's JSON classes and not from a raw string, so that the
        // non-ASCII prefixes are encoded as JSON requires.
        writeFile(folder + "/config.json", QJsonDocument(QJsonObject{{"video", video}}).toJson());
        JsonConfigManager store(folder);
        QCOMPARE(store.value("video/fileNamePrefix").toString(), expected);
    }

    void filesAndFolderArePrivate()
    {
        const QString folder = freshFolder();
        // Qt's permission flags take one hex digit each for owner, current user, group and others,
        // so 0x7755 is mode 0755 and 0x6644 below is 0644: readable by everyone.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
        writeFile(folder + "/ai_credentials.json", R"({"baiduOcr": {"apiKey": "typed-by-hand"}})");
        QFile::setPermissions(folder + "/ai_credentials.json", QFileDevice::Permissions(0x6644));
        // 32 bytes is the length of a key, so the store accepts this file as its key. What has to
        // change is who may read it.
        writeFile(folder + "/secret.key", QByteArray(32, 'k'));
        QFile::setPermissions(folder + "/secret.key", QFileDevice::Permissions(0x6644));
        // Reads the file afresh on each call, since QTRY_VERIFY repeats it until the store has
        // rewritten the credentials. An empty result counts as not done yet, so a failed read
        // cannot pass for success.
        const auto rawCredentials = [&] {
            QFile raw(folder + "/ai_credentials.json");
            return raw.open(QIODevice::ReadOnly) ? raw.readAll() : QByteArray();
        };
        {
            JsonConfigManager store(folder);
            QVERIFY(store.save());
            // A key typed into the file in the clear is sealed at the next start, once the
            // keyring has answered (here: there is none).
            store.startOpeningCredentials();
            QTRY_VERIFY(!rawCredentials().isEmpty() && !rawCredentials().contains("typed-by-hand"));
        }
        const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // The mask keeps the digits of group and others, and nothing may be left in them.
        QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
        // Leaves out the digit for the current user, which depends on who runs the test, and
        // compares owner, group and others.
        const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
        QCOMPARE(QFile::permissions(folder + "/config.json") & ownerGroupOther, privateFile);
        QCOMPARE(QFile::permissions(folder + "/ai_credentials.json") & ownerGroupOther, privateFile);
        QCOMPARE(QFile::permissions(folder + "/secret.key") & ownerGroupOther, privateFile);
        QCOMPARE(JsonConfigManager(folder).credentialValue("baiduOcr/apiKey").toString(), QString("typed-by-hand"));
    }

    void saveWritesEveryTimeAndSignals()
    {
        const QString folder = freshFolder();
        JsonConfigManager store(folder);
        QSignalSpy spy(&store, &JsonConfigManager::configChanged);
        // Nothing has changed between the two calls, yet both must write and announce themselves,
        // hence the count of two.
        QVERIFY(store.save());
        QVERIFY(store.save());
        QCOMPARE(spy.count(), 2);
        // The two files are the configuration and the credentials. Hidden files are listed as
        // well, since temporary files may start with a dot, and no key file is made while there is
        // nothing to seal.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary files left
    }

    void credentialsAreSealedAtRestAndPlainInMemory()
    {
        const QString folder = freshFolder();
        // Keys typed in the clear, one in a section and one inside the service list, which is
        // sealed by another path through the data.
        writeFile(folder + "/ai_credentials.json", R"({"baiduOcr": {"apiKey": "plain-key", "enabled": true},
            "llmServices": [{"id": "x", "name": "n", "apiKey": "llm-secret"}]})");
        {
            JsonConfigManager store(folder);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
            // A key missing from the file reads as empty text, and a missing switch reads as off.
            QCOMPARE(store.credentialValue("baiduOcr/secretKey").toString(), QString());
            QCOMPARE(store.credentialValue("baiduTable/enabled").toBool(), false);
            store.setCredentialValue("baiduOcr/secretKey", "s3cret");
            QVERIFY(store.saveCredentials());
        }
        QFile raw(folder + "/ai_credentials.json");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QVERIFY(!bytes.contains("plain-key"));
        QVERIFY(!bytes.contains("s3cret"));
        // The service's key was not touched in this run, so the save must seal all plain keys and
        // not just the one that was set.
        QVERIFY(!bytes.contains("llm-secret"));
        QCOMPARE(QFile::permissions(raw.fileName()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        // A second store has only the disk to go by, so it shows that the sealed values can be
        // opened again.
        JsonConfigManager again(folder);
        QCOMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
        QCOMPARE(again.credentialValue("baiduOcr/secretKey").toString(), QString("s3cret"));
        QCOMPARE(again.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(),
                 QString("llm-secret"));
    }

    void tamperedSealedValueReadsEmpty()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder);
            // Two keys are stored, of which one is damaged below. The other shows that the damage
            // does not spread.
            store.setCredentialValue("baiduOcr/apiKey", "genuine");
            store.setCredentialValue("baiduTable/apiKey", "kept");
            QVERIFY(store.saveCredentials());
        }
        QJsonObject onDisk = readObject(folder + "/ai_credentials.json");
        QJsonObject ocr = onDisk.value("baiduOcr").toObject();
        QString sealed = ocr.value("apiKey").toString();
        QVERIFY(SecretProtector::isSealed(sealed));
        // Swaps one character near the end for a different one whatever it was: "A" becomes "B",
        // anything else becomes "A". The length stays the same, so the value fails when it is
        // opened and not by its shape.
        sealed[sealed.size() - 3] = sealed.at(sealed.size() - 3) == QChar('A') ? QChar('B') : QChar('A');
        ocr.insert("apiKey", sealed);
        onDisk.insert("baiduOcr", ocr);
        writeFile(folder + "/ai_credentials.json", QJsonDocument(onDisk).toJson());

        // Announced before the store is built, because the warning may come at any time from then
        // on. Qt Test also fails the test if an announced message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
        JsonConfigManager again(folder);
        QCOMPARE(again.credentialValue("baiduTable/apiKey").toString(), QString("kept"));
        // The value is given up only when the keyring has had its say, since its key might still
        // open it. That answer comes later, so the state is awaited.
        QTRY_COMPARE(again.secretsState(), JsonConfigManager::SecretsState::Unopened);
        QCOMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString());
    }

    void legacyKeyIsSealedWhenMigrated()
    {
        const QString folder = freshFolder();
        // The old layout, in which the services and their keys stood in the clear in
        // "config.json".
        writeFile(folder + "/config.json",
                  R"({"aiServices": {"deepseek": {"enabled": true, "apiKey": "sk-legacy-123"},
                                     "baiduOcr": {"enabled": true, "apiKey": "bd-legacy", "secretKey": "bd-secret"}}})");
        {
            JsonConfigManager store(folder);
            // Reading is enough: the old section has already been moved to the credentials,
            // without any call for it.
            QCOMPARE(store.credentialValue("baiduOcr/secretKey").toString(), QString("bd-secret"));
        }
        // Both files are searched, since the move must clear the keys from the old place and must
        // not put them in the clear into the new one.
        for (const char *name : {"/config.json", "/ai_credentials.json"}) {
            QFile raw(folder + name);
            QVERIFY(raw.open(QIODevice::ReadOnly));
            const QByteArray bytes = raw.readAll();
            QVERIFY2(!bytes.contains("sk-legacy-123") && !bytes.contains("bd-legacy") && !bytes.contains("bd-secret"), name);
        }
        JsonConfigManager again(folder);
        QCOMPARE(again.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(),
                 QString("sk-legacy-123"));
        QCOMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("bd-legacy"));
    }

    void legacyKeysStayWhenTheyCannotBeStored()
    {
        const QString folder = freshFolder();
        const QByteArray legacy = R"({"aiServices": {"deepseek": {"enabled": true, "apiKey": "sk-keep-me"}}})";
        writeFile(folder + "/config.json", legacy);
        // These 21 bytes are no key of 32, but the file is not empty either. The store neither
        // uses nor replaces it, so it cannot seal anything in this run.
        writeFile(folder + "/secret.key", "too short to be a key");
        {
            JsonConfigManager store(folder);
            // Usable for this run...
            QCOMPARE(store.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(),
                     QString("sk-keep-me"));
            // The save itself succeeds, and it has to carry the old section along. Dropping it
            // here would lose the key for good, since no sealed copy exists.
            QVERIFY(store.save());
        }
        // ...and still in "config.json", never written in the clear elsewhere.
        QCOMPARE(readObject(folder + "/config.json").value("aiServices").toObject().value("deepseek").toObject()
                     .value("apiKey").toString(),
                 QString("sk-keep-me"));
        QFile raw(folder + "/ai_credentials.json");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The credentials file may lack the key, but must not hold it in the clear.
        QVERIFY(!raw.readAll().contains("sk-keep-me"));

        // Once the key file is sound, the next start moves them.
        QFile::remove(folder + "/secret.key");
        // With the unusable file out of the way the store can make a key of its own. The move is
        // finished once the store is built, as the next check reads the disk at once.
        JsonConfigManager again(folder);
        QVERIFY(!readObject(folder + "/config.json").value("aiServices").toObject().contains("deepseek"));
        // Yet another store reads the key, so it comes from the disk and not from the memory of
        // the one before.
        QCOMPARE(JsonConfigManager(folder).credentials().value("llmServices").toArray().at(0).toObject()
                     .value("apiKey").toString(),
                 QString("sk-keep-me"));
    }

    void failedSaveKeepsTheFileAndIsReportedOnce_data()
    {
        QTest::addColumn<int>("kind");
        // One row for each way of failing that FailingWrites offers, so the same promises are
        // checked for all of them.
        for (const auto &[kind, name] : FailingWrites::kinds())
            QTest::newRow(name) << int(kind);
    }
    void failedSaveKeepsTheFileAndIsReportedOnce()
    {
        QFETCH(int, kind);
        // Prepares a folder whose writes fail between start() and stop(). The store is built
        // before start(), so its first files are written normally.
        SKARBO_FAILING_WRITES(disk, kind, freshFolder() + "/disk");
        const QString folder = disk.folder();
        const QByteArray marker = R"({"probeUser": {"marker": "keep-me-42"}})";
        writeFile(folder + "/config.json", marker);
        JsonConfigManager store(folder);
        QFile raw(folder + "/config.json");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray before = raw.readAll();
        raw.close();
        // Building the store has not rewritten the file, so the comparison after the failed saves
        // is one with the user's own text.
        QCOMPARE(before, marker);
        QSignalSpy reported(&store, &JsonConfigManager::problemFound);
        store.setValue("settings/theme", "dark");

        disk.start();
        // Three failures in a row, two for the configuration and one for the credentials, must
        // lead to a single report.
        QVERIFY(!store.save());
        QVERIFY(!store.save());
        QVERIFY(!store.saveCredentials());
        disk.stop();

        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), before);
        raw.close();
        // No temporary file may be left behind by a failed save. entryList sorts by name, which
        // fixes the order compared here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"ai_credentials.json", "config.json"}));
        QCOMPARE(reported.count(), 1);
        QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::SaveFailed});
        QCOMPARE(store.value("settings/theme").toString(), QString("dark")); // still in memory

        // Once a save gets through, the next failure is news again.
        QVERIFY(store.save());
        QCOMPARE(readObject(folder + "/config.json").value("settings").toObject().value("theme").toString(), QString("dark"));
        // The successful save above ends the silence, so this failure raises the count from one to
        // two.
        disk.start();
        QVERIFY(!store.save());
        disk.stop();
        QCOMPARE(reported.count(), 2);
    }

    // Runs with the same rows, one for each way of failing.
    void plainKeyOnAFullDiskIsNeitherLostNorEmptied_data() { failedSaveKeepsTheFileAndIsReportedOnce_data(); }
    void plainKeyOnAFullDiskIsNeitherLostNorEmptied()
    {
        QFETCH(int, kind);
        SKARBO_FAILING_WRITES(disk, kind, freshFolder() + "/disk");
        const QString folder = disk.folder();
        // A key typed in the clear, which the store wants to seal as soon as it reads it.
        const QByteArray plain = R"({"baiduOcr": {"apiKey": "plain-key", "enabled": true}})";
        writeFile(folder + "/ai_credentials.json", plain);
        writeFile(folder + "/config.json", "{}");

        // The failure starts before the store is built, so it strikes the sealing that comes with
        // loading: neither a new key file nor the sealed credentials can be written.
        disk.start();
        {
            JsonConfigManager store(folder);
            // The key is served from memory although it could not be sealed.
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
        }
        disk.stop();
        // A file opened for writing and then refused its bytes would be left empty. An empty key
        // or credentials file would be worse than none, so all files in the folder are checked.
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            QVERIFY2(file.size() > 0, qPrintable(file.fileName() + " is empty"));
        QFile raw(folder + "/ai_credentials.json");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The plain text stays exactly as typed: it may go only when a sealed version has reached
        // the disk.
        QCOMPARE(raw.readAll(), plain);

        // With room again the key is sealed and still reads the same.
        JsonConfigManager again(folder);
        QCOMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
        // The sealing is made up for by reading alone, without a save.
        QVERIFY(SecretProtector::isSealed(
            readObject(folder + "/ai_credentials.json").value("baiduOcr").toObject().value("apiKey").toString()));
        QCOMPARE(JsonConfigManager(folder).credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
    }

    void keysThatDoNotOpenAreKeptAndReported()
    {
        const QString folder = freshFolder();
        // No desktop keyring: only the key file holds the key (a real session's keyring, or one
        // that a loaded machine lets time out, would answer otherwise). One per store: a store
        // that ends cancels its keyring.
        const auto none = [] {
            auto keyring = std::make_shared<FakeSecretKeyring>();
            keyring->setAnswer(SecretKeyring::Status::Unavailable);
            return keyring;
        };
        {
            // With no keyring to take the key it stays in "secret.key", where the test can read
            // and exchange it.
            JsonConfigManager store(folder, none(), JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("baiduOcr/apiKey", "genuine");
            store.setCredentialValue("llmServices", QJsonArray{QJsonObject{{"id", "svc"}, {"apiKey", "llm-genuine"}}});
            QVERIFY(store.saveCredentials());
        }
        QFile keyFile(folder + "/secret.key");
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        const QByteArray rightKey = keyFile.readAll();
        keyFile.close();
        // Reads the file on each call, so the same lambda shows the value before and after the
        // later saves.
        const auto sealedOcrKey = [&] {
            return readObject(folder + "/ai_credentials.json").value("baiduOcr").toObject().value("apiKey").toString();
        };
        const QString sealed = sealedOcrKey();

        // Another key in the file: the keys read empty, the user hears of it, and a later
        // save writes their sealed form back while a newly typed key is sealed anew.
        writeFile(folder + "/secret.key", QByteArray(32, 'w'));
        {
            JsonConfigManager store(folder, none(), JsonConfigManager::kKeyringLimit);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
            // Reached once the keyring has answered that it is not available, which leaves no
            // other key to try.
            QTRY_COMPARE(store.secretsState(), JsonConfigManager::SecretsState::Unopened);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::SecretsUnopened});
            // The new key is sealed with the key now in the file, while the old values stay sealed
            // with the former one. The credentials then hold values under two different keys.
            store.setCredentialValue("baiduTable/apiKey", "typed-again");
            QVERIFY(store.saveCredentials());
        }
        // The very same text as before: the store wrote back what it could not open instead of the
        // empty text it showed.
        QCOMPARE(sealedOcrKey(), sealed);
        writeFile(folder + "/secret.key", rightKey);
        {
            JsonConfigManager store(folder, none(), JsonConfigManager::kKeyringLimit);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("genuine"));
            QCOMPARE(store.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(),
                     QString("llm-genuine"));
        }

        // A key file that cannot be read is never replaced, even when a new key must be sealed.
        writeFile(folder + "/ai_credentials.json", R"({"baiduOcr": {"apiKey": "plain-key"}})");
        // The key file stays root's here, so the other user cannot simply make it readable, while
        // owning the folder would let that user replace it.
        withUnreadableFile(folder, folder + "/secret.key", false, [&] {
            JsonConfigManager store(folder, none(), JsonConfigManager::kKeyringLimit);
            // A key in the clear needs no opening, so it can be used although nothing can be
            // sealed.
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("plain-key"));
        });
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        QCOMPARE(keyFile.readAll(), rightKey);
        keyFile.close();
        // Still in the clear on disk: without a readable key there is nothing to seal it with, and
        // emptying it would lose it.
        QCOMPARE(readObject(folder + "/ai_credentials.json").value("baiduOcr").toObject().value("apiKey").toString(),
                 QString("plain-key"));

        // An empty key file holds no key: a new one takes its place.
        writeFile(folder + "/secret.key", QByteArray());
        JsonConfigManager store(folder, none(), JsonConfigManager::kKeyringLimit);
        // Called for its effect, not its result: once the credentials have been read, the plain
        // key must be sealed on disk with a new key.
        store.credentials();
        QVERIFY(SecretProtector::isSealed(sealedOcrKey()));
        QCOMPARE(JsonConfigManager(folder, none(), JsonConfigManager::kKeyringLimit).credentialValue("baiduOcr/apiKey").toString(),
                 QString("plain-key"));
    }

    void keyringThatDoesNotGiveItsKey_data()
    {
        // Kept as an int so that -1 can stand beside the values of the Status enum, which has no
        // entry for a keyring that says nothing.
        QTest::addColumn<int>("answer"); // what the keyring says; -1: nothing, ever
        QTest::newRow("locked") << int(SecretKeyring::Status::Locked);
        QTest::newRow("refused") << int(SecretKeyring::Status::Failed);
        QTest::newRow("silent") << -1;
    }
    void keyringThatDoesNotGiveItsKey()
    {
        QFETCH(int, answer);
        const QString folder = freshFolder();
        // A willing keyring for the first run, which takes the key over and so leaves a profile
        // whose values only the keyring can open.
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        {
            JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("baiduOcr/apiKey", "sk-keyring");
            QVERIFY(store.saveCredentials());
            // Sealed with a key file at once, which moves into the keyring once it answers.
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        }
        // Kept by the test, because the later fakes have to hold the same key.
        const QByteArray keyringKey = keyring->item(folder);
        QCOMPARE(keyringKey.size(), 32);
        QVERIFY(!QFile::exists(folder + "/secret.key"));
        const QString sealed = sealedApiKey(folder, "baiduOcr");

        // Until the keyring gives its key: the keyring's keys read empty and stay sealed as they
        // were, a key typed now is sealed with the key file, and the user hears of it once.
        const auto refusing = keyringWith(folder, keyringKey);
        // The refusing keyring does hold the right key, it just does not hand it over. Silence is
        // a switch of its own, as -1 must not be turned into a Status.
        if (answer < 0)
            refusing->setHangs(true);
        else
            refusing->setAnswer(SecretKeyring::Status(answer));
        {
            // A limit of 300 ms keeps the silent row short. In the other rows the keyring answers
            // by itself, and the report does not depend on the limit.
            JsonConfigManager store(folder, refusing, 300ms);
            QSignalSpy reported(&store, &JsonConfigManager::problemFound);
            store.startOpeningCredentials();
            QTRY_COMPARE(reported.count(), 1);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
            store.setCredentialValue("baiduTable/apiKey", "typed-meanwhile");
            QVERIFY(store.saveCredentials());
            // The save has to make a key file because the keyring's key is out of reach, but that
            // is the same trouble as before and not reported again.
            QCOMPARE(reported.count(), 1);
            // One question per start, so a locked keyring asks for its password at most once;
            // one that does not answer is still listened to while the store lives...
            QCOMPARE(refusing->lookups(), 1);
            QVERIFY(!refusing->cancelled());
            // Silence may still turn into an answer, so that store goes on waiting. A locked or
            // refusing keyring has given its answer, and the question is closed.
            QCOMPARE(store.secretsState(), answer < 0 ? JsonConfigManager::SecretsState::Waiting
                                                      : JsonConfigManager::SecretsState::Refused);
        }
        // ...and given up when it goes.
        QCOMPARE(refusing->cancelled(), answer < 0);
        // The value that could not be opened is on disk as it was, although the credentials were
        // saved in between.
        QCOMPARE(sealedApiKey(folder, "baiduOcr"), sealed);
        QVERIFY(QFile::exists(folder + "/secret.key"));

        // The keyring answers again: both keys open. The key file goes only once everything is
        // sealed with the keyring's key: not while that cannot be written.
        {
            // The disk fails from before the store is built, so both keys can be opened but
            // nothing can be sealed anew.
            SKARBO_FAILING_WRITES(disk, FailingWrites::FileSizeLimit, folder);
            disk.start();
            JsonConfigManager store(folder, keyringWith(folder, keyringKey), JsonConfigManager::kKeyringLimit);
            // Opens at once with the key file, whereas the other value has to wait for the
            // keyring.
            QCOMPARE(store.credentialValue("baiduTable/apiKey").toString(), QString("typed-meanwhile"));
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-keyring"));
            disk.stop();
            // On disk "typed-meanwhile" is still sealed with the key in this file, so removing the
            // file now would lose it.
            QVERIFY(QFile::exists(folder + "/secret.key"));
        }
        {
            JsonConfigManager store(folder, keyringWith(folder, keyringKey), JsonConfigManager::kKeyringLimit);
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-keyring"));
            QCOMPARE(store.credentialValue("baiduTable/apiKey").toString(), QString("typed-meanwhile"));
            // This time the values could be written under the keyring's key, so nothing needs the
            // file any more.
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QVERIFY(store.takeProblems().isEmpty());
        }
        JsonConfigManager again(folder, keyringWith(folder, keyringKey), JsonConfigManager::kKeyringLimit);
        // Only the keyring can open the two values now. The first is awaited, and the second needs
        // no wait because the same key opens both.
        QTRY_COMPARE(again.credentialValue("baiduTable/apiKey").toString(), QString("typed-meanwhile"));
        QCOMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("sk-keyring"));
    }

    void keyFileMovesIntoTheKeyringOnceItHoldsTheKey()
    {
        const QString folder = freshFolder();
        {
            const auto none = std::make_shared<FakeSecretKeyring>();
            none->setAnswer(SecretKeyring::Status::Unavailable);
            JsonConfigManager store(folder, none, JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("baiduOcr/apiKey", "sk-file");
            QVERIFY(store.saveCredentials());
            QVERIFY(store.takeProblems().isEmpty()); // no keyring is no problem
        }
        // Remembered to show later that this very key moves into the keyring and is not replaced
        // by a new one.
        const QByteArray fileKey = fileBytes(folder + "/secret.key");
        QCOMPARE(fileKey.size(), 32);

        // A keyring that does not take the key: the key file stays and serves.
        {
            const auto refusing = std::make_shared<FakeSecretKeyring>();
            // This keyring can be searched and holds nothing, but fails when asked to keep a key.
            refusing->setRefusesStore(true);
            JsonConfigManager store(folder, refusing, JsonConfigManager::kKeyringLimit);
            QSignalSpy reported(&store, &JsonConfigManager::problemFound);
            // Served from the key file without waiting for the keyring, and the refusal reported
            // afterwards does not change that.
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-file"));
            QTRY_COMPARE(reported.count(), 1);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
        }
        // The file is removed only after the keyring has taken the key, so after a refusal it must
        // be there unchanged.
        QCOMPARE(fileBytes(folder + "/secret.key"), fileKey);

        // One that takes it keeps the very key, under a name the user recognises, and the
        // file goes.
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        {
            JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-file"));
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QVERIFY(store.takeProblems().isEmpty());
        }
        // Because the key stays the same, values that were sealed with the file remain valid after
        // the move.
        QCOMPARE(keyring->item(folder), fileKey);
        // Named so that a user tells the profiles apart in the keyring's manager.
        QVERIFY(keyring->label(folder).startsWith("Skarbo"));
        QVERIFY2(keyring->label(folder).contains(folder), qPrintable(keyring->label(folder)));
        // Without the key file this store depends on the keyring, and the saved value still opens.
        JsonConfigManager again(folder, keyring, JsonConfigManager::kKeyringLimit);
        QTRY_COMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("sk-file"));
    }

    // A profile without any saved key never wakes the keyring (and its password prompt); the
    // first key saved asks it to keep the key that sealed it.
    void keyringIsAskedOnlyWhenThereIsAKey()
    {
        const QString folder = freshFolder();
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        // The limit of 100 ms is shorter than the wait below, so a question asked in vain would
        // have been reported by then.
        JsonConfigManager store(folder, keyring, 100ms);
        store.startOpeningCredentials();
        QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
        // A switch is not a secret: saving it needs no key and so must not reach the keyring
        // either.
        store.setCredentialValue("baiduOcr/enabled", true);
        QVERIFY(store.saveCredentials());
        QTest::qWait(300); // past the limit: no warning for a user who never saved a key
        QCOMPARE(keyring->lookups(), 0);
        QVERIFY(store.takeProblems().isEmpty());
        // With nothing sealed there is nothing to wait for, so the state is open from the start.
        QCOMPARE(store.secretsState(), JsonConfigManager::SecretsState::Open);

        store.setCredentialValue("baiduOcr/apiKey", "sk-first");
        QVERIFY(store.saveCredentials());
        // Both conditions together: the key has arrived in the keyring and the file has gone, in
        // that order, so the key is in at least one place throughout.
        QTRY_VERIFY(!keyring->item(folder).isEmpty() && !QFile::exists(folder + "/secret.key"));
        QCOMPARE(keyring->lookups(), 2); // the search, and the read-back of what was stored
    }

    // A keyring that answers late (its password typed after the limit): the keys open then, for
    // the rest of the run, and a key typed meanwhile ends up sealed with the keyring's key.
    void lateKeyringAnswerOpensTheKeys()
    {
        const QString folder = freshFolder();
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        {
            JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("llmServices", QJsonArray{QJsonObject{{"id", "svc"}, {"name", "Mine"}, {"apiKey", "sk-llm"}}});
            QVERIFY(store.saveCredentials());
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        }
        // The same keyring, which holds the key by now, stops answering before the next store asks
        // it.
        keyring->setHangs(true);
        JsonConfigManager store(folder, keyring, 200ms);
        // Both spies exist before the credentials are first asked for, so no signal of the opening
        // is missed.
        QSignalSpy changed(&store, &JsonConfigManager::secretsStateChanged);
        QSignalSpy reported(&store, &JsonConfigManager::problemFound);
        // Everything but the key is there at once, and nothing waits.
        const QJsonObject service = store.credentials().value("llmServices").toArray().at(0).toObject();
        QCOMPARE(service.value("name").toString(), QString("Mine"));
        QCOMPARE(service.value("apiKey").toString(), QString());
        // Reading returned without the keyring's answer. The missing key is shown by this state
        // and not by an error.
        QCOMPARE(store.secretsState(), JsonConfigManager::SecretsState::Waiting);
        QTRY_COMPARE(reported.count(), 1);
        QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
        store.setCredentialValue("baiduOcr/apiKey", "typed-meanwhile");
        QVERIFY(store.saveCredentials());
        // The key typed meanwhile needs a key at once, so a key file is made although the keyring
        // holds another key.
        QVERIFY(QFile::exists(folder + "/secret.key"));

        // Lets the open question be answered. Nothing is called on the store after this: the state
        // changes by itself when the answer arrives.
        keyring->setHangs(false);
        QTRY_COMPARE(store.secretsState(), JsonConfigManager::SecretsState::Open);
        // One change, from waiting to open. Passing the limit was reported as a problem, but did
        // not alter the state.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(), QString("sk-llm"));
        QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("typed-meanwhile"));
        // The typed value has been sealed again with the keyring's key, so the key file has served
        // its purpose.
        QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        QCOMPARE(reported.count(), 1);
        // The key file's own key was not added to the keyring; one key serves the whole profile.
        QCOMPARE(keyring->itemCount(), 1);
        JsonConfigManager again(folder, keyring, JsonConfigManager::kKeyringLimit);
        QTRY_COMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("typed-meanwhile"));
    }

    // A profile moved to another folder finds its key: by the identifier it keeps, or (one of
    // an earlier version, whose item knows only its old folder) by the key that opens its keys.
    // A key that opens nothing here is never taken, and no new key is made while keys wait.
    void movedProfileFindsItsKey()
    {
        const QString old = freshFolder();
        // Made by the test, which can then put the same key into keyrings of its own and seal
        // values with it.
        const QByteArray key = SecretProtector::newKey();
        {
            JsonConfigManager store(old, std::make_shared<FakeSecretKeyring>(), JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("baiduOcr/apiKey", "sk-moved");
            QVERIFY(store.saveCredentials());
        }
        // As an earlier version left it: sealed with the keyring's key, the item under the folder.
        QJsonObject onDisk = readObject(old + "/ai_credentials.json");
        QJsonObject ocr = onDisk.value("baiduOcr").toObject();
        // Replaces the value with one sealed by the test's key, so that the keyring item prepared
        // below opens it and the store's own key does not.
        ocr.insert("apiKey", SecretProtector(old, key, true).protect("sk-moved"));
        onDisk.insert("baiduOcr", ocr);
        onDisk.remove("sealingKeyId");
        writeFile(old + "/ai_credentials.json", QJsonDocument(onDisk).toJson());
        // Without the key file the value can be opened through a keyring only.
        QFile::remove(old + "/secret.key");

        const auto keyring = std::make_shared<FakeSecretKeyring>();
        // Added before the right item under the same folder, so a store that took the first match
        // without trying it would end up with the wrong key.
        keyring->addItem(QString(), old, SecretProtector::newKey(), "a junk item of the same attributes");
        keyring->setItem(old, key);
        const QString moved = freshFolder();
        // The credentials file alone is copied, so the new folder has neither a key file nor any
        // trace of the old path outside the keyring.
        QFile::copy(old + "/ai_credentials.json", moved + "/ai_credentials.json");
        {
            JsonConfigManager store(moved, keyring, JsonConfigManager::kKeyringLimit);
            // Neither the folder nor an identifier leads to the item here. What tells the right
            // one apart is that its key opens the saved value.
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-moved"));
            QCOMPARE(store.secretsState(), JsonConfigManager::SecretsState::Open);
            QTRY_VERIFY(!readObject(moved + "/ai_credentials.json").value("sealingKeyId").toString().isEmpty());
        }
        // Filed under the identifier, with the very key: the next move finds it at once.
        const QString id = readObject(moved + "/ai_credentials.json").value("sealingKeyId").toString();
        // The identifier in the credentials and the one on the keyring item must agree, as it is
        // the link that holds when the folder changes.
        QCOMPARE(keyring->itemId(moved), id);
        QCOMPARE(keyring->item(moved), key);
        const QString again = freshFolder();
        QFile::copy(moved + "/ai_credentials.json", again + "/ai_credentials.json");
        {
            JsonConfigManager store(again, keyring, JsonConfigManager::kKeyringLimit);
            // This copy carries the identifier, so it is found although its folder is new to the
            // keyring.
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-moved"));
        }

        // A keyring without the key: the keys stay sealed and are reported, nothing is stored.
        const auto other = std::make_shared<FakeSecretKeyring>();
        // An item under the old folder's name that holds a different key, which looks right and
        // opens nothing.
        other->setItem(old, SecretProtector::newKey());
        const QString lost = freshFolder();
        QFile::copy(old + "/ai_credentials.json", lost + "/ai_credentials.json");
        QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
        JsonConfigManager store(lost, other, JsonConfigManager::kKeyringLimit);
        store.startOpeningCredentials();
        QTRY_COMPARE(store.secretsState(), JsonConfigManager::SecretsState::Unopened);
        QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::SecretsUnopened});
        // Storing a new key now would make the profile look settled while its saved values still
        // need the old one. So nothing is stored, and the sealed text below stays as it was.
        QCOMPARE(other->stores(), 0);
        QCOMPARE(other->itemCount(), 1);
        QCOMPARE(readObject(lost + "/ai_credentials.json").value("baiduOcr").toObject().value("apiKey").toString(),
                 ocr.value("apiKey").toString());
    }

    // An item filed under the profile's identifier whose key opens none of the saved keys (of
    // someone else's making, or a stale copy) is never taken, also when every key is open with
    // the key file and nothing waits: the keys stay sealed with a key that opens them, that key
    // goes into the keyring beside such an item, and the item stays.
    void itemThatOpensNothingIsNeverTaken_data()
    {
        // In both rows the foreign item comes first. The second row adds the profile's own item
        // behind it, so the store has to look past the first match.
        QTest::addColumn<bool>("ownItem");
        QTest::newRow("only the foreign item") << false;
        QTest::newRow("the foreign item found first") << true;
    }

    void itemThatOpensNothingIsNeverTaken()
    {
        QFETCH(bool, ownItem);
        const QString folder = freshFolder();
        const QString id = QStringLiteral("profile-id-%1").arg(m_counter);
        {
            const auto none = std::make_shared<FakeSecretKeyring>();
            none->setAnswer(SecretKeyring::Status::Unavailable);
            JsonConfigManager store(folder, none, JsonConfigManager::kKeyringLimit);
            // The identifier is chosen by the test, so that keyring items can be filed under it
            // before the next store opens.
            store.setCredentialValue("sealingKeyId", id);
            store.setCredentialValue("baiduOcr/apiKey", "sk-own");
            QVERIFY(store.saveCredentials());
        }
        const QByteArray fileKey = fileBytes(folder + "/secret.key");
        QCOMPARE(fileKey.size(), 32);
        // A sound key of the right kind, so it can be told apart only by trying it on the saved
        // values.
        const QByteArray foreignKey = SecretProtector::newKey();
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        keyring->addItem(id, folder, foreignKey, "foreign");
        if (ownItem)
            keyring->addItem(id, folder, fileKey, "own");

        {
            JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
            // The key file opens the value straight away, so the keyring is consulted while
            // nothing waits for it. That is when a wrong key could slip in unnoticed.
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-own"));
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QCOMPARE(store.secretsState(), JsonConfigManager::SecretsState::Open);
            QVERIFY(store.takeProblems().isEmpty());
        }
        // Opens the text on disk with the file's key, which shows that it was not sealed anew with
        // the foreign one.
        QCOMPARE(SecretProtector(folder, fileKey, true).unprotect(sealedApiKey(folder, "baiduOcr")), QString("sk-own"));
        // The same list in both rows: the store adds its own key when it is missing and adds no
        // second copy when it is there. The foreign item is kept in its place.
        QCOMPARE(keyring->keys(), (QList<QByteArray>{foreignKey, fileKey}));

        // With the foreign item gone, the profile's own item opens the keys.
        const auto withoutForeign = std::make_shared<FakeSecretKeyring>();
        // Holds just the item with the profile's own key, and no key file is left that could hide
        // a mistake.
        withoutForeign->addItem(id, folder, fileKey);
        JsonConfigManager again(folder, withoutForeign, JsonConfigManager::kKeyringLimit);
        QTRY_COMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("sk-own"));
        QCOMPARE(again.secretsState(), JsonConfigManager::SecretsState::Open);
    }

    void oldCredentialsMigrate_data()
    {
        // The first two columns are the content of the old files, the last two the names expected
        // in the new list and whether the custom service is switched on.
        QTest::addColumn<QByteArray>("aiServices");
        QTest::addColumn<QByteArray>("credentials");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<bool>("useCustom");
        // Disabled and without a key, so there is nothing worth carrying over, and the list stays
        // empty.
        QTest::newRow("disabled deepseek") << QByteArray(R"({"deepseek": {"enabled": false, "apiKey": ""}})") << QByteArray()
                                           << QStringList{} << false;
        // Being enabled is enough for an entry even without a key, and it also switches the custom
        // service on.
        QTest::newRow("enabled deepseek") << QByteArray(R"({"deepseek": {"enabled": true}})") << QByteArray()
                                          << QStringList{"DeepSeek"} << true;
        // A key is enough as well, but as neither service was enabled the custom service stays
        // off. DeepSeek comes first although "qwen" stands first in the file.
        QTest::newRow("both, deepseek first")
            << QByteArray(R"({"qwen": {"apiKey": "q"}, "deepseek": {"apiKey": "d"}})") << QByteArray()
            << QStringList{"DeepSeek", QString::fromUtf8("通义千问")} << false;
        // An old service list is taken as it is. The enabled deepseek section beside it adds no
        // entry and does not switch the custom service on.
        QTest::newRow("old list wins over deepseek")
            << QByteArray(R"({"llmServices": [{"name": "Mine"}], "deepseek": {"enabled": true}})") << QByteArray()
            << QStringList{"Mine"} << false;
        // Credentials that already hold something are not added to, yet the old section still
        // disappears from the configuration.
        QTest::newRow("credentials already hold data")
            << QByteArray(R"({"deepseek": {"enabled": true}})") << QByteArray(R"({"baiduOcr": {"apiKey": "k"}})")
            << QStringList{} << false;
    }
    void oldCredentialsMigrate()
    {
        QFETCH(QByteArray, aiServices);
        QFETCH(QByteArray, credentials);
        QFETCH(QStringList, expectedNames);
        QFETCH(bool, useCustom);
        const QString folder = freshFolder();
        writeFile(folder + "/config.json", "{\"aiServices\": " + aiServices + "}");
        // An empty column means that there is no credentials file at all, which is not the same as
        // an empty one.
        if (!credentials.isEmpty())
            writeFile(folder + "/ai_credentials.json", credentials);
        JsonConfigManager store(folder);
        QStringList names;
        for (const QJsonValue &v : store.credentials().value("llmServices").toArray())
            names << v.toObject().value("name").toString();
        QCOMPARE(names, expectedNames);
        QCOMPARE(store.value("aiServices/useCustomService").toBool(), useCustom);
        // Read from disk without a save, so the old members must have been removed while the store
        // was loading.
        const QJsonObject savedAi = readObject(folder + "/config.json").value("aiServices").toObject();
        QVERIFY(!savedAi.contains("deepseek"));
        QVERIFY(!savedAi.contains("llmServices"));
        // value(0) gives an empty text for an empty list, where at(0) would stop the program.
        if (expectedNames.value(0) == "DeepSeek") {
            const QJsonObject entry = store.credentials().value("llmServices").toArray().at(0).toObject();
            // The old section named neither a model nor a capability, so both come from the
            // migration.
            QCOMPARE(entry.value("model").toString(), QString("deepseek-chat"));
            QCOMPARE(entry.value("capability").toString(), QString("multimodal"));
            // A UUID written without braces: 32 hex digits and four hyphens.
            QCOMPARE(entry.value("id").toString().size(), 36);
        }
    }

    void timestampFollowsSectionSettings()
    {
        // makeTimestamp() is static and is given nothing but the section's name, so it has to take
        // the settings from the shared instance and not from a store of the test's own.
        JsonConfigManager *store = JsonConfigManager::instance();
        // Without a format the stamp is put together from date, separator and time: eight digits,
        // "-" and six digits.
        store->setValue("image/dateFormat", "");
        store->setValue("image/dateTimeSeparator", "-");
        QVERIFY(QRegularExpression("^\\d{8}-\\d{6}$").match(JsonConfigManager::makeTimestamp("image")).hasMatch());
        // A format of its own decides the whole text. The separator is still "-", but the
        // underscore of the format appears.
        store->setValue("image/dateFormat", "yyyyMMdd_HHmmss");
        QVERIFY(QRegularExpression("^\\d{8}_\\d{6}$").match(JsonConfigManager::makeTimestamp("image")).hasMatch());
    }
};

SKARBO_TEST_MAIN(TestJsonConfigManager)
#include "tst_jsonconfigmanager.moc"
