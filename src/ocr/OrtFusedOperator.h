#pragma once

#include "ocr/OrtApi.h"

// Our own operator for ONNX Runtime: the fused elementwise chain of ScaledHardSwishFusion.h,
// one float input, one output of its shape. The domain holding it goes into the session
// options of a model rewritten by ocrfusion::fuseScaledHardSwish, and must outlive the
// sessions made with them.
namespace ortapi {

CustomOpDomainPtr createFusedOperatorDomain();

} // namespace ortapi
