#pragma once

class QWindow;

// What compositing managers are asked about windows of ours. GUI thread only; the window is
// the native window of a top-level widget, made by the call when it does not exist yet.
namespace CompositorHints {

// Asks compositing managers to draw no shadow for `window`, in whatever frame a window manager
// puts it. A shadow falls on what lies around the window and, under a window cut to a shape, on
// everything inside its rectangle. The request holds for the life of the native window; a window
// made anew needs it again.
void suppressShadow(QWindow *window);

} // namespace CompositorHints
