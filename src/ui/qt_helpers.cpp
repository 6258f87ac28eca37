#include "ui/qt_helpers.h"

QPixmap image_to_qpixmap(const QImage& image) {
    // Converting always yields an image with its own, correctly strided rows,
    // so odd widths (301 px) come out unsheared. When `image` is already
    // RGB888 the conversion is a shallow copy, which may still point into a
    // caller's buffer; detach it then.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.constBits() == image.constBits()) rgb = rgb.copy();
    return QPixmap::fromImage(std::move(rgb));
}
