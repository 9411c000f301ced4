#pragma once

#include <QString>
#include <QStringList>

// The run-time libraries the program loads through the system's library search and cannot
// do without, probed right after the application object exists.
QStringList requiredRuntimeLibraries();

// Loads each name in order and releases it at once; the names that do not load are put in
// `missing`, in probe order. True when nothing is missing.
bool checkRuntimeDependencies(const QStringList &names, QStringList &missing);

// Warns about the missing libraries and offers the download page. True when the user chose
// the download (the page was handed to the desktop); false for any other way of closing.
bool showRuntimeMissingDialog(const QStringList &missing);

QString runtimeDownloadAddress();
