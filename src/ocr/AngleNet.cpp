/*
 * Finds the direction of each text-line crop: the crop is stretched to the model's fixed input
 * size, normalised and run, and the class with the highest output becomes its index. On request
 * all crops then get the majority index. Without a loaded model a prediction is index 0 with score
 * 1.
 */
#include "ocr/AngleNet.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

using namespace ortapi;

void AngleNet::setThreadCount(int n)
{
    m_model.setThreadCount(n);
    // Crops are classified one after another: each run may use the n threads (never a pool
    // sized and pinned by the runtime to the machine's cores).
    m_model.setRunThreads(std::max(1, n));
}

void AngleNet::loadModel(const std::string &path)
{
    if (path.empty()) {
        m_model.unload();
        return;
    }
    m_model.load(path);
}

std::vector<Angle> AngleNet::getAngles(const std::vector<cv::Mat> &crops, bool doAngle, bool mostAngle) const
{
    std::vector<Angle> angles(crops.size());
    if (!doAngle)
        return angles; // every entry {-1, 0, 0}
    for (size_t i = 0; i < crops.size(); ++i) {
        const double t0 = nowMilliseconds();
        cv::Mat resized;
        cv::resize(crops[i], resized, cv::Size(m_inputWidth, m_inputHeight));
        Angle angle = predictAngle(resized);
        angle.time = nowMilliseconds() - t0;
        angles[i] = angle;
    }
    if (mostAngle)
        applyMostAngle(angles);
    return angles;
}

Angle AngleNet::predictAngle(const cv::Mat &image) const
{
    if (!m_model.isLoaded())
        return Angle{0, 1.0f, 0.0};
    std::vector<float> input = normalizeToChw(image, m_meanValues, m_normValues);
    const std::vector<int64_t> shape = {1, image.channels(), m_inputHeight, m_inputWidth};
    const ModelOutput out = m_model.run(input, shape);
    // Only a larger value replaces the best, so equal outputs keep the first class, and outputs
    // with none above 0 give index 0 with score 0.
    float best = 0.f;
    int index = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] > best) {
            best = out[i];
            index = int(i);
        }
    }
    return Angle{index, best, 0.0};
}

void AngleNet::applyMostAngle(std::vector<Angle> &angles)
{
    double sum = 0.0;
    for (int index : collectAngleIndexes(angles))
        sum += index;
    // With indexes of 0 and 1 the sum counts the ones: 2 of 4 reaches the half of 2.0 and gives 1,
    // 2 of 5 stays below 2.5 and gives 0.
    const float half = float(angles.size()) * 0.5f;
    const int chosen = sum >= double(half) ? 1 : 0;
    for (Angle &angle : angles)
        angle.index = chosen;
}

std::vector<int> collectAngleIndexes(const std::vector<Angle> &angles)
{
    std::vector<int> indexes;
    indexes.reserve(angles.size());
    for (const Angle &angle : angles)
        indexes.push_back(angle.index);
    return indexes;
}
