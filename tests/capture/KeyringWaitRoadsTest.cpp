// Translation straight from a selection while the saved keys of the user's services wait for
// the desktop keyring: a gnome-keyring-daemon of the test's own holds the key that seals them
// and is stopped (SIGSTOP) as a keyring is that does not answer. The process-wide store reads
// the profile, as in the program; the services are a local HTTP server on 127.0.0.1.
#include "ScreenshotToolTestAccess.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/PrivateSecretService.h"
#include "support/RecognitionFixtures.h"
#include "support/TestMain.h"

#include "ai/AIServiceSettingsDialog.h"
#include "ai/KeyringWait.h"
#include "ai/TranslationResultWindow.h"
#include "ai/TranslatorService.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace skarbo::test;

namespace {

const QRect kRect(300, 200, 520, 140);
enum { kOcr = 1, kTranslate = 3 };

QByteArray chatDelta(const QString &content)
{
    const QJsonObject event{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("delta"), QJsonObject{{QStringLiteral("content"), content}}}}}}};
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\ndata: [DONE]\n\n";
}

} // namespace

class TestKeyringWaitRoads : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateSecretService> m_keyring;
    LocalHttpServer m_server;
    ScreenshotTool *m_tool = nullptr;
    QWidget m_trayHost;

    // The user's services: Baidu OCR reads the text, a chat service translates it.
    HttpScriptedReply serve(const HttpRequestRecord &request)
    {
        if (request.path().endsWith("/oauth/2.0/token"))
            return HttpScriptedReply::json(200, R"({"access_token":"token-1","expires_in":3600})");
        if (request.path().endsWith("/ocr/v1/accurate_basic"))
            return HttpScriptedReply::json(200, R"({"words_result_num":1,"words_result":[{"words":"Guten Morgen"}]})");
        if (request.path().endsWith("/v1/chat/completions"))
            return HttpScriptedReply::stream({chatDelta(QStringLiteral("Good morning"))});
        return HttpScriptedReply::json(404, "{}");
    }

    std::unique_ptr<AIServiceSettingsDialog> m_openSettings;

    static QLineEdit *keyField(QWidget *dialog, const char *placeholder)
    {
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            if (edit->placeholderText() == QString::fromUtf8(placeholder))
                return edit;
        }
        return nullptr;
    }

    QList<TranslationResultWindow *> translationWindows() { return visibleWindows<TranslationResultWindow>(); }

private slots:
    void initTestCase()
    {
        if (!PrivateSecretService::installed())
            QSKIP("gnome-keyring-daemon is not installed (Debian package gnome-keyring): no keyring to wait for");
        m_keyring = std::make_unique<PrivateSecretService>();
        QVERIFY(m_keyring->ready());
        QVERIFY(m_server.listen());
        m_server.setHandler([this](const HttpRequestRecord &request) { return serve(request); });
        qputenv("SKARBO_AI_BASE_URL", m_server.url(QStringLiteral("/ai")).toUtf8());
        qputenv("SKARBO_BAIDU_API_BASE", m_server.url().toUtf8());

        // A profile whose keys the keyring's key seals, saved in an earlier run.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        {
            JsonConfigManager earlier(folder);
            earlier.setValue(QStringLiteral("aiServices/useCustomService"), true);
            earlier.setValue(QStringLiteral("aiServices/useSkabroAI"), false);
            earlier.setValue(QStringLiteral("aiServices/useLocalOnly"), false);
            earlier.setValue(QStringLiteral("translation/targetLanguage"), QStringLiteral("English"));
            QVERIFY(earlier.save());
            earlier.setCredentialValue(QStringLiteral("baiduOcr"),
                                       QJsonObject{{QStringLiteral("enabled"), true},
                                                   {QStringLiteral("apiKey"), QStringLiteral("baidu-key")},
                                                   {QStringLiteral("secretKey"), QStringLiteral("baidu-secret")}});
            earlier.setCredentialValue(QStringLiteral("llmServices"),
                                       QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("chat")},
                                                              {QStringLiteral("name"), QStringLiteral("chat")},
                                                              {QStringLiteral("enabled"), true},
                                                              {QStringLiteral("capability"), QStringLiteral("textonly")},
                                                              {QStringLiteral("apiKey"), QStringLiteral("sk-llm")},
                                                              {QStringLiteral("baseUrl"), m_server.url(QStringLiteral("/v1"))},
                                                              {QStringLiteral("model"), QStringLiteral("m")}}});
            QVERIFY(earlier.saveCredentials());
            // Sealed with the keyring's key once the keyring took it (the key file then goes).
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder + QStringLiteral("/secret.key")), 20000);
            QCOMPARE(earlier.secretsState(), JsonConfigManager::SecretsState::Open);
        }

        // This run: the keyring does not answer.
        QVERIFY(m_keyring->pause(true));
        QVERIFY(HistoryDatabase::instance()->initialize());
        m_tool = new ScreenshotTool(this);
        new QSystemTrayIcon(&m_trayHost);
        JsonConfigManager::instance()->startOpeningCredentials();
        QCOMPARE(JsonConfigManager::instance()->secretsState(), JsonConfigManager::SecretsState::Waiting);
    }

    void cleanupTestCase()
    {
        closeWindowsAndWaitForRecognition(&m_trayHost);
        m_keyring.reset();
    }

    void init() { m_server.requests.clear(); }

    // The maker's service needs no saved key: it never waits for the keyring.
    void makersServiceNeverWaits()
    {
        JsonConfigManager *store = JsonConfigManager::instance();
        store->setValue(QStringLiteral("aiServices/useCustomService"), false);
        store->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
        ScreenshotToolTestAccess::direct(*m_tool, kTranslate, textCapture(QStringLiteral("Guten Morgen")), kRect);
        QVERIFY(!KeyringWait::shown());
        QCOMPARE(translationWindows().size(), 1);
        QTRY_VERIFY(!m_server.requests.isEmpty());
        QVERIFY(m_server.requests.first().path().startsWith("/ai/"));
        closeWindowsAndWaitForRecognition(&m_trayHost);
        store->setValue(QStringLiteral("aiServices/useCustomService"), true);
        store->setValue(QStringLiteral("aiServices/useSkabroAI"), false);
        QCOMPARE(store->secretsState(), JsonConfigManager::SecretsState::Waiting);
    }

    // Cancel: the action ends there, with no window and no request.
    void cancelEndsTheAction()
    {
        MessageBoxAnswerer boxes;
        ScreenshotToolTestAccess::direct(*m_tool, kTranslate, textCapture(QStringLiteral("Guten Morgen")), kRect);
        QVERIFY(KeyringWait::shown());
        QVERIFY(QTest::qWaitForWindowExposed(KeyringWait::shown()));
        KeyringWait::shown()->findChild<QPushButton *>(QStringLiteral("cancelKeyringWait"))->click();
        QTRY_VERIFY(!KeyringWait::shown());
        QVERIFY(translationWindows().isEmpty());
        QVERIFY(m_server.requests.isEmpty());
        QCOMPARE(boxes.seen, QStringList());
    }

    // A text step that reaches the chat service while its key is locked away says so, not
    // that no translation service is configured.
    void chatServiceSaysTheKeysAreLocked()
    {
        TranslatorService *translator = TranslatorService::instance();
        translator->disconnectResultSignals();
        QSignalSpy failed(translator, &TranslatorService::translationError);
        translator->translate(QStringLiteral("Guten Morgen"), QStringLiteral("English"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(),
                 QString::fromUtf8("AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。"));
        QVERIFY(m_server.requests.isEmpty());
    }

    // The AI service settings open at once while the keys wait. A save then keeps the saved
    // keys (an untouched empty key field is not a key removed, nor an error); a dialog still
    // open when the keyring answers shows the keys (checked in the next case).
    void settingsKeepTheKeysThatWait()
    {
        const QString path = JsonConfigManager::instance()->credentialsPath();
        auto sealedKeys = [path] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
            return QStringList{stored.value(QStringLiteral("llmServices")).toArray().at(0).toObject().value(QStringLiteral("apiKey")).toString(),
                               stored.value(QStringLiteral("baiduOcr")).toObject().value(QStringLiteral("secretKey")).toString()};
        };
        const QStringList before = sealedKeys();
        QVERIFY(!before.at(0).isEmpty() && !before.at(1).isEmpty());

        MessageBoxAnswerer boxes;
        AIServiceSettingsDialog saved;
        saved.show();
        QCOMPARE(keyField(&saved, "请输入 API Key")->text(), QString());
        QPushButton *save = nullptr;
        for (QPushButton *b : saved.findChildren<QPushButton *>())
            save = b->text() == QString::fromUtf8("保存") ? b : save;
        save->click();
        QCOMPARE(saved.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(sealedKeys(), before);

        m_openSettings = std::make_unique<AIServiceSettingsDialog>();
        m_openSettings->show();
        QCOMPARE(keyField(m_openSettings.get(), "请输入百度 Secret Key")->text(), QString());
        QCOMPARE(JsonConfigManager::instance()->secretsState(), JsonConfigManager::SecretsState::Waiting);
    }

    // Before, the translation went without keys ("没有配置可用的翻译服务", or the GUI froze while
    // the keyring was waited for). Now the wait window shows at once, everything else keeps
    // running, and the translation goes through the user's services with their keys once the
    // keyring answers.
    void translationGoesOnWithTheKeysOnceTheKeyringAnswers()
    {
        MessageBoxAnswerer boxes;
        ScreenshotToolTestAccess::direct(*m_tool, kTranslate, textCapture(QStringLiteral("Guten Morgen")), kRect);
        QVERIFY(KeyringWait::shown());
        QVERIFY(QTest::qWaitForWindowExposed(KeyringWait::shown()));
        QVERIFY(translationWindows().isEmpty());

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QTRY_VERIFY(ticks >= 10);
        QVERIFY(m_server.requests.isEmpty());
        QVERIFY(KeyringWait::shown());

        QVERIFY(m_keyring->pause(false));
        QTRY_VERIFY_WITH_TIMEOUT(!KeyringWait::shown(), 20000);
        QCOMPARE(JsonConfigManager::instance()->secretsState(), JsonConfigManager::SecretsState::Open);
        QTRY_COMPARE_WITH_TIMEOUT(translationWindows().size(), 1, 10000);
        TranslationResultWindow *window = translationWindows().first();
        QTRY_COMPARE_WITH_TIMEOUT(window->translatedText(), QStringLiteral("Good morning"), 20000);
        QCOMPARE(window->originalText(), QStringLiteral("Guten Morgen"));

        // Baidu's keys asked for the token, the chat service's key went with the translation.
        QCOMPARE(m_server.requestsEndingWith("/oauth/2.0/token"), 1);
        QCOMPARE(m_server.requestsEndingWith("/v1/chat/completions"), 1);
        for (const HttpRequestRecord &request : std::as_const(m_server.requests)) {
            if (request.path().endsWith("/oauth/2.0/token"))
                QVERIFY2((request.target + request.body).contains("client_id=baidu-key"), request.target.constData());
            if (request.path().endsWith("/v1/chat/completions"))
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer sk-llm"));
        }
        QCOMPARE(boxes.seen, QStringList());

        // The settings dialog left open meanwhile shows the keys now.
        QCOMPARE(keyField(m_openSettings.get(), "请输入 API Key")->text(), QStringLiteral("sk-llm"));
        QCOMPARE(keyField(m_openSettings.get(), "请输入百度 Secret Key")->text(), QStringLiteral("baidu-secret"));
        m_openSettings.reset();
    }
};

SKARBO_TEST_MAIN(TestKeyringWaitRoads)
#include "KeyringWaitRoadsTest.moc"
