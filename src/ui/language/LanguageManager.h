#pragma once

#include <QObject>
#include <QString>

class QTranslator;

// The interface language: Chinese source texts, or one of seven translations loaded from the
// "translations" folder beside the executable (plus Qt's own translation when present).
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    enum Language { Chinese = 0, English, Japanese, Korean, French, Spanish, Russian, Portuguese };
    Q_ENUM(Language)

    static LanguageManager *instance();
    static void destroyInstance();

    // Applies the language stored under "general/language"; falls back to Chinese when its
    // translation cannot be loaded.
    void loadSavedLanguage();
    // Stores, loads and announces the language of `code`; false when it is already current.
    bool switchLanguage(const QString &code);
    Language currentLanguage() const { return m_current; }

    static Language codeToLanguage(const QString &code);
    static QString languageToCode(Language language);

    // Installs the translators of `language`: the program's file and Qt's own translation,
    // only Qt's for Chinese (the program's source language). False when the program's file
    // cannot be loaded; the interface then stays Chinese, Qt's texts included.
    bool loadTranslation(Language language);

    // Folder of the program's translation files: "translations" in the program's data folder
    // (beside the executable in the build tree), unless another folder was set (tests run from another folder than the program).
    static QString translationsFolder();
    static void setTranslationsFolder(const QString &folder);

signals:
    void languageChanged(LanguageManager::Language language);

private:
    LanguageManager() = default;
    ~LanguageManager() override;
    void removeTranslators();
    // Qt's translation of its standard dialogs for a language code, when the system has it.
    void installQtTranslation(const QString &code);

    static LanguageManager *s_instance;
    Language m_current = Chinese;
    QTranslator *m_appTranslator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
};
