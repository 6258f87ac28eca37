#include "scene/items.h"

#include <QBrush>
#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QStringList>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "base/json_writer.h"
#include "merge/fields.h"
#include "model/picture.h"
#include "scene/draw.h"
#include "scene/label_scene.h"
#include "scene/pixmap_bridge.h"

namespace {

const QColor SELECTION_COLOR(0x1e, 0x88, 0xe5);
constexpr double SELECTION_PEN_MM = 0.2;
constexpr double HANDLE_PEN_PX = 1.2;
// Share of the line height that the capital letters fill.
constexpr double CAP_SHARE = 0.82;
// Decoded pictures, shared by every element, undo step and output that
// holds the same bytes: a big photo is decoded once per process instead of
// once per copy. Items keep their own (implicitly shared) pixmap, so one
// evicted here stays alive as long as an element uses it.
constexpr int PICTURE_CACHE_KB = 256 * 1024;

QPixmap shared_picture(const QByteArray& raw, QString* error) {
    static QCache<QByteArray, QPixmap> cache(PICTURE_CACHE_KB);
    const QByteArray key = QCryptographicHash::hash(raw, QCryptographicHash::Sha1);
    if (const QPixmap* cached = cache.object(key)) return *cached;
    picture::Decoded decoded = picture::decode(raw);
    if (decoded.image.isNull()) {
        if (error) *error = decoded.error;
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(decoded.image));
    const qint64 kb = std::max<qint64>(1, static_cast<qint64>(pixmap.width()) * pixmap.height() * 4 / 1024);
    cache.insert(key, new QPixmap(pixmap), static_cast<int>(std::min<qint64>(kb, PICTURE_CACHE_KB)));
    return pixmap;
}

// The largest cached drawing of an SVG on screen; beyond it the vector is
// drawn directly (a deep zoom shows only part of it anyway).
constexpr int SVG_CACHE_MAX_SIDE_PX = 4096;

// The corner diagonally across from `corner`, in the element's own frame.
QPointF opposite_corner(const QString& corner, double w, double h) {
    if (corner == QLatin1String("tl")) return QPointF(w, h);
    if (corner == QLatin1String("tr")) return QPointF(0, h);
    if (corner == QLatin1String("bl")) return QPointF(w, 0);
    return QPointF(0, 0);  // "br"
}

}  // namespace

// ---------------------------------------------------------------------------

CornerHandle::CornerHandle(ResizableItem* parent, const QString& corner)
    : QGraphicsRectItem(-SIZE_PX / 2, -SIZE_PX / 2, SIZE_PX, SIZE_PX, parent), _corner(corner) {
    setBrush(Qt::white);
    setPen(QPen(SELECTION_COLOR, HANDLE_PEN_PX));
    setFlag(ItemIgnoresTransformations, true);
    setZValue(9999);
    const bool falling = corner == QLatin1String("tl") || corner == QLatin1String("br");
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
}

void CornerHandle::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (auto* owner = static_cast<ResizableItem*>(parentItem())) {
        const auto [w, h] = owner->box_mm();
        _fixed_scene = owner->mapToScene(opposite_corner(_corner, w, h));
        _aspect = h > 0 ? w / h : 0.0;
    }
    // Accepting makes this handle the mouse grabber: the element does not
    // start a drag and the view starts no rubber band.
    event->accept();
}

void CornerHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (auto* line = qgraphicsitem_cast<LineItem*>(parentItem())) {
        // A line's handle moves its end; Shift keeps the angle to steps of 15°.
        QPointF moving = event->scenePos();
        if (event->modifiers() & Qt::ShiftModifier) {
            const QLineF free_line(_fixed_scene, moving);
            QLineF snapped = free_line;
            snapped.setAngle(std::round(free_line.angle() / 15.0) * 15.0);
            moving = snapped.p2();
        }
        if (_corner == QLatin1String("tl"))
            line->set_ends_scene(moving, _fixed_scene);
        else
            line->set_ends_scene(_fixed_scene, moving);
        event->accept();
        return;
    }
    if (auto* owner = static_cast<ResizableItem*>(parentItem())) {
        // A picture keeps its shape unless Shift frees it; texts and boxes stretch freely.
        const bool keep = qgraphicsitem_cast<ImageItem*>(owner) && !(event->modifiers() & Qt::ShiftModifier);
        owner->resize_with_fixed_corner(_corner, _fixed_scene, event->scenePos(), keep ? _aspect : 0.0);
    }
    event->accept();
}

void CornerHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
}

// ---------------------------------------------------------------------------

ResizableItem::ResizableItem() {
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
}

// The handles are child items: QGraphicsItem's destructor destroys them.
ResizableItem::~ResizableItem() = default;

void ResizableItem::set_box_mm(double w, double h) {
    prepareGeometryChange();
    _w = std::max(MIN_MM, w);
    _h = std::max(MIN_MM, h);
    setTransformOriginPoint(_w / 2, _h / 2);
    _reposition_handles();
    update();
}

void ResizableItem::_set_box_unclamped(double w, double h) {
    prepareGeometryChange();
    _w = w;
    _h = h;
    _reposition_handles();
    update();
}

void ResizableItem::rotate_by(double degrees) {
    setTransformOriginPoint(_w / 2, _h / 2);
    double r = std::fmod(rotation() + degrees, 360.0);
    if (r < 0) r += 360.0;
    // A tiny negative remainder plus 360 can round to 360 itself; + 0.0 turns -0 into 0.
    if (r >= 360.0) r = 0.0;
    setRotation(r + 0.0);
}

void ResizableItem::resize_from_handle(const QString& corner, const QPointF& scene_pos) {
    resize_with_fixed_corner(corner, mapToScene(opposite_corner(corner, _w, _h)), scene_pos);
}

void ResizableItem::resize_with_fixed_corner(const QString& corner, const QPointF& fixed_scene,
                                             const QPointF& scene_pos, double keep_aspect) {
    // Measured in the element's own (rotated) frame, so width stays width at every angle.
    const QPointF fixed = mapFromScene(fixed_scene);
    const QPointF delta = mapFromScene(scene_pos) - fixed;
    // Which way the box grows from the fixed corner: toward the pointer, or
    // the handle's own side while the pointer is level with the corner.
    const bool handle_right = corner == QLatin1String("tr") || corner == QLatin1String("br");
    const bool handle_below = corner == QLatin1String("bl") || corner == QLatin1String("br");
    const double dir_x = delta.x() > 0 ? 1.0 : delta.x() < 0 ? -1.0 : (handle_right ? 1.0 : -1.0);
    const double dir_y = delta.y() > 0 ? 1.0 : delta.y() < 0 ? -1.0 : (handle_below ? 1.0 : -1.0);
    double w = std::max(MIN_MM, std::abs(delta.x()));
    double h = std::max(MIN_MM, std::abs(delta.y()));
    if (keep_aspect > 0) {
        // The side the pointer pulled further decides; the other follows.
        if (w / keep_aspect >= h)
            h = w / keep_aspect;
        else
            w = h * keep_aspect;
        const double grow = std::max({1.0, MIN_MM / w, MIN_MM / h});
        w *= grow;
        h *= grow;
    }
    // The fixed corner's place in the new box.
    const QPointF fixed_in_box(dir_x > 0 ? 0.0 : w, dir_y > 0 ? 0.0 : h);
    set_box_mm(w, h);
    // The new box turns about its own centre; move it so that corner lands back where it was.
    setPos(pos() + fixed_scene - mapToScene(fixed_in_box));
}

void ResizableItem::_set_handles(bool show) {
    const QList<CornerHandle*> old = std::exchange(_handles, {});
    for (CornerHandle* handle : old) {
        if (handle->scene()) handle->scene()->removeItem(handle);
        std::unique_ptr<CornerHandle> owned(handle);
    }
    if (!show) return;
    const QStringList corners = _handle_corners();
    for (const QString& corner : corners)
        _handles.append(new CornerHandle(this, corner));  // child item: owned by this
    _reposition_handles();
}

QStringList ResizableItem::_handle_corners() const {
    return {QStringLiteral("tl"), QStringLiteral("tr"), QStringLiteral("bl"), QStringLiteral("br")};
}

void ResizableItem::_reposition_handles() {
    for (CornerHandle* handle : std::as_const(_handles)) {
        const QString& c = handle->corner();
        const double x = (c == QLatin1String("tr") || c == QLatin1String("br")) ? _w : 0.0;
        const double y = (c == QLatin1String("bl") || c == QLatin1String("br")) ? _h : 0.0;
        handle->setPos(x, y);
    }
}

QRectF ResizableItem::boundingRect() const {
    return QRectF(0, 0, _w, _h);
}

QVariant ResizableItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSelectedHasChanged) _set_handles(value.toBool());
    return QGraphicsItem::itemChange(change, value);
}

void ResizableItem::apply_record(const ElementRecord& r) {
    // A rotated element turns about its box centre, as reading and rotate_by set it.
    if (r.w != _w || r.h != _h) {
        _set_box_unclamped(r.w, r.h);
        if (r.rot != 0) setTransformOriginPoint(_w / 2, _h / 2);
    }
    if (rotation() != r.rot) {
        setTransformOriginPoint(_w / 2, _h / 2);
        setRotation(r.rot);
    }
    // Exact comparison: QPointF's == is fuzzy and would keep a tiny difference.
    if (pos().x() != r.x || pos().y() != r.y) setPos(r.x, r.y);
    if (_extra != r.extra) _extra = r.extra;
}

void ResizableItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Handles keep their size in pixels, so finding them needs the view's transformation.
    const QGraphicsView* view =
        event->widget() ? qobject_cast<QGraphicsView*>(event->widget()->parentWidget()) : nullptr;
    if (view && scene()) {
        const QList<QGraphicsItem*> under = scene()->items(event->scenePos(), Qt::IntersectsItemShape,
                                                           Qt::DescendingOrder, view->viewportTransform());
        for (QGraphicsItem* item : under) {
            if (item->type() == CornerHandle::Type && item->parentItem() != this) {
                // Ignored: the scene offers the press to the items below, the handle among them.
                event->ignore();
                return;
            }
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

ElementRecord ResizableItem::_base_record(ElementRecord::Kind kind) const {
    ElementRecord r;
    r.kind = kind;
    r.x = pos().x();
    r.y = pos().y();
    r.w = _w;
    r.h = _h;
    r.rot = rotation();
    r.extra = _extra;
    return r;
}

void ResizableItem::_paint_selection(QPainter* painter) const {
    if (!isSelected()) return;
    painter->setPen(QPen(SELECTION_COLOR, SELECTION_PEN_MM, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(0, 0, _w, _h));
}

ResizableItem* as_resizable(QGraphicsItem* item) {
    if (!item) return nullptr;
    switch (item->type()) {
        case TextItem::Type:
            return static_cast<TextItem*>(item);
        case RectItem::Type:
            return static_cast<RectItem*>(item);
        case BarcodeItem::Type:
            return static_cast<BarcodeItem*>(item);
        case ImageItem::Type:
            return static_cast<ImageItem*>(item);
        case LineItem::Type:
            return static_cast<LineItem*>(item);
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------------------

TextItem::TextItem(const QString& text, double w, double h, const QString& family, bool bold,
                   const QColor& color, const QString& role) {
    _rec.kind = ElementRecord::Kind::Text;
    _rec.text = text;
    _rec.family = family;
    _rec.bold = bold;
    _rec.color = color;
    _rec.role = role;
    _set_box_unclamped(w, h);
}

void TextItem::set_text(const QString& text) {
    _rec.text = text;
    update();
}

void TextItem::set_family(const QString& family) {
    _rec.family = family;
    update();
}

void TextItem::set_bold(bool bold) {
    _rec.bold = bold;
    update();
}

void TextItem::set_color(const QColor& color) {
    _rec.color = color;
    update();
}

void TextItem::set_role(const QString& role) {
    _rec.role = role;
}

void TextItem::set_shared_size_pt(std::optional<double> size_pt) {
    if (_shared_size_pt == size_pt) return;
    _shared_size_pt = size_pt;
    update();
}

namespace {

// True when two text records lay out alike (colour, role and place aside).
bool same_layout_input(const ElementRecord& a, const ElementRecord& b) {
    return a.w == b.w && a.h == b.h && a.text == b.text && a.family == b.family && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.size_pt == b.size_pt && a.fit == b.fit &&
           a.align == b.align && a.valign == b.valign && a.wrap == b.wrap && a.spacing == b.spacing;
}

}  // namespace

const TextItem::Layout& TextItem::layout() const {
    ElementRecord input = _rec;
    input.w = w();
    input.h = h();
    if (_layout && _layout_shared == _shared_size_pt && same_layout_input(input, _layout_rec)) return *_layout;
    _layout = layout_text(input, _shared_size_pt);
    _layout_rec = std::move(input);
    _layout_shared = _shared_size_pt;
    return *_layout;
}

void TextItem::draw(QPainter* painter) {
    draw::text(*painter, layout(), _rec.color);
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    draw(painter);
    painter->restore();
    _paint_selection(painter);
}

ElementRecord TextItem::to_record() const {
    ElementRecord r = _base_record(ElementRecord::Kind::Text);
    r.text = _rec.text;
    r.family = _rec.family;
    r.bold = _rec.bold;
    r.color = _rec.color;
    r.role = _rec.role;
    r.size_pt = _rec.size_pt;
    r.fit = _rec.fit;
    r.align = _rec.align;
    r.valign = _rec.valign;
    r.wrap = _rec.wrap;
    r.spacing = _rec.spacing;
    r.italic = _rec.italic;
    r.underline = _rec.underline;
    r.same_size = _rec.same_size;
    r.only_offer = _rec.only_offer;
    return r;
}

// ---------------------------------------------------------------------------

RectItem::RectItem(double w, double h, const QColor& fill, const QColor& border)
    : _fill(fill), _border(border) {
    _set_box_unclamped(w, h);
}

void RectItem::set_fill(const QColor& fill) {
    _fill = fill;
    update();
}

void RectItem::set_border(const QColor& border) {
    _border = border;
    update();
}

void RectItem::set_outline_mm(double outline_mm) {
    _outline_mm = outline_mm;
    update();
}

void RectItem::set_radius_mm(double radius_mm) {
    _radius_mm = radius_mm;
    update();
}

void RectItem::draw(QPainter* painter) {
    draw::box(*painter, boundingRect(), _fill, _border, _outline_mm, _radius_mm);
}

void RectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    draw(painter);
    _paint_selection(painter);
}

void TextItem::apply_record(const ElementRecord& r) {
    ResizableItem::apply_record(r);
    const ElementRecord before = _rec;
    _rec.text = r.text;
    _rec.family = r.family;
    _rec.bold = r.bold;
    _rec.color = r.color;
    _rec.role = r.role;
    _rec.size_pt = r.size_pt;
    _rec.fit = r.fit;
    _rec.align = r.align;
    _rec.valign = r.valign;
    _rec.wrap = r.wrap;
    _rec.spacing = r.spacing;
    _rec.italic = r.italic;
    _rec.underline = r.underline;
    _rec.same_size = r.same_size;
    _rec.only_offer = r.only_offer;
    if (!(before == _rec)) update();
}

ElementRecord RectItem::to_record() const {
    ElementRecord r = _base_record(ElementRecord::Kind::Rect);
    r.fill = _fill;
    r.border = _border;
    r.outline_mm = _outline_mm;
    r.radius_mm = _radius_mm;
    return r;
}

// ---------------------------------------------------------------------------

LineItem::LineItem(double w, double h, double width_mm, const QColor& color)
    : _width_mm(width_mm), _color(color) {
    _set_box_unclamped(w, h);
}

void LineItem::set_width_mm(double width_mm) {
    prepareGeometryChange();
    _width_mm = width_mm;
    update();
}

void LineItem::set_color(const QColor& color) {
    _color = color;
    update();
}

QPointF LineItem::start_scene() const {
    return mapToScene(QPointF(0, 0));
}

QPointF LineItem::end_scene() const {
    return mapToScene(QPointF(w(), h()));
}

void LineItem::set_ends_scene(const QPointF& start, const QPointF& end) {
    if (QLineF(start, end).length() < 0.5) return;
    // The ends in the line's own frame: a turned line stays turned.
    QTransform unturn;
    unturn.rotate(-rotation());
    const QPointF span = unturn.map(end - start);
    _set_box_unclamped(span.x(), span.y());
    const QPointF half(span.x() / 2.0, span.y() / 2.0);
    setTransformOriginPoint(half);
    // Turning is about the box centre, which is the middle of the two ends.
    setPos((start + end) / 2.0 - half);
}


QPainterPath LineItem::_stroke(double thickness) const {
    QPainterPath path(QPointF(0, 0));
    path.lineTo(w(), h());
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(path);
}

QRectF LineItem::boundingRect() const {
    return _stroke(std::max(_width_mm, HIT_MM)).boundingRect();
}

QPainterPath LineItem::shape() const {
    return _stroke(std::max(_width_mm, HIT_MM));
}

void LineItem::draw(QPainter* painter) {
    draw::line(*painter, QPointF(w(), h()), _width_mm, _color);
}

void LineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    draw(painter);
    painter->restore();
    if (isSelected()) {
        painter->setPen(QPen(SELECTION_COLOR, SELECTION_PEN_MM, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(shape());
    }
}

ElementRecord LineItem::to_record() const {
    ElementRecord r = _base_record(ElementRecord::Kind::Line);
    r.width_mm = _width_mm;
    r.color = _color;
    return r;
}

void LineItem::apply_record(const ElementRecord& r) {
    ResizableItem::apply_record(r);
    if (_width_mm != r.width_mm) set_width_mm(r.width_mm);
    if (_color != r.color) set_color(r.color);
}

QStringList LineItem::_handle_corners() const {
    return {QStringLiteral("tl"), QStringLiteral("br")};
}

// ---------------------------------------------------------------------------

BarcodeItem::BarcodeItem(const QString& code, const QString& symbology, double w, double h, bool show_text)
    : _code(code), _symbology(symbology), _show_text(show_text) {
    _set_box_unclamped(w, h);
    rerender();
}

void BarcodeItem::set_code(const QString& code, const QString& symbology) {
    _code = code;
    _symbology = symbology;
    rerender();
}

bool BarcodeItem::is_field(const QString& data) {
    const QString t = data.trimmed();
    if (t.size() < 3 || !t.startsWith(QLatin1Char('{')) || !t.endsWith(QLatin1Char('}'))) return false;
    const QStringView inner = QStringView(t).mid(1, t.size() - 2);
    return !inner.contains(QLatin1Char('{')) && !inner.contains(QLatin1Char('}'));
}

bool BarcodeItem::fills_per_label() const {
    // Braces are no GS1 characters, so in an element string every marker is a field.
    return is_field(_code) || (takes_element_string(_symbology) && !merge::field_names(_code).isEmpty());
}

void BarcodeItem::rerender() {
    // The raster of the previous code is stale whatever happens below.
    if (!_pixmap.isNull()) _pixmap = QPixmap();
    try {
        // A field is filled in per label; encoding its marker ("{code}" is
        // valid Code 128) would draw a barcode no product has.
        if (fills_per_label()) throw BarcodeError(QStringLiteral("field"));
        const QString canonical = normalize(_code, _symbology);
        const bool text = _show_text && _symbology != QLatin1String("QR");
        _symbol = vector_symbol(canonical, _symbology, text);
        _placeholder = false;
    } catch (...) {
        // Any failure (invalid code, refused symbology, encoder error) shows
        // the placeholder; the designer reports the validation message itself.
        _symbol.reset();
        _placeholder = true;
    }
    update();
}

const QPixmap& BarcodeItem::pixmap() const {
    if (!_pixmap.isNull()) return _pixmap;
    if (_symbol) {
        try {
            const bool text = _show_text && _symbology != QLatin1String("QR");
            _pixmap = image_to_qpixmap(render(normalize(_code, _symbology), _symbology, RENDER_DPI, 12.0, text));
        } catch (const std::exception&) {
            // The vectors were encoded, so this is only the raster failing
            // (no memory, no QGuiApplication for its digits): the grey box stands in.
            _pixmap = QPixmap();
        }
    }
    if (_pixmap.isNull()) {
        QPixmap placeholder(PLACEHOLDER_W_PX, PLACEHOLDER_H_PX);
        placeholder.fill(QColor(245, 245, 245));
        _pixmap = std::move(placeholder);
    }
    return _pixmap;
}

double BarcodeItem::natural_aspect() const {
    const QPixmap& image = pixmap();
    if (image.height() == 0) return 2.5;
    return static_cast<double>(image.width()) / image.height();
}

std::optional<QRectF> BarcodeItem::digits_rect() const {
    if (!_symbol || _symbol->square || _symbol->texts.empty()) return std::nullopt;
    // Where paint_symbol puts the text zone: below the bars, across the box.
    const SymbolPlacement place = place_symbol(*_symbol, boundingRect(), RENDER_DPI / 25.4);
    if (!(place.bar_height < h())) return std::nullopt;
    return QRectF(0, place.bar_height, w(), h() - place.bar_height);
}

void BarcodeItem::draw(QPainter* painter) {
    if (_symbol) {
        // Laid out on the dots of the printer the labels go to, so the canvas shows what prints.
        const auto* label = qobject_cast<LabelScene*>(scene());
        paint_symbol(*painter, *_symbol, boundingRect(), Qt::black, label ? label->print_dpi() : RENDER_DPI);
    } else {
        // Data that is a field ("{codigo}") is filled in per label when printing
        // from products; the box names the field so the label reads as designed.
        draw::barcode_placeholder(*painter, boundingRect(), fills_per_label() ? _code.trimmed() : QString());
    }
}

void BarcodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    draw(painter);
    _paint_selection(painter);
}

void RectItem::apply_record(const ElementRecord& r) {
    ResizableItem::apply_record(r);
    if (_fill != r.fill) set_fill(r.fill);
    if (_border != r.border) set_border(r.border);
    if (_outline_mm != r.outline_mm) set_outline_mm(r.outline_mm);
    if (_radius_mm != r.radius_mm) set_radius_mm(r.radius_mm);
}

ElementRecord BarcodeItem::to_record() const {
    ElementRecord r = _base_record(ElementRecord::Kind::Barcode);
    r.code = _code;
    r.symbology = _symbology;
    r.show_text = _show_text;
    return r;
}

// ---------------------------------------------------------------------------

ImageItem::ImageItem(const QByteArray& raw, const QString& fmt, std::optional<double> w,
                     std::optional<double> h)
    : _raw(raw), _fmt(fmt) {
    if (is_svg()) {
        _svg = std::make_unique<QSvgRenderer>(_raw);
    } else {
        _pixmap = shared_picture(_raw, &_read_error);
    }
    if (!w || !h) {
        const double aspect = natural_aspect();
        if (aspect == 0)
            throw ImageError(
                QCoreApplication::translate("Items", "La imagen no tiene un tamaño válido: su ancho es 0.")
                    .toStdString());
        w = 25.0;
        h = 25.0 / aspect;
    }
    _set_box_unclamped(*w, *h);
}

ImageItem::~ImageItem() = default;

std::unique_ptr<ImageItem> ImageItem::from_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImageError(
            QCoreApplication::translate("Items", "No se pudo leer el archivo %1.").arg(path).toStdString());
    const QByteArray raw = file.readAll();
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    auto item = std::make_unique<ImageItem>(raw, svg ? QStringLiteral("svg") : QStringLiteral("raster"));
    // An element without a picture would print blank: refuse it with the reason.
    if (svg && !item->_svg->isValid())
        throw ImageError(
            QCoreApplication::translate("Items", "El archivo %1 no es un SVG que se pueda dibujar.")
                .arg(path)
                .toStdString());
    if (!svg && item->_pixmap.isNull()) throw ImageError(item->_read_error.toStdString());
    return item;
}

double ImageItem::natural_aspect() const {
    if (_svg) {
        const QSize size = _svg->defaultSize();
        return size.height() != 0 ? static_cast<double>(size.width()) / size.height() : 1.0;
    }
    if (!_pixmap.isNull()) return static_cast<double>(_pixmap.width()) / std::max(1, _pixmap.height());
    return 1.0;
}

void ImageItem::draw(QPainter* painter) {
    const QRectF target = boundingRect();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (_svg)
        _paint_svg(painter, target);
    else
        draw::picture(*painter, target, _pixmap);
}

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    draw(painter);
    _paint_selection(painter);
}

void BarcodeItem::apply_record(const ElementRecord& r) {
    ResizableItem::apply_record(r);
    if (_code != r.code || _symbology != r.symbology || _show_text != r.show_text) {
        _show_text = r.show_text;
        set_code(r.code, r.symbology);
    }
}

void ImageItem::_paint_svg(QPainter* painter, const QRectF& target) {
    // Output (printers, PDF, images) always gets the vector. On screen a
    // heavy drawing is drawn once per zoom into a pixmap, so moving other
    // elements near it does not redraw every path of it.
    const QPaintDevice* device = painter->device();
    const bool on_screen = device && device->devType() == QInternal::Widget;
    const QTransform& t = painter->worldTransform();
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    const double dpr = device ? device->devicePixelRatioF() : 1.0;
    const QSize size(static_cast<int>(std::ceil(target.width() * sx * dpr)),
                     static_cast<int>(std::ceil(target.height() * sy * dpr)));
    if (!on_screen || size.isEmpty() || std::max(size.width(), size.height()) > SVG_CACHE_MAX_SIDE_PX) {
        draw::svg(*painter, *_svg, target);
        return;
    }
    if (_svg_cache.size() != size) {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter p;
        if (!p.begin(&drawn)) {
            draw::svg(*painter, *_svg, target);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        draw::svg(p, *_svg, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        _svg_cache = std::move(drawn);
        ++_svg_draws;
    }
    draw::picture(*painter, target, _svg_cache);
}

ElementRecord ImageItem::to_record() const {
    ElementRecord r = _base_record(ElementRecord::Kind::Image);
    r.fmt = _fmt;
    r.data = _raw;
    return r;
}

// ---------------------------------------------------------------------------

std::unique_ptr<ResizableItem> item_from_record(const ElementRecord& r) {
    std::unique_ptr<ResizableItem> item;
    switch (r.kind) {
        case ElementRecord::Kind::Barcode:
            item = std::make_unique<BarcodeItem>(r.code, r.symbology, r.w, r.h, r.show_text);
            break;
        case ElementRecord::Kind::Text: {
            auto text = std::make_unique<TextItem>(r.text, r.w, r.h, r.family, r.bold, r.color, r.role);
            text->apply_record(r);
            item = std::move(text);
            break;
        }
        case ElementRecord::Kind::Rect: {
            auto rect = std::make_unique<RectItem>(r.w, r.h, r.fill, r.border);
            rect->set_outline_mm(r.outline_mm);
            rect->set_radius_mm(r.radius_mm);
            item = std::move(rect);
            break;
        }
        case ElementRecord::Kind::Line:
            item = std::make_unique<LineItem>(r.w, r.h, r.width_mm, r.color);
            break;
        case ElementRecord::Kind::Image:
            item = std::make_unique<ImageItem>(r.data, r.fmt, r.w, r.h);
            break;
    }
    item->setPos(r.x, r.y);
    item->_extra = r.extra;
    // A rotation of 0 leaves the transform origin where it is.
    if (r.rot != 0) {
        item->setTransformOriginPoint(r.w / 2, r.h / 2);
        item->setRotation(r.rot);
    }
    return item;
}

std::unique_ptr<ResizableItem> item_from_dict(const nlohmann::ordered_json& record) {
    const std::optional<ElementRecord> read = record_from_json(record);
    return read ? item_from_record(*read) : nullptr;
}

std::vector<ElementRecord> records_of(const QList<ResizableItem*>& items) {
    std::vector<ElementRecord> records;
    records.reserve(static_cast<size_t>(items.size()));
    for (const ResizableItem* item : items) records.push_back(item->to_record());
    return records;
}

QString write_document(const QList<ResizableItem*>& items) {
    return write_records(records_of(items));
}

QList<ResizableItem*> add_records(const std::vector<ElementRecord>& records, LabelScene& scene) {
    std::vector<std::unique_ptr<ResizableItem>> built;
    built.reserve(records.size());
    for (const ElementRecord& record : records) built.push_back(item_from_record(record));
    // Records list the topmost element first; adding them bottom first with
    // equal stacking values rebuilds the saved stacking exactly.
    QList<ResizableItem*> added;
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        (*it)->setZValue(0);
        scene.addItem(it->get());
    }
    for (auto& item : built) added.append(item.release());  // the scene owns them now
    return added;
}

ReadResult read_document(const QString& text, LabelScene& scene) {
    RecordsRead read = read_records(text);
    return ReadResult{add_records(read.records, scene), std::move(read.error)};
}
