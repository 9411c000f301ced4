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
    // No memory plan recorded per input size (before load).
    void disableMemoryPattern();
    // Replaces the session only once the new one and its names are complete.
    void load(const std::string &path);
    void unload();
    bool isLoaded() const { return m_session != nullptr; }
    // Elementwise chains of the loaded model that run as one fused operator each.
    int fusedChains() const { return m_fusedChains; }

    ModelOutput run(std::vector<float> &input, const std::vector<int64_t> &shape) const;

private:
    ortapi::SessionPtr m_session;
    ortapi::EnvPtr m_env;
    ortapi::SessionOptionsPtr m_options;
    ortapi::CustomOpDomainPtr m_fusedOperators; // set once a rewritten model needs them
    int m_fusedChains = 0;
    ortapi::MemoryInfoPtr m_memoryInfo;
    int m_threadCount = 0;
    ModelNames m_inputNames;
    ModelNames m_outputNames;
};
