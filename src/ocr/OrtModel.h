#pragma once

#include "ocr/OcrUtils.h"
#include "ocr/OrtApi.h"

#include <cstdint>
#include <string>
#include <vector>

// One ONNX model with its environment, session options, session and input/output names:
// what the detector, the direction classifier and the line recogniser each hold.
class OrtModel
{
public:
    explicit OrtModel(const char *logId);
    ~OrtModel();
    OrtModel(const OrtModel &) = delete;
    OrtModel &operator=(const OrtModel &) = delete;

    void setThreadCount(int n);
    int threadCount() const { return m_threadCount; }
    // Run the optimised model in two stages where it can be cut (see ModelStages.h); before load.
    void setTwoStages(bool on) { m_wantStages = on; }
    // No memory plan recorded per input size (before load).
    void disableMemoryPattern();
    // Each run of the model uses n threads (before load). Their waiting for work stops at the
    // end of every run, so that they leave the cores to the work that follows.
    void setRunThreads(int n);
    // Replaces the session only once the new one and its names are complete.
    void load(const std::string &path);
    void unload();
    bool isLoaded() const { return m_session != nullptr; }
    // Elementwise chains of the loaded model that run as one fused operator each; -1 when the
    // model came from the optimised models kept by an earlier load (fromOptimisedCache).
    int fusedChains() const { return m_fusedChains; }
    // Fused operators that work on the runtime's blocked layout, without the conversions around
    // them, when the optimised model was made by this load (0 otherwise).
    int blockedNodes() const { return m_blockedNodes; }
    // The session was made from the optimised model kept by an earlier load.
    bool fromOptimisedCache() const { return m_fromCache; }

    // 2 when the loaded model runs in two stages, else 1.
    int stageCount() const { return m_second ? 2 : 1; }
    // The first stage's estimated share of a run's work (1 for a model run whole).
    double firstStageShare() const { return m_second ? m_firstShare : 1.0; }

    // The whole model, through its stages.
    ModelOutput run(std::vector<float> &input, const std::vector<int64_t> &shape) const;
    // A model in two stages: the first stage's output, the second stage's input; the two
    // may run on different threads, and other runs of either stage may run meanwhile.
    ortapi::ValuePtr runFirstStage(std::vector<float> &input, const std::vector<int64_t> &shape) const;
    ModelOutput runSecondStage(OrtValue *carried) const;

private:
    ortapi::SessionPtr sessionFromBytes(const std::string &bytes, const OrtSessionOptions *options) const;
    void registerFusedOperators();
    struct Sessions
    {
        ortapi::SessionPtr first, second; // second: the second stage, when the model was cut
        double firstShare = 1.0;
    };
    Sessions sessionsFor(const std::string &optimisedModel, const std::string &name, const std::string &key) const;
    Sessions optimisedSessions(const std::string &name, const std::string &key, const std::string &fusedModel);

    ortapi::SessionPtr m_session;
    ortapi::SessionPtr m_second;
    ModelNames m_secondInputNames;
    ModelNames m_secondOutputNames;
    double m_firstShare = 1.0;
    bool m_wantStages = false;
    ortapi::EnvPtr m_env;
    ortapi::SessionOptionsPtr m_options;
    ortapi::CustomOpDomainPtr m_fusedOperators; // set once a rewritten model needs them
    int m_fusedChains = 0;
    int m_blockedNodes = 0;
    bool m_fromCache = false;
    ortapi::MemoryInfoPtr m_memoryInfo;
    int m_threadCount = 0;
    ModelNames m_inputNames;
    ModelNames m_outputNames;
};
