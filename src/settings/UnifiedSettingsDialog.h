#pragma once

#include <QDialog>

class AIServiceSettingsWidget;
class GeneralSettingsWidget;
class HotkeySettingsWidget;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QStackedWidget;
class RecordingSettingsWidget;
class SaveSettingsWidget;
class ScreenshotSettingsWidget;

// The settings centre: a navigation list and six pages (general, screenshot, recording,
// hotkeys, save, AI services). The first page is made with the dialog, the others once it is
// on the screen, or at once when asked for. Edits are tracked and saved
// together with Apply or OK; the window is only hidden when closed.
class UnifiedSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;

    explicit UnifiedSettingsDialog(QWidget *parent = nullptr);

    void loadSettings();
    void showPage(int index);

signals:
    void hotkeysChanged();
    void trayIconChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onNavigationChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void onOkClicked();
    void onCancelClicked();
    void onApplyClicked();
    void onHotkeyResetRequested();
    void onThemeChanged();

private:
    friend class UnifiedSettingsDialogTestAccess;

    void setupUi();
    QWidget *createNavigationPanel();
    QWidget *createButtonBar();
    void setupConnections();
    void ensurePage(int index);
    int nextUnbuiltPage() const;
    void buildNextPage();
    void markModified();
    void connectChangeTracking(QObject *page);
    void applySettings();
    void updateNavigationStyle();
    QWidget *page(int index) const;

    QSplitter *m_splitter = nullptr;
    QListWidget *m_navigationList = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    GeneralSettingsWidget *m_generalPage = nullptr;
    ScreenshotSettingsWidget *m_screenshotPage = nullptr;
    RecordingSettingsWidget *m_recordingPage = nullptr;
    HotkeySettingsWidget *m_hotkeyPage = nullptr;
    SaveSettingsWidget *m_savePage = nullptr;
    AIServiceSettingsWidget *m_aiPage = nullptr;
    QWidget *m_buttonBar = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_buildingPages = false;
    bool m_modified = false;
    bool m_loading = false;
};
