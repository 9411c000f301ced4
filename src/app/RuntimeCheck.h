#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A shared library the program loads by itself while it runs, under the name the warning
// shows, and the places it is loaded from, tried in turn (a path, or a bare name for the
// system's library search).
struct RuntimeLibrary
{
    QString name;
    QStringList candidates;
};

// The libraries this build loads at run time and cannot offer its features without: ONNX
// Runtime beside the program (local text recognition) and ZBar (QR and bar codes), each from
// the places its loader tries. Probed right after the application object exists, so that a
// missing one is reported at the start instead of failing silently later.
QList<RuntimeLibrary> requiredRuntimeLibraries();

// Loads each library from its first candidate that loads and releases it at once; the names
// of those that load from none are put in `missing`, in probe order. True when nothing is
// missing.
bool checkRuntimeDependencies(const QList<RuntimeLibrary> &libraries, QStringList &missing);

// Warns about the missing libraries and offers the download page. True when the user chose
// the download (the page was handed to the desktop); false for any other way of closing.
bool showRuntimeMissingDialog(const QStringList &missing);

QString runtimeDownloadAddress();
