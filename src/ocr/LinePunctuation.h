#pragma once

#include "ocr/OcrTypes.h"

#include <string>
#include <vector>

// The recogniser's dictionary holds Chinese punctuation beside the ASCII one, and on a screen
// an ASCII comma followed by a space looks much like a full-width comma. This settles a decoded
// line by the text around its marks:
// - A full-width punctuation mark, bracket or quote (，（）；：【】“” and the other full-width
//   forms of ASCII) comes out in its ASCII form where its neighbours are Latin letters, digits,
//   ASCII symbols or spaces. One that touches Chinese text stays as it is ("分支，以"), and so
//   does one whose ASCII symbols lead on to Chinese text ("<大小>；"). A run of such marks is
//   judged as one, by the text on either side of it.
// - Brackets and quotes keep one form per pair: a full-width mark whose partner was read in
//   ASCII takes its ASCII form ("[-n 字符数】"), and when one of two full-width marks stays, so
//   does the other ("版本（v1.2）").
// - A comma, semicolon, ! or ? turned ASCII gets the space its full-width form stood for when
//   a word or an opening mark follows it directly ("dir，const" is "dir, const").
// - A Han character standing alone between ASCII symbols and spaces is the ASCII symbol that
//   was its runner-up, when that runner-up has some weight ("*/" read as 半).
// Lines without Latin text come out unchanged.
//
// keys: the recogniser's dictionary, into which line.keys and line.secondChoices point.
// Returns line.text when the line's classes are not known.
std::string settleLinePunctuation(const TextLine &line, const std::vector<std::string> &keys);
