#include "cli/cli.h"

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

#include "cli/common.h"

namespace cli {
namespace {

QString general_help() {
    return QCoreApplication::translate("Cli", "Uso: orlimba [ORDEN] [OPCIONES]\nSin argumentos, Orlimba abre sus ventanas.\n\nÓrdenes:\n  list-designs       Lista los diseños guardados.\n  list-stocks        Lista los formatos de etiqueta.\n  export-png         Exporta un diseño como imagen PNG.\n  import-products    Importa productos de un archivo CSV al catálogo.\n  print              Imprime un diseño para muchos productos, en un PDF o una impresora.\n  move-store         Pasa el almacén de este equipo a un servidor de la tienda.\n\nOpciones de todas las órdenes:\n  --data-dir DIR     Carpeta de datos (por omisión, la configurada).\n  --store URL        El almacén en un servidor de la tienda: postgresql://usuario@servidor:puerto/base.\n  -h, --help         Muestra esta ayuda; «orlimba ORDEN --help», la de una orden.\n  -v, --version      Muestra la versión.\n");
}

int dispatch(const QStringList& arguments) {
    QCommandLineParser global;
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    global.addOptions({help, version, data_dir_option(), store_option()});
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
    if (rest.isEmpty()) throw UsageError(QCoreApplication::translate("Cli", "Falta la orden."));
    const QString command = rest.takeFirst();
    const StoreOptions store{global.value(QStringLiteral("data-dir")), global.value(QStringLiteral("store"))};
    if (command == QLatin1String("list-designs")) return list_designs(rest, store);
    if (command == QLatin1String("list-stocks")) return list_stocks(rest, store);
    if (command == QLatin1String("export-png")) return export_png(rest, store);
    if (command == QLatin1String("import-products")) return import_products(rest, store);
    if (command == QLatin1String("print")) return print(rest, store);
    if (command == QLatin1String("move-store")) return move_store(rest, store);
    throw UsageError(
        QCoreApplication::translate("Cli", "Orden desconocida: %1").arg(command));
}

QtMessageHandler g_previous_handler = nullptr;

// Creating the application looks for a runtime folder, and Qt warns when
// XDG_RUNTIME_DIR is unset (as under cron) before falling back to one of its
// own. Nothing is wrong then, and a scheduled job would mail the line every
// night; every other message passes on.
void without_runtime_dir_notice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previous_handler) g_previous_handler(type, context, message);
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
    g_previous_handler = qInstallMessageHandler(without_runtime_dir_notice);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previous_handler);
    QApplication::setApplicationName(QStringLiteral("Orlimba"));
    QApplication::setOrganizationName(QStringLiteral("Ventrisk LLC"));
    i18n::set_language(config::get_language());
    // Qt's own words in the help and the errors ("Usage:", "Unknown option")
    // in the same language. Without the file they stay English; a nightly
    // job would mail any line written about it, so nothing is said.
    i18n::load_qt_translations(i18n::get_language());
    try {
        return dispatch(QApplication::arguments());
    } catch (const UsageError& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.text));
        print_err(QCoreApplication::translate("Cli", "«orlimba --help» muestra el uso.\n"));
        return EXIT_USAGE;
    } catch (const Refusal& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.text));
        return EXIT_USAGE;
    } catch (const Failure& error) {
        print_err(QStringLiteral("orlimba: %1\n").arg(error.text));
        return EXIT_FAILED;
    } catch (const DatabaseBusy&) {
        // SQLite's own words are English and do not say which file.
        print_err(QStringLiteral("orlimba: %1\n").arg(opened_store_busy_text()));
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
