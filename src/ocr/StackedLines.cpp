#include "ocr/StackedLines.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// A box at least this many times as high as the page's typical line box may hold two lines.
constexpr double kTallHeights = 1.4;
// A band of ink at least this share of a line box's height is a line (a rule, an underline or
// an accent is thinner).
constexpr double kLeastBandHeights = 0.3;
// A row with ink in fewer than this share of the box's columns is blank (a stray pixel of
// anti-aliasing).
constexpr double kBlankRowShare = 0.01;
// The page's lines are measured on at least this many level boxes.
constexpr size_t kLeastBoxes = 3;

// The height of the page's typical line box: the median of its level boxes'.
int typicalLineHeight(const std::vector<cv::Rect> &rects, const std::vector<char> &level)
{
    std::vector<int> heights;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (level[i])
            heights.push_back(rects[i].height);
    }
    if (heights.size() < kLeastBoxes)
        return 0;
    std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
    return heights[heights.size() / 2];
}

// The bands of ink of the lines in a box's rectangle r: runs of inked rows at least a line's
// share high, in picture rows.
std::vector<std::pair<int, int>> lineBands(const cv::Mat &grey, const cv::Rect &r, int lineHeight)
{
    const int blankAtMost = std::max(1, int(kBlankRowShare * r.width));
    std::vector<std::pair<int, int>> bands;
    for (const InkRowRun &run : inkedRowRuns(inkMask(grey(r)), blankAtMost)) {
        if (run.end - run.first >= kLeastBandHeights * lineHeight)
            bands.emplace_back(r.y + run.first, r.y + run.end);
    }
    return bands;
}

} // namespace

void splitBoxesOverStackedLines(const cv::Mat &image, std::vector<TextBox> &boxes)
{
    std::vector<cv::Rect> rects(boxes.size());
    std::vector<char> level(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        rects[i] = cv::boundingRect(boxes[i].points);
        level[i] = isLevelBox(boxes[i], rects[i]);
    }
    const cv::Mat grey = greyPicture(image);
    const int lineHeight = typicalLineHeight(rects, level);
    if (grey.empty() || lineHeight <= 0)
        return;
    const cv::Rect bounds(0, 0, grey.cols, grey.rows);
    // Whether another box holds most of a band's rows over most of r's columns.
    const auto heldElsewhere = [&](size_t self, const cv::Rect &r, const std::pair<int, int> &band) {
        for (size_t j = 0; j < boxes.size(); ++j) {
            const cv::Rect &o = rects[j];
            const int rows = std::min(band.second, o.y + o.height) - std::max(band.first, o.y);
            const int columns = std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x);
            if (j != self && rows * 2 > band.second - band.first && columns * 2 > r.width)
                return true;
        }
        return false;
    };
    std::vector<TextBox> split;
    split.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const cv::Rect &r = rects[i];
        if (!level[i] || (r & bounds) != r || r.height < kTallHeights * lineHeight) {
            split.push_back(std::move(boxes[i]));
            continue;
        }
        // The detector may place the box across the line under it, cutting it at its foot: the
        // bands are looked for down to a line's height under it, and that line is taken whole
        // unless another box reads it.
        const int foot = r.y + r.height, end = std::min(grey.rows, foot + lineHeight);
        std::vector<std::pair<int, int>> lines;
        for (const auto &band : lineBands(grey, cv::Rect(r.x, r.y, r.width, end - r.y), lineHeight)) {
            if (std::min(band.second, foot) - band.first >= kLeastBandHeights * lineHeight &&
                (band.second <= foot || !heldElsewhere(i, r, band))) {
                lines.push_back(band);
            }
        }
        // A line cut by the box's top is the one above, which the box was placed across, and ink
        // running on past the rows looked at is no line: such a box is left as it is.
        if (lines.size() < 2 || lines.front().first <= r.y || (lines.back().second >= end && end < grey.rows)) {
            split.push_back(std::move(boxes[i]));
            continue;
        }
        // One box per line, from halfway between two lines' bands to halfway to the next.
        const int right = r.x + r.width - 1;
        const int margin = lines.front().first - r.y;
        for (size_t k = 0; k < lines.size(); ++k) {
            const int y0 = k == 0 ? r.y : (lines[k - 1].second + lines[k].first) / 2;
            const int y1 = k + 1 == lines.size() ? std::min(end, std::max(foot, lines[k].second + margin)) - 1
                                                 : (lines[k].second + lines[k + 1].first) / 2 - 1;
            TextBox line = boxes[i];
            line.points = {{r.x, y0}, {right, y0}, {right, y1}, {r.x, y1}};
            split.push_back(std::move(line));
        }
    }
    boxes = std::move(split);
}
