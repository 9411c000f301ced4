#pragma once

// Text images rendered for the OCR tests, and what the engine core needs to read them.

#include "ocr/OcrLite.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace ocrtest {

inline std::string binFolder()
{
    return qEnvironmentVariable("SKARBO_TEST_BIN_DIR").toStdString();
}

inline std::string modelFile(const char *name)
{
    return binFolder() + "/models/" + name;
}

// A core loaded the way the local OCR service loads it.
inline std::unique_ptr<OcrLite> loadedCore()
{
    ortapi::setLibraryFolder(binFolder());
    auto core = std::make_unique<OcrLite>();
    core->setThreadCount(2);
    core->initLogger(false, false, false);
    core->initModels(modelFile("det.onnx"), std::string(), modelFile("rec.onnx"), modelFile("ocr_dict.txt"));
    return core;
}

inline QFont fixtureFont(int pixelSize)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixelSize);
    return font;
}

// 8-bit BGR copy of an image, as the service hands it to the core.
inline cv::Mat toBgr(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

// Smallest rectangle holding every dark pixel of the image inside the given area.
inline QRect inkRect(const QImage &image, const QRect &area)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const QRect a = area.intersected(grey.rect());
    int left = a.right() + 1, right = a.left() - 1, top = a.bottom() + 1, bottom = a.top() - 1;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = a.left(); x <= a.right(); ++x) {
            if (row[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Axis-aligned rectangle around a block's corners.
inline QRect blockRect(const TextBlock &block)
{
    int left = block.points[0].x, right = left, top = block.points[0].y, bottom = top;
    for (const cv::Point &p : block.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Everything fn writes to standard output (file descriptor 1).
template <typename Fn>
std::string captureStdout(Fn fn)
{
    std::fflush(stdout);
    std::string path = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")).toStdString() + "/stdout-XXXXXX";
    const int fd = ::mkstemp(path.data());
    const int saved = ::dup(1);
    ::dup2(fd, 1);
    const auto restore = [&] {
        std::fflush(stdout);
        ::dup2(saved, 1);
        ::close(saved);
    };
    try {
        fn();
    } catch (...) {
        restore();
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    restore();
    std::string out;
    ::lseek(fd, 0, SEEK_SET);
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof(buf))) > 0;)
        out.append(buf, size_t(n));
    ::close(fd);
    ::unlink(path.c_str());
    return out;
}

} // namespace ocrtest
