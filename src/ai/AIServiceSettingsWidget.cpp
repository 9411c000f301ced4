/*
 * Builds the settings page for AI sources, OCR output, translation, language model services and
 * Baidu credentials, fills it from the JSON store, and writes it back when saveSettings() is
 * called. The service rows in m_rows are the working copy of the service list: loading, adding,
 * deleting, testing and saving all go through them, and an edit reaches the store with the next
 * save. The source boxes meet in onServiceSourceChanged(), which keeps at least one ticked and
 * shows the groups for the user's own services. Connection tests are handed to m_tester.
 */
#include "ai/AIServiceSettingsWidget.h"

#include "ai/LLMServiceWidget.h"
#include "config/JsonConfigManager.h"
#include "ui/theme/ThemeManager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

JsonConfigManager *store()
{
    return JsonConfigManager::instance();
}

} // namespace

AIServiceSettingsWidget::AIServiceSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    m_tester = new ServiceConnectionTester(this, ServiceConnectionTester::Flavour::Page);
    // The controls have to exist before loadSettings(), which sets them without checking for null.
    setupUi();
    loadSettings();
    // Saved keys that wait for the desktop keyring fill in when it answers; what the user
    // typed meanwhile stays.
    connect(JsonConfigManager::instance(), &JsonConfigManager::secretsStateChanged, this, [this] {
        // m_rows is read when the signal arrives, not when it is connected, so rows added or
        // deleted in between are accounted for.
        AISettingsParts::fillOpenedKeys(m_rows);
        m_baiduOcr.fillOpenedKeys();
        m_baiduTable.fillOpenedKeys();
    });
}

AIServiceSettingsWidget::~AIServiceSettingsWidget()
{
    // Tests are cancelled before the rows go, because testLlm() was given a pointer to a row.
    cancelPendingRequests();
    // Cuts the rows' connections while this object is still whole. The rows are children of the
    // page's container, so they are destroyed with it even if the event loop does not get to their
    // deferred deletion.
    for (LLMServiceWidget *row : std::as_const(m_rows))
        removeRow(row);
    m_rows.clear();
}

void AIServiceSettingsWidget::cancelPendingRequests()
{
    m_tester->cancelPending();
}

// Builds the controls from top to bottom inside a scroll area and connects them last. Saved values
// are not read here; that is left to loadSettings().
void AIServiceSettingsWidget::setupUi()
{
    const QString secondary = ThemeManager::instance()->textSecondaryColor().name();
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(15);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // Lets the content follow the width of the scroll area; otherwise it would keep its own size
    // and leave the page unfilled.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *sourceGroup = new QGroupBox(tr("AI 服务来源"), content);
    auto *sourceLayout = new QVBoxLayout(sourceGroup);
    auto *note = new QLabel(tr("可多选，固定优先级：自定义 > Skarbo > 本地"), sourceGroup);
    note->setStyleSheet(QStringLiteral("color: gray; font-size: 11px; margin-bottom: 2px;"));
    sourceLayout->addWidget(note);
    m_customCheck = new QCheckBox(tr("自定义 AI 服务（使用自己的 API Key）"), sourceGroup);
    m_customCheck->setToolTip(tr("配置自己的大语言模型和特定服务，优先级最高"));
    m_skarboCheck = new QCheckBox(tr("Skarbo AI（推荐，开箱即用）"), sourceGroup);
    m_skarboCheck->setToolTip(tr("云端AI服务，功能完整，无需配置"));
    m_localCheck = new QCheckBox(tr("仅本地服务（离线，仅支持OCR）"), sourceGroup);
    m_localCheck->setToolTip(tr("无需联网，仅使用本地OCR功能，优先级最低"));
    // Laid out in the order of priority that the note above states.
    for (QCheckBox *box : {m_customCheck, m_skarboCheck, m_localCheck})
        sourceLayout->addWidget(box);
    // An empty result means the service can be offered and the box keeps its text; otherwise the
    // result is the reason to show.
    const QString unavailable = AISettingsParts::offerSkarboOnlyWithAddress(m_skarboCheck);
    if (!unavailable.isEmpty()) {
        // Neither recommended nor ready to use here: the name alone, the reason below it.
        m_skarboCheck->setText(QStringLiteral("Skarbo AI"));
        auto *reason = new QLabel(unavailable, sourceGroup);
        reason->setWordWrap(true);
        reason->setStyleSheet(QStringLiteral("color: gray; font-size: 11px; margin-left: 22px;"));
        // The layout holds the note at 0, custom at 1, Skarbo at 2 and local at 3, so the reason
        // goes in at 3 and local moves to 4.
        sourceLayout->insertWidget(sourceLayout->indexOf(m_skarboCheck) + 1, reason);
    }
    layout->addWidget(sourceGroup);

    m_ocrGroup = new QGroupBox(tr("OCR 配置"), content);
    auto *ocrLayout = new QVBoxLayout(m_ocrGroup);
    ocrLayout->setSpacing(10);
    m_showResultWindow = new QRadioButton(tr("显示识别结果窗口（默认）"), m_ocrGroup);
    m_showResultWindow->setToolTip(tr("OCR 完成后弹出结果窗口，可查看、编辑和复制"));
    m_copyToClipboard = new QRadioButton(tr("不显示窗口，自动复制到剪贴板"), m_ocrGroup);
    m_copyToClipboard->setToolTip(tr("OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口"));
    // A button group is exclusive by default: ticking one radio clears the other, so
    // loadSettings() ticks just the one it wants.
    auto *ocrButtons = new QButtonGroup(this);
    ocrButtons->addButton(m_showResultWindow, 0);
    ocrButtons->addButton(m_copyToClipboard, 1);
    m_alwaysOnTop = new QCheckBox(tr("OCR结果窗口默认置顶"), m_ocrGroup);
    m_alwaysOnTop->setToolTip(tr("勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容"));
    m_alwaysOnTop->setChecked(true);
    auto *topNote = new QLabel(tr("💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。"), m_ocrGroup);
    topNote->setWordWrap(true);
    topNote->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(secondary));
    ocrLayout->addWidget(m_showResultWindow);
    ocrLayout->addWidget(m_copyToClipboard);
    ocrLayout->addWidget(m_alwaysOnTop);
    ocrLayout->addWidget(topNote);
    layout->addWidget(m_ocrGroup);

    auto *translationGroup = new QGroupBox(tr("翻译设置"), content);
    auto *translationLayout = new QVBoxLayout(translationGroup);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(new QLabel(tr("目标语言："), translationGroup));
    m_targetLanguageCombo = new QComboBox(translationGroup);
    m_targetLanguageCombo->setMinimumWidth(120);
    // The visible text is itself the stored value, and loadSettings() looks for it by exact match.
    // Changing an entry's text therefore leaves earlier saved choices of it unmatched.
    m_targetLanguageCombo->addItems({tr("中文"), QStringLiteral("English"), tr("日本語"), QStringLiteral("한국어"), QStringLiteral("Русский"),
                                     QStringLiteral("Français"), QStringLiteral("Deutsch"), QStringLiteral("Español"),
                                     QStringLiteral("Português"), QStringLiteral("Italiano")});
    languageRow->addWidget(m_targetLanguageCombo);
    languageRow->addStretch();
    translationLayout->addLayout(languageRow);

    auto *styleRow = new QWidget(translationGroup);
    auto *styleLayout = new QHBoxLayout(styleRow);
    styleLayout->setContentsMargins(0, 0, 0, 0);
    styleLayout->addWidget(new QLabel(tr("翻译风格："), styleRow));
    m_style = AISettingsParts::addStyleRadios(styleRow, styleLayout);
    styleLayout->addStretch();
    translationLayout->addWidget(styleRow);

    auto *modeRow = new QWidget(translationGroup);
    auto *modeLayout = new QHBoxLayout(modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->addWidget(new QLabel(tr("翻译模式："), modeRow));
    m_mode = AISettingsParts::addModeRadios(modeRow, modeLayout);
    modeLayout->addStretch();
    translationLayout->addWidget(modeRow);
    // Takes the image radio, so m_mode has to be filled before this call.
    m_imageOptions = AISettingsParts::buildImageOptions(translationGroup, m_mode.image);
    translationLayout->addWidget(m_imageOptions.row);
    layout->addWidget(translationGroup);

    m_llmGroup = new QGroupBox(tr("大语言模型"), content);
    auto *llmLayout = new QVBoxLayout(m_llmGroup);
    // The rows get a container of their own, so a row appended later lands below the other rows
    // but still above the add button.
    auto *rowsContainer = new QWidget(m_llmGroup);
    m_rowsLayout = new QVBoxLayout(rowsContainer);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    llmLayout->addWidget(rowsContainer);
    m_addServiceButton = new QPushButton(tr("+ 添加服务"), m_llmGroup);
    m_addServiceButton->setMaximumWidth(120);
    llmLayout->addWidget(m_addServiceButton);
    layout->addWidget(m_llmGroup);

    m_baiduOcr = AISettingsParts::buildBaiduGroup(
        content, QStringLiteral("baiduOcr"),
        {tr("百度 OCR"), tr("启用百度 OCR 服务"), QStringLiteral("："), QStringLiteral("OCR URL："), "/rest/2.0/ocr/v1/accurate_basic", 100});
    m_baiduTable = AISettingsParts::buildBaiduGroup(
        content, QStringLiteral("baiduTable"),
        {tr("百度表格识别"), tr("启用百度表格识别服务"), QStringLiteral("："), tr("表格识别 URL："), "/rest/2.0/ocr/v1/table", 100});
    layout->addWidget(m_baiduOcr.box);
    layout->addWidget(m_baiduTable.box);
    // Takes up the spare height, so the groups stay together at the top when the custom ones are
    // hidden.
    layout->addStretch();
    scroll->setWidget(content);
    pageLayout->addWidget(scroll);

    // Connected after the groups are built, because the slot uses m_llmGroup and both Baidu boxes
    // without a null check.
    for (QCheckBox *box : {m_skarboCheck, m_customCheck, m_localCheck})
        connect(box, &QCheckBox::toggled, this, &AIServiceSettingsWidget::onServiceSourceChanged);
    connect(m_addServiceButton, &QPushButton::clicked, this, &AIServiceSettingsWidget::onAddLLMService);
    connect(m_baiduOcr.testButton, &QPushButton::clicked, this, &AIServiceSettingsWidget::onTestBaiduOCR);
    connect(m_baiduTable.testButton, &QPushButton::clicked, this, &AIServiceSettingsWidget::onTestBaiduTable);
}

// Puts the stored values into the controls. The sources are settled in local variables first, so
// that at least one is on before a box is touched; the service rows are rebuilt at the end.
void AIServiceSettingsWidget::loadSettings()
{
    (store()->value(QStringLiteral("ocr/showResultWindow"), true).toBool() ? m_showResultWindow : m_copyToClipboard)->setChecked(true);
    m_alwaysOnTop->setChecked(store()->value(QStringLiteral("ocr/defaultAlwaysOnTop"), true).toBool());
    // findText() gives -1 for a language that is not in the list, and the current selection then
    // stays, which is the first entry on a newly built page.
    const int language = m_targetLanguageCombo->findText(
        store()->value(QStringLiteral("translation/targetLanguage"), QStringLiteral("中文")).toString(),
        Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (language >= 0)
        m_targetLanguageCombo->setCurrentIndex(language);
    m_style.check(store()->value(QStringLiteral("translation/style"), QStringLiteral("free")).toString());
    const bool image = store()->value(QStringLiteral("translation/mode"), QStringLiteral("text")).toString() == QLatin1String("image");
    (image ? m_mode.image : m_mode.text)->setChecked(true);
    m_imageOptions.eraseBackground->setChecked(store()->value(QStringLiteral("translation/imageEraseBackground"), false).toBool());
    m_imageOptions.offset->setValue(store()->value(QStringLiteral("translation/imageOverlayOffsetY"), 0).toInt());

    const bool offered = AIServiceConfig::hasSkarboServiceAddress();
    // The stored choice counts only where the service is offered. If a profile has just this
    // source on and there is no address, all three values come out false and the fallback below
    // turns local on.
    bool skarbo = offered && store()->value(QStringLiteral("aiServices/useSkabroAI"), false).toBool();
    const bool custom = store()->value(QStringLiteral("aiServices/useCustomService"), false).toBool();
    bool local = store()->value(QStringLiteral("aiServices/useLocalOnly"), false).toBool();
    if (!skarbo && !custom && !local) {
        // The maker's service where this build offers it, else the local engine.
        qWarning() << "[AIServiceSettingsWidget] All service sources are disabled, auto-enabling"
                   << (offered ? "Skarbo AI" : "the local engine");
        (offered ? skarbo : local) = true;
    }
    // Set one by one: a box that the rule re-ticks is never the one about to be ticked.
    for (auto [box, on] : {std::pair{m_skarboCheck, skarbo}, std::pair{m_customCheck, custom}, std::pair{m_localCheck, local}}) {
        // Keeps the slot out while the boxes pass through states that are not final. Say Skarbo
        // alone is ticked and custom alone is to be loaded: clearing Skarbo first leaves no box
        // ticked, and the slot would tick it again, ending with both on.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    // The blocked boxes announced nothing, so the visibility of the groups is brought in line
    // here.
    onServiceSourceChanged();

    m_baiduOcr.load();
    m_baiduTable.load();
    loadLLMServices();
    onServiceSourceChanged();
    qDebug() << "[AIServiceSettingsWidget] Settings loaded";
}

// Creates the row, connects it and adds it to the layout and to m_rows, for stored and new
// services alike. The signal comes last, so a listener finds the row already in place. Rows loaded
// by the constructor are announced before a caller can connect to the page.
void AIServiceSettingsWidget::addRow(const LLMServiceConfig &config)
{
    auto *row = new LLMServiceWidget(config, this);
    connect(row, &LLMServiceWidget::deleteRequested, this, &AIServiceSettingsWidget::onDeleteLLMService);
    connect(row, &LLMServiceWidget::testRequested, this, &AIServiceSettingsWidget::onTestLLMService);
    connect(row, &LLMServiceWidget::selectionChanged, this, &AIServiceSettingsWidget::onLLMServiceSelectionChanged);
    m_rowsLayout->addWidget(row);
    m_rows.append(row);
    emit serviceRowAdded(row);
}

// Detaches a row and schedules its deletion; taking it out of m_rows is up to the caller. The
// deletion is deferred because the call can come from the row's own deleteRequested signal, and
// the row must outlive that emission.
void AIServiceSettingsWidget::removeRow(LLMServiceWidget *row)
{
    row->disconnect(this);
    m_rowsLayout->removeWidget(row);
    row->deleteLater();
}

// Replaces the rows with the stored services, so it can run again without doubling them; edits not
// yet saved are dropped. serviceRowRemoved() is not emitted for the old rows, while addRow()
// announces the new ones.
void AIServiceSettingsWidget::loadLLMServices()
{
    for (LLMServiceWidget *row : std::as_const(m_rows))
        removeRow(row);
    m_rows.clear();
    for (const LLMServiceConfig &config : AISettingsParts::loadStoredServices())
        addRow(config);
    qDebug() << "[AIServiceSettingsWidget] Loaded" << m_rows.size() << "LLM services";
}

// Copies the controls into the store's memory, then writes the settings file and the credentials
// file. Returns true when both were written; otherwise the log tells which one failed.
bool AIServiceSettingsWidget::saveSettings()
{
    store()->setValue(QStringLiteral("ocr/showResultWindow"), m_showResultWindow->isChecked());
    store()->setValue(QStringLiteral("ocr/defaultAlwaysOnTop"), m_alwaysOnTop->isChecked());
    qDebug() << "[AIServiceSettings] OCR default always on top:" << m_alwaysOnTop->isChecked();
    store()->setValue(QStringLiteral("translation/targetLanguage"), m_targetLanguageCombo->currentText());
    store()->setValue(QStringLiteral("translation/style"), m_style.key());
    store()->setValue(QStringLiteral("translation/mode"), m_mode.image->isChecked() ? QStringLiteral("image") : QStringLiteral("text"));
    store()->setValue(QStringLiteral("translation/imageEraseBackground"), m_imageOptions.eraseBackground->isChecked());
    store()->setValue(QStringLiteral("translation/imageOverlayOffsetY"), m_imageOptions.offset->value());
    // Not offered without the service's address: what the profile holds for it stays.
    if (AIServiceConfig::hasSkarboServiceAddress())
        store()->setValue(QStringLiteral("aiServices/useSkabroAI"), m_skarboCheck->isChecked());
    store()->setValue(QStringLiteral("aiServices/useCustomService"), m_customCheck->isChecked());
    store()->setValue(QStringLiteral("aiServices/useLocalOnly"), m_localCheck->isChecked());

    m_baiduOcr.store();
    m_baiduTable.store();
    // The array is built afresh in the order of the rows on the page, so a deleted row is simply
    // absent from it.
    QJsonArray services;
    for (const LLMServiceWidget *row : std::as_const(m_rows))
        services.append(row->getConfig().toJson());
    store()->setCredentialValue(QStringLiteral("llmServices"), services);

    const bool configSaved = store()->save();
    if (configSaved)
        qDebug() << "[AIServiceSettings] Settings saved to JSON";
    else
        qWarning() << "[AIServiceSettings] Failed to save settings to JSON file";
    // Runs even if the first save failed. Joining the two calls directly with && would skip the
    // credentials in that case.
    const bool credentialsSaved = store()->saveCredentials();
    if (!credentialsSaved)
        qWarning() << "[AIServiceSettings] Failed to save the AI credentials file";
    qDebug() << "[AIServiceSettingsWidget] Settings saved to JSON";
    return configSaved && credentialsSaved;
}

// Runs when a source box is toggled and directly from loadSettings(). It refuses a state with no
// source, then shows or hides the groups that belong to the custom source.
void AIServiceSettingsWidget::onServiceSourceChanged()
{
    const bool skarbo = m_skarboCheck->isChecked();
    const bool custom = m_customCheck->isChecked();
    const bool local = m_localCheck->isChecked();
    if (!skarbo && !custom && !local) {
        // The last ticked source stays ticked.
        if (auto *box = qobject_cast<QCheckBox *>(sender())) {
            // Without the blocker, ticking the box again would emit toggled() and enter this slot
            // a second time.
            const QSignalBlocker blocker(box);
            box->setChecked(true);
        }
        // The visibility needs no update, as the toggle has been undone: clicking custom off when
        // it is the last one ticks it again, and its groups stay visible. In a direct call
        // sender() can be null, and then nothing changes.
        return;
    }
    // Hiding a group does not clear it: saveSettings() still reads and stores its values.
    m_llmGroup->setVisible(custom);
    m_baiduOcr.box->setVisible(custom);
    m_baiduTable.box->setVisible(custom);
    QStringList sources;
    if (custom)
        sources << QStringLiteral("Custom");
    if (skarbo)
        sources << QStringLiteral("Skarbo");
    if (local)
        sources << QStringLiteral("Local");
    qDebug().noquote() << "[AIServiceSettingsWidget] Service sources:" << sources.join(QStringLiteral(", "));
}

void AIServiceSettingsWidget::onAddLLMService()
{
    LLMServiceConfig config;
    // The id has to be set before the row is made, since deleting and testing find a row by it.
    config.id = AISettingsParts::newServiceId();
    config.name = LLMServiceWidget::newServiceName();
    addRow(config);
    qDebug().noquote() << "[AIServiceSettingsWidget] Added new LLM service:" << config.id;
}

// Removes the first row with this id; an unknown id changes nothing and emits nothing.
void AIServiceSettingsWidget::onDeleteLLMService(const QString &serviceId)
{
    for (LLMServiceWidget *row : std::as_const(m_rows)) {
        if (row->getConfig().id == serviceId) {
            // This changes the list being iterated, which is allowed because the function returns
            // before the loop takes another step. The pointer in row is a copy and stays usable
            // after the removal.
            m_rows.removeOne(row);
            removeRow(row);
            // Emitted once the row has left m_rows, so a listener that looks at the rows no longer
            // finds it.
            emit serviceRowRemoved();
            qDebug().noquote() << "[AIServiceSettingsWidget] Deleted LLM service:" << serviceId;
            return;
        }
    }
}

void AIServiceSettingsWidget::onTestLLMService(const QString &serviceId)
{
    for (LLMServiceWidget *row : std::as_const(m_rows)) {
        if (row->getConfig().id == serviceId) {
            m_tester->testLlm(row, serviceId);
            return;
        }
    }
    // With no matching row the request still goes to the tester, with a null row and the id, so
    // that case is left to testLlm().
    m_tester->testLlm(nullptr, serviceId);
}

void AIServiceSettingsWidget::onTestBaiduOCR()
{
    // forTest() runs at the click, so the tester gets what the group yields at that moment.
    m_tester->testBaidu(m_baiduOcr.forTest(), ServiceConnectionTester::BaiduKind::Ocr);
}

void AIServiceSettingsWidget::onTestBaiduTable()
{
    m_tester->testBaidu(m_baiduTable.forTest(), ServiceConnectionTester::BaiduKind::Table);
}

// Nothing is stored on a tick: saveSettings() later reads the rows through getConfig().
void AIServiceSettingsWidget::onLLMServiceSelectionChanged(const QString &serviceId, bool selected)
{
    qDebug().noquote() << "[AIServiceSettingsWidget] LLM service" << serviceId << "enabled:" << selected;
}

// Picks up a theme change at the next paint, so a hidden page catches up when it is shown again.
// If m_styledTheme is -1 and the theme is 0, the first paint just records 0; a later change to 1
// restyles the offset field once and records 1.
void AIServiceSettingsWidget::paintEvent(QPaintEvent *event)
{
    const int theme = ThemeManager::instance()->currentTheme();
    if (m_styledTheme < 0)
        m_styledTheme = theme;
    if (theme != m_styledTheme) {
        m_imageOptions.offset->setStyleSheet(AISettingsParts::offsetSpinStyle());
        // Recorded so that the next paint skips the restyling; setting a style sheet asks for a
        // repaint, which would otherwise lead to restyling again and again.
        m_styledTheme = theme;
    }
    QWidget::paintEvent(event);
}
