/*
 * Implements the print command, which prints one design as a job of labels to a PDF, a system
 * printer, a configured label printer or a ZPL or TSPL file. Labels come from at most one source:
 * all, category, search or pending stored products, rows of a CSV file, or, with no source, the
 * design itself unfilled. print validates the option combinations and resolves any sheet through
 * sheet_for_stock. It builds MergeEntry values (through csv_entries for a CSV), drops unprintable
 * ones and settles shared text sizes. It then wraps the renderer and entries in a MergeJobSource
 * and runs run_print_job, with Progress reporting each label. After a successful job,
 * --mark-printed marks the stored products as printed as of the moment the job started.
 */
#include "cli/common.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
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
#include "jobs/print_job.h"
#include "render/output.h"

namespace cli {

// The sheet of a print job by its name as "orlimba list-stocks" shows it;
// "A4" and "Carta" / "Letter" are the automatic grids of the label's size.
// None for a roll stock.
std::optional<Template> sheet_for_stock(const QString& name, double label_w_mm, double label_h_mm) {
    // A standard sheet name is checked first, so it wins over a stock of the same name. It yields
    // a grid computed from the label's size.
    if (const output::SheetSize* size = output::sheet_size_named(name))
        return output::automatic_sheet(*size, label_w_mm, label_h_mm, name);
    // The first stock with exactly that name decides. A roll stock returns none, so the job prints
    // as a roll and the caller can refuse --start.
    for (const Template& one : all_stocks()) {
        if (one.name != name) continue;
        if (!one.is_sheet()) return std::nullopt;
        return one;
    }
    // A name that is neither a standard sheet nor a known stock is a Failure that points to
    // list-stocks.
    throw Failure(QCoreApplication::translate(
                      "Cli", "No hay ningún formato llamado «%1». «orlimba list-stocks» los lista.")
                      .arg(name));
}

// A callable progress reporter for job.on_label. It is passed through std::ref, so one object
// keeps its _last value across every call.
class Progress {
public:
    explicit Progress(bool shown) : _shown(shown) {}
    void operator()(qint64 done, qint64 total) {
        if (!_shown) return;
        // The whole percentage is computed from done and total, and is 100 when total is zero. For
        // example, 37 of 200 gives 18.
        const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
        // The line is redrawn only when the whole percent changes, so there is at most one write
        // per percent step. The final call, where done equals total, always draws and then ends
        // the line.
        if (percent == _last && done != total) return;
        _last = percent;
        print_err(QCoreApplication::translate("Cli", "\rEtiquetas: %1 de %2")
                      .arg(QString::number(done), QString::number(total)));
        if (done == total) print_err(QStringLiteral("\n"));
    }

private:
    // When false, every call returns at once. The caller passes stderr_is_terminal(), so piped
    // output gets no progress.
    bool _shown;
    // Starts at -1 so the first call always draws, even at 0%.
    int _last = -1;
};


// The rows of a CSV file through the import's reader and mapping: rows the
// import would reject are reported and left out.
std::vector<MergeEntry> csv_entries(const QString& path, Database& db, int copies, std::vector<int>* lines) {
    // Read and mapping errors become a Failure naming the file. Rows that csv_merge rejects are
    // only reported and left out.
    CsvMerge merge;
    try {
        const catalog::CsvTable table = catalog::read_csv_file(path);
        const ShopFormats formats = load_shop_formats(db);
        // The mapping is always guessed, since print has no --map option. Each row gets copies
        // labels dated today.
        merge = csv_merge(table, catalog::guess_mapping(table.header, table.rows), formats.price, copies,
                          QDate::currentDate(), {}, formats.style);
    } catch (const catalog::CsvError& error) {
        throw Failure(
            QCoreApplication::translate("Cli", "No se pudo leer %1: %2").arg(path, error.message()));
    }
    // The caller must pass a non-null lines. It receives the file line of each kept entry, so that
    // later rejections can also be reported by line.
    for (const RejectedEntry& rejected : merge.rejected) report_rejected(rejected.line, rejected.reason);
    *lines = std::move(merge.lines);
    return std::move(merge.entries);
}

int print(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    const QCommandLineOption products(QStringLiteral("products"),
                                      QCoreApplication::translate("Cli", "«all»: todos los productos."),
                                      QStringLiteral("all"));
    const QCommandLineOption category(QStringLiteral("category"),
                                      QCoreApplication::translate("Cli", "Los productos de esa categoría."),
                                      QStringLiteral("NOMBRE"));
    const QCommandLineOption search(
        QStringLiteral("search"),
        QCoreApplication::translate("Cli", "Los productos cuyo nombre o código contiene TEXTO."),
        QStringLiteral("TEXTO"));
    const QCommandLineOption pending(
        QStringLiteral("pending"),
        QCoreApplication::translate(
            "Cli",
            "Los productos pendientes de imprimir (cambiados desde su última etiqueta, o nunca impresos)."));
    const QCommandLineOption mark_printed(
        QStringLiteral("mark-printed"),
        QCoreApplication::translate("Cli",
                                    "Al terminar sin error, marca como impresos los productos del trabajo."));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QCoreApplication::translate("Cli", "Las filas de ese archivo CSV, sin importarlas."),
        QStringLiteral("ARCHIVO"));
    const QCommandLineOption copies(QStringLiteral("copies"),
                                    QCoreApplication::translate("Cli", "Etiquetas por producto (1)."),
                                    QStringLiteral("N"));
    const QCommandLineOption stock(
        QStringLiteral("stock"),
        QCoreApplication::translate("Cli",
                                    "Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo."),
        QStringLiteral("NOMBRE"));
    const QCommandLineOption start(
        QStringLiteral("start"),
        QCoreApplication::translate("Cli", "Empieza en esa etiqueta de la primera hoja (1)."),
        QStringLiteral("N"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QCoreApplication::translate("Cli", "Resolución de la impresora (300)."),
                                 QStringLiteral("N"));
    const QCommandLineOption fit(
        QStringLiteral("fit"),
        QCoreApplication::translate("Cli",
                                    "Etiquetas de otro tamaño: el diseño se ajusta a ellas sin deformarlo."));
    const QCommandLineOption rotate(
        QStringLiteral("rotate"),
        QCoreApplication::translate("Cli", "Rollo que entra de lado: la etiqueta girada 90°."));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QCoreApplication::translate("Cli", "Escribe el trabajo en ese archivo PDF."),
                                 QStringLiteral("ARCHIVO"));
    const QCommandLineOption printer_name(
        QStringLiteral("printer"), QCoreApplication::translate("Cli", "Envía el trabajo a esa impresora."),
        QStringLiteral("NOMBRE"));
    const QCommandLineOption zpl(
        QStringLiteral("zpl"),
        QCoreApplication::translate(
            "Cli", "Escribe el trabajo en ese archivo en ZPL II (impresoras Zebra y compatibles)."),
        QStringLiteral("ARCHIVO"));
    const QCommandLineOption tspl(
        QStringLiteral("tspl"),
        QCoreApplication::translate(
            "Cli", "Escribe el trabajo en ese archivo en TSPL (TSC, Xprinter, Munbyn, Rollo…)."),
        QStringLiteral("ARCHIVO"));
    const QCommandLineOption label_printer(
        QStringLiteral("label-printer"),
        QCoreApplication::translate("Cli",
                                    "Envía el trabajo a esa impresora de etiquetas de Orlimba, en su "
                                    "lenguaje; con --zpl o --tspl, sus ajustes para el archivo."),
        QStringLiteral("NOMBRE"));
    parser.addOptions({products, category, search, pending, csv, copies, stock, start, dpi, rotate, fit, pdf,
                       printer_name, mark_printed, zpl, tspl, label_printer});
    parser.addPositionalArgument(QStringLiteral("DISEÑO"),
                                 QCoreApplication::translate("Cli", "Nombre exacto del diseño o #número."));
    parser.addOption(design_id_option());
    if (!parse_command(
            parser, QStringLiteral("print"), arguments,
            QCoreApplication::translate(
                "Cli", "Imprime un diseño, una etiqueta por producto, en un PDF o una impresora.")))
        return EXIT_DONE;
    expect_design(parser, 1);
    // Counts how many label sources were given; more than one is refused.
    int sources = 0;
    for (const QCommandLineOption* option : {&products, &category, &search, &pending, &csv})
        if (parser.isSet(*option)) ++sources;
    if (sources > 1)
        throw UsageError(QCoreApplication::translate(
            "Cli", "Elija solo una de --products, --category, --search, --pending y --csv."));
    // --mark-printed needs stored products with ids, so it is refused with no source or with
    // --csv.
    if (parser.isSet(mark_printed) && (sources == 0 || parser.isSet(csv)))
        throw UsageError(
            QCoreApplication::translate("Cli",
                                        "--mark-printed es para productos guardados: indique también "
                                        "--products, --category, --search o --pending."));
    if (parser.isSet(products) && parser.value(products) != QLatin1String("all"))
        throw UsageError(QCoreApplication::translate("Cli", "--products solo admite «all»."));
    if (parser.isSet(zpl) && parser.isSet(tspl))
        throw UsageError(QCoreApplication::translate("Cli", "Elija solo uno de --zpl y --tspl."));
    // A label job writes in a label printer language, either to a file or to a configured label
    // printer.
    const bool label_job = parser.isSet(zpl) || parser.isSet(tspl) || parser.isSet(label_printer);
    // For other jobs, exactly one of --pdf and --printer is required. Giving both or neither is
    // refused because the two isSet results are equal.
    if (!label_job && parser.isSet(pdf) == parser.isSet(printer_name))
        throw UsageError(
            QCoreApplication::translate("Cli", "Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos)."));
    if (label_job && (parser.isSet(pdf) || parser.isSet(printer_name)))
        throw UsageError(QCoreApplication::translate(
            "Cli", "--zpl, --tspl y --label-printer no van con --pdf ni con --printer."));
    // --rotate applies to rolls and --start to sheets. Both are checked here by flag, and --start
    // again below once the stock is resolved.
    if (parser.isSet(rotate) && parser.isSet(stock))
        throw UsageError(QCoreApplication::translate("Cli", "--rotate es para rollos; no va con --stock."));
    if (parser.isSet(start) && !parser.isSet(stock))
        throw UsageError(
            QCoreApplication::translate("Cli", "--start es para hojas; indique también --stock."));
    // --copies is 1 to 100000 and defaults to 1. It applies to every entry, including the unfilled
    // design.
    const int per_product = int_value(parser, QStringLiteral("copies"), 1, 100000, 1);
    // The default resolution is 203 for label jobs and 300 otherwise. An explicit --dpi on a label
    // job must appear in output::PDF_RESOLUTIONS.
    const int resolution = int_value(parser, QStringLiteral("dpi"), 72, 2400, label_job ? 203 : 300);
    if (label_job && parser.isSet(dpi) &&
        std::find(output::PDF_RESOLUTIONS.begin(), output::PDF_RESOLUTIONS.end(), resolution) ==
            output::PDF_RESOLUTIONS.end())
        throw UsageError(
            QCoreApplication::translate("Cli", "Una impresora de etiquetas imprime a 203, 300 o 600 ppp."));
    std::optional<config::LabelPrinter> chosen_printer;
    // A named label printer is looked up in the configuration before the store is opened. An
    // unknown name is a Failure.
    if (parser.isSet(label_printer)) {
        chosen_printer = config::label_printer(parser.value(label_printer));
        if (!chosen_printer)
            throw Failure(QCoreApplication::translate("Cli",
                                                      "No hay ninguna impresora de etiquetas llamada «%1»; "
                                                      "se añaden en «Impresoras de etiquetas…».")
                              .arg(parser.value(label_printer)));
    }
    // --start is 1 to 10000 here. Its real upper bound is checked against the sheet once that is
    // known.
    const int start_at = int_value(parser, QStringLiteral("start"), 1, 10000, 1);

    // The store is opened only after all flag-level checks have passed.
    const auto db = open_store(parser, global);
    const DesignRow design = find_design(*db, parser);
    auto renderer = prepare(design);
    PrintLayout layout;
    // The sheet is chosen using the design's size, so automatic A4 or Carta grids fit this label.
    if (parser.isSet(stock))
        layout.sheet = sheet_for_stock(parser.value(stock), renderer->width_mm(), renderer->height_mm());
    // --start is refused when --stock named a roll stock, since that leaves no sheet.
    if (parser.isSet(start) && !layout.sheet)
        throw UsageError(QCoreApplication::translate("Cli", "--start es para hojas; «%1» es un rollo.")
                             .arg(parser.value(stock)));
    layout.fit = parser.isSet(fit);
    // A sheet of 24 labels accepts --start 1 to 24; --start 25 is refused here.
    if (layout.sheet && start_at > layout.sheet->labels_per_sheet())
        throw UsageError(QCoreApplication::translate("Cli", "--start va de 1 a %1 en ese formato.")
                             .arg(QString::number(layout.sheet->labels_per_sheet())));
    layout.start_at = start_at;
    layout.rotated = parser.isSet(rotate);

    std::vector<MergeEntry> entries;
    std::vector<int> lines;
    if (parser.isSet(csv)) {
        entries = csv_entries(parser.value(csv), *db, per_product, &lines);
    } else if (sources > 0) {
        std::vector<Product> chosen;
        if (parser.isSet(pending)) {
            ProductFilter filter;
            filter.pending_only = true;
            // A job with no pending products is not an error: it prints a notice and returns
            // EXIT_DONE without printing anything.
            chosen = db->product_page(filter, -1, 0);
            if (chosen.empty()) {
                print_err(QCoreApplication::translate("Cli",
                                                      "orlimba: no hay productos pendientes de imprimir.\n"));
                return EXIT_DONE;
            }
        } else {
            // --category searches with empty text inside that category. --search uses its text,
            // and --products all searches with empty text.
            chosen = parser.isSet(category)
                         ? db->search_products(QString(), parser.value(category))
                         : db->search_products(parser.isSet(search) ? parser.value(search) : QString());
        }
        const ShopFormats formats = load_shop_formats(*db);
        const QDate today = QDate::currentDate();
        entries.reserve(chosen.size());
        // Products are moved into the entries, so chosen is not used after this loop.
        for (Product& product : chosen) {
            merge::LabelFields fields = shop_fields(product, formats, today);
            entries.push_back({std::move(product), std::move(fields), per_product});
        }
    } else {
        // Without products every label is the design as it stands: no field
        // is filled in, so "{nombre}" prints as typed.
        entries.push_back({Product(), merge::LabelFields(), per_product, true});
    }
    // Only real sources go through drop_unprintable. CSV rejections are reported by file line, and
    // stored products by code. An empty result is a Failure, while the unfilled design is never
    // checked.
    if (sources > 0) {
        for (const RejectedEntry& rejected :
             drop_unprintable(*renderer, entries, parser.isSet(csv) ? &lines : nullptr)) {
            if (parser.isSet(csv))
                report_rejected(rejected.line, rejected.reason);
            else
                print_err(QCoreApplication::translate("Cli", "orlimba: se omite el código %1: %2\n")
                              .arg(rejected.code, rejected.reason));
        }
        if (entries.empty())
            throw Failure(QCoreApplication::translate("Cli", "Ningún producto que imprimir."));
        // A non-empty notice is only a warning on stderr; the job still runs.
        const QString missing_quantity = missing_quantity_notice(*renderer, entries);
        if (!missing_quantity.isEmpty()) print_err(QStringLiteral("orlimba: ") + missing_quantity + QLatin1Char('\n'));
    }

    // Texts sized alike across the job: settled, and any cost told, before printing.
    const QString small = shared_size_notice(share_text_sizes(*renderer, entries));
    // share_text_sizes changes the entries before they are moved into the job, so every label uses
    // the settled sizes.
    if (!small.isEmpty()) print_err(QStringLiteral("orlimba: ") + small + QLatin1Char('\n'));
    // Product ids are collected before the entries are moved into the job. Entries without an id,
    // such as the unfilled design, are skipped.
    std::vector<qint64> printed;
    for (const MergeEntry& entry : entries)
        if (entry.product.id) printed.push_back(*entry.product.id);
    // The label size is read here because the renderer is moved into MergeJobSource just below and
    // is not used after that.
    const double label_w = renderer->width_mm();
    const double label_h = renderer->height_mm();
    MergeJobSource labels(std::move(renderer), std::move(entries));
    Progress progress(stderr_is_terminal());
    PrintJob job;
    job.labels = &labels;
    job.label_w_mm = label_w;
    job.label_h_mm = label_h;
    job.layout = layout;
    // The printer's calibration (set in the batch dialog) moves these labels too.
    job.store = db.get();
    // std::ref makes the job call this same Progress object, so its last-drawn percent persists.
    job.on_label = std::ref(progress);
    PrintTarget target;
    target.dpi = resolution;
    if (label_job) {
        // A file in a language without a printer set up: the design's label as the roll's.
        config::LabelPrinter printer;
        // With no configured printer, the settings are made from the job. The roll label is the
        // design's size, swapped when rotated (a 50×30 design becomes a 30×50 label). Darkness is
        // the integer midpoint of the language's range, and the dpi is the job's resolution.
        if (chosen_printer) {
            printer = *chosen_printer;
        } else {
            printer.name = QStringLiteral("PDF");
            printer.label_w_mm = layout.rotated ? label_h : label_w;
            printer.label_h_mm = layout.rotated ? label_w : label_h;
        }
        // --zpl or --tspl sets the language even for a configured printer, whose other settings
        // are then used for the file.
        if (parser.isSet(zpl)) printer.language = config::LabelPrinter::Language::Zpl;
        if (parser.isSet(tspl)) printer.language = config::LabelPrinter::Language::Tspl;
        if (!chosen_printer)
            printer.darkness = (config::min_darkness(printer.language) + config::max_darkness(printer.language)) / 2;
        // A configured printer keeps its own dpi unless --dpi is given.
        if (parser.isSet(dpi) || !chosen_printer) printer.dpi = resolution;
        target.label_printer = printer;
        const QString file = parser.isSet(zpl) ? parser.value(zpl) : parser.value(tspl);
        // When neither --zpl nor --tspl is given, the job goes straight to the configured label
        // printer.
        if (file.isEmpty()) {
            target.kind = PrintTarget::Kind::LabelPrinter;
        } else {
            target.kind = PrintTarget::Kind::LabelFile;
            // Output paths are made absolute, and the store file and any CSV are listed as inputs
            // so that run_print_job can refuse to write over them.
            target.label_path = QFileInfo(file).absoluteFilePath();
            target.inputs << db->path();
            if (parser.isSet(csv)) target.inputs << parser.value(csv);
        }
    } else if (parser.isSet(pdf)) {
        target.kind = PrintTarget::Kind::Pdf;
        target.pdf_path = QFileInfo(parser.value(pdf)).absoluteFilePath();
        // Never over a file this job reads.
        target.inputs << db->path();
        if (parser.isSet(csv)) target.inputs << parser.value(csv);
    } else {
        // Otherwise only the system printer's name is set on the target.
        target.printer_name = parser.value(printer_name);
    }
    // Changes made while the job runs are not on its labels: they stay pending.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    // The job's outcome decides the exit. Refused becomes Refusal, and the other unsuccessful
    // statuses become Failure carrying the job's own message.
    const PrintResult result = run_print_job(job, target);
    switch (result.status) {
        case output::JobResult::Done:
            // When labels were fitted to a different size, fit_notice explains what was done, on
            // stderr.
            if (result.fitted) print_err(QStringLiteral("orlimba: ") + fit_notice(job) + QLatin1Char('\n'));
            if (parser.isSet(mark_printed)) {
                try {
                    // Marking uses the start time, so products changed during the job stay
                    // pending. If marking fails after a good print, a distinct Failure says the
                    // labels were printed.
                    db->mark_printed(printed, started);
                } catch (const DatabaseError& error) {
                    throw Failure(
                        QCoreApplication::translate(
                            "Cli",
                            "Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1")
                            .arg(QString::fromUtf8(error.what())));
                }
            }
            break;
        case output::JobResult::Refused:
            throw Refusal(result.message);
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
        case output::JobResult::Cancelled:
            throw Failure(result.message);
    }
    return EXIT_DONE;
}

}  // namespace cli
