#pragma once

#include <QList>
#include <QRect>
#include <QRegion>
#include <Qt>

class QWidget;

// Helpers for the windows that stand on the screen during a recording.

// Sets up a window that marks or covers a recorded area (corner markers, screen frame, live
// annotations, key hint, countdown): a frameless tool window that stays on top, with `extra`
// flags, outside every window manager's control, so that none frames, moves or resizes it, and
// without a compositor's shadow, which would fall on the area.
void standOverRecording(QWidget *window, Qt::WindowFlags extra = {});

// Translucent windows show black where they are transparent when no compositing manager
// runs: the window is then cut to the region it really paints.
void maskUnlessComposited(QWidget *window, const QRegion &visible);

// X11 cannot leave a window out of a screen grab. A window stays out of a recording only
// when none of its visible pixels (`visibleGlobal`, global coordinates) lie in a recorded
// area; this tells whether that holds for all of `recordedAreas`.
bool staysOutOfRecordings(const QRegion &visibleGlobal, const QList<QRect> &recordedAreas);
