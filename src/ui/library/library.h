#pragma once
// The start window: the saved designs as a grid of thumbnails, newest first,
// filtered by name while the user types, with open, duplicate, rename, delete
// and new.

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "jobs/library_model.h"
#include "jobs/thumbnails.h"
#include "ui/common/lang_menu.h"

class Database;
class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class LibraryWindow : public QMainWindow {
    Q_OBJECT

public:
    using OpenDesignCallback = std::function<void(qint64 design_id)>;
    using NewDesignCallback = std::function<void()>;

    // Builds the window and reads the listing once (store errors propagate);
    // thumbnails are drawn later, as entries come into view. `db` must
    // outlive the window, which never closes it. `thumbnail_folder` is the
    // disk cache of thumbnails (empty: none).
    LibraryWindow(Database& db, OpenDesignCallback open_design_callback,
                  NewDesignCallback new_design_callback, QWidget* parent = nullptr,
                  const QString& thumbnail_folder = ThumbnailCache::default_folder());
    ~LibraryWindow() override;

    // Reads the listing from the store again; store errors propagate.
    void refresh();
    // Shows design `id` selected and scrolled into view, clearing the search
    // when it would hide the design. False when the listing does not hold it.
    bool select_design(qint64 id);
    // The id of the selected design, if any.
    std::optional<qint64> selected_id() const;

    QLineEdit* search_field() const { return _search; }
    QListView* list() const { return _list; }
    LibraryModel* model() const { return _model.get(); }
    QLabel* empty_label() const { return _empty; }
    // In the status bar: "N etiquetas pendientes" (products whose label shows
    // something not printed yet); hidden when there are none.
    QLabel* pending_label() const { return _pending; }
    QPushButton* new_button() const { return _new_button; }
    QPushButton* products_button() const { return _products_button; }
    // "Impresoras de etiquetas…" in the "Impresoras" menu.
    QAction* label_printers_action() const { return _label_printers_action; }
    // "Pasar a un servidor…" in the "Almacén" menu; disabled on a server's store.
    QAction* move_store_action() const { return _move_store_action; }
    QPushButton* open_button() const { return _open_button; }
    QPushButton* duplicate_button() const { return _duplicate_button; }
    QPushButton* rename_button() const { return _rename_button; }
    QPushButton* delete_button() const { return _delete_button; }
    const ThumbnailCache& thumbnail_cache() const { return *_thumbnails; }

    // Called with the id of the design the user opens.
    OpenDesignCallback open_design_callback;
    // Called when the user asks for a new label.
    NewDesignCallback new_design_callback;
    // Called when the user asks for the products window ("Productos…").
    std::function<void()> products_callback;
    // Called once the store was moved to a server: a new run uses it
    // (lang_menu::restart_app by default).
    std::function<void()> restart = [] { lang_menu::restart_app(); };

protected:
    // Any close of the library ends the program: asks the application to
    // quit, then lets the window close.
    void closeEvent(QCloseEvent* event) override;
    // Coming back to the library (from the products window) counts the
    // pending labels again.
    void changeEvent(QEvent* event) override;

private:
    void _reload();
    void _update_pending();
    // Reads again what another computer changed (StoreRefresh).
    void _store_changed(const QSet<QString>& what);
    void _move_store();
    void _show_state();
    void _update_buttons();
    void _open_selected();
    void _create_new();
    void _duplicate_selected();
    void _rename_selected();
    void _delete_selected();
    // Asks for a design name, proposing `proposed`; warns when another design
    // (not `except_id`) already has it and lets the user change it. nullopt
    // when cancelled or blank.
    std::optional<QString> _ask_name(const QString& title, const QString& label, const QString& proposed,
                                     std::optional<qint64> except_id);
    // The warning for a store action that failed: `sentence`, then `reason`.
    void _warn(const QString& title, const QString& sentence, const std::exception& reason);

    Database& _db;
    std::unique_ptr<ThumbnailCache> _thumbnails;
    std::unique_ptr<LibraryModel> _model;

    QLineEdit* _search = nullptr;
    QListView* _list = nullptr;
    QLabel* _empty = nullptr;
    QLabel* _pending = nullptr;
    QPushButton* _new_button = nullptr;
    QPushButton* _products_button = nullptr;
    QAction* _label_printers_action = nullptr;
    QAction* _move_store_action = nullptr;
    QPushButton* _open_button = nullptr;
    QPushButton* _duplicate_button = nullptr;
    QPushButton* _rename_button = nullptr;
    QPushButton* _delete_button = nullptr;
};
