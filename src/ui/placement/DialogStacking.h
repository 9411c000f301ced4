#pragma once

// Dialogs and message boxes that open while windows of ours stand above the others where the
// dialog appears (the frozen screen selector and its editor, a full-screen editor, pinned
// images, result windows): such a dialog is kept above them and takes the keyboard, so the
// user sees what the keys answer and never answers a box hidden behind them.
//
// A window the window manager handles is outranked by the dialog staying on top itself, as
// a transient of it; a window outside the window manager's control (override-redirect) is
// put just below the dialog once the dialog is on the screen. A keyboard or mouse grab of
// another window is released while the dialog shows and taken again when it closes. A dialog
// that shows without activating (Qt::WA_ShowWithoutActivating) is kept above the windows that
// stay on top the same way, but leaves the keyboard, the grabs and the windows outside the
// window manager's control where they are: it comes into view when they close.
namespace DialogStacking {

// Installs the rule on the application; later calls do nothing.
void install();

} // namespace DialogStacking
