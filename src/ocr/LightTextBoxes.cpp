#include "ocr/LightTextBoxes.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// Grey levels at or below this count as dark ground: a dark theme's background lies far under
// it, anti-aliased edges of dark text on light do not make up two fifths of a picture.
constexpr int kDarkLevel = 96;

// r and o overlap by more than a tenth of the smaller on rows they share for at least half the
// shorter one's height (the boxes of two lines overlap a few rows where the lines are close).
bool overlapOnRow(const cv::Rect &r, const cv::Rect &o)
{
    const cv::Rect both = r & o;
    return both.height * 2 >= std::min(r.height, o.height) && both.area() * 10 > std::min(r.area(), o.area());
}

} // namespace

bool holdsDarkGround(const cv::Mat &image, const cv::Rect &area)
{
    const cv::Rect r = area & cv::Rect(0, 0, image.cols, image.rows);
    const cv::Mat grey = r.empty() ? cv::Mat() : greyPicture(image(r));
    if (grey.empty())
        return false;
    cv::Mat dark;
    cv::threshold(grey, dark, kDarkLevel, 255, cv::THRESH_BINARY_INV);
    return cv::countNonZero(dark) * 5 >= r.area() * 2;
}

cv::Mat darkOnLight(const cv::Mat &image, const cv::Rect &area)
{
    cv::Mat out(image.size(), image.type(), cv::Scalar::all(255));
    const cv::Rect r = area & cv::Rect(0, 0, image.cols, image.rows);
    if (!r.empty()) {
        cv::Mat inside = out(r);
        cv::bitwise_not(image(r), inside);
    }
    return out;
}

std::vector<TextBox> boxesClearOf(const std::vector<TextBox> &candidates, const std::vector<TextBox> &boxes)
{
    std::vector<cv::Rect> taken;
    taken.reserve(boxes.size());
    for (const TextBox &box : boxes)
        taken.push_back(cv::boundingRect(box.points));
    std::vector<TextBox> clear;
    for (const TextBox &box : candidates) {
        const cv::Rect r = cv::boundingRect(box.points);
        if (std::none_of(taken.begin(), taken.end(), [&](const cv::Rect &o) { return overlapOnRow(r, o); })) {
            clear.push_back(box);
        }
    }
    return clear;
}

std::vector<TextBox> boxesWithFreeMiddle(const std::vector<TextBox> &candidates, const std::vector<TextBox> &boxes)
{
    std::vector<TextBox> free;
    for (const TextBox &box : candidates) {
        const cv::Rect r = cv::boundingRect(box.points);
        const cv::Point2f middle(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
        if (std::none_of(boxes.begin(), boxes.end(),
                         [&](const TextBox &o) { return cv::pointPolygonTest(o.points, middle, false) >= 0; })) {
            free.push_back(box);
        }
    }
    return free;
}

