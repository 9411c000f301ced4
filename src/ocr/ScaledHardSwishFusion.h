#pragma once

// The text models spend much of their time in chains of eight elementwise operators that
// follow most convolutions: y = s2 * (hardswish(s1 * x + b1)) + b2, written as
//   Mul(s1, x), Add(., b1), Add(., 3), Clip(., 0, 6), Mul(t, .), Div(., 6), Mul(s2, .), Add(., b2)
// with scalar constants s1, b1, s2, b2. Each operator reads and writes the whole tensor.
// fuseScaledHardSwish rewrites a serialised model so that each such chain becomes one node of
// our own operator, which computes the same float operations in the same order in one pass
// over the tensor (the results are bit for bit those of the eight operators).

#include <cstddef>
#include <string>

namespace ocrfusion {

// Domain and name of the fused operator in the rewritten model.
constexpr const char *kDomain = "skarbo.ocr";
constexpr const char *kOperator = "ScaledHardSwish";

struct FusionResult
{
    std::string model; // the rewritten model; empty when nothing was fused or the input is not understood
    int fusedChains = 0;
};

// model: the bytes of an ONNX model file. Never throws on malformed input: anything it does
// not understand leaves the model as it was (an empty result).
FusionResult fuseScaledHardSwish(const std::string &model);

// The runtime's full optimisation runs convolutions in a blocked channel layout and converts
// a tensor out of it before our operator and back after it (ReorderOutput, ReorderInput of
// domain "com.microsoft.nchwc"). The operator is elementwise with scalar parameters, so it
// gives the same values on the blocked tensor itself. The extra channels that fill the last
// block never reach a real channel: the convolutions weigh them by zero, the pools keep each
// channel apart and the conversion out of the layout drops them. dropLayoutRoundTrips takes
// the bytes of a model as the runtime saved it after optimising and removes each such pair
// around a fused node, when the pair has no other reader. Never throws; anything it does
// not understand stays as it was (an empty result when nothing was removed).
struct RoundTripResult
{
    std::string model;
    int dropped = 0; // fused nodes that now work on the blocked layout
};
RoundTripResult dropLayoutRoundTrips(const std::string &optimisedModel);

// The fused computation over n values; params = s1, b1, add, lo, hi, div, s2, b2. out may equal in.
void scaledHardSwish(const float *in, float *out, size_t n, const float params[8]);

} // namespace ocrfusion
