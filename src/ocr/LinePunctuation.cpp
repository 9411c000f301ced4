#include "ocr/LinePunctuation.h"

#include "ocr/LineInkExtent.h"

#include <opencv2/imgproc.hpp>

#include <memory>
#include <string_view>

namespace {

// The only code point of a UTF-8 string, or 0 when it holds none or more than one.
char32_t singleCodePoint(const std::string &s)
{
    if (s.empty())
        return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0x80) {
        return 0;
    }
    if (s.size() != length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

// The ASCII form of a full-width punctuation mark, bracket or quote; 0 when it has none.
char asciiForm(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) // the full-width forms of ASCII
        return char(c - 0xFEE0);
    switch (c) {
    case 0x201C: // “
    case 0x201D: // ”
    case 0x2033: // ″
        return '"';
    case 0x2018: // ‘
    case 0x2019: // ’
    case 0x2032: // ′
        return '\'';
    case 0x3010: // 【
    case 0x3014: // 〔
        return '[';
    case 0x3011: // 】
    case 0x3015: // 〕
        return ']';
    default:
        return 0;
    }
}

bool isHan(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

// Written only within Chinese (or Japanese, Korean) text: Han, kana, hangul, bopomofo, and the
// CJK punctuation and forms without an ASCII form (。、《》「」 …).
bool isCjk(char32_t c)
{
    return isHan(c) || (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x31FF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks both kinds of text use (the middle dot, dashes, the ellipsis): they tell nothing.
bool isNeutral(char32_t c)
{
    return c == 0x00B7 || c == 0x2014 || c == 0x2015 || c == 0x2026;
}

bool isAsciiAlnum(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiSymbol(char32_t c)
{
    return c > 0x20 && c < 0x7F && !isAsciiAlnum(c);
}

// Brackets and quotes whose two marks belong together, whatever their width.
enum class Pairing { None, Opens, Closes, Either };
struct PairRole
{
    int kind = 0; // 1 round, 2 square, 3 curly, 4 double quote, 5 single quote (full-width only)
    Pairing role = Pairing::None;
};

PairRole pairRole(char32_t c)
{
    switch (c) {
    case '(': case 0xFF08: return {1, Pairing::Opens};
    case ')': case 0xFF09: return {1, Pairing::Closes};
    case '[': case 0xFF3B: case 0x3010: case 0x3014: return {2, Pairing::Opens};
    case ']': case 0xFF3D: case 0x3011: case 0x3015: return {2, Pairing::Closes};
    case '{': case 0xFF5B: return {3, Pairing::Opens};
    case '}': case 0xFF5D: return {3, Pairing::Closes};
    case 0x201C: return {4, Pairing::Opens};
    case 0x201D: return {4, Pairing::Closes};
    case '"': case 0xFF02: return {4, Pairing::Either};
    case 0x2018: return {5, Pairing::Opens};
    case 0x2019: return {5, Pairing::Closes};
    default: return {};
    }
}

constexpr int kPairKinds = 6;

// Marks after which Latin text puts a space (the full-width form carries it in its own width).
bool spacedAfter(char32_t c)
{
    return c == 0xFF0C /* ， */ || c == 0xFF1B /* ； */ || c == 0xFF01 /* ！ */ || c == 0xFF1F /* ？ */;
}

// What a space parts from a comma before it in Latin text: a word, a number, an option.
bool beginsWord(char32_t c)
{
    return isAsciiAlnum(c) || (c < 0x7F && std::string_view("-#*$@&+~/<_%^=|\\`").find(char(c)) != std::string_view::npos);
}

// A Han character drawn like an ASCII symbol: the two differ only in width.
bool drawnAlike(char32_t han, char32_t symbol)
{
    switch (han) {
    case 0x4E00: return symbol == '-' || symbol == '_' || symbol == '~'; // 一
    case 0x4E8C: return symbol == '=';                                    // 二
    case 0x5341: return symbol == '+';                                    // 十
    case 0x4E28: return symbol == '|' || symbol == '!' || symbol == '/';  // 丨
    case 0x4E36: return symbol == '.' || symbol == '\'';                 // 丶
    case 0x4E3F: return symbol == '/';                                    // 丿
    case 0x4EBA: return symbol == '^';                                    // 人
    case 0x53E3: return symbol == '[' || symbol == ']';                   // 口
    default: return false;
    }
}

// Closing brackets and quotes: Chinese prose writes them before its own marks ("man(7)，").
bool closesAscii(char32_t c)
{
    return c == ')' || c == ']' || c == '}' || c == '>' || c == '"' || c == '\'';
}

// Opening brackets and quotes: prose may follow its own marks with them.
bool opensAscii(char32_t c)
{
    return c == '(' || c == '[' || c == '{' || c == '<' || c == '"' || c == '\'';
}

// A Han character is this much of the line's ink height wide at least; ASCII symbols drawn like
// one (- _ = + |) are well below it.
constexpr double kHanInkWidth = 0.7;

// A mark's cell (its ink and the blanks to its neighbours' ink), in line heights: a full-width
// mark's is a Han character's or more, whatever the font places its ink in it; an ASCII mark's
// is half that in most fonts, and up to about 0.9 in a terminal's grid.
constexpr double kWideCell = 0.95;
constexpr double kNarrowCell = 0.8;
// A currency sign's ink and the blank after it, against a digit's ink.
constexpr double kWideSign = 1.65;
constexpr double kNarrowSign = 1.5;

// The narrow form of a mark that also has a full-width one, corner brackets read for square
// ones included; 0 when it has none.
char narrowForm(char32_t c)
{
    if (const char a = asciiForm(c))
        return a;
    if (c == 0x300C || c == 0x300E) // 「 『
        return '[';
    if (c == 0x300D || c == 0x300F) // 」 』
        return ']';
    return 0;
}

// The full-width form of an ASCII mark whose width the picture tells; 0 for any other.
char32_t wideForm(char32_t c)
{
    return c < 0x7F && std::string_view("!(),:;?[]{}").find(char(c)) != std::string_view::npos ? c + 0xFEE0 : 0;
}

bool opensBracket(char32_t c)
{
    return pairRole(c).role == Pairing::Opens || c == 0x300C || c == 0x300E;
}

bool closesBracket(char32_t c)
{
    return pairRole(c).role == Pairing::Closes || c == 0x300D || c == 0x300F;
}

// 1 round, 2 square, 3 curly brackets of either width; 0 for any other character.
int bracketKind(char32_t c)
{
    switch (narrowForm(c) ? narrowForm(c) : c < 0x7F ? char(c) : 0) {
    case '(': case ')': return 1;
    case '[': case ']': return 2;
    case '{': case '}': return 3;
    default: return 0;
    }
}

// Marks whose width the blank beside them tells: brackets, commas, semicolons.
bool measurable(char32_t c)
{
    const char a = narrowForm(c) ? narrowForm(c) : c < 0x7F ? char(c) : 0;
    return bracketKind(c) || a == ',' || a == ';';
}

bool isYen(char32_t c)
{
    return c == 0xA5 || c == 0xFFE5;
}

std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// A runner-up below this share of the probability is no real alternative.
constexpr float kMinSecondScore = 0.05f;

// What lies on one side of a run of full-width marks.
enum class Side {
    None,          // the line's end
    Latin,         // a letter or digit, or only ASCII symbols and spaces up to the line's end
    Chinese,       // Chinese text right beside it
    ChineseBeyond, // Chinese text beyond ASCII symbols or spaces
};

} // namespace

std::string settleLinePunctuation(const TextLine &line, const std::vector<std::string> &keys,
                                  const LineContext &context)
{
    const size_t n = line.keys.size();
    if (n == 0 || line.secondChoices.size() != n)
        return line.text;
    std::vector<std::string> tokens(n);
    std::vector<char32_t> points(n);
    for (size_t i = 0; i < n; ++i) {
        if (line.keys[i] >= keys.size())
            return line.text;
        tokens[i] = keys[line.keys[i]];
        points[i] = singleCodePoint(tokens[i]);
    }

    // A lone Han character between ASCII symbols and spaces whose runner-up is an ASCII symbol.
    const auto symbolOrSpace = [&](size_t i) { return points[i] == ' ' || isAsciiSymbol(points[i]); };
    for (size_t i = 0; i < n; ++i) {
        if (!isHan(points[i]) || n == 1)
            continue;
        if ((i > 0 && !symbolOrSpace(i - 1)) || (i + 1 < n && !symbolOrSpace(i + 1)))
            continue;
        const SecondChoice &second = line.secondChoices[i];
        if (second.key == 0 || second.key >= keys.size() || second.score < kMinSecondScore)
            continue;
        const char32_t alternative = singleCodePoint(keys[second.key]);
        // Drawn alike, only the width tells them apart: the picture must show a narrow glyph.
        if (drawnAlike(points[i], alternative) && !(context.drawnNarrow && context.drawnNarrow(i) == 1))
            continue;
        if (isAsciiSymbol(alternative)) {
            tokens[i] = keys[second.key];
            points[i] = alternative;
        }
    }

    // Each run of full-width marks is judged by its neighbours on either side. A Chinese
    // neighbour keeps the run as it is. A letter or digit, or ASCII symbols and spaces, make it
    // ASCII, unless what lies beyond those symbols is Chinese text ("<大小>；" stays).
    const auto sideOf = [&](size_t start, int step) {
        bool direct = true;
        for (size_t i = start; i < n; i += size_t(step)) { // leaves at n, or wraps past 0 to above n
            const char32_t c = points[i];
            if (isNeutral(c) || asciiForm(c))
                continue;
            if (c == ' ' || isAsciiSymbol(c)) {
                direct = false;
                continue;
            }
            if (isCjk(c))
                return direct ? Side::Chinese : Side::ChineseBeyond;
            return Side::Latin;
        }
        return direct ? Side::None : Side::Latin;
    };
    std::vector<char> ascii(n, 0); // the ASCII form a mark takes, 0 where it stays
    // Chinese prose: each mark keeps its width unless code touches it (an ASCII symbol right
    // after it, or right before it other than a closing bracket or quote), and never beside
    // Chinese text.
    for (size_t i = 0; context.chineseRow && i < n; ++i) {
        if (!asciiForm(points[i]))
            continue;
        const char32_t before = i > 0 ? points[i - 1] : 0;
        const char32_t after = i + 1 < n ? points[i + 1] : 0;
        // Nor a full-width hyphen-minus after a Latin word or number, Chinese after it or not: it
        // is that text's dash ("useradd - 创建一个新用户" in a man page's name line).
        if (points[i] == 0xFF0D) {
            size_t word = i;
            while (word > 0 && points[word - 1] == ' ')
                --word;
            if (word > 0 && isAsciiAlnum(points[word - 1])) {
                ascii[i] = asciiForm(points[i]);
                continue;
            }
        }
        if (isCjk(before) && !asciiForm(before))
            continue;
        if (isCjk(after) && !asciiForm(after))
            continue;
        const bool codeAfter = isAsciiSymbol(after) && !opensAscii(after);
        const bool codeBefore = isAsciiSymbol(before) && !closesAscii(before);
        // Chinese prose has no full-width hyphen-minus beside Latin text: it is a dash of the
        // Latin text ("systemd, init - systemd 系统").
        const bool latinDash = points[i] == 0xFF0D;
        if (codeAfter || codeBefore || latinDash)
            ascii[i] = asciiForm(points[i]);
    }
    for (size_t begin = 0; !context.chineseRow && begin < n;) {
        if (!asciiForm(points[begin])) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < n && asciiForm(points[end]))
            ++end;
        const Side left = begin > 0 ? sideOf(begin - 1, -1) : Side::None;
        const Side right = sideOf(end, 1);
        const bool latin = left != Side::Chinese && right != Side::Chinese &&
                           (left == Side::Latin || right == Side::Latin);
        for (size_t i = begin; i < end; ++i)
            ascii[i] = latin ? asciiForm(points[i]) : 0;
        begin = end;
    }

    // Pairs keep one form: a full-width mark whose partner the recogniser read as ASCII is ASCII
    // too; of two full-width marks, one that touches Chinese text keeps the other as it is.
    std::vector<size_t> open[kPairKinds];
    // In Chinese prose an ASCII partner beside a full-width mark ("！\"") is the misread one.
    const auto besideWide = [&](size_t i) {
        return (i > 0 && asciiForm(points[i - 1])) || (i + 1 < n && asciiForm(points[i + 1]));
    };
    const auto followsPartner = [&](size_t partner) { return !context.chineseRow || !besideWide(partner); };
    const auto settlePair = [&](size_t a, size_t b) {
        const bool wideA = asciiForm(points[a]) != 0, wideB = asciiForm(points[b]) != 0;
        if (wideA && !wideB && followsPartner(b))
            ascii[a] = asciiForm(points[a]);
        else if (wideB && !wideA && followsPartner(a))
            ascii[b] = asciiForm(points[b]);
        else if (wideA && wideB && (ascii[a] == 0) != (ascii[b] == 0))
            ascii[a] = ascii[b] = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const PairRole pair = pairRole(points[i]);
        std::vector<size_t> &openers = open[pair.kind];
        switch (pair.role) {
        case Pairing::None:
            break;
        case Pairing::Opens:
            openers.push_back(i);
            break;
        case Pairing::Closes:
            if (!openers.empty()) {
                settlePair(openers.back(), i);
                openers.pop_back();
            }
            break;
        case Pairing::Either: // an undirected quote closes an open quote, else opens one
            if (openers.empty()) {
                openers.push_back(i);
            } else {
                settlePair(openers.back(), i);
                openers.pop_back();
            }
            break;
        }
    }

    // In a row with Chinese, a bracket, comma or semicolon the picture draws in a narrow cell is
    // ASCII: translators write ASCII inside Chinese prose ("管理器(systemd)自身"). A wide cell
    // tells nothing, as a space may stand in it. A bracket that opens an option or opens or
    // closes a Latin token away from Chinese text (an option list in a Chinese terminal, a
    // call "f(x)") is ASCII too. Brackets keep one width per pair. The yen sign takes the
    // width its picture shows.
    std::vector<int> told(n, -1), assumed(n, -1); // 1 full width, 0 ASCII, -1 not known
    const auto chineseAt = [&](size_t i) { return i < n && isCjk(points[i]); };
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = points[i];
        if (isYen(c) && context.drawnWide) {
            told[i] = context.drawnWide(i);
            continue;
        }
        if (!context.chineseRow || !measurable(c))
            continue;
        if (context.drawnWide && context.drawnWide(i) == 0)
            told[i] = 0;
        const bool opening = opensBracket(c);
        const size_t far = opening ? i - 1 : i + 1; // wraps past 0 to above n
        const bool option = opening && i + 2 < n && points[i + 1] == '-' && (isAsciiAlnum(points[i + 2]) || points[i + 2] == '-');
        const bool latinInside = opening ? i + 1 < n && isAsciiAlnum(points[i + 1]) : closesBracket(c) && i > 0 && isAsciiAlnum(points[i - 1]);
        // Latin text on the far side too (a space, a letter, a symbol; not the line's end).
        const bool latinBeside = far < n && !chineseAt(far);
        if (bracketKind(c) && (option || (latinInside && latinBeside)))
            assumed[i] = 0;
    }
    std::vector<size_t> openers[4];
    for (size_t i = 0; context.chineseRow && i < n; ++i) {
        const int kind = bracketKind(points[i]);
        if (!kind)
            continue;
        if (opensBracket(points[i])) {
            openers[kind].push_back(i);
            continue;
        }
        if (openers[kind].empty())
            continue;
        const size_t o = openers[kind].back();
        openers[kind].pop_back();
        int width = -1;
        if (told[o] >= 0 && told[i] >= 0)
            width = told[o] == told[i] ? told[o] : 0; // told apart: the narrow one is the likelier
        else if (told[o] >= 0 || told[i] >= 0)
            width = std::max(told[o], told[i]);
        else if (assumed[o] >= 0 || assumed[i] >= 0)
            width = 0;
        told[o] = told[i] = width;
        assumed[o] = assumed[i] = -1;
    }
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = points[i];
        const int width = told[i] >= 0 ? told[i] : assumed[i];
        if (width < 0)
            continue;
        if (isYen(c)) {
            tokens[i] = utf8(width ? 0xFFE5 : 0xA5);
        } else if (width == 0) {
            ascii[i] = narrowForm(c);
        } else {
            ascii[i] = 0;
            if (const char32_t wide = wideForm(c))
                tokens[i] = utf8(wide);
        }
    }

    std::string text;
    text.reserve(line.text.size() + 8);
    for (size_t i = 0; i < n; ++i) {
        if (!ascii[i]) {
            text += tokens[i];
            continue;
        }
        text += ascii[i];
        // The space a full-width comma (semicolon, !, ?) carried, before a word or an opening mark.
        if (spacedAfter(points[i]) && i + 1 < n) {
            const char32_t next = ascii[i + 1] ? char32_t(ascii[i + 1]) : points[i + 1];
            const bool opening = pairRole(points[i + 1]).role == Pairing::Opens;
            const bool number = i > 0 && points[i - 1] >= '0' && points[i - 1] <= '9' && next >= '0' && next <= '9';
            if (!number && (opening || beginsWord(next)))
                text += ' ';
        }
    }
    return text;
}

bool isHanKey(const std::string &key)
{
    return isHan(singleCodePoint(key));
}

bool holdsChinese(const TextLine &line, const std::vector<std::string> &keys)
{
    for (const size_t key : line.keys) {
        if (key < keys.size() && isHanKey(keys[key]))
            return true;
    }
    return false;
}

LineContext lineContext(const TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image,
                        bool chineseRow)
{
    LineContext context;
    context.chineseRow = chineseRow || holdsChinese(line, keys);
    if (!image.empty()) {
        const auto ink = std::make_shared<LineInk>(image, line);
        context.drawnNarrow = [&line, ink](size_t i) { return ink->narrowerThanHan(line, i); };
        context.drawnWide = [&line, &keys, ink](size_t i) { return ink->cellWide(line, keys, i); };
    }
    return context;
}

LineInk::LineInk(const cv::Mat &image, const TextLine &line, bool withRowsBelow) : m_stepCount(line.stepCount)
{
    cv::Mat ink;
    int bandTop = 0, bandEnd = 0;
    if (line.stepCount == 0 || !lineInkBand(image, ink, bandTop, bandEnd))
        return;
    const int bandRows = bandEnd - bandTop;
    if (bandRows < 4)
        return;
    m_bandRows = bandRows;
    const cv::Mat band = ink.rowRange(bandTop, withRowsBelow ? std::min(ink.rows, bandEnd + bandRows * 2 / 5) : bandEnd);
    m_columns.resize(size_t(image.cols));
    for (int x = 0; x < image.cols; ++x)
        m_columns[size_t(x)] = cv::countNonZero(band.col(x)) > 0;
}

std::pair<int, int> LineInk::glyph(const TextLine &line, size_t index) const
{
    if (m_columns.empty() || index >= line.steps.size())
        return {-1, -1};
    // The columns with ink around the step that emitted it.
    const int cols = int(m_columns.size());
    const double stepWidth = double(cols) / double(m_stepCount);
    const int centre = int((double(line.steps[index]) + 0.5) * stepWidth);
    const int reach = int(stepWidth * 1.5) + 1;
    int start = -1;
    for (int d = 0; d <= reach && start < 0; ++d) {
        for (const int x : {centre - d, centre + d}) {
            if (x >= 0 && x < cols && inkAt(x)) {
                start = x;
                break;
            }
        }
    }
    if (start < 0)
        return {-1, -1};
    int left = start, right = start;
    while (left > 0 && inkAt(left - 1))
        --left;
    while (right + 1 < cols && inkAt(right + 1))
        ++right;
    return {left, right};
}

int LineInk::widestBlank(int from, int to) const
{
    int widest = 0;
    for (int x = std::max(from, 0), run = 0; x < std::min(to, int(m_columns.size())); ++x) {
        run = inkAt(x) ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

int LineInk::blankBefore(int x) const
{
    int blank = 0;
    for (--x; x >= 0 && !inkAt(x); --x)
        ++blank;
    return x < 0 ? -1 : blank;
}

int LineInk::blankAfter(int x) const
{
    int blank = 0;
    for (++x; x < int(m_columns.size()) && !inkAt(x); ++x)
        ++blank;
    return x >= int(m_columns.size()) ? -1 : blank;
}

int inkNarrowerThanHan(const cv::Mat &image, const TextLine &line, size_t index)
{
    return LineInk(image, line).narrowerThanHan(line, index);
}

int LineInk::narrowerThanHan(const TextLine &line, size_t index) const
{
    const auto [left, right] = glyph(line, index);
    if (left < 0)
        return -1;
    return double(right - left + 1) < kHanInkWidth * double(m_bandRows) ? 1 : 0;
}

int LineInk::cellWide(const TextLine &line, const std::vector<std::string> &keys, size_t index) const
{
    const auto [left, right] = glyph(line, index);
    if (left < 0 || index >= line.keys.size())
        return -1;
    const auto neighbour = [&](size_t i) -> char32_t {
        return i < line.keys.size() && line.keys[i] < keys.size() ? singleCodePoint(keys[line.keys[i]]) : 0;
    };
    if (isYen(neighbour(index))) {
        // A currency sign stands before a number: measured against the digits of the line, a
        // full-width sign takes about twice a digit's width, the ASCII one less than one and a
        // half.
        std::vector<int> digits;
        for (size_t i = 0; i < line.keys.size(); ++i) {
            const char32_t c = neighbour(i);
            if (c >= '0' && c <= '9') {
                const auto [l, r] = glyph(line, i);
                if (l >= 0 && l != left)
                    digits.push_back(r - l + 1);
            }
        }
        if (digits.size() < 2)
            return -1;
        std::nth_element(digits.begin(), digits.begin() + long(digits.size() / 2), digits.end());
        const double digit = digits[digits.size() / 2];
        // The sign's ink and the blank after it, which a full-width sign's cell widens (its ink
        // may run into the first digit's).
        const bool joined = index + 1 < line.keys.size() && glyph(line, index + 1).first == left;
        const int blank = joined ? 0 : blankAfter(right);
        if (blank < 0)
            return -1;
        const double ratio = (double(right - left + 1 + blank) - (joined ? digit : 0.0)) / digit;
        return ratio > kWideSign ? 1 : ratio < kNarrowSign ? 0 : -1;
    }
    // A space beside the mark, or the line's end, hides how much blank its own cell holds.
    const bool before = index > 0 && neighbour(index - 1) != ' ' && neighbour(index - 1) != 0;
    const bool after = neighbour(index + 1) != ' ' && neighbour(index + 1) != 0;
    // The neighbours' ink must be their own, not the mark's.
    if ((before && glyph(line, index - 1).first == left) || (after && glyph(line, index + 1).first == left))
        return -1;
    if (!before || !after)
        return -1;
    const int blankLeft = blankBefore(left), blankRight = blankAfter(right);
    if (blankLeft < 0 || blankRight < 0)
        return -1;
    // The mark's cell: its ink and the blanks to its neighbours' ink (their side bearings
    // included). A space the recogniser did not read widens it, never narrows it.
    const double em = m_bandRows;
    const double cell = blankLeft + (right - left + 1) + blankRight;
    return cell > kWideCell * em ? 1 : cell < kNarrowCell * em ? 0 : -1;
}
