#pragma once

class QWindow;

// Lets a top-level window be mapped and painted while nothing of it reaches the screen and the
// mouse passes through it, so that the memory of its frames (its image shared with the display
// server and the server's side of it) is touched before the window is first needed. Under X11:
// manual redirection of the Composite extension and an empty input shape, sent on the toolkit's
// own connection so that they take effect before the toolkit maps the window. GUI thread only.
namespace OffscreenWindow {

// Keeps `window` (created, not yet shown) off the screen from now on. False, with nothing
// changed, where that cannot be done: no X11 display, no Composite extension, or a compositing
// manager that already redirects the top-level windows.
bool takeOffScreen(QWindow *window);

// Undoes takeOffScreen: the window shows normally again and takes the mouse.
void returnToScreen(QWindow *window);

} // namespace OffscreenWindow
