#pragma once

#include <QString>

// Where the program's own files are, found from the folder of the running executable so that
// the build tree, an installed tree and a package unpacked anywhere all work without a fixed path.
// In the build tree everything sits beside the executable. Installed, the executable is in bin/,
// its libraries, ONNX Runtime, the OCR models and downloaded tools in a private folder under
// lib/ (lib/skarbo), and the translations and the user guide under share/ (share/skarbo).
namespace ProgramFolders {

// The private folder of the libraries, ONNX Runtime, "models" and downloaded tools.
QString runtimeFolder(const QString &executableFolder);
QString runtimeFolder();
// The folder that holds "translations" and "docs".
QString dataFolder(const QString &executableFolder);
QString dataFolder();

} // namespace ProgramFolders
