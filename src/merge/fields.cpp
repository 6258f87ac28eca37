#include "merge/fields.h"

#include <QSet>

#include "model/records.h"
#include "store/database.h"

namespace merge {

namespace {

// Every way a user may write a standard field, case-folded, to its key.
const QHash<QString, QString>& aliases() {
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
    };
    return table;
}

}  // namespace

QString field_key(const QString& name) {
    const QString folded = name.trimmed().toCaseFolded();
    return aliases().value(folded, folded);
}

bool is_standard_field(const QString& name) {
    return aliases().contains(name.trimmed().toCaseFolded());
}

void LabelFields::set(const QString& name, const QString& value) {
    _values.insert(field_key(name), value);
}

bool LabelFields::has(const QString& name) const {
    return _values.contains(field_key(name));
}

QString LabelFields::value(const QString& name) const {
    return _values.value(field_key(name));
}

void LabelFields::set_number(int n) {
    _values.insert(QStringLiteral("n"), QString::number(n));
}

bool has_fields(const QString& text) {
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

namespace {

// Walks `text` the way a label reads it: `on_text` gets each character printed as
// typed (an escaped brace as one brace), `on_field` each "{field}" marker
// with its name. A field runs to the next "}"; a "{" before it means this
// one was never a field ("{a{b}" keeps "{a" and reads "{b}").
template <typename OnText, typename OnField>
void scan_fields(const QString& text, OnText on_text, OnField on_field) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('}')) {
            // "}}" is one brace; a lone "}" stays as typed.
            on_text(c);
            i += (i + 1 < size && text.at(i + 1) == QLatin1Char('}')) ? 2 : 1;
            continue;
        }
        if (c != QLatin1Char('{')) {
            on_text(c);
            ++i;
            continue;
        }
        if (i + 1 < size && text.at(i + 1) == QLatin1Char('{')) {
            on_text(c);
            i += 2;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        const qsizetype reopen = text.indexOf(QLatin1Char('{'), i + 1);
        if (close < 0 || (reopen >= 0 && reopen < close)) {
            on_text(c);
            ++i;
            continue;
        }
        on_field(text.mid(i + 1, close - i - 1), text.mid(i, close - i + 1));
        i = close + 1;
    }
}

}  // namespace

QString substitute(const QString& text, const LabelFields& fields) {
    if (!has_fields(text)) return text;
    QString out;
    out.reserve(text.size());
    scan_fields(
        text, [&out](QChar typed) { out += typed; },
        [&out, &fields](const QString& name, const QString& marker) {
            if (is_standard_field(name) || fields.has(name))
                out += fields.value(name);
            else
                out += marker;
        });
    return out;
}

QStringList fields_in(const QString& text) {
    QStringList markers;
    if (!has_fields(text)) return markers;
    scan_fields(
        text, [](QChar) {}, [&markers](const QString&, const QString& marker) { markers << marker; });
    return markers;
}

QStringList design_fields(const std::vector<ElementRecord>& records) {
    QStringList markers;
    QSet<QString> keys;
    for (const ElementRecord& record : records) {
        QString text;
        if (record.kind == ElementRecord::Kind::Text)
            text = record.text;
        else if (record.kind == ElementRecord::Kind::Barcode)
            text = record.code;
        for (const QString& marker : fields_in(text)) {
            // "{name}" and "{nombre}" are one field: named once, as first written.
            const QString key = field_key(marker.mid(1, marker.size() - 2));
            if (key.isEmpty() || keys.contains(key)) continue;
            keys.insert(key);
            markers << marker;
        }
    }
    return markers;
}

LabelFields product_fields(const Product& product, const PriceFormatter& price, const QDate& today) {
    LabelFields fields;
    fields.set(QStringLiteral("nombre"), product.name);
    fields.set(QStringLiteral("codigo"), product.code);
    fields.set(QStringLiteral("precio"), product.price && price ? price(*product.price) : QString());
    fields.set(QStringLiteral("categoria"), product.category.value_or(QString()));
    fields.set(QStringLiteral("notas"), product.notes.value_or(QString()));
    fields.set(QStringLiteral("fecha"), today.toString(QStringLiteral("dd/MM/yyyy")));
    return fields;
}

LabelFields row_fields(const QStringList& headers, const QStringList& cells, const Product& product,
                       const PriceFormatter& price, const QDate& today) {
    LabelFields fields;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (headers[i].trimmed().isEmpty()) continue;
        fields.set(headers[i], i < cells.size() ? cells[i] : QString());
    }
    // The mapped values win over a column whose header names a standard
    // field: "{precio}" is the formatted price, not the cell as typed.
    const LabelFields standard = product_fields(product, price, today);
    for (const char* name : STANDARD_FIELDS) {
        const QString key = QString::fromLatin1(name);
        if (standard.has(key)) fields.set(key, standard.value(key));
    }
    return fields;
}

QString FieldChoice::marker(bool in_english) const {
    return QLatin1Char('{') + (in_english ? english : key) + QLatin1Char('}');
}

const std::vector<FieldChoice>& field_choices() {
    static const std::vector<FieldChoice> choices = {
        {QStringLiteral("nombre"), QStringLiteral("name"), QStringLiteral("Nombre")},
        {QStringLiteral("codigo"), QStringLiteral("code"), QStringLiteral("Código")},
        {QStringLiteral("precio"), QStringLiteral("price"), QStringLiteral("Precio")},
        {QStringLiteral("categoria"), QStringLiteral("category"), QStringLiteral("Categoría")},
        {QStringLiteral("notas"), QStringLiteral("notes"), QStringLiteral("Notas")},
        {QStringLiteral("fecha"), QStringLiteral("date"), QStringLiteral("Fecha de hoy")},
        {QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("Número de etiqueta")},
    };
    return choices;
}

bool is_bound_code(const QString& data) {
    const QString trimmed = data.trimmed();
    return trimmed == QLatin1String("{codigo}") || trimmed == QLatin1String("{code}");
}

std::pair<QString, QString> barcode_for(const QString& data, const QString& symbology, const Product& product,
                                        const LabelFields& fields) {
    if (is_bound_code(data)) return {product.code, product.symbology};
    return {substitute(data, fields), symbology};
}

}  // namespace merge
