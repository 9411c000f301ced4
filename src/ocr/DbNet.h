#pragma once

#include "ocr/OcrTypes.h"
#include "ocr/OcrUtils.h"
#include "ocr/OrtApi.h"
#include "ocr/OrtModel.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Text detector: a segmentation model gives a text-probability map, whose outlines
// become scored, enlarged four-corner boxes in pixels of the given image.
class DbNet
{
public:
    DbNet() = default;
    DbNet(const DbNet &) = delete;
    DbNet &operator=(const DbNet &) = delete;

    void setThreadCount(int n);
    void loadModel(const std::string &path);

    // weak, when given, receives the boxes scored at least weakScoreThresh but below
    // boxScoreThresh (enlarged like the rest).
    std::vector<TextBox> getTextBoxes(const cv::Mat &src, const ScaleParam &scale, float boxScoreThresh,
                                      float boxThresh, float unClipRatio, std::vector<TextBox> *weak = nullptr,
                                      float weakScoreThresh = 0.f) const;

    // The box search over the probability map (float) and the dilated binary map.
    static std::vector<TextBox> extractBoxes(const cv::Mat &probMap, const cv::Mat &dilatedMap,
                                             const ScaleParam &scale, float boxScoreThresh, float unClipRatio,
                                             std::vector<TextBox> *weak = nullptr, float weakScoreThresh = 0.f);

    bool hasSession() const { return m_model.isLoaded(); }

private:
    OrtModel m_model{"DbNet"};
    // ImageNet channel means and reciprocal deviations, scaled to bytes.
    const float m_meanValues[3] = {123.675f, 116.28f, 103.53f};
    const float m_normValues[3] = {1.0f / 58.395f, 1.0f / 57.12f, 1.0f / 57.375f};
};

// Corners of a rotated rectangle as top-left, top-right, bottom-right, bottom-left;
// longSide receives the longer of its two sides.
std::vector<cv::Point2f> orderedBoxCorners(const cv::RotatedRect &rect, float &longSide);

// Mean of the map inside the polygon of the four corners.
float scoreBoxOnMap(const std::vector<cv::Point2f> &corners, const cv::Mat &map);

// How far a box is pushed outwards: area * unClipRatio / perimeter.
float unclipDistance(const std::vector<cv::Point2f> &points, float unClipRatio);

// The box enlarged by its unclip distance (round joins); a 1 x 1 rectangle at the
// origin when the enlargement yields no polygon.
cv::RotatedRect expandBox(std::vector<cv::Point2f> corners, float unClipRatio);
