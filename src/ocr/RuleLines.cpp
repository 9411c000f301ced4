#include "ocr/RuleLines.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The middle share of a box's height that holds its own text: rules just above or below a
// line may reach into the detector's margins.
constexpr double kCoreMargin = 0.15;
// A rule is at least this many cells long (shorter runs are a line's own "--" or "__").
constexpr double kMinCells = 2.5;
// A stroke is no thicker than this share of a line's height.
constexpr double kStrokeHeights = 0.2;
// Strokes of one mark ("=") or of one rule lie this close, in line heights.
constexpr double kPairGapHeights = 0.35;
// Around a rule, this far above and below (line heights) and a cell beside it, nothing is drawn.
constexpr double kClearHeights = 0.25;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

size_t keyOf(const std::vector<std::string> &keys, const char *mark)
{
    const auto it = std::find(keys.begin(), keys.end(), std::string(mark));
    return it == keys.end() ? 0 : size_t(it - keys.begin());
}

struct Rule
{
    int x0 = 0, x1 = 0, top = 0, bottom = 0; // bottom: last row
};

} // namespace

double lineCellWidth(const TextLine &line, const std::vector<std::string> &keys, int cropWidth)
{
    const size_t n = line.keys.size();
    if (n < 4 || line.stepCount == 0 || line.steps.size() != n || cropWidth <= 0)
        return 0.0;
    const auto plain = [&](size_t i) {
        const size_t k = line.keys[i];
        return k < keys.size() && keys[k] != " " && keys[k] != "_";
    };
    std::vector<double> distances;
    for (size_t i = 1; i < n; ++i) {
        if (plain(i) && plain(i - 1))
            distances.push_back(double(line.steps[i] - line.steps[i - 1]));
    }
    if (distances.size() < 3)
        return 0.0;
    // Without the pairs a mark the recogniser left out stands between ("need" and "va" of
    // "need___va"): they lie cells apart.
    const double typical = median(distances);
    double sum = 0.0;
    int pairs = 0;
    for (const double d : distances) {
        if (d <= 1.5 * typical) {
            sum += d;
            ++pairs;
        }
    }
    return sum / pairs * double(cropWidth) / double(line.stepCount);
}

void addRuleLines(const cv::Mat &image, const std::vector<std::string> &keys, std::vector<TextBox> &boxes,
                  std::vector<TextLine> &lines, const cv::Rect &content)
{
    const size_t dashKey = keyOf(keys, "-"), equalsKey = keyOf(keys, "="), underscoreKey = keyOf(keys, "_");
    const cv::Mat grey = greyPicture(image);
    if (grey.empty() || boxes.size() != lines.size() || !dashKey || !equalsKey || !underscoreKey)
        return;
    const cv::Rect bounds(0, 0, grey.cols, grey.rows);
    const size_t count = boxes.size();
    std::vector<cv::Rect> rects(count);
    std::vector<double> cells(count);
    std::vector<double> heights, cellList;
    for (size_t i = 0; i < count; ++i) {
        rects[i] = cv::boundingRect(boxes[i].points) & bounds;
        cells[i] = lineCellWidth(lines[i], keys, rects[i].width);
        if (cells[i] > 0.0) {
            heights.push_back(rects[i].height);
            cellList.push_back(cells[i]);
        }
    }
    if (heights.empty())
        return;
    const double height = median(heights), cell = median(cellList);
    if (height < 8.0 || cell < 3.0)
        return;
    // The line pitch: the distance from a measured line to the next one under it.
    std::vector<double> distances;
    for (size_t i = 0; i < count; ++i) {
        if (cells[i] <= 0.0)
            continue;
        const double centre = rects[i].y + rects[i].height / 2.0;
        double best = 3.0 * height;
        for (size_t j = 0; j < count; ++j) {
            const double d = rects[j].y + rects[j].height / 2.0 - centre;
            const bool overlap = rects[j].x < rects[i].x + rects[i].width && rects[i].x < rects[j].x + rects[j].width;
            if (overlap && d > 0.5 * rects[i].height && d < best)
                best = d;
        }
        // Two rows apart where a row between has no box.
        if (best < 1.6 * height)
            distances.push_back(best);
    }
    const double pitch = distances.empty() ? height : median(distances);

    // Ink and background as the capture alone shows them: around a small dark capture the white
    // padding is most of the picture and would pass for its background.
    const cv::Rect inside = content.empty() ? bounds : content & bounds;
    if (inside.empty())
        return;
    cv::Mat ink = cv::Mat::zeros(grey.size(), CV_8U);
    inkMask(grey(inside)).copyTo(ink(inside));
    cv::Mat free = ink.clone();
    for (const cv::Rect &r : rects) {
        const int margin = int(kCoreMargin * r.height);
        free(cv::Rect(r.x, r.y + margin, r.width, std::max(0, r.height - 2 * margin))).setTo(0);
    }
    // Long level runs, across the narrow gaps between the glyphs of one rule: its strokes.
    const int minRun = std::max(8, int(kMinCells * cell * 0.8));
    const int glyphGap = std::max(1, int(0.75 * cell));
    cv::Mat runs = cv::Mat::zeros(free.size(), CV_8U);
    for (int y = 0; y < free.rows; ++y) {
        const uchar *row = free.ptr<uchar>(y);
        uchar *out = runs.ptr<uchar>(y);
        for (int x = 0; x < free.cols;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x + 1, last = x;
            for (; end < free.cols && end - last <= glyphGap; ++end) {
                if (row[end])
                    last = end;
            }
            if (last + 1 - x >= minRun)
                std::fill(out + x, out + last + 1, uchar(255));
            x = last + 1;
        }
    }
    cv::Mat labels, stats, centroids;
    const int found = cv::connectedComponentsWithStats(runs, labels, stats, centroids, 8, CV_32S);
    const int maxThickness = std::max(3, int(std::lround(kStrokeHeights * height)));
    std::vector<Rule> strokes;
    for (int k = 1; k < found; ++k) {
        const int x = stats.at<int>(k, cv::CC_STAT_LEFT), y = stats.at<int>(k, cv::CC_STAT_TOP);
        const int w = stats.at<int>(k, cv::CC_STAT_WIDTH), h = stats.at<int>(k, cv::CC_STAT_HEIGHT);
        if (h <= maxThickness)
            strokes.push_back({x, x + w - 1, y, y + h - 1});
    }
    // Strokes close above one another, or one after another on a band, make one rule.
    std::sort(strokes.begin(), strokes.end(), [](const Rule &a, const Rule &b) { return a.x0 < b.x0; });
    const int pairGap = int(kPairGapHeights * height);
    std::vector<Rule> rules;
    for (const Rule &s : strokes) {
        bool joined = false;
        for (Rule &r : rules) {
            const bool level = s.top <= r.bottom + pairGap && r.top <= s.bottom + pairGap;
            const bool near = s.x0 <= r.x1 + int(1.5 * cell) && r.x0 <= s.x1 + int(1.5 * cell);
            if (level && near) {
                r = {std::min(r.x0, s.x0), std::max(r.x1, s.x1), std::min(r.top, s.top), std::max(r.bottom, s.bottom)};
                joined = true;
                break;
            }
        }
        if (!joined)
            rules.push_back(s);
    }

    const int clear = std::max(2, int(kClearHeights * height));
    const auto inkedIn = [&](int x0, int x1, int y0, int y1) {
        const cv::Rect area = cv::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1) & bounds;
        return area.empty() ? 0 : cv::countNonZero(ink(area));
    };
    for (const Rule &rule : rules) {
        if (rule.bottom - rule.top > 2 * pairGap)
            continue;
        // The box this rule continues on its row: it ends right before the rule with a mark.
        size_t continued = count;
        for (size_t i = 0; i < count; ++i) {
            const cv::Rect &r = rects[i];
            const int mid = (rule.top + rule.bottom) / 2;
            if (mid < r.y || mid >= r.y + r.height || r.x + r.width < rule.x0 - int(cell) || r.x >= rule.x0)
                continue;
            const std::string &text = lines[i].text;
            if (!text.empty() && (text.back() == '-' || text.back() == '=' || text.back() == '_'))
                continued = i;
            else
                continued = count + 1; // text ends there: the rule is that line's underline or frame
        }
        if (continued == count + 1)
            continue;
        // Beside recognised text: a measured line within two rows.
        size_t nearest = count;
        double nearestGap = 2.5 * pitch;
        const double ruleMid = (rule.top + rule.bottom) / 2.0;
        for (size_t i = 0; i < count; ++i) {
            if (cells[i] <= 0.0)
                continue;
            const double gap = std::abs(rects[i].y + rects[i].height / 2.0 - ruleMid);
            const bool overlap = rects[i].x <= rule.x1 && rule.x0 <= rects[i].x + rects[i].width;
            if (overlap && gap < nearestGap) {
                nearestGap = gap;
                nearest = i;
            }
        }
        if (nearest == count)
            continue;
        // A rule of glyphs, or no longer than the text around it: a page's border under its top
        // bar is one unbroken stroke across the whole window.
        int widest = 0;
        for (size_t i = 0; i < count; ++i) {
            if (std::abs(rects[i].y + rects[i].height / 2.0 - ruleMid) < 3.0 * pitch)
                widest = std::max(widest, rects[i].width);
        }
        const bool longerThanText = rule.x1 - rule.x0 + 1 > widest + int(2 * cells[nearest]);
        const double ruleCell = cells[nearest];
        if (double(rule.x1 - rule.x0 + 1) < kMinCells * ruleCell * 0.8)
            continue;
        // A single stroke is a dash at the letters' middle, an underscore at the row's foot.
        const double neighbour = rects[nearest].y + rects[nearest].height / 2.0;
        const double rows = std::round((ruleMid - neighbour) / pitch);
        const double offset = ruleMid - (neighbour + rows * pitch);
        const size_t singleKey = offset > 0.22 * pitch ? underscoreKey : dashKey;
        const bool underscores = singleKey == underscoreKey && rule.bottom - rule.top <= maxThickness;

        // Nothing else drawn above, below or (for a rule of its own) beside it; a line crossing
        // it would be a table's or a frame's.
        const int above = inkedIn(rule.x0, rule.x1, rule.top - clear, rule.top - 1);
        // An underscore rule sits at its row's foot, right over the next row's letters.
        const int below = inkedIn(rule.x0, rule.x1, rule.bottom + 1, rule.bottom + (underscores ? 1 : clear));
        if (above > 0 || below > 0)
            continue;
        const int side = int(0.7 * cell);
        if (continued == count && inkedIn(rule.x0 - side, rule.x0 - 1, rule.top - clear, rule.bottom + clear) > 0)
            continue;
        if (inkedIn(rule.x1 + 1, rule.x1 + side, rule.top - clear, rule.bottom + clear) > 0)
            continue;
        // Column by column: two strokes make "=", one the single mark; each piece of ink is as
        // many marks as it is cells long (glyphs apart one each, joined ones by their length).
        std::vector<size_t> marks;
        size_t pieces = 0;
        size_t pieceKey = 0;
        int pieceStart = rule.x0, lastInk = rule.x0 - 1;
        const auto endPiece = [&](int end) {
            if (pieceKey) {
                const long n = std::max(1L, std::lround(double(end - pieceStart + 1) / ruleCell));
                marks.insert(marks.end(), size_t(n), pieceKey);
                ++pieces;
            }
        };
        for (int x = rule.x0; x <= rule.x1; ++x) {
            int strokesHere = 0;
            bool inStroke = false;
            for (int y = std::max(0, rule.top - 1); y <= std::min(ink.rows - 1, rule.bottom + 1); ++y) {
                const bool on = ink.at<uchar>(y, x) != 0;
                strokesHere += on && !inStroke;
                inStroke = on;
            }
            if (strokesHere == 0)
                continue;
            const size_t key = strokesHere >= 2 ? equalsKey : singleKey;
            if (key != pieceKey || x - lastInk > 1) {
                endPiece(lastInk);
                pieceKey = key;
                pieceStart = x;
            }
            lastInk = x;
        }
        endPiece(lastInk);
        if (marks.empty() || (longerThanText && pieces * 2 < marks.size()))
            continue;

        TextLine line;
        for (const size_t k : marks) {
            line.text += keys[k];
            line.keys.push_back(k);
            line.textScores.push_back(0.9f);
            line.secondChoices.push_back({});
        }
        const int top = int(neighbour + rows * pitch - rects[nearest].height / 2.0);
        const int bottom = top + rects[nearest].height - 1;
        if (continued < count) {
            TextLine &own = lines[continued];
            own.text += line.text;
            own.keys.insert(own.keys.end(), line.keys.begin(), line.keys.end());
            own.textScores.insert(own.textScores.end(), line.textScores.begin(), line.textScores.end());
            own.secondChoices.insert(own.secondChoices.end(), line.secondChoices.begin(), line.secondChoices.end());
            own.steps.clear();
            std::vector<cv::Point> &p = boxes[continued].points;
            if (p.size() == 4) {
                p[1].x = std::max(p[1].x, rule.x1 + 1);
                p[2].x = std::max(p[2].x, rule.x1 + 1);
            }
            continue;
        }
        TextBox box;
        box.score = 1.f;
        box.points = {{rule.x0, top}, {rule.x1 + 1, top}, {rule.x1 + 1, bottom}, {rule.x0, bottom}};
        boxes.push_back(std::move(box));
        lines.push_back(std::move(line));
    }
}
