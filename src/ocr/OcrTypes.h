#pragma once

// Records passed between the parts of the OCR engine core.

#include <opencv2/core.hpp>

#include <atomic>
#include <exception>
#include <string>
#include <vector>

// Thrown between the stages of a recognition whose stop flag was raised (the service is being
// torn down): the run ends at the next stage instead of going on to its end.
class RecognitionStopped : public std::exception
{
public:
    const char *what() const noexcept override { return "recognition stopped"; }
};

// Throws RecognitionStopped when the flag (may be null) is raised.
inline void throwIfStopped(const std::atomic<bool> *stop)
{
    if (stop && stop->load())
        throw RecognitionStopped();
}

// Scaling of an image to the detector's input (both destination sides multiples of 32).
struct ScaleParam
{
    int srcWidth = 0;
    int srcHeight = 0;
    int dstWidth = 0;
    int dstHeight = 0;
    float ratioWidth = 0.f;  // dstWidth / srcWidth
    float ratioHeight = 0.f; // dstHeight / srcHeight
};

// One detected text box: corners top-left, top-right, bottom-right, bottom-left.
struct TextBox
{
    std::vector<cv::Point> points;
    float score = 0.f;
    // Taken in from a weak outline on a found line's row, or found only on the negative of a
    // dark capture: kept only if read with confidence.
    bool weak = false;
};

// Direction of one text-line crop: -1 not classified, 0 upright, 1 upside down.
struct Angle
{
    int index = -1;
    float score = 0.f;
    double time = 0.0;
};

// The runner-up of one emitted character: the best other character class (the blank aside)
// over the steps that emitted it.
struct SecondChoice
{
    size_t key = 0; // index into the recogniser's keys; 0 when the model has no other class
    float score = 0.f;
};

// The recognised text of one line crop, one score per character. keys and secondChoices
// hold, per emitted character in text order, its class and its runner-up.
struct TextLine
{
    std::string text;
    std::vector<float> textScores;
    std::vector<size_t> keys;
    std::vector<SecondChoice> secondChoices;
    // Per emitted character, the model step that emitted it; stepCount: the line's steps.
    std::vector<size_t> steps;
    size_t stepCount = 0;
    double time = 0.0;

    // The mean score of its characters; 0 for none.
    double meanScore() const
    {
        double sum = 0.0;
        for (const float s : textScores)
            sum += double(s);
        return textScores.empty() ? 0.0 : sum / double(textScores.size());
    }
};

// One recognised box in pixels of the unpadded input.
struct TextBlock
{
    std::vector<cv::Point> points;
    float boxScore = 0.f;
    int angleIndex = -1;
    float angleScore = 0.f;
    double angleTime = 0.0;
    std::string text;
    std::vector<float> textScores;
    double crnnTime = 0.0;
    double blockTime = 0.0;
};

// The result of one detection run.
struct OcrResult
{
    double dbNetTime = 0.0;
    std::vector<TextBlock> textBlocks;
    cv::Mat boxImage;
    double fullDetectTime = 0.0;
    std::string fullText;
};
