#pragma once

// Our own declarations of the few ONNX Runtime C functions the OCR core calls.
// The runtime ("libonnxruntime.so.1") is loaded at run time from the program's runtime
// folder (ProgramFolders); its one exported entry point hands out a table of function
// pointers (API version 23), and every function below is reached through its slot number there.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct OrtAllocator;
struct OrtCustomOp;
struct OrtCustomOpDomain;
struct OrtKernelContext;
struct OrtKernelInfo;
struct OrtEnv;
struct OrtMemoryInfo;
struct OrtRunOptions;
struct OrtSession;
struct OrtSessionOptions;
struct OrtStatus;
struct OrtTensorTypeAndShapeInfo;
struct OrtValue;

namespace Ort {

// A runtime call that failed, or a runtime that could not be loaded.
class Exception : public std::runtime_error
{
public:
    Exception(const std::string &message, int code) : std::runtime_error(message), m_code(code) {}
    int code() const noexcept { return m_code; }

private:
    int m_code;
};

} // namespace Ort

namespace ortapi {

constexpr uint32_t kApiVersion = 23;
constexpr const char *kLibraryName = "libonnxruntime.so.1";

// Enumeration values of the runtime's C interface that we pass.
constexpr int kLoggingLevelError = 3;
constexpr int kGraphOptimizationAll = 99;
constexpr int kElementTypeFloat = 1;
constexpr int kDeviceAllocator = 0;
constexpr int kMemTypeCpu = -1;
constexpr int kErrorFail = 1;

// Zero-based slot numbers in the function table of API version 23.
namespace slot {
constexpr int GetErrorCode = 1;
constexpr int GetErrorMessage = 2;
constexpr int CreateEnv = 3;
constexpr int CreateSession = 7;
constexpr int CreateSessionFromArray = 8;
constexpr int Run = 9;
constexpr int CreateSessionOptions = 10;
constexpr int SetOptimizedModelFilePath = 11;
constexpr int CloneSessionOptions = 12;
constexpr int CreateCustomOpDomain = 26;
constexpr int CustomOpDomain_Add = 27;
constexpr int AddCustomOpDomain = 28;
constexpr int DisableMemPattern = 17;
constexpr int SetSessionGraphOptimizationLevel = 23;
constexpr int SetIntraOpNumThreads = 24;
constexpr int SetInterOpNumThreads = 25;
constexpr int SessionGetInputCount = 30;
constexpr int SessionGetOutputCount = 31;
constexpr int SessionGetInputName = 36;
constexpr int SessionGetOutputName = 37;
constexpr int CreateTensorWithDataAsOrtValue = 49;
constexpr int GetTensorMutableData = 51;
constexpr int GetDimensionsCount = 61;
constexpr int GetDimensions = 62;
constexpr int GetTensorTypeAndShape = 65;
constexpr int CreateCpuMemoryInfo = 69;
constexpr int AllocatorFree = 76;
constexpr int KernelInfoGetAttribute_float = 85;
constexpr int KernelContext_GetInput = 90;
constexpr int KernelContext_GetOutput = 91;
constexpr int GetAllocatorWithDefaultOptions = 78;
constexpr int ReleaseEnv = 92;
constexpr int ReleaseStatus = 93;
constexpr int ReleaseMemoryInfo = 94;
constexpr int ReleaseSession = 95;
constexpr int ReleaseValue = 96;
constexpr int ReleaseTensorTypeAndShapeInfo = 99;
constexpr int ReleaseSessionOptions = 100;
constexpr int ReleaseCustomOpDomain = 101;
constexpr int AddSessionConfigEntry = 130;
} // namespace slot

// The functions we call, typed; filled from the table when the runtime is loaded.
struct Api
{
    int (*GetErrorCode)(const OrtStatus *);
    const char *(*GetErrorMessage)(const OrtStatus *);
    OrtStatus *(*CreateEnv)(int logLevel, const char *logId, OrtEnv **out);
    OrtStatus *(*CreateSession)(const OrtEnv *, const char *modelPath, const OrtSessionOptions *, OrtSession **out);
    OrtStatus *(*Run)(OrtSession *, const OrtRunOptions *, const char *const *inputNames,
                      const OrtValue *const *inputs, size_t inputCount, const char *const *outputNames,
                      size_t outputCount, OrtValue **outputs);
    OrtStatus *(*CreateSessionFromArray)(const OrtEnv *, const void *data, size_t length,
                                         const OrtSessionOptions *, OrtSession **out);
    OrtStatus *(*CreateSessionOptions)(OrtSessionOptions **out);
    // The session made with these options writes its optimised model to path.
    OrtStatus *(*SetOptimizedModelFilePath)(OrtSessionOptions *, const char *path);
    OrtStatus *(*CloneSessionOptions)(const OrtSessionOptions *, OrtSessionOptions **out);
    OrtStatus *(*CreateCustomOpDomain)(const char *domain, OrtCustomOpDomain **out);
    OrtStatus *(*CustomOpDomain_Add)(OrtCustomOpDomain *, const OrtCustomOp *op);
    OrtStatus *(*AddCustomOpDomain)(OrtSessionOptions *, OrtCustomOpDomain *);
    OrtStatus *(*DisableMemPattern)(OrtSessionOptions *);
    OrtStatus *(*SetSessionGraphOptimizationLevel)(OrtSessionOptions *, int level);
    OrtStatus *(*SetIntraOpNumThreads)(OrtSessionOptions *, int n);
    OrtStatus *(*SetInterOpNumThreads)(OrtSessionOptions *, int n);
    OrtStatus *(*AddSessionConfigEntry)(OrtSessionOptions *, const char *key, const char *value);
    OrtStatus *(*SessionGetInputCount)(const OrtSession *, size_t *out);
    OrtStatus *(*SessionGetOutputCount)(const OrtSession *, size_t *out);
    OrtStatus *(*SessionGetInputName)(const OrtSession *, size_t index, OrtAllocator *, char **out);
    OrtStatus *(*SessionGetOutputName)(const OrtSession *, size_t index, OrtAllocator *, char **out);
    OrtStatus *(*CreateTensorWithDataAsOrtValue)(const OrtMemoryInfo *, void *data, size_t bytes,
                                                 const int64_t *shape, size_t shapeLength, int elementType,
                                                 OrtValue **out);
    OrtStatus *(*GetTensorMutableData)(OrtValue *, void **out);
    OrtStatus *(*GetDimensionsCount)(const OrtTensorTypeAndShapeInfo *, size_t *out);
    OrtStatus *(*GetDimensions)(const OrtTensorTypeAndShapeInfo *, int64_t *dims, size_t count);
    OrtStatus *(*GetTensorTypeAndShape)(const OrtValue *, OrtTensorTypeAndShapeInfo **out);
    OrtStatus *(*CreateCpuMemoryInfo)(int allocatorType, int memType, OrtMemoryInfo **out);
    OrtStatus *(*AllocatorFree)(OrtAllocator *, void *p);
    OrtStatus *(*GetAllocatorWithDefaultOptions)(OrtAllocator **out);
    OrtStatus *(*KernelInfoGetAttribute_float)(const OrtKernelInfo *, const char *name, float *out);
    OrtStatus *(*KernelContext_GetInput)(const OrtKernelContext *, size_t index, const OrtValue **out);
    OrtStatus *(*KernelContext_GetOutput)(OrtKernelContext *, size_t index, const int64_t *dims, size_t dimCount,
                                          OrtValue **out);
    void (*ReleaseEnv)(OrtEnv *);
    void (*ReleaseStatus)(OrtStatus *);
    void (*ReleaseMemoryInfo)(OrtMemoryInfo *);
    void (*ReleaseSession)(OrtSession *);
    void (*ReleaseValue)(OrtValue *);
    void (*ReleaseTensorTypeAndShapeInfo)(OrtTensorTypeAndShapeInfo *);
    void (*ReleaseSessionOptions)(OrtSessionOptions *);
    void (*ReleaseCustomOpDomain)(OrtCustomOpDomain *);

    std::string version; // the runtime's own version string
};

// Folder that holds the runtime library; the program's runtime folder unless set.
void setLibraryFolder(const std::string &folder);
std::string libraryFolder();

// The process-wide function table; loads the runtime on first use. Throws
// Ort::Exception when the library, its entry point or API version 23 is missing.
// A failed load is retried on the next call.
const Api &api();

// Turns a failed status into Ort::Exception (releasing the status); success passes.
void check(OrtStatus *status);

// Owners of runtime handles, released through the table.
struct EnvDeleter { void operator()(OrtEnv *p) const noexcept; };
struct SessionDeleter { void operator()(OrtSession *p) const noexcept; };
struct SessionOptionsDeleter { void operator()(OrtSessionOptions *p) const noexcept; };
struct CustomOpDomainDeleter { void operator()(OrtCustomOpDomain *p) const noexcept; };
struct ValueDeleter { void operator()(OrtValue *p) const noexcept; };
struct MemoryInfoDeleter { void operator()(OrtMemoryInfo *p) const noexcept; };
struct TypeAndShapeDeleter { void operator()(OrtTensorTypeAndShapeInfo *p) const noexcept; };

using EnvPtr = std::unique_ptr<OrtEnv, EnvDeleter>;
using SessionPtr = std::unique_ptr<OrtSession, SessionDeleter>;
using SessionOptionsPtr = std::unique_ptr<OrtSessionOptions, SessionOptionsDeleter>;
using CustomOpDomainPtr = std::unique_ptr<OrtCustomOpDomain, CustomOpDomainDeleter>;
using ValuePtr = std::unique_ptr<OrtValue, ValueDeleter>;
using MemoryInfoPtr = std::unique_ptr<OrtMemoryInfo, MemoryInfoDeleter>;
using TypeAndShapePtr = std::unique_ptr<OrtTensorTypeAndShapeInfo, TypeAndShapeDeleter>;

// A name string allocated by the runtime's default allocator, freed through it.
struct AllocatedNameDeleter
{
    OrtAllocator *allocator = nullptr;
    void operator()(char *p) const noexcept;
};
using AllocatedName = std::unique_ptr<char, AllocatedNameDeleter>;

} // namespace ortapi
