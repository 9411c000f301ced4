#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <vector>

// Where the lines of a page stand close together (a justified PDF column at 10 pt), the text
// detector can outline two lines as one box, about one and a half lines high; the recogniser then
// reads the upper line alone and the lower one is lost. A level box much higher than the page's
// lines whose ink lies in two or more bands of a line's height, with blank rows between them, is
// cut between the bands into one box per line. image: the picture the boxes were found in (8-bit,
// 1, 3 or 4 channels).
void splitBoxesOverStackedLines(const cv::Mat &image, std::vector<TextBox> &boxes);
