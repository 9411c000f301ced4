#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The character cell of a recognised line in pixels of its crop: the mean distance of
// neighbouring characters that are neither spaces nor underscores, without pairs more than half
// again the typical (median) distance apart, between which the recogniser left marks out. 0
// where the line has fewer than three such pairs. cropWidth: the width of the crop the line was
// read from.
double lineCellWidth(const TextLine &line, const std::vector<std::string> &keys, int cropWidth);

// The text detector finds no text in a line made only of dashes, equals signs or underscores
// ("-----", "=====", "+++-====-===="'s rest): in monospaced text their strokes join into one
// long rule. Each such rule that stands on a text row of its own (or continues a row past its
// box) beside recognised lines of the picture is added as a box and a line: its marks are
// read from the strokes' shape (two strokes "=", one at the letters' middle "-", one at the
// row's foot "_"), as many as the rule is cells long (the cell of the nearest line). Rules
// under text, boxes' frames and table borders (strokes with text or lines crossing right above
// or below them) are left alone. image: the picture the boxes were found in; boxes and lines
// index for index. content: the capture's rectangle in the image (the rest is padding, which
// tells nothing of ink and background); empty: the whole image.
void addRuleLines(const cv::Mat &image, const std::vector<std::string> &keys, std::vector<TextBox> &boxes,
                  std::vector<TextLine> &lines, const cv::Rect &content = cv::Rect());
