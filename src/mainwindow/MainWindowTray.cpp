// The tray icon, its menu and the small handlers behind the menu entries.

#include "mainwindow/MainWindow.h"

#include "config/JsonConfigManager.h"
#include "mainwindow/UpdateChecker.h"
#include "platform/AutoStartEntry.h"
#include "settings/UnifiedSettingsDialog.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

namespace {

// Both paths point into the Qt resources built into the program, so neither depends on files on
// disk. defaultTrayIcon() asks for the second only when the first gives a null icon.
const char *const kDefaultIcon = ":/icons/resources/icons/app.ico";
const char *const kFallbackIcon = ":/icons/resources/icons/region.png";

// One entry of the language submenu. `displayName` is UTF-8 text for the user, `code` is what
// switchLanguage() receives, and `language` is compared with the current language to place the
// check mark.
struct LanguageRow
{
    const char *displayName;
    const char *code;
    LanguageManager::Language language;
};

// The order here is the order in the menu. The names are not passed through tr(): each stays in
// its own language, so a user who can't read the current interface still finds theirs. A new
// language needs all three columns, since the code does the switching and the enum value the
// marking.
const LanguageRow kLanguages[] = {
    {"中文", "zh_CN", LanguageManager::Chinese},     {"English", "en", LanguageManager::English},
    {"日本語", "ja", LanguageManager::Japanese},     {"한국어", "ko", LanguageManager::Korean},
    {"Français", "fr", LanguageManager::French},     {"Español", "es", LanguageManager::Spanish},
    {"Русский", "ru", LanguageManager::Russian},     {"Português", "pt", LanguageManager::Portuguese},
};

QIcon defaultTrayIcon()
{
    QIcon icon(QString::fromLatin1(kDefaultIcon));
    if (icon.isNull())
        icon = QIcon(QString::fromLatin1(kFallbackIcon));
    return icon;
}

// Adds one pixmap for each size, so the tray can pick a close match instead of scaling one itself.
// The aspect ratio is ignored: a 64x32 source is stretched into 16x16, not padded. It handles
// QPixmap and therefore belongs on the GUI thread.
QIcon iconFromPixmap(const QPixmap &pixmap, std::initializer_list<int> sizes, Qt::TransformationMode mode)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(pixmap.scaled(size, size, Qt::IgnoreAspectRatio, mode));
    return icon;
}

} // namespace

// Shows the message once the tray has placed the icon, judged by its geometry. While that is empty
// or sits at (0, 0), it waits 200 ms and calls itself with one attempt fewer. With `attempts` at 2
// it waits at most twice, about 400 ms, and then shows the message wherever the icon is, so a tray
// that reports no position delays the warning but doesn't suppress it. `icon` must not be null on
// entry.
void MainWindow::showTrayWarning(QSystemTrayIcon *icon, const QString &title, const QString &text, int attempts)
{
    const QRect place = icon->geometry();
    if ((place.isEmpty() || place.topLeft() == QPoint(0, 0)) && attempts > 0) {
        const QPointer<QSystemTrayIcon> guarded(icon);
        // The icon is the timer's context, so deleting it also cancels the pending retry. The
        // lambda captures no window, only the guarded icon and copies of the texts.
        QTimer::singleShot(200, icon, [guarded, title, text, attempts] {
            if (guarded)
                showTrayWarning(guarded, title, text, attempts - 1);
        });
        return;
    }
    icon->showMessage(title, text, QSystemTrayIcon::Warning, 10000);
}

// Turns the problems noted by the settings manager into one tray warning, one line per problem, so
// that several at once don't compete for the same balloon. Without a tray icon nothing is shown.
void MainWindow::reportSettingsProblems()
{
    QStringList texts;
    // The last branch takes every value not named before it. A new Problem value without a branch
    // of its own would be reported as keys that can't be decrypted.
    for (const JsonConfigManager::Problem problem : JsonConfigManager::instance()->takeProblems()) {
        if (problem == JsonConfigManager::Problem::SaveFailed)
            texts << tr("设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。");
        else if (problem == JsonConfigManager::Problem::KeyringRefused)
            texts << tr("系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。"
                        "由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；"
                        "它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。");
        else
            texts << tr("部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），"
                        "这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，"
                        "或恢复密钥文件，或在 AI 服务设置中重新填写密钥。");
    }
    if (texts.isEmpty() || !m_trayIcon)
        return;
    showTrayWarning(m_trayIcon, tr("设置文件"), texts.join(QLatin1Char('\n')));
}

// Builds the tray on the first call and rebuilds it on later ones, as after a language change, so
// each step has to bear repetition. The icon and the menu attached to it are kept, while
// m_trayMenu and all its actions are made anew. If the desktop has no tray, it returns before
// creating anything, which is why other methods test m_trayIcon first.
void MainWindow::setupTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_trayIcon)
        m_trayIcon = new QSystemTrayIcon(this);

    const QString tooltip = QStringLiteral("Skarbo v%1").arg(QStringLiteral(SKARBO_VERSION));
    const QString customPath = JsonConfigManager::instance()->value(QStringLiteral("general/customTrayIcon"), QString()).toString();
    QPixmap custom;
    // The loaded picture is cached under its path, so a rebuild doesn't read the file again. A
    // file changed in place under the same path therefore keeps its old picture until the setting
    // names another path or the default icon comes into use. A file that is missing or won't load
    // leaves `custom` null and leads to the default icon.
    if (!customPath.isEmpty() && QFileInfo::exists(customPath)) {
        if (customPath == m_customTrayIconPath && !m_customTrayIconPixmap.isNull()) {
            custom = m_customTrayIconPixmap;
            qDebug() << "[Tray] Using cached custom icon, source size:" << custom.size();
        } else if (custom.load(customPath)) {
            m_customTrayIconPath = customPath;
            m_customTrayIconPixmap = custom;
            qDebug() << "[Tray] Loaded & cached custom icon:" << customPath << "size:" << custom.size();
        }
    }
    if (!custom.isNull()) {
        // The icon is set in two passes. Four small sizes scaled the fast way give the tray
        // something to show at once, and the smooth versions, which cost more time, follow from
        // the thread pool.
        m_trayIcon->setIcon(iconFromPixmap(custom, {16, 20, 24, 32}, Qt::FastTransformation));
        m_trayIcon->setToolTip(tooltip);
        const QPointer<QSystemTrayIcon> guarded(m_trayIcon);
        // QPixmap belongs to the GUI thread, so the worker gets a QImage, which may be scaled on
        // any thread.
        const QImage image = custom.toImage();
        QThreadPool::globalInstance()->start([guarded, image] {
            const QList<QImage> images = buildHighQualityTrayImages(image);
            if (QSystemTrayIcon *target = guarded.data()) {
                // The queued call brings the result back to the icon's own thread, where the
                // images may become pixmaps. The guarded pointer is tested again there, since the
                // icon can go away while the call waits.
                QMetaObject::invokeMethod(
                    target, [guarded, images] { applyHighQualityTrayIcon(guarded, images); }, Qt::QueuedConnection);
            }
        });
    } else {
        const QIcon icon = defaultTrayIcon();
        m_trayIcon->setIcon(icon);
        m_trayIcon->setToolTip(tooltip);
        // Emptying the cache makes a custom icon chosen later load from its file, even if it has
        // the same path as before.
        m_customTrayIconPath.clear();
        m_customTrayIconPixmap = QPixmap();
        qDebug() << "[Tray] Icon set to default, available sizes:" << icon.availableSizes();
    }

    // The old menu's actions are still listed in m_trayIconMenu at this point and are taken out
    // further down. Deferred deletion keeps them alive until control is back in the event loop.
    if (m_trayMenu)
        m_trayMenu->deleteLater();
    m_trayMenu = new QMenu(this);

    // Entries that open dialogs or change state run after the menu has closed.
    auto deferred = [this](void (MainWindow::*handler)()) {
        // A zero timer runs the handler on the next turn of the event loop, and with the window as
        // context it is dropped if the window is destroyed first. Only parameterless void members
        // fit here; the theme entry, which needs its check state, writes out its own timer.
        return [this, handler] { QTimer::singleShot(0, this, handler); };
    };

    QMenu *history = m_trayMenu->addMenu(tr("历史截图"));
    connect(history->addAction(tr("🖼️ 快速浏览")), &QAction::triggered, this, deferred(&MainWindow::onQuickBrowseHistory));
    m_openHistoryFolderAction = history->addAction(tr("📂 打开历史文件夹"));
    connect(m_openHistoryFolderAction, &QAction::triggered, this, deferred(&MainWindow::onOpenHistoryFolder));
    connect(history->addAction(tr("📁 更改保存路径...")), &QAction::triggered, this,
            deferred(&MainWindow::onChangeHistoryPath));
    history->addSeparator();
    connect(history->addAction(tr("🗑️ 清空历史记录")), &QAction::triggered, this, deferred(&MainWindow::onClearHistory));

    m_stopRecordingAction = m_trayMenu->addAction(tr("⏹️ 停止录制"));
    m_stopRecordingAction->setVisible(false);
    connect(m_stopRecordingAction, &QAction::triggered, this, deferred(&MainWindow::stopCurrentRecording));
    m_pauseRecordingAction = m_trayMenu->addAction(tr("⏸️ 暂停录制"));
    m_pauseRecordingAction->setVisible(false);
    connect(m_pauseRecordingAction, &QAction::triggered, this, &MainWindow::onTrayPauseResume);
    m_trayMenu->addSeparator();

    connect(m_trayMenu->addAction(tr("设置中心...")), &QAction::triggered, this, deferred(&MainWindow::showSettingsDialog));
    m_trayMenu->addSeparator();

    m_showMainAction = m_trayMenu->addAction(tr("显示主界面"));
    m_showMainAction->setCheckable(true);
    m_showMainAction->setChecked(false);
    // The choice goes by isVisible() and not by the check mark, which the click has already
    // flipped, so a mark out of step with the window can't reverse the action. A minimized window
    // counts as visible and is hidden.
    connect(m_showMainAction, &QAction::triggered, this, [this] {
        if (isVisible()) {
            qDebug() << "[Tray] Hiding main window";
            hide();
        } else {
            qDebug() << "[Tray] Showing main window";
            showAndActivate();
        }
    });

    m_autoStartAction = m_trayMenu->addAction(tr("开机自动启动"));
    m_autoStartAction->setCheckable(true);
    // setChecked() emits toggled but not triggered. Because the handlers are connected to
    // triggered, setting the initial marks here and below doesn't write the autostart entry or
    // switch the theme or language.
    m_autoStartAction->setChecked(isAutoStartEnabled());
    connect(m_autoStartAction, &QAction::triggered, this, &MainWindow::onAutoStartToggled);

    m_themeAction = m_trayMenu->addAction(tr("🌙 深色主题"));
    m_themeAction->setCheckable(true);
    m_themeAction->setChecked(ThemeManager::instance()->currentTheme() == ThemeManager::Dark);
    // `checked` is copied into both lambdas, so the deferred call acts on the state at the time of
    // the click.
    connect(m_themeAction, &QAction::triggered, this,
            [this](bool checked) { QTimer::singleShot(0, this, [this, checked] { onTrayMenuThemeToggled(checked); }); });

    QMenu *languages = m_trayMenu->addMenu(tr("🌐 语言 / Language"));
    // The group belongs to the submenu and is deleted with it on a rebuild. It keeps a single
    // language marked and gives one triggered signal for all rows; the handler learns which row
    // was chosen from the code stored in the action's data.
    auto *group = new QActionGroup(languages);
    group->setExclusive(true);
    const LanguageManager::Language current = LanguageManager::instance()->currentLanguage();
    for (const LanguageRow &row : kLanguages) {
        QAction *action = languages->addAction(QString::fromUtf8(row.displayName));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(row.code));
        action->setChecked(row.language == current);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &MainWindow::onTrayLanguageSelected);
    m_trayMenu->addSeparator();

    QMenu *help = m_trayMenu->addMenu(tr("帮助"));
    connect(help->addAction(tr("使用手册")), &QAction::triggered, this,
            [this] { openDocument(QStringLiteral("docs/USER_GUIDE.html"), QStringLiteral(SKARBO_WEBSITE_URL)); });
    m_checkUpdateAction = help->addAction(tr("检查更新"));
    connect(m_checkUpdateAction, &QAction::triggered, this, deferred(&MainWindow::onCheckUpdate));
    m_feedbackAction = help->addAction(tr("反馈与建议"));
    connect(m_feedbackAction, &QAction::triggered, this, deferred(&MainWindow::showFeedbackDialog));
    connect(help->addAction(tr("打开日志文件")), &QAction::triggered, this, &MainWindow::openLogFolder);
    help->addSeparator();
    connect(help->addAction(tr("🌐 官方网站")), &QAction::triggered, this, &MainWindow::openWebsite);
    connect(help->addAction(tr("关于 Skarbo v%1").arg(QStringLiteral(SKARBO_VERSION))), &QAction::triggered, this,
            deferred(&MainWindow::showAboutDialog));
    m_trayMenu->addSeparator();

    m_quitAction = m_trayMenu->addAction(tr("退出"));
    connect(m_quitAction, &QAction::triggered, this, deferred(&MainWindow::onQuit));

    // A rebuilt menu shows what the record key and the current state made of the old one.
    m_stopRecordingAction->setText(stopRecordingText());
    applyTrayState();

    // Connected once, however often the menu is rebuilt.
    connect(LanguageManager::instance(), &LanguageManager::languageChanged, this, &MainWindow::onLanguageChanged,
            Qt::UniqueConnection);

    // The icon owns a menu, so that panels which show a tray item's menu themselves (over
    // D-Bus) get it too. It is one menu for the icon's whole life, given before the icon is
    // first shown (when such a panel reads where it lies) and refilled on each rebuild, which
    // it announces to the panel.
    if (!m_trayIconMenu) {
        m_trayIconMenu = new QMenu(this);
        m_trayIcon->setContextMenu(m_trayIconMenu);
    }
    // The actions are shared, not copied: m_trayMenu goes on owning them, so clear() only takes
    // them out of this menu. Changes to an action's text, mark or visibility thus appear in the
    // icon's menu without a refill, but entries added to m_trayMenu after this point would not.
    m_trayIconMenu->clear();
    m_trayIconMenu->addActions(m_trayMenu->actions());

    // Dropping the earlier connection first leaves exactly one after each rebuild. Without it, a
    // middle click after one language change would start two captures.
    disconnect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayIconActivated);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayIconActivated);
    m_trayIcon->show();
}

// Single and double clicks lead to the same call, so a platform that reports a double click as
// Trigger followed by DoubleClick still ends with the window shown.
void MainWindow::onTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        // A tray that embeds the icon has already popped its menu up; a panel that only asks
        // for it gets it at the cursor.
        if (m_trayIconMenu && !m_trayIconMenu->isVisible())
            m_trayIconMenu->popup(QCursor::pos());
        break;
    case QSystemTrayIcon::DoubleClick:
        qDebug() << "[MainWindow] Tray icon double-clicked - showing main window";
        showAndActivate();
        break;
    case QSystemTrayIcon::Trigger:
        qDebug() << "[MainWindow] Tray icon clicked - showing main window";
        showAndActivate();
        break;
    case QSystemTrayIcon::MiddleClick:
        qDebug() << "[MainWindow] Tray icon middle-clicked - starting region capture";
        onRegionCapture();
        break;
    default:
        break;
    }
}

// Runs on a pool thread and so touches nothing but QImage. Each size is scaled from the source
// itself rather than from the previous result, so blur doesn't build up from step to step.
QList<QImage> MainWindow::buildHighQualityTrayImages(const QImage &source)
{
    QList<QImage> images;
    for (int size : {16, 20, 24, 32, 48, 64, 128, 256})
        images << source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return images;
}

// The closing half of the two-pass icon from setupTray(): it replaces the quickly scaled version
// with all eight smooth sizes. The icon may have been deleted while the call was queued, in which
// case the images are dropped.
void MainWindow::applyHighQualityTrayIcon(QPointer<QSystemTrayIcon> trayIcon, const QList<QImage> &images)
{
    if (!trayIcon)
        return;
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    trayIcon->setIcon(icon);
    qDebug() << "[Tray] High-quality icon applied, sizes:" << icon.availableSizes();
}

// Applies a changed icon setting without touching the menu, tooltip or connections. It follows the
// same path and cache rules as setupTray(), so a change to them belongs in both places. Here all
// eight sizes are scaled smoothly in one pass on the calling thread, with no worker involved.
void MainWindow::refreshTrayIcon()
{
    if (!m_trayIcon)
        return;
    const QString customPath = JsonConfigManager::instance()->value(QStringLiteral("general/customTrayIcon"), QString()).toString();
    QPixmap custom;
    if (!customPath.isEmpty() && QFileInfo::exists(customPath)) {
        if (customPath == m_customTrayIconPath && !m_customTrayIconPixmap.isNull()) {
            custom = m_customTrayIconPixmap;
        } else if (custom.load(customPath)) {
            m_customTrayIconPath = customPath;
            m_customTrayIconPixmap = custom;
        }
    }
    QIcon icon;
    if (!custom.isNull()) {
        icon = iconFromPixmap(custom, {16, 20, 24, 32, 48, 64, 128, 256}, Qt::SmoothTransformation);
        qDebug() << "[Tray] Refreshed with custom icon:" << customPath;
    } else {
        icon = defaultTrayIcon();
        m_customTrayIconPath.clear();
        m_customTrayIconPixmap = QPixmap();
        qDebug() << "[Tray] Refreshed with default icon";
    }
    m_trayIcon->setIcon(icon);
}

// Writes the autostart entry on a pool thread, so slow storage doesn't freeze the menu. The action
// stays disabled until the result is back, which keeps a second click from starting a competing
// write.
void MainWindow::onAutoStartToggled(bool checked)
{
    m_autoStartAction->setEnabled(false);
    const QPointer<MainWindow> self(this);
    QThreadPool::globalInstance()->start([self, checked] {
        if (MainWindow *window = self.data())
            window->setAutoStart(checked);
        if (MainWindow *window = self.data()) {
            QMetaObject::invokeMethod(
                window,
                [self] {
                    // The mark is set from the entry as it now stands, not from the click. If
                    // ticking the entry fails to write it, isAutoStartEnabled() still gives false
                    // and the tick disappears again. The member is read only now, so after a
                    // rebuild in between it is the new menu's action that gets updated.
                    if (self && self->m_autoStartAction) {
                        self->m_autoStartAction->setChecked(self->isAutoStartEnabled());
                        self->m_autoStartAction->setEnabled(true);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

bool MainWindow::isAutoStartEnabled() const
{
    return AutoStartEntry::instance()->isEnabled();
}

// Called from a pool thread by onAutoStartToggled(), so it must not touch widgets. A failure is
// logged with the entry's location and returned as false.
bool MainWindow::setAutoStart(bool enabled)
{
    AutoStartEntry *entry = AutoStartEntry::instance();
    const QString executable = QCoreApplication::applicationFilePath();
    if (!entry->setEnabled(enabled, executable)) {
        qWarning() << (enabled ? "[AutoStart] ❌ Failed to write autostart entry!" : "[AutoStart] ❌ Failed to remove autostart entry!")
                   << entry->location();
        return false;
    }
    if (enabled)
        qDebug() << "[AutoStart] ✅ Autostart entry created:" << entry->location() << "for" << executable;
    else
        qDebug() << "[AutoStart] ✅ Autostart entry removed";
    return true;
}

void MainWindow::onTrayMenuThemeToggled(bool checked)
{
    ThemeManager::instance()->setTheme(checked ? ThemeManager::Dark : ThemeManager::Light);
    if (m_themeAction)
        m_themeAction->setText(checked ? tr("🌙 深色主题") : tr("☀️ 亮色主题"));
    qDebug() << "[Tray] Theme changed to" << (checked ? "Dark" : "Light");
}

// tr() runs after the switch, so the message is looked up in the translation active by then. When
// switchLanguage() returns false, no message appears.
void MainWindow::onTrayLanguageSelected(QAction *action)
{
    if (!action)
        return;
    const bool changed = LanguageManager::instance()->switchLanguage(action->data().toString());
    if (changed && m_trayIcon) {
        m_trayIcon->showMessage(tr("语言已切换"), tr("界面语言已切换。部分界面需要重启应用后生效。"),
                                QSystemTrayIcon::Information, 3000);
    }
}

void MainWindow::onLanguageChanged()
{
    if (m_settingsDialog) {
        m_settingsDialog->close();
        m_settingsDialog->deleteLater();
        m_settingsDialog = nullptr;
    }
    // The change can come from a click in the very menu that setupTray() replaces. The delay lets
    // that click and its signal finish before the actions are exchanged.
    QTimer::singleShot(100, this, &MainWindow::setupTray);
}

void MainWindow::showFeedbackDialog()
{
    const QString group = QStringLiteral(SKARBO_COMMUNITY_GROUP);
    // Copied before the box opens, because its text tells the user that the number is already on
    // the clipboard. exec() then holds this method until the box is closed.
    QGuiApplication::clipboard()->setText(group);
    QMessageBox box(QMessageBox::Information, tr("反馈与建议"),
                    tr("欢迎加入 Skarbo 用户交流群！\n\nQQ群号: %1\n✅ 群号已复制到剪贴板\n\n"
                       "━━━━━━━━━━━━━━━━━━━━━━\n\n• 反馈问题和建议\n• 获取使用帮助\n• 了解最新功能\n")
                        .arg(group),
                    QMessageBox::Ok, this);
    box.exec();
    qDebug() << "[Tray] Feedback dialog shown, QQ group copied:" << group;
}

void MainWindow::openLogFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs");
    // The folder may not exist before the first log is written, and a file manager can't open a
    // missing one. mkpath() creates the parents too and does no harm if the folder is there.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    qDebug() << "[Help] Opening log directory:" << folder;
}

void MainWindow::openWebsite()
{
    const QString address = QStringLiteral(SKARBO_WEBSITE_URL);
    QDesktopServices::openUrl(QUrl(address));
    qDebug().noquote() << "[Tray] Opening website: " + address;
}

// --- entries whose commands arrive with their own subsystems ---------------------------------

void MainWindow::onCheckUpdate()
{
    // A checker without a source is handled first, so the user gets an explanation in a box
    // instead of a failed check. If there is no checker at all, the click only leaves a line in
    // the log.
    if (m_updateChecker && !m_updateChecker->isConfigured()) {
        qInfo() << "[MainWindow] Update check asked for, but this build has no update manifest";
        // Without the window as parent: its label style (a faint grey) would reach the box.
        QMessageBox::information(nullptr, tr("检查更新"), tr("此版本未配置更新检查地址，无法检查更新。"));
        return;
    }
    if (m_updateChecker) {
        qDebug() << "[MainWindow] Checking for updates";
        m_updateChecker->checkForUpdates();
    } else {
        qDebug() << "[MainWindow] Update checker not available";
    }
}
