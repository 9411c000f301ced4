// Recognition straight from a selection when the saved keys of the user's services cannot be
// opened (sealed with a keyring's key that this desktop does not have): the user hears that
// the keys cannot be decrypted, not that no service is configured; a profile that really has
// no service keeps its own message. No wait window: nothing will open them.
#include "ScreenshotToolTestAccess.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecognitionFixtures.h"
#include "support/TestMain.h"

#include "ai/KeyringWait.h"
#include "ai/TranslationResultWindow.h"
#include "capture/ScreenshotTool.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "platform/SecretKeyring.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace skarbo::test;

namespace {

const QJsonObject kChatService{{QStringLiteral("id"), QStringLiteral("chat")},
                               {QStringLiteral("name"), QStringLiteral("chat")},
                               {QStringLiteral("enabled"), true},
                               {QStringLiteral("capability"), QStringLiteral("textonly")},
                               {QStringLiteral("apiKey"), QStringLiteral("sk-elsewhere")},
                               {QStringLiteral("baseUrl"), QStringLiteral("http://127.0.0.1:9/v1")},
                               {QStringLiteral("model"), QStringLiteral("m")}};

} // namespace

class TestKeysUnopened : public QObject
{
    Q_OBJECT

    ScreenshotTool *m_tool = nullptr;
    QWidget m_trayHost;

private slots:
    void cleanup() { closeWindowsAndWaitForRecognition(&m_trayHost); }

    void initTestCase()
    {
        // A build without the maker's service, whatever this one has.
        qputenv("SKARBO_AI_BASE_URL", " ");
        // Saved on a desktop whose keyring kept the key; this one has no keyring at all.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        {
            JsonConfigManager earlier(folder, std::make_shared<FakeSecretKeyring>(), JsonConfigManager::kKeyringLimit);
            earlier.setValue(QStringLiteral("aiServices/useCustomService"), true);
            earlier.setValue(QStringLiteral("aiServices/useSkabroAI"), false);
            earlier.setValue(QStringLiteral("aiServices/useLocalOnly"), false);
            QVERIFY(earlier.save());
            earlier.setCredentialValue(QStringLiteral("llmServices"), QJsonArray{kChatService});
            earlier.setCredentialValue(QStringLiteral("baiduOcr"), QJsonObject{{QStringLiteral("enabled"), true},
                                                                               {QStringLiteral("apiKey"), QStringLiteral("bk")},
                                                                               {QStringLiteral("secretKey"), QStringLiteral("bs")}});
            earlier.setCredentialValue(QStringLiteral("baiduTable"), QJsonObject{{QStringLiteral("enabled"), true},
                                                                                 {QStringLiteral("apiKey"), QStringLiteral("tk")},
                                                                                 {QStringLiteral("secretKey"), QStringLiteral("ts")}});
            QVERIFY(earlier.saveCredentials());
            QTRY_VERIFY(!QFile::exists(folder + QStringLiteral("/secret.key")));
        }
        QVERIFY(HistoryDatabase::instance()->initialize());
        m_tool = new ScreenshotTool(this);
        new QSystemTrayIcon(&m_trayHost);
        JsonConfigManager::instance()->startOpeningCredentials();
        QTRY_COMPARE(JsonConfigManager::instance()->secretsState(), JsonConfigManager::SecretsState::Unopened);
    }

    void messageSaysWhyTheKeysAreMissing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("serviceConfigured");
        QTest::addColumn<QString>("shown");
        const QString unopened = QString::fromUtf8("AI 服务密钥不可用|部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。");
        QTest::newRow("translation") << 3 << true << unopened;
        QTest::newRow("analysis") << 4 << true << unopened;
        QTest::newRow("table") << 2 << true << unopened;
        QTest::newRow("translation, no chat service at all")
            << 3 << false
            << QString::fromUtf8("翻译服务不可用|没有配置可用的翻译服务！\n\n请在「AI 服务配置」中勾选「自定义 AI 服务」，"
                                 "添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。");
    }
    void messageSaysWhyTheKeysAreMissing()
    {
        QFETCH(int, code);
        QFETCH(bool, serviceConfigured);
        QFETCH(QString, shown);
        JsonConfigManager *store = JsonConfigManager::instance();
        // As loaded: the service is there, its key (sealed in the file) reads empty.
        QJsonObject keyless = kChatService;
        keyless.insert(QStringLiteral("apiKey"), QString());
        store->setCredentialValue(QStringLiteral("llmServices"), serviceConfigured ? QJsonArray{keyless} : QJsonArray());
        store->setCredentialValue(QStringLiteral("baiduTable/enabled"), serviceConfigured);
        MessageBoxAnswerer answerer;
        ScreenshotToolTestAccess::direct(*m_tool, code, textCapture(QStringLiteral("Guten Morgen")), QRect(300, 200, 520, 140));
        QCOMPARE(answerer.seen, QStringList{shown});
        QVERIFY(!KeyringWait::shown());
        QVERIFY(visibleWindows<TranslationResultWindow>().isEmpty());
    }
};

SKARBO_TEST_MAIN(TestKeysUnopened)
#include "KeysUnopenedTest.moc"
