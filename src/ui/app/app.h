#pragma once
// The window coordinator: owns the library window for the whole run and at
// most one designer window at a time, and decides which of them is on screen.

#include <QtGlobal>
#include <memory>

class Database;
class DesignerWindow;
class LibraryWindow;
class ProductsWindow;
class QMainWindow;

class OrlimbaApp {
public:
    // Builds the library window (not shown yet). `db` must outlive the
    // coordinator; the coordinator never closes it.
    explicit OrlimbaApp(Database& db);
    ~OrlimbaApp();
    OrlimbaApp(const OrlimbaApp&) = delete;
    OrlimbaApp& operator=(const OrlimbaApp&) = delete;

    // Shows the library window and raises it above the others.
    void show();
    // Opens a designer on a new, unsaved design in place of the library.
    void new_design();
    // Opens a designer on the stored design `design_id` in place of the
    // library. A design that cannot be loaded opens nothing: the library stays.
    void open_design(qint64 design_id);
    // Shows the products window beside the others (built on first use) and
    // raises it. A store that cannot be read is reported and opens nothing.
    void show_products();
    // After a language restart from the designer: opens the design (or new
    // label) that was being edited, in place of the library. Nothing otherwise.
    void reopen_after_restart();

    // The open label store, shared with every window.
    Database& db;
    // Built once, hidden while a designer is open, never rebuilt. Closing it
    // quits the application.
    std::unique_ptr<LibraryWindow> library;

    // The library window (the main window of the run).
    QMainWindow* main_window() const;
    // The designer on screen, or nullptr.
    DesignerWindow* designer() const { return _designer.get(); }
    // The products window once it has been opened, or nullptr.
    ProductsWindow* products() const { return _products.get(); }

private:
    // Closed designers are destroyed from the event loop, once their own
    // close handling (which calls back into the coordinator) has finished.
    struct DeleteLater {
        void operator()(DesignerWindow* window) const;
    };

    void _open_designer(std::unique_ptr<DesignerWindow> window);
    // Brings the library back with the list read again and the closed
    // window's design selected.
    void _designer_closed(DesignerWindow* window);

    std::unique_ptr<DesignerWindow, DeleteLater> _designer;
    std::unique_ptr<ProductsWindow> _products;
};
