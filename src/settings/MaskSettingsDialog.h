#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// A small dialog for the screenshot mask's switch and opacity, kept in the native settings
// store (organisation "Skarbo", application "Settings"), apart from the JSON configuration.
class MaskSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MaskSettingsDialog(QWidget *parent = nullptr);
    ~MaskSettingsDialog() override;

private slots:
    void onOpacityChanged(int value);
    void onSave();

private:
    friend class MaskSettingsDialogTestAccess;

    void loadSettings();

    QCheckBox *m_enableCheck = nullptr;
    QSlider *m_opacitySlider = nullptr;
    QLabel *m_opacityValueLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
