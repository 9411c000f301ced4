#pragma once

#include <QtGlobal>

// Whether a window of ours stands on the screen as a top-level window, or inside a window of
// another program: a tray icon docked into the tray's socket (XEmbed), or anything else another
// client took into one of its windows. Such a window is placed by its host; moving it moves it
// inside the host. GUI thread only.
namespace WindowEmbedding {

// True when our native window `window` has been taken into a window of another client: its
// parent is neither the root window nor a window manager's frame around it. False for a
// top-level window, a window that is gone, and without X.
bool isEmbeddedByAnotherClient(quint64 window);

} // namespace WindowEmbedding
