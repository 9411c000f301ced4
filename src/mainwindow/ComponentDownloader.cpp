// ComponentDownloader: mirrors, transfer, checksum and the process-wide register.
#include "mainwindow/ComponentDownloader.h"

#include "config/Deployment.h"
#include "ocr/OcrEngine.h"
#include "platform/MediaToolLocator.h"
#include "platform/PrivateTempDir.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {

// Qt aborts the request when no bytes move for this long, so a slow but steady transfer may take
// longer than 30 s.
constexpr int kTransferTimeoutMs = 30000;
constexpr int kNextSourceDelayMs = 500;
constexpr qint64 kProgressIntervalMs = 100;
constexpr qint64 kReadBufferBytes = 4 << 20;
const char *const kReleasePath = "/releases/download/components-v1.0.0/";

// A function-local static is built on first use, so the lock exists before the first access to the
// register, whoever makes it.
QMutex &registerMutex()
{
    static QMutex mutex;
    return mutex;
}

// The caller must hold registerMutex() for as long as it uses the returned reference.
QSet<ComponentDownloader::ComponentType> &downloadingTypes()
{
    static QSet<ComponentDownloader::ComponentType> types;
    return types;
}

// One timestamp for the whole process: downloaders running side by side share the 100 ms reporting
// interval.
std::atomic<qint64> g_lastProgressReport{0};

QString mirrorBase(const char *environmentName, const char *builtIn)
{
    QString base = deploymentAddress(environmentName, builtIn).trimmed();
    // kReleasePath starts with a slash, so trailing ones are cut here to avoid a double slash in
    // the joined address. An empty base stays empty, which downloadUrls() takes as "no mirror".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString megabytes(qlonglong bytes)
{
    // Counts in units of 1024 * 1024 bytes with one decimal: 1572864 gives "1.5".
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 1);
}

} // namespace

ComponentDownloader::ComponentDownloader(QObject *parent)
    : QObject(parent), m_networkManager(new QNetworkAccessManager(this))
{
    connect(&m_install, &QFutureWatcher<InstallResult>::finished, this, &ComponentDownloader::onInstallFinished);
}

ComponentDownloader::~ComponentDownloader()
{
    // Signals are cut before abort(), which emits errorOccurred and finished at once; they would
    // otherwise run the mirror switching and emit signals from an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    // A running unpack is stopped and waited for: it works in folders this object cleans up.
    m_install.disconnect(this);
    // The flag must be set before the wait, and the archive is deleted only after it, because the
    // worker reads that file.
    stopInstall();
    m_install.waitForFinished();
    cleanupTempFile();
}

qint64 ComponentDownloader::defaultDownloadLimit(ComponentType type)
{
    // The archives hold about 18 MB (models) and 94 MB (ffmpeg tools).
    return type == FFmpegTools ? qint64(512) << 20 : qint64(128) << 20;
}

// Higher than the download limits because the contents expand: 1024 MiB against 512 for the tools,
// 512 against 128 for the models.
qint64 ComponentDownloader::defaultUnpackedLimit(ComponentType type)
{
    return type == FFmpegTools ? qint64(1024) << 20 : qint64(512) << 20;
}

void ComponentDownloader::setSizeLimits(qint64 downloadBytes, qint64 unpackedBytes)
{
    // Zero or a negative value selects the default. The download limit is looked up again for each
    // chunk, so a change reaches a running transfer; the unpacked limit is copied when the
    // unpacking starts.
    m_downloadLimit = downloadBytes;
    m_unpackedLimit = unpackedBytes;
}

qint64 ComponentDownloader::downloadLimit() const
{
    // The default depends on m_type, which startDownload() sets before the first byte can arrive.
    return m_downloadLimit > 0 ? m_downloadLimit : defaultDownloadLimit(m_type);
}

// --- addresses ---------------------------------------------------------------------------------

QString ComponentDownloader::archiveName(ComponentType type)
{
    switch (type) {
    case OcrModels: return QStringLiteral("ocr-models.zip");
    case FFmpegTools: return QStringLiteral("ffmpeg-tools.zip");
    }
    // Reached by a value cast from outside the enum; the empty name makes downloadUrls() return no
    // address.
    return QString();
}

QStringList ComponentDownloader::downloadUrls(ComponentType type)
{
    const QString archive = archiveName(type);
    if (archive.isEmpty())
        return {};
    const QString path = QLatin1String(kReleasePath) + archive;
    // A mirror this build has no address for is no source.
    QStringList urls;
    for (const QString &base : {mirrorBase("SKARBO_MIRROR_PRIMARY", SKARBO_MIRROR_PRIMARY),
                                mirrorBase("SKARBO_MIRROR_SECONDARY", SKARBO_MIRROR_SECONDARY)}) {
        if (!base.isEmpty())
            urls << base + path;
    }
    return urls;
}

QString ComponentDownloader::sourceName(const QString &url)
{
    // The match is on the whole address, path included, and serves for messages and logs; it has
    // no part in deciding whether a source is accepted.
    if (url.contains(QLatin1String("gitee")))
        return QStringLiteral("Gitee");
    if (url.contains(QLatin1String("github")))
        return QStringLiteral("GitHub");
    return tr("未知源");
}

QByteArray ComponentDownloader::pinnedChecksum(ComponentType type)
{
    const QString value = type == OcrModels
                              ? deploymentSetting("SKARBO_OCR_MODELS_SHA256", SKARBO_OCR_MODELS_SHA256)
                              : deploymentSetting("SKARBO_FFMPEG_TOOLS_SHA256", SKARBO_FFMPEG_TOOLS_SHA256);
    // toHex() yields lower-case digits, so the setting is brought to the same form before the byte
    // comparison: " AB12 " becomes "ab12". An empty result means that no checksum is pinned.
    return value.trimmed().toLower().toLatin1();
}

bool ComponentDownloader::isAcceptedSource(const QString &url, bool checksumPinned)
{
    const QUrl parsed(url);
    const QString host = parsed.host();
    // A host name that is not an IP literal gives a null QHostAddress, which is not loopback,
    // hence the separate test for "localhost". No name is resolved here.
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    if (loopback)
        return parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https");
    // An address that cannot be parsed has an empty scheme and is refused here.
    return parsed.scheme() == QLatin1String("https") && checksumPinned;
}

QStringList ComponentDownloader::acceptedUrls(ComponentType type, bool logRefused)
{
    // An unset checksum rules out all mirrors of the type except loopback ones. The survivors keep
    // their order, which is the order in which they are tried.
    const bool pinned = !pinnedChecksum(type).isEmpty();
    QStringList accepted;
    for (const QString &url : downloadUrls(type)) {
        if (isAcceptedSource(url, pinned))
            accepted.append(url);
        else if (logRefused)
            qWarning() << "[ComponentDownloader] Refusing download source (https with a pinned SHA-256 required):"
                       << url;
    }
    return accepted;
}

bool ComponentDownloader::hasVerifiedSource(ComponentType type)
{
    return !acceptedUrls(type, false).isEmpty();
}

// --- presence and the register -----------------------------------------------------------------

QString ComponentDownloader::destinationFolder(ComponentType type)
{
    const QString folder = OcrEngine::applicationFolder();
    return type == OcrModels ? folder + QStringLiteral("/models") : folder;
}

// These names drive the presence tests, the check of the unpacked archive and the moves into
// place. Other files in an archive are not installed.
QStringList ComponentDownloader::expectedFiles(ComponentType type)
{
    if (type == OcrModels)
        return {QStringLiteral("det.onnx"), QStringLiteral("rec.onnx"), QStringLiteral("ocr_dict.txt")};
    return {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")};
}

bool ComponentDownloader::isOcrModelsAvailable()
{
    const QDir models(destinationFolder(OcrModels));
    for (const QString &name : expectedFiles(OcrModels)) {
        // isFile() is false for a missing path and for a folder, so one absent model makes the
        // whole set unavailable. Contents are not checked.
        if (!QFileInfo(models.filePath(name)).isFile())
            return false;
    }
    return true;
}

bool ComponentDownloader::isFfmpegAvailable()
{
    // A copy beside the program or the system's tools on the search path.
    const QString folder = OcrEngine::applicationFolder();
    for (const QString &name : expectedFiles(FFmpegTools)) {
        if (MediaToolLocator::locate(name, folder).origin == MediaToolLocator::Origin::NotFound)
            return false;
    }
    return true;
}

bool ComponentDownloader::isDownloading(ComponentType type)
{
    QMutexLocker lock(&registerMutex());
    return downloadingTypes().contains(type);
}

void ComponentDownloader::markDownloading(ComponentType type)
{
    QMutexLocker lock(&registerMutex());
    // The register is a set, not a counter: marking a type twice is undone by one clear.
    // startDownload() does not mark the type itself.
    downloadingTypes().insert(type);
}

void ComponentDownloader::clearDownloading(ComponentType type)
{
    QMutexLocker lock(&registerMutex());
    downloadingTypes().remove(type);
}

// --- transfer ----------------------------------------------------------------------------------

void ComponentDownloader::startDownload(ComponentType type)
{
    // With a reply open or an unpack running the call is dropped without a signal, because both
    // depend on m_type and the temporary file of the current job.
    if (m_reply || m_install.isRunning())
        return;
    m_type = type;
    m_currentSourceIndex = 0;
    if (type != OcrModels && type != FFmpegTools) {
        qWarning() << "[ComponentDownloader] Unknown component type";
        emit downloadFailed(type, QStringLiteral("未知的组件类型"));
        return;
    }

    m_downloadUrls = acceptedUrls(type, true);
    if (m_downloadUrls.isEmpty()) {
        qCritical() << "[ComponentDownloader] No download URLs configured for type:" << int(type);
        emit downloadFailed(type, QStringLiteral("没有配置下载源"));
        return;
    }
    tryNextSource();
}

void ComponentDownloader::tryNextSource()
{
    if (m_currentSourceIndex >= m_downloadUrls.size()) {
        qCritical() << "[ComponentDownloader] All download sources failed";
        emit downloadFailed(m_type, QStringLiteral("所有下载源均失败，请检查网络连接或稍后重试"));
        return;
    }
    const QString url = m_downloadUrls.at(m_currentSourceIndex);
    emit statusMessage(QStringLiteral("正在连接服务器 (%1)...").arg(sourceName(url)));

    // The archive goes to disk as it comes, never whole into memory.
    m_tempFilePath = PrivateTempDir::filePath(archiveName(m_type));
    if (m_tempFilePath.isEmpty()) {
        failSaving(PrivateTempDir::unavailableReason());
        return;
    }
    m_tempFile.setFileName(m_tempFilePath);
    if (!m_tempFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failSaving(m_tempFile.errorString());
        return;
    }
    // Each mirror starts from nothing: bytes hashed or counted from a failed one would spoil the
    // checksum and the size check of the next. The Truncate flag above does the same for the file.
    m_hash.reset();
    m_received = 0;

    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_reply = m_networkManager->get(request);
    // Qt stops reading from the socket once 4 MiB wait unread, so a slow disk holds the transfer
    // back instead of filling memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &ComponentDownloader::onDataReceived);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &ComponentDownloader::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &ComponentDownloader::onDownloadFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &ComponentDownloader::onDownloadError);
}

void ComponentDownloader::cancel()
{
    // abort() reports through onDownloadError(), so a cancelled transfer takes the same path as a
    // mirror that failed.
    if (m_reply)
        m_reply->abort();
    stopInstall();
}

// A local disk problem would meet the next mirror too, so the source index is left alone and no
// other mirror is tried.
void ComponentDownloader::failSaving(const QString &errorText)
{
    qCritical() << "[ComponentDownloader] Failed to save file:" << errorText;
    releaseReply();
    cleanupTempFile();
    emit downloadFailed(m_type, QStringLiteral("保存文件失败: ") + errorText);
}

// Needs a live m_reply. After false the reply is released, the temporary file is gone and the
// failure is already handled, so callers must return without touching either.
bool ComponentDownloader::takeReceivedData()
{
    const QByteArray data = m_reply->readAll();
    m_received += data.size();
    // Tested before the write, so the chunk that crosses the limit never reaches the disk. With a
    // limit of 128 MiB, 134217728 bytes pass and one more fails.
    if (m_received > downloadLimit()) {
        // Disconnected before abort(), whose signals would otherwise enter onDownloadError() and
        // count this one mirror as failed twice.
        m_reply->disconnect(this);
        m_reply->abort();
        failCurrentSource(QStringLiteral("TooLarge"),
                          tr("下载的文件超过 %1 MB，已停止下载").arg(downloadLimit() >> 20));
        return false;
    }
    m_hash.addData(data);
    // write() returns -1 on an error and less than the size on a partial write; both end the
    // download.
    if (m_tempFile.write(data) != data.size()) {
        failSaving(m_tempFile.errorString());
        return false;
    }
    return true;
}

void ComponentDownloader::onDataReceived()
{
    // Ignores a readyRead that does not come from the current reply.
    if (m_reply && sender() == m_reply)
        takeReceivedData();
}

// Often runs inside a slot called by the reply itself, so the object is left to deleteLater()
// rather than deleted under its own signal. Disconnecting keeps its later signals, such as the
// finished that follows an error, away from this object. A null reply is accepted.
void ComponentDownloader::releaseReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
}

void ComponentDownloader::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // Without a length from the server nothing is reported, also not the total that the
    // network layer makes up from the received bytes when the transfer ends.
    if (bytesTotal <= 0 || !m_reply || !m_reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return;
    if (bytesTotal > downloadLimit()) {
        // An archive announced larger than any real one is not fetched at all.
        m_reply->disconnect(this);
        m_reply->abort();
        failCurrentSource(QStringLiteral("TooLarge"), tr("下载的文件超过 %1 MB，已停止下载").arg(downloadLimit() >> 20));
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The final report, where received equals total, skips the interval, so listeners still get
    // 100 %.
    if (now - g_lastProgressReport.load() < kProgressIntervalMs && bytesReceived < bytesTotal)
        return;
    g_lastProgressReport.store(now);
    // Multiplied in 64 bits before dividing, and rounded down: 199 of 200 bytes gives 99, so 100
    // appears only when all bytes are in.
    const int percentage = int(qint64(bytesReceived) * 100 / qint64(bytesTotal));
    emit downloadProgress(bytesReceived, bytesTotal, percentage);
    emit statusMessage(QStringLiteral("正在下载: %1 MB / %2 MB (%3%)")
                           .arg(megabytes(bytesReceived), megabytes(bytesTotal))
                           .arg(percentage));
}

// errorOccurred comes before finished. The mirror is given up here and the reply released, so
// onDownloadFinished() is not called for it.
void ComponentDownloader::onDownloadError(QNetworkReply::NetworkError error)
{
    if (!m_reply)
        return;
    failCurrentSource(QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)),
                      m_reply->errorString());
}

void ComponentDownloader::failCurrentSource(const QString &errorName, const QString &errorText)
{
    const QString source = sourceName(m_downloadUrls.value(m_currentSourceIndex, QStringLiteral("unknown")));
    qWarning() << "[ComponentDownloader] Download error from" << source << "(source" << m_currentSourceIndex + 1
               << "of" << m_downloadUrls.size() << "):" << errorName << errorText;
    // The file is closed and removed before the index moves on, since tryNextSource() opens
    // m_tempFile afresh.
    releaseReply();
    cleanupTempFile();
    ++m_currentSourceIndex;

    // With two mirrors the first failure makes the index 1 and schedules the second; the next
    // failure makes it 2 and falls through to the final message.
    if (m_currentSourceIndex < m_downloadUrls.size()) {
        const QString next = sourceName(m_downloadUrls.at(m_currentSourceIndex));
        qDebug() << "[ComponentDownloader]" << source << "failed, switching to" << next;
        emit statusMessage(QStringLiteral("%1 下载失败，正在切换到 %2...").arg(source, next));
        // With this object as context the timer call is dropped if the downloader is destroyed
        // during the pause.
        QTimer::singleShot(kNextSourceDelayMs, this, &ComponentDownloader::tryNextSource);
        return;
    }
    qCritical() << "[ComponentDownloader] All" << m_downloadUrls.size() << "sources failed";
    emit downloadFailed(m_type, tr("所有下载源均失败 (%1/%2)：\n\n最后错误：%3\n\n请检查：\n1. 网络连接是否正常\n2. "
                                   "防火墙设置\n3. 稍后重试")
                                    .arg(m_downloadUrls.size())
                                    .arg(m_downloadUrls.size())
                                    .arg(errorText));
}

void ComponentDownloader::onDownloadFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        qWarning() << "[ComponentDownloader] Download finished with error";
        releaseReply();
        return;
    }
    // Picks up bytes that arrived after the last readyRead, without which file and hash could lack
    // the tail.
    if (!takeReceivedData())
        return;
    // Closing flushes QFile's buffer, so the unpacker, which opens the archive by path, finds it
    // complete.
    m_tempFile.close();
    releaseReply();

    // A mirror that serves anything but the pinned archive is treated like a failed mirror.
    const QByteArray pinned = pinnedChecksum(m_type);
    // Only a loopback mirror can get here without a pinned checksum, as acceptedUrls() refuses
    // other sources then.
    if (!pinned.isEmpty()) {
        const QByteArray actual = m_hash.result().toHex();
        if (actual != pinned) {
            qWarning() << "[ComponentDownloader] SHA-256 mismatch: expected" << pinned << "got" << actual;
            // The reply is already released, which releaseReply() tolerates; the next mirror is
            // tried after the usual pause.
            failCurrentSource(QStringLiteral("ChecksumMismatch"), QStringLiteral("文件校验失败 (SHA-256 不一致)"));
            return;
        }
    }

    emit statusMessage(QStringLiteral("下载完成，正在解压..."));
    startInstall();
}
