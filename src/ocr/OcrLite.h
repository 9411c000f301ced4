#pragma once

#include "ocr/AngleNet.h"
#include "ocr/CrnnNet.h"
#include "ocr/DbNet.h"
#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The engine core of local text recognition: text detector, direction classifier and
// line recogniser, each with its own runtime environment and session. Plain C++; every
// failure leaves as an exception (Ort::Exception, cv::Exception, std::bad_alloc).
//
// Order of use: construct, setThreadCount, initLogger, initModels, then any number of
// detect calls (also from two threads at once).
class OcrLite
{
public:
    OcrLite();
    ~OcrLite();
    OcrLite(const OcrLite &) = delete;
    OcrLite &operator=(const OcrLite &) = delete;

    void setThreadCount(int n);
    // A flag that, once raised, ends a detect call with RecognitionStopped at its next stage
    // (after the boxes, before and between the lines); null for none. The flag outlives the core.
    void setStopFlag(const std::atomic<bool> *stop);
    void initLogger(bool console, bool partImages, bool resultImage);
    // UTF-8 paths; clsPath may be empty (the classifier then stays without a model).
    bool initModels(const std::string &detPath, const std::string &clsPath, const std::string &recPath,
                    const std::string &keysPath);

    // printf-style diagnostic line to standard output while console output is on.
    void log(const char *format, ...) const
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    // src: 8-bit three-channel image, only read.
    OcrResult detect(const cv::Mat &src, int padding, int maxSideLen, float boxScoreThresh, float boxThresh,
                     float unClipRatio, bool doAngle, bool mostAngle) const;

    // detect on an input that already has its white border of padding pixels (as padImage
    // gives it): padded becomes the run's box picture.
    OcrResult detectPadded(cv::Mat &padded, int padding, int maxSideLen, float boxScoreThresh, float boxThresh,
                           float unClipRatio, bool doAngle, bool mostAngle) const;

    // The run on an image padded by detect. When originRect lies inside a border (x and y at
    // least 1), padded is the run's own copy and receives the drawn boxes; otherwise it is only read.
    OcrResult runDetection(const char *path, const char *imgName, cv::Mat &padded, const cv::Rect &originRect,
                           ScaleParam &scale, float boxScoreThresh, float boxThresh, float unClipRatio,
                           bool doAngle, bool mostAngle) const;

    std::vector<cv::Mat> cropPartImages(const cv::Mat &src, const std::vector<TextBox> &boxes, const char *path,
                                        const char *imgName) const;

    // Lines without Chinese whose box stands on a row with Chinese text in another box are
    // settled again as parts of Chinese prose (settleLinePunctuation).
    void settleBesideChinese(std::vector<TextLine> &lines, const std::vector<TextBox> &boxes,
                             const std::vector<cv::Mat> &parts) const;

    const DbNet &detector() const { return dbNet; }
    const AngleNet &classifier() const { return angleNet; }
    const CrnnNet &recogniser() const { return crnnNet; }

private:
    bool m_consoleOutput = false;
    bool m_partImageOutput = false;
    bool m_resultImageOutput = false;
    const std::atomic<bool> *m_stop = nullptr;
    DbNet dbNet;
    AngleNet angleNet;
    CrnnNet crnnNet;
};

// The image with a white border of padding pixels on every side (the image itself when
// padding is 0 or less).
cv::Mat padImage(const cv::Mat &src, int padding);
