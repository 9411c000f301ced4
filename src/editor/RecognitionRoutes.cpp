/*
 * Turns the service settings into a route for each kind of request and strips block markers from
 * streamed translations. RecognitionSettings::current takes a snapshot, and lacksKeys and the
 * choose functions work on it alone, so decisions from one snapshot agree. Starting the request,
 * or explaining why there is none, is left to the caller.
 */
#include "editor/RecognitionRoutes.h"

#include "ai/TranslatorService.h"
#include "config/AIServiceConfig.h"

#include <algorithm>

RecognitionSettings RecognitionSettings::current()
{
    AIServiceConfig *config = AIServiceConfig::instance();
    config->reload();
    RecognitionSettings s;
    s.useCustomService = config->useCustomService();
    s.useSkarboAI = config->useSkarboAI();
    s.useLocalOnly = config->useLocalOnly();
    s.baiduOcrEnabled = config->isBaiduOcrEnabled();
    s.baiduTableEnabled = config->isBaiduTableEnabled();
    s.baiduTableApiKey = config->baiduTableApiKey();
    s.baiduTableSecretKey = config->baiduTableSecretKey();
    s.translatorAvailable = TranslatorService::hasAvailableService();
    s.baiduOcrKeyMissing = s.baiduOcrEnabled && (config->baiduOcrApiKey().isEmpty() || config->baiduOcrSecretKey().isEmpty());
    s.baiduTableKeyMissing = s.baiduTableEnabled && (s.baiduTableApiKey.isEmpty() || s.baiduTableSecretKey.isEmpty());
    // Looked for only without a usable translator, so one complete service hides the missing key
    // of another.
    if (!s.translatorAvailable) {
        const QList<LLMServiceConfig> services = config->llmServices();
        s.translatorKeyMissing = std::any_of(services.cbegin(), services.cend(), [](const LLMServiceConfig &service) {
            return service.enabled && service.apiKey.isEmpty() && !service.baseUrl.isEmpty();
        });
    }
    return s;
}

bool lacksKeys(const RecognitionSettings &s, KeyUse use)
{
    if (!s.useCustomService)
        return false;
    switch (use) {
    case KeyUse::Ocr: return s.baiduOcrKeyMissing;
    case KeyUse::Table: return s.baiduTableKeyMissing;
    case KeyUse::Text:
        // The chat service, and Baidu OCR when it reads the text for a chat service.
        return s.translatorKeyMissing || (s.baiduOcrKeyMissing && s.translatorAvailable);
    }
    return false;
}

OcrRoute chooseOcrRoute(const RecognitionSettings &s)
{
    // Keys are not tested here, unlike in chooseTableRoute: Baidu enabled without a key still
    // gives Baidu, and lacksKeys reports the gap.
    if (s.useCustomService && s.baiduOcrEnabled)
        return OcrRoute::Baidu;
    if (s.useSkarboAI)
        return OcrRoute::Skarbo;
    if (s.useLocalOnly)
        return OcrRoute::Local;
    return OcrRoute::NoService;
}

TableRoute chooseTableRoute(const RecognitionSettings &s)
{
    if (s.useCustomService && s.baiduTableEnabled && !s.baiduTableApiKey.isEmpty()
        && !s.baiduTableSecretKey.isEmpty())
        return TableRoute::Baidu;
    // With custom services on, a Baidu key empty and Skarbo off, this test fails and the next one
    // gives NotConfigured.
    if (!s.useCustomService && !s.useSkarboAI)
        return TableRoute::NoCloudService;
    if (!s.useSkarboAI)
        return TableRoute::NotConfigured;
    return TableRoute::Skarbo;
}

FormulaRoute chooseFormulaRoute(const RecognitionSettings &s)
{
    return s.useSkarboAI ? FormulaRoute::Skarbo : FormulaRoute::NoService;
}

TranslationRoute chooseTranslationRoute(const RecognitionSettings &s)
{
    if (s.useCustomService) {
        if (s.translatorAvailable)
            return TranslationRoute::Custom;
        return s.useSkarboAI ? TranslationRoute::Skarbo : TranslationRoute::NoTranslator;
    }
    return s.useSkarboAI ? TranslationRoute::Skarbo : TranslationRoute::NoCloudService;
}

QString BlockMarkerFilter::feed(const QString &chunk)
{
    static const QRegularExpression incompleteTail(QStringLiteral("\\[\\d*$"));
    static const QRegularExpression marker(QStringLiteral("\\[\\d+\\]\\s*"));
    QString text = m_buffer + chunk;
    QString held;
    // The chunk "Hi [1" returns "Hi " and holds "[1"; after "2] there" the text is "[12] there"
    // and returns a line break and "there". A held "[" followed by "a" is no marker and comes out
    // unchanged.
    const QRegularExpressionMatch tail = incompleteTail.match(text);
    if (tail.hasMatch()) {
        held = text.mid(tail.capturedStart());
        text.truncate(tail.capturedStart());
    }
    text.replace(marker, QStringLiteral("\n"));
    m_buffer = held;
    return text;
}
