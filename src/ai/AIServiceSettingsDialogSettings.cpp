// Loading, checking and saving the AI service settings dialog.

#include "ai/AIServiceSettingsDialog.h"

#include "ai/KeyringWait.h"
#include "ai/LLMServiceWidget.h"
#include "config/JsonConfigManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <exception>

namespace {

JsonConfigManager *store()
{
    return JsonConfigManager::instance();
}

} // namespace

// Fills the controls from the store, with a default for a missing value. The services end up in
// m_llmServices; no row is built here. A std::exception from one of the steps ends the loading:
// controls already set keep their loaded values, the rest keep what they had.
void AIServiceSettingsDialog::loadSettings()
{
    try {
        // A saved choice of this service counts only while its address is known. With true in the
        // profile and no address the box stays clear, and saveSettings() leaves the stored true
        // alone.
        m_skarboCheck->setChecked(store()->value(QStringLiteral("aiServices/useSkabroAI"), false).toBool()
                                  && AIServiceConfig::hasSkarboServiceAddress());
        m_customCheck->setChecked(store()->value(QStringLiteral("aiServices/useCustomService"), false).toBool());
        m_localCheck->setChecked(store()->value(QStringLiteral("aiServices/useLocalOnly"), false).toBool());
        onServiceSourceChanged();

        m_llmServices = AISettingsParts::loadStoredServices();
        m_baiduOcr.load();
        m_baiduTable.load();

        // Matched by visible text: in a combo box that is not editable, a text missing from the
        // list leaves the selection as it is.
        m_targetLanguageCombo->setCurrentText(
            store()->value(QStringLiteral("translation/targetLanguage"), QStringLiteral("中文")).toString());
        m_style.check(store()->value(QStringLiteral("translation/style"), QStringLiteral("free")).toString());
        m_keepFormatCheck->setChecked(store()->value(QStringLiteral("translation/keepFormat"), true).toBool());
        const bool image = store()->value(QStringLiteral("translation/mode"), QStringLiteral("text")).toString() == QLatin1String("image");
        (image ? m_mode.image : m_mode.text)->setChecked(true);
        m_imageOptions.eraseBackground->setChecked(
            store()->value(QStringLiteral("translation/imageEraseBackground"), false).toBool());
        m_imageOptions.offset->setValue(store()->value(QStringLiteral("translation/imageOverlayOffsetY"), 0).toInt());
        qDebug() << "[AIServiceSettingsDialog] Loaded" << m_llmServices.size() << "LLM services";
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        qCritical().noquote() << "[AIServiceSettingsDialog] Exception during loadSettings:" << what;
        QMessageBox::warning(this, tr("加载配置失败"), tr("加载配置时发生错误：%1\n将使用默认配置。").arg(what));
    }
}

// Checks first, writes second: the enabled services, then Baidu OCR, then Baidu tables. The first
// problem found is shown and ends the call before the store is touched. accept() is reached once
// saveSettings() has succeeded; on the other paths the window stays open with the user's entries.
void AIServiceSettingsDialog::onSave()
{
    // A key field left empty while the saved keys wait for the desktop keyring keeps the
    // saved key: the store writes the waiting sealed key back for an empty one.
    const bool keysWaiting = KeyringWait::keysWaiting();
    for (auto it = m_serviceWidgets.cbegin(); it != m_serviceWidgets.cend(); ++it) {
        if (!it.value()) {
            qWarning() << "[AIServiceSettingsDialog] Null widget found during save validation";
            continue;
        }
        const LLMServiceConfig config = it.value()->getConfig();
        // A service that is switched off may be saved half filled in.
        if (!config.enabled)
            continue;
        QString problem;
        // An empty key passes in one case: keys are waiting and apiKeyTyped() is false. The Base
        // URL is then checked next. With keysWaiting false, the same empty field stops the save.
        if (config.apiKey.isEmpty() && !(keysWaiting && !it.value()->apiKeyTyped()))
            problem = tr("服务「%1」已启用但 API Key 为空！").arg(config.name);
        else if (config.baseUrl.isEmpty())
            problem = tr("服务「%1」已启用但 Base URL 为空！").arg(config.name);
        if (!problem.isEmpty()) {
            QMessageBox::warning(this, tr("配置错误"), problem);
            return;
        }
    }
    // The same rule for a Baidu pair: an API Key without a Secret Key is incomplete, unless keys
    // are waiting and keysTyped() is false.
    auto incomplete = [keysWaiting](const AISettingsParts::BaiduGroup &group) {
        return group.enable->isChecked() && (group.apiKey->text().isEmpty() || group.secretKey->text().isEmpty())
            && !(keysWaiting && !group.keysTyped());
    };
    if (incomplete(m_baiduOcr)) {
        QMessageBox::warning(this, tr("配置错误"), tr("百度 OCR 已启用但 API Key 或 Secret Key 为空！"));
        return;
    }
    if (incomplete(m_baiduTable)) {
        QMessageBox::warning(this, tr("配置错误"), tr("百度表格识别已启用但 API Key 或 Secret Key 为空！"));
        return;
    }
    QString error;
    if (!saveSettings(&error)) {
        qCritical().noquote() << "[AIServiceSettingsDialog] Exception during save:" << error;
        QMessageBox::critical(this, tr("保存失败"), tr("保存配置时发生错误：%1").arg(error));
        return;
    }
    accept();
}

// Copies the controls into the store's memory, writes the two files, then reloads AIServiceConfig.
// Fields are not checked here, so onSave() does that first. The error pointer must not be null,
// since a failure writes through it.
bool AIServiceSettingsDialog::saveSettings(QString *error)
{
    // Not offered without the service's address: what the profile holds for it stays.
    if (AIServiceConfig::hasSkarboServiceAddress())
        store()->setValue(QStringLiteral("aiServices/useSkabroAI"), m_skarboCheck->isChecked());
    store()->setValue(QStringLiteral("aiServices/useCustomService"), m_customCheck->isChecked());
    store()->setValue(QStringLiteral("aiServices/useLocalOnly"), m_localCheck->isChecked());

    // Stored in ascending order of id, as the rows are kept.
    m_llmServices.clear();
    // Rebuilt from the rows, so edits, additions and deletions arrive together; an entry without a
    // widget is left out of the saved list.
    QJsonArray services;
    for (auto it = m_serviceWidgets.cbegin(); it != m_serviceWidgets.cend(); ++it) {
        if (!it.value()) {
            qWarning() << "[AIServiceSettingsDialog] Null widget found in m_serviceWidgets";
            continue;
        }
        m_llmServices.append(it.value()->getConfig());
        services.append(m_llmServices.last().toJson());
    }
    store()->setCredentialValue(QStringLiteral("llmServices"), services);
    m_baiduOcr.store();
    m_baiduTable.store();

    store()->setValue(QStringLiteral("translation/targetLanguage"), m_targetLanguageCombo->currentText());
    store()->setValue(QStringLiteral("translation/style"), m_style.key());
    store()->setValue(QStringLiteral("translation/keepFormat"), m_keepFormatCheck->isChecked());
    store()->setValue(QStringLiteral("translation/mode"), m_mode.image->isChecked() ? QStringLiteral("image") : QStringLiteral("text"));
    store()->setValue(QStringLiteral("translation/imageEraseBackground"), m_imageOptions.eraseBackground->isChecked());
    store()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), m_imageOptions.offset->value());

    // Both files are tried even when the first fails, so two failures give
    // "config.json、ai_credentials.json" in the message. A failure also returns before the reload
    // below.
    QStringList failed;
    if (!store()->save())
        failed << QStringLiteral("config.json");
    if (!store()->saveCredentials())
        failed << QStringLiteral("ai_credentials.json");
    if (!failed.isEmpty()) {
        // The values stay in the store's memory and reach the disk with its next save.
        *error = tr("无法写入 %1").arg(failed.join(QStringLiteral("、")));
        return false;
    }
    AIServiceConfig::instance()->load();
    qDebug() << "[AIServiceSettingsDialog] Saved" << m_llmServices.size() << "LLM services";
    return true;
}
