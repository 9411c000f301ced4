#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// Settings page: a tray icon of the user's own and the low-spec mode.
class GeneralSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralSettingsWidget(QWidget *parent = nullptr);
    ~GeneralSettingsWidget() override;

    void loadSettings();
    void saveSettings();
    // Takes `file` as the new icon: a copy named "custom_tray_icon.<suffix>" in the data folder
    // (the file itself when it cannot be copied). False, with a warning box, for a file that
    // is not an image.
    bool chooseIcon(const QString &file);
    void resetIcon();

signals:
    void trayIconChanged();
    // A choice or reset of the icon: a pending change for the dialog to save.
    void iconSelectionChanged();

private:
    friend class GeneralSettingsWidgetTestAccess;

    void setupUi();
    void showIcon(const QPixmap &pixmap, const QString &name);
    void showDefaultIcon();

    QLabel *m_iconPreviewLabel = nullptr;
    QLabel *m_currentIconLabel = nullptr;
    QPushButton *m_chooseIconButton = nullptr;
    QPushButton *m_resetIconButton = nullptr;
    QString m_customTrayIconPath;
    QCheckBox *m_lowSpecModeCheck = nullptr;
    QLabel *m_lowSpecHintLabel = nullptr;
};
