#pragma once
// How each element kind is drawn, in the element's own millimetre
// coordinates (its box is (0, 0, w, h)). The canvas items call these from
// paint() and output calls them straight onto the page, so a label looks the
// same on screen, on paper and in a file. Each function sets the pen, brush
// and font it uses: output draws one element after another without saving
// and restoring the painter between them.

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "scene/text_layout.h"

class QPainter;
class QPixmap;
class QSvgRenderer;

namespace draw {

// The lines of a laid-out text in `color`.
void text(QPainter& painter, const TextLayout& layout, const QColor& color);

// A box filled with `fill`. Without an outline width (0) the border is the
// standard hairline on the box's edge; a positive width is drawn inside the
// box (at most half its shorter side). A border of alpha 0 draws none.
// `radius_mm` rounds the corners (at most half the shorter side).
void box(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border, double outline_mm,
         double radius_mm);

// A straight line from (0, 0) to `end`, `width_mm` thick with flat ends.
void line(QPainter& painter, const QPointF& end, double width_mm, const QColor& color);

// A raster picture stretched over `target`, smoothly scaled.
void picture(QPainter& painter, const QRectF& target, const QPixmap& pixmap);

// An SVG drawing as vectors over `target`.
void svg(QPainter& painter, QSvgRenderer& renderer, const QRectF& target);

// The grey box a barcode shows while its data draws no symbol; with
// `label` it names that data (a merge field) in the middle of the box.
void barcode_placeholder(QPainter& painter, const QRectF& box, const QString& label);

}  // namespace draw
