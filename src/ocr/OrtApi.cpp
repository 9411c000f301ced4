/*
 * Loads the ONNX Runtime library on first use and copies the functions the program needs from its
 * table into one process-wide structure. The first request for the table takes the mutex, finds
 * the folder, opens the library, asks for the API version and fills the structure; later requests
 * only read an atomic flag. Failed calls come back as status objects, which are turned into
 * exceptions here. The handle deleters go straight to the filled structure, so they rely on a load
 * having succeeded before any handle exists.
 */
#include "ocr/OrtApi.h"

#include "platform/ProgramFolders.h"

#include <QFile>

#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace ortapi {
namespace {

// The library's entry point returns this pair of functions.
struct ApiBase
{
    // The order of the two members is part of the library's binary interface and must stay as it
    // is.
    const void *(*GetApi)(uint32_t version);
    const char *(*GetVersionString)();
};
using GetApiBaseFn = const ApiBase *(*)();
using AnyFn = void (*)();

std::mutex g_mutex;
std::string g_folder;          // guarded by g_mutex
Api g_api;                     // written once under g_mutex, before g_loaded is set
std::atomic<bool> g_loaded{false};

// The link's target is not null-terminated, so the string is built from the returned length.
// "/opt/app/bin/ocr" gives "/opt/app/bin", and "/ocr" gives "/" rather than an empty string. When
// the link cannot be read, the current directory stands in.
std::string executableFolder()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return std::string(".");
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The type to cast to is deduced from the member being filled. Nothing checks that the slot and
// the member's signature belong together: a wrong number compiles and fails only when called.
template <typename Fn>
void take(const AnyFn *table, int index, Fn &target)
{
    target = reinterpret_cast<Fn>(table[index]);
}

// Slots are picked by number, so the order of these lines is free. A function added to the
// structure needs its slot number and a line here as well; without the line its pointer stays
// null.
void fill(Api &a, const AnyFn *t)
{
    take(t, slot::GetErrorCode, a.GetErrorCode);
    take(t, slot::GetErrorMessage, a.GetErrorMessage);
    take(t, slot::CreateEnv, a.CreateEnv);
    take(t, slot::CreateSession, a.CreateSession);
    take(t, slot::Run, a.Run);
    take(t, slot::CreateSessionFromArray, a.CreateSessionFromArray);
    take(t, slot::CreateSessionOptions, a.CreateSessionOptions);
    take(t, slot::SetOptimizedModelFilePath, a.SetOptimizedModelFilePath);
    take(t, slot::CloneSessionOptions, a.CloneSessionOptions);
    take(t, slot::CreateCustomOpDomain, a.CreateCustomOpDomain);
    take(t, slot::CustomOpDomain_Add, a.CustomOpDomain_Add);
    take(t, slot::AddCustomOpDomain, a.AddCustomOpDomain);
    take(t, slot::DisableMemPattern, a.DisableMemPattern);
    take(t, slot::SetSessionGraphOptimizationLevel, a.SetSessionGraphOptimizationLevel);
    take(t, slot::SetIntraOpNumThreads, a.SetIntraOpNumThreads);
    take(t, slot::SetInterOpNumThreads, a.SetInterOpNumThreads);
    take(t, slot::AddSessionConfigEntry, a.AddSessionConfigEntry);
    take(t, slot::SessionGetInputCount, a.SessionGetInputCount);
    take(t, slot::SessionGetOutputCount, a.SessionGetOutputCount);
    take(t, slot::SessionGetInputName, a.SessionGetInputName);
    take(t, slot::SessionGetOutputName, a.SessionGetOutputName);
    take(t, slot::CreateTensorWithDataAsOrtValue, a.CreateTensorWithDataAsOrtValue);
    take(t, slot::GetTensorMutableData, a.GetTensorMutableData);
    take(t, slot::GetDimensionsCount, a.GetDimensionsCount);
    take(t, slot::GetDimensions, a.GetDimensions);
    take(t, slot::GetTensorTypeAndShape, a.GetTensorTypeAndShape);
    take(t, slot::CreateCpuMemoryInfo, a.CreateCpuMemoryInfo);
    take(t, slot::AllocatorFree, a.AllocatorFree);
    take(t, slot::GetAllocatorWithDefaultOptions, a.GetAllocatorWithDefaultOptions);
    take(t, slot::KernelInfoGetAttribute_float, a.KernelInfoGetAttribute_float);
    take(t, slot::KernelContext_GetInput, a.KernelContext_GetInput);
    take(t, slot::KernelContext_GetOutput, a.KernelContext_GetOutput);
    take(t, slot::ReleaseEnv, a.ReleaseEnv);
    take(t, slot::ReleaseStatus, a.ReleaseStatus);
    take(t, slot::ReleaseMemoryInfo, a.ReleaseMemoryInfo);
    take(t, slot::ReleaseSession, a.ReleaseSession);
    take(t, slot::ReleaseValue, a.ReleaseValue);
    take(t, slot::ReleaseTensorTypeAndShapeInfo, a.ReleaseTensorTypeAndShapeInfo);
    take(t, slot::ReleaseSessionOptions, a.ReleaseSessionOptions);
    take(t, slot::ReleaseCustomOpDomain, a.ReleaseCustomOpDomain);
}

// The program's runtime folder, found from the executable without the application object.
std::string defaultFolder()
{
    return QFile::encodeName(ProgramFolders::runtimeFolder(QFile::decodeName(executableFolder().c_str()))).toStdString();
}

// Runs with the mutex already held by the caller. It therefore reads the folder directly: asking
// through the public getter would lock the same mutex twice.
void load()
{
    const std::string folder = g_folder.empty() ? defaultFolder() : g_folder;
    const std::string path = folder + "/" + kLibraryName;
    // Tested apart from the loading itself, so that a missing file gets its own message, distinct
    // from a library that is there but cannot be opened, for example for want of a dependency.
    if (::access(path.c_str(), F_OK) != 0)
        throw Ort::Exception(std::string("ONNX Runtime library ") + kLibraryName + " not found in " + folder,
                             kErrorFail);
    // Kept loaded for the life of the process: sessions and environments refer to it.
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Has to be read before another dl call, which could replace or clear the message.
        const char *err = ::dlerror();
        throw Ort::Exception(std::string("ONNX Runtime library ") + path + " could not be loaded: " +
                                 (err ? err : "unknown error"),
                             kErrorFail);
    }
    auto getBase = reinterpret_cast<GetApiBaseFn>(::dlsym(handle, "OrtGetApiBase"));
    // A missing symbol and an entry point that returns null both end in the error below.
    const ApiBase *base = getBase ? getBase() : nullptr;
    if (!base) {
        ::dlclose(handle);
        throw Ort::Exception(path + " does not export OrtGetApiBase", kErrorFail);
    }
    // The slot numbers hold for this version of the table, so the two must be changed together.
    const void *table = base->GetApi(kApiVersion);
    const char *version = base->GetVersionString ? base->GetVersionString() : nullptr;
    if (!table) {
        ::dlclose(handle);
        throw Ort::Exception(std::string("ONNX Runtime ") + (version ? version : "?") +
                                 " does not offer API version " + std::to_string(kApiVersion),
                             kErrorFail);
    }
    // Reached only after every check has passed, so a failed load leaves the structure untouched.
    fill(g_api, static_cast<const AnyFn *>(table));
    g_api.version = version ? version : "";
}

} // namespace

// Takes effect only before the first successful load; after that the loaded table stays in use
// whatever the folder says.
void setLibraryFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
}

std::string libraryFolder()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_folder.empty() ? defaultFolder() : g_folder;
}

const Api &api()
{
    // Pairs with the release store below: a thread that sees the flag set also sees the filled
    // structure, without locking.
    if (g_loaded.load(std::memory_order_acquire))
        return g_api;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Tested again because another thread may have finished loading while this one waited. The
    // mutex already gives the ordering, so a relaxed read will do.
    if (!g_loaded.load(std::memory_order_relaxed)) {
        // When this throws, the flag stays false and the guard frees the mutex, so a later call
        // can try again.
        load();
        g_loaded.store(true, std::memory_order_release);
    }
    return g_api;
}

// Takes over the status, so the caller must not use or release it afterwards.
void check(OrtStatus *status)
{
    if (!status)
        return;
    const Api &a = api();
    const int code = a.GetErrorCode(status);
    // Copied into a string first, since the text belongs to the status and goes away with it.
    std::string message = a.GetErrorMessage(status);
    a.ReleaseStatus(status);
    throw Ort::Exception(message, code);
}

// Deleters only ever see handles that the loaded table created.
void EnvDeleter::operator()(OrtEnv *p) const noexcept { g_api.ReleaseEnv(p); }
// These use the structure directly instead of the loading accessor, which can throw, while a
// deleter must not.
void SessionDeleter::operator()(OrtSession *p) const noexcept { g_api.ReleaseSession(p); }
void SessionOptionsDeleter::operator()(OrtSessionOptions *p) const noexcept { g_api.ReleaseSessionOptions(p); }
void CustomOpDomainDeleter::operator()(OrtCustomOpDomain *p) const noexcept { g_api.ReleaseCustomOpDomain(p); }
void ValueDeleter::operator()(OrtValue *p) const noexcept { g_api.ReleaseValue(p); }
void MemoryInfoDeleter::operator()(OrtMemoryInfo *p) const noexcept { g_api.ReleaseMemoryInfo(p); }
void TypeAndShapeDeleter::operator()(OrtTensorTypeAndShapeInfo *p) const noexcept
{
    g_api.ReleaseTensorTypeAndShapeInfo(p);
}
void AllocatedNameDeleter::operator()(char *p) const noexcept
{
    // Without an allocator, as in a default-made deleter, nothing is freed.
    if (p && allocator) {
        // Unlike the release functions, this one returns a status. It is dropped, not checked,
        // because an exception leaving a noexcept function would end the program.
        if (OrtStatus *s = g_api.AllocatorFree(allocator, p))
            g_api.ReleaseStatus(s);
    }
}

} // namespace ortapi
