#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QString>

// What one thumbnail task delivers: the cached thumbnail (null when the image cannot be read)
// and the full image's size as its reader reports it. The thumbnail stays a QImage until it
// reaches the GUI thread.
struct ThumbnailData
{
    QImage thumbnail;
    int imageWidth = 0;
    int imageHeight = 0;
};

// The disk cache of history thumbnails: 600-pixel JPEG files in the per-user cache folder,
// named by a hash of the image's path, modification time and size, so that a changed image
// gets a new file and old ones are left to the 30-day clean-up.
class ThumbnailCache
{
public:
    static constexpr int kThumbnailSize = 600;

    // Created on first use from any thread; the first use also schedules the clean-up of
    // thumbnails older than 30 days on the GUI thread, once per process.
    static ThumbnailCache *instance();

    // The cache folder, created when missing.
    QString cacheDir() const;
    QString thumbnailPath(const QString &filePath, const QDateTime &modified, int size) const;
    // Deletes the cache's "*.jpg" files last written more than `days` days ago.
    void cleanOldCache(int days) const;

    // The thumbnail of one image: from the cache when there, else made and written to it.
    // Runs on any thread.
    static ThumbnailData load(const QFileInfo &file);

private:
    ThumbnailCache() = default;
};
