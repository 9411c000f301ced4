#pragma once

#include "capture/ScreenshotTool.h"

#include <QPixmap>
#include <QRect>

// Reaches the controller's private dispatch, as the selector's signals and the toolbar's
// direct actions do.
class ScreenshotToolTestAccess
{
public:
    static void regionSelected(ScreenshotTool &tool, const QRect &rect, int toolIndex)
    {
        tool.onRegionSelected(rect, toolIndex);
    }
    static void direct(ScreenshotTool &tool, int code, const QPixmap &image, const QRect &rect)
    {
        tool.performDirectAction(code, image, rect);
    }
};
