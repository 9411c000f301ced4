#include "capture/ImageWriter.h"

#include "config/JsonConfigManager.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

bool writePdf(const QPixmap &pixmap, QSaveFile &file)
{
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Skarbo Screenshot Tool"));
        writer.setTitle(QStringLiteral("Screenshot"));
        // One pixel is 1/96 inch.
        const QSizeF pageMm(pixmap.width() * 25.4 / 96.0, pixmap.height() * 25.4 / 96.0);
        writer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        painter.drawPixmap(QRect(0, 0, writer.width(), writer.height()), pixmap);
        painter.end();
    }
    return true;
}

} // namespace

bool ImageWriter::saveImageToFile(const QPixmap &pixmap, const QString &filePath)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    const int quality = JsonConfigManager::instance()->value(QStringLiteral("image/defaultQuality"), 90).toInt();

    QByteArray format;
    int formatQuality = -1;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        format = "JPEG";
        formatQuality = quality;
    } else if (suffix == QLatin1String("webp")) {
        format = "WEBP";
        formatQuality = quality;
    } else if (suffix == QLatin1String("bmp")) {
        format = "BMP";
    } else if (suffix != QLatin1String("pdf")) {
        // Any other suffix names the format itself; one Qt cannot write fails.
        format = suffix.toLatin1();
        if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
            return false;
    }
    if (pixmap.isNull())
        return false;

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = format.isEmpty() ? writePdf(pixmap, file) : pixmap.save(&file, format.constData(), formatQuality);
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ImageWriter::writeNewPng(const QImage &image, const QString &preferredPath)
{
    if (image.isNull())
        return QString();
    const QFileInfo target(preferredPath);
    const QString folder = target.absolutePath();

    QTemporaryFile temp(folder + QStringLiteral("/.skarbo-XXXXXX.part"));
    if (!temp.open())
        return QString();
    QImageWriter writer(&temp, "PNG");
    if (!writer.write(image) || !temp.flush() || ::fsync(temp.handle()) != 0)
        return QString();

    const QString base = target.completeBaseName();
    const QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    for (int n = 0; n < 10000; ++n) {
        const QString candidate =
            n == 0 ? target.absoluteFilePath() : folder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) + suffix;
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink())
            continue;
        // The move never replaces a file: when another save took the name meanwhile it fails
        // and the next name is tried.
        if (temp.rename(candidate)) {
            temp.setAutoRemove(false);
            return candidate;
        }
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return QString();
    }
    return QString();
}
