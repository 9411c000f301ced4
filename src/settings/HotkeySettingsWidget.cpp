/*
 * Settings page with a key field for each hotkey, a trigger mode for the screenshot and a reset
 * button. m_rows ties each configuration key to its default, colour and widgets, and rows are
 * addressed by index, with the screenshot at 0. A typed key passes eventFilter() and then
 * validateHotkey(), which either remembers it as the key to return to or puts the last remembered
 * one back. m_loading silences that check and the mode handling while code fills the fields.
 * loadSettings() and saveSettings() move the whole page from and to the JSON configuration, and
 * edits are not stored before saveSettings().
 */
#include "settings/HotkeySettingsWidget.h"

#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "settings/ScrollingPage.h"
#include "settings/SettingsPageLayout.h"
#include "ui/theme/ThemeManager.h"

#include <QComboBox>
#include <QDebug>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// Property on each editor with the portable text of its last accepted key; empty when the hotkey
// is disabled.
const char *const kLastValid = "lastValidHotkey";
// Set while the editor takes a typed key: it empties itself before it records the new key,
// and that empty step must not forget the key to return to.
const char *const kTyping = "typingHotkey";
const char *const kScreenshotColour = "#67C23A";
const QString kDisabledStyle =
    QStringLiteral("color: #909399; font-weight: normal; font-style: italic; background: transparent;");

QString keyStyle(const QString &colour)
{
    return QStringLiteral("color: %1; font-weight: bold; background: transparent;").arg(colour);
}

// Portable text does not depend on the interface language, so a key saved under one translation is
// stored the same way under another. Native text is translated.
QString portable(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// Keeps only the first chord of the sequence and sets or removes Win, leaving the other modifiers
// alone: "Meta+Shift+A" becomes "Shift+A" with withWin false, and the reverse with true. The
// sequence must not be empty, which both callers check.
QKeySequence firstChord(const QKeySequence &sequence, bool withWin)
{
    const QKeyCombination chord = sequence[0];
    Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
    // Qt's name for the Win key is Meta.
    modifiers.setFlag(Qt::MetaModifier, withWin);
    return QKeySequence(QKeyCombination(modifiers, chord.key()));
}

// The two sheets differ in their colours only, so a change of size, border or font has to be made
// in both.
QString clearButtonStyle()
{
    if (ThemeManager::instance()->currentTheme() == ThemeManager::Dark)
        return QStringLiteral(
            "QPushButton {    background-color: transparent;    color: #808080;    border: 1px solid #505050;    "
            "border-radius: 4px;    font-size: 14px;    font-weight: normal;    padding: 0px;}QPushButton:hover {    "
            "background-color: #ff453a;    color: white;    border-color: #ff453a;}QPushButton:pressed {    "
            "background-color: #d63830;}");
    return QStringLiteral(
        "QPushButton {    background-color: transparent;    color: #999999;    border: 1px solid #d0d0d0;    "
        "border-radius: 4px;    font-size: 14px;    font-weight: normal;    padding: 0px;}QPushButton:hover {    "
        "background-color: #ff3b30;    color: white;    border-color: #ff3b30;}QPushButton:pressed {    "
        "background-color: #d63028;}");
}

// The longest key a field shows. Every field is as wide as it from the start: typing a key
// never widens a row, wraps it under its label and moves the rows below it away from where the
// user is about to click.
const char *const kLongestKey = "Ctrl+Shift+Alt+PgDown";

// Wide enough for the longest key, and for its prompt while empty, in the font the field shows.
void fitToLongestKey(QKeySequenceEdit *editor)
{
    // QKeySequenceEdit draws its text in an inner line edit, which has to be looked up as a child.
    // Without one the width is left alone.
    const QLineEdit *line = editor->findChild<QLineEdit *>();
    if (!line)
        return;
    const QFontMetrics metrics = line->fontMetrics();
    // What the line edit adds around its text: its size hint is 17 'x' wide plus that.
    const int chrome = line->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    // Measured as native text, the form the field displays, which can be longer than the portable
    // one.
    const QString longest = QKeySequence(QString::fromLatin1(kLongestKey)).toString(QKeySequence::NativeText);
    const int text = std::max(metrics.horizontalAdvance(longest), metrics.horizontalAdvance(line->placeholderText()));
    // With an 'x' of 7 px and a size hint of 145, the surroundings take 145 - 17 * 7 = 26; a
    // longest text of 150 then gives 26 + 150 + 4 = 180. A style whose hint is narrower than 17
    // 'x' counts as adding 0.
    editor->setMinimumWidth(std::max(0, chrome) + text + 4);
}

} // namespace

// The position of a row matters: setupUi() picks rows by index, and index 0 is treated as the
// screenshot. A new row belongs at the end and also needs an entry in one of the groups there,
// because loadSettings() uses the editor of every row.
HotkeySettingsWidget::HotkeySettingsWidget(QWidget *parent)
    : QWidget(parent),
      m_rows{{"hotkeys/screenshot", "F1", "#67C23A"},        {"hotkeys/record", "F3", "#409EFF"},
             {"hotkeys/pauseResume", "F4", "#E6A23C"},       {"hotkeys/lineTool", "Alt+I", "#409EFF"},
             {"hotkeys/arrowTool", "Alt+J", "#E6A23C"},      {"hotkeys/circleTool", "Alt+O", "#67C23A"},
             {"hotkeys/rectangleTool", "Alt+K", "#F56C6C"},  {"hotkeys/exitAnnotation", "Alt+Esc", "#909399"},
             {"hotkeys/ocr", "Ctrl+O", "#67C23A"},           {"hotkeys/extractTable", "Ctrl+E", "#409EFF"},
             {"hotkeys/extractFormula", "Ctrl+M", "#9B59B6"}, {"hotkeys/translate", "Ctrl+T", "#E6A23C"},
             {"hotkeys/analyze", "Ctrl+I", "#F56C6C"},       {"hotkeys/aiDialog", "Ctrl+D", "#409EFF"},
             {"hotkeys/clipboardPaste", "Ctrl+Shift+V", "#67C23A"},
             {"hotkeys/clipboardSaveToFolder", "Ctrl+Alt+S", "#409EFF"}}
{
    setupUi();
    loadSettings();
}

void HotkeySettingsWidget::setupUi()
{
    QVBoxLayout *content = makeScrollingPage(this, 15);
    QWidget *host = content->parentWidget();

    struct Group
    {
        QString title;
        QList<QPair<int, QString>> rows; // row index, label
    };
    // Decides only where a row is shown: 14 and 15 stand in the first box although they come last
    // in m_rows. Each index may appear once, since a second entry would replace the widgets stored
    // in the row.
    const QList<Group> groups{
        {tr("⌨️ 快捷键详细设置"),
         {{0, tr("📷 截图/贴图：")}, {1, tr("🎥 录制（开始/停止）：")}, {2, tr("⏸️ 暂停/恢复录制：")},
          {14, tr("🖼️ 剪贴板贴图：")}, {15, tr("📁 保存到文件夹：")}}},
        {tr("🎨 标注工具快捷键"),
         {{3, tr("📏 画线条：")}, {4, tr("➡️ 画箭头：")}, {5, tr("⭕ 画圆形：")}, {6, tr("▭ 画矩形：")},
          {7, tr("❌ 退出标注：")}}},
        {tr("🤖 AI功能快捷键"),
         {{8, tr("📝 文字识别 (OCR)：")}, {9, tr("📊 提取表格：")}, {10, tr("📐 提取公式：")}, {11, tr("🌐 翻译：")},
          {12, tr("💡 智能解读：")}, {13, tr("💬 AI 对话框：")}}}};

    for (const Group &group : groups) {
        auto *box = new QGroupBox(group.title, host);
        box->setStyleSheet(QStringLiteral("QGroupBox { font-size: 12px; }"));
        auto *form = new QFormLayout(box);
        form->setSpacing(12);
        // A translated label too long for one row puts its key editor below it, inside the page.
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        for (const auto &[index, label] : group.rows) {
            // Must be a reference, because createHotkeyEditor() stores the new widgets in the row.
            Row &row = m_rows[index];
            form->addRow(label, createHotkeyEditor(row));
            // The form's label names the row's container; the field inside is what takes the
            // focus and is read aloud.
            const QString name = SettingsPageLayout::spokenLabel(label);
            row.editor->setAccessibleName(name);
            if (auto *line = row.editor->findChild<QLineEdit *>())
                line->setAccessibleName(name);
        }
        content->addWidget(box);
    }

    // The data strings, not the translated texts, are saved and compared. "keyboard" has to stay
    // first, because resetToDefaults() selects it by position.
    m_screenshotModeCombo = new QComboBox(host);
    m_screenshotModeCombo->addItem(tr("键盘"), QStringLiteral("keyboard"));
    m_screenshotModeCombo->addItem(tr("Win + 键盘"), QStringLiteral("winKeyboard"));
    m_screenshotModeCombo->addItem(tr("Win + 鼠标左键"), QStringLiteral("winLeft"));
    m_screenshotModeCombo->addItem(tr("Win + 鼠标中键"), QStringLiteral("winMiddle"));
    m_screenshotModeCombo->addItem(tr("Win + 鼠标右键"), QStringLiteral("winRight"));
    m_screenshotModeCombo->setToolTip(tr("选择截图快捷键的触发方式"));
    // Beside a key field as wide as the longest key, a long translated mode (the mouse buttons)
    // would push the row past the page's edge: the closed combo shows as much as fits, its list
    // every mode in full.
    m_screenshotModeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_screenshotModeCombo->setMinimumContentsLength(6);
    m_screenshotModeCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Connected after the items are in: adding the first item changes the current index and would
    // already call the slot.
    connect(m_screenshotModeCombo, &QComboBox::currentIndexChanged, this,
            &HotkeySettingsWidget::onScreenshotModeChanged);
    // Relies on createHotkeyEditor() having given the first row a QHBoxLayout, so the groups must
    // be built before this point. The combo goes in front of the key field.
    auto *screenshotLayout = qobject_cast<QHBoxLayout *>(screenshotRow().editor->parentWidget()->layout());
    screenshotLayout->insertWidget(0, m_screenshotModeCombo);

    auto *resetBar = new QWidget(host);
    auto *resetLayout = new QHBoxLayout(resetBar);
    resetLayout->setContentsMargins(0, 20, 0, 0);
    m_resetButton = new QPushButton(tr("恢复默认"), resetBar);
    m_resetButton->setFixedWidth(100);
    m_resetButton->setProperty("class", QStringLiteral("reset-button"));
    m_resetButton->setStyleSheet(QStringLiteral("QPushButton { padding: 8px 16px; }"));
    resetLayout->addWidget(m_resetButton);
    resetLayout->addStretch();
    content->addWidget(resetBar);
    connect(m_resetButton, &QPushButton::clicked, this, &HotkeySettingsWidget::onResetButtonClicked);
}

// Puts the key field, its label and the clear button into one container, which is returned for the
// form, and leaves pointers to the three in the row.
QWidget *HotkeySettingsWidget::createHotkeyEditor(Row &row)
{
    auto *widget = new QWidget(this);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    row.editor = new QKeySequenceEdit(widget);
    layout->addWidget(row.editor, 1);
    row.label = new QLabel(widget);
    row.label->setStyleSheet(keyStyle(QString::fromLatin1(row.colour)));
    row.label->setMinimumWidth(60);
    row.label->setAlignment(Qt::AlignCenter);
    layout->addWidget(row.label);
    row.clearButton = new QPushButton(QStringLiteral("×"), widget);
    row.clearButton->setFixedSize(22, 22);
    row.clearButton->setToolTip(tr("清除此快捷键（禁用快捷键）"));
    row.clearButton->setAccessibleName(tr("清除此快捷键"));
    row.clearButton->setCursor(Qt::PointingHandCursor);
    row.clearButton->setStyleSheet(clearButtonStyle());
    layout->addWidget(row.clearButton);

    // The lambdas below hold the widgets themselves and not the row, so they do not depend on
    // where m_rows keeps it.
    QKeySequenceEdit *editor = row.editor;
    QLabel *label = row.label;
    fitToLongestKey(editor);
    connect(row.clearButton, &QPushButton::clicked, this, [editor, label] {
        // Ends the typing state first. clear() reports an empty key, and validateHotkey() would
        // otherwise take it for the gap before a new key and go on remembering the old one.
        editor->setProperty(kTyping, false);
        editor->clear();
        label->setText(tr("已禁用"));
        label->setStyleSheet(kDisabledStyle);
    });
    // The filter sees a key press before the editor handles it, which is what lets it hold back
    // keypad keys and mark the start of typing.
    editor->installEventFilter(this);
    connect(editor, &QKeySequenceEdit::keySequenceChanged, this,
            [this, editor](const QKeySequence &sequence) { validateHotkey(editor, sequence); });
    return widget;
}

bool HotkeySettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Measured again once shown, in the font its style sheet gives it.
    if (event->type() == QEvent::Show) {
        if (auto *editor = qobject_cast<QKeySequenceEdit *>(watched))
            fitToLongestKey(editor);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *editor = qobject_cast<QKeySequenceEdit *>(watched);
        if (editor && key->modifiers().testFlag(Qt::KeypadModifier)) {
            // Validated with the keypad flag kept, which the global-hotkey layer refuses.
            validateHotkey(editor, QKeySequence(QKeyCombination(key->modifiers(), Qt::Key(key->key()))));
            // Keeps the press from the editor, so the keypad key itself is not recorded in the
            // field.
            return true;
        }
        // Has to be set before the editor handles the press, because that handling causes the
        // empty step.
        if (editor)
            editor->setProperty(kTyping, true);
    }
    return QWidget::eventFilter(watched, event);
}

// Sorts each change of a field into four cases. Emptied by typing, the remembered key stays;
// emptied otherwise, it is forgotten; a supported key replaces it; an unsupported one is undone.
// Take a field with F3 in which an unsupported key is typed: the field empties, F3 stays
// remembered, the new key arrives and is refused, and F3 is put back.
void HotkeySettingsWidget::validateHotkey(QKeySequenceEdit *editor, const QKeySequence &sequence)
{
    // While code fills the fields only the labels are redrawn; storeLastValidHotkeys() then
    // records the keys in one go.
    if (!m_loading) {
        const bool typing = editor->property(kTyping).toBool();
        // The first real key ends the typing state, whether it is accepted below or not, so a
        // later emptying counts as disabling the hotkey.
        if (!sequence.isEmpty())
            editor->setProperty(kTyping, false);
        if (sequence.isEmpty()) {
            if (!typing)
                editor->setProperty(kLastValid, QString());
        } else if (GlobalHotkey::isSupported(sequence)) {
            editor->setProperty(kLastValid, portable(sequence));
        } else {
            // Putting the old key back emits keySequenceChanged and enters this method again; the
            // flag limits that inner call to the labels.
            m_loading = true;
            const QString last = editor->property(kLastValid).toString();
            if (last.isEmpty())
                editor->clear();
            else
                editor->setKeySequence(QKeySequence(last, QKeySequence::PortableText));
            // Dropped before the message box, which runs its own event loop: changes that arrive
            // while it is open are handled normally.
            m_loading = false;
            QMessageBox::information(this, tr("不支持的快捷键"),
                                     tr("该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。"),
                                     QMessageBox::Ok);
        }
    }
    updateHotkeyLabels();
}

// Makes the present content of the fields the keys to return to, after a load or a reset has
// filled them unchecked. A key that is not supported, for example one from an edited
// configuration, is cleared, so its row shows as disabled.
void HotkeySettingsWidget::storeLastValidHotkeys()
{
    for (Row &row : m_rows) {
        const QKeySequence sequence = row.editor->keySequence();
        if (sequence.isEmpty()) {
            row.editor->setProperty(kLastValid, QString());
        } else if (GlobalHotkey::isSupported(sequence)) {
            row.editor->setProperty(kLastValid, portable(sequence));
        } else {
            row.editor->setProperty(kLastValid, QString());
            // Restores the earlier value and not plain false, so a call made in the middle of a
            // loading step would not end that step.
            const bool wasLoading = m_loading;
            m_loading = true;
            row.editor->clear();
            m_loading = wasLoading;
        }
    }
}

bool HotkeySettingsWidget::isMouseMode() const
{
    // The rows are built before the combo, so a missing combo counts as a keyboard mode.
    const QString mode = m_screenshotModeCombo ? m_screenshotModeCombo->currentData().toString() : QString();
    return mode == QLatin1String("winLeft") || mode == QLatin1String("winMiddle") || mode == QLatin1String("winRight");
}

void HotkeySettingsWidget::updateHotkeyLabels()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const QKeySequence sequence = row.editor->keySequence();
        // Tested before the empty case: in a mouse mode the screenshot field is empty, and the row
        // would otherwise read as disabled.
        if (i == 0 && isMouseMode()) {
            row.label->setText(m_screenshotModeCombo->currentText());
            row.label->setStyleSheet(keyStyle(QString::fromLatin1(kScreenshotColour)));
        } else if (sequence.isEmpty()) {
            row.label->setText(tr("已禁用"));
            row.label->setStyleSheet(kDisabledStyle);
        } else if (i == 0) {
            // In this mode the field holds the key without Win and the label adds it: "F1" is
            // shown as "Win+F1".
            const bool win = m_screenshotModeCombo
                             && m_screenshotModeCombo->currentData().toString() == QLatin1String("winKeyboard");
            row.label->setText((win ? QStringLiteral("Win+") : QString()) + portable(sequence));
            row.label->setStyleSheet(keyStyle(QString::fromLatin1(kScreenshotColour)));
        } else {
            row.label->setText(portable(sequence));
            row.label->setStyleSheet(keyStyle(QString::fromLatin1(row.colour)));
        }
    }
}

void HotkeySettingsWidget::onScreenshotModeChanged(int)
{
    // loadSettings() and resetToDefaults() set up the screenshot field themselves while they
    // change the combo.
    if (m_loading)
        return;
    const bool mouse = isMouseMode();
    screenshotRow().editor->setEnabled(!mouse);
    screenshotRow().clearButton->setVisible(!mouse);
    // The key is dropped and not kept aside, so going back to a keyboard mode starts with an empty
    // field.
    if (mouse)
        screenshotRow().editor->setKeySequence(QKeySequence());
    updateHotkeyLabels();
}

void HotkeySettingsWidget::onResetButtonClicked()
{
    // Only passes on the request; the fields change when resetToDefaults() is called.
    emit resetToDefaultsRequested();
}

void HotkeySettingsWidget::loadSettings()
{
    m_loading = true;
    JsonConfigManager *config = JsonConfigManager::instance();
    // Read in row order, so stored.at(i) belongs to m_rows[i].
    QStringList stored;
    for (const Row &row : m_rows)
        stored << config->value(QLatin1String(row.key), QLatin1String(row.defaultValue)).toString();
    const QString mode = config->value(QStringLiteral("hotkeys/screenshotMode"), QStringLiteral("keyboard")).toString();
    // Moves the combo while m_loading is set, so its slot stays idle and the branches below bring
    // the field and its clear button into line with the mode.
    SettingsPageLayout::selectByData(m_screenshotModeCombo, mode);

    Row &shot = screenshotRow();
    if (mode == QLatin1String("winLeft") || mode == QLatin1String("winMiddle") || mode == QLatin1String("winRight")) {
        shot.editor->setKeySequence(QKeySequence());
        shot.editor->setEnabled(false);
        shot.clearButton->setVisible(false);
    } else {
        const QKeySequence sequence(stored.at(0));
        // The configuration holds the key with Win, as "Meta+F1", and the field shows it without,
        // as "F1". saveSettings() adds Win again. firstChord() needs a chord, hence the test for
        // empty.
        if (mode == QLatin1String("winKeyboard") && !sequence.isEmpty())
            shot.editor->setKeySequence(firstChord(sequence, false));
        else
            shot.editor->setKeySequence(sequence);
        shot.editor->setEnabled(true);
        shot.clearButton->setVisible(true);
    }
    for (int i = 1; i < m_rows.size(); ++i)
        m_rows[i].editor->setKeySequence(QKeySequence(stored.at(i)));
    m_loading = false;
    // validateHotkey() recorded nothing while m_loading was set. Without this step a refused key
    // would bring back one from before the load.
    storeLastValidHotkeys();
    updateHotkeyLabels();
}

void HotkeySettingsWidget::saveSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    const QKeySequence shot = screenshotRow().editor->keySequence();
    // In a mouse mode the field is empty, so an empty key is stored and the mode alone describes
    // the trigger.
    config->setValue(QStringLiteral("hotkeys/screenshot"), portable(shot));
    const QString mode = m_screenshotModeCombo->currentData().toString();
    config->setValue(QStringLiteral("hotkeys/screenshotMode"), mode);
    // Replaces the value set above: "F1" is stored as "Meta+F1", the form loadSettings() expects
    // for this mode.
    if (mode == QLatin1String("winKeyboard") && !shot.isEmpty())
        config->setValue(QStringLiteral("hotkeys/screenshot"), portable(firstChord(shot, true)));
    // Row 0 is already stored. An emptied field is saved as empty text, which loads again as a
    // disabled hotkey.
    for (int i = 1; i < m_rows.size(); ++i)
        config->setValue(QLatin1String(m_rows[i].key), portable(m_rows[i].editor->keySequence()));
    config->save();
    qDebug() << "[HotkeySettings] 快捷键设置已保存到 JSON";
}

// Changes the page only; the configuration keeps its values until saveSettings().
void HotkeySettingsWidget::resetToDefaults()
{
    m_loading = true;
    m_screenshotModeCombo->setCurrentIndex(0);
    // Repeats the default of row 0 from the constructor, so the two have to be changed together.
    screenshotRow().editor->setKeySequence(QKeySequence(QStringLiteral("F1")));
    // A mouse mode may have disabled the field and hidden its button, and the slot that would undo
    // this is silenced by m_loading.
    screenshotRow().editor->setEnabled(true);
    screenshotRow().clearButton->setVisible(true);
    for (int i = 1; i < m_rows.size(); ++i)
        m_rows[i].editor->setKeySequence(QKeySequence(QString::fromLatin1(m_rows[i].defaultValue)));
    m_loading = false;
    storeLastValidHotkeys();
    updateHotkeyLabels();
    qDebug() << "[HotkeySettings] 已恢复默认快捷键";
}
