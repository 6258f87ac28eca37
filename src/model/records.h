#pragma once
// A design document as plain records: what each element of a label holds,
// read from and written to the document text without a scene, an item or a
// pixmap. The scene is built from records and gives records back
// (document/items.h); output draws records on a scene of its own
// (document/design_renderer.h).

#include <QByteArray>
#include <QColor>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

// A design document, or one of its records, that cannot be read. what() is
// UTF-8 text describing the problem.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One element of a label. Lengths in millimetres, the rotation in degrees
// clockwise about the box centre. Only the members of `kind` mean anything;
// the others keep their defaults.
struct ElementRecord {
    enum class Kind { Text, Rect, Barcode, Image, Line };

    Kind kind = Kind::Text;
    double x = 0.0;
    double y = 0.0;
    double w = 40.0;
    double h = 6.0;
    double rot = 0.0;

    // Text.
    QString text = QStringLiteral("Texto");
    QString family = QStringLiteral("Helvetica");
    bool bold = true;
    QColor color = QColor(0x11, 0x11, 0x11);
    QString role = QStringLiteral("text");  // "text" or "name"
    // How the text sits in its box. Each is written only when it differs from
    // its default, so documents from before these members write back unchanged.
    enum class Align { Left, Center, Right };
    // Auto is the placement texts always had (the lines centred as a block);
    // it draws like Center but is not written.
    enum class VAlign { Auto, Top, Center, Bottom };
    std::optional<double> size_pt;  // letter size in points; none: the box decides
    bool fit = true;                // shrink below size_pt until the text fits
    Align align = Align::Left;
    VAlign valign = VAlign::Auto;
    bool wrap = false;     // several lines, broken at word boundaries
    double spacing = 1.0;  // line pitch as a multiple of the font's own
    bool italic = false;
    bool underline = false;
    bool same_size = false;  // one size for this element on every label of a print job

    // Text, offers: left out of a label whose product has no previous price
    // above its price ("Solo si hay oferta"). Written only when true.
    bool only_offer = false;

    // Box.
    QColor fill = QColor(0xff, 0xd5, 0x4f);
    QColor border = QColor(0x33, 0x33, 0x33);  // alpha 0: no border line
    // The border's width; 0 is the standard hairline (0.3 mm, drawn on the
    // box's edge as always), a positive width is drawn inside the box.
    double outline_mm = 0.0;
    double radius_mm = 0.0;  // rounded corners; 0 is square

    // Line: from (x, y) to (x + w, y + h) before rotation (w or h may be 0
    // or negative), drawn `width_mm` thick with flat ends in `color`.
    double width_mm = 0.5;

    // Barcode: the code as typed (not canonicalised) and the symbology key.
    QString code;
    QString symbology;
    bool show_text = true;

    // Image: "svg", or "raster" for every other format, and the file's bytes.
    QString fmt = QStringLiteral("raster");
    QByteArray data;

    // Members of the record this version does not know (written by a newer
    // one), kept as read and written back after the known members.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    // "text", "rect", "barcode", "image" or "line".
    QString kind_name() const;

    bool operator==(const ElementRecord& other) const;
    bool operator!=(const ElementRecord& other) const { return !(*this == other); }
};

// The record as a JSON object, members in document order. Colours are
// written as #aarrggbb; image bytes as standard Base64.
nlohmann::ordered_json record_to_json(const ElementRecord& record);

// The record held by one JSON object, or nothing when its kind is none of the
// five. Members missing or of the wrong JSON type take their defaults;
// members the kind does not know are kept in `extra`. An
// image without both sizes gets 25 mm width and the height its aspect gives
// (the bytes are measured, not decoded into a pixmap). Throws DocumentError
// for what cannot be read: not an object, a barcode without code or
// symbology, an image without valid Base64 data or of aspect 0 without a size.
std::optional<ElementRecord> record_from_json(const nlohmann::ordered_json& object);

struct RecordsRead {
    // The records read, in document order (topmost element first).
    std::vector<ElementRecord> records;
    // The stock the label was made for, by name ("stock"); empty when none was chosen.
    QString stock;
    // Why reading stopped early, when it did; the records before it are kept.
    std::optional<QString> error;
};

// The one reader of design documents: parses the text and reads every record
// of its "items" (none when the member is missing). Never throws.
RecordsRead read_records(const QString& text);

// The compact, pure-ASCII document text {"items": [...]} of `records`, in
// their order, then {"stock": name} only when a stock was chosen: a
// document without one reads and writes as it always did.
QString write_records(const std::vector<ElementRecord>& records, const QString& stock = QString());

// Everything needed to draw one label: its size (kept beside the document in
// the store) and its elements, topmost first.
struct LabelDesign {
    double width_mm = 50.0;
    double height_mm = 30.0;
    std::vector<ElementRecord> records;
};
