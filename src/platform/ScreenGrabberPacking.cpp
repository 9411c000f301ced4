// Packing 32-bit screen pixels into the 24-bit frames that the encoder reads: one pass from the
// grabbed image, with a byte-shuffle loop where the processor has one. The frames keep the
// screen's own byte order (B, G, R): the pack only drops the fourth byte, and ffmpeg turns BGR24
// into the encoder's YUV 4:2:0 by a direct conversion, where RGB24 goes through its general
// scaler at several times the cost.
#include "platform/ScreenGrabber.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SKARBO_PACK_SSSE3 1
#endif

namespace {

inline quint32 bgrOf(quint32 bgrx)
{
    // B, G, R, X in memory is X<<24 | R<<16 | G<<8 | B; B, G, R stay in the low three bytes.
    return bgrx & 0xffffffu;
}

// Four pixels at a time into three 32-bit words.
void packRowPlain(const uchar *src, int width, uchar *dst)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        quint32 p[4];
        std::memcpy(p, src + x * 4, 16);
        const quint32 q0 = bgrOf(p[0]), q1 = bgrOf(p[1]), q2 = bgrOf(p[2]), q3 = bgrOf(p[3]);
        const quint32 w[3] = {q0 | (q1 << 24), (q1 >> 8) | (q2 << 16), (q2 >> 16) | (q3 << 8)};
        std::memcpy(dst + x * 3, w, 12);
    }
    for (; x < width; ++x) {
        const uchar *s = src + x * 4;
        uchar *d = dst + x * 3;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

#ifdef SKARBO_PACK_SSSE3
__attribute__((target("ssse3"))) void packRowSsse3(const uchar *src, int width, uchar *dst)
{
    // Sixteen bytes of four pixels give twelve bytes of output; each store writes sixteen, of
    // which the last four are overwritten by the next store (or rewritten by the tail loop).
    const __m128i shuffle = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + x * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x * 3), _mm_shuffle_epi8(px, shuffle));
    }
    packRowPlain(src + x * 4, width - x, dst + x * 3);
}

bool haveSsse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}
#endif

} // namespace

void ScreenGrabber::packBgr24(const uchar *bgrx, qsizetype bgrxStride, int width, int height, uchar *bgr)
{
    const qsizetype rowBytes = qsizetype(width) * 3;
#ifdef SKARBO_PACK_SSSE3
    if (haveSsse3()) {
        for (int y = 0; y < height; ++y)
            packRowSsse3(bgrx + y * bgrxStride, width, bgr + y * rowBytes);
        return;
    }
#endif
    for (int y = 0; y < height; ++y)
        packRowPlain(bgrx + y * bgrxStride, width, bgr + y * rowBytes);
}

bool ScreenGrabber::grabBgr24(const QRect &nativeRect, uchar *bgr)
{
    QImage image = grab(nativeRect);
    if (image.isNull() || image.size() != nativeRect.size())
        return false;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    packBgr24(image.constBits(), image.bytesPerLine(), image.width(), image.height(), bgr);
    return true;
}
