#pragma once
// Label stocks: the built-in sizes offered in the designer's template
// selector, and the record that also describes real stocks read from
// label-template files (src/stock/).

#include <QMetaType>
#include <QString>
#include <optional>
#include <vector>

// One grid of identical labels on a sheet: `cols` × `rows` labels, the first
// one's top-left corner at (left_mm, top_mm) from the sheet's top-left
// corner, neighbours `pitch_x_mm` / `pitch_y_mm` apart (corner to corner).
struct SheetLayout {
    int cols = 1;
    int rows = 1;
    double left_mm = 0.0;
    double top_mm = 0.0;
    double pitch_x_mm = 0.0;
    double pitch_y_mm = 0.0;

    bool operator==(const SheetLayout& other) const;
    bool operator!=(const SheetLayout& other) const { return !(*this == other); }
};

// One label stock. Names are Spanish for the built-ins and never pass
// through tr; stocks read from files carry their brand and part instead.
// A sheet stock has a page size and at least one layout; a roll stock has
// the label size only (one label per label-sized page).
struct Template {
    QString name;
    double width_mm = 0.0;
    double height_mm = 0.0;
    QString kind = QStringLiteral("roll");  // "roll", "dymo" or "sheet"
    int cols = 1;                           // labels across one sheet (first layout)
    int rows = 1;                           // labels down one sheet (first layout)
    double margin_mm = 2.0;                 // margin of the sheet, descriptive only
    std::optional<QString> page;            // "LETTER", "A4" or another paper name; none for rolls
                                            // and custom-sized sheets

    // The whole geometry of a sheet, in millimetres.
    double page_width_mm = 0.0;  // 0 for rolls
    double page_height_mm = 0.0;
    double corner_radius_mm = 0.0;
    std::vector<SheetLayout> layouts;  // empty for rolls

    // Where a stock read from a file came from. A built-in has no brand; its
    // part and description name the parts whose published die cuts it follows.
    QString brand;
    QString part;
    QString description;

    Template() = default;
    Template(QString name, double width_mm, double height_mm, QString kind = QStringLiteral("roll"),
             int cols = 1, int rows = 1, double margin_mm = 2.0, std::optional<QString> page = std::nullopt);

    bool is_sheet() const { return kind == QLatin1String("sheet"); }
    // Labels on one sheet over all layouts; 1 for rolls.
    int labels_per_sheet() const;

    bool operator==(const Template& other) const;
    bool operator!=(const Template& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(Template)

// Paper sizes of the built-in sheets, in millimetres.
inline constexpr double LETTER_WIDTH_MM = 215.9;
inline constexpr double LETTER_HEIGHT_MM = 279.4;
inline constexpr double A4_WIDTH_MM = 210.0;
inline constexpr double A4_HEIGHT_MM = 297.0;

// The 13 built-in templates, in the selector's order.
extern const std::vector<Template> BUILTIN_TEMPLATES;
// The name the windows show: a built-in stock's in the interface language
// (its `name` stays the Spanish key that settings and the command line use),
// any other stock's as given.
QString display_name(const Template& stock);
