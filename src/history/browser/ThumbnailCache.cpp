/*
 * Keeps scaled-down copies of images on disk and delivers them together with the original's
 * dimensions. load derives a file name from the image's path, time and the thumbnail size, tries
 * that file, and falls back to decoding the original and writing the copy. The shared instance is
 * built on first use, which also queues one delayed removal of old copies.
 */
#include "history/browser/ThumbnailCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int kCacheDays = 30;
constexpr int kCleanupDelayMs = 1000;
constexpr int kJpegQuality = 85;

} // namespace

ThumbnailCache *ThumbnailCache::instance()
{
    // A static local is initialised once even when several threads arrive together, so only one
    // clean-up is scheduled.
    static ThumbnailCache *cache = [] {
        auto *created = new ThumbnailCache;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // The first use is usually a pool thread: the timer belongs to the GUI thread.
            QMetaObject::invokeMethod(
                app,
                [created] {
                    QTimer::singleShot(kCleanupDelayMs, QCoreApplication::instance(),
                                       [created] { created->cleanOldCache(kCacheDays); });
                },
                Qt::QueuedConnection);
        }
        return created;
    }();
    return cache;
}

QString ThumbnailCache::cacheDir() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails");
    QDir().mkpath(folder);
    return folder;
}

QString ThumbnailCache::thumbnailPath(const QString &filePath, const QDateTime &modified, int size) const
{
    // Any change in the three parts gives another name; the text hashed looks like
    // "/a/b.png_2026-01-02T03:04:05_600".
    const QString key = filePath + QLatin1Char('_') + modified.toString(Qt::ISODate) + QLatin1Char('_')
                        + QString::number(size);
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
    return cacheDir() + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".jpg");
}

void ThumbnailCache::cleanOldCache(int days) const
{
    // Reading a thumbnail does not renew its date, so one still in use is also removed after the
    // limit and remade by the next load.
    const QDateTime limit = QDateTime::currentDateTime().addDays(-days);
    QDir dir(cacheDir());
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QFileInfo &file : files) {
        if (file.lastModified() < limit)
            QFile::remove(file.absoluteFilePath());
    }
}

ThumbnailData ThumbnailCache::load(const QFileInfo &file)
{
    ThumbnailData data;
    const QString cachePath =
        instance()->thumbnailPath(file.absoluteFilePath(), file.lastModified(), kThumbnailSize);
    if (QFileInfo::exists(cachePath))
        data.thumbnail.load(cachePath);
    // Null covers both a missing and an unreadable cache file; either way the thumbnail is made
    // again.
    if (data.thumbnail.isNull()) {
        const QImage image(file.absoluteFilePath());
        if (!image.isNull()) {
            data.thumbnail = image.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            data.thumbnail.save(cachePath, "JPEG", kJpegQuality); // a failed write only costs a remake
        }
    }
    // Asked of the original, as the thumbnail no longer knows it. An unreadable image gives an
    // invalid size, so both values become -1.
    const QSize size = QImageReader(file.absoluteFilePath()).size();
    data.imageWidth = size.width();
    data.imageHeight = size.height();
    return data;
}
