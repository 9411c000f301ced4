#include "ocr/OrtModel.h"

#include "ocr/ModelStages.h"
#include "ocr/OptimisedModelCache.h"
#include "ocr/OrtFusedOperator.h"
#include "ocr/ScaledHardSwishFusion.h"

#include <cstdio>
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

// Names of the kept entries of a model's two stages, after the model's own name.
const std::string kFirstStage = ".1";
const std::string kSecondStage = ".2";

// The model's file name without folder and extension: "rec" for ".../rec.onnx".
std::string modelName(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name.empty() ? std::string("model") : name;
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
    m_second.reset();
    m_inputNames.clear();
    m_outputNames.clear();
    m_secondInputNames.clear();
    m_secondOutputNames.clear();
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

void OrtModel::setRunThreads(int n)
{
    check(api().SetIntraOpNumThreads(m_options.get(), n));
    check(api().AddSessionConfigEntry(m_options.get(), "session.force_spinning_stop", "1"));
}

void OrtModel::load(const std::string &path)
{
    // The elementwise chains after the convolutions run as one fused operator each: the same
    // results in a fraction of the time (see ScaledHardSwishFusion.h). A model without them
    // is loaded from its file as it is.
    Sessions sessions;
    int fused = 0;
    m_blockedNodes = 0;
    m_fromCache = false;
    const std::string name = modelName(path);
    const std::string key = optimisedmodels::key(path, api().version);
    const std::string firstStage = name + kFirstStage, secondStage = name + kSecondStage;
    const std::string firstKept = m_wantStages ? optimisedmodels::entry(firstStage, key) : std::string();
    const std::string secondKept = m_wantStages ? optimisedmodels::entry(secondStage, key) : std::string();
    if (!firstKept.empty() && !secondKept.empty()) {
        // Its two stages, as an earlier load kept them: two session creations from the files
        // and no rewrite; the first stage's file says its share of the work.
        registerFusedOperators();
        try {
            sessions.firstShare = modelstages::recordedShare(readModelFile(firstKept));
            if (!(sessions.firstShare > 0.0))
                throw Ort::Exception("first stage without its share", kErrorFail);
            sessions.first = createSession(m_env.get(), m_options.get(), firstKept);
            sessions.second = createSession(m_env.get(), m_options.get(), secondKept);
            m_fromCache = true;
            fused = -1;
        } catch (const Ort::Exception &) {
            sessions = Sessions();
            optimisedmodels::remove(firstStage, key); // cut short or refused: made again
            optimisedmodels::remove(secondStage, key);
        }
    }
    const std::string cached = sessions.first ? std::string() : optimisedmodels::entry(name, key);
    if (!cached.empty()) {
        // The runtime's optimised form of this model on this processor, as an earlier load
        // kept it: one session creation instead of three, and no rewrite.
        registerFusedOperators();
        try {
            if (m_wantStages)
                sessions = sessionsFor(readModelFile(cached), name, key);
            else
                sessions.first = createSession(m_env.get(), m_options.get(), cached);
            m_fromCache = true;
            fused = -1;
        } catch (const Ort::Exception &) {
            sessions = Sessions();
            optimisedmodels::remove(name, key); // made by another runtime or cut short: made again
        }
    }
    const ocrfusion::FusionResult rewritten =
        sessions.first ? ocrfusion::FusionResult() : ocrfusion::fuseScaledHardSwish(readModelFile(path));
    if (rewritten.fusedChains > 0) {
        registerFusedOperators();
        try {
            sessions = optimisedSessions(name, key, rewritten.model);
            fused = rewritten.fusedChains;
        } catch (const Ort::Exception &) {
            // A rewritten model the runtime refuses: the file as it is still works.
            sessions = Sessions();
        }
    }
    if (!sessions.first)
        sessions.first = createSession(m_env.get(), m_options.get(), path);
    ModelNames inputs = modelInputNames(sessions.first.get());
    ModelNames outputs = modelOutputNames(sessions.first.get());
    ModelNames secondInputs, secondOutputs;
    if (sessions.second) {
        secondInputs = modelInputNames(sessions.second.get());
        secondOutputs = modelOutputNames(sessions.second.get());
    }
    m_session = std::move(sessions.first);
    m_second = std::move(sessions.second);
    m_firstShare = sessions.firstShare;
    m_inputNames = std::move(inputs);
    m_outputNames = std::move(outputs);
    m_secondInputNames = std::move(secondInputs);
    m_secondOutputNames = std::move(secondOutputs);
    m_fusedChains = fused;
}

SessionPtr OrtModel::sessionFromBytes(const std::string &bytes, const OrtSessionOptions *options) const
{
    OrtSession *s = nullptr;
    check(api().CreateSessionFromArray(m_env.get(), bytes.data(), bytes.size(), options, &s));
    return SessionPtr(s);
}

void OrtModel::registerFusedOperators()
{
    if (m_fusedOperators)
        return;
    m_fusedOperators = createFusedOperatorDomain();
    check(api().AddCustomOpDomain(m_options.get(), m_fusedOperators.get()));
}

OrtModel::Sessions OrtModel::sessionsFor(const std::string &optimisedModel, const std::string &name,
                                         const std::string &key) const
{
    // In two stages when asked and the model can be cut, the stages kept for the next load;
    // otherwise whole, and kept whole (a kept whole model is not written again).
    Sessions sessions;
    if (m_wantStages) {
        const modelstages::Split split = modelstages::splitInTwo(optimisedModel);
        if (!split.first.empty()) {
            try {
                sessions.first = sessionFromBytes(split.first, m_options.get());
                sessions.second = sessionFromBytes(split.second, m_options.get());
                sessions.firstShare = split.firstShare;
                if (!key.empty() && optimisedmodels::write(name + kFirstStage, key, split.first) &&
                    !optimisedmodels::write(name + kSecondStage, key, split.second))
                    optimisedmodels::remove(name + kFirstStage, key);
                return sessions;
            } catch (const Ort::Exception &) {
                sessions = Sessions(); // the parts refused: the model runs whole
            }
        }
    }
    sessions.first = sessionFromBytes(optimisedModel, m_options.get());
    if (!key.empty() && optimisedmodels::entry(name, key).empty())
        optimisedmodels::write(name, key, optimisedModel);
    return sessions;
}

OrtModel::Sessions OrtModel::optimisedSessions(const std::string &name, const std::string &key,
                                               const std::string &fusedModel)
{
    // The runtime optimises the fused model and saves what it will run; our operators then
    // lose the layout conversions around them (see dropLayoutRoundTrips), and the session is
    // made again from that. Whatever fails on the way leaves the fused model's session in use.
    Sessions sessions;
    const std::string scratch = optimisedmodels::scratchFile();
    if (scratch.empty()) {
        sessions.first = sessionFromBytes(fusedModel, m_options.get());
        return sessions;
    }
    SessionPtr first;
    std::string saved;
    try {
        OrtSessionOptions *clone = nullptr;
        check(api().CloneSessionOptions(m_options.get(), &clone));
        const SessionOptionsPtr saving(clone);
        check(api().SetOptimizedModelFilePath(saving.get(), scratch.c_str()));
        first = sessionFromBytes(fusedModel, saving.get());
        saved = readModelFile(scratch);
    } catch (const Ort::Exception &) {
        // The optimised model could not be saved here: the fused model as it is.
        first.reset();
    }
    std::remove(scratch.c_str());
    if (!first) {
        sessions.first = sessionFromBytes(fusedModel, m_options.get());
        return sessions;
    }
    const ocrfusion::RoundTripResult blocked = ocrfusion::dropLayoutRoundTrips(saved);
    if (blocked.dropped == 0) {
        sessions.first = std::move(first);
        return sessions;
    }
    try {
        sessions = sessionsFor(blocked.model, name, key);
        m_blockedNodes = blocked.dropped;
    } catch (const Ort::Exception &) {
        sessions = Sessions();
        sessions.first = std::move(first);
    }
    return sessions;
}

void OrtModel::unload()
{
    m_session.reset();
    m_second.reset();
}

ModelOutput OrtModel::run(std::vector<float> &input, const std::vector<int64_t> &shape) const
{
    if (!m_second)
        return runFloatModel(m_session.get(), m_inputNames, m_outputNames, m_memoryInfo.get(), input, shape);
    const ValuePtr carried = runFirstStage(input, shape);
    return runSecondStage(carried.get());
}

ValuePtr OrtModel::runFirstStage(std::vector<float> &input, const std::vector<int64_t> &shape) const
{
    const ValuePtr in = floatTensor(m_memoryInfo.get(), input, shape);
    return runModel(m_session.get(), m_inputNames, m_outputNames, in.get());
}

ModelOutput OrtModel::runSecondStage(OrtValue *carried) const
{
    if (!m_second)
        throw Ort::Exception("model runs in one stage", kErrorFail);
    return modelOutputOf(runModel(m_second.get(), m_secondInputNames, m_secondOutputNames, carried));
}
