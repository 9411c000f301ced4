#include "detection/WindowDetector.h"

void WindowDetector::cleanupExpiredWPFCache()
{
    // No element-tree cache exists yet: nothing to drop.
}
