#pragma once

#include "ocr/OcrTypes.h"
#include "ocr/OcrUtils.h"
#include "ocr/OrtApi.h"
#include "ocr/OrtModel.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Text-direction classifier: upright or upside down, per text-line crop.
class AngleNet
{
public:
    AngleNet() = default;
    AngleNet(const AngleNet &) = delete;
    AngleNet &operator=(const AngleNet &) = delete;

    void setThreadCount(int n);
    // An empty path leaves the net without a session.
    void loadModel(const std::string &path);

    std::vector<Angle> getAngles(const std::vector<cv::Mat> &crops, bool doAngle, bool mostAngle) const;
    // image: 192 x 48 pixels.
    Angle predictAngle(const cv::Mat &image) const;

    // Gives every entry the majority direction (ties count as upside down).
    static void applyMostAngle(std::vector<Angle> &angles);

    bool hasSession() const { return m_model.isLoaded(); }

private:
    OrtModel m_model{"AngleNet"};
    const float m_meanValues[3] = {127.5f, 127.5f, 127.5f};
    const float m_normValues[3] = {1.0f / 127.5f, 1.0f / 127.5f, 1.0f / 127.5f};
    const int m_inputWidth = 192;
    const int m_inputHeight = 48;
};

std::vector<int> collectAngleIndexes(const std::vector<Angle> &angles);
