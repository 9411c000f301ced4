#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

// Small questions about the running desktop session, answered on the platform layer's own
// display connection (thread-safe).
namespace DesktopState {

// Whether the primary (left) mouse button is physically held down now. False without a display.
bool leftButtonDown();

// Where the pointer is now on the root window, in device pixels. False without a display.
bool pointerPosition(QPoint *root);

// Whether a compositing manager runs, so that translucent top-level windows blend with what
// lies below them. False without a display.
bool hasCompositingManager();

// Where the monitor output of that name (a QScreen's name under X11) sits on the root window,
// in native pixels, from RandR. False when there is no such active output or no display.
bool outputGeometry(const QString &outputName, QRect *geometry);

// The executable of a process ("/proc/PID/exe"), empty when it cannot be read.
QString processExecutable(qint64 pid);

// Restacks `windows`, top-level windows of ours that no window manager handles (override-
// redirect), just below the top-level window that holds `above` (its frame under a window
// manager), keeping their order among themselves, so that `above` shows over them. All are
// native window ids. False without a display or when the server refuses one of them.
bool stackBelow(const QList<quint64> &windows, quint64 above);

// Whether the native window `window`, or the top-level window that holds it (its frame under a
// window manager), is still mapped on the screen. A window manager takes a frame down a moment
// after its client went; until then the frame covers that part of the screen. False without a
// display or for an unknown window.
bool isOnScreen(quint64 window);

} // namespace DesktopState
