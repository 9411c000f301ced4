// The new-version dialog of the update checker.

#include "mainwindow/UpdateChecker.h"

#include "config/Deployment.h"
#include "mainwindow/UnopenedAddressBox.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// These helpers create a widget owned by `parent` but put it in no layout; the caller has to add
// it to one.
QFrame *separator(QWidget *parent, const char *style)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QLatin1String(style));
    return line;
}

QLabel *wrapped(const QString &text, const char *style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // QLabel guesses by default whether its text is markup. Plain text is forced because the
    // version and the notes from the manifest pass through here, so a "<b>" in them shows as
    // typed. Wrapping lets long text grow downwards instead of widening the dialog.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QPushButton *linkButton(const QString &text, const char *style, int minimumHeight, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setStyleSheet(QLatin1String(style));
    button->setMinimumHeight(minimumHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// These colours are the same for both themes, as the help panel paints its own light background
// under them.
const char *const kHeading = "font-weight:bold; font-size:12px; color:#5d4000;";
const char *const kBody = "font-size:12px; color:#333; padding-left:8px;";
const char *const kHelpLine = "color:#ffe082;";

// The help for computers that block downloaded programs.
QWidget *buildHelpPanel(const QString &latestVersion, const QString &releasePage, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    // Scoped to the panel itself, so that its texts do not each get the frame.
    panel->setObjectName(QStringLiteral("helpPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#helpPanel { background:#fff8e1; border:1px solid #ffe082; border-radius:4px; }"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(wrapped(UpdateChecker::tr("方法 1 — 解除文件「网络标记」（最简单）"), kHeading, panel));
    layout->addWidget(wrapped(UpdateChecker::tr("从网上下载的文件会被 Windows 标记为「来自 Internet」，\n在限制严格的电脑上会被拦截。解除方法：\n"
                                          "① 右键点击下载的 .zip 或 .7z 压缩包\n② 选择「属性」→ 勾选底部「解除锁定」\n"
                                          "③ 点击「确定」后再解压运行"),
                              kBody, panel));
    layout->addWidget(separator(panel, kHelpLine));
    layout->addWidget(wrapped(UpdateChecker::tr("方法 2 — 使用安装版（推荐无管理员权限用户）"), kHeading, panel));
    layout->addWidget(wrapped(UpdateChecker::tr("安装版（Setup.exe）会将程序安装到用户目录\n(%LocalAppData%\\Skarbo)，无需管理员权限，\n"
                                          "安装后程序视为「已安装软件」，不会被策略拦截。"),
                              kBody, panel));
    layout->addWidget(separator(panel, kHelpLine));
    layout->addWidget(wrapped(UpdateChecker::tr("方法 3 — 联系 IT 管理员将 Skarbo 加入白名单"), kHeading, panel));
    layout->addWidget(wrapped(UpdateChecker::tr("将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单："), kBody, panel));

    auto *row = new QHBoxLayout;
    // The same string is shown in the box and captured by the copy button, so what is copied
    // matches what is read. The address is filled into its own literal before it is appended, so a
    // percent escape in it, such as "%20", is not taken for a place marker.
    QString info = QStringLiteral("软件名称：Skarbo\n版本：%1\n发布者：Skarbo Team\n说明：截图、录屏、OCR 工具，无需管理员权限运行。")
                       .arg(latestVersion);
    // Without a release page (none in the manifest, no mirror in this build) no address is named.
    if (!releasePage.isEmpty())
        info += QStringLiteral("\n下载地址：%1").arg(releasePage);
    auto *infoBox = wrapped(info,
                            "font-size:11px; color:#555; background:#fffde7;border:1px solid #ffe082; "
                            "border-radius:3px; padding:6px;",
                            panel);
    infoBox->setObjectName(QStringLiteral("whitelistInfo"));
    row->addWidget(infoBox, 1);
    auto *copy = new QPushButton(UpdateChecker::tr("复制"), panel);
    copy->setObjectName(QStringLiteral("copyWhitelistInfo"));
    copy->setFixedSize(48, 28);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setStyleSheet(QStringLiteral("QPushButton { border:1px solid #ffe082; border-radius:3px; font-size:11px; }"
                                       "QPushButton:hover { background:#fff3cd; }"));
    QObject::connect(copy, &QPushButton::clicked, copy, [copy, info] {
        QGuiApplication::clipboard()->setText(info);
        copy->setText(UpdateChecker::tr("✓ 已复制"));
        // The timer is bound to the button: if the dialog is deleted within the 2 s, the callback
        // is dropped and does not touch a dead widget.
        QTimer::singleShot(2000, copy, [copy] { copy->setText(UpdateChecker::tr("复制")); });
    });
    row->addWidget(copy);
    layout->addLayout(row);
    return panel;
}

} // namespace

// Builds the offer from what the check left in the members (version, notes, packages, release
// pages, index of the mirror), so these must be filled before the call. It returns once the dialog
// is shown; the user's choice is handled later, when `finished` is emitted. A package button or
// the release link stores its address and accepts the dialog; other ways out store nothing.
void UpdateChecker::showUpdateDialog()
{
    // The mirror that served the manifest is the one whose links are offered.
    const QString served = m_sources.value(m_currentSourceIndex).toLower();
    // An index outside the list gives an empty string, and an address may name neither mirror; the
    // earlier preference then stands. An address containing both words counts as GitHub, which is
    // tested first.
    if (served.contains(QLatin1String("github")))
        m_preferredRepo = QStringLiteral("github");
    else if (served.contains(QLatin1String("gitee")))
        m_preferredRepo = QStringLiteral("gitee");
    m_settings->setValue(QStringLiteral("preferredRepo"), m_preferredRepo);
    // Everything but "github", an empty preference included, is treated as Gitee from here on:
    // release page, package addresses and the label of the download source.
    const bool github = m_preferredRepo == QLatin1String("github");
    QString releasePage = github ? m_githubReleaseUrl : m_giteeReleaseUrl;
    if (!releasePage.isEmpty() && !isOpenableAddress(releasePage)) {
        qWarning() << "[UpdateChecker] Release page is not https, not offered:" << releasePage;
        // Once cleared, the page gets no button below, and the help panel falls back to the first
        // mirror's page.
        releasePage.clear();
    }

    const ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    // Not modal: while the offer is up, the tray menu, the hotkeys and every other window of
    // ours keep working. A newer offer replaces one still open.
    if (m_dialog)
        m_dialog->close();
    // The dialog has no parent, so `WA_DeleteOnClose` is what frees it, whether it is accepted,
    // rejected or closed. `m_dialog` is a QPointer and turns null by itself when that happens; as
    // it already points at the new dialog, the deferred deletion of a replaced one does not clear
    // it.
    auto *dialog = new QDialog;
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("updateDialog"));
    dialog->setWindowTitle(tr("发现新版本"));
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setMinimumWidth(420);
    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *title = new QLabel(QStringLiteral("🎉 %1 %2").arg(tr("发现新版本"), m_latestVersion), dialog);
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    layout->addWidget(title);
    auto *current = new QLabel(tr("当前版本：%1").arg(m_currentVersion), dialog);
    current->setTextFormat(Qt::PlainText);
    current->setStyleSheet(QStringLiteral("color: gray; font-size: 12px;"));
    layout->addWidget(current);
    if (!m_releaseNotes.isEmpty()) {
        layout->addWidget(wrapped(tr("更新内容："), "font-weight: bold; margin-top: 4px;", dialog));
        // Plain text: the notes come from the network and are not markup of ours.
        QLabel *notes = wrapped(m_releaseNotes, "", dialog);
        // `wrapped` takes a fixed style only, so the colour that depends on the theme is set
        // afterwards.
        notes->setStyleSheet(QStringLiteral("padding-left: 10px; color: %1;")
                                 .arg(dark ? theme->textColor().name() : QStringLiteral("#333")));
        notes->setObjectName(QStringLiteral("releaseNotes"));
        layout->addWidget(notes);
    }
    auto *mirror = new QLabel(QStringLiteral("🚀 %1：%2").arg(tr("下载源"), github ? QStringLiteral("GitHub") : tr("Gitee（国内推荐）")),
                              dialog);
    mirror->setObjectName(QStringLiteral("downloadSource"));
    mirror->setStyleSheet(QStringLiteral("color: #4CAF50; margin-top: 4px; font-size: 12px;"));
    layout->addWidget(mirror);
    layout->addSpacing(6);
    layout->addWidget(separator(dialog, "color: #ddd;"));
    layout->addSpacing(4);

    // Shared, because the button handlers and the `finished` handler run after this function has
    // returned. It stays empty until an address is picked.
    auto chosen = std::make_shared<QString>();
    auto choose = [dialog, chosen](const QString &address) {
        *chosen = address;
        // `accept()` emits `finished` before it returns, so the address has to be stored first.
        dialog->accept();
    };
    // The order here is the order of the buttons, and packages under other keys get none. Each
    // text is filled in two steps: %1 now, and %2 with the size in the loop, so a size of "45 MB"
    // makes the first one "📦 便携版 (45 MB)".
    const struct
    {
        const char *key;
        QString text;
        const char *style;
    } packages[] = {
        {"portable_7z", QStringLiteral("📦 %1 (%2)").arg(tr("便携版")),
         "QPushButton { background:#0078d4; color:white; border-radius:4px; font-size:13px; }"
         "QPushButton:hover { background:#106ebe; }"},
        {"setup", QStringLiteral("💿 %1 (%2)").arg(tr("安装版")),
         "QPushButton { background:#107c10; color:white; border-radius:4px; font-size:13px; }"
         "QPushButton:hover { background:#0e6b0e; }"},
    };
    for (const auto &package : packages) {
        const auto it = m_downloadOptions.constFind(QLatin1String(package.key));
        if (it == m_downloadOptions.constEnd())
            continue;
        // Only the chosen mirror's address counts: a package without an https address there gets
        // no button, even if the other mirror lists one.
        const QString address = github ? it->githubUrl : it->giteeUrl;
        if (!isOpenableAddress(address)) {
            qWarning() << "[UpdateChecker] Package address is not https, not offered:" << package.key << address;
            continue;
        }
        QPushButton *button = linkButton(package.text.arg(it->size), package.style, 36, dialog);
        button->setObjectName(QLatin1String(package.key));
        // The handler keeps its own copy of the address, so it does not depend on
        // `m_downloadOptions` staying unchanged while the dialog is open.
        QObject::connect(button, &QPushButton::clicked, dialog, [choose, address] { choose(address); });
        layout->addWidget(button);
    }
    if (!releasePage.isEmpty()) {
        QPushButton *link = linkButton(tr("🔗 查看发布页面"),
                                       "QPushButton { color:#0078d4; border:none; background:transparent; font-size:12px; }"
                                       "QPushButton:hover { color:#005a9e; text-decoration:underline; }",
                                       30, dialog);
        link->setObjectName(QStringLiteral("releasePage"));
        QObject::connect(link, &QPushButton::clicked, dialog, [choose, releasePage] { choose(releasePage); });
        layout->addWidget(link);
    }
    layout->addSpacing(6);
    layout->addWidget(separator(dialog, "color: #ddd;"));

    QPushButton *helpToggle = linkButton(tr("⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？"),
                                         "QPushButton { color:#c17f00; border:none; background:transparent;  font-size:12px; "
                                         "text-align:left; padding-left:2px; }QPushButton:hover { color:#9e6800; }",
                                         30, dialog);
    helpToggle->setCheckable(true);
    layout->addWidget(helpToggle);
    const QString firstMirror = deploymentAddress("SKARBO_MIRROR_PRIMARY", SKARBO_MIRROR_PRIMARY).trimmed();
    // An address of spaces only has been trimmed to nothing, so it does not end up as a bare
    // "/releases". The fallback is only named as text in the help panel; the release button above
    // depends on the manifest's page alone.
    const QString fallbackPage = firstMirror.isEmpty() ? QString() : firstMirror + QStringLiteral("/releases");
    QWidget *help = buildHelpPanel(m_latestVersion, releasePage.isEmpty() ? fallbackPage : releasePage, dialog);
    // Hidden to match the unchecked toggle, whose state is then passed straight to `setVisible`.
    help->setVisible(false);
    QObject::connect(helpToggle, &QPushButton::toggled, help, &QWidget::setVisible);
    layout->addWidget(help);

    layout->addSpacing(6);
    QPushButton *later = linkButton(tr("稍后再说"), "", 30, dialog);
    // The dark theme's own colours there, so that the button reads on the dark background.
    later->setStyleSheet(
        QStringLiteral("QPushButton { color:%1; border:1px solid %2; border-radius:4px; }QPushButton:hover { background:%3; }")
            .arg(dark ? theme->textSecondaryColor().name() : QStringLiteral("#666"),
                 dark ? theme->borderColor().name() : QStringLiteral("#ccc"),
                 dark ? theme->surfaceColor().name() : QStringLiteral("#f5f5f5")));
    later->setObjectName(QStringLiteral("later"));
    // Rejecting stores no address, so the `finished` handler returns at once, as it does after Esc
    // or the title bar's close button.
    QObject::connect(later, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(later);

    // With `this` as the context the connection ends if the checker is destroyed before the
    // parentless dialog. Replacing an open offer also lands here, with the old dialog's own
    // `chosen`, which is still empty.
    QObject::connect(dialog, &QDialog::finished, this, [this, chosen] {
        if (chosen->isEmpty())
            return;
        if (!isOpenableAddress(*chosen)) {
            qWarning() << "[UpdateChecker] Refusing to open a manifest address that is not https:" << *chosen;
            return;
        }
        // Without a browser the user is shown the address to open by hand.
        UnopenedAddressBox::openOrTell(UnopenedAddressBox::WebPage, QUrl(*chosen), this);
    });

    // The offer may come while the user works in another window of ours (a message box, the
    // selector, the editor): it then shows without taking the keyboard, so that no key meant
    // for that window answers the offer.
    const bool otherWindowInUse = QGuiApplication::focusWindow() || QApplication::activeModalWidget()
                                  || QApplication::activePopupWidget() || QWidget::keyboardGrabber();
    // This has to be set before `show()`, which reads it. `raise()` only changes the stacking
    // order, so it runs in both cases; `activateWindow()` would take the keyboard and is left to
    // the case where nothing else is in use.
    dialog->setAttribute(Qt::WA_ShowWithoutActivating, otherWindowInUse);
    dialog->show();
    dialog->raise();
    if (!otherWindowInUse)
        dialog->activateWindow();
}
