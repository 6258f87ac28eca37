/*
 * Adds a language menu whose checkable entries switch the program's language. Picking a language
 * other than the stored one asks for confirmation, stores the code in config and i18n, then
 * restarts by replacing the running process through the exec function. That function is held in
 * one static slot, so set_exec_function can swap it before a restart and an empty one restores the
 * real exec.
 */
#include "ui/lang_menu.h"

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <exception>
#include <vector>

#include "config.h"
#include "i18n.h"
#include "ui/dialogs.h"
#include "ui/qt_helpers.h"

namespace lang_menu {

namespace {

// Encodes the path and each argument with the file-name encoding, then builds the char* array
// execv expects. The pointers point into `encoded`, which must stay alive until execv returns.
void exec_process(const QString& program, const QStringList& argv) {
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(argv.size());
    for (const QString& arg : argv) encoded.push_back(QFile::encodeName(arg));
    std::vector<char*> raw;
    raw.reserve(encoded.size() + 1);
    for (QByteArray& arg : encoded) raw.push_back(arg.data());
    // execv requires the argument array to end with a null pointer.
    raw.push_back(nullptr);
    // Only returns on failure; the caller goes on as if nothing happened.
    ::execv(path.constData(), raw.data());
}

// A function-local static is built on first use, so a replacement set before any restart is always
// the one used.
ExecFunction& exec_function() {
    static ExecFunction function = exec_process;
    return function;
}

}  // namespace

void set_exec_function(ExecFunction exec) {
    // An empty std::function would throw when restart_app calls it, so it falls back to the real
    // exec instead.
    exec_function() = exec ? std::move(exec) : exec_process;
}

void restart_app() {
    const QString program = QCoreApplication::applicationFilePath();
    // The current run's arguments are deliberately not passed on.
    exec_function()(program, QStringList{program});
}

void _change(QMainWindow* window, const QString& code) {
    // Picking the language already stored does nothing: no question and no restart.
    if (config::get_language() == code) return;

    // Asked in the language being chosen, so the reader of the new language understands it.
    const QString text = code == QLatin1String("es")
                             ? QStringLiteral("¿Cambiar el idioma ahora? La app se reiniciará.")
                             : QStringLiteral("Change the language now? The app will restart.");
    const auto answer = dialogs().question(window, QStringLiteral("Orlimba"), text,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Any answer but Yes, including closing the dialog, leaves the language unchanged.
    if (answer != QMessageBox::Yes) return;

    // Config is written first, so a ConfigError thrown here skips the i18n change and the restart.
    config::set_language(code);
    i18n::set_language(code);
    restart_app();
}

QMenu* add_language_menu(QMainWindow* window) {
    QMenu* menu = window->menuBar()->addMenu(i18n::tr(QStringLiteral("Idioma")));
    const QString stored = config::get_language();
    const struct {
        const char* text;
        const char* code;
    } entries[] = {{"Español", "es"}, {"Inglés", "en"}};
    for (const auto& entry : entries) {
        const QString code = QString::fromLatin1(entry.code);
        auto* action = new QAction(i18n::tr(QString::fromUtf8(entry.text)), window);
        action->setCheckable(true);
        action->setChecked(stored == code);
        // `code` is captured by value, so each action keeps its own language code after the loop
        // ends.
        QObject::connect(action, &QAction::triggered, window, [window, code](bool) {
            guarded([window, code] {
                try {
                    _change(window, code);
                } catch (const config::ConfigError& error) {
                    // The change is abandoned; the program goes on in its current language.
                    dialogs().warning(window, i18n::tr(QStringLiteral("Idioma")),
                                      i18n::tr(QStringLiteral("No se pudo cambiar el idioma.")) +
                                          QLatin1Char('\n') + QString::fromUtf8(error.what()));
                }
            });
        });
        menu->addAction(action);
    }
    return menu;
}

}  // namespace lang_menu
