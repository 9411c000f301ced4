#pragma once

// Windows and UI elements under a point.
class WindowDetector
{
public:
    // Drops stale entries of the element-tree cache. Safe at any time on the GUI thread.
    static void cleanupExpiredWPFCache();
};
