#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QKeySequence;
class QKeySequenceEdit;
class QLabel;
class QPushButton;

// Settings page: the sixteen global hotkeys and how the screenshot key is triggered (a key,
// Win plus a key, or Win plus a mouse button). A key the global-hotkey layer cannot register
// is refused as it is typed and the row returns to its last valid key.
class HotkeySettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HotkeySettingsWidget(QWidget *parent = nullptr);

    void loadSettings();
    void saveSettings();
    // Fills the defaults without saving.
    void resetToDefaults();

signals:
    void resetToDefaultsRequested();
    void hotkeysChanged();

public slots:
    void updateHotkeyLabels();
    void onResetButtonClicked();
    void onScreenshotModeChanged(int index);

protected:
    // The editors drop the keypad flag of a key, so a keypad key would be taken for its main
    // keyboard twin; it is refused here instead.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class HotkeySettingsWidgetTestAccess;

    struct Row
    {
        const char *key;
        const char *defaultValue;
        const char *colour;
        QKeySequenceEdit *editor = nullptr;
        QLabel *label = nullptr;
        QPushButton *clearButton = nullptr;
    };

    void setupUi();
    QWidget *createHotkeyEditor(Row &row);
    void validateHotkey(QKeySequenceEdit *editor, const QKeySequence &sequence);
    void storeLastValidHotkeys();
    bool isMouseMode() const;
    Row &screenshotRow() { return m_rows[0]; }

    // In the order the keys are loaded: screenshot, record, pause, the five annotation keys,
    // the six AI keys, clipboard paste, save to folder.
    QList<Row> m_rows;
    QComboBox *m_screenshotModeCombo = nullptr;
    QPushButton *m_resetButton = nullptr;
    bool m_loading = false;
};
