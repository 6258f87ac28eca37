/*
 * Implements the move-store command, which copies the data folder's store into an empty PostgreSQL
 * database named by --to. It opens the folder store directly and opens the server store, creating
 * it if missing. It then hands both to the global move_store job together with a progress
 * callback. On success it prints each table's name, row count and checksum, then reports that the
 * machine now uses the server. A failure during the copy becomes a Failure whose message says the
 * machine keeps using the folder store.
 */
#include "cli/common.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <exception>
#include <memory>

#include "base/config.h"
#include "base/i18n.h"
#include "base/paths.h"
#include "jobs/local_settings.h"
#include "jobs/store_move.h"
#include "store/database.h"

namespace cli {

int move_store(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    const QCommandLineOption to(QStringLiteral("to"),
                                QCoreApplication::translate("Cli", "La base de datos vacía del servidor: postgresql://usuario@servidor:puerto/base."),
                                QStringLiteral("URL"));
    parser.addOption(to);
    if (!parse_command(parser, QStringLiteral("move-store"), arguments,
                       QCoreApplication::translate("Cli", "Pasa el almacén de este equipo a un servidor de la tienda: lo copia entero, comprueba la copia y solo entonces hace que este equipo use el servidor.")))
        return EXIT_DONE;
    expect_positionals(parser, 0);
    if (!parser.isSet(to)) throw UsageError(QCoreApplication::translate("Cli", "Falta --to con la dirección del servidor."));
    // --store is refused because the source is always the data folder, never an address given on
    // the command line.
    if (store_address_option(parser, global))
        throw UsageError(QCoreApplication::translate("Cli", "move-store pasa la carpeta de datos; --store no va con esta orden."));
    // --to must parse as a store address. If parse_store_url returns none, that is a usage error
    // quoting the value.
    std::optional<StoreAddress> target = parse_store_url(parser.value(to));
    if (!target)
        throw UsageError(QCoreApplication::translate("Cli", "--to debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».").arg(parser.value(to)));

    // The data folder's file, even while config.json names a server.
    QString dir =
        parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir")) : global.data_dir;
    // A --data-dir given to this command wins over global.data_dir.
    const std::unique_ptr<Database> from = open_folder_store(dir);

    std::unique_ptr<Database> server;
    try {
        // CreateWhenMissing lets the server database be created when absent. Only DatabaseError is
        // reworded here, naming the server's display address.
        server = std::make_unique<Database>(*target, StoreOpening::CreateWhenMissing);
    } catch (const DatabaseError& error) {
        throw Failure(QCoreApplication::translate("Cli", "No se pudo abrir el almacén de %1: %2").arg(target->display(), QString::fromUtf8(error.what())));
    }
    // Progress goes to stderr only on a terminal, each update starting with '\r' to overwrite the
    // previous one. A newline is written on both failure and success so later output starts on a
    // fresh line.
    const bool terminal = stderr_is_terminal();
    std::vector<TableSummary> tables;
    try {
        // The leading :: calls the global move_store job, not this cli::move_store.
        tables = ::move_store(*from, *server, [terminal](qint64 done, qint64 total) {
            if (terminal)
                print_err(QCoreApplication::translate("Cli", "\r%1 de %2 filas copiadas").arg(QString::number(done), QString::number(total)));
        });
    } catch (const std::exception& error) {
        if (terminal) print_err(QStringLiteral("\n"));
        throw Failure(QCoreApplication::translate("Cli", "No se pasó el almacén a %1; este equipo sigue usando %2: %3").arg(target->display(), from->path(), QString::fromUtf8(error.what())));
    }
    if (terminal) print_err(QStringLiteral("\n"));
    // Each line holds the table name, row count and checksum returned by the job, with the
    // checksum read as Latin-1 text.
    for (const TableSummary& table : tables)
        print_out(QStringLiteral("%1\t%2\t%3\n").arg(table.table).arg(table.rows).arg(QString::fromLatin1(table.checksum)));
    print_out(QCoreApplication::translate("Cli", "Este equipo usa ahora el almacén de %1.\n").arg(target->display()));
    return EXIT_DONE;
}

}  // namespace cli
