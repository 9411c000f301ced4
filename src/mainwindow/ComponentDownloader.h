#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

// Fetches one optional component (the OCR models or the ffmpeg tools) from the download
// mirrors in turn, checks the archive against its pinned SHA-256, unpacks it into a private
// staging folder and moves the expected files into place beside the program. It also owns
// the presence tests and the process-wide register of components being downloaded, which
// every place that offers a download consults first.
//
// The program's folder is the OCR service's application folder (the executable's folder
// unless a test points it elsewhere), so the models land where the engine looks for them.
class ComponentDownloader : public QObject
{
    Q_OBJECT
public:
    enum ComponentType : qint32 { OcrModels = 0, FFmpegTools = 1 };
    Q_ENUM(ComponentType)

    explicit ComponentDownloader(QObject *parent = nullptr);
    ~ComponentDownloader() override;

    void startDownload(ComponentType type);
    void cancel();

    static bool isDownloading(ComponentType type);
    static void markDownloading(ComponentType type);
    static void clearDownloading(ComponentType type);
    static bool isFfmpegAvailable();
    static bool isOcrModelsAvailable();

    // The mirror addresses of a type, in order (built once, from the deployment settings).
    static QStringList downloadUrls(ComponentType type);
    // "Gitee", "GitHub" or "未知源", from the address.
    static QString sourceName(const QString &url);
    static QString archiveName(ComponentType type);
    // The files a type installs, and where.
    static QStringList expectedFiles(ComponentType type);
    static QString destinationFolder(ComponentType type);

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal, int percentage);
    void downloadFinished(ComponentDownloader::ComponentType type);
    void downloadFailed(ComponentDownloader::ComponentType type, QString error);
    void statusMessage(QString message);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void onDownloadError(QNetworkReply::NetworkError error);

private:
    void tryNextSource();
    // A failed mirror: the next one 500 ms later, or the final failure.
    void failCurrentSource(const QString &errorName, const QString &errorText);
    void releaseReply();
    // Whether an address may be used: https with a pinned checksum, or a loopback address.
    static bool isAcceptedSource(const QString &url, bool checksumPinned);
    static QByteArray pinnedChecksum(ComponentType type);

    // Unpacking and installing (ComponentDownloaderInstall.cpp).
    bool extractArchive(const QString &archivePath, const QString &destination);
    static QString flattenNestedFolder(const QString &folder);
    bool moveIntoPlace(const QString &sourceFolder, const QString &destination);
    void cleanupTempFile();

    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_reply = nullptr;
    ComponentType m_type = OcrModels;
    QString m_tempFilePath;
    int m_currentSourceIndex = 0;
    QList<QString> m_downloadUrls;
};
