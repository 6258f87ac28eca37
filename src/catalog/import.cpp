/*
 * Turns a parsed CSV table into catalog products and writes products back out as CSV.
 * guess_mapping gives each column a Field from its header, or remembered_mapping restores a choice
 * saved under a hash of the headers. prepare_import then checks every row against that mapping
 * without touching the database, and sorts the rows into accepted, rejected, duplicate and
 * restored-code lists. run_import merges the accepted rows into stored products by code and hands
 * them to store_products, so the calls run in the order mapping, prepare_import, run_import. Cells
 * are passed through unprotect_cell on read and protect_cell on write, so formula guards survive a
 * round trip.
 */
#include "catalog/import.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "base/search_text.h"
#include "store/database.h"
#include "store/units.h"

namespace catalog {
namespace {

// Folded as searches fold, blanks collapsed: "  Descripción " → "descripcion".
QString fold(const QString& text) {
    // simplified() trims both ends and turns each run of whitespace into one blank, so texts that
    // differ only in spacing compare equal.
    return search_text::fold(text).simplified();
}

// Header names as folded by header_key, from our own exports, spreadsheets
// and the tills shops use (Spanish tills, Loyverse, Square, Shopify).
const QHash<QString, Field>& header_names() {
    // Built once on first use. A key here must already be in header_key's form (no punctuation,
    // single blanks), or no header can ever match it.
    static const QHash<QString, Field> names = {
        {QStringLiteral("nombre"), Field::Name},
        {QStringLiteral("name"), Field::Name},
        {QStringLiteral("producto"), Field::Name},
        {QStringLiteral("product"), Field::Name},
        {QStringLiteral("descripcion"), Field::Name},
        {QStringLiteral("description"), Field::Name},
        {QStringLiteral("nombre del producto"), Field::Name},
        {QStringLiteral("product name"), Field::Name},
        {QStringLiteral("articulo"), Field::Name},
        {QStringLiteral("item name"), Field::Name},
        {QStringLiteral("title"), Field::Name},
        {QStringLiteral("codigo"), Field::Code},
        {QStringLiteral("cod"), Field::Code},
        {QStringLiteral("code"), Field::Code},
        {QStringLiteral("ean"), Field::Code},
        {QStringLiteral("barcode"), Field::Code},
        {QStringLiteral("codigo de barras"), Field::Code},
        {QStringLiteral("cod barras"), Field::Code},
        {QStringLiteral("bar code"), Field::Code},
        {QStringLiteral("gtin"), Field::Code},
        {QStringLiteral("upc"), Field::Code},
        {QStringLiteral("variant barcode"), Field::Code},
        {QStringLiteral("precio"), Field::Price},
        {QStringLiteral("precio venta"), Field::Price},
        {QStringLiteral("precio de venta"), Field::Price},
        {QStringLiteral("price"), Field::Price},
        {QStringLiteral("variant price"), Field::Price},
        {QStringLiteral("pvp"), Field::Price},
        {QStringLiteral("categoria"), Field::Category},
        {QStringLiteral("category"), Field::Category},
        {QStringLiteral("product category"), Field::Category},
        {QStringLiteral("familia"), Field::Category},
        {QStringLiteral("seccion"), Field::Category},
        {QStringLiteral("departamento"), Field::Category},
        {QStringLiteral("notas"), Field::Notes},
        {QStringLiteral("notes"), Field::Notes},
        {QStringLiteral("nota"), Field::Notes},
        {QStringLiteral("note"), Field::Notes},
        {QStringLiteral("observaciones"), Field::Notes},
        {QStringLiteral("tipo"), Field::Symbology},
        {QStringLiteral("type"), Field::Symbology},
        {QStringLiteral("simbologia"), Field::Symbology},
        {QStringLiteral("symbology"), Field::Symbology},
        {QStringLiteral("cantidad"), Field::Quantity},
        {QStringLiteral("cantidad neta"), Field::Quantity},
        {QStringLiteral("contenido"), Field::Quantity},
        {QStringLiteral("contenido neto"), Field::Quantity},
        {QStringLiteral("peso neto"), Field::Quantity},
        {QStringLiteral("net quantity"), Field::Quantity},
        {QStringLiteral("net weight"), Field::Quantity},
        {QStringLiteral("quantity"), Field::Quantity},
        {QStringLiteral("unidad"), Field::Unit},
        {QStringLiteral("unidad de medida"), Field::Unit},
        {QStringLiteral("formato"), Field::Unit},
        {QStringLiteral("unit"), Field::Unit},
        {QStringLiteral("dias de consumo preferente"), Field::BestBeforeDays},
        {QStringLiteral("consumo preferente dias"), Field::BestBeforeDays},
        {QStringLiteral("best before days"), Field::BestBeforeDays},
        // "Lote" is not guessed: files carry a lot column of their own for
        // "{lote}" when printing from CSV; it is mapped by hand.
        {QStringLiteral("precio anterior"), Field::PreviousPrice},
        {QStringLiteral("pvp anterior"), Field::PreviousPrice},
        {QStringLiteral("variant compare at price"), Field::PreviousPrice},
        {QStringLiteral("compare at price"), Field::PreviousPrice},
        {QStringLiteral("was price"), Field::PreviousPrice},
        {QStringLiteral("previous price"), Field::PreviousPrice},
        {QStringLiteral("plu"), Field::Plu},
    };
    return names;
}

// Columns that hold the shop's own reference: the code only when the file
// has no barcode column.
bool is_reference_header(const QString& key) {
    // Compared against header_key output, so "Variant SKU" and "Ref." reach these spellings
    // through the same folding as header_names.
    return key == QLatin1String("sku") || key == QLatin1String("variant sku") ||
           key == QLatin1String("referencia") || key == QLatin1String("ref");
}

// A header as header_names knows it: folded, a "[…]" suffix dropped
// ("Price [Tienda centro]"), punctuation as blanks ("Cód." → "cod").
QString header_key(const QString& cell) {
    QString key = fold(cell);
    // The test is "> 0", not ">= 0", so a header that begins with "[" keeps its text instead of
    // becoming empty. Example: "price [tienda centro]" is cut at index 6 to "price ", which
    // simplified() turns into "price".
    const qsizetype bracket = key.indexOf(QLatin1Char('['));
    if (bracket > 0) key.truncate(bracket);
    // Every character that is not a letter or digit becomes a blank, and simplified() then merges
    // the blanks: "cod. barras" gives "cod barras".
    for (QChar& c : key) {
        if (!c.isLetterOrNumber()) c = QLatin1Char(' ');
    }
    return key.simplified();
}

// Only ASCII 0–9 count, so digits from other scripts make the text non-numeric. An empty text is
// not all digits, so callers treat "" as not a number.
bool all_digits(const QString& text) {
    if (text.isEmpty()) return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The quantity, unit, best-before days, previous price and PLU cells of a
// row into `product`; why the row is refused, or an empty text.
QString read_shop_loop_cells(Product& product, const QString& quantity, const QString& unit,
                             const QString& days, const QString& previous_price, const QString& plu,
                             const PriceFormat& price_format) {
    // An empty cell means "not given" and leaves product as it was. The function returns at the
    // first problem, so product may already be partly filled; prepare_import then rejects the row
    // and drops it.
    if (!quantity.isEmpty()) {
        const std::optional<units::Quantity> read = units::parse(quantity);
        if (!read)
            return QCoreApplication::translate("Import", "«%1» no es una cantidad válida.").arg(quantity);
        product.net_quantity = read->amount;
        // A quantity that carries its own unit ("500 g") sets the unit as well. A non-empty unit
        // cell, read next, replaces that unit.
        if (!read->unit.isEmpty()) product.unit = read->unit;
    }
    if (!unit.isEmpty()) {
        // An empty result means units::from_text did not recognise the text. In that case the cell
        // is tried as a whole quantity below.
        QString code = units::from_text(unit);
        if (code.isEmpty()) {
            // "500 g" in a "Formato" column.
            const std::optional<units::Quantity> read = units::parse(unit);
            if (read && !read->unit.isEmpty()) {
                code = read->unit;
                // The quantity column wins: the amount from the unit cell fills net_quantity only
                // when the quantity cell gave none. Example: Formato "500 g" with an empty
                // Cantidad gives net_quantity 500 and the unit parsed from "g".
                if (!product.net_quantity) product.net_quantity = read->amount;
            }
        }
        if (code.isEmpty()) return QCoreApplication::translate("Import", "Unidad desconocida: %1").arg(unit);
        product.unit = code;
    }
    if (!days.isEmpty()) {
        bool ok = false;
        const int value = days.toInt(&ok);
        // Accepts 0 to MAX_BEST_BEFORE_DAYS inclusive. Text that toInt cannot read as a whole
        // integer, such as "7.5", sets ok to false.
        if (!ok || value < 0 || value > MAX_BEST_BEFORE_DAYS)
            return QCoreApplication::translate("Import", "«%1» no es un número de días válido.").arg(days);
        product.best_before_days = value;
    }
    if (!previous_price.isEmpty()) {
        try {
            // Uses the decimal mark decided once for the price column, so "Precio" and "Precio
            // anterior" are read alike.
            product.previous_price = parse_price(previous_price, price_format);
        } catch (const PriceError& error) {
            return error.message();
        }
    }
    if (!plu.isEmpty()) {
        // The PLU is kept as text, so leading zeros such as "00123" survive. Its length is bounded
        // by MAX_PLU_DIGITS.
        if (!all_digits(plu) || plu.size() > MAX_PLU_DIGITS)
            return QCoreApplication::translate("Import", "El PLU tiene que ser de 1 a 5 cifras.");
        product.plu = plu;
    }
    return QString();
}

}  // namespace

// remembered_mapping accepts a stored number only if it equals the int value of one of these, so a
// Field left out of this list cannot be restored from settings.
const std::vector<Field>& all_fields() {
    static const std::vector<Field> fields = {
        Field::Ignore,   Field::Name,           Field::Code, Field::Symbology,     Field::Price,
        Field::Category, Field::Notes,          Field::Quantity, Field::Unit, Field::BestBeforeDays,
        Field::Lot,      Field::PreviousPrice, Field::Plu};
    return fields;
}

// run_import also uses these labels to list what changed in a product, so a new label also changes
// the report text.
QString field_label(Field field) {
    switch (field) {
        case Field::Ignore:
            return QCoreApplication::translate("Import", "— Ignorar —");
        case Field::Name:
            return QCoreApplication::translate("Import", "Nombre");
        case Field::Code:
            return QCoreApplication::translate("Import", "Código");
        case Field::Symbology:
            return QCoreApplication::translate("Import", "Tipo");
        case Field::Price:
            return QCoreApplication::translate("Import", "Precio");
        case Field::Category:
            return QCoreApplication::translate("Import", "Categoría");
        case Field::Notes:
            return QCoreApplication::translate("Import", "Notas");
        case Field::Quantity:
            return QCoreApplication::translate("Import", "Cantidad neta");
        case Field::Unit:
            return QCoreApplication::translate("Import", "Unidad");
        case Field::BestBeforeDays:
            return QCoreApplication::translate("Import", "Días de consumo preferente");
        case Field::Lot:
            return QCoreApplication::translate("Import", "Lote");
        case Field::PreviousPrice:
            return QCoreApplication::translate("Import", "Precio anterior");
        case Field::Plu:
            return QCoreApplication::translate("Import", "PLU");
    }
    // Reached only for a value outside the enumerators handled above.
    return QString();
}

// Returns one Field per header cell, in header order. A Field already claimed by an earlier column
// leaves later columns with the same meaning as Ignore, so the first one wins: "Nombre" then
// "Descripción" gives Name, Ignore.
std::vector<Field> guess_mapping(const QStringList& header, const std::vector<CsvRow>& rows) {
    std::vector<Field> mapping;
    std::vector<Field> taken;
    int reference_column = -1;
    for (const QString& cell : header) {
        const QString key = header_key(cell);
        Field field = header_names().value(key, Field::Ignore);
        // Only the first SKU/reference column is remembered, and only when its header maps to
        // nothing else.
        if (field == Field::Ignore && is_reference_header(key) && reference_column < 0)
            reference_column = static_cast<int>(mapping.size());
        if (std::find(taken.begin(), taken.end(), field) != taken.end()) field = Field::Ignore;
        if (field != Field::Ignore) taken.push_back(field);
        mapping.push_back(field);
    }
    // A reference column becomes the code only if no header was recognised as a barcode. When a
    // barcode column exists, the reference column stays ignored.
    if (reference_column >= 0 && std::find(taken.begin(), taken.end(), Field::Code) == taken.end())
        mapping[static_cast<std::size_t>(reference_column)] = Field::Code;
    // "Tipo"/"Type" is the symbology only when its cells name symbologies
    // (a web shop's "Type" is a kind of product).
    const auto symbology = std::find(mapping.begin(), mapping.end(), Field::Symbology);
    // At most one column can be Symbology here, because duplicates were turned to Ignore above.
    if (symbology != mapping.end()) {
        const auto column = symbology - mapping.begin();
        // Blank cells and rows too short to reach the column do not count against the column. With
        // no rows at all, all_of is true and a "Tipo" column stays Symbology. Example: one
        // "T-shirt" cell makes symbology_from_text return empty, so the column becomes Ignore.
        const bool names_symbologies = std::all_of(rows.begin(), rows.end(), [&](const CsvRow& row) {
            const QString value = column < row.cells.size() ? row.cells[column].trimmed() : QString();
            return value.isEmpty() || !symbology_from_text(value).isEmpty();
        });
        if (!names_symbologies) *symbology = Field::Ignore;
    }
    return mapping;
}

QString symbology_from_text(const QString& text) {
    // Letters and digits only: "EAN-13", "ean 13" and "EAN13" are one name.
    QString key;
    // Keeps only letters and digits, upper-cased: "ean-13", "EAN 13" and "EAN13" all give "EAN13".
    for (const QChar c : fold(text)) {
        if (c.isLetterOrNumber()) key += c.toUpper();
    }
    // An empty result is what callers take as "unknown symbology".
    if (key.isEmpty()) return QString();
    // Built once. Both the key and the label of each SYMBOLOGIES entry are folded the same way as
    // the input, so either spelling finds the key.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        const auto folded = [](const QString& name) {
            QString out;
            for (const QChar c : fold(name)) {
                if (c.isLetterOrNumber()) out += c.toUpper();
            }
            return out;
        };
        for (const auto& [symbology, label] : SYMBOLOGIES) {
            // Keys with an underscore ("GS1_128") are looked up as letters and digits too.
            h.insert(folded(symbology), symbology);
            h.insert(folded(label), symbology);
        }
        // QHash::insert replaces an existing value, so these aliases override any SYMBOLOGIES
        // entry that folds to the same text.
        h.insert(QStringLiteral("QRCODE"), QStringLiteral("QR"));
        h.insert(QStringLiteral("CODE128"), QStringLiteral("CODE128"));
        h.insert(QStringLiteral("ITF14"), QStringLiteral("ITF14"));
        // The names spreadsheets and other programs use for the GS1 symbologies.
        h.insert(QStringLiteral("EAN128"), QStringLiteral("GS1_128"));
        h.insert(QStringLiteral("UCCEAN128"), QStringLiteral("GS1_128"));
        h.insert(QStringLiteral("GS1DATABAR"), QStringLiteral("DATABAR_OMNI"));
        h.insert(QStringLiteral("DATABAR"), QStringLiteral("DATABAR_OMNI"));
        h.insert(QStringLiteral("GS1DATABAROMNIDIRECTIONAL"), QStringLiteral("DATABAR_OMNI"));
        h.insert(QStringLiteral("GS1DATABAREXPANDED"), QStringLiteral("DATABAR_EXPANDED"));
        h.insert(QStringLiteral("GS1DATABAREXPANDEDSTACKED"), QStringLiteral("DATABAR_EXPANDED_STACKED"));
        h.insert(QStringLiteral("RSS14"), QStringLiteral("DATABAR_OMNI"));
        h.insert(QStringLiteral("RSSEXPANDED"), QStringLiteral("DATABAR_EXPANDED"));
        return h;
    }();
    // value() gives an empty QString for a key not in the table.
    return names.value(key);
}

// Chooses a symbology from the code text alone, for rows whose file gives none.
QString guess_symbology(const QString& code) {
    const QString c = code.trimmed();
    // "(01)08412345678905(15)270131": an element string, which GS1-128 carries.
    static const QRegularExpression element_string(QStringLiteral("^\\(\\d{2,4}\\)"));
    if (element_string.match(c).hasMatch()) return QStringLiteral("GS1_128");
    // Any character that is not a digit (letters, blanks, dashes) leaves only CODE128, which can
    // carry such text.
    if (!all_digits(c)) return QStringLiteral("CODE128");
    switch (c.size()) {
        case 7:
        case 8:
            return QStringLiteral("EAN8");
        case 11:
            return QStringLiteral("UPCA");
        case 12:
            // Twelve digits count as UPC-A only if the last one is the GS1 check digit of the
            // first eleven. Otherwise they are handed to EAN-13.
            return gs1_check_digit(c.left(11)) == c.back().digitValue() ? QStringLiteral("UPCA")
                                                                        : QStringLiteral("EAN13");
        case 13:
            return QStringLiteral("EAN13");
        case 14:
            return QStringLiteral("ITF14");
        default:
            // Digit runs of 1–6, 9, 10 or 15 or more digits fit none of the fixed-length
            // symbologies above.
            return QStringLiteral("CODE128");
    }
}

ResolvedCode resolve_code(const QString& code, const QString& symbology) {
    // A symbology given by the file wins over guessing. normalize may throw BarcodeError, which
    // prepare_import turns into a rejected row.
    const QString key = symbology.isEmpty() ? guess_symbology(code) : symbology;
    return {normalize(code, key), key};
}

QString damaged_code_problem(const QString& code) {
    // Most codes have no exponent: no pattern to run for them.
    if (!code.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return QString();
    // Scientific notation as spreadsheets display long numbers, with a dot or comma decimal mark:
    // "8.41235E+12" or "8,41235E+12". A code like "ABE123" does not match and is kept.
    static const QRegularExpression scientific(QStringLiteral("^[0-9]+([.,][0-9]+)?[eE][+-]?[0-9]+$"));
    if (scientific.match(code.trimmed()).hasMatch())
        return QCoreApplication::translate(
            "Import", "La hoja de cálculo convirtió el código en un número; expórtalo como texto.");
    return QString();
}

QString restored_upca(const QString& code) {
    const QString c = code.trimmed();
    // Only 9 to 11 digits are padded; shorter or longer codes come back empty and are left alone.
    if (!all_digits(c) || c.size() < 9 || c.size() > 11) return QString();
    const QString padded = c.rightJustified(12, QLatin1Char('0'));
    // Example: "36000291452" pads to "036000291452". The GS1 check digit of "03600029145" is 2,
    // which equals the last digit, so the padded code is returned.
    return gs1_check_digit(padded.left(11)) == padded.back().digitValue() ? padded : QString();
}

// Needs a Name and a Code column, and throws CsvError before reading any row without them. Each
// Field is read from the first column mapped to it.
PreparedImport prepare_import(const CsvTable& table, const std::vector<Field>& mapping,
                              const PriceFormat& format, const ImportOptions& options) {
    const auto column_of = [&](Field field) -> int {
        const auto it = std::find(mapping.begin(), mapping.end(), field);
        return it == mapping.end() ? -1 : static_cast<int>(it - mapping.begin());
    };
    const int name_column = column_of(Field::Name);
    const int code_column = column_of(Field::Code);
    if (name_column < 0 || code_column < 0) {
        throw CsvError(QCoreApplication::translate("Import", "Elige la columna del nombre y la del código."));
    }
    const int symbology_column = column_of(Field::Symbology);
    const int price_column = column_of(Field::Price);
    const int category_column = column_of(Field::Category);
    const int notes_column = column_of(Field::Notes);
    const int quantity_column = column_of(Field::Quantity);
    const int unit_column = column_of(Field::Unit);
    const int days_column = column_of(Field::BestBeforeDays);
    const int lot_column = column_of(Field::Lot);
    const int previous_price_column = column_of(Field::PreviousPrice);
    const int plu_column = column_of(Field::Plu);
    // After trailing blanks are dropped, every row must have exactly this many cells.
    const qsizetype width = table.header.size();

    // One decimal mark for the whole price column, decided before any row.
    PriceFormat price_format = format;
    // column_price_format gets every price cell with its line. A PriceError from it fails the
    // whole import rather than a single row.
    if (price_column >= 0) {
        std::vector<std::pair<int, QString>> prices;
        prices.reserve(table.rows.size());
        for (const CsvRow& row : table.rows) {
            // Rows too short to reach the price column are left out here; the width check below
            // rejects them later.
            if (price_column < row.cells.size()) prices.emplace_back(row.line, row.cells[price_column]);
        }
        try {
            price_format = column_price_format(prices, format);
        } catch (const PriceError& error) {
            throw CsvError(error.message());
        }
    }

    // Shopify writes a product's variants as rows with an empty title and the
    // product's "Handle": they take the name of the first row of their handle.
    int handle_column = -1;
    // There is no break, so when several columns fold to "handle" the last one is used.
    for (int c = 0; c < table.header.size(); ++c)
        if (header_key(table.header[c]) == QLatin1String("handle")) handle_column = c;
    QHash<QString, QString> name_of_handle;

    PreparedImport prepared;
    prepared.accepted.reserve(table.rows.size());
    // A code is recorded only once its row has passed every check, so a rejected row does not make
    // a later row with the same code a duplicate.
    QHash<QString, int> first_line_of_code;
    for (const CsvRow& row : table.rows) {
        // Keeps the row's cells as read, untrimmed, so rejected_csv writes them back unchanged.
        const auto reject = [&](const QString& reason) {
            prepared.rejected.push_back({row.line, reason, row.cells});
        };
        QStringList cells = row.cells;
        // Spreadsheets often end rows with empty cells past the header.
        while (cells.size() > width && cells.back().trimmed().isEmpty()) cells.removeLast();
        if (cells.size() != width) {
            reject(QCoreApplication::translate("Import", "La fila tiene %n columnas y el encabezado %1.",
                                               nullptr, int(cells.size()))
                       .arg(width));
            continue;
        }
        // The length limit is checked on untrimmed cells, so surrounding blanks count toward
        // MAX_CELL_CHARS.
        const bool too_long = std::any_of(cells.cbegin(), cells.cend(),
                                          [](const QString& c) { return c.size() > MAX_CELL_CHARS; });
        if (too_long) {
            reject(QCoreApplication::translate("Import", "Un campo tiene más de %1 caracteres.")
                       .arg(QString::number(MAX_CELL_CHARS)));
            continue;
        }
        const auto cell = [&](int column) {
            // Trims first, then removes the apostrophe that protect_cell adds, so a file this
            // program exported imports with its original text.
            return column < 0 ? QString() : unprotect_cell(cells[column].trimmed());
        };
        // Name and Code are listed from the start because every accepted row gives both.
        ImportRow accepted{row.line, Product(), {Field::Name, Field::Code}};
        accepted.fields.reserve(all_fields().size());
        // What a stored product takes from this row.
        const auto gives = [&](Field field, int column, const QString& value) {
            // With clear_empty, an empty mapped cell still counts as given, and run_import then
            // overwrites the stored value with the empty one. Without it, empty cells leave stored
            // values alone. An unmapped column never gives.
            if (column >= 0 && (options.clear_empty || !value.isEmpty())) accepted.fields.push_back(field);
        };
        Product& product = accepted.product;
        product.name = cell(name_column);
        // A row with a name records it for a handle not seen before; a nameless row borrows that
        // name. Variant rows must therefore come after the first named row of their handle;
        // otherwise they stay nameless and are rejected below.
        if (handle_column >= 0 && handle_column != name_column) {
            const QString handle = cell(handle_column);
            if (!handle.isEmpty()) {
                if (product.name.isEmpty())
                    product.name = name_of_handle.value(handle);
                else if (!name_of_handle.contains(handle))
                    name_of_handle.insert(handle, product.name);
            }
        }
        if (product.name.isEmpty()) {
            reject(QCoreApplication::translate("Import", "Falta el nombre."));
            continue;
        }
        QString symbology;
        const QString symbology_text = cell(symbology_column);
        // Text that names no known symbology rejects the row instead of falling back to a guess.
        if (!symbology_text.isEmpty()) {
            symbology = symbology_from_text(symbology_text);
            if (symbology.isEmpty()) {
                reject(
                    QCoreApplication::translate("Import", "Simbología desconocida: %1").arg(symbology_text));
                continue;
            }
            // Only a symbology written in the file counts as given. A guessed one never replaces
            // the symbology of a stored product.
            accepted.fields.push_back(Field::Symbology);
        }
        QString code = cell(code_column);
        if (const QString problem = damaged_code_problem(code); !problem.isEmpty()) {
            reject(problem);
            continue;
        }
        // Restores zeros only when the file gives no symbology, so an explicit symbology keeps the
        // code as written.
        if (options.restore_zeros && symbology.isEmpty()) {
            if (const QString upca = restored_upca(code); !upca.isEmpty()) {
                prepared.restored.push_back({row.line, code, upca});
                code = upca;
                symbology = QStringLiteral("UPCA");
            }
        }
        try {
            const ResolvedCode resolved = resolve_code(code, symbology);
            product.code = resolved.code;
            product.symbology = resolved.symbology;
        } catch (const BarcodeError& error) {
            // A row rejected after its zeros were restored takes its entry back out of restored.
            // The same is done after the price and the shop-loop checks.
            if (!prepared.restored.empty() && prepared.restored.back().line == row.line)
                prepared.restored.pop_back();
            reject(error.message());
            continue;
        }
        const QString price_text = cell(price_column);
        try {
            product.price = parse_price(price_text, price_format);
        } catch (const PriceError& error) {
            if (!prepared.restored.empty() && prepared.restored.back().line == row.line)
                prepared.restored.pop_back();
            reject(error.message());
            continue;
        }
        // Marked only after the price parsed, since a failed price has already rejected the row.
        gives(Field::Price, price_column, price_text);
        const QString category = cell(category_column);
        if (!category.isEmpty()) product.category = category;
        gives(Field::Category, category_column, category);
        const QString notes = cell(notes_column);
        if (!notes.isEmpty()) product.notes = notes;
        gives(Field::Notes, notes_column, notes);
        if (const QString problem = read_shop_loop_cells(product, cell(quantity_column), cell(unit_column),
                                                         cell(days_column), cell(previous_price_column),
                                                         cell(plu_column), price_format);
            !problem.isEmpty()) {
            if (!prepared.restored.empty() && prepared.restored.back().line == row.line)
                prepared.restored.pop_back();
            reject(problem);
            continue;
        }
        // A "500 g" in the unit column gives the quantity too, and the other way round.
        gives(Field::Quantity, quantity_column >= 0 ? quantity_column : (product.net_quantity ? unit_column : -1),
              product.net_quantity ? QStringLiteral("x") : QString());
        // Mirrors the quantity case: a unit found in the quantity cell counts as given through
        // quantity_column.
        gives(Field::Unit, unit_column >= 0 ? unit_column : (product.unit ? quantity_column : -1),
              product.unit ? QStringLiteral("x") : QString());
        gives(Field::BestBeforeDays, days_column, cell(days_column));
        const QString lot = cell(lot_column);
        if (!lot.isEmpty()) product.lot = lot;
        gives(Field::Lot, lot_column, lot);
        gives(Field::PreviousPrice, previous_price_column, cell(previous_price_column));
        gives(Field::Plu, plu_column, cell(plu_column));
        // Codes are compared after normalization, so a restored "036000291452" collides with a row
        // that had "036000291452" already. The first row wins; later rows go to duplicates with
        // its line.
        const auto first = first_line_of_code.constFind(product.code);
        if (first != first_line_of_code.cend()) {
            prepared.duplicates.push_back({row.line, *first, product.code});
            continue;
        }
        first_line_of_code.insert(product.code, row.line);
        prepared.accepted.push_back(std::move(accepted));
    }
    return prepared;
}

ImportReport run_import(Database& db, const PreparedImport& prepared, ExistingCode existing) {
    // The stored products by code (the first stored wins, as store_products updates it).
    QHash<QString, Product> stored;
    // Stored products are loaded only when updating and there is something to import. For other
    // modes every row is sent as read.
    if (existing == ExistingCode::Update && !prepared.accepted.empty()) {
        for (Product& product : db.search_products()) {
            const auto it = stored.find(product.code);
            // When stored products share a code and both have ids, the lower id is kept; otherwise
            // the one met first stays.
            if (it == stored.end() || (product.id && it->id && *product.id < *it->id))
                stored.insert(product.code, std::move(product));
        }
    }
    ImportReport report;
    std::vector<Product> products;
    products.reserve(prepared.accepted.size());
    // A row whose code is not among the loaded products is passed on whole, for store_products to
    // handle.
    for (const ImportRow& row : prepared.accepted) {
        const auto it = stored.constFind(row.product.code);
        if (it == stored.cend()) {
            products.push_back(row.product);
            continue;
        }
        // Only what the row gives changes; the rest stays as stored.
        Product merged = *it;
        QStringList changed;
        // Copies one member only if the row gives that field and the value differs, recording the
        // field's label for the report.
        const auto take = [&](Field field, auto member) {
            if (std::find(row.fields.begin(), row.fields.end(), field) == row.fields.end()) return;
            if (merged.*member == row.product.*member) return;
            merged.*member = row.product.*member;
            changed << field_label(field);
        };
        take(Field::Name, &Product::name);
        take(Field::Symbology, &Product::symbology);
        take(Field::Price, &Product::price);
        take(Field::Category, &Product::category);
        take(Field::Notes, &Product::notes);
        take(Field::Quantity, &Product::net_quantity);
        take(Field::Unit, &Product::unit);
        take(Field::BestBeforeDays, &Product::best_before_days);
        take(Field::Lot, &Product::lot);
        take(Field::PreviousPrice, &Product::previous_price);
        take(Field::Plu, &Product::plu);
        // A product with no real change is counted here and not sent to store_products. Importing
        // the same file twice therefore reports it as unchanged.
        if (changed.isEmpty()) {
            ++report.unchanged;
            continue;
        }
        report.changed.push_back({merged.name, merged.code, changed});
        products.push_back(std::move(merged));
    }
    const ProductBatchResult result = db.store_products(products, existing);
    report.imported = result.inserted;
    report.updated = result.updated;
    report.skipped = result.skipped;
    // The lists from prepare_import are copied as they are; run_import adds only the counts and
    // the changes.
    report.rejected = prepared.rejected;
    report.duplicates = prepared.duplicates;
    report.restored = prepared.restored;
    return report;
}

QString duplicate_reason(const DuplicateRow& row) {
    return QCoreApplication::translate("Import", "El código %1 repite el de la línea %2.")
        .arg(row.code, QString::number(row.first_line));
}

// Lists restored codes first, then changed products. Rejected and duplicate rows are not included.
QStringList report_details(const ImportReport& report) {
    QStringList lines;
    for (const RestoredCode& row : report.restored) {
        lines << QCoreApplication::translate(
                     "Import", "Línea %1: el código %2 se guarda como %3 (ceros iniciales repuestos).")
                     .arg(QString::number(row.line), row.as_read, row.code);
    }
    for (const ChangedProduct& product : report.changed) {
        lines << QCoreApplication::translate("Import", "Cambiado: %1 (%2): %3")
                     .arg(product.name, product.code, product.fields.join(QStringLiteral(", ")));
    }
    return lines;
}

QByteArray rejected_csv(const QStringList& header, const std::vector<RejectedRow>& rejected,
                        QChar separator) {
    // Copies header, so the caller's list is not extended. The two extra columns carry each row's
    // line and the reason it was rejected.
    QString text = csv_line(QStringList(header) << QCoreApplication::translate("Import", "Línea")
                                                << QCoreApplication::translate("Import", "Motivo"),
                            separator);
    for (const RejectedRow& row : rejected) {
        QStringList cells;
        // Protected so that a cell such as "=SUM(A1)" opens in a spreadsheet as text, not as a
        // formula.
        for (const QString& cell : row.cells) cells << protect_cell(cell);
        text += csv_line(cells << QString::number(row.line) << protect_cell(row.reason), separator);
    }
    // The UTF-8 BOM lets spreadsheets recognise the encoding; decode_text drops it when the file
    // is read again.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray export_csv(const std::vector<Product>& products, QChar separator, const PriceFormat& format) {
    // The shop loop's columns only when some product uses them: a shop that
    // does not gets the file it always got.
    const auto number = [&](double value) {
        // Up to 15 significant digits, then the shop's decimal mark: 0.5 with "," gives "0,5", and
        // 1500 gives "1500".
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), format.decimal_separator);
    };
    struct Optional {
        QString header;
        std::function<QString(const Product&)> cell;
    };
    const std::vector<Optional> optional_columns = {
        {QCoreApplication::translate("Import", "Cantidad"),
         [&](const Product& p) { return p.net_quantity ? number(*p.net_quantity) : QString(); }},
        {QCoreApplication::translate("Import", "Unidad"),
         [](const Product& p) { return p.unit.value_or(QString()); }},
        {QCoreApplication::translate("Import", "Días de consumo preferente"),
         [](const Product& p) {
             return p.best_before_days ? QString::number(*p.best_before_days) : QString();
         }},
        {QCoreApplication::translate("Import", "Lote"),
         [](const Product& p) { return protect_cell(p.lot.value_or(QString())); }},
        {QCoreApplication::translate("Import", "Precio anterior"),
         [&](const Product& p) {
             return p.previous_price ? plain_price(*p.previous_price, format) : QString();
         }},
        {QCoreApplication::translate("Import", "PLU"),
         [](const Product& p) { return p.plu.value_or(QString()); }},
    };
    std::vector<const Optional*> used;
    // An optional column is written only if at least one product has a non-empty cell in it. An
    // empty products list gives just the six fixed columns.
    for (const Optional& column : optional_columns) {
        if (std::any_of(products.begin(), products.end(), [&](const Product& p) { return !column.cell(p).isEmpty(); }))
            used.push_back(&column);
    }
    QStringList header = {
        QCoreApplication::translate("Import", "Nombre"),    QCoreApplication::translate("Import", "Código"),
        QCoreApplication::translate("Import", "Tipo"),      QCoreApplication::translate("Import", "Precio"),
        QCoreApplication::translate("Import", "Categoría"), QCoreApplication::translate("Import", "Notas")};
    for (const Optional* column : used) header << column->header;
    QString text = csv_line(header, separator);
    for (const Product& p : products) {
        QStringList cells = {protect_cell(p.name),
                             protect_cell(p.code),
                             p.symbology,
                             p.price ? plain_price(*p.price, format) : QString(),
                             protect_cell(p.category.value_or(QString())),
                             protect_cell(p.notes.value_or(QString()))};
        // Optional cells follow the same order as the optional headers added above.
        for (const Optional* column : used) cells << column->cell(p);
        text += csv_line(cells, separator);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

namespace {

// One settings key per set of headers: their folded texts, in order.
QString mapping_key(const QStringList& header) {
    QStringList folded;
    // Each header is trimmed and folded, so headers that differ only in the ways folding removes
    // share one saved mapping. A reordered header gives a different key.
    for (const QString& name : header) folded << search_text::fold(name.trimmed());
    // Joined with the unit separator 0x1f, so ["a b","c"] and ["a","b c"] hash differently. The
    // key is "csv_mapping:" followed by the 40-character hex SHA-1.
    const QByteArray hash =
        QCryptographicHash::hash(folded.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("csv_mapping:") + QString::fromLatin1(hash);
}

}  // namespace

std::optional<std::vector<Field>> remembered_mapping(Database& db, const QStringList& header) {
    const QString stored = db.get_setting(mapping_key(header));
    // Returns nullopt when there is no setting, when the count differs from the header, or when
    // any number is not one of all_fields' values. It never returns a partial mapping. A result
    // without Name or Code is still returned, and prepare_import rejects it.
    if (stored.isNull()) return std::nullopt;
    const QStringList parts = stored.split(QLatin1Char(','));
    if (parts.size() != header.size()) return std::nullopt;
    const std::vector<Field> known = all_fields();
    std::vector<Field> mapping;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        const auto field = std::find_if(known.begin(), known.end(), [value](Field f) { return int(f) == value; });
        if (!ok || field == known.end()) return std::nullopt;
        mapping.push_back(*field);
    }
    return mapping;
}

void remember_mapping(Database& db, const QStringList& header, const std::vector<Field>& mapping) {
    QStringList parts;
    // Stores each Field as its int value, comma-separated. Renumbering Field changes what saved
    // mappings mean.
    for (Field field : mapping) parts << QString::number(int(field));
    db.set_setting(mapping_key(header), parts.join(QLatin1Char(',')));
}

}  // namespace catalog
