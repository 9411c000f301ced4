/*
 * Runs the settings window: a navigation list on the left switches a stack of pages, and a button
 * bar saves or discards what was entered. Only the first page is built with the dialog; the others
 * replace empty placeholders when they are opened, or one by one after the first paint. Tracked
 * fields and page signals set one modified flag, and Apply and OK write settings only while it is
 * set. Loading suspends that flag, since filling the fields fires the same signals as typing in
 * them. Stack indexes, navigation rows and the numbers used to look up pages must stay in the same
 * order.
 */
#include "settings/UnifiedSettingsDialog.h"

#include "ai/AIServiceSettingsWidget.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "settings/GeneralSettingsWidget.h"
#include "settings/HotkeySettingsWidget.h"
#include "settings/RecordingSettingsWidget.h"
#include "settings/SaveSettingsWidget.h"
#include "settings/ScreenshotSettingsWidget.h"
#include "ui/theme/ThemeManager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

UnifiedSettingsDialog::UnifiedSettingsDialog(QWidget *parent) : QDialog(parent)
{
    // The widgets must exist before setupConnections, which connects the list and buttons made
    // here.
    setupUi();
    setupConnections();
    setWindowTitle(tr("设置中心"));
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Three quarters of the primary screen's height, so 810 on a screen 1080 high; 600 is the
    // fallback when no screen is reported.
    resize(680, screen ? int(screen->geometry().height() * 0.75) : 600);
    setMinimumSize(600, 450);
}

void UnifiedSettingsDialog::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(createNavigationPanel());

    auto *contentPanel = new QWidget(m_splitter);
    auto *contentLayout = new QVBoxLayout(contentPanel);
    contentLayout->setContentsMargins(5, 15, 15, 15);
    m_stackedWidget = new QStackedWidget(contentPanel);
    contentLayout->addWidget(m_stackedWidget);
    // One empty widget per page gives each its final index from the start. ensurePage looks up the
    // placeholder by that index, so this loop has to run before the call below.
    for (int i = 0; i < kPageCount; ++i)
        m_stackedWidget->addWidget(new QWidget);
    ensurePage(0);
    m_splitter->addWidget(contentPanel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 5);
    layout->addWidget(m_splitter);
    layout->addWidget(createButtonBar());
}

QWidget *UnifiedSettingsDialog::createNavigationPanel()
{
    auto *panel = new QWidget(this);
    panel->setMinimumWidth(140);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 10, 4, 10);
    layout->setSpacing(5);
    m_navigationList = new QListWidget(panel);
    updateNavigationStyle();
    const QStringList entries{tr("⚙️ 通用设置"), tr("📸 截图设置"), tr("🎥 录制设置"),
                              tr("⌨️ 快捷键设置"), tr("💾 保存设置"), tr("🤖 AI 服务配置")};
    int widest = 0;
    const QFontMetrics metrics(m_navigationList->font());
    for (const QString &entry : entries) {
        m_navigationList->addItem(entry);
        widest = qMax(widest, metrics.horizontalAdvance(entry));
    }
    // Selecting the row here calls no slot, as the connections are made later. That matters
    // because the stack does not exist yet; setupUi builds page 0 itself.
    m_navigationList->setCurrentRow(0);
    // The width follows the longest translated entry. A text 120 pixels wide gives the list at
    // least 160 and the panel 170, replacing the 140 set above.
    m_navigationList->setMinimumWidth(widest + 40);
    panel->setMinimumWidth(widest + 50);
    layout->addWidget(m_navigationList);
    return panel;
}

QWidget *UnifiedSettingsDialog::createButtonBar()
{
    m_buttonBar = new QWidget(this);
    m_buttonBar->setFixedHeight(60);
    auto *layout = new QHBoxLayout(m_buttonBar);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->addStretch();
    const QString style = ThemeManager::instance()->dialogButtonStyleSheet();
    const auto button = [&](const QString &text, const char *styleClass) {
        auto *b = new QPushButton(text, m_buttonBar);
        b->setProperty("class", QString::fromLatin1(styleClass));
        // Set before the size is measured, because the size hint depends on the style sheet.
        b->setStyleSheet(style);
        // 80 pixels wide, or wider when a translated text needs it.
        b->setFixedSize(qMax(80, b->sizeHint().width()), 32);
        layout->addWidget(b);
        return b;
    };
    m_applyButton = button(tr("应用"), "save-button");
    m_okButton = button(tr("确定"), "ok-button");
    m_cancelButton = button(tr("取消"), "cancel-button");
    return m_buttonBar;
}

void UnifiedSettingsDialog::setupConnections()
{
    connect(m_navigationList, &QListWidget::currentItemChanged, this, &UnifiedSettingsDialog::onNavigationChanged);
    connect(m_okButton, &QPushButton::clicked, this, &UnifiedSettingsDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &UnifiedSettingsDialog::onCancelClicked);
    connect(m_applyButton, &QPushButton::clicked, this, &UnifiedSettingsDialog::onApplyClicked);
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &UnifiedSettingsDialog::onThemeChanged);
}

// The page pointers double as the record of what has been built: null means that ensurePage has
// not yet made that page. An index out of range gives null too, so callers that need the
// difference check the range themselves.
QWidget *UnifiedSettingsDialog::page(int index) const
{
    switch (index) {
    case 0: return m_generalPage;
    case 1: return m_screenshotPage;
    case 2: return m_recordingPage;
    case 3: return m_hotkeyPage;
    case 4: return m_savePage;
    case 5: return m_aiPage;
    }
    return nullptr;
}

// Builds a page at most once and swaps it for its placeholder. Calling it again for a built page,
// or with an index out of range, does nothing, so callers need not check first.
void UnifiedSettingsDialog::ensurePage(int index)
{
    if (index < 0 || index >= kPageCount || page(index))
        return;
    QWidget *created = nullptr;
    switch (index) {
    case 0:
        m_generalPage = new GeneralSettingsWidget(nullptr);
        connect(m_generalPage, &GeneralSettingsWidget::trayIconChanged, this, &UnifiedSettingsDialog::trayIconChanged);
        // Choosing or resetting the icon is an edit that Apply and OK save.
        connect(m_generalPage, &GeneralSettingsWidget::iconSelectionChanged, this, &UnifiedSettingsDialog::markModified);
        created = m_generalPage;
        break;
    case 1:
        m_screenshotPage = new ScreenshotSettingsWidget(nullptr);
        // A chosen watermark colour is an edit that Apply and OK save.
        connect(m_screenshotPage, &ScreenshotSettingsWidget::watermarkColorSelected, this,
                &UnifiedSettingsDialog::markModified);
        created = m_screenshotPage;
        break;
    case 2:
        created = m_recordingPage = new RecordingSettingsWidget(nullptr);
        break;
    case 3:
        m_hotkeyPage = new HotkeySettingsWidget(nullptr);
        connect(m_hotkeyPage, &HotkeySettingsWidget::resetToDefaultsRequested, this,
                &UnifiedSettingsDialog::onHotkeyResetRequested);
        connect(m_hotkeyPage, &HotkeySettingsWidget::hotkeysChanged, this, &UnifiedSettingsDialog::hotkeysChanged);
        created = m_hotkeyPage;
        break;
    case 4:
        created = m_savePage = new SaveSettingsWidget(nullptr);
        break;
    case 5:
        m_aiPage = new AIServiceSettingsWidget(nullptr);
        // Service rows come and go after the page was built: their fields are edits too.
        connect(m_aiPage, &AIServiceSettingsWidget::serviceRowAdded, this, [this](QWidget *row) {
            // connectChangeTracking sees only the children that exist when it is called, so the
            // pass made over the whole page misses this row.
            connectChangeTracking(row);
            // Adding a row is itself an edit, even if none of its fields is touched afterwards.
            markModified();
        });
        connect(m_aiPage, &AIServiceSettingsWidget::serviceRowRemoved, this, &UnifiedSettingsDialog::markModified);
        created = m_aiPage;
        break;
    }
    QWidget *placeholder = m_stackedWidget->widget(index);
    // The page takes its placeholder's place in front, or leaves the page shown there.
    QWidget *shown = m_stackedWidget->currentWidget();
    // Inserting moves the placeholder to index + 1, and removing it moves the later pages back.
    // For index 2 the new page sits at 2, the placeholder briefly at 3, and page 3 ends at 3
    // again.
    m_stackedWidget->insertWidget(index, created);
    m_stackedWidget->removeWidget(placeholder);
    // removeWidget only takes the widget out of the stack without deleting it.
    delete placeholder;
    m_stackedWidget->setCurrentWidget(shown == placeholder ? created : shown);
    // Connected last, so values that the page's constructor gave its fields do not count as edits.
    connectChangeTracking(created);
}

void UnifiedSettingsDialog::onNavigationChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // The list reports a null item when it has no current entry left.
    if (!current)
        return;
    const int row = m_navigationList->row(current);
    // Must come before the index is set, or the empty placeholder would be shown.
    ensurePage(row);
    // Painting is held back during the switch, and turning it on again repaints the dialog once.
    setUpdatesEnabled(false);
    m_stackedWidget->setCurrentIndex(row);
    setUpdatesEnabled(true);
}

// Opens a page from code. Changing the row also runs onNavigationChanged, but no signal comes when
// the row is already current, so the stack is set explicitly as well.
void UnifiedSettingsDialog::showPage(int index)
{
    if (index < 0 || index >= m_navigationList->count())
        return;
    ensurePage(index);
    m_navigationList->setCurrentRow(index);
    m_stackedWidget->setCurrentIndex(index);
}

void UnifiedSettingsDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The other pages are built once the dialog is on the screen, one per turn of the event
    // loop, so that it opens at once and stays responsive while they are made.
    if (!m_buildingPages && nextUnbuiltPage() < kPageCount) {
        // Stays set until the last page is built, so that further paints in the meantime do not
        // start a second chain of timers.
        m_buildingPages = true;
        QTimer::singleShot(0, this, &UnifiedSettingsDialog::buildNextPage);
    }
}

// Finds the lowest page not yet built, or returns kPageCount when none is left. With pages 0 and 3
// built it gives 1, then 2, then 4, passing over what the user has already opened.
int UnifiedSettingsDialog::nextUnbuiltPage() const
{
    int index = 0;
    while (index < kPageCount && page(index))
        ++index;
    return index;
}

void UnifiedSettingsDialog::buildNextPage()
{
    // Looked up afresh on each turn, because the user may have opened a page since the last one.
    const int index = nextUnbuiltPage();
    if (index >= kPageCount) {
        m_buildingPages = false;
        return;
    }
    ensurePage(index);
    // Returns to the event loop between pages so that input and painting get their turn. The timer
    // is bound to this dialog and does not fire after its destruction.
    QTimer::singleShot(0, this, &UnifiedSettingsDialog::buildNextPage);
}

// Searches all descendants of the given widget, not the widget itself. A change may reach
// markModified through more than one connection, which does no harm as it only sets a flag.
void UnifiedSettingsDialog::connectChangeTracking(QObject *watched)
{
    const auto mark = [this] { markModified(); };
    for (QCheckBox *box : watched->findChildren<QCheckBox *>())
        connect(box, &QAbstractButton::toggled, this, mark);
    for (QComboBox *box : watched->findChildren<QComboBox *>())
        connect(box, &QComboBox::currentIndexChanged, this, mark);
    for (QLineEdit *edit : watched->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, mark);
    for (QSpinBox *box : watched->findChildren<QSpinBox *>())
        connect(box, &QSpinBox::valueChanged, this, mark);
    for (QDoubleSpinBox *box : watched->findChildren<QDoubleSpinBox *>())
        connect(box, &QDoubleSpinBox::valueChanged, this, mark);
    for (QRadioButton *button : watched->findChildren<QRadioButton *>())
        connect(button, &QAbstractButton::toggled, this, mark);
    for (QAbstractSlider *slider : watched->findChildren<QAbstractSlider *>())
        connect(slider, &QAbstractSlider::valueChanged, this, mark);
}

// Ignores changes while loadSettings fills the fields; otherwise Apply would have something to
// save right after loading.
void UnifiedSettingsDialog::markModified()
{
    if (!m_loading)
        m_modified = true;
}

// Reloads the pages built so far and skips the rest. The modified flag is cleared before m_loading
// is released, so the dialog starts out with nothing to save.
void UnifiedSettingsDialog::loadSettings()
{
    m_loading = true;
    if (m_generalPage)
        m_generalPage->loadSettings();
    if (m_screenshotPage)
        m_screenshotPage->loadSettings();
    if (m_recordingPage)
        m_recordingPage->loadSettings();
    if (m_hotkeyPage)
        m_hotkeyPage->loadSettings();
    if (m_savePage)
        m_savePage->loadSettings();
    if (m_aiPage)
        m_aiPage->loadSettings();
    m_modified = false;
    m_loading = false;
}

// Saves the built pages first and then the shared stores, so that whatever the pages put there is
// included. A page that was never built cannot hold edits and is skipped.
void UnifiedSettingsDialog::applySettings()
{
    if (m_generalPage)
        m_generalPage->saveSettings();
    if (m_screenshotPage)
        m_screenshotPage->saveSettings();
    if (m_recordingPage)
        m_recordingPage->saveSettings();
    if (m_hotkeyPage) {
        m_hotkeyPage->saveSettings();
        // Sent on each save once the hotkey page exists, whether or not a hotkey was changed.
        emit hotkeysChanged();
    }
    if (m_savePage)
        m_savePage->saveSettings();
    if (m_aiPage && !m_aiPage->saveSettings())
        qWarning() << "[UnifiedSettingsDialog] The AI service settings could not be written";
    JsonConfigManager::instance()->save();
    JsonConfigManager::instance()->saveCredentials();
    // Comes after the writes, so that the service configuration is reread from what has just been
    // saved.
    AIServiceConfig::instance()->reload();
    m_modified = false;
}

void UnifiedSettingsDialog::onApplyClicked()
{
    // Without edits nothing is written and hotkeysChanged is not sent.
    if (m_modified)
        applySettings();
}

void UnifiedSettingsDialog::onOkClicked()
{
    if (m_modified)
        applySettings();
    // Closes the dialog whether or not there was anything to save.
    accept();
}

// Closes without saving. The modified flag is not touched here; loadSettings clears it.
void UnifiedSettingsDialog::onCancelClicked()
{
    reject();
}

void UnifiedSettingsDialog::onHotkeyResetRequested()
{
    const auto answer = QMessageBox::question(
        this, tr("恢复默认"), tr("确定要恢复所有快捷键为默认设置吗？\n\n这将重置所有自定义的快捷键组合。"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default button, so pressing Enter straight away leaves the hotkeys alone.
    if (answer != QMessageBox::Yes)
        return;
    if (m_hotkeyPage) {
        // The reset does not wait for Apply or OK: the page saves its defaults at once and
        // listeners are told.
        m_hotkeyPage->resetToDefaults();
        m_hotkeyPage->saveSettings();
        emit hotkeysChanged();
    }
    // The defaults are spelled out as text, separately from what resetToDefaults sets, so a
    // changed default has to be changed here too.
    QMessageBox::information(this, tr("恢复默认"),
                             tr("已恢复默认快捷键：\n\n"
                                "截图：F1\n"
                                "录制：F3（第一次按下选择录制区域，第二次开始录制）\n"
                                "暂停/恢复录制：F4\n"
                                "标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注\n"
                                "文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I"),
                             QMessageBox::Ok);
}

void UnifiedSettingsDialog::onThemeChanged()
{
    // The colours are written into the style sheet as text, so it has to be rebuilt for a new
    // theme. Built pages are only asked to repaint.
    updateNavigationStyle();
    for (int i = 0; i < kPageCount; ++i) {
        if (QWidget *existing = page(i))
            existing->update();
    }
}

void UnifiedSettingsDialog::updateNavigationStyle()
{
    if (!m_navigationList)
        return;
    const ThemeManager *theme = ThemeManager::instance();
    // A faint white lightens the row on a dark background, a faint black darkens it on a light
    // one.
    const QString hover = theme->currentTheme() == ThemeManager::Dark ? QStringLiteral("rgba(255, 255, 255, 0.1)")
                                                                      : QStringLiteral("rgba(0, 0, 0, 0.08)");
    // The hover rule excludes the selected entry, which therefore keeps its primary colour under
    // the mouse.
    m_navigationList->setStyleSheet(
        QStringLiteral("QListWidget {    border: none;    background-color: transparent;    outline: none;}"
                       "QListWidget::item {    padding: 10px 10px;    border-radius: 6px;    margin: 2px 0px;    "
                       "border: none;    font-size: 16px;    font-weight: 500;    color: ")
        + theme->textColor().name()
        + QStringLiteral(";    outline: none;}QListWidget::item:selected {    background-color: ")
        + theme->primaryColor().name()
        + QStringLiteral(";    color: white;    outline: none;}QListWidget::item:hover:!selected {    background-color: ")
        + hover + QStringLiteral(";    outline: none;}QListWidget::item:focus {    outline: none;    border: none;}"));
}
