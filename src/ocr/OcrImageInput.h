#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// The engine core's input made from a capture in one pass: an 8-bit BGR matrix of the image
// with a white border of padding pixels on every side (what padImage gives for the image's
// BGR matrix). Empty for a null image.
cv::Mat paddedBgrFromImage(const QImage &image, int padding);
