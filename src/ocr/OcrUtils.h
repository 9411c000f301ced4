#pragma once

// Free helpers of the OCR engine core: input scaling and normalising, cropping of
// detected boxes, model name lists, one float-tensor model run, timing and the
// optional diagnostic images.

#include "ocr/OcrTypes.h"
#include "ocr/OrtApi.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <vector>

using ModelNames = std::vector<ortapi::AllocatedName>;

ScaleParam computeScaleParam(const cv::Mat &image, int targetSize);

// Planar float buffer (channel 0 of every pixel, then channel 1, ...) of an 8-bit image
// with continuous rows: byte * norm[k] - mean[k] * norm[k].
std::vector<float> normalizeToChw(const cv::Mat &image, const float mean[3], const float norm[3]);

// The box (p0..p3 = top-left, top-right, bottom-right, bottom-left) straightened to a
// rectangle; a crop at least 1.5 times as high as wide is turned a quarter counter-clockwise.
cv::Mat cropTextRegion(const cv::Mat &image, std::vector<cv::Point> box);

// Turns the matrix by 180 degrees in place; returns a header sharing its pixels.
cv::Mat rotate180(cv::Mat &image);

ModelNames modelInputNames(OrtSession *session);
ModelNames modelOutputNames(OrtSession *session);

double nowMilliseconds();

void drawTextBoxes(cv::Mat &image, const std::vector<TextBox> &boxes, int thickness);
int boxLineThickness(const cv::Mat &image);

std::string debugImagePath(const char *path, const char *imgName, size_t index, const char *tag);
std::string resultImagePath(const char *path, const char *imgName);
void writeImage(const cv::Mat &image, const char *path);

// Session options with the inter-op thread count n and the full graph optimisation.
void applyThreadCount(OrtSessionOptions *options, int n);

// A session for the model file at path (UTF-8) with the given environment and options.
ortapi::SessionPtr createSession(OrtEnv *env, OrtSessionOptions *options, const std::string &path);

// Output of a model run: the first output's dimensions and its values, read in place from
// the runtime's tensor, which the output owns (a recogniser's scores for one long line are
// several megabytes: they are not copied).
struct ModelOutput
{
    std::vector<int64_t> dims;
    const float *data = nullptr;
    size_t count = 0;
    ortapi::ValuePtr tensor;

    const float *begin() const { return data; }
    const float *end() const { return data + count; }
    size_t size() const { return count; }
    float operator[](size_t i) const { return data[i]; }
};

// Runs the session on one float tensor of the given shape that wraps input (no copy),
// with the first input and first output names. memoryInfo describes the CPU memory the
// input lies in; it can be made once and shared by every run.
ModelOutput runFloatModel(OrtSession *session, const ModelNames &inputNames, const ModelNames &outputNames,
                          const OrtMemoryInfo *memoryInfo, std::vector<float> &input,
                          const std::vector<int64_t> &shape);

// The pieces of runFloatModel, for models run in stages: a tensor that wraps input (no copy),
// one run of the first input to the first output, and the output read in place.
ortapi::ValuePtr floatTensor(const OrtMemoryInfo *memoryInfo, std::vector<float> &input,
                             const std::vector<int64_t> &shape);
ortapi::ValuePtr runModel(OrtSession *session, const ModelNames &inputNames, const ModelNames &outputNames,
                          OrtValue *input);
ModelOutput modelOutputOf(ortapi::ValuePtr value);

// The CPU memory description for model inputs in ordinary heap memory.
ortapi::MemoryInfoPtr cpuMemoryInfo();
