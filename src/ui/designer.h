#pragma once
// The zoomable view that shows a label's millimetre scene.

#include <QGraphicsView>

#include "document/label_scene.h"

class QWheelEvent;

// The view of a LabelScene with a stored zoom factor in pixels per millimetre.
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
    void zoom_in();
    void zoom_out();
    // Fits the whole scene rectangle into the viewport; the stored factor stays.
    void fit_label();

protected:
    // Ctrl + wheel: one zoom step per event (in for a positive vertical delta,
    // out otherwise); without Ctrl the view scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Rebuilds the transformation from the identity: scale by the stored factor.
    void _apply_zoom();

    double _zoom = ZOOM_DEFAULT;
};
