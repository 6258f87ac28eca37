#include "model/picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "base/i18n.h"

namespace picture {
namespace {

// A quarter turn swaps the sides.
QSize upright(const QSize& stored, QImageIOHandler::Transformations transformation) {
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

}  // namespace

QSize oriented_size(const QByteArray& raw) {
    QBuffer buffer;
    buffer.setData(raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid()) return {};
    return upright(size, reader.transformation());
}

Decoded decode(const QByteArray& raw, int max_side_px) {
    QBuffer buffer;
    buffer.setData(raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    Decoded out;
    const QSize stored = reader.size();
    if (stored.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // Four bytes a pixel is what the decoders allocate for most pictures.
        const double limit_bytes = static_cast<double>(QImageReader::allocationLimit()) * 1024.0 * 1024.0;
        const double bytes = 4.0 * stored.width() * stored.height();
        if (limit_bytes > 0 && bytes > limit_bytes) {
            double needed = std::sqrt(limit_bytes / bytes);
            needed = std::min(needed, static_cast<double>(max_side_px) / std::max(stored.width(), stored.height()));
            // A power of two: JPEG decoders shrink by 1/2, 1/4 and 1/8 while
            // decoding; any other factor decodes the full size first, which
            // is what does not fit.
            double scale = 1.0;
            while (scale > needed && scale > 1.0 / 64) scale /= 2;
            reader.setScaledSize(QSize(std::max(1, static_cast<int>(stored.width() * scale)),
                                       std::max(1, static_cast<int>(stored.height() * scale))));
            out.scaled = true;
        }
    }
    if (!reader.read(&out.image)) {
        out.image = QImage();
        const QString reason = reader.errorString();
        out.error = QCoreApplication::translate("Picture", "No se pudo leer la imagen: %1").arg(reason);
    }
    return out;
}

}  // namespace picture
