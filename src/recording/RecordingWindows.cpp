#include "recording/RecordingWindows.h"

#include "platform/DesktopState.h"

#include <QWidget>

void maskUnlessComposited(QWidget *window, const QRegion &visible)
{
    if (DesktopState::hasCompositingManager())
        window->clearMask();
    else
        window->setMask(visible);
}

bool staysOutOfRecordings(const QRegion &visibleGlobal, const QList<QRect> &recordedAreas)
{
    for (const QRect &area : recordedAreas) {
        if (visibleGlobal.intersects(area))
            return false;
    }
    return true;
}
