/*
 * Turns a language code into installed QTranslator objects and remembers which language is
 * current. A code is first reduced to a Language value; loadTranslation then drops the old
 * translators and installs new ones, leaving m_current to its callers. loadSavedLanguage writes no
 * setting and emits no signal, while switchLanguage also stores the choice and announces it. The
 * class owns both translators, and a null pointer means that none of that kind is installed.
 */
#include "ui/language/LanguageManager.h"

#include "config/JsonConfigManager.h"
#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

LanguageManager *LanguageManager::s_instance = nullptr;

namespace {

// Empty means that no other folder was set, so translationsFolder() uses the data folder.
QString s_translationsFolder;

struct CodeRow
{
    LanguageManager::Language language;
    const char *code;
};

// In the order codes are matched (Chinese takes everything else).
const CodeRow kCodes[] = {
    {LanguageManager::English, "en"},  {LanguageManager::Japanese, "ja"}, {LanguageManager::Korean, "ko"},
    {LanguageManager::French, "fr"},   {LanguageManager::Spanish, "es"},  {LanguageManager::Russian, "ru"},
    {LanguageManager::Portuguese, "pt"},
};

} // namespace

LanguageManager *LanguageManager::instance()
{
    // Created on first use and kept until destroyInstance(); an instance made after that starts at
    // Chinese with no translators until a language is loaded.
    if (!s_instance)
        s_instance = new LanguageManager;
    return s_instance;
}

void LanguageManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

LanguageManager::~LanguageManager()
{
    removeTranslators();
}

LanguageManager::Language LanguageManager::codeToLanguage(const QString &code)
{
    for (const CodeRow &row : kCodes) {
        const QString base = QString::fromLatin1(row.code);
        // The underscore keeps longer words from matching: "en" and "en_US" give English, while
        // "eng" and "en-US" fall through to Chinese, as an empty code does.
        if (code == base || code.startsWith(base + QLatin1Char('_')))
            return row.language;
    }
    return Chinese;
}

QString LanguageManager::languageToCode(Language language)
{
    for (const CodeRow &row : kCodes) {
        if (row.language == language)
            return QString::fromLatin1(row.code);
    }
    // Chinese has no row in the table; codeToLanguage() turns this code back into Chinese for the
    // same reason.
    return QStringLiteral("zh_CN");
}

QString LanguageManager::translationsFolder()
{
    if (!s_translationsFolder.isEmpty())
        return s_translationsFolder;
    return ProgramFolders::dataFolder() + QStringLiteral("/translations");
}

void LanguageManager::setTranslationsFolder(const QString &folder)
{
    s_translationsFolder = folder;
}

void LanguageManager::removeTranslators()
{
    // Nulling the pointers lets this run repeatedly: before each load and again in the destructor.
    if (m_appTranslator) {
        QCoreApplication::removeTranslator(m_appTranslator);
        delete m_appTranslator;
        m_appTranslator = nullptr;
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
}

bool LanguageManager::loadTranslation(Language language)
{
    removeTranslators();
    // Chinese, the program's own language, needs Qt's translation only (Yes, No, Cancel and
    // the file dialogs would read English otherwise).
    if (language == Chinese) {
        installQtTranslation(languageToCode(Chinese));
        return true;
    }

    const QString code = languageToCode(language);
    const QString folder = translationsFolder();
    const QString fileName = QStringLiteral("skarbo_") + code;
    m_appTranslator = new QTranslator(this);
    if (!m_appTranslator->load(fileName, folder)) {
        qWarning() << "[LanguageManager] ❌ Failed to load:" << fileName << "from" << folder;
        delete m_appTranslator;
        m_appTranslator = nullptr;
        // The previous translators are already gone, so the source texts show; Qt's Chinese texts
        // are installed to match them.
        installQtTranslation(languageToCode(Chinese));
        return false;
    }
    QCoreApplication::installTranslator(m_appTranslator);
    installQtTranslation(code);
    return true;
}

// Overwrites m_qtTranslator without deleting it, so removeTranslators() must have run first, as it
// has in loadTranslation().
void LanguageManager::installQtTranslation(const QString &code)
{
    // "qt_<code>", or the regional file where the distribution ships only those (Portuguese
    // comes as "qt_pt_BR" and "qt_pt_PT").
    m_qtTranslator = new QTranslator(this);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_qtTranslator->load(QStringLiteral("qt_") + code, qtFolder)
        || m_qtTranslator->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"), qtFolder)) {
        QCoreApplication::installTranslator(m_qtTranslator);
    } else {
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
        qDebug() << "[LanguageManager] Qt translation not found (non-critical)";
    }
}

void LanguageManager::loadSavedLanguage()
{
    const QString code = JsonConfigManager::instance()->value(QStringLiteral("general/language"), QString()).toString();
    // Set before loading, so a failed load leaves Chinese current; the stored code stays as it
    // was.
    m_current = Chinese;
    const Language language = codeToLanguage(code);
    if (language == Chinese) {
        loadTranslation(Chinese);
        return;
    }
    if (loadTranslation(language))
        m_current = language;
    else
        qDebug() << "[LanguageManager] ⚠️ Failed to load translation, falling back to Chinese";
}

bool LanguageManager::switchLanguage(const QString &code)
{
    const Language language = codeToLanguage(code);
    // Languages are compared, not codes: "en_GB" while English is current changes nothing.
    if (language == m_current)
        return false;
    JsonConfigManager *config = JsonConfigManager::instance();
    // The reduced code is stored, so "pt_BR" is saved as "pt".
    config->setValue(QStringLiteral("general/language"), languageToCode(language));
    config->save();
    loadTranslation(language);
    m_current = language;
    // Emitted after m_current is set, so that slots asking currentLanguage() get the new one.
    emit languageChanged(language);
    return true;
}
