#pragma once

class QLockFile;

// The whole life of the process: start-up in tray or image-viewer mode, the event loop and
// the ordered shutdown. Returns the exit code.
int skarboMain(int argc, char *argv[]);

// What the two modes share in their start-up and shutdown.
namespace AppLife {

// The window icon of every window.
void setWindowIcon();
// When the process ends through exit() without returning from the event loop (Qt's X11 layer
// does so when the display connection breaks, at logout or when the X server dies), the
// configuration is still saved (tray program), the log gets its trailer and `lock` (if any)
// is released.
void registerExitShutdown(bool trayMode, QLockFile *lock);
// Main's own shutdown has begun: the exit routine then has nothing to do.
void beginShutdown();

} // namespace AppLife
