#include "capture/ScreenshotTool.h"

ScreenshotTool::ScreenshotTool(QObject *parent)
    : QObject(parent)
{
}
