#pragma once

#include <functional>

// The OCR model download as the recognition actions offer it. The download itself belongs
// to the main window's component downloader, which installs the two hooks at start.
class OcrModelDownload
{
public:
    static void setHooks(std::function<bool()> isDownloading, std::function<void()> startInBackground);

    // Whether a download of the models is running anywhere in the process.
    static bool isDownloading();
    // Opens the background download dialog; when it completes the engine looks for the
    // models again. False when no downloader is installed.
    static bool startInBackground();
};
