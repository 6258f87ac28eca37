#include "ui/app/app.h"

#include <QCoreApplication>
#include <exception>
#include <optional>
#include <utility>

#include "store/database.h"
#include "base/i18n.h"
#include "ui/designer/designer_window.h"
#include "ui/common/dialogs.h"
#include "ui/common/lang_menu.h"
#include "ui/library/library.h"
#include "ui/products/products_window.h"

void OrlimbaApp::DeleteLater::operator()(DesignerWindow* window) const {
    window->deleteLater();
}

OrlimbaApp::OrlimbaApp(Database& db)
    : db(db),
      library(std::make_unique<LibraryWindow>(
          db, [this](qint64 design_id) { open_design(design_id); }, [this] { new_design(); })) {
    library->products_callback = [this] { show_products(); };
}

OrlimbaApp::~OrlimbaApp() {
    // No close is running now, so a designer still open can go at once; a
    // deferred deletion would never run once the event loop has ended.
    std::unique_ptr<DesignerWindow> remaining(_designer.release());
}

QMainWindow* OrlimbaApp::main_window() const {
    return library.get();
}

void OrlimbaApp::show() {
    library->show();
    library->raise();
}

void OrlimbaApp::show_products() {
    try {
        if (_products) {
            // Another window may have changed the store meanwhile.
            _products->refresh();
        } else {
            _products = std::make_unique<ProductsWindow>(db);
        }
    } catch (const DatabaseError& error) {
        dialogs().warning(library.get(), QCoreApplication::translate("App", "Productos"),
                          QCoreApplication::translate("App", "No se pudo leer el catálogo: %1")
                              .arg(QString::fromUtf8(error.what())));
        if (!_products) return;
    }
    _products->show();
    _products->raise();
    _products->activateWindow();
}

void OrlimbaApp::reopen_after_restart() {
    const std::optional<std::optional<qint64>> request = lang_menu::take_reopen_request();
    if (!request) return;
    // A design deleted meanwhile opens nothing: the library stays.
    if (*request)
        open_design(**request);
    else
        new_design();
}

void OrlimbaApp::new_design() {
    std::unique_ptr<DesignerWindow> window;
    try {
        window = std::make_unique<DesignerWindow>(db, std::nullopt);
    } catch (const std::exception&) {
        return;
    } catch (...) {
        return;
    }
    _open_designer(std::move(window));
}

void OrlimbaApp::open_design(qint64 design_id) {
    std::unique_ptr<DesignerWindow> window;
    try {
        // Fully built (its design loaded) before the library goes away.
        window = std::make_unique<DesignerWindow>(db, design_id);
    } catch (const std::exception&) {
        return;
    } catch (...) {
        return;
    }
    _open_designer(std::move(window));
}

void OrlimbaApp::_open_designer(std::unique_ptr<DesignerWindow> window) {
    window->on_close = [this](DesignerWindow* closed) { _designer_closed(closed); };
    // "Elegir productos…" of a design with fields: the products window, its
    // "Imprimir etiquetas…" on that design.
    window->set_choose_products([this](qint64 design_id) {
        show_products();
        if (_products) _products->print_with_design(design_id);
    });
    _designer.reset(window.release());
    library->hide();
    _designer->show();
    _designer->raise();
}

void OrlimbaApp::_designer_closed(DesignerWindow* window) {
    const std::optional<qint64> design_id = window ? window->design_id() : std::nullopt;
    // Runs inside the designer's closeEvent: the deleter only schedules its
    // destruction.
    _designer.reset();
    try {
        library->refresh();
        // The design just worked on stays in sight, even past an earlier search.
        if (design_id) library->select_design(*design_id);
    } catch (const std::exception&) {
        // The library comes back all the same, with the list it had.
    } catch (...) {
    }
    library->show();
    library->raise();
}
