#include "cli/cli.h"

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

#include "barcodes.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "config.h"
#include "db.h"
#include "document/items.h"
#include "i18n.h"
#include "merge/fields.h"
#include "paths.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/catalogue.h"
#include "stock/search.h"
#include "stock/sheet_layout.h"
#include "templates.h"
#include "ui/merge_job.h"

namespace cli {
namespace {

using i18n::tr;

// A command that cannot be done; the message is one complete sentence.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Wrong use of the command line; the message says what was wrong.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

QString fill(QString text, const QString& placeholder, const QString& value) {
    return text.replace(placeholder, value);
}

void print_out(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

void print_err(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool stderr_is_terminal() {
    return ::isatty(::fileno(stderr)) == 1;
}

QString mm(double value) {
    return QString::number(value, 'g', 6);
}

// --- Options -------------------------------------------------------------------

QCommandLineOption data_dir_option() {
    return QCommandLineOption(QStringLiteral("data-dir"),
                              tr(QStringLiteral("Carpeta de datos (por omisión, la configurada).")),
                              QStringLiteral("DIR"));
}

int int_value(const QCommandLineParser& parser, const QString& name, int low, int high, int fallback) {
    if (!parser.isSet(name)) return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high)
        throw UsageError(
            fill(fill(fill(tr(QStringLiteral("--{name} debe ser un número entero entre {low} y {high}.")),
                           QStringLiteral("{name}"), name),
                      QStringLiteral("{low}"), QString::number(low)),
                 QStringLiteral("{high}"), QString::number(high)));
    return value;
}

// Parses the arguments of one command; --help prints its help and returns false.
bool parse_command(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                   const QString& description) {
    parser.setApplicationDescription(description);
    parser.addOption(data_dir_option());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr(QStringLiteral("Muestra esta ayuda.")));
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("orlimba ") + command} + arguments))
        throw UsageError(parser.errorText());
    if (parser.isSet(help)) {
        print_out(parser.helpText());
        return false;
    }
    return true;
}

void expect_positionals(const QCommandLineParser& parser, int count) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < count) throw UsageError(tr(QStringLiteral("Falta un argumento.")));
    if (positional.size() > count)
        throw UsageError(fill(tr(QStringLiteral("Argumento de más: {arg}")), QStringLiteral("{arg}"),
                              positional.at(count)));
}

// --- The store and its designs ---------------------------------------------------

std::unique_ptr<Database> open_store(const QCommandLineParser& parser, const QString& global_data_dir) {
    QString dir =
        parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir")) : global_data_dir;
    if (dir.isEmpty()) dir = config::get_data_dir().value_or(config::default_data_dir());
    try {
        return std::make_unique<Database>(paths::database_path_for(dir));
    } catch (const DatabaseError& error) {
        throw Failure(fill(tr(QStringLiteral("No se pudo abrir el almacén de {dir}: {reason}")),
                           QStringLiteral("{dir}"), dir)
                          .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
    }
}

// An exact name, or "#ID".
DesignRow find_design(Database& db, const QString& which) {
    if (which.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const qint64 id = which.mid(1).toLongLong(&ok);
        if (ok) {
            if (std::optional<DesignRow> row = db.get_design(id)) return *row;
            throw Failure(
                fill(tr(QStringLiteral("No hay ningún diseño {id}.")), QStringLiteral("{id}"), which));
        }
    }
    std::vector<qint64> ids;
    for (const DesignListing& listing : db.list_designs())
        if (listing.name == which) ids.push_back(listing.id);
    if (ids.empty())
        throw Failure(fill(tr(QStringLiteral("No hay ningún diseño llamado «{name}».")),
                           QStringLiteral("{name}"), which));
    if (ids.size() > 1) {
        std::sort(ids.begin(), ids.end());
        QStringList numbers;
        for (qint64 id : ids) numbers << QStringLiteral("#%1").arg(id);
        throw Failure(fill(fill(tr(QStringLiteral("Hay varios diseños llamados «{name}»: {ids}. Indique uno "
                                                  "por su número, por ejemplo {first}.")),
                                QStringLiteral("{name}"), which),
                           QStringLiteral("{ids}"), numbers.join(QStringLiteral(", ")))
                          .replace(QStringLiteral("{first}"), numbers.first()));
    }
    return *db.get_design(ids.front());
}

std::unique_ptr<MergeRenderer> prepare(const DesignRow& design) {
    try {
        return std::make_unique<MergeRenderer>(design.data, design.width_mm, design.height_mm);
    } catch (const DocumentError& error) {
        throw Failure(fill(tr(QStringLiteral("No se pudo leer el diseño «{name}»: {reason}")),
                           QStringLiteral("{name}"), design.name)
                          .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
    }
}

merge::PriceFormatter price_formatter(Database& db) {
    const catalog::PriceFormat format = catalog::load_price_format(db);
    return [format](double price) { return catalog::format_price(price, format); };
}

// The built-in stocks, then the catalogue of real ones.
std::vector<Template> all_stocks() {
    std::vector<Template> stocks = BUILTIN_TEMPLATES;
    const std::vector<Template>& catalogue = stock::installed_catalogue();
    stocks.insert(stocks.end(), catalogue.begin(), catalogue.end());
    return stocks;
}

std::optional<Product> product_by_code(Database& db, const QString& code) {
    for (const Product& product : db.search_products(code))
        if (product.code == code) return product;
    return std::nullopt;
}

// --- Commands ----------------------------------------------------------------------

int list_designs(const QStringList& arguments, const QString& data_dir) {
    QCommandLineParser parser;
    if (!parse_command(parser, QStringLiteral("list-designs"), arguments,
                       tr(QStringLiteral("Lista los diseños guardados: número, nombre y tamaño."))))
        return EXIT_DONE;
    expect_positionals(parser, 0);
    const auto db = open_store(parser, data_dir);
    for (const DesignListing& listing : db->list_designs())
        print_out(QStringLiteral("#%1\t%2\t%3×%4 mm\n")
                      .arg(listing.id)
                      .arg(listing.name, mm(listing.width_mm), mm(listing.height_mm)));
    return EXIT_DONE;
}

int list_stocks(const QStringList& arguments, const QString& data_dir) {
    QCommandLineParser parser;
    const QCommandLineOption search(QStringLiteral("search"),
                                    tr(QStringLiteral("Solo los que contienen TEXTO.")),
                                    QStringLiteral("TEXTO"));
    parser.addOption(search);
    if (!parse_command(parser, QStringLiteral("list-stocks"), arguments,
                       tr(QStringLiteral("Lista los formatos de etiqueta: nombre, tamaño y tipo."))))
        return EXIT_DONE;
    expect_positionals(parser, 0);
    Q_UNUSED(data_dir);
    const std::vector<Template> stocks = all_stocks();
    const stock::StockSearch index(stocks);
    stock::StockFilter filter;
    filter.text = parser.value(search);
    for (int i : index.matching(filter)) {
        const Template& one = stocks[static_cast<size_t>(i)];
        QString line =
            QStringLiteral("%1\t%2×%3 mm\t%4").arg(one.name, mm(one.width_mm), mm(one.height_mm), one.kind);
        if (one.is_sheet())
            line += QStringLiteral("\t%1\t%2").arg(one.labels_per_sheet()).arg(one.page.value_or(QString()));
        print_out(line + QLatin1Char('\n'));
    }
    return EXIT_DONE;
}

QImage render_image(MergeRenderer& renderer, int dpi) {
    const double scale = dpi / 25.4;
    const int width_px = static_cast<int>(std::nearbyint(renderer.width_mm() * scale));
    const int height_px = static_cast<int>(std::nearbyint(renderer.height_mm() * scale));
    QImage image(std::max(1, width_px), std::max(1, height_px), QImage::Format_ARGB32);
    if (image.isNull()) throw Failure(tr(QStringLiteral("La imagen es demasiado grande para la memoria.")));
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) throw Failure(tr(QStringLiteral("No se pudo dibujar la etiqueta.")));
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

int export_png(const QStringList& arguments, const QString& data_dir) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    tr(QStringLiteral("Archivo PNG que se escribe.")),
                                    QStringLiteral("ARCHIVO"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 tr(QStringLiteral("Resolución en puntos por pulgada (300).")),
                                 QStringLiteral("N"));
    const QCommandLineOption product(QStringLiteral("product"),
                                     tr(QStringLiteral("Rellena los campos con el producto de ese código.")),
                                     QStringLiteral("CODIGO"));
    parser.addOptions({output, dpi, product});
    parser.addPositionalArgument(QStringLiteral("DISEÑO"),
                                 tr(QStringLiteral("Nombre exacto del diseño o #número.")));
    if (!parse_command(parser, QStringLiteral("export-png"), arguments,
                       tr(QStringLiteral("Exporta un diseño como imagen PNG."))))
        return EXIT_DONE;
    expect_positionals(parser, 1);
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        throw UsageError(tr(QStringLiteral("Falta -o ARCHIVO.")));
    const int resolution = int_value(parser, QStringLiteral("dpi"), 30, 2400, 300);

    const auto db = open_store(parser, data_dir);
    const DesignRow design = find_design(*db, parser.positionalArguments().at(0));
    const auto renderer = prepare(design);
    if (parser.isSet(product)) {
        const std::optional<Product> found = product_by_code(*db, parser.value(product));
        if (!found)
            throw Failure(fill(tr(QStringLiteral("No hay ningún producto con el código {code}.")),
                               QStringLiteral("{code}"), parser.value(product)));
        merge::LabelFields fields = merge::product_fields(*found, price_formatter(*db), QDate::currentDate());
        fields.set_number(1);
        const QString reason = renderer->reject_reason(*found, fields);
        if (!reason.isEmpty()) throw Failure(reason);
        renderer->apply(*found, fields);
    }
    const QImage image = render_image(*renderer, resolution);

    // Written beside the target and moved into place, so a failure leaves
    // no half-written file and an older file stays as it was.
    const QString path = parser.value(output);
    QSaveFile file(path);
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit())
        throw Failure(fill(tr(QStringLiteral("No se pudo escribir el archivo {path}.")),
                           QStringLiteral("{path}"), path));
    return EXIT_DONE;
}

// The sheet of a print job by its name as "orlimba list-stocks" shows it;
// "A4" and "Carta" / "Letter" are the automatic grids of the label's size.
// None for a roll stock.
std::optional<Template> sheet_for_stock(const QString& name, double label_w_mm, double label_h_mm) {
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return stock::automatic_grid(name, QStringLiteral("A4"), A4_WIDTH_MM, A4_HEIGHT_MM, label_w_mm,
                                     label_h_mm);
    if (name.compare(QLatin1String("Carta"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return stock::automatic_grid(name, QStringLiteral("LETTER"), LETTER_WIDTH_MM, LETTER_HEIGHT_MM,
                                     label_w_mm, label_h_mm);
    for (const Template& one : all_stocks()) {
        if (one.name != name) continue;
        if (!one.is_sheet()) return std::nullopt;
        return one;
    }
    throw Failure(fill(tr(QStringLiteral("No hay ningún formato llamado «{name}». «orlimba list-stocks» los "
                                         "lista.")),
                       QStringLiteral("{name}"), name));
}

class Progress {
public:
    explicit Progress(bool shown) : _shown(shown) {}
    void operator()(int done, int total) {
        if (!_shown) return;
        const int percent = total > 0 ? done * 100 / total : 100;
        if (percent == _last && done != total) return;
        _last = percent;
        print_err(fill(fill(tr(QStringLiteral("\rEtiquetas: {done} de {total}")), QStringLiteral("{done}"),
                            QString::number(done)),
                       QStringLiteral("{total}"), QString::number(total)));
        if (done == total) print_err(QStringLiteral("\n"));
    }

private:
    bool _shown;
    int _last = -1;
};

void report_rejected(int line, const QString& reason) {
    print_err(fill(fill(tr(QStringLiteral("orlimba: se omite la línea {line}: {reason}\n")),
                        QStringLiteral("{line}"), QString::number(line)),
                   QStringLiteral("{reason}"), reason));
}

// The rows of a CSV file through the import's reader and mapping: rows the
// import would reject are reported and left out.
std::vector<MergeEntry> csv_entries(const QString& path, Database& db, int copies, std::vector<int>* lines) {
    catalog::CsvTable table;
    catalog::PreparedImport prepared;
    const catalog::PriceFormat format = catalog::load_price_format(db);
    try {
        table = catalog::read_csv_file(path);
        prepared = catalog::prepare_import(table, catalog::guess_mapping(table.header), format);
    } catch (const catalog::CsvError& error) {
        throw Failure(
            fill(fill(tr(QStringLiteral("No se pudo leer {path}: {reason}")), QStringLiteral("{path}"), path),
                 QStringLiteral("{reason}"), error.message()));
    }
    for (const catalog::RejectedRow& rejected : prepared.rejected)
        report_rejected(rejected.line, rejected.reason);
    QHash<int, const QStringList*> cells_by_line;
    for (const catalog::CsvRow& row : table.rows) cells_by_line.insert(row.line, &row.cells);
    const merge::PriceFormatter price = [format](double value) {
        return catalog::format_price(value, format);
    };
    const QDate today = QDate::currentDate();
    std::vector<MergeEntry> entries;
    entries.reserve(prepared.accepted.size());
    for (catalog::ImportRow& row : prepared.accepted) {
        const QStringList* cells = cells_by_line.value(row.line);
        merge::LabelFields fields =
            merge::row_fields(table.header, cells ? *cells : QStringList(), row.product, price, today);
        entries.push_back({std::move(row.product), std::move(fields), copies});
        lines->push_back(row.line);
    }
    return entries;
}

int print(const QStringList& arguments, const QString& data_dir) {
    QCommandLineParser parser;
    const QCommandLineOption products(
        QStringLiteral("products"), tr(QStringLiteral("«all»: todos los productos.")), QStringLiteral("all"));
    const QCommandLineOption category(QStringLiteral("category"),
                                      tr(QStringLiteral("Los productos de esa categoría.")),
                                      QStringLiteral("NOMBRE"));
    const QCommandLineOption search(QStringLiteral("search"),
                                    tr(QStringLiteral("Los productos cuyo nombre o código contiene TEXTO.")),
                                    QStringLiteral("TEXTO"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 tr(QStringLiteral("Las filas de ese archivo CSV, sin importarlas.")),
                                 QStringLiteral("ARCHIVO"));
    const QCommandLineOption copies(QStringLiteral("copies"),
                                    tr(QStringLiteral("Etiquetas por producto (1).")), QStringLiteral("N"));
    const QCommandLineOption stock(
        QStringLiteral("stock"),
        tr(QStringLiteral("Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, "
                          "rollo.")),
        QStringLiteral("NOMBRE"));
    const QCommandLineOption start(QStringLiteral("start"),
                                   tr(QStringLiteral("Empieza en esa etiqueta de la primera hoja (1).")),
                                   QStringLiteral("N"));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"), tr(QStringLiteral("Resolución de la impresora (300).")), QStringLiteral("N"));
    const QCommandLineOption rotate(QStringLiteral("rotate"),
                                    tr(QStringLiteral("Rollo que entra de lado: la etiqueta girada 90°.")));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 tr(QStringLiteral("Escribe el trabajo en ese archivo PDF.")),
                                 QStringLiteral("ARCHIVO"));
    const QCommandLineOption printer_name(QStringLiteral("printer"),
                                          tr(QStringLiteral("Envía el trabajo a esa impresora.")),
                                          QStringLiteral("NOMBRE"));
    parser.addOptions(
        {products, category, search, csv, copies, stock, start, dpi, rotate, pdf, printer_name});
    parser.addPositionalArgument(QStringLiteral("DISEÑO"),
                                 tr(QStringLiteral("Nombre exacto del diseño o #número.")));
    if (!parse_command(
            parser, QStringLiteral("print"), arguments,
            tr(QStringLiteral("Imprime un diseño, una etiqueta por producto, en un PDF o una impresora."))))
        return EXIT_DONE;
    expect_positionals(parser, 1);
    int sources = 0;
    for (const QCommandLineOption* option : {&products, &category, &search, &csv})
        if (parser.isSet(*option)) ++sources;
    if (sources > 1)
        throw UsageError(tr(QStringLiteral("Elija solo una de --products, --category, --search y --csv.")));
    if (parser.isSet(products) && parser.value(products) != QLatin1String("all"))
        throw UsageError(tr(QStringLiteral("--products solo admite «all».")));
    if (parser.isSet(pdf) == parser.isSet(printer_name))
        throw UsageError(tr(QStringLiteral("Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).")));
    if (parser.isSet(rotate) && parser.isSet(stock))
        throw UsageError(tr(QStringLiteral("--rotate es para rollos; no va con --stock.")));
    if (parser.isSet(start) && !parser.isSet(stock))
        throw UsageError(tr(QStringLiteral("--start es para hojas; indique también --stock.")));
    const int per_product = int_value(parser, QStringLiteral("copies"), 1, 100000, 1);
    const int resolution = int_value(parser, QStringLiteral("dpi"), 72, 2400, 300);
    const int start_at = int_value(parser, QStringLiteral("start"), 1, 10000, 1);

    const auto db = open_store(parser, data_dir);
    const DesignRow design = find_design(*db, parser.positionalArguments().at(0));
    const auto renderer = prepare(design);
    MergeLayout layout;
    if (parser.isSet(stock))
        layout.sheet = sheet_for_stock(parser.value(stock), renderer->width_mm(), renderer->height_mm());
    if (layout.sheet && start_at > layout.sheet->labels_per_sheet())
        throw UsageError(fill(tr(QStringLiteral("--start va de 1 a {max} en ese formato.")),
                              QStringLiteral("{max}"), QString::number(layout.sheet->labels_per_sheet())));
    layout.start_at = start_at;
    layout.rotated = parser.isSet(rotate);

    std::vector<MergeEntry> entries;
    std::vector<int> lines;
    if (parser.isSet(csv)) {
        entries = csv_entries(parser.value(csv), *db, per_product, &lines);
    } else if (sources > 0) {
        std::vector<Product> chosen =
            parser.isSet(category)
                ? db->search_products(QString(), parser.value(category))
                : db->search_products(parser.isSet(search) ? parser.value(search) : QString());
        const merge::PriceFormatter price = price_formatter(*db);
        const QDate today = QDate::currentDate();
        entries.reserve(chosen.size());
        for (Product& product : chosen) {
            merge::LabelFields fields = merge::product_fields(product, price, today);
            entries.push_back({std::move(product), std::move(fields), per_product});
        }
    } else {
        // Without products every label is the design as it stands: no field
        // is filled in, so "{nombre}" prints as typed.
        entries.push_back({Product(), merge::LabelFields(), per_product, true});
    }
    if (sources > 0) {
        for (const RejectedEntry& rejected :
             drop_unprintable(*renderer, entries, parser.isSet(csv) ? &lines : nullptr)) {
            if (parser.isSet(csv))
                report_rejected(rejected.line, rejected.reason);
            else
                print_err(fill(fill(tr(QStringLiteral("orlimba: se omite el código {code}: {reason}\n")),
                                    QStringLiteral("{code}"), rejected.code),
                               QStringLiteral("{reason}"), rejected.reason));
        }
        if (entries.empty()) throw Failure(tr(QStringLiteral("Ningún producto que imprimir.")));
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(resolution);
    std::unique_ptr<QTemporaryFile> partial;
    QString target;
    if (parser.isSet(pdf)) {
        target = QFileInfo(parser.value(pdf)).absoluteFilePath();
        // The job is written beside its target and moved into place only
        // when complete: a failure leaves neither a half-written file nor a
        // damaged older one.
        partial = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.") +
                                                   QFileInfo(target).fileName() + QStringLiteral(".XXXXXX"));
        if (!partial->open())
            throw Failure(fill(tr(QStringLiteral("No se pudo escribir el archivo {path}.")),
                               QStringLiteral("{path}"), target));
        partial->close();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial->fileName());
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(parser.value(printer_name));
        if (info.isNull())
            throw Failure(fill(tr(QStringLiteral("No hay ninguna impresora llamada «{name}».")),
                               QStringLiteral("{name}"), parser.value(printer_name)));
        printer.setPrinterName(info.printerName());
    }
    // The printer's calibration (set in the batch dialog) moves these labels too.
    layout.offset_mm = stock::calibration_offset(*db, stock::printer_key(printer));
    setup_merge_printer(printer, layout, renderer->width_mm(), renderer->height_mm());

    Progress progress(stderr_is_terminal());
    const bool ok = print_merge(printer, *renderer, entries, layout, std::ref(progress));
    if (!ok || printer.printerState() == QPrinter::Error)
        throw Failure(parser.isSet(pdf) ? fill(tr(QStringLiteral("No se pudo escribir el archivo {path}.")),
                                               QStringLiteral("{path}"), target)
                                        : tr(QStringLiteral("No se pudo iniciar la impresión.")));
    if (partial) {
        // rename() replaces an older file in one step.
        if (std::rename(QFile::encodeName(partial->fileName()).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw Failure(fill(tr(QStringLiteral("No se pudo escribir el archivo {path}.")),
                               QStringLiteral("{path}"), target));
        partial->setAutoRemove(false);
        QFile::setPermissions(target,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return EXIT_DONE;
}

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

QString general_help() {
    return tr(QStringLiteral(
        "Uso: orlimba [ORDEN] [OPCIONES]\n"
        "Sin argumentos, Orlimba abre sus ventanas.\n"
        "\n"
        "Órdenes:\n"
        "  list-designs       Lista los diseños guardados.\n"
        "  list-stocks        Lista los formatos de etiqueta.\n"
        "  export-png         Exporta un diseño como imagen PNG.\n"
        "  import-products    Importa productos de un archivo CSV al catálogo.\n"
        "  print              Imprime un diseño para muchos productos, en un PDF o una impresora.\n"
        "\n"
        "Opciones de todas las órdenes:\n"
        "  --data-dir DIR     Carpeta de datos (por omisión, la configurada).\n"
        "  -h, --help         Muestra esta ayuda; «orlimba ORDEN --help», la de una orden.\n"
        "  -v, --version      Muestra la versión.\n"));
}

int dispatch(const QStringList& arguments) {
    QCommandLineParser global;
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    global.addOptions({help, version, data_dir_option()});
    if (!global.parse(arguments)) throw UsageError(global.errorText());
    if (global.isSet(help)) {
        print_out(general_help());
        return EXIT_DONE;
    }
    if (global.isSet(version)) {
        print_out(QStringLiteral("orlimba %1\n").arg(QStringLiteral(ORLIMBA_VERSION)));
        return EXIT_DONE;
    }
    QStringList rest = global.positionalArguments();
    if (rest.isEmpty()) throw UsageError(tr(QStringLiteral("Falta la orden.")));
    const QString command = rest.takeFirst();
    const QString data_dir = global.value(QStringLiteral("data-dir"));
    if (command == QLatin1String("list-designs")) return list_designs(rest, data_dir);
    if (command == QLatin1String("list-stocks")) return list_stocks(rest, data_dir);
    if (command == QLatin1String("export-png")) return export_png(rest, data_dir);
    if (command == QLatin1String("import-products")) return import_products(rest, data_dir);
    if (command == QLatin1String("print")) return print(rest, data_dir);
    throw UsageError(
        fill(tr(QStringLiteral("Orden desconocida: {command}")), QStringLiteral("{command}"), command));
}

}  // namespace

int run(int argc, char* argv[]) {
    // No window is ever shown: the labels are drawn off screen, so the
    // command line works the same with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        config::config_dir();
    } catch (const std::exception& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(QString::fromUtf8(error.what())));
        return EXIT_FAILED;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlimba"));
    QApplication::setOrganizationName(QStringLiteral("Ventrisk LLC"));
    i18n::set_language(config::get_language());
    try {
        return dispatch(QApplication::arguments());
    } catch (const UsageError& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.text));
        print_err(tr(QStringLiteral("«orlimba --help» muestra el uso.\n")));
        return EXIT_USAGE;
    } catch (const Failure& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.text));
        return EXIT_FAILED;
    } catch (const BarcodeError& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.message()));
        return EXIT_FAILED;
    } catch (const std::exception& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(QString::fromUtf8(error.what())));
        return EXIT_FAILED;
    }
}

}  // namespace cli
