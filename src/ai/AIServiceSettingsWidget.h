#pragma once

#include "ai/AISettingsParts.h"

#include <QList>
#include <QWidget>

class LLMServiceWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The AI page of the settings dialog: service sources, OCR result options, translation
// options, the user's OpenAI-compatible services and the Baidu credentials, with connection
// tests. Nothing applies by itself: the host calls loadSettings() and saveSettings(), and
// reloads AIServiceConfig after saving.
class AIServiceSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AIServiceSettingsWidget(QWidget *parent = nullptr);
    ~AIServiceSettingsWidget() override;

    // Refills every widget from both settings files' contents; unsaved row edits are lost.
    void loadSettings();
    // Writes every value into both files; false when either file could not be written.
    bool saveSettings();

signals:
    // A service row was added (by the user or by loading) or deleted. A host that tracks edits
    // watches the new row's fields, and counts either as an edit.
    void serviceRowAdded(QWidget *row);
    void serviceRowRemoved();

public slots:
    void onServiceSourceChanged();
    void onAddLLMService();
    void onDeleteLLMService(const QString &serviceId);
    void onTestLLMService(const QString &serviceId);
    void onTestBaiduOCR();
    void onTestBaiduTable();
    void onLLMServiceSelectionChanged(const QString &serviceId, bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void loadLLMServices();
    void addRow(const LLMServiceConfig &config);
    void removeRow(LLMServiceWidget *row);
    void cancelPendingRequests();

    QCheckBox *m_skarboCheck = nullptr;
    QCheckBox *m_customCheck = nullptr;
    QCheckBox *m_localCheck = nullptr;
    QGroupBox *m_llmGroup = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<LLMServiceWidget *> m_rows;
    QPushButton *m_addServiceButton = nullptr;
    AISettingsParts::BaiduGroup m_baiduOcr;
    AISettingsParts::BaiduGroup m_baiduTable;
    QGroupBox *m_ocrGroup = nullptr;
    QRadioButton *m_showResultWindow = nullptr;
    QRadioButton *m_copyToClipboard = nullptr;
    QCheckBox *m_alwaysOnTop = nullptr;
    QComboBox *m_targetLanguageCombo = nullptr;
    AISettingsParts::StyleRadios m_style;
    AISettingsParts::ModeRadios m_mode;
    AISettingsParts::ImageOptions m_imageOptions;
    ServiceConnectionTester *m_tester = nullptr;
    // The theme that the offset box was last styled for; -1 before the first paint.
    int m_styledTheme = -1;

    friend class AIServiceSettingsTest;
};
