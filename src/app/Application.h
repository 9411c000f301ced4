#pragma once

// The whole life of the process: start-up in tray or image-viewer mode, the event loop and
// the ordered shutdown. Returns the exit code.
int skarboMain(int argc, char *argv[]);
