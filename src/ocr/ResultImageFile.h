#pragma once

#include "platform/AtomicFile.h"
#include "ui/saving/SaveTarget.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <functional>

// How a result window writes its image to the file the user chose: the format follows the
// file's suffix (JPEG and WebP with the configured quality, BMP and the rest with the
// writer's default), and the file is written beside its target and renamed into place, so
// that a failed save leaves no partial file. With AtomicFile::Existing::Keep a file at the
// path is never replaced.
struct ResultImageFormat
{
    QByteArray writer;
    int quality = -1;
};
ResultImageFormat resultImageFormatForSuffix(const QString &suffix, int configuredQuality);
AtomicFile::Result writeResultImage(const QPixmap &image, const QString &path, int configuredQuality,
                                   AtomicFile::Existing existing);

// What a result window's save dialog writes with: writeResultImage() of the image `image`
// gives once a name is chosen.
SaveTarget::Write resultImageWrite(std::function<QPixmap()> image, int configuredQuality);
