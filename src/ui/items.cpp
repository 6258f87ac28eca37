/*
 * Defines the label's elements (text, filled box, barcode and image) on a shared resizable base
 * measured in scene millimetres, their corner handles, and the JSON design document they are
 * written to and read from. Each element keeps its box size, paints itself inside that box and
 * writes a record made of the base members (kind, position, size, rotation) plus its own.
 * Selecting an element creates four corner handles as child items; dragging one calls back into
 * the element, which resizes against the opposite corner. read_document parses a document into
 * elements, adds them to a scene and leaves them owned by it; write_document turns a list of
 * elements back into compact JSON.
 */
#include "ui/items.h"

#include <QBrush>
#include <QCursor>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "barcodes.h"
#include "i18n.h"
#include "json_writer.h"
#include "ui/designer.h"
#include "ui/qt_helpers.h"

namespace {

// The selection outline's pen is in scene millimetres because it is drawn in item coordinates,
// while the handle pen is in pixels because handles ignore the view's transformations.
const QColor SELECTION_COLOR(0x1e, 0x88, 0xe5);
constexpr double SELECTION_PEN_MM = 0.2;
constexpr double HANDLE_PEN_PX = 1.2;
constexpr double RECT_BORDER_MM = 0.3;
// Share of the line height that the capital letters fill.
constexpr double CAP_SHARE = 0.82;
std::string to_std(const QString& s) {
    return s.toStdString();
}

// HexArgb keeps the alpha channel in the saved text; RectItem treats a border with alpha 0 as no
// border at all.
QString color_text(const QColor& c) {
    return c.name(QColor::HexArgb);
}

// Reading helpers: a member that is missing or of the wrong JSON type takes
// its default.
double read_number(const nlohmann::ordered_json& rec, const char* key, double fallback) {
    // is_number accepts both integers and floats, so "w": 35 and "w": 35.0 read alike, while a
    // string such as "35" takes the fallback.
    const auto it = rec.find(key);
    return it != rec.end() && it->is_number() ? it->get<double>() : fallback;
}

std::optional<double> read_optional_number(const nlohmann::ordered_json& rec, const char* key) {
    const auto it = rec.find(key);
    if (it != rec.end() && it->is_number()) return it->get<double>();
    return std::nullopt;
}

std::optional<QString> read_optional_string(const nlohmann::ordered_json& rec, const char* key) {
    const auto it = rec.find(key);
    if (it != rec.end() && it->is_string()) return QString::fromStdString(it->get_ref<const std::string&>());
    return std::nullopt;
}

QString read_string(const nlohmann::ordered_json& rec, const char* key, const QString& fallback) {
    return read_optional_string(rec, key).value_or(fallback);
}

bool read_bool(const nlohmann::ordered_json& rec, const char* key, bool fallback) {
    const auto it = rec.find(key);
    return it != rec.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A colour name QColor rejects takes the member's default.
QColor read_color(const nlohmann::ordered_json& rec, const char* key, const QColor& fallback) {
    // A missing or non-string member takes the fallback before QColor parses anything.
    const auto name = read_optional_string(rec, key);
    if (!name) return fallback;
    const QColor c(*name);
    return c.isValid() ? c : fallback;
}

QString required_string(const nlohmann::ordered_json& rec, const char* kind, const char* key) {
    const auto value = read_optional_string(rec, key);
    // The message names both the record kind and the missing key, in the form a "<kind>" record
    // without "code".
    if (!value) throw DocumentError(std::string("a \"") + kind + "\" record without \"" + key + "\"");
    return *value;
}

}  // namespace

// ---------------------------------------------------------------------------

CornerHandle::CornerHandle(ResizableItem* parent, const QString& corner)
    : QGraphicsRectItem(-SIZE_PX / 2, -SIZE_PX / 2, SIZE_PX, SIZE_PX, parent), _corner(corner) {
    // The square is centred on the handle's own origin, so setPos in _reposition_handles puts the
    // handle's centre exactly on a box corner.
    setBrush(Qt::white);
    setPen(QPen(SELECTION_COLOR, HANDLE_PEN_PX));
    // The handle keeps the same pixel size at every zoom while still following its parent's
    // position.
    setFlag(ItemIgnoresTransformations, true);
    setZValue(9999);
    // tl and br lie on the falling diagonal, so they get the diagonal cursor that points that way;
    // tr and bl get the other one.
    const bool falling = corner == QLatin1String("tl") || corner == QLatin1String("br");
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
}

void CornerHandle::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting makes this handle the mouse grabber: the element does not
    // start a drag and the view starts no rubber band.
    event->accept();
}

void CornerHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // Handles are only created by ResizableItem::_set_handles with the element as parent, which
    // the static_cast relies on; the scene position keeps the resize independent of the view's
    // zoom.
    if (auto* owner = static_cast<ResizableItem*>(parentItem()))
        owner->resize_from_handle(_corner, event->scenePos());
    event->accept();
}

void CornerHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
}

// ---------------------------------------------------------------------------

ResizableItem::ResizableItem() {
    // Selectability is what produces ItemSelectedHasChanged in itemChange, which shows and hides
    // the handles.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
}

// The handles are child items: QGraphicsItem's destructor destroys them.
ResizableItem::~ResizableItem() = default;

// prepareGeometryChange must come before the box changes so the scene drops the old bounding rect
// from its index. Both sides are clamped to MIN_MM, and the transform origin follows the new
// centre so later rotations pivot about it.
void ResizableItem::set_box_mm(double w, double h) {
    prepareGeometryChange();
    _w = std::max(MIN_MM, w);
    _h = std::max(MIN_MM, h);
    setTransformOriginPoint(_w / 2, _h / 2);
    _reposition_handles();
    update();
}

// Used by the constructors so a saved size is kept as stored, even below MIN_MM; the transform
// origin is left alone, and item_from_dict sets it itself when a rotation is loaded.
void ResizableItem::_set_box_unclamped(double w, double h) {
    prepareGeometryChange();
    _w = w;
    _h = h;
    _reposition_handles();
    update();
}

// The result always lies in [0, 360): 270 + 90 gives fmod 0, and 0 − 90 gives −90, which becomes
// 270.
void ResizableItem::rotate_by(double degrees) {
    setTransformOriginPoint(_w / 2, _h / 2);
    double r = std::fmod(rotation() + degrees, 360.0);
    if (r < 0) r += 360.0;
    // A tiny negative remainder plus 360 can round to 360 itself; + 0.0 turns -0 into 0.
    if (r >= 360.0) r = 0.0;
    setRotation(r + 0.0);
}

// The corner opposite the dragged one stays fixed in the scene. Example: a 40 × 20 box at (10,
// 10), unrotated, dragged by "tl" to (5, 8) has its fixed corner at (50, 30), giving a span from
// (5, 8) to (50, 30), so the position becomes (5, 8) and the box 45 × 22. Dragging past the fixed
// corner flips the span through normalized(). A span smaller than MIN_MM keeps its top-left
// position but gets the clamped size.
void ResizableItem::resize_from_handle(const QString& corner, const QPointF& scene_pos) {
    QPointF opposite(0, 0);  // "br"
    if (corner == QLatin1String("tl"))
        opposite = QPointF(_w, _h);
    else if (corner == QLatin1String("tr"))
        opposite = QPointF(0, _h);
    else if (corner == QLatin1String("bl"))
        opposite = QPointF(_w, 0);
    const QPointF fixed = mapToScene(opposite);
    const QRectF span = QRectF(fixed, scene_pos).normalized();
    setPos(span.topLeft());
    set_box_mm(span.width(), span.height());
}

void ResizableItem::_set_handles(bool show) {
    // Emptying _handles first and deleting every old handle (each unique_ptr frees one at the end
    // of its iteration) means repeated calls never leave extra handles behind, whether they show
    // or hide.
    const QList<CornerHandle*> old = std::exchange(_handles, {});
    for (CornerHandle* handle : old) {
        if (handle->scene()) handle->scene()->removeItem(handle);
        std::unique_ptr<CornerHandle> owned(handle);
    }
    if (!show) return;
    // Each handle is a child item, so it is drawn in this element's coordinates and destroyed
    // together with it.
    for (const char* corner : {"tl", "tr", "bl", "br"})
        _handles.append(new CornerHandle(this, QString::fromLatin1(corner)));  // child item: owned by this
    _reposition_handles();
}

void ResizableItem::_reposition_handles() {
    for (CornerHandle* handle : std::as_const(_handles)) {
        const QString& c = handle->corner();
        // Right-hand corners sit at x = _w and bottom corners at y = _h, so the handles follow
        // every box change made through set_box_mm or _set_box_unclamped.
        const double x = (c == QLatin1String("tr") || c == QLatin1String("br")) ? _w : 0.0;
        const double y = (c == QLatin1String("bl") || c == QLatin1String("br")) ? _h : 0.0;
        handle->setPos(x, y);
    }
}

QRectF ResizableItem::boundingRect() const {
    return QRectF(0, 0, _w, _h);
}

QVariant ResizableItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Handles exist only while the element is selected.
    if (change == ItemSelectedHasChanged) _set_handles(value.toBool());
    return QGraphicsItem::itemChange(change, value);
}

// These keys are common to every kind; item_from_dict reads the same names back, with 0 for a
// missing x, y or rot.
nlohmann::ordered_json ResizableItem::_base_dict() const {
    nlohmann::ordered_json d;
    d["kind"] = to_std(kind());
    d["x"] = pos().x();
    d["y"] = pos().y();
    d["w"] = _w;
    d["h"] = _h;
    d["rot"] = rotation();
    return d;
}

void ResizableItem::_paint_selection(QPainter* painter) const {
    if (!isSelected()) return;
    // The dashed outline is drawn only on selected elements, on the box edge, in millimetres, so
    // it thickens and thins with the zoom.
    painter->setPen(QPen(SELECTION_COLOR, SELECTION_PEN_MM, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(0, 0, _w, _h));
}

ResizableItem* as_resizable(QGraphicsItem* item) {
    if (!item) return nullptr;
    // Dispatches on type(), so handles, and any other item whose type is not one of these four
    // element Types, give nullptr.
    switch (item->type()) {
        case TextItem::Type:
            return static_cast<TextItem*>(item);
        case RectItem::Type:
            return static_cast<RectItem*>(item);
        case BarcodeItem::Type:
            return static_cast<BarcodeItem*>(item);
        case ImageItem::Type:
            return static_cast<ImageItem*>(item);
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------------------

TextItem::TextItem(const QString& text, double w, double h, const QString& family, bool bold,
                   const QColor& color, const QString& role)
    : _text(text), _family(family), _bold(bold), _color(color), _role(role) {
    // The constructor takes the given size as it is, without the MIN_MM clamp.
    _set_box_unclamped(w, h);
}

void TextItem::set_text(const QString& text) {
    _text = text;
    update();
}

void TextItem::set_family(const QString& family) {
    _family = family;
    update();
}

void TextItem::set_bold(bool bold) {
    _bold = bold;
    update();
}

void TextItem::set_color(const QColor& color) {
    _color = color;
    update();
}

void TextItem::set_role(const QString& role) {
    // No update(): the role is written to the record but never painted.
    _role = role;
}

const TextItem::Layout& TextItem::layout() const {
    // The cache key holds every input of the layout, so a change of text, family, weight or box
    // size lays the text out again; the colour is not part of it because it does not affect the
    // layout.
    auto key = std::make_tuple(_text, _family, _bold, w(), h());
    if (_layout && key == _layout_key) return *_layout;

    Layout layout;
    layout.font = QFont(_family);
    layout.font.setBold(_bold);
    // Unhinted outlines at a large size: the proportions are the font's own,
    // the same on every machine and at every zoom.
    layout.font.setHintingPreference(QFont::PreferNoHinting);
    // Metrics are measured once at the fixed reference pixel size, and the painter's scale then
    // maps them to millimetres.
    layout.font.setPixelSize(static_cast<int>(REFERENCE_PX));
    const QFontMetricsF metrics(layout.font);
    double cap = metrics.capHeight();
    // Some fonts report a capital height of 0; the ascent is used then, and 70 % of the reference
    // size as a last resort.
    if (!(cap > 0)) cap = metrics.ascent();
    if (!(cap > 0)) cap = REFERENCE_PX * 0.7;
    // Lines sit one line spacing apart, but never closer together than the capital height.
    const double pitch = std::max(metrics.lineSpacing(), cap);

    // QString::split keeps empty parts: "" is one empty line, a trailing
    // "\n" adds an empty last line.
    layout.lines = _text.split(QLatin1Char('\n'));
    // Guards the division by the line count in the scale below.
    const auto count = std::max<qsizetype>(1, layout.lines.size());
    // Ink of every line at the reference size, lines `pitch` apart. A line's
    // top is never taken below the capitals, so lower-case text sits like text with capitals.
    double block_top = 0, block_bottom = 0, widest = 0;
    QList<double> ink_left;
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const QString& line = layout.lines[i];
        QPainterPath path;
        path.addText(0, 0, layout.font, line);
        const QRectF ink = path.boundingRect();
        const double baseline = i * pitch;
        // A line's top is the higher of its capital height and its own ink above the baseline, so
        // "ace" reaches as high as "ACE" would, and an empty line counts only the capitals.
        const double top = baseline - std::max(cap, line.isEmpty() ? 0.0 : -ink.top());
        const double bottom = baseline + (line.isEmpty() ? 0.0 : std::max(0.0, ink.bottom()));
        if (i == 0 || top < block_top) block_top = top;
        if (i == 0 || bottom > block_bottom) block_bottom = bottom;
        // Ink hanging left of the pen origin (negative ink.left) is recorded so the line can be
        // shifted right by that amount; the width counts from that ink to the farther of the
        // advance and the ink's right edge.
        const double left = line.isEmpty() ? 0.0 : std::min(0.0, ink.left());
        const double right = line.isEmpty() ? 0.0 : std::max(metrics.horizontalAdvance(line), ink.right());
        ink_left.append(left);
        widest = std::max(widest, right - left);
    }
    const double block_height = std::max(block_bottom - block_top, 1e-9);

    // The largest scale that keeps the capitals within their share of the
    // line, the whole block within the height and the widest line within the width.
    double scale = CAP_SHARE * h() / count / cap;
    scale = std::min(scale, h() / block_height);
    if (widest > 0) scale = std::min(scale, w() / widest);
    // A zero-sized box gives a scale of 0, and a degenerate font can give a non-finite one; both
    // become a tiny positive scale so the painter is never scaled by zero or NaN.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1e-6;
    layout.scale = scale;
    layout.cap_height_mm = cap * scale;

    // The block is centred vertically; each line starts at the left edge with its ink.
    const double top_mm = (h() - block_height * scale) / 2.0;
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        // block_top is at most 0 (above the first baseline), so subtracting it moves the block's
        // top to top_mm; x undoes each line's left overhang.
        layout.baselines.append(QPointF(-ink_left[i] * scale, top_mm + (i * pitch - block_top) * scale));
    }
    _layout = std::move(layout);
    _layout_key = std::move(key);
    return *_layout;
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const Layout& text = layout();
    painter->save();
    painter->setPen(_color);
    painter->setFont(text.font);
    // The font stays at the reference pixel size and each line gets its own scaled transform at
    // its baseline; empty lines draw nothing.
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        if (text.lines[i].isEmpty()) continue;
        painter->save();
        painter->translate(text.baselines[i]);
        painter->scale(text.scale, text.scale);
        painter->drawText(QPointF(0, 0), text.lines[i]);
        painter->restore();
    }
    painter->restore();
    _paint_selection(painter);
}

nlohmann::ordered_json TextItem::to_dict() const {
    auto d = _base_dict();
    d["text"] = to_std(_text);
    d["family"] = to_std(_family);
    d["bold"] = _bold;
    d["color"] = to_std(color_text(_color));
    d["role"] = to_std(_role);
    return d;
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

void RectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setBrush(QBrush(_fill));
    // A fully transparent border means no pen at all, so no border is drawn; the fill is drawn in
    // every case.
    if (_border.alpha() == 0)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(_border, RECT_BORDER_MM));
    painter->drawRect(boundingRect());
    _paint_selection(painter);
}

nlohmann::ordered_json RectItem::to_dict() const {
    auto d = _base_dict();
    d["fill"] = to_std(color_text(_fill));
    d["border"] = to_std(color_text(_border));
    return d;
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

void BarcodeItem::rerender() {
    // The pixmap and the vector symbol are replaced only after both have been built. The pixmap
    // only feeds natural_aspect; paint draws the vector symbol. QR codes never get human-readable
    // text.
    try {
        const QString canonical = normalize(_code, _symbology);
        const bool text = _show_text && _symbology != QLatin1String("QR");
        const QImage image = render(canonical, _symbology, RENDER_DPI, 12.0, text);
        QPixmap pixmap = image_to_qpixmap(image);
        // A null pixmap counts as a failure, so it too leads to the placeholder.
        if (pixmap.isNull()) throw EncoderError("empty symbol image");
        VectorSymbol symbol = vector_symbol(canonical, _symbology, text);
        _pixmap = std::move(pixmap);
        _symbol = std::move(symbol);
        _placeholder = false;
    } catch (...) {
        // Any failure (invalid code, refused symbology, encoder error) shows
        // the placeholder; the designer reports the validation message itself.
        QPixmap placeholder(PLACEHOLDER_W_PX, PLACEHOLDER_H_PX);
        placeholder.fill(QColor(245, 245, 245));
        _pixmap = std::move(placeholder);
        _symbol.reset();
        _placeholder = true;
    }
    update();
}

double BarcodeItem::natural_aspect() const {
    // With a zero-height pixmap the aspect falls back to 2.5 instead of dividing by zero.
    if (_pixmap.height() == 0) return 2.5;
    return static_cast<double>(_pixmap.width()) / _pixmap.height();
}

void BarcodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (_symbol)
        paint_symbol(*painter, *_symbol, boundingRect(), Qt::black, RENDER_DPI);
    else
        painter->fillRect(boundingRect(), QColor(245, 245, 245));  // the placeholder
    _paint_selection(painter);
}

nlohmann::ordered_json BarcodeItem::to_dict() const {
    auto d = _base_dict();
    d["code"] = to_std(_code);
    d["symbology"] = to_std(_symbology);
    d["show_text"] = _show_text;
    return d;
}

// ---------------------------------------------------------------------------

ImageItem::ImageItem(const QByteArray& raw, const QString& fmt, std::optional<double> w,
                     std::optional<double> h)
    : _raw(raw), _fmt(fmt) {
    // SVG data is kept as a renderer and drawn as vectors; raster data is decoded once, and bytes
    // QImage cannot decode leave a null pixmap, which paint skips.
    if (is_svg()) {
        _svg = std::make_unique<QSvgRenderer>(_raw);
    } else {
        const QImage image = QImage::fromData(_raw);
        if (!image.isNull()) _pixmap = QPixmap::fromImage(image);
    }
    // When either size is missing, both are derived: the width becomes 25 mm and the height
    // follows the aspect, so a 400 × 200 image gets 25 × 12.5 mm. An aspect of 0 (an SVG with zero
    // default width) is refused.
    if (!w || !h) {
        const double aspect = natural_aspect();
        if (aspect == 0)
            throw ImageError(i18n::tr(QStringLiteral("La imagen no tiene un tamaño válido: su ancho es 0."))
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
        throw ImageError(i18n::tr(QStringLiteral("No se pudo leer el archivo {path}."))
                             .replace(QLatin1String("{path}"), path)
                             .toStdString());
    const QByteArray raw = file.readAll();
    // The format depends only on the file extension, case-insensitively, so ".SVG" counts; the
    // file's content is not inspected.
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    return std::make_unique<ImageItem>(raw, svg ? QStringLiteral("svg") : QStringLiteral("raster"));
}

double ImageItem::natural_aspect() const {
    if (_svg) {
        const QSize size = _svg->defaultSize();
        // An SVG with zero default height, an undecodable raster and a zero-height pixmap all
        // avoid dividing by zero.
        return size.height() != 0 ? static_cast<double>(size.width()) / size.height() : 1.0;
    }
    if (!_pixmap.isNull()) return static_cast<double>(_pixmap.width()) / std::max(1, _pixmap.height());
    return 1.0;
}

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF target = boundingRect();
    // Smooth sampling applies when the raster is scaled to a box of another size.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (_svg)
        _svg->render(painter, target);  // vector: sharp at every zoom and on the printer
    else if (!_pixmap.isNull())
        painter->drawPixmap(target, _pixmap, QRectF(_pixmap.rect()));
    _paint_selection(painter);
}

nlohmann::ordered_json ImageItem::to_dict() const {
    auto d = _base_dict();
    // Any format other than "svg" is drawn as raster and written as such.
    d["fmt"] = is_svg() ? "svg" : "raster";
    // The raw bytes of the file are stored, not the decoded pixels, so the image survives a save
    // and load byte for byte.
    d["data"] = _raw.toBase64().toStdString();
    return d;
}

// ---------------------------------------------------------------------------

std::unique_ptr<ResizableItem> item_from_dict(const nlohmann::ordered_json& record) {
    // A record that is not an object throws; a record with no string "kind", or with an unknown
    // one, gives nullptr and is skipped by read_document; a missing required member throws.
    if (!record.is_object()) throw DocumentError("an element record that is not an object");
    const auto kind = read_optional_string(record, "kind");
    if (!kind) return nullptr;

    std::unique_ptr<ResizableItem> item;
    if (*kind == QLatin1String(BarcodeItem::KIND)) {
        const QString code = required_string(record, BarcodeItem::KIND, "code");
        const QString symbology = required_string(record, BarcodeItem::KIND, "symbology");
        // Members that are missing or of the wrong type take each kind's default size, text,
        // colours and flags.
        item = std::make_unique<BarcodeItem>(code, symbology, read_number(record, "w", 35.0),
                                             read_number(record, "h", 18.0),
                                             read_bool(record, "show_text", true));
    } else if (*kind == QLatin1String(TextItem::KIND)) {
        item = std::make_unique<TextItem>(
            read_string(record, "text", QStringLiteral("Texto")), read_number(record, "w", 40.0),
            read_number(record, "h", 6.0), read_string(record, "family", QStringLiteral("Helvetica")),
            read_bool(record, "bold", true), read_color(record, "color", QColor(0x11, 0x11, 0x11)),
            read_string(record, "role", QStringLiteral("text")));
    } else if (*kind == QLatin1String(RectItem::KIND)) {
        item = std::make_unique<RectItem>(read_number(record, "w", 30.0), read_number(record, "h", 15.0),
                                          read_color(record, "fill", QColor(0xff, 0xd5, 0x4f)),
                                          read_color(record, "border", QColor(0x33, 0x33, 0x33)));
    } else if (*kind == QLatin1String(ImageItem::KIND)) {
        const QString data = required_string(record, ImageItem::KIND, "data");
        // Strict: the standard alphabet only, "=" padding optional.
        const auto decoded =
            QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Characters outside Latin-1 become '?' in toLatin1, which the decoder rejects too.
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            throw DocumentError("an \"image\" record whose \"data\" is not valid Base64");
        try {
            item = std::make_unique<ImageItem>(
                decoded.decoded, read_string(record, "fmt", QStringLiteral("raster")),
                read_optional_number(record, "w"), read_optional_number(record, "h"));
        } catch (const ImageError& e) {
            // Image errors are rethrown as DocumentError, so a bad image reaches the caller as a
            // document error.
            throw DocumentError(e.what());
        }
    } else {
        return nullptr;
    }

    item->setPos(read_number(record, "x", 0.0), read_number(record, "y", 0.0));
    const double rot = read_number(record, "rot", 0.0);
    // The rotation pivots about the centre of the box as loaded, and the origin is only set when
    // there is a rotation.
    if (rot != 0) {
        const auto [w, h] = item->box_mm();
        item->setTransformOriginPoint(w / 2, h / 2);
        item->setRotation(rot);
    }
    return item;
}

QString write_document(const QList<ResizableItem*>& items) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    // Records are written in the order of the given list, which read_document treats as topmost
    // first.
    for (const ResizableItem* item : items) records.push_back(item->to_dict());
    nlohmann::ordered_json document;
    document["items"] = std::move(records);
    return QString::fromStdString(json_writer::write_compact(document));
}

// Parse errors, records that are not objects and missing members all end up in result.error.
// Elements built before the failing record are still added to the scene and returned together with
// that error.
ReadResult read_document(const QString& text, LabelScene& scene) {
    ReadResult result;
    std::vector<std::unique_ptr<ResizableItem>> built;
    try {
        const auto document = nlohmann::ordered_json::parse(text.toStdString());
        if (!document.is_object()) throw DocumentError("the document is not a JSON object");
        const auto items = document.find("items");
        if (items != document.end()) {
            if (!items->is_array()) throw DocumentError("\"items\" is not an array");
            for (const auto& record : *items) {
                if (auto item = item_from_dict(record)) built.push_back(std::move(item));
            }
        }
    } catch (const std::exception& e) {
        result.error = QString::fromUtf8(e.what());
    } catch (...) {
        result.error = QStringLiteral("unknown error");
    }
    // Records list the topmost element first; adding them bottom first with
    // equal stacking values rebuilds the saved stacking exactly.
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        (*it)->setZValue(0);
        scene.addItem(it->get());
    }
    // Each element is released only once the scene holds it; result.items lists them in record
    // order, topmost first.
    for (auto& item : built) result.items.append(item.release());  // the scene owns them now
    return result;
}
