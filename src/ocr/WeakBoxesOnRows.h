#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <vector>

// The detector scores short tokens of marks weakly ("-f," before "--file", "==, !=", "*, /, %"):
// on a dark terminal or in a column of their own their outline falls below the box threshold
// and the token is lost from its line. A weak box that stands on the row of a level box the
// detector found, not far beside it and clear of the other boxes, is taken in with that box's
// rows and across the token's ink on them (followed in image, 8-bit of 1, 3 or 4 channels; an
// empty image: the weak box's own columns), with a blank margin. A token no further than a row
// height from a found box on its row widens that box instead (read with it, as one line); weak
// boxes of one row that touch become one. The boxes taken in are appended to boxes; returns how
// many there are.
size_t addWeakBoxesOnRows(const cv::Mat &image, const std::vector<TextBox> &weak, std::vector<TextBox> &boxes);

// A line read from a box taken in by addWeakBoxesOnRows is kept when it holds more than spaces
// and its characters are read with confidence.
bool keepsWeakBoxLine(const TextLine &line);

// On a row of level lines the detector can give a short token a tilted box ("__y" after "x" in
// "x__y": the underscores run its outline down to the right), whose straightened crop is read as
// nothing. A tilted box no taller than one and a half rows and no wider than three row heights,
// level with a level box (the middles within a quarter of its height) not far along the row,
// takes that row's rows over its own columns. Returns how many boxes were set level.
size_t levelTiltedBoxesOnRows(std::vector<TextBox> &boxes);
