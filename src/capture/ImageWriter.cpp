/*
 * Saves pixmaps to a chosen path in the format its suffix names, and stores new PNG images without
 * overwriting existing files. The first route encodes through writeImageFile, which hands the
 * bytes or the image to AtomicFile along with the rule for an existing target. The second,
 * writeNewPng, fills a hidden temporary file and renames it to the first free name. Temporary
 * files left behind by an interrupted run are collected by removeStaleTemporaryFiles.
 */
#include "capture/ImageWriter.h"

#include "config/JsonConfigManager.h"
#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The slash joins the prefix to the folder; the rest must keep matching the name filter in
// removeStaleTemporaryFiles, or leftovers are no longer found.
const char *const kTempPrefix = "/.skarbo-";

// The pixmap as a one-page PDF in memory; false when the painter does not start.
bool writePdf(const QPixmap &pixmap, QByteArray &pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Skarbo Screenshot Tool"));
    writer.setTitle(QStringLiteral("Screenshot"));
    // One pixel is 1/96 inch.
    const QSizeF pageMm(pixmap.width() * 25.4 / 96.0, pixmap.height() * 25.4 / 96.0);
    // A pixmap 1920 pixels wide gives a page of 1920 * 25.4 / 96 = 508 mm. Page size and margins
    // are set before painting begins, so that they apply to the first page.
    writer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawPixmap(QRect(0, 0, writer.width(), writer.height()), pixmap);
    // The document is completed when painting ends, so the byte array must not be used before
    // this.
    return painter.end();
}

} // namespace

bool ImageWriter::saveImageToFile(const QPixmap &pixmap, const QString &filePath)
{
    return writeImageFile(pixmap, filePath, AtomicFile::Existing::Replace).ok();
}

SaveTarget::Write ImageWriter::saveTargetWrite(std::function<QPixmap()> image, AtomicFile::Result *outcome)
{
    // The image is produced when the write runs, not when the function is built. The outcome
    // pointer is captured as it is, so its target must outlive the returned function; null means
    // no report is wanted.
    return [image = std::move(image), outcome](const QString &path, bool replace) {
        const AtomicFile::Result result =
            writeImageFile(image(), path, replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep);
        if (outcome)
            *outcome = result;
        return SaveTarget::written(result);
    };
}

AtomicFile::Result ImageWriter::writeImageFile(const QPixmap &pixmap, const QString &filePath, AtomicFile::Existing existing)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    const int quality = JsonConfigManager::instance()->value(QStringLiteral("image/defaultQuality"), 90).toInt();

    QByteArray format;
    // -1 asks Qt for the format's default quality; the configured value is used for JPEG and WebP.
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
        if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix.toLatin1()))
            return {AtomicFile::Result::Encode, QStringLiteral("no writer for the suffix \"%1\"").arg(suffix)};
        format = suffix.toLatin1();
    }
    if (pixmap.isNull())
        return {AtomicFile::Result::Encode, QStringLiteral("empty image")};

    // An empty format can only mean PDF here, as every other accepted suffix has set one.
    if (format.isEmpty()) {
        QByteArray pdf;
        if (!writePdf(pixmap, pdf))
            return {AtomicFile::Result::Encode, QStringLiteral("the PDF could not be drawn")};
        return AtomicFile::write(filePath, pdf, {}, existing);
    }
    return AtomicFile::writeImage(filePath, pixmap.toImage(), format, formatQuality, {}, existing);
}

QString ImageWriter::writeNewPng(const QImage &image, const QString &preferredPath)
{
    if (image.isNull())
        return QString();
    const QFileInfo target(preferredPath);
    const QString folder = target.absolutePath();

    // A hidden temporary file beside the target, moved into place once complete.
    const QString tempPath = folder + QLatin1String(kTempPrefix)
                             + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
    {
        QFile temp(tempPath);
        // NewOnly makes the open fail if the name already exists, so no other file is ever
        // truncated.
        if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QString();
        // History images are the user's alone.
        temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QImageWriter writer(&temp, "PNG");
        // The order matters: flush hands Qt's buffer to the system, then fsync forces it to disk.
        // Renaming earlier could leave a final name with incomplete content after a crash.
        const bool written = writer.write(image) && temp.flush() && ::fsync(temp.handle()) == 0;
        temp.close();
        if (!written) {
            QFile::remove(tempPath);
            return QString();
        }
    }

    for (int n = 0; n < 10000; ++n) {
        const QString candidate = n == 0 ? target.absoluteFilePath() : SaveTarget::numberedPath(preferredPath, n);
        // exists() follows links and is false for a dangling one, so links are tested separately
        // to count the name as taken.
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink())
            continue;
        // When another save took the name meanwhile, the next name is tried.
        const int error = AtomicFile::renameWithoutReplacing(tempPath, candidate);
        if (error == 0)
            return candidate;
        // An error other than a taken name would not be cured by another number, so the loop ends
        // and the temporary file is removed.
        if (error != EEXIST)
            break;
    }
    QFile::remove(tempPath);
    return QString();
}

int ImageWriter::removeStaleTemporaryFiles(const QString &folder, qint64 minAgeSeconds)
{
    // The age limit spares temporary files that another save may still be writing.
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-minAgeSeconds);
    int removed = 0;
    // Hidden is needed because the names begin with a dot.
    const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral(".skarbo-*.part")},
                                                           QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : parts) {
        if (info.lastModified() < limit && QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    if (removed > 0)
        qInfo() << "[ImageWriter] Removed" << removed << "unfinished image file(s) in" << folder;
    return removed;
}
