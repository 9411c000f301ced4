#include "ocr/LineSpaces.h"

#include "ocr/LineInkExtent.h"
#include "ocr/LinePunctuation.h"

#include <algorithm>

namespace {

// A blank this many cells wide, or wider, between two characters is a space.
constexpr double kSpaceCells = 0.95;
// Beside a Han character, which fills its two cells more than a letter fills its one, the blank
// of a space is narrower.
constexpr double kSpaceCellsBesideHan = 0.8;

enum class Kind { Space, Ascii, Han, Other };

Kind kindOf(const std::string &key)
{
    if (key == " ")
        return Kind::Space;
    if (key.size() == 1 && key[0] > 0x20 && key[0] < 0x7F)
        return Kind::Ascii;
    return isHanKey(key) ? Kind::Han : Kind::Other;
}

} // namespace

void restoreBlankSpaces(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image)
{
    const size_t n = line.keys.size();
    if (n < 2 || line.stepCount == 0 || line.steps.size() != n || image.cols <= 0)
        return;
    const auto spaceKey = std::find(keys.begin(), keys.end(), std::string(" "));
    if (spaceKey == keys.end())
        return;
    std::vector<Kind> kinds(n);
    for (size_t i = 0; i < n; ++i)
        kinds[i] = line.keys[i] < keys.size() ? kindOf(keys[line.keys[i]]) : Kind::Other;

    // The cell: the mean step between neighbouring ASCII characters, once more without the
    // pairs a left-out space stands between. A line with little Latin text is measured on its
    // Han characters, two cells wide.
    const double stepWidth = double(image.cols) / double(line.stepCount);
    const auto meanStep = [&](Kind kind, double below) {
        double sum = 0.0;
        int pairs = 0;
        for (size_t i = 1; i < n; ++i) {
            if (kinds[i] != kind || kinds[i - 1] != kind)
                continue;
            const double d = double(line.steps[i] - line.steps[i - 1]);
            if (d < below) {
                sum += d;
                ++pairs;
            }
        }
        return pairs >= 3 ? sum / pairs : 0.0;
    };
    double cellSteps = meanStep(Kind::Ascii, 1.5 * meanStep(Kind::Ascii, 1e9));
    if (cellSteps <= 0.0)
        cellSteps = meanStep(Kind::Han, 1.5 * meanStep(Kind::Han, 1e9)) / 2.0;
    const double cell = cellSteps * stepWidth;
    if (cell < 3.0)
        return;

    const LineInk ink(image, line, true);
    std::vector<MarkEdit> inserts;
    for (size_t i = 1; i < n; ++i) {
        const Kind a = kinds[i - 1], b = kinds[i];
        if (a == Kind::Space || b == Kind::Space || a == Kind::Other || b == Kind::Other ||
            (a == Kind::Han && b == Kind::Han))
            continue;
        const auto [l0, r0] = ink.glyph(line, i - 1);
        const auto [l1, r1] = ink.glyph(line, i);
        if (l0 < 0 || l1 < 0 || r0 >= l1)
            continue;
        // The widest blank between the two glyphs (a glyph both steps missed may stand there).
        const int widest = ink.widestBlank(r0 + 1, l1);
        if (widest >= (a == Kind::Han || b == Kind::Han ? kSpaceCellsBesideHan : kSpaceCells) * cell)
            inserts.push_back({i, i, 1});
    }
    if (inserts.empty())
        return;
    // The spaces take the line's mean score: they leave its confidence as it was.
    float sum = 0.f;
    for (const float score : line.textScores)
        sum += score;
    const float mean = line.textScores.empty() ? 0.f : sum / float(line.textScores.size());
    applyMarkEdits(line, keys, size_t(spaceKey - keys.begin()), mean, inserts);
}
