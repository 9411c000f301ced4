#pragma once

#include "mainwindow/ComponentDownloader.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The visible face of one component download: heading, status line, progress bar and a
// cancel button that asks first. While it exists its component counts as being downloaded.
class DownloadProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadProgressDialog(ComponentDownloader::ComponentType type, QWidget *parent = nullptr);
    ~DownloadProgressDialog() override;

    void setBackgroundMode(bool background);
    void startDownload();

    // "OCR 模型文件", "视频编码组件" or "组件".
    static QString componentLabel(ComponentDownloader::ComponentType type);
    // The text of the failure box: the downloader's error and a hint to check the network, or,
    // when no verified download source is configured, where to put the files by hand.
    static QString failureText(ComponentDownloader::ComponentType type, const QString &error);

signals:
    void downloadCompleted();
    void downloadCanceled();
    void downloadCompletedNotify(ComponentDownloader::ComponentType type);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal, int percentage);
    void onStatusMessage(const QString &message);
    void onDownloadFinished(ComponentDownloader::ComponentType type);
    void onDownloadFailed(ComponentDownloader::ComponentType type, const QString &error);
    void onCancelClicked();

private:
    friend class DownloadProgressDialogTestAccess;

    void setupUi();

    ComponentDownloader *m_downloader = nullptr;
    ComponentDownloader::ComponentType m_type;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_finished = false;
    bool m_backgroundMode = false;
};
