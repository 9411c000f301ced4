#pragma once

#include "ocr/OcrTypes.h"
#include "ocr/OcrUtils.h"
#include "ocr/OrtApi.h"
#include "ocr/OrtModel.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Text-line recogniser: a sequence model scores every character class per step of the
// line image; greedy decoding against the character dictionary gives the text.
class CrnnNet
{
public:
    CrnnNet() = default;
    CrnnNet(const CrnnNet &) = delete;
    CrnnNet &operator=(const CrnnNet &) = delete;

    void setThreadCount(int n);
    // A flag that, once raised, makes getTextLines throw RecognitionStopped before it begins
    // another line (or stage of one); null for none. The flag outlives the recogniser.
    void setStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }
    // The model first, then the dictionary (keysPath).
    void loadModel(const std::string &modelPath, const std::string &keysPath);
    // The dictionary half of loadModel: "#" (blank), the file's lines, then " ".
    // A file that cannot be opened leaves the keys as they were.
    void loadKeys(const std::string &keysPath);

    // One result per line, in order; up to the thread count of lines (or of their stages) are
    // run at once, the longest first. Each line's text is decoded and then settled by its
    // script and picture (settleLinePunctuation); the same holds for getTextLine. A short line
    // read as nothing is read again, padded as the model was taught, and that read kept where it
    // is of marks alone, read with some confidence (a lone "{" or "%").
    std::vector<TextLine> getTextLines(const std::vector<cv::Mat> &lines) const;
    TextLine getTextLine(const cv::Mat &line) const;
    // The line's width once scaled to the model's input height.
    int lineWidth(const cv::Mat &line) const;
    // Greedy decoding as the model gives it: the text with, per emitted character, its score,
    // its class and its runner-up.
    TextLine decodeScores(const std::vector<float> &scores, size_t steps, size_t classes) const;
    // The same over values read in place (count values from scores).
    TextLine decodeScores(const float *scores, size_t count, size_t steps, size_t classes) const;

    const std::vector<std::string> &keys() const { return m_keys; }
    bool hasSession() const { return m_model.isLoaded(); }

private:
    // The lines read each at its own width, or padded to the least width the model was taught
    // on (readLine: one of them).
    std::vector<TextLine> readLines(const std::vector<cv::Mat> &lines, bool padded) const;
    TextLine readLine(const cv::Mat &line, bool padded) const;
    // The width a line is fed at.
    int inputWidth(const cv::Mat &line, bool padded) const;
    // The line scaled to the model's height, normalised and, padded, followed by zeros up to
    // its input width, with its tensor shape.
    std::vector<float> lineInput(const cv::Mat &line, std::vector<int64_t> &shape, bool padded) const;
    // Decodes the model's output for the line image (its steps counted on the line, not the
    // padding) and settles its punctuation.
    TextLine decode(const ModelOutput &out, const cv::Mat &image, bool padded) const;

    OrtModel m_model{"CrnnNet"};
    const float m_meanValues[3] = {127.5f, 127.5f, 127.5f};
    const float m_normValues[3] = {1.0f / 127.5f, 1.0f / 127.5f, 1.0f / 127.5f};
    const int m_lineHeight = 48;
    std::vector<std::string> m_keys;
    const std::atomic<bool> *m_stop = nullptr;
};
