#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <vector>

// Between two columns of running text set close together (a justified page, Chinese prose,
// which fills every cell), the blank gutter is no wider than the gaps between the words of a
// line: the text detector often takes a line of the left column and the line of the right one
// level with it for one line, its margins narrow the gutter between two boxes to a few pixels,
// and a weak outline over a glyph at its edge crosses it. Where a blank stretch inside a box, or
// between the ink of two boxes on one row, continues down and up the page as a straight gap
// between the lines of both columns (at least six lines of running text on each side, nothing
// drawn across it in between), the boxes along it are cut at the gap: a box over both columns
// in two, a box reaching across it at its edge. Each column is then read as its own text.
// image: the picture the boxes were found in (8-bit, 1, 3 or 4 channels).
void splitBoxesAtGutters(const cv::Mat &image, std::vector<TextBox> &boxes);
