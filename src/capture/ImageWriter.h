#pragma once

#include "platform/AtomicFile.h"
#include "ui/saving/SaveTarget.h"

#include <QString>

#include <functional>

class QImage;
class QPixmap;

// Writes captured images to disk. Every file appears complete or not at all: it is written
// to a temporary file in the target folder and then moved into place.
class ImageWriter
{
public:
    // Writes the pixmap in the format its suffix names (png, jpg/jpeg, webp, bmp, pdf, or any
    // other format Qt can write). JPEG and WEBP use "image/defaultQuality". A PDF is one page
    // of the image's size at 96 dpi without margins. An existing file is replaced.
    static bool saveImageToFile(const QPixmap &pixmap, const QString &filePath);

    // The same, saying why it failed; with AtomicFile::Existing::Keep a file at `filePath` is
    // never replaced (the result is Taken).
    static AtomicFile::Result writeImageFile(const QPixmap &pixmap, const QString &filePath,
                                             AtomicFile::Existing existing);

    // What a save dialog's road writes with: writeImageFile() of the image `image` gives then.
    // `outcome`, when given, gets the result of each write (why the last one failed).
    static SaveTarget::Write saveTargetWrite(std::function<QPixmap()> image, AtomicFile::Result *outcome = nullptr);

    // Writes a new PNG file at `preferredPath`, never replacing an existing file: when the name
    // is taken, "_1", "_2", ... is added before the suffix. Returns the path written, or an
    // empty string on failure.
    static QString writeNewPng(const QImage &image, const QString &preferredPath);

    // Removes the hidden temporary files that writeNewPng leaves in `folder` when the process
    // ends while writing, once they are older than `minAgeSeconds`. Returns how many went.
    static int removeStaleTemporaryFiles(const QString &folder, qint64 minAgeSeconds = 60);
};
