#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// The engine core's input made from a capture in one pass: an 8-bit BGR matrix of the image
// with a white border of padding pixels on every side (what padImage gives for the image's
// BGR matrix). Empty for a null image. With a sizeMultiple above 1, more white follows on the
// right and at the bottom up to the next multiple of it in each direction (the image stays at
// (padding, padding)).
cv::Mat paddedBgrFromImage(const QImage &image, int padding, int sizeMultiple = 1);
