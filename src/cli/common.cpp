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
    return catalog::price_formatter(catalog::load_price_format(db));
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


void report_rejected(int line, const QString& reason) {
    print_err(fill(fill(tr(QStringLiteral("orlimba: se omite la línea {line}: {reason}\n")),
                        QStringLiteral("{line}"), QString::number(line)),
                   QStringLiteral("{reason}"), reason));
}

}  // namespace cli
