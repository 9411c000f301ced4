#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The recogniser often leaves out a space beside a mark or at the edge of Latin text on a
// monospaced screen ("-a,--all", "tar--delete", "与-l", "given.This"), where the picture shows a
// whole blank character cell. A space goes in between two characters where the blank between
// their ink is about as wide as a cell (measured on the line's own characters). Between
// two Han characters and beside full-width marks, whose glyphs leave wide blanks of their own,
// nothing is added, and nothing where the recogniser read a space. keys: the recogniser's
// dictionary; image: the line crop it read.
void restoreBlankSpaces(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image);
