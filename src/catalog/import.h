#pragma once
// The product catalogue's CSV import and export: which column holds which
// product field, the symbology of a code, turning rows into products
// (rejecting the bad ones with a reason) and storing them in one transaction.

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "catalog/csv.h"
#include "catalog/price.h"
#include "store/database.h"

namespace catalog {

// The product field a CSV column fills.
// Values are kept in the store's remembered mappings: new fields go last.
enum class Field {
    Ignore,
    Name,
    Code,
    Symbology,
    Price,
    Category,
    Notes,
    Quantity,  // the net quantity, with or without its unit ("500 g", "500")
    Unit,      // "kg", "g", …; a cell with an amount ("500 g") fills the quantity too
    BestBeforeDays,
    Lot,
    PreviousPrice,
    Plu,
};

// Every field in the order the mapping step offers them (Ignore first).
const std::vector<Field>& all_fields();
// The field's name in the active language ("Nombre", "— Ignorar —"…).
QString field_label(Field field);

// One field per header cell: a header that names a field (in Spanish or
// English as shops' tills export them, accents, case and punctuation
// ignored) gets it; the first column wins when two name the same field; the
// rest are ignored. An SKU or "Referencia" column is the code only when no
// column holds barcodes; a "Tipo"/"Type" column is the symbology only when
// every cell of `rows` names one.
std::vector<Field> guess_mapping(const QStringList& header, const std::vector<CsvRow>& rows = {});

// The mapping last confirmed for a file with these headers (compared
// without case or accents), kept in the store's settings so a shop's weekly
// file is mapped once; nullopt when none is kept or it no longer fits.
// Store errors propagate.
std::optional<std::vector<Field>> remembered_mapping(Database& db, const QStringList& header);
// Keeps `mapping` as the one to offer next time for these headers.
void remember_mapping(Database& db, const QStringList& header, const std::vector<Field>& mapping);

// Longest cell a row may have; longer ones reject the row.
inline constexpr int MAX_CELL_CHARS = 10000;
// Limits of the shop loop's columns.
inline constexpr int MAX_BEST_BEFORE_DAYS = 3650;
inline constexpr int MAX_PLU_DIGITS = 5;

// The symbology key a cell names ("EAN-13", "ean13", "Código QR", "code 128"),
// or an empty text when it names none.
QString symbology_from_text(const QString& text);

// The refusal of a code a spreadsheet wrote in scientific notation
// ("7.80123E+12"), or an empty text.
QString damaged_code_problem(const QString& code);

// The 12-digit UPC-A a 9- to 11-digit code is once its lost leading zeros
// are put back, when it then ends in its check digit; otherwise an empty text.
QString restored_upca(const QString& code);

// The symbology of a code given without one: digits only of length 8 → EAN-8,
// 13 → EAN-13, 14 → ITF-14, 7 → EAN-8 body, 11 → UPC-A body; 12 digits →
// UPC-A when the last is its check digit, otherwise an EAN-13 body; an
// element string starting with an AI in brackets, "(01)…" → GS1-128;
// anything else → Code 128.
QString guess_symbology(const QString& code);

struct ResolvedCode {
    QString code;  // canonical (check digit completed)
    QString symbology;
};
// The canonical code and its symbology; an empty `symbology` is guessed.
// Throws BarcodeError with the engine's message.
ResolvedCode resolve_code(const QString& code, const QString& symbology);

// Choices of the mapping step.
struct ImportOptions {
    // A mapped column's empty cell clears the stored value (otherwise it stays).
    bool clear_empty = false;
    // A 9- to 11-digit code that, padded with zeros to 12 digits, ends in its
    // check digit is the UPC-A a spreadsheet took the leading zeros from.
    bool restore_zeros = true;
};

struct ImportRow {
    int line = 0;
    Product product;
    // The fields this row gives a product already stored: its mapped columns
    // with a value (every mapped column with ImportOptions::clear_empty).
    std::vector<Field> fields;
};

struct RejectedRow {
    int line = 0;
    QString reason;     // in the interface language
    QStringList cells;  // as read
};

// A later row with a code an earlier row of the same file has: the first is kept.
struct DuplicateRow {
    int line = 0;
    int first_line = 0;  // the row it repeats
    QString code;
};

// A code read without its leading zeros and stored with them.
struct RestoredCode {
    int line = 0;
    QString as_read;
    QString code;
};

struct PreparedImport {
    std::vector<ImportRow> accepted;
    std::vector<RejectedRow> rejected;
    std::vector<DuplicateRow> duplicates;
    std::vector<RestoredCode> restored;
};

// Turns every row of `table` into a product through `mapping` (one field per
// column). Rows with a wrong number of cells, an over-long cell, no name, a
// code its symbology refuses or that a spreadsheet turned into a number in
// scientific notation, an unknown symbology or a bad price are rejected with
// the reason; a row repeating an earlier row's code is a duplicate. The price
// column's decimal mark is decided once for the whole column
// (column_price_format). Throws CsvError when the mapping gives no column to
// the name or to the code, and when the price column contradicts itself.
PreparedImport prepare_import(const CsvTable& table, const std::vector<Field>& mapping,
                              const PriceFormat& format, const ImportOptions& options = {});

// A stored product the import changed, and the fields that changed.
struct ChangedProduct {
    QString name;
    QString code;
    QStringList fields;  // field_label of each
};

struct ImportReport {
    int imported = 0;
    int updated = 0;
    int skipped = 0;
    int unchanged = 0;  // rows for stored products whose values were all the same
    std::vector<RejectedRow> rejected;
    std::vector<DuplicateRow> duplicates;
    std::vector<RestoredCode> restored;
    std::vector<ChangedProduct> changed;  // the updated products
};

// Stores the accepted rows in one transaction (Database::store_products). A
// row for a stored product changes only the fields it gives (ImportRow::fields)
// and is not written when nothing changes. Throws DatabaseError, and then
// nothing is stored.
ImportReport run_import(Database& db, const PreparedImport& prepared, ExistingCode existing);

// Why a duplicate row is left out, in the active language.
QString duplicate_reason(const DuplicateRow& row);

// The report's lines for a person: the restored codes (with the code as
// read) and the changed products, one per line, in the active language.
QStringList report_details(const ImportReport& report);

// The rejected rows as CSV (UTF-8 with BOM): the header and each row's cells
// as read, then the columns "Línea" and "Motivo".
QByteArray rejected_csv(const QStringList& header, const std::vector<RejectedRow>& rejected, QChar separator);

// The products as CSV (UTF-8 with BOM) in the columns Nombre, Código, Tipo,
// Precio, Categoría, Notas, then each of Cantidad, Unidad, Días de consumo
// preferente, Lote, Precio anterior and PLU that some product has a value
// in, with formula-like cells protected. Reading it back with guess_mapping
// and prepare_import gives the same products.
QByteArray export_csv(const std::vector<Product>& products, QChar separator, const PriceFormat& format);

}  // namespace catalog
