/*
 * Converts label elements between ElementRecord values and the JSON design document.
 * record_from_json reads one object by its "kind", giving missing or mistyped members their
 * defaults and keeping members the kind does not know in `extra`. record_to_json writes the kind's
 * members, leaving out optional ones at their defaults, then appends those `extra` members that do
 * not clash with known ones. read_records parses the whole text and reads every "items" entry,
 * turning any exception into an error while keeping the records read before it. write_records
 * builds the compact document back.
 */
#include "model/records.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QSvgRenderer>
#include <algorithm>
#include <iterator>
#include <string>

#include "model/picture.h"
#include "base/i18n.h"
#include "base/json_read.h"
#include "base/json_writer.h"

namespace {

// Indexed by static_cast<int>(kind), so the order must stay that of ElementRecord::Kind: Text,
// Rect, Barcode, Image, Line.
const char* const KIND_NAMES[] = {"text", "rect", "barcode", "image", "line"};

// Indexed by the Align and VAlign values, both when writing and when casting json_read::choice's
// index back, so each order must match its enum.
const char* const ALIGN_NAMES[] = {"left", "center", "right"};
// Index 0 is VAlign::Auto, which record_to_json never writes; its empty name only keeps the later
// indexes in line with the enum.
const char* const VALIGN_NAMES[] = {"", "top", "center", "bottom"};

// The members each kind reads; any other member of its object goes to `extra`.
bool is_known_member(ElementRecord::Kind kind, const std::string& key) {
    // These count for every kind and are tested before the per-kind lists.
    static const char* const BASE[] = {"kind", "x", "y", "w", "h", "rot"};
    static const char* const TEXT[] = {"text",  "family", "bold",    "color",  "role",
                                       "size",  "fit",    "align",   "valign", "wrap",
                                       "spacing", "italic", "underline", "same_size", "only_offer"};
    static const char* const RECT[] = {"fill", "border", "outline_mm", "radius_mm"};
    static const char* const LINE[] = {"width_mm", "color"};
    static const char* const BARCODE[] = {"code", "symbology", "show_text"};
    static const char* const IMAGE[] = {"fmt", "data"};
    // A linear search comparing `key` against each name of one list.
    const auto in = [&key](const auto& names) {
        return std::any_of(std::begin(names), std::end(names), [&key](const char* n) { return key == n; });
    };
    if (in(BASE)) return true;
    switch (kind) {
        case ElementRecord::Kind::Text:
            return in(TEXT);
        case ElementRecord::Kind::Rect:
            return in(RECT);
        case ElementRecord::Kind::Barcode:
            return in(BARCODE);
        case ElementRecord::Kind::Image:
            return in(IMAGE);
        case ElementRecord::Kind::Line:
            return in(LINE);
    }
    // Reached only for a Kind value outside the enum.
    return false;
}

std::string to_std(const QString& s) {
    return s.toStdString();
}

// HexArgb keeps the alpha, e.g. a fully transparent border writes as #00333333, so "no border
// line" survives a round trip.
QString color_text(const QColor& c) {
    return c.name(QColor::HexArgb);
}

// Reading helpers: a member that is missing or of the wrong JSON type takes
// its default.
QString read_string(const nlohmann::ordered_json& rec, const char* key, const QString& fallback) {
    return json_read::optional_string(rec, key).value_or(fallback);
}

// A colour name QColor rejects takes the member's default.
QColor read_color(const nlohmann::ordered_json& rec, const char* key, const QColor& fallback) {
    const auto name = json_read::optional_string(rec, key);
    if (!name) return fallback;
    const QColor c(*name);
    return c.isValid() ? c : fallback;
}

// The message names the kind and member, e.g. a "barcode" record without "code".
QString required_string(const nlohmann::ordered_json& rec, const char* kind, const char* key) {
    const auto value = json_read::optional_string(rec, key);
    if (!value) throw DocumentError(std::string("a \"") + kind + "\" record without \"" + key + "\"");
    return *value;
}

// Width / height of the picture the bytes hold, as the image element measures
// it: 1.0 when it cannot be measured; 0 only for an SVG without width.
double image_aspect(const QByteArray& data, bool svg) {
    // QSvgRenderer's default size: a zero height gives 1.0, while a zero width with nonzero height
    // gives 0, which record_from_json rejects.
    if (svg) {
        const QSize size = QSvgRenderer(data).defaultSize();
        return size.height() != 0 ? static_cast<double>(size.width()) / size.height() : 1.0;
    }
    // Measured from the header, turned as the picture is shown: no decoding.
    const QSize size = picture::oriented_size(data);
    // Covers both an invalid size (no known picture) and a zero side; the std::max only guards the
    // division.
    if (size.isEmpty()) return 1.0;
    return static_cast<double>(size.width()) / std::max(1, size.height());
}

}  // namespace

QString ElementRecord::kind_name() const {
    return QString::fromLatin1(KIND_NAMES[static_cast<int>(kind)]);
}

bool ElementRecord::operator==(const ElementRecord& o) const {
    // Only what the kind writes counts: equal records write the same text.
    if (kind != o.kind || x != o.x || y != o.y || w != o.w || h != o.h || rot != o.rot) return false;
    switch (kind) {
        case Kind::Text:
            if (text != o.text || family != o.family || bold != o.bold || color != o.color || role != o.role ||
                size_pt != o.size_pt || fit != o.fit || align != o.align || valign != o.valign ||
                wrap != o.wrap || spacing != o.spacing || italic != o.italic || underline != o.underline ||
                same_size != o.same_size || only_offer != o.only_offer)
                return false;
            break;
        case Kind::Rect:
            if (fill != o.fill || border != o.border || outline_mm != o.outline_mm || radius_mm != o.radius_mm)
                return false;
            break;
        case Kind::Barcode:
            if (code != o.code || symbology != o.symbology || show_text != o.show_text) return false;
            break;
        case Kind::Image:
            // Only whether the format is "svg" is compared, since every other format writes as
            // "raster"; the pointer test skips the byte comparison when both share the same
            // buffer.
            if ((fmt == QLatin1String("svg")) != (o.fmt == QLatin1String("svg")) ||
                (data.constData() != o.data.constData() && data != o.data))
                return false;
            break;
        case Kind::Line:
            if (width_mm != o.width_mm || color != o.color) return false;
            break;
    }
    // Unknown members also reach the document, so they take part in equality.
    return extra == o.extra;
}

nlohmann::ordered_json record_to_json(const ElementRecord& r) {
    nlohmann::ordered_json d;
    d["kind"] = KIND_NAMES[static_cast<int>(r.kind)];
    d["x"] = r.x;
    d["y"] = r.y;
    d["w"] = r.w;
    d["h"] = r.h;
    d["rot"] = r.rot;
    switch (r.kind) {
        case ElementRecord::Kind::Text:
            d["text"] = to_std(r.text);
            d["family"] = to_std(r.family);
            d["bold"] = r.bold;
            d["color"] = to_std(color_text(r.color));
            d["role"] = to_std(r.role);
            // No "size" member means the box decides the letter size; reading it back gives an
            // empty optional.
            if (r.size_pt) d["size"] = *r.size_pt;
            if (!r.fit) d["fit"] = false;
            if (r.align != ElementRecord::Align::Left) d["align"] = ALIGN_NAMES[static_cast<int>(r.align)];
            // Auto is left out, so a document read without "valign" writes back without it.
            if (r.valign != ElementRecord::VAlign::Auto) d["valign"] = VALIGN_NAMES[static_cast<int>(r.valign)];
            if (r.wrap) d["wrap"] = true;
            if (r.spacing != 1.0) d["spacing"] = r.spacing;
            if (r.italic) d["italic"] = true;
            if (r.underline) d["underline"] = true;
            if (r.same_size) d["same_size"] = true;
            // Like every optional text member above, written only when it differs from its
            // default.
            if (r.only_offer) d["only_offer"] = true;  // documents without offers stay as they were
            break;
        case ElementRecord::Kind::Rect:
            d["fill"] = to_std(color_text(r.fill));
            d["border"] = to_std(color_text(r.border));
            // Only when set: a box without them writes what it always wrote.
            if (r.outline_mm != 0.0) d["outline_mm"] = r.outline_mm;
            if (r.radius_mm != 0.0) d["radius_mm"] = r.radius_mm;
            break;
        case ElementRecord::Kind::Barcode:
            d["code"] = to_std(r.code);
            d["symbology"] = to_std(r.symbology);
            d["show_text"] = r.show_text;
            break;
        case ElementRecord::Kind::Image:
            // Any format other than "svg" is drawn as raster and written as such.
            d["fmt"] = r.fmt == QLatin1String("svg") ? "svg" : "raster";
            // Standard Base64, which the reader accepts under its strict decoding.
            d["data"] = r.data.toBase64().toStdString();
            break;
        case ElementRecord::Kind::Line:
            d["width_mm"] = r.width_mm;
            d["color"] = to_std(color_text(r.color));
            break;
    }
    if (r.extra.is_object()) {
        // A known member never comes from `extra`: what the record holds wins.
        for (const auto& [key, value] : r.extra.items()) {
            // Members already written or known to this kind are skipped, e.g. an `extra` "x" never
            // overrides the record's position.
            if (!d.contains(key) && !is_known_member(r.kind, key)) d[key] = value;
        }
    }
    return d;
}

std::optional<ElementRecord> record_from_json(const nlohmann::ordered_json& object) {
    // A non-object throws and stops reading the whole document, unlike an unknown kind.
    if (!object.is_object()) throw DocumentError("an element record that is not an object");
    const auto kind = json_read::optional_string(object, "kind");
    // An object without a string "kind" is skipped rather than rejected.
    if (!kind) return std::nullopt;

    ElementRecord r;
    if (*kind == QLatin1String("barcode")) {
        r.kind = ElementRecord::Kind::Barcode;
        r.code = required_string(object, "barcode", "code");
        r.symbology = required_string(object, "barcode", "symbology");
        // Each kind has its own default size: 35×18 for barcodes, 40×6 for text, 30×15 for boxes,
        // 30×0 for lines.
        r.w = json_read::number(object, "w", 35.0);
        r.h = json_read::number(object, "h", 18.0);
        r.show_text = json_read::boolean(object, "show_text", true);
    } else if (*kind == QLatin1String("text")) {
        r.kind = ElementRecord::Kind::Text;
        // The fallbacks are ElementRecord's own defaults, so a missing member reads as a fresh
        // record's value.
        r.text = read_string(object, "text", r.text);
        r.w = json_read::number(object, "w", 40.0);
        r.h = json_read::number(object, "h", 6.0);
        r.family = read_string(object, "family", r.family);
        r.bold = json_read::boolean(object, "bold", true);
        r.color = read_color(object, "color", r.color);
        r.role = read_string(object, "role", r.role);
        r.size_pt = json_read::optional_number(object, "size");
        r.fit = json_read::boolean(object, "fit", true);
        // The index from json_read::choice is cast straight to the enum, relying on ALIGN_NAMES
        // matching Align.
        r.align = static_cast<ElementRecord::Align>(json_read::choice(object, "align", ALIGN_NAMES, 0));
        r.valign = static_cast<ElementRecord::VAlign>(json_read::choice(object, "valign", VALIGN_NAMES, 0));
        r.wrap = json_read::boolean(object, "wrap", false);
        r.spacing = json_read::number(object, "spacing", 1.0);
        r.italic = json_read::boolean(object, "italic", false);
        r.underline = json_read::boolean(object, "underline", false);
        r.same_size = json_read::boolean(object, "same_size", false);
        r.only_offer = json_read::boolean(object, "only_offer", false);
    } else if (*kind == QLatin1String("rect")) {
        r.kind = ElementRecord::Kind::Rect;
        r.w = json_read::number(object, "w", 30.0);
        r.h = json_read::number(object, "h", 15.0);
        r.fill = read_color(object, "fill", r.fill);
        r.border = read_color(object, "border", r.border);
        // A negative width or radius means nothing drawable: the default.
        r.outline_mm = std::max(0.0, json_read::number(object, "outline_mm", 0.0));
        r.radius_mm = std::max(0.0, json_read::number(object, "radius_mm", 0.0));
    } else if (*kind == QLatin1String("line")) {
        r.kind = ElementRecord::Kind::Line;
        r.w = json_read::number(object, "w", 30.0);
        r.h = json_read::number(object, "h", 0.0);
        r.width_mm = json_read::number(object, "width_mm", r.width_mm);
        // The negated test also catches NaN and 0, which fall back to the struct's default width.
        if (!(r.width_mm > 0)) r.width_mm = ElementRecord().width_mm;
        r.color = read_color(object, "color", r.color);
    } else if (*kind == QLatin1String("image")) {
        r.kind = ElementRecord::Kind::Image;
        const QString data = required_string(object, "image", "data");
        // Strict: the standard alphabet only, "=" padding optional.
        const auto decoded =
            QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Characters outside Latin-1 become '?' in toLatin1, which the decoder rejects too.
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            throw DocumentError("an \"image\" record whose \"data\" is not valid Base64");
        r.data = decoded.decoded;
        r.fmt = read_string(object, "fmt", r.fmt);
        const auto w = json_read::optional_number(object, "w");
        const auto h = json_read::optional_number(object, "h");
        // Both sizes are needed to use either; with one missing, both come from the picture's
        // aspect.
        if (w && h) {
            r.w = *w;
            r.h = *h;
        } else {
            // For example, a 400×300 px raster gives aspect 1.333, so w = 25 mm and h = 18.75 mm.
            const double aspect = image_aspect(r.data, r.fmt == QLatin1String("svg"));
            // Only an SVG of zero width reaches 0 here; dividing by it would give an infinite
            // height.
            if (aspect == 0)
                throw DocumentError(QCoreApplication::translate(
                                        "Records", "La imagen no tiene un tamaño válido: su ancho es 0.")
                                        .toStdString());
            r.w = 25.0;
            r.h = 25.0 / aspect;
        }
    } else {
        // A kind string this code does not know reads as no record, so read_records drops it.
        return std::nullopt;
    }
    // Position and rotation are read after the kind branches, with the same defaults for every
    // kind.
    r.x = json_read::number(object, "x", 0.0);
    r.y = json_read::number(object, "y", 0.0);
    r.rot = json_read::number(object, "rot", 0.0);
    // Every member outside BASE and the kind's list is kept with its JSON value, including members
    // of other kinds.
    for (const auto& [key, value] : object.items()) {
        if (!is_known_member(r.kind, key)) r.extra[key] = value;
    }
    return r;
}

RecordsRead read_records(const QString& text) {
    RecordsRead result;
    try {
        // The parser throws on malformed JSON; the catch below turns it into `error`.
        const auto document = nlohmann::ordered_json::parse(text.toStdString());
        if (!document.is_object()) throw DocumentError("the document is not a JSON object");
        const auto items = document.find("items");
        if (items != document.end()) {
            if (!items->is_array()) throw DocumentError("\"items\" is not an array");
            for (const auto& object : *items) {
                // Records pushed before a later throw stay in result.records.
                if (auto record = record_from_json(object)) result.records.push_back(std::move(*record));
            }
        }
        const auto stock = document.find("stock");
        // A "stock" that is not a string is ignored without an error.
        if (stock != document.end() && stock->is_string())
            result.stock = QString::fromStdString(stock->get<std::string>());
    } catch (const std::exception& e) {
        result.error = QString::fromUtf8(e.what());
    }
    return result;
}

QString write_records(const std::vector<ElementRecord>& records, const QString& stock) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // Records are written in the vector's order, which is the order read_records returns.
    for (const ElementRecord& record : records) array.push_back(record_to_json(record));
    nlohmann::ordered_json document;
    document["items"] = std::move(array);
    // An empty stock writes no member, so such a document matches the layout without stock.
    if (!stock.isEmpty()) document["stock"] = stock.toStdString();
    return QString::fromStdString(json_writer::write_compact(document));
}
