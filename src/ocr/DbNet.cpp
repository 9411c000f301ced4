/*
 * Turns a picture into text boxes by way of a segmentation model's probability map. getTextBoxes
 * scales the image, runs the model, makes a thresholded and dilated copy of the map, and gives
 * both maps to extractBoxes. There outlines come from the dilated copy, scores from the untouched
 * probabilities; a box that passes is enlarged and mapped back to source pixels. The free
 * functions at the end do the geometry of one box and keep no state. A model has to be loaded
 * before boxes are asked for.
 */
#include "ocr/DbNet.h"

#include <clipper.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

using namespace ortapi;

namespace {
// Outlines looked at per image. The count is taken before the size and score tests, so specks use
// up places too.
constexpr size_t kMaxContours = 1000;
}

void DbNet::setThreadCount(int n)
{
    m_model.setThreadCount(n);
    // The detector runs alone, before the lines: its one run may use every thread (the lines
    // then share them, see CrnnNet::getTextLines).
    m_model.setRunThreads(std::max(1, n));
}

void DbNet::loadModel(const std::string &path)
{
    // Each capture brings its own input size. The runtime records a memory plan for a size in
    // its first run and lays it out in its second, which makes the second run of a size (the
    // second full-screen capture) several times slower than the rest; without the plan later
    // runs are as fast. The recogniser keeps it: with two of its runs at once it measured faster.
    m_model.disableMemoryPattern();
    m_model.load(path);
}

std::vector<TextBox> DbNet::getTextBoxes(const cv::Mat &src, const ScaleParam &scale, float boxScoreThresh,
                                         float boxThresh, float unClipRatio, std::vector<TextBox> *weak,
                                         float weakScoreThresh) const
{
    cv::Mat resized;
    cv::resize(src, resized, cv::Size(scale.dstWidth, scale.dstHeight));
    std::vector<float> input = normalizeToChw(resized, m_meanValues, m_normValues);
    const std::vector<int64_t> shape = {1, resized.channels(), resized.rows, resized.cols};
    ModelOutput out = m_model.run(input, shape);

    if (out.dims.size() < 4)
        throw Ort::Exception("detection model output is not four-dimensional", kErrorFail);
    // extractBoxes undoes the scaling with the ratios in scale, so the corners are right only when
    // this map has the size of the resized input.
    const int outHeight = int(out.dims[2]);
    const int outWidth = int(out.dims[3]);
    const size_t mapSize = size_t(outHeight) * size_t(outWidth);
    if (out.size() < mapSize)
        throw Ort::Exception("detection model output is smaller than its map", kErrorFail);

    // The map is read in place from the output, which lives until the boxes are extracted.
    const cv::Mat probMap(outHeight, outWidth, CV_32FC1, const_cast<float *>(out.begin()));
    cv::Mat byteMap(outHeight, outWidth, CV_8UC1);
    const float *prob = probMap.ptr<float>(0);
    uchar *bytes = byteMap.ptr<uchar>(0);
    // Clamped first, since casting a float outside the byte's range is undefined, then truncated.
    // With boxThresh 0.3 the limit below is 76.5: a probability of 0.3 becomes 76 and is left out,
    // 0.31 becomes 79 and is kept.
    for (size_t i = 0; i < mapSize; ++i) {
        const float v = prob[i] * 255.f;
        bytes[i] = v <= 0.f ? 0 : v >= 255.f ? 255 : uchar(int(v));
    }

    cv::Mat thresholdMap;
    cv::threshold(byteMap, thresholdMap, boxThresh * 255.f, 255, cv::THRESH_BINARY);
    cv::Mat dilatedMap;
    // Two by two grows a region by one pixel along each axis, enough to join pieces parted by a
    // one-pixel gap.
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2, 2));
    cv::dilate(thresholdMap, dilatedMap, element);

    return extractBoxes(probMap, dilatedMap, scale, boxScoreThresh, unClipRatio, weak, weakScoreThresh);
}

std::vector<TextBox> DbNet::extractBoxes(const cv::Mat &probMap, const cv::Mat &dilatedMap, const ScaleParam &scale,
                                         float boxScoreThresh, float unClipRatio, std::vector<TextBox> *weak,
                                         float weakScoreThresh)
{
    std::vector<std::vector<cv::Point>> contours;
    // RETR_LIST gives the outlines of holes as well, with no nesting. CHAIN_APPROX_SIMPLE keeps
    // just the ends of straight runs, so an upright rectangle has 4 points, and fewer than 3
    // enclose no area.
    cv::findContours(dilatedMap, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);

    std::vector<TextBox> boxes;
    const size_t considered = std::min(contours.size(), kMaxContours);
    for (size_t i = 0; i < considered; ++i) {
        const std::vector<cv::Point> &contour = contours[i];
        if (contour.size() < 3)
            continue;
        const cv::RotatedRect rect = cv::minAreaRect(contour);
        float longSide = 0.f;
        const std::vector<cv::Point2f> corners = orderedBoxCorners(rect, longSide);
        if (longSide < 3.f)
            continue;
        const float score = scoreBoxOnMap(corners, probMap);
        const bool isWeak = score < boxScoreThresh;
        // With thresholds 0.5 and 0.3, a score of 0.4 goes to weak, or is dropped when weak is
        // null; 0.2 is dropped either way.
        if (isWeak && (!weak || score < weakScoreThresh))
            continue;
        const cv::RotatedRect expanded = expandBox(corners, unClipRatio);
        // Catches the 1 x 1 rectangle by which expandBox says it got no polygon.
        if (double(expanded.size.width) < 1.001 && double(expanded.size.height) < 1.001)
            continue;
        float longSide2 = 0.f;
        const std::vector<cv::Point2f> corners2 = orderedBoxCorners(expanded, longSide2);
        if (longSide2 < 5.f)
            continue;

        TextBox box;
        box.score = score;
        box.points.reserve(4);
        for (const cv::Point2f &c : corners2) {
            // Enlarging can push a corner past the image, hence the clamp: at ratio 0.5 and source
            // width 200, x = 100.7 gives 201, then 199.
            int x = int(c.x / scale.ratioWidth);
            int y = int(c.y / scale.ratioHeight);
            x = std::min(std::max(x, 0), scale.srcWidth - 1);
            y = std::min(std::max(y, 0), scale.srcHeight - 1);
            box.points.emplace_back(x, y);
        }
        (isWeak ? *weak : boxes).push_back(std::move(box));
    }
    // The last outline found comes first. weak is reversed whole, so boxes it held on entry would
    // end up behind the new ones.
    std::reverse(boxes.begin(), boxes.end());
    if (weak)
        std::reverse(weak->begin(), weak->end());
    return boxes;
}

std::vector<cv::Point2f> orderedBoxCorners(const cv::RotatedRect &rect, float &longSide)
{
    longSide = rect.size.height > rect.size.width ? rect.size.height : rect.size.width;
    cv::Point2f pts[4];
    rect.points(pts);
    std::vector<cv::Point2f> p(pts, pts + 4);
    // Puts the two left corners first. Columns are compared rounded, and corners in the same
    // column keep the order rect.points gave them; the y tests below then tell top from bottom, y
    // growing downwards.
    std::stable_sort(p.begin(), p.end(),
                     [](const cv::Point2f &a, const cv::Point2f &b) { return cvRound(a.x) < cvRound(b.x); });
    std::vector<cv::Point2f> out(4);
    if (p[1].y > p[0].y) {
        out[0] = p[0];
        out[3] = p[1];
    } else {
        out[0] = p[1];
        out[3] = p[0];
    }
    if (p[3].y > p[2].y) {
        out[1] = p[2];
        out[2] = p[3];
    } else {
        out[1] = p[3];
        out[2] = p[2];
    }
    return out;
}

float scoreBoxOnMap(const std::vector<cv::Point2f> &corners, const cv::Mat &map)
{
    const int w = map.cols;
    const int h = map.rows;
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const cv::Point2f &c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Both ends are clamped into the map, so the region below has at least one row and column even
    // for a box outside it.
    const auto limit = [](int v, int hi) { return v > hi ? hi : v < 0 ? 0 : v; };
    const int xmin = limit(int(std::floor(minX)), w - 1);
    const int xmax = limit(int(std::ceil(maxX)), w - 1);
    const int ymin = limit(int(std::floor(minY)), h - 1);
    const int ymax = limit(int(std::ceil(maxY)), h - 1);

    cv::Mat mask = cv::Mat::zeros(ymax - ymin + 1, xmax - xmin + 1, CV_8UC1);
    std::vector<cv::Point> polygon;
    polygon.reserve(corners.size());
    for (const cv::Point2f &c : corners)
        polygon.emplace_back(int(c.x) - xmin, int(c.y) - ymin);
    const std::vector<std::vector<cv::Point>> polygons{polygon};
    // The mask keeps the mean to pixels of the slanted box; its upright bounding rectangle would
    // mix in background. fillPoly clips corners that fall outside the mask.
    cv::fillPoly(mask, polygons, cv::Scalar(1), cv::LINE_8, 0);

    const cv::Mat region = map(cv::Rect(xmin, ymin, xmax - xmin + 1, ymax - ymin + 1));
    return float(cv::mean(region, mask)[0]);
}

float unclipDistance(const std::vector<cv::Point2f> &points, float unClipRatio)
{
    const size_t n = points.size();
    float sum = 0.f;
    float perimeter = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const cv::Point2f &a = points[i];
        const cv::Point2f &b = points[(i + 1) % n];
        sum += a.x * b.y - a.y * b.x;
        perimeter += std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    }
    // The sum is twice the signed area, so fabs makes the direction of the corners irrelevant. A
    // 100 x 20 box at ratio 1.6 gives 2000 * 1.6 / 240 = 13.3. The perimeter must not be zero;
    // extractBoxes sees to that by its minimum long side.
    const float area = std::fabs(float(double(sum) * 0.5));
    return area * unClipRatio / perimeter;
}

cv::RotatedRect expandBox(std::vector<cv::Point2f> corners, float unClipRatio)
{
    const float distance = unclipDistance(corners, unClipRatio);

    ClipperLib::ClipperOffset offset(2.0, 0.25);
    ClipperLib::Path path;
    // Clipper works on integers, so the corners lose their fractions here, while the distance was
    // taken from the exact ones.
    for (const cv::Point2f &c : corners)
        path.emplace_back(ClipperLib::cInt(c.x), ClipperLib::cInt(c.y));
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, double(distance));

    std::vector<cv::Point2f> points;
    for (const ClipperLib::Path &p : solution)
        for (const ClipperLib::IntPoint &ip : p)
            points.emplace_back(float(ip.X), float(ip.Y));
    if (points.empty())
        return cv::RotatedRect(cv::Point2f(0.f, 0.f), cv::Size2f(1.f, 1.f), 0.f);
    // Points of all resulting polygons are pooled, so one rectangle covers them even if there are
    // several.
    return cv::minAreaRect(points);
}
