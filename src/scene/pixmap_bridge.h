#pragma once
// The bridge from the core's QImage results to what the scene draws.

#include <QImage>
#include <QPixmap>

// A pixmap of the same size as `image` (8-bit grayscale or 24-bit RGB; gray g
// becomes (g, g, g)) that owns its pixels: it stays valid after `image` and
// any buffer behind it are gone. Needs a QGuiApplication.
QPixmap image_to_qpixmap(const QImage& image);
