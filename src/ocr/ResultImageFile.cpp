/*
 * Maps a file suffix to an image writer, converts the pixmap to a QImage and hands both to
 * AtomicFile, directly or through a closure that a save dialog can call later.
 */
#include "ocr/ResultImageFile.h"

#include "platform/AtomicFile.h"

#include <QFileInfo>

ResultImageFormat resultImageFormatForSuffix(const QString &suffix, int configuredQuality)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return {QByteArrayLiteral("JPEG"), configuredQuality};
    if (lower == QLatin1String("webp"))
        return {QByteArrayLiteral("WEBP"), configuredQuality};
    if (lower == QLatin1String("bmp"))
        return {QByteArrayLiteral("BMP"), -1};
    // Other suffixes serve as the writer's name themselves: "png" gives "PNG", and a path without
    // a suffix gives an empty name.
    return {lower.toUpper().toLatin1(), -1};
}

AtomicFile::Result writeResultImage(const QPixmap &image, const QString &path, int configuredQuality,
                                   AtomicFile::Existing existing)
{
    const ResultImageFormat format = resultImageFormatForSuffix(QFileInfo(path).suffix(), configuredQuality);
    return AtomicFile::writeImage(path, image.toImage(), format.writer, format.quality, {}, existing);
}

SaveTarget::Write resultImageWrite(std::function<QPixmap()> image, int configuredQuality)
{
    // The closure owns the image source and calls it at each write, so whatever `image` refers to
    // must still exist then.
    return [image = std::move(image), configuredQuality](const QString &path, bool replace) {
        return SaveTarget::written(writeResultImage(image(), path, configuredQuality,
                                                    replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep));
    };
}
