#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// How a result window writes its image to the file the user chose: the format follows the
// file's suffix (JPEG and WebP with the configured quality, BMP and the rest with the
// writer's default), and the file is written beside its target and renamed into place, so
// that a failed save leaves no partial file. False when nothing was written.
struct ResultImageFormat
{
    QByteArray writer;
    int quality = -1;
};
ResultImageFormat resultImageFormatForSuffix(const QString &suffix, int configuredQuality);
bool writeResultImage(const QPixmap &image, const QString &path, int configuredQuality);
