#include "ui/qt_helpers.h"

#include <QRgb>

namespace {

// Expands gray or 24-bit RGB pixels into a new RGB32 image row by row. Done
// by hand: QImage's own conversion farms big images out to a thread pool,
// which costs more than the copy itself at barcode sizes.
QImage to_rgb32(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    const int width = image.width();
    const bool gray = image.format() == QImage::Format_Grayscale8;
    uchar* const out_bits = out.bits();
    const qsizetype out_stride = out.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        // The two images never share memory; saying so lets the loops vectorise.
        const uchar* __restrict src = image.constScanLine(y);
        quint32* __restrict dst = reinterpret_cast<quint32*>(out_bits + y * out_stride);
        if (gray) {
            // g becomes 0xffgggggg.
            for (int x = 0; x < width; ++x) dst[x] = 0xff000000u | (quint32(src[x]) * 0x010101u);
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
