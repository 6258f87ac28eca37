/*
 * Builds and compares label stocks and holds the built-in list. Entries that give only a name and
 * a size take the constructor's defaults: a roll, one column and one row, a 2 mm margin and no
 * page.
 */
#include "templates.h"

#include <utility>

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

// Every field is compared, the sizes and margin as exact doubles, so two stocks with the same name
// but another size are different.
bool Template::operator==(const Template& other) const {
    return name == other.name && width_mm == other.width_mm && height_mm == other.height_mm &&
           kind == other.kind && cols == other.cols && rows == other.rows && margin_mm == other.margin_mm &&
           page == other.page;
}

// Each braced entry calls the Template constructor. The sheet entries give cols × rows equal to
// the count in their name, for example 3 × 10 = 30.
const std::vector<Template> BUILTIN_TEMPLATES = {
    {QStringLiteral("Térmica 40×25 mm"), 40, 25},
    {QStringLiteral("Térmica 50×25 mm"), 50, 25},
    {QStringLiteral("Térmica 50×30 mm"), 50, 30},
    {QStringLiteral("Térmica 58×40 mm"), 58, 40},
    {QStringLiteral("Térmica 60×40 mm"), 60, 40},
    {QStringLiteral("Térmica 100×50 mm"), 100, 50},
    {QStringLiteral("Térmica 100×150 mm (envíos)"), 100, 150},
    {QStringLiteral("DYMO 99010 (89×28 mm)"), 89, 28, QStringLiteral("dymo")},
    {QStringLiteral("DYMO 99012 (89×36 mm)"), 89, 36, QStringLiteral("dymo")},
    {QStringLiteral("Hoja carta — 30 etiquetas (66.7×25.4)"), 66.7, 25.4, QStringLiteral("sheet"), 3, 10, 4.0,
     QStringLiteral("LETTER")},
    {QStringLiteral("Hoja carta — 24 etiquetas (66.7×33.9)"), 66.7, 33.9, QStringLiteral("sheet"), 3, 8, 4.0,
     QStringLiteral("LETTER")},
    {QStringLiteral("Hoja A4 — 24 etiquetas (70×37)"), 70, 37, QStringLiteral("sheet"), 3, 8, 3.0,
     QStringLiteral("A4")},
    {QStringLiteral("Hoja A4 — 40 etiquetas (52.5×29.7)"), 52.5, 29.7, QStringLiteral("sheet"), 4, 10, 3.0,
     QStringLiteral("A4")},
};
