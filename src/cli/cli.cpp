#include "cli/cli.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include "config.h"
#include "db.h"
#include "i18n.h"
#include "merge/fields.h"
#include "paths.h"
#include "templates.h"
#include "document/items.h"
#include "ui/merge_job.h"
#include "ui/print_batch.h"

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

merge::PriceFormatter price_formatter(Database&) {
    return [](double price) { return QString::number(price, 'f', 2); };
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
    const QString text = parser.value(search);
    for (const Template& stock : BUILTIN_TEMPLATES) {
        if (!text.isEmpty() && !stock.name.contains(text, Qt::CaseInsensitive)) continue;
        print_out(QStringLiteral("%1\t%2×%3 mm\t%4\n")
                      .arg(stock.name, mm(stock.width_mm), mm(stock.height_mm), stock.kind));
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

// The page layout of a print job: null for a roll, otherwise the sheet.
const SheetSize* sheet_for_stock(const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (const SheetSize& sheet : SHEET_SIZES)
        if (name.compare(QString::fromUtf8(sheet.name), Qt::CaseInsensitive) == 0) return &sheet;
    for (const Template& stock : BUILTIN_TEMPLATES) {
        if (stock.name != name) continue;
        if (stock.kind != QLatin1String("sheet")) return nullptr;
        const bool letter = stock.page.value_or(QString()) == QLatin1String("LETTER");
        return &SHEET_SIZES[letter ? 0 : 1];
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
    const QCommandLineOption copies(QStringLiteral("copies"),
                                    tr(QStringLiteral("Etiquetas por producto (1).")), QStringLiteral("N"));
    const QCommandLineOption stock(
        QStringLiteral("stock"),
        tr(QStringLiteral("Formato de hoja («orlimba list-stocks»); sin él, rollo.")),
        QStringLiteral("NOMBRE"));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"), tr(QStringLiteral("Resolución de la impresora (300).")), QStringLiteral("N"));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 tr(QStringLiteral("Escribe el trabajo en ese archivo PDF.")),
                                 QStringLiteral("ARCHIVO"));
    const QCommandLineOption printer_name(QStringLiteral("printer"),
                                          tr(QStringLiteral("Envía el trabajo a esa impresora.")),
                                          QStringLiteral("NOMBRE"));
    parser.addOptions({products, category, search, copies, stock, dpi, pdf, printer_name});
    parser.addPositionalArgument(QStringLiteral("DISEÑO"),
                                 tr(QStringLiteral("Nombre exacto del diseño o #número.")));
    if (!parse_command(
            parser, QStringLiteral("print"), arguments,
            tr(QStringLiteral("Imprime un diseño, una etiqueta por producto, en un PDF o una impresora."))))
        return EXIT_DONE;
    expect_positionals(parser, 1);
    int sources = 0;
    for (const QCommandLineOption* option : {&products, &category, &search})
        if (parser.isSet(*option)) ++sources;
    if (sources > 1)
        throw UsageError(tr(QStringLiteral("Elija solo una de --products, --category, --search y --csv.")));
    if (parser.isSet(products) && parser.value(products) != QLatin1String("all"))
        throw UsageError(tr(QStringLiteral("--products solo admite «all».")));
    if (parser.isSet(pdf) == parser.isSet(printer_name))
        throw UsageError(tr(QStringLiteral("Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).")));
    const int per_product = int_value(parser, QStringLiteral("copies"), 1, 100000, 1);
    const int resolution = int_value(parser, QStringLiteral("dpi"), 72, 2400, 300);

    const auto db = open_store(parser, data_dir);
    const DesignRow design = find_design(*db, parser.positionalArguments().at(0));
    const auto renderer = prepare(design);
    const SheetSize* sheet = sheet_for_stock(parser.value(stock));

    std::vector<MergeEntry> entries;
    const bool merging = sources > 0;
    if (merging) {
        std::vector<Product> chosen;
        if (parser.isSet(category))
            chosen = db->search_products(QString(), parser.value(category));
        else
            chosen = db->search_products(parser.isSet(search) ? parser.value(search) : QString());
        const merge::PriceFormatter price = price_formatter(*db);
        const QDate today = QDate::currentDate();
        entries.reserve(chosen.size());
        for (Product& product : chosen) {
            merge::LabelFields fields = merge::product_fields(product, price, today);
            entries.push_back({std::move(product), std::move(fields), per_product});
        }
        for (const RejectedEntry& rejected : drop_unprintable(*renderer, entries))
            print_err(fill(fill(tr(QStringLiteral("orlimba: se omite el código {code}: {reason}\n")),
                                QStringLiteral("{code}"), rejected.code),
                           QStringLiteral("{reason}"), rejected.reason));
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
    if (sheet)
        output::setup_sheet_page(printer, *sheet);
    else
        output::setup_label_page(printer, renderer->width_mm(), renderer->height_mm());

    Progress progress(stderr_is_terminal());
    bool ok = false;
    if (merging) {
        ok = print_merge(printer, *renderer, entries, sheet, std::ref(progress));
    } else {
        // Without products every label is the design as it stands.
        int done = 0;
        const RenderCallback draw = [&](QPainter* painter, const QRectF& target_rect) {
            renderer->render(painter, target_rect);
            progress(++done, per_product);
        };
        const output::JobResult result =
            sheet ? output::print_sheets(printer, per_product, *sheet, renderer->width_mm(), renderer->height_mm(),
                                         draw)
                  : output::print_roll(printer, per_product, renderer->width_mm(), renderer->height_mm(), draw);
        ok = result == output::JobResult::Done;
    }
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

QString general_help() {
    return tr(QStringLiteral(
        "Uso: orlimba [ORDEN] [OPCIONES]\n"
        "Sin argumentos, Orlimba abre sus ventanas.\n"
        "\n"
        "Órdenes:\n"
        "  list-designs       Lista los diseños guardados.\n"
        "  list-stocks        Lista los formatos de etiqueta.\n"
        "  export-png         Exporta un diseño como imagen PNG.\n"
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
