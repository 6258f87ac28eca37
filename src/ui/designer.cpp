/*
 * Implements LabelView's zoom: each step clamps the stored factor and rebuilds the transform from
 * it, while fit_label scales the view without touching that factor.
 */
#include "ui/designer.h"

#include <QBrush>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

LabelView::LabelView(LabelScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QBrush(QColor(228, 232, 236)));
    setDragMode(QGraphicsView::RubberBandDrag);
    _zoom = ZOOM_DEFAULT;
    _apply_zoom();
}

void LabelView::zoom_in() {
    // Example: 6.0 × 1.25 gives 7.5; repeated steps stop at ZOOM_MAX.
    _zoom = std::min(_zoom * ZOOM_STEP, ZOOM_MAX);
    _apply_zoom();
}

void LabelView::zoom_out() {
    _zoom = std::max(_zoom / ZOOM_STEP, ZOOM_MIN);
    _apply_zoom();
}

void LabelView::fit_label() {
    if (scene()) fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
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

void LabelView::_apply_zoom() {
    // Resetting first makes the scale absolute rather than cumulative, and it also discards any
    // scaling left by fit_label.
    resetTransform();
    scale(_zoom, _zoom);
}
