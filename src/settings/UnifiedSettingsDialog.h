#pragma once

#include <QDialog>

// The settings centre: general, screenshot, hotkey, save and recording pages.
class UnifiedSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UnifiedSettingsDialog(QWidget *parent = nullptr);

    void loadSettings();
    void showPage(int index);

signals:
    void hotkeysChanged();
    void trayIconChanged();
};
