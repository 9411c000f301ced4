// HistoryBrowserWindow: what a card's buttons and menu do, and the retention clean-up.
#include "history/browser/HistoryBrowserWindow.h"

#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/browser/HistoryListItemWidget.h"
#include "platform/DesktopFiles.h"
#include "platform/WindowTransience.h"
#include "ui/theme/ThemeManager.h"
#include "viewer/ImageViewerWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

// The path is taken once and captured by value, so the handlers never need the card again. It is
// the absolute form that deleteHistoryItem() compares and that favoriteClicked carries into
// m_favoritePaths; any other form of path would miss both.
void HistoryBrowserWindow::connectCard(HistoryListItemWidget *card)
{
    const QString path = card->fileInfo().absoluteFilePath();
    connect(card, &HistoryListItemWidget::doubleClicked, this, [this, path] { openInImageViewer(path); });
    connect(card, &HistoryListItemWidget::openClicked, this, [this, path] { openInImageViewer(path); });
    connect(card, &HistoryListItemWidget::rightClicked, this,
            [this, path](QPoint pos) { showContextMenu(path, pos); });
    connect(card, &HistoryListItemWidget::copyClicked, this, [this, path] { copyImageToClipboard(path); });
    connect(card, &HistoryListItemWidget::deleteClicked, this, [this, path] { deleteHistoryItem(path); });
    connect(card, &HistoryListItemWidget::favoriteClicked, this, &HistoryBrowserWindow::onFavoriteChanged);
}

// exec() runs its own event loop until the menu closes and returns null when it is dismissed,
// which matches none of the actions, so nothing happens then.
void HistoryBrowserWindow::showContextMenu(const QString &filePath, const QPoint &globalPos)
{
    ThemeManager *theme = ThemeManager::instance();
    QMenu menu(this);
    menu.setStyleSheet(QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: 6px; "
                                      "}QMenu::item { padding: 5px 30px; }QMenu::item:selected { background: %4; }")
                           .arg(theme->surfaceColor().name(), theme->textColor().name(), theme->borderColor().name(),
                                theme->primaryColor().lighter(180).name()));
    QAction *open = menu.addAction(tr("🖼️ 打开预览"));
    QAction *reveal = menu.addAction(tr("📂 在文件夹中显示"));
    menu.addSeparator();
    QAction *copyPath = menu.addAction(tr("📋 复制路径"));
    menu.addSeparator();
    QAction *remove = menu.addAction(tr("🗑️ 删除"));
    QAction *chosen = menu.exec(globalPos);
    if (chosen == open)
        openInImageViewer(filePath);
    else if (chosen == reveal)
        showInFolder(filePath);
    else if (chosen == copyPath)
        QApplication::clipboard()->setText(QDir::toNativeSeparators(filePath));
    else if (chosen == remove)
        deleteHistoryItem(filePath);
}

// The image is read on the GUI thread before any window exists, so an unreadable file ends in a
// message box instead of an empty viewer. The viewer frees itself on closing, or goes with the
// browser as its child.
void HistoryBrowserWindow::openInImageViewer(const QString &filePath)
{
    const QPixmap pixmap(filePath);
    if (pixmap.isNull()) {
        QMessageBox::warning(this, tr("打开失败"), tr("无法加载图片文件"), QMessageBox::Ok);
        return;
    }
    auto *viewer = new ImageViewerWindow(pixmap, filePath, this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // The browser may be kept above other windows with the main window it belongs to. The
    // window manager stacks the viewer above the browser once it knows the browser as the
    // viewer's owner, told before the viewer is first shown; the viewer stays a normal window
    // of its own, in the taskbar and not kept above others. A manager that maps a new window
    // under an overlapping window kept above others (mutter) raises it when asked.
    viewer->winId();
    // windowHandle() is null until the native window has been created, so the winId() call above
    // has to come first.
    WindowTransience::setTransientFor(viewer->windowHandle(), window()->winId());
    viewer->showMaximized();
    viewer->raise();
}

// The file manager shows the file selected, or the folder opens by itself.
void HistoryBrowserWindow::showInFolder(const QString &filePath)
{
    DesktopFiles::showInFolder(filePath);
}

// An image that cannot be loaded is only logged, and the clipboard keeps what it held.
void HistoryBrowserWindow::copyImageToClipboard(const QString &filePath)
{
    const QPixmap pixmap(filePath);
    if (pixmap.isNull()) {
        qWarning() << "[HistoryBrowser] Failed to load image for copying:" << filePath;
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    // The image goes out in two forms: the encoded PNG bytes for programs that ask for image/png,
    // and Qt's own image data, which Qt converts to other formats on request. The clipboard takes
    // ownership of the object in setMimeData().
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(pixmap.toImage());
    QApplication::clipboard()->setMimeData(data);
}

// Takes a single card out of the list after confirmation, without a reload, and so has to bring
// the card list, the file list, the status text and the loaded count into line by itself.
void HistoryBrowserWindow::deleteHistoryItem(const QString &filePath)
{
    if (QMessageBox::question(this, tr("确认删除"), tr("确定要删除这张截图吗？\n%1").arg(QFileInfo(filePath).fileName()),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The return value alone is not enough: the file is looked for as well, and the card goes only
    // if the call succeeded and the file is gone.
    const bool removed = HistoryDatabase::instance()->deleteByFilePath(filePath, true);
    if (!removed || QFileInfo::exists(filePath)) {
        // The card stays while the image is still there: nothing the user sees was deleted.
        qWarning() << "[HistoryBrowser] Failed to delete:" << filePath;
        QMessageBox::warning(this, tr("删除失败"), tr("无法删除这张截图：\n%1").arg(QDir::toNativeSeparators(filePath)));
        return;
    }

    // The card is looked up by path only now, since the message box runs an event loop in which
    // the clean-up can finish and call refreshHistory().
    HistoryListItemWidget *card = nullptr;
    for (HistoryListItemWidget *candidate : std::as_const(m_itemWidgets)) {
        if (candidate->fileInfo().absoluteFilePath() == filePath) {
            card = candidate;
            break;
        }
    }
    // With no card to take out, the list is loaded again instead of being patched.
    if (!card) {
        refreshHistory();
        return;
    }
    // The pointer leaves the list before the card is deleted, so no later walk over m_itemWidgets
    // meets a dead card.
    m_itemWidgets.removeOne(card);
    for (qsizetype i = 0; i < m_currentFiles.size(); ++i) {
        if (m_currentFiles.at(i).absoluteFilePath() == filePath) {
            m_currentFiles.removeAt(i);
            break;
        }
    }
    // Hiding takes the card out of view at once. The deletion is deferred because this method can
    // run inside the card's own deleteClicked signal, and the sender must outlive it.
    card->hide();
    card->deleteLater();

    // The count is read back from the label and lowered by one: "共 120 张" becomes "共 119 张" and
    // the text around it stays. The pattern depends on that wording; a status text without it is
    // left alone.
    static const QRegularExpression countPattern(QStringLiteral("共 (\\d+) 张"));
    QString status = m_statusLabel->text();
    const QRegularExpressionMatch match = countPattern.match(status);
    if (match.hasMatch()) {
        status.replace(countPattern, QStringLiteral("共 %1 张").arg(match.captured(1).toInt() - 1));
        m_statusLabel->setText(status);
    }
    --m_loadedCount;
}

// The card has already switched its star before this runs. A reload is needed only when a star is
// removed while the favourites filter is on, since the card then no longer belongs in the list.
void HistoryBrowserWindow::onFavoriteChanged(const QString &filePath, bool isFavorite)
{
    HistoryDatabase::instance()->setFavorite(filePath, isFavorite);
    if (isFavorite)
        m_favoritePaths.insert(filePath);
    else
        m_favoritePaths.remove(filePath);
    if (m_showFavoritesOnly && !isFavorite)
        refreshHistory();
}

void HistoryBrowserWindow::cleanExpiredFilesAsync()
{
    if (m_cleanupInProgress)
        return;
    m_cleanupInProgress = true;
    // Without the setting the value is -1, and a value that is no number reads as 0; both mean
    // that nothing expires.
    const int days = JsonConfigManager::instance()->value(QStringLiteral("history/retentionDays"), -1).toInt();
    if (days <= 0) {
        m_cleanupInProgress = false;
        return;
    }
    auto *watcher = new QFutureWatcher<int>(this);
    // Connected before setFuture(), so that a quick task cannot finish unnoticed. The list is
    // reloaded only if entries were removed, and the flag falls after that, so a clean-up asked
    // for during the reload is turned away.
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        if (watcher->result() > 0)
            refreshHistory();
        m_cleanupInProgress = false;
        watcher->deleteLater();
    });
    // The task captures just the number of days and nothing of the window, so it can outlast it.
    watcher->setFuture(QtConcurrent::run([days] { return HistoryDatabase::instance()->cleanExpiredEntries(days); }));
}
