/*
 * Widens the frame by the decorations first, then takes the toolkit's margin off both rectangles,
 * or off neither when it is implausible.
 */
#include "platform/WindowExtents.h"

#include <limits>

WindowRects visibleWindowRects(const QRect &geometry, const quint32 *frameExtents, const quint32 *shadowExtents)
{
    WindowRects rects{geometry, geometry};
    if (frameExtents) {
        rects.frame = geometry.adjusted(-int(frameExtents[0]), -int(frameExtents[2]), int(frameExtents[1]),
                                        int(frameExtents[3]));
    }
    if (!shadowExtents)
        return rects;
    const quint32 limit = quint32(std::numeric_limits<qint32>::max());
    for (int i = 0; i < 4; ++i) {
        if (shadowExtents[i] > limit)
            return rects;
    }
    const qint64 left = shadowExtents[0], right = shadowExtents[1], top = shadowExtents[2], bottom = shadowExtents[3];
    // Summed in 64 bits, as two large values would overflow an int. A window 100 wide with margins
    // 50 and 50 keeps its geometry.
    if (left + right >= geometry.width() || top + bottom >= geometry.height())
        return rects;
    const int l = int(left), r = int(right), t = int(top), b = int(bottom);
    rects.client = geometry.adjusted(l, t, -r, -b);
    rects.frame = rects.frame.adjusted(l, t, -r, -b);
    return rects;
}
