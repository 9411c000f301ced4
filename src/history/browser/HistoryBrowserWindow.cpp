// HistoryBrowserWindow: the controls, the theme, the day groups, loading, paging and search.
#include "history/browser/HistoryBrowserWindow.h"

#include "history/HistoryDatabase.h"
#include "history/browser/HistoryListItemWidget.h"
#include "ui/theme/ThemeManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kBatchSize = 30;
constexpr int kBatchDelayMs = 10;
constexpr int kFirstPaintWaitMs = 150;
constexpr int kThumbnailPassDelayMs = 50;
constexpr int kGroupSideMargin = 10; // around the cards of one day
constexpr int kScrollRestoreDelayMs = 200;
constexpr int kThumbnailsPerPass = 10;
constexpr int kThumbnailBand = 200;
constexpr int kRetentionDelayMs = 5000;
// Pages of rows read on the GUI thread when the list is (re)loaded: the first page comes from
// them even when some of their files are gone. The rest of a longer list is read and counted
// on the thread pool.
constexpr int kFirstReadPages = 2;
constexpr int kReleaseDelayMs = 1000;
const QString kScreenshotType = QStringLiteral("screenshot");

} // namespace

HistoryBrowserWindow::HistoryBrowserWindow(const QString &historyFolderPath, QWidget *parent)
    : QDialog(parent), m_historyFolderPath(historyFolderPath)
{
    setupUi();
    loadHistory();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &HistoryBrowserWindow::updateTheme);
    QTimer::singleShot(kRetentionDelayMs, this, &HistoryBrowserWindow::cleanExpiredFilesAsync);
}

HistoryBrowserWindow::~HistoryBrowserWindow()
{
    cancelScan();
#ifdef __GLIBC__
    // The cards, their pictures and the file lists go with the window as many small blocks
    // among others still in use, which glibc keeps for later allocations: once the deferred
    // deletions are done, the whole free pages among them go back to the system.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(kReleaseDelayMs, app, [] { malloc_trim(0); });
#endif
}

QStringList HistoryBrowserWindow::groupOrder()
{
    return {tr("今天"), tr("昨天"), tr("本周"), tr("更早")};
}

void HistoryBrowserWindow::setupUi()
{
    setWindowTitle(tr("历史截图浏览"));
    setMinimumSize(500, 700);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(10);

    auto *topRow = new QHBoxLayout;
    m_statusLabel = new QLabel(tr("加载中..."), this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    topRow->addWidget(m_statusLabel);
    topRow->addStretch();
    auto *filterLabel = new QLabel(tr("📅 筛选:"), this);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    topRow->addWidget(filterLabel);
    m_dateFilterCombo = new QComboBox(this);
    m_dateFilterCombo->addItem(tr("全部"), QStringLiteral("all"));
    m_dateFilterCombo->addItem(tr("今天"), QStringLiteral("today"));
    m_dateFilterCombo->addItem(tr("昨天"), QStringLiteral("yesterday"));
    m_dateFilterCombo->addItem(tr("本周"), QStringLiteral("week"));
    m_dateFilterCombo->addItem(tr("本月"), QStringLiteral("month"));
    m_dateFilterCombo->addItem(tr("更早"), QStringLiteral("older"));
    connect(m_dateFilterCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_dateFilter = m_dateFilterCombo->itemData(index).toString();
        loadHistory();
    });
    topRow->addWidget(m_dateFilterCombo);
    m_favoritesOnlyCheck = new QCheckBox(tr(" 精选"), this);
    m_favoritesOnlyCheck->setToolTip(tr("仅显示收藏的截图"));
    m_favoritesOnlyCheck->setCursor(Qt::PointingHandCursor);
    connect(m_favoritesOnlyCheck, &QCheckBox::toggled, this, [this](bool checked) {
        m_showFavoritesOnly = checked;
        loadHistory();
    });
    topRow->addWidget(m_favoritesOnlyCheck);
    mainLayout->addLayout(topRow);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    auto *searchIcon = new QLabel(QStringLiteral("🔍"), this);
    searchIcon->setStyleSheet(QStringLiteral("font-size: 16px;"));
    searchRow->addWidget(searchIcon);
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setPlaceholderText(tr("搜索截图内容 (OCR)..."));
    m_searchEdit->setClearButtonEnabled(true);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &HistoryBrowserWindow::performSearch);
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && !m_searchText.isEmpty())
            clearSearch();
    });
    searchRow->addWidget(m_searchEdit, 1);
    m_searchButton = new QPushButton(tr("搜索"), this);
    m_clearSearchButton = new QPushButton(tr("清除"), this);
    for (QPushButton *button : {m_searchButton, m_clearSearchButton}) {
        button->setFixedHeight(30);
        button->setMinimumWidth(60);
        button->setCursor(Qt::PointingHandCursor);
        searchRow->addWidget(button);
    }
    m_clearSearchButton->hide();
    connect(m_searchButton, &QPushButton::clicked, this, &HistoryBrowserWindow::performSearch);
    connect(m_clearSearchButton, &QPushButton::clicked, this, &HistoryBrowserWindow::clearSearch);
    mainLayout->addLayout(searchRow);

    m_searchResultLabel = new QLabel(this);
    m_searchResultLabel->setStyleSheet(QStringLiteral("color: #666; font-size: 12px; padding: 4px 8px;"));
    m_searchResultLabel->hide();
    mainLayout->addWidget(m_searchResultLabel);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(scrollAreaStyleSheet());
    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(30, 25, 30, 25);
    m_contentLayout->setSpacing(30);
    m_contentLayout->addStretch();
    m_scrollArea->setWidget(m_contentWidget);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &HistoryBrowserWindow::loadVisibleThumbnails);
    mainLayout->addWidget(m_scrollArea);

    updateTheme();

    // 600 x 800, or wider where a card at its narrowest in its day's group and the scroll bar
    // need more.
    const QMargins outer = mainLayout->contentsMargins();
    const QMargins inner = m_contentLayout->contentsMargins();
    const int fitting = outer.left() + outer.right() + 2 * m_scrollArea->frameWidth()
        + m_scrollArea->verticalScrollBar()->sizeHint().width() + inner.left() + inner.right() + 2 * kGroupSideMargin
        + HistoryListItemWidget::minimumCardWidth();
    resize(std::max(600, fitting), 800);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // On a small screen the window is made shorter, below its minimum height if need be, so that
    // its frame, bottom edge and resize grip stay reachable.
    m_screenFit.setMinimumGivesWay(true);
    m_screenFit.keepOnScreen();
}

void HistoryBrowserWindow::updateTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    const QString background = dark ? QStringLiteral("#1a1a1a") : QStringLiteral("#e8eaed");
    setStyleSheet(QStringLiteral("QDialog {    background: %1; }").arg(background));
    const QString labelStyle =
        QStringLiteral("color: %1; font-size: 13px; font-weight: 500;").arg(theme->textSecondaryColor().name());
    m_statusLabel->setStyleSheet(labelStyle);
    for (QLabel *label : findChildren<QLabel *>(QStringLiteral("filterLabel")))
        label->setStyleSheet(labelStyle);
    m_dateFilterCombo->setStyleSheet(theme->comboBoxStyleSheet());
    if (m_searchEdit)
        m_searchEdit->setStyleSheet(theme->lineEditStyleSheet());
    m_scrollArea->setStyleSheet(scrollAreaStyleSheet());
    m_contentWidget->setStyleSheet(QStringLiteral("background: %1;").arg(background));
    if (m_loadMoreButton)
        m_loadMoreButton->setStyleSheet(theme->gradientButtonStyleSheet());
    if (m_searchButton)
        m_searchButton->setStyleSheet(theme->secondaryButtonStyleSheet());
    if (m_clearSearchButton)
        m_clearSearchButton->setStyleSheet(theme->secondaryButtonStyleSheet());
}

QString HistoryBrowserWindow::scrollAreaStyleSheet() const
{
    const bool dark = ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
    return QStringLiteral("QScrollArea { background: %1; border: none; }QScrollBar:vertical { background: %2; width: "
                          "10px; border-radius: 5px; margin: 2px; }QScrollBar::handle:vertical {    background: %3;    "
                          "border-radius: 5px; min-height: 30px; }QScrollBar::handle:vertical:hover {    background: "
                          "%4; }QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }")
        .arg(dark ? QStringLiteral("#1a1a1a") : QStringLiteral("#e8eaed"),
             dark ? QStringLiteral("#252525") : QStringLiteral("#d8dbe0"),
             dark ? QStringLiteral("#555") : QStringLiteral("#b0b5be"),
             dark ? QStringLiteral("#666") : QStringLiteral("#9099a5"));
}

QWidget *HistoryBrowserWindow::createDateHeader(const QString &groupName, int count)
{
    ThemeManager *theme = ThemeManager::instance();
    auto *header = new QWidget;
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(0);
    auto *label = new QLabel(tr("  %1 (%2 张)").arg(groupName).arg(count), header);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: bold; padding: 4px 0px 4px 12px; "
                                        "background: transparent; border-left: 4px solid %2; ")
                             .arg(theme->textColor().name(), theme->primaryColor().name()));
    layout->addWidget(label);
    layout->addStretch();
    return header;
}

void HistoryBrowserWindow::insertBeforeStretch(QWidget *widget)
{
    m_contentLayout->insertWidget(m_contentLayout->count() - 1, widget);
}

// A day header and its empty group container, both placed before the stretch.
QVBoxLayout *HistoryBrowserWindow::insertGroup(const QString &groupName, int count)
{
    insertBeforeStretch(createDateHeader(groupName, count));
    auto *container = new QWidget;
    container->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(12);
    layout->setContentsMargins(kGroupSideMargin, 5, kGroupSideMargin, 10);
    insertBeforeStretch(container);
    return layout;
}

QPushButton *HistoryBrowserWindow::createLoadMoreButton(int remaining)
{
    auto *button = new QPushButton(tr("📥 加载更多 (%1 张)").arg(remaining));
    button->setStyleSheet(ThemeManager::instance()->gradientButtonStyleSheet());
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &HistoryBrowserWindow::loadMoreItems);
    return button;
}

void HistoryBrowserWindow::showEmptyState()
{
    QString text;
    if (!m_searchText.isEmpty())
        text = tr("🔍\n\n未找到包含 \"%1\" 的截图\n\n请尝试其他关键词").arg(m_searchText);
    else if (m_showFavoritesOnly)
        text = tr("★\n\n暂无收藏的截图\n\n点击卡片上的 ☆ 按钮收藏截图");
    else
        text = tr("📷\n\n该时间段暂无截图\n\n可选择其他时间范围");
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #888; font-size: 16px; padding: 80px; line-height: 2.0;"));
    m_contentLayout->insertWidget(0, label);
}

QMap<QString, QList<QFileInfo>> HistoryBrowserWindow::groupFilesByDate(const QList<QFileInfo> &files)
{
    const QDate today = QDate::currentDate();
    QMap<QString, QList<QFileInfo>> groups;
    for (const QFileInfo &file : files) {
        const QDate day = file.lastModified().date();
        QString group;
        if (day == today)
            group = tr("今天");
        else if (day == today.addDays(-1))
            group = tr("昨天");
        else if (day < today.addDays(-7))
            group = tr("更早");
        else
            group = tr("本周");
        groups[group].append(file);
    }
    return groups;
}

// The status line writes sizes as the cards do.
QString HistoryBrowserWindow::formatFileSize(qint64 bytes)
{
    return HistoryListItemWidget::sizeText(bytes);
}

void HistoryBrowserWindow::loadHistory()
{
    ++m_loadGeneration;
    m_awaitingFirstPaint = false;
    if (m_savedScrollPosition < 0)
        m_savedScrollPosition = -1;
    m_scrollArea->setUpdatesEnabled(true);
    cancelScan();
    m_scanDue = false;
    m_itemWidgets.clear();
    m_pendingCards.clear();
    m_remainingFiles.clear();
    m_loadedCount = 0;
    m_loadMoreButton = nullptr;
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_contentLayout->addStretch();
    m_currentFiles.clear();
    m_favoritePaths.clear();

    // The newest rows: the first page, unless many of their files are gone. Only the files of
    // these rows are looked at here, however long the history.
    HistoryDatabase *db = HistoryDatabase::instance();
    const int firstRead = kFirstReadPages * m_pageSize;
    const QList<HistoryDatabase::FileRow> rows =
        db->queryFileRows(kScreenshotType, m_dateFilter, m_showFavoritesOnly, m_searchText, 0, firstRead);
    QList<QFileInfo> files;
    QStringList paths;
    qint64 totalSize = 0;
    for (const HistoryDatabase::FileRow &row : rows) {
        const QFileInfo file(row.filePath);
        if (!file.exists())
            continue;
        files.append(file);
        paths.append(row.filePath);
        totalSize += file.size();
        if (row.isFavorite)
            m_favoritePaths.insert(row.filePath);
    }
    if (rows.size() < firstRead) {
        // That was the whole list.
        showPage(files.mid(0, m_pageSize));
        showTotals(int(files.size()), totalSize, db->totalCount(kScreenshotType, QStringLiteral("all"), false, QString()),
                   paths.mid(m_pageSize));
        return;
    }
    // A longer list: its first page now, its counts and further pages when the pass over the
    // whole of it is done. The pass starts once the page's cards are made, so as not to hold
    // them up.
    m_statusLabel->setText(tr("加载中..."));
    if (files.size() >= m_pageSize) {
        showPage(files.mid(0, m_pageSize));
        m_scanDue = true;
    } else {
        startScan();
    }
}

// The first page under its day headers; its cards are made from the queue.
void HistoryBrowserWindow::showPage(const QList<QFileInfo> &page)
{
    m_currentFiles = page;
    if (page.isEmpty())
        return;
    const QMap<QString, QList<QFileInfo>> groups = groupFilesByDate(page);
    for (const QString &name : groupOrder()) {
        const QList<QFileInfo> files = groups.value(name);
        if (files.isEmpty())
            continue;
        QVBoxLayout *layout = insertGroup(name, int(files.size()));
        for (const QFileInfo &file : files)
            m_pendingCards.append({file, layout});
    }
    scheduleNextBatch(kBatchDelayMs);
}

// The status line over the whole list, and the load-more button for the files after the page,
// or the empty state when no file of the list exists.
void HistoryBrowserWindow::showTotals(int fileCount, qint64 totalSize, int totalRows, const QStringList &remaining)
{
    if (fileCount == 0) {
        showEmptyState();
        m_statusLabel->setText(tr("历史截图 (共 %1 张，筛选后 0 张)").arg(totalRows));
        return;
    }
    QString status;
    if (m_dateFilter == QLatin1String("all") && !m_showFavoritesOnly && m_searchText.isEmpty())
        status = tr("历史截图 (共 %1 张，%2)").arg(fileCount).arg(formatFileSize(totalSize));
    else
        status = tr("历史截图 (共 %1 张，筛选后 %2 张，%3)").arg(totalRows).arg(fileCount).arg(formatFileSize(totalSize));
    if (fileCount > m_pageSize)
        status += tr(" - 已显示最近 %1 张").arg(m_currentFiles.size());
    m_statusLabel->setText(status);

    m_remainingFiles = remaining;
    if (!m_remainingFiles.isEmpty()) {
        m_loadMoreButton = createLoadMoreButton(int(m_remainingFiles.size()));
        insertBeforeStretch(m_loadMoreButton);
    }
}

// Reads every row of the current query on the thread pool and checks its file: the counts of
// the status line and the files of later pages. A newer load cancels it.
void HistoryBrowserWindow::startScan()
{
    cancelScan();
    auto *watcher = new QFutureWatcher<ListScan>(this);
    m_scanWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != m_scanWatcher)
            return;
        m_scanWatcher = nullptr;
        if (watcher->future().resultCount() > 0)
            applyScan(watcher->future().result());
    });
    watcher->setFuture(QtConcurrent::run(
        [](QPromise<ListScan> &promise, const QString &dateFilter, bool favoritesOnly, const QString &searchText) {
            HistoryDatabase *db = HistoryDatabase::instance();
            const QList<HistoryDatabase::FileRow> rows =
                db->readAllFileRows(kScreenshotType, dateFilter, favoritesOnly, searchText);
            ListScan scan;
            scan.files.reserve(rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (i % 256 == 0 && promise.isCanceled())
                    return;
                const HistoryDatabase::FileRow &row = rows.at(i);
                const QFileInfo file(row.filePath);
                if (!file.exists())
                    continue;
                scan.files.append(row.filePath);
                scan.totalSize += file.size();
                if (row.isFavorite)
                    scan.favorites.insert(row.filePath);
            }
            scan.totalRows = db->totalCount(kScreenshotType, QStringLiteral("all"), false, QString());
            promise.addResult(std::move(scan));
        },
        m_dateFilter, m_showFavoritesOnly, m_searchText));
}

void HistoryBrowserWindow::cancelScan()
{
    if (!m_scanWatcher)
        return;
    m_scanWatcher->disconnect(this);
    m_scanWatcher->cancel();
    m_scanWatcher->deleteLater();
    m_scanWatcher = nullptr;
}

void HistoryBrowserWindow::applyScan(const ListScan &scan)
{
    if (m_currentFiles.isEmpty()) {
        // Too many of the newest files were gone for a page: it comes from the whole list.
        m_favoritePaths.unite(scan.favorites);
        QList<QFileInfo> page;
        for (const QString &path : scan.files.mid(0, m_pageSize))
            page.append(QFileInfo(path));
        showPage(page);
        showTotals(int(scan.files.size()), scan.totalSize, scan.totalRows, scan.files.mid(page.size()));
        return;
    }
    // Later pages follow the last file of the page in the whole list (a capture taken since the
    // page was read stays out of it, as after a load of the whole list at once).
    QSet<QString> shown;
    for (const QFileInfo &file : std::as_const(m_currentFiles))
        shown.insert(file.filePath());
    qsizetype next = -1;
    qsizetype found = 0;
    for (qsizetype i = 0; i < scan.files.size() && found < shown.size(); ++i) {
        if (shown.contains(scan.files.at(i))) {
            next = i + 1;
            ++found;
        }
    }
    if (next < 0)
        next = qMin(scan.files.size(), m_currentFiles.size());
    const QStringList remaining = scan.files.mid(next);
    for (const QString &path : remaining) {
        if (scan.favorites.contains(path))
            m_favoritePaths.insert(path);
    }
    showTotals(int(scan.files.size()), scan.totalSize, scan.totalRows, remaining);
}

void HistoryBrowserWindow::scheduleNextBatch(int delayMs)
{
    // A batch due for a list that was loaded again since is dropped: the new list has its own.
    QTimer::singleShot(delayMs, this, [this, generation = m_loadGeneration] {
        if (generation == m_loadGeneration)
            createNextBatch();
    });
}

bool HistoryBrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_firstCardAwaited)
        continueAfterFirstCard();
    return QDialog::eventFilter(watched, event);
}

// The rest of the first page, once its first card was painted or the wait for that ran out.
void HistoryBrowserWindow::continueAfterFirstCard()
{
    if (!m_awaitingFirstPaint)
        return;
    m_awaitingFirstPaint = false;
    if (m_firstCardAwaited)
        m_firstCardAwaited->removeEventFilter(this);
    scheduleNextBatch(kBatchDelayMs);
}

void HistoryBrowserWindow::createNextBatch()
{
    // The first cards of a list are only as many as the window can show: each card costs a few
    // milliseconds to lay out (its emoji are measured from the colour font's bitmaps). The rest
    // of the page follows in full batches once the first card was painted, or after a while
    // when the window is not painted (hidden, or its updates off).
    const bool first = m_loadedCount == 0;
    const int limit = first ? std::clamp(height() / (m_thumbnailSize + 40) + 1, 1, kBatchSize) : kBatchSize;
    int made = 0;
    while (!m_pendingCards.isEmpty() && made < limit) {
        const PendingCard entry = m_pendingCards.first();
        if (!entry.groupLayout)
            break;
        m_pendingCards.removeFirst();
        const bool favorite = m_favoritePaths.contains(entry.fileInfo.absoluteFilePath());
        // Made inside its day's container: moved there from another parent, the card and each of
        // its styled parts would be styled a second time.
        auto *card = new HistoryListItemWidget(entry.fileInfo, m_thumbnailSize, favorite,
                                               entry.groupLayout->parentWidget());
        m_itemWidgets.append(card);
        connectCard(card);
        entry.groupLayout->addWidget(card);
        ++m_loadedCount;
        ++made;
    }
    if (!m_pendingCards.isEmpty() && m_pendingCards.first().groupLayout) {
        if (first && made > 0) {
            m_awaitingFirstPaint = true;
            m_firstCardAwaited = m_itemWidgets.first();
            m_firstCardAwaited->installEventFilter(this);
            QTimer::singleShot(kFirstPaintWaitMs, this, [this, generation = m_loadGeneration] {
                if (generation == m_loadGeneration)
                    continueAfterFirstCard();
            });
            return;
        }
        scheduleNextBatch(kBatchDelayMs);
        return;
    }
    if (m_scanDue) {
        m_scanDue = false;
        startScan();
    }
    QTimer::singleShot(kThumbnailPassDelayMs, this, &HistoryBrowserWindow::loadVisibleThumbnails);
    if (m_savedScrollPosition >= 0)
        QTimer::singleShot(kScrollRestoreDelayMs, this, &HistoryBrowserWindow::restoreScrollPosition);
    else
        m_scrollArea->setUpdatesEnabled(true);
}

void HistoryBrowserWindow::restoreScrollPosition()
{
    m_scrollArea->verticalScrollBar()->setValue(m_savedScrollPosition);
    m_savedScrollPosition = -1;
    m_scrollArea->setUpdatesEnabled(true);
    m_scrollArea->update();
}

void HistoryBrowserWindow::loadMoreItems()
{
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    m_savedScrollPosition = bar->value();
    m_scrollArea->setUpdatesEnabled(false);
    if (m_loadMoreButton) {
        m_loadMoreButton->hide();
        m_loadMoreButton->deleteLater();
        m_loadMoreButton = nullptr;
    }

    // The next files of the list, looked at only now.
    const int taken = int(qMin<qsizetype>(100, m_remainingFiles.size()));
    QList<QFileInfo> next;
    next.reserve(taken);
    for (int i = 0; i < taken; ++i)
        next.append(QFileInfo(m_remainingFiles.at(i)));
    m_remainingFiles.remove(0, taken);
    m_currentFiles += next;
    const QMap<QString, QList<QFileInfo>> groups = groupFilesByDate(next);
    QList<PendingCard> queue;
    for (const QString &name : groupOrder()) {
        const QList<QFileInfo> files = groups.value(name);
        if (files.isEmpty())
            continue;
        QVBoxLayout *layout = insertGroup(name, int(files.size()));
        bar->setValue(m_savedScrollPosition);
        for (const QFileInfo &file : files)
            queue.append({file, layout});
    }
    // Then the cards of earlier pages still waiting to be made.
    queue += m_pendingCards;
    m_pendingCards = queue;
    if (!m_remainingFiles.isEmpty()) {
        m_loadMoreButton = createLoadMoreButton(int(m_remainingFiles.size()));
        insertBeforeStretch(m_loadMoreButton);
        bar->setValue(m_savedScrollPosition);
    }

    QString status = m_statusLabel->text();
    status.replace(QRegularExpression(tr("已显示最近 \\d+ 张")), tr("已显示最近 %1 张").arg(m_loadedCount + taken));
    m_statusLabel->setText(status);
    scheduleNextBatch(kBatchDelayMs);
}

void HistoryBrowserWindow::loadVisibleThumbnails()
{
    if (m_itemWidgets.isEmpty())
        return;
    QWidget *viewport = m_scrollArea->viewport();
    const QRect band = viewport->rect().adjusted(0, -kThumbnailBand, 0, kThumbnailBand);
    const QPoint viewportOrigin = viewport->mapToGlobal(QPoint(0, 0));
    int started = 0;
    for (HistoryListItemWidget *card : std::as_const(m_itemWidgets)) {
        if (card->isThumbnailLoaded() || !card->isVisible())
            continue;
        const QRect rect(card->mapToGlobal(QPoint(0, 0)) - viewportOrigin, card->size());
        if (!rect.intersects(band))
            continue;
        card->loadThumbnailAsync();
        if (++started >= kThumbnailsPerPass)
            break;
    }
}

void HistoryBrowserWindow::refreshHistory()
{
    if (m_scrollArea && m_scrollArea->verticalScrollBar())
        m_savedScrollPosition = m_scrollArea->verticalScrollBar()->value();
    loadHistory();
}

void HistoryBrowserWindow::performSearch()
{
    const QString keyword = m_searchEdit->text().trimmed();
    if (keyword.isEmpty()) {
        clearSearch();
        return;
    }
    m_searchText = keyword;
    m_searchResults.clear();
    m_clearSearchButton->show();
    m_searchResultLabel->hide();
    loadHistory();
    // The matches are counted on the pool: a word that every capture holds makes this the
    // longest read of the search, and the first cards need not wait for it.
    delete m_searchWatcher;
    m_searchWatcher = new QFutureWatcher<QStringList>(this);
    connect(m_searchWatcher, &QFutureWatcherBase::finished, this, [this, watcher = m_searchWatcher, keyword] {
        watcher->deleteLater();
        if (watcher != m_searchWatcher)
            return;
        m_searchWatcher = nullptr;
        if (m_searchText != keyword)
            return;
        m_searchResults = watcher->result();
        showSearchResult(keyword);
    });
    m_searchWatcher->setFuture(
        QtConcurrent::run([keyword] { return HistoryDatabase::instance()->searchOcrText(keyword); }));
}

void HistoryBrowserWindow::showSearchResult(const QString &keyword)
{
    if (!m_searchResults.isEmpty()) {
        m_searchResultLabel->setText(tr("🔍 找到 %1 张包含 \"%2\" 的截图").arg(m_searchResults.size()).arg(keyword));
        m_searchResultLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; padding: 4px 8px;")
                                               .arg(ThemeManager::instance()->primaryColor().name()));
    } else {
        m_searchResultLabel->setText(tr("🔍 未找到包含 \"%1\" 的截图").arg(keyword));
        m_searchResultLabel->setStyleSheet(QStringLiteral("color: #e74c3c; font-size: 12px; padding: 4px 8px;"));
    }
    m_searchResultLabel->show();
}

void HistoryBrowserWindow::clearSearch()
{
    // The search ends before the edit is emptied, so that its change does not end it again.
    m_searchText.clear();
    m_searchResults.clear();
    delete m_searchWatcher;
    m_searchWatcher = nullptr;
    m_searchEdit->clear();
    m_clearSearchButton->hide();
    m_searchResultLabel->hide();
    loadHistory();
}
