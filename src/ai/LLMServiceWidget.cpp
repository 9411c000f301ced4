/*
 * Shows one service record as editable fields and gives the edited record back on request. The
 * constructor builds and connects the widgets, then fills them, so the first fill already runs
 * through the handlers that serve the user's edits. From then on the widgets hold the current
 * values, and m_config supplies the id for the signals and for getConfig(). Enabling, testing and
 * deleting go out as signals for the owner to act on, while folding, the title and the capability
 * hint are handled inside the row.
 */
#include "ai/LLMServiceWidget.h"

#include "ui/theme/ThemeManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// darker(110) divides the colour's brightness by 1.1 to mark hovering. A checkable button keeps
// that same shade while it is down.
QString headerButtonStyle(const QColor &color, bool checkable)
{
    QString style = QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; "
                                   "padding: 4px 8px; }QPushButton:hover { background: %2; }")
                        .arg(color.name(), color.darker(110).name());
    if (checkable)
        style += QStringLiteral("QPushButton:checked { background: %1; }").arg(color.darker(110).name());
    return style;
}

} // namespace

LLMServiceWidget::LLMServiceWidget(const LLMServiceConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    // setConfig() writes through widget pointers that are null until setupUi() has run. An enabled
    // record emits selectionChanged during this fill, before the owner can have connected to the
    // new row.
    setupUi();
    setConfig(config);
}

LLMServiceWidget::~LLMServiceWidget() = default;

// The widgets become children of this row and are deleted with it; layouts made without a parent
// get one when they are added. The connections come last, so that defaults set while building set
// off no handler.
void LLMServiceWidget::setupUi()
{
    const ThemeManager *theme = ThemeManager::instance();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(theme->surfaceColor().name()));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 8, 8, 8);
    m_enableCheck = new QCheckBox(header);
    m_enableCheck->setToolTip(tr("勾选以启用此服务"));
    m_titleLabel = new QLabel(header);
    m_titleLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    // The header buttons keep their width, or grow when a translated text needs more room.
    m_editButton = new QPushButton(tr("编辑"), header);
    m_editButton->setMinimumWidth(60);
    m_editButton->setCheckable(true);
    m_editButton->setStyleSheet(headerButtonStyle(theme->primaryColor(), true));
    m_testButton = new QPushButton(tr("测试连接"), header);
    m_testButton->setMinimumWidth(80);
    m_testButton->setStyleSheet(headerButtonStyle(theme->successColor(), false));
    m_deleteButton = new QPushButton(tr("删除"), header);
    m_deleteButton->setMinimumWidth(60);
    m_deleteButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; "
                                                 "padding: 4px 8px; }QPushButton:hover { background: #c0392b; }")
                                      .arg(QStringLiteral("#e74c3c")));
    headerLayout->addWidget(m_enableCheck);
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addStretch();
    headerLayout->addWidget(m_editButton);
    headerLayout->addWidget(m_testButton);
    headerLayout->addWidget(m_deleteButton);
    layout->addWidget(header);

    m_detailPanel = new QWidget(this);
    m_detailPanel->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 0 0 4px 4px;").arg(theme->backgroundColor().name()));
    auto *detailLayout = new QVBoxLayout(m_detailPanel);
    detailLayout->setContentsMargins(32, 8, 8, 8);
    auto *form = new QFormLayout;
    form->setSpacing(8);
    m_nameEdit = new QLineEdit(m_detailPanel);
    m_nameEdit->setPlaceholderText(tr("服务名称，如：DeepSeek、通义千问"));
    m_apiKeyEdit = new QLineEdit(m_detailPanel);
    m_apiKeyEdit->setPlaceholderText(tr("请输入 API Key"));
    // Masks the key on screen only: text() still returns it in full, as getConfig() needs.
    m_apiKeyEdit->setEchoMode(QLineEdit::Password);
    m_baseUrlEdit = new QLineEdit(m_detailPanel);
    m_baseUrlEdit->setPlaceholderText(tr("如: %1").arg(QStringLiteral("https://api.deepseek.com/v1")));
    m_modelCombo = new QComboBox(m_detailPanel);
    // The entries are suggestions. An editable combo takes any model name, and currentText()
    // returns what stands in its edit field.
    m_modelCombo->setEditable(true);
    m_modelCombo->addItems({QStringLiteral("deepseek-chat"), QStringLiteral("deepseek-coder"), QStringLiteral("deepseek-reasoner"),
                            QStringLiteral("qwen3-plus"), QStringLiteral("qwen3-max"), QStringLiteral("qwen-max"),
                            QStringLiteral("qwen-plus"), QStringLiteral("qwen-turbo"), QStringLiteral("qwen-vl-max"),
                            QStringLiteral("qwen-vl-plus"), QStringLiteral("gpt-4o"), QStringLiteral("gpt-4o-mini"),
                            QStringLiteral("gpt-4-turbo"), QStringLiteral("gpt-4-vision-preview"),
                            QStringLiteral("claude-3-5-sonnet"), QStringLiteral("claude-3-opus"),
                            QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-1.5-pro"),
                            QStringLiteral("hunyuan-vision"), QStringLiteral("glm-4v")});
    form->addRow(tr("名称:"), m_nameEdit);
    form->addRow(QStringLiteral("API Key:"), m_apiKeyEdit);
    form->addRow(QStringLiteral("Base URL:"), m_baseUrlEdit);
    form->addRow(QStringLiteral("Model:"), m_modelCombo);
    detailLayout->addLayout(form);

    auto *capabilityGroup = new QGroupBox(tr("图片处理能力"), m_detailPanel);
    capabilityGroup->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; font-size: 11px; margin-top: 10px; }"));
    auto *capabilityLayout = new QVBoxLayout(capabilityGroup);
    capabilityLayout->setSpacing(6);
    m_multimodalRadio = new QRadioButton(tr("🖼️ 多模态模型（支持图片识别）"), capabilityGroup);
    m_multimodalRadio->setToolTip(tr("模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等"));
    // Radio buttons under one parent exclude each other, so this one alone tells the choice, both
    // to getConfig() and to the toggled connection below.
    m_multimodalRadio->setChecked(true);
    m_textOnlyRadio = new QRadioButton(tr("📝 纯文本模型（不支持图片）"), capabilityGroup);
    m_textOnlyRadio->setToolTip(tr("系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等"));
    m_capabilityHint = new QLabel(capabilityGroup);
    m_capabilityHint->setWordWrap(true);
    m_capabilityHint->setStyleSheet(QStringLiteral("color: #666; font-size: 10pt; font-style: italic; margin-top: 5px;"));
    capabilityLayout->addWidget(m_multimodalRadio);
    capabilityLayout->addWidget(m_textOnlyRadio);
    capabilityLayout->addWidget(m_capabilityHint);
    detailLayout->addWidget(capabilityGroup);

    auto *testRow = new QHBoxLayout;
    testRow->addStretch();
    m_detailTestButton = new QPushButton(tr("测试连接"), m_detailPanel);
    m_detailTestButton->setFixedWidth(100);
    testRow->addWidget(m_detailTestButton);
    detailLayout->addLayout(testRow);
    m_detailPanel->hide();
    layout->addWidget(m_detailPanel);

    connect(m_enableCheck, &QCheckBox::toggled, this, [this](bool on) { emit selectionChanged(m_config.id, on); });
    connect(m_multimodalRadio, &QRadioButton::toggled, this, &LLMServiceWidget::updateCapabilityHint);
    connect(m_editButton, &QPushButton::toggled, this, &LLMServiceWidget::onExpandToggled);
    connect(m_deleteButton, &QPushButton::clicked, this, &LLMServiceWidget::onDeleteClicked);
    connect(m_testButton, &QPushButton::clicked, this, &LLMServiceWidget::onTestClicked);
    connect(m_detailTestButton, &QPushButton::clicked, this, &LLMServiceWidget::onTestClicked);
    // Clearing the name brings back the fallback title, while the name itself stays empty for
    // getConfig().
    connect(m_nameEdit, &QLineEdit::textChanged, this,
            [this](const QString &name) { m_titleLabel->setText(name.isEmpty() ? newServiceName() : name); });
}

QString LLMServiceWidget::newServiceName()
{
    return tr("新服务");
}

// Puts a record into the widgets. m_config is replaced first, because the check box may emit
// selectionChanged with its id on the next line.
void LLMServiceWidget::setConfig(const LLMServiceConfig &config)
{
    m_config = config;
    m_enableCheck->setChecked(config.enabled);
    // Setting an empty name on an already empty field emits no textChanged, so the title cannot be
    // left to that handler.
    m_titleLabel->setText(config.name.isEmpty() ? newServiceName() : config.name);
    m_nameEdit->setText(config.name);
    m_apiKeyEdit->setText(config.apiKey);
    m_baseUrlEdit->setText(config.baseUrl);
    // Case counts: "gpt-4o" selects the list entry, while "GPT-4o" is not found and goes into the
    // edit field as spelled. An empty model changes nothing, so a new row keeps showing the first
    // entry, "deepseek-chat".
    const int index = m_modelCombo->findText(config.model, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_modelCombo->setCurrentIndex(index);
    else if (!config.model.isEmpty())
        m_modelCombo->setEditText(config.model);
    if (config.capability == LLMServiceConfig::TextOnly)
        m_textOnlyRadio->setChecked(true);
    else
        m_multimodalRadio->setChecked(true);
    // A multimodal record finds its radio already checked, so no toggled signal comes and the hint
    // would stay blank without this call.
    updateCapabilityHint();
}

void LLMServiceWidget::fillOpenedApiKey(const QString &key)
{
    // An empty field is not enough: a user who typed and then cleared it has set the modified
    // flag, and the late key must not overrule that. setText() resets the flag, so a filled-in key
    // still does not count as typed.
    if (!key.isEmpty() && m_apiKeyEdit->text().isEmpty() && !m_apiKeyEdit->isModified())
        m_apiKeyEdit->setText(key);
}

bool LLMServiceWidget::apiKeyTyped() const
{
    return m_apiKeyEdit->isModified();
}

LLMServiceConfig LLMServiceWidget::getConfig() const
{
    // Starts from a default record, not from m_config: a field added to LLMServiceConfig has to be
    // filled here too, or it comes back with its default.
    LLMServiceConfig config;
    config.id = m_config.id;
    config.name = m_nameEdit->text();
    config.enabled = m_enableCheck->isChecked();
    config.capability = m_multimodalRadio->isChecked() ? LLMServiceConfig::Multimodal : LLMServiceConfig::TextOnly;
    config.apiKey = m_apiKeyEdit->text();
    config.baseUrl = m_baseUrlEdit->text();
    config.model = m_modelCombo->currentText();
    return config;
}

void LLMServiceWidget::updateCapabilityHint()
{
    const bool multimodal = m_multimodalRadio->isChecked();
    m_capabilityHint->setText(multimodal ? tr("将直接发送图片给模型进行识别和分析") : tr("将先使用 OCR 提取文字，再发送给模型处理"));
    m_capabilityHint->setStyleSheet(QStringLiteral("color: %1; font-size: 10pt; font-style: italic; margin-top: 5px;")
                                        .arg(multimodal ? QStringLiteral("#4CAF50") : QStringLiteral("#2196F3")));
}

// The row stays in place until the owner acts on the signal.
void LLMServiceWidget::onDeleteClicked()
{
    emit deleteRequested(m_config.id);
}

// Serves both the header's and the form's test button.
void LLMServiceWidget::onTestClicked()
{
    emit testRequested(m_config.id);
}

// Folding leaves the fields untouched, so getConfig() returns the edits of a folded row too.
void LLMServiceWidget::onExpandToggled(bool expanded)
{
    m_expanded = expanded;
    m_detailPanel->setVisible(expanded);
    m_editButton->setText(expanded ? tr("收起") : tr("编辑"));
}
