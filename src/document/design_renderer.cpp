#include "document/design_renderer.h"

#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "document/items.h"

namespace {

// Far beyond any label at any printer resolution (8.4 m at 300 dpi).
constexpr double MAX_SIDE_PX = 100000.0;

}  // namespace

QSize label_size_px(double width_mm, double height_mm, double dpi) {
    const double scale = dpi / 25.4;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double w = std::nearbyint(width_mm * scale);
    const double h = std::nearbyint(height_mm * scale);
    // Written so that NaN fails too.
    if (!(w >= 1 && w <= MAX_SIDE_PX && h >= 1 && h <= MAX_SIDE_PX))
        throw std::range_error("the label is too large or too small to draw at this resolution");
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

DesignRenderer::DesignRenderer(const LabelDesign& design) : _scene(design.width_mm, design.height_mm) {
    add_records(design.records, _scene);
}

DesignRenderer::~DesignRenderer() = default;

void DesignRenderer::render(QPainter* painter, const QRectF& target, bool frame) {
    _scene.render_label(painter, target, frame);
}

QImage DesignRenderer::image(double dpi) {
    return image(label_size_px(_scene.width_mm(), _scene.height_mm(), dpi));
}

QImage DesignRenderer::image(const QSize& size_px) {
    QImage image(size_px, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return image;
    render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}
