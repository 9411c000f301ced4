#pragma once

// A developer switch for trying table extraction before the editor's table action exists:
// with SKARBO_DEBUG_TABLE set to "x,y,width,height" (global logical coordinates), that area
// of the screen is captured SKARBO_DEBUG_TABLE_DELAY milliseconds after start-up (default
// 1000) and sent to Baidu's table service when the user's services and Baidu tables are
// chosen, else to the maker's service; the table window shows the answer beside the area.
// Does nothing when the variable is unset or malformed.
void scheduleDebugTableFromEnvironment();
