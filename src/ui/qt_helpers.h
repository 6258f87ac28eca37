#pragma once
// Bridges between the core's QImage results and what widgets draw.

#include <QImage>
#include <QIcon>
#include <QPixmap>

#include <exception>

// A pixmap of the same size as `image` (8-bit grayscale or 24-bit RGB; gray g
// becomes (g, g, g)) that owns its pixels: it stays valid after `image` and
// any buffer behind it are gone. Needs a QGuiApplication.
QPixmap image_to_qpixmap(const QImage& image);

// The application icon in every size the program ships (compiled-in resources).
QIcon app_icon();

// Qt must not see a C++ exception cross its event loop: every slot, callback
// and event handler runs its work through this, so an error abandons that one
// action and the program goes on.
template <typename F>
void guarded(F&& action) noexcept {
    try {
        action();
    } catch (const std::exception&) {
    } catch (...) {
    }
}
