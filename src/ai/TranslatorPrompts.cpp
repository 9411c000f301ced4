// Prompts of the translation and analysis requests: the single-word rule, the language
// names, the style and format clauses and the three templates.
#include "ai/TranslatorService.h"

#include "config/JsonConfigManager.h"

#include <QRegularExpression>

namespace {

// The text is read as whole code points, so that a letter outside the basic plane, stored as two
// QChars, is tested as one letter and not as two surrogates.
bool allLetters(const QString &text)
{
    const auto codePoints = text.toUcs4();
    for (char32_t c : codePoints) {
        if (!QChar::isLetter(c))
            return false;
    }
    return true;
}

} // namespace

// Decides whether buildTranslationPrompt asks for a dictionary entry. White space inside the
// trimmed text rules a word out, hyphenated words are judged part by part, and the rest may be
// letters alone or letters mixed with digits: "GPT4" passes, "a+b" does not.
bool TranslatorService::isSingleWord(const QString &text)
{
    QString word = text.trimmed();
    if (word.isEmpty())
        return false;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    if (word.split(whiteSpace).size() > 1)
        return false;
    // A hyphenated word is settled here, ahead of the punctuation and digit rules: "well-known"
    // gives two parts made of letters and passes, while "covid-19" fails on its second part.
    if (word.contains(QLatin1Char('-'))) {
        const QStringList parts = word.split(QLatin1Char('-'));
        for (const QString &part : parts) {
            if (!allLetters(part))
                return false;
        }
        return true;
    }
    // A single closing mark comes off, so "hello!" is judged as "hello"; "hello!!" keeps one mark
    // and fails below.
    if (QStringLiteral(".,;:!?").contains(word.back()))
        word.chop(1);
    if (allLetters(word))
        return true;
    bool letter = false;
    bool digit = false;
    const auto codePoints = word.toUcs4();
    for (char32_t c : codePoints) {
        if (QChar::isLetter(c))
            letter = true;
        else if (QChar::isDigit(c))
            digit = true;
        else
            return false;
    }
    // Both kinds are needed, so a plain number such as "42" is translated as ordinary text.
    return letter && digit;
}

// Maps a language's own name and its Chinese name to the English one that the English prompt
// needs: "日本語" and "日语" both give "Japanese". The comparison is exact, and a name that is not in
// the table comes back unchanged, so that it still reaches the prompt.
QString TranslatorService::languageNameFor(const QString &targetLanguage)
{
    static const QList<QPair<const char *, const char *>> names = {
        {"中文", "Chinese"},       {"English", "English"},     {"日本語", "Japanese"},     {"日语", "Japanese"},
        {"한국어", "Korean"},      {"韩语", "Korean"},         {"Русский", "Russian"},     {"俄语", "Russian"},
        {"Français", "French"},    {"法语", "French"},         {"Deutsch", "German"},      {"德语", "German"},
        {"Español", "Spanish"},    {"西班牙语", "Spanish"},    {"Português", "Portuguese"}, {"葡萄牙语", "Portuguese"},
        {"Italiano", "Italian"},   {"意大利语", "Italian"},    {"العربية", "Arabic"},      {"阿拉伯语", "Arabic"},
    };
    for (const auto &entry : names) {
        if (targetLanguage == QString::fromUtf8(entry.first))
            return QString::fromLatin1(entry.second);
    }
    return targetLanguage;
}

QString TranslatorService::buildTranslationPrompt(const QString &text, const QString &targetLanguage)
{
    JsonConfigManager *config = JsonConfigManager::instance();
    // An explicit target wins; the configured language is read only when the caller passes an
    // empty one.
    const QString target = targetLanguage.isEmpty()
        ? config->value(QStringLiteral("translation/targetLanguage"), QString::fromUtf8("中文")).toString()
        : targetLanguage;
    if (isSingleWord(text)) {
        // The target goes in as it was chosen, without languageNameFor, because this template is
        // Chinese. The word is trimmed since spaces next to the asterisks would keep Markdown from
        // showing it in bold.
        return tr(
        "请用 %1 对单词 **%2** 进行详细的词典式解释。\n"
        "\n"
        "**输出要求：使用 Markdown 格式，确保层级清晰、排版美观。**\n"
        "\n"
        "---\n"
        "\n"
        "## 📚 释义\n"
        "\n"
        "列出该词的主要含义，按常用程度排序：\n"
        "- **词性1**: 解释\n"
        "- **词性2**: 解释（如有）\n"
        "\n"
        "## 🔊 发音\n"
        "\n"
        "提供音标（如适用）：\n"
        "- 英式：/xxx/\n"
        "- 美式：/xxx/\n"
        "\n"
        "## 📝 例句\n"
        "\n"
        "给出 2-3 个地道例句，附上中文翻译：\n"
        "\n"
        "> 1. 例句内容  \n"
        ">    → 中文翻译\n"
        "\n"
        "> 2. 例句内容  \n"
        ">    → 中文翻译\n"
        "\n"
        "## 🔗 常用搭配\n"
        "\n"
        "列出常见短语或固定搭配：\n"
        "- **搭配1** — 简要说明\n"
        "- **搭配2** — 简要说明\n"
        "\n"
        "## 📖 近义词 & 反义词\n"
        "\n"
        "| 近义词 | 反义词 |\n"
        "|--------|--------|\n"
        "| word1  | word1  |\n"
        "| word2  | word2  |\n"
        "\n"
        "## 💡 用法提示\n"
        "\n"
        "简要说明：\n"
        "- **语境**：正式/非正式/口语/书面\n"
        "- **注意事项**：易混淆点或特殊用法\n")
            .arg(target, text.trimmed());
    }
    // A style value other than "literal" and "localization" falls through to the natural wording,
    // so an unknown setting still gives a complete prompt.
    const QString style = config->value(QStringLiteral("translation/style"), QStringLiteral("free")).toString();
    QString styleClause;
    if (style == QLatin1String("literal"))
        styleClause = QStringLiteral("Translate literally, word by word, maintaining the original sentence structure");
    else if (style == QLatin1String("localization"))
        styleClause = QStringLiteral("Localize the translation for native speakers, adapt idioms and cultural expressions naturally");
    else
        styleClause = QStringLiteral("Translate naturally and fluently, making it sound native to the target language");
    // The clause brings its own leading comma because the template joins %2 and %3 without a
    // space; when the setting is off, the empty string leaves the style sentence as it is.
    const QString formatClause = config->value(QStringLiteral("translation/keepFormat"), true).toBool()
        ? QStringLiteral(", preserve line breaks and paragraph structure")
        : QString();
    // One pass over the template, so that "%" sequences inside the text stay as they are.
    return QStringLiteral("Translate the following text to %1. %2%3:\n\n%4")
        .arg(languageNameFor(target), styleClause, formatClause, text);
}

QString TranslatorService::buildAnalysisPrompt(const QString &text)
{
    // The text is filled in by the only arg call. A second call chained after it would also
    // replace "%1"-like sequences inside the user's text.
    return tr(
        "请分析以下文本内容：\n"
        "\n"
        "%1\n"
        "\n"
        "**输出要求：使用 Markdown 格式，从二级标题(##)开始，不要使用一级标题(#)。**\n"
        "\n"
        "请按以下格式输出：\n"
        "\n"
        "## 📋 核心摘要\n"
        "\n"
        "用一两句话概括这是什么以及最关键的信息。\n"
        "\n"
        "## 🔍 详细要点\n"
        "\n"
        "用简洁的短句分条列出重要发现或细节：\n"
        "- **要点1**：说明\n"
        "- **要点2**：说明\n"
        "\n"
        "## 💡 建议或总结（如适用）\n"
        "\n"
        "简要给出见解或行动建议。\n")
        .arg(text);
}
