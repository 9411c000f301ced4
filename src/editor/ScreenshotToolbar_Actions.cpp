/*
 * Runs the AI functions by number: menu entries carry a code in their action data, codes 2 to 5
 * each leave as a signal of their own, and 1 goes through requestTranslation. Picking a language
 * stores it first and only then emits the signal. The default function lives both in
 * m_defaultAIFunction and in the configuration, and the AI menu marks it while being built. The
 * scrolling button's menu needs no codes, since its entries are connected straight to signals.
 */
#include "editor/ScreenshotToolbar.h"

#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

// The AI functions behind the AI button, its menu and the translate button.

namespace {

const char kAIMenuStyle[] = "QMenu { background-color: rgba(40, 40, 40, 240); border: 1px solid rgba(80, 80, 80, 200); "
                            "border-radius: 6px; padding: 4px; }"
                            "QMenu::item { padding: 6px 30px 6px 10px; color: white; border-radius: 3px; }"
                            "QMenu::item:selected { background-color: rgba(64, 158, 255, 180); }"
                            "QMenu::separator { height: 1px; background: rgba(80, 80, 80, 150); margin: 4px 8px; }";

QString configText(const char *key, const char *fallback)
{
    return JsonConfigManager::instance()->value(QLatin1String(key), QLatin1String(fallback)).toString();
}

[[maybe_unused]] const int s_translationActionDataId = qRegisterMetaType<TranslationActionData>("TranslationActionData");

// The stored type, not the value, marks a language entry: function entries hold a plain int,
// language entries the pair. Data of another type makes an entry invisible to
// onTranslationLanguageTriggered.
bool isLanguageEntry(const QAction *action)
{
    return action->data().metaType() == QMetaType::fromType<TranslationActionData>();
}

} // namespace

void ScreenshotToolbar::executeAIFunction(int code)
{
    switch (code) {
    // No language is chosen on this path, so the empty string leaves the saved target untouched.
    case 1: requestTranslation(QString()); break;
    case 2: emit extractTableClicked(); break;
    case 3: emit extractFormulaClicked(); break;
    case 4: emit analyzeContentClicked(); break;
    case 5: emit aiDialogClicked(); break;
    // An unknown code emits nothing.
    default: break;
    }
}

void ScreenshotToolbar::requestTranslation(const QString &targetLanguage)
{
    // A chosen language is written to the configuration and handed to AIServiceConfig before the
    // signal goes out, so a receiver that reads the saved target already finds the new one.
    if (!targetLanguage.isEmpty()) {
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("translation/targetLanguage"), targetLanguage);
        config->save();
        AIServiceConfig::instance()->setTranslationTargetLanguage(targetLanguage);
    }
    // An empty language asks the receiver for the saved target language.
    emit translateClickedWithLanguage(targetLanguage);
}

void ScreenshotToolbar::setDefaultAIFunction(int code)
{
    // Zero counts as translation and is stored as 1. Other codes outside 1 to 5 are stored
    // unchanged and get the general tip and the translator icon.
    if (code == 0)
        code = 1;
    m_defaultAIFunction = code;
    QString tip;
    switch (code) {
    case 1: tip = tr("LLM翻译"); break;
    case 2: tip = tr("提取表格"); break;
    case 3: tip = tr("提取LaTeX公式"); break;
    case 4: tip = tr("LLM解读"); break;
    case 5: tip = tr("AI对话"); break;
    default: tip = tr("翻译"); break;
    }
    m_aiMainBtn->setToolTip(tip);
    m_aiMainBtn->setAccessibleName(tip);
    // Reads m_defaultAIFunction, so the member has to be assigned before this call.
    updateAIButtonIcon();
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("screenshot/defaultAIFunction"), code);
    config->save();
}

// Rebuilt at every opening, so that it shows the hotkeys and the language as they are now.
void ScreenshotToolbar::showAIMenu()
{
    // Deleting the old menu also deletes its child submenus, their action groups and the
    // connections made below; at the first opening the pointer is null and the delete does
    // nothing.
    delete m_aiMenu;
    m_aiMenu = new QMenu(this);
    m_aiMenu->setStyleSheet(QLatin1String(kAIMenuStyle));

    const QString translateKey = configText("hotkeys/translate", "Ctrl+T");
    const QString tableKey = configText("hotkeys/extractTable", "Ctrl+E");
    const QString formulaKey = configText("hotkeys/extractFormula", "Ctrl+M");
    const QString analyzeKey = configText("hotkeys/analyze", "Ctrl+I");
    const QString aiDialogKey = configText("hotkeys/aiDialog", "Ctrl+D");

    QMenu *languages = m_aiMenu->addMenu(tr("🌐翻译 (%1)").arg(translateKey));
    languages->setStyleSheet(QLatin1String(kAIMenuStyle));
    const QString saved = configText("translation/targetLanguage", "中文");
    auto *languageGroup = new QActionGroup(languages);
    languageGroup->setExclusive(true);
    const QString names[] = {tr("中文"), QStringLiteral("English"), tr("日本語"), QStringLiteral("한국어"),
                             QStringLiteral("Русский"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                             QStringLiteral("Español"), QStringLiteral("Português"), QStringLiteral("Italiano")};
    for (const QString &name : names) {
        QAction *action = languages->addAction(name);
        action->setCheckable(true);
        action->setActionGroup(languageGroup);
        action->setData(QVariant::fromValue(TranslationActionData(1, name)));
        // Compared by the exact text of the entry, which is also what requestTranslation saves. A
        // saved language that matches no entry leaves the whole group unchecked.
        action->setChecked(name == saved);
    }
    // Language entries are handled here, at their own submenu. The parent menu's triggered signal
    // reports them too, which is why onAIMenuActionTriggered has to sort them out.
    connect(languages, &QMenu::triggered, this, &ScreenshotToolbar::onTranslationLanguageTriggered);

    // The numbers set here are the codes that executeAIFunction switches on, so both must change
    // together.
    m_aiMenu->addAction(tr("📊表格(%1)").arg(tableKey))->setData(2);
    m_aiMenu->addAction(tr("🧮LaTeX(%1)").arg(formulaKey))->setData(3);
    m_aiMenu->addAction(tr("💡解读(%1)").arg(analyzeKey))->setData(4);
    m_aiMenu->addAction(tr("💬AI对话(%1)").arg(aiDialogKey))->setData(5);
    m_aiMenu->addSeparator();

    QMenu *defaults = m_aiMenu->addMenu(tr("⚙ 设为默认操作"));
    defaults->setStyleSheet(QLatin1String(kAIMenuStyle));
    auto *defaultGroup = new QActionGroup(defaults);
    defaultGroup->setExclusive(true);
    const struct
    {
        QString text;
        int code;
    } entries[] = {{tr("翻译(%1)").arg(translateKey), 1},
                   {tr("表格(%1)").arg(tableKey), 2},
                   {tr("LaTeX(%1)").arg(formulaKey), 3},
                   {tr("解读(%1)").arg(analyzeKey), 4},
                   {tr("AI对话(%1)").arg(aiDialogKey), 5}};
    // A stored code outside the list checks the translation entry: 4 stays 4, while 0 or 7 becomes
    // 1. Only the check mark is affected, not m_defaultAIFunction.
    const int checkedCode = m_defaultAIFunction >= 2 && m_defaultAIFunction <= 5 ? m_defaultAIFunction : 1;
    for (const auto &entry : entries) {
        QAction *action = defaults->addAction(entry.text);
        action->setCheckable(true);
        action->setActionGroup(defaultGroup);
        action->setData(entry.code);
        action->setChecked(entry.code == checkedCode);
    }
    connect(defaults, &QMenu::triggered, this, [this](QAction *action) { setDefaultAIFunction(action->data().toInt()); });

    connect(m_aiMenu, &QMenu::triggered, this, &ScreenshotToolbar::onAIMenuActionTriggered);
    // Opens at the lower left corner of the arrow button and blocks until the menu closes; the
    // handlers connected above run before this call returns.
    m_aiMenu->exec(m_aiArrowBtn->mapToGlobal(QPoint(0, m_aiArrowBtn->height())));
}

void ScreenshotToolbar::onTranslationLanguageTriggered(QAction *action)
{
    if (!action || !isLanguageEntry(action))
        return;
    requestTranslation(action->data().value<TranslationActionData>().second);
}

// The right click on the scrolling button: automatic or by hand.
void ScreenshotToolbar::showScrollingCaptureMenu(const QPoint &pos)
{
    // The menu can live on the stack because exec returns only after it has closed.
    QMenu menu;
    connect(menu.addAction(tr("自动滚动截图")), &QAction::triggered, this, &ScreenshotToolbar::scrollingCaptureClicked);
    connect(menu.addAction(tr("手动滚动截图")), &QAction::triggered, this,
            &ScreenshotToolbar::manualScrollingCaptureClicked);
    // The position is taken in the scrolling button's own coordinates.
    menu.exec(m_scrollingBtn->mapToGlobal(pos));
}

void ScreenshotToolbar::onAIMenuActionTriggered(QAction *action)
{
    // An entry that opens a submenu stands for no function itself.
    if (!action || action->menu())
        return;
    // A language: its own submenu has already asked for the translation.
    if (isLanguageEntry(action))
        return;
    // Missing or non-numeric data leaves ok false, so such an entry runs nothing instead of
    // passing on code 0.
    bool ok = false;
    const int code = action->data().toInt(&ok);
    if (ok)
        executeAIFunction(code);
}
