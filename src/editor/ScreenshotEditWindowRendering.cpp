// The image that leaves the editor: the working image with the annotations and the watermark.
#include "editor/ScreenshotEditWindow.h"

#include "annotation/WatermarkManager.h"

#include <QPainter>

QPixmap ScreenshotEditWindow::renderFinalImage() const
{
    if (m_screenshot.isNull())
        return m_screenshot;
    // Every output paints into its own copy: the working image keeps no annotation or watermark,
    // so a copy followed by a save carries each exactly once.
    QPixmap out = m_screenshot.copy();
    out.setDevicePixelRatio(m_screenshot.devicePixelRatio());
    if (!m_drawItems.isEmpty()) {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        for (const DrawItem &item : m_drawItems)
            drawItem(&p, item, false);
        p.end();
    }
    const WatermarkConfig wm = WatermarkManager::instance()->config();
    if (wm.enabled && !wm.text.isEmpty())
        out = WatermarkManager::instance()->applyWatermark(out);
    return out;
}
