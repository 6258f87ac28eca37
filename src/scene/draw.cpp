#include "scene/draw.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>

namespace draw {

namespace {

constexpr double RECT_BORDER_MM = 0.3;
const QColor PLACEHOLDER_FILL(245, 245, 245);
const QColor PLACEHOLDER_INK(120, 120, 120);

}  // namespace

void text(QPainter& painter, const TextLayout& layout, const QColor& color) {
    painter.setPen(color);
    painter.setFont(layout.font);
    const QTransform base = painter.worldTransform();
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].isEmpty()) continue;
        // The same transform the canvas has always built with
        // translate-then-scale, set directly so no state is pushed per line.
        QTransform t = base;
        t.translate(layout.baselines[i].x(), layout.baselines[i].y());
        t.scale(layout.scale, layout.scale);
        painter.setWorldTransform(t);
        painter.drawText(QPointF(0, 0), layout.lines[i]);
    }
    painter.setWorldTransform(base);
}

void box(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border, double outline_mm,
         double radius_mm) {
    const double radius = std::max(0.0, std::min(radius_mm, std::min(box.width(), box.height()) / 2.0));
    if (outline_mm <= 0) {
        // The hairline on the edge, as boxes have always been drawn.
        painter.setBrush(QBrush(fill));
        if (border.alpha() == 0)
            painter.setPen(Qt::NoPen);
        else
            painter.setPen(QPen(border, RECT_BORDER_MM));
        if (radius > 0)
            painter.drawRoundedRect(box, radius, radius);
        else
            painter.drawRect(box);
        return;
    }
    // A set width is drawn inside the box, as a filled ring: a 30 × 15 box
    // with a 1 mm border is 30 × 15 on paper, corners included.
    const double t = std::min(outline_mm, std::min(box.width(), box.height()) / 2.0);
    const QRectF inner = box.adjusted(t, t, -t, -t);
    const double inner_radius = std::max(0.0, radius - t);
    QPainterPath outer_path;
    outer_path.addRoundedRect(box, radius, radius);
    QPainterPath inner_path;
    inner_path.addRoundedRect(inner, inner_radius, inner_radius);
    painter.fillPath(inner_path, fill);
    if (border.alpha() != 0) painter.fillPath(outer_path.subtracted(inner_path), border);
}

void line(QPainter& painter, const QPointF& end, double width_mm, const QColor& color) {
    painter.setPen(QPen(color, width_mm, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, 0), end);
}

void picture(QPainter& painter, const QRectF& target, const QPixmap& pixmap) {
    if (pixmap.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

void svg(QPainter& painter, QSvgRenderer& renderer, const QRectF& target) {
    renderer.render(&painter, target);
}

void barcode_placeholder(QPainter& painter, const QRectF& box, const QString& label) {
    painter.fillRect(box, PLACEHOLDER_FILL);
    if (label.isEmpty()) return;
    // As an outline scaled into the box, so it reads the same on screen, in
    // thumbnails and on paper whatever the device's resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, label);
    const QRectF ink = path.boundingRect();
    if (ink.width() <= 0 || ink.height() <= 0) return;
    const double scale = std::min(box.width() * 0.8 / ink.width(), box.height() * 0.35 / ink.height());
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, PLACEHOLDER_INK);
    painter.restore();
}

}  // namespace draw
