/*
 * Implements the import-products command, which reads a CSV file, or standard input with «-», into
 * the stored catalogue. catalog::guess_mapping assigns columns to product fields, and --map can
 * then override that through mapping_with. prepare_import splits the rows into accepted and
 * rejected ones using the store's price format, and run_import stores them with the chosen policy
 * for codes already saved. Each rejected or duplicate row is reported by its file line, followed
 * by detail lines and a summary of counts. The exit status is EXIT_FAILED only when no row was
 * accepted and at least one was rejected.
 */
#include "cli/common.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "barcode/barcodes.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "base/config.h"
#include "store/database.h"
#include "scene/items.h"
#include "base/i18n.h"
#include "base/search_text.h"
#include "merge/fields.h"
#include "base/paths.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/catalogue.h"
#include "stock/search.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"
#include "jobs/merge_job.h"

namespace cli {

namespace {

// The columns of `--map name=COLUMN,code=COLUMN,…` (COLUMN a header, accents
// and case ignored, or a number from 1) over the guessed mapping: a field
// given here leaves any other column it was guessed for. UsageError for a
// field or a column that does not exist.
std::vector<catalog::Field> mapping_with(const QString& map_text, const QStringList& header,
                                         std::vector<catalog::Field> mapping) {
    // The field names accepted on the left of '='. The name is trimmed and lower-cased before
    // comparing, so " NAME =" and "name=" are the same.
    static const std::pair<const char*, catalog::Field> FIELDS[] = {
        {"name", catalog::Field::Name},   {"code", catalog::Field::Code},
        {"price", catalog::Field::Price}, {"category", catalog::Field::Category},
        {"notes", catalog::Field::Notes}, {"symbology", catalog::Field::Symbology}};
    // The key for comparing headers: folded, then with whitespace trimmed and runs collapsed. For
    // example, a header «Precio   Venta » matches «precio venta».
    const auto folded = [](const QString& text) { return search_text::fold(text).simplified(); };
    // Empty pieces are skipped, so a trailing comma or ",," is harmless.
    for (const QString& pair : map_text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Without '=', equals is -1 and left(-1) yields the whole piece. The name is still
        // computed, but the check below refuses the piece.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = pair.left(equals).trimmed().toLower();
        const QString column_text = equals < 0 ? QString() : pair.mid(equals + 1).trimmed();
        const auto field = std::find_if(std::begin(FIELDS), std::end(FIELDS),
                                        [&](const auto& f) { return name == QLatin1String(f.first); });
        if (equals < 0 || field == std::end(FIELDS) || column_text.isEmpty())
            throw UsageError(QCoreApplication::translate("Cli",
                                                         "--map: «%1» no es CAMPO=COLUMNA (campos: name, "
                                                         "code, price, category, notes, symbology).")
                                 .arg(pair));
        // A number is tried first: "3" becomes index 2, while "0" becomes -1 and fails the range
        // check. So a header that is itself a number can only be chosen by its position.
        bool number = false;
        int column = column_text.toInt(&number) - 1;
        // Next comes an exact header match, then a folded match. In each case the first matching
        // header wins.
        if (!number) column = static_cast<int>(header.indexOf(column_text));
        if (!number && column < 0) {
            for (qsizetype i = 0; i < header.size() && column < 0; ++i)
                if (folded(header[i]) == folded(column_text)) column = static_cast<int>(i);
        }
        if (column < 0 || column >= header.size())
            throw UsageError(QCoreApplication::translate("Cli", "--map: el archivo no tiene la columna «%1».")
                                 .arg(column_text));
        // The field is removed from every column it already held, so each field fills at most one
        // column. With name=1,name=2, the name ends up only on column 2. Whatever field the target
        // column had is replaced.
        for (catalog::Field& f : mapping)
            if (f == field->second) f = catalog::Field::Ignore;
        mapping[static_cast<std::size_t>(column)] = field->second;
    }
    return mapping;
}

}  // namespace

int import_products(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    const QCommandLineOption update(
        QStringLiteral("update"),
        QCoreApplication::translate("Cli", "Un código ya guardado actualiza ese producto."));
    const QCommandLineOption skip(
        QStringLiteral("skip"),
        QCoreApplication::translate("Cli", "Un código ya guardado se omite (por omisión)."));
    const QCommandLineOption clear_empty(
        QStringLiteral("clear-empty"),
        QCoreApplication::translate(
            "Cli", "Una celda vacía de una columna reconocida vacía ese dato del producto."));
    const QCommandLineOption keep_short_codes(
        QStringLiteral("keep-short-codes"),
        QCoreApplication::translate("Cli", "No repone los ceros iniciales de los códigos UPC-A acortados."));
    const QCommandLineOption map(
        QStringLiteral("map"),
        QCoreApplication::translate(
            "Cli",
            "Qué columna llena cada campo: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: su "
            "encabezado o su número desde 1)."),
        QStringLiteral("CAMPOS"));
    parser.addOptions({update, skip, clear_empty, keep_short_codes, map});
    parser.addPositionalArgument(
        QStringLiteral("ARCHIVO"),
        QCoreApplication::translate("Cli", "Archivo CSV de productos («-»: la entrada estándar)."));
    if (!parse_command(
            parser, QStringLiteral("import-products"), arguments,
            QCoreApplication::translate("Cli", "Importa productos de un archivo CSV al catálogo.")))
        return EXIT_DONE;
    expect_positionals(parser, 1);
    // --skip is the default behaviour. Giving both flags is a usage error, so neither one silently
    // wins.
    if (parser.isSet(update) && parser.isSet(skip))
        throw UsageError(QCoreApplication::translate("Cli", "Elija --update o --skip, no los dos."));
    const QString path = parser.positionalArguments().at(0);
    catalog::ImportOptions options;
    options.clear_empty = parser.isSet(clear_empty);
    // Zeros are restored unless --keep-short-codes is given.
    options.restore_zeros = !parser.isSet(keep_short_codes);

    // The store is opened before the file is read because prepare_import needs its price format.
    const auto db = open_store(parser, global);
    catalog::PreparedImport prepared;
    // Only CsvError is reworded into a Failure naming the file. A UsageError from mapping_with
    // passes through unchanged.
    try {
        const catalog::CsvTable table = catalog::read_csv_file(path);
        std::vector<catalog::Field> mapping = catalog::guess_mapping(table.header, table.rows);
        if (parser.isSet(map)) mapping = mapping_with(parser.value(map), table.header, std::move(mapping));
        prepared = catalog::prepare_import(table, mapping, catalog::load_price_format(*db), options);
    } catch (const catalog::CsvError& error) {
        throw Failure(
            QCoreApplication::translate("Cli", "No se pudo leer %1: %2").arg(path, error.message()));
    }
    // Stored in one transaction: a failure leaves the catalogue as it was.
    const catalog::ImportReport report =
        catalog::run_import(*db, prepared, parser.isSet(update) ? ExistingCode::Update : ExistingCode::Skip);
    // Rejected rows and duplicate rows are both reported by their file line. A duplicate's text
    // comes from duplicate_reason.
    for (const catalog::RejectedRow& rejected : report.rejected)
        report_rejected(rejected.line, rejected.reason);
    for (const catalog::DuplicateRow& duplicate : report.duplicates)
        report_rejected(duplicate.line, catalog::duplicate_reason(duplicate));
    for (const QString& line : catalog::report_details(report)) print_out(line + QLatin1Char('\n'));
    // The summary takes one count from each report list or counter. Duplicates and rejections are
    // counted by their list sizes.
    print_out(QCoreApplication::translate("Cli",
                                          "Importados: %1; actualizados: %2; sin cambios: %3; omitidos: %4; "
                                          "repetidos: %5; rechazados: %6\n")
                  .arg(QString::number(report.imported), QString::number(report.updated),
                       QString::number(report.unchanged), QString::number(report.skipped),
                       QString::number(report.duplicates.size()), QString::number(report.rejected.size())));
    // This line is printed only when at least one code had its leading zeros put back.
    if (!report.restored.empty())
        print_out(QCoreApplication::translate("Cli", "Ceros iniciales repuestos: %1\n")
                      .arg(QString::number(report.restored.size())));
    // A file of which no row could be read is a failed import, whatever was printed.
    if (prepared.accepted.empty() && !prepared.rejected.empty()) return EXIT_FAILED;
    return EXIT_DONE;
}

}  // namespace cli
