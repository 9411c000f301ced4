#pragma once

#include "history/browser/ThumbnailCache.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QWidget>

class ImagePreviewWindow;
class MiddleElidedLabel;
class QLabel;
class QPushButton;
class QTimer;

// One history image as a card: its time, pixel size, file size and name with the buttons
// favourite, preview, copy and delete, and beside them the thumbnail, loaded on demand from the
// thumbnail cache. Resting on the thumbnail shows a large preview. The card only reports what
// the user does; the browser acts on it.
class HistoryListItemWidget : public QWidget
{
    Q_OBJECT
public:
    HistoryListItemWidget(const QFileInfo &fileInfo, int thumbnailSize, bool isFavorite, QWidget *parent = nullptr);
    ~HistoryListItemWidget() override;

    QFileInfo fileInfo() const { return m_fileInfo; }
    bool isThumbnailLoaded() const { return m_thumbnailLoaded; }
    // Starts the thumbnail task unless a thumbnail was delivered or a task is running.
    void loadThumbnailAsync();

    // "1023 B", "1.5 KB", "1.0 MB".
    static QString sizeText(qint64 bytes);
    // The narrowest a card can be: its margins, the information column and the thumbnail.
    static int minimumCardWidth();

signals:
    void clicked();
    void doubleClicked();
    void rightClicked(QPoint pos);
    void deleteClicked();
    void copyClicked();
    void openClicked();
    void favoriteClicked(QString filePath, bool isFavorite);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void onThumbnailLoaded();

private:
    friend class HistoryCardTestAccess;

    QWidget *createInfoPanel();
    void applyTheme();
    void applyFavoriteStyle();
    void applyThumbnailStyle();
    void showPreview();

    QFileInfo m_fileInfo;
    int m_thumbnailSize = 200;
    bool m_isFavorite = false;
    QLabel *m_thumbnailLabel = nullptr;
    ImagePreviewWindow *m_previewWindow = nullptr;
    QTimer *m_hoverTimer = nullptr;
    bool m_thumbnailLoaded = false;
    QFutureWatcher<ThumbnailData> *m_thumbnailWatcher = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_dimensionLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    MiddleElidedLabel *m_fileNameLabel = nullptr;
    QPushButton *m_favoriteButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
