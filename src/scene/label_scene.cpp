#include "scene/label_scene.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>

#include "scene/items.h"

namespace {

constexpr double LABEL_Z = -1000.0;
constexpr double LABEL_PEN_MM = 0.2;

}  // namespace

LabelScene::LabelScene(double width_mm, double height_mm, QObject* parent)
    : QGraphicsScene(parent), _width_mm(width_mm), _height_mm(height_mm) {
    // An ordinary (non-cosmetic) pen: the outline is 0.2 mm at every zoom.
    _label_rect = addRect(QRectF(0, 0, width_mm, height_mm), QPen(QColor(120, 120, 120), LABEL_PEN_MM),
                          QBrush(Qt::white));
    _label_rect->setZValue(LABEL_Z);
    set_label_size(width_mm, height_mm);
}

void LabelScene::set_label_size(double width_mm, double height_mm) {
    _width_mm = width_mm;
    _height_mm = height_mm;
    _label_rect->setRect(QRectF(0, 0, width_mm, height_mm));
    const double margin = std::max(width_mm, height_mm) * 0.15 + 3.0;
    setSceneRect(QRectF(-margin, -margin, width_mm + 2 * margin, height_mm + 2 * margin));
}

QList<ResizableItem*> LabelScene::content_items() const {
    QList<ResizableItem*> result;
    // items() is in descending stacking order: topmost first, and among equal
    // stacking values the later-added item first.
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (item->parentItem()) continue;
        if (ResizableItem* element = as_resizable(item)) result.append(element);
    }
    return result;
}

bool LabelScene::on_label(const QRectF& scene_rect) const {
    // Sizes computed from scaled positions come back with rounding dust.
    constexpr double TOLERANCE_MM = 1e-3;
    return scene_rect.left() >= -TOLERANCE_MM && scene_rect.top() >= -TOLERANCE_MM &&
           scene_rect.right() <= _width_mm + TOLERANCE_MM && scene_rect.bottom() <= _height_mm + TOLERANCE_MM;
}

QList<ResizableItem*> LabelScene::elements_off_label() const {
    QList<ResizableItem*> off;
    const QList<ResizableItem*> elements = content_items();
    for (ResizableItem* item : elements)
        if (!on_label(item->sceneBoundingRect())) off.append(item);
    return off;
}

QList<ResizableItem*> LabelScene::texts_not_fitting() const {
    QList<ResizableItem*> out;
    const QList<ResizableItem*> elements = content_items();
    for (ResizableItem* item : elements) {
        if (auto* text = qgraphicsitem_cast<TextItem*>(item); text && !text->layout().fits) out.append(item);
    }
    return out;
}

void LabelScene::render_label(QPainter* painter, const QRectF& target, bool frame) {
    clearSelection();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen pen = _label_rect->pen();
    if (!frame) _label_rect->setPen(Qt::NoPen);
    render(painter, target, QRectF(0, 0, _width_mm, _height_mm), Qt::KeepAspectRatio);
    if (!frame) _label_rect->setPen(pen);
}

void LabelScene::draw_elements(QPainter* painter, const QRectF& target) const {
    if (_width_mm <= 0 || _height_mm <= 0) return;
    // The mapping QGraphicsScene::render makes for the label area with
    // Qt::KeepAspectRatio, so both paths put every dot in the same place.
    const double ratio = std::min(target.width() / _width_mm, target.height() / _height_mm);
    const QTransform to_target = QTransform().translate(target.left(), target.top()).scale(ratio, ratio);
    const QList<ResizableItem*> elements = content_items();
    // Cutting off at the label's edge only matters for what reaches past it;
    // a clip on every page would change nothing and cost every page.
    bool clipped = false;
    for (const ResizableItem* element : elements) {
        if (element->isVisible() && !on_label(element->sceneBoundingRect())) {
            clipped = true;
            break;
        }
    }
    // Without a clip the caller's state is set back by hand: on a PDF page
    // save() and restore() write out every state they pass through, and a
    // label page would carry them empty.
    const QTransform caller_world = painter->worldTransform();
    const QPainter::RenderHints caller_hints = painter->renderHints();
    const QPen caller_pen = painter->pen();
    const QBrush caller_brush = painter->brush();
    const QFont caller_font = painter->font();
    if (clipped) {
        painter->save();
        painter->setClipRect(target, Qt::IntersectClip);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Multiplied in the order the scene multiplies them (item, then view).
    const QTransform view = to_target * caller_world;
    for (qsizetype i = elements.size() - 1; i >= 0; --i) {
        ResizableItem* element = elements[i];
        if (!element->isVisible()) continue;
        painter->setWorldTransform(element->sceneTransform() * view);
        element->draw(painter);
    }
    if (clipped) {
        painter->restore();
        return;
    }
    painter->setWorldTransform(caller_world);
    if (painter->renderHints() != caller_hints) {
        painter->setRenderHints(~caller_hints, false);
        painter->setRenderHints(caller_hints, true);
    }
    painter->setPen(caller_pen);
    painter->setBrush(caller_brush);
    painter->setFont(caller_font);
}

void LabelScene::set_print_dpi(int dpi) {
    if (dpi <= 0 || dpi == _print_dpi) return;
    _print_dpi = dpi;
    update();
}
