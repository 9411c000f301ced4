#include "ocr/ResultImageFile.h"

#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    const bool saved = !image.isNull() && !format.writer.isEmpty() && file.open(QIODevice::WriteOnly) &&
                       image.save(&file, format.writer.constData(), format.quality) && file.commit();
    if (!saved)
        file.cancelWriting();
    return saved;
}
