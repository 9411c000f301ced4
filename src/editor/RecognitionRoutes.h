#pragma once

#include <QRegularExpression>
#include <QString>

// The service settings that decide where a recognition or translation goes, read anew at
// every start of an action.
struct RecognitionSettings
{
    bool useCustomService = false;
    bool useSkarboAI = false;
    bool useLocalOnly = false;
    bool baiduOcrEnabled = false;
    bool baiduTableEnabled = false;
    QString baiduTableApiKey;
    QString baiduTableSecretKey;
    bool translatorAvailable = false; // some user LLM service with key and address is enabled
    // Keys that read empty, which may be saved keys still locked in the desktop keyring: Baidu
    // OCR or table enabled with a key missing; no usable LLM service, but an enabled one with
    // an address and no key.
    bool baiduOcrKeyMissing = false;
    bool baiduTableKeyMissing = false;
    bool translatorKeyMissing = false;

    // From the AI service configuration (reloaded) and the translator's service list.
    static RecognitionSettings current();
};

// What an action does with the user's services.
enum class KeyUse { Ocr, Table, Text };
// Whether the user's services that the action would use lack a key; when the saved keys are
// not open (see KeyringWait), that key is the reason, and the action waits for it or says so.
bool lacksKeys(const RecognitionSettings &s, KeyUse use);

enum class OcrRoute { Baidu, Skarbo, Local, NoService };
enum class TableRoute { Baidu, Skarbo, NoCloudService, NotConfigured };
enum class FormulaRoute { Skarbo, NoService };
enum class TranslationRoute { Custom, Skarbo, NoTranslator, NoCloudService };

// Custom services with Baidu OCR, else the maker's service, else the local engine.
OcrRoute chooseOcrRoute(const RecognitionSettings &s);
// Baidu's table service when it is on and both keys are set; the local engine plays no part.
TableRoute chooseTableRoute(const RecognitionSettings &s);
FormulaRoute chooseFormulaRoute(const RecognitionSettings &s);
TranslationRoute chooseTranslationRoute(const RecognitionSettings &s);

// Takes the "[n] " line markers out of a streamed block translation: each complete marker
// becomes a line break, and a marker still incomplete at the end of a chunk waits for the
// next one. One filter per translation.
class BlockMarkerFilter
{
public:
    // The text to show for this chunk (possibly empty).
    QString feed(const QString &chunk);
    // What is held back, never shown if the stream ends here.
    QString pending() const { return m_buffer; }

private:
    QString m_buffer;
};
