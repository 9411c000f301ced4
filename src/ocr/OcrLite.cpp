#include "ocr/OcrLite.h"

#include "ocr/ColumnGutters.h"
#include "ocr/LightTextBoxes.h"
#include "ocr/LineInkExtent.h"
#include "ocr/LinePunctuation.h"
#include "ocr/RuleLines.h"
#include "ocr/StackedLines.h"
#include "ocr/WeakBoxesOnRows.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace {
constexpr size_t kLogBufferSize = 8192;
// Names of the optional diagnostic images of a detection from a matrix.
constexpr const char *kDebugFolder = "";
constexpr const char *kDebugName = "ocr";
// Boxes the detector scores this high but below the box threshold are looked at again when
// they stand on the row of a line it found.
constexpr float kWeakBoxScoreThresh = 0.25f;

// The boxes taken in weakly that were read as nothing sure are let go, with their crops, angles
// and lines.
void dropUnreadWeakBoxes(std::vector<TextBox> &boxes, std::vector<cv::Mat> &parts, std::vector<Angle> &angles,
                         std::vector<TextLine> &lines)
{
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (boxes[i].weak && !keepsWeakBoxLine(lines[i]))
            continue;
        if (kept != i) {
            boxes[kept] = std::move(boxes[i]);
            parts[kept] = std::move(parts[i]);
            angles[kept] = angles[i];
            lines[kept] = std::move(lines[i]);
        }
        ++kept;
    }
    if (kept < lines.size()) {
        boxes.resize(kept);
        parts.resize(kept);
        angles.resize(kept);
        lines.resize(kept);
    }
}
} // namespace

OcrLite::OcrLite() = default;

// Members go in reverse order: crnnNet, angleNet, dbNet.
OcrLite::~OcrLite() = default;

void OcrLite::setThreadCount(int n)
{
    dbNet.setThreadCount(n);
    angleNet.setThreadCount(n);
    crnnNet.setThreadCount(n);
}

void OcrLite::setStopFlag(const std::atomic<bool> *stop)
{
    m_stop = stop;
    crnnNet.setStopFlag(stop);
}

void OcrLite::initLogger(bool console, bool partImages, bool resultImage)
{
    m_consoleOutput = console;
    m_partImageOutput = partImages;
    m_resultImageOutput = resultImage;
}

void OcrLite::log(const char *format, ...) const
{
    if (!m_consoleOutput)
        return;
    char buffer[kLogBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    std::fputs(buffer, stdout);
}

bool OcrLite::initModels(const std::string &detPath, const std::string &clsPath, const std::string &recPath,
                         const std::string &keysPath)
{
    log("=====Init Models=====\n");
    log("--- Init DbNet ---\n");
    dbNet.loadModel(detPath);
    if (!clsPath.empty()) {
        log("--- Init AngleNet ---\n");
        angleNet.loadModel(clsPath);
    } else {
        log("--- Skip AngleNet (disabled for memory optimization) ---\n");
    }
    log("--- Init CrnnNet ---\n");
    crnnNet.loadModel(recPath, keysPath);
    log("Init Models Success!\n");
    return true;
}

cv::Mat padImage(const cv::Mat &src, int padding)
{
    if (padding <= 0)
        return src;
    cv::Mat padded;
    cv::copyMakeBorder(src, padded, padding, padding, padding, padding, cv::BORDER_CONSTANT | cv::BORDER_ISOLATED,
                       cv::Scalar(255, 255, 255));
    return padded;
}

OcrResult OcrLite::detect(const cv::Mat &src, int padding, int maxSideLen, float boxScoreThresh, float boxThresh,
                          float unClipRatio, bool doAngle, bool mostAngle) const
{
    CV_Assert(!src.empty() && src.type() == CV_8UC3);
    cv::Mat padded = padImage(src, padding);
    return detectPadded(padded, padding, maxSideLen, boxScoreThresh, boxThresh, unClipRatio, doAngle, mostAngle);
}

OcrResult OcrLite::detectPadded(cv::Mat &padded, int padding, int maxSideLen, float boxScoreThresh,
                                float boxThresh, float unClipRatio, bool doAngle, bool mostAngle) const
{
    const int pad = std::max(padding, 0);
    CV_Assert(!padded.empty() && padded.type() == CV_8UC3 && padded.cols > 2 * pad && padded.rows > 2 * pad);
    const cv::Rect originRect(pad, pad, padded.cols - 2 * pad, padded.rows - 2 * pad);
    const int longSide = std::max(originRect.width, originRect.height);
    const int resize = ((maxSideLen <= 0 || maxSideLen > longSide) ? longSide : maxSideLen) + 2 * pad;
    ScaleParam scale = computeScaleParam(padded, resize);
    return runDetection(kDebugFolder, kDebugName, padded, originRect, scale, boxScoreThresh, boxThresh, unClipRatio,
                        doAngle, mostAngle);
}

OcrResult OcrLite::runDetection(const char *path, const char *imgName, cv::Mat &padded, const cv::Rect &originRect,
                                ScaleParam &scale, float boxScoreThresh, float boxThresh, float unClipRatio,
                                bool doAngle, bool mostAngle) const
{
    const int thickness = boxLineThickness(padded);

    log("=====Start detect=====\n");
    log("ScaleParam(sw:%d,sh:%d,dw:%d,dh:%d,%f,%f)\n", scale.srcWidth, scale.srcHeight, scale.dstWidth,
        scale.dstHeight, double(scale.ratioWidth), double(scale.ratioHeight));

    log("---------- step: dbNet getTextBoxes ----------\n");
    const double start = nowMilliseconds();
    std::vector<TextBox> weak;
    std::vector<TextBox> boxes =
        dbNet.getTextBoxes(padded, scale, boxScoreThresh, boxThresh, unClipRatio, &weak, kWeakBoxScoreThresh);
    // The steps that follow the ink read the grey picture; it is made once for all of them.
    const cv::Mat grey = greyPicture(padded);
    std::vector<TextBox> light;
    if (holdsDarkGround(grey, originRect)) {
        throwIfStopped(m_stop);
        light = boxesClearOf(
            dbNet.getTextBoxes(darkOnLight(padded, originRect), scale, boxScoreThresh, boxThresh, unClipRatio), boxes);
        weak.insert(weak.end(), light.begin(), light.end());
    }
    addWeakBoxesOnRows(grey, weak, boxes);
    // Read from the negative only, a line alone is kept only if read with confidence (the
    // texture of a dark picture is no text).
    std::vector<TextBox> alone = boxesWithFreeMiddle(light, boxes);
    for (TextBox &box : alone)
        box.weak = true;
    boxes.insert(boxes.end(), alone.begin(), alone.end());
    if (!light.empty())
        log("light text on dark ground: %d boxes from the negative, %d of them alone\n", int(light.size()),
            int(alone.size()));
    levelTiltedBoxesOnRows(boxes);
    splitBoxesOverStackedLines(grey, boxes);
    lowerFeetOverUnderscores(grey, boxes);
    widenOverLineInk(grey, boxes);
    joinBoxesCutThroughInk(grey, boxes);
    splitBoxesAtGutters(grey, boxes);
    const double dbNetTime = nowMilliseconds() - start;
    log("dbNetTime(%fms)\n", dbNetTime);
    throwIfStopped(m_stop);

    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::vector<cv::Point> &p = boxes[i].points;
        log("TextBox[%d](+padding)[score(%f),[x: %d, y: %d], [x: %d, y: %d], [x: %d, y: %d], [x: %d, y: %d]]\n",
            int(i), double(boxes[i].score), p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    }

    // The parts are cut from the padded image before the boxes are drawn on it.
    std::vector<cv::Mat> parts = cropPartImages(padded, boxes, path, imgName);

    log("---------- step: angleNet getAngles ----------\n");
    std::vector<Angle> angles = angleNet.getAngles(parts, doAngle, mostAngle);
    for (size_t i = 0; i < angles.size(); ++i)
        log("angle[%d][index(%d), score(%f), time(%fms)]\n", int(i), angles[i].index, double(angles[i].score),
            angles[i].time);

    for (size_t i = 0; i < parts.size(); ++i) {
        if (angles[i].index == 1)
            rotate180(parts[i]);
    }

    throwIfStopped(m_stop);
    log("---------- step: crnnNet getTextLine ----------\n");
    std::vector<TextLine> lines = crnnNet.getTextLines(parts);
    dropUnreadWeakBoxes(boxes, parts, angles, lines);
    settleBesideChinese(lines, boxes, parts);
    addRuleLines(grey, crnnNet.keys(), boxes, lines, originRect);

    // The box picture. A padded image is this run's own copy, so the boxes go straight onto it
    // and only the input's rectangle is copied out; without padding it is the caller's input,
    // which is only read. They are drawn once every line is read (rules looked for in the
    // picture among them).
    log("---------- step: drawTextBoxes ----------\n");
    const bool ownCopy = originRect.x >= 1 && originRect.y >= 1;
    cv::Mat boxPicture = ownCopy ? padded : padded.clone();
    drawTextBoxes(boxPicture, boxes, thickness);
    if (m_consoleOutput) {
        for (size_t i = 0; i < lines.size(); ++i) {
            log("textLine[%d](%s)\n", int(i), lines[i].text.c_str());
            std::ostringstream scores;
            for (size_t j = 0; j < lines[i].textScores.size(); ++j) {
                if (j > 0)
                    scores << " ,";
                scores << lines[i].textScores[j];
            }
            log("textScores[%d]{%s}\n", int(i), scores.str().c_str());
            log("crnnTime[%d](%fms)\n", int(i), lines[i].time);
        }
    }

    OcrResult result;
    result.textBlocks.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        TextBlock block;
        block.points.reserve(boxes[i].points.size());
        for (const cv::Point &p : boxes[i].points)
            block.points.emplace_back(p.x - originRect.x, p.y - originRect.y);
        block.boxScore = boxes[i].score;
        // Rule lines found beside the recognised ones have no crop of their own.
        const Angle angle = i < angles.size() ? angles[i] : Angle{};
        block.angleIndex = angle.index;
        block.angleScore = angle.score;
        block.angleTime = angle.time;
        block.text = lines[i].text;
        block.textScores = lines[i].textScores;
        block.crnnTime = lines[i].time;
        block.blockTime = angle.time + lines[i].time;
        result.textBlocks.push_back(std::move(block));
    }

    const double fullDetectTime = nowMilliseconds() - start;
    log("=====End detect=====\n");
    log("FullDetectTime(%fms)\n", fullDetectTime);

    cv::Mat boxImage = ownCopy ? boxPicture(originRect).clone() : boxPicture;
    if (m_resultImageOutput)
        writeImage(boxImage, resultImagePath(path, imgName).c_str());

    std::string fullText;
    for (const TextBlock &block : result.textBlocks)
        fullText += block.text + "\n";

    result.dbNetTime = dbNetTime;
    result.boxImage = boxImage;
    result.fullDetectTime = fullDetectTime;
    result.fullText = std::move(fullText);
    return result;
}

void OcrLite::settleBesideChinese(std::vector<TextLine> &lines, const std::vector<TextBox> &boxes,
                                  const std::vector<cv::Mat> &parts) const
{
    // A box of English words, numbers or a file name that the detector cut out of a Chinese
    // sentence keeps the sentence's punctuation: its row holds Chinese in another box.
    const std::vector<std::string> &keys = crnnNet.keys();
    std::vector<char> chinese(lines.size());
    std::vector<cv::Rect> rects(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        chinese[i] = holdsChinese(lines[i], keys);
        rects[i] = cv::boundingRect(boxes[i].points);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (chinese[i] || lines[i].keys.empty())
            continue;
        const double centre = rects[i].y + rects[i].height / 2.0;
        for (size_t j = 0; j < lines.size(); ++j) {
            if (!chinese[j])
                continue;
            const double gap = std::abs(rects[j].y + rects[j].height / 2.0 - centre);
            if (gap < 0.6 * (rects[i].height + rects[j].height) / 2.0) {
                lines[i].text = settleLinePunctuation(lines[i], keys, lineContext(lines[i], keys, parts[i], true));
                break;
            }
        }
    }
}

std::vector<cv::Mat> OcrLite::cropPartImages(const cv::Mat &src, const std::vector<TextBox> &boxes, const char *path,
                                             const char *imgName) const
{
    std::vector<cv::Mat> parts;
    parts.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        cv::Mat part = cropTextRegion(src, boxes[i].points);
        if (m_partImageOutput)
            writeImage(part, debugImagePath(path, imgName, i, "-part-").c_str());
        parts.push_back(part);
    }
    return parts;
}
