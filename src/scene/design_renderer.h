#pragma once
// Drawing a design from its records on a scene of its own, never on the scene
// a user is editing: export, printing, batch printing and thumbnails go
// through here. Merge printing substitutes a product's fields into a copy of
// the records (LabelDesign is plain data) and draws that copy the same way.

#include <QImage>
#include <QRectF>
#include <QSize>

#include "scene/label_scene.h"
#include "model/records.h"

class QPainter;

// A private scene built once from a design's records; draw it as often as
// needed (one scene for every copy of a batch). Needs a QGuiApplication.
class DesignRenderer {
public:
    explicit DesignRenderer(const LabelDesign& design);
    ~DesignRenderer();
    DesignRenderer(const DesignRenderer&) = delete;
    DesignRenderer& operator=(const DesignRenderer&) = delete;

    double width_mm() const { return _scene.width_mm(); }
    double height_mm() const { return _scene.height_mm(); }

    // Draws the label area into `target` (device coordinates of an active
    // painter) keeping its proportions, antialiased. With `frame`
    // (thumbnails) the scene renders the paper and its on-screen outline;
    // output goes without, straight onto the painter (LabelScene::draw_elements).
    void render(QPainter* painter, const QRectF& target, bool frame = true);

    // The label at `dpi` on white: round(width_mm × dpi / 25.4) pixels wide,
    // likewise high. Throws std::range_error when that size is not a sane
    // image size (absurd label size or dpi).
    QImage image(double dpi);
    // The label on white, scaled to fit `size_px` keeping its proportions.
    QImage image(const QSize& size_px);

    // The private scene (for tests that look at what was built).
    LabelScene& scene() { return _scene; }

private:
    LabelScene _scene;
};

// The pixel size of a width_mm × height_mm label at `dpi`; throws
// std::range_error when a side is not a number or not between 1 and 32 767
// pixels (QPainter's raster limit).
QSize label_size_px(double width_mm, double height_mm, double dpi);
