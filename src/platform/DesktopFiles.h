#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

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

// Opens an address (a web page, or a local folder or file as a file: address) with the
// desktop's default application. When no application can be started for it (no opener is
// installed, or the desktop's opener ends with an error because it found none), `failed` runs
// later on the GUI thread, unless `context` is gone by then.
void openAddress(const QUrl &address, QObject *context, std::function<void()> failed);

// Tests decide what becomes of an address: the function answers whether an application took
// it. A null function restores the desktop.
void setAddressHandlerForTesting(std::function<bool(const QUrl &address)> handler);

} // namespace DesktopFiles
