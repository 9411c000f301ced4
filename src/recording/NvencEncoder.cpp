/*
 * Finds out whether the NVENC runtime can be loaded and describes the outcome in a log line or a
 * status text. Both queries open the library afresh and look up its entry point; the status query
 * also calls it with a versioned function list. The library handle is owned by a smart pointer, so
 * each return path closes it.
 */
#include "recording/NvencEncoder.h"

#include <QDebug>

#include <cstdint>
#include <dlfcn.h>
#include <memory>

namespace {

// A static inside a function is built at its first use, so the name can be set or read from other
// static initialisers.
QString &libraryNameOverride()
{
    static QString name;
    return name;
}

// The encoder API's function list as NVIDIA publishes it for API 12.0: a version word, a
// reserved word, then the function pointers and reserved pointers, 2,552 bytes in all. Only
// its size and version matter here; it stays zero-filled apart from the version.
constexpr uint32_t kApiVersion = 12u | (0u << 24);
// Packs API version, structure version and a marker into one word: structVersion(2) is 0x7002000C.
constexpr uint32_t structVersion(uint32_t ver)
{
    return kApiVersion | (ver << 16) | (0x7u << 28);
}
struct FunctionList
{
    uint32_t version;
    uint32_t reserved;
    void *pointers[318];
};
using CreateInstance = int (*)(FunctionList *);

struct LibraryCloser
{
    void operator()(void *handle) const { dlclose(handle); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

Library openLibrary()
{
    return Library(dlopen(NvencEncoder::libraryName().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL));
}

} // namespace

QString NvencEncoder::libraryName()
{
    const QString &name = libraryNameOverride();
    return name.isEmpty() ? QStringLiteral("libnvidia-encode.so.1") : name;
}

void NvencEncoder::setLibraryName(const QString &name)
{
    libraryNameOverride() = name;
}

bool NvencEncoder::isSupported()
{
    Library library = openLibrary();
    if (!library) {
        qDebug().noquote() << "[NvencEncoder] Not supported:" << libraryName() << "not found";
        return false;
    }
    // Only whether the symbol exists is kept, because its address is no longer valid once the
    // library is closed.
    const bool found = dlsym(library.get(), "NvEncodeAPICreateInstance") != nullptr;
    library.reset();
    if (!found) {
        qDebug() << "[NvencEncoder] Not supported: NvEncodeAPICreateInstance not found";
        return false;
    }
    qDebug() << "[NvencEncoder] Supported on this system (library found)";
    return true;
}

QString NvencEncoder::statusText()
{
    // `library` must outlive the call through `create`, whose code lies inside it.
    Library library = openLibrary();
    if (!library)
        return QStringLiteral("NVENC library not found");
    auto create = reinterpret_cast<CreateInstance>(dlsym(library.get(), "NvEncodeAPICreateInstance"));
    if (!create)
        return QStringLiteral("NvEncodeAPICreateInstance not found");
    FunctionList list{};
    list.version = structVersion(2);
    const int status = create(&list);
    if (status != 0)
        return QStringLiteral("Failed to create instance: %1").arg(status);
    return QStringLiteral("NVENC API available (library found)");
}
