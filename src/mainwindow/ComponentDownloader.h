#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QFutureWatcher>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QNetworkAccessManager;

// Fetches one optional component (the OCR models or the ffmpeg tools) from the download
// mirrors in turn, checks the archive against its pinned SHA-256, unpacks it into a private
// staging folder and moves the expected files into place beside the program. It also owns
// the presence tests and the process-wide register of components being downloaded, which
// every place that offers a download consults first.
//
// The archive goes straight to a file in the private temporary folder as it arrives, hashed
// on the way, and a mirror that sends more than the type's size limit fails. Unpacking runs
// on a worker thread and is refused when the archive would unpack to more than the type's
// unpacked limit or holds more than kMaxArchiveEntries entries. Nothing is left behind after a
// failure or a cancel.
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
    // Aborts the transfer (a failed mirror), or stops the unpacking (a failed download).
    void cancel();

    // The most files and folders an archive may hold; the real ones hold a handful.
    static constexpr int kMaxArchiveEntries = 1000;
    // The largest archive a type may download, and the most it may unpack to.
    static qint64 defaultDownloadLimit(ComponentType type);
    static qint64 defaultUnpackedLimit(ComponentType type);
    // Other limits for this downloader (0: the type's default).
    void setSizeLimits(qint64 downloadBytes, qint64 unpackedBytes);

    static bool isDownloading(ComponentType type);
    static void markDownloading(ComponentType type);
    static void clearDownloading(ComponentType type);
    static bool isFfmpegAvailable();
    static bool isOcrModelsAvailable();

    // The mirror addresses of a type, in order, from the deployment settings; a mirror left
    // empty gives none (a build without mirrors downloads nothing).
    static QStringList downloadUrls(ComponentType type);
    // Whether a type has a mirror it may be fetched from: one that serves an archive checked
    // against a pinned SHA-256 (or a loopback mirror). Without one every download fails.
    static bool hasVerifiedSource(ComponentType type);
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
    void onDataReceived();
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void onDownloadError(QNetworkReply::NetworkError error);

private:
    struct InstallJob
    {
        ComponentType type = OcrModels;
        QString archive;
        QString destination;
        QString applicationFolder;
        qint64 unpackedLimit = 0;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    struct InstallResult
    {
        bool ok = false;
        bool tooLarge = false;
        bool tooManyEntries = false;
    };

    void tryNextSource();
    // A failed mirror: the next one 500 ms later, or the final failure.
    void failCurrentSource(const QString &errorName, const QString &errorText);
    // The archive cannot be kept on disk: the download fails at once.
    void failSaving(const QString &errorText);
    // Writes and hashes what the reply holds; false when the download stopped on it.
    bool takeReceivedData();
    void releaseReply();
    qint64 downloadLimit() const;
    // Whether an address may be used: https with a pinned checksum, or a loopback address.
    static bool isAcceptedSource(const QString &url, bool checksumPinned);
    // The mirrors of a type that may be used, in order; the others are logged when asked.
    static QStringList acceptedUrls(ComponentType type, bool logRefused);
    static QByteArray pinnedChecksum(ComponentType type);

    // Unpacking and installing (ComponentDownloaderInstall.cpp); install() runs on a worker
    // thread and touches no member.
    void startInstall();
    void onInstallFinished();
    static InstallResult install(const InstallJob &job);
    static QString flattenNestedFolder(const QString &folder);
    static bool moveIntoPlace(ComponentType type, const QString &sourceFolder, const QString &destination,
                              const QString &applicationFolder);
    void stopInstall();
    void cleanupTempFile();

    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_reply = nullptr;
    ComponentType m_type = OcrModels;
    QString m_tempFilePath;
    QFile m_tempFile;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
    qint64 m_downloadLimit = 0;
    qint64 m_unpackedLimit = 0;
    int m_currentSourceIndex = 0;
    QList<QString> m_downloadUrls;
    QFutureWatcher<InstallResult> m_install;
    std::shared_ptr<std::atomic<bool>> m_installCancelled;
    qint64 m_installLimit = 0;
};
