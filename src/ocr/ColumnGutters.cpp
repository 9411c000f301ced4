#include "ocr/ColumnGutters.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A blank stretch inside a box at least this many line heights wide may be a gutter.
constexpr double kMinGapHeights = 0.5;
// Lines beside a gutter end (or begin) within this many line heights of it.
constexpr double kBesideHeights = 2.0;
// Lines of one column follow each other within this many line heights (a paragraph's gap).
constexpr double kLineGapHeights = 3.0;
// Text on each side of a gutter over at least this many lines, as long as running text.
constexpr int kMinLines = 6;
constexpr double kRunningTextHeights = 8.0;
// Rows at a box's top and foot may hold the ends of the lines above and below.
constexpr double kEdgeRows = 0.15;

struct Piece
{
    TextBox box;
    cv::Rect rect;
    bool level = false;
    std::vector<char> ink; // per column of rect: ink in the box's middle rows
};

Piece measure(const cv::Mat &grey, TextBox box)
{
    Piece p;
    p.rect = cv::boundingRect(box.points) & cv::Rect(0, 0, grey.cols, grey.rows);
    p.level = !p.rect.empty() && isLevelBox(box, p.rect);
    p.box = std::move(box);
    if (!p.level)
        return p;
    const cv::Mat ink = inkMask(grey(p.rect));
    const int edge = int(kEdgeRows * p.rect.height);
    p.ink.assign(size_t(p.rect.width), 0);
    for (int y = edge; y < p.rect.height - edge; ++y) {
        const uchar *row = ink.ptr<uchar>(y);
        for (int x = 0; x < p.rect.width; ++x)
            p.ink[size_t(x)] |= row[x] != 0;
    }
    return p;
}

bool inkIn(const Piece &p, int from, int to) // absolute columns [from, to)
{
    from = std::max(from, p.rect.x);
    to = std::min(to, p.rect.x + p.rect.width);
    for (int x = from; x < to; ++x) {
        if (p.ink[size_t(x - p.rect.x)])
            return true;
    }
    return false;
}

double median(std::vector<int> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The pieces beside the blank columns [a, b) of the line at height `centre`, where they run on as
// a gutter between two columns of running text through the lines above and below it; empty
// where they do not.
std::vector<size_t> gutterLines(const std::vector<Piece> &pieces, double centre, int a, int b, double height)
{
    const int beside = int(kBesideHeights * height);
    struct Line
    {
        size_t piece;
        double centre;
        int left, right; // lengths of text beside the gap; -1 where the line crosses it
        bool inGap;      // the box reaches into the gap
    };
    std::vector<Line> lines;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece &p = pieces[k];
        if (!p.level || p.rect.x >= b + beside || p.rect.x + p.rect.width <= a - beside)
            continue;
        Line line{k, p.rect.y + p.rect.height / 2.0, 0, 0, p.rect.x < b && p.rect.x + p.rect.width > a};
        // Ink inside the gap (a pixel's slack at its sides): the line crosses it.
        if (inkIn(p, a + 1, b - 1)) {
            line.left = line.right = -1;
        } else {
            // Text beside the gap, not a box's edge reaching a little way across it.
            if (p.rect.x < a - beside && inkIn(p, a - beside, a))
                line.left = a - p.rect.x;
            if (p.rect.x + p.rect.width > b + beside && inkIn(p, b, b + beside))
                line.right = p.rect.x + p.rect.width - b;
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end(), [](const Line &x, const Line &y) { return x.centre < y.centre; });
    const auto start = std::lower_bound(lines.begin(), lines.end(), centre,
                                        [](const Line &l, double c) { return l.centre < c; });
    std::vector<int> lefts, rights;
    std::vector<size_t> members;
    const auto walk = [&](auto from, auto to) {
        double last = centre;
        for (auto it = from; it != to; ++it) {
            if (std::abs(it->centre - last) > kLineGapHeights * height || it->left < 0)
                break;
            if (it->left > 0)
                lefts.push_back(it->left);
            if (it->right > 0)
                rights.push_back(it->right);
            if (it->left > 0 || it->right > 0) {
                last = it->centre;
                members.push_back(it->piece);
            } else if (it->inGap) {
                members.push_back(it->piece); // a short box over the gap's edge
            }
        }
    };
    walk(start, lines.end());
    walk(std::make_reverse_iterator(start), lines.rend());
    if (int(lefts.size()) < kMinLines || int(rights.size()) < kMinLines ||
        median(lefts) < kRunningTextHeights * height || median(rights) < kRunningTextHeights * height)
        return {};
    return members;
}

} // namespace

void splitBoxesAtGutters(const cv::Mat &image, std::vector<TextBox> &boxes)
{
    const cv::Mat grey = greyPicture(image);
    if (grey.empty() || boxes.empty())
        return;
    std::vector<Piece> pieces;
    std::vector<int> heights;
    for (const TextBox &box : boxes) {
        pieces.push_back(measure(grey, box));
        if (pieces.back().level)
            heights.push_back(pieces.back().rect.height);
    }
    if (heights.size() < size_t(kMinLines))
        return;
    const double height = median(heights);
    const int beside = int(kBesideHeights * height);
    bool split = false;
    // Cuts the lines along a gutter at [a, b) through the line at height `centre`.
    const auto cutAlong = [&](int a, int b, double centre) {
        const std::vector<size_t> members = gutterLines(pieces, centre, a, b, height);
        if (members.empty())
            return false;
        // Each part keeps a margin of blank beside its ink, as the detector's boxes do; a line's
        // box that reaches across the gutter into the other column's ends there, and a box that
        // reaches a little way into the other column (a glyph's edge) only ends at the gutter.
        const int margin = std::min((b - a) / 3, int(height / 4));
        const auto box = [&](const TextBox &from, const cv::Rect &at, int x0, int x1) {
            TextBox cut = from;
            cut.points = {{x0, at.y}, {x1, at.y}, {x1, at.y + at.height - 1}, {x0, at.y + at.height - 1}};
            return measure(grey, std::move(cut));
        };
        for (const size_t k : members) {
            const TextBox from = pieces[k].box;
            const cv::Rect at = pieces[k].rect;
            const int right = at.x + at.width - 1;
            const bool left = at.x < a - beside && inkIn(pieces[k], a - beside, a);
            const bool beyond = right >= b + beside && inkIn(pieces[k], b, b + beside);
            if (left && beyond) {
                pieces.push_back(box(from, at, b - margin, right));
                pieces[k] = box(from, at, at.x, a + margin - 1);
            } else if (left && right >= a + margin) {
                pieces[k] = box(from, at, at.x, a + margin - 1);
            } else if (beyond && at.x < b - margin) {
                pieces[k] = box(from, at, b - margin, right);
            } else if (!left && !beyond) {
                // A short box over the gap (a weak outline beside a column's first glyph) keeps
                // to the side its ink is on.
                const bool inkLeft = inkIn(pieces[k], at.x, a), inkRight = inkIn(pieces[k], b, right + 1);
                if (inkRight && !inkLeft && at.x < b - margin)
                    pieces[k] = box(from, at, b - margin, right);
                else if (inkLeft && !inkRight && right >= a + margin)
                    pieces[k] = box(from, at, at.x, a + margin - 1);
            }
        }
        split = true;
        return true;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].level)
            continue;
        const cv::Rect r = pieces[i].rect;
        const double centre = r.y + r.height / 2.0;
        const int minGap = std::max(3, int(std::lround(kMinGapHeights * r.height)));
        // Blank stretches between ink inside a box that may hold a line of each column, widest
        // first.
        std::vector<std::pair<int, int>> gaps;
        if (r.width >= 2 * kRunningTextHeights * height) {
            int lastInk = -1;
            for (int x = 0; x < r.width; ++x) {
                if (!pieces[i].ink[size_t(x)])
                    continue;
                if (lastInk >= 0 && x - lastInk - 1 >= minGap)
                    gaps.push_back({r.x + lastInk + 1, r.x + x});
                lastInk = x;
            }
            std::sort(gaps.begin(), gaps.end(), [](const auto &x, const auto &y) { return x.second - x.first > y.second - y.first; });
        }
        bool cut = false;
        for (const auto &[a, b] : gaps) {
            if ((cut = cutAlong(a, b, centre)))
                break;
        }
        if (cut) {
            --i; // the left part may hold another gutter
            continue;
        }
        // The blank between this box's ink and the ink of the next box on its row: the
        // detector's margins narrow the gutter between two lines, and a weak outline over its
        // edge crosses it.
        size_t next = pieces.size();
        for (size_t j = 0; j < pieces.size(); ++j) {
            const cv::Rect &o = pieces[j].rect;
            const int shared = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
            if (j == i || !pieces[j].level || o.x <= r.x || shared * 2 < std::min(r.height, o.height) ||
                o.x > r.x + r.width + beside || (next < pieces.size() && o.x >= pieces[next].rect.x))
                continue;
            next = j;
        }
        if (next == pieces.size())
            continue;
        const Piece &other = pieces[next];
        int a = r.x + r.width, b = other.rect.x + other.rect.width;
        while (a > r.x && !pieces[i].ink[size_t(a - 1 - r.x)])
            --a;
        for (int x = other.rect.x; x < other.rect.x + other.rect.width; ++x) {
            if (other.ink[size_t(x - other.rect.x)]) {
                b = x;
                break;
            }
        }
        if (b - a >= minGap && a - r.x >= beside && other.rect.x + other.rect.width - b >= beside)
            cutAlong(a, b, centre);
    }
    if (!split)
        return;
    boxes.clear();
    for (Piece &p : pieces)
        boxes.push_back(std::move(p.box));
}
