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
    return {lower.toUpper().toLatin1(), -1};
}

bool writeResultImage(const QPixmap &image, const QString &path, int configuredQuality)
{
    const ResultImageFormat format = resultImageFormatForSuffix(QFileInfo(path).suffix(), configuredQuality);
    return !image.isNull() && AtomicFile::writeImage(path, image.toImage(), format.writer, format.quality).ok();
}
