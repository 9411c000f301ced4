/*
 * Forwards the download query and start request to two process-wide callbacks, which stay empty
 * until setHooks fills them.
 */
#include "ocr/OcrModelDownload.h"

#include <QDebug>

namespace {
std::function<bool()> g_isDownloading;
std::function<void()> g_start;
} // namespace

void OcrModelDownload::setHooks(std::function<bool()> isDownloading, std::function<void()> startInBackground)
{
    g_isDownloading = std::move(isDownloading);
    g_start = std::move(startInBackground);
}

bool OcrModelDownload::isDownloading()
{
    // Calling an empty std::function would throw, so a missing hook counts as no download.
    return g_isDownloading && g_isDownloading();
}

bool OcrModelDownload::startInBackground()
{
    if (!g_start) {
        qWarning() << "[OCR] No component downloader in this process";
        return false;
    }
    g_start();
    return true;
}
