#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

// Capture of screens that run in HDR. X11 has no HDR output, so every screen reports SDR here
// and initialize() always fails (callers then take the plain grab); the conversions that turn
// 16-bit float and 8-bit BGRA frames into 8-bit sRGB images are complete.
class HdrCapturer
{
public:
    HdrCapturer() = default;
    ~HdrCapturer();
    HdrCapturer(const HdrCapturer &) = delete;
    HdrCapturer &operator=(const HdrCapturer &) = delete;

    bool initialize(int screenIndex);
    bool isHdrOutput() const { return m_isHdrOutput; }
    // A device-pixel rectangle relative to the output; a null pixmap on any failure.
    QPixmap capture(const QRect &deviceRect, bool toneMap);
    void release();

    static bool isHdrScreen(int screenIndex);
    static float sdrWhiteLevel(int screenIndex);
    static void clearHdrScreenCache();
    static void prewarmHdrScreenCache();

    // IEEE 754 half precision to float.
    static float halfToFloat(quint16 half);
    // scRGB half-float pixels (R, G, B, A at bytes 0, 2, 4, 6) to RGB888, with the clip-based
    // exposure gain: more than 25 % clipped pixels lower the gain by at most 20 %.
    static QImage convertFp16ToImage(const uchar *firstPixel, int width, int height, int rowPitch, float scale);
    // BGRA8 pixels to RGB888 through linear light with a gain (non-finite or <= 0 means 1).
    static QImage convertBgra8ToImage(const uchar *firstPixel, int width, int height, int rowPitch, float gain);

private:
    int m_outputIndex = -1;
    bool m_isHdrOutput = false;
    float m_sdrWhiteNits = 200.0f;
};
