/*
 * Builds one card of the history list and brings in its picture without blocking the GUI thread.
 * The constructor puts an information column beside a label showing an hourglass;
 * loadThumbnailAsync() later hands the file to the thread pool, and onThumbnailLoaded() fills in
 * the picture and the pixel size. Input on the thumbnail passes through eventFilter(), which runs
 * the hover preview, while the rest of the card uses the ordinary mouse handlers. Colours depend
 * on the theme, the favourite state and whether a picture is present, so the apply methods run
 * again whenever one of these changes.
 */
#include "history/browser/HistoryListItemWidget.h"

#include "history/browser/ImagePreviewWindow.h"
#include "history/browser/MiddleElidedLabel.h"
#include "ui/theme/ThemeManager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The pointer has to stay this long on the thumbnail, so sweeping across the list opens no
// previews.
constexpr int kHoverDelayMs = 100;
// The layout and minimumCardWidth() both use these widths, so change them here to keep the two in
// agreement.
constexpr int kCardMargin = 20;
constexpr int kCardSpacing = 20;
constexpr int kInfoWidth = 240;
constexpr int kThumbnailMinimum = 250;
// The hover rule in applyFavoriteStyle() spells out the same colour; change both together.
const char *const kFavoriteColor = "#f5a623";

} // namespace

HistoryListItemWidget::HistoryListItemWidget(const QFileInfo &fileInfo, int thumbnailSize, bool isFavorite,
                                             QWidget *parent)
    : QWidget(parent), m_fileInfo(fileInfo), m_thumbnailSize(thumbnailSize), m_isFavorite(isFavorite)
{
    // A QWidget subclass does not paint a style sheet background without this attribute, and the
    // card's fill and border come from one.
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(m_thumbnailSize + 40);
    setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kCardMargin, 15, kCardMargin, 15);
    layout->setSpacing(kCardSpacing);
    layout->addWidget(createInfoPanel());

    m_thumbnailLabel = new QLabel(QStringLiteral("⏳"), this);
    m_thumbnailLabel->setMinimumSize(kThumbnailMinimum, kThumbnailMinimum);
    m_thumbnailLabel->setAlignment(Qt::AlignCenter);
    // The label must not stretch the picture, which would lose its proportions; the scaling is
    // done in code to a size that fits.
    m_thumbnailLabel->setScaledContents(false);
    m_thumbnailLabel->installEventFilter(this);
    // The information column has a fixed width, so the stretch gives all spare width to the
    // thumbnail.
    layout->addWidget(m_thumbnailLabel, 1);

    // Comes last because it styles the labels and buttons created above and would meet null
    // pointers earlier.
    applyTheme();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &HistoryListItemWidget::applyTheme);
}

HistoryListItemWidget::~HistoryListItemWidget()
{
    if (m_previewWindow)
        m_previewWindow->deleteLater();
    if (m_thumbnailWatcher) {
        // The task works on its own copy of the file information; its result is dropped.
        m_thumbnailWatcher->disconnect(this);
        // Cancelling does not interrupt a task that is already running, so it is the disconnect
        // that keeps a late result away from this card. Without a parent the watcher is not
        // destroyed along with the card but by the event loop afterwards.
        m_thumbnailWatcher->cancel();
        m_thumbnailWatcher->setParent(nullptr);
        m_thumbnailWatcher->deleteLater();
    }
}

// 2 * 20 + 240 + 20 + 250 = 550 pixels.
int HistoryListItemWidget::minimumCardWidth()
{
    return 2 * kCardMargin + kInfoWidth + kCardSpacing + kThumbnailMinimum;
}

// The unit changes at exactly 1024 and 1048576 bytes: 1024 gives "1.0 KB", while 1048575 is still
// counted in KB and rounds to "1024.0 KB". MB is the largest unit, so 5 GiB reads "5120.0 MB".
QString HistoryListItemWidget::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes > 1048575)
        return QString::number(bytes / 1048576.0, 'f', 1) + QStringLiteral(" MB");
    return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

QWidget *HistoryListItemWidget::createInfoPanel()
{
    auto *panel = new QWidget(this);
    panel->setFixedWidth(kInfoWidth);
    // Lets the card's own background show through, including its hover colour.
    panel->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 2, 10, 2);
    column->setSpacing(6);

    m_dateLabel = new QLabel(QStringLiteral("📅  ")
                                 + m_fileInfo.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                             panel);
    // This text stays until onThumbnailLoaded() knows the pixel size, and for good if the size
    // cannot be read.
    m_dimensionLabel = new QLabel(tr("📐  尺寸: 加载中..."), panel);
    m_sizeLabel = new QLabel(tr("💾  大小: %1").arg(sizeText(m_fileInfo.size())), panel);
    // One line, shortened in the middle: the name has no spaces to wrap at.
    m_fileNameLabel = new MiddleElidedLabel(QStringLiteral("📄  "), m_fileInfo.fileName(), panel);
    column->addWidget(m_dateLabel);
    column->addWidget(m_dimensionLabel);
    column->addWidget(m_sizeLabel);
    column->addWidget(m_fileNameLabel);
    // Takes up the spare height, which keeps the buttons at the bottom of the card.
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_favoriteButton = new QPushButton(panel);
    m_favoriteButton->setFixedSize(36, 28);
    m_previewButton = new QPushButton(tr("预览"), panel);
    m_copyButton = new QPushButton(tr("复制"), panel);
    m_deleteButton = new QPushButton(tr("删除"), panel);
    for (QPushButton *button : {m_previewButton, m_copyButton, m_deleteButton})
        button->setFixedHeight(28);
    buttons->addWidget(m_favoriteButton);
    buttons->addWidget(m_previewButton);
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch();
    column->addLayout(buttons);

    connect(m_previewButton, &QPushButton::clicked, this, &HistoryListItemWidget::openClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &HistoryListItemWidget::copyClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &HistoryListItemWidget::deleteClicked);
    // The star changes first, so the signal carries the new state. The emit stays last because the
    // browser may reload its whole list in response.
    connect(m_favoriteButton, &QPushButton::clicked, this, [this] {
        m_isFavorite = !m_isFavorite;
        applyFavoriteStyle();
        emit favoriteClicked(m_fileInfo.absoluteFilePath(), m_isFavorite);
    });
    return panel;
}

void HistoryListItemWidget::applyTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    // The selector names the class so that the border and fill apply to the card and are not
    // inherited by the labels and buttons inside it.
    setStyleSheet(QStringLiteral("HistoryListItemWidget {    background: %1;    border: 1px solid %2;    border-radius: "
                                 "10px; }HistoryListItemWidget:hover {    background: %3;    border: 1px solid %4; }")
                      .arg(dark ? QStringLiteral("#2a2a2e") : QStringLiteral("#ffffff"),
                           dark ? QStringLiteral("#3a3a3c") : QStringLiteral("#e0e2e5"),
                           dark ? QStringLiteral("#323236") : QStringLiteral("#f8f9fa"), theme->primaryColor().name()));
    applyThumbnailStyle();
    m_dateLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: bold;").arg(theme->textColor().name()));
    const QString secondary = QStringLiteral("color: %1; font-size: 12px;").arg(theme->textSecondaryColor().name());
    m_dimensionLabel->setStyleSheet(secondary);
    m_sizeLabel->setStyleSheet(secondary);
    m_fileNameLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(theme->textDisabledColor().name()));
    applyFavoriteStyle();
    m_previewButton->setStyleSheet(theme->secondaryButtonStyleSheet());
    m_copyButton->setStyleSheet(theme->secondaryButtonStyleSheet());
    m_deleteButton->setStyleSheet(theme->dangerButtonStyleSheet());
}

void HistoryListItemWidget::applyThumbnailStyle()
{
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    const QString background = dark ? QStringLiteral("#1a1a1a") : QStringLiteral("#fafafa");
    const QString border = dark ? QStringLiteral("#3a3a3a") : QStringLiteral("#e8e8e8");
    // The large font and text colour serve only the hourglass. The choice depends on the label's
    // current pixmap, so call this after setPixmap(), not before.
    if (m_thumbnailLabel->pixmap().isNull()) {
        m_thumbnailLabel->setStyleSheet(QStringLiteral("QLabel {    background: %1;    border: 1px solid %2;    "
                                                       "border-radius: 10px;    padding: 4px;    color: %3;    "
                                                       "font-size: 32px; }")
                                            .arg(background, border, theme->textSecondaryColor().name()));
    } else {
        m_thumbnailLabel->setStyleSheet(
            QStringLiteral("QLabel {    background: %1;    border: 1px solid %2;    border-radius: 10px;    padding: 4px; }")
                .arg(background, border));
    }
}

void HistoryListItemWidget::applyFavoriteStyle()
{
    m_favoriteButton->setText(m_isFavorite ? QStringLiteral("★") : QStringLiteral("☆"));
    m_favoriteButton->setToolTip(m_isFavorite ? tr("取消收藏") : tr("收藏"));
    const QString color = m_isFavorite ? QString::fromLatin1(kFavoriteColor)
                                       : ThemeManager::instance()->textDisabledColor().name();
    m_favoriteButton->setStyleSheet(QStringLiteral("QPushButton {    font-size: 16px; padding: 2px; background: "
                                                   "transparent; border: none;    color: %1; }QPushButton:hover { "
                                                   "color: #f5a623; }")
                                        .arg(color));
}

void HistoryListItemWidget::loadThumbnailAsync()
{
    // Repeated calls cost nothing. A load that failed also counts as loaded, so it is not tried
    // again.
    if (m_thumbnailLoaded || m_thumbnailWatcher)
        return;
    m_thumbnailWatcher = new QFutureWatcher<ThumbnailData>(this);
    connect(m_thumbnailWatcher, &QFutureWatcher<ThumbnailData>::finished, this,
            &HistoryListItemWidget::onThumbnailLoaded);
    // The task gets copies of the file information and the target size and never touches the card,
    // which may be gone before it ends.
    const QFileInfo file = m_fileInfo;
    // Scaled to the label on the pool as well: the card keeps only the picture it shows.
    const QSize target = m_thumbnailLabel->isVisible() ? m_thumbnailLabel->size() : QSize();
    m_thumbnailWatcher->setFuture(QtConcurrent::run([file, target] {
        ThumbnailData data = ThumbnailCache::load(file);
        // A label that was not visible gives an empty target; the image then comes back unscaled
        // and onThumbnailLoaded() fits it. The work is done on a QImage, since a QPixmap belongs
        // to the GUI thread.
        if (!data.thumbnail.isNull() && !target.isEmpty())
            data.thumbnail = data.thumbnail.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return data;
    }));
}

void HistoryListItemWidget::onThumbnailLoaded()
{
    const ThumbnailData data = m_thumbnailWatcher->result();
    if (!data.thumbnail.isNull()) {
        // Already the label's size unless the label changed since the request.
        const QSize fitting = data.thumbnail.size().scaled(m_thumbnailLabel->size(), Qt::KeepAspectRatio);
        // With a 300 x 250 label a 400 x 200 image arrives as 300 x 150, which is the fitting
        // size, and is used as it is. Had the label grown to 400 x 250 meanwhile, the fitting size
        // would be 400 x 200 and the image would be scaled again. That size already has the right
        // proportions, so the ratio can be ignored.
        m_thumbnailLabel->setPixmap(QPixmap::fromImage(
            data.thumbnail.size() == fitting ? data.thumbnail
                                             : data.thumbnail.scaled(fitting, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // The label now has a pixmap, so this drops the hourglass style.
        applyThumbnailStyle();
    }
    if (data.imageWidth > 0 && data.imageHeight > 0)
        m_dimensionLabel->setText(tr("📐  大小: %1 x %2").arg(data.imageWidth).arg(data.imageHeight));
    // Set even when no image came, which leaves the hourglass in place and stops further attempts
    // at the same file.
    m_thumbnailLoaded = true;
    // This slot runs inside the watcher's own signal, so the watcher may only be deleted later.
    // Clearing the pointer keeps the destructor from touching it again.
    m_thumbnailWatcher->deleteLater();
    m_thumbnailWatcher = nullptr;
}

// The preview window is made on the first hover and reused after that. It receives the thumbnail's
// centre in screen coordinates.
void HistoryListItemWidget::showPreview()
{
    if (!m_previewWindow)
        m_previewWindow = new ImagePreviewWindow(this);
    const QPoint center = m_thumbnailLabel->mapToGlobal(m_thumbnailLabel->rect().center());
    m_previewWindow->showImage(m_fileInfo.absoluteFilePath(), center);
}

bool HistoryListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_thumbnailLabel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        if (!m_hoverTimer) {
            m_hoverTimer = new QTimer(this);
            m_hoverTimer->setSingleShot(true);
            connect(m_hoverTimer, &QTimer::timeout, this, &HistoryListItemWidget::showPreview);
        }
        // Entering again restarts the full delay.
        m_hoverTimer->start(kHoverDelayMs);
        break;
    case QEvent::Leave:
        // Leaving early stops the pending preview, and leaving later hides the one on show; either
        // may not exist yet.
        if (m_hoverTimer)
            m_hoverTimer->stop();
        if (m_previewWindow)
            m_previewWindow->hide();
        break;
    case QEvent::MouseButtonDblClick:
        // Returning true keeps the event from reaching mouseDoubleClickEvent(), which would report
        // it a second time.
        emit doubleClicked();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        // Presses on the thumbnail end here, so they cause neither clicked() nor rightClicked().
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The right button reports a screen position because the browser opens its menu at that point.
void HistoryListItemWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit rightClicked(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void HistoryListItemWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // QWidget's version calls mousePressEvent(), so a left double-click also emits clicked() again
    // after doubleClicked().
    QWidget::mouseDoubleClickEvent(event);
}
