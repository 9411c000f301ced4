/*
 * Keeps the single theme object: it loads the saved theme from the JSON configuration, turns it
 * into a palette and pushes a change out to the application. Construction only reads the setting
 * and fills the colours; the application's style sheet is set by applyThemeGlobally(), directly or
 * through a setTheme() that really changes the theme. Sheets are built from the palette fields at
 * call time, so fillPalette() has to run before one is requested.
 */
#include "ui/theme/ThemeManager.h"

#include "config/JsonConfigManager.h"

#include <QApplication>
#include <QDebug>

ThemeManager *ThemeManager::s_instance = nullptr;

ThemeManager *ThemeManager::instance()
{
    if (!s_instance)
        s_instance = new ThemeManager;
    return s_instance;
}

// Pointers kept from instance() dangle after this; a later instance() call builds a new object and
// reads the setting again.
void ThemeManager::destroyInstance()
{
    if (!s_instance)
        return;
    qDebug() << "[ThemeManager] Destroying singleton instance...";
    delete s_instance;
    s_instance = nullptr;
    qDebug() << "[ThemeManager] Singleton destroyed";
}

ThemeManager::ThemeManager()
{
    // Case does not matter, so "DARK" gives Dark; a missing or unknown value gives Light.
    const QString saved =
        JsonConfigManager::instance()->value(QStringLiteral("settings/theme"), QStringLiteral("light")).toString().toLower();
    m_theme = saved == QLatin1String("dark") ? Dark : Light;
    fillPalette(m_theme);
    qDebug() << "[ThemeManager] Loaded theme from config:" << (m_theme == Dark ? "Dark" : "Light");
}

ThemeManager::~ThemeManager() = default;

void ThemeManager::fillPalette(Theme theme)
{
    m_primary = QColor(0x4f, 0xac, 0xfe);
    if (theme == Dark) {
        m_primaryHover = QColor(0x6f, 0xbd, 0xfe);
        m_primaryPressed = QColor(0x00, 0x70, 0xe0);
        m_success = QColor(0x30, 0xd1, 0x58);
        m_warning = QColor(0xff, 0x9f, 0x0a);
        m_danger = QColor(0xff, 0x45, 0x3a);
        m_background = QColor(0x1c, 0x1c, 0x1e);
        m_surface = QColor(0x2c, 0x2c, 0x2e);
        m_border = QColor(0x38, 0x38, 0x3a);
        m_text = QColor(0xf5, 0xf5, 0xf7);
        m_textSecondary = QColor(0x98, 0x98, 0x9d);
        m_textDisabled = QColor(0x63, 0x63, 0x66);
        m_icon = QColor(0x32, 0xd7, 0x4b);
    } else {
        m_primaryHover = QColor(0x3a, 0x9c, 0xf5);
        m_primaryPressed = QColor(0x1f, 0x86, 0xe8);
        m_success = QColor(0x67, 0xc2, 0x3a);
        m_warning = QColor(0xe6, 0xa2, 0x3c);
        m_danger = QColor(0xf5, 0x6c, 0x6c);
        m_background = QColor(0xf5, 0xf7, 0xfa);
        m_surface = QColor(0xff, 0xff, 0xff);
        m_border = QColor(0xdc, 0xdf, 0xe6);
        m_text = QColor(0x30, 0x31, 0x33);
        m_textSecondary = QColor(0x60, 0x62, 0x66);
        m_textDisabled = QColor(0xc0, 0xc4, 0xcc);
        m_icon = QColor(0x30, 0x31, 0x33);
    }
}

void ThemeManager::applyThemeGlobally()
{
    if (qApp)
        qApp->setStyleSheet(globalStyleSheet());
    qDebug() << "[ThemeManager] Theme applied globally";
}

void ThemeManager::setTheme(Theme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    // The palette comes first because applyThemeGlobally() builds its sheet from it, and the
    // signal comes after both so that directly connected slots already read the new colours.
    fillPalette(theme);
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("settings/theme"), theme == Dark ? QStringLiteral("dark") : QStringLiteral("light"));
    config->save();
    applyThemeGlobally();
    emit themeChanged(theme);
    qDebug() << "[ThemeManager] Theme changed and saved:" << (theme == Dark ? "Dark" : "Light");
}

QString ThemeManager::sheetBorder() const
{
    return isDark() ? QStringLiteral("#505052") : m_border.name();
}
