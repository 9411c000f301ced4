/*
 * Checks how AIServiceConfig turns stored settings and credentials into answers: which LLM service
 * is chosen, which Baidu addresses apply, whether the maker's service is in use, and what the
 * source flags and target language are. Each test writes into the shared JsonConfigManager
 * instance, calls reload() on the shared AIServiceConfig instance and compares its getters. Both
 * objects live on between tests, so a value set by one test is still there for the next, and a
 * test sets what it depends on. The last test also counts on no earlier one having touched
 * local-only, the custom service or the target language.
 */
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"

#include "support/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Qt Test runs the private slots in order of declaration and feeds a slot with the rows of the
// slot that has the same name plus _data. Q_OBJECT in a .cpp file needs the .moc include at the
// end, or the class does not link.
class TestAIServiceConfig : public QObject
{
    Q_OBJECT

    static QJsonObject service(const char *name, bool enabled, const char *capability)
    {
        // The model is derived from the name ("text" gives "text-model"), so a test can tell that
        // the whole record came from one entry.
        QJsonObject o{{"name", name}, {"enabled", enabled}, {"model", QString(name) + "-model"}};
        // A null capability leaves the member out of the object altogether, which is how the tests
        // get an entry that says nothing about it.
        if (capability)
            o.insert("capability", capability);
        return o;
    }

private slots:
    void chosenService_data()
    {
        QTest::addColumn<QJsonArray>("services");
        QTest::addColumn<QString>("expected");
        // With nothing to choose from, a blank record is expected: empty name and enabled false.
        QTest::newRow("none") << QJsonArray() << QString();
        QTest::newRow("only disabled") << QJsonArray{service("a", false, "textonly"), service("b", false, nullptr)}
                                       << QString();
        // "off" is text-only but disabled and "multi" is enabled but multimodal, so the third
        // entry is chosen. "text2" shows that the first of several text-only entries wins.
        QTest::newRow("text-only wins over an earlier multimodal")
            << QJsonArray{service("off", false, "textonly"), service("multi", true, "multimodal"),
                          service("text", true, "textonly"), service("text2", true, "textonly")}
            << QString("text");
        // "TextOnly" with capitals does not count as text-only, so no enabled entry does. The
        // choice falls to the first enabled one, past the disabled "off".
        QTest::newRow("first enabled when none is text-only")
            << QJsonArray{service("off", false, nullptr), service("multi", true, "TextOnly"), service("m2", true, nullptr)}
            << QString("multi");
        // The number 42 keeps its place in the list as a disabled, nameless record: the list still
        // counts two entries and "x" is chosen from the second.
        QTest::newRow("non-object entries read as empty records")
            << QJsonArray{QJsonValue(42), service("x", true, nullptr)} << QString("x");
    }
    void chosenService()
    {
        QFETCH(QJsonArray, services);
        QFETCH(QString, expected);
        JsonConfigManager::instance()->setCredentialValue("llmServices", services.toVariantList());
        AIServiceConfig *config = AIServiceConfig::instance();
        config->reload();
        // Entries are not dropped on loading, whether disabled or malformed, so indexes in the
        // list match those in the store.
        QCOMPARE(config->llmServices().size(), services.size());
        const LLMServiceConfig chosen = config->getFirstEnabledLLMService();
        QCOMPARE(chosen.name, expected);
        // The enabled flag tells a caller whether a service was found at all, since the blank
        // record has it false.
        QCOMPARE(chosen.enabled, !expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(chosen.model, expected + "-model");
    }

    void capabilityIsCaseSensitive()
    {
        JsonConfigManager::instance()->setCredentialValue(
            "llmServices", QJsonArray{service("a", true, "TextOnly"), service("b", true, "textonly"),
                                      service("c", true, nullptr)}
                               .toVariantList());
        AIServiceConfig::instance()->reload();
        const QList<LLMServiceConfig> list = AIServiceConfig::instance()->llmServices();
        // Any spelling but the exact "textonly" falls back to multimodal, and so does an entry
        // without the member (the third one).
        QCOMPARE(list.at(0).capability, int(LLMServiceConfig::Multimodal));
        QCOMPARE(list.at(1).capability, int(LLMServiceConfig::TextOnly));
        QCOMPARE(list.at(2).capability, int(LLMServiceConfig::Multimodal));
    }

    void baiduAddressesFallBackToTheCloud()
    {
        JsonConfigManager *store = JsonConfigManager::instance();
        // Each service gets one blank address and one of its own, crosswise, which shows that the
        // two addresses of a service fall back independently of each other.
        store->setCredentialValue("baiduOcr/ocrUrl", "");
        store->setCredentialValue("baiduOcr/tokenUrl", "http://127.0.0.1:9/token");
        store->setCredentialValue("baiduTable/ocrUrl", "http://127.0.0.1:9/table");
        store->setCredentialValue("baiduTable/tokenUrl", "");
        store->setCredentialValue("baiduTable/apiKey", "k");
        store->setCredentialValue("baiduTable/enabled", true);
        AIServiceConfig *config = AIServiceConfig::instance();
        config->reload();
        const QString base = AIServiceConfig::baiduApiBase();
        QVERIFY(base.startsWith("https://"));
        QCOMPARE(config->baiduOcrUrl(), base + "/rest/2.0/ocr/v1/accurate_basic");
        QCOMPARE(config->baiduOcrTokenUrl(), QString("http://127.0.0.1:9/token"));
        QCOMPARE(config->baiduTableUrl(), QString("http://127.0.0.1:9/table"));
        QCOMPARE(config->baiduTableTokenUrl(), base + "/oauth/2.0/token");
        // Nothing here switches baiduOcr on, so it stays off although it has a token address, and
        // although baiduTable is on.
        QVERIFY(!config->isBaiduOcrEnabled());
        QVERIFY(config->isBaiduTableEnabled());
        QCOMPARE(config->baiduTableApiKey(), QString("k"));
    }

    // The maker's service is in use only when the user chose it and the build (or the
    // environment) gives its address.
    void makersServiceNeedsChoiceAndAddress_data()
    {
        QTest::addColumn<QVariant>("chosen"); // invalid: the fresh profile's value
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QString>("base");
        QTest::newRow("fresh profile, no address") << QVariant() << QByteArray() << false << QString();
        QTest::newRow("fresh profile, address") << QVariant() << QByteArray("http://127.0.0.1:9/ai") << false
                                                << QString("http://127.0.0.1:9/ai");
        QTest::newRow("chosen, no address") << QVariant(true) << QByteArray() << false << QString();
        // The trailing slash is dropped from the address: ".../ai/" is reported as ".../ai", so
        // that paths can be appended with their own slash.
        QTest::newRow("chosen, address") << QVariant(true) << QByteArray("http://127.0.0.1:9/ai/") << true
                                         << QString("http://127.0.0.1:9/ai");
        // The address is reported even when the service is not chosen; only the flag combines the
        // two conditions.
        QTest::newRow("not chosen, address") << QVariant(false) << QByteArray("http://127.0.0.1:9/ai") << false
                                             << QString("http://127.0.0.1:9/ai");
    }
    void makersServiceNeedsChoiceAndAddress()
    {
        QFETCH(QVariant, chosen);
        QFETCH(QByteArray, address);
        QFETCH(bool, inUse);
        QFETCH(QString, base);
        JsonConfigManager *store = JsonConfigManager::instance();
        // An invalid variant means the default set's value. It is written back explicitly because
        // an earlier row may have left its own choice in the shared store.
        store->setValue("aiServices/useSkabroAI", chosen.isValid() ? chosen : JsonConfigManager::defaultConfig()
                                                                                   .value("aiServices").toObject()
                                                                                   .value("useSkabroAI").toVariant());
        // A blank variable stands for a build without an address, whatever this build has.
        qputenv("SKARBO_AI_BASE_URL", address.isEmpty() ? QByteArray(" ") : address);
        AIServiceConfig::instance()->reload();
        QCOMPARE(AIServiceConfig::instance()->useSkarboAI(), inUse);
        QCOMPARE(AIServiceConfig::skarboServiceAddress(), base);
        qunsetenv("SKARBO_AI_BASE_URL");
    }

    void sourceFlagsAndTargetLanguage()
    {
        JsonConfigManager *store = JsonConfigManager::instance();
        AIServiceConfig *config = AIServiceConfig::instance();
        store->setValue("aiServices/useSkabroAI", false);
        config->reload();
        // A fresh profile: the default set holds local-only true.
        QVERIFY(config->useLocalOnly());
        QVERIFY(!config->useCustomService());
        QCOMPARE(config->translationTargetLanguage(), QString::fromUtf8("中文"));

        // Unsaved changes in the store's memory are seen by the next load.
        store->setValue("aiServices/useCustomService", true);
        config->reload();
        QVERIFY(config->useCustomService());

        // The setter saves by itself: no save() is called here, yet the file already holds the new
        // language below.
        config->setTranslationTargetLanguage("English");
        QFile file(store->configPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(saved.value("translation").toObject().value("targetLanguage").toString(), QString("English"));
        // This change stays in memory while the file still says English, so the reload shows which
        // of the two counts.
        store->setValue("translation/targetLanguage", "Français");
        config->reload();
        QCOMPARE(config->translationTargetLanguage(), QString::fromUtf8("Français"));
    }
};

SKARBO_TEST_MAIN(TestAIServiceConfig)
#include "tst_aiserviceconfig.moc"
