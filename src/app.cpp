#include "app.h"

#include "db.h"
#include "i18n.h"
#include "ui/lang_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>

namespace {

// The program quits only when this window closes: start-up switches off
// quitting on the last window so hiding it for a designer never ends the run.
class MainWindow : public QMainWindow {
public:
    MainWindow() {
        setWindowTitle(i18n::tr(QStringLiteral("Orlimba — Mis etiquetas")));
        lang_menu::add_language_menu(this);
        resize(900, 600);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QMainWindow::closeEvent(event);
        if (event->isAccepted()) QCoreApplication::quit();
    }
};

}  // namespace

OrlimbaApp::OrlimbaApp(Database& db) : db(db), _window(std::make_unique<MainWindow>()) {}

OrlimbaApp::~OrlimbaApp() = default;

void OrlimbaApp::show() {
    _window->show();
    _window->raise();
}

// The designer window arrives together with the library window that asks for it.
void OrlimbaApp::new_design() {}

void OrlimbaApp::open_design(qint64 design_id) { Q_UNUSED(design_id); }
