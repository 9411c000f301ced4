#pragma once

#include "ui/placement/ScreenFit.h"

#include <QDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>

class HistoryListItemWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The capture history as a scrolling column of cards grouped under day headers, newest first,
// with a date filter, a favourites filter, a search of the recognised text, paging by "load
// more", the card actions and the retention clean-up a few seconds after opening.
class HistoryBrowserWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HistoryBrowserWindow(const QString &historyFolderPath, QWidget *parent = nullptr);
    ~HistoryBrowserWindow() override;

    // Day groups by the local modification date: "今天", "昨天", "本周", "更早".
    static QMap<QString, QList<QFileInfo>> groupFilesByDate(const QList<QFileInfo> &files);
    static QString formatFileSize(qint64 bytes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class HistoryBrowserTestAccess;

    struct PendingCard
    {
        QFileInfo fileInfo;
        QVBoxLayout *groupLayout = nullptr; // null: waits for "load more"
    };

    // What a pass over every row of the query found, off the GUI thread: the files that exist,
    // in the query's order, which of them are favourites, their total size, and the number of
    // screenshot rows whether their files exist or not.
    struct ListScan
    {
        QStringList files;
        QSet<QString> favorites;
        qint64 totalSize = 0;
        int totalRows = 0;
    };

    void setupUi();
    void updateTheme();
    QString scrollAreaStyleSheet() const;
    QWidget *createDateHeader(const QString &groupName, int count);
    QVBoxLayout *insertGroup(const QString &groupName, int count);
    void insertBeforeStretch(QWidget *widget);
    QPushButton *createLoadMoreButton(int remaining);
    void showEmptyState();
    static QStringList groupOrder();

    // Loading and paging.
    void loadHistory();
    void showPage(const QList<QFileInfo> &page);
    void showTotals(int fileCount, qint64 totalSize, int totalRows, const QStringList &remaining);
    void startScan();
    void applyScan(const ListScan &scan);
    void cancelScan();
    void createNextBatch();
    void scheduleNextBatch(int delayMs);
    void continueAfterFirstCard();
    void loadMoreItems();
    void loadVisibleThumbnails();
    void refreshHistory();
    void restoreScrollPosition();
    void performSearch();
    void clearSearch();
    void showSearchResult(const QString &keyword);

    // Card actions.
    void connectCard(HistoryListItemWidget *card);
    void showContextMenu(const QString &filePath, const QPoint &globalPos);
    void openInImageViewer(const QString &filePath);
    void showInFolder(const QString &filePath);
    void copyImageToClipboard(const QString &filePath);
    void deleteHistoryItem(const QString &filePath);
    void onFavoriteChanged(const QString &filePath, bool isFavorite);
    void cleanExpiredFilesAsync();

    QString m_historyFolderPath;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contentWidget = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_statusLabel = nullptr;
    QComboBox *m_dateFilterCombo = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_clearSearchButton = nullptr;
    QLabel *m_searchResultLabel = nullptr;
    QCheckBox *m_favoritesOnlyCheck = nullptr;
    int m_thumbnailSize = 200;
    QList<QFileInfo> m_currentFiles;
    QString m_dateFilter = QStringLiteral("all");
    QString m_searchText;
    QStringList m_searchResults;
    // The search's matches, read off the GUI thread while its first cards are made.
    QFutureWatcher<QStringList> *m_searchWatcher = nullptr;
    bool m_showFavoritesOnly = false;
    QSet<QString> m_favoritePaths;
    QList<HistoryListItemWidget *> m_itemWidgets;
    QList<PendingCard> m_pendingCards;
    int m_pageSize = 100;
    int m_loadedCount = 0;
    // Counts the loads of the list, so that batches due for an earlier one are dropped.
    int m_loadGeneration = 0;
    // The first card of a list: the rest of its page waits until it was painted.
    QPointer<HistoryListItemWidget> m_firstCardAwaited;
    bool m_awaitingFirstPaint = false;
    QPushButton *m_loadMoreButton = nullptr;
    int m_savedScrollPosition = -1;
    bool m_cleanupInProgress = false;
    // Files of the query after those shown or queued, in order: the pages "load more" adds.
    QStringList m_remainingFiles;
    // The pass that counts the whole query and finds the remaining files, while it runs.
    QFutureWatcher<ListScan> *m_scanWatcher = nullptr;
    // The pass is to start once the first page's cards are made.
    bool m_scanDue = false;
    // Frame included inside the screen's available area, on a small screen below the minimum size.
    ScreenFit m_screenFit{this, QStringLiteral("[HistoryBrowser]")};
};
