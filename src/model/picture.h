#pragma once
// Reading the raster pictures of image elements: turned as the camera's
// orientation tag says, and never larger than memory allows. Every place that
// measures or decodes an element's picture goes through here, so the canvas,
// the document reader and every output see the same picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace picture {

// The longest side a picture is decoded at when its full size would pass the
// decoder's allocation limit: what 600 dpi needs on the largest label (300 mm).
inline constexpr int MAX_DECODED_SIDE_PX = 7087;

// Width and height of the picture as shown (the orientation tag applied),
// read from its header without decoding; an empty size when the bytes hold
// no picture the decoders know.
QSize oriented_size(const QByteArray& raw);

// What decode() gives: the picture, or why there is none.
struct Decoded {
    QImage image;
    // Empty when `image` holds the picture; otherwise why it could not be
    // read, in the active language.
    QString error;
    // True when the picture was read smaller than it is, to fit in memory.
    bool scaled = false;
};

// The picture turned upright. When the full size would exceed the decoder's
// allocation limit (QImageReader::allocationLimit(), 128 MB by default), it
// is read scaled down, keeping its proportions, to at most `max_side_px` on
// its longer side and within that limit.
Decoded decode(const QByteArray& raw, int max_side_px = MAX_DECODED_SIDE_PX);

}  // namespace picture
