/*
 * Holds what every command shares. It writes to standard output and error, defines the store
 * options, and parses one command's arguments, printing help in the command's own words. It opens
 * the store from a server address or a data folder and finds a design by name or number. It also
 * looks up a product whose GS1 code was typed without its check digit. A command calls
 * parse_command and expect_positionals first, then open_store, then find_design or
 * product_by_code. open_store records the store's path, which opened_store_busy_text later reads
 * for run()'s busy message.
 */
#include "cli/common.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
#include "jobs/local_settings.h"
#include "jobs/merge_job.h"

namespace cli {

// Standard output is not flushed here and stays buffered until exit.
void print_out(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

void print_err(const QString& text) {
    // The flush makes each message appear at once, even while standard output is still buffered.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool stderr_is_terminal() {
    return ::isatty(::fileno(stderr)) == 1;
}

// Six significant digits with trailing zeros dropped: 101.60 gives "101.6" and 2.0 gives "2".
QString mm(double value) {
    return QString::number(value, 'g', 6);
}

// --- Options -------------------------------------------------------------------

QCommandLineOption data_dir_option() {
    return QCommandLineOption(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("Cli", "Carpeta de datos (por omisión, la configurada)."),
        QStringLiteral("DIR"));
}

QCommandLineOption store_option() {
    return QCommandLineOption(QStringLiteral("store"),
                              QCoreApplication::translate("Cli", "El almacén en un servidor de la tienda, en lugar de la carpeta de datos: postgresql://usuario@servidor:puerto/base."),
                              QStringLiteral("URL"));
}

int int_value(const QCommandLineParser& parser, const QString& name, int low, int high, int fallback) {
    // An option that is not given returns the fallback without checking it against the range.
    if (!parser.isSet(name)) return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    // Both bounds are inclusive; text that is not an integer, or one beyond int, fails the same
    // way as an out-of-range value.
    if (!ok || value < low || value > high)
        throw UsageError(QCoreApplication::translate("Cli", "--%1 debe ser un número entero entre %2 y %3.")
                             .arg(name, QString::number(low), QString::number(high)));
    return value;
}

namespace {

// The help of one command as Qt writes it, told in the command's own words:
// the usage line names "orlimba COMMAND" (Qt would name the executable's
// path), and the values the commands name in Spanish ("--pdf ARCHIVO") are
// translated. Each English name is padded to the Spanish one's width, after
// any closing ">", so Qt's columns stay aligned; padding left at a line's end
// is trimmed.
QString command_help(const QCommandLineParser& parser, const QString& command) {
    QString text = parser.helpText();
    // Qt writes argv[0] in the usage line, so that path is replaced, but only when it occurs
    // before the first newline.
    const QString program = QCoreApplication::arguments().value(0);
    const qsizetype first_line_end = text.indexOf(QLatin1Char('\n'));
    // An empty program name would match at position 0, so it is excluded.
    const qsizetype at = program.isEmpty() ? -1 : text.indexOf(program);
    if (at >= 0 && at < first_line_end)
        text.replace(at, program.size(), QStringLiteral("orlimba ") + command);
    static const char* const NAMES[] = {QT_TRANSLATE_NOOP("Cli", "ARCHIVO"),
                                        QT_TRANSLATE_NOOP("Cli", "DISEÑO"), QT_TRANSLATE_NOOP("Cli", "TEXTO"),
                                        QT_TRANSLATE_NOOP("Cli", "NOMBRE"),
                                        QT_TRANSLATE_NOOP("Cli", "CODIGO")};
    for (const char* name : NAMES) {
        const QString spanish = QString::fromUtf8(name);
        const QString english = QCoreApplication::translate("Cli", name);
        // With no translation loaded the name stays as it is and needs no padding.
        if (english == spanish) continue;
        // A shorter translation is padded to the original width: a 4-letter word for the 7-letter
        // ARCHIVO gets 3 spaces.
        const QString padding(std::max<qsizetype>(0, spanish.size() - english.size()), QLatin1Char(' '));
        // The "<NAME>" form is replaced first so that its padding lands after the ">".
        text.replace(QLatin1Char('<') + spanish + QLatin1Char('>'),
                     QLatin1Char('<') + english + QLatin1Char('>') + padding);
        // Bare names are replaced next. The Unicode option makes \b treat Ñ as a letter, so DISEÑO
        // is matched whole.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(spanish),
                                      QRegularExpression::UseUnicodePropertiesOption);
        text.replace(word, english + padding);
    }
    // Padding left at the end of a line, and any other trailing spaces, are trimmed from every
    // line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
        line.truncate(end);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Parses the arguments of one command; --help prints its help and returns false.
bool parse_command(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                   const QString& description) {
    parser.setApplicationDescription(description);
    // Each command accepts --data-dir and --store itself, and these values win over the ones given
    // before the command name.
    parser.addOption(data_dir_option());
    parser.addOption(store_option());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Cli", "Muestra esta ayuda."));
    parser.addOption(help);
    // parse() treats the first element as the program name, so "orlimba COMMAND" is put there and
    // the real arguments follow.
    if (!parser.parse(QStringList{QStringLiteral("orlimba ") + command} + arguments))
        throw UsageError(parser.errorText());
    if (parser.isSet(help)) {
        print_out(command_help(parser, command));
        // false tells the caller to return EXIT_DONE without running the command.
        return false;
    }
    return true;
}

void expect_positionals(const QCommandLineParser& parser, int count) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < count)
        throw UsageError(QCoreApplication::translate("Cli", "Falta un argumento."));
    // Only the first extra argument is named: with count 1 and "a b c", the message names "b".
    if (positional.size() > count)
        throw UsageError(
            QCoreApplication::translate("Cli", "Argumento de más: %1").arg(positional.at(count)));
}

// --- The store and its designs ---------------------------------------------------

namespace {

// Digits 0-9 only, at least one: no sign, blank or other script's digits.
bool is_number_text(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// The store this run opened, for messages about it after the opening.
QString& opened_store_path() {
    // Function-local static: empty until open_store or open_folder_store sets it, and read by
    // opened_store_busy_text after that.
    static QString path;
    return path;
}

}  // namespace

QString store_busy_text(const QString& path) {
    return QCoreApplication::translate(
               "Cli", "El almacén %1 está ocupado por otro programa; vuelva a intentarlo cuando termine.")
        .arg(path);
}

QString opened_store_busy_text() {
    return store_busy_text(opened_store_path());
}

std::optional<StoreAddress> store_address_option(const QCommandLineParser& parser, const StoreOptions& global) {
    // The command's own --store wins over the global one. An empty result means that no server was
    // asked for.
    const QString url = parser.isSet(QStringLiteral("store")) ? parser.value(QStringLiteral("store")) : global.store;
    if (url.isEmpty()) return std::nullopt;
    std::optional<StoreAddress> address = parse_store_url(url);
    if (!address)
        throw UsageError(QCoreApplication::translate("Cli", "--store debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».").arg(url));
    return address;
}

namespace {

// Settings of this computer left in the store by an earlier version move to
// config.json; a failure is said but does not stop the command.
void move_settings_out(Database& db) {
    try {
        // Only std::exception is caught, so other throws still stop the command.
        move_local_settings(db);
    } catch (const std::exception& error) {
        print_err(QCoreApplication::translate("Cli", "orlimba: no se pudieron pasar los ajustes de este equipo a la configuración: %1\n").arg(QString::fromUtf8(error.what())));
    }
}

}  // namespace

std::unique_ptr<Database> open_store(const QCommandLineParser& parser, const StoreOptions& global) {
    const std::optional<StoreAddress> given = store_address_option(parser, global);
    QString dir =
        parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir")) : global.data_dir;
    // The check uses the merged values, so a global --store with a command-level --data-dir is
    // refused too.
    if (given && !dir.isEmpty())
        throw UsageError(QCoreApplication::translate("Cli", "--store y --data-dir no pueden ir juntos."));
    const StoreAddress address = paths::start_store(given, dir);
    // For a server, the display form of the address is remembered for messages. The store must
    // already exist there.
    if (address.is_server()) {
        opened_store_path() = address.display();
        std::unique_ptr<Database> db;
        try {
            db = std::make_unique<Database>(address, StoreOpening::ExistingOnly);
        } catch (const DatabaseError& error) {
            throw Failure(QCoreApplication::translate("Cli", "No se pudo abrir el almacén de %1: %2").arg(address.display(), QString::fromUtf8(error.what())));
        }
        // Settings are moved only after the store has opened.
        move_settings_out(*db);
        return db;
    }
    // dir may still be empty here; open_folder_store falls back to the configured folder.
    return open_folder_store(dir);
}

std::unique_ptr<Database> open_folder_store(QString dir) {
    // An empty dir uses the configured data folder, else the default one.
    if (dir.isEmpty()) dir = config::get_data_dir().value_or(config::default_data_dir());
    const QString path = paths::database_path_for(dir);
    // The path is recorded before opening, so a DatabaseBusy thrown later during the command still
    // names the file.
    opened_store_path() = path;
    try {
        // A mistyped folder must not become a new, empty store: creating one
        // is the first-run dialog's job.
        auto db = std::make_unique<Database>(path, StoreOpening::ExistingOnly);
        move_settings_out(*db);
        return db;
    } catch (const StoreMissing&) {
        throw Failure(
            QCoreApplication::translate("Cli", "No hay ningún almacén de Orlimba en «%1».").arg(dir));
    } catch (const DatabaseBusy&) {
        throw Failure(store_busy_text(path));
    } catch (const DatabaseError& error) {
        throw Failure(QCoreApplication::translate("Cli", "No se pudo abrir el almacén de %1: %2")
                          .arg(dir, QString::fromUtf8(error.what())));
    }
}

QCommandLineOption design_id_option() {
    return QCommandLineOption(
        QStringLiteral("design-id"),
        QCoreApplication::translate("Cli", "El diseño de número N, en lugar de DISEÑO."),
        QStringLiteral("N"));
}

void expect_design(const QCommandLineParser& parser, int count) {
    // --design-id replaces the first positional argument, so a command expecting 2 arguments then
    // expects 1.
    expect_positionals(parser, parser.isSet(QStringLiteral("design-id")) ? count - 1 : count);
}

namespace {

DesignRow design_by_id(Database& db, const QString& text) {
    bool ok = false;
    // is_number_text rejects "+3", "-3" and " 3". toLongLong also fails on more digits than qint64
    // holds. Either way ok stays false.
    const qint64 id = is_number_text(text) ? text.toLongLong(&ok) : 0;
    if (!ok)
        throw UsageError(
            QCoreApplication::translate("Cli", "--design-id debe ser un número de diseño, no «%1».")
                .arg(text));
    // A well-formed id with no design behind it is a Failure, written as "#ID".
    if (std::optional<DesignRow> row = db.get_design(id)) return *row;
    throw Failure(
        QCoreApplication::translate("Cli", "No hay ningún diseño %1.").arg(QStringLiteral("#%1").arg(id)));
}

}  // namespace

DesignRow find_design(Database& db, const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("design-id")))
        return design_by_id(db, parser.value(QStringLiteral("design-id")));
    // Relies on expect_design having checked that a first argument exists when --design-id is
    // absent.
    return find_design(db, parser.positionalArguments().at(0));
}

DesignRow find_design(Database& db, const QString& which) {
    std::vector<qint64> ids;
    // Names are compared exactly, case included, against every listed design.
    for (const DesignListing& listing : db.list_designs())
        if (listing.name == which) ids.push_back(listing.id);
    // "#ID", as list-designs writes it, only where no design has that name:
    // a name is always a name. Digits alone follow "#" ("# 1" and "#+1" are names).
    if (ids.empty() && which.startsWith(QLatin1Char('#')) && is_number_text(which.mid(1)))
        return design_by_id(db, which.mid(1));
    if (ids.empty())
        throw Failure(QCoreApplication::translate("Cli", "No hay ningún diseño llamado «%1».").arg(which));
    // Several matches are listed in ascending order and the lowest is suggested: ids 9 and 4 give
    // "#4, #9" and --design-id 4.
    if (ids.size() > 1) {
        std::sort(ids.begin(), ids.end());
        QStringList numbers;
        for (qint64 id : ids) numbers << QStringLiteral("#%1").arg(id);
        throw Failure(QCoreApplication::translate("Cli",
                                                  "Hay varios diseños llamados «%1»: %2. Indique uno con "
                                                  "--design-id, por ejemplo --design-id %3.")
                          .arg(which, numbers.join(QStringLiteral(", ")), QString::number(ids.front())));
    }
    // Exactly one id matched, and the listing just returned it, so the row is dereferenced without
    // a check.
    return *db.get_design(ids.front());
}

std::unique_ptr<MergeRenderer> prepare(const DesignRow& design) {
    try {
        // A document that cannot be read becomes a Failure that names the design.
        return std::make_unique<MergeRenderer>(design.data, design.width_mm, design.height_mm);
    } catch (const DocumentError& error) {
        throw Failure(QCoreApplication::translate("Cli", "No se pudo leer el diseño «%1»: %2")
                          .arg(design.name, QString::fromUtf8(error.what())));
    }
}

merge::PriceFormatter price_formatter(Database& db) {
    return catalog::price_formatter(catalog::load_price_format(db));
}

const std::vector<Template>& all_stocks() {
    return stock::all_stocks();
}

std::optional<Product> product_by_code(Database& db, const QString& code) {
    // Codes are stored with their check digit (the windows complete it); a
    // GS1 code typed without it is found too. The code as typed wins.
    std::optional<Product> completed;
    // Bodies of EAN-8, UPC-A, EAN-13 and ITF-14.
    const bool gs1_body = is_number_text(code) &&
                          (code.size() == 7 || code.size() == 11 || code.size() == 12 || code.size() == 13);
    const QString with_check = gs1_body ? code + QString::number(gs1_check_digit(code)) : QString();
    // An exact match returns at once. Otherwise the first product stored under the completed code
    // is kept and returned after the loop.
    for (const Product& product : db.search_products(code)) {
        if (product.code == code) return product;
        if (gs1_body && !completed && product.code == with_check) completed = product;
    }
    return completed;
}

void report_rejected(int line, const QString& reason) {
    // The line number is printed as given; the caller decides how lines are counted.
    print_err(QCoreApplication::translate("Cli", "orlimba: se omite la línea %1: %2\n")
                  .arg(QString::number(line), reason));
}

}  // namespace cli
