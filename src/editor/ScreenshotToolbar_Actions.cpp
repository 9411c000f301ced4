#include "editor/ScreenshotToolbar.h"

#include "config/JsonConfigManager.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// The AI functions behind the AI button and the translate button.

void ScreenshotToolbar::executeAIFunction(int code)
{
    switch (code) {
    case 1: requestTranslation(QString()); break;
    case 2: emit extractTableClicked(); break;
    case 3: emit extractFormulaClicked(); break;
    case 4: emit analyzeContentClicked(); break;
    case 5: emit aiDialogClicked(); break;
    default: break;
    }
}

void ScreenshotToolbar::requestTranslation(const QString &targetLanguage)
{
    if (!targetLanguage.isEmpty()) {
        JsonConfigManager *config = JsonConfigManager::instance();
        config->setValue(QStringLiteral("translation/targetLanguage"), targetLanguage);
        config->save();
    }
    // An empty language asks the receiver for the saved target language.
    emit translateClickedWithLanguage(targetLanguage);
}

void ScreenshotToolbar::setDefaultAIFunction(int code)
{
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
    updateAIButtonIcon();
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("screenshot/defaultAIFunction"), code);
    config->save();
}

// The AI menu is not offered yet: the drop-down arrow does nothing for now.
void ScreenshotToolbar::showAIMenu()
{
}

// The right click on the scrolling button: automatic or by hand.
void ScreenshotToolbar::showScrollingCaptureMenu(const QPoint &pos)
{
    QMenu menu;
    connect(menu.addAction(tr("自动滚动截图")), &QAction::triggered, this, &ScreenshotToolbar::scrollingCaptureClicked);
    connect(menu.addAction(tr("手动滚动截图")), &QAction::triggered, this,
            &ScreenshotToolbar::manualScrollingCaptureClicked);
    menu.exec(m_scrollingBtn->mapToGlobal(pos));
}

void ScreenshotToolbar::onAIMenuActionTriggered(QAction *action)
{
    if (!action || action->menu())
        return;
    bool ok = false;
    const int code = action->data().toInt(&ok);
    if (ok)
        executeAIFunction(code);
}
