// The window of an AI action whose saved keys wait for the desktop keyring: it shows only
// while they wait, holds nothing up meanwhile, lets the action go on with the key once the
// keyring answers, and drops it on cancel. A store of the test's own over a keyring of the
// test's own (FakeSecretKeyring) plays the keyring that is locked, silent or refusing.
#include "ai/KeyringWait.h"
#include "config/JsonConfigManager.h"
#include "platform/SecretKeyring.h"

#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;
using State = JsonConfigManager::SecretsState;

namespace {

QPushButton *button(const char *name)
{
    KeyringWait *window = KeyringWait::shown();
    return window ? window->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

QJsonObject readCredentials(const QString &folder)
{
    QFile file(folder + QStringLiteral("/ai_credentials.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class TestKeyringWait : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;

    // A profile whose Baidu key is sealed with the key that `keyring` keeps.
    QString profileWithKeyInKeyring(const std::shared_ptr<FakeSecretKeyring> &keyring)
    {
        const QString folder = m_dir.path() + QStringLiteral("/profile%1").arg(++m_counter);
        JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
        store.setCredentialValue(QStringLiteral("baiduOcr/apiKey"), QStringLiteral("sk-saved"));
        store.saveCredentials();
        [&] { QTRY_COMPARE(keyring->item(folder).size(), 32); }();
        // The keyring stores its key before the store hears of it; only then is the file sealed
        // anew with it (and names the item). Until then it opens with the key file alone.
        [&] {
            QTRY_VERIFY(!readCredentials(folder).value(QStringLiteral("sealingKeyId")).toString().isEmpty());
        }();
        return folder;
    }

private slots:
    void cleanup()
    {
        if (KeyringWait *window = KeyringWait::shown())
            window->reject();
        QTRY_VERIFY(!KeyringWait::shown());
    }

    // Locked or silent keyring: the window shows, the GUI thread keeps running, and once the
    // keyring answers the action goes on and finds the key.
    void actionGoesOnWithTheKeyOnceTheKeyringAnswers()
    {
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        const QString folder = profileWithKeyInKeyring(keyring);
        keyring->setHangs(true);
        JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
        QCOMPARE(store.credentialValue(QStringLiteral("baiduOcr/apiKey")).toString(), QString());
        QCOMPARE(store.secretsState(), State::Waiting);

        QObject context;
        QStringList keysSeen;
        QVERIFY(KeyringWait::deferUntilOpen(&store, nullptr, &context, [&] {
            keysSeen << store.credentialValue(QStringLiteral("baiduOcr/apiKey")).toString();
        }));
        QVERIFY(KeyringWait::shown());
        QVERIFY(QTest::qWaitForWindowExposed(KeyringWait::shown()));
        QCOMPARE(KeyringWait::shown()->windowTitle(), QString::fromUtf8("等待系统密钥环…"));
        QVERIFY(KeyringWait::shown()->findChild<QLabel *>("keyringWaitDetail")->text().contains(QString::fromUtf8("系统密钥环解锁后")));
        QVERIFY(!button("askKeyringAgain")->isVisible());

        // Nothing waits on the GUI thread: a timer fires again and again while the keyring is silent.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QTRY_VERIFY(ticks >= 10);
        QVERIFY(keysSeen.isEmpty());
        QVERIFY(KeyringWait::shown());

        keyring->setHangs(false);
        QTRY_COMPARE(keysSeen, QStringList{QStringLiteral("sk-saved")});
        QTRY_VERIFY(!KeyringWait::shown());
        QCOMPARE(store.secretsState(), State::Open);
    }

    // Cancel ends the action: the keyring's later answer runs nothing. A context that goes
    // (the editor closed meanwhile) ends it too.
    void cancelOrAGoneContextEndsTheAction()
    {
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        const QString folder = profileWithKeyInKeyring(keyring);
        keyring->setHangs(true);
        JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
        store.startOpeningCredentials();

        int ran = 0;
        QVERIFY(KeyringWait::deferUntilOpen(&store, nullptr, nullptr, [&] { ++ran; }));
        QVERIFY(QTest::qWaitForWindowExposed(KeyringWait::shown()));
        button("cancelKeyringWait")->click();
        QTRY_VERIFY(!KeyringWait::shown());

        auto context = std::make_unique<QObject>();
        QVERIFY(KeyringWait::deferUntilOpen(&store, nullptr, context.get(), [&] { ++ran; }));
        context.reset();
        QTRY_VERIFY(!KeyringWait::shown());

        QSignalSpy changed(&store, &JsonConfigManager::secretsStateChanged);
        keyring->setHangs(false);
        QTRY_COMPARE(store.secretsState(), State::Open);
        QTest::qWait(50); // a deferred action would run on the next turns of the event loop
        QCOMPARE(ran, 0);
        QCOMPARE(store.credentialValue(QStringLiteral("baiduOcr/apiKey")).toString(), QStringLiteral("sk-saved"));
    }

    // The user dismissed the keyring's prompt: the window offers to ask again, and the answer
    // to that question lets the action go on.
    void refusedKeyringIsAskedAgain()
    {
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        const QString folder = profileWithKeyInKeyring(keyring);
        keyring->setAnswer(SecretKeyring::Status::Locked);
        JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
        store.startOpeningCredentials();
        QTRY_COMPARE(store.secretsState(), State::Refused);
        QCOMPARE(KeyringWait::keysUnavailableText(&store),
                 QString::fromUtf8("AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。"));

        QString keySeen;
        QVERIFY(KeyringWait::deferUntilOpen(&store, nullptr, nullptr,
                                            [&] { keySeen = store.credentialValue(QStringLiteral("baiduOcr/apiKey")).toString(); }));
        QVERIFY(QTest::qWaitForWindowExposed(KeyringWait::shown()));
        QVERIFY(button("askKeyringAgain")->isVisible());
        const int asked = keyring->lookups();

        keyring->setAnswer(SecretKeyring::Status::Found);
        button("askKeyringAgain")->click();
        QTRY_COMPARE(keySeen, QStringLiteral("sk-saved"));
        QCOMPARE(keyring->lookups(), asked + 1);
        QTRY_VERIFY(!KeyringWait::shown());
    }

    // The keyring refuses while the window shows: Enter then asks it again (the button that
    // does is focused, not 取消), and the action goes on with its answer.
    void enterAsksAgainAfterARefusal()
    {
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        const QString folder = profileWithKeyInKeyring(keyring);
        keyring->setHangs(true);
        JsonConfigManager store(folder, keyring, JsonConfigManager::kKeyringLimit);
        QString keySeen;
        QVERIFY(KeyringWait::deferUntilOpen(&store, nullptr, nullptr,
                                            [&] { keySeen = store.credentialValue(QStringLiteral("baiduOcr/apiKey")).toString(); }));
        KeyringWait *window = KeyringWait::shown();
        QVERIFY(QTest::qWaitForWindowActive(window));

        keyring->setAnswer(SecretKeyring::Status::Locked);
        keyring->setHangs(false);
        QTRY_COMPARE(store.secretsState(), State::Refused);
        QVERIFY(button("askKeyringAgain")->isVisible());
        const int asked = keyring->lookups();

        keyring->setAnswer(SecretKeyring::Status::Found);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && window->isAncestorOf(focused));
        QTest::keyClick(focused, Qt::Key_Return);
        QTRY_COMPARE(keySeen, QStringLiteral("sk-saved"));
        QCOMPARE(keyring->lookups(), asked + 1);
        QTRY_VERIFY(!KeyringWait::shown());
    }

    // Keys open, or known never to open: no window, the caller goes on at once (and says why
    // a key is missing when it cannot be decrypted).
    void noWindowUnlessTheKeysWait()
    {
        const auto keyring = std::make_shared<FakeSecretKeyring>();
        const QString folder = profileWithKeyInKeyring(keyring);
        {
            JsonConfigManager open(folder, keyring, JsonConfigManager::kKeyringLimit);
            open.startOpeningCredentials();
            QTRY_COMPARE(open.secretsState(), State::Open);
            QVERIFY(!KeyringWait::deferUntilOpen(&open, nullptr, nullptr, [] { QFAIL("runs at the caller's"); }));
            QVERIFY(KeyringWait::keysUnavailableText(&open).isEmpty());
        }
        // Another keyring, which holds no key for these: they can never open.
        QTest::ignoreMessage(QtWarningMsg, "[Secrets] A protected value cannot be opened");
        JsonConfigManager unopened(folder, std::make_shared<FakeSecretKeyring>(), JsonConfigManager::kKeyringLimit);
        unopened.startOpeningCredentials();
        QTRY_COMPARE(unopened.secretsState(), State::Unopened);
        QVERIFY(!KeyringWait::deferUntilOpen(&unopened, nullptr, nullptr, [] { QFAIL("runs at the caller's"); }));
        QVERIFY(!KeyringWait::shown());
        QCOMPARE(KeyringWait::keysUnavailableText(&unopened),
                 QString::fromUtf8("部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。"));
    }
};

SKARBO_TEST_MAIN(TestKeyringWait)
#include "test_keyring_wait.moc"
