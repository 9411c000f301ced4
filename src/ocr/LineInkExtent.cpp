#include "ocr/LineInkExtent.h"

#include "ocr/RuleLines.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A box leans no more than this many pixels, or this share of its length (3 degrees), to count
// as level: the detector tilts a box of one level line by a few pixels where its ends are ragged
// (a short word of a terminal line by 3 pixels over 70, "--debug" by 5 over 56).
constexpr int kLevelSlack = 5;
constexpr double kLevelSlope = 0.05;
// The widening crosses blanks narrower than this share of the box's height (a space is wider).
constexpr double kGapHeights = 0.3;
// Between two dashes the widening crosses blanks narrower than this share of the box's height.
constexpr double kDashGapHeights = 0.45;
// A short run of marks a space away from a box ("-," before "+", "==," before "!="), left out by
// the detector, is taken in: across a blank narrower than this share of its line's height, when
// the run is no longer than this share, holds a level stroke, and none of its columns holds ink
// over more than this share of the line's height or in this top share of its rows.
constexpr double kSpaceHeights = 1.0;
constexpr double kMarkRunHeights = 2.0;
constexpr double kMarkTallest = 0.34;
constexpr double kMarkTopShare = 0.3;
// A box on the same row up to this many times as high as a lone operator's holds its line.
constexpr double kRowHeights = 2.5;
// The top of a box holds the ink of the line above it (its descenders, its underscores).
constexpr double kTopShare = 0.25;
// Boxes of one row share at least this share of the shorter one's height.
constexpr double kJoinRowShare = 0.7;
// Ink pixels outside a tilted box's edges, inside its bounding rectangle, that have it squared.
constexpr int kCutInk = 1;
// Rows along a tilted box's edge that count as cut by it.
constexpr double kEdgeRows = 1.0;
// How far a box is widened at most, in box heights (three characters of monospaced text).
constexpr double kReachHeights = 1.5;
// Underscores under a line's box: looked for on the rows this share of the box's height under
// its foot, in boxes at least this many heights long, as a stroke at least this share long.
constexpr double kUnderscoreDrop = 0.2;
constexpr double kUnderscoreLineHeights = 2.0;
constexpr double kUnderscoreLength = 0.4;
// An underscore's stroke is fewer rows thick than this, with at least this many blank rows under it.
constexpr int kUnderscoreThickest = 3;
constexpr int kUnderscoreGapRows = 2;

} // namespace

bool isLevelBox(const TextBox &box, const cv::Rect &r)
{
    const std::vector<cv::Point> &p = box.points;
    const int slack = std::max(kLevelSlack, int(kLevelSlope * r.width));
    return p.size() == 4 && r.height >= 8 && std::abs(p[0].y - p[1].y) <= slack && std::abs(p[3].y - p[2].y) <= slack;
}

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

cv::Mat inkMask(const cv::Mat &grey)
{
    cv::Mat ink;
    cv::threshold(grey, ink, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    if (cv::countNonZero(ink) * 2 > ink.rows * ink.cols)
        cv::bitwise_not(ink, ink);
    return ink;
}

std::vector<InkRowRun> inkedRowRuns(const cv::Mat &ink, int blankAtMost)
{
    std::vector<InkRowRun> runs;
    for (int y = 0; y < ink.rows;) {
        if (cv::countNonZero(ink.row(y)) <= blankAtMost) {
            ++y;
            continue;
        }
        InkRowRun run{y, y, 0};
        int inked = 0;
        while (run.end < ink.rows && (inked = cv::countNonZero(ink.row(run.end))) > blankAtMost) {
            run.total += inked;
            ++run.end;
        }
        runs.push_back(run);
        y = run.end;
    }
    return runs;
}

bool lineInkBand(const cv::Mat &image, cv::Mat &ink, int &bandTop, int &bandEnd)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty())
        return false;
    ink = inkMask(grey);
    int best = 0;
    bandTop = bandEnd = 0;
    for (const InkRowRun &run : inkedRowRuns(ink, 0)) {
        if (run.total > best) {
            best = run.total;
            bandTop = run.first;
            bandEnd = run.end;
        }
    }
    return best > 0;
}

void joinBoxesCutThroughInk(const cv::Mat &image, std::vector<TextBox> &boxes)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty())
        return;
    const cv::Rect bounds(0, 0, grey.cols, grey.rows);
    for (bool joined = true; joined;) {
        joined = false;
        std::vector<cv::Rect> rects(boxes.size());
        std::vector<char> level(boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            rects[i] = cv::boundingRect(boxes[i].points) & bounds;
            level[i] = isLevelBox(boxes[i], rects[i]);
        }
        for (size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (size_t j = 0; j < boxes.size() && !joined; ++j) {
                const cv::Rect &a = rects[i], &b = rects[j];
                if (i == j || !level[i] || !level[j] || b.x < a.x)
                    continue;
                const int shorter = std::min(a.height, b.height);
                const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
                const int end = a.x + a.width;
                // On one row, b beginning where a ends (the boxes touch or overlap a little).
                if (bottom - top < kJoinRowShare * shorter || b.x > end + 1 || b.x < end - shorter / 2)
                    continue;
                // The cut: the column midway between a's end and b's start, on the shared rows
                // below their top quarter (the line above's descenders).
                const cv::Rect both = a | b;
                const cv::Mat ink = inkMask(grey(both));
                const int cut = (end - 1 + b.x) / 2 - both.x;
                const int from = top + (bottom - top) / 4 - both.y, to = bottom - both.y;
                if (cut < 0 || cut >= ink.cols || from >= to || cv::countNonZero(ink(cv::Range(from, to), cv::Range(cut, cut + 1))) == 0)
                    continue;
                TextBox box;
                box.score = std::max(boxes[i].score, boxes[j].score);
                box.weak = boxes[i].weak && boxes[j].weak;
                const int right = both.x + both.width - 1, foot = both.y + both.height - 1;
                box.points = {{both.x, both.y}, {right, both.y}, {right, foot}, {both.x, foot}};
                boxes[std::min(i, j)] = std::move(box);
                boxes.erase(boxes.begin() + std::ptrdiff_t(std::max(i, j)));
                joined = true;
            }
        }
    }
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
        if (!isLevelBox(boxes[i], r))
            continue;
        // A box narrower than high (a lone operator) only takes in marks a space away.
        const bool narrow = r.width < r.height;
        // Ink and background as Otsu's threshold parts the box (ink is the smaller class).
        cv::Mat ink;
        const double level = cv::threshold(grey(r), ink, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        const bool darkInk = cv::countNonZero(ink) * 2 > r.area();
        const int top = r.y + int(kTopShare * r.height), bottom = r.y + r.height - 1;
        const auto inkAt = [&](int x, int y) {
            const double v = grey.at<uchar>(y, x);
            return darkInk ? v < level : v > level;
        };
        const auto inkIn = [&](int x) {
            for (int y = top; y < bottom; ++y) {
                if (inkAt(x, y))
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
        // The rows of a thin level stroke standing alone in the box's middle rows whose ink takes
        // in column x (a dash): every column of its run of ink holds a few rows, the same in all,
        // and the run is longer than thick; {-1, -1} for any other ink.
        const int thin = std::max(2, r.height / 6);
        const auto strokeAt = [&](int x) -> std::pair<int, int> {
            const auto rowsOf = [&](int column) -> std::pair<int, int> {
                int first = -1, lastRow = -1;
                for (int y = top; y < bottom; ++y) {
                    if (inkAt(column, y)) {
                        first = first < 0 ? y : first;
                        lastRow = y;
                    }
                }
                return {first, lastRow};
            };
            // At the letters' middle: the tops of the line below reach into a box's foot.
            const std::pair<int, int> rows = rowsOf(x);
            if (rows.first < 0 || rows.second - rows.first >= thin || rows.first < r.y + r.height * 3 / 10 ||
                rows.second > r.y + r.height * 3 / 4)
                return {-1, -1};
            int length = 0;
            for (const int step : {-1, 1}) {
                for (int c = x + (step > 0 ? 1 : 0); c >= 0 && c < grey.cols && length <= maxReach; c += step) {
                    const std::pair<int, int> here = rowsOf(c);
                    if (here.first < 0)
                        break;
                    if (here.second - here.first >= thin || here.second < rows.first - 1 || here.first > rows.second + 1)
                        return {-1, -1};
                    ++length;
                }
            }
            // Longer than thick: a dot is not a dash.
            return length >= 2 * (rows.second - rows.first + 1) ? rows : std::pair<int, int>{-1, -1};
        };
        // Two dashes in a row ("--all") stand further apart than the letters of a word where their
        // faint ends fall under the threshold: between dashes the widening crosses a wider blank.
        const int dashGap = std::max(maxGap, int(kDashGapHeights * r.height));
        // Runs of marks are measured on the row's line: a lone operator's box is no higher than
        // its own ink, and the row's tallest level box holds the line's full height.
        cv::Rect row = r;
        for (size_t j = 0; j < rects.size(); ++j) {
            const cv::Rect &o = rects[j];
            const int middle = r.y + r.height / 2;
            if (o.height > row.height && o.height <= kRowHeights * r.height && middle >= o.y && middle < o.y + o.height &&
                isLevelBox(boxes[j], o)) {
                row = o;
            }
        }
        const int markTop = row.y + int(kMarkTopShare * row.height), tallest = int(kMarkTallest * row.height);
        const int markGap = std::max(dashGap, int(kDashGapHeights * row.height));
        // The far end of a run of marks that begins at x and runs on in direction step: ink that
        // stands low and thin, a level stroke among it, up to a blank wider than between two
        // dashes; -1 for any other ink (the dashes of "--all" belong to their word).
        const auto markRunEnd = [&](int x, int step) {
            int last = x, blank = 0;
            bool stroke = false;
            for (int c = x; c >= 0 && c < grey.cols && blank <= markGap; c += step) {
                if (std::abs(c - x) > int(kMarkRunHeights * row.height) || taken(c))
                    return -1;
                int first = -1, lastRow = -1;
                for (int y = r.y; y <= bottom; ++y) {
                    if (inkAt(c, y)) {
                        first = first < 0 ? y : first;
                        lastRow = y;
                    }
                }
                if (first < 0) {
                    ++blank;
                    continue;
                }
                if (first < markTop || lastRow - first >= tallest)
                    return -1;
                stroke = stroke || strokeAt(c).first >= 0;
                last = c;
                blank = 0;
            }
            return stroke ? last : -1;
        };
        const int spaceGap = int(kSpaceHeights * row.height);
        // marks: set when the widening ends on such a run of marks.
        const auto reach = [&](int from, int step, bool &marks) {
            int last = from, blank = 0;
            for (int x = from + step; x >= 0 && x < grey.cols && blank <= spaceGap && !taken(x); x += step) {
                if (!inkIn(x)) {
                    ++blank;
                    continue;
                }
                if (narrow || blank > dashGap || std::abs(x - from) > maxReach) {
                    const int end = markRunEnd(x, step);
                    if (end >= 0) {
                        last = end;
                        marks = true;
                    }
                    break;
                }
                if (blank > maxGap) {
                    const std::pair<int, int> before = strokeAt(last), after = strokeAt(x);
                    if (before.first < 0 || after.first < 0 || after.second < before.first || after.first > before.second)
                        break;
                }
                last = x;
                blank = 0;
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
        bool marksLeft = false, marksRight = false;
        const int left = reach(innerLeft, -1, marksLeft), right = reach(innerRight, 1, marksRight);
        // The marks reached keep a blank margin as the detector gives its boxes: the recogniser
        // drops or parts a mark that touches the crop's edge. It lies in the blank beside them.
        const auto blankBeside = [&](int from, int step, int wanted) {
            int blank = 0;
            for (int x = from + step; x >= 0 && x < grey.cols && blank < wanted && !inkIn(x) && !taken(x); x += step)
                ++blank;
            return blank;
        };
        const int wantedMargin = std::max(margin, r.height / 4);
        // A thin level stroke at the box's left edge is a dash or an underscore the box cuts
        // through where its faint end was not reached: it gets the margin too (a letter there,
        // as in a justified column, is left as it is).
        const auto strokeRows = [&](int x) {
            int rows = 0;
            for (int y = top; y < bottom; ++y)
                rows += inkAt(x, y);
            return rows;
        };
        bool cutStroke = innerLeft - r.x <= 1;
        int strokeLength = 0;
        for (int x = innerLeft; cutStroke && x <= innerLeft + std::max(2, r.height / 5) && x < r.x + r.width; ++x) {
            const int rows = strokeRows(x);
            if (rows == 0)
                break;
            cutStroke = rows <= std::max(2, r.height / 6);
            ++strokeLength;
        }
        cutStroke = cutStroke && strokeLength >= 2;
        if (left < innerLeft || cutStroke) {
            const int shift = std::max(0, r.x - (left - blankBeside(left, -1, wantedMargin)));
            p[0].x -= shift;
            p[3].x -= shift;
        }
        const int edge = r.x + r.width - 1;
        if (right > innerRight) {
            // Marks a space away get the margin the left end gets.
            const int after = marksRight ? std::max(std::min(margin, edge - innerRight), blankBeside(right, 1, wantedMargin))
                                         : std::min(margin, edge - innerRight);
            const int shift = std::max(0, right + after - edge);
            p[1].x += shift;
            p[2].x += shift;
        }
        // A level line tilted by a few pixels at its ragged ends has the strokes at its ends cut
        // off by the tilted edges (the underscores of "__USE" at the upper end): where the edges
        // cut ink the box is squared.
        // Only the rows beside and along the edges are looked at, up to the ink that settles it.
        int cutInk = 0;
        const cv::Rect widened = cv::boundingRect(p) & bounds;
        for (int x = widened.x; x < widened.x + widened.width && cutInk < kCutInk; ++x) {
            const double along = p[1].x > p[0].x ? double(x - p[0].x) / double(p[1].x - p[0].x) : 0.0;
            const double edgeTop = p[0].y + along * (p[1].y - p[0].y), edgeBottom = p[3].y + along * (p[2].y - p[3].y);
            const int end = r.y + r.height;
            // On the edge counts too: the crop's resampling loses a stroke lying along it.
            const int aboveEnd = std::min(end, int(std::floor(edgeTop + kEdgeRows)) + 1);
            const int belowStart = std::max({r.y, aboveEnd, int(std::ceil(edgeBottom - kEdgeRows))});
            for (int y = r.y; y < aboveEnd; ++y)
                cutInk += inkAt(x, y);
            for (int y = belowStart; y < end; ++y)
                cutInk += inkAt(x, y);
        }
        if (cutInk >= kCutInk) {
            const int boxTop = std::min(p[0].y, p[1].y), boxBottom = std::max(p[2].y, p[3].y);
            p[0].y = p[1].y = boxTop;
            p[2].y = p[3].y = boxBottom;
        }
        rects[i] = cv::boundingRect(p) & bounds;
    }
}

void lowerFeetOverUnderscores(const cv::Mat &image, std::vector<TextBox> &boxes)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty())
        return;
    for (TextBox &box : boxes) {
        const cv::Rect r = cv::boundingRect(box.points);
        if (!isLevelBox(box, r) || r.width < kUnderscoreLineHeights * r.height || r.x < 0 || r.y < 0 ||
            r.x + r.width > grey.cols) {
            continue;
        }
        // The crop of a box ends above its lowest corner's row: that row is the first under it.
        const int foot = std::max(box.points[2].y, box.points[3].y);
        const int below = std::max(2, int(std::lround(kUnderscoreDrop * r.height)));
        if (foot < r.y + 2 || foot + below + kUnderscoreThickest + kUnderscoreGapRows > grey.rows)
            continue;
        // Ink and ground as Otsu's threshold parts the box; an underscore drawn a pixel high is
        // anti-aliased to half the ink's strength, so below the box ink is what lies past the
        // middle between the ground and that threshold.
        cv::Mat inkInBox;
        const double level = cv::threshold(grey(r), inkInBox, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        const bool darkInk = cv::countNonZero(inkInBox) * 2 > r.area();
        const double ground = cv::mean(grey(r), darkInk ? inkInBox : 255 - inkInBox)[0];
        const double faint = (ground + level) / 2.0;
        const auto inkAt = [&](int x, int y) {
            const double v = grey.at<uchar>(y, x);
            return darkInk ? v < faint : v > faint;
        };
        const auto blankRow = [&](int y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                if (inkAt(x, y))
                    return false;
            }
            return true;
        };
        // The box's last row holds no ink of letters: the detector's margin above the stroke.
        if (!blankRow(foot - 1))
            continue;
        const int shortest = std::max(3, int(kUnderscoreLength * r.height));
        for (int y = foot; y < foot + below; ++y) {
            // A stroke: rows with a long run of ink, then blank rows across the whole line (the
            // gap to the next line; the top of its letters goes on down).
            int end = y;
            while (end < y + kUnderscoreThickest && !blankRow(end))
                ++end;
            if (end == y || end == y + kUnderscoreThickest)
                continue;
            bool gapBlank = true;
            for (int g = end; g < end + kUnderscoreGapRows && gapBlank; ++g)
                gapBlank = blankRow(g);
            if (!gapBlank)
                break;
            const auto inkIn = [&](int x) {
                for (int yy = y; yy < end; ++yy) {
                    if (inkAt(x, yy))
                        return true;
                }
                return false;
            };
            int best = 0;
            for (int x = r.x, run = 0; x < r.x + r.width; ++x) {
                run = inkIn(x) ? run + 1 : 0;
                best = std::max(best, run);
            }
            // A rule or a window's border runs on past the line's ends; underscores before or
            // after its first or last word ("__USE") are a few characters at most.
            const int reach = int(kReachHeights * r.height);
            int past = 0;
            for (int x = r.x - 1; x >= 0 && past <= reach && inkIn(x); --x)
                ++past;
            for (int x = r.x + r.width, after = 0; x < grey.cols && after <= reach && inkIn(x); ++x)
                past = std::max(past, ++after);
            if (best >= shortest && past <= reach) {
                box.points[2].y = std::max(box.points[2].y, end + 1);
                box.points[3].y = std::max(box.points[3].y, end + 1);
            }
            break;
        }
    }
}

namespace {

// A recognised line measured on its crop: the key of the mark looked for, the crop's pixels
// per model step, the character cell and the line's ink band.
struct LineMeasure
{
    size_t key = 0;
    double stepWidth = 0.0;
    double cell = 0.0;
    cv::Mat ink;
    int bandTop = 0, bandEnd = 0;
};

// False where the line is too short to measure, the dictionary has no such mark, the cell
// cannot be told or the band is too low to tell strokes apart.
bool measureLine(const TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image,
                 const std::string &mark, LineMeasure &m)
{
    const size_t n = line.keys.size();
    if (n < 4 || line.stepCount == 0 || line.steps.size() != n)
        return false;
    const auto found = std::find(keys.begin(), keys.end(), mark);
    if (found == keys.end())
        return false;
    m.key = size_t(found - keys.begin());
    m.stepWidth = double(image.cols) / double(line.stepCount);
    m.cell = lineCellWidth(line, keys, image.cols);
    return m.cell >= 3.0 && lineInkBand(image, m.ink, m.bandTop, m.bandEnd) && m.bandEnd - m.bandTop >= 6;
}

} // namespace

void applyMarkEdits(TextLine &line, const std::vector<std::string> &keys, size_t key, float score,
                    const std::vector<MarkEdit> &edits)
{
    const size_t n = line.keys.size();
    TextLine result = line;
    result.text.clear();
    result.textScores.clear();
    result.keys.clear();
    result.secondChoices.clear();
    result.steps.clear();
    size_t next = 0;
    for (size_t i = 0; i <= n;) {
        if (next < edits.size() && edits[next].from == i) {
            const MarkEdit &e = edits[next++];
            // Inserted marks take the step of the character after them; replacing ones spread
            // over the steps of those they replace.
            const size_t first = e.to > e.from ? line.steps[e.from] : (i < n ? line.steps[i] : line.stepCount - 1);
            const size_t last = e.to > e.from ? line.steps[e.to - 1] : first;
            for (size_t k = 0; k < e.count; ++k) {
                result.keys.push_back(key);
                result.textScores.push_back(e.to > e.from ? line.textScores[e.from] : score);
                result.secondChoices.push_back({});
                result.steps.push_back(e.count > 1 ? first + (last - first) * k / (e.count - 1) : first);
            }
            if (e.to > e.from) {
                i = e.to;
                continue;
            }
        }
        if (i == n)
            break;
        result.keys.push_back(line.keys[i]);
        result.textScores.push_back(line.textScores[i]);
        result.secondChoices.push_back(line.secondChoices[i]);
        result.steps.push_back(line.steps[i]);
        ++i;
    }
    for (const size_t k : result.keys)
        result.text += keys[k];
    line = std::move(result);
}

void recountUnderscores(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image)
{
    LineMeasure m;
    if (!measureLine(line, keys, image, "_", m))
        return;
    const size_t n = line.keys.size();
    const size_t underscoreKey = m.key;
    const auto isSpace = [&](size_t i) { return line.keys[i] < keys.size() && keys[line.keys[i]] == " "; };
    const double stepWidth = m.stepWidth, cell = m.cell;
    const cv::Mat &ink = m.ink;
    const int bandTop = m.bandTop, bandEnd = m.bandEnd, bandRows = bandEnd - bandTop;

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
    // A stroke may step down a row along its length where the crop was cut from a box leaning
    // a pixel or two: each row is looked at together with the one under it, across the one-pixel
    // break where the stroke steps from one to the other.
    std::vector<uchar> row(size_t(ink.cols));
    for (int y = bandEnd - bandRows / 4; y < std::min(ink.rows, bandEnd + bandRows * 2 / 5); ++y) {
        const uchar *own = ink.ptr<uchar>(y);
        const uchar *under = y + 1 < ink.rows ? ink.ptr<uchar>(y + 1) : own;
        for (int x = 0; x < ink.cols; ++x)
            row[size_t(x)] = own[x] | under[x];
        for (int x = 0; x < ink.cols;) {
            if (!row[size_t(x)]) {
                ++x;
                continue;
            }
            int end = x;
            const auto stepsDown = [&](int at) { // the stroke ends on this row and goes on under it
                return at > 0 && at + 1 < ink.cols && own[at - 1] && !under[at - 1] && under[at + 1] && !own[at + 1];
            };
            while (end < ink.cols && (row[size_t(end)] || stepsDown(end)))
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
    std::vector<MarkEdit> inserts;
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
            inserts.push_back({at, at, shown - found});
    }
    if (!inserts.empty())
        applyMarkEdits(line, keys, underscoreKey, 0.5f, inserts);
}

void recountDashes(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image)
{
    const auto dash = std::find(keys.begin(), keys.end(), std::string("-"));
    if (dash == keys.end() ||
        std::find(line.keys.begin(), line.keys.end(), size_t(dash - keys.begin())) == line.keys.end())
        return;
    LineMeasure m;
    if (!measureLine(line, keys, image, "-", m))
        return;
    const size_t n = line.keys.size();
    const size_t dashKey = m.key;
    const auto isSpace = [&](size_t i) { return line.keys[i] < keys.size() && keys[line.keys[i]] == " "; };
    const double stepWidth = m.stepWidth, cell = m.cell;
    const cv::Mat &ink = m.ink;
    const int bandTop = m.bandTop, bandEnd = m.bandEnd, bandRows = bandEnd - bandTop;

    // Per column of the band: the rows its ink spans (none: -1).
    std::vector<int> top(size_t(ink.cols), -1), bottom(size_t(ink.cols), -1);
    for (int y = bandTop; y < bandEnd; ++y) {
        const uchar *row = ink.ptr<uchar>(y);
        for (int x = 0; x < ink.cols; ++x) {
            if (!row[x])
                continue;
            if (top[size_t(x)] < 0)
                top[size_t(x)] = y;
            bottom[size_t(x)] = y;
        }
    }
    // Strokes: runs of inked columns between blank ones whose ink lies in one thin band of rows
    // in the letters' middle, longer than thick.
    const int thin = std::max(2, int(0.14 * bandRows + 0.5));
    const int middleTop = bandTop + int(0.25 * bandRows), middleEnd = bandTop + int(0.85 * bandRows);
    struct Stroke
    {
        int x0, x1;
    };
    std::vector<Stroke> strokes;
    for (int x = 0; x < ink.cols;) {
        if (top[size_t(x)] < 0) {
            ++x;
            continue;
        }
        int end = x, high = top[size_t(x)], low = bottom[size_t(x)];
        while (end < ink.cols && top[size_t(end)] >= 0) {
            high = std::min(high, top[size_t(end)]);
            low = std::max(low, bottom[size_t(end)]);
            ++end;
        }
        const int thickness = low - high + 1;
        if (x > 0 && end < ink.cols && thickness <= thin && high >= middleTop && low < middleEnd &&
            end - x >= 2 * thickness && end - x >= cell / 4)
            strokes.push_back({x, end - 1});
        x = end;
    }
    if (strokes.empty())
        return;

    const auto xOf = [&](size_t i) { return (double(line.steps[i]) + 0.5) * stepWidth; };
    // Groups of strokes closer than a space; each group replaces the dashes and spaces read
    // over it, when nothing else was read there.
    std::vector<MarkEdit> changes;
    for (size_t s = 0; s < strokes.size();) {
        size_t e = s + 1;
        while (e < strokes.size() && strokes[e].x0 - strokes[e - 1].x1 - 1 < 0.7 * cell)
            ++e;
        size_t count = 0;
        for (size_t k = s; k < e; ++k) {
            const double length = strokes[k].x1 - strokes[k].x0 + 1;
            count += length > 1.4 * cell ? size_t(std::lround(length / cell)) : 1;
        }
        const double x0 = strokes[s].x0 - cell / 3, x1 = strokes[e - 1].x1 + cell / 3;
        s = e;
        size_t from = n, to = 0, read = 0;
        bool other = false;
        for (size_t i = 0; i < n; ++i) {
            const double x = xOf(i);
            if (x < x0 || x > x1)
                continue;
            if (line.keys[i] == dashKey) {
                ++read;
                from = std::min(from, i);
                to = std::max(to, i + 1);
            } else if (!isSpace(i)) {
                other = true;
            }
        }
        if (other || read == 0)
            continue;
        // Dashes read right beside the run belong to it, wherever their steps fell.
        for (; from > 0 && line.keys[from - 1] == dashKey; --from)
            ++read;
        for (; to < n && line.keys[to] == dashKey; ++to)
            ++read;
        size_t spaces = 0;
        for (size_t i = from; i < to; ++i)
            spaces += isSpace(i);
        // Marks are only added: a recogniser does not make up a dash, while strokes of a
        // proportional font may stand further apart than a group's.
        const bool apart = changes.empty() || from >= changes.back().to;
        if (apart && count >= read && (count > read || spaces > 0))
            changes.push_back({from, to, count});
    }
    if (!changes.empty())
        applyMarkEdits(line, keys, dashKey, 0.f, changes);
}
