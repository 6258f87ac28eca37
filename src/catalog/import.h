#pragma once
// The product catalogue's CSV import and export: which column holds which
// product field, the symbology of a code, turning rows into products
// (rejecting the bad ones with a reason) and storing them in one transaction.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "catalog/csv.h"
#include "catalog/price.h"
#include "store/database.h"

namespace catalog {

// The product field a CSV column fills.
enum class Field { Ignore, Name, Code, Symbology, Price, Category, Notes };

// Every field in the order the mapping step offers them (Ignore first).
const std::vector<Field>& all_fields();
// The field's name in the active language ("Nombre", "— Ignorar —"…).
QString field_label(Field field);

// One field per header cell: a header that names a field (in Spanish or
// English, accents and case ignored) gets it; the first column wins when two
// name the same field; the rest are ignored.
std::vector<Field> guess_mapping(const QStringList& header);

// Longest cell a row may have; longer ones reject the row.
inline constexpr int MAX_CELL_CHARS = 10000;

// The symbology key a cell names ("EAN-13", "ean13", "Código QR", "code 128"),
// or an empty text when it names none.
QString symbology_from_text(const QString& text);

// The symbology of a code given without one: digits only of length 8 → EAN-8,
// 13 → EAN-13, 14 → ITF-14, 7 → EAN-8 body, 11 → UPC-A body; 12 digits →
// UPC-A when the last is its check digit, otherwise an EAN-13 body; anything
// else → Code 128.
QString guess_symbology(const QString& code);

struct ResolvedCode {
    QString code;  // canonical (check digit completed)
    QString symbology;
};
// The canonical code and its symbology; an empty `symbology` is guessed.
// Throws BarcodeError with the engine's message.
ResolvedCode resolve_code(const QString& code, const QString& symbology);

struct ImportRow {
    int line = 0;
    Product product;
};

struct RejectedRow {
    int line = 0;
    QString reason;     // in the active language, or the engine's Spanish message
    QStringList cells;  // as read
};

struct PreparedImport {
    std::vector<ImportRow> accepted;
    std::vector<RejectedRow> rejected;
};

// Turns every row of `table` into a product through `mapping` (one field per
// column). Rows with a wrong number of cells, an over-long cell, no name, a
// code its symbology refuses, an unknown symbology or a bad price are
// rejected with the reason. Throws CsvError when the mapping gives no column
// to the name or to the code.
PreparedImport prepare_import(const CsvTable& table, const std::vector<Field>& mapping,
                              const PriceFormat& format);

struct ImportReport {
    int imported = 0;
    int updated = 0;
    int skipped = 0;
    std::vector<RejectedRow> rejected;
};

// Stores the accepted rows in one transaction (Database::store_products).
// Throws DatabaseError, and then nothing is stored.
ImportReport run_import(Database& db, const PreparedImport& prepared, ExistingCode existing);

// The rejected rows as CSV (UTF-8 with BOM): the header and each row's cells
// as read, then the columns "Línea" and "Motivo".
QByteArray rejected_csv(const QStringList& header, const std::vector<RejectedRow>& rejected, QChar separator);

// The products as CSV (UTF-8 with BOM) in the columns Nombre, Código, Tipo,
// Precio, Categoría, Notas, with formula-like cells protected. Reading it back
// with guess_mapping and prepare_import gives the same products.
QByteArray export_csv(const std::vector<Product>& products, QChar separator, const PriceFormat& format);

}  // namespace catalog
