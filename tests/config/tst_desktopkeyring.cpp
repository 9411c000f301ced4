// The key that seals the saved AI service keys, kept by a real Secret Service: a
// gnome-keyring-daemon of the test's own on a session bus of the test's own, never the
// developer's keyring.
#include "config/JsonConfigManager.h"
#include "platform/SecretKeyring.h"
#include "platform/SecretProtector.h"

#include "support/PrivateSecretService.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using skarbo::test::PrivateSecretService;
using namespace std::chrono_literals;

namespace {

// secret-tool's output for the arguments, or empty when it failed.
QString secretTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start("secret-tool", arguments);
    if (!tool.waitForStarted(10000))
        return {};
    tool.closeWriteChannel();
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

// Stores an item of the test's making, as another program (or a user) could.
bool storeItem(const QString &label, const QStringList &attributes, const QByteArray &secret)
{
    QProcess tool;
    tool.start("secret-tool", QStringList{"store", "--label=" + label} + attributes);
    if (!tool.waitForStarted(10000))
        return false;
    tool.write(secret);
    tool.closeWriteChannel();
    return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The profile folder as a copy would carry it to another machine, without the keyring.
QString copyOfProfile(const QString &folder, const QString &copy)
{
    QDir().mkpath(copy);
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(folder + '/' + name, copy + '/' + name);
    return copy;
}

std::shared_ptr<SecretKeyring> noKeyring()
{
    auto none = std::make_shared<FakeSecretKeyring>();
    none->setAnswer(SecretKeyring::Status::Unavailable);
    return none;
}

} // namespace

class TestDesktopKeyring : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateSecretService> m_service;
    int m_counter = 0;

    QString freshFolder()
    {
        const QString folder = m_dir.path() + QStringLiteral("/profile%1").arg(++m_counter);
        QDir().mkpath(folder);
        return folder;
    }
    static QString keyringItem(const QString &folder)
    {
        return secretTool({"search", "--all", "application", "Skarbo", "profile", folder});
    }

private slots:
    void initTestCase()
    {
        if (!PrivateSecretService::installed())
            QSKIP("gnome-keyring-daemon is not installed (Debian package gnome-keyring): no Secret Service to test against");
        m_service = std::make_unique<PrivateSecretService>();
        QVERIFY(m_service->ready());
    }

    void cleanupTestCase() { m_service.reset(); }

    void freshProfileKeepsItsKeyInTheKeyringOnly()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder);
            store.setCredentialValue("baiduOcr/apiKey", "sk-fresh");
            QVERIFY(store.saveCredentials());
            // Sealed with a key file at once, which moves into the keyring once it answers.
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QVERIFY(store.takeProblems().isEmpty());
        }
        QVERIFY(SecretProtector::isSealed(
            QJsonDocument::fromJson(fileBytes(folder + "/ai_credentials.json")).object().value("baiduOcr").toObject().value("apiKey").toString()));
        QVERIFY(!QFile::exists(folder + "/secret.key"));
        // One item, that a user recognises in the keyring's manager by the profile's folder.
        const QString item = keyringItem(folder);
        QVERIFY2(item.contains(QString::fromUtf8("label = Skarbo：")) && item.contains(folder), qPrintable(item));
        QCOMPARE(item.count("label = "), 1);
        QCOMPARE(QByteArray::fromBase64(secretTool({"lookup", "application", "Skarbo", "profile", folder}).toLatin1()).size(), 32);
        // A restart opens the keys.
        {
            JsonConfigManager store(folder);
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-fresh"));
        }

        // A copy of the folder (a profile moved, or a backup restored elsewhere) opens its keys
        // with the keyring, by the identifier it carries; without the keyring it opens nothing.
        {
            const QString copy = copyOfProfile(folder, freshFolder());
            QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
            JsonConfigManager store(copy, noKeyring(), JsonConfigManager::kKeyringLimit);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
            QTRY_COMPARE(store.secretsState(), JsonConfigManager::SecretsState::Unopened);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::SecretsUnopened});
        }
        const QString copy = copyOfProfile(folder, freshFolder());
        JsonConfigManager moved(copy);
        QTRY_COMPARE(moved.credentialValue("baiduOcr/apiKey").toString(), QString("sk-fresh"));
        QVERIFY(moved.takeProblems().isEmpty());
    }

    // Two profiles keep two items, each opening only its own keys, and an item of the same
    // attributes that holds another key (a stale copy, another collection) is passed over.
    void profilesKeepTheirOwnItems()
    {
        const QString first = freshFolder();
        const QString second = freshFolder();
        for (const QString &folder : {first, second}) {
            JsonConfigManager store(folder);
            store.setCredentialValue("baiduOcr/apiKey", "sk-" + QFileInfo(folder).fileName());
            QVERIFY(store.saveCredentials());
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        }
        QCOMPARE(keyringItem(first).count("label = "), 1);
        QCOMPARE(keyringItem(second).count("label = "), 1);
        QVERIFY(secretTool({"lookup", "application", "Skarbo", "profile", first})
                != secretTool({"lookup", "application", "Skarbo", "profile", second}));
        // A junk item found by the first profile's attributes, stored last.
        const QString id = QJsonDocument::fromJson(fileBytes(first + "/ai_credentials.json")).object().value("sealingKeyId").toString();
        QVERIFY(!id.isEmpty());
        QVERIFY(storeItem("junk", {"application", "Skarbo", "profile", first, "id", id, "copy", "stale"},
                          SecretProtector::newKey().toBase64()));
        for (const QString &folder : {first, second}) {
            JsonConfigManager store(folder);
            QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), "sk-" + QFileInfo(folder).fileName());
        }
    }

    // An item under the profile's identifier that holds another key (of someone else's making)
    // is passed over also when the key file opens every key: the keys stay sealed with their
    // own key, which the keyring keeps in an item of the profile's, and they open once the
    // other item is gone.
    void foreignItemUnderTheIdentifierIsPassedOver_data()
    {
        QTest::addColumn<bool>("ownItem");
        QTest::newRow("only the foreign item") << false;
        QTest::newRow("and the profile's own") << true;
    }

    void foreignItemUnderTheIdentifierIsPassedOver()
    {
        QFETCH(bool, ownItem);
        const QString folder = freshFolder();
        const QString id = QStringLiteral("foreign-test-%1").arg(m_counter);
        {
            JsonConfigManager store(folder, noKeyring(), JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("sealingKeyId", id);
            store.setCredentialValue("baiduOcr/apiKey", "sk-own");
            QVERIFY(store.saveCredentials());
        }
        const QByteArray fileKey = fileBytes(folder + "/secret.key");
        QCOMPARE(fileKey.size(), 32);
        QVERIFY(storeItem("foreign", {"application", "Skarbo", "id", id, "maker", "foreign"}, SecretProtector::newKey().toBase64()));
        if (ownItem)
            QVERIFY(storeItem("own", {"application", "Skarbo", "profile", folder, "id", id}, fileKey.toBase64()));
        {
            JsonConfigManager store(folder);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-own"));
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QVERIFY(store.takeProblems().isEmpty());
        }
        const QString sealed =
            QJsonDocument::fromJson(fileBytes(folder + "/ai_credentials.json")).object().value("baiduOcr").toObject().value("apiKey").toString();
        QCOMPARE(SecretProtector(folder, fileKey, true).unprotect(sealed), QString("sk-own"));
        QCOMPARE(secretTool({"search", "--all", "application", "Skarbo", "id", id}).count("label = "), 2);

        QProcess clear;
        clear.start("secret-tool", {"clear", "application", "Skarbo", "maker", "foreign"});
        QVERIFY(clear.waitForFinished(20000) && clear.exitCode() == 0);
        QCOMPARE(secretTool({"search", "--all", "application", "Skarbo", "id", id}).count("label = "), 1);
        JsonConfigManager again(folder);
        QTRY_COMPARE(again.credentialValue("baiduOcr/apiKey").toString(), QString("sk-own"));
        QVERIFY(again.takeProblems().isEmpty());
    }

    void profileSealedWithTheKeyFileMovesIntoTheKeyring()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder, noKeyring(), JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("llmServices", QJsonArray{QJsonObject{{"id", "svc"}, {"apiKey", "sk-llm"}}});
            store.setCredentialValue("baiduTable/secretKey", "table-secret");
            QVERIFY(store.saveCredentials());
        }
        const QByteArray fileKey = fileBytes(folder + "/secret.key");
        QCOMPARE(fileKey.size(), 32);
        QVERIFY(keyringItem(folder).isEmpty());

        {
            JsonConfigManager store(folder);
            store.startOpeningCredentials();
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
            QCOMPARE(store.credentialValue("baiduTable/secretKey").toString(), QString("table-secret"));
            QVERIFY(store.takeProblems().isEmpty());
        }
        // The keyring holds the very key the file held, so everything sealed with it opens.
        QCOMPARE(QByteArray::fromBase64(secretTool({"lookup", "application", "Skarbo", "profile", folder}).toLatin1()), fileKey);
        JsonConfigManager again(folder);
        QTRY_COMPARE(again.credentials().value("llmServices").toArray().at(0).toObject().value("apiKey").toString(), QString("sk-llm"));
        QCOMPARE(again.credentialValue("baiduTable/secretKey").toString(), QString("table-secret"));

        const QString copy = copyOfProfile(folder, freshFolder());
        QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
        QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
        JsonConfigManager elsewhere(copy, noKeyring(), JsonConfigManager::kKeyringLimit);
        QCOMPARE(elsewhere.credentialValue("baiduTable/secretKey").toString(), QString());
        QTRY_COMPARE(elsewhere.secretsState(), JsonConfigManager::SecretsState::Unopened);
    }

    // A keyring daemon that has stopped answering (stopped here by SIGSTOP) holds nothing up.
    void stoppedKeyringLeavesTheKeyFileToServe()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder, noKeyring(), JsonConfigManager::kKeyringLimit);
            store.setCredentialValue("baiduOcr/apiKey", "sk-file");
            QVERIFY(store.saveCredentials());
        }
        QVERIFY(m_service->pause(true));
        {
            JsonConfigManager store(folder, SecretKeyring::createSystem(), 1s);
            QSignalSpy reported(&store, &JsonConfigManager::problemFound);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-file"));
            QTRY_COMPARE(reported.count(), 1);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
        }
        QVERIFY(m_service->pause(false));
        QVERIFY(QFile::exists(folder + "/secret.key"));
    }

    // A login that does not unlock the keyring (its daemon started locked): the item is found
    // and the keyring asked for its password, never taken for empty; no key is made meanwhile,
    // and once the keyring opens the keys do.
    void keyringLockedSinceItsStartIsAskedForItsPassword()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder);
            store.setCredentialValue("baiduOcr/apiKey", "sk-locked-away");
            QVERIFY(store.saveCredentials());
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        }
        QVERIFY(m_service->restart(false));
        {
            // No password prompt can show here: the keyring refuses, or keeps waiting for it.
            JsonConfigManager store(folder, SecretKeyring::createSystem(), 1s);
            QSignalSpy reported(&store, &JsonConfigManager::problemFound);
            store.startOpeningCredentials();
            QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 10000);
            QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
            QVERIFY(store.secretsState() == JsonConfigManager::SecretsState::Refused
                    || store.secretsState() == JsonConfigManager::SecretsState::Waiting);
            QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
            QVERIFY(!QFile::exists(folder + "/secret.key"));
        }
        QVERIFY(m_service->restart(true));
        QCOMPARE(keyringItem(folder).count("label = "), 1);
        JsonConfigManager store(folder);
        QTRY_COMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString("sk-locked-away"));
    }

    // Last: the login keyring stays locked (unlocking it would need a password prompt).
    void lockedKeyringLeavesTheKeyFileToServe()
    {
        const QString folder = freshFolder();
        {
            JsonConfigManager store(folder);
            store.setCredentialValue("baiduOcr/apiKey", "sk-keyring");
            QVERIFY(store.saveCredentials());
            QTRY_VERIFY(!QFile::exists(folder + "/secret.key"));
        }
        QVERIFY(!keyringItem(folder).isEmpty());
        QProcess lock;
        lock.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                 "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"});
        QVERIFY(lock.waitForFinished(10000) && lock.exitCode() == 0);

        JsonConfigManager store(folder, SecretKeyring::createSystem(), 3s);
        QSignalSpy reported(&store, &JsonConfigManager::problemFound);
        store.startOpeningCredentials();
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 10000);
        QCOMPARE(store.takeProblems(), QList<JsonConfigManager::Problem>{JsonConfigManager::Problem::KeyringRefused});
        QCOMPARE(store.credentialValue("baiduOcr/apiKey").toString(), QString());
        store.setCredentialValue("baiduTable/apiKey", "typed-meanwhile");
        QVERIFY(store.saveCredentials());
        QCOMPARE(fileBytes(folder + "/secret.key").size(), 32);
        const QJsonObject onDisk = QJsonDocument::fromJson(fileBytes(folder + "/ai_credentials.json")).object();
        QVERIFY(SecretProtector::isSealed(onDisk.value("baiduOcr").toObject().value("apiKey").toString()));
    }
};

SKARBO_TEST_MAIN(TestDesktopKeyring)
#include "tst_desktopkeyring.moc"
