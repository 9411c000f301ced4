#include "ocr/OrtModel.h"

#include "ocr/OrtFusedOperator.h"
#include "ocr/ScaledHardSwishFusion.h"

#include <fstream>

using namespace ortapi;

namespace {

// The model file's bytes; empty when it cannot be read (the session creation from the
// path then reports the failure as usual).
std::string readModelFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::string();
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return std::string();
    std::string bytes(size_t(size), '\0');
    in.seekg(0);
    if (!in.read(&bytes[0], size))
        return std::string();
    return bytes;
}

} // namespace

OrtModel::OrtModel(const char *logId)
{
    const Api &a = api();
    OrtEnv *env = nullptr;
    check(a.CreateEnv(kLoggingLevelError, logId, &env));
    m_env.reset(env);
    OrtSessionOptions *options = nullptr;
    check(a.CreateSessionOptions(&options));
    m_options.reset(options);
    m_memoryInfo = cpuMemoryInfo();
}

OrtModel::~OrtModel()
{
    // The session goes before the options and the environment it was made from.
    m_session.reset();
    m_inputNames.clear();
    m_outputNames.clear();
    m_options.reset();
    m_fusedOperators.reset();
    m_memoryInfo.reset();
    m_env.reset();
}

void OrtModel::setThreadCount(int n)
{
    m_threadCount = n;
    applyThreadCount(m_options.get(), n);
}

void OrtModel::disableMemoryPattern()
{
    check(api().DisableMemPattern(m_options.get()));
}

void OrtModel::load(const std::string &path)
{
    // The elementwise chains after the convolutions run as one fused operator each: the same
    // results in a fraction of the time (see ScaledHardSwishFusion.h). A model without them
    // is loaded from its file as it is.
    SessionPtr session;
    int fused = 0;
    const ocrfusion::FusionResult rewritten = ocrfusion::fuseScaledHardSwish(readModelFile(path));
    if (rewritten.fusedChains > 0) {
        if (!m_fusedOperators) {
            m_fusedOperators = createFusedOperatorDomain();
            check(api().AddCustomOpDomain(m_options.get(), m_fusedOperators.get()));
        }
        OrtSession *s = nullptr;
        try {
            check(api().CreateSessionFromArray(m_env.get(), rewritten.model.data(), rewritten.model.size(),
                                               m_options.get(), &s));
            session.reset(s);
            fused = rewritten.fusedChains;
        } catch (const Ort::Exception &) {
            // A rewritten model the runtime refuses: the file as it is still works.
        }
    }
    if (!session)
        session = createSession(m_env.get(), m_options.get(), path);
    ModelNames inputs = modelInputNames(session.get());
    ModelNames outputs = modelOutputNames(session.get());
    m_session = std::move(session);
    m_inputNames = std::move(inputs);
    m_outputNames = std::move(outputs);
    m_fusedChains = fused;
}

void OrtModel::unload()
{
    m_session.reset();
}

ModelOutput OrtModel::run(std::vector<float> &input, const std::vector<int64_t> &shape) const
{
    return runFloatModel(m_session.get(), m_inputNames, m_outputNames, m_memoryInfo.get(), input, shape);
}
