/*
 * Defines equality and the per-sheet label count for the stock records, and the built-in stock
 * list. builtin_sheet fills the page size from the page name plus a single layout. matching_parts
 * adds part numbers so search finds a sheet by them. display_name translates only stocks without a
 * brand, using the Spanish name that QT_TRANSLATE_NOOP marks as the key.
 */
#include "stock/templates.h"

#include <QCoreApplication>
#include <utility>

// Exact comparison of every field, doubles included, with no tolerance.
bool SheetLayout::operator==(const SheetLayout& other) const {
    return cols == other.cols && rows == other.rows && left_mm == other.left_mm && top_mm == other.top_mm &&
           pitch_x_mm == other.pitch_x_mm && pitch_y_mm == other.pitch_y_mm;
}

Template::Template(QString name, double width_mm, double height_mm, QString kind, int cols, int rows,
                   double margin_mm, std::optional<QString> page)
    : name(std::move(name)),
      width_mm(width_mm),
      height_mm(height_mm),
      kind(std::move(kind)),
      cols(cols),
      rows(rows),
      margin_mm(margin_mm),
      page(std::move(page)) {}

// Sums cols × rows over every layout rather than using the cols and rows fields, which describe
// the first layout only. A roll or a layout-less sheet counts 1, the same as label_rects_mm
// returns.
int Template::labels_per_sheet() const {
    if (!is_sheet() || layouts.empty()) return 1;
    int count = 0;
    for (const SheetLayout& layout : layouts) count += layout.cols * layout.rows;
    return count;
}

// Every field takes part, including brand, part and description, so two stocks with equal geometry
// but different part numbers differ.
bool Template::operator==(const Template& other) const {
    return name == other.name && width_mm == other.width_mm && height_mm == other.height_mm &&
           kind == other.kind && cols == other.cols && rows == other.rows && margin_mm == other.margin_mm &&
           page == other.page && page_width_mm == other.page_width_mm &&
           page_height_mm == other.page_height_mm && corner_radius_mm == other.corner_radius_mm &&
           layouts == other.layouts && brand == other.brand && part == other.part &&
           description == other.description;
}

namespace {

// A built-in sheet: the published die-cut layout of the stock, one grid.
Template builtin_sheet(const char* name, double width_mm, double height_mm, int cols, int rows,
                       double margin_mm, const char* page, double left_mm, double top_mm, double pitch_x_mm,
                       double pitch_y_mm) {
    Template sheet(QString::fromUtf8(name), width_mm, height_mm, QStringLiteral("sheet"), cols, rows,
                   margin_mm, QString::fromLatin1(page));
    // Any page name other than "LETTER" gets A4 dimensions.
    const bool letter = QLatin1String(page) == QLatin1String("LETTER");
    sheet.page_width_mm = letter ? LETTER_WIDTH_MM : A4_WIDTH_MM;
    sheet.page_height_mm = letter ? LETTER_HEIGHT_MM : A4_HEIGHT_MM;
    sheet.layouts = {SheetLayout{cols, rows, left_mm, top_mm, pitch_x_mm, pitch_y_mm}};
    return sheet;
}

// A built-in sheet cut like these parts: found by their numbers, and named
// beside it so the match is seen where the sheet is chosen.
Template matching_parts(Template sheet, const char* parts) {
    // The numbers are kept as one text, "5160, 8160", so the search's substring test finds the
    // sheet by either of them.
    sheet.part = QString::fromLatin1(parts);
    // The brand stays empty, so display_name still treats this as a built-in and translates its
    // name.
    sheet.description = QStringLiteral("Avery ") + sheet.part;
    return sheet;
}

}  // namespace

// The name is passed to translate as UTF-8 because the Spanish keys hold non-ASCII letters such as
// "é" and "×".
QString display_name(const Template& stock) {
    // Only the built-in names have translations; a name read from a file gives itself back.
    return stock.brand.isEmpty() ? QCoreApplication::translate("Stock", stock.name.toUtf8().constData())
                                 : stock.name;
}

// Rolls rely on the constructor's defaults: one label, no page and no layouts. The "dymo" entries
// differ only in kind, so is_sheet is false and they print one label per label-sized page.
const std::vector<Template> BUILTIN_TEMPLATES = {
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 40×25 mm")), 40, 25},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 50×25 mm")), 50, 25},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 50×30 mm")), 50, 30},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 58×40 mm")), 58, 40},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 60×40 mm")), 60, 40},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 100×50 mm")), 100, 50},
    {QString::fromUtf8(QT_TRANSLATE_NOOP("Stock", "Térmica 100×150 mm (envíos)")), 100, 150},
    {QStringLiteral("DYMO 99010 (89×28 mm)"), 89, 28, QStringLiteral("dymo")},
    {QStringLiteral("DYMO 99012 (89×36 mm)"), 89, 36, QStringLiteral("dymo")},
    // The common 30-up address sheet: 3/16 in side margins, 1/2 in top margin.
    matching_parts(builtin_sheet(QT_TRANSLATE_NOOP("Stock", "Hoja carta — 30 etiquetas (66.7×25.4)"), 66.7,
                                 25.4, 3, 10, 4.0, "LETTER", 4.76, 12.7, 69.85, 25.4),
                   "5160, 8160"),
    builtin_sheet(QT_TRANSLATE_NOOP("Stock", "Hoja carta — 24 etiquetas (66.7×33.9)"), 66.7, 33.9, 3, 8, 4.0,
                  "LETTER", 4.76, 4.1, 69.85, 33.9),
    builtin_sheet(QT_TRANSLATE_NOOP("Stock", "Hoja A4 — 24 etiquetas (70×37)"), 70, 37, 3, 8, 3.0, "A4", 0,
                  0.5, 70, 37),
    // Tiles the whole page: no margins, no gaps.
    builtin_sheet(QT_TRANSLATE_NOOP("Stock", "Hoja A4 — 40 etiquetas (52.5×29.7)"), 52.5, 29.7, 4, 10, 3.0,
                  "A4", 0, 0, 52.5, 29.7),
};
