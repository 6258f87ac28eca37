#include "catalog/import.h"

#include <QHash>
#include <algorithm>

#include "barcode/barcodes.h"
#include "base/i18n.h"

namespace catalog {
namespace {

using i18n::tr;

// Lower case, accents dropped, blanks collapsed: "  Descripción " → "descripcion".
QString fold(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        out += c.toLower();
    }
    return out.simplified();
}

const QHash<QString, Field>& header_names() {
    static const QHash<QString, Field> names = {
        {QStringLiteral("nombre"), Field::Name},
        {QStringLiteral("name"), Field::Name},
        {QStringLiteral("producto"), Field::Name},
        {QStringLiteral("product"), Field::Name},
        {QStringLiteral("descripcion"), Field::Name},
        {QStringLiteral("description"), Field::Name},
        {QStringLiteral("nombre del producto"), Field::Name},
        {QStringLiteral("product name"), Field::Name},
        {QStringLiteral("codigo"), Field::Code},
        {QStringLiteral("code"), Field::Code},
        {QStringLiteral("ean"), Field::Code},
        {QStringLiteral("barcode"), Field::Code},
        {QStringLiteral("sku"), Field::Code},
        {QStringLiteral("codigo de barras"), Field::Code},
        {QStringLiteral("bar code"), Field::Code},
        {QStringLiteral("gtin"), Field::Code},
        {QStringLiteral("upc"), Field::Code},
        {QStringLiteral("precio"), Field::Price},
        {QStringLiteral("price"), Field::Price},
        {QStringLiteral("pvp"), Field::Price},
        {QStringLiteral("categoria"), Field::Category},
        {QStringLiteral("category"), Field::Category},
        {QStringLiteral("notas"), Field::Notes},
        {QStringLiteral("notes"), Field::Notes},
        {QStringLiteral("nota"), Field::Notes},
        {QStringLiteral("note"), Field::Notes},
        {QStringLiteral("tipo"), Field::Symbology},
        {QStringLiteral("type"), Field::Symbology},
        {QStringLiteral("simbologia"), Field::Symbology},
        {QStringLiteral("symbology"), Field::Symbology},
    };
    return names;
}

bool all_digits(const QString& text) {
    if (text.isEmpty()) return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString with_count(QString text, const QString& key, qsizetype n) {
    return text.replace(key, QString::number(n));
}

}  // namespace

const std::vector<Field>& all_fields() {
    static const std::vector<Field> fields = {Field::Ignore, Field::Name,     Field::Code, Field::Symbology,
                                              Field::Price,  Field::Category, Field::Notes};
    return fields;
}

QString field_label(Field field) {
    switch (field) {
        case Field::Ignore:
            return tr("— Ignorar —");
        case Field::Name:
            return tr("Nombre");
        case Field::Code:
            return tr("Código");
        case Field::Symbology:
            return tr("Tipo");
        case Field::Price:
            return tr("Precio");
        case Field::Category:
            return tr("Categoría");
        case Field::Notes:
            return tr("Notas");
    }
    return QString();
}

std::vector<Field> guess_mapping(const QStringList& header) {
    std::vector<Field> mapping;
    std::vector<Field> taken;
    for (const QString& cell : header) {
        Field field = header_names().value(fold(cell), Field::Ignore);
        if (std::find(taken.begin(), taken.end(), field) != taken.end()) field = Field::Ignore;
        if (field != Field::Ignore) taken.push_back(field);
        mapping.push_back(field);
    }
    return mapping;
}

QString symbology_from_text(const QString& text) {
    // Letters and digits only: "EAN-13", "ean 13" and "EAN13" are one name.
    QString key;
    for (const QChar c : fold(text)) {
        if (c.isLetterOrNumber()) key += c.toUpper();
    }
    if (key.isEmpty()) return QString();
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const auto& [symbology, label] : SYMBOLOGIES) {
            h.insert(symbology, symbology);
            QString folded;
            for (const QChar c : fold(label)) {
                if (c.isLetterOrNumber()) folded += c.toUpper();
            }
            h.insert(folded, symbology);
        }
        h.insert(QStringLiteral("QRCODE"), QStringLiteral("QR"));
        h.insert(QStringLiteral("CODE128"), QStringLiteral("CODE128"));
        h.insert(QStringLiteral("ITF14"), QStringLiteral("ITF14"));
        return h;
    }();
    return names.value(key);
}

QString guess_symbology(const QString& code) {
    const QString c = code.trimmed();
    if (!all_digits(c)) return QStringLiteral("CODE128");
    switch (c.size()) {
        case 7:
        case 8:
            return QStringLiteral("EAN8");
        case 11:
            return QStringLiteral("UPCA");
        case 12:
            return gs1_check_digit(c.left(11)) == c.back().digitValue() ? QStringLiteral("UPCA")
                                                                        : QStringLiteral("EAN13");
        case 13:
            return QStringLiteral("EAN13");
        case 14:
            return QStringLiteral("ITF14");
        default:
            return QStringLiteral("CODE128");
    }
}

ResolvedCode resolve_code(const QString& code, const QString& symbology) {
    const QString key = symbology.isEmpty() ? guess_symbology(code) : symbology;
    return {normalize(code, key), key};
}

PreparedImport prepare_import(const CsvTable& table, const std::vector<Field>& mapping,
                              const PriceFormat& format) {
    const auto column_of = [&](Field field) -> int {
        const auto it = std::find(mapping.begin(), mapping.end(), field);
        return it == mapping.end() ? -1 : static_cast<int>(it - mapping.begin());
    };
    const int name_column = column_of(Field::Name);
    const int code_column = column_of(Field::Code);
    if (name_column < 0 || code_column < 0) {
        throw CsvError(tr("Elige la columna del nombre y la del código."));
    }
    const int symbology_column = column_of(Field::Symbology);
    const int price_column = column_of(Field::Price);
    const int category_column = column_of(Field::Category);
    const int notes_column = column_of(Field::Notes);
    const qsizetype width = table.header.size();

    PreparedImport prepared;
    prepared.accepted.reserve(table.rows.size());
    for (const CsvRow& row : table.rows) {
        const auto reject = [&](const QString& reason) {
            prepared.rejected.push_back({row.line, reason, row.cells});
        };
        QStringList cells = row.cells;
        // Spreadsheets often end rows with empty cells past the header.
        while (cells.size() > width && cells.back().trimmed().isEmpty()) cells.removeLast();
        if (cells.size() != width) {
            reject(with_count(
                with_count(i18n::tr_count(cells.size(),
                                          QStringLiteral("La fila tiene {n} columna y el encabezado {m}."),
                                          QStringLiteral("La fila tiene {n} columnas y el encabezado {m}.")),
                           QStringLiteral("{n}"), cells.size()),
                QStringLiteral("{m}"), width));
            continue;
        }
        const bool too_long = std::any_of(cells.cbegin(), cells.cend(),
                                          [](const QString& c) { return c.size() > MAX_CELL_CHARS; });
        if (too_long) {
            reject(with_count(tr("Un campo tiene más de {max} caracteres."), QStringLiteral("{max}"),
                              MAX_CELL_CHARS));
            continue;
        }
        const auto cell = [&](int column) {
            return column < 0 ? QString() : unprotect_cell(cells[column].trimmed());
        };
        Product product;
        product.name = cell(name_column);
        if (product.name.isEmpty()) {
            reject(tr("Falta el nombre."));
            continue;
        }
        QString symbology;
        const QString symbology_text = cell(symbology_column);
        if (!symbology_text.isEmpty()) {
            symbology = symbology_from_text(symbology_text);
            if (symbology.isEmpty()) {
                reject(QStringLiteral("Simbología desconocida: ") + symbology_text);
                continue;
            }
        }
        try {
            const ResolvedCode resolved = resolve_code(cell(code_column), symbology);
            product.code = resolved.code;
            product.symbology = resolved.symbology;
        } catch (const BarcodeError& error) {
            reject(error.message());
            continue;
        }
        try {
            product.price = parse_price(cell(price_column), format);
        } catch (const PriceError& error) {
            reject(error.message());
            continue;
        }
        const QString category = cell(category_column);
        if (!category.isEmpty()) product.category = category;
        const QString notes = cell(notes_column);
        if (!notes.isEmpty()) product.notes = notes;
        prepared.accepted.push_back({row.line, std::move(product)});
    }
    return prepared;
}

ImportReport run_import(Database& db, const PreparedImport& prepared, ExistingCode existing) {
    std::vector<Product> products;
    products.reserve(prepared.accepted.size());
    for (const ImportRow& row : prepared.accepted) products.push_back(row.product);
    const ProductBatchResult result = db.store_products(products, existing);
    ImportReport report;
    report.imported = result.inserted;
    report.updated = result.updated;
    report.skipped = result.skipped;
    report.rejected = prepared.rejected;
    return report;
}

QByteArray rejected_csv(const QStringList& header, const std::vector<RejectedRow>& rejected,
                        QChar separator) {
    QString text = csv_line(QStringList(header) << tr("Línea") << tr("Motivo"), separator);
    for (const RejectedRow& row : rejected) {
        QStringList cells;
        for (const QString& cell : row.cells) cells << protect_cell(cell);
        text += csv_line(cells << QString::number(row.line) << protect_cell(row.reason), separator);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray export_csv(const std::vector<Product>& products, QChar separator, const PriceFormat& format) {
    QString text = csv_line(
        {tr("Nombre"), tr("Código"), tr("Tipo"), tr("Precio"), tr("Categoría"), tr("Notas")}, separator);
    for (const Product& p : products) {
        const QStringList cells = {protect_cell(p.name),
                                   protect_cell(p.code),
                                   p.symbology,
                                   p.price ? plain_price(*p.price, format) : QString(),
                                   protect_cell(p.category.value_or(QString())),
                                   protect_cell(p.notes.value_or(QString()))};
        text += csv_line(cells, separator);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace catalog
