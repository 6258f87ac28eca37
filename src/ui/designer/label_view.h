#pragma once
// The zoomable view that shows a label's millimetre scene.

#include <QGraphicsView>

#include "scene/label_scene.h"

class QResizeEvent;
class QWheelEvent;

// The view of a LabelScene with a stored zoom factor in pixels per millimetre.
// It fits the label to its size whenever it is resized, until the user zooms
// by hand; fitting again ("Ajustar") brings that back. Elements lying outside
// the label or over its edge are marked in red on screen only (output renders
// the scene without a view).
class LabelView : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr double ZOOM_DEFAULT = 6.0;
    static constexpr double ZOOM_STEP = 1.25;
    static constexpr double ZOOM_MIN = 1.5;
    static constexpr double ZOOM_MAX = 40.0;

    explicit LabelView(LabelScene* scene, QWidget* parent = nullptr);

    // The stored factor, pixels per millimetre (fit_label does not change it).
    double zoom() const { return _zoom; }
    // One step by hand: the view stops following its size.
    void zoom_in();
    void zoom_out();
    // Fits the whole scene rectangle into the viewport and follows the
    // view's size again; the stored factor stays.
    void fit_label();
    // True while resizing the view refits the label.
    bool fits_on_resize() const { return _fit_on_resize; }

protected:
    // Ctrl + wheel: one zoom step per event (in for a positive vertical delta,
    // out otherwise); without Ctrl the view scrolls.
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Rebuilds the transformation from the identity: scale by the stored factor.
    void _apply_zoom();

    double _zoom = ZOOM_DEFAULT;
    bool _fit_on_resize = true;
    bool _marks_shown = false;
};
