#pragma once

#include <QString>

class QPixmap;

// Keeps a captured image in the history: a PNG file in the history image folder, a row in
// the history database and, unless skipped or switched off, a job for the OCR text index.
class CaptureHistory
{
public:
    // "settings/historyFolderPath" when set and existing, else the default history folder + "/images".
    static QString historyImageFolder();

    // prefix + separator + time stamp + separator + milliseconds + ".png", from the "image" settings.
    static QString historyFileName();

    // Stores the pixmap unchanged; returns the stored file's path, or an empty string when
    // nothing was stored ("history/retentionDays" 0, or a failure, which is logged).
    static QString saveToHistoryAndGetPath(const QPixmap &pixmap, bool skipOcrIndex);

    // Like the above, but the PNG is written on the global thread pool; the row and the index
    // job are added on the GUI thread once the file is in place. Reports nothing to the caller.
    static void saveToHistoryAsync(const QPixmap &pixmap);
};
