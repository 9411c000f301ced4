#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The text detector leaves out marks that are no more than a low stroke where they stand at the
// end of a line's box: the underscores of "__pid_t", the dashes of "--all", a "_" after a name.
// Each level box is widened over the ink that continues its line on either side, up to a gap
// narrower than a space or the next box. image: the picture the boxes were found in (8-bit, 1
// or 3 channels).
void widenOverLineInk(const cv::Mat &image, std::vector<TextBox> &boxes);

// Underscores drawn as one stroke below a line's letters ("__pid_t", "need___va_list") are
// read as fewer than they are, or not at all: the recogniser sees one low line. Where the line
// crop shows such a stroke with no letter above it, the line gets as many underscores there as
// the stroke is character cells long (the cell measured on the line's own letters). keys: the
// recogniser's dictionary; image: the line crop it read.
void recountUnderscores(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image);
