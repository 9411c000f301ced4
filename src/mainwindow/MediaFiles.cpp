/*
 * Sorts paths into image, video, audio or unsupported by suffix alone, without looking at the
 * file's content or whether it exists, and picks the first usable one from a list of URLs.
 */
#include "mainwindow/MediaFiles.h"

#include <QFileInfo>
#include <QStringList>

namespace MediaFiles {

Kind kindOf(const QString &path)
{
    static const QStringList images = {"png", "jpg", "jpeg", "bmp", "webp", "svg", "ico", "gif", "apng"};
    static const QStringList videos = {"mp4", "avi", "mov", "mkv", "flv", "wmv", "webm", "m4v"};
    static const QStringList audios = {"mp3", "wav", "flac", "aac", "ogg", "m4a", "wma"};
    // "Clip.old.MP4" gives "mp4", a video; a name without a dot gives an empty suffix, which is in
    // no list.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (images.contains(suffix))
        return Kind::Image;
    if (videos.contains(suffix))
        return Kind::Video;
    if (audios.contains(suffix))
        return Kind::Audio;
    return Kind::Unsupported;
}

QString firstSupportedFile(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (kindOf(path) != Kind::Unsupported)
            return path;
    }
    return QString();
}

} // namespace MediaFiles
