// Prompt templates of the AI dialog: a remembered list of questions in the configuration.
#include "ai/AIDialogWindow.h"

#include "config/JsonConfigManager.h"

#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kMaxTemplates = 20;

// Reads the list afresh from the configuration at each call, so no copy is kept between calls. A
// missing key gives the empty default, and a value that is not an array also becomes an empty one
// through toArray.
QJsonArray storedTemplates()
{
    return QJsonValue::fromVariant(JsonConfigManager::instance()->value(QStringLiteral("ai/promptHistory"), QJsonArray()))
        .toArray();
}

// Replaces the whole list, so the caller must pass the entries to keep too.
void storeTemplates(const QJsonArray &templates)
{
    JsonConfigManager::instance()->setValue(QStringLiteral("ai/promptHistory"), templates);
    JsonConfigManager::instance()->save();
}

} // namespace

// Shortens a long text for the combo box: 50 characters stay whole, while 51 become the first 47
// plus three dots, again 50.
QString AIDialogWindow::templateLabel(const QString &text)
{
    return text.size() <= 50 ? text : text.left(47) + QStringLiteral("...");
}

void AIDialogWindow::loadPromptTemplates()
{
    // Clearing, filling and restoring all move the current index. Blocked signals keep that from
    // reaching a slot such as onTemplateSelected, which would overwrite the input text.
    QSignalBlocker blocker(m_templateCombo);
    m_templateCombo->clear();
    // The prompt line takes index 0, so templates start at 1 and index 0 means no choice.
    m_templateCombo->addItem(tr("选择常用提示词模板..."));
    const QJsonArray templates = storedTemplates();
    for (const QJsonValue &value : templates) {
        const QString text = value.toString();
        // Entries that are not strings read as empty and are skipped too. The label may be cut, so
        // the full text goes along as item data for onTemplateSelected.
        if (!text.isEmpty())
            m_templateCombo->addItem(templateLabel(text), text);
    }
    const int last = JsonConfigManager::instance()->value(QStringLiteral("ai/lastPromptTemplateIndex"), 0).toInt();
    // A stored index can lie past the end when the list has shrunk: with three templates count()
    // is 4, so 1 to 3 are restored and 4 is ignored. Only the selection is restored, not the input
    // text.
    if (last > 0 && last < m_templateCombo->count()) {
        m_templateCombo->setCurrentIndex(last);
        qInfo().noquote() << "[AIDialogWindow] Restored last template index:" << last;
    }
    qInfo().noquote() << "[AIDialogWindow] Loaded" << m_templateCombo->count() - 1 << "prompt templates";
}

// Puts the chosen template into the input field, replacing what is there, and remembers its index
// for loadPromptTemplates. The index must be the combo box's current one, because the text is read
// from the current item.
void AIDialogWindow::onTemplateSelected(int index)
{
    if (index <= 0)
        return;
    QString text = m_templateCombo->currentData(Qt::UserRole).toString();
    if (text.isEmpty())
        text = m_templateCombo->currentText();
    JsonConfigManager::instance()->setValue(QStringLiteral("ai/lastPromptTemplateIndex"), index);
    JsonConfigManager::instance()->save();
    m_inputEdit->setPlainText(text);
    m_inputEdit->setFocus();
}

void AIDialogWindow::onSaveTemplateClicked()
{
    // Trimmed here, so that the same text with other surrounding blanks counts as the same
    // template in savePromptToHistory.
    const QString text = m_inputEdit->toPlainText().trimmed();
    if (text.isEmpty()) {
        QMessageBox::warning(this, tr("提示"), tr("请先输入内容再保存为模板"));
        return;
    }
    savePromptToHistory(text);
}

// Moves or adds the text to the front, keeping the list newest first. Saving c into [a, b, c]
// gives [c, a, b]. The comparison is exact, and the text is stored as passed, blanks around it
// included.
void AIDialogWindow::savePromptToHistory(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    QJsonArray templates = storedTemplates();
    for (int i = 0; i < templates.size(); ++i) {
        if (templates.at(i).toString() == text) {
            templates.removeAt(i);
            break;
        }
    }
    templates.prepend(text);
    // With 20 other entries stored, a new text makes 21 and the last is dropped; a repeated text
    // was removed first, so the count stays 20. The loop also trims a longer stored list.
    while (templates.size() > kMaxTemplates)
        templates.removeLast();
    storeTemplates(templates);
    loadPromptTemplates();
    qInfo().noquote() << "[AIDialogWindow] Saved prompt to history, length:" << text.size();
}

void AIDialogWindow::onManageTemplatesClicked()
{
    const QJsonArray templates = storedTemplates();
    if (templates.isEmpty()) {
        QMessageBox::information(this, tr("提示"), tr("暂无已保存的模板"));
        return;
    }
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("templateManager"));
    dialog->setWindowTitle(tr("管理提示词模板"));
    dialog->resize(550, 450);
    // Qt deletes the dialog, with its list and buttons, once it has closed, so nothing after
    // exec() may touch it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setStyleSheet(QStringLiteral(
        "QDialog { background-color: #F5F5F5; }QLabel { color: #2c3e50; font-size: 11pt; }QPushButton {    "
        "background-color: #4CAF50;    border: none;    border-radius: 6px;    padding: 6px 16px;    color: white;    "
        "font-size: 10pt;    font-weight: 500; }QPushButton:hover { background-color: #45A049; }QPushButton:pressed { "
        "background-color: #3D8B40; }QPushButton[danger='true'] {    background-color: #F44336;    border: none;    "
        "color: white; }QPushButton[danger='true']:hover {    background-color: #E53935; "
        "}QPushButton[danger='true']:pressed {    background-color: #C62828; }"));

    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(10);
    layout->setContentsMargins(15, 15, 15, 15);
    auto *label = new QLabel(tr("📋 共有 %1 个模板（勾选要删除的项）：").arg(templates.size()), dialog);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: #333; font-size: 11pt;"));
    layout->addWidget(label);

    auto *list = new QListWidget(dialog);
    list->setStyleSheet(QStringLiteral(
        "QListWidget {    background-color: #FFFFFF;    border: 1px solid #D0D0D0;    border-radius: 6px;    "
        "font-size: 11pt;    color: #2c3e50;    padding: 5px; }QListWidget::item {    padding: 8px;    border-bottom: "
        "1px solid #F0F0F0; }QListWidget::item:hover {    background-color: #F8F8F8; }QListWidget::item:selected {    "
        "background-color: #E8F5E9;    color: #2c3e50; }QScrollBar:vertical {    background: #F5F5F5;    width: 10px;    "
        "border-radius: 5px;    margin: 0px; }QScrollBar::handle:vertical {    background: #C0C0C0;    min-height: 30px;    "
        "border-radius: 5px; }QScrollBar::handle:vertical:hover {    background: #A0A0A0; "
        "}QScrollBar::handle:vertical:pressed {    background: #808080; }QScrollBar::add-line:vertical, "
        "QScrollBar::sub-line:vertical {    height: 0px; }QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {    "
        "background: none; }QScrollBar:horizontal {    background: #F5F5F5;    height: 10px;    border-radius: 5px;    "
        "margin: 0px; }QScrollBar::handle:horizontal {    background: #C0C0C0;    min-width: 30px;    border-radius: 5px; "
        "}QScrollBar::handle:horizontal:hover {    background: #A0A0A0; }QScrollBar::handle:horizontal:pressed {    "
        "background: #808080; }QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {    width: 0px; "
        "}QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {    background: none; }"));
    for (const QJsonValue &value : templates) {
        const QString text = value.toString();
        if (text.isEmpty())
            continue;
        // The item adds itself to the list, which then owns it. It carries the full text, not the
        // short label, because deletion writes the remaining items' texts back as the new list.
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(list);

    auto *buttons = new QHBoxLayout;
    // 70 pixels wide, or wider when a translated text needs it.
    auto *selectAll = new QPushButton(tr("✓ 全选"), dialog);
    selectAll->setMinimumWidth(70);
    auto *invert = new QPushButton(tr("⇄ 反选"), dialog);
    invert->setMinimumWidth(70);
    auto *remove = new QPushButton(tr("🗑️ 删除选中"), dialog);
    remove->setObjectName(QStringLiteral("deleteSelected"));
    remove->setMinimumWidth(100);
    remove->setProperty("danger", true);
    auto *closeButton = new QPushButton(tr("关闭"), dialog);
    closeButton->setMinimumWidth(80);
    buttons->addWidget(selectAll);
    buttons->addWidget(invert);
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(selectAll, &QPushButton::clicked, dialog, [list] {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);
    });
    connect(invert, &QPushButton::clicked, dialog, [list] {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(list->item(i)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(closeButton, &QPushButton::clicked, dialog, &QDialog::accept);
    // Splits the rows into checked and kept in list order, then writes only the kept ones. Rows A,
    // B, C with B checked store [A, C]; the dialog stays open.
    connect(remove, &QPushButton::clicked, dialog, [this, dialog, list] {
        QList<QListWidgetItem *> checked;
        QJsonArray kept;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            if (item->checkState() == Qt::Checked)
                checked << item;
            else
                kept.append(item->text());
        }
        if (checked.isEmpty()) {
            QMessageBox::information(dialog, tr("提示"), tr("请先勾选要删除的模板"));
            return;
        }
        if (QMessageBox::question(dialog, tr("确认删除"), tr("确定要删除 %1 个模板吗？").arg(checked.size()),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        storeTemplates(kept);
        loadPromptTemplates();
        // Deleting an item also takes it out of the list widget. It waits until the loop is done,
        // since removing rows during it would shift the indexes.
        qDeleteAll(checked);
    });
    dialog->exec();
    qInfo().noquote() << "[AIDialogWindow] Template management dialog closed";
}
