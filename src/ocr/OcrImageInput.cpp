#include "ocr/OcrImageInput.h"

#include <QSysInfo>

#include <opencv2/imgproc.hpp>

#include <algorithm>

cv::Mat paddedBgrFromImage(const QImage &image, int padding, int sizeMultiple)
{
    if (image.isNull())
        return cv::Mat();
    const int pad = std::max(padding, 0);
    const int multiple = std::max(sizeMultiple, 1);
    const auto roundedUp = [multiple](int side) { return (side + multiple - 1) / multiple * multiple; };
    cv::Mat padded(roundedUp(image.height() + 2 * pad), roundedUp(image.width() + 2 * pad), CV_8UC3,
                   cv::Scalar(255, 255, 255));
    // The pixels are written straight into the inside of the border (a matrix of the right
    // size and type is filled in place, never reallocated).
    cv::Mat inside = padded(cv::Rect(pad, pad, image.width(), image.height()));
    const auto view = [&image](int type) {
        return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    };
    switch (image.format()) {
    case QImage::Format_RGB32:
        // Opaque 32-bit pixels lie in memory as B, G, R, unused on a little-endian machine.
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            cv::cvtColor(view(CV_8UC4), inside, cv::COLOR_BGRA2BGR);
            return padded;
        }
        break;
    case QImage::Format_RGB888:
        cv::cvtColor(view(CV_8UC3), inside, cv::COLOR_RGB2BGR);
        return padded;
    case QImage::Format_BGR888:
        view(CV_8UC3).copyTo(inside);
        return padded;
    default:
        break;
    }
    // Any other format (alpha, palettes, grey, other depths) goes through Qt's own conversion.
    const QImage converted = image.convertToFormat(QImage::Format_BGR888);
    if (converted.isNull())
        return cv::Mat();
    cv::Mat(converted.height(), converted.width(), CV_8UC3, const_cast<uchar *>(converted.constBits()),
            size_t(converted.bytesPerLine()))
        .copyTo(inside);
    return padded;
}
