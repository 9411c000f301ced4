#include "ocr/WeakBoxesOnRows.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A weak box's middle lies within this share of a row box's height from the row box's middle.
constexpr double kRowShare = 0.25;
// And is no taller than this many row heights (a weak box over two rows is no token of one).
constexpr double kTallest = 1.5;
// At most this many row heights beside the row's box (a column of operators before its
// descriptions, an option's short form before its long one).
constexpr double kReachHeights = 6.0;
// A weak token this many row heights or less beside a found box joins it.
constexpr double kJoinHeights = 0.6;
// The blank kept beside a weak box's ink, in row heights.
constexpr double kMarginHeights = 0.3;
// The ink of a weak box is followed along its row over blanks narrower than this share of the
// row's height (a space is wider), at most this many row heights beyond the box, on rows below
// this share of the row's height, where ink and background differ by this many grey levels.
constexpr double kInkGapHeights = 0.3;
constexpr double kInkReachHeights = 1.5;
constexpr double kTopShare = 0.25;
constexpr double kLeastContrast = 40.0;
// Already found: this share of the weak box lies in a box the detector gave.
constexpr double kCoveredShare = 0.3;
// A tilted box no wider than this many row heights.
constexpr double kTiltedWidest = 3.0;
// The mean confidence of a line read from a weak box that is kept.
constexpr float kKeptConfidence = 0.6f;
// The ink of a token on the row's rows (below the top share, which holds the line above's
// descenders): from [left, right] on along the row over blanks narrower than a space, up to a
// box found on the row or the reach; left and right become the ink's first and last columns.
// Left as they are where the row shows no ink there.
void inkAlongRow(const cv::Mat &grey, const cv::Rect &row, const std::vector<cv::Rect> &found, int &left, int &right)
{
    if (grey.empty())
        return;
    const cv::Rect bounds(0, 0, grey.cols, grey.rows);
    const int reach = int(kInkReachHeights * row.height), gap = std::max(1, int(kInkGapHeights * row.height));
    const int top = row.y + int(kTopShare * row.height);
    const cv::Rect area = cv::Rect(left - reach, top, right - left + 1 + 2 * reach, row.y + row.height - top) & bounds;
    if (area.width < 3 || area.height < 3)
        return;
    double lowest = 0.0, highest = 0.0;
    cv::minMaxLoc(grey(area), &lowest, &highest);
    if (highest - lowest < kLeastContrast)
        return;
    const cv::Mat ink = inkMask(grey(area));
    const auto inkAt = [&](int x) { return cv::countNonZero(ink.col(x - area.x)) > 0; };
    const auto taken = [&](int x) {
        for (const cv::Rect &o : found) {
            const int overlap = std::min(row.y + row.height, o.y + o.height) - std::max(row.y, o.y);
            if (overlap * 2 > std::min(row.height, o.height) && x >= o.x && x < o.x + o.width)
                return true;
        }
        return false;
    };
    int first = -1, last = -1;
    for (int x = std::max(left, area.x); x <= std::min(right, area.x + area.width - 1); ++x) {
        if (inkAt(x)) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    if (first < 0)
        return;
    const auto extend = [&](int from, int step) {
        int end = from;
        for (int x = from + step, blank = 0; x >= area.x && x < area.x + area.width && blank <= gap && !taken(x); x += step) {
            if (inkAt(x)) {
                end = x;
                blank = 0;
            } else {
                ++blank;
            }
        }
        return end;
    };
    left = extend(first, -1);
    right = extend(last, 1);
}

// The bounding rectangles of boxes, and which of them are level boxes.
void measureBoxes(const std::vector<TextBox> &boxes, std::vector<cv::Rect> &rects, std::vector<char> &level)
{
    rects.resize(boxes.size());
    level.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        rects[i] = cv::boundingRect(boxes[i].points);
        level[i] = isLevelBox(boxes[i], rects[i]);
    }
}

// b stands on the row of the level box r: its middle lies level with r's and it is no taller
// than one and a half of r.
bool standsOnRowOf(const cv::Rect &b, const cv::Rect &r)
{
    return std::abs(r.y + r.height / 2.0 - (b.y + b.height / 2.0)) <= kRowShare * r.height &&
           b.height <= kTallest * r.height;
}

// The blank columns between b and r (none where their columns overlap).
int gapAlongRow(const cv::Rect &b, const cv::Rect &r)
{
    return std::max({0, b.x - (r.x + r.width), r.x - (b.x + b.width)});
}

} // namespace

size_t addWeakBoxesOnRows(const cv::Mat &image, const std::vector<TextBox> &weak, std::vector<TextBox> &boxes)
{
    if (weak.empty() || boxes.empty())
        return 0;
    const cv::Mat grey = greyPicture(image);
    std::vector<cv::Rect> rects;
    std::vector<char> level;
    measureBoxes(boxes, rects, level);
    const size_t found = boxes.size();
    std::vector<cv::Rect> added;
    std::vector<float> addedScores;
    for (const TextBox &w : weak) {
        const cv::Rect wr = cv::boundingRect(w.points);
        if (wr.height < 4 || wr.width < 2)
            continue;
        bool covered = false;
        for (size_t i = 0; i < found && !covered; ++i)
            covered = (wr & rects[i]).area() > kCoveredShare * wr.area();
        if (covered)
            continue;
        // The row: the found boxes whose middle lies level with the weak box's, one of them within
        // reach; the tallest of them gives the rows (a lone "/" is boxed shorter than its line).
        const double centre = wr.y + wr.height / 2.0;
        size_t tallest = found;
        bool withinReach = false;
        for (size_t i = 0; i < found; ++i) {
            const cv::Rect &r = rects[i];
            if (!level[i] || !standsOnRowOf(wr, r))
                continue;
            if (tallest == found || r.height > rects[tallest].height)
                tallest = i;
            withinReach = withinReach || gapAlongRow(wr, r) <= kReachHeights * r.height;
        }
        if (!withinReach)
            continue;
        // The row's rows across the weak box's columns and a blank margin beside them, as the
        // detector gives its boxes (the recogniser drops a mark that touches the crop's edge),
        // short of the boxes beside it on the row.
        const cv::Rect &r = rects[tallest];
        // Columns [from, to) short of the found boxes on the row beside them.
        const auto clearOfRow = [&](int &from, int &to) {
            for (size_t i = 0; i < found; ++i) {
                const cv::Rect &o = rects[i];
                const int overlap = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
                if (overlap * 2 <= std::min(r.height, o.height) || o.x + o.width <= from || o.x >= to)
                    continue;
                if (o.x + o.width / 2 <= wr.x + wr.width / 2)
                    from = std::max(from, o.x + o.width);
                else
                    to = std::min(to, o.x);
            }
        };
        int from = wr.x, to = wr.x + wr.width;
        clearOfRow(from, to);
        if (to - from < 2)
            continue;
        int inkLeft = from, inkRight = to - 1;
        inkAlongRow(grey, r, rects, inkLeft, inkRight);
        // A token a space or so beside a found box is read with it, as one line: alone, a crop of
        // two or three marks is often misread ("*/" as "*|"). Close to boxes on both sides it
        // may be either's (the first letters of a column, the last of the one before): left out.
        size_t before = found, after = found;
        for (size_t i = 0; i < found; ++i) {
            const cv::Rect &o = rects[i];
            if (!level[i] || std::abs(o.y + o.height / 2.0 - centre) > kRowShare * o.height)
                continue;
            const double join = kJoinHeights * o.height;
            if (o.x + o.width <= inkLeft && inkLeft - (o.x + o.width) <= join &&
                (before == found || o.x + o.width > rects[before].x + rects[before].width)) {
                before = i;
            }
            if (o.x > inkRight && o.x - (inkRight + 1) <= join && (after == found || o.x < rects[after].x))
                after = i;
        }
        if (before < found && after < found)
            continue;
        if (before < found || after < found) {
            const size_t joined = before < found ? before : after;
            cv::Rect &o = rects[joined];
            std::vector<cv::Point> &p = boxes[joined].points;
            const int margin = int(std::lround(kMarginHeights * o.height));
            if (joined == after) {
                const int x = std::max(0, inkLeft - margin);
                p[0].x = std::min(p[0].x, x);
                p[3].x = std::min(p[3].x, x);
            } else {
                const int x = inkRight + margin;
                p[1].x = std::max(p[1].x, x);
                p[2].x = std::max(p[2].x, x);
            }
            o = cv::boundingRect(p);
            continue;
        }
        const int margin = int(std::lround(kMarginHeights * r.height));
        int x0 = inkLeft - margin, x1 = inkRight + 1 + margin;
        clearOfRow(x0, x1);
        x0 = std::max(x0, 0);
        if (x1 - x0 < 2)
            continue;
        cv::Rect taken(x0, r.y, x1 - x0, r.height);
        bool merged = false;
        for (size_t k = 0; k < added.size() && !merged; ++k) {
            cv::Rect &a = added[k];
            const bool sameRow = std::abs(a.y + a.height / 2.0 - (taken.y + taken.height / 2.0)) <= kRowShare * a.height;
            if (sameRow && taken.x <= a.x + a.width + 1 && a.x <= taken.x + taken.width + 1) {
                a |= taken;
                addedScores[k] = std::max(addedScores[k], w.score);
                merged = true;
            }
        }
        if (!merged) {
            added.push_back(taken);
            addedScores.push_back(w.score);
        }
    }
    for (size_t k = 0; k < added.size(); ++k) {
        const cv::Rect &a = added[k];
        TextBox box;
        box.score = addedScores[k];
        box.weak = true;
        const int right = a.x + a.width - 1, bottom = a.y + a.height - 1;
        box.points = {{a.x, a.y}, {right, a.y}, {right, bottom}, {a.x, bottom}};
        boxes.push_back(std::move(box));
    }
    return added.size();
}

bool keepsWeakBoxLine(const TextLine &line)
{
    return line.text.find_first_not_of(' ') != std::string::npos && line.meanScore() >= kKeptConfidence;
}

size_t levelTiltedBoxesOnRows(std::vector<TextBox> &boxes)
{
    std::vector<cv::Rect> rects;
    std::vector<char> level;
    measureBoxes(boxes, rects, level);
    size_t levelled = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (level[i] || boxes[i].points.size() != 4)
            continue;
        const cv::Rect b = rects[i];
        size_t row = boxes.size();
        for (size_t j = 0; j < boxes.size(); ++j) {
            const cv::Rect &r = rects[j];
            if (!level[j] || !standsOnRowOf(b, r) || b.width > kTiltedWidest * r.height ||
                gapAlongRow(b, r) > kReachHeights * r.height)
                continue;
            if (row == boxes.size() || r.height > rects[row].height)
                row = j;
        }
        if (row == boxes.size())
            continue;
        const cv::Rect &r = rects[row];
        const int right = b.x + b.width - 1, bottom = r.y + r.height - 1;
        boxes[i].points = {{b.x, r.y}, {right, r.y}, {right, bottom}, {b.x, bottom}};
        ++levelled;
    }
    return levelled;
}
