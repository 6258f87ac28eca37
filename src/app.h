#pragma once
// The window coordinator: owns the program's main window for the whole run
// and decides what is on screen.

#include <QtGlobal>

#include <memory>

class Database;
class QMainWindow;

class OrlimbaApp {
public:
    // Builds the main window (not shown yet). `db` must outlive the coordinator;
    // the coordinator never closes it.
    explicit OrlimbaApp(Database& db);
    ~OrlimbaApp();
    OrlimbaApp(const OrlimbaApp&) = delete;
    OrlimbaApp& operator=(const OrlimbaApp&) = delete;

    // Shows the main window and raises it above the others.
    void show();
    // Opens a designer on a new, unsaved design.
    void new_design();
    // Opens a designer on the stored design `design_id`.
    void open_design(qint64 design_id);

    // The open label store, shared with every window.
    Database& db;

    // The main window; closing it quits the application.
    QMainWindow* main_window() const { return _window.get(); }

private:
    std::unique_ptr<QMainWindow> _window;
};
