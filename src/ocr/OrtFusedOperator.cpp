/*
 * Presents the fused activation chain to ONNX Runtime as a custom operator implemented by plain C
 * callbacks. A static table names the callbacks, and createFusedOperatorDomain puts it in a domain
 * for the caller. For each node the runtime calls createKernel, which reads the eight parameters
 * once. Each run then hands that kernel to compute, which sizes the output like the input and
 * passes both buffers to ocrfusion::scaledHardSwish.
 */
#include "ocr/OrtFusedOperator.h"

#include "ocr/ScaledHardSwishFusion.h"

#include <vector>

// The operator description the runtime reads, member by member as its interface defines it.
struct OrtCustomOp
{
    uint32_t version;
    void *(*CreateKernel)(const OrtCustomOp *op, const void *api, const OrtKernelInfo *info);
    const char *(*GetName)(const OrtCustomOp *op);
    const char *(*GetExecutionProviderType)(const OrtCustomOp *op);
    int (*GetInputType)(const OrtCustomOp *op, size_t index);
    size_t (*GetInputTypeCount)(const OrtCustomOp *op);
    int (*GetOutputType)(const OrtCustomOp *op, size_t index);
    size_t (*GetOutputTypeCount)(const OrtCustomOp *op);
    void (*KernelCompute)(void *kernel, OrtKernelContext *context);
    void (*KernelDestroy)(void *kernel);
    int (*GetInputCharacteristic)(const OrtCustomOp *op, size_t index);
    int (*GetOutputCharacteristic)(const OrtCustomOp *op, size_t index);
    int (*GetInputMemoryType)(const OrtCustomOp *op, size_t index);
    int (*GetVariadicInputMinArity)(const OrtCustomOp *op);
    int (*GetVariadicInputHomogeneity)(const OrtCustomOp *op);
    int (*GetVariadicOutputMinArity)(const OrtCustomOp *op);
    int (*GetVariadicOutputHomogeneity)(const OrtCustomOp *op);
    OrtStatus *(*CreateKernelV2)(const OrtCustomOp *op, const void *api, const OrtKernelInfo *info, void **kernel);
    OrtStatus *(*KernelComputeV2)(void *kernel, OrtKernelContext *context);
    OrtStatus *(*InferOutputShapeFn)(const OrtCustomOp *op, void *context);
    int (*GetStartVersion)(const OrtCustomOp *op);
    int (*GetEndVersion)(const OrtCustomOp *op);
    size_t (*GetMayInplace)(int **inputIndex, int **outputIndex);
    void (*ReleaseMayInplace)(int *inputIndex, int *outputIndex);
    size_t (*GetAliasMap)(int **inputIndex, int **outputIndex);
    void (*ReleaseAliasMap)(int *inputIndex, int *outputIndex);
};

namespace ortapi {
namespace {

// Attribute names in the order of Kernel::params: "s1" fills params[0] and "b2" fills params[7].
// scaledHardSwish receives the bare array, so a changed order here changes the arithmetic without
// any error.
const char *const kParamNames[8] = {"s1", "b1", "add", "lo", "hi", "div", "s2", "b2"};

struct Kernel
{
    float params[8] = {};
};

// A failed call inside a kernel: nothing to report it through in this interface version,
// and the runtime then fails the run for the missing output.
bool ok(OrtStatus *status)
{
    // A null status means success; any other status is owned by the caller and has to be released.
    if (!status)
        return true;
    api().ReleaseStatus(status);
    return false;
}

// One kernel is allocated per call and handed to the runtime as an opaque pointer; the destroy
// callback in the table below deletes it as the same type.
void *createKernel(const OrtCustomOp *, const void *, const OrtKernelInfo *info)
{
    auto *kernel = new Kernel;
    // An attribute that cannot be read leaves its parameter at the initial 0, because the result
    // of ok is not used here.
    for (int i = 0; i < 8; ++i)
        ok(api().KernelInfoGetAttribute_float(info, kParamNames[i], &kernel->params[i]));
    return kernel;
}

// Asks the context for the input and output, which remain the runtime's and are not released here.
// The kernel is only read, so runs sharing it do not disturb each other through it.
void compute(void *state, OrtKernelContext *context)
{
    const Api &a = api();
    const auto *kernel = static_cast<const Kernel *>(state);
    const OrtValue *input = nullptr;
    if (!ok(a.KernelContext_GetInput(context, 0, &input)) || !input)
        return;
    OrtTensorTypeAndShapeInfo *info = nullptr;
    if (!ok(a.GetTensorTypeAndShape(input, &info)))
        return;
    // Takes ownership at once, so the shape info is released on every return below.
    const TypeAndShapePtr shapeInfo(info);
    size_t dimCount = 0;
    if (!ok(a.GetDimensionsCount(info, &dimCount)))
        return;
    std::vector<int64_t> dims(dimCount);
    if (!ok(a.GetDimensions(info, dims.data(), dimCount)))
        return;
    // Dimensions {2, 3, 4} give 24 elements. A scalar has no dimensions and keeps the starting 1,
    // and a zero dimension makes the count 0.
    size_t count = 1;
    for (int64_t d : dims)
        count *= size_t(d < 0 ? 0 : d);
    void *in = nullptr;
    if (!ok(a.GetTensorMutableData(const_cast<OrtValue *>(input), &in)))
        return;
    OrtValue *output = nullptr;
    if (!ok(a.KernelContext_GetOutput(context, 0, dims.data(), dimCount, &output)) || !output)
        return;
    void *out = nullptr;
    if (!ok(a.GetTensorMutableData(output, &out)))
        return;
    // An empty tensor still gets its output above; only the arithmetic is skipped.
    if (count > 0)
        ocrfusion::scaledHardSwish(static_cast<const float *>(in), static_cast<float *>(out), count,
                                   kernel->params);
}

// Entries are positional and must follow the member order of OrtCustomOp. The null ones are the
// status-returning kernel calls, shape inference and the in-place and alias hooks. The operator
// covers versions from 1 up to the largest int.
const OrtCustomOp kScaledHardSwish = {
    1,
    createKernel,
    [](const OrtCustomOp *) { return ocrfusion::kOperator; },
    [](const OrtCustomOp *) -> const char * { return nullptr; }, // the CPU provider
    [](const OrtCustomOp *, size_t) { return kElementTypeFloat; },
    [](const OrtCustomOp *) { return size_t(1); },
    [](const OrtCustomOp *, size_t) { return kElementTypeFloat; },
    [](const OrtCustomOp *) { return size_t(1); },
    compute,
    [](void *kernel) { delete static_cast<Kernel *>(kernel); },
    [](const OrtCustomOp *, size_t) { return 0; }, // required
    [](const OrtCustomOp *, size_t) { return 0; },
    [](const OrtCustomOp *, size_t) { return 0; }, // default memory
    [](const OrtCustomOp *) { return 1; },
    [](const OrtCustomOp *) { return 1; },
    [](const OrtCustomOp *) { return 1; },
    [](const OrtCustomOp *) { return 1; },
    nullptr,
    nullptr,
    nullptr,
    [](const OrtCustomOp *) { return 1; },
    [](const OrtCustomOp *) { return 2147483647; },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

CustomOpDomainPtr createFusedOperatorDomain()
{
    const Api &a = api();
    OrtCustomOpDomain *domain = nullptr;
    check(a.CreateCustomOpDomain(ocrfusion::kDomain, &domain));
    // Owned before the operator is added, so a throwing check below still releases the domain. The
    // domain refers to the static table, which lives as long as the process.
    CustomOpDomainPtr owned(domain);
    check(a.CustomOpDomain_Add(domain, &kScaledHardSwish));
    return owned;
}

} // namespace ortapi
