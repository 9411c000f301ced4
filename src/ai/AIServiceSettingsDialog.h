#pragma once

#include "ai/AISettingsParts.h"
#include "config/AIServiceConfig.h"

#include <QDialog>
#include <QList>
#include <QMap>

class LLMServiceWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The stand-alone window of the AI service settings: where AI work is done (the maker's
// service, the user's own services, local only), the user's OpenAI-compatible services, the
// Baidu credentials, the translation options, and connection tests. Run with exec(): when it
// returns Accepted, both settings files are written and AIServiceConfig is reloaded.
class AIServiceSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AIServiceSettingsDialog(QWidget *parent = nullptr);
    ~AIServiceSettingsDialog() override;

private slots:
    void onSave();
    void onCancel();
    void onAddLLMService();
    void onDeleteLLMService(const QString &serviceId);
    void onTestLLMService(const QString &serviceId);
    void onLLMServiceSelectionChanged(const QString &serviceId, bool selected);
    void onTestBaiduOCR();
    void onTestBaiduTable();

private:
    void setupUi();
    QWidget *buildTranslationGroup(QWidget *parent);
    QWidget *buildSourceGroup(QWidget *parent);
    QWidget *buildCustomPanel(QWidget *parent);
    void loadSettings();
    void refreshLLMServiceList();
    LLMServiceWidget *addRow(const LLMServiceConfig &config);
    void removeRow(LLMServiceWidget *row);
    void updateEmptyHint();
    void onServiceSourceChanged();
    // Writes both files; false (with the reason in *error) when either could not be written.
    bool saveSettings(QString *error);

    QCheckBox *m_skarboCheck = nullptr;
    QCheckBox *m_customCheck = nullptr;
    QCheckBox *m_localCheck = nullptr;
    QWidget *m_skarboPanel = nullptr;
    QWidget *m_customPanel = nullptr;
    QWidget *m_localPanel = nullptr;
    QList<LLMServiceConfig> m_llmServices;
    QVBoxLayout *m_llmListLayout = nullptr;
    QWidget *m_llmListContainer = nullptr;
    QPushButton *m_addServiceButton = nullptr;
    QMap<QString, LLMServiceWidget *> m_serviceWidgets;
    AISettingsParts::BaiduGroup m_baiduOcr;
    AISettingsParts::BaiduGroup m_baiduTable;
    QComboBox *m_targetLanguageCombo = nullptr;
    AISettingsParts::StyleRadios m_style;
    QCheckBox *m_keepFormatCheck = nullptr;
    AISettingsParts::ModeRadios m_mode;
    AISettingsParts::ImageOptions m_imageOptions;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    ServiceConnectionTester *m_tester = nullptr;

    friend class AIServiceSettingsTest;
};
