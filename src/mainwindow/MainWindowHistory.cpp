// MainWindow: the history commands of the tray menu: browsing, the folder, moving the history
// to another folder and clearing it.
#include "mainwindow/MainWindow.h"

#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/browser/HistoryBrowserWindow.h"
#include "mainwindow/UnopenedAddressBox.h"
#include "platform/OpenFiles.h"
#include "platform/PrivateTempDir.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

namespace {

// The history images of a folder: its own regular image files, not its subfolders'.
QFileInfoList historyImageFiles(const QString &folder)
{
    // QDir matches these patterns without regard to case, so "A.PNG" is found as well. Hidden
    // files count too, while symbolic links are left out. Counting, migrating and clearing all use
    // this list and so agree on what belongs to the history.
    return QDir(folder).entryInfoList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")},
        QDir::Files | QDir::NoSymLinks | QDir::Hidden);
}

// Removes the files of `folder` that match `pattern`, except those in `keep`; returns the count.
int removeMatching(const QString &folder, const QString &pattern, const QSet<QString> &keep)
{
    // No folder is not the current one.
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    int removed = 0;
    // The list is complete before the first file is removed, so deleting doesn't disturb the loop.
    for (const QFileInfo &file : dir.entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks)) {
        // Canonical paths are compared, so a file in use is recognised even when its folder is
        // reached through a symbolic link. The entries of `keep` must therefore be canonical as
        // well.
        if (keep.contains(file.canonicalFilePath()))
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

// Creates the folder, parents included, when it is missing, so the browser, the file manager and
// the folder dialog have something to open. The path is returned whether or not that succeeded.
QString MainWindow::historyImageFolder()
{
    const QString folder = HistoryDatabase::resolveImageFolder();
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        qDebug() << "[History] Created history folder:" << folder;
    }
    return folder;
}

void MainWindow::onQuickBrowseHistory()
{
    auto *browser = new HistoryBrowserWindow(historyImageFolder(), this);
    // The browser is a child of the main window and would otherwise live as long as it does. Each
    // call makes a new one, so closed browsers would pile up.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->show();
}

// Joins all problems into a single notice, one per line, so that several found together don't
// replace each other's balloon.
void MainWindow::reportHistoryProblems()
{
    HistoryDatabase *db = HistoryDatabase::instance();
    QStringList texts;
    for (const HistoryDatabase::Problem problem : db->takeProblems()) {
        if (problem == HistoryDatabase::Problem::RebuiltAfterDamage)
            texts << tr("历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。")
                         .arg(QFileInfo(db->damagedCopyPath()).fileName());
        else if (problem == HistoryDatabase::Problem::DriverMissing)
            texts << tr("历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。")
                         .arg(QLatin1String(HistoryDatabase::kSqlDriver), QLatin1String(HistoryDatabase::kSqlDriverPackage));
        else
            texts << tr("历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。");
    }
    // With no problem there is neither a log entry nor a balloon.
    if (texts.isEmpty())
        return;
    const QString title = tr("历史截图");
    const QString text = texts.join(QLatin1Char('\n'));
    // Logged before the tray icon is looked at, so the text is kept even where no balloon can be
    // shown.
    qWarning().noquote() << "[History]" << title << "|" << text;
    if (m_trayIcon)
        showTrayWarning(m_trayIcon, title, text);
}

void MainWindow::onOpenHistoryFolder()
{
    const QString folder = historyImageFolder();
    qDebug() << "[History] Opening history folder:" << folder;
    // Without a file manager the user is told where the folder is.
    UnopenedAddressBox::openOrTell(UnopenedAddressBox::Folder, QUrl::fromLocalFile(folder), this);
}

// Asks for a folder, checks it, asks about the existing images, stores the setting and only then
// copies. Every return before the setting is stored leaves everything as it was. Images are
// copied, not moved, so the old folder keeps its own.
void MainWindow::onChangeHistoryPath()
{
    const QString current = historyImageFolder();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("选择历史截图保存位置"), current,
                                                             QFileDialog::ShowDirsOnly
                                                                 | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    if (QFileInfo(current).absoluteFilePath() == QFileInfo(chosen).absoluteFilePath()) {
        QMessageBox::information(this, tr("提示"), tr("您选择的路径与当前路径相同。"));
        return;
    }
    // Checked before anything is stored, so a folder that can't be written to doesn't become the
    // history folder.
    if (!QFileInfo(chosen).isWritable()) {
        QMessageBox::warning(this, tr("错误"), tr("选择的文件夹不可写，请选择其他位置。"));
        return;
    }

    // With no images the question is skipped, `copy` stays false and only the setting changes.
    const int count = int(historyImageFiles(current).size());
    bool copy = false;
    if (count > 0) {
        QMessageBox box(QMessageBox::Question, tr("迁移历史截图"), tr("检测到历史截图文件夹有 %1 张截图").arg(count),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("是否迁移到新位置？"));
        QPushButton *migrate = box.addButton(tr("迁移"), QMessageBox::AcceptRole);
        box.addButton(tr("不迁移"), QMessageBox::RejectRole);
        QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::DestructiveRole);
        box.setDefaultButton(migrate);
        box.exec();
        // Cancelling gives up the change of folder altogether, while declining to migrate still
        // changes the folder and merely leaves the images where they are.
        if (box.clickedButton() == cancel)
            return;
        copy = box.clickedButton() == migrate;
    }

    // Stored before the copying starts, so the new folder stays in force even when some images
    // fail to copy.
    JsonConfigManager::instance()->setValue(QStringLiteral("settings/historyFolderPath"), chosen);
    if (!copy)
        return;
    QProgressDialog progress(tr("正在迁移历史截图..."), tr("取消"), 0, count, this);
    progress.setWindowTitle(tr("迁移中"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    const bool ok = migrateHistoryFiles(current, chosen);
    // Reaching the maximum makes the progress dialog reset and hide itself, so it is gone before
    // the warning appears.
    progress.setValue(count);
    if (!ok)
        QMessageBox::warning(this, tr("警告"), tr("部分文件迁移失败，请检查新位置的权限。"));
}

// Goes on after a failed file and returns true only if none failed, which includes an old folder
// without images. If one of ten names is already taken, nine files are copied, the tenth is left
// as it was in the new folder, and the result is false.
bool MainWindow::migrateHistoryFiles(const QString &oldPath, const QString &newPath)
{
    if (!QDir(newPath).exists() && !QDir().mkpath(newPath)) {
        qWarning() << "[History] Failed to create new directory:" << newPath;
        return false;
    }
    int succeeded = 0;
    int failed = 0;
    for (const QFileInfo &file : historyImageFiles(oldPath)) {
        // QFile::copy never overwrites: a name already taken counts as a failure.
        if (QFile::copy(file.absoluteFilePath(), newPath + QLatin1Char('/') + file.fileName())) {
            ++succeeded;
        } else {
            ++failed;
            qWarning() << "[History] Failed to migrate:" << file.fileName();
        }
    }
    qDebug().noquote() << QStringLiteral("[History] Migration completed: %1 succeeded, %2 failed").arg(succeeded).arg(failed);
    return failed == 0;
}

void MainWindow::onClearHistory()
{
    // The list is taken before the question is asked. The number shown is thus the number of files
    // tried, and an image captured while the box is open isn't deleted.
    const QFileInfoList files = historyImageFiles(historyImageFolder());
    if (files.isEmpty()) {
        QMessageBox::information(this, tr("提示"), tr("历史记录为空，无需清空。"));
        return;
    }
    // The standard buttons are kept and only their texts replaced, so the answer can still be
    // compared with Yes. No is the default, so that pressing Enter by habit deletes nothing.
    QMessageBox box(QMessageBox::Warning, tr("确认清空"), tr("将删除 %1 张历史截图").arg(files.size()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("此操作不可恢复，确定要继续吗？"));
    box.button(QMessageBox::Yes)->setText(tr("清空"));
    box.button(QMessageBox::No)->setText(tr("取消"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;

    int removed = 0;
    int failed = 0;
    for (const QFileInfo &file : files) {
        if (QFile::remove(file.absoluteFilePath())) {
            ++removed;
        } else {
            ++failed;
            qWarning() << "[History] Failed to delete:" << file.fileName();
        }
    }
    if (failed > 0)
        QMessageBox::warning(this, tr("警告"), tr("删除了 %1 张截图，%2 张删除失败。").arg(removed).arg(failed));
    else
        QMessageBox::information(this, tr("成功"), tr("已清空 %1 张历史截图。").arg(removed));

    // A recording still running or waiting for its save answer, and the log being written,
    // are in use: they stay.
    QSet<QString> inUse = OpenFiles::openInThisProcess();
    // Brought into canonical form because removeMatching() compares canonical paths; a path
    // written in another way would not protect its recording.
    for (const QString &path : ScreenRecorder::liveOutputPaths())
        inUse.insert(QFileInfo(path).canonicalFilePath());
    // From here on only caches, logs and temporary recordings are removed. The user has already
    // been told the result for the images, and these counts go to the log alone.
    const int thumbnails = removeMatching(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails"),
        QStringLiteral("*.jpg"), inUse);
    qDebug() << "[History] Cleaned" << thumbnails << "thumbnail cache files";
    const int logs = removeMatching(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs"),
        QStringLiteral("Skarbo_*.log"), inUse);
    qDebug() << "[History] Cleaned" << logs << "log files";
    const int temporary = removeMatching(PrivateTempDir::path(), QStringLiteral("Skarbo_temp*.mp4"), inUse);
    qDebug() << "[History] Cleaned" << temporary << "temp files";
    // The two numbers count images only, as the message boxes do.
    qDebug().noquote() << QStringLiteral("[History] Cleared history: %1 succeeded, %2 failed").arg(removed).arg(failed);
}
