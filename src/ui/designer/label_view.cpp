#include "ui/designer/label_view.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

#include "scene/items.h"

LabelView::LabelView(LabelScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QBrush(QColor(228, 232, 236)));
    setDragMode(QGraphicsView::RubberBandDrag);
    _zoom = ZOOM_DEFAULT;
    _apply_zoom();
    // The marks sit outside the elements' own repaint areas: repaint the
    // whole view while any are shown, and once more when the last goes.
    if (scene)
        connect(scene, &QGraphicsScene::changed, this, [this, scene] {
            const bool marks = !scene->elements_off_label().isEmpty();
            if (marks || _marks_shown) viewport()->update();
            _marks_shown = marks;
        });
}

void LabelView::zoom_in() {
    _fit_on_resize = false;
    _zoom = std::min(_zoom * ZOOM_STEP, ZOOM_MAX);
    _apply_zoom();
}

void LabelView::zoom_out() {
    _fit_on_resize = false;
    _zoom = std::max(_zoom / ZOOM_STEP, ZOOM_MIN);
    _apply_zoom();
}

void LabelView::fit_label() {
    _fit_on_resize = true;
    if (scene()) fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void LabelView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (_fit_on_resize && scene()) fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void LabelView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // One step per event, whatever its size; a purely horizontal turn zooms out.
        if (event->angleDelta().y() > 0)
            zoom_in();
        else
            zoom_out();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void LabelView::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawForeground(painter, rect);
    auto* label = qobject_cast<LabelScene*>(scene());
    if (!label) return;
    const QList<ResizableItem*> off = label->elements_off_label();
    if (off.isEmpty()) return;
    QPainterPath paper;
    paper.addRect(QRectF(0, 0, label->width_mm(), label->height_mm()));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (ResizableItem* item : off) {
        QPainterPath box;
        box.addPolygon(item->mapToScene(item->boundingRect()));
        box.closeSubpath();
        // The part beyond the paper is tinted, the whole element outlined.
        painter->fillPath(box.subtracted(paper), QColor(229, 57, 53, 70));
        QPen pen(QColor(229, 57, 53), 2.0);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(box);
    }
    painter->restore();
}

void LabelView::_apply_zoom() {
    resetTransform();
    scale(_zoom, _zoom);
}
