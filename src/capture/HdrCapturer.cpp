/*
 * Turns half-float and BGRA8 frames into 8-bit sRGB images, and answers the HDR queries with fixed
 * SDR values. Both converters read rows through a byte pitch, apply their gain to linear values,
 * encode with the sRGB curve and then quantise. They are static and need no initialised capturer.
 * The instance holds little state: initialize resets it through release and reports failure, and
 * the destructor releases as well.
 */
#include "capture/HdrCapturer.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstring>

namespace {

// Negative input takes the linear branch and stays negative, and NaN stays NaN; encodedToByte
// turns both into 0.
float encodeSrgb(float v)
{
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

uchar encodedToByte(float e)
{
    if (!(e >= 0.0f)) // negative or NaN
        return 0;
    if (e > 1.0f)
        return 255;
    // The fraction is dropped, not rounded: 0.5 gives 127.
    return uchar(e * 255.0f);
}

quint16 readU16(const uchar *p)
{
    // Copying the bytes avoids an unaligned or wrongly typed read, as pixel rows come as plain
    // byte pointers.
    quint16 v;
    std::memcpy(&v, p, 2);
    return v;
}

} // namespace

HdrCapturer::~HdrCapturer()
{
    release();
}

bool HdrCapturer::initialize(int screenIndex)
{
    release();
    m_outputIndex = screenIndex;
    // No desktop-duplication output exists on X11.
    return false;
}

QPixmap HdrCapturer::capture(const QRect &, bool)
{
    qWarning() << "[HdrCapturer] Not initialized";
    return QPixmap();
}

void HdrCapturer::release()
{
    m_isHdrOutput = false;
    m_outputIndex = -1;
}

bool HdrCapturer::isHdrScreen(int screenIndex)
{
    Q_UNUSED(screenIndex)
    // SDR white level of an X11 screen is the reference 80 nits: never above it.
    return false;
}

float HdrCapturer::sdrWhiteLevel(int screenIndex)
{
    Q_UNUSED(screenIndex)
    return 80.0f;
}

void HdrCapturer::clearHdrScreenCache() {}

void HdrCapturer::prewarmHdrScreenCache()
{
    const int count = int(QGuiApplication::screens().size());
    for (int i = 0; i < count; ++i)
        isHdrScreen(i);
}

// Splits the value into sign, 5-bit exponent and 10-bit mantissa. For 0x3800 the exponent is 14
// and the mantissa 0, so the result is 1.0 times 2 to the power -1, or 0.5. Exponent 0 has no
// implicit leading one and also covers zero.
float HdrCapturer::halfToFloat(quint16 half)
{
    const int sign = (half >> 15) & 1;
    const int exponent = (half >> 10) & 0x1f;
    const int mantissa = half & 0x3ff;
    float value;
    if (exponent == 0)
        value = std::ldexp(float(mantissa), -24);
    else if (exponent == 31)
        value = mantissa == 0 ? INFINITY : NAN;
    else
        value = std::ldexp(1.0f + mantissa / 1024.0f, exponent - 15);
    return sign ? -value : value;
}

QImage HdrCapturer::convertFp16ToImage(const uchar *firstPixel, int width, int height, int rowPitch, float scale)
{
    if (!firstPixel || width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) {
        qWarning() << "[HdrCapturer] Failed to create QImage";
        return QImage();
    }
    // Clipping is counted in a pass of its own, because the gain must be known before the first
    // pixel is written. A pixel counts once, however many of its channels exceed 1.
    qint64 clipped = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *row = firstPixel + qint64(y) * rowPitch;
        for (int x = 0; x < width; ++x) {
            const uchar *px = row + x * 8;
            if (halfToFloat(readU16(px)) * scale > 1.0f || halfToFloat(readU16(px + 2)) * scale > 1.0f
                || halfToFloat(readU16(px + 4)) * scale > 1.0f)
                ++clipped;
        }
    }
    const float share = float(clipped) * 100.0f / float(qint64(width) * height);
    // A share of 28 % gives a factor of 25 / 28, about 0.89; at 50 % the quotient 0.5 is raised to
    // the floor of 0.8.
    const float gain = share > 25.0f ? std::max(0.8f, 25.0f / share) * scale : scale;
    for (int y = 0; y < height; ++y) {
        const uchar *row = firstPixel + qint64(y) * rowPitch;
        uchar *out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar *px = row + x * 8;
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = encodedToByte(encodeSrgb(halfToFloat(readU16(px + 2 * c)) * gain));
        }
    }
    return image;
}

QImage HdrCapturer::convertBgra8ToImage(const uchar *firstPixel, int width, int height, int rowPitch, float gain)
{
    if (!firstPixel || width <= 0 || height <= 0)
        return QImage();
    if (!std::isfinite(gain) || gain <= 0.0f)
        gain = 1.0f;
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) {
        qWarning() << "[HdrCapturer] Failed to create QImage for BGRA8 conversion";
        return QImage();
    }
    // Undoes the sRGB curve, so that the gain scales light and not encoded values.
    auto decode = [](uchar byte) {
        const float c = byte / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    for (int y = 0; y < height; ++y) {
        const uchar *row = firstPixel + qint64(y) * rowPitch;
        uchar *out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar *px = row + x * 4;
            // Source bytes are blue, green, red, alpha, so red is read from index 2; alpha is
            // ignored.
            out[x * 3] = encodedToByte(encodeSrgb(decode(px[2]) * gain));
            out[x * 3 + 1] = encodedToByte(encodeSrgb(decode(px[1]) * gain));
            out[x * 3 + 2] = encodedToByte(encodeSrgb(decode(px[0]) * gain));
        }
    }
    return image;
}
