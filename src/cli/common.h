#pragma once
// What every command of the command line shares: its errors, output,
// option parsing and the way it finds the store and a design.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "catalog/price.h"
#include "jobs/merge_job.h"
#include "merge/fields.h"
#include "stock/templates.h"
#include "store/database.h"

namespace cli {

// Exit statuses of a command.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;  // the reason is on standard error; no partial output is left
inline constexpr int EXIT_USAGE = 2;   // unknown option, missing argument, conflicting options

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

// A job the command line will not run as asked (a file it reads named as
// its output, a stock of another size, too many labels): status 2 like a
// usage error, but the message alone says why, with no pointer to the help.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Standard output and standard error, in the terminal's encoding.
void print_out(const QString& text);
void print_err(const QString& text);

bool stderr_is_terminal();

// A length in millimetres as the listings write it.
QString mm(double value);

// --data-dir DIR and --store URL, accepted by every command.
QCommandLineOption data_dir_option();
QCommandLineOption store_option();

// The store options given before the command's name.
struct StoreOptions {
    QString data_dir;
    QString store;  // a postgresql:// address
};

// The whole number of option `name`, `fallback` when not given; UsageError outside low..high.
int int_value(const QCommandLineParser& parser, const QString& name, int low, int high, int fallback);

// Parses the arguments of one command; --help prints its help and returns false.
bool parse_command(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                   const QString& description);

// UsageError unless exactly `count` arguments follow the options.
void expect_positionals(const QCommandLineParser& parser, int count);

// The store of --store or --data-dir (the command's own, else the global
// ones), else the configured one (paths::start_store); UsageError for both
// options at once or an address that is not one; Failure when it cannot be
// opened, and when a folder holds no store (none is created). Settings of
// this computer still in the store move to config.json (move_local_settings).
// The address of --store (the command's own, else the global one); nullopt
// when none was given, UsageError when it is not a postgresql:// address.
std::optional<StoreAddress> store_address_option(const QCommandLineParser& parser, const StoreOptions& global);

std::unique_ptr<Database> open_store(const QCommandLineParser& parser, const StoreOptions& global);
// The store file of the data folder `dir` (empty: the configured or default
// one), as open_store opens it.
std::unique_ptr<Database> open_folder_store(QString dir);

// "The store PATH is busy in another program", in the interface language;
// the second names the store open_store opened last.
QString store_busy_text(const QString& path);
QString opened_store_busy_text();

// --design-id N, for the commands that take a DISEÑO.
QCommandLineOption design_id_option();
// expect_positionals, where --design-id stands for the first argument.
void expect_design(const QCommandLineParser& parser, int count);

// The design of --design-id, otherwise the first argument taken by find_design(db, which).
DesignRow find_design(Database& db, const QCommandLineParser& parser);
// An exact name; "#ID" only when no design has that name. Failure when none
// or several designs match; UsageError for a malformed id.
DesignRow find_design(Database& db, const QString& which);

// The design ready to draw; Failure when its document cannot be read.
std::unique_ptr<MergeRenderer> prepare(const DesignRow& design);

// Prices in the shop's stored format.
merge::PriceFormatter price_formatter(Database& db);

// The built-in stocks, then the catalogue of real ones (stock::all_stocks).
const std::vector<Template>& all_stocks();

// The stored product whose code is `code`, or `code` with its GS1 check digit added.
std::optional<Product> product_by_code(Database& db, const QString& code);

// "se omite la línea N: reason" on standard error.
void report_rejected(int line, const QString& reason);

// The commands, each in a file of its own: they take the arguments after
// the command's name and the --data-dir or --store given before it.
int list_designs(const QStringList& arguments, const StoreOptions& global);
int list_stocks(const QStringList& arguments, const StoreOptions& global);
int export_png(const QStringList& arguments, const StoreOptions& global);
int print(const QStringList& arguments, const StoreOptions& global);
int import_products(const QStringList& arguments, const StoreOptions& global);
int move_store(const QStringList& arguments, const StoreOptions& global);

}  // namespace cli
