#include "ocr/OcrEngine.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

// Reading order. Boxes whose vertical centres lie close together form a visual line, read left
// to right, and the lines are read top to bottom. A page of several text blocks side by side
// (two columns, a sidebar beside the main text, two windows on one screen) is read block by
// block instead: where a run of lines leaves a straight vertical gap free of boxes, the text
// left of it is read whole before the text right of it. A table row, a form's label and field
// or the columns of `ls -l` keep their line: their cells stand side by side on every line,
// short and level with each other.

namespace {

int centreY(const QRect &box)
{
    return box.top() + box.height() / 2;
}

void logEntries(const char *title, const QList<OcrTextLine> &lines)
{
    qDebug() << title;
    for (int i = 0; i < lines.size(); ++i)
        qDebug() << "  [" << i << "]" << lines[i].text << "Y:" << lines[i].boundingBox.top();
}

// A gap narrower than this many line heights is a space within a line, never a gutter
// (detected boxes reach a little beyond their ink).
constexpr double kGutterHeights = 0.9;
// Between two columns of running text (justified lines leave a straight gap), from this many
// line heights, over at least kColumnLines lines with text on both sides.
constexpr double kColumnGutterHeights = 0.4;
constexpr int kColumnLines = 6;
// A block whose lines number less than this share of its neighbour's (a sidebar's links beside
// the main text) runs in a rhythm of its own.
constexpr double kOwnRhythm = 0.6;
// Lines at least this many line heights long (median over a side) are running text.
constexpr double kRunningTextHeights = 8.0;
// Cells of one table row or form line sit level with each other within this share of a line
// height; lines of two unrelated blocks rarely do.
constexpr double kLevelHeights = 0.25;
// A gap is taken for a gutter when at least this many lines have text on both sides of it.
constexpr int kMinSidedLines = 2;

using Row = std::vector<int>; // indexes into the lines, left to right

struct Channel
{
    int left = 0;  // the gap's x range: [left, right)
    int right = 0;
    int first = 0; // the rows it runs through: [first, last]
    int last = -1;
    bool overBlank = false; // passes over a box read as nothing
    int rows() const { return last - first + 1; }
    int width() const { return right - left; }
};

class ReadingOrder
{
public:
    explicit ReadingOrder(const QList<OcrTextLine> &lines) : m_lines(lines) {}

    void read(std::vector<int> items, QStringList &out) const
    {
        if (items.empty())
            return;
        const std::vector<Row> rows = groupRows(std::move(items));
        const double height = medianHeight(rows);
        const int gutter = std::max(1, int(kColumnGutterHeights * height));
        const int wideGutter = std::max(1, int(kGutterHeights * height));
        int next = 0; // first row not yet read
        int row = 0;
        while (row < int(rows.size())) {
            Channel channel = bestChannel(rows, row, next, gutter, wideGutter);
            if (channel.rows() <= 0) {
                ++row;
                continue;
            }
            // A gap between two blocks may begin a row or two lower, under a line that crosses
            // it (a title bar's buttons beside the next window's): of the gaps elsewhere across
            // the page that begin within this one's rows, the one through the most rows parts
            // the page first. (A gap that goes on from this one, shifted, is followed below.)
            const Channel first = channel;
            for (int r = row + 1; r <= first.last; ++r) {
                const Channel longer = bestChannel(rows, r, next, gutter, wideGutter);
                if (longer.rows() > channel.rows() && (longer.right <= first.left || longer.left >= first.right))
                    channel = longer;
            }
            for (; next < channel.first; ++next)
                out.append(rowText(rows[size_t(next)]));
            std::vector<int> left, right;
            const auto part = [&](const Channel &c) {
                for (int r = c.first; r <= c.last; ++r) {
                    for (const int i : rows[size_t(r)])
                        (box(i).right() < c.left ? left : right).push_back(i);
                }
                qDebug() << "[OcrEngine]   Block gap x" << c.left << "-" << c.right << "rows" << c.first << "-" << c.last;
            };
            part(channel);
            // The gap may shift a little where one long line reaches into it: a gap that goes
            // on from the next row and overlaps it parts the same two blocks.
            int last = channel.last;
            Channel previous = channel;
            while (last + 1 < int(rows.size())) {
                const Channel more = bestChannel(rows, last + 1, last + 1, gutter, wideGutter);
                if (more.rows() <= 0 || more.first != last + 1 || more.left >= previous.right || more.right <= previous.left)
                    break;
                part(more);
                previous = more;
                last = more.last;
            }
            read(std::move(left), out);
            read(std::move(right), out);
            next = row = last + 1;
        }
        for (; next < int(rows.size()); ++next)
            out.append(rowText(rows[size_t(next)]));
    }

private:
    const QRect &box(int i) const { return m_lines[i].boundingBox; }

    // Visual lines: each box joins the line of its predecessor (by top) when their vertical
    // centres lie closer than 0.6 of their average height.
    std::vector<Row> groupRows(std::vector<int> items) const
    {
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return box(a).top() < box(b).top(); });
        std::vector<Row> rows{{items.front()}};
        for (size_t k = 1; k < items.size(); ++k) {
            const QRect &prev = box(items[k - 1]);
            const QRect &cur = box(items[k]);
            const int gap = std::abs(centreY(cur) - centreY(prev));
            const int avgHeight = (prev.height() + cur.height()) / 2;
            if (0.6 * avgHeight > gap)
                rows.back().push_back(items[k]);
            else
                rows.push_back({items[k]});
        }
        for (Row &row : rows)
            std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return box(a).left() < box(b).left(); });
        return rows;
    }

    double medianHeight(const std::vector<Row> &rows) const
    {
        std::vector<int> heights;
        for (const Row &row : rows)
            for (const int i : row)
                heights.push_back(box(i).height());
        std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2), heights.end());
        return heights[heights.size() / 2];
    }

    // A box read as nothing: a weak outline over a speck, or a cell the recogniser could not read.
    bool blank(int i) const { return m_lines[i].text.trimmed().isEmpty(); }

    bool crosses(const Row &row, int left, int right, bool overBlank) const
    {
        return std::any_of(row.begin(), row.end(), [&](int i) {
            return !(overBlank && blank(i)) && box(i).left() < right && box(i).right() >= left;
        });
    }

    // The gap of the row that overlaps [left, right) the most, cut to that range; an empty
    // range when the row has a box across all of it. A row with no box across it keeps it.
    // overBlank: boxes read as nothing are passed over.
    std::pair<int, int> narrowed(const Row &row, int left, int right, bool overBlank) const
    {
        if (!crosses(row, left, right, overBlank))
            return {left, right};
        std::pair<int, int> best{0, 0};
        int from = std::numeric_limits<int>::min();
        for (size_t k = 0; k <= row.size(); ++k) {
            if (k < row.size() && overBlank && blank(row[k]))
                continue;
            const int to = k < row.size() ? box(row[k]).left() : std::numeric_limits<int>::max();
            const int a = std::max(from, left), b = std::min(to, right);
            if (b - a > best.second - best.first)
                best = {a, b};
            if (k < row.size())
                from = std::max(from, box(row[k]).right() + 1);
        }
        return best;
    }

    // Of the gaps between boxes of row `row`, the one that runs down (and up to row `floor`)
    // through the most rows and parts two blocks that are read one after the other; rows() 0
    // when there is none.
    // Each gap is followed as far as it stays a wide gutter, and as far as it stays a narrow one
    // (a gap between columns of running text): one long line beside a window's edge may end the
    // first where the second runs on.
    Channel bestChannel(const std::vector<Row> &rows, int row, int floor, int gutter, int wideGutter) const
    {
        Channel best;
        const Row &start = rows[size_t(row)];
        for (size_t k = 1; k < start.size(); ++k) {
            int left = 0;
            for (size_t m = 0; m < k; ++m)
                left = std::max(left, box(start[m]).right() + 1);
            const int right = box(start[k]).left();
            for (const int narrowest : {wideGutter, gutter}) {
                Channel c;
                c.left = left;
                c.right = right;
                if (c.width() < narrowest)
                    continue;
                c.first = c.last = row;
                // Between columns of running text a box read as nothing (a speck in the gutter)
                // does not end the gap; such a gap is then held to those columns' terms.
                const bool overBlank = narrowest == gutter;
                const auto extend = [&](int r) {
                    const auto [a, b] = narrowed(rows[size_t(r)], c.left, c.right, overBlank);
                    if (b - a < narrowest)
                        return false;
                    if (overBlank && !c.overBlank) {
                        const auto strict = narrowed(rows[size_t(r)], c.left, c.right, false);
                        c.overBlank = strict.second - strict.first < narrowest;
                    }
                    c.left = a;
                    c.right = b;
                    return true;
                };
                while (c.last + 1 < int(rows.size()) && extend(c.last + 1))
                    ++c.last;
                while (c.first - 1 >= floor && extend(c.first - 1))
                    --c.first;
                if (c.rows() > best.rows() && partsBlocks(rows, c, wideGutter))
                    best = c;
            }
        }
        return best;
    }

    // Whether the text on the two sides of the channel is two blocks (columns of running text,
    // or blocks whose lines do not sit level with each other) rather than the cells of a table.
    // wideGutter: the narrowest gap that parts blocks other than columns of running text.
    bool partsBlocks(const std::vector<Row> &rows, const Channel &c, int wideGutter) const
    {
        std::vector<int> leftWidths, rightWidths, heights, cellLefts, cellRights, cellWordEnds;
        int sided = 0, level = 0, leftRows = 0, rightRows = 0;
        for (int r = c.first; r <= c.last; ++r) {
            int nearLeft = -1, nearRight = -1;
            for (const int i : rows[size_t(r)]) {
                heights.push_back(box(i).height());
                if (box(i).right() < c.left) {
                    leftWidths.push_back(box(i).width());
                    nearLeft = i;
                } else if (nearRight < 0) {
                    rightWidths.push_back(box(i).width());
                    nearRight = i;
                } else {
                    rightWidths.push_back(box(i).width());
                }
            }
            leftRows += nearLeft >= 0;
            rightRows += nearRight >= 0;
            if (nearLeft < 0 || nearRight < 0)
                continue;
            ++sided;
            cellLefts.push_back(box(nearRight).left());
            cellRights.push_back(box(nearRight).right());
            if (const int end = firstWordEnd(nearRight); end >= 0)
                cellWordEnds.push_back(end);
            const int h = std::min(box(nearLeft).height(), box(nearRight).height());
            level += std::abs(centreY(box(nearLeft)) - centreY(box(nearRight))) <= kLevelHeights * h;
        }
        if (sided < kMinSidedLines)
            return false;
        const auto median = [](std::vector<int> v) {
            std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
            return double(v[v.size() / 2]);
        };
        const double h = median(heights);
        const bool leftRunning = median(leftWidths) >= kRunningTextHeights * h;
        const bool rightRunning = median(rightWidths) >= kRunningTextHeights * h;
        const bool running = leftRunning && rightRunning;
        // Fewer lines on one side, not all of them level with the other side's (an option list's
        // wrapped descriptions keep each option level with its first line).
        const bool ownRhythm = std::min(leftRows, rightRows) < kOwnRhythm * std::max(leftRows, rightRows) &&
                               level * 4 < sided * 3;
        // A table's cells right of the gap form a column: they begin (or, for numbers, end) at
        // one place, or their first words end at one place (a number set flush right ahead of
        // more cells in its box). The lines of a window or a page beside another begin where
        // their indentation puts them.
        const auto sharedEdge = [&](const std::vector<int> &edges) {
            int most = 0;
            for (const int e : edges)
                most = std::max(most, int(std::count_if(edges.begin(), edges.end(),
                                                        [&](int o) { return std::abs(o - e) <= kLevelHeights * 2 * h; })));
            return most;
        };
        const bool wordColumn = sharedEdge(cellWordEnds) * 5 >= sided * 4;
        const bool column = wordColumn || std::max(sharedEdge(cellLefts), sharedEdge(cellRights)) * 5 >= sided * 4;
        // Lines of running text whose first words end at one place are a listing's rows.
        const bool columns = running && !wordColumn;
        // A narrow gap parts columns of running text, and a window of running text from the
        // window beside it, whose lines begin at their own indentation.
        if (c.width() < wideGutter || c.overBlank)
            return sided >= kColumnLines && (columns || ((leftRunning || rightRunning) && !column));
        return columns || ownRhythm || level * 2 < sided || !column;
    }

    // Where the first word of a box's text ends, its characters taken as equally wide; -1 for a
    // box of one word. A number set flush right ahead of more text in its box (the sizes of
    // `ls -l`) ends at one place on every line.
    int firstWordEnd(int i) const
    {
        const QString text = m_lines[i].text.trimmed();
        const int space = text.indexOf(QLatin1Char(' '));
        if (space <= 0)
            return -1;
        const int leading = m_lines[i].text.indexOf(text.front());
        return box(i).left() + int(double(box(i).width()) * (leading + space) / m_lines[i].text.size());
    }

    QString rowText(const Row &row) const
    {
        QStringList texts;
        for (const int i : row)
            texts.append(m_lines[i].text);
        return texts.join(QLatin1Char(' '));
    }

    const QList<OcrTextLine> &m_lines;
};

} // namespace

QString OcrEngine::mergeLinesByPosition(const QList<OcrTextLine> &lines)
{
    if (lines.isEmpty())
        return QString();
    qDebug() << "[OcrEngine] Merging" << lines.size() << "text blocks by position (using center-based algorithm)";
    logEntries("[OcrEngine] Original order:", lines);

    std::vector<int> items(size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        items[size_t(i)] = i;
    QStringList rows;
    ReadingOrder(lines).read(std::move(items), rows);
    qDebug() << "[OcrEngine] Grouped into" << rows.size() << "lines";

    const QString merged = rows.join(QLatin1Char('\n'));
    qDebug() << "[OcrEngine] Final merged text:" << merged;
    return merged;
}
