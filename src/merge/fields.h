#pragma once
// Merge fields: the values one label of a merge job gets, and the
// substitution of "{field}" markers in an element's text. Pure functions
// over plain values; no scene, no widgets.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct ElementRecord;
struct Product;

namespace merge {

// The standard fields, by their Spanish names; every one of them is known
// to every label, and empty when the label has no value for it.
inline constexpr const char* STANDARD_FIELDS[] = {
    "nombre",   "codigo",   "precio",    "categoria",       "notas",         "fecha", "n",
    "precio_unidad", "cantidad", "caducidad", "caducidad_gs1", "envasado", "lote", "precio_anterior", "gtin",
    "peso",     "peso_g",   "importe",   "codigo_peso"};

// The date format of labels when the shop has none stored (QDate's format).
inline constexpr const char* DEFAULT_DATE_FORMAT = "dd/MM/yyyy";

// Writes a price as the shop shows it (symbol, decimals, separators).
using PriceFormatter = std::function<QString(double)>;

// How the shop writes what is not a price on its labels.
struct ShopStyle {
    QString date_format = QString::fromLatin1(DEFAULT_DATE_FORMAT);  // QDate's format
    QString decimal_separator = QStringLiteral(",");                 // quantities and weights
};

// The key a field name is looked up by: the standard Spanish name for a
// standard field or one of its aliases ("name", "código", "Precio"),
// otherwise the name trimmed and case-folded, so "{Lote}" finds a column
// headed "lote".
QString field_key(const QString& name);

// True for "nombre", "codigo", … and their aliases, and for "fecha+N".
bool is_standard_field(const QString& name);

// The values of one label, looked up through field_key().
class LabelFields {
public:
    // A later value for the same key replaces the earlier one.
    void set(const QString& name, const QString& value);
    bool has(const QString& name) const;
    // The value, or an empty text.
    QString value(const QString& name) const;
    // The label's number in the job, from 1 ("{n}").
    void set_number(int n);
    // The day "{fecha+N}" counts from, written in `date_format`; without it
    // such fields are empty.
    void set_dates(const QDate& today, const QString& date_format);

private:
    QHash<QString, QString> _values;
    QDate _today;
    QString _date_format;
};

// N for "fecha+N" or "date+N" (N days from the print date, 0..36500),
// otherwise nullopt.
std::optional<int> date_offset(const QString& name);

// `text` with every "{field}" replaced by its value: standard fields give
// their value or nothing, other fields the label holds give their value,
// unknown fields stay as typed. "{{" and "}}" write one brace.
QString substitute(const QString& text, const LabelFields& fields);

// The names of the "{field}" markers in `text`, in order, as substitute()
// reads them ("{{" is no marker).
QStringList field_names(const QString& text);

// The first marker of `text` ("{lote}", as written) whose field has no value
// for this label, unknown or empty; empty when every field has one.
QString missing_field(const QString& text, const LabelFields& fields);

// The keys (field_key) of the fields `text` names, in order; escaped
// braces name none.
QStringList fields_in(const QString& text);

// True when `text` holds any field marker or escaped brace, so a label
// whose texts hold none can skip substitution.
bool has_fields(const QString& text);

// The "{field}" markers of `text` in order, as typed ("{Precio}"), read as
// substitute() reads them: escaped braces and unclosed markers are no field.
QStringList field_markers(const QString& text);

// The fields a design fills, in document order (topmost element first, each
// element's text or barcode data), each named once by its first marker:
// "{nombre}" and "{name}" are one field. Empty for a design without fields.
QStringList design_fields(const std::vector<ElementRecord>& records);

// The standard fields of a product: name, code, price through `price`
// (empty without a price), category, notes, `today` as `style` writes dates;
// the price per kg, l, m, m² or unit ("37,80 €/kg", empty without a price or
// a net quantity), the net quantity ("500 g"), the best-before date (today
// plus its days; "{caducidad_gs1}" as YYMMDD), the packing date (today), the
// lot, and the previous price when it is above the price.
LabelFields product_fields(const Product& product, const PriceFormatter& price, const QDate& today,
                           const ShopStyle& style = {});

// The price of one kg, l, m, m² or unit of `product` and that unit ("kg"),
// or nullopt without a price or a net quantity in a known unit.
std::optional<std::pair<double, QString>> unit_price(const Product& product);

// The fields of one row of a CSV file: every column by its header, then the
// standard fields of `product` (the row as mapped) over them; a column named
// like a standard field the product leaves empty keeps its cells.
LabelFields row_fields(const QStringList& headers, const QStringList& cells, const Product& product,
                       const PriceFormatter& price, const QDate& today, const ShopStyle& style = {});

// A standard field as the designer offers it for insertion.
struct FieldChoice {
    QString key;      // the Spanish name, "nombre"
    QString english;  // the English alias, "name"
    QString label;    // what the menu calls it: the Spanish source text, context "Fields"
    // "{nombre}", or "{name}" for an English-speaking user.
    QString marker(bool in_english) const;
};

// Every standard field, in STANDARD_FIELDS order.
const std::vector<FieldChoice>& field_choices();

// A barcode whose data is exactly "{codigo}" or "{code}" takes each
// product's own code and symbology.
bool is_bound_code(const QString& data);

// The code and symbology a barcode element prints for `product`: the
// product's when the element is bound, otherwise the element's own data
// with its fields filled in.
std::pair<QString, QString> barcode_for(const QString& data, const QString& symbology, const Product& product,
                                        const LabelFields& fields);

}  // namespace merge
