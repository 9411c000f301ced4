#pragma once

// Verbose capture diagnostics: "SKARBO_SCREENSHOT_TRACE" ("1", "true", "yes", "on", trimmed, any
// case, switch them on; any other non-empty value off), read once; when the variable is unset
// or empty, "debug/screenshotTrace" (default off) decides.
bool isScreenshotTraceEnabled();
