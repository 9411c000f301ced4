/*
 * Tells the user why an AI action cannot run and offers the way to the settings. The public
 * refusals choose a title and a text for the feature and pass them to show(), where the warning
 * box runs; howToAdd() supplies the advice shared by several of them. If the user presses the
 * settings button, openSettings() is queued on the event loop, and it runs either the replacement
 * held by settingsOpener() or the one shared dialog.
 */
#include "ai/AIServiceRefusal.h"

#include "ai/AIServiceSettingsDialog.h"
#include "config/AIServiceConfig.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// The one shared slot between setSettingsOpener and openSettings, created empty on first use.
std::function<void(QWidget *)> &settingsOpener()
{
    static std::function<void(QWidget *)> opener;
    return opener;
}

} // namespace

QString AIServiceRefusal::serviceNeededText(Feature feature)
{
    QString need;
    switch (feature) {
    case Feature::Translation: need = tr("翻译功能需要 AI 服务。"); break;
    case Feature::Analysis: need = tr("智能解读功能需要 AI 服务。"); break;
    case Feature::Table: need = tr("表格识别功能需要 AI 服务。"); break;
    case Feature::Chat: need = tr("AI 对话功能需要支持图片识别的 AI 服务。"); break;
    case Feature::Formula:
        // Formulas go to the maker's service only: without its address nothing can do them.
        if (!AIServiceConfig::hasSkarboServiceAddress())
            return tr("LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。");
        need = tr("LaTeX公式识别功能仅支持 Skarbo AI 服务。");
        break;
    }
    return need + QStringLiteral("\n\n") + howToAdd(feature);
}

// The Formula text names the Skarbo service without checking for its address, since
// serviceNeededText returns before calling this when there is none.
QString AIServiceRefusal::howToAdd(Feature feature)
{
    const bool maker = AIServiceConfig::hasSkarboServiceAddress();
    switch (feature) {
    case Feature::Translation:
    case Feature::Analysis:
        return maker ? tr("请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。")
                     : tr("请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。");
    case Feature::Chat:
        return maker ? tr("请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。")
                     : tr("请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。");
    case Feature::Table:
        return maker ? tr("请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。")
                     : tr("请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。");
    case Feature::Formula:
        return tr("请在「AI 服务配置」中勾选「Skarbo AI」。");
    }
    return QString();
}

void AIServiceRefusal::noService(QWidget *parent, Feature feature)
{
    const QString title = feature == Feature::Chat ? tr("需要配置AI模型") : tr("功能不可用");
    // Without an address for formulas the settings could not help, so the extra button is left
    // out.
    const bool settingsHelp = feature != Feature::Formula || AIServiceConfig::hasSkarboServiceAddress();
    show(parent, title, serviceNeededText(feature), settingsHelp);
}

void AIServiceRefusal::noUsableService(QWidget *parent, Feature feature)
{
    switch (feature) {
    case Feature::Translation:
        show(parent, tr("翻译服务不可用"), tr("没有配置可用的翻译服务！") + QStringLiteral("\n\n") + howToAdd(feature));
        return;
    case Feature::Table:
        show(parent, tr("服务未配置"), tr("表格识别服务未配置或未启用。") + QStringLiteral("\n\n") + howToAdd(feature));
        return;
    case Feature::Analysis:
    case Feature::Chat:
        show(parent, tr("AI服务不可用"), tr("没有配置可用的AI服务！") + QStringLiteral("\n\n") + howToAdd(feature));
        return;
    case Feature::Formula:
        // The user's own services cannot do formulas, so the general refusal applies.
        noService(parent, feature);
        return;
    }
}

void AIServiceRefusal::noTextRecognition(QWidget *parent)
{
    show(parent, tr("OCR 不可用"), tr("请先在 AI 服务设置中启用 OCR 服务"));
}

void AIServiceRefusal::noTextReader(QWidget *parent, Feature feature)
{
    show(parent, tr("OCR 功能不可用"),
         feature == Feature::Translation ? tr("翻译功能需要先识别截图中的文字\n请先下载 OCR 模型或配置云服务。")
                                         : tr("智能解读功能需要先识别截图中的文字\n请先下载 OCR 模型或配置云服务。"));
}

void AIServiceRefusal::show(QWidget *parent, const QString &title, const QString &text, bool offerSettings)
{
    // On the heap and watched: a parent that goes away while the box is up takes the box along.
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    QPushButton *settings = offerSettings ? box->addButton(tr("打开 AI 服务配置"), QMessageBox::ActionRole) : nullptr;
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->exec();
    // exec() runs its own event loop, in which the parent may have been deleted, and the box with
    // it. Nothing of either may be touched then.
    if (!box)
        return;
    // Read before the box is deleted, since the box owns its buttons. Without the offer, settings
    // is null and this stays false.
    const bool wantsSettings = settings && box->clickedButton() == settings;
    delete box.data();
    if (!wantsSettings)
        return;
    // From the event loop, once the action that refused has returned.
    const QPointer<QWidget> over = parent;
    // If the parent is gone by then, `over` is null and the settings open without one.
    QTimer::singleShot(0, qApp, [over] { openSettings(over); });
}

void AIServiceRefusal::openSettings(QWidget *parent)
{
    qInfo() << "[AIServiceRefusal] Opening the AI service settings";
    if (settingsOpener()) {
        settingsOpener()(parent);
        return;
    }
    // Becomes null by itself when the dialog is deleted on closing, so the next call builds a new
    // one.
    static QPointer<AIServiceSettingsDialog> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *dialog = new AIServiceSettingsDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    open = dialog;
    dialog->open();
}

void AIServiceRefusal::setSettingsOpener(std::function<void(QWidget *)> opener)
{
    settingsOpener() = std::move(opener);
}
