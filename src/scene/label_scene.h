#pragma once
// The millimetre scene of one label.

#include <QGraphicsScene>
#include <QList>
#include <QRectF>

class QGraphicsRectItem;
class QPainter;
class ResizableItem;

// One label: the white label rectangle (0, 0, width_mm, height_mm) at stacking
// value -1000 plus the content elements, with a margin of
// max(w, h) × 0.15 + 3 mm around it in the scene rectangle.
class LabelScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit LabelScene(double width_mm = 50.0, double height_mm = 30.0, QObject* parent = nullptr);

    // Takes the sizes unchanged; moves and scales no element.
    void set_label_size(double width_mm, double height_mm);
    double width_mm() const { return _width_mm; }
    double height_mm() const { return _height_mm; }

    // The top-level elements, topmost first (Qt's descending stacking order);
    // never the label rectangle or a corner handle.
    QList<ResizableItem*> content_items() const;
    // The elements that lie outside the label or over its edge (their turned
    // box not wholly on the paper), topmost first.
    QList<ResizableItem*> elements_off_label() const;
    // The texts whose lines run out of their box at the size they keep
    // ("Ajustar al cuadro" off), topmost first.
    QList<ResizableItem*> texts_not_fitting() const;
    // True when `scene_rect` lies wholly on the paper (to a thousandth of a millimetre).
    bool on_label(const QRectF& scene_rect) const;

    // The paper; owned by the scene, never removed.
    QGraphicsRectItem* label_rect() const { return _label_rect; }

    // The label through the scene, as thumbnails show it: clears the
    // selection, then renders the label area (paper included) into
    // `target` (device coordinates) keeping its proportions, antialiased.
    // The grey outline that marks the label's edge on screen is drawn only
    // with `frame` (thumbnails); output never carries it.
    void render_label(QPainter* painter, const QRectF& target, bool frame = true);

    // The lean path of output (printing, PDF, images, label printers, merge
    // jobs): draws the visible elements, bottom first, straight onto the
    // painter through each element's draw(), mapped into `target` as
    // render_label maps them, antialiased. No paper fill, no selection, and
    // a clip to `target` only while some element reaches past the label's edge.
    // Leaves the painter's state as it found it.
    void draw_elements(QPainter* painter, const QRectF& target) const;

    // The resolution the labels will print at (dots per inch): barcodes on
    // screen are laid out on its dots, as the printer will print them.
    void set_print_dpi(int dpi);
    int print_dpi() const { return _print_dpi; }

private:
    int _print_dpi = 300;
    double _width_mm = 0.0;
    double _height_mm = 0.0;
    QGraphicsRectItem* _label_rect = nullptr;
};
