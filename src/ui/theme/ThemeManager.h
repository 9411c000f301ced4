/*
 * Holds the palette of the active theme and hands it out in two forms: single colours and ready
 * style sheet text. Callers reach it through instance(), since the constructor is private, and
 * destroyInstance() frees the object. The getters return copies, so a widget that used a colour or
 * a sheet keeps the old look after setTheme() and has to ask again when themeChanged arrives.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// The colour theme of the whole interface: one palette of named colours, the
// application-wide style sheet and the style sheets of particular kinds of widgets.
class ThemeManager : public QObject
{
    Q_OBJECT
public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    static ThemeManager *instance();
    static void destroyInstance();

    // Replaces the whole application style sheet, including one set elsewhere; without an
    // application object it only logs.
    void applyThemeGlobally();
    void setTheme(Theme theme);
    Theme currentTheme() const { return m_theme; }

    QColor primaryColor() const { return m_primary; }
    QColor primaryHoverColor() const { return m_primaryHover; }
    QColor primaryPressedColor() const { return m_primaryPressed; }
    QColor successColor() const { return m_success; }
    QColor warningColor() const { return m_warning; }
    QColor dangerColor() const { return m_danger; }
    QColor backgroundColor() const { return m_background; }
    QColor surfaceColor() const { return m_surface; }
    QColor borderColor() const { return m_border; }
    QColor textColor() const { return m_text; }
    QColor textSecondaryColor() const { return m_textSecondary; }
    QColor textDisabledColor() const { return m_textDisabled; }
    QColor iconColor() const { return m_icon; }

    QString globalStyleSheet() const;
    QString comboBoxStyleSheet() const;
    QString dangerButtonStyleSheet() const;
    QString dialogButtonStyleSheet() const;
    QString gradientButtonStyleSheet() const;
    QString iconButtonStyleSheet() const;
    QString lineEditStyleSheet() const;
    QString primaryButtonStyleSheet() const;
    QString secondaryButtonStyleSheet() const;
    QString outlineButtonStyleSheet() const;
    QString recorderButtonStyleSheet() const;
    QString recorderToolButtonStyleSheet() const;
    QString toolbarButtonStyleSheet() const;
    QString toolbarToolButtonStyleSheet() const;
    QString toolbarBackgroundStyleSheet() const;
    QString scrollBarStyleSheet() const;
    QString splitterStyleSheet() const;
    QString textBrowserStyleSheet() const;
    QString largeTextBrowserStyleSheet() const;
    // An empty `backgroundColor` selects the surface colour of the theme.
    QString textEditStyleSheet(const QString &backgroundColor = QString()) const;
    QString toolTipStyleSheet() const;

signals:
    // Sent only on a real change, after the colours, the stored setting and the application sheet
    // were updated; the theme loaded by the constructor is not announced.
    void themeChanged(ThemeManager::Theme newTheme);

private:
    ThemeManager();
    ~ThemeManager() override;
    void fillPalette(Theme theme);
    bool isDark() const { return m_theme == Dark; }
    // The border of the per-widget sheets: #505052 in the dark theme, the border colour in the light one.
    QString sheetBorder() const;
    // The resource path of the combo box arrow of the theme.
    QString comboArrowImage() const;

    static ThemeManager *s_instance;

    // Changes together with the colours below: the constructor and setTheme() both call
    // fillPalette() right after setting it.
    Theme m_theme = Light;
    QColor m_primary;
    QColor m_primaryHover;
    QColor m_primaryPressed;
    QColor m_success;
    QColor m_warning;
    QColor m_danger;
    QColor m_background;
    QColor m_surface;
    QColor m_border;
    QColor m_text;
    QColor m_textSecondary;
    QColor m_textDisabled;
    QColor m_icon;
};
