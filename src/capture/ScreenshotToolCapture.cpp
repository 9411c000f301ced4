/*
 * Hands screen grabs, image writing and history saving on to ScreenCapture, ImageWriter and
 * CaptureHistory, adding one choice of its own: which picture a region is cut from.
 */
#include "capture/ScreenshotTool.h"

#include "capture/CaptureHistory.h"
#include "capture/ImageWriter.h"
#include "capture/RegionSelector.h"
#include "capture/ScreenCapture.h"

QPixmap ScreenshotTool::captureFullScreen()
{
    return ScreenCapture::captureFullScreen(m_hdrCapturer);
}

QPixmap ScreenshotTool::captureRegion(const QRect &globalLogicalRect)
{
    // While a selector exists the region comes from its frozen picture, not the desktop as it is
    // now; a null cut falls back to a live grab.
    if (m_regionSelector) {
        const QPixmap frozen = m_regionSelector->extractCrossScreen(globalLogicalRect);
        if (!frozen.isNull())
            return frozen;
    }
    return captureRegionLive(globalLogicalRect);
}

QPixmap ScreenshotTool::captureRegionLive(const QRect &globalLogicalRect)
{
    return ScreenCapture::captureRegionLive(globalLogicalRect, m_hdrCapturer);
}

bool ScreenshotTool::saveImageToFile(const QPixmap &pixmap, const QString &filePath)
{
    return ImageWriter::saveImageToFile(pixmap, filePath);
}

QString ScreenshotTool::saveToHistoryAndGetPath(const QPixmap &pixmap, bool skipOcrIndex)
{
    return CaptureHistory::saveToHistoryAndGetPath(pixmap, skipOcrIndex);
}

void ScreenshotTool::saveToHistoryAsync(const QPixmap &pixmap)
{
    CaptureHistory::saveToHistoryAsync(pixmap);
}
