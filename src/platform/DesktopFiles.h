#pragma once

#include <QString>

#include <functional>

// Handing files to the desktop: the file manager and the default applications.
namespace DesktopFiles {

// Opens the folder of `filePath` in the file manager with the file selected
// (org.freedesktop.FileManager1.ShowItems over D-Bus), or, when no file manager answers,
// opens the folder itself with the default application.
void showInFolder(const QString &filePath);

// Opens the file with its default application.
void openFile(const QString &filePath);

// Tests replace what the two calls do: `action` receives "show" or "open" and the path.
// A null function restores the desktop.
void setHandlerForTesting(std::function<void(const QString &action, const QString &path)> handler);

} // namespace DesktopFiles
