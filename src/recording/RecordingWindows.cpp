/*
 * Sets up the windows that stand on the screen while it is recorded, and tests whether what they
 * show touches a recorded area.
 */
#include "recording/RecordingWindows.h"

#include "platform/DesktopState.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QWidget>

void standOverRecording(QWidget *window, Qt::WindowFlags extra)
{
    // Replaces whatever flags the window had, so further ones have to come through `extra`.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::BypassWindowManagerHint | extra);
    SeeThroughWindow::keepShadowless(window);
}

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
