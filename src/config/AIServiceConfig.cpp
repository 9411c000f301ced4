/*
 * Copies the AI settings out of JsonConfigManager into plain members and answers the getters from
 * those copies. load() replaces the whole set; it runs at construction, on reload() and whenever
 * the store reports a change in the state of its secrets. Reading a credential can make the store
 * ask the desktop keyring, and a key still sealed reads as empty until the answer triggers another
 * load. Baidu addresses stay empty in memory when none is stored and are completed only when a
 * getter is called.
 */
#include "config/AIServiceConfig.h"

#include "config/Deployment.h"
#include "config/JsonConfigManager.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString orDefault(const QString &stored, const char *path)
{
    // The path brings its own leading slash and is joined to the base as it stands; a stored
    // address is used whole. The base is looked up at each call.
    return stored.isEmpty() ? AIServiceConfig::baiduApiBase() + QLatin1String(path) : stored;
}

} // namespace

LLMServiceConfig LLMServiceConfig::fromJson(const QJsonObject &o)
{
    LLMServiceConfig s;
    s.id = o.value(QStringLiteral("id")).toString();
    s.name = o.value(QStringLiteral("name")).toString();
    s.enabled = o.value(QStringLiteral("enabled")).toBool();
    s.capability = o.value(QStringLiteral("capability")).toString() == QLatin1String("textonly")
        ? LLMServiceConfig::TextOnly
        : LLMServiceConfig::Multimodal;
    s.apiKey = o.value(QStringLiteral("apiKey")).toString();
    s.baseUrl = o.value(QStringLiteral("baseUrl")).toString();
    s.model = o.value(QStringLiteral("model")).toString();
    return s;
}

QJsonObject LLMServiceConfig::toJson() const
{
    // The key goes into the object in the clear; JsonConfigManager seals the "apiKey" members of
    // its credentials when it writes their file.
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("enabled"), enabled},
                       {QStringLiteral("capability"),
                        capability == TextOnly ? QStringLiteral("textonly") : QStringLiteral("multimodal")},
                       {QStringLiteral("apiKey"), apiKey},
                       {QStringLiteral("baseUrl"), baseUrl},
                       {QStringLiteral("model"), model}};
}

AIServiceConfig *AIServiceConfig::instance()
{
    // The constructor calls JsonConfigManager::instance(), so the store is complete before this
    // object is and is destroyed after it.
    static AIServiceConfig config;
    return &config;
}

AIServiceConfig::AIServiceConfig()
{
    load();
    // Saved keys that waited for the desktop keyring open later: the view takes them then.
    JsonConfigManager *store = JsonConfigManager::instance();
    // The store is the context object because this class is no QObject; capturing `this` relies on
    // the single instance living until the program ends.
    QObject::connect(store, &JsonConfigManager::secretsStateChanged, store, [this] { load(); });
}

QString AIServiceConfig::baiduApiBase()
{
    // The quoted name is the environment variable, the bare one the value built in under the same
    // name.
    return deploymentAddress("SKARBO_BAIDU_API_BASE", SKARBO_BAIDU_API_BASE);
}

QString AIServiceConfig::skarboServiceAddress()
{
    // Trimmed before the slashes go, since a trailing blank would hide them from endsWith; the
    // loop also takes off several in a row.
    QString base = deploymentAddress("SKARBO_AI_BASE_URL", SKARBO_AI_BASE_URL).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

void AIServiceConfig::load()
{
    JsonConfigManager *store = JsonConfigManager::instance();
    // The stored key is spelled "useSkabroAI", unlike the member; another spelling here would no
    // longer find the choice users have saved.
    m_useSkarboAI = store->value(QStringLiteral("aiServices/useSkabroAI"), false).toBool() && hasSkarboServiceAddress();
    m_useLocalOnly = store->value(QStringLiteral("aiServices/useLocalOnly"), false).toBool();
    m_useCustomService = store->value(QStringLiteral("aiServices/useCustomService"), false).toBool();

    // load() runs more than once, and without this each run would append the services again.
    m_llmServices.clear();
    const QJsonArray services =
        QJsonValue::fromVariant(store->credentialValue(QStringLiteral("llmServices"), QJsonArray())).toArray();
    // An element that is no object becomes an empty, disabled record instead of being dropped, so
    // positions match the stored array.
    for (const QJsonValue &v : services)
        m_llmServices.append(LLMServiceConfig::fromJson(v.toObject()));

    auto text = [store](const char *key) { return store->credentialValue(QLatin1String(key), QString()).toString(); };
    m_baiduOcrEnabled = store->credentialValue(QStringLiteral("baiduOcr/enabled"), false).toBool();
    m_baiduOcrApiKey = text("baiduOcr/apiKey");
    m_baiduOcrSecretKey = text("baiduOcr/secretKey");
    m_baiduOcrTokenUrl = text("baiduOcr/tokenUrl");
    m_baiduOcrUrl = text("baiduOcr/ocrUrl");
    m_baiduTableEnabled = store->credentialValue(QStringLiteral("baiduTable/enabled"), false).toBool();
    m_baiduTableApiKey = text("baiduTable/apiKey");
    m_baiduTableSecretKey = text("baiduTable/secretKey");
    m_baiduTableTokenUrl = text("baiduTable/tokenUrl");
    m_baiduTableUrl = text("baiduTable/ocrUrl");

    m_translationTargetLanguage =
        store->value(QStringLiteral("translation/targetLanguage"), QString::fromUtf8("中文")).toString();

    // Names no keys or service addresses, only switches, the number of services and the target
    // language.
    qDebug() << "[AIServiceConfig] Loaded - Skarbo AI:" << m_useSkarboAI << ", Custom Service:" << m_useCustomService
             << ", Local Only:" << m_useLocalOnly << ", LLM services:" << m_llmServices.size()
             << ", Baidu OCR:" << m_baiduOcrEnabled << ", Baidu Table:" << m_baiduTableEnabled
             << ", Translation target:" << m_translationTargetLanguage;
}

LLMServiceConfig AIServiceConfig::getFirstEnabledLLMService() const
{
    // Two passes, so capability outranks list order: with an enabled multimodal service first and
    // an enabled text-only one second, the second is returned. The empty record at the end has
    // `enabled` false, which tells it from a found service.
    for (const LLMServiceConfig &s : m_llmServices) {
        if (s.enabled && s.capability != LLMServiceConfig::Multimodal)
            return s;
    }
    for (const LLMServiceConfig &s : m_llmServices) {
        if (s.enabled)
            return s;
    }
    return LLMServiceConfig();
}

QString AIServiceConfig::baiduOcrTokenUrl() const
{
    return orDefault(m_baiduOcrTokenUrl, "/oauth/2.0/token");
}

QString AIServiceConfig::baiduTableTokenUrl() const
{
    return orDefault(m_baiduTableTokenUrl, "/oauth/2.0/token");
}

QString AIServiceConfig::baiduOcrUrl() const
{
    return orDefault(m_baiduOcrUrl, "/rest/2.0/ocr/v1/accurate_basic");
}

QString AIServiceConfig::baiduTableUrl() const
{
    return orDefault(m_baiduTableUrl, "/rest/2.0/ocr/v1/table");
}

void AIServiceConfig::setTranslationTargetLanguage(const QString &language)
{
    // The member changes along with the store, so the getter is right without a reload. save()
    // writes the whole of "config.json", including values other callers have set but not yet
    // saved.
    m_translationTargetLanguage = language;
    JsonConfigManager *store = JsonConfigManager::instance();
    store->setValue(QStringLiteral("translation/targetLanguage"), language);
    store->save();
    qDebug() << "[AIServiceConfig] Translation target language set to:" << language;
}
