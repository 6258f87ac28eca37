#include "scene/pixmap_bridge.h"

#include <QRgb>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Expands gray or 24-bit RGB pixels into a new RGB32 image (the raster
// pixmap's own format, so fromImage copies nothing more). Done by hand:
// QImage's conversion hands images of this size to a thread pool, which costs
// several times the work itself.
QImage to_rgb32(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    const int width = image.width();
    const bool gray = image.format() == QImage::Format_Grayscale8;
    uchar* const out_bits = out.bits();
    const qsizetype out_stride = out.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* src = image.constScanLine(y);
        auto* dst = reinterpret_cast<quint32*>(out_bits + y * out_stride);
        if (gray) {
            // Gray g becomes 0xffgggggg.
            int x = 0;
#if defined(__SSE2__)
            // 16 pixels at a time: each gray byte g becomes the BGRA bytes g g g ff.
            const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xff));
            for (; x + 16 <= width; x += 16) {
                const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
                const __m128i gg_lo = _mm_unpacklo_epi8(g, g);
                const __m128i gg_hi = _mm_unpackhi_epi8(g, g);
                const __m128i ga_lo = _mm_unpacklo_epi8(g, opaque);
                const __m128i ga_hi = _mm_unpackhi_epi8(g, opaque);
                auto* out = reinterpret_cast<__m128i*>(dst + x);
                _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(gg_lo, ga_lo));
                _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(gg_lo, ga_lo));
                _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(gg_hi, ga_hi));
                _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(gg_hi, ga_hi));
            }
#endif
            for (; x < width; ++x) dst[x] = 0xff000000u | (quint32(src[x]) * 0x010101u);
        } else {
            for (int x = 0; x < width; ++x, src += 3) dst[x] = qRgb(src[0], src[1], src[2]);
        }
    }
    return out;
}

}  // namespace

QPixmap image_to_qpixmap(const QImage& image) {
    if (image.isNull()) return QPixmap();
    // Reading through constScanLine honours each row's real stride, so odd
    // widths (301 px) come out unsheared; the new image owns its pixels, so
    // the pixmap outlives `image` and any buffer behind it.
    if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_RGB888) {
        return QPixmap::fromImage(to_rgb32(image));
    }
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.constBits() == image.constBits()) rgb = rgb.copy();  // detach from a caller's buffer
    return QPixmap::fromImage(std::move(rgb));
}
