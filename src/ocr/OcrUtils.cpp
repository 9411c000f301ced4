/*
 * Takes pixels to a model and brings its scores back: images are scaled to the detector's input
 * size, flattened to planar floats or cut into straight text lines, and an ONNX Runtime session is
 * run on one float tensor. runFloatModel chains floatTensor, runModel and modelOutputOf, which can
 * also be called one by one. The input tensor borrows the caller's float buffer, so that buffer
 * has to outlive the run, while the output tensor is owned by the returned ModelOutput. The status
 * of each runtime call goes through check. The rest times runs and writes diagnostic pictures.
 */
#include "ocr/OcrUtils.h"

#include <opencv2/imgproc.hpp>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <sched.h>
#include <thread>

using namespace ortapi;

namespace {

// Rounds down to a multiple of 32, except that a side from 1 to 31 is raised to 32: 100 gives 96,
// 64 stays 64, 20 gives 32.
int toMultipleOf32(int side)
{
    if (side % 32 == 0)
        return side;
    return std::max(side / 32 * 32, 32);
}

// Lists the names in index order, so front() is the first input or output, the one runModel uses.
// The runtime allocates each string with its default allocator, and the deleter carries that
// allocator to give the string back.
ModelNames modelNames(OrtSession *session, bool inputs)
{
    const Api &a = api();
    OrtAllocator *allocator = nullptr;
    check(a.GetAllocatorWithDefaultOptions(&allocator));
    size_t count = 0;
    check(inputs ? a.SessionGetInputCount(session, &count) : a.SessionGetOutputCount(session, &count));
    ModelNames names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char *name = nullptr;
        check(inputs ? a.SessionGetInputName(session, i, allocator, &name)
                     : a.SessionGetOutputName(session, i, allocator, &name));
        names.emplace_back(name, AllocatedNameDeleter{allocator});
    }
    return names;
}

} // namespace

// Brings the longer side to targetSize, then rounds each side by itself. For 1472 x 800 and a
// target of 736 the ratio is 0.5, giving 736 x 400, and the height is rounded down to 384.
ScaleParam computeScaleParam(const cv::Mat &image, int targetSize)
{
    const int c = image.cols;
    const int r = image.rows;
    const float ratio = c > r ? float(targetSize) / float(c) : float(targetSize) / float(r);
    ScaleParam s;
    s.srcWidth = c;
    s.srcHeight = r;
    s.dstWidth = toMultipleOf32(int(float(c) * ratio));
    s.dstHeight = toMultipleOf32(int(float(r) * ratio));
    // Computed from the rounded sides, so the two ratios can differ (0.5 and 0.48 for 1472 x 800
    // scaled to 736 x 384). Mapping a box back to the source needs each axis's own ratio.
    s.ratioWidth = float(s.dstWidth) / float(c);
    s.ratioHeight = float(s.dstHeight) / float(r);
    return s;
}

std::vector<float> normalizeToChw(const cv::Mat &image, const float mean[3], const float norm[3])
{
    // One pointer steps through all pixels, k bytes at a time, so padding between rows would shift
    // everything after the first row. The channel limit matches the three entries of mean and
    // norm.
    CV_Assert(image.depth() == CV_8U && image.isContinuous() && image.channels() <= 3);
    const int k = image.channels();
    const size_t n = size_t(image.rows) * size_t(image.cols);
    std::vector<float> buffer(n * size_t(k), 0.f);
    const uchar *bytes = image.ptr<uchar>(0);
    for (int j = 0; j < k; ++j) {
        const float scale = norm[j];
        // Multiplied out once per channel so the inner loop has one product and one subtraction.
        // The mean is in byte units: with mean 128 and norm 0.5, byte 200 gives 100 - 64 = 36.
        const float shift = mean[j] * norm[j];
        float *plane = buffer.data() + size_t(j) * n;
        const uchar *src = bytes + j;
        for (size_t p = 0; p < n; ++p, src += k)
            plane[p] = float(*src) * scale - shift;
    }
    return buffer;
}

// Cuts the bounding rectangle of the corners, then warps the corners onto an upright rectangle.
// The corners must lie within the image, with x up to image.cols and y up to image.rows, because
// OpenCV rejects a cut that reaches outside.
cv::Mat cropTextRegion(const cv::Mat &image, std::vector<cv::Point> box)
{
    CV_Assert(box.size() == 4);
    int left = box[0].x, right = box[0].x, top = box[0].y, bottom = box[0].y;
    for (const cv::Point &p : box) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The cut is only read by the warp, so it can share the source's pixels.
    const cv::Mat cut = image(cv::Rect(left, top, right - left, bottom - top));

    cv::Point2f from[4];
    // The warp reads from the cut, so the corners are made relative to its top-left.
    for (int i = 0; i < 4; ++i)
        from[i] = cv::Point2f(float(box[size_t(i)].x - left), float(box[size_t(i)].y - top));
    const auto dist = [](cv::Point2f a, cv::Point2f b) {
        const double dx = double(a.x) - double(b.x);
        const double dy = double(a.y) - double(b.y);
        return std::sqrt(dx * dx + dy * dy);
    };
    // Only the top and left edges set the size; in a skewed box the opposite edges are stretched
    // or squeezed to match. A top edge from (0,0) to (30,40) gives a width of 50.
    const int width = int(dist(from[0], from[1]));
    const int height = int(dist(from[0], from[3]));
    const cv::Point2f to[4] = {{0.f, 0.f}, {float(width), 0.f}, {float(width), float(height)}, {0.f, float(height)}};
    const cv::Mat m = cv::getPerspectiveTransform(from, to);

    cv::Mat warped;
    cv::warpPerspective(cut, warped, m, cv::Size(width, height), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar());
    if (double(float(warped.rows)) >= double(float(warped.cols)) * 1.5) {
        // Transposing alone would leave the text mirrored; the flip of the rows makes it a true
        // quarter turn. A crop 40 wide and 60 high just meets the 1.5 limit and becomes 60 wide
        // and 40 high.
        cv::Mat turned;
        cv::transpose(warped, turned);
        cv::flip(turned, turned, 0);
        return turned;
    }
    return warped;
}

cv::Mat rotate180(cv::Mat &image)
{
    // Two mirrorings, one per axis, make a half turn; either one alone would leave mirrored text.
    cv::flip(image, image, 0);
    cv::flip(image, image, 1);
    return image;
}

ModelNames modelInputNames(OrtSession *session)
{
    return modelNames(session, true);
}

ModelNames modelOutputNames(OrtSession *session)
{
    return modelNames(session, false);
}

// The tick counter has no fixed starting point, so only the difference between two calls is
// meaningful.
double nowMilliseconds()
{
    return double(cv::getTickCount()) / cv::getTickFrequency() * 1000.0;
}

void drawTextBoxes(cv::Mat &image, const std::vector<TextBox> &boxes, int thickness)
{
    // OpenCV's channel order is blue, green, red.
    const cv::Scalar red(0, 0, 255);
    for (const TextBox &box : boxes) {
        const std::vector<cv::Point> &p = box.points;
        if (p.size() != 4)
            continue;
        // The modulo closes the outline with an edge from corner 3 back to corner 0.
        for (size_t i = 0; i < 4; ++i)
            cv::line(image, p[i], p[(i + 1) % 4], red, thickness, cv::LINE_8, 0);
    }
}

int boxLineThickness(const cv::Mat &image)
{
    // One pixel more for each full 1000 on the shorter side: 1920 x 1080 gives 1 + 2 = 3.
    return std::min(image.rows, image.cols) / 1000 + 2;
}

std::string debugImagePath(const char *path, const char *imgName, size_t index, const char *tag)
{
    // Nothing is put between the parts, so path must bring its own trailing separator: "out/",
    // "a", 3 and "-part-" give "out/a-part-3.jpg".
    return std::string(path ? path : "") + (imgName ? imgName : "") + (tag ? tag : "") + std::to_string(index) +
           ".jpg";
}

std::string resultImagePath(const char *path, const char *imgName)
{
    return std::string(path ? path : "") + (imgName ? imgName : "") + "-result.jpg";
}

// Written through Qt: OpenCV's image codecs would load about a hundred libraries at every start
// of the program for these debugging pictures alone.
void writeImage(const cv::Mat &image, const char *path)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    QImage::Format format = QImage::Format_Invalid;
    switch (image.channels()) {
    case 1: format = QImage::Format_Grayscale8; break;
    case 3: format = QImage::Format_BGR888; break;
    case 4: format = QImage::Format_ARGB32; break; // BGRA in memory
    default: return;
    }
    // The QImage borrows the matrix's pixels, and the row step is passed so that padded rows or a
    // cut from a larger image are read correctly.
    const QImage view(image.data, image.cols, image.rows, int(image.step), format);
    view.save(QString::fromLocal8Bit(path));
}

void applyThreadCount(OrtSessionOptions *options, int n)
{
    const Api &a = api();
    check(a.SetInterOpNumThreads(options, n));
    // The full level adds the processor-specific layouts and fusions; on these models it reads
    // the same text as the extended level in well under its time.
    check(a.SetSessionGraphOptimizationLevel(options, kGraphOptimizationAll));
}

SessionPtr createSession(OrtEnv *env, OrtSessionOptions *options, const std::string &path)
{
    OrtSession *session = nullptr;
    check(api().CreateSession(env, path.c_str(), options, &session));
    return SessionPtr(session);
}

MemoryInfoPtr cpuMemoryInfo()
{
    OrtMemoryInfo *mi = nullptr;
    check(api().CreateCpuMemoryInfo(kDeviceAllocator, kMemTypeCpu, &mi));
    return MemoryInfoPtr(mi);
}

ValuePtr runModel(OrtSession *session, const ModelNames &inputNames, const ModelNames &outputNames, OrtValue *input)
{
    if (!session || inputNames.empty() || outputNames.empty())
        throw Ort::Exception("model session has no input or output", kErrorFail);
    // The name lists keep ownership of these strings and must live through the run.
    const char *inputName = inputNames.front().get();
    const char *outputName = outputNames.front().get();
    OrtValue *out = nullptr;
    check(api().Run(session, nullptr, &inputName, &input, 1, &outputName, 1, &out));
    return ValuePtr(out);
}

ModelOutput modelOutputOf(ValuePtr value)
{
    const Api &a = api();
    ModelOutput result;
    // Kept before the move empties value; the calls below still need the handle, which
    // result.tensor now owns.
    OrtValue *out = value.get();
    result.tensor = std::move(value);
    OrtTensorTypeAndShapeInfo *info = nullptr;
    check(a.GetTensorTypeAndShape(out, &info));
    const TypeAndShapePtr shapeInfo(info);
    size_t dimCount = 0;
    check(a.GetDimensionsCount(info, &dimCount));
    result.dims.assign(dimCount, 0);
    check(a.GetDimensions(info, result.dims.data(), dimCount));

    // The product of the dimensions: [1, 40, 97] gives 3880, and no dimensions at all give 1, a
    // scalar. A zero dimension gives 0, and the result then keeps a null data pointer with size 0.
    size_t count = 1;
    for (int64_t d : result.dims) {
        if (d < 0)
            throw Ort::Exception("model output has an unknown dimension", kErrorFail);
        count *= size_t(d);
    }
    float *data = nullptr;
    check(a.GetTensorMutableData(out, reinterpret_cast<void **>(&data)));
    if (count > 0 && data) {
        result.data = data;
        result.count = count;
    }
    return result;
}

ValuePtr floatTensor(const OrtMemoryInfo *memoryInfo, std::vector<float> &input, const std::vector<int64_t> &shape)
{
    if (!memoryInfo)
        throw Ort::Exception("model input has no memory description", kErrorFail);
    // The tensor points into input's storage, so the vector must not be resized or destroyed while
    // the tensor is in use, and the product of shape must not exceed input.size().
    OrtValue *in = nullptr;
    check(api().CreateTensorWithDataAsOrtValue(memoryInfo, input.data(), input.size() * sizeof(float), shape.data(),
                                               shape.size(), kElementTypeFloat, &in));
    return ValuePtr(in);
}

ModelOutput runFloatModel(OrtSession *session, const ModelNames &inputNames, const ModelNames &outputNames,
                          const OrtMemoryInfo *memoryInfo, std::vector<float> &input,
                          const std::vector<int64_t> &shape)
{
    if (!session || !memoryInfo || inputNames.empty() || outputNames.empty())
        throw Ort::Exception("model session has no input or output", kErrorFail);
    // Held in a local so that the tensor lasts through the run.
    const ValuePtr in = floatTensor(memoryInfo, input, shape);
    return modelOutputOf(runModel(session, inputNames, outputNames, in.get()));
}
