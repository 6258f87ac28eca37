#include "scene/design_renderer.h"

#include <QPainter>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

#include "scene/items.h"

namespace {

// QPainter's raster engine limit (2.7 m at 300 dpi).
constexpr double MAX_SIDE_PX = 32767.0;

}  // namespace

QSize label_size_px(double width_mm, double height_mm, double dpi) {
    const double scale = dpi / 25.4;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double w = std::nearbyint(width_mm * scale);
    const double h = std::nearbyint(height_mm * scale);
    // Written so that NaN fails too.
    if (!(w >= 1 && w <= MAX_SIDE_PX && h >= 1 && h <= MAX_SIDE_PX))
        throw std::range_error("label image would be " + std::to_string(w) + " x " + std::to_string(h) +
                               " px, outside 1..32767 per side");
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

DesignRenderer::DesignRenderer(const LabelDesign& design) : _scene(design.width_mm, design.height_mm) {
    add_records(design.records, _scene);
}

DesignRenderer::~DesignRenderer() = default;

void DesignRenderer::render(QPainter* painter, const QRectF& target, bool frame) {
    // Output goes the lean way; only a thumbnail's frame needs the scene.
    if (frame)
        _scene.render_label(painter, target, true);
    else
        _scene.draw_elements(painter, target);
}

QImage DesignRenderer::image(double dpi) {
    return image(label_size_px(_scene.width_mm(), _scene.height_mm(), dpi));
}

QImage DesignRenderer::image(const QSize& size_px) {
    QImage image(size_px, QImage::Format_ARGB32);
    if (image.isNull() && !size_px.isEmpty()) throw std::bad_alloc();
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return image;
    render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}
