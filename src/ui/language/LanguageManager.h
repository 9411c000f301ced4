#pragma once

#include <QObject>
#include <QString>

// The interface language: Chinese source texts, or one of seven translations.
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    enum Language { Chinese = 0, English, Japanese, Korean, French, Spanish, Russian, Portuguese };
    Q_ENUM(Language)

    static LanguageManager *instance();
    static void destroyInstance();

    void loadSavedLanguage();
    Language currentLanguage() const { return m_current; }

signals:
    void languageChanged(LanguageManager::Language language);

private:
    LanguageManager() = default;
    static LanguageManager *s_instance;
    Language m_current = Chinese;
};
