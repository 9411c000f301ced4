#pragma once

#include <QList>
#include <QRect>
#include <QRegion>

class QWidget;

// Helpers for the windows that stand on the screen during a recording.

// Translucent windows show black where they are transparent when no compositing manager
// runs: the window is then cut to the region it really paints.
void maskUnlessComposited(QWidget *window, const QRegion &visible);

// X11 cannot leave a window out of a screen grab. A window stays out of a recording only
// when none of its visible pixels (`visibleGlobal`, global coordinates) lie in a recorded
// area; this tells whether that holds for all of `recordedAreas`.
bool staysOutOfRecordings(const QRegion &visibleGlobal, const QList<QRect> &recordedAreas);
