#include "ocr/LineInkExtent.h"

#include "ocr/RuleLines.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

// A box leans no more than this many pixels, or this share of its length (2 degrees), to count
// as level: the detector tilts a box of one level line by a few pixels where its ends are ragged.
constexpr int kLevelSlack = 2;
constexpr double kLevelSlope = 0.035;
// The widening crosses blanks narrower than this share of the box's height (a space is wider).
constexpr double kGapHeights = 0.3;
// The top of a box holds the ink of the line above it (its descenders, its underscores).
constexpr double kTopShare = 0.25;
// How far a box is widened at most, in box heights (three characters of monospaced text).
constexpr double kReachHeights = 1.5;

} // namespace

cv::Mat greyPicture(const cv::Mat &image)
{
    cv::Mat grey;
    if (image.empty() || image.depth() != CV_8U)
        return grey;
    switch (image.channels()) {
    case 1: grey = image; break;
    case 3: cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY); break;
    case 4: cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY); break;
    default: break;
    }
    return grey;
}

bool lineInkBand(const cv::Mat &image, cv::Mat &ink, int &bandTop, int &bandEnd)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty())
        return false;
    cv::threshold(grey, ink, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    if (cv::countNonZero(ink) * 2 > ink.rows * ink.cols)
        cv::bitwise_not(ink, ink);
    int best = 0;
    bandTop = bandEnd = 0;
    for (int y = 0; y < ink.rows;) {
        if (cv::countNonZero(ink.row(y)) == 0) {
            ++y;
            continue;
        }
        int end = y, total = 0;
        while (end < ink.rows && cv::countNonZero(ink.row(end)) > 0)
            total += cv::countNonZero(ink.row(end++));
        if (total > best) {
            best = total;
            bandTop = y;
            bandEnd = end;
        }
        y = end;
    }
    return best > 0;
}

void widenOverLineInk(const cv::Mat &image, std::vector<TextBox> &boxes)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty())
        return;
    const cv::Rect bounds(0, 0, grey.cols, grey.rows);
    std::vector<cv::Rect> rects(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        rects[i] = cv::boundingRect(boxes[i].points) & bounds;

    for (size_t i = 0; i < boxes.size(); ++i) {
        std::vector<cv::Point> &p = boxes[i].points;
        const cv::Rect r = rects[i];
        const int slack = std::max(kLevelSlack, int(kLevelSlope * r.width));
        if (p.size() != 4 || r.height < 8 || r.width < r.height || std::abs(p[0].y - p[1].y) > slack ||
            std::abs(p[3].y - p[2].y) > slack) {
            continue;
        }
        // Ink and background as Otsu's threshold parts the box (ink is the smaller class).
        cv::Mat ink;
        const double level = cv::threshold(grey(r), ink, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        const bool darkInk = cv::countNonZero(ink) * 2 > r.area();
        const int top = r.y + int(kTopShare * r.height), bottom = r.y + r.height - 1;
        const auto inkIn = [&](int x) {
            for (int y = top; y < bottom; ++y) {
                const double v = grey.at<uchar>(y, x);
                if (darkInk ? v < level : v > level)
                    return true;
            }
            return false;
        };
        // Another box on the same line ends the widening.
        const auto taken = [&](int x) {
            for (size_t j = 0; j < rects.size(); ++j) {
                if (j == i || x < rects[j].x || x >= rects[j].x + rects[j].width)
                    continue;
                const int overlap = std::min(bottom, rects[j].y + rects[j].height) - std::max(r.y, rects[j].y);
                if (overlap * 2 > std::min(r.height, rects[j].height))
                    return true;
            }
            return false;
        };
        const int maxGap = std::max(1, int(kGapHeights * r.height));
        // Marks left out are a few characters at most.
        const int maxReach = int(kReachHeights * r.height);
        const auto reach = [&](int from, int step) {
            int last = from, blank = 0;
            for (int x = from + step; x >= 0 && x < grey.cols && blank <= maxGap && std::abs(x - from) <= maxReach && !taken(x);
                 x += step) {
                if (inkIn(x)) {
                    last = x;
                    blank = 0;
                } else {
                    ++blank;
                }
            }
            return last;
        };
        // From the ink nearest each edge inside the box: the detector's margin is blank.
        int innerLeft = r.x, innerRight = r.x + r.width - 1;
        while (innerLeft < innerRight && !inkIn(innerLeft))
            ++innerLeft;
        while (innerRight > innerLeft && !inkIn(innerRight))
            --innerRight;
        const int margin = std::max(innerLeft - r.x, r.x + r.width - 1 - innerRight);
        const int left = reach(innerLeft, -1), right = reach(innerRight, 1);
        if (left < innerLeft) {
            const int shift = std::max(0, r.x - (left - std::min(margin, innerLeft - r.x)));
            p[0].x -= shift;
            p[3].x -= shift;
        }
        if (right > innerRight) {
            const int edge = r.x + r.width - 1;
            const int shift = std::max(0, right + std::min(margin, edge - innerRight) - edge);
            p[1].x += shift;
            p[2].x += shift;
        }
        rects[i] = cv::boundingRect(p) & bounds;
    }
}

void recountUnderscores(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image)
{
    const size_t n = line.keys.size();
    if (n < 4 || line.stepCount == 0 || line.steps.size() != n)
        return;
    const auto underscore = std::find(keys.begin(), keys.end(), std::string("_"));
    if (underscore == keys.end())
        return;
    const size_t underscoreKey = size_t(underscore - keys.begin());
    const auto isSpace = [&](size_t i) { return line.keys[i] < keys.size() && keys[line.keys[i]] == " "; };

    // The character cell, measured on the line's letters.
    const double stepWidth = double(image.cols) / double(line.stepCount);
    const double cell = lineCellWidth(line, keys, image.cols);
    if (cell < 3.0)
        return;

    cv::Mat ink;
    int bandTop = 0, bandEnd = 0;
    if (!lineInkBand(image, ink, bandTop, bandEnd))
        return;
    const int bandRows = bandEnd - bandTop;
    if (bandRows < 6)
        return;

    // Strokes: runs of ink along a row, at least most of a cell long, in the low rows of the
    // band or just under it.
    // A letter's foot has the letter above it: an underscore has blank columns above it in the
    // letters' middle rows.
    const cv::Mat middle = ink.rowRange(bandTop + bandRows / 5, bandTop + bandRows * 3 / 5);
    const auto blankAbove = [&](int x0, int x1) {
        int inked = 0;
        for (int x = x0; x <= x1; ++x)
            inked += cv::countNonZero(middle.col(x)) > 0;
        return inked * 5 <= x1 - x0 + 1;
    };
    // An underscore lies apart from the letters: over its top row the row above is mostly
    // blank (a letter's bottom curve, "C" beside "a", rises at its ends).
    const auto apart = [&](int y, int x0, int x1) {
        const auto inked = [&](int row) {
            int count = 0;
            for (int x = x0; x <= x1; ++x)
                count += ink.at<uchar>(row, x) != 0;
            return count;
        };
        const int length = x1 - x0 + 1;
        while (y > 0 && inked(y - 1) * 5 >= length * 4) // a thick stroke
            --y;
        return y > 0 && inked(y - 1) * 5 <= length;
    };
    std::vector<std::pair<int, int>> strokes;
    // Two cells at least, and most of the line's height: a single low stroke as short as one
    // may be a letter's bottom, a descender's tail.
    const int minRun = std::max(int(1.6 * cell), int(0.8 * bandRows));
    for (int y = bandEnd - bandRows / 4; y < std::min(ink.rows, bandEnd + bandRows * 2 / 5); ++y) {
        const uchar *row = ink.ptr<uchar>(y);
        for (int x = 0; x < ink.cols;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < ink.cols && row[end])
                ++end;
            if (end - x >= minRun && blankAbove(x, end - 1) && apart(y, x, end - 1))
                strokes.emplace_back(x, end - 1);
            x = end;
        }
    }
    std::sort(strokes.begin(), strokes.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto &s : strokes) {
        if (!merged.empty() && s.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }

    const auto xOf = [&](size_t i) { return (double(line.steps[i]) + 0.5) * stepWidth; };
    std::vector<std::pair<size_t, size_t>> inserts; // before character index, how many
    for (const auto &[x0, x1] : merged) {
        // A stroke under letters is their underline, not underscores. The underscores go
        // before the first character past the stroke's start.
        size_t found = 0, at = n;
        bool underLetters = false;
        for (size_t i = 0; i < n; ++i) {
            const double x = xOf(i);
            if (x > x0 + cell / 4 && at == n)
                at = i;
            if (x < x0 - cell / 2 || x > x1 + cell / 2)
                continue;
            if (line.keys[i] == underscoreKey)
                ++found;
            else if (!isSpace(i) && x > x0 + cell / 4 && x < x1 - cell / 4)
                underLetters = true;
        }
        const size_t shown = size_t(std::lround(double(x1 - x0 + 1) / cell));
        if (!underLetters && shown > found)
            inserts.emplace_back(at, shown - found);
    }
    if (inserts.empty())
        return;
    TextLine result = line;
    result.text.clear();
    result.textScores.clear();
    result.keys.clear();
    result.secondChoices.clear();
    result.steps.clear();
    size_t next = 0;
    for (size_t i = 0; i <= n; ++i) {
        for (; next < inserts.size() && inserts[next].first == i; ++next) {
            for (size_t k = 0; k < inserts[next].second; ++k) {
                result.keys.push_back(underscoreKey);
                result.textScores.push_back(0.5f);
                result.secondChoices.push_back({});
                result.steps.push_back(i < n ? line.steps[i] : line.stepCount - 1);
            }
        }
        if (i == n)
            break;
        result.keys.push_back(line.keys[i]);
        result.textScores.push_back(line.textScores[i]);
        result.secondChoices.push_back(line.secondChoices[i]);
        result.steps.push_back(line.steps[i]);
    }
    for (const size_t k : result.keys)
        result.text += keys[k];
    line = std::move(result);
}
