/*
 * Opens the module once with dlopen and reaches it only through C symbols looked up by name, so
 * load() has to succeed before the other two calls are of use.
 */
#include "app/ProgramModule.h"

#include "platform/ProgramFolders.h"

#include <QDebug>
#include <QFile>

#include <dlfcn.h>

namespace {

const char *const kModuleName = "/libskarbo_program.so";

// Never closed here, so the module stays mapped until the process ends.
void *g_module = nullptr;

} // namespace

namespace ProgramModule {

bool load()
{
    if (g_module)
        return true;
    const QByteArray path = QFile::encodeName(ProgramFolders::runtimeFolder()) + kModuleName;
    // Global, so that the viewer and the services loaded before share one copy of everything.
    g_module = ::dlopen(path.constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!g_module) {
        qCritical() << "[Main] Cannot load the program's module:" << ::dlerror();
        return false;
    }
    // Optional: a module without this symbol still counts as loaded.
    if (auto loaded = reinterpret_cast<void (*)()>(::dlsym(g_module, "skarboProgramLoaded")))
        loaded();
    return true;
}

int runTray(bool autostart)
{
    auto run = g_module ? reinterpret_cast<int (*)(bool)>(::dlsym(g_module, "skarboRunTray")) : nullptr;
    if (!run) {
        qCritical() << "[Main] The program's module has no tray program";
        return 1;
    }
    return run(autostart);
}

bool loadStillRunning()
{
    // Without a module or the symbol, nothing can be running, so the answer is false.
    auto running = g_module ? reinterpret_cast<bool (*)()>(::dlsym(g_module, "skarboLoadStillRunning")) : nullptr;
    return running && running();
}

} // namespace ProgramModule
