#pragma once

#include <QPixmap>
#include <QRect>

#include <functional>

// A developer switch for trying local recognition before the editor's OCR action exists:
// with SKARBO_DEBUG_OCR set to "x,y,width,height" (global logical coordinates), that area
// of the screen is captured SKARBO_DEBUG_OCR_DELAY milliseconds after start-up (default
// 1000) and recognised by the local engine, with the progress overlay over the area and
// the result window beside it. Does nothing when the variable is unset or malformed.
void scheduleDebugOcrFromEnvironment();

// Shared by the developer switches: the area "x,y,width,height" named by the environment
// variable or text (invalid when unset or malformed), and a grab of that screen area.
QRect debugAreaFromEnvironment(const char *variable);
QRect debugAreaFromText(const QString &text);
QPixmap grabDebugArea(const QRect &area);
// Runs `action` on the area of `variable`, `variable`_DELAY milliseconds after start-up
// (default 1000); nothing when the area is invalid.
void scheduleDebugAreaAction(const char *variable, std::function<void(const QRect &)> action);
