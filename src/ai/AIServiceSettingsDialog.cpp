/*
 * Builds the window in which the user picks the AI sources, edits model services and Baidu keys,
 * and sets the translation options. Three source checkboxes show or hide one panel each through
 * onServiceSourceChanged. A model service is held twice, as a configuration in m_llmServices and
 * as a row in m_serviceWidgets, joined by its id; adding and deleting must change both, and the
 * empty hint follows the first. Connection tests are handed to m_tester, and the destructor
 * cancels those still pending. Colours are taken from the theme while the widgets are built.
 */
#include "ai/AIServiceSettingsDialog.h"

#include "config/JsonConfigManager.h"

#include "ai/FlowLayout.h"
#include "ai/LLMServiceWidget.h"
#include "ui/theme/ThemeManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// Colour name in the form #rrggbb, ready to be put into a style sheet. The theme is asked on each
// call, but a style sheet built from the result keeps the colour of that moment.
QString secondaryText()
{
    return ThemeManager::instance()->textSecondaryColor().name();
}

QString mainGroupStyle()
{
    return QStringLiteral("QGroupBox { font-weight: bold; font-size: 13px; }QGroupBox::title { color: %1; }")
        .arg(ThemeManager::instance()->textColor().name());
}

QString captionStyle()
{
    return QStringLiteral("color: %1; font-size: 12px; background: transparent;").arg(secondaryText());
}

QLabel *label(const QString &text, const QString &style, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(style);
    return l;
}

QLabel *badge(const QString &text, const QColor &colour, QWidget *parent)
{
    return label(text,
                 QStringLiteral("background: %1; color: white; padding: 2px 8px; border-radius: 10px; font-size: 11px; font-weight: bold;")
                     .arg(colour.name()),
                 parent);
}

// One feature mark on a card. `available` picks only the colours, green or grey; the ✓ or ✗ is
// part of the text.
struct Chip
{
    QString text;
    bool available;
};

// Filled by position in setupUi, so the field order is part of the contract: swapping the two
// gradients would still compile and only exchange the dark and light colours.
struct CardTexts
{
    QString icon;
    QString gradientDark[2];
    QString gradientLight[2];
    QString title;
    QString subtitle;
    QList<Chip> chips;
    QStringList notes;
};

// A service-source panel: the card (icon, title, subtitle, feature chips) over its usage notes.
QWidget *buildCardPanel(QWidget *parent, const CardTexts &texts)
{
    // Read once while building; the colours below are then fixed in the style sheets of this card.
    const bool dark = ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
    auto *panel = new QWidget(parent);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto *card = new QFrame(panel);
    card->setFrameShape(QFrame::NoFrame);
    // QLabel is derived from QFrame, so the first rule would also paint the labels inside the
    // card. The second rule, coming later with equal weight, takes the background off them again.
    card->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 12px; border: none; }QLabel { background: transparent; border: none; }")
                            .arg(dark ? QStringLiteral("#2C2C2E") : QStringLiteral("#FAFBFC")));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(32, 32, 32, 28);
    cardLayout->setSpacing(0);
    auto *icon = new QLabel(texts.icon, card);
    // A square of 72 pixels with the corner radius of 36 below becomes a circle.
    icon->setFixedSize(72, 72);
    icon->setAlignment(Qt::AlignCenter);
    const QString *gradient = dark ? texts.gradientDark : texts.gradientLight;
    icon->setStyleSheet(QStringLiteral("font-size: 32px; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2); "
                                       "border-radius: 36px;")
                            .arg(gradient[0], gradient[1]));
    auto *iconRow = new QHBoxLayout;
    iconRow->addStretch();
    iconRow->addWidget(icon);
    iconRow->addStretch();
    cardLayout->addLayout(iconRow);
    cardLayout->addSpacing(20);
    auto *title = label(texts.title,
                        QStringLiteral("font-size: 20px; font-weight: 600; color: %1;")
                            .arg(dark ? QStringLiteral("#F5F5F7") : QStringLiteral("#1D1D1F")),
                        card);
    title->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(title);
    cardLayout->addSpacing(8);
    auto *subtitle = label(texts.subtitle,
                           QStringLiteral("font-size: 13px; color: %1; background: transparent;")
                               .arg(dark ? QStringLiteral("#98989D") : QStringLiteral("#86868B")),
                           card);
    subtitle->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(subtitle);
    cardLayout->addSpacing(28);
    auto *chipRow = new QHBoxLayout;
    chipRow->setSpacing(10);
    chipRow->addStretch();
    // Each chip gets a text colour and a faint background of the same hue: 0.15 opacity in the
    // dark theme, 0.12 in the light one.
    for (const Chip &chip : texts.chips) {
        const QString colour = chip.available ? (dark ? QStringLiteral("#30D158") : QStringLiteral("#34C759"))
                                              : (dark ? QStringLiteral("#98989D") : QStringLiteral("#86868B"));
        const QString background = chip.available
            ? (dark ? QStringLiteral("rgba(48, 209, 88, 0.15)") : QStringLiteral("rgba(52, 199, 89, 0.12)"))
            : (dark ? QStringLiteral("rgba(152, 152, 157, 0.15)") : QStringLiteral("rgba(134, 134, 139, 0.12)"));
        auto *chipLabel = label(chip.text,
                                QStringLiteral("font-size: 12px; color: %1; background: %2; padding: 6px 14px; border-radius: 14px;")
                                    .arg(colour, background),
                                card);
        chipLabel->setAlignment(Qt::AlignCenter);
        chipRow->addWidget(chipLabel);
    }
    chipRow->addStretch();
    cardLayout->addLayout(chipRow);
    panelLayout->addWidget(card);

    panelLayout->addSpacing(15);
    // This is a free function, so tr() is called through the dialog class to find its
    // translations.
    auto *notesGroup = new QGroupBox(AIServiceSettingsDialog::tr("使用说明"), panel);
    notesGroup->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; font-size: 12px; }QGroupBox::title { color: %1; }").arg(secondaryText()));
    auto *notesLayout = new QVBoxLayout(notesGroup);
    auto *notes = label(texts.notes.join(QLatin1Char('\n')),
                        QStringLiteral("color: %1; line-height: 1.6; background: transparent;").arg(secondaryText()), notesGroup);
    notes->setWordWrap(true);
    notesLayout->addWidget(notes);
    panelLayout->addWidget(notesGroup);
    panelLayout->addStretch();
    return panel;
}

} // namespace

// setupUi must come first, since refreshLLMServiceList puts its rows into the container created
// there. The list is refreshed after loadSettings so that the rows are built from the services
// held by then.
AIServiceSettingsDialog::AIServiceSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    m_tester = new ServiceConnectionTester(this, ServiceConnectionTester::Flavour::Dialog);
    setWindowTitle(tr("AI 服务配置"));
    setMinimumSize(650, 550);
    setupUi();
    loadSettings();
    refreshLLMServiceList();
    // Saved keys that wait for the desktop keyring fill in when it answers; what the user
    // typed meanwhile stays.
    connect(JsonConfigManager::instance(), &JsonConfigManager::secretsStateChanged, this, [this] {
        // The rows are looked up when the signal arrives, so rows added since the dialog opened
        // take part. The connection ends with the dialog, its context object.
        AISettingsParts::fillOpenedKeys(m_serviceWidgets.values());
        m_baiduOcr.fillOpenedKeys();
        m_baiduTable.fillOpenedKeys();
    });
}

// The body runs before Qt deletes the child widgets, so pending tests are cancelled while the
// fields and rows they were started from still exist.
AIServiceSettingsDialog::~AIServiceSettingsDialog()
{
    m_tester->cancelPending();
    qDebug() << "[AIServiceSettingsDialog] Dialog destroyed, all pending requests cancelled";
}

QWidget *AIServiceSettingsDialog::buildTranslationGroup(QWidget *parent)
{
    auto *group = new QGroupBox(tr("翻译设置"), parent);
    group->setStyleSheet(mainGroupStyle());
    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 12, 12, 12);

    // Language, style and format options: one line, continued on the next when the window is too
    // narrow for their texts.
    auto *optionsRow = new QWidget(group);
    optionsRow->setObjectName(QStringLiteral("translationOptions"));
    optionsRow->setStyleSheet(QStringLiteral("QWidget#translationOptions, QWidget#translationOptionGroup { background: transparent; }"));
    auto *options = new FlowLayout(optionsRow, 35, 8);
    // Makes one unit of the option line and returns the widget as parent for the contents and the
    // layout as the place to add them. The option line takes it as a single item, so a caption and
    // its field stay side by side when the line breaks.
    const auto optionGroup = [optionsRow, options] {
        auto *widget = new QWidget(optionsRow);
        widget->setObjectName(QStringLiteral("translationOptionGroup"));
        auto *groupLayout = new QHBoxLayout(widget);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        groupLayout->setSpacing(20);
        options->addWidget(widget);
        return std::make_pair(widget, groupLayout);
    };
    const auto [languageBox, languageLayout] = optionGroup();
    languageLayout->addWidget(new QLabel(tr("目标语言:"), languageBox));
    m_targetLanguageCombo = new QComboBox(languageBox);
    m_targetLanguageCombo->setMinimumWidth(100);
    m_targetLanguageCombo->addItems({QStringLiteral("中文"), QStringLiteral("English"), QStringLiteral("日本語"), QStringLiteral("한국어"),
                                     QStringLiteral("Русский"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                                     QStringLiteral("Español"), QStringLiteral("Português"), QStringLiteral("Italiano")});
    languageLayout->addWidget(m_targetLanguageCombo);
    const auto [styleBox, styleLayout] = optionGroup();
    styleLayout->addWidget(new QLabel(tr("风格:"), styleBox));
    // Qt makes radio buttons with the same parent exclude each other, which is why the style and
    // mode buttons get different parents.
    m_style = AISettingsParts::addStyleRadios(styleBox, styleLayout);
    m_keepFormatCheck = new QCheckBox(tr("保持格式"), optionsRow);
    m_keepFormatCheck->setToolTip(tr("尽可能保留原文的换行、段落和排版格式"));
    m_keepFormatCheck->setChecked(true);
    options->addWidget(m_keepFormatCheck);
    layout->addWidget(optionsRow);

    // The mode buttons sit in a widget of their own, apart from the style buttons.
    auto *modeRow = new QWidget(group);
    auto *row2 = new QHBoxLayout(modeRow);
    row2->setContentsMargins(0, 0, 0, 0);
    row2->setSpacing(10);
    row2->addWidget(new QLabel(tr("翻译模式:"), modeRow));
    m_mode = AISettingsParts::addModeRadios(modeRow, row2);
    row2->addStretch();
    layout->addWidget(modeRow);

    // Needs m_mode, whose image button it is handed, so the mode buttons are built first.
    m_imageOptions = AISettingsParts::buildImageOptions(group, m_mode.image);
    layout->addWidget(m_imageOptions.row);
    return group;
}

QWidget *AIServiceSettingsDialog::buildSourceGroup(QWidget *parent)
{
    auto *group = new QGroupBox(tr("AI 服务来源"), parent);
    group->setStyleSheet(mainGroupStyle());
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(label(tr("可多选，固定优先级：自定义 > Skarbo > 本地"),
                            QStringLiteral("color: %1; font-size: 11px; margin-bottom: 4px; background: transparent;").arg(secondaryText()),
                            group));
    const ThemeManager *theme = ThemeManager::instance();
    const QString nameStyle = QStringLiteral("font-weight: bold; font-size: 13px;");
    // Creates the checkbox, stores it in the member behind `box` and lines up the labels after it.
    // The labels come with another parent and are moved to the row, so they belong to it. The
    // captures are references, good only while this function runs.
    auto sourceRow = [&](QCheckBox **box, const QList<QWidget *> &labels) {
        auto *row = new QWidget(group);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        *box = new QCheckBox(row);
        rowLayout->addWidget(*box);
        for (QWidget *l : labels) {
            l->setParent(row);
            rowLayout->addWidget(l);
        }
        rowLayout->addStretch();
        layout->addWidget(row);
    };
    QLabel *skarboBadge = badge(tr("推荐"), theme->successColor(), group);
    QLabel *skarboCaption = label(tr("← 无需配置，即开即用"), captionStyle(), group);
    sourceRow(&m_skarboCheck, {label(tr("🌐 Skarbo AI"), nameStyle, group), skarboBadge, skarboCaption});
    // Called after sourceRow, which creates the checkbox. A non-empty answer is the reason why the
    // service is not offered; it replaces the caption, and the recommendation badge is hidden.
    const QString unavailable = AISettingsParts::offerSkarboOnlyWithAddress(m_skarboCheck);
    if (!unavailable.isEmpty()) {
        skarboBadge->hide();
        skarboCaption->setText(QStringLiteral("← ") + unavailable);
        // A longer language continues on a further line instead of widening the dialog.
        skarboCaption->setWordWrap(true);
    }
    sourceRow(&m_customCheck, {label(tr("⚙️ 自定义 AI 服务"), nameStyle, group), label(tr("← 使用您自己的 API Key"), captionStyle(), group)});
    sourceRow(&m_localCheck, {label(tr("💻 只使用本地服务"), nameStyle, group), badge(tr("离线"), theme->warningColor(), group),
                              label(tr("← 仅本地OCR，无需联网"), captionStyle(), group)});
    return group;
}

// Top to bottom: an introduction, the free list of model services, and the two fixed Baidu groups.
// The list starts with the hint alone; addRow fills it later.
QWidget *AIServiceSettingsDialog::buildCustomPanel(QWidget *parent)
{
    const ThemeManager *theme = ThemeManager::instance();
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = label(tr("配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。"),
                        QStringLiteral("color: %1; padding: 10px; background: %2; border-radius: 5px; border: 1px solid %3;")
                            .arg(secondaryText(), theme->surfaceColor().name(), theme->borderColor().name()),
                        panel);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(10);

    auto *llmGroup = new QGroupBox(tr("大语言模型"), panel);
    llmGroup->setStyleSheet(mainGroupStyle());
    auto *llmLayout = new QVBoxLayout(llmGroup);
    auto *addRow = new QHBoxLayout;
    m_addServiceButton = new QPushButton(tr("+ 添加服务"), llmGroup);
    m_addServiceButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; "
                                                     "padding: 8px 16px; font-weight: bold; }QPushButton:hover { background: %2; }")
                                          .arg(theme->primaryColor().name(), theme->primaryColor().darker(110).name()));
    addRow->addWidget(m_addServiceButton);
    addRow->addStretch();
    llmLayout->addLayout(addRow);
    m_llmListContainer = new QWidget(llmGroup);
    m_llmListLayout = new QVBoxLayout(m_llmListContainer);
    m_llmListLayout->setContentsMargins(0, 0, 0, 0);
    m_llmListLayout->setSpacing(8);
    auto *emptyHint = label(tr("暂无配置，点击「+ 添加服务」添加您的大模型服务"),
                            QStringLiteral("color: %1; padding: 20px; font-style: italic; background: transparent;").arg(secondaryText()),
                            m_llmListContainer);
    // updateEmptyHint finds the label by this name; a change here has to be made there too.
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    m_llmListLayout->addWidget(emptyHint);
    llmLayout->addWidget(m_llmListContainer);
    layout->addWidget(llmGroup);
    layout->addSpacing(10);

    auto *specialGroup = new QGroupBox(tr("特定服务"), panel);
    specialGroup->setStyleSheet(mainGroupStyle());
    auto *specialLayout = new QVBoxLayout(specialGroup);
    QLabel *specialHint = label(tr("以下服务为特定能力服务，配置项固定不可增删。"),
                                QStringLiteral("color: %1; font-size: 11px; margin-bottom: 8px; background: transparent;").arg(secondaryText()),
                                specialGroup);
    // A longer translation continues on a further line instead of widening the panel past the view.
    specialHint->setWordWrap(true);
    specialLayout->addWidget(specialHint);
    const QString smallGroupStyle =
        QStringLiteral("QGroupBox { font-weight: bold; font-size: 12px; }QGroupBox::title { color: %1; }").arg(secondaryText());
    // Each group is kept whole in a member: its box is placed below, its test button is connected
    // in setupUi, and its keys are filled in later by the constructor's handler.
    m_baiduOcr = AISettingsParts::buildBaiduGroup(
        specialGroup, QStringLiteral("baiduOcr"),
        {tr("百度 OCR"), tr("启用百度 OCR 服务"), QStringLiteral(":"), QStringLiteral("OCR URL:"), "/rest/2.0/ocr/v1/accurate_basic", 120});
    m_baiduTable = AISettingsParts::buildBaiduGroup(
        specialGroup, QStringLiteral("baiduTable"),
        {tr("百度表格识别"), tr("启用百度表格识别服务"), QStringLiteral(":"), tr("表格识别 URL："), "/rest/2.0/ocr/v1/table", 120});
    for (const AISettingsParts::BaiduGroup *group : {&m_baiduOcr, &m_baiduTable}) {
        group->box->setStyleSheet(smallGroupStyle);
        specialLayout->addWidget(group->box);
    }
    layout->addWidget(specialGroup);
    layout->addStretch();
    return panel;
}

// Assembles the scrolled content, then the two buttons outside the scroll area, so that saving and
// cancelling stay in view. Signals are connected at the end, when the builder methods have set the
// members they use.
void AIServiceSettingsDialog::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);

    contentLayout->addWidget(buildTranslationGroup(content));
    contentLayout->addSpacing(8);
    contentLayout->addWidget(buildSourceGroup(content));
    contentLayout->addSpacing(10);
    // All three source panels are built whatever is ticked; onServiceSourceChanged only shows or
    // hides them. Unticking a box therefore does not discard what was typed in the custom panel.
    m_skarboPanel = buildCardPanel(
        content, {QStringLiteral("🚀"),
                  {QStringLiteral("#0A84FF"), QStringLiteral("#5E5CE6")},
                  {QStringLiteral("#409EFF"), QStringLiteral("#667EEA")},
                  tr("Skarbo AI 云服务"),
                  tr("无需配置，开箱即用的 AI 能力"),
                  {{QStringLiteral("✓ 文字识别"), true}, {QStringLiteral("✓ LLM翻译"), true}, {QStringLiteral("✓ 表格提取"), true},
                   {QStringLiteral("✓ LLM解读"), true}},
                  {QStringLiteral("• 使用 Skarbo AI 服务无需任何配置，直接使用即可"), QStringLiteral("• 所有 AI 功能均由 Skarbo 云端服务提供"),
                   QStringLiteral("• 如需使用自己的 API Key，请切换到「自定义 AI 服务」")}});
    contentLayout->addWidget(m_skarboPanel);
    m_customPanel = buildCustomPanel(content);
    contentLayout->addWidget(m_customPanel);
    // The three false chips mark what this source lacks, so they are drawn grey beside one green
    // chip. The last note names the Skarbo service only when an address for it exists.
    m_localPanel = buildCardPanel(
        content, {QStringLiteral("💻"),
                  {QStringLiteral("#FF9500"), QStringLiteral("#FF6B00")},
                  {QStringLiteral("#FF9F0A"), QStringLiteral("#FF6347")},
                  tr("本地离线服务"),
                  tr("完全离线运行，无需网络连接"),
                  {{QStringLiteral("✓ 本地OCR"), true}, {QStringLiteral("✗ 翻译"), false}, {QStringLiteral("✗ 表格提取"), false},
                   {QStringLiteral("✗ LLM解读"), false}},
                  {QStringLiteral("• 此模式仅提供本地 OCR 文字识别功能"), QStringLiteral("• 无需网络连接，完全离线运行"),
                   QStringLiteral("• 首次使用需要下载 OCR 模型（约 18MB）"), QStringLiteral("• 翻译、表格提取、智能解读等功能不可用"),
                   AIServiceConfig::hasSkarboServiceAddress() ? QStringLiteral("• 如需完整功能，请切换到「Skarbo AI」或「自定义 AI 服务」")
                                                               : QStringLiteral("• 如需完整功能，请切换到「自定义 AI 服务」")}});
    contentLayout->addWidget(m_localPanel);
    contentLayout->addStretch();
    scroll->setWidget(content);
    layout->addWidget(scroll);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_saveButton = new QPushButton(tr("保存"), this);
    m_cancelButton = new QPushButton(tr("取消"), this);
    // Set before the style sheet is applied, since Qt does not check property selectors again when
    // a property changes later.
    m_saveButton->setProperty("class", QStringLiteral("save-button"));
    m_cancelButton->setProperty("class", QStringLiteral("cancel-button"));
    for (QPushButton *button : {m_saveButton, m_cancelButton}) {
        button->setMinimumWidth(80);
        button->setStyleSheet(ThemeManager::instance()->dialogButtonStyleSheet());
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(m_saveButton, &QPushButton::clicked, this, &AIServiceSettingsDialog::onSave);
    connect(m_cancelButton, &QPushButton::clicked, this, &AIServiceSettingsDialog::onCancel);
    connect(m_addServiceButton, &QPushButton::clicked, this, &AIServiceSettingsDialog::onAddLLMService);
    connect(m_baiduOcr.testButton, &QPushButton::clicked, this, &AIServiceSettingsDialog::onTestBaiduOCR);
    connect(m_baiduTable.testButton, &QPushButton::clicked, this, &AIServiceSettingsDialog::onTestBaiduTable);
    for (QCheckBox *box : {m_skarboCheck, m_customCheck, m_localCheck})
        connect(box, &QCheckBox::toggled, this, &AIServiceSettingsDialog::onServiceSourceChanged);
    // toggled is emitted only on a change, so boxes that stay unticked would leave their panels
    // visible. This call sets the starting state.
    onServiceSourceChanged();
}

// Panels follow their boxes independently: ticking two shows two, and with none ticked no panel is
// visible. The names are collected for the log alone, in the order of priority: Custom, Skarbo,
// Local.
void AIServiceSettingsDialog::onServiceSourceChanged()
{
    m_skarboPanel->setVisible(m_skarboCheck->isChecked());
    m_customPanel->setVisible(m_customCheck->isChecked());
    m_localPanel->setVisible(m_localCheck->isChecked());
    QStringList sources;
    if (m_customCheck->isChecked())
        sources << QStringLiteral("Custom");
    if (m_skarboCheck->isChecked())
        sources << QStringLiteral("Skarbo");
    if (m_localCheck->isChecked())
        sources << QStringLiteral("Local");
    qDebug().noquote() << "[AIServiceSettingsDialog] Service sources:" << sources.join(QStringLiteral(", "));
}

// Judges by m_llmServices, not by the rows, so it has to run after that list has changed.
void AIServiceSettingsDialog::updateEmptyHint()
{
    if (auto *hint = m_llmListContainer->findChild<QLabel *>(QStringLiteral("emptyHint")))
        hint->setVisible(m_llmServices.isEmpty());
}

// Makes the row for a service, connects it and enters it under its id. Putting the configuration
// into m_llmServices is left to the caller.
LLMServiceWidget *AIServiceSettingsDialog::addRow(const LLMServiceConfig &config)
{
    auto *row = new LLMServiceWidget(config, this);
    connect(row, &LLMServiceWidget::deleteRequested, this, &AIServiceSettingsDialog::onDeleteLLMService);
    connect(row, &LLMServiceWidget::testRequested, this, &AIServiceSettingsDialog::onTestLLMService);
    connect(row, &LLMServiceWidget::selectionChanged, this, &AIServiceSettingsDialog::onLLMServiceSelectionChanged);
    m_llmListLayout->addWidget(row);
    // The id has to be unique: a second insert with the same one would replace the entry, and the
    // earlier row could no longer be found.
    m_serviceWidgets.insert(config.id, row);
    return row;
}

// Takes a row off the dialog but leaves m_serviceWidgets and m_llmServices to the caller.
void AIServiceSettingsDialog::removeRow(LLMServiceWidget *row)
{
    // The row lives until the event loop deletes it; its signals must not reach the dialog
    // meanwhile.
    row->disconnect(this);
    m_llmListLayout->removeWidget(row);
    // Deletion may be asked for by the row itself through deleteRequested, so an immediate delete
    // would destroy an object whose signal is still being sent.
    row->deleteLater();
}

// Drops the present rows and builds new ones from m_llmServices. Nothing is read back from the old
// rows, so edits that exist only there are lost.
void AIServiceSettingsDialog::refreshLLMServiceList()
{
    for (LLMServiceWidget *row : std::as_const(m_serviceWidgets))
        if (row)
            removeRow(row);
    m_serviceWidgets.clear();
    updateEmptyHint();
    for (const LLMServiceConfig &config : std::as_const(m_llmServices))
        addRow(config);
}

// The new service starts switched off, with a preset address and model. It is appended to
// m_llmServices before updateEmptyHint, which would otherwise keep the hint visible. No existing
// row is rebuilt, so edits in the others stay.
void AIServiceSettingsDialog::onAddLLMService()
{
    LLMServiceConfig config;
    config.id = AISettingsParts::newServiceId();
    config.name = LLMServiceWidget::newServiceName();
    config.enabled = false;
    config.capability = LLMServiceConfig::Multimodal;
    config.baseUrl = QStringLiteral("https://api.openai.com/v1");
    config.model = QStringLiteral("gpt-4o-mini");
    m_llmServices.append(config);
    addRow(config);
    updateEmptyHint();
    qDebug().noquote() << "[AIServiceSettingsDialog] Added new LLM service:" << config.id;
}

void AIServiceSettingsDialog::onDeleteLLMService(const QString &serviceId)
{
    // The question below runs an event loop of its own, during which the row may be deleted.
    // QPointer then turns null instead of dangling, hence the second check after it.
    const QPointer<LLMServiceWidget> row = m_serviceWidgets.value(serviceId);
    if (!row) {
        qWarning().noquote() << "[AIServiceSettingsDialog] Widget not found for service:" << serviceId;
        return;
    }
    const QString name = row->getConfig().name;
    if (QMessageBox::question(this, tr("确认删除"), tr("确定要删除服务「%1」吗？").arg(name), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!row) {
        qWarning() << "[AIServiceSettingsDialog] Widget was deleted during confirmation dialog";
        return;
    }
    // Service, row and map entry go together; the id is searched for because positions change as
    // services are removed.
    for (int i = 0; i < m_llmServices.size(); ++i) {
        if (m_llmServices[i].id == serviceId) {
            m_llmServices.removeAt(i);
            break;
        }
    }
    removeRow(row);
    m_serviceWidgets.remove(serviceId);
    updateEmptyHint();
    qDebug().noquote() << "[AIServiceSettingsDialog] Deleted LLM service:" << serviceId;
}

// The test gets the row itself, not the entry in m_llmServices. An unknown id gives a null row.
void AIServiceSettingsDialog::onTestLLMService(const QString &serviceId)
{
    m_tester->testLlm(m_serviceWidgets.value(serviceId), serviceId);
}

void AIServiceSettingsDialog::onLLMServiceSelectionChanged(const QString &serviceId, bool selected)
{
    qDebug().noquote() << "[AIServiceSettingsDialog] LLM service" << serviceId << "enabled:" << selected;
}

void AIServiceSettingsDialog::onTestBaiduOCR()
{
    m_tester->testBaidu(m_baiduOcr.forTest(), ServiceConnectionTester::BaiduKind::Ocr);
}

void AIServiceSettingsDialog::onTestBaiduTable()
{
    m_tester->testBaidu(m_baiduTable.forTest(), ServiceConnectionTester::BaiduKind::Table);
}

// When openSettings made the dialog, closing also deletes it, and the destructor then cancels
// tests still running.
void AIServiceSettingsDialog::onCancel()
{
    reject();
}
