#pragma once
// The elements that sit on a label (text, colour box, barcode, image), their
// corner handles, and their records in a design document. Every length here
// is in millimetres: the label scene's unit is the millimetre, and each
// element draws in local coordinates whose box is (0, 0, w, h).

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "barcode/barcodes.h"
#include "model/records.h"
#include "scene/text_layout.h"

class LabelScene;
class QSvgRenderer;
class ResizableItem;

// Smallest side, in millimetres, that interactive resizing gives an element.
constexpr double MIN_MM = 4.0;
// Resolution at which barcode elements render their symbol.
constexpr int RENDER_DPI = 300;

// An image element that cannot be made: a file that cannot be read, or an
// image without a size whose aspect is 0. what() is one sentence in the
// interface language, in UTF-8, shown to the user in the import warning.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the four stretch handles of a selected element; always a child item
// of that element. Its size is in screen pixels (it ignores the view's
// transformation), so it stays 9 pixels wide and upright at every zoom.
class CornerHandle : public QGraphicsRectItem {
public:
    enum { Type = UserType + 1 };
    static constexpr double SIZE_PX = 9.0;

    // corner: "tl", "tr", "bl" or "br".
    CornerHandle(ResizableItem* parent, const QString& corner);

    int type() const override { return Type; }
    const QString& corner() const { return _corner; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString _corner;
    // The opposite corner's scene position when the drag started.
    QPointF _fixed_scene;
    double _aspect = 0.0;  // width / height of the box when the drag began
};

// Base of every element kind: a millimetre box, dragging, selection with
// four corner handles, rotation about the box's centre. Draws nothing itself.
class ResizableItem : public QGraphicsItem {
public:
    ResizableItem();
    ~ResizableItem() override;

    // (w, h) in millimetres.
    std::pair<double, double> box_mm() const { return {_w, _h}; }
    double w() const { return _w; }
    double h() const { return _h; }

    // Sets the box, never below MIN_MM in either direction; the transform
    // origin moves to the new centre and the handles to the new corners.
    void set_box_mm(double w, double h);

    // Turns by a signed number of degrees about the centre; the result lies in [0, 360).
    void rotate_by(double degrees);

    // Resizes the box in its own frame (also when rotated) so that `corner`
    // follows `scene_pos` while the opposite corner stays where it is on the
    // label; the box never shrinks below MIN_MM, and flips to the other side
    // when the pointer passes the opposite corner.
    void resize_from_handle(const QString& corner, const QPointF& scene_pos);
    // The same with the fixed corner given as a scene point: a handle drag
    // keeps the corner it started from for the whole drag, also after a flip.
    // A positive `keep_aspect` (width / height) keeps that proportion.
    void resize_with_fixed_corner(const QString& corner, const QPointF& fixed_scene,
                                  const QPointF& scene_pos, double keep_aspect = 0.0);

    // Empty while unselected, four handles (tl, tr, bl, br) while selected.
    const QList<CornerHandle*>& handles() const { return _handles; }

    // The element's plain record.
    virtual ElementRecord to_record() const = 0;
    // Makes the element hold what `record` says (a record of its own kind):
    // position, box unclamped, rotation about the box centre, and the kind's
    // members. Only what differs is touched (a barcode renders again only
    // when its code, symbology or text line changed); an image's bytes never change.
    virtual void apply_record(const ElementRecord& record);
    // The element's record in a design document (members in document order).
    nlohmann::ordered_json to_dict() const { return record_to_json(to_record()); }
    // "text", "rect", "barcode", "image" or "line".
    virtual QString kind() const = 0;

    // Draws the element (never its selection) in its own coordinates through
    // the drawing functions of scene/draw.h: paint() calls it on the canvas,
    // and output calls it straight onto the page (LabelScene::draw_elements).
    // Sets every pen, brush and font it uses; leaves them changed.
    virtual void draw(QPainter* painter) = 0;

    QRectF boundingRect() const override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // A press on a handle of another selected element is that handle's, even
    // where this element lies on top of it: the press goes on to the handle.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

    // Sets the box exactly as given (construction and reading take sizes unclamped).
    void _set_box_unclamped(double w, double h);
    // A record of `kind` holding position, box and rotation.
    ElementRecord _base_record(ElementRecord::Kind kind) const;
    // The dashed selection outline, drawn last by every kind while selected.
    void _paint_selection(QPainter* painter) const;
    // The handles a selected element shows: the four corners of its box.
    virtual QStringList _handle_corners() const;

private:
    // Builds elements with their unknown members.
    friend std::unique_ptr<ResizableItem> item_from_record(const ElementRecord& record);

    // Removes and destroys every handle; with show, creates tl, tr, bl, br.
    void _set_handles(bool show);
    // Moves the existing handles to the current box corners.
    void _reposition_handles();
    double _w = 30.0;
    double _h = 12.0;
    // Members of the record this version does not know, given back unchanged.
    nlohmann::ordered_json _extra = nlohmann::ordered_json::object();
    QList<CornerHandle*> _handles;
};

// Text set in its box by layout_text (scene/text_layout.h): the box decides
// the letter size unless the record gives one; laid out again only when
// what the layout depends on changes.
class TextItem : public ResizableItem {
public:
    enum { Type = UserType + 10 };
    static constexpr const char KIND[] = "text";

    // The colour default is "#111111"; the box is taken unclamped.
    explicit TextItem(const QString& text = QStringLiteral("Texto"), double w = 40.0, double h = 6.0,
                      const QString& family = QStringLiteral("Helvetica"), bool bold = true,
                      const QColor& color = QColor(0x11, 0x11, 0x11),
                      const QString& role = QStringLiteral("text"));

    int type() const override { return Type; }
    QString kind() const override { return QString::fromLatin1(KIND); }

    const QString& text() const { return _rec.text; }
    // Replaces the text; the box does not change.
    void set_text(const QString& text);
    const QString& family() const { return _rec.family; }
    void set_family(const QString& family);
    bool bold() const { return _rec.bold; }
    void set_bold(bool bold);
    const QColor& color() const { return _rec.color; }
    void set_color(const QColor& color);
    // "text" or "name"; stored and read back, nothing else depends on it.
    const QString& role() const { return _rec.role; }
    void set_role(const QString& role);
    // Printed only on labels of products on offer (ElementRecord::only_offer);
    // the canvas always shows it.
    bool only_offer() const { return _rec.only_offer; }
    void set_only_offer(bool only_offer) { _rec.only_offer = only_offer; }

    // One letter size for this element in a print job, in points, replacing
    // the record's own (none: the record's). Never stored.
    void set_shared_size_pt(std::optional<double> size_pt);

    using Layout = TextLayout;
    static constexpr double REFERENCE_PX = TextLayout::REFERENCE_PX;
    // The layout paint() draws, for the element's record in its box.
    const Layout& layout() const;

    void draw(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ElementRecord to_record() const override;
    void apply_record(const ElementRecord& record) override;

private:
    // The text members (position and box live in the base).
    ElementRecord _rec;
    std::optional<double> _shared_size_pt;
    // Derived from the record, the box and the shared size; never stored.
    mutable std::optional<Layout> _layout;
    mutable ElementRecord _layout_rec;
    mutable std::optional<double> _layout_shared;
};

// A coloured box with an optional border (none when the border's alpha is 0)
// and optionally rounded corners.
class RectItem : public ResizableItem {
public:
    enum { Type = UserType + 11 };
    static constexpr const char KIND[] = "rect";

    // Defaults: fill "#ffd54f", border "#333333"; the box is taken unclamped.
    explicit RectItem(double w = 30.0, double h = 15.0, const QColor& fill = QColor(0xff, 0xd5, 0x4f),
                      const QColor& border = QColor(0x33, 0x33, 0x33));

    int type() const override { return Type; }
    QString kind() const override { return QString::fromLatin1(KIND); }

    const QColor& fill() const { return _fill; }
    void set_fill(const QColor& fill);
    const QColor& border() const { return _border; }
    void set_border(const QColor& border);
    // The border's width in mm: 0 draws the standard hairline on the box's
    // edge, a positive width is drawn inside the box (at most half its side).
    double outline_mm() const { return _outline_mm; }
    void set_outline_mm(double outline_mm);
    // Corner radius in mm (0: square), at most half the shorter side when drawn.
    double radius_mm() const { return _radius_mm; }
    void set_radius_mm(double radius_mm);

    void draw(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ElementRecord to_record() const override;
    void apply_record(const ElementRecord& record) override;

private:
    QColor _fill;
    QColor _border;
    double _outline_mm = 0.0;
    double _radius_mm = 0.0;
};

// A straight line from its box's top-left corner (0, 0) to (w, h): w or h
// may be 0 (a level or upright line) or negative (a rising one). It has two
// handles, one at each end ("tl" the start, "br" the end), and is hit
// within at least HIT_MM of its middle line.
class LineItem : public ResizableItem {
public:
    enum { Type = UserType + 14 };
    static constexpr const char KIND[] = "line";
    // The band around a thin line that a click still hits, in mm.
    static constexpr double HIT_MM = 1.0;

    explicit LineItem(double w = 30.0, double h = 0.0, double width_mm = 0.5,
                      const QColor& color = QColor(0x11, 0x11, 0x11));

    int type() const override { return Type; }
    QString kind() const override { return QString::fromLatin1(KIND); }

    // The stroke's thickness in mm; ends are flat, at the line's ends.
    double width_mm() const { return _width_mm; }
    void set_width_mm(double width_mm);
    const QColor& color() const { return _color; }
    void set_color(const QColor& color);
    // Puts the ends at two scene points, keeping the rotation (the box is
    // measured in the line's own turned frame). Ends closer than 0.5 mm
    // are refused: the line keeps its ends.
    void set_ends_scene(const QPointF& start_scene, const QPointF& end_scene);
    // The ends in scene coordinates.
    QPointF start_scene() const;
    QPointF end_scene() const;

    // The stroke's ink (at least HIT_MM wide), not the box.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void draw(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ElementRecord to_record() const override;
    void apply_record(const ElementRecord& record) override;

protected:
    QStringList _handle_corners() const override;

private:
    // The stroke's outline, `thickness` mm wide, in local coordinates.
    QPainterPath _stroke(double thickness) const;

    double _width_mm;
    QColor _color;
};

// The live barcode: encodes its symbol once per set_code and paints it as
// vector bars centred in its box, on whole device dots in every output. Never throws for a bad code: it shows
// a light grey placeholder instead, keeping code and symbology exactly as given.
class BarcodeItem : public ResizableItem {
public:
    enum { Type = UserType + 12 };
    static constexpr const char KIND[] = "barcode";
    // The placeholder's size in pixels; its colour is RGB (245, 245, 245).
    static constexpr int PLACEHOLDER_W_PX = 300;
    static constexpr int PLACEHOLDER_H_PX = 120;

    BarcodeItem(const QString& code, const QString& symbology, double w = 35.0, double h = 18.0,
                bool show_text = true);

    int type() const override { return Type; }
    QString kind() const override { return QString::fromLatin1(KIND); }

    // As passed in, not canonicalised.
    const QString& code() const { return _code; }
    const QString& symbology() const { return _symbology; }
    bool show_text() const { return _show_text; }
    // The symbol as a 300-dpi raster, or the placeholder. Built on first
    // use and kept until the code changes: output paints the vectors and
    // never needs it.
    const QPixmap& pixmap() const;
    // True when the data draws no symbol: the placeholder shows.
    bool is_placeholder() const { return _placeholder; }
    // The symbol painted as vectors; empty while the placeholder shows.
    const std::optional<VectorSymbol>& symbol() const { return _symbol; }

    // True when `data` is one merge field ("{codigo}", "{lote}"): the
    // element then draws the grey box naming it, never a symbol of the marker.
    static bool is_field(const QString& data);
    // True when the data is filled in per label: one merge field, or an
    // element string built from fields ("(01){gtin}(10){lote}"). The grey box
    // then shows the data as typed.
    bool fills_per_label() const;

    // Replaces both fields and encodes again (even when unchanged).
    void set_code(const QString& code, const QString& symbology);
    // Encodes the symbol from the current fields (the raster waits for
    // pixmap()); never throws.
    void rerender();
    // Pixmap width / height, or 2.5 without a height.
    double natural_aspect() const;
    // The strip of the box that holds the digits under a linear symbol, in
    // the element's own coordinates; nothing for QR, without digits or while
    // the placeholder shows.
    std::optional<QRectF> digits_rect() const;

    void draw(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ElementRecord to_record() const override;
    void apply_record(const ElementRecord& record) override;

private:
    QString _code;
    QString _symbology;
    bool _show_text;
    mutable QPixmap _pixmap;  // null until pixmap() builds it
    bool _placeholder = false;
    std::optional<VectorSymbol> _symbol;  // what paint() draws; empty for the placeholder
};

// A raster or SVG picture whose file bytes travel with the element unchanged.
class ImageItem : public ResizableItem {
public:
    enum { Type = UserType + 13 };
    static constexpr const char KIND[] = "image";

    // fmt "svg" is drawn by an SVG renderer, anything else is decoded as a
    // raster image (undecodable bytes draw nothing). Without both w and h the
    // box is 25 mm wide and as high as the aspect gives; throws ImageError
    // when that aspect is 0.
    ImageItem(const QByteArray& raw, const QString& fmt, std::optional<double> w = std::nullopt,
              std::optional<double> h = std::nullopt);
    ~ImageItem() override;

    // Reads the whole file; fmt "svg" when the path ends in ".svg" (any case),
    // "raster" otherwise. Throws ImageError when the file cannot be read.
    static std::unique_ptr<ImageItem> from_file(const QString& path);

    int type() const override { return Type; }
    QString kind() const override { return QString::fromLatin1(KIND); }

    const QByteArray& raw() const { return _raw; }
    const QString& fmt() const { return _fmt; }
    bool is_svg() const { return _fmt == QLatin1String("svg"); }
    // Null for SVG and for bytes that are no readable raster image.
    const QPixmap& pixmap() const { return _pixmap; }
    // Width / height of the picture (1.0 when it cannot be measured).
    double natural_aspect() const;

    void draw(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ElementRecord to_record() const override;

    // How often the on-screen drawing of an SVG was made again (each zoom
    // change draws it once; other repaints reuse it).
    int svg_draws() const { return _svg_draws; }

private:
    void _paint_svg(QPainter* painter, const QRectF& target);

    QByteArray _raw;
    QString _fmt;
    std::unique_ptr<QSvgRenderer> _svg;
    QPixmap _pixmap;
    QString _read_error;  // why the raster picture could not be read
    QPixmap _svg_cache;   // the SVG as last drawn on screen
    int _svg_draws = 0;
};

// The ResizableItem behind a scene item, or nullptr (label rectangle, handles).
ResizableItem* as_resizable(QGraphicsItem* item);

// A new element built from one record, not in any scene. Never throws: the
// record reader has already refused what cannot be built.
std::unique_ptr<ResizableItem> item_from_record(const ElementRecord& record);

// A new element built from one JSON record, not in any scene; nullptr when the
// kind is none of the five. Throws DocumentError for a record it cannot
// build (missing barcode code/symbology, missing or bad image data, an
// image of aspect 0 without a size).
std::unique_ptr<ResizableItem> item_from_dict(const nlohmann::ordered_json& record);

// The records of `items`, in the given order.
std::vector<ElementRecord> records_of(const QList<ResizableItem*>& items);

// The compact, pure-ASCII document text {"items": [...]} of `items`, in the
// given order (pass LabelScene::content_items(): topmost first).
QString write_document(const QList<ResizableItem*>& items);

// Adds elements built from `records` (topmost first) to `scene` bottom first
// with stacking value 0, so the scene stacks exactly as the records list
// them and writing it again gives the same text. The scene owns the added
// elements; they are returned in record order.
QList<ResizableItem*> add_records(const std::vector<ElementRecord>& records, LabelScene& scene);

struct ReadResult {
    // The elements added to the scene, in document order (topmost first).
    QList<ResizableItem*> items;
    // Why reading stopped early, when it did; the elements read before it are still added.
    std::optional<QString> error;
};

// Reads a design document (read_records) into `scene` (add_records).
ReadResult read_document(const QString& text, LabelScene& scene);
