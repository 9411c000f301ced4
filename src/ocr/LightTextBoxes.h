#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <vector>

// The detector finds light text on a dark ground (a dark terminal, a dark editor theme) less
// well than dark text on light: a line of marks alone ("=, *=, /=, %=,", "+=, -=, <<=, >>=,"),
// a short token before a Chinese description, stays below its box threshold. Where much of a
// capture is dark ground, the detector is run a second time on the capture turned dark on light.
// Its boxes that lie clear of every box of the first run are offered as weak ones (a token beside
// a line's box is read with that line); those whose middle no box covers afterwards (a line of
// marks alone) become boxes of their own, kept, as weak ones are, only if read with confidence.

// True when at least two fifths of area in image (8-bit, 1, 3 or 4 channels) is dark ground.
bool holdsDarkGround(const cv::Mat &image, const cv::Rect &area);

// image with area turned to its negative (dark on light) and everything outside it white, as a
// padded image's border is.
cv::Mat darkOnLight(const cv::Mat &image, const cv::Rect &area);

// Those of candidates whose bounding rectangle overlaps no box of boxes on its row by more than
// a tenth of the smaller of the two (boxes of neighbouring lines that share a few rows are no
// overlap).
std::vector<TextBox> boxesClearOf(const std::vector<TextBox> &candidates, const std::vector<TextBox> &boxes);

// Those of candidates whose middle lies inside no box of boxes.
std::vector<TextBox> boxesWithFreeMiddle(const std::vector<TextBox> &candidates, const std::vector<TextBox> &boxes);
