#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One user-configured OpenAI-compatible LLM service, as stored in the "llmServices" array of
// "ai_credentials.json". A plain value type, copied freely.
struct LLMServiceConfig
{
    enum Capability { Multimodal = 1, TextOnly = 2 };

    QString id;
    QString name;
    bool enabled = false;
    int capability = Multimodal;
    QString apiKey;
    QString baseUrl;
    QString model;

    // From a stored object: "capability" "textonly" is text-only, anything else multimodal;
    // a missing "enabled" is false, a missing text empty.
    static LLMServiceConfig fromJson(const QJsonObject &object);
    // The stored object with its seven members.
    QJsonObject toJson() const;
};

// The in-memory view of the AI service settings: the service source flags and the
// translation target from "config.json", the LLM services and Baidu credentials from
// "ai_credentials.json". It reads the store's memory only; callers reload it before use.
// Used from the GUI thread only.
class AIServiceConfig
{
public:
    static AIServiceConfig *instance();

    void load();
    void reload() { load(); }

    // The maker's service is in use only when the user chose it ("aiServices/useSkabroAI")
    // and this build has an address for it.
    bool useSkarboAI() const { return m_useSkarboAI; }
    bool useCustomService() const { return m_useCustomService; }
    bool useLocalOnly() const { return m_useLocalOnly; }

    QList<LLMServiceConfig> llmServices() const { return m_llmServices; }
    // The enabled text-only service first, else the first enabled one, else an empty record.
    LLMServiceConfig getFirstEnabledLLMService() const;

    bool isBaiduOcrEnabled() const { return m_baiduOcrEnabled; }
    bool isBaiduTableEnabled() const { return m_baiduTableEnabled; }
    QString baiduOcrApiKey() const { return m_baiduOcrApiKey; }
    QString baiduOcrSecretKey() const { return m_baiduOcrSecretKey; }
    QString baiduTableApiKey() const { return m_baiduTableApiKey; }
    QString baiduTableSecretKey() const { return m_baiduTableSecretKey; }
    // Stored addresses, or Baidu's cloud endpoints when none is stored.
    QString baiduOcrTokenUrl() const;
    QString baiduTableTokenUrl() const;
    QString baiduOcrUrl() const;
    QString baiduTableUrl() const;

    QString translationTargetLanguage() const { return m_translationTargetLanguage; }
    // Stores the language and saves "config.json" at once.
    void setTranslationTargetLanguage(const QString &language);

    // Base address of Baidu's cloud API ("SKARBO_BAIDU_API_BASE" overrides the built-in one).
    static QString baiduApiBase();
    // Base address of the maker's AI service (path "/ai", no trailing slash): the build's
    // setting, or the environment variable SKARBO_AI_BASE_URL when it is set; empty when this
    // build has none, and the service is then never offered.
    static QString skarboServiceAddress();
    static bool hasSkarboServiceAddress() { return !skarboServiceAddress().isEmpty(); }

private:
    AIServiceConfig();

    bool m_useSkarboAI = false;
    bool m_useLocalOnly = true;
    bool m_useCustomService = false;
    QList<LLMServiceConfig> m_llmServices;
    bool m_baiduOcrEnabled = false;
    QString m_baiduOcrApiKey;
    QString m_baiduOcrSecretKey;
    QString m_baiduOcrTokenUrl;
    QString m_baiduOcrUrl;
    bool m_baiduTableEnabled = false;
    QString m_baiduTableApiKey;
    QString m_baiduTableSecretKey;
    QString m_baiduTableTokenUrl;
    QString m_baiduTableUrl;
    QString m_translationTargetLanguage;
};
