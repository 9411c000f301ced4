#pragma once

#include "config/AIServiceConfig.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The editor row of one OpenAI-compatible chat service: a header (enable box, title, edit,
// test and delete buttons) over a form that the edit button folds out. The row stores
// nothing; its owner reads the edits back with getConfig() and reacts to its signals.
class LLMServiceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LLMServiceWidget(const LLMServiceConfig &config, QWidget *parent = nullptr);
    ~LLMServiceWidget() override;

    // The record as the row shows it now, with the id it was built with; nothing trimmed.
    LLMServiceConfig getConfig() const;
    // A key that opened after the row was made (the desktop keyring answered late) goes into
    // an empty key field that the user has not typed in.
    void fillOpenedApiKey(const QString &key);
    // Whether the user has typed in the key field.
    bool apiKeyTyped() const;
    // "新服务" in the interface language: the name a service added by the user starts with
    // (and is stored with, unless changed), and the title of a row whose name is empty.
    static QString newServiceName();
    // The header's test button, which a running connection test marks busy.
    QPushButton *testButton() const { return m_testButton; }

signals:
    void deleteRequested(const QString &serviceId);
    void testRequested(const QString &serviceId);
    void selectionChanged(const QString &serviceId, bool selected);

private slots:
    void onDeleteClicked();
    void onTestClicked();
    void onExpandToggled(bool expanded);

private:
    void setupUi();
    void setConfig(const LLMServiceConfig &config);
    void updateCapabilityHint();

    LLMServiceConfig m_config;
    QCheckBox *m_enableCheck = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_testButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QWidget *m_detailPanel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_apiKeyEdit = nullptr;
    QLineEdit *m_baseUrlEdit = nullptr;
    QComboBox *m_modelCombo = nullptr;
    QRadioButton *m_multimodalRadio = nullptr;
    QRadioButton *m_textOnlyRadio = nullptr;
    QLabel *m_capabilityHint = nullptr;
    QPushButton *m_detailTestButton = nullptr;
    bool m_expanded = false;

    friend class AIServiceSettingsTest;
};
