// Start-up: configuration folder, Qt application, language, first-run
// dialog, label store, then the coordinator and the event loop.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "ui/app/app.h"
#include "cli/cli.h"
#include "base/config.h"
#include "store/database.h"
#include "render/output.h"
#include "base/i18n.h"
#include "base/network_disk.h"
#include "base/paths.h"
#include "jobs/local_settings.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"
#include "ui/common/server_login.h"
#include "ui/app/welcome.h"

namespace {

// One line on standard error and, once there is a Qt application to show it,
// a message box with the same reason; the caller then exits non-zero.
int fail(const QString& reason, bool have_app) {
    const QString line = reason.simplified();
    std::fprintf(stderr, "orlimba: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (have_app) {
        try {
            dialogs().critical(nullptr, QStringLiteral("Orlimba"), reason);
        } catch (...) {
            // The line on standard error already says it.
        }
    }
    return 1;
}

QString reason_of(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

// The network-disk warning, once per data folder.
void warn_network_disk(const QString& folder) {
    try {
        if (const std::optional<QString> warning = network_disk::warning_once(folder))
            dialogs().warning(nullptr, QStringLiteral("Orlimba"), *warning);
    } catch (const config::ConfigError& error) {
        // Not remembered: the warning comes again next time, which does no harm.
        std::fprintf(stderr, "orlimba: %s\n", error.what());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    output::tune_allocator_for_print_jobs();
    // Any argument makes this a command-line run: no window opens.
    if (argc > 1) return cli::run(argc, argv);

    // The configuration folder exists before anything else, even on a run
    // whose first-run dialog is then cancelled.
    try {
        config::config_dir();
    } catch (const std::exception& error) {
        return fail(reason_of(error), false);
    } catch (...) {
        return fail(QStringLiteral("unknown error"), false);
    }

    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName(QStringLiteral("Orlimba"));
        QApplication::setOrganizationName(QStringLiteral("Ventrisk LLC"));
        QApplication::setWindowIcon(app_icon());
        // Lets the desktop match the windows with the installed menu entry.
        QGuiApplication::setDesktopFileName(QStringLiteral("com.ventrisk.Orlimba"));
        // Hiding the library for a designer must not end the run; only the
        // main window's own close quits.
        QApplication::setQuitOnLastWindowClosed(false);

        // Before any window exists: windows look their texts up only once.
        i18n::set_language(config::get_language());
        // Qt's own dialogs and message-box buttons in the same language.
        if (!i18n::load_qt_translations(i18n::get_language()))
            std::fprintf(stderr, "orlimba: Qt's translations were not found; Qt's dialogs stay in English\n");

        std::optional<StoreAddress> typed_server;
        if (config::is_first_run()) {
            WelcomeDialog welcome;
            if (welcome.exec() != QDialog::Accepted) return 0;
            // The password typed there serves this run; config.json has none.
            typed_server = welcome.chosen_server;
        }

        // Read again from the configuration, not from the dialog.
        StoreAddress address = typed_server ? *typed_server : paths::start_store();
        std::unique_ptr<Database> opened;
        if (address.is_server()) {
            try {
                opened = open_store_asking(nullptr, address);
                if (!opened) return 0;  // the password question was cancelled
            } catch (const DatabaseError& error) {
                return fail(without_password(
                                QCoreApplication::translate("Main", "No se pudo abrir el almacén de la tienda %1 (servidor de %2): %3").arg(address.display(), config::config_file(), reason_of(error)),
                                address),
                            true);
            }
        }
        const QString store = address.is_server() ? QString() : paths::database_path();
        if (!address.is_server()) warn_network_disk(QFileInfo(store).path());
        try {
            if (!opened) opened = std::make_unique<Database>(store);
        } catch (const DatabaseError& error) {
            // SQLite's words alone do not say which file; name it and where it came from.
            return fail(
                QCoreApplication::translate(
                    "Main", "No se pudo abrir el almacén de etiquetas %1 (carpeta de datos “%2” en %3): %4")
                    .arg(store, config::stored_data_dir_text().value_or(QString()), config::config_file(),
                         reason_of(error)),
                true);
        }
        Database& db = *opened;
        try {
            move_local_settings(db);
        } catch (const std::exception& error) {
            dialogs().warning(nullptr, QStringLiteral("Orlimba"),
                              QCoreApplication::translate("Main", "No se pudieron pasar los ajustes de este equipo a la configuración: %1").arg(reason_of(error)));
        }
        int exit_code = 0;
        {
            OrlimbaApp coordinator(db);
            coordinator.show();
            coordinator.reopen_after_restart();
            exit_code = app.exec();
        }
        db.close();
        return exit_code;
    } catch (const std::exception& error) {
        return fail(reason_of(error), true);
    } catch (...) {
        return fail(QStringLiteral("unknown error"), true);
    }
}
