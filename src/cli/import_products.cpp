#include "cli/common.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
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

using i18n::tr;

int import_products(const QStringList& arguments, const QString& data_dir) {
    QCommandLineParser parser;
    const QCommandLineOption update(QStringLiteral("update"),
                                    tr(QStringLiteral("Un código ya guardado actualiza ese producto.")));
    const QCommandLineOption skip(QStringLiteral("skip"),
                                  tr(QStringLiteral("Un código ya guardado se omite (por omisión).")));
    parser.addOptions({update, skip});
    parser.addPositionalArgument(QStringLiteral("ARCHIVO"), tr(QStringLiteral("Archivo CSV de productos.")));
    if (!parse_command(parser, QStringLiteral("import-products"), arguments,
                       tr(QStringLiteral("Importa productos de un archivo CSV al catálogo."))))
        return EXIT_DONE;
    expect_positionals(parser, 1);
    if (parser.isSet(update) && parser.isSet(skip))
        throw UsageError(tr(QStringLiteral("Elija --update o --skip, no los dos.")));
    const QString path = parser.positionalArguments().at(0);

    const auto db = open_store(parser, data_dir);
    catalog::PreparedImport prepared;
    try {
        const catalog::CsvTable table = catalog::read_csv_file(path);
        prepared = catalog::prepare_import(table, catalog::guess_mapping(table.header),
                                           catalog::load_price_format(*db));
    } catch (const catalog::CsvError& error) {
        throw Failure(
            fill(fill(tr(QStringLiteral("No se pudo leer {path}: {reason}")), QStringLiteral("{path}"), path),
                 QStringLiteral("{reason}"), error.message()));
    }
    // Stored in one transaction: a failure leaves the catalogue as it was.
    const catalog::ImportReport report =
        catalog::run_import(*db, prepared, parser.isSet(update) ? ExistingCode::Update : ExistingCode::Skip);
    for (const catalog::RejectedRow& rejected : report.rejected)
        report_rejected(rejected.line, rejected.reason);
    print_out(tr(QStringLiteral("Importados: {imported}; actualizados: {updated}; omitidos: {skipped}; "
                                "rechazados: {rejected}\n"))
                  .replace(QStringLiteral("{imported}"), QString::number(report.imported))
                  .replace(QStringLiteral("{updated}"), QString::number(report.updated))
                  .replace(QStringLiteral("{skipped}"), QString::number(report.skipped))
                  .replace(QStringLiteral("{rejected}"), QString::number(report.rejected.size())));
    return EXIT_DONE;
}

}  // namespace cli
