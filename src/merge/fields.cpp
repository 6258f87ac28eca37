/*
 * Turns label templates into printed text by replacing "{name}" markers with values from a
 * LabelFields. field_key folds every spelling, Spanish or English and in any case, to one key, so
 * the names in templates, the imported column headers and the keys in the store all meet on that
 * key. read_template is the only scanner of braces and escapes, and substitute, field_names,
 * field_markers, missing_field and design_fields all go through it. product_fields and row_fields
 * fill a LabelFields from a product, or from an imported row with the product mapped to it.
 * "{fecha+N}" values are not stored: they are worked out on lookup, and only after set_dates has
 * been called.
 */
#include "merge/fields.h"

#include <QCoreApplication>
#include <QSet>

#include "base/search_text.h"
#include "model/records.h"
#include "store/database.h"
#include "store/units.h"

namespace merge {

namespace {

// Every way a user may write a standard field, case-folded, to its key.
const QHash<QString, QString>& aliases() {
    // Keys are already case-folded and each key also maps to itself, so field_key gives the same
    // key when it is run again on a key.
    static const QHash<QString, QString> table = {
        {QStringLiteral("nombre"), QStringLiteral("nombre")},
        {QStringLiteral("name"), QStringLiteral("nombre")},
        {QStringLiteral("codigo"), QStringLiteral("codigo")},
        {QStringLiteral("código"), QStringLiteral("codigo")},
        {QStringLiteral("code"), QStringLiteral("codigo")},
        {QStringLiteral("precio"), QStringLiteral("precio")},
        {QStringLiteral("price"), QStringLiteral("precio")},
        {QStringLiteral("categoria"), QStringLiteral("categoria")},
        {QStringLiteral("categoría"), QStringLiteral("categoria")},
        {QStringLiteral("category"), QStringLiteral("categoria")},
        {QStringLiteral("notas"), QStringLiteral("notas")},
        {QStringLiteral("notes"), QStringLiteral("notas")},
        {QStringLiteral("fecha"), QStringLiteral("fecha")},
        {QStringLiteral("date"), QStringLiteral("fecha")},
        {QStringLiteral("n"), QStringLiteral("n")},
        {QStringLiteral("precio_unidad"), QStringLiteral("precio_unidad")},
        {QStringLiteral("unit_price"), QStringLiteral("precio_unidad")},
        {QStringLiteral("cantidad"), QStringLiteral("cantidad")},
        {QStringLiteral("quantity"), QStringLiteral("cantidad")},
        {QStringLiteral("caducidad"), QStringLiteral("caducidad")},
        {QStringLiteral("best_before"), QStringLiteral("caducidad")},
        {QStringLiteral("caducidad_gs1"), QStringLiteral("caducidad_gs1")},
        {QStringLiteral("best_before_gs1"), QStringLiteral("caducidad_gs1")},
        {QStringLiteral("envasado"), QStringLiteral("envasado")},
        {QStringLiteral("packed"), QStringLiteral("envasado")},
        {QStringLiteral("lote"), QStringLiteral("lote")},
        {QStringLiteral("lot"), QStringLiteral("lote")},
        {QStringLiteral("gtin"), QStringLiteral("gtin")},
        {QStringLiteral("precio_anterior"), QStringLiteral("precio_anterior")},
        {QStringLiteral("was_price"), QStringLiteral("precio_anterior")},
        {QStringLiteral("peso"), QStringLiteral("peso")},
        {QStringLiteral("weight"), QStringLiteral("peso")},
        {QStringLiteral("peso_g"), QStringLiteral("peso_g")},
        {QStringLiteral("weight_g"), QStringLiteral("peso_g")},
        {QStringLiteral("importe"), QStringLiteral("importe")},
        {QStringLiteral("amount"), QStringLiteral("importe")},
        {QStringLiteral("codigo_peso"), QStringLiteral("codigo_peso")},
        {QStringLiteral("weight_code"), QStringLiteral("codigo_peso")},
    };
    return table;
}

}  // namespace

QString field_key(const QString& name) {
    // "  PRICE " becomes "precio"; a name not in the table, such as "Marca", stays as its folded
    // self, "marca", so custom columns still match regardless of case.
    const QString folded = name.trimmed().toCaseFolded();
    return aliases().value(folded, folded);
}

bool is_standard_field(const QString& name) {
    // "fecha+30" counts as standard too, which lets substitute replace it even when no value was
    // set for it.
    return aliases().contains(name.trimmed().toCaseFolded()) || date_offset(name).has_value();
}

std::optional<int> date_offset(const QString& name) {
    const QString folded = name.trimmed().toCaseFolded();
    QString days;
    // "Fecha+7" and "date+07" both give 7. "fecha+", "fecha+-3" and "fecha+ 3" give nullopt.
    if (folded.startsWith(QLatin1String("fecha+")))
        days = folded.mid(6);
    else if (folded.startsWith(QLatin1String("date+")))
        days = folded.mid(5);
    else
        return std::nullopt;
    // At most five digits keeps toInt far from overflow, and the 36500 cap then bounds the offset
    // to about a century.
    if (days.isEmpty() || days.size() > 5) return std::nullopt;
    for (const QChar c : days)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int n = days.toInt();
    if (n > 36500) return std::nullopt;
    return n;
}

void LabelFields::set(const QString& name, const QString& value) {
    // A later set of the same field under any alias replaces the earlier value, since both are
    // stored under one key.
    _values.insert(field_key(name), value);
}

bool LabelFields::has(const QString& name) const {
    return _values.contains(field_key(name));
}

QString LabelFields::value(const QString& name) const {
    // A stored value wins over a derived date, so an imported column headed "fecha+7" prints as
    // typed.
    const auto found = _values.constFind(field_key(name));
    if (found != _values.cend()) return *found;
    // Without a valid date from set_dates, a date offset gives an empty text, like an unknown
    // field.
    if (const std::optional<int> days = date_offset(name); days && _today.isValid())
        return _today.addDays(*days).toString(_date_format);
    return QString();
}

void LabelFields::set_number(int n) {
    // "n" is already its own key, so field_key is not needed.
    _values.insert(QStringLiteral("n"), QString::number(n));
}

void LabelFields::set_dates(const QDate& today, const QString& date_format) {
    _today = today;
    _date_format = date_format;
}

bool has_fields(const QString& text) {
    // A quick filter only: any brace, even an escaped or lone one, sends the text through the full
    // scan.
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

namespace {

// Walks `text` as substitute() reads it: `literal` gets each plain
// character (an escaped brace as one brace), `field` each "{name}" marker
// with its name and the marker as typed.
template <typename Literal, typename Field>
void read_template(const QString& text, Literal literal, Field field) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('}')) {
            // "}}" is one brace; a lone "}" stays as typed.
            literal(c);
            // Both "}}" and a lone "}" give one literal brace; only the step differs.
            i += (i + 1 < size && text.at(i + 1) == QLatin1Char('}')) ? 2 : 1;
            continue;
        }
        if (c != QLatin1Char('{')) {
            literal(c);
            ++i;
            continue;
        }
        // "{{" is an escaped brace and gives one literal "{".
        if (i + 1 < size && text.at(i + 1) == QLatin1Char('{')) {
            literal(c);
            i += 2;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        const qsizetype reopen = text.indexOf(QLatin1Char('{'), i + 1);
        // With no closing brace, or another "{" before it, this brace is plain text. "{a{b}" gives
        // the literal "{a" followed by the field "b".
        if (close < 0 || (reopen >= 0 && reopen < close)) {
            literal(c);
            ++i;
            continue;
        }
        // The name is passed untrimmed, and "{}" gives an empty name; "{precio}" passes "precio"
        // and "{precio}".
        field(text.mid(i + 1, close - i - 1), text.mid(i, close - i + 1));
        i = close + 1;
    }
}

}  // namespace

QString substitute(const QString& text, const LabelFields& fields) {
    if (!has_fields(text)) return text;
    QString out;
    out.reserve(text.size());
    read_template(
        text, [&](QChar c) { out += c; },
        [&](const QString& name, const QString& marker) {
            // Known and standard fields are replaced even when their value is empty: "{precio}"
            // with no price becomes "". An unknown "{marca}" stays as typed, so a missing custom
            // column shows on the label.
            if (is_standard_field(name) || fields.has(name))
                out += fields.value(name);
            else
                out += marker;
        });
    return out;
}

QStringList field_names(const QString& text) {
    // Names are kept as typed and in order, with repeats, which is unlike design_fields.
    QStringList names;
    if (!has_fields(text)) return names;
    read_template(
        text, [](QChar) {}, [&](const QString& name, const QString&) { names << name; });
    return names;
}

QString missing_field(const QString& text, const LabelFields& fields) {
    // The first marker in the text whose value is empty, rebuilt from the name as typed. A
    // "{fecha+N}" with no dates set counts as missing here.
    for (const QString& name : field_names(text)) {
        if (fields.value(name).isEmpty()) return QLatin1Char('{') + name + QLatin1Char('}');
    }
    return QString();
}

QStringList fields_in(const QString& text) {
    QStringList keys;
    // Canonical keys in text order, with repeats kept: "{name}{precio}" gives "nombre", "precio".
    for (const QString& name : field_names(text)) keys << field_key(name);
    return keys;
}

std::optional<std::pair<double, QString>> unit_price(const Product& product) {
    // All three of price, net quantity and unit must be set, and the unit must convert. For
    // example, a price of 3 with 500 g gives 6 per unit if in_base_unit returns 0.5 "kg".
    if (!product.price || !product.net_quantity || !product.unit) return std::nullopt;
    const std::optional<units::BaseAmount> base = units::in_base_unit(*product.net_quantity, *product.unit);
    if (!base) return std::nullopt;
    return std::make_pair(*product.price / base->amount, base->unit);
}

QStringList field_markers(const QString& text) {
    QStringList markers;
    if (!has_fields(text)) return markers;
    read_template(
        text, [](QChar) {}, [&markers](const QString&, const QString& marker) { markers << marker; });
    return markers;
}

QStringList design_fields(const std::vector<ElementRecord>& records) {
    QStringList markers;
    QSet<QString> keys;
    for (const ElementRecord& record : records) {
        QString text;
        // Only text and barcode records carry templates; any other kind scans an empty text.
        if (record.kind == ElementRecord::Kind::Text)
            text = record.text;
        else if (record.kind == ElementRecord::Kind::Barcode)
            text = record.code;
        for (const QString& marker : field_markers(text)) {
            // "{name}" and "{nombre}" are one field: named once, as first written.
            const QString key = field_key(marker.mid(1, marker.size() - 2));
            if (key.isEmpty() || keys.contains(key)) continue;
            keys.insert(key);
            markers << marker;
        }
    }
    return markers;
}

LabelFields product_fields(const Product& product, const PriceFormatter& price, const QDate& today,
                           const ShopStyle& style) {
    LabelFields fields;
    // With no formatter, every price field is empty rather than a bare number.
    const auto priced = [&](double value) { return price ? price(value) : QString(); };
    fields.set(QStringLiteral("nombre"), product.name);
    fields.set(QStringLiteral("codigo"), product.code);
    fields.set(QStringLiteral("precio"), product.price ? priced(*product.price) : QString());
    fields.set(QStringLiteral("categoria"), product.category.value_or(QString()));
    fields.set(QStringLiteral("notas"), product.notes.value_or(QString()));
    fields.set(QStringLiteral("fecha"), today.toString(style.date_format));
    // Needed for "{fecha+N}": without it the offsets would be empty.
    fields.set_dates(today, style.date_format);
    const auto per_unit = unit_price(product);
    fields.set(QStringLiteral("precio_unidad"),
               per_unit ? priced(per_unit->first) + QLatin1Char('/') + per_unit->second : QString());
    fields.set(QStringLiteral("cantidad"),
               product.net_quantity ? units::format(*product.net_quantity, product.unit.value_or(QString()),
                                                    style.decimal_separator)
                                          .trimmed()
                                    : QString());
    // With no shelf-life days the date is invalid, so both best-before fields come out empty.
    const QDate best_before = product.best_before_days ? today.addDays(*product.best_before_days) : QDate();
    fields.set(QStringLiteral("caducidad"), best_before.isValid() ? best_before.toString(style.date_format) : QString());
    fields.set(QStringLiteral("caducidad_gs1"),
               best_before.isValid() ? best_before.toString(QStringLiteral("yyMMdd")) : QString());
    fields.set(QStringLiteral("envasado"), today.toString(style.date_format));
    fields.set(QStringLiteral("lote"), product.lot.value_or(QString()));
    // The 14-digit GTIN of GS1 element strings ("(01){gtin}"); empty when the code is none.
    fields.set(QStringLiteral("gtin"), search_text::gtin14(product.code));
    // A previous price is an offer only when it is above today's price.
    const bool offer = product.previous_price && product.price && *product.previous_price > *product.price;
    fields.set(QStringLiteral("precio_anterior"), offer ? priced(*product.previous_price) : QString());
    return fields;
}

LabelFields row_fields(const QStringList& headers, const QStringList& cells, const Product& product,
                       const PriceFormatter& price, const QDate& today, const ShopStyle& style) {
    LabelFields fields;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        // Columns with blank headers are dropped. A row shorter than the headers gives empty
        // values, and when two headers fold to one key the later column wins.
        if (headers[i].trimmed().isEmpty()) continue;
        fields.set(headers[i], i < cells.size() ? cells[i] : QString());
    }
    // The mapped values win over a column whose header names a standard
    // field: "{precio}" is the formatted price, not the cell as typed.
    const LabelFields standard = product_fields(product, price, today, style);
    // Names that product_fields leaves unset are skipped here, so the row's column for them, if
    // any, stands.
    for (const char* name : STANDARD_FIELDS) {
        const QString key = QString::fromLatin1(name);
        if (!standard.has(key)) continue;
        // A file's own "Lote" column still fills "{lote}" when the mapping leaves it out.
        if (standard.value(key).isEmpty() && fields.has(key)) continue;
        // A file's own GTIN column is the GTIN it means, whatever the code column holds.
        if (key == QLatin1String("gtin") && !fields.value(key).isEmpty()) continue;
        fields.set(key, standard.value(key));
    }
    // Required again because `fields` is a fresh object; the dates set on `standard` do not carry
    // over.
    fields.set_dates(today, style.date_format);
    return fields;
}

QString FieldChoice::marker(bool in_english) const {
    // For example, "{price}" when in English, else "{precio}".
    return QLatin1Char('{') + (in_english ? english : key) + QLatin1Char('}');
}

const std::vector<FieldChoice>& field_choices() {
    // Each choice is a key, its English alias and a label marked only for translation extraction.
    // Every key and English name here also appears in the alias table, so inserted markers always
    // resolve.
    static const std::vector<FieldChoice> choices = {
        {QStringLiteral("nombre"), QStringLiteral("name"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Nombre"))},
        {QStringLiteral("codigo"), QStringLiteral("code"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Código"))},
        {QStringLiteral("precio"), QStringLiteral("price"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Precio"))},
        {QStringLiteral("categoria"), QStringLiteral("category"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Categoría"))},
        {QStringLiteral("notas"), QStringLiteral("notes"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Notas"))},
        {QStringLiteral("fecha"), QStringLiteral("date"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Fecha de hoy"))},
        {QStringLiteral("n"), QStringLiteral("n"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Número de etiqueta"))},
        {QStringLiteral("precio_unidad"), QStringLiteral("unit_price"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Precio por unidad de medida"))},
        {QStringLiteral("cantidad"), QStringLiteral("quantity"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Cantidad neta"))},
        {QStringLiteral("caducidad"), QStringLiteral("best_before"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Consumir preferentemente antes de"))},
        {QStringLiteral("caducidad_gs1"), QStringLiteral("best_before_gs1"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Consumo preferente (AAMMDD)"))},
        {QStringLiteral("envasado"), QStringLiteral("packed"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Fecha de envasado"))},
        {QStringLiteral("lote"), QStringLiteral("lot"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Lote"))},
        {QStringLiteral("gtin"), QStringLiteral("gtin"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "GTIN (14 cifras)"))},
        {QStringLiteral("precio_anterior"), QStringLiteral("was_price"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Precio anterior"))},
        {QStringLiteral("peso"), QStringLiteral("weight"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Peso"))},
        {QStringLiteral("peso_g"), QStringLiteral("weight_g"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Peso en gramos"))},
        {QStringLiteral("importe"), QStringLiteral("amount"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Importe"))},
        {QStringLiteral("codigo_peso"), QStringLiteral("weight_code"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("Fields", "Código de peso"))},
    };
    return choices;
}

bool is_bound_code(const QString& data) {
    // Only the whole data, once trimmed, counts as bound, and only in these two lowercase
    // spellings; "{CODE}" or "x{codigo}" goes through substitution instead.
    const QString trimmed = data.trimmed();
    return trimmed == QLatin1String("{codigo}") || trimmed == QLatin1String("{code}");
}

std::pair<QString, QString> barcode_for(const QString& data, const QString& symbology, const Product& product,
                                        const LabelFields& fields) {
    // A bound code prints the product's own code with its own symbology. Any other data is
    // substituted and keeps the design's symbology.
    if (is_bound_code(data)) return {product.code, product.symbology};
    return {substitute(data, fields), symbology};
}

}  // namespace merge
