#pragma once

// The part of the program beyond the image viewer, in libskarbo_program.so in the program's
// runtime folder (ProgramFolders): the tray program with its main window, capture, editor,
// recorder and the services behind them. `skarbo IMAGE` starts without it and loads it only
// for a feature that needs it (text recognition).
namespace ProgramModule {

// Loads it once; false (with a log line) when it cannot be loaded.
bool load();
// Runs the tray program in it (after load()); returns its exit code.
int runTray(bool autostart);
// True while work of the module that cannot be stopped (a model load) still runs.
bool loadStillRunning();

} // namespace ProgramModule
