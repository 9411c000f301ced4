#include "ui/language/LanguageManager.h"

LanguageManager *LanguageManager::s_instance = nullptr;

LanguageManager *LanguageManager::instance()
{
    if (!s_instance)
        s_instance = new LanguageManager;
    return s_instance;
}

void LanguageManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void LanguageManager::loadSavedLanguage()
{
    // The interface stays in its source language until translations are installed.
    m_current = Chinese;
}
