/*
 * Implements two listing commands, each printing one tab-separated line per item to standard
 * output. list-designs reads the saved designs from the store and prints each one's number, name
 * and size. list-stocks never opens the store: it filters the label stocks from all_stocks by an
 * optional --search text, and adds the label count and page for sheet stocks.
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

int list_designs(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    if (!parse_command(
            parser, QStringLiteral("list-designs"), arguments,
            QCoreApplication::translate("Cli", "Lista los diseños guardados: número, nombre y tamaño.")))
        return EXIT_DONE;
    expect_positionals(parser, 0);
    const auto db = open_store(parser, global);
    // Each line is "#id", the name and "width×height mm", with both sizes formatted by mm.
    for (const DesignListing& listing : db->list_designs())
        print_out(QStringLiteral("#%1\t%2\t%3×%4 mm\n")
                      .arg(listing.id)
                      .arg(listing.name, mm(listing.width_mm), mm(listing.height_mm)));
    return EXIT_DONE;
}

int list_stocks(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    const QCommandLineOption search(QStringLiteral("search"),
                                    QCoreApplication::translate("Cli", "Solo los que contienen TEXTO."),
                                    QStringLiteral("TEXTO"));
    parser.addOption(search);
    if (!parse_command(
            parser, QStringLiteral("list-stocks"), arguments,
            QCoreApplication::translate("Cli", "Lista los formatos de etiqueta: nombre, tamaño y tipo.")))
        return EXIT_DONE;
    expect_positionals(parser, 0);
    // The store options are not used: stocks come from all_stocks, not from the store.
    Q_UNUSED(global);
    const std::vector<Template>& stocks = all_stocks();
    const stock::StockSearch index(stocks);
    stock::StockFilter filter;
    // Without --search, value() gives an empty string, and that is passed as the filter text.
    filter.text = parser.value(search);
    // matching returns indexes into the same vector the index was built over, so they are used
    // directly as positions in stocks.
    for (int i : index.matching(filter)) {
        const Template& one = stocks[static_cast<size_t>(i)];
        QString line =
            QStringLiteral("%1\t%2×%3 mm\t%4").arg(one.name, mm(one.width_mm), mm(one.height_mm), one.kind);
        // Sheet stocks get two more columns, the labels per sheet and the page name (empty when
        // there is none). Roll lines keep four columns.
        if (one.is_sheet())
            line += QStringLiteral("\t%1\t%2").arg(one.labels_per_sheet()).arg(one.page.value_or(QString()));
        print_out(line + QLatin1Char('\n'));
    }
    return EXIT_DONE;
}

}  // namespace cli
