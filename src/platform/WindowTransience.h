#pragma once

#include <QtGlobal>

class QWindow;

// A window manager keeps a window above the window it is a transient of, in that window's layer
// at least. The toolkit tells it when it shows a window; this tells it at once, for a window
// already on the screen. GUI thread only.
namespace WindowTransience {

// Makes our top-level `window` a transient of `parent` (a native window id, ours or another
// program's); with 0 it stands as the toolkit showed it again. The window is shown, or has its
// native window and is shown next. Nothing without X.
void setTransientFor(QWindow *window, quint64 parent);

} // namespace WindowTransience
