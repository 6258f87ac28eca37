#pragma once
// Label stock sizes offered in the designer's template selector.

#include <QMetaType>
#include <QString>
#include <optional>
#include <vector>

// One label stock. Only name, width_mm and height_mm are acted on; the other
// fields describe the stock. Names are Spanish and never pass through tr.
struct Template {
    QString name;
    double width_mm = 0.0;
    double height_mm = 0.0;
    QString kind = QStringLiteral("roll");  // "roll", "dymo" or "sheet"
    int cols = 1;                           // labels across one sheet
    int rows = 1;                           // labels down one sheet
    double margin_mm = 2.0;                 // margin of the sheet
    std::optional<QString> page;            // "LETTER" or "A4" for sheets

    Template() = default;
    Template(QString name, double width_mm, double height_mm, QString kind = QStringLiteral("roll"),
             int cols = 1, int rows = 1, double margin_mm = 2.0, std::optional<QString> page = std::nullopt);

    bool operator==(const Template& other) const;
    bool operator!=(const Template& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(Template)

// The 13 built-in templates, in the selector's order.
extern const std::vector<Template> BUILTIN_TEMPLATES;
