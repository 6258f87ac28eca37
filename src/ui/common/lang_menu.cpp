#include "ui/common/lang_menu.h"

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <exception>
#include <vector>

#include "base/config.h"
#include "base/i18n.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

namespace lang_menu {

namespace {

void exec_process(const QString& program, const QStringList& argv) {
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(argv.size());
    for (const QString& arg : argv) encoded.push_back(QFile::encodeName(arg));
    std::vector<char*> raw;
    raw.reserve(encoded.size() + 1);
    for (QByteArray& arg : encoded) raw.push_back(arg.data());
    raw.push_back(nullptr);
    // Only returns on failure; the caller goes on as if nothing happened.
    ::execv(path.constData(), raw.data());
}

// Read by the restarted run: "new" or the id of a stored design.
const char* const REOPEN_ENV = "ORLIMBA_REOPEN";

ExecFunction& exec_function() {
    static ExecFunction function = exec_process;
    return function;
}

}  // namespace

void set_exec_function(ExecFunction exec) {
    exec_function() = exec ? std::move(exec) : exec_process;
}

void restart_app() {
    const QString program = QCoreApplication::applicationFilePath();
    // The current run's arguments are deliberately not passed on.
    exec_function()(program, QStringList{program});
}

void reopen_after_restart(std::optional<qint64> design_id) {
    qputenv(REOPEN_ENV, design_id ? QByteArray::number(*design_id) : QByteArrayLiteral("new"));
}

std::optional<std::optional<qint64>> take_reopen_request() {
    if (!qEnvironmentVariableIsSet(REOPEN_ENV)) return std::nullopt;
    const QByteArray value = qgetenv(REOPEN_ENV);
    qunsetenv(REOPEN_ENV);
    if (value == "new") return std::optional<qint64>();
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return std::optional<qint64>(id);
}

void _change(QMainWindow* window, const QString& code, const std::function<bool()>& before_restart) {
    if (config::get_language() == code) return;

    // Asked in the language being left, like the rest of this run's window
    // and the box's own buttons (Qt's translations of the active language):
    // the one who chose it reads this language now.
    const QString text =
        QCoreApplication::translate("LangMenu", "¿Cambiar el idioma ahora? La app se reiniciará.");
    const auto answer = dialogs().question(window, QStringLiteral("Orlimba"), text,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes) return;
    if (before_restart && !before_restart()) return;

    try {
        config::set_language(code);
    } catch (...) {
        qunsetenv(REOPEN_ENV);  // no restart follows
        throw;
    }
    i18n::set_language(code);
    restart_app();
    // Still here: the restart failed and this run goes on; it reopens nothing later.
    qunsetenv(REOPEN_ENV);
}

QMenu* add_language_menu(QMainWindow* window, std::function<bool()> before_restart) {
    QMenu* menu = window->menuBar()->addMenu(QCoreApplication::translate("LangMenu", "Idioma"));
    const QString stored = config::get_language();
    for (const QString& code : i18n::languages()) {
        // Each language named in itself, so it is found whatever the current one.
        auto* action = new QAction(i18n::language_name(code), window);
        action->setCheckable(true);
        action->setChecked(stored == code);
        QObject::connect(action, &QAction::triggered, window, [window, code, before_restart](bool) {
            guarded([window, code, &before_restart] {
                try {
                    _change(window, code, before_restart);
                } catch (const config::ConfigError& error) {
                    // The change is abandoned; the program goes on in its current language.
                    dialogs().warning(
                        window, QCoreApplication::translate("LangMenu", "Idioma"),
                        QCoreApplication::translate("LangMenu", "No se pudo cambiar el idioma.") +
                            QLatin1Char('\n') + QString::fromUtf8(error.what()));
                }
            });
        });
        menu->addAction(action);
    }
    return menu;
}

}  // namespace lang_menu
