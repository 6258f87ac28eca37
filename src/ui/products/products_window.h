#pragma once
// The products window: the store's product catalogue in a table that reads
// only the rows on screen, with search, a category filter, editing, the price
// format, and CSV import and export.

#include <QAbstractTableModel>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "catalog/price.h"
#include "store/database.h"
#include "jobs/product_table_model.h"

class QCheckBox;
class QComboBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ProductDialog;
class PriceFormatDialog;
class ImportDialog;
class ExportDialog;
class PrintLabelsDialog;
class WeighedLabelDialog;


class ProductsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `db` must outlive the window, which never closes it. Store errors while
    // building propagate.
    explicit ProductsWindow(Database& db, QWidget* parent = nullptr);
    ~ProductsWindow() override;

    // Reads the products, categories and price format again.
    void refresh();

    QTableView* table() const { return _table; }
    ProductTableModel* model() const { return _model; }
    QLineEdit* search_field() const { return _search; }
    QComboBox* category_filter() const { return _category; }
    QLabel* count_label() const { return _count; }
    QPushButton* new_button() const { return _new_button; }
    QPushButton* edit_button() const { return _edit_button; }
    QPushButton* delete_button() const { return _delete_button; }
    QPushButton* import_button() const { return _import_button; }
    QPushButton* export_button() const { return _export_button; }
    QPushButton* price_format_button() const { return _price_format_button; }
    // "Imprimir etiquetas…": the products picked, shown or hidden by the
    // search (or, with none picked, every row shown) on a design.
    QPushButton* print_labels_button() const { return _print_labels_button; }
    // "Pendientes de imprimir (N)": only the products whose label shows
    // something not printed yet; N counts the whole catalogue's.
    QCheckBox* pending_filter() const { return _pending_filter; }
    // "Imprimir pendientes…": every pending product, whatever the search
    // shows, in "Imprimir etiquetas…".
    QPushButton* print_pending_button() const { return _print_pending_button; }
    // "Imprimir etiqueta" (Ctrl+P): one label of each product picked (or of
    // the one product the search shows, as after scanning its code), at once,
    // with the design and printer of the last labels of products printed on
    // a printer; the first time, "Imprimir etiquetas…" asks for them.
    QPushButton* print_tag_button() const { return _print_tag_button; }
    // "Etiqueta de peso…": WeighedLabelDialog.
    QPushButton* weighed_button() const { return _weighed_button; }
    WeighedLabelDialog* weighed_dialog() const;
    PrintLabelsDialog* print_labels_dialog() const;
    // The designer's "Elegir productos…": the next "Imprimir etiquetas…"
    // starts on the design `design_id`; the status line says what to do.
    void print_with_design(qint64 design_id);
    // The dialogs this window has open, or nullptr.
    ProductDialog* product_dialog() const;
    PriceFormatDialog* price_format_dialog() const;
    ImportDialog* import_dialog() const;
    ExportDialog* export_dialog() const;
    const catalog::PriceFormat& price_format() const { return _format; }

private:
    void _apply_filter();
    void _fill_categories();
    void _update_count();
    // "Pendientes de imprimir (N)" and "Imprimir pendientes…" from the store.
    void _update_pending_count();
    // Reads again what another computer changed (StoreRefresh).
    void _store_changed();
    std::vector<int> _selected_rows() const;
    // Keeps _chosen in step with what the user picks and unpicks in the table.
    void _note_selection(const QItemSelection& selected, const QItemSelection& deselected);
    // Selects the rows of the chosen products the table shows now.
    void _restore_selection();
    // Enter in the search: the one product left, if only one, is picked.
    void _pick_only_product();
    void _new_product();
    void _edit_current();
    void _delete_selected();
    void _edit_price_format();
    void _import_csv();
    void _export_csv();
    void _print_labels();
    void _print_pending();
    void _print_tag();
    void _weigh();
    // Opens "Imprimir etiquetas…" on `products`; the window follows what it prints.
    void _open_print_labels(std::vector<Product> products, int hidden);
    // Shows `text` in a warning box titled `title`.
    void _warn(const QString& title, const QString& text);

    Database& _db;
    catalog::PriceFormat _format;
    ProductTableModel* _model = nullptr;
    QTableView* _table = nullptr;
    QLineEdit* _search = nullptr;
    QComboBox* _category = nullptr;
    QLabel* _count = nullptr;
    QPushButton* _new_button = nullptr;
    QPushButton* _edit_button = nullptr;
    QPushButton* _delete_button = nullptr;
    QPushButton* _import_button = nullptr;
    QPushButton* _export_button = nullptr;
    QPushButton* _price_format_button = nullptr;
    QPushButton* _print_labels_button = nullptr;
    QCheckBox* _pending_filter = nullptr;
    QPushButton* _print_tag_button = nullptr;
    QPushButton* _weighed_button = nullptr;
    QPointer<WeighedLabelDialog> _weighed_dialog;
    QPushButton* _print_pending_button = nullptr;
    std::optional<qint64> _print_design;  // the design "Imprimir etiquetas…" starts on
    QPointer<PrintLabelsDialog> _print_labels_dialog;
    QPointer<ProductDialog> _product_dialog;
    QPointer<PriceFormatDialog> _price_format_dialog;
    QPointer<ImportDialog> _import_dialog;
    QPointer<ExportDialog> _export_dialog;
    // The products picked, by id: the table's selection is lost whenever the
    // model is reset (search, order, refresh), the picking is not.
    std::set<qint64> _chosen;
    bool _restoring = false;  // the selection changes because of _chosen, not the user
};
