#pragma once

// A developer switch for trying local recognition before the editor's OCR action exists:
// with SKARBO_DEBUG_OCR set to "x,y,width,height" (global logical coordinates), that area
// of the screen is captured SKARBO_DEBUG_OCR_DELAY milliseconds after start-up (default
// 1000) and recognised by the local engine, with the progress overlay over the area and
// the result window beside it. Does nothing when the variable is unset or malformed.
void scheduleDebugOcrFromEnvironment();
