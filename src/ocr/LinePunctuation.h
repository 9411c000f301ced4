#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <functional>
#include <string>
#include <vector>

// The recogniser's dictionary holds Chinese punctuation beside the ASCII one, and on a screen
// an ASCII comma followed by a space looks much like a full-width comma. This settles a decoded
// line by the text around its marks:
// - In Latin text and code (a row without Chinese), a full-width punctuation mark, bracket or
//   quote (，（）；：【】“” and the other full-width forms of ASCII) comes out in its ASCII form
//   where its neighbours are Latin letters, digits, ASCII symbols or spaces. One that touches
//   Chinese text stays as it is ("分支，以"), and so does one whose ASCII symbols lead on to
//   Chinese text ("<大小>；"). A run of such marks is judged as one, by the text on either side.
// - In a row with Chinese text, Chinese prose keeps its marks beside English words, numbers,
//   file names and at the line's end ("支持 Windows，macOS", "比分 3：2", "README.md，"). A
//   mark there takes its ASCII form only where code touches it: an ASCII symbol right after it,
//   or right before it other than a closing bracket or quote ("-I[格式]，--iso-8601").
// - Brackets and quotes keep one form per pair: a full-width mark whose partner was read in
//   ASCII takes its ASCII form ("[-n 字符数】"), and when one of two full-width marks stays, so
//   does the other ("版本（v1.2）").
// - A comma, semicolon, ! or ? turned ASCII gets the space its full-width form stood for when
//   a word or an opening mark follows it directly ("dir，const" is "dir, const").
// - The picture decides where it shows a mark's width: the yen sign (¥ or ￥), and in a row
//   with Chinese each bracket, comma, colon and the like (ASCII written by translators inside
//   Chinese prose, "管理器(systemd)自身", and the brackets of an option list keep ASCII); a
//   bracket whose width the picture does not tell takes its partner's.
// - A Han character standing alone between ASCII symbols and spaces is the ASCII symbol that
//   was its runner-up, when that runner-up has some weight ("*/" read as 半). A Han character
//   drawn like its runner-up (一 and - or _, 二 and =, 十 and +, 丨 and |) gives way only where
//   the picture shows a glyph narrower than a Han character ("A = 一 + 二" stays).
// Lines without Latin text come out unchanged.

// What a line's surroundings and picture tell about it.
struct LineContext
{
    // Chinese text in this line or in another box on its row.
    bool chineseRow = false;
    // For character i of the line: 1 when the picture draws it narrower than a Han character,
    // 0 when as wide, -1 when unknown. Unset: unknown.
    std::function<int(size_t)> drawnNarrow;
    // For character i of the line: 1 when the picture gives it a cell as wide as a Han
    // character, 0 when an ASCII mark's, -1 when unknown. Unset: unknown.
    std::function<int(size_t)> drawnWide;
};

// The ink of a line crop, column by column within the line's own band of rows.
class LineInk
{
public:
    // image: the line crop the recogniser read, 8-bit with 1, 3 or 4 channels; line: its
    // decoding (the steps of its characters). withRowsBelow: the rows under the band count too
    // (two fifths of its height), where underscores and the tails of commas lie.
    LineInk(const cv::Mat &image, const TextLine &line, bool withRowsBelow = false);

    // As inkNarrowerThanHan.
    int narrowerThanHan(const TextLine &line, size_t index) const;
    // 1 when character index is drawn in a cell as wide as a Han character (the blank beside
    // its ink included), 0 when in an ASCII mark's, -1 when it cannot be told.
    int cellWide(const TextLine &line, const std::vector<std::string> &keys, size_t index) const;
    // The run of ink columns nearest the step that emitted character index (within a step and
    // a half); {-1, -1} when none is found.
    std::pair<int, int> glyph(const TextLine &line, size_t index) const;
    // The widest run of blank columns in [from, to).
    int widestBlank(int from, int to) const;

private:
    bool inkAt(int x) const { return m_columns[size_t(x)] != 0; }
    // Blank columns between x and the next ink to its left (right); -1 when none follows.
    int blankBefore(int x) const;
    int blankAfter(int x) const;

    std::vector<char> m_columns;
    int m_bandRows = 0;
    size_t m_stepCount = 0;
};

// The context of a decoded line: chineseRow when given or when the line holds Chinese text;
// glyph widths measured on image (the line crop the recogniser read; may be empty). The context
// refers to line and image: use it while they live.
LineContext lineContext(const TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image,
                        bool chineseRow);

// Whether a dictionary key is one Han character.
bool isHanKey(const std::string &key);

// Whether the line's decoded text holds Chinese (Han) characters.
bool holdsChinese(const TextLine &line, const std::vector<std::string> &keys);

// keys: the recogniser's dictionary, into which line.keys and line.secondChoices point.
// Returns line.text when the line's classes are not known.
std::string settleLinePunctuation(const TextLine &line, const std::vector<std::string> &keys,
                                  const LineContext &context = LineContext());

// 1 when the ink of character index of the line (found at its step) is narrower than a Han
// character of the line's height, 0 when as wide, -1 when it cannot be told (no ink there, no
// steps). image: the line crop the recogniser read, 8-bit with 1, 3 or 4 channels.
int inkNarrowerThanHan(const cv::Mat &image, const TextLine &line, size_t index);
