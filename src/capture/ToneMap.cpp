/*
 * Measures how bright a grab is and, when it is too bright, darkens it through a lookup table. One
 * pass over the pixels fills a luma histogram, from which the 95th percentile and the mean choose
 * a scale; a second pass replaces the three colour bytes of each pixel. The functions keep no
 * state between calls. The scale rules stand twice, in fallbackToneMapScale and inside
 * fallbackToneMap, so a changed threshold has to be changed in both.
 */
#include "capture/ToneMap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Compared with luma divided by 255: 0.78 * 255 is 198.9, so a 95th percentile of 199 is the first
// one above it.
constexpr float kTargetP95 = 0.78f;

float srgbToLinear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float linearToSrgb(float c)
{
    // The exponent is 1 / 2.4, which undoes the power in srgbToLinear.
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 0.41666666f) - 0.055f;
}

quint8 toByte(float c)
{
    // The range is cut before the cast, because a float outside 0..255 has no proper quint8 value.
    if (c < 0.0f)
        return 0;
    if (c > 1.0f)
        return 255;
    return quint8(int(c * 255.0f + 0.5f));
}

} // namespace

float fallbackToneMapScale(float p95f, float mean)
{
    float scale = 1.0f;
    // A bright percentile alone is not enough up to 0.9: p95f 0.85 with mean 0.4 stays at 1.0, so
    // small highlights on a dark screen do not dim it. With mean 0.55 the same p95f gives 0.78 /
    // 0.85, about 0.92.
    if (p95f > kTargetP95 && (mean > 0.5f || p95f > 0.9f))
        scale = kTargetP95 / p95f;
    // Tested from the brightest mean down, so the strictest cap that fits applies. The caps work
    // without the percentile rule too: an even grey with p95f and mean both 0.65 gets 0.78.
    if (mean > 0.8f)
        scale = std::min(scale, 0.70f);
    else if (mean > 0.7f)
        scale = std::min(scale, 0.74f);
    else if (mean > 0.6f)
        scale = std::min(scale, 0.78f);
    if (scale < 0.56f)
        scale = 0.56f;
    return scale;
}

QPixmap fallbackToneMap(const QPixmap &input, const char *source, bool report)
{
    if (report)
        qInfo().noquote() << QStringLiteral("---------- [Fallback ToneMap 诊断] (%1) ----------").arg(QLatin1String(source));
    if (input.isNull()) {
        if (report)
            qInfo() << "[Fallback ToneMap] 输入为空，跳过";
        return input;
    }
    // Four bytes per pixel whatever the pixmap's own format was; the loops below index by x * 4
    // and depend on it.
    QImage image = input.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || qint64(image.width()) * image.height() <= 0)
        return input;

    const int w = image.width();
    const int h = image.height();
    const qint64 total = qint64(w) * h;
    const float n = float(total);
    if (report)
        qInfo() << "[Fallback ToneMap] 图像尺寸:" << w << "x" << h << "总像素:" << total << "DPR:"
                << input.devicePixelRatio();

    int histogram[256] = {};
    qint64 lumaSum = 0;
    qint64 saturated = 0;
    for (int y = 0; y < h; ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // Format_RGB32 is a 0xffRRGGBB word, which lies in memory as blue, green, red, filler
            // on a little-endian machine.
            const uchar b = row[x * 4], g = row[x * 4 + 1], r = row[x * 4 + 2];
            // Rec. 709 weights applied to the encoded bytes without linearising them; pure green
            // gives 182.
            int luma = int(g * 0.7152f + r * 0.2126f + b * 0.0722f + 0.5f);
            luma = std::clamp(luma, 0, 255);
            ++histogram[luma];
            lumaSum += luma;
            if (r == 255 || g == 255 || b == 255)
                ++saturated;
        }
    }
    // Walks up the histogram to the first luma at which the running count reaches the fraction.
    // With 1000 pixels, 940 of them at 180 or below and the other 60 at 200, the 0.95 percentile
    // is 200.
    auto percentile = [&](float fraction) {
        const qint64 threshold = qint64(n * fraction);
        qint64 running = 0;
        for (int i = 0; i < 256; ++i) {
            running += histogram[i];
            if (running >= threshold)
                return i;
        }
        return 255;
    };
    const int p95 = percentile(0.95f);
    const int p99 = percentile(0.99f);
    const float mean = float(lumaSum) / (n * 255.0f);
    const float p95f = p95 / 255.0f;
    const float p99f = p99 / 255.0f;

    if (report) {
        qInfo() << "[Fallback ToneMap] 亮度统计:" << "mean=" << QString::number(mean, 'f', 4) << "p95=" << p95 << "("
                << QString::number(p95f, 'f', 3) << ")" << "p99=" << p99 << "(" << QString::number(p99f, 'f', 3) << ")"
                << "饱和像素(任一通道=255):" << saturated << "("
                << QString::number(saturated * 100.0 / n, 'f', 1) << "%)";
        qInfo() << "[Fallback ToneMap] 高亮度分布:";
        // Bins of five from 200 up; the last one starts at 255 and holds that single value.
        for (int start = 200; start <= 255; start += 5) {
            const int end = std::min(start + 4, 255);
            qint64 count = 0;
            for (int i = start; i <= end; ++i)
                count += histogram[i];
            if (count != 0)
                qInfo().noquote() << QStringLiteral("  luma[%1-%2]: %3 (%4%)")
                                         .arg(start)
                                         .arg(end)
                                         .arg(count)
                                         .arg(QString::number(count * 100.0 / n, 'f', 2));
        }
    }

    // The rules of fallbackToneMapScale again, here with a report line for each decision.
    float scale = 1.0f;
    if (p95f > kTargetP95 && (mean > 0.5f || p95f > 0.9f)) {
        scale = kTargetP95 / p95f;
        if (report)
            qInfo() << "[Fallback ToneMap] 触发p95修正: p95f=" << QString::number(p95f, 'f', 3) << "> targetP95="
                    << kTargetP95 << "→ scale=" << QString::number(scale, 'f', 4);
    } else if (report) {
        qInfo() << "[Fallback ToneMap] p95修正未触发: p95f=" << QString::number(p95f, 'f', 3) << "targetP95="
                << kTargetP95 << "mean=" << QString::number(mean, 'f', 3)
                << "(需要 p95f>0.78 且 (mean>0.50 或 p95f>0.90))";
    }
    const char *capLine = nullptr;
    if (mean > 0.8f) {
        scale = std::min(scale, 0.70f);
        capLine = "[Fallback ToneMap] mean>0.80 → scale上限0.70, 当前scale=";
    } else if (mean > 0.7f) {
        scale = std::min(scale, 0.74f);
        capLine = "[Fallback ToneMap] mean>0.70 → scale上限0.74, 当前scale=";
    } else if (mean > 0.6f) {
        scale = std::min(scale, 0.78f);
        capLine = "[Fallback ToneMap] mean>0.60 → scale上限0.78, 当前scale=";
    }
    if (capLine && report)
        qInfo() << capLine << QString::number(scale, 'f', 4);

    if (scale < 0.56f) {
        if (report)
            qInfo() << "[Fallback ToneMap] scale被钳制到下限0.56 (原值:" << QString::number(scale, 'f', 4) << ")";
        scale = 0.56f;
    } else if (scale >= 0.98f) {
        // A change this small is skipped and the caller gets its own pixmap back. With mean
        // between 0.5 and 0.6, a p95 of 202 gives 0.985 and is left alone, while 203 gives 0.9798
        // and is corrected.
        if (report) {
            qInfo() << "[Fallback ToneMap] ⚠️ scale=" << QString::number(scale, 'f', 4)
                    << ">= 0.98 → 跳过修正! 如果画面过曝，说明fallback阈值不够激进";
            qInfo() << "---------- [Fallback ToneMap] 结果: 未修正 ----------";
        }
        return input;
    }
    if (report)
        qInfo() << "[Fallback ToneMap] ✅ 执行修正: scale=" << QString::number(scale, 'f', 4);

    // One lookup table per scale: the same result as the per-channel formula, 256 evaluations.
    quint8 table[256];
    for (int v = 0; v < 256; ++v) {
        // The factor is applied between decoding and encoding, so it scales light and not byte
        // values: at 0.78, white 255 becomes 229, not 199.
        float linear = srgbToLinear(v / 255.0f) * scale;
        if (linear < 0.0f)
            linear = 0.0f;
        table[v] = toByte(linearToSrgb(linear));
    }
    for (int y = 0; y < h; ++y) {
        // The non-const scanLine detaches the image first, so pixels shared with the input pixmap
        // stay as they are.
        uchar *row = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            row[x * 4] = table[row[x * 4]];
            row[x * 4 + 1] = table[row[x * 4 + 1]];
            row[x * 4 + 2] = table[row[x * 4 + 2]];
            row[x * 4 + 3] = 255;
        }
    }
    if (report)
        qInfo() << "---------- [Fallback ToneMap] 结果: 已修正 scale=" << QString::number(scale, 'f', 4) << "----------";
    QPixmap result = QPixmap::fromImage(image);
    // Keeps the logical size of the result equal to that of the input on a scaled screen.
    result.setDevicePixelRatio(input.devicePixelRatio());
    return result;
}
