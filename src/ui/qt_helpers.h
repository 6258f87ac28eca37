#pragma once
// Bridges between the core's QImage results and what widgets draw.

#include <QImage>
#include <QIcon>
#include <QPixmap>

// A pixmap of the same size as `image` (8-bit grayscale or 24-bit RGB; gray g
// becomes (g, g, g)) that owns its pixels: it stays valid after `image` and
// any buffer behind it are gone. Needs a QGuiApplication.
QPixmap image_to_qpixmap(const QImage& image);

// The application icon in every size the program ships (compiled-in resources).
QIcon app_icon();
