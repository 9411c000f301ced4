#include "ocr/OrtModel.h"

using namespace ortapi;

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
    SessionPtr session = createSession(m_env.get(), m_options.get(), path);
    ModelNames inputs = modelInputNames(session.get());
    ModelNames outputs = modelOutputNames(session.get());
    m_session = std::move(session);
    m_inputNames = std::move(inputs);
    m_outputNames = std::move(outputs);
}

void OrtModel::unload()
{
    m_session.reset();
}

ModelOutput OrtModel::run(std::vector<float> &input, const std::vector<int64_t> &shape) const
{
    return runFloatModel(m_session.get(), m_inputNames, m_outputNames, m_memoryInfo.get(), input, shape);
}
